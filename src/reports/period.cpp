/*
 * Reads periods from the league's table and turns their start dates into day indices, so days can
 * be matched to periods.
 */
#include "reports/period.h"

#include "league/league.h"

int period_info(int n, int *month, int *day, int *length)
{
    if (n < 1 || n > league().num_periods)
        return -1;
    const period_row &p = league().periods[n - 1];
    if (month)
        *month = p.month;
    if (day)
        *day = p.day;
    if (length)
        *length = p.length;
    return 0;
}

day_span period_days(int n)
{
    int month = 0, day = 0, length = 0;
    period_info(n, &month, &day, &length);
    return {day_index(month, day), length};
}

int period_of(int index)
{
    for (int n = 1; n <= league().num_periods; n++) {
        day_span span = period_days(n);
        // Only the end is tested, so a day in a gap before period n gives n.
        if (index < span.first + span.length)
            return n;
    }
    return -1;
}
