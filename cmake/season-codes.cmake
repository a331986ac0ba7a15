# Writes a season's team and division codes, as seasonc lists them (seasonc
# --codes), into the files installed beside the program, so that the man page
# and the shell completions of any season's build name that season's codes.
#
#   cmake -DCODES=<file.codes> -DMODE=man|template -DINPUT=<in> -DOUTPUT=<out>
#         -P season-codes.cmake
#
# MODE man: INPUT is a man page; the lines between the marker comments
#   .\" begin teams / .\" end teams, .\" begin divisions / .\" end divisions and
#   .\" begin season / .\" end season are replaced with this build's lists.
# MODE template: INPUT is filled by configure_file with @ONLY, with the
#   variables SCHEDULE_TEAM_CODES and SCHEDULE_DIV_CODES (codes separated by
#   blanks), SCHEDULE_ZSH_TEAMS and SCHEDULE_ZSH_DIVS (one quoted 'code:name'
#   word a line, for zsh's _describe) and SCHEDULE_FISH_TEAMS and
#   SCHEDULE_FISH_DIVS (quoted words 'code' 'name' 'code' 'name' ... on one
#   line, for a fish list), and SCHEDULE_HELP_LISTS, the awk program of
#   completions/help-lists.awk without its comments, which reads the lists of
#   a help text (for a season read at run time) and is written between single
#   quotes.
cmake_minimum_required(VERSION 3.25)

foreach(var CODES MODE INPUT OUTPUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "season-codes.cmake: ${var} is not set")
  endif()
endforeach()

