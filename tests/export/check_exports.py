#!/usr/bin/python3
"""The exports (-oics, -ojson, -ocsv) read by the programs people use, and
checked against the text reports of the same command lines.

    check_exports.py PROGRAM STRINGS_SEASON

PROGRAM is this build's program; it also reads, with -f, STRINGS_SEASON, the
fixture season whose texts hold commas, semicolons, quotes, backslashes and
letters outside ASCII. For each command line: the iCalendar document passes a
structural check of its own
(CRLF, lines of at most 75 octets cut between UTF-8 characters, each required
property once per event, DTEND the day after DTSTART, unique UIDs without '/',
the same bytes on a second run) and Python's icalendar decodes every event; jq
and Python's json read the JSON; Python's csv (strict) reads the CSV with nine
columns a row; the three documents hold the same games, and those are the
games of the text report, each once, in date order. Then khal imports a
team's season twice and lists each game once, as the text reports do, and
calcurse imports every event. Every tool runs in a temporary folder with its
own configuration. Exit status 77 when a tool is missing.
"""

import csv
import datetime
import io
import json
import re
import shutil
import subprocess
import sys
import tempfile

# The shared khal helper sits beside this script: import it without leaving
# compiled bytecode in the source tree.
sys.dont_write_bytecode = True
from khal_folder import khal, khal_folder  # noqa: E402

try:
    import icalendar
except ImportError:
    print("SKIP: python3-icalendar is not installed")
    sys.exit(77)

for tool in ("jq", "khal", "calcurse"):
    if shutil.which(tool) is None:
        print(f"SKIP: {tool} is not installed")
        sys.exit(77)

# A program to run: its path, and the arguments that come before a run's own.
PROGRAM = (sys.argv[1], [])
STRINGS_PROGRAM = (sys.argv[1], ["-f", sys.argv[2]])
ENV = {"PATH": "/usr/bin:/bin", "TZ": "UTC", "LC_ALL": "C.UTF-8"}
CSV_HEADER = ["date", "weekday", "visitor_code", "visitor_city", "visitor_name",
              "host_code", "host_city", "host_name", "note"]
REQUIRED_ONCE = ["UID", "DTSTAMP", "DTSTART", "DTEND", "SUMMARY", "LOCATION", "CATEGORIES",
                 "TRANSP"]

failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message)


def run(program, args, env=None):
    executable, first_args = program
    r = subprocess.run(["schedule"] + first_args + args, executable=executable,
                       capture_output=True, env=env or ENV, check=False)
    return r.returncode, r.stdout, r.stderr


# ---- the text reports, as (date "m/d", visitor city, host city) lists -------

WEEKDAYS = "Sunday|Monday|Tuesday|Wednesday|Thursday|Friday|Saturday"
DAY_HEADER = re.compile(r".* schedule for (?:" + WEEKDAYS + r"), (\d+/\d+)\.\.\.$")
PERIOD_DAY = re.compile(r"^(?:" + WEEKDAYS + r"), (\d+/\d+): $")
GAME_LINE = re.compile(r"^     (?:" + WEEKDAYS + r"), (\d+/\d+): +(.*)$")
LISTING_LINE = re.compile(r"^     (.*)$")


def split_game(text, cities):
    """'Visitor  at Host note' -> (visitor, host), by the season's city names
    (longest first); the visitor may be padded with spaces."""
    for v in cities:
        rest = text[len(v):]
        if not text.startswith(v) or not rest.startswith(" "):
            continue
        rest = rest.lstrip(" ")
        if not rest.startswith("at "):
            continue
        for h in cities:
            if rest[3:] == h or rest[3:].startswith(h + " "):
                return v, h
    raise ValueError(f"no game in {text!r}")


def text_games(out, cities):
    games, day = [], None
    for line in out.decode().splitlines():
        m = DAY_HEADER.match(line) or PERIOD_DAY.match(line)
        if m:
            day = m.group(1)
            continue
        m = GAME_LINE.match(line)
        if m:
            games.append((m.group(1),) + split_game(m.group(2), cities))
            continue
        m = LISTING_LINE.match(line)
        if m and day is not None and not line.startswith("     No games scheduled"):
            games.append((day,) + split_game(m.group(1), cities))
    return games


