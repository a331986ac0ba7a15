#!/usr/bin/python3
"""Writes the benchmarks' seasons in the shapes of files leagues publish, each
read at run time with -f, into a folder:

  capitals.season   32 teams, 1,312 games; its games file writes the teams as
                    their codes in capitals (AMB), has a DAY column of
                    weekdays and an empty last column, and one city is not
                    ASCII (Sainte-Éloïse)
  utc.season        32 teams, 1,344 games; its games file gives each game's
                    start as an instant in UTC, the league's id of the game
                    and the arena, the teams by city and nickname
  clashes.season    a fixture: the 1,312 games of capitals.season on half as
                    many days, so that most days have a team in two games
  series-N.season   64 teams, N games over 366 days, in the shape of
                    capitals.season: 1,000 to 11,712 games with no clash, and
                    23,424 (every team in two games every day, a fixture);
                    series-2.season has a game and its return game alone

The teams are invented and the games laid out by a plain round robin; the
output is the same on every run.

    make-shapes.py FOLDER
"""

import datetime
import os
import sys
import zoneinfo

# The sizes of the series; the first, a game and its return game, is what
# reading a games file costs beyond its lines.
SERIES = [2, 1000, 2928, 5856, 11712, 23424]

CITIES = [
    "Amberfield", "Brookhaven", "Cedar Point", "Dunvale", "Elk Harbor", "Fallmouth",
    "Glenrock", "Hollow Creek", "Ironbridge", "Jasper Bay", "Kingsford", "Lakeview",
    "Maplewood", "North Ridge", "Oakhurst", "Pinelands", "Quarry Hill", "Riverside",
    "Salt Flats", "Timberline", "Upland", "Valley Forge", "West Port", "Xavier Springs",
    "Yorkton", "Zephyr City", "Ashgrove", "Bellhaven", "Cliffside", "Driftwood",
    "Sainte-Éloïse", "Frostburg",
]
NICKNAMES = [
    "Foxes", "Herons", "Lumberjacks", "Stags", "Mariners", "Gulls", "Miners", "Otters",
    "Forgers", "Pike", "Royals", "Loons", "Owls", "Wolves", "Badgers", "Bears",
    "Rockets", "Kingfishers", "Comets", "Lynx", "Hawks", "Blacksmiths", "Pilots",
    "Geysers", "Bison", "Storm", "Rangers", "Ravens", "Condors", "Beavers", "Sharks",
    "Polar Bears",
]
ZONES = ["America/New_York", "America/Chicago", "America/Denver", "America/Los_Angeles"]
# The zone of the start times of the files that write them as times of day.
EASTERN = "zone America/New_York\n"
# Games on each weekday (Monday first) in the 32-team leagues.
PER_WEEKDAY = [3, 8, 5, 9, 5, 13, 6]


