# A season read at run time (-f) prints what the same season built into a
# program prints: every season file of the project, each beside a program
# built with it, read by the tests' Orlune program.
set(runtime_seasons
  orlune             ${PROJECT_SOURCE_DIR}/seasons/orlune-94-95.season               schedule_orlune
  winter             ${PROJECT_SOURCE_DIR}/fuzz/seasons/winter.season                fixture_winter
  bigleague          ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/bigleague/bigleague.season fixture_bigleague
  bigleague_overfull ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/bigleague_overfull.season  fixture_bigleague_overfull
  league64           ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/league64.season            fixture_league64
  bogus_member       ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/bogus_member.season        fixture_bogus_member
  cal_overfull       ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/cal_overfull.season        fixture_cal_overfull
  day_notes          ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/day_notes.season           fixture_day_notes
  export_strings     ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/export_strings.season      fixture_export_strings
  long_texts         ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/long_texts.season          fixture_long_texts
  newyear            ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/newyear.season             fixture_newyear
  period_rest        ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/period_rest.season         fixture_period_rest
  usage_no_periods   ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/usage_no_periods.season    fixture_usage_no_periods
  usage_weeks        ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/usage_weeks.season         fixture_usage_weeks
  wrap               ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/wrap.season                fixture_wrap
  timed              ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/timed/timed.season         fixture_timed
  timed_words        ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/timed/timed_words.season   fixture_timed_words
  results            ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/results/plain.season       fixture_results
  results_published  ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/results/shape_result.season fixture_results_published
  period_weeks       ${CMAKE_CURRENT_BINARY_DIR}/fixtures/fixture_period_weeks.season  fixture_period_weeks
  period_twoday      ${CMAKE_CURRENT_BINARY_DIR}/fixtures/fixture_period_twoday.season fixture_period_twoday
  period_none        ${CMAKE_CURRENT_BINARY_DIR}/fixtures/fixture_period_none.season   fixture_period_none)

# The programs built with those seasons are made here, for this test (and for
# tests/install and tests/valgrind-check, which run some of them); the other
# tests read a season file at run time.
set(entries "")
set(programs "")
while(runtime_seasons)
  list(POP_FRONT runtime_seasons name season program)
  if(NOT TARGET ${program})
    schedule_season(library ${season})
    add_schedule_program(${program} ${library})
  endif()
  string(APPEND entries "    {\"${name}\", \"${season}\", \"$<TARGET_FILE:${program}>\"},\n")
  list(APPEND programs ${program})
endwhile()
file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/runtime_season/runtime_seasons.inc
     CONTENT "${entries}")

# The programs are named by the generated table, not by PROGRAMS: to the other
# tests, a fixture season's name is its file read at run time.
add_e2e_test(e2e_runtime_season_tests SOURCES e2e/runtime_season_test.cpp PROGRAMS schedule_orlune)
add_dependencies(e2e_runtime_season_tests ${programs})
target_include_directories(e2e_runtime_season_tests
  PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/runtime_season)
target_compile_definitions(e2e_runtime_season_tests
  PRIVATE RUNTIME_PROGRAM="$<TARGET_FILE:schedule_orlune>")