def calendar_games(out, month):
    """The entries "vis@hos" of -C grids, as (m/d, visitor code, host code)."""
    games, days, month_of_grid = [], [], month
    for line in out.decode().splitlines():
        if not line.startswith("|"):
            m = re.search(r" - (\w+) \d+$", line)
            if m:
                month_of_grid = datetime.datetime.strptime(m.group(1), "%B").month
            days = [] if line.startswith("+") else days
            continue
        cells = line.split("|")[1:-1]
        if not days:
            days = [c.strip() for c in cells]
            continue
        for day, cell in zip(days, cells):
            m = re.fullmatch(r" *([^ @]+)@(\S+) ", cell)
            if m and day:
                games.append((f"{month_of_grid}/{day}", m.group(1), m.group(2)))
    # The grid is by week; the days' entries keep the order of the day listing.
    order = {g: i for i, g in enumerate(games)}
    return sorted(games, key=lambda g: (tuple(map(int, g[0].split("/"))), order[g]))


# ---- the three documents ----------------------------------------------------

def check_ics(doc, label):
    """Structural check; returns the events as dicts of unfolded properties."""
    if b"\n" in doc.replace(b"\r\n", b"") or b"\r" in doc.replace(b"\r\n", b""):
        fail(f"{label}: a line end that is not CRLF")
    lines = doc.split(b"\r\n")
    if lines[-1] != b"":
        fail(f"{label}: no CRLF after the last line")
    logical = []
    for raw in lines[:-1]:
        if len(raw) > 75:
            fail(f"{label}: a line of {len(raw)} octets: {raw!r}")
        try:
            text = raw.decode("utf-8")
        except UnicodeDecodeError:
            fail(f"{label}: a line cut inside a UTF-8 character: {raw!r}")
            text = raw.decode("utf-8", "replace")
        if text.startswith(" "):
            logical[-1] += text[1:]
        else:
            logical.append(text)
    head = logical[:6]
    for want in ("BEGIN:VCALENDAR", "VERSION:2.0", "CALSCALE:GREGORIAN"):
        if want not in head:
            fail(f"{label}: {want} missing from the calendar's head")
    if logical[-1] != "END:VCALENDAR":
        fail(f"{label}: does not end with END:VCALENDAR")
    for name in ("PRODID:", "NAME:", "X-WR-CALNAME:"):
        if sum(1 for x in head if x.startswith(name)) != 1:
            fail(f"{label}: {name} not once in the calendar's head")
    events, event = [], None
    for line in logical:
        if line == "BEGIN:VEVENT":
            event = {}
        elif line == "END:VEVENT":
            events.append(event)
            event = None
        elif event is not None:
            name, _, value = line.partition(":")
            event.setdefault(name.split(";")[0], []).append((name, value))
    uids = set()
    for e in events:
        # CATEGORIES is a list of TEXT values: split at the commas that are
        # not escaped, then unescaped.
        if "CATEGORIES" in e:
            parts = re.split(r"(?<!\\),", e["CATEGORIES"][0][1].replace("\\\\", "\0"))
            e["categories"] = [re.sub(r"\\([,;\\])", r"\1", p.replace("\0", "\\\\"))
                               .replace("\\n", "\n") for p in parts]
        for name in REQUIRED_ONCE:
            if len(e.get(name, [])) != 1:
                fail(f"{label}: {name} not once in an event: {e}")
        if len(e.get("DESCRIPTION", [])) > 1:
            fail(f"{label}: two descriptions in an event")
        start = datetime.datetime.strptime(e["DTSTART"][0][1], "%Y%m%d").date()
        end = datetime.datetime.strptime(e["DTEND"][0][1], "%Y%m%d").date()
        if e["DTSTART"][0][0] != "DTSTART;VALUE=DATE" or e["DTEND"][0][0] != "DTEND;VALUE=DATE":
            fail(f"{label}: not an all-day event: {e}")
        if end != start + datetime.timedelta(days=1):
            fail(f"{label}: DTEND {end} is not the day after DTSTART {start}")
        uid = e["UID"][0][1]
        if "/" in uid or uid in uids:
            fail(f"{label}: UID {uid!r} holds '/' or is not unique")
        uids.add(uid)
    return events


