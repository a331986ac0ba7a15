# The team and division lists of a help text of schedule (schedule -h), as
# seasonc --codes writes them: "team<tab>code<tab>city" and
# "division<tab>code<tab>name" lines, in order. Each list follows its heading,
# three entries to a line, an entry "   cod - text" with its text padded with
# blanks. The completions run it on the help text of a season read at run
# time; it is written into them, between single quotes, so it holds none.
/^ Teams can/ { kind = "team"; next }
/^ Divisions can/ { kind = "division"; next }
!/^   [a-z][a-z][a-z] - / { kind = ""; next }
kind != "" {
    line = $0
    while (line != "") {
        code = substr(line, 4, 3)
        line = substr(line, 10)
        if (match(line, /   [a-z][a-z][a-z] - /)) {
            text = substr(line, 1, RSTART - 1)
            line = substr(line, RSTART)
        } else {
            text = line
            line = ""
        }
        sub(/ +$/, "", text)
        print kind "\t" code "\t" text
    }
}
