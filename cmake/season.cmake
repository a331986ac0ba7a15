# Seasons as text files: seasonc compiles a season file into the C++ tables of
# the program's season data at build time.
include_guard(GLOBAL)

set(SCHEDULE_SEASON "${PROJECT_SOURCE_DIR}/seasons/orlune-94-95.season"
    CACHE FILEPATH "The season file the program is built with")

if(NOT TARGET seasonc)
  add_subdirectory(${PROJECT_SOURCE_DIR}/tools/seasonc ${PROJECT_BINARY_DIR}/tools/seasonc)
endif()

# schedule_season(<out_var> <file.season> [CODES <codes_var>] [TARGET <target_var>]):
# sets <out_var> to the C++ file that seasonc makes from the season file,
# regenerated whenever the file, a games file it names (listed by seasonc in a
# depfile) or seasonc changes. Each season file is made once, into one file, by
# one custom target (season_<name>_<hash>) that every target compiling the file
# depends on, so that no two rules of a parallel build run seasonc on one
# output. The same run writes the season's code lists (seasonc --codes), for
# the man page and the shell completions: CODES names a variable for that
# file's path, TARGET one for the custom target that makes it, for a rule
# that uses the file to depend on.
function(schedule_season out_var season_file)
  cmake_parse_arguments(arg "" "CODES;TARGET" "" ${ARGN})
  get_filename_component(season_path "${season_file}" ABSOLUTE)
  get_filename_component(season_name "${season_path}" NAME_WE)
  string(MD5 path_hash "${season_path}")
  string(SUBSTRING "${path_hash}" 0 8 path_hash)
  # Two folders may hold season files of one name: the path's hash keeps them apart.
  set(out_dir "${PROJECT_BINARY_DIR}/seasons")
  set(out "${out_dir}/${season_name}-${path_hash}.cpp")
  set(codes "${out_dir}/${season_name}-${path_hash}.codes")
  set(target "season_${season_name}_${path_hash}")
  if(NOT TARGET ${target})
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
    set_property(GLOBAL APPEND PROPERTY schedule_season_outputs "${out}")
    set_property(GLOBAL APPEND PROPERTY schedule_season_targets ${target})
  endif()
  # The dependencies are added once every target is known.
  get_property(deferred GLOBAL PROPERTY schedule_season_deferred)
  if(NOT deferred)
    cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _schedule_season_depend)
    set_property(GLOBAL PROPERTY schedule_season_deferred TRUE)
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
  if(arg_CODES)
    set(${arg_CODES} "${codes}" PARENT_SCOPE)
  endif()
  if(arg_TARGET)
    set(${arg_TARGET} ${target} PARENT_SCOPE)
  endif()
endfunction()

# Makes every target that compiles a generated season depend on the season's
# custom target, in whichever folder the target was made.
function(_schedule_season_depend)
  get_property(outputs GLOBAL PROPERTY schedule_season_outputs)
  get_property(season_targets GLOBAL PROPERTY schedule_season_targets)
  set(dirs ${CMAKE_SOURCE_DIR})
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "UTILITY" OR type STREQUAL "INTERFACE_LIBRARY")
        continue()
      endif()
      get_target_property(sources ${target} SOURCES)
      foreach(source IN LISTS sources)
        list(FIND outputs "${source}" k)
        if(k GREATER_EQUAL 0)
          list(GET season_targets ${k} season_target)
          add_dependencies(${target} ${season_target})
        endif()
      endforeach()
    endforeach()
  endwhile()
endfunction()