def ics_games(doc, label):
    """The games as icalendar decodes them: (date, summary, location, note, categories, uid)."""
    cal = icalendar.Calendar.from_ical(doc)
    games = []
    for e in cal.walk("VEVENT"):
        cats = e.get("CATEGORIES")
        cats = [str(c) for c in (cats.cats if hasattr(cats, "cats") else cats)]
        note = e.get("DESCRIPTION")
        games.append((e.decoded("DTSTART"), str(e.get("SUMMARY")), str(e.get("LOCATION")),
                      None if note is None else str(note), cats, str(e.get("UID"))))
    return games


def read_csv(doc, label):
    text = doc.decode("utf-8")
    rows = list(csv.reader(io.StringIO(text, newline=""), strict=True))
    if not rows or rows[0] != CSV_HEADER:
        fail(f"{label}: header row {rows[:1]}")
        return []
    for row in rows:
        if len(row) != len(CSV_HEADER):
            fail(f"{label}: a row of {len(row)} columns: {row}")
    if text.count("\r\n") != text.count("\n") or not text.endswith("\r\n"):
        fail(f"{label}: a line end that is not CRLF")
    return rows[1:]


def read_json(doc, label):
    r = subprocess.run(["jq", "-e", ".games | type == \"array\""], input=doc,
                       capture_output=True, check=False)
    if r.returncode != 0:
        fail(f"{label}: jq -e: {r.stderr.decode()} {r.stdout.decode()}")
    try:
        return json.loads(doc.decode("utf-8"))
    except ValueError as e:
        fail(f"{label}: not JSON: {e}")
        return {"games": []}


def export_all(program, args, label):
    """Exports in the three formats; checks each and that they agree. Returns
    the games as (date, visitor code, host code, visitor city, host city, note),
    the UIDs, and the exit status and standard error of the runs."""
    docs, status = {}, set()
    for fmt in ("ics", "json", "csv"):
        code, out, err = run(program, ["-o" + fmt] + args)
        code2, out2, err2 = run(program, ["-o" + fmt] + args)
        if (code, out, err) != (code2, out2, err2):
            fail(f"{label} -o{fmt}: two runs differ")
        docs[fmt] = out
        status.add((code, err))
    if len(status) != 1:
        fail(f"{label}: the formats end differently: {status}")
    events = check_ics(docs["ics"], label + " -oics")
    decoded = ics_games(docs["ics"], label + " -oics")
    rows = read_csv(docs["csv"], label + " -ocsv")
    data = read_json(docs["json"], label + " -ojson")
    from_csv = [(r[0], r[2], r[5], r[3], r[6], r[8] or None) for r in rows]
    from_json = [(g["date"], g["visitor"]["code"], g["host"]["code"], g["visitor"]["city"],
                  g["host"]["city"], g["note"]) for g in data["games"]]
    if from_csv != from_json:
        fail(f"{label}: CSV and JSON differ:\n{from_csv}\n{from_json}")
    names = {}
    for r in rows:
        names[r[2]], names[r[5]] = r[4], r[7]
    # icalendar 4.0.3 splits CATEGORIES at escaped commas too, so its list is
    # compared joined; the structural parse gives the list itself.
    from_ics = [(d.isoformat(), s, l, n, ",".join(c), e["categories"])
                for (d, s, l, n, c, _), e in zip(decoded, events)]
    want_ics = [(g[0], f"{g[3]} at {g[4]}", g[4], g[5], f"{names[g[1]]},{names[g[2]]}",
                 [names[g[1]], names[g[2]]]) for g in from_csv]
    if from_ics != want_ics:
        fail(f"{label}: iCalendar and CSV differ:\n{from_ics}\n{want_ics}")
    if len(events) != len(from_csv):
        fail(f"{label}: {len(events)} events for {len(from_csv)} games")
    uids = {(g[0], g[1], g[2]): u[5] for g, u in zip(from_csv, decoded)}
    return from_csv, uids, status.pop()


def day_of(iso):
    d = datetime.date.fromisoformat(iso)
    return f"{d.month}/{d.day}"


def once_in_date_order(games, year_of):
    """Each game once, at its first place, then in date order (stable)."""
    seen, out = set(), []
    for g in games:
        if g not in seen:
            seen.add(g)
            out.append(g)
    return sorted(out, key=lambda g: year_of(g[0]))


# ---- the command lines ------------------------------------------------------

def orlune_key(md):
    m, d = map(int, md.split("/"))
    return (m, d)


