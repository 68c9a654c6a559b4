#!/usr/bin/env python3
"""Makes the README's screenshots from scripted runs of the game under Xvfb (Python 3,
standard library; Xvfb and Mesa's software GL as the tests use them).

    tools/make_screenshots.py [--review] [OUT_DIR]     (default docs/screenshots)

--review makes, in place of the README's, the pictures to look over after a change to
the looks: each car on the turntable and from the chase camera, and a lot of every
setting.

Each shot is a fresh saved game and a `--script` run of the release build (built first;
BAYLINE=path/to/bayline picks another binary), written at 1280 x 720 and kept at
960 x 540. Run it again after a change to the looks and commit the pictures."""
import os
import sqlite3
import struct
import subprocess
import sys
import tempfile
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "render"))
from check_png import read_png  # noqa: E402

KEEP_WIDTH, KEEP_HEIGHT = 960, 540


def click(path):
    """A tap as a player makes it: press, hold, release."""
    return ["pointer " + path, "wait 0.05", "pointer-down", "wait 0.1", "pointer-up", "wait 0.05"]


# name: (scene, saved game, script lines); SHOT stands for the picture's path.
SHOTS = {
    "menu": ("MainMenu", {}, ["wait 0.5"] + click("MenuCanvas/privacyPolicyPanel/Card/Accept") +
             ["wait 4.5", "screenshot SHOT"]),
    "showroom": ("MainMenu", {"privacy": 1, "Coins": 5000}, ["wait 3.5"] +
                 click("MenuCanvas/mainMenuPanel/mainMenuAllObjects/Play") +
                 click("MenuCanvas/carSelectionPanel/Next") * 3 + ["wait 9", "screenshot SHOT"]),
    # A day lot (the mall) in the sports car, moving off.
    "day-level": ("ClassicParking", {"CurrentLevel": 3, "SelectedCar": 3, "Quill Sport_Unlocked": 1},
                  ["wait 1"] + click("DrivingCanvas/StartEngineButton") +
                  ["wait 1", "press Up", "wait 1.2", "release Up", "wait 0.3", "screenshot SHOT"]),
    # The harbour by night in the estate.
    "night-level": ("ClassicParking", {"CurrentLevel": 6, "SelectedCar": 2, "Lumen_Unlocked": 1},
                    ["wait 1"] + click("DrivingCanvas/StartEngineButton") +
                    ["wait 1", "press Up", "wait 1.0", "release Up", "wait 0.5", "screenshot SHOT"]),
    # Level 1 driven into its bay between the parked cars.
    "bay": ("ClassicParking", {"CurrentLevel": 0},
            ["wait 1"] + click("DrivingCanvas/StartEngineButton") +
            ["wait 1.5", "press Up", "wait 3.5", "release Up", "wait 2.6", "press Down", "wait 0.2",
             "release Down", "wait 2.0", "screenshot SHOT"]),
    # The City's first level at its start.
    "city": ("CityParking", {"SelectedModeIndex": 2, "CitySelectedLevel": 0},
             ["wait 1"] + click("DrivingCanvas/StartEngineButton") +
             ["wait 1", "press Up", "wait 1.0", "release Up", "wait 0.5", "screenshot SHOT"]),
}

CARS = ["Pebble", "Wren", "Lumen", "Quill Sport"]
# A lot of each setting: level index (from 0) by setting.
LOTS = {"school": 0, "mall": 3, "hospital": 5, "harbour-night": 6, "town": 8, "station": 10}


