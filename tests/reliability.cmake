# Reliability: write errors, and league data that is inconsistent or that the
# program must refuse at start-up.

add_e2e_test(e2e_write_error_tests SOURCES e2e/write_error_test.cpp PROGRAMS schedule)