def compare_with_text(program, args, cities, label, expect_status=0):
    games, uids, (code, err) = export_all(program, args, label)
    tcode, tout, terr = run(program, args)
    if code != tcode or code != expect_status:
        fail(f"{label}: exit status {code}, text {tcode}, expected {expect_status}")
    text = text_games(tout, cities)
    want = once_in_date_order(text, lambda md: orlune_key(md))
    got = [(day_of(g[0]), g[3], g[4]) for g in games]
    if got != want:
        fail(f"{label}: export {got}\n  differs from the text report {want}")
    # Standard error: the text mode's lines, and each answer line the text mode
    # printed on standard output, after the program's name.
    answers = [l for l in tout.decode().splitlines() if l.startswith("The ")]
    want_err = terr.decode() + "".join(f"schedule: {a}\n" for a in answers)
    if err.decode() != want_err:
        fail(f"{label}: standard error {err.decode()!r}, expected {want_err!r}")
    return games, uids


def main():
    cities = CITIES_ORLUNE

    cases = [
        ["1/20"],
        ["3/1", "1/20", "3/1"],
        ["ana", "1/20"],
        ["-H", "ana", "1/20"],
        ["-n1000", "bos", "1/20"],
        ["pac", "1/20", "1/20", "1/21"],
        ["-A", "pac", "ctl", "1/20"],
        ["-H", "pac", "ctl", "2/1"],
        ["edm", "pac", "1/20"],
        ["pac", "edm", "1/20"],
        ["-H", "edm", "ana", "1/20"],
        ["-n10", "nea", "atl", "4/1", "2/1"],
        ["-H", "-A", "ctl", "ctl", "2/1"],
        ["-H", "-A", "bos", "2/1"],
        ["bos", "bos", "2/1"],
        ["5/4"],
        ["ana", "2/29", "4/30", "5/4"],
    ]
    for args in cases:
        compare_with_text(PROGRAM, args, cities, "schedule " + " ".join(args))

    # Calendars: the entries of the grids, day by day.
    for args in (["-C", "2"], ["-C", "pac", "2", "3"], ["-C", "-H", "nea", "atl", "3", "1"],
                 ["-C", "dal", "pac", "2"], ["-C", "atl", "atl", "4", "4"]):
        label = "schedule " + " ".join(args)
        games, _, (code, err) = export_all(PROGRAM, args, label)
        _, tout, terr = run(PROGRAM, args)
        months = [int(a) for a in args if a.isdigit()]
        want = []
        for m in months:
            grid = calendar_games(run(PROGRAM, args[:-len(months)] + [str(m)])[1], m)
            want += grid
        want = once_in_date_order(want, orlune_key)
        got = [(day_of(g[0]), g[1], g[2]) for g in games]
        if got != want:
            fail(f"{label}: export {got}\n  differs from the calendars {want}")
        if code != 0 or err != terr:
            fail(f"{label}: status {code}, standard error {err!r}")

    # The whole season: every game of a selection; -n only when given.
    league, league_uids, _ = export_all(PROGRAM, [], "schedule (whole season)")
    if len(league) != 26 * 24:
        fail(f"whole season: {len(league)} games, not {26 * 24}")
    bos, bos_uids, _ = export_all(PROGRAM, ["bos"], "schedule bos (whole season)")
    text_bos = text_games(run(PROGRAM, ["-n99999", "bos", "1/20"])[1], cities)
    if [(day_of(g[0]), g[3], g[4]) for g in bos] != text_bos:
        fail("whole season of bos differs from its upcoming games from the first day")
    two, _, _ = export_all(PROGRAM, ["-n2", "bos"], "schedule -n2 bos (whole season)")
    if two != bos[:2]:
        fail("-n2 over the whole season is not the first two games")
    nea, nea_uids, _ = export_all(PROGRAM, ["nea"], "schedule nea (whole season)")
    for key, uid in bos_uids.items():
        if league_uids.get(key) != uid or nea_uids.get(key) != uid:
            fail(f"the UID of {key} depends on the selection")

    # The strings fixture: every text arrives whole.
    games, _, _ = export_all(STRINGS_PROGRAM, [], "strings fixture")
    strings_cities = ["Montréal", "Färjestad", "Llanelli\\Cardiff", "\"Quoted\" City"]
    text = text_games(run(STRINGS_PROGRAM, ["12/30", "12/31", "1/1", "1/2"])[1], strings_cities)
    if [(day_of(g[0]), g[3], g[4]) for g in games] != text:
        fail(f"strings fixture: export differs from the day listings\n{games}\n{text}")
    notes = [g[5] for g in games if g[5]]
    if notes != ["Doors open 18:30, game 19:00; bring \"tickets\" \\ ID",
                 "Match à Montréal – Färjestad, the long way round, Llanełli\\Cardiff to "
                 "Karlstad; all welcome",
                 "Bring your own flags to the rink and sing along with the bands, after the "
                 "game we all go to the square for music and a late supper at €5 a head"]:
        fail(f"strings fixture: notes {notes}")
    if [g[0][:4] for g in games] != ["2099", "2099", "2099", "2100", "2100", "2100"]:
        fail(f"strings fixture: years {games}")

    check_khal()
    check_calcurse()


