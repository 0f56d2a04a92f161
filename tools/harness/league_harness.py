#!/usr/bin/env python3
"""A Skat league of three played end to end by real X input on the harness program.

The harness program starts a Skat league of three (the player and two computer players, one game
a pairing) at the Skat table and saves it as league.dat; the table then leaves the league. The
player opens the file by File > Open, which seats the player at the league's table again; the
player deals, bids, declares and plays the game by clicks and keys as the Skat series run does.
The Windows menu's "Game Day Results in League" shows the pairing "in Game" while it is played
and "played" after it; its "League Table" shows the three players with the standings the game
gives (the declarer's value and the Seeger-Fabian score the score list books). Game > Next
Pairing then answers "Sorry, I don't have a new pairing for you!", and Game > Next Game Day ends
the league with "The End" showing the three players by their places.
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import savegame_harness as sg  # noqa: E402
import skat_series_harness as ss  # noqa: E402
import table_harness as th  # noqa: E402

check = th.check
centre = th.centre

GAMES_PER_PAIRING = 1
# The random numbers start from the first seed as the league is opened: with seed 2 the player
# deals, so the two computer seats bid at the director first and the player answers after them
# (with 1304 seat 2 deals and the player bids first; SkatTableLeagueDealTest deals with each
# seat as the dealer).
SEEDS = (2,)
GAME_MENU, WINDOWS_MENU = 2, 3
NEXT_PAIRING, NEXT_GAME_DAY = 709, 710
PAIRINGS, LEAGUE_TABLE = 808, 809
PAIRINGS_SLOT, LEAGUE_SLOT = 6, 7
IN_GAME, PLAYED = "in Game", "played"
PAIRINGS_HEADER, LEAGUE_HEADER = "Names (Game Points)", "Name"
NO_PAIRING = "Sorry, I don't have a new pairing for you!"
GAME_DAY_QUESTION = "Do you really want to change the game day?"
PAIRING_ENDED = "This pairing has ended."
PAIRING_DONE = 5
THE_END = "The End"


class League(ss.SkatSeries):

    # ---- the file ------------------------------------------------------------------------

    def write_league(self):
        path = os.path.join(self.args.work, "league.dat")
        self.h.send("skatleague", GAMES_PER_PAIRING)
        end = time.time() + 60
        while time.time() < end and not os.path.exists(path):
            time.sleep(0.2)
        if not os.path.exists(path):
            sys.exit("the harness wrote no saved league")
        print(f"league.dat: {os.path.getsize(path)} bytes", flush=True)
        return path

    def open_league(self, path):
        opener = self.menus()
        self.h.send_all([("clean", 0), ("skatseed", self.args.seeds[0])])
        opener.choose(sg.OPEN)
        opener.type_path(sg.windows_path(path), "File > Open of the saved league")
        return self.rest(lambda s: s["skat"][0] in (ss.NO_GAME, ss.DEAL, ss.OVER),
                         "the league's table after File > Open")

    # ---- the series windows ----------------------------------------------------------------

    def window_texts(self, item, slot, header, what):
        """The texts the window of the Windows menu's item draws when it opens, by rows from
        top to bottom; the window is closed again after."""
        if self.side_window(slot):
            self.h.send("close", slot)
            th.wait_windows(self.h, lambda v: self.side_window(slot) is None or None, f"{what}: closed first")
        mark = self.text_mark_of(slot)
        self.menus().choose(item, WINDOWS_MENU)
        th.wait_windows(self.h, lambda v: self.side_window(slot), f"{what} opened")
        self.h.wait_texts()
        end = time.time() + 10
        rows = []
        while time.time() < end:
            rows = self.texts(mark, slot)
            if rows:
                break
            time.sleep(0.2)
        self.h.send("close", slot)
        th.wait_windows(self.h, lambda v: self.side_window(slot) is None or None, f"{what} closed")
        # The window's last drawing: from its last header on.
        heads = [i for i, t in enumerate(rows) if t["text"].strip() == header]
        rows = rows[heads[-1]:] if heads else rows
        lines = {}
        for t in rows:
            lines.setdefault(t["box"][3], []).append(t)
        shown = [[t["text"].strip() for t in sorted(lines[y], key=lambda t: t["box"][0])] for y in sorted(lines)]
        print(f"{what}: {shown}", flush=True)
        return shown

    def pairing_status(self, what):
        shown = self.window_texts(PAIRINGS, PAIRINGS_SLOT, PAIRINGS_HEADER, what)
        texts = [t for line in shown for t in line]
        return shown, [t for t in texts if t in (IN_GAME, PLAYED, "open")]

    # ---- the game --------------------------------------------------------------------------

    def play_game(self):
        # The director deals at the player's table as the league opens.
        self.claimed = None
        s = self.rest(lambda s: s["skat"][0] != ss.DEAL or ss.usable(s, ss.PASS) or ss.usable(s, ss.TAKE_SKAT)
                      or ss.usable(s, ss.HOLD), "the auction reaches the player")
        shown, status = self.pairing_status("the pairings during the game")
        check(status == [IN_GAME], f"the pairing during the game shows {status}, not [{IN_GAME!r}]: {shown}")
        count = s["skseries"][0]
        s = self.auction(s)
        if s["skseries"][0] != count or (s["skat"][0] in (ss.NO_GAME, ss.OVER) and not s["skseries"][4]):
            print("the game was passed", flush=True)
            return None
        if s["skat"][0] == ss.DECLARE:
            s = self.declare(s)
        tricks = []
        if s["skat"][0] == ss.PLAY:
            tricks, s = self.play(s)
        declarer, word, bid = s["skseries"][2], s["skseries"][3], s["skseries"][6]
        claim = None if len(tricks) == 10 else self.claimed
        ref = ss.reference(s["skdeal"], declarer, word, bid, tricks, claim)
        print(f"the game: declarer {declarer} word {word:#x} bid {bid}: {ref}", flush=True)
        return declarer, ref

    # ---- the run ---------------------------------------------------------------------------

    def run(self):
        h = self.h
        th.answer_startup_notes(h)
        th.choose_new_game(h, "Skat")
        h.wait(lambda s: "skat" in s, "the Skat table")
        h.send("size", self.size)
        h.wait(lambda s: "skat" in s and s["size"][0] == self.size, f"the Skat table at size {self.size}")
        path = self.write_league()
        self.rest(lambda s: True, "the table after the league was saved")
        s = self.open_league(path)
        print(f"opened: skat {s['skat']} skseries {s['skseries']} director {s.get('director')} "
              f"{[s.get(f'dirtable{i}') for i in range(3)]}", flush=True)
        game = self.play_game()
        if not game:
            sys.exit("the league's game was passed: choose another seed")
        declarer, ref = game
        s = self.rest(lambda s: s["skat"][0] in (ss.OVER, ss.NO_GAME), "the table after the game")
        # The points each seat takes from the game by the official rules: the declarer's value.
        totals = [ref["value"] if seat == declarer else 0 for seat in range(3)]
        # Continue: the seat says it has seen the end, the director books the pairing's last
        # game and ends the pairing.
        check(ss.usable(s, ss.CONTINUE), "no Continue after the league's game")
        self.click_item(s, ss.CONTINUE)
        self.answer_box(PAIRING_ENDED, "OK")
        self.h.wait(lambda t: t["director"][2] == 0 or t["dirtable0"][1] == PAIRING_DONE,
                    "the director ends the pairing", timeout=30)
        shown, status = self.pairing_status("the pairings after the game")
        check(status == [PLAYED], f"the pairing after the game shows {status}, not [{PLAYED!r}]: {shown}")
        # The pairing's row names the seats in order, each with the points the table booked.
        pairing = next((t for line in shown for t in line if " - " in t), "")
        seats = [part.rsplit(" (", 1) for part in pairing.split(" - ")]
        self.names = [seat[0] for seat in seats]
        booked = [int(seat[1].rstrip(")")) if len(seat) == 2 and seat[1].rstrip(")").lstrip("-").isdigit() else None
                  for seat in seats]
        check(booked == totals, f"the pairing books {booked} to {self.names}, the rules {totals}")
        self.check_league_table(totals)
        self.next_pairing()
        self.next_game_day(totals)

    def check_league_table(self, totals):
        """The three players, each with one game and the points the game gave, by places."""
        names = self.seat_names()
        shown = self.window_texts(LEAGUE_TABLE, LEAGUE_SLOT, LEAGUE_HEADER, "the league table")
        rows = [line for line in shown[1:] if len(line) == 6]
        check([r[1] for r in rows if r[1] in names] and sorted(r[1] for r in rows) == sorted(names),
              f"the league table shows {[r[1] for r in rows]}, not the players {names}")
        for row in rows:
            if row[1] not in names:
                continue
            seat = names.index(row[1])
            check(row[3] == "1" and row[4] == str(totals[seat]),
                  f"the league table shows {row[1]} with {row[3]} games and {row[4]} points, "
                  f"not 1 game and {totals[seat]}")
        points = [int(r[4]) for r in rows if r[4].lstrip("-").isdigit()]
        check(points == sorted(points, reverse=True), f"the league table is not by points: {rows}")
        check(rows and rows[0][0] == "1", f"the league table's first row is not place 1: {rows}")

    def seat_names(self):
        return self.names

    def next_pairing(self):
        """Game > Next Pairing: the league holds no further pairing."""
        self.menus().choose(NEXT_PAIRING, GAME_MENU)
        self.answer_box(NO_PAIRING, "OK")
        print("Next Pairing: no new pairing", flush=True)

    def next_game_day(self, totals):
        """Game > Next Game Day, confirmed: the league ends with "The End" by places."""
        names = self.seat_names()
        self.menus().choose(NEXT_GAME_DAY, GAME_MENU)
        self.answer_box(GAME_DAY_QUESTION, "OK")
        box = th.wait_windows(self.h, lambda v: next((w for w in v["windows"] if w["title"].startswith(THE_END)), None),
                              f'"{THE_END}" after the last game day', timeout=30)
        order = [text for _, _, text in sorted((c["rect"][1], c["rect"][0], c["text"].strip()) for c in box["controls"]
                                               if c["kind"] == "Static" and c["text"].strip())]
        expected = [name for _, name in sorted(zip(totals, names), key=lambda p: -p[0])]
        print(f'"{THE_END}": {order}; the totals {totals} of {names}', flush=True)
        check(sorted(order) == sorted(names), f'"{THE_END}" names {order}, not the league\'s players {names}')
        check(order[:1] == expected[:1], f'"{THE_END}" shows {order}, not by the totals {totals} of {names}')
        ok = next((c for c in box["controls"] if c["kind"] == "Button" and c["text"].replace("&", "") == "OK"), None)
        if check(ok is not None, f'"{THE_END}" has no OK'):
            self.click_box_until(centre(ok["rect"]), lambda v: not any(w["title"].startswith(THE_END) for w in v["windows"]),
                                 f'"{THE_END}" closed by OK')


def main():
    parser = th.harness_arguments(__doc__.splitlines()[0])
    parser.add_argument("--size", type=int, default=0)
    parser.add_argument("--seeds", type=lambda t: [int(v) for v in t.split(",") if v], default=list(SEEDS))
    args = parser.parse_args()
    th.run_harness(args, lambda harness: League(harness, args).run(), tick=None, startup_notes=False,
                   left_over=(".txt", ".png", ".tmp", ".dat"))


if __name__ == "__main__":
    main()
