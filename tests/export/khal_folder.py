"""khal in a folder of its own, for the export checks: its configuration,
calendar, data and cache all live in a temporary folder, so that no test reads
or writes the user's own."""

import os
import subprocess


def khal_folder(tmp, env, zone=None):
    """A khal configuration in tmp with one calendar, "games", and the
    environment to run khal in, made from env. With a zone, khal's local and
    default zone and TZ are that zone. Returns (config path, environment)."""
    env = dict(env, HOME=tmp, XDG_CONFIG_HOME=tmp + "/config", XDG_DATA_HOME=tmp + "/data",
               XDG_CACHE_HOME=tmp + "/cache")
    zone_lines = ""
    if zone is not None:
        env["TZ"] = zone
        zone_lines = f"local_timezone = {zone}\ndefault_timezone = {zone}\n"
    os.makedirs(tmp + "/calendar", exist_ok=True)
    config = tmp + "/khal.conf"
    with open(config, "w", encoding="utf-8") as f:
        f.write(f"[calendars]\n[[games]]\npath = {tmp}/calendar\n"
                "[locale]\ntimeformat = %H:%M\ndateformat = %Y-%m-%d\n"
                "longdateformat = %Y-%m-%d\ndatetimeformat = %Y-%m-%d %H:%M\n"
                "longdatetimeformat = %Y-%m-%d %H:%M\n"
                f"{zone_lines}"
                "[default]\ndefault_calendar = games\n")
    return config, env


def khal(fail, config, env, *args):
    """khal's standard output for args; a failing khal is reported to fail()."""
    r = subprocess.run(["khal", "-c", config] + list(args), capture_output=True, env=env,
                       check=False)
    if r.returncode != 0:
        fail(f"khal {' '.join(args)}: {r.stderr.decode()}")
    return r.stdout.decode()
