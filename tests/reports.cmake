# Fixture seasons and tests of the upcoming-games, period and calendar reports.

# add_period_fixture(<target> <periods file>): a test-only program whose season
# is the Orlune season with the period statements of the file added to it.
function(add_period_fixture target periods)
  set(base ${PROJECT_SOURCE_DIR}/seasons/orlune-94-95.season)
  set(added ${CMAKE_CURRENT_SOURCE_DIR}/${periods})
  set(made ${CMAKE_CURRENT_BINARY_DIR}/fixtures/${target}.season)
  file(READ ${base} base_text)
  file(READ ${added} added_text)
  file(WRITE ${made}.new "${base_text}\n${added_text}")
  file(COPY_FILE ${made}.new ${made} ONLY_IF_DIFFERENT)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${base} ${added})
  schedule_season(source ${made})
  add_schedule_program(${target} ${source})
endfunction()

add_fixture_program(fixture_newyear fixtures/newyear.season)
add_fixture_program(fixture_cal_overfull fixtures/cal_overfull.season)
add_fixture_program(fixture_period_gaps fixtures/period_gaps.cpp)
add_period_fixture(fixture_period_weeks fixtures/period_weeks.periods)
add_period_fixture(fixture_period_twoday fixtures/period_twoday.periods)
add_period_fixture(fixture_period_none fixtures/period_none.periods)

add_e2e_test(e2e_upcoming_tests SOURCES e2e/upcoming_test.cpp PROGRAMS schedule_orlune fixture_newyear)
add_e2e_test(e2e_calendar_tests SOURCES e2e/calendar_test.cpp
  PROGRAMS schedule_orlune fixture_newyear fixture_cal_overfull)
target_compile_definitions(e2e_calendar_tests
  PRIVATE EXPECTED_DIR="${CMAKE_CURRENT_SOURCE_DIR}/e2e/expected")
add_e2e_test(e2e_period_tests SOURCES e2e/period_test.cpp
  PROGRAMS fixture_period_gaps fixture_period_weeks fixture_period_twoday fixture_period_none)

# The period lookups over the table of the rounds fixture.
add_executable(period_unit_tests unit/period_test.cpp ${PROJECT_SOURCE_DIR}/src/main/exit.cpp
  fixtures/period_gaps.cpp)
target_link_libraries(period_unit_tests PRIVATE schedule_core GTest::gtest_main)
gtest_discover_tests(period_unit_tests)
