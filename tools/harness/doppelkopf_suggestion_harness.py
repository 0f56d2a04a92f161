#!/usr/bin/env python3
"""Ctrl+H and Return at every turn of seeded Doppelkopf games, by real X input on the harness program.

The player closes the Schafkopf table, picks Doppelkopf in File > New..., and plays several deals
of the random deck (each dealt from a seed of its own), animation on and a card chosen by a
press (not played by it): Pass and Continue to the reservations, No to every yes/no question.
At each of the human's turns Game > Suggestion by Ctrl+H frames a card, and Return must play that
very card: the framed card must be one of the hand's cards the rules allow now, framed at its own
place of the hand, and after Return it is the human's card of the trick. The turns go through
what a player does between the two keys or before them, in turn: nothing, a change of the table
size before Ctrl+H or between Ctrl+H and Return, a message box (Game > Give Up, answered Cancel)
before or between them, the Score window opened by its key and closed by its close box, a press on another
card that chooses it without playing it. The tricks are put away by a right click.
The Last Trick window, opened by Ctrl+2 as each deal begins, stays open: before play and during
the first trick it shows four empty places, later the deal's trick before the current one (by
the trick record the table published), never a card of an earlier deal.
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import doppelkopf_game_harness as dgh  # noqa: E402
import table_harness as th  # noqa: E402

check = th.check

NO_GAME, DEAL, BIDDING, PLAY, GAME_OVER, SPECIAL = 0, 1, 2, 3, 4, 6
CONTINUE, PASS, PLAY_BUTTON, YES_NO_CONTINUE, NO = 100, 101, 109, 110, 111
MENU_GIVE_UP, MENU_NEW_DEAL = 1207, 1204
GIVE_UP_QUESTION = "Do you really want to give up the game?"
LAST_TRICK, SCORE = 1, 3
SEEDS = (11, 29, 47, 83)
# What the player does around Ctrl+H and Return, one a turn in turn.
DOINGS = ("nothing", "size before", "size between", "box before", "box between", "score", "press another")


def item(s, number):
    values = s.get(f"dkitem{number}")
    return values if values and values[0] and values[1] else None


class Run(dgh.Game):
    # A game of twelve tricks with the animations: each card may wait for them.
    GAME_SECONDS = 400
    CARD_SECONDS = 30

    def __init__(self, harness):
        super().__init__(harness)
        self.turns = 0
        self.size_now = 2
        self.dealt = 12
        self.done = {}

    # ---- Boxes and the questions before play --------------------------------------------------

    def answer_boxes(self, view=None):
        """Every box of the table answered: a question by Cancel or No, a note by OK."""
        view = view or th.read_windows(self.h)
        if not view:
            return
        for window in view["windows"]:
            if window["kind"] != "#32770" or window.get("slot", -1) >= 0:
                continue
            buttons = {c["text"].replace("&", ""): c for c in window["controls"] if c["kind"] == "Button"}
            for name in ("Cancel", "No", "OK"):
                if name in buttons:
                    self.h.click(*th.centre(buttons[name]["rect"]))
                    time.sleep(0.3)
                    return

    def answer_questions(self):
        """Until play: Pass and Continue to the reservations, No and Continue to the rest. The
        Last Trick window opens at the first question (unless it is open)."""
        end = time.time() + 120
        while time.time() < end:
            self.answer_boxes()
            s = self.state()
            phase = s["dkphase"][0]
            if phase in (DEAL, BIDDING) and self.at_rest(s) and not self.side(s, LAST_TRICK):
                self.toggle("ctrl+2", LAST_TRICK, True, "Last Trick by Ctrl+2 at the new deal")
                s = self.state()
            self.last_trick_shown(s, f"seed {self.seed}: before play")
            if phase in (PLAY, GAME_OVER) and self.at_rest(s):
                self.dealt = sum(1 for v in s["dkrow"] if v)
                return s
            if not self.at_rest(s):
                time.sleep(0.1)
                continue
            for number in ((PASS, CONTINUE) if phase == DEAL else (NO, YES_NO_CONTINUE, PLAY_BUTTON)):
                rect = item(s, number)
                if rect:
                    self.h.click(*self.point(s, rect[3:7]))
                    time.sleep(0.3)
                    break
            else:
                time.sleep(0.1)
        sys.exit("the deal never came to play")

    # ---- The turns ----------------------------------------------------------------------------

    def change_size(self):
        self.size_now = (self.size_now + 1) % 3
        self.h.send("size", self.size_now)
        # The size's preparation sets the card delay and Put Away; the run's own come back.
        self.h.send_all([("anim", 1), ("putaway", 0), ("click", 0)])
        self.h.wait(lambda s: s["size"][0] == self.size_now and self.at_rest(s), f"size {self.size_now}")
        self.h.drawn()

    def message_box(self):
        self.menu(dgh.GAME_MENU, MENU_GIVE_UP, "Game > Give Up")
        th.answer_box(self.h, GIVE_UP_QUESTION, "Cancel")
        self.keys_to_table(self.state())

    def toggle(self, key, slot, opened, what):
        self.h.key(key)
        self.h.wait(lambda s: bool(self.side(s, slot)) == opened, what)
        self.keys_to_table(self.state())

    def last_trick_shown(self, t, what):
        """The Last Trick window shows this deal's trick before the current one, or nothing."""
        if not self.side(t, LAST_TRICK) or "lasttrick" not in t:
            return
        expected = [0, 0, 0, 0]
        if t["dkphase"][0] == GAME_OVER:
            return
        if t["dkphase"][0] == PLAY:
            number = t["dktricks"][0]
            # The human's cards tell how many tricks of this deal are complete (a full trick
            # waiting to be put away may count already).
            held = sum(1 for v in t["dkrow"] if v)
            done = self.dealt - held - (1 if t["dkturn"][1] else 0)
            check(number - 1 in (done, done + 1), f"{what}: trick number {number} with {held} cards held")
            if number >= 2:
                record = t["dktricks"][1 + 6 * (number - 2):5 + 6 * (number - 2)]
                expected = [th.picture_code(c) if c else 0 for c in record]
        check(t["lasttrick"] == expected, f"{what}: Last Trick shows {t['lasttrick']}, not {expected}")

    def put_away(self, s):
        """A right click on the status bar puts the finished trick away."""
        self.put += 1
        trick = s["dktricks"][0]
        bar = s["statusbar"]
        self.h.click(s["origin"][0] + bar[0] + 4, s["origin"][1] + (bar[1] + bar[3]) // 2, button=3)
        end = time.time() + 10
        while time.time() < end:
            self.answer_boxes()
            t = self.state()
            if t["dkphase"][0] != PLAY or t["dktricks"][0] != trick or not all(t["dkturn"][1:5]):
                self.last_trick_shown(t, f"seed {self.seed}: after trick {trick}")
                return
            time.sleep(0.1)

    def press_another(self, s):
        """A press on a card the suggestion will not name chooses it (a press does not play)."""
        cards = [c for c in s["dkrow"] if c]
        if len(set(cards)) < 2:
            return
        place = next(i for i, c in enumerate(s["dkrow"]) if c and c != cards[-1])
        self.h.click(*self.card_point(s, place))
        self.h.wait(lambda t: t["dkselection"][0] == s["dkrow"][place], "the pressed card chosen")

    def framed(self, t):
        """The framed card and its place of the hand, or (0, None)."""
        card, rect = t["dkselection"][0], t["dkselection"][1:5]
        for place, held in enumerate(t["dkrow"]):
            if held == card and t[f"dkown{place}"] == rect:
                return card, place
        return card, None

    def play_one(self, s):
        doing = DOINGS[(self.turns + self.games) % len(DOINGS)]
        self.turns += 1
        what = f"seed {self.seed} trick {s['dktricks'][0]} ({doing})"
        before = sum(1 for v in s["dkrow"] if v)
        self.last_trick_shown(s, what)
        if doing == "size before":
            self.change_size()
        elif doing == "box before":
            self.message_box()
        elif doing == "score":
            self.toggle("ctrl+4", SCORE, True, "Score by Ctrl+4")
        elif doing == "press another":
            self.press_another(s)
        self.h.key("ctrl+h")
        # The suggestion's notes (an announcement to make, the rest claimed) come first.
        end = time.time() + 15
        while time.time() < end:
            self.h.drawn()
            view = th.read_windows(self.h)
            if not any(w["kind"] == "#32770" and w.get("slot", -1) < 0 for w in view["windows"]):
                break
            self.answer_boxes(view)
        card, place = self.framed(self.state())
        t = self.state()
        if not check(place is not None, f"{what}: Ctrl+H framed no card at its place: {t['dkselection']}"):
            sys.exit(1)
        check(card in t["dklegal"], f"{what}: the suggested card {card} is not one the rules allow {t['dklegal']}")
        if doing == "size between":
            self.change_size()
        elif doing == "box between":
            self.message_box()
        self.h.key("Return")
        end = time.time() + self.CARD_SECONDS
        while time.time() < end:
            self.answer_boxes()
            t = self.state()
            if sum(1 for v in t["dkrow"] if v) < before:
                check(t["dkturn"][1] == card, f"{what}: Return played {t['dkturn'][1]}, the framed card was {card}")
                self.done[doing] = self.done.get(doing, 0) + 1
                break
            time.sleep(0.1)
        else:
            check(False, f"{what}: Return did not play the framed card {card} "
                         f"(chosen {t['dkselection']}, row {t['dkrow']})")
            sys.exit(1)
        self.last_trick_shown(self.state(), what)
        if doing == "score":
            # Ctrl+4 brings an open Score to the front: it closes as by its close box.
            self.h.send("close", SCORE)
            self.h.wait(lambda s: not self.side(s, SCORE), "Score closed")
            self.keys_to_table(self.state())

    # ---- The run ------------------------------------------------------------------------------

    def run(self):
        self.h.send("dkseries", 99)
        self.h.send_all([("putaway", 0), ("click", 0), ("anim", 1)])
        self.open_doppelkopf()
        self.games = 0
        for seed in SEEDS:
            self.seed = seed
            self.h.send("skatseed", seed)
            s = self.state()
            if self.games == 0:
                self.h.click(*self.point(s, s["bounds"]))
            else:
                self.menu(dgh.GAME_MENU, MENU_NEW_DEAL, "Game > New Deal")
            s = self.answer_questions()
            if s["dkphase"][0] == PLAY:
                s = self.play()
            check(s["dkphase"][0] != PLAY, f"seed {seed}: the game did not end")
            self.games += 1
        check(set(self.done) == set(DOINGS), f"turns done: {self.done}")
        print(f"{self.turns} turns by Ctrl+H and Return: {self.done}", flush=True)


def main():
    args = th.harness_arguments(__doc__.splitlines()[0], pictures=False).parse_args()
    th.run_harness(args, lambda harness: Run(harness).run(), startup_notes=False)


if __name__ == "__main__":
    main()
