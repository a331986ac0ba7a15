# What the help text of a built program says, for the packaging tests: its
# options. Source it; it needs $program.

# help_options: every option the help text names, one a line (-v, -n, ...).
# A bracketed group such as [-vHAC] is options of one letter each, unless what
# follows its first letter is a word the text uses elsewhere, as NUM in
# [-nNUM]: then it is one option with its value.
help_options()
{
    local help group rest
    help=$("$program" -h) || return 1
    {
        for group in $(grep -o -- '\[-[A-Za-z]*\]' <<<"$help" | tr -d '[]-'); do
            rest=${group:1}
            if [ -n "$rest" ] && sed 's/\[[^]]*\]//g' <<<"$help" | grep -qw -- "$rest"; then
                echo "${group:0:1}"
            else
                fold -w1 <<<"$group"
            fi
        done
        # Any other option is a hyphen and one letter, maybe with its value.
        sed 's/\[-[A-Za-z]*\]//g' <<<"$help" | grep -o -- '\(^\| \)-[A-Za-z]' | tr -d ' -'
    } | sed 's/^/-/' | sort -u
}
