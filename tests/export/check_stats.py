#!/usr/bin/python3
"""Schedule statistics (-S) worked out again from the games the program
exports, and its three forms read by the programs people use.

    check_stats.py ORLUNE_PROGRAM BIGLEAGUE_SEASON STATS_SEASON STRINGS_SEASON

The Orlune season's program reports its own season and, with -f, each of the
season files, read at run time.

For each season and range: the games of the whole league come from -ocsv (the
export's CSV, read by Python's csv module); every figure of every team is
counted again here from those games and compared with -S -ojson, read by
Python's json and by jq. -S -ocsv, read by Python's csv (strict), and the text
table of -S, read back column by column, must hold the same figures as the
JSON. Over the 32-team season, jq checks that the teams' games add up to twice
the games of the range, home games to away games, and each team's weeks to
its games. STRINGS_SEASON has texts that JSON must escape and
CSV must quote, and cities of more than 14 bytes. Exit status 77 when jq is
missing.
"""

import csv
import datetime
import io
import json
import shutil
import subprocess
import sys

if shutil.which("jq") is None:
    print("SKIP: jq is not installed")
    sys.exit(77)

# A program to run: its path, and the arguments that come before a run's own.
ORLUNE = (sys.argv[1], [])
BIGLEAGUE, STATS, STRINGS = ((sys.argv[1], ["-f", season]) for season in sys.argv[2:5])
ENV = {"PATH": "/usr/bin:/bin", "TZ": "UTC", "LC_ALL": "C.UTF-8"}
SCALARS = ["games", "home", "away", "back_to_backs", "three_in_four", "rest_days",
           "longest_road_trip", "longest_home_stand", "light_night_games"]

failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message)


def run(program, args):
    executable, first_args = program
    r = subprocess.run(["schedule"] + first_args + args, executable=executable,
                       capture_output=True, env=ENV, check=False)
    if r.returncode != 0 or r.stderr:
        fail(f"schedule {' '.join(args)}: status {r.returncode}, {r.stderr.decode()!r}")
    return r.stdout


def jq(filter_text, document):
    r = subprocess.run(["jq", "-c", filter_text], input=document, capture_output=True,
                       check=False)
    if r.returncode != 0:
        fail(f"jq {filter_text}: {r.stderr.decode()}")
    return json.loads(r.stdout)


# ---- the figures, counted from the games ---------------------------------------

def league_games(program):
    """Every game of the season: (date, visitor code, host code)."""
    rows = list(csv.DictReader(io.StringIO(run(program, ["-ocsv"]).decode(), newline=""),
                               strict=True))
    return [(datetime.date.fromisoformat(r["date"]), r["visitor_code"], r["host_code"])
            for r in rows]


def count_team(code, games, first, last, teams):
    """The figures of one team from the league's games between first and last."""
    days = {}  # date -> True for a home game
    per_day = {}
    for date, visitor, host in games:
        if first <= date <= last:
            per_day[date] = per_day.get(date, 0) + 1
            if code in (visitor, host):
                days[date] = host == code
    played = sorted(days)
    one_day = datetime.timedelta(days=1)
    b2b = sum(1 for d in played if d - one_day in days)
    three = sum(1 for d in played
                if sum(1 for k in (1, 2, 3) if d - k * one_day in days) >= 2)
    gaps = [(b - a).days - 1 for a, b in zip(played, played[1:])]
    rest = None
    if gaps:
        # Half up, in hundredths, as a decimal of two places: 1.85.
        hundredths = (sum(gaps) * 200 + len(gaps)) // (2 * len(gaps))
        rest = f"{hundredths // 100}.{hundredths % 100:02d}"
    runs = {True: 0, False: 0}
    longest = {True: 0, False: 0}
    for d in played:
        home = days[d]
        runs[home] += 1
        runs[not home] = 0
        longest[home] = max(longest[home], runs[home])
    light = sum(1 for d in played if 2 * per_day[d] < teams / 2)
    monday = first - datetime.timedelta(days=first.weekday())
    weeks = []
    while monday <= last:
        weeks.append({"monday": monday.isoformat(),
                      "games": sum(1 for d in played if monday <= d < monday + 7 * one_day)})
        monday += 7 * one_day
    return {"games": len(played), "home": sum(days.values()),
            "away": len(played) - sum(days.values()), "back_to_backs": b2b,
            "three_in_four": three, "rest_days": rest, "longest_road_trip": longest[False],
            "longest_home_stand": longest[True], "light_night_games": light, "weeks": weeks}


# ---- the three forms ---------------------------------------------------------

def json_teams(document, label):
    """The teams of -S -ojson, read by Python's json and compared with jq's reading;
    rest_days as written (two places), for comparison with the other forms."""
    data = json.loads(document)
    if jq(".teams | map(.code)", document) != [t["code"] for t in data["teams"]]:
        fail(f"{label}: jq and Python's json read other teams")
    rests = jq("[.teams[] | .rest_days]", document)
    for team, rest in zip(data["teams"], rests):
        if team["rest_days"] != rest:
            fail(f"{label}: jq reads rest_days {rest}, json {team['rest_days']}")
        if team["rest_days"] is not None:
            team["rest_days"] = f"{team['rest_days']:.2f}"
    return data


