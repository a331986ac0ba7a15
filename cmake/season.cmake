# Seasons as text files: seasonc compiles a season file into the C++ tables of
# the program's season data at build time.
include_guard(GLOBAL)

set(SCHEDULE_SEASON "${PROJECT_SOURCE_DIR}/seasons/orlune-94-95.season"
    CACHE FILEPATH "The season file the program is built with")

if(NOT TARGET seasonc)
  add_subdirectory(${PROJECT_SOURCE_DIR}/tools/seasonc ${PROJECT_BINARY_DIR}/tools/seasonc)
endif()

# schedule_season(<out_var> <file.season>): sets <out_var> to the C++ file that
# seasonc makes from the season file, regenerated whenever the file, a games
# file it names (listed by seasonc in a depfile) or seasonc changes.
function(schedule_season out_var season_file)
  get_filename_component(season_path "${season_file}" ABSOLUTE)
  get_filename_component(season_name "${season_path}" NAME_WE)
  string(MD5 path_hash "${season_path}")
  string(SUBSTRING "${path_hash}" 0 8 path_hash)
  # A generated file gets its build rule only in the directory that made the
  # command, so each directory compiles its own copy. Two directories may hold
  # season files of one name: the path's hash keeps them apart.
  set(out_dir "${CMAKE_CURRENT_BINARY_DIR}/seasons")
  set(out "${out_dir}/${season_name}-${path_hash}.cpp")
  get_property(made DIRECTORY PROPERTY schedule_season_${path_hash})
  if(NOT made)
    add_custom_command(
      OUTPUT "${out}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${out_dir}"
      COMMAND seasonc "${season_path}" -o "${out}" --depfile "${out}.d"
      DEPENDS "${season_path}" seasonc
      DEPFILE "${out}.d"
      COMMENT "Compiling season ${season_name}"
      VERBATIM)
    set_property(DIRECTORY PROPERTY schedule_season_${path_hash} TRUE)
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()
