# The season compiler's fuzz target, fuzz_seasonc: its reader, checks and
# writers on any input, built from seasonc's own sources with libFuzzer's
# driver, AddressSanitizer and UndefinedBehaviorSanitizer. A run of ten
# minutes from the fuzz preset's build, seeded with every season file:
#   mkdir -p fuzz/corpus-seasonc
#   build-fuzz/fuzz/fuzz_seasonc -dict=fuzz/seasonc.dict -max_len=4096 \
#     -max_total_time=600 fuzz/corpus-seasonc seasons tests/fixtures fuzz/seasons
set(seasonc_dir ${PROJECT_SOURCE_DIR}/tools/seasonc)
add_executable(fuzz_seasonc
  seasonc_fuzz.cpp
  ${seasonc_dir}/calendar.cpp
  ${seasonc_dir}/parse.cpp
  ${seasonc_dir}/build.cpp
  ${seasonc_dir}/grid_check.cpp
  ${seasonc_dir}/write.cpp
  ${seasonc_dir}/csv_games.cpp
  ${PROJECT_SOURCE_DIR}/src/season/date_core.cpp)
target_include_directories(fuzz_seasonc PRIVATE ${seasonc_dir} ${PROJECT_SOURCE_DIR}/src)
target_compile_options(fuzz_seasonc PRIVATE -fsanitize=fuzzer,address,undefined
                                            -fno-sanitize-recover=all)
target_link_options(fuzz_seasonc PRIVATE -fsanitize=fuzzer,address,undefined)
