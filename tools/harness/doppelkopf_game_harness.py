#!/usr/bin/env python3
"""A whole Doppelkopf game at the drawn table, by real X input on the harness program.

The player closes the Schafkopf table (File > Close), picks Doppelkopf in File > New..., lets
the next deal give fixed hands (one Club Queen for the human, who leads), answers the
reservations by clicks, announces Re from the Announce menu and "no 90" with F5 held and a key,
and plays its cards by a click, a double click, a drag onto its trick place and the keys (Ctrl+H
frames a card, Return must play that very card, each time) in turn, putting the finished tricks away by a right click and answering the table's questions. At the end the
bill's value and the seats' totals must equal a reference worked out here from the trick record
the table published, by the published tournament rules: won 1, each of under 90, 60, 30 and
schwarz 1, Re and Contra announced 2 each, each further level announced 1, against the Club
Queens 1, and the extra points (fox, Doppelkopf, Charlie) netted between the parties; the
winners take the value from the losers, and the totals sum to 0. A second deal by Game > New
Deal gives seat 1 a solo hand: the solo is played out and settled the same way, three times to
the soloist. Then Cards Played opens from the Windows menu, and
the trick numbers it writes into each card's cell must be the tricks the game recorded; Last
Trick and Score open by their keys. The series ends after two games: New Deal then shows "The
End" with the first three places by the totals, and a new Doppelkopf table with an empty list
follows.
"""
import os
import sys
import time
import subprocess

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import doppelkopf_table_harness as dth  # noqa: E402
import table_harness as th  # noqa: E402

check = th.check

FILE_MENU, GAME_MENU, ANNOUNCE_MENU, WINDOWS_MENU = 0, 2, 3, 4
MENU_NEW_DEAL = 1204
MENU_CARDS_PLAYED = 1404
# Side windows by slot.
LAST_TRICK, CARDS_PLAYED, SCORE = 1, 2, 3
SAVE_QUESTION = "Should I save the current game?"
# The Cards Played pane's rows by the suit names a deck may give them.
SUIT_WORDS = (("diamond", "karo", "schell"), ("heart", "herz", "rot"), ("spade", "pik", "gr", "laub", "blatt"),
              ("club", "kreuz", "eichel", "acorn"))
MENU_RE = 1302
NO_GAME, DEAL, BIDDING, PLAY, GAME_OVER = 0, 1, 2, 3, 4
PASS, CONTINUE = 101, 100
KEY_YES = 6
# The ways the human plays its cards, in turn.
WAYS = ("single", "double", "drag", "keys")
GIVE_UP_QUESTION = "Give you up?"
SAU_QUESTION = "Would you say"
CLAIM_NOTE = "I get all rest cards."

# Cards: suit x 8 + step; suits Diamonds, Hearts, Spades, Clubs; steps 3 nine ... 8 Ace.
DIAMONDS, HEARTS, SPADES, CLUBS = 0, 1, 2, 3
NINE, JACK, QUEEN, KING, TEN, ACE = 3, 4, 5, 6, 7, 8
POINTS = {NINE: 0, JACK: 2, QUEEN: 3, KING: 4, TEN: 10, ACE: 11}


def card(suit, step):
    return suit * 8 + step


def points(c):
    return POINTS[(c - 1) % 8 + 1] if c else 0


CLUB_QUEEN, FOX, CHARLIE = card(CLUBS, QUEEN), card(DIAMONDS, ACE), card(CLUBS, JACK)


# ---- The reference: the published tournament rules ---------------------------------------------

