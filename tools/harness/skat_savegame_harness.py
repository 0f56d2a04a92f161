#!/usr/bin/env python3
"""Saved Skat games opened at the Skat table by real X input on the harness program.

The player closes the Schafkopf table and picks Skat in File > New..., by clicks. The harness
program then writes three Skat games of its own (command skatfile: the table played by the
computer from a seeded Random to the phase and saved through a second document): one where the
player declares after the auction (phase 2), one with a trick on the table waiting for the
player's card (phase 3) and one over and booked (phase 4). The table as it stood at each save
is photographed. Then the table begins anew (another series), and for each file: File > Open by
clicks, the path typed into the system's open dialog: the table stands in the saved phase and
shows, at the layout's places of the player's cards, the trick, the skat and the play area,
the pixels it showed when the game was saved; File > Save writes the file again without a
dialog, byte for byte the same but for the player's statistics, which the games played since
moved on and which opening a game keeps as the player has them. Last, a copy of the phase-3
file cut in half: File > Open shows a message that names it; after its OK the table stands in
its phase with its pixels as before, and File > Save writes the old file again, the cut copy
left as it was.
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import savegame_harness as sg  # noqa: E402
import table_harness as th  # noqa: E402

check = th.check
centre = th.centre
PHASES = (2, 3, 4)
# Where a game's cards are drawn: the hand's ten places, the three trick places and the skat's
# two places.
PLACES = tuple(f"skhand{i}" for i in range(10)) + ("sktrick0", "sktrick1", "sktrick2", "skskat0", "skskat1")


class SkatSaveOpen(sg.SaveOpen):
    """The File menu's clicks and the file dialogs as the Schafkopf save-and-open run uses
    them, on the Skat table."""

    def state(self):
        return self.h.state()

    def view(self):
        return th.read_windows(self.h) or th.wait_windows(self.h, lambda v: v, "the windows")

    def settled(self, condition, what, timeout=60):
        """The Skat table in a state that holds on two publications in a row."""
        last = None
        end = time.time() + timeout
        while time.time() < end:
            s = self.h.state()
            if s and "skat" in s and condition(s):
                key = (s["skat"][0],) + tuple(tuple(s[name]) for name in PLACES)
                if last and last[1] == key and s["published"][0] > last[0]:
                    return s
                last = (s["published"][0], key)
            if self.h.process.poll() is not None:
                sys.exit(f"the program ended while waiting for {what}")
            time.sleep(0.2)
        sys.exit(f"timed out waiting for {what}")

    def pixels(self, s, what):
        self.shots = getattr(self, "shots", 0) + 1
        self.h.drawn()
        screen = th.Screen.steady(os.path.join(self.args.work, f"skat-{self.shots:02d}-{what}.png"))
        o = s["origin"]
        return {name: [screen.at(o[0] + x, o[1] + y) for y in range(r[1], r[3]) for x in range(r[0], r[2])]
                for name in PLACES for r in [s[name]] if r[2] > r[0] and r[3] > r[1]}

    def compare(self, before, after, what):
        for name in before:
            wrong = sum(1 for a, b in zip(before[name], after.get(name, [])) if a != b)
            check(name in after and wrong == 0,
                  f"{what}: {wrong} of {len(before[name])} pixels at {name} differ from the saved table")

    def message(self, view):
        """A message box of the program (not the file dialog)."""
        for window in view["windows"]:
            if window["kind"] == "#32770" and window["slot"] < 0 and not self.file_dialog(view) and \
                    any(c["kind"] == "Static" and c["text"].strip() for c in window["controls"]):
                return window
        return None

    def answer_message(self, what):
        box = th.wait_windows(self.h, self.message, what)
        text = " ".join(c["text"] for c in box["controls"] if c["kind"] == "Static" and c["text"].strip())
        ok = next((c for c in box["controls"] if c["kind"] == "Button" and c["text"].replace("&", "") == "OK"), None)
        if ok is None:
            sys.exit(f"{what}: the message has no OK: {box['controls']}")
        for attempt in range(3):
            self.h.click(*centre(ok["rect"]))
            if self.await_view(lambda v: self.message(v) is None, 5):
                break
        return text

    def make_files(self):
        """The three games, each photographed as the table showed it when it was saved."""
        shown = {}
        for phase in PHASES:
            path = os.path.join(self.args.work, f"skat{phase}.dat")
            self.h.send("skatfile", phase)
            end = time.time() + 30
            while time.time() < end and not os.path.exists(path):
                time.sleep(0.2)
            if not os.path.exists(path):
                sys.exit(f"the harness wrote no Skat game in phase {phase}")
            s = self.settled(lambda s: s["skat"][0] == phase, f"the Skat table in phase {phase}")
            shown[phase] = self.pixels(s, f"saved{phase}")
            print(f"phase {phase}: {len(sg.read(path))} bytes written", flush=True)
        return shown

    def open_file(self, path, what):
        self.choose(sg.OPEN)
        self.type_path(sg.windows_path(path), what)

    def open_each(self, shown):
        # The player's statistics as they stand now: the games played after a file was written
        # moved them on, and an open without Shift keeps the player's own.
        statistics = player_statistics(sg.read(os.path.join(self.args.work, f"skat{PHASES[-1]}.dat")))
        for phase in PHASES:
            path = os.path.join(self.args.work, f"skat{phase}.dat")
            data = sg.read(path)
            what = f"File > Open of the phase-{phase} game"
            self.open_file(path, what)
            s = self.settled(lambda s: s["skat"][0] == phase, f"{what}: the table in phase {phase}")
            self.compare(shown[phase], self.pixels(s, f"opened{phase}"), what)
            stamp = os.stat(path).st_mtime_ns
            self.choose(sg.SAVE)
            self.no_file_dialog(3, f"File > Save of the opened phase-{phase} game")
            end = time.time() + 10
            while time.time() < end and os.stat(path).st_mtime_ns == stamp:
                time.sleep(0.2)
            check(os.stat(path).st_mtime_ns != stamp, f"File > Save did not write the opened phase-{phase} file")
            again = sg.read(path)
            expected = with_statistics(data, statistics)
            check(again == expected, f"File > Save of the opened phase-{phase} game wrote other bytes: "
                                     f"{differences(expected, again)}")
            print(f"{what}: shown as saved, saved again", flush=True)

    def open_cut(self):
        """A cut copy of the phase-3 game, opened with that game at the table."""
        good = os.path.join(self.args.work, "skat3.dat")
        cut = os.path.join(self.args.work, "cut.dat")
        data = sg.read(good)
        with open(cut, "wb") as f:
            f.write(data[:len(data) // 2])
        self.open_file(good, "File > Open of the phase-3 game again")
        s = self.settled(lambda s: s["skat"][0] == 3, "the phase-3 game at the table")
        before = self.pixels(s, "before-cut")
        self.open_file(cut, "File > Open of the cut file")
        text = self.answer_message("the message about the cut file")
        print(f"the cut file: {text!r}", flush=True)
        check("cut.dat" in text.lower(), f"the message about the cut file does not name it: {text!r}")
        s = self.settled(lambda s: True, "the table after the refused file")
        check(s["skat"][0] == 3, f"after the refused file the table is in phase {s['skat'][0]}, not 3")
        self.compare(before, self.pixels(s, "after-cut"), "after the refused file")
        stamp = os.stat(good).st_mtime_ns
        self.choose(sg.SAVE)
        self.no_file_dialog(3, "File > Save after the refused file")
        end = time.time() + 10
        while time.time() < end and os.stat(good).st_mtime_ns == stamp:
            time.sleep(0.2)
        check(os.stat(good).st_mtime_ns != stamp, "File > Save after the refused file did not write the old file")
        check(sg.read(good) == data, "File > Save after the refused file wrote other bytes")
        check(sg.read(cut) == data[:len(data) // 2], "File > Save after the refused file wrote the cut file")

    def run(self):
        self.h = th.Harness(self.args)
        self.h.wait(lambda s: "schafkopf" in s, "the table", timeout=120)
        th.answer_startup_notes(self.h)
        th.choose_new_game(self.h, "Skat")
        self.h.wait(lambda s: "skat" in s, "the Skat table")
        shown = self.make_files()
        # Another series begins: nothing of the saved games stays at the table.
        self.h.send("reset", 0)
        self.h.send("clean", 0)
        self.settled(lambda s: s["skat"][0] == 0, "the Skat table with no game")
        self.open_each(shown)
        self.open_cut()


# The settings close the file. From offset 2590 of their body on they are the player's own
# (statistics, window places), which opening a game without Shift leaves as they are; the
# statistics (2592 up to the window places at 2892) move on with every game played.
SETTINGS_SIZE = 3532
STATISTICS = (2592, 2892)


def player_statistics(data):
    body = len(data) - SETTINGS_SIZE
    return data[body + STATISTICS[0]:body + STATISTICS[1]]


def with_statistics(data, statistics):
    """The file with the player's statistics put in its settings."""
    body = len(data) - SETTINGS_SIZE
    return data[:body + STATISTICS[0]] + statistics + data[body + STATISTICS[1]:]


