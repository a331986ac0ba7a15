#!/usr/bin/python3
"""Holds the zone reader (through zone_probe) to Python's zoneinfo.

Every zone of the system's database, over windows of years from the 32-bit
range to past it (where the slim files leave it to their TZ strings): local
times every few hours and the local times around each change of offset (the
gaps and the repeated hours), read as zoneinfo reads them with fold=0, and
the offsets at UTC instants. Then TZif files written here, whose TZ strings
take the forms the database seldom or never writes (Jn, times past 24
hours and negative ones, names in angle brackets, daylight time west of
standard), against zoneinfo reading the same files; and the day forms n and
J59, which zoneinfo counts otherwise than POSIX, against answers worked by
hand. First, a few fixed cases that show the rules plainly.

    check_zones.py ZONE_PROBE
"""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zoneinfo
from datetime import datetime, timedelta, timezone

# (first year, last year) of a read; a read keeps the years either side too.
WINDOWS = [(1995, 1995), (2008, 2008), (2026, 2027), (2037, 2039)]
# Local times are sampled this often, an odd step so that every hour of the
# day comes round.
SAMPLE_STEP = timedelta(hours=13, minutes=7)
# UTC instants are scanned this often for changes of offset, each change then
# found to the second.
SCAN_STEP = 86400

EPOCH = datetime(1970, 1, 1)
SECOND = timedelta(seconds=1)


def local_seconds(naive):
    return (naive - EPOCH) // SECOND


def utc_offset(zone, utc):
    return int(datetime.fromtimestamp(utc, zone).utcoffset().total_seconds())


def changes(zone, start, end):
    """The UTC instants in [start, end) where the offset changes, with the
    offsets before and after."""
    found = []
    before = utc_offset(zone, start)
    t = start
    while t < end:
        after_t = min(t + SCAN_STEP, end)
        after = utc_offset(zone, after_t)
        if after != before:
            low, high = t, after_t  # offset(low) == before, offset(high) != before
            while high - low > 1:
                mid = (low + high) // 2
                if utc_offset(zone, mid) == before:
                    low = mid
                else:
                    high = mid
            found.append((high, before, utc_offset(zone, high)))
            before = utc_offset(zone, high)
            t = high
            continue
        t = after_t
    return found


