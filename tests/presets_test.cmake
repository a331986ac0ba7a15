# The presets say which build they make, whatever came before: each configure
# with a preset sets warnings-as-errors and the sanitizers as that preset
# says, not as the environment (CI=true) or an earlier configure of the same
# folder left them. Configures folders under WORK_DIR, builds nothing:
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -P presets_test.cmake
file(REMOVE_RECURSE "${WORK_DIR}")

# configure(<preset> <folder>): configures SOURCE_DIR with the preset into
# WORK_DIR/<folder>, with CI=true in the environment.
function(configure preset folder)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env CI=true
                          ${CMAKE_COMMAND} --preset ${preset} -S "${SOURCE_DIR}" -B "${WORK_DIR}/${folder}"
                  WORKING_DIRECTORY "${SOURCE_DIR}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --preset ${preset} (status ${status}):\n${out}${err}")
  endif()
endfunction()

# expect(<folder> <flag> <ON|OFF> <why>): whether the folder's compile commands
# have <flag>.
function(expect folder flag want why)
  file(READ "${WORK_DIR}/${folder}/compile_commands.json" commands)
  string(FIND "${commands}" "${flag}" at)
  if(at EQUAL -1)
    set(have OFF)
  else()
    set(have ON)
  endif()
  if(NOT have STREQUAL want)
    message(SEND_ERROR "${why}: ${flag} is ${have}, not ${want}")
  endif()
endfunction()

configure(release werror)
expect(werror -Werror OFF "release with CI=true")
configure(ci-release werror)
expect(werror -Werror ON "ci-release")
configure(release werror)
expect(werror -Werror OFF "release after ci-release")

configure(asan sanitize)
expect(sanitize -fsanitize=address ON "asan")
configure(tests sanitize)
expect(sanitize -fsanitize OFF "tests after asan")
expect(sanitize -Werror OFF "tests with CI=true")

file(REMOVE_RECURSE "${WORK_DIR}")
