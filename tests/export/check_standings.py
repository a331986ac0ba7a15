#!/usr/bin/python3
"""The standings (-T) worked out again from the games the program exports.

    check_standings.py PROGRAM SEASON...

For each season file (read at run time) the games of the whole league come
from -ocsv, read by Python's csv module, with their results, decisions and
phases; the table of the league and of each division, after several days, is
counted and ranked again here (points and tie-breakers as the season's
-T -ojson states them, the tie-breakers applied as schedule(1) says) and
compared field by field with -T -ojson, read by Python's json, and with
-T -ocsv, read by Python's csv (strict). jq must read the JSON as well, when
it is installed.
"""

import csv
import datetime
import io
import json
import shutil
import subprocess
import sys
from fractions import Fraction

PROGRAM = sys.argv[1]
SEASONS = sys.argv[2:]
ENV = {"PATH": "/usr/bin:/bin", "TZ": "UTC", "LC_ALL": "C.UTF-8"}

failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message)


def run(season, args):
    r = subprocess.run(["schedule", "-f", season] + args, executable=PROGRAM,
                       capture_output=True, env=ENV, check=False)
    if r.returncode != 0 or r.stderr:
        fail(f"schedule -f {season} {' '.join(args)}: status {r.returncode}, {r.stderr!r}")
    return r.stdout


def counted_games(season):
    """The games a table counts, in date order and by visitor within a day."""
    rows = list(csv.DictReader(io.StringIO(run(season, ["-ocsv"]).decode(), newline="")))
    games = []
    for row in rows:
        if (row["phase"] == "regular" and row["status"] == "final"
                and row["visitor_score"] != "" and row["host_score"] != ""):
            games.append((datetime.date.fromisoformat(row["date"]), row["visitor_code"],
                          row["host_code"], int(row["visitor_score"]), int(row["host_score"]),
                          row["decision"]))
    return games


def record(r, ties, decided):
    parts = [r["w"], r["l"]] + ([r["otl"]] if decided else []) + ([r["t"]] if ties else [])
    return "-".join(str(p) for p in parts)


def table(games, teams, as_of, points, tiebreak, decided):
    """The rows of the teams (codes in team order) after day as_of, in rank order."""
    s = {t: {"gp": 0, "rw": 0, "otw": 0, "pts": 0, "gf": 0, "ga": 0, "last": [],
             "all": {"w": 0, "l": 0, "otl": 0, "t": 0},
             "home": {"w": 0, "l": 0, "otl": 0, "t": 0},
             "away": {"w": 0, "l": 0, "otl": 0, "t": 0}} for t in teams}
    h2h = {}
    for date, visitor, host, vg, hg, decision in games:
        if date > as_of:
            break
        for team, other, gf, ga, where in ((visitor, host, vg, hg, "away"),
                                            (host, visitor, hg, vg, "home")):
            if team not in s:
                continue
            x = s[team]
            extra = decision in ("OT", "SO")
            if gf > ga:
                kind = "w"
                earned = points["otw"] if extra else points["w"]
                x["rw"] += decided and not extra
                x["otw"] += decision == "OT"
            elif gf < ga:
                kind = "otl" if decided and extra else "l"
                earned = points[kind]
            else:
                kind, earned = "t", points["t"]
            earned = earned if decided else 0
            x["gp"] += 1
            x["gf"] += gf
            x["ga"] += ga
            x["pts"] += earned
            x["all"][kind] += 1
            x[where][kind] += 1
            x["last"].append(kind)
            h2h[(team, other)] = h2h.get((team, other), 0) + earned

    def value(t, rule, group):
        x = s[t]
        if rule == "pct":
            return Fraction(x["pts"], x["gp"]) if x["gp"] else 0
        if rule == "rw":
            return x["rw"]
        if rule == "row":
            return x["rw"] + x["otw"]
        if rule == "w":
            return x["all"]["w"]
        if rule == "h2h":
            return sum(h2h.get((t, o), 0) for o in group)
        if rule == "gd":
            return x["gf"] - x["ga"]
        return x["gf"]

    rules = tiebreak if decided else [r for r in tiebreak if r in ("gd", "gf")]

    def rank(group):
        if len(group) < 2:
            return group
        for rule in rules:
            values = {t: value(t, rule, group) for t in group}
            if len(set(values.values())) == 1:
                continue
            out = []
            for v in sorted(set(values.values()), reverse=True):
                out += rank([t for t in group if values[t] == v])
            return out
        return group

    first = (lambda t: s[t]["pts"]) if decided else (lambda t: s[t]["all"]["w"])
    order = []
    for v in sorted({first(t) for t in teams}, reverse=True):
        order += rank([t for t in teams if first(t) == v])
    return order, s


