# Leagues of more than 26 teams: the 32-team example season, whose games come
# from a CSV file, a league of 64 teams (the most a season holds), and a
# 32-team grid that names more visitors than a calendar day keeps.
add_fixture_program(fixture_bigleague fixtures/bigleague/bigleague.season)
add_fixture_program(fixture_league64 fixtures/league64.season)
add_fixture_program(fixture_bigleague_overfull fixtures/bigleague_overfull.season)

add_e2e_test(e2e_bigleague_tests SOURCES e2e/bigleague_test.cpp
  PROGRAMS fixture_bigleague fixture_league64 fixture_bigleague_overfull)
target_compile_definitions(e2e_bigleague_tests
  PRIVATE BIGLEAGUE_EXPECTED_DIR="${CMAKE_CURRENT_SOURCE_DIR}/e2e/expected/bigleague")

# The completions (bash, zsh, fish) and schedule(1) list all 64 teams of a build
# of that league.
schedule_season(league64_season ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/league64.season
                CODES league64_codes)
add_test(NAME BigLeague.CompletionsAndManPageListEveryTeam
  COMMAND ${CMAKE_COMMAND} -DCODES=${league64_codes}
          -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DWORK=${CMAKE_CURRENT_BINARY_DIR}/league64-codes
          -P ${CMAKE_CURRENT_SOURCE_DIR}/bigleague_codes.cmake)