# Text as roff input: a backslash is written \e, and a line may not begin with
# a control character.
function(roff_text out text)
  string(REPLACE "\\" "\\e" text "${text}")
  if(text MATCHES "^[.']")
    set(text "\\&${text}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# A tagged paragraph: the code in bold, its city or name beside it.
function(roff_entry out code name)
  roff_text(code "${code}")
  roff_text(name "${name}")
  set(${out} ".TP 6\n.B ${code}\n${name}\n" PARENT_SCOPE)
endfunction()

# A word for zsh's _describe, on a line of its own: 'code:name' in single
# quotes, ':' escaped.
function(zsh_entry out code name)
  foreach(part code name)
    string(REPLACE "\\" "\\\\" ${part} "${${part}}")
    string(REPLACE ":" "\\:" ${part} "${${part}}")
    string(REPLACE "'" "'\\''" ${part} "${${part}}")
  endforeach()
  set(${out} "  '${code}:${name}'\n" PARENT_SCOPE)
endfunction()

# Two words for a fish list, code then name, each in single quotes, in which
# fish reads only \\ and \' as escapes.
function(fish_entry out code name)
  foreach(part code name)
    string(REPLACE "\\" "\\\\" ${part} "${${part}}")
    string(REPLACE "'" "\\'" ${part} "${${part}}")
  endforeach()
  set(${out} " '${code}' '${name}'" PARENT_SCOPE)
endfunction()

# Cuts the text in <text_var> at its first <separator>: what comes before it
# goes to <head_var>, what follows stays in <text_var>; fails with <what>
# when the text holds no separator.
function(cut_at separator text_var head_var what)
  string(FIND "${${text_var}}" "${separator}" at)
  if(at LESS 0)
    message(FATAL_ERROR "season-codes.cmake: ${what} in ${CODES}: ${${text_var}}")
  endif()
  string(SUBSTRING "${${text_var}}" 0 ${at} head)
  math(EXPR at "${at} + 1")
  string(SUBSTRING "${${text_var}}" ${at} -1 rest)
  set(${head_var} "${head}" PARENT_SCOPE)
  set(${text_var} "${rest}" PARENT_SCOPE)
endfunction()

# The code lists: one line each, a kind and its fields separated by tabs. A
# city or a name may hold any character but a tab or a line break (a ';'
# too), so the lines are taken apart as strings, never as CMake lists.
file(READ "${CODES}" codes_text)
foreach(var title season_dates team_codes div_codes team_roff div_roff team_zsh div_zsh
            team_fish div_fish)
  set(${var} "")
endforeach()
while(NOT codes_text STREQUAL "")
  cut_at("\n" codes_text line "no line break at the end")
  cut_at("\t" line kind "a line without a tab")
  if(kind STREQUAL "season")
    set(title "${line}")
    continue()
  endif()
  cut_at("\t" line code "a line of one field")
  if(kind STREQUAL "dates")
    set(season_dates "${code} to ${line}")
  elseif(kind STREQUAL "team" OR kind STREQUAL "division")
    string(REGEX REPLACE "^division$" "div" side "${kind}")
    string(APPEND ${side}_codes " ${code}")
    roff_entry(entry "${code}" "${line}")
    string(APPEND ${side}_roff "${entry}")
    zsh_entry(entry "${code}" "${line}")
    string(APPEND ${side}_zsh "${entry}")
    fish_entry(entry "${code}" "${line}")
    string(APPEND ${side}_fish "${entry}")
  else()
    message(FATAL_ERROR "season-codes.cmake: a line of unknown kind in ${CODES}: ${kind}")
  endif()
endwhile()
if(NOT team_codes OR NOT div_codes OR title STREQUAL "" OR season_dates STREQUAL "")
  message(FATAL_ERROR "season-codes.cmake: no team list, division list, title or dates "
                      "in ${CODES}")
endif()
string(SUBSTRING "${team_codes}" 1 -1 team_codes)
string(SUBSTRING "${div_codes}" 1 -1 div_codes)
string(SUBSTRING "${team_fish}" 1 -1 team_fish)
string(SUBSTRING "${div_fish}" 1 -1 div_fish)

# Replaces the lines between ".\" begin <name>" and ".\" end <name>".
function(replace_block page_var name text)
  set(page "${${page_var}}")
  set(begin ".\\\" begin ${name}\n")
  set(end ".\\\" end ${name}\n")
  string(FIND "${page}" "${begin}" first)
  string(FIND "${page}" "${end}" last)
  if(first LESS 0 OR last LESS first)
    message(FATAL_ERROR "season-codes.cmake: ${INPUT} has no block '${name}'")
  endif()
  string(LENGTH "${begin}" begin_length)
  math(EXPR body_start "${first} + ${begin_length}")
  string(SUBSTRING "${page}" 0 ${body_start} head)
  string(SUBSTRING "${page}" ${last} -1 tail)
  set(${page_var} "${head}${text}${tail}" PARENT_SCOPE)
endfunction()

if(MODE STREQUAL "man")
  file(READ "${INPUT}" page)
  roff_text(title "${title}")
  replace_block(page teams "${team_roff}")
  replace_block(page divisions "${div_roff}")
  replace_block(page season "This build carries the season\n.I ${title}\n(${season_dates}).\n")
  file(WRITE "${OUTPUT}.new" "${page}")
  file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
  file(REMOVE "${OUTPUT}.new")
elseif(MODE STREQUAL "template")
  set(help_lists_awk "${CMAKE_CURRENT_LIST_DIR}/../completions/help-lists.awk")
  file(READ "${help_lists_awk}" awk_text)
  string(REGEX REPLACE "(^|\n)#[^\n]*" "" awk_text "${awk_text}")
  string(STRIP "${awk_text}" SCHEDULE_HELP_LISTS)
  # fish reads \\ and \' inside single quotes, every shell ends them at a '.
  if(SCHEDULE_HELP_LISTS MATCHES "'" OR SCHEDULE_HELP_LISTS MATCHES "\\\\\\\\")
    message(FATAL_ERROR "season-codes.cmake: ${help_lists_awk} holds a single quote or "
                        "two backslashes, which the shells would not read as written")
  endif()
  set(SCHEDULE_TEAM_CODES "${team_codes}")
  set(SCHEDULE_DIV_CODES "${div_codes}")
  set(SCHEDULE_ZSH_TEAMS "${team_zsh}")
  set(SCHEDULE_ZSH_DIVS "${div_zsh}")
  set(SCHEDULE_FISH_TEAMS "${team_fish}")
  set(SCHEDULE_FISH_DIVS "${div_fish}")
  configure_file("${INPUT}" "${OUTPUT}" @ONLY)
else()
  message(FATAL_ERROR "season-codes.cmake: MODE must be man or template, not '${MODE}'")
endif()
