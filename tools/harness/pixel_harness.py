#!/usr/bin/env python3
"""Whole games by real X input on the harness program, with the drawn cards checked pixel for
pixel after every step (tools/harness/pixel_check.py).

One program start per table: --table plain (Schafkopf without the story), room (Schafkopf in a
room of the pub story) or doppelkopf. At each table size in turn (2, 0, 1) a whole game is
dealt, bid and played to its end by clicks, a double click, a drag and the keys, with animation
off as the player may set it. After the deal, every card, a card that does not follow suit and
its refusal, the suggestion (Ctrl+H: the card selected with its frame), every Put Away and the
end of the game, the screen must show every card the human holds whole at its place as the
build's own picture of that card, no card at a place that holds none, the trick exactly as the
controller holds it, and every box the table opens inside the main window; from the deal on
every seat's plate also shows its picture whole with a name or a word on it (the wider plate
the smaller tables write a seat's game on, where it stands) and no square of the turn mark,
and in play the turn mark stands beside the plate of the seat to move and beside no other.
At the Doppelkopf table an announcement's word stands in red beside its seat's trick card, the
card's face whole.
Then at the two smaller sizes a computer seat's solo is played with animation on, as a new
player has it (the deal's clips, the figures talking and playing their cards), looked at the
same way: the solo's name stands on the declarer's wider plate through the first trick, and
its turn mark beside that plate.
Last, at the plain Schafkopf table at the large size with animation on, the soloist of a fixed
deal claims the rest and the human gives up to it: the bill at the end lies under no window,
its rim the closing picture all round.
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pixel_check as pc  # noqa: E402
import series_harness as sh  # noqa: E402
import table_harness as th  # noqa: E402

check = th.check
# The trick's places by seat: place 2 lies before the human (seat 0), place 0 across the table.
PLACE_OF_SEAT = {0: 2, 1: 1, 2: 0, 3: 3}
SIZES = (2, 0, 1)
UNKNOWN = object()  # a seat to move the run does not work out (the Doppelkopf table's first lead)
# Animation on at the smaller tables, whose wider plates lie over the plates.
ANIMATED_SIZES = (0, 1)
LOOKS = 8  # screenshots of one step until the table has drawn it (or stays as it is)
CLOSING_PICTURE = 1504  # the bill's ground, centred at the bottom of the table


class Looker:
    """The pixel checks of one step: screenshots until the cards agree with the controller or
    the screen stops changing; what still differs then is a finding of the step."""

    def __init__(self, harness, pictures, label):
        self.h = harness
        self.pictures = pictures
        self.label = label
        self.shot = 0
        self.steps = 0

    def look(self, step, hand, places, trick, trick_places, selection=None, covered=(), inked=lambda s: (),
             extra=None):
        """extra: further checks of the same screenshot, (screen, state) -> findings."""
        self.steps += 1
        last = None
        for attempt in range(LOOKS):
            if attempt:
                time.sleep(0.15)
            self.h.drawn()
            self.shot += 1
            path = os.path.join(self.h.args.work, f"{self.label}-{self.shot:03d}-{step}.png")
            screen = th.Screen.steady(path)
            s = self.h.state()
            origin = s["origin"]
            findings = []
            own = [(c, r) for c, r in zip(hand(s), places(s)) if not any(th.intersects(r, x) for x in covered(s))]
            findings += pc.hand_findings(screen, origin, [c for c, _ in own], [r for _, r in own], self.pictures,
                                         selection(s) if selection else None, "hand")
            if trick:
                # The cards by seat at their seats' places; a place under another window is left out.
                # A four-seat table gives its places top, left, bottom, right; the Skat table's
                # come by seat already.
                by_place = trick_places(s)
                places_of_seats = ([by_place[PLACE_OF_SEAT[seat]] for seat in range(4)]
                                   if len(by_place) == 4 else list(by_place))
                places_of_seats = [None if any(th.intersects(r, x) for x in covered(s)) else r
                                   for r in places_of_seats]
                findings += pc.trick_findings(screen, origin, trick(s), places_of_seats, self.pictures,
                                              inked=inked(s))
            hand_on_screen = [[r[0] + origin[0], r[1] + origin[1], r[2] + origin[0], r[3] + origin[1]]
                              for r in places(s) if r[2] > r[0]]
            findings += pc.window_findings(th.read_windows(self.h), pc.main_rect(self.h.args.work), hand_on_screen)
            if extra:
                findings += extra(screen, s)
            if not findings or findings == last:
                break
            last = findings
        for finding in findings:
            check(False, f"{self.label} {step} (shot {self.shot:03d}): {finding}")
        return findings


def shown_plate(harness, screen, origin, s, seat, ids):
    """The plate of the seat as the table shows it and its picture: the wider plate the smaller
    tables write a seat's game or call on (its rim whole on the screen), else the seat's own."""
    wide = s.get(f"wideplate{seat}")
    if wide and wide[2] > wide[0]:
        picture = harness.picture(th.WIDE_PLATE_IDS[seat])
        left, top = wide[0] + origin[0], wide[1] + origin[1]
        width, height = len(picture[0]), len(picture)
        rim = [(x, y) for x in range(width) for y in (0, height - 1)] + \
              [(x, y) for y in range(1, height - 1) for x in (0, width - 1)]
        same = sum(screen.at(left + x, top + y) == picture[y][x] for x, y in rim)
        if same >= (1 - pc.PLATE_RIM_SHARE) * len(rim):
            return wide, picture
    return s[f"plate{seat}"], harness.picture(ids[seat])


def four_seat_findings(harness, s, screen, covered, what, phase, to_move):
    """From the deal on (phase 1 to 3): every seat's plate whole with its name or its word on it
    (a wider plate with the game or the call in its place where the table wrote one), no square
    of a turn mark left on any; in play the turn mark beside the plate of the seat to move
    (to_move None while a trick waits) and beside no other."""
    if phase not in (1, 2, 3):
        return []
    size = s["size"][0]
    origin = s["origin"]
    ids = th.WIDE_PLATE_IDS if size >= 2 else th.PLATE_IDS
    findings = []
    for seat in range(4):
        rect, picture = shown_plate(harness, screen, origin, s, seat, ids)
        findings += pc.plate_findings(screen, origin, rect, picture, f"{what}: the plate of seat {seat}",
                                      [c for c in covered if th.intersects(rect, c)])
    if phase != 3 or to_move is UNKNOWN:
        return findings
    marks = [s.get(f"turnmark{seat}") for seat in range(4)]
    marks = [m if m and not any(th.intersects(m, c) for c in covered) else None for m in marks]
    findings += pc.turn_mark_findings(screen, origin, marks, to_move, harness.picture(th.TURN_ICON_ID),
                                      f"{what}: the turn mark")
    return findings


def red_beside(screen, s, card, cards, reach=40):
    """The pixels of an announcement's red within reach of the card (client rectangle), on
    none of the cards on the table (cards: their places): the word written beside the card."""
    origin, client = s["origin"], s["client"]
    count = 0
    for y in range(max(client[1], card[1] - reach), min(client[3], card[3] + reach)):
        for x in range(max(client[0], card[0] - reach), min(client[2], card[2] + reach)):
            if any(th.inside(r, x, y) for r in cards):
                continue
            count += pc.is_word_red(screen.at(origin[0] + x, origin[1] + y))
    return count


class PixelGame(sh.Series):
    """A Schafkopf game of the series runs' kind, looked at after every step."""

    def __init__(self, harness, size, pictures, label):
        super().__init__(harness, size)
        self.looker = Looker(harness, pictures, label)
        # Each way of play once in the game; the Last Trick window is the side-window runs' part.
        self.last_trick_checked = True
        self.suggested = False

    def look(self, step, s=None, selection=True, hand=True):
        """The hand and the trick after a step; only the card chosen now may carry the frame
        (selection False: none may, as after a refusal; hand False: the hand is not looked at)."""
        trick = None
        if (s or self.state())["phase"][0] == 3:
            trick = lambda s: s["trickcards"][:4]
        return self.looker.look(
            f"size{self.size}-{step}",
            hand=(lambda s: s["hand0"]) if hand else (lambda s: []),
            places=lambda s: [s[f"own{i}"] for i in range(8)],
            trick=trick,
            trick_places=lambda s: [s[f"trick{p}"] for p in range(4)],
            selection=(lambda s: (s["selection"][0], s["selection"][1:5])) if selection else None,
            covered=self.covered_now,
            extra=lambda screen, s: four_seat_findings(self.h, s, screen, self.covered_now(s),
                                                       f"size {self.size} {step}", s["phase"][0],
                                                       self.seat_to_move(s)))

    @staticmethod
    def seat_to_move(s):
        trick, leader = s["trickcards"][:4], s["trickleader"][0]
        return next((seat for seat in ((leader + k) % 4 for k in range(4)) if not trick[seat]), None)

    # The series runs' own card pictures are the ones the program loaded; here the build's are
    # the reference, after every step.
    def check_cards(self, phase, cards):
        return None

    def deal(self, number, hands, first):
        s = super().deal(number, hands, first)
        self.look("deal", s)
        return s

    def play_card(self, s, word, trump):
        way = self.play_ways[self.played % len(self.play_ways)]
        if way == "keys" and not self.suggested:
            # The suggestion: Ctrl+H selects the card the computer would play, framed.
            self.suggested = True
            hand = [c for c in s["hand0"] if c]
            self.h.key("ctrl+h")
            self.h.wait(lambda s: s["selection"][0] in hand, f"size {self.size}: Ctrl+H selects a card")
            self.look("suggestion")
            # Escape is no command of the table: the suggestion's card is played by Return below.
            self.played += 1
            self.h.key("Return")
            card = self.state()["selection"][0]
            self.h.wait(lambda s: card not in s["hand0"], f"size {self.size}: the suggested card played by Return")
        else:
            super().play_card(s, word, trump)
        s = self.rest(lambda s: True, f"size {self.size}: the card played")
        self.look("card", s)

    def refuse(self, s, card):
        super().refuse(s, card)
        self.look("refused", selection=False)

    def put_away(self, s):
        super().put_away(s)
        self.look("put-away")

    def game(self, deal, hands, first):
        s = self.deal(deal, hands, first)
        s = self.call_game(s)
        self.look("play", s)
        s = self.play_game(s, hands)
        self.look("end", s)
        check(self.refused, f"size {self.size}: no card was refused")
        check(self.suggested, f"size {self.size}: no card was suggested")
        return s


