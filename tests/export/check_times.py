#!/usr/bin/python3
"""Start times, zones, identities and statuses in the exports, checked with
Python's zoneinfo and with khal.

    check_times.py PROGRAM TIMED_FOLDER BIGLEAGUE_FOLDER

PROGRAM reads with -f the seasons of TIMED_FOLDER: timed.season, whose times
are written in each venue's zone, with venues in five zones (Phoenix without
daylight saving) and a site abroad, across both daylight-saving changes of
the season; timed_eastern.season and timed_words.season, the same games from
games files whose times are all Eastern or carry zone words; and
timed_revised.season, the same season revised.

- Every timed event's UTC start is the conversion by zoneinfo of its date and
  local time in its venue's zone (the zones as the season file declares them,
  read here), its end the start plus the season's length; the JSON and the CSV
  say the same; the Eastern and zone-word files give the same UTC starts.
- khal, given the export, shows each game at its local time in three TZs.
- The revised export has the same UIDs; the moved games have their new dates
  and a higher SEQUENCE; khal, importing the first export and then the second
  into one calendar, holds one event per game, at its new date and time, and
  the postponed one cancelled.
- The 32-team league with a time column (BIGLEAGUE_FOLDER/make-timed.py)
  reads back through its own CSV export to the same exports.

Every tool runs in a temporary folder with its own configuration. With TZDIR
set, the program, zoneinfo and khal all read their zone rules from that
folder. Exit status 77 when a tool is missing.
"""

import csv
import datetime
import io
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import zoneinfo

# The shared khal helper sits beside this script: import it without leaving
# compiled bytecode in the source tree.
sys.dont_write_bytecode = True
from khal_folder import khal, khal_folder  # noqa: E402

if shutil.which("khal") is None:
    print("SKIP: khal is not installed")
    sys.exit(77)

PROGRAM = sys.argv[1]
TIMED = sys.argv[2]
BIGLEAGUE = sys.argv[3]
ENV = {"PATH": "/usr/bin:/bin", "TZ": "UTC", "LC_ALL": "C.UTF-8"}
if os.environ.get("TZDIR"):
    # One folder of zone rules for all: the program and the C library read
    # TZDIR, zoneinfo its search path, and khal's pytz PYTZ_TZDATADIR.
    ENV["TZDIR"] = ENV["PYTZ_TZDATADIR"] = os.environ["TZDIR"]
    zoneinfo.reset_tzpath([os.environ["TZDIR"]])
UTC = datetime.timezone.utc

failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message)


def run(season, args, env=None):
    r = subprocess.run([PROGRAM, "-f", season] + args, capture_output=True, env=env or ENV,
                       check=False)
    if r.returncode != 0 or r.stderr:
        fail(f"schedule -f {season} {args}: status {r.returncode}, {r.stderr.decode()!r}")
    return r.stdout.decode()


def events(ics):
    """The VEVENTs of a document as dicts of property name -> value (lines unfolded)."""
    text = ics.replace("\r\n ", "")
    found = []
    for block in re.findall(r"BEGIN:VEVENT\r\n(.*?)END:VEVENT\r\n", text, re.S):
        props = {}
        for line in block.split("\r\n"):
            if line:
                name, _, value = line.partition(":")
                props[name] = value
        found.append(props)
    return found


def ics_time(value):
    return datetime.datetime.strptime(value, "%Y%m%dT%H%M%SZ").replace(tzinfo=UTC)


# ---- the season file, read here on its own -----------------------------------

