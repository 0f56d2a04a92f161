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
moved on and which opening a game keeps as the player has them. The statistics each file holds
are worked out here from the games as they went (the harness program tells each game's
declarer, declared game, tricks and booked value beside its file), not taken from the program's
files. Last, a copy of the phase-3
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
        """The three games, each photographed as the table showed it when it was saved, and
        each file's statistics checked against those the games played so far give."""
        # The player's statistics as the program found them at its start, in the preference file
        # beside it (no game has been played since).
        with open(os.path.join(os.path.dirname(self.args.program), PREFERENCES), "rb") as f:
            preferences = f.read()
        counting = int.from_bytes(preferences[INDIVIDUAL_STATS:INDIVIDUAL_STATS + 2], "little") != 0
        self.statistics = Statistics(preferences[STATISTICS[0]:STATISTICS[1]])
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
            data = sg.read(path)
            print(f"phase {phase}: {len(data)} bytes written", flush=True)
            game = SkatGame.read(os.path.join(self.args.work, f"skat{phase}.txt"))
            written = Statistics(player_statistics(data))
            if counting:
                self.statistics = self.statistics.after(game, written, f"the phase-{phase} game")
            wrong = self.statistics.differences(written)
            check(not wrong, f"the phase-{phase} file holds other statistics than its games give "
                             f"(file, expected): {wrong}")
        return shown

    def open_file(self, path, what):
        self.choose(sg.OPEN)
        self.type_path(sg.windows_path(path), what)

    def open_each(self, shown):
        # The player's statistics as the games played give them: the games played after a file
        # was written moved them on, and an open without Shift keeps the player's own.
        statistics = self.statistics.raw()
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
# statistics (2592 up to the window places at 2892) move on with every game played. The
# preference file holds the same body first; its i16 at 1698 switches the statistics on.
SETTINGS_SIZE = 3532
STATISTICS = (2592, 2892)
INDIVIDUAL_STATS = 1698
PREFERENCES = "schaf.prf"


def player_statistics(data):
    body = len(data) - SETTINGS_SIZE
    return data[body + STATISTICS[0]:body + STATISTICS[1]]


def with_statistics(data, statistics):
    """The file with the player's statistics put in its settings."""
    body = len(data) - SETTINGS_SIZE
    return data[:body + STATISTICS[0]] + statistics + data[body + STATISTICS[1]:]


# ---- The player's Skat statistics, worked out from the games as they went ----
#
# Eleven counters (i32) at 2592: 0 games booked, 1 games a computer declarer lost, 2 games the
# player declared, 3 of those won, 4 to 6 tricks the player took as declarer, as a defender, and
# tricks of the player's fellow defender, 7 to 9 the card points of those tricks (suit and Grand
# games only). Then 64 counters at 2636: 0 to 10 the placings at a series' end (none here), 58 to
# 63 what the computer would have taken in the player's place, counted as 4 to 9 before each
# trick. The harness program plays the player's seat by the computer too, so in every trick it
# finished that is what the computer did take; for the trick left waiting for the player's card
# (phase 3) the counters may have moved by at most that trick, in an entry the player's part
# allows, by at least the points already on the table.
#
# What this cannot check: since the computer plays the player's seat here, the trick the
# simulation plays and the trick played are the same trick, so counters 58 to 63 are expected
# to equal counters 4 to 9 as worked out from the tricks. A simulation that counted the trick
# actually played instead of playing its own would pass; whether the simulation plays the
# computer's card for a seat the player holds is not checked by this run.

TEN, JACK, QUEEN, KING, ACE = 4, 5, 6, 7, 8  # NaturalRankOrder: 7 8 9 Ten Jack Queen King Ace
CARD_POINTS = {TEN: 10, JACK: 2, QUEEN: 3, KING: 4, ACE: 11}
SUIT_ORDER = {1: 1, 2: 2, 3: 3, QUEEN: 4, KING: 5, TEN: 6, ACE: 7}  # 7 8 9 Queen King Ten Ace
SIMULATED = 58


def card_points(card):
    return CARD_POINTS.get((card - 1) % 8 + 1, 0) if card else 0


def skat_game(word):
    """The declaration word as (kind, trump suit): Null, Grand, a suit game, or Ramsch."""
    if word & 0x4000:
        return "ramsch", None
    if word & 0x1E00:
        return "null", None
    if word & 0x10:
        return "grand", None
    for suit in range(4):
        if word & (1 << suit):
            return "suit", suit
    return None, None


