# Fixture seasons and tests of the upcoming-games, period and calendar reports.

# add_period_fixture(<target> <periods file>): a test-only season file, read at
# run time, made in the build folder from the Orlune season with the period
# statements of the file added to it.
function(add_period_fixture target periods)
  set(base ${PROJECT_SOURCE_DIR}/seasons/orlune-94-95.season)
  set(added ${CMAKE_CURRENT_SOURCE_DIR}/${periods})
  set(made ${CMAKE_CURRENT_BINARY_DIR}/fixtures/${target}.season)
  file(READ ${base} base_text)
  file(READ ${added} added_text)
  file(WRITE ${made}.new "${base_text}\n${added_text}")
  file(COPY_FILE ${made}.new ${made} ONLY_IF_DIFFERENT)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${base} ${added})
  add_season_file_fixture(${target} ${made})
endfunction()

add_fixture_program(fixture_newyear fixtures/newyear.season)
add_fixture_program(fixture_cal_overfull fixtures/cal_overfull.season)
add_fixture_program(fixture_period_gaps fixtures/period_gaps.cpp)
add_fixture_program(fixture_period_rest fixtures/period_rest.season)
add_period_fixture(fixture_period_weeks fixtures/period_weeks.periods)
add_period_fixture(fixture_period_twoday fixtures/period_twoday.periods)
add_period_fixture(fixture_period_none fixtures/period_none.periods)

add_e2e_test(e2e_upcoming_tests SOURCES e2e/upcoming_test.cpp PROGRAMS schedule_orlune fixture_newyear)
add_fixture_program(fixture_monday_start fixtures/monday_start.cpp)
add_e2e_test(e2e_calendar_tests SOURCES e2e/calendar_test.cpp
  PROGRAMS schedule_orlune fixture_newyear fixture_cal_overfull fixture_wrap fixture_monday_start)
# The weekdays of every month are checked against cal and ncal (Debian package
# ncal); the test skips itself without them.
find_program(CAL_PROGRAM cal)
find_program(NCAL_PROGRAM ncal)
target_compile_definitions(e2e_calendar_tests
  PRIVATE EXPECTED_DIR="${CMAKE_CURRENT_SOURCE_DIR}/e2e/expected" CAL_PROGRAM="${CAL_PROGRAM}"
          NCAL_PROGRAM="${NCAL_PROGRAM}")
add_e2e_test(e2e_period_tests SOURCES e2e/period_test.cpp
  PROGRAMS fixture_period_gaps fixture_period_weeks fixture_period_twoday fixture_period_none
           fixture_period_rest)

# The period lookups over the table of the rounds fixture.
add_executable(period_unit_tests unit/period_test.cpp)
target_link_libraries(period_unit_tests PRIVATE fixture_period_gaps_season schedule_core
                                                GTest::gtest_main)
gtest_discover_tests(period_unit_tests)

# Export (-o): a season whose texts every format must escape or keep whole.
add_fixture_program(fixture_export_strings fixtures/export_strings.season)

# The exports read by khal, calcurse, Python's icalendar, json and csv modules
# and jq, and compared with the text reports (Debian's /usr/bin/python3, which
# has python3-icalendar); skipped when a tool is missing.
add_test(NAME export_clients
  COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/export/check_exports.py
          $<TARGET_FILE:schedule_orlune>
          ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/export_strings.season)
set_tests_properties(export_clients PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
add_e2e_test(e2e_export_tests SOURCES e2e/export_test.cpp
  PROGRAMS schedule_orlune fixture_period_weeks fixture_export_strings fixture_export_control)
target_compile_definitions(e2e_export_tests
  PRIVATE EXPORT_EXPECTED_DIR="${CMAKE_CURRENT_SOURCE_DIR}/e2e/expected/export")
add_fixture_program(fixture_export_control fixtures/export_control.cpp)

# The whole league's CSV export, read back by seasonc as a season's games file,
# gives the same tables as the season file it was made from.
add_test(NAME export_csv_round_trip
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/export/csv_round_trip.sh $<TARGET_FILE:schedule_orlune>
          $<TARGET_FILE:seasonc> ${PROJECT_SOURCE_DIR}/seasons/orlune-94-95.season)

# A season of results read at run time, each of the shapes of published
# results among them, rebuilt from its CSV export is the same season.
set(results_fixtures ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/results)
add_test(NAME export_results_round_trip
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/export/results_round_trip.sh
          $<TARGET_FILE:schedule_orlune> $<TARGET_FILE:seasonc>
          ${results_fixtures}/plain.season ${results_fixtures}/shape_goals.season
          ${results_fixtures}/shape_scores.season ${results_fixtures}/shape_result.season
          ${results_fixtures}/shape_state.season)

# Results as the text reports and the exports show them.
add_fixture_program(fixture_results_plain fixtures/results/plain.season)
add_fixture_program(fixture_results_goals fixtures/results/shape_goals.season)
add_fixture_program(fixture_results_scores fixtures/results/shape_scores.season)
add_fixture_program(fixture_results_result fixtures/results/shape_result.season)
add_fixture_program(fixture_results_state fixtures/results/shape_state.season)
add_e2e_test(e2e_results_tests SOURCES e2e/results_test.cpp
  PROGRAMS fixture_results_plain fixture_results_goals fixture_results_scores
           fixture_results_result fixture_results_state)

# Names past ASCII, padded by the characters they show in every report.
add_fixture_program(fixture_wide_names fixtures/wide_names.season)
add_e2e_test(e2e_width_tests SOURCES e2e/width_test.cpp PROGRAMS fixture_wide_names)