def declared_games(path):
    """(date, visitor, host, local start or None, zone, status or None) of each
    game line."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    league = re.search(r"^zone (\S+)$", text, re.M).group(1)
    venue_zone = {m.group(1): m.group(2) or league
                  for m in re.finditer(r'^venue (\w+) "[^"]*"(?: (\S+))?$', text, re.M)}
    sites = dict(re.findall(r'^site "([^"]*)" (\S+)$', text, re.M))
    start = re.search(r"^start (\d+)/(\d+)/(\d+)", text, re.M)
    first_month, first_year = int(start.group(1)), int(start.group(3))
    games = []
    for m in re.finditer(r'^(\d+)/(\d+) (\w+) (\w+)(?: [A-I])?(?: (\d+:\d\d|tbd))?'
                         r'(?: at "([^"]*)")?(?: (postponed|cancelled))?$', text, re.M):
        month, day = int(m.group(1)), int(m.group(2))
        year = first_year if month >= first_month else first_year + 1
        zone = sites[m.group(6)] if m.group(6) else venue_zone.get(m.group(4), league)
        local = None
        if m.group(5) and m.group(5) != "tbd":
            hour, minute = map(int, m.group(5).split(":"))
            local = datetime.datetime(year, month, day, hour, minute,
                                      tzinfo=zoneinfo.ZoneInfo(zone))
        games.append((datetime.date(year, month, day), m.group(3), m.group(4), local, zone,
                      m.group(7)))
    return games


# ---- UTC starts ----------------------------------------------------------------

def check_starts():
    season = f"{TIMED}/timed.season"
    games = declared_games(season)
    by_teams = {}
    for date, visitor, host, local, zone, _ in games:
        by_teams.setdefault((visitor, host), []).append((date, local, zone))
    ics = events(run(season, ["-oics"]))
    if len(ics) != len(games):
        fail(f"{len(ics)} events for {len(games)} games")
    meetings = {}
    for event in ics:
        uid = event["UID"]
        m = re.match(r"(\w+)-(\w+)-(\d+)@Timed_test$", uid)
        if not m:
            fail(f"UID {uid}: not VIS-HOST-K@title")
            continue
        date, local, zone = by_teams[(m.group(1), m.group(2))][int(m.group(3)) - 1]
        meetings[uid] = (date, local)
        if local is None:
            if event.get("DTSTART;VALUE=DATE") != date.strftime("%Y%m%d"):
                fail(f"{uid}: an all-day event on {date}, not {event}")
            continue
        want = local.astimezone(UTC)
        if ics_time(event.get("DTSTART", "")) != want:
            fail(f"{uid}: DTSTART {event.get('DTSTART')}, zoneinfo {want} ({local} {zone})")
        if ics_time(event.get("DTEND", "")) != want + datetime.timedelta(hours=2, minutes=45):
            fail(f"{uid}: DTEND {event.get('DTEND')} is not 2:45 after {want}")
    # The JSON and the CSV say what the iCalendar says.
    doc = json.loads(run(season, ["-ojson"]))
    rows = list(csv.DictReader(io.StringIO(run(season, ["-ocsv"]), newline="")))
    for game, row in zip(doc["games"], rows):
        uid = game["id"] + "@Timed_test"
        date, local = meetings.get(uid, (None, None))
        want = local.astimezone(UTC).strftime("%Y-%m-%dT%H:%M:%SZ") if local else None
        if game["start_utc"] != want or (row["start_utc"] or None) != want:
            fail(f"{uid}: start_utc {game['start_utc']} / {row['start_utc']}, want {want}")
        if local and (game["time"] != local.strftime("%H:%M") or game["zone"] != local.tzinfo.key):
            fail(f"{uid}: time {game['time']} {game['zone']}, want {local}")
    if [g["id"] for g in doc["games"]] != [r["id"] for r in rows]:
        fail("the JSON and the CSV list other games")
    # The same games from Eastern times and from zone words.
    starts = {r["id"]: r["start_utc"] for r in rows}
    for other in ("timed_eastern.season", "timed_words.season"):
        got = {r["id"]: r["start_utc"] for r in
               csv.DictReader(io.StringIO(run(f"{TIMED}/{other}", ["-ocsv"]), newline=""))}
        if got != starts:
            diff = sorted(k for k in set(got) | set(starts) if got.get(k) != starts.get(k))
            fail(f"{other}: other UTC starts for {diff[:5]}")
    return games


# ---- khal ------------------------------------------------------------------------

def khal_list(config, env):
    # --once: a game that ends after midnight is listed on its first day only.
    out = khal(fail, config, env, "list", "--once", "--day-format", "", "--format",
               "{start} {title}{cancelled}", "2026-09-01", "300d")
    return sorted(line.strip() for line in out.splitlines() if line.strip())


def khal_line(game, zone):
    """A game as khal_list shows it in `zone`."""
    date, visitor, host, local, _, status = game
    title = f"{CITIES[visitor]} at {CITIES[host]}"
    if status:
        title += f" ({status})CANCELLED"
    if local is None:
        return f"{date:%Y-%m-%d} {title}"
    return f"{local.astimezone(zoneinfo.ZoneInfo(zone)):%Y-%m-%d %H:%M} {title}"


CITIES = {"edm": "Edmonton", "ari": "Arizona", "nyr": "New York", "chi": "Chicago",
          "los": "Los Angeles", "tor": "Toronto"}


def check_khal_zones(games):
    """Each game at its local time in three zones."""
    season = f"{TIMED}/timed.season"
    for zone in ("America/New_York", "America/Phoenix", "Europe/Helsinki"):
        with tempfile.TemporaryDirectory() as tmp:
            config, env = khal_folder(tmp, ENV, zone)
            with open(tmp + "/games.ics", "w", encoding="utf-8", newline="") as f:
                f.write(run(season, ["-oics"]))
            khal(fail, config, env, "import", "--batch", "-a", "games", tmp + "/games.ics")
            got = khal_list(config, env)
        want = sorted(khal_line(game, zone) for game in games)
        if got != want:
            fail(f"khal in {zone}: {sorted(set(got) ^ set(want))[:6]}")


# ---- a revised schedule ---------------------------------------------------------

def check_revision():
    first = run(f"{TIMED}/timed.season", ["-oics"])
    second = run(f"{TIMED}/timed_revised.season", ["-oics"])
    old = {e["UID"]: e for e in events(first)}
    new = {e["UID"]: e for e in events(second)}
    if set(old) != set(new):
        fail(f"the revised export has other UIDs: {sorted(set(old) ^ set(new))}")
    moved = {"tor-edm-1@Timed_test": "20270115", "nyr-los-1@Timed_test": "20270102",
             "los-tor-1@Timed_test": "20270320"}
    for uid, event in new.items():
        if event.get("SEQUENCE") != "1" or old.get(uid, {}).get("SEQUENCE") != "0":
            fail(f"{uid}: SEQUENCE {old.get(uid, {}).get('SEQUENCE')} then "
                 f"{event.get('SEQUENCE')}")
        if event.get("DTSTAMP") != "20261201T000000Z":
            fail(f"{uid}: DTSTAMP {event.get('DTSTAMP')}, not the revision's date")
    # The date a game is listed on is its venue's, as the CSV gives it.
    dates = {r["id"] + "@Timed_test": r["date"].replace("-", "") for r in
             csv.DictReader(io.StringIO(run(f"{TIMED}/timed_revised.season", ["-ocsv"]),
                                        newline=""))}
    for uid, date in moved.items():
        if dates.get(uid) != date or new.get(uid, {}).get("DTSTART") == old[uid].get("DTSTART"):
            fail(f"{uid}: moved to {date}, the revised export says {new.get(uid)}")
    if new.get("tor-los-1@Timed_test", {}).get("STATUS") != "CANCELLED":
        fail("the postponed game is not cancelled in the revised export")
    # khal: the first export, then the second, into one calendar.
    games = declared_games(f"{TIMED}/timed_revised.season")
    with tempfile.TemporaryDirectory() as tmp:
        config, env = khal_folder(tmp, ENV, "America/New_York")
        for name, doc in (("first.ics", first), ("second.ics", second)):
            with open(f"{tmp}/{name}", "w", encoding="utf-8", newline="") as f:
                f.write(doc)
            khal(fail, config, env, "import", "--batch", "-a", "games", f"{tmp}/{name}")
        got = khal_list(config, env)
    want = sorted(khal_line(game, "America/New_York") for game in games)
    if got != want:
        fail(f"khal after the revision: {sorted(set(got) ^ set(want))[:6]}, "
             f"{len(got)} events for {len(games)} games")


# ---- the 32-team league, read back through its CSV -------------------------------

def check_bigleague():
    with tempfile.TemporaryDirectory() as tmp:
        subprocess.run(["/usr/bin/python3", f"{BIGLEAGUE}/make-timed.py", tmp], check=True)
        season = f"{tmp}/timed.season"
        with open(f"{tmp}/export.csv", "w", encoding="utf-8", newline="") as f:
            f.write(run(season, ["-ocsv"]))
        with open(season, encoding="utf-8") as f:
            text = f.read()
        with open(f"{tmp}/rebuilt.season", "w", encoding="utf-8") as f:
            f.write(text.replace('games "timed-games.csv"', 'games "export.csv"'))
        rows = list(csv.DictReader(open(f"{tmp}/export.csv", encoding="utf-8", newline="")))
        timed = sum(1 for r in rows if r["start_utc"])
        if timed < 1000 or not any(r["time"] == "TBD" for r in rows):
            fail(f"the 32-team league exports {timed} timed games of {len(rows)}")
        for fmt in ("-ocsv", "-ojson", "-oics"):
            if run(season, [fmt]) != run(f"{tmp}/rebuilt.season", [fmt]):
                fail(f"the 32-team league read back from its CSV export differs in {fmt}")


def main():
    games = check_starts()
    check_khal_zones(games)
    check_revision()
    check_bigleague()
    if failures:
        print(f"{len(failures)} failures")
        sys.exit(1)
    print("start times agree with zoneinfo and khal; a revised schedule replaces its games")


if __name__ == "__main__":
    main()