class AnimatedGame(PixelGame):
    """A computer seat's solo with animation on, as a new player has it: the figures deal, talk
    and play their cards in their clips. The human answers No by its key; the solo's name stands
    on the declarer's plate (on the smaller tables a wider one over it, beside which its turn
    mark must stand) through the first trick."""

    def __init__(self, harness, size, pictures, label):
        super().__init__(harness, size, pictures, label + "-animated")
        self.play_ways = ["single", "keys"]
        self.suggested = True

    def deal(self, number, hands, first):
        # The hand after an animated deal is not this run's part: here the plates are.
        s = sh.Series.deal(self, number, hands, first)
        self.look("deal", s, hand=False)
        return s

    def game(self, first=False):
        s = self.deal(sh.SOLO_DEAL, sh.SOLO_HANDS, first)
        self.look("asking", s, hand=False)
        s = self.let_solo(s)
        self.look("play", s)
        s = self.play_game(s, sh.SOLO_HANDS)
        self.look("end", s)
        return s


def schafkopf_sizes(harness, pictures, label, first, animated=()):
    for size in SIZES:
        harness.size(size)
        harness.send_all([("delay", sh.DELAY), ("anim", 0), ("putaway", 0), ("click", 1)])
        PixelGame(harness, size, pictures, label).game(sh.CALL_DEAL, sh.CALL_HANDS, first)
        first = False
    for size in animated:
        harness.size(size)
        harness.send_all([("delay", sh.DELAY), ("anim", 1), ("putaway", 0), ("click", 1)])
        AnimatedGame(harness, size, pictures, label).game()


