# Seasons as leagues publish them (fixtures/published/): teams files, dates
# from the games, mapped headers, delimiters, date forms, zone words.
foreach(name coastal lakes nordliga et eastern tabs)
  add_fixture_program(fixture_published_${name} fixtures/published/${name}.season)
endforeach()
add_fixture_program(fixture_published_lakes_lines fixtures/published/lakes-lines.season)
add_fixture_program(fixture_bigleague_teams fixtures/bigleague/bigleague-teams.season)
add_fixture_program(fixture_bigleague_lines fixtures/bigleague/bigleague-lines.season)
add_e2e_test(e2e_published_tests SOURCES e2e/published_test.cpp
  PROGRAMS fixture_published_coastal fixture_published_lakes fixture_published_nordliga
           fixture_published_et fixture_published_eastern fixture_published_tabs
           fixture_published_lakes_lines fixture_bigleague_teams fixture_bigleague_lines)
target_compile_definitions(e2e_published_tests PRIVATE TEST_ZONEINFO="${TEST_ZONEINFO}"
  PUBLISHED_DIR="${CMAKE_CURRENT_SOURCE_DIR}/fixtures/published")
