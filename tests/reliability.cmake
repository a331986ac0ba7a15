# Reliability: write errors, and league data that is inconsistent or that the
# program must refuse at start-up.

add_e2e_test(e2e_write_error_tests SOURCES e2e/write_error_test.cpp PROGRAMS schedule_orlune)

# League data the season compiler refuses, as C++: odd but usable, or refused at
# start-up with a "YOW!" line.
set(hostile fixtures/hostile/hostile_league.cpp)
add_fixture_program(fixture_hostile ${hostile})
function(add_refused_fixture target)
  add_fixture_program(${target} ${hostile} DEFINES ${ARGN})
endfunction()
add_refused_fixture(fixture_refused_short_row [[FIXTURE_ROW_1="+c-ef+gi+i---------"]])
add_refused_fixture(fixture_refused_long_row [[FIXTURE_ROW_1="+c-ef+gi+i-----------"]])
add_refused_fixture(fixture_refused_missing_row FIXTURE_ROW_1=nullptr)
# A last day before the first: a season of no days, whose grid has no row.
add_refused_fixture(fixture_refused_no_days [[FIXTURE_END_DATE="1/19/1995"]] FIXTURE_NUM_ROWS=0
                    [[FIXTURE_ROW_0=""]])
# Two weeks: the first 1/20-1/21, the second as given.
function(add_period_variant target second_week)
  add_refused_fixture(${target} FIXTURE_NUM_PERIODS=2 "FIXTURE_PERIODS={20,1,2},${second_week}")
endfunction()
add_period_variant(fixture_periods_fit {22,1,2})
add_period_variant(fixture_refused_period_past_end {22,1,3})
add_period_variant(fixture_refused_period_after_end {24,1,0})
add_period_variant(fixture_refused_period_negative {22,1,-1})
add_period_variant(fixture_refused_period_not_a_date {30,2,1})
add_refused_fixture(fixture_refused_period_before_start FIXTURE_NUM_PERIODS=2
                    "FIXTURE_PERIODS={19,1,2},{21,1,3}")

add_e2e_test(e2e_hostile_tests SOURCES e2e/hostile_test.cpp
  PROGRAMS fixture_hostile fixture_periods_fit fixture_refused_short_row fixture_refused_long_row
           fixture_refused_missing_row fixture_refused_no_days fixture_refused_period_past_end
           fixture_refused_period_after_end fixture_refused_period_negative
           fixture_refused_period_not_a_date fixture_refused_period_before_start)
target_compile_definitions(e2e_hostile_tests
  PRIVATE HOSTILE_EXPECTED_DIR="${CMAKE_CURRENT_SOURCE_DIR}/e2e/expected/hostile")

# valgrind's memcheck over the program and every fixture (tests/valgrind-check),
# labelled valgrind; skipped without valgrind, and left out of sanitizer builds,
# whose programs do not run under valgrind.
if(NOT SCHEDULE_SANITIZE)
  add_test(NAME valgrind_check
           COMMAND ${PROJECT_SOURCE_DIR}/tests/valgrind-check ${PROJECT_BINARY_DIR})
  set_tests_properties(valgrind_check PROPERTIES LABELS valgrind SKIP_RETURN_CODE 77 TIMEOUT 900)
endif()

# Texts at the longest lengths seasonc takes, and "??!" in them: each shown whole.
add_fixture_program(fixture_long_texts fixtures/long_texts.season)
add_e2e_test(e2e_texts_tests SOURCES e2e/texts_test.cpp PROGRAMS fixture_long_texts)

# The end-to-end runner: its timeout, and no descriptor left open by a program
# that cannot be started.
add_e2e_test(e2e_runner_tests SOURCES e2e/runner_test.cpp)
