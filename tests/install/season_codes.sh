# The team and division codes of a season, as seasonc lists them (seasonc
# --codes: one line each, fields separated by tabs), for the packaging tests.
# Source it.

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
