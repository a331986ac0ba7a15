# The season compiler's fuzz target, fuzz_seasonc: the season reader, its
# checks and seasonc's writers on any input, with libFuzzer's driver,
# AddressSanitizer and UndefinedBehaviorSanitizer. It compiles the sources of
# seasonc's library (seasonc_lib) and of the reader again with that
# instrumentation, so that seasonc itself, which the build runs, stays as it is. fuzz/run runs it with fuzz/seasonc.dict, the
# words of the season format, seeded with the season files and CSV files.
get_target_property(seasonc_sources seasonc_lib SOURCES)
get_target_property(seasonc_source_dir seasonc_lib SOURCE_DIR)
set(seasonc_fuzz_sources "")
foreach(source IN LISTS seasonc_sources)
  if(NOT IS_ABSOLUTE "${source}")
    set(source "${seasonc_source_dir}/${source}")
  endif()
  list(APPEND seasonc_fuzz_sources "${source}")
endforeach()
# The reader, the date core and the case folding it links are compiled again
# the same way.
get_target_property(date_core_sources date_core SOURCES)
get_target_property(case_fold_sources case_fold SOURCES)
get_target_property(reader_sources season_reader SOURCES)
set(linked_sources ${date_core_sources} ${case_fold_sources} ${reader_sources})
list(TRANSFORM linked_sources PREPEND ${PROJECT_SOURCE_DIR}/)
add_executable(fuzz_seasonc seasonc_fuzz.cpp ${seasonc_fuzz_sources} ${linked_sources})
target_include_directories(fuzz_seasonc
  PRIVATE $<TARGET_PROPERTY:seasonc_lib,INCLUDE_DIRECTORIES> ${PROJECT_SOURCE_DIR}/src)
target_compile_options(fuzz_seasonc PRIVATE -fsanitize=fuzzer,address,undefined
                                            -fno-sanitize-recover=all)
target_link_options(fuzz_seasonc PRIVATE -fsanitize=fuzzer,address,undefined)
