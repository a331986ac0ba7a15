# Reads the team and division codes of a built program from its help text and
# writes them into the files installed beside it, so that the man page and the
# shell completions of any season's build name that season's codes.
#
#   cmake -DPROGRAM=<schedule> -DMODE=man|template -DINPUT=<in> -DOUTPUT=<out>
#         -P help-codes.cmake
#
# MODE man: INPUT is a man page; the lines between the marker comments
#   .\" begin teams / .\" end teams, .\" begin divisions / .\" end divisions and
#   .\" begin season / .\" end season are replaced with this build's lists.
# MODE template: INPUT is filled by configure_file with @ONLY, with the
#   variables SCHEDULE_TEAM_CODES and SCHEDULE_DIV_CODES (codes separated by
#   blanks) and SCHEDULE_ZSH_TEAMS and SCHEDULE_ZSH_DIVS (one quoted
#   'code:name' word a line, for zsh's _describe).
cmake_minimum_required(VERSION 3.25)

foreach(var PROGRAM MODE INPUT OUTPUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "help-codes.cmake: ${var} is not set")
  endif()
endforeach()

execute_process(COMMAND "${PROGRAM}" -h
  OUTPUT_VARIABLE help RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} -h failed (${status}): ${errors}")
endif()

# One list element per line; a ';' in the text would split an element.
string(REPLACE ";" "," help "${help}")
string(REPLACE "\n" ";" lines "${help}")

# The help text lists entries "   cod - text", three to a line, after the line
# that introduces teams and then the one that introduces divisions; the line
# about the season's dates ends the lists.
set(section "")
set(team_codes "")
set(team_names "")
set(div_codes "")
set(div_names "")
set(info_name "")
set(season_dates "")
foreach(line IN LISTS lines)
  if(line MATCHES "^ -v: .* for (.*)\\.$")
    set(info_name "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^ Teams can ")
    set(section team)
  elseif(line MATCHES "^ Divisions can ")
    set(section div)
  elseif(line MATCHES "^ The season runs from ([^ ]+) to ([^ .]+)")
    set(section "")
    set(season_dates "${CMAKE_MATCH_1} to ${CMAKE_MATCH_2}")
  elseif(section)
    string(REGEX MATCHALL "[^ ]+ - [^ ]+( [^ ]+)*" entries "${line}")
    foreach(entry IN LISTS entries)
      string(REGEX MATCH "^([^ ]+) - (.*)$" _ "${entry}")
      list(APPEND ${section}_codes "${CMAKE_MATCH_1}")
      list(APPEND ${section}_names "${CMAKE_MATCH_2}")
    endforeach()
  endif()
endforeach()
if(NOT team_codes OR NOT div_codes OR NOT info_name OR NOT season_dates)
  message(FATAL_ERROR "help-codes.cmake: no team list, division list, title or dates "
                      "in the help text of ${PROGRAM}")
endif()

# Text as roff input: a backslash is written \e, and a line may not begin with
# a control character.
function(roff_text out text)
  string(REPLACE "\\" "\\e" text "${text}")
  if(text MATCHES "^[.']")
    set(text "\\&${text}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Tagged paragraphs: the code in bold, its city or name beside it.
function(roff_entries out codes names)
  set(text "")
  foreach(code name IN ZIP_LISTS codes names)
    roff_text(code "${code}")
    roff_text(name "${name}")
    string(APPEND text ".TP 6\n.B ${code}\n${name}\n")
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# A word for zsh's _describe: 'code:name' in single quotes, ':' escaped.
function(zsh_entries out codes names)
  set(text "")
  foreach(code name IN ZIP_LISTS codes names)
    foreach(part code name)
      string(REPLACE "\\" "\\\\" ${part} "${${part}}")
      string(REPLACE ":" "\\:" ${part} "${${part}}")
      string(REPLACE "'" "'\\''" ${part} "${${part}}")
    endforeach()
    set(entry "${code}:${name}")
    string(APPEND text "  '${entry}'\n")
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Replaces the lines between ".\" begin <name>" and ".\" end <name>".
function(replace_block page_var name text)
  set(page "${${page_var}}")
  set(begin ".\\\" begin ${name}\n")
  set(end ".\\\" end ${name}\n")
  string(FIND "${page}" "${begin}" first)
  string(FIND "${page}" "${end}" last)
  if(first LESS 0 OR last LESS first)
    message(FATAL_ERROR "help-codes.cmake: ${INPUT} has no block '${name}'")
  endif()
  string(LENGTH "${begin}" begin_length)
  math(EXPR body_start "${first} + ${begin_length}")
  string(SUBSTRING "${page}" 0 ${body_start} head)
  string(SUBSTRING "${page}" ${last} -1 tail)
  set(${page_var} "${head}${text}${tail}" PARENT_SCOPE)
endfunction()

if(MODE STREQUAL "man")
  file(READ "${INPUT}" page)
  roff_entries(teams "${team_codes}" "${team_names}")
  roff_entries(divisions "${div_codes}" "${div_names}")
  roff_text(title "${info_name}")
  replace_block(page teams "${teams}")
  replace_block(page divisions "${divisions}")
  replace_block(page season "This build carries the season\n.I ${title}\n(${season_dates}).\n")
  file(WRITE "${OUTPUT}.new" "${page}")
  file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
  file(REMOVE "${OUTPUT}.new")
elseif(MODE STREQUAL "template")
  list(JOIN team_codes " " SCHEDULE_TEAM_CODES)
  list(JOIN div_codes " " SCHEDULE_DIV_CODES)
  zsh_entries(SCHEDULE_ZSH_TEAMS "${team_codes}" "${team_names}")
  zsh_entries(SCHEDULE_ZSH_DIVS "${div_codes}" "${div_names}")
  configure_file("${INPUT}" "${OUTPUT}" @ONLY)
else()
  message(FATAL_ERROR "help-codes.cmake: MODE must be man or template, not '${MODE}'")
endif()
