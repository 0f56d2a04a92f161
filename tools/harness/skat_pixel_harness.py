#!/usr/bin/env python3
"""The Skat table as a player sees it, checked pixel for pixel (tools/harness/pixel_check.py).

One program start. At each table size in turn (2, 0, 1) a whole Skat game is dealt (the fixed
deal in which the human middlehand wins the auction), bid by Raise, the bid list and Hold, the
skat taken up and two cards laid away, Clubs declared and played to its end; the run also lays
a hand game's declaration out at the large size. After the deal, the skat taken up, each card
marked, each card played, a card that does not follow suit and its refusal, the suggestion
(Ctrl+H), every Put Away and the end of the game, the screen must show every card the human
holds whole at its place as the build's own picture of that card (the skat's two places too
while they are the player's), no card at a place that holds none, the trick exactly as the
controller holds it, and every box inside the main window. Besides the cards:
- a third card clicked to lay away keeps the later of the two marks before it;
- in a hand game the greyed Hand box shows its tick, and the four announcement boxes lie
  inside the table apart from each other and from the cards;
- the status bar's bid value is drawn once: the strip it stands in holds the same pixels as
  the status bar drawn afresh with that value;
- in play every seat's plate shows its picture whole with a name on it, and the turn mark
  stands beside the plate of the seat to move and beside no other.
Then at each size with animation on, a whole game by mouse alone (Pass, then every card and
every Put Away by clicks), the same checks after every card and before and after every Put
Away, each screenshot kept in the work folder (mouseS-NNN-step.png): a card played leaves the
hand on the screen at once. In the large game the computer declarer claims the rest after the
second trick and the human declines (its open cards show no empty frame), in the middle one he
gives up; at each end no window lies over the result panel and Last Trick shows the game's last
trick. Last, the score list opened small and scrolled up by clicks on its bar: its rows read
back in order with no two texts over each other, and it shows what it shows when painted afresh.
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pixel_check as pc  # noqa: E402
import pixel_harness as ph  # noqa: E402
import skat_game_harness as sgh  # noqa: E402
import table_harness as th  # noqa: E402

check = th.check
game = sgh.game
AUCTION, DECLARATION, PLAY, GAME_OVER = sgh.AUCTION, sgh.DECLARATION, sgh.PLAY, sgh.GAME_OVER
HAND_BOX, OUVERT_BOX, SCHNEIDER_BOX, SCHWARZ_BOX = 207, 208, 209, 210
SIZES = (2, 0, 1)
# The tick the table draws in a checked announcement box (tools/generate/make_table_pictures.py).
TICK = (40, 110, 50)
WINDOWS_MENU, MANUAL_DEAL, LAST_TRICK, SCORE = 3, 807, 803, 805
LAST_TRICK_SLOT = 1
CONTINUE = 201


def engine_codes(cards):
    """The Skat controller publishes its cards in the deck's natural order (7, 8, 9, 10, Unter,
    Ober, King, Ace), which is already the picture number; the pixel check takes the engine's
    rank order and turns it into the picture number itself."""
    natural_to_engine = {th.picture_code(c): c for c in range(1, 33)}
    return [natural_to_engine.get(c, c) for c in cards]


def trick_places(s):
    """The trick's places by seat (the table keeps them as seats 1, 0, 2)."""
    return [s["sktrick1"], s["sktrick0"], s["sktrick2"]]


# Skat seat 2 sits on the four-seat layout's right plate (the harness publishes plates 0 to 3).
SKAT_PLATES = (0, 1, 3)
SCORE_SLOT, OPEN_CARDS_SLOTS = 3, (4, 5)
CLOSING_PICTURE = 1504


def covered_by(rect, boxes):
    return [b for b in boxes if th.intersects(rect, b)]