def trick_winner(kind, trump, leader, cards):
    """The seat that takes the trick by the rules of Skat: Jacks are the highest trumps (Clubs,
    Spades, Hearts, Diamonds) and a suit game's suit follows them; a trump takes the trick,
    else the highest card of the suit led. Null has no trumps and the natural order."""

    def place(card):
        suit, rank = (card - 1) // 8, (card - 1) % 8 + 1
        if kind == "null":
            return suit, rank
        if rank == JACK:
            return "trump", 100 + suit
        if kind == "suit" and suit == trump:
            return "trump", SUIT_ORDER[rank]
        return suit, SUIT_ORDER[rank]

    led = place(cards[leader])[0]

    def strength(seat):
        group, rank = place(cards[seat])
        return (2, rank) if group == "trump" else (1, rank) if group == led else (0, 0)

    return max(range(3), key=strength)


class SkatGame:
    """A game as the harness program tells it beside its file."""

    def __init__(self):
        self.declarer, self.declaration, self.tricks, self.open, self.booked = -1, 0, [], None, None

    @staticmethod
    def read(path):
        game = SkatGame()
        try:
            with open(path) as f:
                lines = [line.split() for line in f if line.strip()]
        except OSError:
            sys.exit(f"the harness program did not tell the game beside its file: {path}")
        for word, *values in lines:
            values = [int(v) for v in values]
            if word == "declarer":
                game.declarer = values[0]
            elif word == "declaration":
                game.declaration = values[0]
            elif word == "trick":
                game.tricks.append((values[0], values[1:4]))
            elif word == "open":
                game.open = (values[0], values[1:4])
            elif word == "booked":
                game.booked = values[0]
        return game


class Statistics:
    def __init__(self, raw):
        words = [int.from_bytes(raw[i:i + 4], "little", signed=True) for i in range(0, len(raw), 4)]
        self.block, self.counters = words[:11], words[11:]

    def raw(self):
        return b"".join(v.to_bytes(4, "little", signed=True) for v in self.block + self.counters)

    def copy(self):
        return Statistics(self.raw())

    def differences(self, other):
        names = [f"statistics[{i}]" for i in range(11)] + [f"counters[{i}]" for i in range(64)]
        mine, theirs = self.block + self.counters, other.block + other.counters
        return [f"{name} {b} {a}" for name, a, b in zip(names, mine, theirs) if a != b]

    def after(self, game, written, what):
        """These statistics moved on by the game; written: the file's, for the trick that waits."""
        if not game.tricks and not game.open and game.booked is None:
            return self  # still in the auction or the declaration: nothing to count yet
        kind, trump = skat_game(game.declaration)
        check(kind not in (None, "ramsch") and 0 <= game.declarer <= 2,
              f"{what}: a game this check cannot count (declaration {game.declaration}, "
              f"declarer {game.declarer})")
        if kind in (None, "ramsch"):
            return self
        new = self.copy()
        with_points = kind in ("suit", "grand")

        def entry(winner):
            if winner == 0:
                return 0 if game.declarer == 0 else 1
            return 2 if game.declarer not in (0, winner) else None

        leader = None
        for number, (first, cards) in enumerate(game.tricks, 1):
            check(leader is None or first == leader,
                  f"{what}: trick {number} was led by seat {first}, but seat {leader} took the last")
            leader = trick_winner(kind, trump, first, cards)
            e = entry(leader)
            if e is not None:
                points = sum(card_points(c) for c in cards) if with_points else 0
                for base in (4, SIMULATED):
                    target = new.block if base == 4 else new.counters
                    target[base + e] += 1
                    target[base + 3 + e] += points
        if game.booked is not None:
            new.block[0] += 1
            if game.declarer == 0:
                new.block[2] += 1
                new.block[3] += 1 if game.booked >= 0 else 0
            elif game.booked < 0:
                new.block[1] += 1
        if game.open:
            first, cards = game.open
            check(leader is None or first == leader,
                  f"{what}: the open trick was led by seat {first}, but seat {leader} took the last")
            moved = [written.counters[SIMULATED + i] - new.counters[SIMULATED + i] for i in range(6)]
            allowed = (0,) if game.declarer == 0 else (1, 2)
            on_table = sum(card_points(c) for c in cards) if with_points else 0
            most = on_table + (11 * cards.count(0) if with_points else 0)
            fits = moved == [0] * 6 or any(
                moved[:3] == [int(i == e) for i in range(3)] and
                moved[3:] == [moved[3 + e] if i == e else 0 for i in range(3)] and
                on_table <= moved[3 + e] <= most for e in allowed)
            check(fits, f"{what}: the computer's trick in the player's place before the open trick "
                        f"moved counters 58 to 63 by {moved} (seat 0 {'declares' if game.declarer == 0 else 'defends'},"
                        f" {on_table} points on the table)")
            if fits:
                new.counters[SIMULATED:SIMULATED + 6] = written.counters[SIMULATED:SIMULATED + 6]
        return new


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
