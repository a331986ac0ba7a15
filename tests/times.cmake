# Start times, zones, venues, identities and statuses: the seasons of
# fixtures/timed/ read with -f, as text reports and as exports checked with
# Python's zoneinfo and khal, all with the tests' own zone rules (TZDIR).
add_fixture_program(fixture_timed fixtures/timed/timed.season)
add_e2e_test(e2e_times_tests SOURCES e2e/times_test.cpp PROGRAMS schedule_orlune fixture_timed)
target_compile_definitions(e2e_times_tests PRIVATE TEST_ZONEINFO="${TEST_ZONEINFO}")

add_test(NAME export_times
  COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/export/check_times.py
          $<TARGET_FILE:schedule_orlune> ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/timed
          ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/bigleague)
set_tests_properties(export_times PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300
                     ENVIRONMENT TZDIR=${TEST_ZONEINFO})