def seat_findings(harness, s, screen, boxes, what):
    """In play, every seat's plate with its name on it, and the turn mark beside the plate of the
    seat to move (none while a trick waits) and beside no other; the plates are not drawn in the
    auction, where they carry the bids, nor under the result panel at the end."""
    phase = s["skat"][0]
    if phase != PLAY:
        return []
    size = s["size"][0]
    origin = s["origin"]
    ids = th.WIDE_PLATE_IDS if size >= 2 else th.PLATE_IDS
    # The player box lies over the table until the next click.
    if s.get("box") and s["box"][0]:
        boxes = boxes + [s["box"][2:6]]
    # In the first trick the declarer's plate (and a Contra seat's) carries the game on the
    # wider second plate of the smaller tables.
    announced = {game(s)["declarer"]} if size < 2 and s["skseries"][7] == 1 else set()
    findings = []
    for seat, plate in enumerate(SKAT_PLATES):
        if seat in announced:
            continue
        rect = s[f"plate{plate}"]
        findings += pc.plate_findings(screen, origin, rect, harness.picture(ids[plate]),
                                      f"{what}: the plate of seat {seat}", covered_by(rect, boxes))
    marks = [s.get(f"turnmark{seat}") for seat in range(3)]
    marks = [m if m and not covered_by(m, boxes) else None for m in marks]
    to_move = game(s)["toplay"] if phase == PLAY else None
    findings += pc.turn_mark_findings(screen, origin, marks, to_move if to_move != -1 else None,
                                      harness.picture(th.TURN_ICON_ID), f"{what}: the turn mark")
    return findings


def closing_rect(harness, s):
    """The result panel: the closing picture centred at the bottom of the table picture."""
    rows = harness.picture(CLOSING_PICTURE)
    width, height = th.PANE_SIZES[s["size"][0]]
    w, h = len(rows[0]), len(rows)
    left = (width - w) // 2
    return [left, height - 6 - h, left + w, height - 6]


