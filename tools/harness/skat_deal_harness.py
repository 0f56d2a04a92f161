#!/usr/bin/env python3
"""Skat by real X input on the harness program: Manual Deal by drag, and the table's layout in
every phase of a game.

Manual Deal: the player opens the Skat table (File > New..., table size 2); the harness deals
fixed hands (skatdeal 1: dealer 1, the auction waits for the human). Windows > Manual Deal...
opens the window by clicks; its places must hold the deal as dealt, the grid empty, and every
place must show a card. Cards are then swapped between seats by real drags (a place's card into
the grid, another seat's card into the emptied place, the grid card into that seat's place), the
first leader is picked in the list, and OK replays: the new deal must hold exactly the laid
cards, the player's hand the first ten, and the dealer must be the seat before the leader.

Layout: a game is then dealt again (skatdeal 2: the human forehand holds a Grand hand) and
played by clicks. In each phase the table shows (no game, auction, declaration, play with the
human to play, a trick waiting for Put Away, game over) a screenshot is kept in the work folder
and the published places are checked: every shown card (the hand as one fan, each trick card,
the skat), every shown control and every text of the latest paint lies inside the client area,
none overlaps another, and every card's place shows a card (its pixels are not the backdrop's).
"""
import os
import sys
import time

TOOLS = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, TOOLS)
import table_harness as th  # noqa: E402
import skat_game_harness as sgh  # noqa: E402

check = th.check

NO_GAME, AUCTION, DECLARATION, PLAY, GAME_OVER = 0, 1, 2, 3, 4
WINDOWS_MENU, MENU_MANUAL_DEAL = 3, 807
DEAL_SLOT = 12
LEADER_LIST = 207
FIRST_PLACE = 101
# The swaps laid by drag: (place a, place b) in the pane's numbering (seat s owns places 10 s to
# 10 s + 9, the skat 30 and 31).
SWAPS = [(0, 10), (25, 31)]
CHOSEN_LEADER = 0
TEXT_LEADING = 1
# A card place shows a card when this share of its pixels differs from the backdrop.
CARD_INK = 0.8
# The table's buttons (Continue, Raise, Pass, Put Away, Play, Take Skat, Hand, Hold, Declare).
BUTTONS = (201, 202, 203, 205, 206, 212, 213, 214, 215)


def is_card(c):
    return 1 <= c <= 32


def union(rects):
    return [min(r[0] for r in rects), min(r[1] for r in rects), max(r[2] for r in rects), max(r[3] for r in rects)]


def area(r):
    return max(0, r[2] - r[0]) * max(0, r[3] - r[1])