def reference(tricks, re_party, announcements, solo=False, rest=None):
    """Bill value and each seat's amount of a normal game from its twelve tricks (cards by seat,
    winner), the Re party's seats and the announcements (kind, seat): 0 Contra, 1 Re, 2 no 90,
    3 no 60, 4 no 30, 5 schwarz. rest: the seat that takes the points not yet taken of a game
    given up after the tricks, with a trick of its own (no trick of extra points)."""
    re_points = sum(points(c) for cards, winner in tricks if winner in re_party for c in cards)
    re_tricks = sum(1 for _, winner in tricks if winner in re_party)
    if rest is not None and rest in re_party:
        re_points += 240 - sum(points(c) for cards, _ in tricks for c in cards)
        re_tricks = 12 - sum(1 for _, winner in tricks if winner not in re_party)
    contra_points = 240 - re_points

    def level(party_is_re):
        kinds = [k for k, seat in announcements if (seat in re_party) == party_is_re]
        return max(kinds) if kinds else -1

    re_level, contra_level = level(True), level(False)
    re_said = re_level >= 0
    contra_said = contra_level >= 0
    # What each party needs: 121 (120 when only the other party announced), 151, 181, 211 or every
    # trick by its own refusal; against the other's refusal 90, 60, 30 or one trick suffice.
    targets = {2: 151, 3: 181, 4: 211}

    def makes(points_, tricks_, own, other, own_said, other_said, is_re):
        if own >= 5:
            return tricks_ == 12
        if own >= 2:
            return points_ >= targets[own]
        if other >= 5:
            return tricks_ >= 1
        if other >= 2:
            return points_ >= {2: 90, 3: 60, 4: 30}[other]
        # Re needs 121 and Contra 120, the other way round when Contra alone was announced.
        contra_alone = (other_said and not own_said) if is_re else (own_said and not other_said)
        return points_ >= (120 if contra_alone == is_re else 121)

    re_wins = makes(re_points, re_tricks, re_level if re_level >= 2 else (1 if re_said else -1),
                    contra_level if contra_level >= 2 else (0 if contra_said else -1), re_said, contra_said, True)
    contra_wins = makes(contra_points, 12 - re_tricks, contra_level if contra_level >= 2 else (0 if contra_said else -1),
                        re_level if re_level >= 2 else (1 if re_said else -1), contra_said, re_said, False)
    if re_wins == contra_wins:
        return None
    winners_re = re_wins
    loser_points = contra_points if winners_re else re_points
    loser_tricks = 12 - re_tricks if winners_re else re_tricks
    value = 1
    if not winners_re and not solo:
        value += 1  # against the Club Queens
    value += sum(1 for limit in (90, 60, 30) if loser_points < limit)
    value += 1 if loser_tricks == 0 else 0
    value += 2 if re_said else 0
    value += 2 if contra_said else 0
    for party_level in (re_level, contra_level):
        value += max(0, party_level - 1)
    # Against a refusal: the winners reached 120, 90, 60 or 30 against the losers' no 90 to schwarz.
    loser_level = contra_level if winners_re else re_level
    winner_points = re_points if winners_re else contra_points
    for kind, limit in ((2, 120), (3, 90), (4, 60), (5, 30)):
        if loser_level >= kind and winner_points >= limit:
            value += 1
    # Extra points, netted between the parties; a solo has none.
    extras = 0
    for number, (cards, winner) in enumerate([] if solo else tricks):
        sign = 1 if (winner in re_party) == winners_re else -1
        if sum(points(c) for c in cards) >= 40:
            extras += sign
        for seat, c in enumerate(cards):
            if c == FOX and (seat in re_party) != (winner in re_party):
                extras += sign
        if number == 11 and cards[winner] == CHARLIE:
            extras += sign
    value += extras
    # The soloist wins or pays the value against each of the three.
    factor = [3 if solo and seat in re_party else 1 for seat in range(4)]
    amounts = [f * value if (seat in re_party) == winners_re else -f * value for seat, f in enumerate(factor)]
    return value, amounts


# ---- The run ------------------------------------------------------------------------------------