class SkatPixel(sgh.Run):
    def __init__(self, harness, pictures, size, label):
        super().__init__(harness)
        self.size = size
        self.looker = ph.Looker(harness, pictures, label)
        self.refused = False
        self.suggested = False

    # ---- looking ------------------------------------------------------------------------------

    def boxes(self, s):
        """The program's other windows over the table, in client coordinates."""
        o = s["origin"]
        rects = []
        for window in (th.read_windows(self.h) or {"windows": []})["windows"]:
            if window["kind"] == "#32770" and window.get("slot") not in (0, 16):
                r = window["rect"]
                rects.append([r[0] - o[0], r[1] - o[1], r[2] - o[0], r[3] - o[1]])
        return rects

    def look(self, step, selection=False):
        s = self.h.state()
        phase = s["skat"][0]

        def hand(s):
            cards = list(s["skhand"])
            if s["skat"][0] == PLAY and s["sktrickcards"][0]:
                # The card the human played lies in the trick: the hand no longer holds it.
                cards = [0 if c == s["sktrickcards"][0] else c for c in cards]
            if s["skat"][0] == DECLARATION and not game(s)["word"] & sgh.HAND_WORD:
                cards += s["skskatcards"]
            # A card marked for the skat carries the word "Skat" and a cross: not its bare picture.
            return engine_codes([0 if c in s["skmarks"] and s["skat"][0] == DECLARATION else c for c in cards])

        def places(s):
            # At the end the result panel stands where the hand was: the cards left after a
            # claim are not drawn.
            if s["skat"][0] in (GAME_OVER, 10):
                return [[0, 0, 0, 0]] * 10
            rects = [s[f"skhand{i}"] for i in range(10)]
            if s["skat"][0] == DECLARATION and not game(s)["word"] & sgh.HAND_WORD:
                rects += [s["skskat0"], s["skskat1"]]
            marked = [r for c, r in zip(hand_cards(s), rects) if c in s["skmarks"] and c]
            # The marked cards' places are left out, not taken for empty ones.
            return [[0, 0, 0, 0] if r in marked else r for r in rects]

        def hand_cards(s):
            cards = list(s["skhand"])
            if s["skat"][0] == DECLARATION and not game(s)["word"] & sgh.HAND_WORD:
                cards += s["skskatcards"]
            return cards

        # The last Put Away may end the game between two looks: the trick is then gone.
        trick = ((lambda s: engine_codes(s["sktrickcards"]) if s["skat"][0] == PLAY else [0, 0, 0])
                 if phase == PLAY else None)
        sel = (lambda s: (engine_codes(s["sksel"][:1])[0], s["sksel"][1:5])) if selection else None
        return self.looker.look(f"size{self.size}-{step}", hand=hand, places=places, trick=trick,
                                trick_places=trick_places, selection=sel, covered=self.boxes,
                                extra=lambda screen, s: seat_findings(self.h, s, screen, self.boxes(s),
                                                                      f"size {self.size} {step}"))

    # ---- the steps ----------------------------------------------------------------------------

    def answer_box(self, what):
        """A box the table opened: the pixel check with the box up, then its button by a click."""
        box = th.wait_windows(self.h, lambda v: next((w for w in v["windows"] if w["kind"] == "#32770"
                                                      and w["slot"] == -1), None), what)
        ok = next((c for c in box["controls"] if c["kind"] == "Button"), None)
        check(ok is not None, f"{what}: the box has a button")
        return box, ok

    def open_box(self):
        """A box the table has open now (a note, a question), or None."""
        view = th.read_windows(self.h) or {"windows": []}
        return next((w for w in view["windows"] if w["kind"] == "#32770" and w["slot"] == -1), None)

    def answer_open_box(self, what):
        """Answers a box that is open by a click on its first button; whether there was one."""
        box = self.open_box()
        if not box:
            return False
        ok = next((c for c in box["controls"] if c["kind"] == "Button"), None)
        if ok:
            print(f"{what}: answered the box {box['title']!r}", flush=True)
            self.close_box(box, ok, what)
        return True

    def close_box(self, box, ok, what):
        self.h.click(*th.centre(ok["rect"]))
        th.wait_windows(self.h, lambda v: not any(w["rect"] == box["rect"] for w in v["windows"]) or None,
                        f"{what}: the box answered")

    def refuse(self, s, legal):
        """A card that does not follow suit: the table refuses it and the hand stays whole."""
        wrong = [c for c in s["skhand"] if c and c != sgh.EMPTY and c not in legal]
        if not wrong:
            return False
        self.refused = True
        c = wrong[0]
        self.h.click(*self.card_point(s, s["skhand"].index(c)))
        box, ok = self.answer_box(f"size {self.size}: the refusal of card {c}")
        self.look("refusal")
        self.close_box(box, ok, f"size {self.size}: the refusal")
        s = self.settle(f"size {self.size}: the table after the refusal")
        check(c in s["skhand"], f"size {self.size}: the refused card {c} left the hand")
        self.look("refused")
        return True

    def suggest(self, s):
        """Ctrl+H selects the computer's card, drawn with the selection's frame."""
        self.suggested = True
        hand = [c for c in s["skhand"] if c and c != sgh.EMPTY]
        self.h.click(s["origin"][0] + 20, s["origin"][1] + 200)  # the table takes the keys
        self.h.key("ctrl+h")
        # The suggestion may come with a note ("You get all rest card.") before the card is
        # chosen: the note is answered, then the chosen card is looked at.
        end = time.time() + 30
        while time.time() < end and self.h.state()["sksel"][0] not in hand:
            if self.answer_open_box(f"size {self.size}: the suggestion"):
                break
            time.sleep(0.1)
        s = self.h.wait(lambda t: t["sksel"][0] in hand, f"size {self.size}: Ctrl+H selects a card")
        time.sleep(0.5)
        self.look("suggestion", selection=True)
        return s["sksel"][0]

    def play_game(self, what):
        """Every card of the human by a click until the game ends, looked at after each step."""
        end = time.time() + 240
        while time.time() < end:
            s = self.h.state()
            if self.answer_open_box(what):
                continue
            if not s or not self.at_rest(s):
                time.sleep(0.05)
                continue
            if s["skat"][0] != PLAY:
                return s
            trick = s["sktrickcards"]
            g = game(s)
            if all(trick) and self.item(s, sgh.PUT_AWAY)["active"]:
                self.press(s, sgh.PUT_AWAY, f"{what}: Put Away")
                published = s["published"][0]
                self.h.wait(lambda t: t["published"][0] > published + 1 and self.at_rest(t), f"{what}: put away")
                self.look("put-away")
                continue
            if g["toplay"] != 0 or trick[0]:
                time.sleep(0.05)
                continue
            hand = s["skhand"]
            legal = sgh.legal_cards(hand, trick, g["word"])
            if not self.refused and self.refuse(s, legal):
                continue
            c = legal[0]
            if not self.suggested:
                suggested = self.suggest(s)
                if suggested in legal:
                    c = suggested
                s = self.h.state()
            self.h.click(*self.card_point(s, s["skhand"].index(c)))
            s = self.h.wait(lambda t: c not in t["skhand"] or t["skat"][0] != PLAY, f"{what}: card {c} played")
            self.settle(f"{what}: card {c} played")
            self.look("card")
        sys.exit(f"{what}: the game did not end")

    def mark_three(self, s):
        """Three cards clicked to lay away: the later two stay marked. Answers the state with the
        two wanted cards marked."""
        wanted = (sgh.SPADE_ACE, sgh.HEART_ACE)
        first = next(c for c in s["skhand"] if c and c not in wanted)
        for c in (first,) + wanted:
            self.h.click(*self.card_point(s, s["skhand"].index(c)))
            s = self.h.wait(lambda t: c in t["skmarks"], f"size {self.size}: card {c} marked by a click")
            self.look(f"marked-{c}")
        check(sorted(s["skmarks"]) == sorted(wanted),
              f"size {self.size}: a third card clicked keeps the later mark: marks {s['skmarks']}, "
              f"clicked {first} {wanted[0]} {wanted[1]}")
        for c in wanted:
            if c not in s["skmarks"]:
                self.h.click(*self.card_point(s, s["skhand"].index(c)))
                s = self.h.wait(lambda t: c in t["skmarks"], f"size {self.size}: card {c} marked again")
        return s

    def bid_value_once(self, s, what):
        """The status bar's bid value drawn once: its strip as the table draws it now equals the
        strip after the whole table is drawn afresh."""
        self.h.drawn()
        before = th.Screen.grab()
        self.h.send("skredraw", 1)
        self.h.drawn()
        after = th.Screen.steady(os.path.join(self.h.args.work, f"size{self.size}-bidvalue-{what}.png"))
        o = s["origin"]
        bar = s.get("statusbar")
        if not bar:
            return
        left, top, bottom = o[0] + bar[0], o[1] + bar[1], o[1] + bar[3]
        width = min(160, bar[2] - bar[0])
        differ = sum(1 for y in range(top, bottom) for x in range(left, left + width)
                     if before.at(x, y) != after.at(x, y))
        check(differ == 0, f"size {self.size} {what}: the bid value's strip changed in {differ} pixels when "
                           f"the table was drawn afresh (a value drawn over another)")

    def manual_deal_greyed(self, what):
        """Windows > Manual Deal... as the menu shows it when a click opens it: greyed or not."""
        bar = th.wait_windows(self.h, lambda v: v["bar"].get(WINDOWS_MENU), f"{what}: the menu bar")
        self.h.click(*th.centre(bar))
        th.wait_windows(self.h, lambda v: v["popup"] == WINDOWS_MENU, f"{what}: the Windows menu")
        greyed = None
        with open(os.path.join(self.h.args.work, "windows.txt"), encoding="cp1252", errors="replace") as f:
            for line in f:
                fields = line.rstrip("\n").split("\t")
                if fields[0] == "item" and int(fields[1].split()[1]) == MANUAL_DEAL:
                    greyed = int(fields[1].split()[2]) == 1
        self.h.key("Escape")
        self.h.key("Escape")
        th.wait_windows(self.h, lambda v: v["popup"] is None or None, f"{what}: the menu closed")
        return greyed

    def game(self):
        s = self.h.send_all([("size", self.size), ("anim", 0), ("click", 1), ("putaway", 0), ("delay", 0)])
        s = self.deal(1)
        self.look("deal")
        if self.size == 2:
            check(self.manual_deal_greyed("the auction") is False,
                  "Windows > Manual Deal... is greyed while the human bids")
        s = self.auction_a(s)
        self.bid_value_once(s, "auction")
        self.press(s, sgh.TAKE_SKAT, f"size {self.size}: Take Skat")
        s = self.h.wait(lambda t: t["skat"][0] == DECLARATION and self.at_rest(t), f"size {self.size}: the skat")
        self.look("skat")
        s = self.mark_three(s)
        self.choose_row(s, sgh.GAME_LIST, sgh.CLUBS_ROW, f"size {self.size}: the game list")
        time.sleep(0.3)
        s = self.settle(f"size {self.size}: Clubs chosen")
        self.press(s, sgh.PLAY_BUTTON, f"size {self.size}: Play")
        s = self.h.wait(lambda t: t["skat"][0] == PLAY and self.at_rest(t), f"size {self.size}: play")
        self.look("play")
        s = self.play_game(f"size {self.size}")
        s = self.h.wait(lambda t: t["skat"][0] == GAME_OVER and self.at_rest(t), f"size {self.size}: the end")
        self.look("end")
        check(self.refused, f"size {self.size}: no card was refused")
        check(self.suggested, f"size {self.size}: no card was suggested")

    def hand_declaration(self):
        """A hand game's declaration: the greyed Hand box ticked, the boxes apart and inside."""
        s = self.deal(2)
        s = self.bid_until_won(s, f"size {self.size} hand game")
        self.press(s, sgh.HAND, f"size {self.size}: Hand")
        s = self.h.wait(lambda t: t["skat"][0] == DECLARATION and self.at_rest(t), f"size {self.size}: the hand kept")
        self.h.drawn()
        screen = th.Screen.steady(os.path.join(self.h.args.work, f"size{self.size}-hand-declaration.png"))
        o = s["origin"]
        box = self.item(s, HAND_BOX)["rect"]
        ticked = sum(1 for y in range(box[1], box[3]) for x in range(box[0], box[2])
                     if screen.at(o[0] + x, o[1] + y) == TICK)
        check(ticked >= 8, f"size {self.size}: the Hand box of a hand game shows no tick ({ticked} pixels)")
        ids = [HAND_BOX, OUVERT_BOX, SCHNEIDER_BOX, SCHWARZ_BOX, sgh.GAME_LIST, sgh.DECLARE_HAND]
        rects = {i: self.item(s, i)["rect"] for i in ids}
        for i in ids:
            r = rects[i]
            check(r[0] >= 0 and r[1] >= 0 and r[2] <= s["skplay"][2], f"size {self.size}: item {i} at {r} leaves the table")
            for j in ids:
                if j > i and th.intersects(r, rects[j]):
                    check(False, f"size {self.size}: items {i} {r} and {j} {rects[j]} overlap")
            for k in range(10):
                if s["skhand"][k] and th.intersects(r, s[f"skhand{k}"]):
                    check(False, f"size {self.size}: item {i} {r} lies over hand card {k}")


