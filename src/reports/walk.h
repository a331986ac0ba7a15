// The one walk over the season's days that every report makes: it takes the
// games of a query day by day (games.h) and hands them to a sink, which shows
// them: the day listing, the game lines, the calendar cells or an export.
#pragma once

#include <cstdio>

#include "options/query.h"
#include "reports/games.h"

// What one argument asks for: the kind of report and the days it covers.
enum span_kind {
    SPAN_DAY,    // a date: the league's day, or a selection's next games from it
    SPAN_PERIOD, // a period number: every game of the period's days
    SPAN_MONTH,  // a month (-C): every game of its days in the season
    SPAN_SEASON, // days of the season for a whole-season report: a document without date
                 // arguments (-o), the standings after a day (-T), the statistics (-S)
};

struct report_span {
    span_kind kind;
    int number; // the period's number, the month 1..12; 0 for the others
    int first;  // the first day index
    int end;    // one past the last day index; first itself when no day is covered
    int limit;  // the walk ends after the day on which this many games were taken
};

// One day of a walk, with its date and weekday worked out once for every sink.
struct walk_day {
    int index;   // 0 <= index < season_length
    int month;   // 1..12
    int day;     // day of the month
    int weekday; // 0..6, Sunday = 0
};

// Where the games of a run go. A sink is chosen once, when the run starts; it
// is told when each report opens, gets every day of its walk with that day's
// games (none on many days), and is told when the report closes and when the
// run ends.
class game_sink
{
  public:
    // True for a sink that writes one document when the run ends (-o): its
    // run without arguments covers the whole season, and the answers that are
    // no report (the season's dates, the number of periods) go to standard
    // error instead of standard output.
    virtual bool writes_document() const { return false; }
    // False for a sink that reads each day's games from the season itself (the
    // standings, from the rows of facts): the walk hands it the days alone,
    // without games, and a limit has none to count.
    bool takes_games() const { return games_wanted; }
    virtual void open_report(const report_span &span) = 0;
    // The games of one day in the order of the day listing, count of them.
    virtual void take_day(const walk_day &day, const game *games, int count) = 0;
    // total: the games of every day of the report.
    virtual void close_report(const report_span &span, int total) = 0;
    virtual void end_run() {}

  protected:
    bool games_wanted = true; // takes_games
    game_sink() = default;
    game_sink(const game_sink &) = default;
    game_sink &operator=(const game_sink &) = default;
    ~game_sink() = default;
};

// One report: opens it, walks its days handing each day's games to the sink,
// closes it; returns the number of games handed over.
int run_report(const query &q, const report_span &span, game_sink &sink);
