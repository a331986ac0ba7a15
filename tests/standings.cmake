# The standings (-T): a small season of results counted by hand, its 3-2-1-0
# variant and its variant ranked by wins alone, a season whose results give no
# decisions, cities too long for every column, streaks longer than the count
# keeps outcomes of, and the 32-team league with a
# result for every game, written by make-results.py into the build tree when
# the tests are configured.
add_fixture_program(fixture_standings fixtures/standings/standings.season)
add_fixture_program(fixture_standings_three_points fixtures/standings/three_points.season)
add_fixture_program(fixture_standings_wins_only fixtures/standings/wins_only.season)
add_fixture_program(fixture_standings_no_decisions fixtures/standings/nodecisions.season)
add_fixture_program(fixture_standings_wide fixtures/standings/wide.season)
add_fixture_program(fixture_standings_streaks fixtures/standings/streaks.season)

# The 32-team league's season of results: regulation, overtime, shootouts and
# ties, and playoffs in its last two weeks.
set(bigleague_results_dir ${CMAKE_CURRENT_BINARY_DIR}/bigleague-results)
set(make_results ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/bigleague/make-results.py)
file(MAKE_DIRECTORY ${bigleague_results_dir})
execute_process(COMMAND /usr/bin/python3 ${make_results} ${bigleague_results_dir}
                RESULT_VARIABLE maker_status ERROR_VARIABLE maker_errors)
if(NOT maker_status EQUAL 0)
  message(FATAL_ERROR "make-results.py failed: ${maker_errors}")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${make_results}
             ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/bigleague/bigleague.season
             ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/bigleague/bigleague-games.csv)
add_season_file_fixture(fixture_bigleague_results ${bigleague_results_dir}/results.season)
# A day of clashing games with results, read at run time.
add_season_file_fixture(fixture_standings_clashes fixtures/standings/clashes.season)

add_e2e_test(e2e_standings_tests SOURCES e2e/standings_test.cpp
  PROGRAMS schedule_orlune fixture_standings fixture_standings_three_points fixture_standings_wins_only
           fixture_standings_no_decisions fixture_standings_wide fixture_standings_streaks
           fixture_standings_clashes fixture_bigleague_results)

# The tables worked out again in Python from the games of the -ocsv export, for
# the league, each division and two teams after several days, over the 32-team
# league's season of results and the six seasons above (all read at run time); the
# JSON read by Python's json (and jq when installed), the CSV by Python's csv.
add_test(NAME standings_clients
  COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/export/check_standings.py
          $<TARGET_FILE:schedule_orlune> ${bigleague_results_dir}/results.season
          ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/standings/standings.season
          ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/standings/three_points.season
          ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/standings/wins_only.season
          ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/standings/nodecisions.season
          ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/standings/wide.season
          ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/standings/streaks.season)
set_tests_properties(standings_clients PROPERTIES TIMEOUT 300)

# The ranking under other points and tie-breakers, over the hand-counted season
# built into a unit test.
add_unit_fixture_test(unit_standings_tests fixtures/standings/standings.season
                      unit/standings_test.cpp)
