# seasonc's depfile, read for real by the build tools.
#
# A tiny project compiles one season per games file name, each by a rule of
# the shape cmake/season.cmake gives it (seasonc -o OUT --depfile OUT.d, the
# DEPFILE option), with the Unix Makefiles generator and, when NINJA is given,
# with Ninja: a first build makes the tables, a second does nothing, and a
# games file touched makes them again. A name that holds ':' is refused by
# seasonc at the first build with its finding: CMake, which reads the depfile
# again for either tool, cannot carry a ':' (make then fails at every later
# build). Under Ninja, names with '#' or '$' are left out: CMake 3.25 writes
# them for ninja unescaped, so their tables are made again at every build.
#
# Then make and ninja read a depfile of seasonc's themselves, for a season in
# a folder whose name holds ' ', '#', ':' and '$': the same three builds.
#
# Usage: cmake -DSEASONC=<seasonc> -DWORK_DIR=<dir> [-DNINJA=<ninja>] -P depfile_build.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK_DIR}")
set(season_head [=[
season "Depfile league"
credit "the test office"
start 12/30/1999 Thursday
end 1/2/2000
team ana "Anaheim" "Ducks"
team bos "Boston" "Bruins"
]=])
set(games_csv "date,visitor,host\n12/30/1999,ana,bos\n1/1/2000,bos,ana\n")
set(failures "")

# build(<expect: made|nothing|refused> <what> <command...>): runs one build and
# checks what it did by whether its output says the tables were made; a
# refused build must fail and print REFUSAL.
function(build expect what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  string(FIND "${out}" "MADE TABLES" made)
  if(expect STREQUAL "refused")
    string(FIND "${out}" "${REFUSAL}" said)
    if(status EQUAL 0 OR said LESS 0)
      set(fault "succeeded, or failed without the finding \"${REFUSAL}\"")
    endif()
  elseif(NOT status EQUAL 0)
    set(fault "failed (status ${status})")
  elseif(expect STREQUAL "made" AND made LESS 0)
    set(fault "did not make the tables")
  elseif(expect STREQUAL "nothing" AND made GREATER_EQUAL 0)
    set(fault "made the tables again: not up to date")
  endif()
  if(DEFINED fault)
    set(failures "${failures}${what}: ${fault}:\n${out}\n" PARENT_SCOPE)
  endif()
endfunction()

# --- CMake's rule, one season per games file name -----------------------------
set(names "plain.csv" "with space.csv" "hash#1.csv" "dollar$1.csv" "a:b.csv")
set(src "${WORK_DIR}/project")
set(project_text "cmake_minimum_required(VERSION 3.25)\nproject(depfile_build NONE)\n")
set(k 0)
foreach(name IN LISTS names)
  file(WRITE "${src}/${k}/in.season" "${season_head}games \"${name}\"\n")
  file(WRITE "${src}/${k}/${name}" "${games_csv}")
  string(APPEND project_text "
set(out \${CMAKE_CURRENT_BINARY_DIR}/season${k}.cpp)
add_custom_command(OUTPUT \${out}
  COMMAND \"${SEASONC}\" \${CMAKE_CURRENT_SOURCE_DIR}/${k}/in.season -o \${out} --depfile \${out}.d
  DEPENDS \${CMAKE_CURRENT_SOURCE_DIR}/${k}/in.season
  DEPFILE \${out}.d
  COMMENT \"MADE TABLES ${k}\"
  VERBATIM)
add_custom_target(season${k} DEPENDS \${out})
")
  math(EXPR k "${k} + 1")
endforeach()
file(WRITE "${src}/CMakeLists.txt" "${project_text}")

set(generators "Unix Makefiles")
if(NINJA)
  list(APPEND generators Ninja)
endif()
foreach(generator IN LISTS generators)
  string(REPLACE " " "-" folder "${generator}")
  set(bin "${WORK_DIR}/build-${folder}")
  set(configure_args -S "${src}" -B "${bin}" -G "${generator}")
  if(generator STREQUAL "Ninja")
    list(APPEND configure_args "-DCMAKE_MAKE_PROGRAM=${NINJA}")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" ${configure_args} RESULT_VARIABLE status
                  OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "configuring with ${generator} failed:\n${out}")
  endif()
  set(k 0)
  foreach(name IN LISTS names)
    set(run "${CMAKE_COMMAND}" --build "${bin}" --target season${k})
    set(what "${generator}, games file \"${name}\"")
    if(name MATCHES ":")
      set(REFUSAL "games file \"${name}\": a name holding ':' cannot be an input of the build")
      build(refused "${what}" ${run})
    elseif(NOT (generator STREQUAL "Ninja" AND name MATCHES "[#$]"))
      build(made "${what}, first build" ${run})
      build(nothing "${what}, second build" ${run})
      file(TOUCH "${src}/${k}/${name}")
      build(made "${what}, after the games file changed" ${run})
      build(nothing "${what}, once more" ${run})
    endif()
    math(EXPR k "${k} + 1")
  endforeach()
endforeach()

# --- make and ninja reading seasonc's depfile themselves ------------------------
set(direct "${WORK_DIR}/direct")
set(dir "${direct}/x:y z#1$2")
file(WRITE "${dir}/in.season" "${season_head}games \"g.csv\"\n")
file(WRITE "${dir}/g.csv" "${games_csv}")
execute_process(COMMAND "${SEASONC}" "${dir}/in.season" -o "${dir}/out.cpp" --depfile "${dir}/out.d"
                RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "seasonc failed in ${dir}: ${err}")
endif()
file(READ "${dir}/out.d" rule)
set(escaped "${direct}/x\\:y\\ z\\#1$$2")
set(expected "${escaped}/out.cpp: ${escaped}/in.season ${escaped}/g.csv\n")
if(NOT rule STREQUAL expected)
  message(FATAL_ERROR "the depfile holds\n  ${rule}not\n  ${expected}")
endif()

# make: the depfile's rule with a recipe after it.
file(WRITE "${direct}/Makefile" "${rule}\t@echo MADE TABLES; touch '$@'\n")
set(run make --no-print-directory -C "${direct}")
build(nothing "make reading the depfile, first build" ${run})
file(TOUCH "${dir}/g.csv")
build(made "make reading the depfile, after the games file changed" ${run})
build(nothing "make reading the depfile, once more" ${run})

# ninja: seasonc as the rule's command, its depfile read as gcc's.
if(NINJA)
  # In ninja's own file a '$' is written "$$", and in a path of a build line
  # a ':' or a space is written after a '$' too.
  string(REPLACE "$" "$$" ninja_dir "${dir}")
  string(REPLACE "$" "$$" ninja_seasonc "${SEASONC}")
  string(REGEX REPLACE "([: ])" "$\\1" ninja_out "${ninja_dir}/out.cpp")
  file(WRITE "${direct}/build.ninja" "
rule seasonc
  command = echo MADE TABLES && '${ninja_seasonc}' '${ninja_dir}/in.season' -o $out --depfile $out.d
  depfile = $out.d
  deps = gcc
build ${ninja_out}: seasonc
")
  set(run "${NINJA}" -C "${direct}")
  build(made "ninja reading the depfile, first build" ${run})
  build(nothing "ninja reading the depfile, second build" ${run})
  file(TOUCH "${dir}/g.csv")
  build(made "ninja reading the depfile, after the games file changed" ${run})
  build(nothing "ninja reading the depfile, once more" ${run})
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