def check_khal():
    """khal, in a folder of its own: a team's season imported twice is one event
    per game, and its day lists are the team's games."""
    with tempfile.TemporaryDirectory() as tmp:
        config, env = khal_folder(tmp, ENV)
        for args in (["bos"], ["bos"], ["nea"]):
            ics = f"{tmp}/{args[0]}.ics"
            with open(ics, "wb") as f:
                f.write(run(PROGRAM, ["-oics"] + args)[1])
            khal(fail, config, env, "import", "--batch", "-a", "games", ics)
        listed = [l for l in khal(fail, config, env, "list", "--day-format", "", "--format",
                                  "{start-date} {title}", "1995-01-20", "104d").splitlines() if l]
        nea = run(PROGRAM, ["-ocsv", "nea"])[1].decode().splitlines()[1:]
        want = sorted(f"{row[0]} {row[3]} at {row[6]}"
                      for row in csv.reader(nea))
        if sorted(listed) != want or len(set(listed)) != len(listed):
            fail(f"khal lists {len(listed)} events for {len(want)} games of nea and bos: "
                 f"{sorted(set(listed) ^ set(want))[:5]}")
        # A day's list in khal is that day's text report of the selection.
        for day in ("1995-02-04", "1995-03-16"):
            got = sorted(l for l in khal(fail, config, env, "list", "--day-format", "",
                                         "--format", "{title}", day, "1d").splitlines() if l)
            md = day_of(day)
            text = run(PROGRAM, ["-n1", "nea", md])[1]
            want_day = sorted(f"{v} at {h}" for d, v, h in text_games(text, CITIES_ORLUNE)
                              if d == md)
            if got != want_day:
                fail(f"khal on {day}: {got}, the text report {want_day}")


def check_calcurse():
    """calcurse -i into a folder of its own: every event imported, none skipped."""
    with tempfile.TemporaryDirectory() as tmp:
        env = dict(ENV, HOME=tmp)
        for program, args in ((PROGRAM, []), (PROGRAM, ["-H", "pac"]), (STRINGS_PROGRAM, [])):
            ics = f"{tmp}/games.ics"
            doc = run(program, ["-oics"] + args)[1]
            with open(ics, "wb") as f:
                f.write(doc)
            folder = tempfile.mkdtemp(dir=tmp)
            r = subprocess.run(["calcurse", "-D", folder, "-i", ics], capture_output=True,
                               env=env, check=False)
            report = r.stdout.decode()
            events = doc.count(b"BEGIN:VEVENT")
            m = re.search(r"(\d+) apps / (\d+) events / (\d+) todos / (\d+) skipped", report)
            if r.returncode != 0 or not m or int(m.group(2)) != events or m.group(4) != "0":
                fail(f"calcurse -i {args}: {events} events, report {report!r} "
                     f"{r.stderr.decode()!r}")
            with open(folder + "/apts", encoding="utf-8") as f:
                if len(f.read().splitlines()) != events:
                    fail(f"calcurse -i {args}: the calendar does not hold {events} events")


# The cities of this build, from its help text, longest first.
CITIES_ORLUNE = sorted((c.strip() for c in re.findall(r"[a-z]{3} - (.{16})",
                                                      run(PROGRAM, ["-h"])[1].decode())),
                       key=len, reverse=True)

if __name__ == "__main__":
    main()
    if failures:
        print(f"{len(failures)} failures")
        sys.exit(1)
    print("exports agree with the text reports and with khal, calcurse, icalendar, jq and csv")
