# Each season file is made into one generated C++ file of the build tree, by
# one rule: two copies of one season's tables mean that seasonc ran for it in
# two places, which a parallel build may run at once. Files older than the
# last configure (the file STAMP) are left over from an earlier build system
# and not counted.
# Usage: cmake -DBINARY_DIR=<build tree> -DSTAMP=<file> -P made_once.cmake
cmake_minimum_required(VERSION 3.25)
file(GLOB_RECURSE made "${BINARY_DIR}/*.cpp")
set(names "")
set(copies "")
set(seasons 0)
foreach(file IN LISTS made)
  if(NOT file MATCHES "/seasons/[^/]+-[0-9a-f]+\\.cpp$")
    continue()
  endif()
  math(EXPR seasons "${seasons} + 1")
  if(NOT "${file}" IS_NEWER_THAN "${STAMP}")
    continue()
  endif()
  get_filename_component(name "${file}" NAME)
  if(name IN_LIST names)
    list(APPEND copies "${file}")
  endif()
  list(APPEND names "${name}")
endforeach()
if(seasons EQUAL 0)
  message(FATAL_ERROR "no generated season in ${BINARY_DIR}")
endif()
if(copies)
  list(JOIN copies "\n  " text)
  message(FATAL_ERROR "seasons made more than once:\n  ${text}")
endif()
