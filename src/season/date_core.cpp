/*
 * Formats through snprintf, so a result of size or more means truncation.
 */
#include "season/date_core.h"

#include <cstdio>

int write_date_text(char *buf, std::size_t size, int month, int day)
{
    return snprintf(buf, size, "%d/%d", month, day);
}
