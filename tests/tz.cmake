# The time-zone reader: a probe that answers local-time and offset questions,
# held by a script to Python's zoneinfo over every zone of the system's
# database and over TZif files of its own; and the faults of names and files.
add_executable(zone_probe tz/zone_probe.cpp)
target_link_libraries(zone_probe PRIVATE season_reader date_core case_fold)
add_test(NAME Zone.AgreesWithPythonZoneinfo
  COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/tz/check_zones.py $<TARGET_FILE:zone_probe>)
# Skipped (77) on a system without a time-zone database.
set_tests_properties(Zone.AgreesWithPythonZoneinfo PROPERTIES SKIP_RETURN_CODE 77)

add_executable(zone_tests tz/zone_test.cpp)
target_link_libraries(zone_tests PRIVATE season_reader date_core case_fold GTest::gtest_main)
gtest_discover_tests(zone_tests)