def bill_shown(harness, s, path, what, skip=()):
    """The bill at the game's end with nothing over it, read back from the screen."""
    harness.drawn()
    screen = th.Screen.steady(path)
    s = harness.state()
    for finding in pc.bill_findings(screen, s["origin"], s["closing"], harness.picture(CLOSING_PICTURE),
                                    th.read_windows(harness), skip, what):
        check(False, finding)


class GivenUpGame(PixelGame):
    """The solo deal at the large table with animation on: the soloist claims the rest after the
    first trick, its open cards are shown, and the human gives up to it."""

    def answer_claim(self):
        view = th.read_windows(self.h)
        if not view or not th.find_box(view, sh.CLAIM):
            return
        self.claims += 1
        self.screenshot("claim")
        self.answer_box(sh.CLAIM, "OK")

    def given_up(self):
        s = sh.Series.deal(self, sh.SOLO_DEAL, sh.SOLO_HANDS, False)
        s = self.let_solo(s)
        s = self.play_game(s, sh.SOLO_HANDS)
        check(self.claims == 1, f"size {self.size}: the soloist claimed the rest {self.claims} times, not once")
        check(any(s["hand0"]), f"size {self.size}: the game was played out, not given up to the claim")
        buttons = [s[f"button{item}"][2:] for item in (115, 116) if s[f"button{item}"][0]]
        bill_shown(self.h, s, os.path.join(self.h.args.work, f"{self.looker.label}-given-up-bill.png"),
                   f"size {self.size}: the bill after giving up to a claim", buttons)


