# The completions and schedule(1) made from the code lists seasonc writes for
# the 64-team league: every team, the last ones included.
#   cmake -DCODES=<file.codes> -DSOURCE_DIR=<project> -DWORK=<folder> -P bigleague_codes.cmake
file(MAKE_DIRECTORY "${WORK}")
foreach(mode_input IN ITEMS "template;completions/schedule.bash.in;bash"
                            "template;completions/_schedule.in;zsh"
                            "template;completions/schedule.fish.in;fish" "man;man/schedule.1;man")
  list(GET mode_input 0 mode)
  list(GET mode_input 1 input)
  list(GET mode_input 2 out)
  execute_process(COMMAND ${CMAKE_COMMAND} -DCODES=${CODES} -DMODE=${mode}
                          -DINPUT=${SOURCE_DIR}/${input} -DOUTPUT=${WORK}/${out}
                          -P ${SOURCE_DIR}/cmake/season-codes.cmake
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "season-codes.cmake failed for ${input}")
  endif()
endforeach()

file(READ ${WORK}/bash bash)
if(NOT bash MATCHES "teams=\\(taa tab tac[a-z ]* tck tcl\\)")
  message(FATAL_ERROR "bash completion lacks the 64 team codes:\n${bash}")
endif()
file(STRINGS ${WORK}/zsh zsh_teams REGEX "'t[a-c][a-z]:City [0-9]+'")
list(LENGTH zsh_teams count)
if(NOT count EQUAL 64)
  message(FATAL_ERROR "zsh completion describes ${count} teams, not 64")
endif()
file(READ ${WORK}/fish fish)
string(REGEX MATCHALL "'t[a-c][a-z]' 'City [0-9]+'" fish_teams "${fish}")
list(LENGTH fish_teams count)
if(NOT count EQUAL 64 OR NOT fish MATCHES "'tcl' 'City 63'")
  message(FATAL_ERROR "fish completion lists ${count} teams, not 64 ending with tcl")
endif()
file(READ ${WORK}/man man)
if(NOT man MATCHES "tcl" OR NOT man MATCHES "City 63")
  message(FATAL_ERROR "schedule(1) lacks team 63")
endif()
