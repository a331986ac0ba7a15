# Seasons: seasonc compiles a season file into the C++ tables of the season's
# data at build time, and each season is built once into an object library
# that the programs of that season link.
include_guard(GLOBAL)

set(SCHEDULE_SEASON "${PROJECT_SOURCE_DIR}/seasons/orlune-94-95.season"
    CACHE FILEPATH "The season file the program is built with")

if(NOT TARGET seasonc)
  add_subdirectory(${PROJECT_SOURCE_DIR}/tools/seasonc ${PROJECT_BINARY_DIR}/tools/seasonc)
endif()

# add_season_library(<target> <data files...>): an OBJECT library of a season
# whose tables are the given C++ files (each defining the names of
# src/league/league_data.h), with src/league/built_in.cpp, which gathers them
# into the season value. A program of that season links it
# (add_schedule_program); the definitions a fixture's data file reads are set
# on this library.
function(add_season_library target)
  add_library(${target} OBJECT ${ARGN} ${PROJECT_SOURCE_DIR}/src/league/built_in.cpp)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${target} PRIVATE -fno-exceptions -fno-rtti)
endfunction()

# schedule_season(<library_var> <file.season> [CODES <codes_var>]
#                 [TARGET <target_var>] [SOURCE <source_var>]):
# sets <library_var> to the object library of the season file
# (season_<name>_<hash>), made the first time the file is named, in the
# folder that names it first; every later call, from any folder, gets the same
# library. Its tables are the C++ file that seasonc makes from the season
# file, regenerated whenever the file, a games file it names (listed by
# seasonc in a depfile) or seasonc changes; SOURCE names a variable for that
# file's path. One custom target (season_<name>_<hash>_tables) makes it, so
# that no two rules of a parallel build run seasonc on one output; the library
# depends on it. The same run writes the season's code lists (seasonc
# --codes), for the man page and the shell completions: CODES names a
# variable for that file's path, TARGET one for the custom target, for a rule
# that uses the file to depend on.
function(schedule_season library_var season_file)
  cmake_parse_arguments(arg "" "CODES;TARGET;SOURCE" "" ${ARGN})
  get_filename_component(season_path "${season_file}" ABSOLUTE)
  get_filename_component(season_name "${season_path}" NAME_WE)
  string(MD5 path_hash "${season_path}")
  string(SUBSTRING "${path_hash}" 0 8 path_hash)
  # Two folders may hold season files of one name: the path's hash keeps them apart.
  set(out_dir "${PROJECT_BINARY_DIR}/seasons")
  set(out "${out_dir}/${season_name}-${path_hash}.cpp")
  set(codes "${out_dir}/${season_name}-${path_hash}.codes")
  set(library "season_${season_name}_${path_hash}")
  set(target "${library}_tables")
  if(NOT TARGET ${library})
    add_custom_command(
      OUTPUT "${out}" "${codes}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${out_dir}"
      # -q: a fixture's findings are on purpose; a test checks them.
      COMMAND seasonc -q "${season_path}" -o "${out}" --codes "${codes}" --depfile "${out}.d"
      DEPENDS "${season_path}" seasonc
      DEPFILE "${out}.d"
      COMMENT "Compiling season ${season_name}"
      VERBATIM)
    add_custom_target(${target} DEPENDS "${out}" "${codes}")
    add_season_library(${library} "${out}")
    add_dependencies(${library} ${target})
  endif()
  set(${library_var} ${library} PARENT_SCOPE)
  if(arg_CODES)
    set(${arg_CODES} "${codes}" PARENT_SCOPE)
  endif()
  if(arg_TARGET)
    set(${arg_TARGET} ${target} PARENT_SCOPE)
  endif()
  if(arg_SOURCE)
    set(${arg_SOURCE} "${out}" PARENT_SCOPE)
  endif()
endfunction()