def side(state, slot):
    """A side window as published: its client area's screen origin and size, or None."""
    values = state.get(f"side{slot}")
    if not values or not values[0]:
        return None
    return {"origin": values[1:3], "size": values[3:5]}


def side_rect(window):
    o, size = window["origin"], window["size"]
    return [o[0], o[1], o[0] + size[0], o[1] + size[1]]


class MouseGame(SkatPixel):
    """A whole game by mouse alone with animation on, as a new player has it: a screenshot and
    the checks after every card and before and after every Put Away. claim: after the second
    trick the computer declarer claims the rest and the human declines ("decline") or gives up
    ("accept")."""

    def __init__(self, harness, pictures, size, label, claim=None):
        super().__init__(harness, pictures, size, label)
        self.claim = claim

    def at_rest(self, s):
        """No nested wait and no figure's movie running: the table has drawn what it holds."""
        return super().at_rest(s) and s.get("movies", [0])[0] == 0

    def claim_rest(self, s):
        """The declarer's claim as its move loop reports it, answered by a click."""
        declarer = game(s)["declarer"]
        self.h.send("skclaim", declarer)
        box, _ = self.answer_box(f"size {self.size}: the claim of seat {declarer}")
        self.look("claim-asked")
        buttons = {c["text"].replace("&", ""): c for c in box["controls"] if c["kind"] == "Button"}
        button = buttons.get("OK" if self.claim == "accept" else "Cancel")
        check(button is not None, f"size {self.size}: the claim's question has no {self.claim} button "
                                  f"({sorted(buttons)})")
        if not button:
            return
        self.h.click(*th.centre(button["rect"]))
        # The question goes; a note that the cards are not secure may follow it.
        th.wait_windows(self.h, lambda v: not any(w["kind"] == "#32770" and w["slot"] == -1 and any(
            c["text"].replace("&", "") == "Cancel" for c in w["controls"]) for w in v["windows"]) or None,
                        f"size {self.size}: the claim answered")
        # A note that the cards are not secure holds the table until it is answered.
        answered = "declined" if self.claim == "decline" else "accepted"
        self.look(f"claim-{answered}")
        end = time.time() + 30
        while time.time() < end and self.answer_open_box(f"size {self.size}: after the claim"):
            time.sleep(0.2)
        s = self.settle(f"size {self.size}: the claim answered")
        self.look(f"claim-{answered}-on")
        if self.claim == "decline":
            self.open_cards_findings(s, declarer)

    def open_cards_findings(self, s, seat):
        """A claimer's open cards: its window shows the cards the seat holds, no empty frame."""
        window = side(s, OPEN_CARDS_SLOTS[seat - 1])
        check(window is not None, f"size {self.size}: the claimer's open cards are not shown")
        if not window:
            return
        held = [c for c in s["seathand" + str(seat)] if c] if f"seathand{seat}" in s else None
        self.h.drawn()
        screen = th.Screen.steady(os.path.join(self.h.args.work, f"size{self.size}-open-cards.png"))
        o, (w, h) = window["origin"], window["size"]
        # An empty frame: a white cell framed in black, where a card shows its colours. The
        # cards stand in two rows: in a row, a run of columns white from top to bottom as wide
        # as half a card is a cell without a card (a face is white only between its pips).
        widest = 0
        for top, bottom in ((o[1] + 4, o[1] + h // 2 - 4), (o[1] + h // 2 + 4, o[1] + h - 4)):
            run = 0
            for x in range(o[0] + 2, o[0] + w - 2):
                white = all(screen.at(x, y) == pc.WHITE for y in range(top, bottom, 2))
                run = run + 1 if white else 0
                widest = max(widest, run)
        check(widest < 20, f"size {self.size}: the open cards of seat {seat} show an empty white frame "
                           f"({widest} columns white side by side; the seat holds {held})")

    def result_uncovered(self, s):
        """The result panel at the end: no side window lies over it."""
        o = s["origin"]
        closing = closing_rect(self.h, s)
        panel = [closing[0] + o[0], closing[1] + o[1], closing[2] + o[0], closing[3] + o[1]]
        for slot in range(1, 16):
            window = side(s, slot)
            if window and th.intersects(side_rect(window), panel):
                check(False, f"size {self.size}: the window of slot {slot} at {side_rect(window)} lies over the "
                             f"result panel {panel}")

    def last_trick_shown(self, s):
        """Last Trick after the game's end shows the game's last trick, not three empty frames."""
        th.click_menu(self.h, WINDOWS_MENU, LAST_TRICK, f"size {self.size}: Last Trick")
        t = self.h.wait(lambda t: side(t, LAST_TRICK_SLOT) is not None, f"size {self.size}: Last Trick opened")
        self.h.drawn()
        screen = th.Screen.steady(os.path.join(self.h.args.work, f"size{self.size}-last-trick.png"))
        window = side(t, LAST_TRICK_SLOT)
        o, (w, h) = window["origin"], window["size"]
        coloured = total = 0
        for y in range(o[1], o[1] + h, 2):
            for x in range(o[0], o[0] + w, 2):
                total += 1
                colour = screen.at(x, y)
                coloured += max(colour) - min(colour) > 40
        check(coloured > total // 20, f"size {self.size}: Last Trick after the end shows no card "
                                      f"({coloured} of {total} pixels coloured, sklast {t.get('sklast')})")
        self.h.send("close", LAST_TRICK_SLOT)
        self.h.wait(lambda t: side(t, LAST_TRICK_SLOT) is None, f"size {self.size}: Last Trick closed")

    def game(self):
        self.h.send_all([("size", self.size), ("anim", 1), ("click", 1), ("putaway", 0), ("delay", 1)])
        s = self.deal(0)
        s = self.h.wait(lambda t: self.item(t, sgh.PASS)["active"] and self.at_rest(t), "mouse game: the duel")
        self.press(s, sgh.PASS, "mouse game: Pass")
        tricks = cards = 0
        end = time.time() + 300
        while time.time() < end:
            s = self.h.state()
            if self.answer_open_box("mouse game"):
                continue
            if not s or not self.at_rest(s):
                time.sleep(0.05)
                continue
            if s["skat"][0] not in (PLAY,):
                if s["skat"][0] in (GAME_OVER, 10):
                    break
                time.sleep(0.05)
                continue
            trick = s["sktrickcards"]
            g = game(s)
            if all(trick) and self.item(s, sgh.PUT_AWAY)["active"]:
                self.look(f"trick-{tricks + 1:02d}-waits")
                self.press(s, sgh.PUT_AWAY, "mouse game: Put Away")
                published = s["published"][0]
                s = self.h.wait(lambda t: t["published"][0] > published + 1 and self.at_rest(t),
                                "mouse game: the trick put away")
                # The seats' movies start one after the other: the table is at rest once none
                # has run for a while.
                self.h.wait_twice(lambda t: self.at_rest(t), "mouse game: the figures at rest")
                tricks += 1
                self.look(f"trick-{tricks:02d}-put-away")
                if self.claim and tricks == 2 and self.h.state()["skat"][0] == PLAY:
                    self.claim_rest(self.h.state())
                continue
            if g["toplay"] != 0 or trick[0]:
                time.sleep(0.05)
                continue
            c = sgh.legal_cards(s["skhand"], trick, g["word"])[0]
            self.h.click(*self.card_point(s, s["skhand"].index(c)))
            self.h.wait(lambda t: c not in t["skhand"] or t["skat"][0] != PLAY, f"mouse game: card {c} played")
            self.settle(f"mouse game: card {c} played")
            cards += 1
            self.look(f"card-{cards:02d}")
        else:
            sys.exit("mouse game: the game did not end")
        if self.claim != "accept":
            check(tricks >= 9, f"mouse game: {tricks} tricks put away by a click")
        s = self.h.wait(lambda t: self.item(t, CONTINUE)["active"] and self.at_rest(t), "mouse game: Continue")
        self.look("end")
        self.result_uncovered(self.h.state())
        self.last_trick_shown(s)
        for slot in OPEN_CARDS_SLOTS:
            if side(self.h.state(), slot):
                self.h.send("close", slot)
        return s

    def next_deal(self, s):
        """The next deal by Continue, as a player deals: Manual Deal is offered while he bids."""
        self.press(s, CONTINUE, "mouse game: Continue")
        end = time.time() + 60
        while time.time() < end:
            if self.answer_open_box("mouse game: the next deal"):
                continue
            t = self.h.state()
            if t and t["skat"][0] == AUCTION and self.at_rest(t):
                break
            time.sleep(0.1)
        else:
            sys.exit("mouse game: the next deal did not come")
        th.Screen.steady(os.path.join(self.h.args.work, "next-deal.png"))
        check(self.manual_deal_greyed("the next deal") is False,
              "Windows > Manual Deal... is greyed in the auction of a deal dealt by Continue")


def texts_after(harness, seq, slot):
    """The texts drawn into the window of slot after text number seq: (box, text)."""
    rows = []
    with open(os.path.join(harness.args.work, "texts.txt"), encoding="latin-1") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if len(fields) >= 5 and int(fields[0]) > seq and int(fields[1]) == slot:
                rows.append(([int(v) for v in fields[3].split()], fields[4]))
    return rows


def last_text(harness):
    harness.wait_texts()
    try:
        with open(os.path.join(harness.args.work, "texts.txt"), encoding="latin-1") as f:
            return max((int(line.split("\t")[0]) for line in f if line.strip()), default=0)
    except OSError:
        return 0


def score_list(harness):
    """The score list opened small, so that it scrolls, and scrolled up line by line by clicks
    on its bar: after each step its rows read back in order with no two texts over each other,
    and the window shows what it shows when painted afresh (no rows left over from before)."""
    th.click_menu(harness, WINDOWS_MENU, SCORE, "the score list")
    s = harness.wait(lambda t: side(t, SCORE_SLOT) is not None, "the score list opened")
    window = side(s, SCORE_SLOT)
    for step in range(4):
        seq = last_text(harness)
        o, (w, h) = window["origin"], window["size"]
        # The vertical bar's upper arrow, right of the client area.
        harness.click(o[0] + w + 8, o[1] + 6)
        harness.drawn()
        before = th.Screen.steady(os.path.join(harness.args.work, f"score-{step}.png"))
        harness.wait_texts()
        for finding in pc.score_text_findings(texts_after(harness, seq, SCORE_SLOT), f"score list step {step}"):
            check(False, finding)
        harness.send("sideredraw", SCORE_SLOT)
        harness.drawn()
        after = th.Screen.steady(os.path.join(harness.args.work, f"score-{step}-afresh.png"))
        differ = sum(1 for y in range(o[1], o[1] + h) for x in range(o[0], o[0] + w)
                     if before.at(x, y) != after.at(x, y))
        check(differ == 0, f"score list step {step}: {differ} pixels change when it is painted afresh "
                           f"(score-{step}.png, score-{step}-afresh.png)")
    harness.send("close", SCORE_SLOT)


def run(harness, pictures):
    for word, value in (("click", 1), ("putaway", 0), ("delay", 0)):
        harness.send(word, value)
    th.choose_new_game(harness, "Skat")
    harness.wait(lambda t: "skat" in t and "skgame" in t, "the Skat table")
    for size in SIZES:
        harness.send("size", size)
        table = SkatPixel(harness, pictures, size, "skat")
        table.game()
        if size == 2:
            table.hand_declaration()
    for size, claim in ((2, "decline"), (0, "accept"), (1, None)):
        harness.send("size", size)
        mouse = MouseGame(harness, pictures, size, f"mouse{size}", claim)
        s = mouse.game()
    score_list(harness)
    mouse.next_deal(s)


def main():
    parser = th.harness_arguments(__doc__.splitlines()[0])
    parser.add_argument("--cards", required=True, help="the build's rendered bitmaps of the deck the program draws")
    args = parser.parse_args()
    pictures = pc.CardPictures(args.cards)
    th.run_harness(args, lambda harness: run(harness, pictures))


if __name__ == "__main__":
    main()
