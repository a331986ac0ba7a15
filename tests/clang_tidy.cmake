# Runs clang-tidy, with the root .clang-tidy, over the program's own sources
# (src/ and tools/seasonc) as the build in BUILD_DIR compiles them (its
# compile_commands.json), and fails on any finding:
#   cmake -DCLANG_TIDY=clang-tidy -DSOURCE_DIR=... -DBUILD_DIR=... -P clang_tidy.cmake
file(READ "${BUILD_DIR}/compile_commands.json" commands)
string(JSON count LENGTH "${commands}")
math(EXPR last "${count} - 1")
set(files)
foreach(i RANGE ${last})
  string(JSON file GET "${commands}" ${i} file)
  foreach(folder IN ITEMS src tools/seasonc)
    string(FIND "${file}" "${SOURCE_DIR}/${folder}/" at)
    if(at EQUAL 0)
      list(APPEND files "${file}")
    endif()
  endforeach()
endforeach()
# A file compiled into several programs (main.cpp, exit.cpp) is checked once.
list(REMOVE_DUPLICATES files)
list(SORT files)
if(NOT files)
  message(FATAL_ERROR "no source of src/ or tools/seasonc in ${BUILD_DIR}/compile_commands.json")
endif()
execute_process(COMMAND "${CLANG_TIDY}" --quiet -p "${BUILD_DIR}" ${files}
                WORKING_DIRECTORY "${SOURCE_DIR}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
list(LENGTH files checked)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "clang-tidy (status ${status}) over ${checked} files:\n${out}${err}")
endif()
message(STATUS "clang-tidy: ${checked} files, no finding")
