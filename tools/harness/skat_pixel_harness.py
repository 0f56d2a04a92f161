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
- in the auction (after the deal, after the human's first raise and once he has won it) every
  seat's plate shows its picture whole with a word on it (its name, or what the seat said), and
  a paint of the whole table writes one text on each plate; after the first raise the player's
  own plate carries his bid;
- in play every seat's plate shows its picture whole with a name on it and no square of the
  table's green on it (a turn mark's ground left behind), and the turn mark stands beside the
  plate of the seat to move and beside no other;
- once the own card is put away, the hand's row is closed up: the cards held fill its first
  places, no hole where a card left;
- the first frame after the click on a card (no repaint asked for, no wait for the other
  seats) shows the card gone from its place in the hand.
Then at each size with animation on, a whole game by mouse alone (Pass, then every card, the
one nearest the middle of the hand the rules allow, and every Put Away by clicks), the same
checks after every card and before and after every Put Away, each screenshot kept in the work
folder (mouseS-NNN-step.png, mouseS-sizeS-first-card-NN.png). The small table's games run with
the sound off, so that no sound's pause paints the table between a click and its next frames.
After each Put Away, the place of the figure movie that ran last shows what the table shows
when painted afresh (no frame of the clip left on the figure). In the large game the computer
declarer claims the rest after the second trick: while the question is up, and at the large and
the small table again once the human has declined (at the middle one he gives up), the
claimer's open cards show every card he holds whole, each its own picture at its place in the
window, and the window lies over none of the human's cards, the trick, the plates and the
status bar; at each end the result panel lies wholly inside the
main window with no window over it, and Last Trick shows the game's last trick. Last, the score
list, long enough to scroll (lines added as booked games, some with the longest game name),
scrolled by clicks on its arrows, by its thumb dragged to the top and by a click below the
thumb: its rows read back in order (from row 1 after the thumb's drag) with no two texts over
each other and none cut by the window's edge, and it shows what it shows when painted afresh.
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
    """In the auction and in play, every seat's plate whole with a word on it (in the auction its
    name or what the seat said there); in play the turn mark beside the plate of the seat to
    move (none while a trick waits) and beside no other. Under the result panel at the end no
    plate is drawn."""
    phase = s["skat"][0]
    if phase not in (AUCTION, PLAY):
        return []
    size = s["size"][0]
    origin = s["origin"]
    ids = th.WIDE_PLATE_IDS if size >= 2 else th.PLATE_IDS
    # The player box lies over the table until the next click.
    if s.get("box") and s["box"][0]:
        boxes = boxes + [s["box"][2:6]]
    # In the first trick the declarer's plate (and a Contra seat's) carries the game on the
    # wider second plate of the smaller tables.
    announced = ({game(s)["declarer"]} if phase == PLAY and size < 2 and s["skseries"][7] == 1
                 else set())
    findings = []
    for seat, plate in enumerate(SKAT_PLATES):
        if seat in announced:
            continue
        rect = s[f"plate{plate}"]
        findings += pc.plate_findings(screen, origin, rect, harness.picture(ids[plate]),
                                      f"{what}: the plate of seat {seat}", covered_by(rect, boxes))
    if phase != PLAY:
        return findings
    marks = [s.get(f"turnmark{seat}") for seat in range(3)]
    marks = [m if m and not covered_by(m, boxes) else None for m in marks]
    to_move = game(s)["toplay"] if phase == PLAY else None
    findings += pc.turn_mark_findings(screen, origin, marks, to_move if to_move != -1 else None,
                                      harness.picture(th.TURN_ICON_ID), f"{what}: the turn mark")
    # Once the own card is put away, the row of cards is closed up: no hole where it lay.
    if not s["sktrickcards"][0]:
        held = sum(1 for c in s["skhand"] if c and c != sgh.EMPTY)
        places = [s[f"skhand{i}"] if not covered_by(s[f"skhand{i}"], boxes) else [0, 0, 0, 0] for i in range(10)]
        findings += pc.hand_closed_findings(screen, origin, places, held, f"{what}: the hand")
    return findings


def oval_findings(s, screen, boxes, what):
    """No pixel of the table's oval below the status bar's top: the hand's panel shows plain
    cloth around the cards (the cards and the windows over the table are not looked at)."""
    cards = [s[f"skhand{i}"] for i in range(10)] + [s["skskat0"], s["skskat1"]]
    return pc.oval_below_bar_findings(screen, s["origin"], s["statusbar"], s["client"], cards + boxes,
                                      f"{what}: the table's oval")


def result_panel_findings(harness, s, screen, what):
    """The result panel wholly inside the main window: its picture's left and right edges on the
    screen where the table's client area is."""
    o = s["origin"]
    closing = closing_rect(harness, s)
    panel = [closing[0] + o[0], closing[1] + o[1], closing[2] + o[0], closing[3] + o[1]]
    main = pc.main_rect(harness.args.work)
    findings = []
    if main and not pc.inside([main[0] + 1, main[1], main[2] - 1, main[3] - 1], panel):
        findings.append(f"{what}: the result panel at {panel} reaches out of the main window {main}")
    rows = harness.picture(CLOSING_PICTURE)
    width = len(rows[0])
    for name, columns in (("left", range(0, 3)), ("right", range(width - 3, width))):
        same = total = 0
        for y in range(0, len(rows), 3):
            for x in columns:
                total += 1
                same += screen.at(panel[0] + x, panel[1] + y) == rows[y][x]
        if same < 0.8 * total:
            findings.append(f"{what}: the result panel's {name} edge is not on the screen ({same} of {total} "
                            f"pixels of its frame): the panel is cut")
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
        self.cards = 0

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
                                                                      f"size {self.size} {step}") +
                                oval_findings(s, screen, self.boxes(s), f"size {self.size} {step}"))

    def first_frame(self, c, step):
        """The first frame the player sees once the table has taken the click on card c: the
        card lies in the trick and is gone from the hand, no repaint asked for and no wait for
        the other seats (their cards and movies follow later)."""
        s = self.h.wait(lambda t: t["skat"][0] != PLAY or c not in t["skhand"] or t["sktrickcards"][0] == c,
                        f"size {self.size}: card {c} taken")
        if s["skat"][0] != PLAY:
            return
        findings = None
        for attempt in range(2):
            screen = th.Screen.grab()
            path = os.path.join(self.h.args.work,
                                f"{self.looker.label}-size{self.size}-first-{step}{'-again' if attempt else ''}.png")
            screen.save(path)
            hand = engine_codes([0 if x == c else x for x in s["skhand"]])
            places = [s[f"skhand{i}"] for i in range(10)]
            boxes = self.boxes(s)
            own = [(x, r) for x, r in zip(hand, places) if not covered_by(r, boxes)]
            findings = pc.hand_findings(screen, s["origin"], [x for x, _ in own], [r for _, r in own],
                                        self.looker.pictures, None, "hand")
            if not findings:
                return
            # A frame on its way to the X server: looked at once more a moment later.
            time.sleep(0.1)
        for finding in findings:
            check(False, f"size {self.size} {step}: the first frame after the click on card {c} "
                         f"({os.path.basename(path)}): {finding}")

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
            self.cards += 1
            self.first_frame(c, f"card-{self.cards:02d}")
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

    def plate_texts(self, s):
        """The texts one paint of the whole table writes on each seat's plate: {seat: [texts]}."""
        seq = last_text(self.h)
        self.h.send("skredraw", 1)
        self.h.wait_texts()
        written = {seat: [] for seat in range(3)}
        for box, text in texts_after(self.h, seq, 0) + texts_after(self.h, seq, -1):
            x, y = (box[0] + box[2]) // 2, (box[1] + box[3]) // 2
            for seat, plate in enumerate(SKAT_PLATES):
                if th.inside(s[f"plate{plate}"], x, y) and text.strip():
                    written[seat].append(text)
        return written

    def auction_plates(self, s, what, own=None):
        """The auction's plates: one text on each plate in a paint of the whole table (a word
        written over a name mixes their letters), and with own the player's word on his own."""
        written = self.plate_texts(s)
        for seat in range(3):
            check(len(written[seat]) == 1, f"size {self.size} {what}: a paint of the table writes "
                                           f"{written[seat]} on the plate of seat {seat}, not one text")
        if own is not None:
            check(written[0][-1:] == [own], f"size {self.size} {what}: the player's own plate reads "
                                            f"{written[0]}, not his bid {own!r}")

    def after_first_raise(self, s):
        """The player's first bid stands on his own plate, the others' words on theirs."""
        self.look("first-raise")
        self.auction_plates(s, "after the first raise", str(game(s)["bid"]))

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
        self.auction_plates(s, "the deal")
        if self.size == 2:
            check(self.manual_deal_greyed("the auction") is False,
                  "Windows > Manual Deal... is greyed while the human bids")
        s = self.auction_a(s)
        self.look("auction")
        self.auction_plates(s, "the auction won")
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
        self.figures_seen = (self.h.state() or {}).get("lastfigure", [0])[0]
        self.figures_checked = 0

    def figure_restored(self, step):
        """After a figure's movie has ended, its place shows what the table shows when it is
        painted afresh: the figure seated, no frame of the clip left standing."""
        s = self.h.wait(lambda t: t.get("movies", [0])[0] == 0, f"size {self.size} {step}: the movies ended")
        seen = s.get("lastfigure")
        if not seen or seen[0] == self.figures_seen or seen[4] <= seen[2]:
            return
        self.figures_seen = seen[0]
        self.figures_checked += 1
        o = s["origin"]
        width, height = th.PANE_SIZES[self.size]
        box = [max(0, seen[2]), max(0, seen[3]), min(width, seen[4]), min(height, seen[5])]
        self.h.drawn()
        name = f"mouse{self.size}-figure-{step}"
        before = th.Screen.steady(os.path.join(self.h.args.work, f"{name}.png"))
        self.h.send("skredraw", 1)
        self.h.drawn()
        after = th.Screen.steady(os.path.join(self.h.args.work, f"{name}-afresh.png"))
        differ = sum(1 for y in range(o[1] + box[1], o[1] + box[3]) for x in range(o[0] + box[0], o[0] + box[2])
                     if before.at(x, y) != after.at(x, y))
        check(differ == 0, f"size {self.size} {step}: the place of the figure movie (type {seen[1]}) at {box} "
                           f"differs from the table painted afresh in {differ} pixels ({name}.png): a frame of "
                           f"the clip stayed")

    def at_rest(self, s):
        """No nested wait and no figure's movie running: the table has drawn what it holds."""
        return super().at_rest(s) and s.get("movies", [0])[0] == 0

    @staticmethod
    def middle_card(s, legal):
        """Of the cards the rules allow, the one nearest the middle of the row: a card that
        leaves from between others shows whether the row closes up."""
        hand = s["skhand"]
        held = [i for i, c in enumerate(hand) if c and c != sgh.EMPTY]
        middle = held[len(held) // 2]
        return min(legal, key=lambda c: (abs(hand.index(c) - middle), hand.index(c)))

    def claim_rest(self, s):
        """The declarer's claim as its move loop reports it, answered by a click."""
        declarer = game(s)["declarer"]
        self.h.send("skclaim", declarer)
        box, _ = self.answer_box(f"size {self.size}: the claim of seat {declarer}")
        self.look("claim-asked")
        self.open_cards_findings(self.h.state(), declarer, "claim-asked")
        self.open_cards_place(self.h.state(), declarer)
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
            self.open_cards_findings(s, declarer, "claim-declined")
            self.open_cards_place(self.h.state(), declarer)

    def open_cards_place(self, s, seat):
        """The claimer's open cards lie where the player sees the table around them: over none
        of the cards the human holds, the trick, the plates and the status bar (the looks after
        every card then find those whole on the screen)."""
        window = next((w for w in (th.read_windows(self.h) or {"windows": []})["windows"]
                       if w["kind"] == "#32770" and w["slot"] == OPEN_CARDS_SLOTS[seat - 1]), None)
        check(window is not None, f"size {self.size}: the claimer's open cards are not shown")
        if not window:
            return
        o = s["origin"]
        parts = [(f"card {i + 1} of the hand", s[f"skhand{i}"]) for i, c in enumerate(s["skhand"])
                 if c and c != sgh.EMPTY]
        parts += [(f"the trick place of seat {seat}", place) for seat, place in enumerate(trick_places(s))]
        parts += [(f"the plate of seat {seat}", s[f"plate{plate}"]) for seat, plate in enumerate(SKAT_PLATES)]
        parts += [("the status bar", s["statusbar"])]
        for name, rect in parts:
            on_screen = [rect[0] + o[0], rect[1] + o[1], rect[2] + o[0], rect[3] + o[1]]
            check(rect[2] <= rect[0] or not th.intersects(window["rect"], on_screen),
                  f"size {self.size}: the claimer's open cards at {window['rect']} lie over {name} at {on_screen}")

    def open_cards_findings(self, s, seat, step):
        """A claimer's open cards as the player sees them: the window shows every card the seat
        holds whole, each its own picture at its place as the pane lays them, no card's face at
        a place without a card, and no room in the window beyond its cards (a large white box
        around a few cards)."""
        slot = OPEN_CARDS_SLOTS[seat - 1]
        self.h.drawn()
        s = self.h.state()
        window = side(s, slot)
        laid = s.get(f"opencards{slot}")
        check(window is not None and laid is not None,
              f"size {self.size} {step}: the claimer's open cards are not shown")
        if window is None or laid is None:
            return
        name = f"size{self.size}-open-cards-{step}"
        screen = th.Screen.steady(os.path.join(self.h.args.work, f"{name}.png"))
        s = self.h.state()
        window, laid = side(s, slot), s.get(f"opencards{slot}") or laid
        o, (w, h) = window["origin"], window["size"]
        width, height, overlapped, n = laid[:4]
        cards = engine_codes(laid[4:4 + n])
        held = [c for c in cards if c]
        check(held, f"size {self.size} {step}: the claimer's open cards hold no card ({laid})")
        if overlapped:
            step_x = 8 * width // 18 + 1
            places = [[1 + i * step_x, 1, 1 + i * step_x + width, 1 + height] for i in range(len(held))]
            # Each card covers the one before it but for a strip: only the last is whole.
            shown, rects = held[-1:], places[-1:]
            grid = [(len(held) - 1) * step_x + width + 2, height + 2]
        else:
            # Up to five places in one row, more in two (the upper one the longer).
            rows = 2 if n > 5 else 1
            columns = (n + 1) // 2 if n > 5 else n
            rects = [[1 + c * (width + 1), 1 + r * (height + 1), 1 + c * (width + 1) + width,
                      1 + r * (height + 1) + height] for r in range(rows) for c in range(columns)]
            shown = (cards + [0] * len(rects))[:len(rects)]
            grid = [columns * (width + 1) + 1, rows * (height + 1) + 1]
        # The box the player is asked in may lie over the window: its part is not looked at.
        o_t = s["origin"]
        boxes = [[r[0] - o_t[0], r[1] - o_t[1], r[2] - o_t[0], r[3] - o_t[1]]
                 for r in (v["rect"] for v in (th.read_windows(self.h) or {"windows": []})["windows"]
                           if v["kind"] == "#32770" and v["slot"] not in (0, 16, slot))]
        seen = [(c, r) for c, r in zip(shown, rects)
                if not any(th.intersects([r[0] + o[0] - s["origin"][0], r[1] + o[1] - s["origin"][1],
                                          r[2] + o[0] - s["origin"][0], r[3] + o[1] - s["origin"][1]], b)
                           for b in boxes)]
        check(any(c for c, _ in seen), f"size {self.size} {step}: a box covers every open card of seat {seat}")
        for finding in pc.hand_findings(screen, o, [c for c, _ in seen], [r for _, r in seen],
                                        self.looker.pictures, None, f"the open cards of seat {seat}"):
            check(False, f"size {self.size} {step} ({name}.png): {finding}")
        if step == "claim-asked":
            check(all(cards), f"size {self.size} {step}: the claimer's open cards show {cards.count(0)} empty "
                              f"places beside his {len(held)} cards ({name}.png)")
        check(w <= grid[0] + 2 and h <= grid[1] + 2,
              f"size {self.size} {step}: the open cards' window is {w} x {h}, its cards take {grid[0]} x "
              f"{grid[1]} ({name}.png): an empty box around them")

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

    def result_inside(self, s):
        self.h.drawn()
        screen = th.Screen.steady(os.path.join(self.h.args.work, f"size{self.size}-result.png"))
        for finding in result_panel_findings(self.h, self.h.state(), screen, f"size {self.size}"):
            check(False, finding)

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
                self.figure_restored(f"trick-{tricks:02d}")
                if self.claim and tricks == 2 and self.h.state()["skat"][0] == PLAY:
                    self.claim_rest(self.h.state())
                continue
            if g["toplay"] != 0 or trick[0]:
                time.sleep(0.05)
                continue
            c = self.middle_card(s, sgh.legal_cards(s["skhand"], trick, g["word"]))
            self.h.click(*self.card_point(s, s["skhand"].index(c)))
            cards += 1
            self.first_frame(c, f"card-{cards:02d}")
            self.h.wait(lambda t: c not in t["skhand"] or t["skat"][0] != PLAY, f"mouse game: card {c} played")
            self.settle(f"mouse game: card {c} played")
            self.look(f"card-{cards:02d}")
        else:
            sys.exit("mouse game: the game did not end")
        if self.claim != "accept":
            check(tricks >= 9, f"mouse game: {tricks} tricks put away by a click")
        s = self.h.wait(lambda t: self.item(t, CONTINUE)["active"] and self.at_rest(t), "mouse game: Continue")
        self.look("end")
        self.result_uncovered(self.h.state())
        self.result_inside(s)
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


# The score list's vertical bar: its arrows' height, and the bar beside the client area.
BAR_ARROW = 16
SCORE_LINES_ADDED = 24


def score_list_texts_findings(texts, size, what):
    """Besides rows in order and no texts over each other: every text whole inside the window
    (a total or a game name cut at an edge reads wrong)."""
    findings = pc.score_text_findings(texts, what)
    w, h = size
    for box, text in texts:
        if text.strip() and (box[0] < 0 or box[2] > w or box[3] > h):
            findings.append(f"{what}: {text!r} at {box} is cut by the window's edge (client {w} x {h})")
    return findings


def first_row(texts):
    rows = sorted((b[1], int(t)) for b, t in texts if t.isdigit() and b[0] < 30)
    return rows[0][1] if rows else None


def score_list(harness):
    """The score list, long enough to scroll (lines added as booked games, some with the
    longest game name there is), opened and scrolled by clicks on its arrows, by its thumb
    dragged to the top and by a click on the bar below the thumb: after each step its rows
    read back in order with no two texts over each other and none cut by the window's edge,
    and the window shows what it shows when painted afresh (no rows left over from before)."""
    harness.send("skscores", SCORE_LINES_ADDED)
    th.click_menu(harness, WINDOWS_MENU, SCORE, "the score list")
    s = harness.wait(lambda t: side(t, SCORE_SLOT) is not None, "the score list opened")
    window = side(s, SCORE_SLOT)
    o, (w, h) = window["origin"], window["size"]
    bar_x = o[0] + w + 8
    up, down = (bar_x, o[1] + BAR_ARROW // 2), (bar_x, o[1] + h - BAR_ARROW // 2)
    # The list opens at its end: the thumb lies just above the lower arrow.
    thumb = (bar_x, o[1] + h - BAR_ARROW - BAR_ARROW // 2)
    top_of_bar = (bar_x, o[1] + BAR_ARROW + 2)
    steps = [("arrow-up", lambda: harness.click(*up), None),
             ("arrow-up-again", lambda: harness.click(*up), None),
             ("thumb-to-top", lambda: harness.drag(thumb, top_of_bar), 1),
             ("arrow-down", lambda: harness.click(*down), 2),
             ("below-thumb", lambda: harness.click(bar_x, o[1] + h // 2), None)]
    for step, (name, act, first) in enumerate(steps):
        seq = last_text(harness)
        act()
        harness.drawn()
        before = th.Screen.steady(os.path.join(harness.args.work, f"score-{step}-{name}.png"))
        harness.wait_texts()
        texts = texts_after(harness, seq, SCORE_SLOT)
        for finding in score_list_texts_findings(texts, (w, h), f"score list {name}"):
            check(False, finding)
        if first is not None:
            check(first_row(texts) == first, f"score list {name}: the first row shown is {first_row(texts)}, "
                                             f"not {first}")
        harness.send("sideredraw", SCORE_SLOT)
        harness.drawn()
        after = th.Screen.steady(os.path.join(harness.args.work, f"score-{step}-{name}-afresh.png"))
        differ = sum(1 for y in range(o[1], o[1] + h) for x in range(o[0], o[0] + w)
                     if before.at(x, y) != after.at(x, y))
        check(differ == 0, f"score list {name}: {differ} pixels change when it is painted afresh "
                           f"(score-{step}-{name}.png, score-{step}-{name}-afresh.png)")
    harness.send("close", SCORE_SLOT)


def run(harness, pictures):
    for word, value in (("click", 1), ("putaway", 0), ("delay", 0)):
        harness.send(word, value)
    th.choose_new_game(harness, "Skat")
    harness.wait(lambda t: "skat" in t and "skgame" in t, "the Skat table")
    for size in SIZES:
        harness.send("size", size)
        # The small table's game with the sound off, as below.
        harness.send("soundon", 0 if size == 1 else 1)
        table = SkatPixel(harness, pictures, size, "skat")
        table.game()
        if size == 2:
            table.hand_declaration()
    # The small table's game with the sound off: no pause for a card's sound paints the table
    # between the click and the card's next frames.
    for size, claim, sound in ((2, "decline", 1), (0, "accept", 1), (1, "decline", 0)):
        harness.send("size", size)
        harness.send("soundon", sound)
        mouse = MouseGame(harness, pictures, size, f"mouse{size}", claim)
        s = mouse.game()
    harness.send("soundon", 1)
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
