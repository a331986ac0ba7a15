// The season calendar of a season source, computed by the program's own date
// core, so that the grid gets exactly one row per day; and the date texts that
// seasonc writes.
#include "season.h"

season_calendar make_calendar(const full_date &start, const full_date &end)
{
    season_calendar cal{};
    cal.months = season_month_tables(end.year, end.month);
    cal.span = make_season_span(cal.months, start.month, start.day, end.month, end.day);
    cal.end_year = end.year;
    return cal;
}

int calendar_day_index(const season_calendar &cal, int month, int day)
{
    return span_day_index(cal.span, cal.months.days_before, month, day);
}

void calendar_index_date(const season_calendar &cal, int index, int &month, int &day)
{
    month_day date = span_index_date(cal.span, cal.months.days_in_month, index);
    month = date.month;
    day = date.day;
}

int weekday_of_date(const full_date &date)
{
    return gregorian_weekday(date.year, date.month, date.day);
}

bool is_real_date(const full_date &date) { return is_real_date(date.year, date.month, date.day); }

std::string date_text(int month, int day)
{
    char text[DATE_TEXT_SIZE];
    write_date_text(text, sizeof text, month, day);
    return text;
}

std::string date_text(const full_date &date)
{
    return date_text(date.month, date.day) + "/" + std::to_string(date.year);
}
