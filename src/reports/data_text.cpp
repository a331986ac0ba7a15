/*
 * Gives the sink templates plain forms that write to standard output, and builds a team's JSON
 * fields in one template so both sinks receive the same bytes.
 */
#include "reports/data_text.h"

#include "league/league.h"

void json_chars(const char *text)
{
    // The sink holds no state, so a new one for each call loses nothing.
    stdout_sink out;
    json_chars(out, text);
}

void csv_field(const char *text)
{
    stdout_sink out;
    csv_field(out, text);
}

template <typename Sink> static void team_fields(Sink &out, int t)
{
    put_text(out, "\"code\": ");
    json_string(out, team_code(t));
    put_text(out, ", \"city\": ");
    json_string(out, team_city(t));
    put_text(out, ", \"name\": ");
    json_string(out, team_name(t));
}

void json_team_fields(int t)
{
    stdout_sink out;
    team_fields(out, t);
}

// The fields may wait in out until it flushes; direct stdio writes made meanwhile would come out
// ahead of them.
void json_team_fields(out_buffer &out, int t) { team_fields(out, t); }