def plain(harness, args, pictures):
    harness.send("bidrec", 1)  # also closes the start's welcome note
    harness.send_all([("mode", 2), ("pot", 0), ("required", 0), ("tout", 0), ("series", 0)])
    schafkopf_sizes(harness, pictures, "plain", True, ANIMATED_SIZES)
    harness.size(2)
    harness.send_all([("delay", sh.DELAY), ("anim", 1), ("putaway", 0), ("click", 1)])
    GivenUpGame(harness, 2, pictures, "plain-claim").given_up()


def room(harness, args, pictures):
    import evening_harness as eh
    import pub_harness as ph

    class NoLedger:
        def book(self, *args):
            pass

        def check(self, *args, **kwargs):
            pass

    ph.intro(harness)
    eh.greeting(harness)
    state = harness.wait(lambda s: "size" in s, "the foyer")
    harness.send_all([("size", state["size"][0]), ("delay", 0), ("putaway", 0), ("mode", 2), ("pot", 0),
                      ("required", 0), ("tout", 0)])
    harness.send("newstory", eh.SEED)
    eh.enter_per_point(harness, NoLedger())
    schafkopf_sizes(harness, pictures, "room", True)


def doppelkopf(harness, args, pictures):
    import doppelkopf_game_harness as dg

    class PixelDoppelkopf(dg.Game):
        """A Doppelkopf game of the whole-game run's kind, looked at after every step."""

        def __init__(self, harness, size):
            super().__init__(harness)
            self.size = size
            self.looker = Looker(harness, pictures, "doppelkopf")
            self.refused = self.suggested = False
            self.red_words = 0  # looks that showed an announcement's word in red on its card

        def look(self, step, selection=True):
            s = self.state()
            trick = (lambda s: s["dktrickcards"][:4]) if s["dkphase"][0] == dg.PLAY else None
            places = lambda s: [s[f"dktrick{place}"] for place in range(4)]
            return self.looker.look(
                f"size{self.size}-{step}", hand=lambda s: s["dkrow"], places=lambda s: [s[f"dkown{i}"] for i in range(12)],
                trick=trick, trick_places=places,
                selection=(lambda s: (s["dkselection"][0], s["dkselection"][1:5])) if selection else None,
                covered=self.covered,
                extra=lambda screen, s: self.count_red_words(screen, s) + four_seat_findings(
                    self.h, s, screen, self.covered(s), f"size {self.size} {step}", s["dkphase"][0],
                    self.seat_to_move(s)))

        @staticmethod
        def seat_to_move(s):
            """The seat whose card the trick waits for (play goes round 0, 1, 2, 3): after the
            last card laid, or the last trick's winner; None while a whole trick waits; UNKNOWN
            before the first card."""
            trick = s["dkturn"][1:5]
            if all(trick):
                return None
            if any(trick):
                return next(seat for seat in range(4) if not trick[seat] and trick[(seat + 3) % 4])
            flat = s["dktricks"][1:]
            done = [flat[6 * i:6 * i + 6] for i in range(12) if all(flat[6 * i:6 * i + 4])]
            return done[-1][5] if done else UNKNOWN

        def count_red_words(self, screen, s):
            """Whether an announcing seat's word stands in red beside its trick card (the card
            itself must show its picture whole); no finding of its own."""
            if s["dkphase"][0] == dg.PLAY:
                cards = [s[f"dktrick{PLACE_OF_SEAT[seat]}"] for seat in range(4) if s["dktrickcards"][seat]]
                cards += [s[f"dkown{i}"] for i in range(12) if s["dkrow"][i]]
                for seat in self.announced(s):
                    if s["dktrickcards"][seat] and red_beside(screen, s, s[f"dktrick{PLACE_OF_SEAT[seat]}"], cards) >= 10:
                        self.red_words += 1
                        break
            return []

        @staticmethod
        def announced(s):
            """The seats that announced: the table writes the word beside the seat's trick card."""
            entries = s["dkannounce"]
            return {entries[2 + 2 * i] for i in range(entries[0])}

        def answer_boxes(self):
            """The table's questions as the whole-game run answers them; a note (the suggestion's
            advice, an announcement's) by its OK."""
            super().answer_boxes()
            view = th.read_windows(self.h)
            for window in (view or {"windows": []})["windows"]:
                if window["kind"] == "#32770" and window["title"] == "Note":
                    ok = next((c for c in window["controls"] if c["kind"] == "Button"), None)
                    if ok:
                        self.h.click(*th.centre(ok["rect"]))
                        th.wait_windows(self.h, lambda v: not any(w["rect"] == window["rect"] and
                                                                  w["title"] == "Note" for w in v["windows"])
                                        or None, f"size {self.size}: the note answered")
                    return

        def covered(self, s):
            if s["dkphase"][0] == dg.GAME_OVER and any(s["dkrow"]):
                # A claim ended the game with cards in the hand: the result panel stands over
                # the table and the hand.
                return [list(s["client"])]
            return sh.four_seat_windows_over(self.h, s)

        def put_away(self, s):
            if not self.announced_in_trick:
                # Re and "no 90" while the first trick waits, as the whole-game run announces
                # them: the newest word is written on the human's trick card.
                self.announced_in_trick = True
                self.announce(s)
                self.look("announced")
                s = self.state()
            super().put_away(s)
            self.h.wait(lambda s: s["waitdepth"][0] == 0, f"size {self.size}: the trick put away")
            self.look("put-away")

        def refuse(self, s):
            """A card the rules do not allow: the table refuses it, and it stays whole in the hand."""
            wrong = [c for c in s["dkrow"] if c and c not in s["dklegal"]]
            if not wrong:
                return False
            self.refused = True
            self.h.send("click", 1)
            self.h.click(*self.card_point(s, s["dkrow"].index(wrong[0])))
            box = th.wait_windows(self.h, lambda v: next((w for w in v["windows"] if w["kind"] == "#32770" and
                                                          w["slot"] == -1), None),
                                  f"size {self.size}: the refusal of card {wrong[0]}")
            self.looker.look(f"size{self.size}-refusal", hand=lambda s: [], places=lambda s: [], trick=None,
                             trick_places=None, covered=lambda s: [])
            ok = next((c for c in box["controls"] if c["kind"] == "Button"), None)
            self.h.click(*th.centre(ok["rect"]))
            th.wait_windows(self.h, lambda v: not any(w["rect"] == box["rect"] for w in v["windows"]) or None,
                            f"size {self.size}: the refusal answered")
            s = self.h.wait(lambda s: s["waitdepth"][0] == 0, f"size {self.size}: the table after the refusal")
            check(wrong[0] in s["dkrow"], f"size {self.size}: the refused card {wrong[0]} left the hand")
            self.look("refused", selection=False)
            return True

        def choose(self, s):
            """The human leads the first trick with the Heart Nine, which loses it (the fixed deal
            gives seat 3 the Heart King and Ace): in the second trick the human follows another's
            lead and holds cards that may not follow, so one can be refused."""
            nine = dg.card(dg.HEARTS, dg.NINE)
            if s["dktricks"][0] == 0 and not any(s["dkturn"][1:5]) and nine in s["dklegal"]:
                return nine
            return super().choose(s)

        def play(self, stop=None):
            def stop_before(s):
                if not self.refused and self.refuse(s):
                    return False
                if not self.suggested:
                    self.suggested = True
                    hand = [c for c in s["dkrow"] if c]
                    self.h.key("ctrl+h")
                    end = time.time() + 20
                    while time.time() < end and self.state()["dkselection"][0] not in hand:
                        self.answer_boxes()
                        time.sleep(0.1)
                    check(self.state()["dkselection"][0] in hand, f"size {self.size}: Ctrl+H selects no card")
                    self.look("suggestion")
                return False

            def after(s):
                self.look("card")
                return False

            played = self.played
            end = time.time() + 300
            while time.time() < end:
                s = super().play(stop=lambda s: stop_before(s) or self.played != played)
                if s["dkphase"][0] != dg.PLAY:
                    return s
                if self.played != played:
                    played = self.played
                    self.h.wait(lambda s: s["waitdepth"][0] == 0, f"size {self.size}: the card played")
                    after(s)
            sys.exit("the game did not end")

        def game(self, first):
            if first:
                self.open_doppelkopf()
            self.h.send("dksize", self.size)
            self.h.send_all([("putaway", 0), ("click", 1), ("delay", 0), ("anim", 0)])
            # Every game is the fixed deal: the hands are fixed before New Deal deals them.
            start = None if first else lambda: self.menu(dg.GAME_MENU, dg.MENU_NEW_DEAL, "Game > New Deal")
            s = self.deal(start=start)
            self.look("deal")
            self.announced_in_trick = False
            s = self.play()
            s = self.h.wait(lambda s: s["dkphase"][0] == dg.GAME_OVER and s["waitdepth"][0] == 0, "the game's end")
            self.look("end")
            check(self.refused, f"size {self.size}: no card was refused")
            check(self.suggested, f"size {self.size}: no card was suggested")
            check(self.red_words, f"size {self.size}: no announcement was seen in red beside its seat's trick card")

    class AnimatedDoppelkopf(PixelDoppelkopf):
        """Seat 1's solo with animation on, as a new player has it: the human passes by the
        button, the figures talk and play their cards in their clips, and the solo's name stands
        on seat 1's plate (on the smaller tables a wider one over it, beside which its turn mark
        must stand) through the first trick."""

        def game(self, first=False):
            if first:
                self.open_doppelkopf()
            self.h.send("dksize", self.size)
            self.h.send_all([("putaway", 0), ("click", 1), ("delay", 0), ("anim", 1)])
            self.h.send("dksolo", 0)
            self.menu(dg.GAME_MENU, dg.MENU_NEW_DEAL, "Game > New Deal")
            s = self.h.wait(lambda s: s["dkphase"][0] == dg.DEAL and s["waitdepth"][0] == 0 and
                            s["dkitem101"][0] and s["dkitem101"][1], f"size {self.size}: the solo deal's asking")
            self.look("asking")
            self.h.click(*self.point(s, s["dkitem101"][3:7]))
            s = self.h.wait(lambda s: s["waitdepth"][0] == 0 and (s["dkitem100"][0] and s["dkitem100"][1] or
                                                                 s["dkphase"][0] != dg.DEAL),
                            f"size {self.size}: the others' reservations")
            if s["dkphase"][0] == dg.DEAL:
                self.h.click(*self.point(s, s["dkitem100"][3:7]))
            s = self.h.wait(lambda s: s["dkphase"][0] in (dg.PLAY, dg.GAME_OVER) and s["waitdepth"][0] == 0,
                            f"size {self.size}: the solo's play")
            check(s["declarer"][0] == 1, f"size {self.size}: seat 1 plays the solo (declarer {s['declarer']})")
            self.look("play")
            self.announced_in_trick = True
            self.refused = self.suggested = True
            s = self.play()
            self.h.wait(lambda s: s["dkphase"][0] == dg.GAME_OVER and s["waitdepth"][0] == 0, "the solo's end")
            self.look("end")

    # Three games with animation off, then the animated ones: the list does not end meanwhile.
    harness.send("dkseries", len(SIZES) + len(ANIMATED_SIZES) + 1)
    for i, size in enumerate(SIZES):
        PixelDoppelkopf(harness, size).game(i == 0)
    for i, size in enumerate(ANIMATED_SIZES):
        AnimatedDoppelkopf(harness, size).game(not SIZES and i == 0)


def main():
    parser = th.harness_arguments(__doc__.splitlines()[0])
    parser.add_argument("--table", choices=("plain", "room", "doppelkopf"), required=True)
    parser.add_argument("--cards", required=True, help="the build's rendered bitmaps of the deck the program draws")
    args = parser.parse_args()
    pictures = pc.CardPictures(args.cards)
    body = {"plain": plain, "room": room, "doppelkopf": doppelkopf}[args.table]
    if args.table == "room":
        os.environ["SCHAFKOPF_HARNESS_STORY"] = "2"
        th.prepare_work(args)
        with th.own_run(args, args.screen):
            harness = th.Harness(args)
            try:
                harness.wait(lambda s: "story" in s, "the table", timeout=120)
                body(harness, args, pictures)
            finally:
                harness.close()
        th.report_checks()
    else:
        th.run_harness(args, lambda harness: body(harness, args, pictures))


if __name__ == "__main__":
    main()