class Game:
    def __init__(self, harness):
        self.h = harness
        self.put = 0
        self.played = 0
        self.ways = set()
        self.keys_played = 0

    def state(self):
        return self.h.state()

    def menu(self, bar, item, what):
        th.click_menu(self.h, bar, item, what)

    def open_doppelkopf(self):
        th.choose_new_game(self.h, "Doppelkopf")
        return self.h.wait(lambda s: "doppelkopf" in s and s["dkphase"][0] == NO_GAME, "the Doppelkopf table")

    def point(self, s, rect):
        x, y = th.centre(rect)
        return s["origin"][0] + x, s["origin"][1] + y

    def at_rest(self, s):
        return s["waitdepth"][0] == 0

    def answer_boxes(self, view=None):
        """Answers a box of the table; view: the windows as a caller read them already."""
        view = view or th.read_windows(self.h)
        if not view:
            return
        for text, button in ((GIVE_UP_QUESTION, "Cancel"), (SAU_QUESTION, "Cancel"), (CLAIM_NOTE, "OK")):
            if th.find_box(view, text):
                th.answer_box(self.h, text, button)
                return

    # A point of the hand's card place that no later card covers.
    card_point = dth.Run.card_point

    def put_away(self, s):
        self.put += 1
        trick = s["dktricks"][0]
        self.h.click(s["origin"][0] + 20, s["origin"][1] + 200, button=3)
        deadline = time.time() + 10
        while time.time() < deadline:
            self.answer_boxes()
            t = self.state()
            if t["dkphase"][0] != PLAY or t["dktricks"][0] != trick or not all(t["dkturn"][1:5]):
                return
            time.sleep(0.1)

    def deal(self, start=None, fix=("dkfix", 0), at_question=None):
        """Deals the fixed hands, the human leading: they are fixed first (by the harness command
        fix), then start begins the deal (by default a click on the table; Game > New Deal, say,
        deals at once). at_question runs while the reservations are asked of the human, who is
        asked again after it."""
        self.h.send(*fix)
        s = self.state()
        if start:
            start()
        else:
            self.h.click(*self.point(s, s["bounds"]))

        def asked(s):
            return s["dkphase"][0] == DEAL and self.at_rest(s) and s["dkitem101"][0] and s["dkitem101"][1]

        s = self.h.wait(asked, "the reservations asked")
        if at_question:
            at_question()
            s = self.h.wait(asked, "the reservations asked again")
        self.h.click(*self.point(s, s["dkitem101"][3:7]))
        s = self.h.wait(lambda s: self.at_rest(s) and (s["dkitem100"][0] and s["dkitem100"][1]
                                                       or s["dkphase"][0] != DEAL), "the others' reservations")
        if s["dkphase"][0] == DEAL:
            self.h.click(*self.point(s, s["dkitem100"][3:7]))
        return self.h.wait(lambda s: s["dkphase"][0] == PLAY and self.at_rest(s), "play")

    def announce(self, s):
        check(s["reparty"][0] == 1, "the human holds a Club Queen: Re")
        count = s["dkannounce"][0]
        self.menu(ANNOUNCE_MENU, MENU_RE, "Announce > Re")
        s = self.h.wait(lambda s: s["dkannounce"][0] > count, "Re from the menu")
        check(s["dkannounce"][1 + 2 * count:3 + 2 * count] == [1, 0], f"Re for the human: {s['dkannounce']}")
        return self.announce_by_key(s, 2, "no 90")

    def announce_by_key(self, s, kind, what):
        """The human's next announcement by the Yes key with F5 held: it must be the kind."""
        count = s["dkannounce"][0]
        names = {ord("+"): "plus", ord("-"): "minus", ord(" "): "space", 13: "Return"}
        key = names.get(s["dkkeys"][KEY_YES], chr(s["dkkeys"][KEY_YES]))
        subprocess.run(["xdotool", "keydown", "F5", "key", key, "keyup", "F5"], check=True)
        s = self.h.wait(lambda s: s["dkannounce"][0] > count, f"{what} by F5 and a key")
        check(s["dkannounce"][1 + 2 * count:3 + 2 * count] == [kind, 0], f"{what} for the human: {s['dkannounce']}")
        return s

    def choose(self, s):
        """The card the human plays: the first the rules allow."""
        return s["dklegal"][0]

    # The ways the human plays its cards, in turn; the seconds a game and a card may take.
    WAYS = WAYS
    GAME_SECONDS = 150
    CARD_SECONDS = 15

    def play(self, stop=None):
        """Plays the human's cards (play_one) and puts the tricks away until the game ends, or
        until the human is to play and stop holds on the table (answers that table)."""
        end = time.time() + self.GAME_SECONDS
        while time.time() < end:
            self.answer_boxes()
            s = self.state()
            if s["dkphase"][0] != PLAY:
                return s
            if self.at_rest(s) and all(s["dkturn"][1:5]):
                # The finished trick waits: a right click puts it away.
                self.put_away(s)
                continue
            # Play goes round 0, 1, 2, 3: the human follows seat 3, or leads an empty trick.
            trick = s["dkturn"][1:5]
            humans_turn = trick[0] == 0 and (trick[3] != 0 or not any(trick))
            if not self.at_rest(s) or not humans_turn or not s["dklegal"]:
                time.sleep(0.1)
                continue
            if stop and stop(s):
                return s
            self.play_one(s)
        sys.exit("the game did not end")

    def play_one(self, s):
        """The chosen card by the next of the ways in turn; it must leave the hand."""
        c = self.choose(s)
        place = s["dkrow"].index(c)
        before = sum(1 for v in s["dkhand0"] if v)
        way = self.WAYS[self.played % len(self.WAYS)]
        self.played += 1
        self.h.send("click", 1 if way == "single" else 0)
        if way == "keys":
            self.suggest_and_return(before)
        elif way == "drag":
            # Onto the human's own trick place, as a player drops it: the middle of the
            # table need not lie on the trick.
            self.h.drag(self.card_point(s, place), self.point(s, s["dktrick2"]))
        else:
            self.h.click(*self.card_point(s, place), repeat=2 if way == "double" else 1)
        deadline = time.time() + self.CARD_SECONDS
        while time.time() < deadline:
            self.answer_boxes()
            t = self.state()
            if t["dkphase"][0] != PLAY or sum(1 for v in t["dkhand0"] if v) < before:
                self.ways.add(way)
                return
            time.sleep(0.1)
        check(False, f"card {c} played by {way}: the hand kept it")

    def suggest_and_return(self, before):
        """Ctrl+H frames the suggested card, Return plays that card (as at the Schafkopf table)."""
        self.h.key("ctrl+h")
        framed = 0
        end = time.time() + 10
        while time.time() < end:
            self.answer_boxes()
            t = self.state()
            framed = t.get("selection", [0])[0]
            if framed and framed in t["dkrow"]:
                break
            time.sleep(0.1)
        if not check(framed and framed in self.state()["dkrow"], f"Ctrl+H framed no card of the hand ({framed})"):
            return
        # Every card is there twice: the framed one's count in the row goes down by one.
        copies = self.state()["dkrow"].count(framed)
        self.h.key("Return")
        end = time.time() + 10
        while time.time() < end:
            self.answer_boxes()
            t = self.state()
            if t["dkphase"][0] != PLAY or sum(1 for v in t["dkhand0"] if v) < before:
                check(t["dkrow"].count(framed) < copies, f"Return played another card than the framed {framed}")
                self.keys_played += 1
                return
            time.sleep(0.1)
        check(False, f"Return after Ctrl+H did not play the framed card {framed}")

    def settle(self, s, totals_before, solo=False, games=None):
        """The bill and the seats' values against the rules; the totals after the game. games:
        the list's games once this one is booked, for the list's last game, whose end is told by
        a box as the bill comes (the bill is taken once booked, not waited on at rest)."""
        if games is None:
            s = self.h.wait(lambda s: s["dkphase"][0] == GAME_OVER and self.at_rest(s), "the bill")
        else:
            s = self.h.wait(lambda s: s["dkphase"][0] == GAME_OVER and s["dktotals"][0] == games, "the bill")
        flat = s["dktricks"][1:]
        tricks = [(flat[6 * i:6 * i + 4], flat[6 * i + 5]) for i in range(12)]
        check(all(all(cards) and 0 <= winner < 4 for cards, winner in tricks), f"twelve whole tricks: {tricks}")
        check(sorted(c for cards, _ in tricks for c in cards) == sorted(2 * [card(su, st) for su in range(4)
                                                                             for st in POINTS]),
              "every card twice in the tricks")
        re_party = {seat for seat in range(4) if s["reparty"][seat]}
        count = s["dkannounce"][0]
        announcements = [tuple(s["dkannounce"][1 + 2 * i:3 + 2 * i]) for i in range(count)]
        ref = reference(tricks, re_party, announcements, solo)
        bill = s["dkbill"]
        print(f"tricks {tricks}\nRe {sorted(re_party)}, announcements {announcements}\nbill {bill}\n"
              f"totals {s['dktotals']}\nreference {ref}", flush=True)
        if not check(ref is not None, "a party won by the rules"):
            return
        value, amounts = ref
        check(bill[5] == value, f"the bill's value {bill[5]}, the rules give {value}")
        totals = s["dktotals"][1:]
        moved = [a - b for a, b in zip(totals, totals_before)]
        check(moved == amounts, f"the seats' values {moved}, the rules give {amounts}")
        check(sum(totals) == 0, f"the totals sum to {sum(totals)}")
        return totals

    def run(self):
        self.h.send("dkseries", 2)
        self.h.send("putaway", 0)
        self.h.send("click", 1)
        self.h.send("delay", 0)
        s = self.open_doppelkopf()
        totals_before = s["dktotals"][1:] if len(s.get("dktotals", [])) > 1 else [0, 0, 0, 0]
        s = self.deal()
        s = self.announce(s)
        s = self.play()
        check(self.ways == set(self.WAYS), f"cards played by {sorted(self.ways)}, not every way of {self.WAYS}")
        check(self.put >= 3, f"tricks put away by a right click {self.put} times")
        totals = self.settle(s, totals_before)
        # The second game: seat 1's solo.
        self.h.send("dksolo", 0)
        self.menu(GAME_MENU, MENU_NEW_DEAL, "Game > New Deal")
        s = self.h.wait(lambda s: s["dkphase"][0] == DEAL and self.at_rest(s) and s["dkitem101"][0]
                        and s["dkitem101"][1], "the second deal's reservations asked")
        self.h.click(*self.point(s, s["dkitem101"][3:7]))
        s = self.h.wait(lambda s: self.at_rest(s) and (s["dkitem100"][0] and s["dkitem100"][1]
                                                       or s["dkphase"][0] != DEAL), "the others' reservations")
        if s["dkphase"][0] == DEAL:
            self.h.click(*self.point(s, s["dkitem100"][3:7]))
        s = self.h.wait(lambda s: s["dkphase"][0] in (PLAY, GAME_OVER) and self.at_rest(s), "the solo's play")
        word = s["dkgame"][0] & 0x1FFF
        check(s["declarer"][0] == 1 and 2 <= word < 0x2000, f"seat 1 plays a solo: {s['dkgame']}, "
                                                            f"declarer {s['declarer']}")
        s = self.play()
        totals = self.settle(s, totals, solo=True)
        self.side_windows(s)
        self.the_end(totals)

    # ---- Side windows -------------------------------------------------------------------------

    def side(self, s, slot):
        values = s.get(f"side{slot}")
        return values if values and values[0] else None

    def keys_to_table(self, s):
        """A click on the table's status bar gives it the keys (no window manager runs)."""
        bar = s["statusbar"]
        self.h.click(s["origin"][0] + bar[0] + 4, s["origin"][1] + (bar[1] + bar[3]) // 2)
        self.h.wait_key_focus("the keys with the table after a click on its status bar")

    def drawn_in(self, slot):
        """The texts of the slot's window drawn by its last paint: (left, top, text)."""
        with open(os.path.join(self.h.args.work, "texts.txt"), encoding="cp1252", errors="replace") as f:
            rows = [line.split("\t") for line in f.read().split("\n") if line]
        rows = [r for r in rows if len(r) > 4 and r[1] == str(slot)]
        if not rows:
            return []
        last = rows[-1][2]
        return [(*[int(v) for v in r[3].split()[:2]], r[4]) for r in rows if r[2] == last]

    def read_cards_played(self):
        """The Cards Played pane read back from its drawn texts: (suit, step) -> the trick numbers
        written in that card's cell. The rank letters head the columns (Nine to Ace), the suit
        names begin the rows; a number belongs to the nearest letter on its left or right."""
        texts = self.drawn_in(CARDS_PLAYED)
        if not texts:
            return None, "nothing drawn"
        header_top = min(top for _, top, _ in texts)
        letters = sorted(left for left, top, _ in texts if top == header_top)
        rows = {}
        for left, top, text in texts:
            if top != header_top and not text.strip().isdigit():
                rows[top] = text.strip().lower()
        if len(letters) != 6 or len(rows) != 4:
            return None, f"columns {letters}, rows {rows}"
        suit_of_row = {}
        for top, name in rows.items():
            suits = [i for i, words in enumerate(SUIT_WORDS) if any(name.startswith(w) for w in words)]
            if len(suits) != 1:
                return None, f"the row {name!r} names no suit"
            suit_of_row[top] = suits[0]
        cells = {}
        for left, top, text in texts:
            if top == header_top or not text.strip().isdigit():
                continue
            # A glyph reaching out of its cell moves the box's top by a pixel or two.
            row = min(suit_of_row, key=lambda r: abs(r - top))
            if abs(row - top) > 5:
                return None, f"the number {text} at {left} {top} lies in no row"
            column = min(range(6), key=lambda i: abs(letters[i] - left))
            cells.setdefault((suit_of_row[row], NINE + column), []).append(int(text))
        return {k: sorted(v) for k, v in cells.items()}, None

    def check_cards_played(self, s, how):
        """The pane's numbers equal the tricks as the game recorded them."""
        flat = s["dktricks"][1:]
        expected = {}
        for number in range(12):
            for c in flat[6 * number:6 * number + 4]:
                if c:
                    expected.setdefault(((c - 1) // 8, (c - 1) % 8 + 1), []).append(number + 1)
        expected = {k: sorted(v) for k, v in expected.items()}
        end = time.time() + 10
        while True:
            self.h.wait_texts()
            shown, problem = self.read_cards_played()
            if shown == expected or time.time() > end:
                break
            time.sleep(0.3)
        check(problem is None, f"Cards Played opened by {how}: {problem}")
        if shown is not None:
            wrong = {k: (shown.get(k), expected.get(k)) for k in set(shown) | set(expected)
                     if shown.get(k) != expected.get(k)}
            check(not wrong, f"Cards Played opened by {how}: cells (shown, in the tricks) differ: {wrong}")

    def side_windows(self, s):
        """After the last game: Cards Played by the Windows menu, Last Trick and Score by their
        keys. Cards Played is offered at a practice table."""
        self.h.send("tablemode", 4)
        self.menu(WINDOWS_MENU, MENU_CARDS_PLAYED, "Windows > Cards Played")
        s = self.h.wait(lambda s: self.side(s, CARDS_PLAYED), "Cards Played by the menu")
        self.check_cards_played(s, "the menu")
        for key, slot, what in (("ctrl+2", LAST_TRICK, "Last Trick"), ("ctrl+4", SCORE, "Score")):
            self.keys_to_table(s)
            self.h.key(key)
            s = self.h.wait(lambda s: self.side(s, slot), f"{what} by {key}")

    # ---- The end of the series ----------------------------------------------------------------

    def the_end(self, totals):
        """New Deal after the series' last game: "The End" with the first three places by the
        totals, then a new Doppelkopf table with an empty list."""
        with open(os.path.join(self.h.args.work, "dknames.txt"), encoding="cp1252", errors="replace") as f:
            names = f.read().split("\n")[:4]
        self.menu(GAME_MENU, MENU_NEW_DEAL, "Game > New Deal after the last game")

        def end_box(view):
            return th.end_box(view, names)

        window, order = th.wait_the_end(self.h, names)
        places = [totals[names.index(text)] for text in order[:3]]
        check(places == sorted(totals, reverse=True)[:3],
              f'"The End" shows {order}; by the totals {totals} of {names} the first '
              f"three places have {sorted(totals, reverse=True)[:3]}")
        ok = next((c for c in window["controls"] if c["kind"] == "Button" and
                   c["text"].replace("&", "").strip() == "OK"), None)
        if not check(ok is not None, '"The End" has no OK button'):
            return
        shown = th.Screen.grab()
        self.h.click(*th.centre(ok["rect"]))
        th.wait_windows(self.h, lambda v: not end_box(v), '"The End" closed by OK')
        th.box_picture_gone(self.h, window["rect"], shown, '"The End"')
        time.sleep(1)
        view = th.read_windows(self.h)
        if view and th.find_box(view, SAVE_QUESTION):
            th.answer_box(self.h, SAVE_QUESTION, "No")
        s = self.h.wait(lambda s: "doppelkopf" in s and s["dkphase"][0] == NO_GAME and s.get("dktotals")
                        and s["dktotals"][0] == 0, "a new Doppelkopf table with an empty list", timeout=30)
        check(s["dktotals"] == [0, 0, 0, 0, 0], f"the new table's list: {s['dktotals']}")



def main():
    args = th.harness_arguments(__doc__.splitlines()[0], pictures=False).parse_args()
    th.run_harness(args, lambda harness: Game(harness).run(), startup_notes=False)


if __name__ == "__main__":
    main()