class DealRun:
    """The Manual Deal window, driven by clicks and drags."""

    def __init__(self, harness):
        self.h = harness

    def pane(self, s):
        return s if "mdplaced" in s and "side12" in s else None

    def screen_point(self, s, rect):
        x, y = th.centre(rect)
        return s["side12"][1] + x, s["side12"][2] + y

    def free_cell(self, s):
        """A shown grid cell without a card."""
        first, count = (0, 32) if s["mdeal"][0] else (s["mdeal"][1] * 8, 8)
        for i in range(first, first + count):
            if s["mdgrid"][i] == 0:
                return i
        sys.exit("no free grid cell shown")

    def move(self, s, source, target, what):
        """Drags the card on source ("place", k) or ("cell", i) onto target; waits until it
        lies there."""
        def rect(where):
            kind, index = where
            return s[f"md{kind}{index}"]

        def cards(t, kind):
            return t["mdplaced"] if kind == "place" else t["mdgrid"]

        card = cards(s, source[0])[source[1]]
        check(is_card(card), f"{what}: a card at {source}")
        self.h.drag(self.screen_point(s, rect(source)), self.screen_point(s, rect(target)), steps=6)
        return self.h.wait(lambda t: self.pane(t) and cards(t, target[0])[target[1]] == card
                           and cards(t, source[0])[source[1]] == 0, f"{what}: card {card} moved to {target}", 15)

    def swap(self, s, a, b):
        what = f"places {a} and {b} swapped by drag"
        cell = self.free_cell(s)
        s = self.move(s, ("place", a), ("cell", cell), what)
        s = self.move(s, ("place", b), ("place", a), what)
        return self.move(s, ("cell", cell), ("place", b), what)

    def keep_screenshot(self, name):
        """The screen now, kept in the work folder under the name."""
        self.h.screenshot()
        os.replace(os.path.join(self.h.args.work, f"shot{self.h.shots}.png"),
                   os.path.join(self.h.args.work, f"manual-deal-{name}.png"))
        return th.Screen(os.path.join(self.h.args.work, f"manual-deal-{name}.png"))

    def check_shown(self, s, dealt):
        """The window shows the deal as dealt: the places hold it, the player's hand among them,
        the grid is empty, and each place shows a card on the white window."""
        check(s["mdeal"][2] == 1 and s["mdeal"][3] == 32, f"Manual Deal: small cards loaded, 32 cards ({s['mdeal']})")
        check(s["mdplaced"] == dealt, f"Manual Deal: the places {s['mdplaced']} hold the deal {dealt}")
        hand = [c for c in s["skhand"] if is_card(c)]
        check(sorted(hand) == sorted(s["mdplaced"][:10]), f"Manual Deal: the first row {s['mdplaced'][:10]} is the hand {hand}")
        check(not any(s["mdgrid"]), f"Manual Deal: the grid is empty ({s['mdgrid']})")
        screen = self.keep_screenshot("opened")
        origin = s["side12"][1:3]
        width, height = s["side12"][3:5]
        for k in range(32):
            r = s[f"mdplace{k}"]
            check(0 <= r[0] < r[2] <= width and 0 <= r[1] < r[3] <= height,
                  f"Manual Deal: place {k} at {r} lies inside the window's client area {width} x {height}")
            pixels = [screen.at(origin[0] + x, origin[1] + y) for y in range(r[1], r[3]) for x in range(r[0], r[2])]
            inked = sum(1 for p in pixels if p != (255, 255, 255))
            check(pixels and inked >= len(pixels) // 2, f"Manual Deal: place {k} at {r} shows a card ({inked} of {len(pixels)} pixels inked)")

    def check_buttons_clear(self, s):
        """OK, Cancel and Reset stand inside the window, apart from every grid cell shown."""
        window = self.dialog()
        check(window is not None, "Manual Deal: the window is listed")
        if not window:
            return
        origin = s["side12"][1:3]
        width, height = s["side12"][3:5]
        client = [origin[0], origin[1], origin[0] + width, origin[1] + height]
        first, count = (0, 32) if s["mdeal"][0] else (s["mdeal"][1] * 8, 8)
        cells = [[r[0] + origin[0], r[1] + origin[1], r[2] + origin[0], r[3] + origin[1]]
                 for r in (s[f"mdcell{i}"] for i in range(first, first + count))]
        for text in ("OK", "Cancel", "Reset"):
            button = next((c for c in window["controls"] if c["kind"] == "Button"
                           and c["text"].replace("&", "") == text), None)
            check(button is not None, f"Manual Deal: no {text} button")
            if not button:
                continue
            r = button["rect"]
            check(client[0] <= r[0] and r[2] <= client[2] and client[1] <= r[1] and r[3] <= client[3],
                  f"Manual Deal: {text} at {r} lies outside the window's client area {client}")
            over = [c for c in cells if th.intersects(r, c)]
            check(not over, f"Manual Deal: {text} at {r} lies over the grid's cells {over}")

    def dialog(self):
        view = th.read_windows(self.h)
        return next((w for w in view["windows"] if w["slot"] == DEAL_SLOT), None) if view else None

    def control(self, kind, text=None):
        window = th.wait_windows(self.h, lambda v: next((w for w in v["windows"] if w["slot"] == DEAL_SLOT), None),
                                 "the Manual Deal window")
        for c in window["controls"]:
            if c["kind"] == kind and (text is None or c["text"].replace("&", "") == text):
                return c
        sys.exit(f"the Manual Deal window has no {kind} {text or ''}: {window['controls']}")

    def choose_leader(self, leader):
        """The first leader by real input: the list opened by a click, Home and Down keys, Return."""
        combo = self.control("ComboBox")
        self.h.click(*th.centre(combo["rect"]))
        time.sleep(0.4)
        self.h.key("Home")
        for _ in range(leader):
            self.h.key("Down")
        self.h.key("Return")
        time.sleep(0.3)

    def run(self):
        s = self.h.send("skatdeal", 1)
        s = self.h.wait(lambda t: t["skat"][0] == AUCTION and sgh.game(t)["dealer"] == 1 and sgh.game(t)["waits"] == 0,
                        "deal 1 dealt")
        dealt = s["skdeal"]
        th.click_menu(self.h, WINDOWS_MENU, MENU_MANUAL_DEAL, "Windows > Manual Deal...")
        s = self.h.wait(self.pane, "the Manual Deal window", 30)
        self.h.drawn()
        s = self.h.wait(self.pane, "the Manual Deal window")
        self.check_shown(s, dealt)
        self.check_buttons_clear(s)

        expected = list(dealt)
        for a, b in SWAPS:
            s = self.swap(s, a, b)
            expected[a], expected[b] = expected[b], expected[a]
        check(s["mdplaced"] == expected and not any(s["mdgrid"]),
              f"Manual Deal: after the drags the places hold {s['mdplaced']}, not {expected}")
        self.keep_screenshot("laid")
        self.choose_leader(CHOSEN_LEADER)
        self.h.click(*th.centre(self.control("Button", "OK")["rect"]))
        dealer = (CHOSEN_LEADER + 2) % 3
        s = self.h.wait(lambda t: "side12" not in t and t["skat"][0] in (AUCTION, DECLARATION, PLAY)
                        and sgh.game(t)["waits"] == 0, "the laid deal replayed", 60)
        check(s["skdeal"] == expected, f"the replayed deal {s['skdeal']} is the laid one {expected}")
        hand = [c for c in s["skhand"] if is_card(c)]
        check(sorted(hand) == sorted(expected[:10]), f"the player's hand {hand} is the first row laid {expected[:10]}")
        check(sgh.game(s)["dealer"] == dealer,
              f"the dealer is seat {sgh.game(s)['dealer']}, not {dealer}, the seat before leader {CHOSEN_LEADER}")
        print("manual deal replayed:", s["skdeal"], "dealer", sgh.game(s)["dealer"], flush=True)


class LayoutRun(sgh.Run):
    """A game by clicks with the table's layout checked in each phase."""

    def __init__(self, harness):
        super().__init__(harness)
        self.seen = []

    def read_texts(self):
        """The texts drawn into the table lately: (number, box, text)."""
        self.h.wait_texts()
        with open(os.path.join(self.h.args.work, "texts.txt"), encoding="latin-1") as f:
            rows = [line.rstrip("\n").split("\t") for line in f if line.strip()]
        return [(int(r[0]), [int(v) for v in r[3].split()], r[4].strip()) for r in rows
                if len(r) >= 5 and int(r[1]) in (0, -1)]

    def shown_texts(self):
        """The texts of one whole paint of the table, asked for now: (box, text)."""
        before = max([n for n, _, _ in self.read_texts()], default=0)
        self.h.send("skredraw", 0)
        # A text written again in its box (the clock ticking on) replaces the one before.
        latest = {}
        for n, box, text in self.read_texts():
            if n > before and text and area(box) > 0:
                latest[tuple(box)] = text
        # A text's cell holds a row of leading above and below its ink: lines written one
        # pixel closer than the cell's height stand apart.
        return [([b[0], b[1] + TEXT_LEADING, b[2], b[3] - TEXT_LEADING], text) for b, text in latest.items()]

    def elements(self, s):
        """The shown cards, controls and texts: (name, rectangle, is a card)."""
        phase = s["skat"][0]
        shown = []
        if phase in (AUCTION, DECLARATION, PLAY):
            held = [s[f"skhand{i}"] for i in range(10) if is_card(s["skhand"][i])]
            if held:
                # The hand is one fan: its cards overlap by design.
                shown.append(("hand", union(held), False))
                shown += [(f"hand card {i}", s[f"skhand{i}"], True) for i in range(10)
                          if is_card(s["skhand"][i]) and i == max(j for j in range(10) if is_card(s["skhand"][j]))]
        if phase == PLAY:
            shown += [(f"trick card {i}", s[f"sktrick{i}"], True) for i in range(3) if s["sktrickcards"][i]]
        if phase == DECLARATION and not s["skseries"][5]:
            shown += [(f"skat card {i}", s[f"skskat{i}"], True) for i in range(2) if s["skskatcards"][i]]
        for n in range(201, 216):
            v = s.get(f"skitem{n}")
            if v and v[0] == 1 and area(v[3:7]) > 0:
                shown.append((f"control {n}", v[3:7], False))
        shown += [(f'text "{text}"', box, False) for box, text in self.shown_texts()]
        return shown

    def check_layout(self, s, what):
        """The screenshot of a phase kept; every shown thing inside the client, none over
        another; each card's place shows a card."""
        self.seen.append(what)
        shown = self.elements(s)
        screen = self.h.screenshot()
        os.replace(os.path.join(self.h.args.work, f"shot{self.h.shots}.png"),
                   os.path.join(self.h.args.work, f"phase-{len(self.seen)}-{what}.png"))
        client = s["client"]
        names = [name for name, _, _ in shown]
        print(f"{what}: {len(shown)} shown: {names}", flush=True)
        # The hand's fan stands for its cards in the overlap test; its top card is only looked at.
        solid = [(n, r) for n, r, card in shown if not n.startswith("hand card")]
        for name, r in solid:
            check(0 <= r[0] < r[2] <= client[2] and 0 <= r[1] < r[3] <= client[3],
                  f"{what}: {name} at {r} lies inside the client area {client[2]} x {client[3]}")
        for i, (a, ra) in enumerate(solid):
            for b, rb in solid[i + 1:]:
                check(not th.intersects(ra, rb), f"{what}: {a} at {ra} overlaps {b} at {rb}")
        backdrop = self.h.picture(s["background"][0])
        origin = s["origin"]
        self.check_buttons(s, what, screen, backdrop)
        for name, r, card in shown:
            if not card:
                continue
            differ = total = 0
            for y in range(r[1], r[3]):
                for x in range(r[0], r[2]):
                    if 0 <= y < len(backdrop) and 0 <= x < len(backdrop[0]):
                        total += 1
                        differ += screen.at(origin[0] + x, origin[1] + y) != backdrop[y][x]
            check(total > 0 and differ >= CARD_INK * total,
                  f"{what}: {name} at {r} shows a card ({differ} of {total} pixels off the backdrop)")

    def check_buttons(self, s, what, screen, backdrop):
        """A shown button draws its picture and caption while the player may press it, and is
        not there while disabled: its place shows the table's cloth."""
        origin = s["origin"]
        for n in BUTTONS:
            v = s.get(f"skitem{n}")
            if not v or v[0] != 1 or area(v[3:7]) == 0:
                continue
            r = v[3:7]
            same = total = 0
            for y in range(r[1], r[3]):
                for x in range(r[0], r[2]):
                    if 0 <= y < len(backdrop) and 0 <= x < len(backdrop[0]):
                        total += 1
                        same += screen.at(origin[0] + x, origin[1] + y) == backdrop[y][x]
            if v[1]:
                check(total > 0 and same < total // 2,
                      f"{what}: button {n} at {r} is active but shows the cloth ({same} of {total} pixels)")
            else:
                check(total > 0 and same >= CARD_INK * total,
                      f"{what}: button {n} at {r} is disabled but covers the cloth ({same} of {total} pixels)")

    def put_away(self, s):
        """Put Away by its button: a right click that came late would start the next deal."""
        published = s["published"][0]
        self.press(s, sgh.PUT_AWAY, "Put Away")
        self.h.wait(lambda t: t["published"][0] > published + 1, "the trick put away")

    def play_watching(self, what):
        """The game played by clicks; the first time the human is to play and the first time a
        trick waits for Put Away, the layout is checked."""
        looked = set()
        end = time.time() + 150
        while time.time() < end:
            s = self.h.state()
            if not s or not self.at_rest(s):
                time.sleep(0.05)
                continue
            if s["skat"][0] != PLAY:
                return s
            trick, g = s["sktrickcards"], sgh.game(s)
            if all(trick) and self.item(s, sgh.PUT_AWAY)["active"]:
                if "trick" not in looked:
                    looked.add("trick")
                    self.check_layout(s, "trick-waiting")
                self.put_away(s)
                continue
            if g["toplay"] != 0 or trick[0]:
                time.sleep(0.05)
                continue
            if "play" not in looked:
                looked.add("play")
                self.check_layout(s, "play")
                s = self.h.state()
            hand = s["skhand"]
            c = sgh.legal_cards(hand, trick, g["word"])[0]
            self.h.click(*self.card_point(s, hand.index(c)))
            self.h.wait(lambda t: c not in t["skhand"] or t["skat"][0] != PLAY, f"{what}: card {c} played")
        sys.exit(f"{what}: the game did not end")

    def run(self):
        s = self.h.send("skatdeal", 2)
        s = self.h.wait(lambda t: t["skat"][0] == AUCTION and sgh.game(t)["dealer"] == 2 and self.at_rest(t), "deal 2 dealt")
        self.check_layout(s, "auction")
        s = self.bid_until_won(s, "deal 2")
        self.check_layout(s, "auction-won")
        self.press(s, sgh.HAND, "deal 2: Hand")
        s = self.h.wait(lambda t: t["skat"][0] == DECLARATION and self.at_rest(t), "deal 2: the hand kept")
        self.check_layout(s, "declaration")
        self.choose_row(s, sgh.GAME_LIST, sgh.GRAND_ROW, "deal 2: the game list")
        time.sleep(0.3)
        s = self.settle("deal 2: Grand chosen")
        self.press(s, sgh.DECLARE_HAND, "deal 2: declare the hand game")
        self.h.wait(lambda t: t["skat"][0] == PLAY, "deal 2: play of the hand game")
        s = self.play_watching("deal 2")
        check(s["skat"][0] == GAME_OVER, f"deal 2: the game's end in phase {s['skat'][0]}")
        s = self.h.wait(lambda t: t["skat"][0] == GAME_OVER and self.at_rest(t), "deal 2: the game's end")
        self.check_layout(s, "game-over")
        check(len(self.seen) == 7, f"the layout checked in every phase: {self.seen}")


def run(harness):
    for word, value in (("click", 1), ("putaway", 0), ("delay", 0)):
        harness.send(word, value)
    th.choose_new_game(harness, "Skat")
    harness.wait(lambda t: "skat" in t and "skgame" in t, "the Skat table")
    harness.send("size", 2)
    layout = LayoutRun(harness)
    s = harness.wait(lambda t: t["skat"][0] == NO_GAME, "the Skat table before a deal")
    layout.check_layout(s, "no-game")
    DealRun(harness).run()
    layout.run()


def main():
    th.run_harness(th.harness_arguments(__doc__.splitlines()[0]).parse_args(), run)


if __name__ == "__main__":
    main()