def check_csv(document, data, label):
    text = document.decode()
    if not text.endswith("\r\n") or "\n" in text.replace("\r\n", ""):
        fail(f"{label}: CSV lines do not all end in CRLF")
    rows = list(csv.reader(io.StringIO(text, newline=""), strict=True))
    mondays = [w["monday"] for w in data["teams"][0]["weeks"]] if data["teams"] else []
    header = ["code", "city", "name"] + SCALARS + mondays
    if data["teams"] and rows[0] != header:
        fail(f"{label}: CSV header {rows[0]}, expected {header}")
    for row, team in zip(rows[1:], data["teams"]):
        want = [team["code"], team["city"], team["name"]] + [
            "" if team[k] is None else str(team[k]) for k in SCALARS] + [
            str(w["games"]) for w in team["weeks"]]
        if row != want:
            fail(f"{label}: CSV row {row}, JSON {want}")
    if len(rows) != len(data["teams"]) + 1:
        fail(f"{label}: {len(rows) - 1} CSV rows for {len(data['teams'])} teams")


def check_text(document, data, label):
    """The table's rows and the weeks' blocks read back against the JSON."""
    lines = document.decode().split("\n")
    teams = data["teams"]
    rows = lines[2:2 + len(teams)]
    for line, team in zip(rows, teams):
        # The city in 14 bytes, or more when it is longer.
        figures = line[len(team["city"]):].split()
        want = [str(team[k]) if team[k] is not None else "-" for k in SCALARS]
        if not line.startswith(team["city"] + " ") or figures != want:
            fail(f"{label}: text row {line!r}, JSON {team['city']} {want}")
    at = lines.index("Games per week, Monday to Sunday:") + 1
    weeks = [[] for _ in teams]
    mondays = []
    while at < len(lines) and lines[at] != "":
        days = lines[at + 1].split()[1:]
        mondays += days
        for i in range(len(teams)):
            row = lines[at + 2 + i]
            if not row.startswith(teams[i]["city"] + " "):
                fail(f"{label}: weeks row {row!r} for {teams[i]['city']}")
            weeks[i] += [int(n) for n in row[len(teams[i]["city"]):].split()]
        at += 2 + len(teams) + 1
    want_days = [str(int(w["monday"][8:])) for w in teams[0]["weeks"]] if teams else []
    if mondays != want_days:
        fail(f"{label}: text weeks of Mondays {mondays}, JSON {want_days}")
    for team, counts in zip(teams, weeks):
        if counts != [w["games"] for w in team["weeks"]]:
            fail(f"{label}: text weeks of {team['code']} {counts}")


# ---- the seasons and ranges --------------------------------------------------

def md(date):
    return f"{date.month}/{date.day}"


def check_season(program, start, end, teams, selections):
    games = league_games(program)
    start, end = datetime.date.fromisoformat(start), datetime.date.fromisoformat(end)
    middle = start + (end - start) / 3
    later = start + 2 * (end - start) / 3
    ranges = [([], start, end), ([md(middle)], middle, end),
              ([md(middle), md(later)], middle, later), ([md(later), md(later)], later, later)]
    for selection in selections:
        for dates, first, last in ranges:
            args = ["-S"] + selection + dates
            label = "schedule " + " ".join(args)
            document = run(program, ["-ojson"] + args)
            data = json_teams(document, label)
            if (data["from"], data["to"]) != (first.isoformat(), last.isoformat()):
                fail(f"{label}: range {data['from']} to {data['to']}")
            for team in data["teams"]:
                want = count_team(team["code"], games, first, last, teams)
                got = {k: team[k] for k in want}
                if got != want:
                    fail(f"{label}: {team['code']} {got}\n  counted from the games {want}")
            if not selection and len(data["teams"]) != teams:
                fail(f"{label}: {len(data['teams'])} teams of {teams}")
            check_csv(run(program, ["-ocsv"] + args), data, label)
            check_text(run(program, args), data, label)


def check_bigleague_sums():
    """The 32-team season as jq adds it up, whole and from one date."""
    games = league_games(BIGLEAGUE)
    for dates, first in (([], "2026-10-06"), (["1/1"], "2027-01-01")):
        document = run(BIGLEAGUE, ["-S", "-ojson"] + dates)
        in_range = sum(1 for g in games if g[0] >= datetime.date.fromisoformat(first))
        sums = jq("[(.teams | map(.games) | add), (.teams | map(.home) | add),"
                  " (.teams | map(.away) | add),"
                  " (.teams | map((.weeks | map(.games) | add) == .games) | all)]", document)
        if sums != [2 * in_range, in_range, in_range, True]:
            fail(f"32 teams from {first}: games, home, away, weeks {sums}; "
                 f"{in_range} games in the range")


def main():
    check_season(ORLUNE, "1995-01-20", "1995-05-03", 26, [[], ["bos"], ["pac"]])
    check_season(BIGLEAGUE, "2026-10-06", "2027-04-17", 32, [[], ["frs"], ["smt"]])
    check_season(STATS, "2023-11-29", "2024-01-03", 6, [[], ["eas"]])
    check_season(STRINGS, "2099-12-30", "2100-01-02", 4, [[]])
    check_bigleague_sums()


if __name__ == "__main__":
    main()
    if failures:
        print(f"{len(failures)} failures")
        sys.exit(1)
    print("-S agrees with the games of the exports, and jq, json and csv read it")