def review_shots():
    shots = {}
    for i, car in enumerate(CARS):
        owned = {name + "_Unlocked": 1 for name in CARS}
        shots["turntable-%d" % (i + 1)] = ("MainMenu", dict(owned, privacy=1, Coins=5000, SelectedCar=i),
                                           ["wait 3.5"] + click("MenuCanvas/mainMenuPanel/mainMenuAllObjects/Play") +
                                           ["wait 6", "screenshot SHOT"])
        shots["chase-%d" % (i + 1)] = ("ClassicParking", dict(owned, CurrentLevel=1, SelectedCar=i),
                                       ["wait 1"] + click("DrivingCanvas/StartEngineButton") +
                                       ["wait 1", "press Up", "wait 1.0", "release Up", "wait 0.6",
                                        "screenshot SHOT"])
    for name, level in LOTS.items():
        shots["lot-" + name] = ("ClassicParking", {"CurrentLevel": level},
                                ["wait 1"] + click("DrivingCanvas/StartEngineButton") +
                                ["wait 1", "press Up", "wait 1.0", "release Up", "wait 0.5", "screenshot SHOT"])
    return shots


# Every driving shot continues a Classic game whose notices were seen, as after a run
# that did not quit (no app-open ad covering the lot).
DRIVING = {"Privacy": 1, "SelectedModeIndex": 1, "FirstOpen": 1, "Unlocks": 29}


def saved_game(directory, values):
    db = sqlite3.connect(os.path.join(directory, "prefs.db"))
    db.execute("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID")
    db.executemany("INSERT INTO prefs VALUES(?, ?)", values.items())
    db.commit()
    db.close()


def shrink(source, target):
    """Box-filtered down to KEEP_WIDTH x KEEP_HEIGHT, written as an 8-bit RGB PNG."""
    width, height, pixels = read_png(source)
    sx, sy = width / KEEP_WIDTH, height / KEEP_HEIGHT
    rows = []
    for y in range(KEEP_HEIGHT):
        y0, y1 = int(y * sy), max(int(y * sy) + 1, int((y + 1) * sy))
        line = bytearray(b"\0")
        for x in range(KEEP_WIDTH):
            x0, x1 = int(x * sx), max(int(x * sx) + 1, int((x + 1) * sx))
            block = [pixels[j * width + i] for j in range(y0, y1) for i in range(x0, x1)]
            line += bytes(sum(p[c] for p in block) // len(block) for c in range(3))
        rows.append(bytes(line))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", KEEP_WIDTH, KEEP_HEIGHT, 8, 2, 0, 0, 0)
    with open(target, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


def game():
    if os.environ.get("BAYLINE"):
        return os.environ["BAYLINE"]
    subprocess.run(["cmake", "--preset", "release"], cwd=ROOT, check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", "--preset", "release", "--target", "bayline"], cwd=ROOT, check=True,
                   stdout=subprocess.DEVNULL)
    return os.path.join(ROOT, "build", "release", "bin", "bayline")


def main():
    args = sys.argv[1:]
    review = "--review" in args
    args = [a for a in args if a != "--review"]
    out = os.path.abspath(args[0] if args else os.path.join(ROOT, "docs", "screenshots"))
    os.makedirs(out, exist_ok=True)
    binary = game()
    shots = review_shots() if review else SHOTS
    for i, (name, (scene, values, lines)) in enumerate(shots.items(), start=1):
        print("[%d/%d] %s" % (i, len(shots), name), flush=True)
        with tempfile.TemporaryDirectory() as work:
            saved_game(work, dict(DRIVING, **values) if scene != "MainMenu" else values)
            picture = os.path.join(work, name + ".png")
            script = os.path.join(work, "run.script")
            with open(script, "w") as f:
                f.write("\n".join(line.replace("SHOT", picture) for line in lines) + "\nquit\n")
            run = subprocess.run([os.path.join(ROOT, "tests", "render", "run_with_xvfb.sh"), binary, "--scene", scene,
                                  "--data-dir", work, "--script", script, "--log-level", "warning"],
                                 capture_output=True, text=True)
            if run.returncode != 0 or not os.path.exists(picture):
                sys.exit("%s: the run failed (status %d)\n%s" % (name, run.returncode, run.stderr[-2000:]))
            shrink(picture, os.path.join(out, name + ".png"))
    print("%d screenshots in %s" % (len(shots), out))


if __name__ == "__main__":
    main()
