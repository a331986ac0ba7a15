# The team and division codes of a season, as seasonc lists them (seasonc
# --codes: one line each, fields separated by tabs), and a stand-in for the
# program that the completions ask for a season file's codes, for the
# packaging tests. Source it (bash or zsh).

# code_entries FILE teams|divisions: "code name" lines in the season's order.
code_entries()
{
    local kind
    case $2 in
        teams) kind=team ;;
        divisions) kind=division ;;
    esac
    awk -F '\t' -v kind="$kind" '$1 == kind { print $2 " " $3 }' "$1"
}

# program_stand_in FOLDER CALLS PROGRAM: makes FOLDER/schedule, a stand-in for
# the program, and puts FOLDER first on PATH. Each run appends its arguments
# to the file CALLS, a line a run; it fails as the program would for
# bad.season, and otherwise prints the help text of PROGRAM, a program of
# another season (with the codes that season's file would give).
program_stand_in()
{
    mkdir -p "$1"
    cat >"$1/schedule" <<STUB
#!/bin/sh
echo "\$*" >>"$2"
[ "\$1" = -fbad.season ] && { echo "bad.season:1: a line of the wrong form" >&2; exit 1; }
SCHEDULE_FILE= XDG_CONFIG_HOME=/nonexistent exec "$3" -h
STUB
    chmod +x "$1/schedule"
    export PATH="$1:$PATH"
}