def teams(n):
    """n teams as (code, city, nickname): the 32 above, then as many again."""
    out = []
    for k in range(n):
        city, name = CITIES[k % 32], NICKNAMES[k % 32]
        if k >= 32:
            city, name = "New " + city, name + " II"
        code = "abcdefghijklmnopqrstuvwxyz"[k % 26] + "qx"[k // 26 % 2] + "kmrtz"[k // 52]
        out.append((code, city, name))
    return out


def rounds(n):
    """The rounds of a round robin of n teams (the circle method): n - 1 lists
    of n / 2 games (visitor, host), each team in one game of each."""
    ring = list(range(1, n))
    out = []
    for r in range(n - 1):
        order = [0] + ring
        games = []
        for i in range(n // 2):
            a, b = order[i], order[n - 1 - i]
            games.append((a, b) if (r + i) % 2 else (b, a))
        out.append(games)
        ring = ring[-1:] + ring[:-1]
    return out


def games_of(n, count, paired=False):
    """`count` games of n teams: each round, then the same games the other way
    round, so that every team has as many home as away games; or, `paired`,
    each game followed by its return game."""
    out = []
    all_rounds = rounds(n)
    r = 0
    while len(out) < count:
        games = all_rounds[r % len(all_rounds)]
        take = min(len(games), (count - len(out)) // 2)
        back = [(h, v) for v, h in games[:take]]
        if paired:
            out += [g for both in zip(games[:take], back) for g in both]
        else:
            out += games[:take] + back
        r += 1
    return out


def lay(games, first, capacity, clashes=False):
    """The games on days from `first`: as many a day as capacity(day) allows,
    in order, a day ending early at a team's second game unless `clashes`."""
    days = []
    day = first
    busy = set()
    current = []
    for g in games:
        if len(current) >= capacity(day) or (not clashes and (g[0] in busy or g[1] in busy)):
            days.append((day, current))
            day += datetime.timedelta(days=1)
            busy, current = set(), []
        current.append(g)
        busy.update(g)
    days.append((day, current))
    return days


def season_text(title, league, first, last, extra="", games="", fixture=False):
    lines = ['season "%s"' % title, 'credit "the schedule bench"']
    if fixture:
        lines.append("fixture")
    lines.append("start %d/%d/%d %s" % (first.month, first.day, first.year, first.strftime("%A")))
    lines.append("end %d/%d/%d" % (last.month, last.day, last.year))
    lines += ['team %s "%s" "%s"' % t for t in league]
    text = "\n".join(lines) + "\n" + extra
    if games:
        text += 'games "%s"\n' % games
    return text


def write(folder, name, text):
    with open(os.path.join(folder, name), "w", encoding="utf-8", newline="") as f:
        f.write(text)


def capitals_csv(league, days):
    """DATE,DAY,VISITOR,HOME,TIME and an empty last column; codes in capitals."""
    out = ["DATE,DAY,VISITOR,HOME,TIME,\r\n"]
    for day, games in days:
        time = "7:00 PM" if day.weekday() < 5 else "1:00 PM"
        for v, h in games:
            out.append("%d/%d/%d,%s,%s,%s,%s,\r\n" % (
                day.month, day.day, day.year, day.strftime("%a").upper(),
                league[v][0].upper(), league[h][0].upper(), time))
    return "".join(out)


def utc_csv(league, days):
    """Date,Start_UTC,Visitor,Home,Game_ID,Venue: the start in UTC of 7 PM
    (1 PM on weekends) in the host's zone; the teams by city and nickname."""
    out = ["Date,Start_UTC,Visitor,Home,Game_ID,Venue\r\n"]
    k = 0
    for day, games in days:
        hour = 19 if day.weekday() < 5 else 13
        for v, h in games:
            k += 1
            zone = zoneinfo.ZoneInfo(ZONES[h // 8])
            local = datetime.datetime(day.year, day.month, day.day, hour, tzinfo=zone)
            utc = local.astimezone(datetime.timezone.utc)
            out.append("%s,%s,%s %s,%s %s,%d%05d,%s Arena\r\n" % (
                day.isoformat(), utc.strftime("%Y-%m-%dT%H:%M:%SZ"),
                league[v][1], league[v][2], league[h][1], league[h][2],
                day.year if day.month >= 7 else day.year - 1, k, league[h][1]))
    return "".join(out)


def main():
    folder = sys.argv[1]
    league = teams(32)
    per_weekday = lambda day: PER_WEEKDAY[day.weekday()]
    first = datetime.date(2026, 10, 6)

    days = lay(games_of(32, 1312), first, per_weekday)
    write(folder, "capitals.season",
          season_text("Capitals League 2026-27", league, first, days[-1][0], extra=EASTERN,
                      games="capitals-games.csv"))
    write(folder, "capitals-games.csv", capitals_csv(league, days))

    # Each game beside its return game, so that both teams of most games clash.
    clashing = lay(games_of(32, 1312, paired=True), first, lambda day: 2 * per_weekday(day),
                   clashes=True)
    write(folder, "clashes.season",
          season_text("Clashing League 2026-27", league, first, days[-1][0], extra=EASTERN,
                      games="clashes-games.csv", fixture=True))
    write(folder, "clashes-games.csv", capitals_csv(league, clashing))

    days = lay(games_of(32, 1344), first, per_weekday)
    venues = "zone America/Chicago\n" + "".join(
        'venue %s "%s Arena" %s\n' % (code, city, ZONES[k // 8])
        for k, (code, city, _) in enumerate(league))
    write(folder, "utc.season",
          season_text("Instant League 2026-27", league, first, days[-1][0], extra=venues,
                      games="utc-games.csv"))
    write(folder, "utc-games.csv", utc_csv(league, days))

    league = teams(64)
    first, last = datetime.date(2027, 7, 1), datetime.date(2028, 6, 30)
    for count in SERIES:
        clashes = count > 32 * 366
        per_day = -(-count // 366) if not clashes else 64
        days = lay(games_of(64, count), first, lambda day: per_day, clashes=clashes)
        assert days[-1][0] <= last, count
        write(folder, "series-%d.season" % count,
              season_text("Series League 2027-28", league, first, last, extra=EASTERN,
                          games="series-%d-games.csv" % count, fixture=clashes))
        write(folder, "series-%d-games.csv" % count, capitals_csv(league, days))


if __name__ == "__main__":
    main()