def expected_rows(order, s, ranks, points, decided):
    most = max(points.values())
    ties = any(s[t]["all"]["t"] for t in order)
    rows = []
    for t in order:
        x = s[t]
        last = x["last"][-10:]
        last10 = {k: last.count(k) for k in ("w", "l", "otl", "t")}
        streak = None
        if x["last"]:
            kind, n = x["last"][-1], 0
            for k in reversed(x["last"]):
                if k != kind:
                    break
                n += 1
            streak = {"w": "W", "l": "L", "otl": "OT", "t": "T"}[kind] + str(n)
        pct = None
        if decided and x["gp"] and most > 0:
            thousandths = (x["pts"] * 2000 + most * x["gp"]) // (2 * most * x["gp"])
            pct = f"{thousandths // 1000}.{thousandths % 1000:03d}"
        rows.append({
            "rank": ranks[t], "code": t, "gp": x["gp"], "w": x["all"]["w"], "l": x["all"]["l"],
            "otl": x["all"]["otl"] if decided else None, "t": x["all"]["t"],
            "pts": x["pts"] if decided else None, "pct": pct,
            "rw": x["rw"] if decided else None, "row": x["rw"] + x["otw"] if decided else None,
            "gf": x["gf"], "ga": x["ga"], "diff": x["gf"] - x["ga"],
            "home": record(x["home"], ties, decided), "away": record(x["away"], ties, decided),
            "last10": record(last10, ties, decided), "streak": streak})
    return rows


def check(season, games, teams, divisions, args, selection, as_of, text_pct):
    document = run(season, ["-T", "-ojson"] + args)
    data = json.loads(document)
    if shutil.which("jq") is not None:
        r = subprocess.run(["jq", "-c", ".teams | length"], input=document,
                           capture_output=True, check=False)
        if r.returncode != 0 or int(r.stdout) != len(data["teams"]):
            fail(f"{season} {args}: jq reads {r.stdout!r}")
    points, decided = data["points"], data["decisions_known"]
    if data["as_of"] != as_of.isoformat():
        fail(f"{season} {args}: as_of {data['as_of']}, not {as_of}")
    members = divisions[selection] if selection in divisions else teams
    order, s = table(games, members, as_of, points, data["tiebreak"], decided)
    ranks = {t: k + 1 for k, t in enumerate(order)}
    if selection in teams:
        order = [selection]
    want = expected_rows(order, s, ranks, points, decided)
    got = [{k: v for k, v in row.items() if k not in ("city", "name")} for row in data["teams"]]
    # JSON's pct is a number with three decimals: compared as its text.
    pct_texts = [m for m in text_pct(document)]
    for row, pct in zip(got, pct_texts):
        row["pct"] = pct
    if got != want:
        for g, w in zip(got, want):
            if g != w:
                fail(f"{season} {args}: JSON row {g} != counted {w}")
                break
        else:
            fail(f"{season} {args}: {len(got)} JSON rows, {len(want)} counted")
    text = run(season, ["-T", "-ocsv"] + args).decode()
    rows = list(csv.DictReader(io.StringIO(text, newline=""), strict=True))
    for row, w in zip(rows, want):
        expected = {k: "" if v is None else str(v) for k, v in w.items()}
        row = {k: v for k, v in row.items() if k not in ("city", "name")}
        if row != expected:
            fail(f"{season} {args}: CSV row {row} != counted {expected}")
            break


def pct_texts(document):
    """The texts of the pct fields of a -T -ojson document, in order."""
    out = []
    for line in document.decode().splitlines():
        at = line.find('"pct": ')
        if at >= 0:
            value = line[at + 7:].split(",")[0]
            out.append(None if value == "null" else value)
    return out


def help_codes(season, heading):
    """The codes of the help text's list under the line that starts with heading."""
    codes, on = [], False
    for line in run(season, ["-h"]).decode().splitlines():
        if line.startswith(heading):
            on = True
        elif on and line.startswith("   "):
            codes += [part.split(" - ")[0].strip() for part in line.split("   ") if " - " in part]
        elif on:
            break
    return codes


def csv_codes(text):
    return [row["code"] for row in csv.DictReader(io.StringIO(text.decode(), newline=""))]


def main():
    checked = 0
    for season in SEASONS:
        games = counted_games(season)
        export = list(csv.DictReader(io.StringIO(run(season, ["-ocsv"]).decode(), newline="")))
        dates = sorted({datetime.date.fromisoformat(row["date"]) for row in export})
        codes = help_codes(season, " Teams can")
        last = dates[-1]
        divisions = {}
        for code in help_codes(season, " Divisions can"):
            members = set(csv_codes(run(season, ["-T", "-ocsv", code, f"{last.month}/{last.day}"])))
            divisions[code] = [c for c in codes if c in members]
        days = sorted({dates[len(dates) // 3], dates[len(dates) // 2], last})
        for day in days:
            when = f"{day.month}/{day.day}"
            for selection in [None] + list(divisions) + codes[:2]:
                args = ([selection] if selection else []) + [when]
                check(season, games, codes, divisions, args, selection, day, pct_texts)
                checked += 1
    if failures:
        print(f"{len(failures)} failures")
        sys.exit(1)
    print(f"the standings agree with the counts: {checked} tables")


if __name__ == "__main__":
    main()
