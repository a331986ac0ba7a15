/*
 * Escapes text for JSON and CSV while writing it to standard output byte by byte, so no result is
 * built up or returned; json_team_fields sends a team's three texts through the same JSON
 * escaping.
 */
#include "reports/data_text.h"

#include "league/league.h"

void json_chars(const char *text)
{
    static const char HEX[] = "0123456789abcdef";
    for (const char *p = text; *p != '\0'; p++) {
        // Unsigned, so that bytes of 0x80 and up, as in UTF-8 letters, do not turn negative where
        // char is signed and pass the test for below 0x20.
        unsigned char c = static_cast<unsigned char>(*p);
        if (c == '"' || c == '\\') {
            put('\\');
            put(static_cast<char>(c));
        } else if (c == '\n') {
            put_text("\\n");
        } else if (c == '\t') {
            put_text("\\t");
        } else if (c == '\r') {
            put_text("\\r");
        } else if (c < 0x20) {
            put_text("\\u00");
            put(HEX[c >> 4]);
            put(HEX[c & 15]);
        } else {
            put(static_cast<char>(c));
        }
    }
}

void csv_field(const char *text)
{
    bool quoted = false;
    for (const char *p = text; *p != '\0' && !quoted; p++)
        quoted = *p == ',' || *p == '"' || *p == '\r' || *p == '\n';
    if (!quoted) {
        put_text(text);
        return;
    }
    put('"');
    for (const char *p = text; *p != '\0'; p++) {
        if (*p == '"')
            put('"');
        put(*p);
    }
    put('"');
}

void json_team_fields(int t)
{
    put_text("\"code\": ");
    json_string(team_code(t));
    put_text(", \"city\": ");
    json_string(team_city(t));
    put_text(", \"name\": ");
    json_string(team_name(t));
}