# The Skat part after the version word and the header: its signature, the score list (its size
# first), the deal state, the controller's run, the computer player's region, its four play
# logs (each its size first) and its own fields at the end.
SKAT_PART_START = 4 + 138
FIXED_RECORDS = (("deal state", 250), ("controller run", 160), ("player region", 2556))


def skat_parts(data):
    """The records of a Skat file as (name, start, end), by the sizes the file gives."""
    parts, at = [("header", 0, SKAT_PART_START)], SKAT_PART_START + 8
    parts.append(("signature", SKAT_PART_START, at))

    def sized(name):
        nonlocal at
        size = int.from_bytes(data[at:at + 4], "little", signed=True) if at + 4 <= len(data) else 0
        parts.append((name, at, at + 4 + max(size, 0)))
        at += 4 + max(size, 0)

    sized("score list")
    for name, size in FIXED_RECORDS:
        parts.append((name, at, at + size))
        at += size
    for seat in range(4):
        sized(f"play log {seat}")
    parts.append(("player tail", at, at + 240))
    parts.append(("series and director lists", at + 240, len(data) - SETTINGS_SIZE))
    parts.append(("settings", len(data) - SETTINGS_SIZE, len(data)))
    return parts


def differences(a, b):
    """Where two files part: the first offsets with both bytes, each with the record it lies in
    and its offset there, and the sizes."""
    parts = skat_parts(a)

    def place(i):
        return next((f"{name}+{i - start}" for name, start, end in parts if start <= i < end), "?")

    places = [f"{i} ({place(i)}): {x} {y}" for i, (x, y) in enumerate(zip(a, b)) if x != y][:12]
    return "; ".join(places) + f"; sizes {len(a)} {len(b)}"


def main():
    parser = th.harness_arguments(__doc__.splitlines()[0])
    parser.add_argument("--size", type=int, default=0)
    args = parser.parse_args()
    th.run_restarting(args, SkatSaveOpen)

if __name__ == "__main__":
    main()