class Checker:
    """Questions for the probe with zoneinfo's answers; what each asks is
    told only when the probe answers otherwise."""

    def __init__(self):
        self.questions = []
        self.answers = []

    def window(self, first, last):
        self.questions.append(f"window {first} {last}")
        self.answers.append("ok")

    def local(self, name, zone, naive):
        minutes = naive.hour * 60 + naive.minute
        self.questions.append(f"utc {name} {naive.year} {naive.month} {naive.day} {minutes}")
        offset = zone.utcoffset(naive)
        self.answers.append(str(local_seconds(naive) - offset // SECOND))

    def instant(self, name, zone, utc):
        self.questions.append(f"offset {name} {utc}")
        self.answers.append(str(utc_offset(zone, utc)))

    def zone_over_window(self, name, zone, first, last):
        self.window(first, last)
        start = local_seconds(datetime(first, 1, 1))
        end = local_seconds(datetime(last + 1, 1, 1))
        naive = datetime(first, 1, 1)
        stop = datetime(last + 1, 1, 1)
        even = True
        while naive < stop:
            self.local(name, zone, naive)
            if even:
                self.instant(name, zone, local_seconds(naive))
            even = not even
            naive += SAMPLE_STEP
        for at, before, after in changes(zone, start - 86400, end + 86400):
            for utc in (at - 1, at):
                self.instant(name, zone, utc)
            for offset in (before, after):
                for shift in (-3600, -60, 0, 60, 3600):
                    naive = EPOCH + timedelta(seconds=(at + offset + shift) // 60 * 60)
                    if first <= naive.year <= last:
                        self.local(name, zone, naive)

    def run(self, probe, env):
        text = "".join(q + "\n" for q in self.questions)
        result = subprocess.run([probe], input=text, capture_output=True, text=True, env=env,
                                check=True)
        got = result.stdout.splitlines()
        if len(got) != len(self.answers):
            print(f"{len(got)} answers to {len(self.answers)} questions", file=sys.stderr)
            return 1
        faults = 0
        window = ""
        for question, want, have in zip(self.questions, self.answers, got):
            if question.startswith("window"):
                window = question
            if want != have:
                faults += 1
                if faults <= 40:
                    print(f"{window}: {question!r} gave {have}, zoneinfo {want}",
                          file=sys.stderr)
        if faults:
            print(f"{faults} of {len(self.answers)} answers differ", file=sys.stderr)
        return faults


def system_database():
    for folder in zoneinfo.TZPATH:
        if os.path.isfile(os.path.join(folder, "America", "New_York")):
            return folder
    return None


def tzif(types, transitions, footer):
    """A TZif file of version 3: types as (offset, is_dst) and transitions as
    (instant, type index), the same in its 32-bit and 64-bit data."""
    names = b"".join(b"Z%d\0" % i for i in range(len(types)))

    def block(time_format, times):
        header = b"TZif3" + bytes(15) + struct.pack(
            ">6l", len(types), len(types), 0, len(times), len(types), len(names))
        body = b"".join(struct.pack(time_format, at) for at, _ in times)
        body += bytes(index for _, index in times)
        body += b"".join(struct.pack(">lBB", offset, dst, 3 * i)
                         for i, (offset, dst) in enumerate(types))
        return header + body + names + bytes(len(types)) + bytes(len(types))

    small = [(at, i) for at, i in transitions if -2**31 <= at < 2**31]
    return block(">l", small) + block(">q", transitions) + b"\n" + footer + b"\n"


# TZ strings of forms the database seldom writes, each in a file with no
# transitions (so the string rules everything) and in a slim file whose
# transitions stop in 2000. Their changes stay inside their UTC year: for a
# change that crosses it (J365/25 and the like), zoneinfo reads a local time
# by the rules of its local year and an instant by those of its UTC year, as
# the C library does, and so disagrees with itself.
FOOTERS = [
    b"EST5EDT,M3.2.0,M11.1.0",
    b"<+03>-3",
    b"<-03>3<-02>,M3.5.0/-2,M10.5.0/-1",
    b"AAA3BBB,J60/2,J300/2",
    b"AAA-10BBB-11,J2/0,J364/24",
    b"CCC-1DDD,M3.5.0/49,M10.5.0/-25",
    b"EEE-2FFF,M3.5.4/24,M10.5.5/1",
    b"IST-1GMT0,M10.5.0,M3.5.0/1",
    b"AAA-13:45BBB-14:45:30,M9.5.0/2:45,M4.1.0/3:45",
    b"<-0330>3:30<-0230>,M3.2.0/0:01,M11.1.0/23:59:59",
    b"WWW12ZZZ,J10/4,J355/20",
    b"LHST-10:30<+11>-11,M10.1.0,M4.1.0",
    b"XXX-5:30YYY,M1.2.0/0,M12.3.6/99",
]


# Day forms that zoneinfo counts otherwise than POSIX: n counts from 0 and
# takes February 29 (zoneinfo counts it from 1), Jn never does (zoneinfo
# takes J59 for February 29). Standard time -3, daylight time -2:
# (zone, TZ string, [(local time, UTC instant)]).
DAY_FORMS = [
    ("Days/N", b"AAA3BBB,59/2,299/2", [
        (datetime(2028, 2, 28, 12, 0), datetime(2028, 2, 28, 15, 0)),
        (datetime(2028, 2, 29, 2, 30), datetime(2028, 2, 29, 5, 30)),
        (datetime(2028, 2, 29, 3, 0), datetime(2028, 2, 29, 5, 0)),
        (datetime(2027, 2, 28, 12, 0), datetime(2027, 2, 28, 15, 0)),
        (datetime(2027, 3, 1, 3, 0), datetime(2027, 3, 1, 5, 0)),
        (datetime(2027, 10, 27, 1, 30), datetime(2027, 10, 27, 3, 30)),
        (datetime(2027, 10, 27, 2, 0), datetime(2027, 10, 27, 5, 0)),
        (datetime(2028, 10, 26, 1, 30), datetime(2028, 10, 26, 3, 30)),
        (datetime(2028, 10, 26, 2, 0), datetime(2028, 10, 26, 5, 0)),
    ]),
    ("Days/J", b"AAA3BBB,J59/2,J300/2", [
        (datetime(2028, 2, 27, 12, 0), datetime(2028, 2, 27, 15, 0)),
        (datetime(2028, 2, 28, 2, 30), datetime(2028, 2, 28, 5, 30)),
        (datetime(2028, 2, 28, 3, 0), datetime(2028, 2, 28, 5, 0)),
        (datetime(2028, 10, 27, 1, 30), datetime(2028, 10, 27, 3, 30)),
        (datetime(2028, 10, 27, 2, 0), datetime(2028, 10, 27, 5, 0)),
    ]),
]


def check_own_files(checker):
    folder = tempfile.mkdtemp(prefix="zones-")
    zoneinfo.reset_tzpath([folder])
    os.makedirs(os.path.join(folder, "Rules"))
    os.makedirs(os.path.join(folder, "Slim"))
    for number, footer in enumerate(FOOTERS):
        for area, types, transitions in (
                ("Rules", [(0, 0)], []),
                ("Slim", [(3600, 0), (7200, 1), (-7200, 0)],
                 [(-1000000000, 1), (0, 0), (500000000, 1), (946684800, 2)])):
            name = f"{area}/F{number}"
            with open(os.path.join(folder, name), "wb") as out:
                out.write(tzif(types, transitions, footer))
            zone = zoneinfo.ZoneInfo(name)
            for first, last in WINDOWS:
                checker.zone_over_window(name, zone, first, last)
    zoneinfo.reset_tzpath()
    os.makedirs(os.path.join(folder, "Days"))
    checker.window(2027, 2028)
    for name, footer, cases in DAY_FORMS:
        with open(os.path.join(folder, name), "wb") as out:
            out.write(tzif([(0, 0)], [], footer))
        fixed(checker, name, cases)
    return folder


# The rules plainly: (zone, local time, UTC instant).
FIXED = [
    # New York, 2026: spring forward at 2:00 on 8 March, fall back at 2:00 on 1 November.
    ("America/New_York", datetime(2026, 3, 8, 1, 59), datetime(2026, 3, 8, 6, 59)),
    ("America/New_York", datetime(2026, 3, 8, 2, 30), datetime(2026, 3, 8, 7, 30)),
    ("America/New_York", datetime(2026, 3, 8, 3, 0), datetime(2026, 3, 8, 7, 0)),
    ("America/New_York", datetime(2026, 11, 1, 0, 59), datetime(2026, 11, 1, 4, 59)),
    ("America/New_York", datetime(2026, 11, 1, 1, 30), datetime(2026, 11, 1, 5, 30)),
    ("America/New_York", datetime(2026, 11, 1, 2, 0), datetime(2026, 11, 1, 7, 0)),
    ("America/New_York", datetime(2026, 12, 20, 19, 0), datetime(2026, 12, 21, 0, 0)),
    # Phoenix keeps -7 all year.
    ("America/Phoenix", datetime(2026, 1, 15, 19, 0), datetime(2026, 1, 16, 2, 0)),
    ("America/Phoenix", datetime(2026, 7, 15, 19, 0), datetime(2026, 7, 16, 2, 0)),
    # Helsinki: +2, +3 from 03:00 on the last Sunday of March to 04:00 on the last of October.
    ("Europe/Helsinki", datetime(2026, 3, 29, 3, 30), datetime(2026, 3, 29, 1, 30)),
    ("Europe/Helsinki", datetime(2026, 10, 25, 3, 30), datetime(2026, 10, 25, 0, 30)),
    ("Europe/Helsinki", datetime(2026, 10, 25, 4, 0), datetime(2026, 10, 25, 2, 0)),
    # Lord Howe moves half an hour: +11 to +10:30 at 2:00 on 5 April 2026.
    ("Australia/Lord_Howe", datetime(2026, 4, 5, 1, 45), datetime(2026, 4, 4, 14, 45)),
    ("Australia/Lord_Howe", datetime(2026, 4, 5, 2, 0), datetime(2026, 4, 4, 15, 30)),
    ("Australia/Lord_Howe", datetime(2026, 10, 4, 2, 15), datetime(2026, 10, 3, 15, 45)),
    # Sydney: summer time across the new year, +11 in January, +10 in July.
    ("Australia/Sydney", datetime(2027, 1, 1, 19, 0), datetime(2027, 1, 1, 8, 0)),
    ("Australia/Sydney", datetime(2026, 7, 1, 19, 0), datetime(2026, 7, 1, 9, 0)),
    ("Australia/Sydney", datetime(2026, 10, 4, 2, 30), datetime(2026, 10, 3, 16, 30)),
]


def fixed(checker, name, cases):
    for naive, utc in cases:
        minutes = naive.hour * 60 + naive.minute
        checker.questions.append(f"utc {name} {naive.year} {naive.month} {naive.day} {minutes}")
        checker.answers.append(str(local_seconds(utc)))


def main():
    probe = sys.argv[1]
    database = system_database()
    if database is None:
        print("no system time-zone database", file=sys.stderr)
        return 77
    checker = Checker()
    checker.window(2026, 2027)
    for name, naive, utc in FIXED:
        fixed(checker, name, [(naive, utc)])
    # Names that link to one file are checked over the windows once, and
    # each loaded.
    seen = set()
    # Files of the database that are no zones, which the reader refuses.
    no_zones = {"Factory", "localtime", "posixrules"}
    for name in sorted(zoneinfo.available_timezones() - no_zones):
        zone = zoneinfo.ZoneInfo(name)
        with open(os.path.join(database, name), "rb") as file:
            content = file.read()
        if content in seen:
            checker.window(2026, 2026)
            checker.instant(name, zone, 1784000000)
            continue
        seen.add(content)
        for first, last in WINDOWS:
            checker.zone_over_window(name, zone, first, last)
    faults = checker.run(probe, dict(os.environ, TZDIR=database))

    own = Checker()
    folder = check_own_files(own)
    faults += own.run(probe, dict(os.environ, TZDIR=folder))
    shutil.rmtree(folder)
    print(f"{len(checker.answers) + len(own.answers)} answers checked, {faults} differ")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
