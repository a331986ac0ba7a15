# Schedule statistics (-S): a small season counted by hand, the Orlune season
# and the 32-team season.
add_fixture_program(fixture_stats fixtures/stats.season)

add_e2e_test(e2e_stats_tests SOURCES e2e/stats_test.cpp
  PROGRAMS schedule_orlune fixture_stats fixture_bigleague)

# The figures of -S worked out again in Python from the games of the -ocsv
# export, over the Orlune, the 32-team, the hand-counted and the strings
# seasons (the last three read at run time); its JSON read by jq and Python's
# json, its CSV by Python's csv (skipped without jq).
add_test(NAME stats_clients
  COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/export/check_stats.py
          $<TARGET_FILE:schedule_orlune> ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/bigleague/bigleague.season
          ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/stats.season
          ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/export_strings.season)
set_tests_properties(stats_clients PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
