#!/usr/bin/env python3
"""The four-seat leagues of the pub story played as a new player plays them: animation on, the
default table size, the mouse alone wherever a click does it (league_harness.py --game
schafkopf or doppelkopf starts these runs).

After every card the player sees come to rest (the player's turn, the player's own card, a
whole trick, the trick put away) the cards drawn on the table are held pixel for pixel against
the director's trick and the cards drawn in the hand against the cards the director says the
player holds (the build's own card pictures; tools/harness/pixel_check.py). One game in each run
is given up by Game > Give up, and its booking is held against the rules worked out here: the
points not yet taken go to the other party with a trick of their own, then the tariff (a
Schafkopf Call Game 10, Schneider and Schwarz 10 each) or the Doppelkopf tournament rules, as
for a game played out. The story's capital is held against a ledger before and after the
series: the ante at the door, the pot for the league's winner, nothing more for a league left
by Go to Reception.

schafkopf: a Schafkopf league of four (one pairing of four games); the player declares a Call
Game (the Gras Ace called) and lets a computer seat's solo be played, saves the league by File >
Save, opens it again by File > Open in the same program start, gives the next Call Game (the
Schellen Ace called) up after its first trick and plays its own Heart Solo of the eight Obers
and Unters as the last game, which wins it the league.

doppelkopf: a Doppelkopf league of four: the player's silent solo of the twelve highest trumps,
announced to schwarz, played to its bill (which wins it the league), a fixed deal given up
after two tricks, then a deal on which a computer seat's marriage claims the rest and the
player gives up to it by a click on OK: its bill as the table draws it, the values and the
Score window's new row (the marriage, every card point counted) against the rules; the pairings
window and the league table with nothing booked yet, the league table by Ctrl+8 with the
pairings window in front; then a computer seat's solo as the pairing's last game.

Both save the league by File > Save with Game Day Results and the League Table open (Schafkopf
after its second game, Doppelkopf at the marriage's bill) and open it by File > Open in the same
start, which closes the game's windows. The windows opened again after it stay open to the
pairing's end, painted again then as they stand: they show the pairing played with its games'
money, and the league table the same.

Both leagues end alike: "This pairing has ended.", the pairings window's row and the league
table against the games' money, Next Game Day ends the league with "The End" by places, the
player first, closed by the first click on its OK, and the player is back in the foyer with the
pot booked to its capital and shown on the foyer's capital line; the main window's title names
no series any more, and the table, painted again, counts none of the pairing's games.
In the same program start File > Close and File > New give a new table of the line; a second
league entered at the door deals at the first click on the table and Game Day Results shows its
own pairing alone; left by Go to Reception it has cost the ante; a tournament entered after it
deals at the first click too and, left, has cost its ante.

doppelkopfcup and schafkopfcup: a tournament of three game days of the line (class Cup, cup's
text), saved by File > Save in the first game of the player's first pairing and opened again by
File > Open in the same program start; Schafkopf deals the league's fixed deals, each game's
money held against the tariff.
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import doppelkopf_game_harness as dgh  # noqa: E402
import evening_harness as eh  # noqa: E402
import league_harness as lh  # noqa: E402
import pixel_check as pc  # noqa: E402
import pixel_harness as pxh  # noqa: E402
import pub_harness as ph  # noqa: E402
import savegame_harness as sg  # noqa: E402
import series_harness as sh  # noqa: E402
import table_harness as th  # noqa: E402

check = th.check

SCHAFKOPF_GIVE_UP, DOPPELKOPF_GIVE_UP, DOPPELKOPF_NEW_DEAL = 409, 1207, 1204
# The value of the Doppelkopf player's silent solo announced to schwarz (DoppelkopfGame.silent_solo).
SILENT_SOLO = 11
# The marriage deal's game word and the seat that holds both Club Queens.
MARRIAGE, MARRIAGE_HOLDER, GAME_BITS = 0x2000, 3, 0x23FFF
# The open-cards windows' slots of seats 1 to 3.
OPEN_CARDS_SLOTS = {1: 4, 2: 5, 3: 14}
GIVE_UP_QUESTION = "Do you really want to give up the game?"
I_PLAY, NO, READY = 130, 131, 140
GAME_LIST = 139
# The buttons that move the asking on, as Return would.
GO_ON = (141, 142, 140, 143)
PLAY, GAME_OVER = 3, 4
# The suits' buttons of the call and the solo (Schellen, Herz, Gras, Eichel); the Suit Solo's
# row of the game list and the Heart Solo's game word and trump.
SUIT_BUTTONS = (135, 136, 137, 138)
HEARTS = 136
SUIT_SOLO_ROW, HEART_SOLO = 15, (4, 1)
# The harness program's fixed deal 1: the player deals and holds the four Obers and the four
# Unters, the other seats nothing to play; the player's own solo.
OWN_SOLO, OWN_SOLO_DEAL = "own", 1
OWN_SOLO_HANDS = ([29, 21, 13, 5, 28, 20, 12, 4], [8, 16, 24, 32, 22, 30, 23, 31], [19, 25, 26, 27, 6, 14, 7, 15],
                  [1, 2, 3, 9, 10, 11, 17, 18])
NEED_PAIRING = "Before you can play, you must first call up a new pairing"
FORFEIT_ANTE = "By leaving now, you forfeit your ante"


def new_player(h):
    """The settings a new player has: animation on; the table's own card delay (in the foyer,
    whose gauges tell the switch)."""
    h.send("anim", 1)
    h.wait(lambda s: s.get("gaugelevels", [0] * 6)[5] == 1, "animation on")


class DirectorLooks:
    """The table against its director after every card that comes to rest: the trick drawn is
    the director's trick, the hand drawn the cards the director says the player holds."""

    def __init__(self, h, pictures, label, hand_places, trick_places, selection, covered):
        self.h = h
        self.looker = pxh.Looker(h, pictures, label)
        self.hand_places, self.trick_places = hand_places, trick_places
        self.selection, self.covered = selection, covered
        self.looks = 0

    def look(self, step, in_play=True):
        s = self.h.wait(lambda s: "dirfourhand" in s and s["waitdepth"][0] == 0,
                        f"{step}: the director's table of the player")
        self.looks += 1
        return self.looker.look(f"{self.looks:03d}-{step}", hand=lambda s: s["dirfourhand"],
                                places=self.hand_places,
                                trick=(lambda s: s["dirfour"][:4]) if in_play else None,
                                trick_places=self.trick_places, selection=self.selection,
                                covered=self.covered)

    def summary(self, what):
        print(f"{what}: the table against the director, {self.looks} looks", flush=True)
        check(self.looks > 0, f"{what}: the table was never held against the director")


# ---- Schafkopf ------------------------------------------------------------------------------

class SchafkopfSeries(sh.Series):
    """The series runs' deals and games by the mouse alone, each card held against the
    director; one Call Game given up when give_up_after is set (a number of tricks)."""

    def __init__(self, h, size, pictures, menus):
        super().__init__(h, size)
        self.play_ways = ["single", "double", "drag"]
        self.put_ways = ["button", "right"]
        self.refused = True  # the series run's part
        self.last_trick_checked = True
        self.menus = menus
        self.give_up_after = None
        self.given_up = None
        self.director = DirectorLooks(
            h, pictures, "schafkopf", lambda s: [s[f"own{i}"] for i in range(8)],
            lambda s: [s[f"trick{p}"] for p in range(4)],
            lambda s: (s["selection"][0], s["selection"][1:5]), self.covered_now)

    def check_cards(self, phase, cards):
        return None  # the director's looks hold the cards

    def click_item(self, number, what):
        s = self.state()
        item = sh.bh_item(s, number)
        check(item["shown"] and item["enabled"], f"{what}: item {number} not offered ({item})")
        self.click_at(item["rect"])

    def choose_game_row(self, s, target):
        """The row of the game list by clicks: the list dropped by a click, the row clicked."""
        for attempt in range(3):
            self.click_at(sh.bh_item(s, GAME_LIST)["rect"])
            dropped = th.wait_windows(self.h, lambda v: next((w for w in v["windows"] if w["kind"] == "ComboLBox"
                                                               and w["rect"][3] > w["rect"][1] + 4), None),
                                      "the game list dropped", timeout=10)
            height = self.state()["rowheight"][0]
            self.h.click((dropped["rect"][0] + dropped["rect"][2]) // 2,
                         dropped["rect"][1] + 1 + height * target + height // 2)
            try:
                return self.h.wait(lambda s: s["rows"][0] == target and s["dropped"][0] == 0,
                                   f"row {target} of the game list", timeout=5)
            except SystemExit:
                if attempt == 2:
                    raise
                s = self.state()

    def call_game(self, s, call=0):
        """I play, the Call Game chosen in the list and Ready, the suit's button and Ready: all
        by clicks. call: which of the suits that may be called (in the buttons' order) is
        called."""
        self.director.look("asking", in_play=False)
        self.click_item(I_PLAY, "I play")
        s = self.rest(lambda s: s["phase"][0] == 2 and sh.bh_item(s, GAME_LIST)["enabled"], "the game choice")
        rows = s["rows"][1:]
        check(sh.CALL_ROW in rows, f'"What do you play?" offers no Call Game: {rows}')
        s = self.choose_game_row(s, rows.index(sh.CALL_ROW))
        self.click_item(READY, "Ready after the game")
        s = self.rest(lambda s: s["bphase"][0] == 4 and sh.bh_item(s, READY)["shown"], "the call of an Ace")
        suits = [n for n in SUIT_BUTTONS if sh.bh_item(s, n)["enabled"]]
        check(len(suits) > call, f"no suit {call} may be called: {suits}")
        suit = suits[min(call, len(suits) - 1)]
        self.click_at(sh.bh_item(s, suit)["rect"])
        self.h.wait(lambda s: sh.bh_item(s, suit)["checked"], "the suit checked")
        self.click_item(READY, "Ready after the call")
        s = self.rest(lambda s: s["phase"][0] == PLAY, "play after the call")
        check(s["parties"][0] == 0 and s["game"][0] & 0x23fff == sh.CALL_GAME and
              s["called"][0] == SUIT_BUTTONS.index(suit),
              f"the player declares the Call Game of suit {SUIT_BUTTONS.index(suit)} (parties {s['parties']}, "
              f"game {s['game']}, called {s['called']})")
        return s

    def own_solo(self, s):
        """I play, the Suit Solo chosen in the list, the Hearts button and Ready: all by clicks."""
        self.director.look("asking", in_play=False)
        self.click_item(I_PLAY, "I play")
        s = self.rest(lambda s: s["phase"][0] == 2 and sh.bh_item(s, GAME_LIST)["enabled"], "the game choice")
        rows = s["rows"][1:]
        check(SUIT_SOLO_ROW in rows, f'"What do you play?" offers no Suit Solo: {rows}')
        s = self.choose_game_row(s, rows.index(SUIT_SOLO_ROW))
        s = self.rest(lambda s: sh.bh_item(s, HEARTS)["enabled"], "the suits of the Suit Solo")
        self.click_at(sh.bh_item(s, HEARTS)["rect"])
        self.h.wait(lambda s: sh.bh_item(s, HEARTS)["checked"], "Hearts checked")
        self.click_item(READY, "Ready after the Suit Solo")
        s = self.rest(lambda s: s["phase"][0] == PLAY, "play after the Suit Solo")
        check(s["parties"][0] == 0 and s["game"][0] & 0x23fff == HEART_SOLO[0] and s["game"][1] == HEART_SOLO[1],
              f"the player declares the Heart Solo (parties {s['parties']}, game {s['game']})")
        return s

    def let_solo(self, s):
        """No by its button, then the asking moved on by its buttons until a seat's solo plays."""
        self.director.look("asking", in_play=False)
        self.click_item(NO, "No")
        s = self.rest(lambda s: s["bids"][0] != 0 or s["phase"][0] != 1, "No by its button")
        for _ in range(8):
            if s["phase"][0] in (PLAY, GAME_OVER):
                break
            before = (s["phase"][0], s["bphase"][0])
            button = next((n for n in GO_ON if sh.bh_item(s, n)["shown"] and sh.bh_item(s, n)["enabled"]), None)
            check(button, f"the asking offers no button to go on: phase {before}")
            if not button:
                break
            self.click_at(sh.bh_item(s, button)["rect"])
            s = self.rest(lambda s: (s["phase"][0], s["bphase"][0]) != before, f"the asking moved on by {button}")
        s = self.rest(lambda s: s["phase"][0] == PLAY, "the solo is played")
        check(s["parties"][0] not in (-1, 0) and s["game"][0] & 0x23fff not in (0, sh.CALL_GAME),
              f"a computer seat declares a solo (parties {s['parties']}, game {s['game']})")
        return s

    def play_game(self, s, hands):
        word, trump = s["game"][0], s["game"][1]
        for _ in range(40):
            s = self.rest(lambda s: s["phase"][0] != PLAY or s["waiting"][0] == 1 or self.human_turn(s),
                          "the player's turn or a finished trick")
            if s["phase"][0] != PLAY:
                break
            if s["waiting"][0] == 1:
                self.put_away(s)
            elif self.give_up_after is not None and len(s["tricks"]) // 6 >= self.give_up_after:
                return self.give_up(s)
            else:
                self.director.look("turn")
                self.play_card(s, word, trump)
                self.rest(lambda s: True, "the card played")
                self.director.look("card")
        return self.rest(lambda s: s["phase"][0] == GAME_OVER, "the game's end")

    def put_away(self, s):
        self.director.look("trick")
        super().put_away(s)
        if self.state()["phase"][0] == PLAY:
            self.director.look("put-away")

    def give_up(self, s):
        """Game > Give up at the player's turn, confirmed; the table settles the game."""
        self.given_up = s
        self.give_up_after = None
        self.menus.choose(SCHAFKOPF_GIVE_UP, lh.GAME_MENU)
        self.answer_box(GIVE_UP_QUESTION, "OK")
        return self.rest(lambda s: s["phase"][0] == GAME_OVER, "the game given up")

    def play_deal(self, number, hands, solo, first, totals, give_up=False, call=0):
        """A fixed deal dealt (the first by a click on the table, else by New Deal), the player's
        Call Game (calling the suit call), a computer seat's solo (solo True) or the player's
        Heart Solo (solo OWN_SOLO) played (a Call Game given up after its first trick when
        give_up is set), its bill and money held against the tariff: the totals after it."""
        s = self.deal(number, hands, first)
        if solo == OWN_SOLO:
            s = self.own_solo(s)
        else:
            s = self.let_solo(s) if solo else self.call_game(s, call)
        self.give_up_after = 1 if give_up else None
        mark = self.text_mark()
        cash = s["cash"]
        s = self.play_game(s, hands)
        if self.given_up:
            self.given_up = None
            ref = self.settle_given_up(s, hands, cash, totals)
        else:
            ref = self.settle(s, hands, bool(solo), mark, cash, totals)
        totals = [a + b for a, b in zip(totals, ref["money"])]
        print(f"game {number}: money {ref['money']}; totals {totals}", flush=True)
        return totals

    def settle_given_up(self, s, hands, cash, totals_before):
        """The given-up Call Game's bill and money against the tariff: the tricks played, the
        points not yet taken to the other party's first seat with a trick."""
        flat = s["tricks"]
        tricks = [(flat[i:i + 4], flat[i + 4], flat[i + 5]) for i in range(0, len(flat), 6)]
        check(0 < len(tricks) < 8, f"the given-up game recorded {len(tricks)} tricks")
        called = next(seat for seat in range(1, 4) if any(
            (c - 1) % 8 == 7 and (c - 1) // 8 == s["called"][0] for c in hands[seat]))
        declaring = [0, called]
        rest_seat = next(seat for seat in range(4) if seat not in declaring)
        rest = 120 - sum(sh.card_points(c) for cards, _, _ in tricks for c in cards)
        flat_ann = s["announcements"][1:]
        items = s["billitems"]
        bock = any(items[i] & 0xff == 17 for i in range(0, len(items), 2))
        ref = sh.reference(tricks, declaring, False, [flat_ann[i] for i in range(0, len(flat_ann), 2)], bock,
                           rest=(rest, rest_seat))
        got_items = [(items[i] & 0xff, items[i + 1]) for i in range(0, len(items), 2)]
        print(f"the Call Game given up after {len(tricks)} tricks: bill {s['bill']} items {got_items}, "
              f"money {s['lastvalues']}; the tariff {ref}", flush=True)
        check(s["bill"][6] == ref["value"] and got_items == ref["items"],
              f"the given-up game's bill is {s['bill'][6]} with {got_items}, the tariff gives {ref['value']} "
              f"with {ref['items']}")
        check(s["lastvalues"] == ref["money"],
              f"the given-up game books {s['lastvalues']}, the tariff {ref['money']}")
        check(s["totals"][1:] == [a + b for a, b in zip(totals_before, ref["money"])],
              f"the totals are {s['totals'][1:]} after {totals_before} and {ref['money']}")
        check(s["cash"] == cash, f"the cash moved from {cash} to {s['cash']} in the league's game")
        return ref


class SchafkopfLeague(sg.SaveOpen):
    """The Schafkopf league run (the module's text)."""

    # The pairing's four games (deal, hands, solo, the suit called): before the save the
    # player's Call Game of the Gras Ace (seat 3 its partner) and seat 2's solo; after it the
    # same Call Game calling the Schellen Ace (seat 2 its partner), given up, and the player's
    # Heart Solo. The seats' money by the tariff (Call Game 10, solo 50, Schneider and Schwarz
    # 10 each; the solo x 3 against each defender): the player's solo of the eight Obers and
    # Unters takes every trick (70 a defender), seat 2's solo the same, so that the player and
    # seat 2 end apart by twice the first Call Game's value and the given-up Call Game costs
    # both alike: the player wins the league, its pot comes to the player.
    DEALS = ((sh.CALL_DEAL, sh.CALL_HANDS, False, 1), (sh.SOLO_DEAL, sh.SOLO_HANDS, True, 0))
    AFTER_SAVE = ((sh.CALL_DEAL, sh.CALL_HANDS, False, 0), (OWN_SOLO_DEAL, OWN_SOLO_HANDS, OWN_SOLO, 0))

    def __init__(self, args):
        super().__init__(args)
        self.pictures = pc.CardPictures(args.cards)

    def start(self):
        self.new_start()
        lh.story_start(self.h, self.size)
        self.h.send_all([("bidrec", 1), ("click", 1), ("putaway", 0)])
        new_player(self.h)
        self.series = SchafkopfSeries(self.h, self.size, self.pictures, self)
        return self.h.state()

    def play_deals(self, deals, totals, first, give_up=False):
        for i, (number, hands, solo, call) in enumerate(deals):
            totals = self.series.play_deal(number, hands, solo, first and i == 0, totals,
                                           give_up=give_up and not solo, call=call)
        return totals

    def save_and_open(self):
        """File > Save, then File > Open of the same file in the same program start: the league
        goes on at its finished second game."""
        before = self.game_state(self.h.state())
        names = self.series.names()
        self.choose(sg.SAVE)
        self.type_path(self.windows_path, "File > Save")
        check(os.path.isfile(self.path), f"File > Save: no file {self.path}")
        self.series.give_table_the_keyboard()
        self.choose(sg.OPEN)
        self.type_path(self.windows_path, "File > Open")
        s = self.series.rest(lambda s: s["phase"][0] == GAME_OVER and s.get("director", [0])[0] == 1 and
                             s.get("dirtable0", [0] * 7)[6] == 1, "the opened league at the finished second game")
        after = self.game_state(s)
        for key in ("totals", "tricks", "hand0", "game", "parties"):
            check(after[key] == before[key], f"after the open {key} is {after[key]}, before the save {before[key]}")
        check(self.series.names() == names, f"after the open the seats are {self.series.names()}, not {names}")

    def run(self):
        began = time.time()
        self.start()
        self.h.send("dump", 0)
        for word, value in (("mode", 2), ("pot", 0), ("required", 0), ("tout", 0)):
            self.h.send(word, value)
        capital = lh.Capital(self.h)
        lh.enter_series(self.h, lh.LEAGUE_BOX, lh.FEWEST_LEAGUE_PLAYERS, "room 2 with a league")
        self.h.wait(lambda s: s.get("director", [0])[0] == 1 and s.get("dirtable0", [0] * 7)[6] == 1,
                    "the director seats the player at the Schafkopf table", timeout=30)
        ledger = [(-lh.ANTE, lh.ENTRY_STAKE)]
        capital.check(ledger, "the league entered")
        totals = self.play_deals(self.DEALS, [0, 0, 0, 0], True)
        names = self.series.names()
        # Game Day Results and the League Table open at the save.
        open_league_windows(self.h, self, "the league before its save")
        self.save_and_open()
        capital.check(ledger, "the league saved and opened again")
        # The open closed them; opened again, they stay open to the pairing's end.
        lh.closed_by_open(self.h, "the league opened again")
        open_league_windows(self.h, self, "the league opened again")
        check_open_league_windows(self.h, names, totals, False, "the league opened again")
        totals = self.play_deals(self.AFTER_SAVE, totals, False, give_up=True)
        self.series.answer_box(lh.PAIRING_ENDED, "OK")
        self.h.wait(lambda t: t["dirtable0"][1] == lh.PAIRING_DONE, "the director books the pairing", timeout=30)
        check_open_league_windows(self.h, names, totals, True, "the opened league's pairing ended")
        close_league_windows(self.h)
        line = SchafkopfCupLine(self.h, self.args, self.series)
        league_windows(self.h, self, names, totals)
        league_to_its_end(self.h, self, line, names, totals, capital, ledger)
        self.series.director.summary("the Schafkopf league")
        print(f"the Schafkopf league: {time.time() - began:.0f} s", flush=True)
        series_again(self.h, self, line)


# ---- After a league: its end, and the next series in the same start ---------------------------

def places(totals):
    """The seats by places as the director ranks four totals: the highest first, of equal
    totals the lower seat first."""
    return sorted(range(4), key=lambda seat: (-totals[seat], seat))


def league_windows(h, opener, names, totals):
    """The pairing ended: the pairings window's row seats the table's players, played, with the
    totals of its games and each seat's rank (3 the first place, 0 the last); the league table
    the same totals, places and ranks. opener: the menu clicks."""
    ranks = [0] * 4
    for place, seat in enumerate(places(totals)):
        ranks[seat] = 3 - place
    shown = lh.window_rows(h, opener, lh.FOUR_PAIRINGS, lh.PAIRINGS_SLOT, lh.PAIRINGS_HEADER, "the pairings",
                           lh.FOUR_WINDOWS_MENU)
    shown_names, booked = lh.pairing_points(shown)
    check(shown_names == names, f"the pairing seats {shown_names}, the table {names}")
    check(booked == totals, f"the pairing books {booked} to {shown_names}, the games {totals}")
    row = next((line for line in shown if any(" - " in t for t in line)), [])
    check(row[-2:] == [lh.PLAYED, ":".join(str(r) for r in ranks)],
          f"the pairing's row {row}: not played with the ranks {ranks} of the totals {totals}")
    league = lh.window_rows(h, opener, lh.FOUR_LEAGUE_TABLE, lh.LEAGUE_SLOT, lh.LEAGUE_HEADER,
                            "the league table", lh.FOUR_WINDOWS_MENU, every_drawing=True)
    lh.check_league_rows(league, names, totals)
    for line in league:
        if line and line[0].isdigit() and len(line) > 1 and line[1] in names:
            seat = names.index(line[1])
            check(line[0] == str(4 - ranks[seat]) and line[-1] == str(ranks[seat]),
                  f"the league table's row {line}: not place {4 - ranks[seat]} with the score {ranks[seat]}")


def open_league_windows(h, opener, what):
    """Game Day Results and the League Table opened by the Windows menu and left open."""
    lh.open_window(h, opener, lh.FOUR_PAIRINGS, lh.PAIRINGS_SLOT, f"{what}: Game Day Results", lh.FOUR_WINDOWS_MENU)
    lh.open_window(h, opener, lh.FOUR_LEAGUE_TABLE, lh.LEAGUE_SLOT, f"{what}: the league table",
                   lh.FOUR_WINDOWS_MENU)


def check_open_league_windows(h, names, totals, played, what):
    """Game Day Results and the League Table that stayed open, painted again as they stand:
    the pairing of the table's players with its games' totals, played or in game (a pairing
    opened from a file shows the games it holds so far), and the league table with the totals
    once the pairing is played, nothing before."""
    shown = lh.still_open_rows(h, lh.PAIRINGS_SLOT, lh.PAIRINGS_HEADER, f"{what}: Game Day Results, open")
    shown_names, booked = lh.pairing_points(shown)
    status = [t for line in shown for t in line if t in (lh.IN_GAME, lh.PLAYED, "open")]
    want = [lh.PLAYED if played else lh.IN_GAME]
    check(shown_names == names and booked == totals and status == want,
          f"{what}: the open Game Day Results show {shown_names} with {booked} ({status}), the games "
          f"{names} with {totals} ({want})")
    league = lh.still_open_rows(h, lh.LEAGUE_SLOT, lh.LEAGUE_HEADER, f"{what}: the league table, open")
    lh.check_league_rows(league, names, totals if played else [0, 0, 0, 0], games=1 if played else 0)


def close_league_windows(h):
    for slot in (lh.PAIRINGS_SLOT, lh.LEAGUE_SLOT):
        h.send("close", slot)
        th.wait_windows(h, lambda v, slot=slot: lh.shown_window(v, slot) is None or None, f"window {slot} closed")


def league_to_its_end(h, opener, line, names, totals, capital, ledger):
    """Next Game Day after the league's one game day: "The End" by places, closed by the first
    click on its OK, and the player shown to the foyer without the cemetery. The player (seat 0)
    has won the league by its deals: the pot, the ante times the other players of the league of
    four (room 2 keeps no share of a league), is booked to the player's cash as a series' payout;
    back at the plain table the title and the game count are the table's own."""
    line.keys_to_table()
    opener.choose(lh.FOUR_NEXT_GAME_DAY, lh.GAME_MENU)
    opener.series.answer_box(lh.GAME_DAY_QUESTION, "OK")
    _, order = lh.the_end_shown(h, f'"{lh.THE_END}" of the league')
    placed = [names[seat] for seat in places(totals)]
    check(order == placed[:len(order)] and len(order) >= 3,
          f'"{lh.THE_END}" shows {order}, the totals {totals} of {names} place {placed}')
    check(order[:1] == [names[0]] and totals[0] > max(totals[1:]),
          f'the player {names[0]} did not win the league: "{lh.THE_END}" shows {order}, the totals {totals}')
    mark = lh.text_mark(h, 0)
    lh.the_end_order(h, opener, names, totals, once=True)
    no_cemetery(h, "the league over")
    h.wait(lambda s: s["tablephase"][0] == lh.ROOM_SCENE, "the foyer after the league", timeout=30)
    pot = lh.ANTE * (lh.FEWEST_LEAGUE_PLAYERS - 1)
    capital.check(ledger + [(pot, lh.SERIES_PAYOUT)], "the league over, the player first")
    lh.cash_shown(h, "the league over")
    lh.plain_table_again(h, mark, "the league over")


def series_again(h, opener, line):
    """In the same program start, after a league: File > Close and File > New give a new table
    of the line in the foyer; a second league entered at the door deals at the first click on
    the table, not asking for a new pairing, and Game Day Results shows its own pairing alone:
    in game with the table's players, nothing booked. Left by Go to Reception it has cost the
    ante alone. Then a tournament at the same door, dealt at the first click too, left the same
    way: its ante alone. opener: the menu clicks and the boxes' answers."""
    began = time.time()
    name = line.name
    th.choose_new_game(h, name)
    h.wait_twice(lambda s: line.key in s and s["tablephase"][0] == lh.ROOM_SCENE,
                 f"the foyer of the new {name} table", timeout=30)
    line.table_settings()
    capital = lh.Capital(h)
    lh.enter_series(h, lh.LEAGUE_BOX, lh.FEWEST_LEAGUE_PLAYERS, f"room 2 with a second {name} league")
    h.wait(lambda s: s.get("director", [0])[0] == 1 and s.get("dirtable0", [0] * 7)[6] == 1,
           "the director seats the player at the second league", timeout=30)
    ledger = [(-lh.ANTE, lh.ENTRY_STAKE)]
    capital.check(ledger, "the second league entered")
    deal_at_first_click(h, line, "the second league")
    names = line.names()
    shown = lh.window_rows(h, opener, lh.FOUR_PAIRINGS, lh.PAIRINGS_SLOT, lh.PAIRINGS_HEADER,
                           "the second league's pairings", lh.FOUR_WINDOWS_MENU)
    pairings = [t for row in shown for t in row if " - " in t]
    shown_names, booked = lh.pairing_points(shown)
    statuses = [t for row in shown for t in row if t in (lh.IN_GAME, lh.PLAYED)]
    check(len(pairings) == 1 and sorted(shown_names) == sorted(names) and booked == [0, 0, 0, 0] and
          statuses == [lh.IN_GAME],
          f"the second league's Game Day Results {pairings} {booked} {statuses}: not its one pairing of "
          f"the table's {names} in game")
    leave_by_reception(h, opener, "the second league")
    capital.check(ledger, "the second league left")
    print(f"the second {name} league: {time.time() - began:.0f} s", flush=True)
    began = time.time()
    # Then a tournament at the same door: the director seats the player at a table of its
    # first round, and that table deals at the first click too. The two antes took most of
    # the story's money: the player comes with a capital that the door accepts.
    h.send("cash", 100 * 100)
    h.wait(lambda s: lh.cash_of(s) == 100 * 100, "the capital for the tournament")
    capital, ledger = lh.Capital(h), []
    lh.enter_series(h, lh.TOURNAMENT_BOX, lh.FEWEST_DAYS, f"room 2 with a {name} tournament after the leagues")
    h.wait(lambda s: s.get("director", [0])[0] == 1 and any(
        (s.get(f"dirtable{i}") or [0] * 7)[6] == 1 for i in range(s["director"][2])),
        "the director seats the player at the tournament", timeout=30)
    ledger.append((-lh.ANTE, lh.ENTRY_STAKE))
    capital.check(ledger, "the tournament entered")
    deal_at_first_click(h, line, "the tournament after the leagues")
    leave_by_reception(h, opener, "the tournament")
    capital.check(ledger, "the tournament left")
    print(f"the {name} tournament after the leagues: {time.time() - began:.0f} s", flush=True)


def leave_by_reception(h, opener, what):
    """Game > Go to Reception with a deal under way: the ante is forfeit, as the box says."""
    opener.choose(lh.FOUR_RECEPTION, lh.GAME_MENU)
    opener.series.answer_box(FORFEIT_ANTE, "OK")
    no_cemetery(h, f"{what} left")
    h.wait(lambda s: s["tablephase"][0] == lh.ROOM_SCENE, f"the foyer after {what}", timeout=30)


def deal_at_first_click(h, line, what):
    """The line's fixed deal dealt by a click on the table: the deal begins, and no box asks for
    a new pairing. A click that only wakes the window (no window manager) is repeated."""
    line.fix_deal()
    s = h.state()
    check(line.waits_for_click(s), f"{what}: the table does not wait for a click")
    point = line.table_point(s)
    for attempt in range(3):
        if attempt:
            print(f"note: {what}: the table clicked again", flush=True)
        h.click(*point)
        end = time.time() + 5
        while time.time() < end:
            view = th.read_windows(h)
            if view and th.find_box(view, NEED_PAIRING):
                check(False, f"{what}: a click on the table asks for a new pairing instead of dealing")
                th.answer_box(h, NEED_PAIRING, "OK")
                sys.exit(f"{what}: no deal")
            if line.deal_begun(h.state()):
                break
            time.sleep(0.2)
        else:
            continue
        break
    line.asking_reached(what)


def no_cemetery(h, what):
    """The cemetery (its window, the table's leaving phase 9) is for a player whose money ran
    out: with the capital not negative the foyer stays as it is."""
    end = time.time() + 3
    while time.time() < end:
        s = h.state()
        shown = ph.find_window(h, lambda w: w["title"] == "Cemetery")
        if shown or s["tablephase"][0] == 9:
            check(lh.cash_of(s) < 0, f"{what}: the cemetery opened with a capital of {lh.cash_of(s) / 100:.2f}")
            return
        time.sleep(0.2)


# ---- Doppelkopf -----------------------------------------------------------------------------

class DoppelkopfGame(dgh.Game):
    """The Doppelkopf run's game by the mouse alone, each card held against the director."""

    WAYS = ("single", "double", "drag")
    GAME_SECONDS = 240

    def __init__(self, h, pictures):
        super().__init__(h)
        self.claims = None  # the claims given up to, while the player concedes them
        self.director = DirectorLooks(
            h, pictures, "doppelkopf", lambda s: [s[f"dkown{i}"] for i in range(12)],
            lambda s: [s[f"dktrick{p}"] for p in range(4)],
            lambda s: (s["dkselection"][0], s["dkselection"][1:5]), self.covered)

    def covered(self, s):
        return sh.four_seat_windows_over(self.h, s)

    def put_away(self, s):
        self.director.look("trick")
        super().put_away(s)
        s = self.h.wait(lambda s: s["waitdepth"][0] == 0, "the trick put away")
        # While a claim may come (the claim game), the claimer leads with it as soon as the trick
        # is put away, its question and open cards coming while a look waits for the table: the
        # looks after the put-away (the put-away, the player's turn and card) would race them.
        # That game's tricks are held by the look at each full trick, before it is put away.
        if s["dkphase"][0] == dgh.PLAY and self.claims is None:
            self.director.look("put-away")

    def play_one(self, s):
        """The player's card (by a click, a double click and a drag in turn), looked at before
        and after it is played (in the claim game only the full trick is looked at)."""
        if self.claims is None:
            self.director.look("turn")
        super().play_one(s)
        if self.claims is None:
            self.director.look("card")

    def silent_solo(self):
        """The first deal, by a click on the table: the harness program gives the player the
        twelve highest trumps (both Heart Tens, the eight Queens, both Club Jacks) and the lead.
        The player answers the reservations without one: holding both Club Queens, it plays
        alone against the three. It announces Re by the Announce menu, then no 90, no 60, no
        30 and schwarz each by the Yes key with F5 held, and takes every trick whatever it
        plays. By the tournament rules the silent solo is a solo: won 1, the three of no 90 to
        no 30 and schwarz 4, Re 2 and the refusals to schwarz 4 more, 11 in all, three times from
        each of the other seats (33 to the player). Answers the totals after it."""
        s = self.deal(fix=("dksilentsolo", 0))
        check(s["dkhand0"].count(dgh.CLUB_QUEEN) == 2, f"the player holds {s['dkhand0']}: not both Club Queens")
        self.director.look("deal", in_play=False)
        s = self.announce(s)
        for kind, what in ((3, "no 60"), (4, "no 30"), (5, "schwarz")):
            s = self.announce_by_key(s, kind, what)
        s = self.play()
        totals = self.settle(s, [0, 0, 0, 0], solo=True)
        check(totals is not None and totals[0] == 3 * SILENT_SOLO and totals[1:] == [-SILENT_SOLO] * 3,
              f"the player's silent solo books {totals}, the rules {SILENT_SOLO} from each seat")
        return totals or [0, 0, 0, 0]

    def new_deal(self, fix=("dkfix", 0)):
        """The next deal by Game > New Deal, its reservations answered by clicks."""
        return self.deal(start=lambda: self.menu(dgh.GAME_MENU, DOPPELKOPF_NEW_DEAL, "Game > New Deal"), fix=fix)

    def answer_boxes(self):
        """A computer seat's claim is given up to by a click on OK while conceding (the words
        of the box kept), else answered as at the plain table."""
        if self.claims is None:
            super().answer_boxes()
            return
        # The other boxes are answered from the same reading: a claim's question that comes
        # after it is the next call's, never refused by a second reading.
        view = th.read_windows(self.h)
        if not view:
            return
        box = th.find_box(view, dgh.GIVE_UP_QUESTION)
        if box:
            text = next(c["text"] for c in box["controls"] if dgh.GIVE_UP_QUESTION in c["text"])
            self.claims.append(text)
            names = self.names()
            claimer = names.index(text.split(":")[0]) if text.split(":")[0] in names else None
            # The claimer's open cards, in the window of its seat named after it.
            shown = [w["title"] for w in view["windows"] if w["slot"] == OPEN_CARDS_SLOTS.get(claimer)]
            check(shown == [names[claimer]] if claimer is not None else False,
                  f"the claimer's open cards are not shown with the question {text!r}: {shown}")
            th.answer_box(self.h, dgh.GIVE_UP_QUESTION, "OK")
            return
        super().answer_boxes(view)

    def names(self):
        with open(os.path.join(self.h.args.work, "dknames.txt"), encoding="cp1252", errors="replace") as f:
            return f.read().split("\n")[:4]

    def claim_given_up_to(self, totals_before):
        """The marriage deal (MarriageClaimDeal.h) by Game > New Deal: the seat with both Club
        Queens announces its marriage and, its partner found, claims the rest; the player, of
        the other party, sees the claimer's open cards and answers "Give you up?" by a click on
        OK. The game ends at once (the open cards closed before the bill) and is
        booked once as the rules book the marriage: the partner is the first seat other than
        the holder to take one of the first three tricks (none: the holder's solo), the points
        not yet taken go to the claimer's party with a trick of their own, the bill and the
        seats' values by the tournament rules, every card point counted (240), and the Score
        window's new row names the marriage. Answers the pairing's totals after it."""
        self.h.wait_texts()
        mark = max((seq for seq, _, _, _ in self.texts_drawn(0)), default=0)
        s = self.new_deal(fix=("dkmarriage", 0))
        hands = [s[f"dkhand{seat}"] for seat in range(4)]
        holders = [seat for seat in range(4) if hands[seat].count(dgh.CLUB_QUEEN) == 2]
        check(holders == [MARRIAGE_HOLDER], f"both Club Queens lie with {holders}, not seat {MARRIAGE_HOLDER}")
        check(s["dkgame"][0] & GAME_BITS == MARRIAGE and s["declarer"][0] == MARRIAGE_HOLDER,
              f"seat {MARRIAGE_HOLDER} announces no marriage: game {s['dkgame']}, declarer {s['declarer']}")
        games_before = s["dktotals"][0]
        self.claims = []
        try:
            s = self.play()
        finally:
            claims, self.claims = self.claims, None
        s = self.h.wait(lambda s: s["dkphase"][0] == dgh.GAME_OVER and self.at_rest(s), "the claimed game's bill")
        names = self.names()
        claimers = [names.index(text.split(":")[0]) for text in claims if text.split(":")[0] in names]
        if not check(len(claims) == 1 and len(claimers) == 1,
                     f"one claim put to the player by its claimer's name: {claims} of {names}"):
            return s["dktotals"][1:]
        claimer = claimers[0]
        end = time.time() + 5
        while True:
            view = th.read_windows(self.h)
            closed = view is not None and not any(w["slot"] == OPEN_CARDS_SLOTS[claimer] for w in view["windows"])
            if closed or time.time() > end:
                break
            time.sleep(0.2)
        check(closed, "the claimer's open cards stay open over the bill")
        flat = s["dktricks"][1:]
        tricks = [(flat[6 * i:6 * i + 4], flat[6 * i + 5]) for i in range(12)]
        tricks = [(cards, winner) for cards, winner in tricks if all(cards)]
        check(0 < len(tricks) < 12, f"the claimed game recorded {len(tricks)} whole tricks")
        partner = next((winner for _, winner in tricks[:3] if winner != MARRIAGE_HOLDER), None)
        re_party = {MARRIAGE_HOLDER} | ({partner} if partner is not None else set())
        check(claimer in re_party and 0 not in re_party,
              f"{names[claimer]} (seat {claimer}) claims for the marriage {sorted(re_party)} against the player")
        announcements = [tuple(s["dkannounce"][1 + 2 * i:3 + 2 * i]) for i in range(s["dkannounce"][0])]
        ref = dgh.reference(tricks, re_party, announcements, solo=partner is None, rest=claimer)
        taken = sum(dgh.points(c) for cards, winner in tricks if winner in re_party for c in cards)
        re_points = taken + 240 - sum(dgh.points(c) for cards, _ in tricks for c in cards)
        bill, points = s["dkbill"], s["dkpoints"]
        print(f"the claim by {names[claimer]} after {len(tricks)} tricks: marriage {sorted(re_party)}, "
              f"announcements {announcements}, card points {points}, bill {bill}, totals {s['dktotals']}; "
              f"the rules {ref}, the marriage's points {re_points}", flush=True)
        if not check(ref is not None, "a party won the claimed game by the rules"):
            return s["dktotals"][1:]
        value, amounts = ref
        winners = sorted(seat for seat in range(4) if amounts[seat] > 0)
        check(sum(points) == 240, f"the card points {points} add up to {sum(points)}, not 240")
        check(sum(points[seat] for seat in re_party) == re_points,
              f"the marriage's card points {sum(points[seat] for seat in re_party)}, the tricks and the rest "
              f"give {re_points}")
        check(sorted(seat for seat in bill[1:4] if seat >= 0) == winners,
              f"the bill lists {bill[1:4]}, the rules' winners are {winners}")
        winners_points = re_points if winners[0] in re_party else 240 - re_points
        check(bill[4] == winners_points, f"the bill's points {bill[4]}, the winners took {winners_points}")
        check(bill[5] == value, f"the claimed game's value {bill[5]}, the rules give {value}")
        if partner is not None:
            check(s["dkgame"][0] & GAME_BITS == MARRIAGE, f"the game played is the marriage, not {s['dkgame']}")
        totals = s["dktotals"][1:]
        moved = [a - b for a, b in zip(totals, totals_before)]
        check(s["dktotals"][0] == games_before + 1, f"the claimed game booked {s['dktotals'][0] - games_before} "
                                                    f"times")
        check(moved == amounts, f"the claimed game books {moved}, the rules give {amounts}")
        self.table_bill(mark, names, winners, winners_points, value, re_party, re_points)
        self.score_rows(s, amounts, points, re_party, re_points, "Marriage" if partner is not None else None)
        return totals

    def texts_drawn(self, slot, mark=0):
        """The texts drawn into the slot's window after the mark: (number, left, top, text)."""
        with open(os.path.join(self.h.args.work, "texts.txt"), encoding="cp1252", errors="replace") as f:
            rows = [line.split("\t") for line in f.read().split("\n") if line]
        return [(int(r[0]), *[int(v) for v in r[3].split()[:2]], r[4].strip()) for r in rows
                if len(r) > 4 and r[0].isdigit() and r[1] == str(slot) and int(r[0]) > mark]

    def table_bill(self, mark, names, winners, winners_points, value, re_party, re_points):
        """The bill as the table draws it after the claim: the winners by name and their
        points, the sum, and each seat's card points (the marriage's the tricks and the rest)."""
        self.h.wait_texts()
        texts = self.texts_drawn(0, mark)
        heads = [i for i, (_, _, _, text) in enumerate(texts) if text.startswith(("Won:", "Lost:"))]
        if not check(heads, "the table drew no bill after the claim"):
            return
        drawn = texts[heads[-1]:]
        head = drawn[0][3]
        print(f"the table's bill: {[text for _, _, _, text in drawn]}", flush=True)
        check(head.startswith("Won:") and all(names[seat] in head for seat in winners) and
              not any(names[seat] in head for seat in range(4) if seat not in winners),
              f"the bill reads {head!r}, the winners are {[names[seat] for seat in winners]}")
        check(f"Points: {winners_points}" in [text for _, _, _, text in drawn],
              f"the bill gives the winners no \"Points: {winners_points}\"")
        after_sum = [drawn[i + 1][3] for i in range(len(drawn) - 1) if drawn[i][3] == "Sum:"]
        check(after_sum[:1] == [str(value)], f"the bill's sum {after_sum[:1]}, the rules give {value}")
        shown = []
        for seat in range(4):
            # The seat's line of the card points: its name, and the nearest number right of it
            # (the winners' items stand further right on the same lines).
            numbers = [sorted((left, t) for _, left, top, t in drawn if top == name_top and left > name_left and
                              t.isdigit())
                       for _, name_left, name_top, text in drawn if text == names[seat]]
            shown.append(next((int(n[0][1]) for n in numbers if n), None))
        check(None not in shown and sum(shown) == 240 and
              sum(shown[seat] for seat in re_party) == re_points,
              f"the bill's card points {shown} of {names}: not 240 with {re_points} for the marriage")

    def score_rows(self, s, amounts, points, re_party, re_points, name):
        """The Score window by Ctrl+4 after the game: a row for every game of the list, the last
        the game just booked, named as played (name; None: not the marriage's name), with the
        values of the rules and the card points the table counted (the marriage's as the rules
        give them); the totals below them the list's."""
        self.keys_to_table(s)
        self.h.key("ctrl+4")
        self.h.wait(lambda s: self.side(s, dgh.SCORE), "Score by Ctrl+4")
        end = time.time() + 10
        rows = []
        while time.time() < end:
            self.h.wait_texts()
            # A text the paint draws more than once at one place is read once.
            lines = {}
            for left, top, text in self.drawn_in(dgh.SCORE):
                lines.setdefault(top, {})[left] = text.strip()
            rows = [[line[left] for left in sorted(line)] for _, line in sorted(lines.items())]
            # A game's row: its number, its name, then each seat's card points in brackets (a
            # star for a listed seat) and its value.
            games = [row for row in rows if len(row) == 10 and row[0].isdigit() and
                     all(t.startswith("(") for t in row[2::2])]
            if len(games) == s["dktotals"][0]:
                break
            time.sleep(0.3)
        print(f"the Score window: {rows}", flush=True)
        self.h.send("close", dgh.SCORE)
        self.h.wait(lambda s: not self.side(s, dgh.SCORE), "Score closed")
        if not check(games and len(games) == s["dktotals"][0],
                     f"the Score window shows {len(games)} games, the list holds {s['dktotals'][0]}"):
            return
        last = games[-1]
        shown_points = [int(t.strip("()").split(" ")[-1]) for t in last[2::2]]
        check(last[0] == str(s["dktotals"][0]), f"the Score window's last row {last} is not game {s['dktotals'][0]}")
        check(last[3::2] == [str(v) for v in amounts], f"the Score window's last row {last}: values, not {amounts}")
        check(shown_points == points and sum(shown_points) == 240 and
              sum(shown_points[seat] for seat in re_party) == re_points,
              f"the Score window's last row {last}: card points, not {points} (240, {re_points} the marriage's)")
        if name:
            check(last[1] == name, f"the Score window names the claimed game {last[1]!r}, not {name!r}")
        else:
            check(last[1] != "Marriage" and last[1].endswith("-Solo"),
                  f"the Score window names the holder's solo {last[1]!r}")
        totals = [row for row in rows if len(row) == 4 and all(t.lstrip("-").isdigit() for t in row)]
        check(totals and totals[-1] == [str(v) for v in s["dktotals"][1:]],
              f"the Score window's totals {totals}, the list's {s['dktotals'][1:]}")

    def give_up(self, totals_before, after=2):
        """Played until the given number of tricks is done, then Game > Give up at the player's
        turn: the points not yet taken go to the other party's first seat with a trick, and the
        game is booked by the rules as if played out. The parties are the dealt hands': the
        seats of the Clubs Queens are Re."""
        dealt = self.state()
        re_party = {seat for seat in range(4) if dgh.CLUB_QUEEN in dealt[f"dkhand{seat}"]}
        check(len(re_party) == 2, f"the Clubs Queens lie with {sorted(re_party)}: no silent solo")

        def done(s):
            flat = s["dktricks"][1:]
            return sum(1 for i in range(12) if all(flat[6 * i:6 * i + 4])) >= after

        s = self.play(stop=done)
        check(s["dkphase"][0] == dgh.PLAY, f"the game ended before its trick {after + 1}")
        if s["dkphase"][0] != dgh.PLAY:
            return None
        check(re_party == {seat for seat in range(4) if s["reparty"][seat]},
              f"the table's Re party {s['reparty']}, the Clubs Queens' {sorted(re_party)}")
        self.menu(dgh.GAME_MENU, DOPPELKOPF_GIVE_UP, "Game > Give up")
        th.answer_box(self.h, GIVE_UP_QUESTION, "OK")
        s = self.h.wait(lambda s: s["dkphase"][0] == dgh.GAME_OVER and self.at_rest(s), "the given-up game's bill")
        return self.settle_given_up(s, re_party, totals_before)

    def settle_given_up(self, s, re_party, totals_before):
        flat = s["dktricks"][1:]
        count = s["dktricks"][0]
        tricks = [(flat[6 * i:6 * i + 4], flat[6 * i + 5]) for i in range(12)]
        tricks = [(cards, winner) for cards, winner in tricks if all(cards)]
        check(0 < len(tricks) < 12, f"the given-up game recorded {len(tricks)} tricks (number {count})")
        rest_seat = next(seat for seat in range(4) if seat not in re_party) if 0 in re_party else \
            next(seat for seat in range(4) if seat in re_party)
        announcements = [tuple(s["dkannounce"][1 + 2 * i:3 + 2 * i]) for i in range(s["dkannounce"][0])]
        ref = dgh.reference(tricks, re_party, announcements, rest=rest_seat)
        bill = s["dkbill"]
        print(f"the Doppelkopf game given up after {len(tricks)} tricks: Re {sorted(re_party)}, announcements "
              f"{announcements}, bill {bill}, totals {s['dktotals']}; the rules {ref}", flush=True)
        if not check(ref is not None, "a party won the given-up game by the rules"):
            return totals_before
        value, amounts = ref
        check(bill[5] == value, f"the given-up game's value {bill[5]}, the rules give {value}")
        totals = s["dktotals"][1:]
        moved = [a - b for a, b in zip(totals, totals_before)]
        check(moved == amounts, f"the given-up game books {moved}, the rules give {amounts}")
        return totals


def doppelkopf_league(h, args):
    """The Doppelkopf league run (the module's text)."""
    began = time.time()
    lh.story_start(h, 0)
    game = DoppelkopfGame(h, pc.CardPictures(args.cards))
    h.send_all([("putaway", 0), ("click", 1)])
    new_player(h)
    th.choose_new_game(h, "Doppelkopf")
    h.wait(lambda s: "doppelkopf" in s and s["tablephase"][0] == 7, "the foyer of the Doppelkopf table")
    capital = lh.Capital(h)
    lh.enter_series(h, lh.LEAGUE_BOX, lh.FEWEST_LEAGUE_PLAYERS, "room 2 with a Doppelkopf league")
    h.wait(lambda s: s.get("director", [0])[0] == 1 and s.get("dirtable0", [0] * 7)[6] == 1 and
           s["dkphase"][0] == dgh.NO_GAME, "the director seats the player at the Doppelkopf table", timeout=30)
    ledger = [(-lh.ANTE, lh.ENTRY_STAKE)]
    capital.check(ledger, "the Doppelkopf league entered")
    totals = game.silent_solo()
    print(f"the Doppelkopf game books {totals}", flush=True)
    h.send("dkfix", 0)
    game.new_deal()
    totals = game.give_up(totals) or totals
    totals = game.claim_given_up_to(totals)
    capital.check(ledger, "the Doppelkopf league after its three games")
    opener = sg.SaveOpen(args)
    opener.h = h
    opener.series = sh.Series(h, 0)
    names = game.names()
    save_and_open_at_the_bill(h, opener, game, names)
    capital.check(ledger, "the Doppelkopf league saved and opened again")
    shown = lh.window_rows(h, opener, lh.FOUR_PAIRINGS, lh.PAIRINGS_SLOT, lh.PAIRINGS_HEADER, "the pairings",
                           lh.FOUR_WINDOWS_MENU)
    shown_names, booked = lh.pairing_points(shown)
    # Opened from the file, the pairing in game shows the games it holds so far.
    check(shown_names == names and booked == totals and lh.IN_GAME in [t for line in shown for t in line],
          f"the pairing of the table's {names} is not shown in game with its games' {totals}: {shown}")
    league = lh.window_rows(h, opener, lh.FOUR_LEAGUE_TABLE, lh.LEAGUE_SLOT, lh.LEAGUE_HEADER, "the league table",
                            lh.FOUR_WINDOWS_MENU, every_drawing=True)
    lh.check_league_rows(league, names, [0, 0, 0, 0], games=0)
    league_table_by_its_key(h, opener)
    print(f"the Doppelkopf league's first three games: {time.time() - began:.0f} s", flush=True)
    # Opened after the open, the windows stay open to the pairing's end.
    open_league_windows(h, opener, "the opened league")
    # The pairing's last game, seat 1's solo played out: the pairing ends with its bill, and the
    # director books the four games' totals (the claimed game's as the Score window showed them)
    # to the pairing and the league table.
    part = time.time()
    s = game.new_deal(fix=("dksolo", 0))
    check(s["declarer"][0] == 1 and 2 <= s["dkgame"][0] & 0x1FFF < MARRIAGE,
          f"seat 1 plays no solo: game {s['dkgame']}, declarer {s['declarer']}")
    s = game.play()
    totals = game.settle(s, totals, solo=True, games=lh.FEWEST_GAMES)
    print(f"the pairing's last game: totals {totals}", flush=True)
    opener.series.answer_box(lh.PAIRING_ENDED, "OK")
    h.wait(lambda t: t["dirtable0"][1] == lh.PAIRING_DONE, "the director books the pairing", timeout=30)
    capital.check(ledger, "the Doppelkopf pairing ended")
    check_open_league_windows(h, names, totals, True, "the opened league's pairing ended")
    close_league_windows(h)
    line = DoppelkopfCupLine(h, args, game)
    league_windows(h, opener, names, totals)
    league_to_its_end(h, opener, line, names, totals, capital, ledger)
    check(game.ways == set(game.WAYS), f"cards played by {sorted(game.ways)}, not every way of {game.WAYS}")
    game.director.summary("the Doppelkopf league")
    print(f"the Doppelkopf league's last game and its end: {time.time() - part:.0f} s", flush=True)
    print(f"the Doppelkopf league: {time.time() - began:.0f} s", flush=True)
    series_again(h, opener, line)


def save_and_open_at_the_bill(h, opener, game, names):
    """At the bill of the pairing's third game, Game Day Results and the League Table open: File >
    Save, then File > Open of the file in the same program start, which closes the game's
    windows. The director seats the player at the same pairing, at the bill."""
    open_league_windows(h, opener, "the league before its save")
    before = h.state()
    opener.choose(sg.SAVE)
    opener.type_path(opener.windows_path, "the league: File > Save")
    check(os.path.isfile(opener.path), f"the league: File > Save wrote no file {opener.path}")
    game.keys_to_table(h.state())
    opener.choose(sg.OPEN)
    opener.type_path(opener.windows_path, "the league: File > Open")
    s = h.wait(lambda s: s.get("director", [0])[0] == 1 and s.get("dirtable0", [0] * 7)[6] == 1 and
               s["dkphase"][0] == dgh.GAME_OVER and s["waitdepth"][0] == 0,
               "the opened league at the third game's bill", timeout=60)
    check(s["dktotals"] == before["dktotals"] and game.names() == names,
          f"the opened league holds {s['dktotals']} of {game.names()}, the saved one {before['dktotals']} of {names}")
    lh.closed_by_open(h, "the league opened again")
    print("the Doppelkopf league saved and opened again at the third game's bill", flush=True)


def league_table_by_its_key(h, opener):
    """Ctrl+8, which the Windows menu shows beside League Table, opens it also with a league
    window in front: the pairings window, opened by its item and clicked on its ground."""
    def in_slot(slot):
        return lambda v: next((w for w in v["windows"] if w["slot"] == slot), None)

    for slot in (lh.PAIRINGS_SLOT, lh.LEAGUE_SLOT):
        if in_slot(slot)(th.read_windows(h) or {"windows": []}):
            h.send("close", slot)
            th.wait_windows(h, lambda v, slot=slot: in_slot(slot)(v) is None or None, f"window {slot} closed first")
    opener.choose(lh.FOUR_PAIRINGS, lh.FOUR_WINDOWS_MENU)
    pairings = th.wait_windows(h, in_slot(lh.PAIRINGS_SLOT), "the pairings window")
    # A click on the window's own ground, left of its bottom row: a click on a caption would
    # start the system's move of the window, which holds the mouse until it lets go.
    r = pairings["rect"]
    h.click(r[0] + 6, r[3] - 6)
    th.wait_windows(h, lambda v: v["focus"] is not None and th.inside(r, v["focus"][0] + 1, v["focus"][1] + 1),
                    "the pairings window holds the keys")
    h.key("ctrl+8")
    th.wait_windows(h, in_slot(lh.LEAGUE_SLOT), "the league table by Ctrl+8 with the pairings window in front")
    for slot in (lh.LEAGUE_SLOT, lh.PAIRINGS_SLOT):
        h.send("close", slot)
        th.wait_windows(h, lambda v, slot=slot: in_slot(slot)(v) is None or None, f"window {slot} closed")
    print("Ctrl+8 with the pairings window in front opens the league table", flush=True)


# ---- A four-seat tournament --------------------------------------------------------------------

CUP_DAYS = 3  # 4 x 2^2 = 16 players at tables of four: four tables, then two, then the final


def enter_cup(h, name):
    """Room 2's Entry dialog: Tournament checked, the fewest games a pairing, three game days
    and the lowest wager typed; the pot shown is the door's; Entrance."""
    what = f"room 2 with a {name} tournament"
    d = eh.open_entry(h, what)
    eh.click_item(h, d, lh.TOURNAMENT_BOX)
    d = eh.dialog(h, "Entry", f"{what}: the series fields", lambda d: lh.GAMES_FIELD in d["items"] and
                  lh.PLAYERS_FIELD in d["items"] and d["items"][eh.UNIT]["text"].strip() == "(to win)", timeout=10)
    for item, text in ((lh.GAMES_FIELD, str(lh.FEWEST_GAMES)), (lh.PLAYERS_FIELD, str(CUP_DAYS)),
                       (eh.WAGER, lh.WAGER)):
        eh.type_into(h, d, item, text)
    pot = str(lh.tournament_pot(CUP_DAYS) // 100)
    d = eh.dialog(h, "Entry", f"{what}: the numbers typed and the pot", lambda d: [
        d["items"][i]["text"].strip() for i in (lh.GAMES_FIELD, lh.PLAYERS_FIELD, eh.WAGER, eh.POT)] == [
        str(lh.FEWEST_GAMES), str(CUP_DAYS), lh.WAGER, pot], timeout=10)
    eh.click_item(h, d, eh.ENTRANCE)
    eh.closed(h, "Entry", what)


class DoppelkopfCupLine:
    """The Doppelkopf line of a tournament: the pairing's games dealt by Game > New Deal and
    played by the player's input (clicks, a double click, a drag, Ctrl+H and Return)."""

    name, key = "Doppelkopf", "doppelkopf"

    def __init__(self, h, args, game=None):
        """game: the run's own game (the league's), else a plain one."""
        self.h = h
        self.game = game
        if game is None:
            self.game = dgh.Game(h)
            self.game.GAME_SECONDS = 240

    def open_table(self):
        h = self.h
        h.send_all([("putaway", 0), ("click", 1)])
        new_player(h)
        th.choose_new_game(h, "Doppelkopf")
        h.wait(lambda s: "doppelkopf" in s and s["tablephase"][0] == 7, "the foyer of the Doppelkopf table")

    def between_games(self, s):
        return s["dkphase"][0] in (dgh.NO_GAME, dgh.GAME_OVER)

    def reopened(self, s):
        """The opened tournament at the first game's reservation question, the player seated."""
        return s["dkphase"][0] == dgh.DEAL and s.get("director", [0])[0] == 1 and \
            s.get("dirtable0", [0] * 7)[6] == 1

    def names(self):
        with open(os.path.join(self.h.args.work, "dknames.txt"), encoding="cp1252", errors="replace") as f:
            return f.read().split("\n")[:4]

    def play_games(self, save_and_open=None):
        """The pairing's games; the pairing's totals after them, seat 0 the player. save_and_open
        runs at the reservation question of the first game."""
        totals = None
        for number in range(lh.FEWEST_GAMES):
            self.game.deal(start=lambda: self.game.menu(dgh.GAME_MENU, DOPPELKOPF_NEW_DEAL, "Game > New Deal"),
                           at_question=save_and_open if number == 0 else None)
            self.game.play()
            # After the pairing's last game its end is told at once: the bill is not waited on.
            s = self.h.wait(lambda s: s["dkphase"][0] == dgh.GAME_OVER and s["dktotals"][0] == number + 1,
                            "the bill")
            check(s["dktotals"][0] == number + 1, f"the pairing's list holds {s['dktotals'][0]} games after "
                                                  f"game {number + 1}")
            totals = s["dktotals"][1:]
        return totals

    def summary(self):
        check(self.game.ways == set(dgh.WAYS), f"cards played by {sorted(self.game.ways)}, not every way of "
                                              f"{dgh.WAYS}")

    # The deal at a new series' first click (series_again).
    def table_settings(self):
        self.h.send_all([("putaway", 0), ("click", 1)])

    def fix_deal(self):
        self.h.send("dkfix", 0)

    def waits_for_click(self, s):
        return s["dkphase"][0] == dgh.NO_GAME

    def deal_begun(self, s):
        return s["dkphase"][0] != dgh.NO_GAME

    def table_point(self, s):
        return self.game.point(s, s["bounds"])

    def asking_reached(self, what):
        self.h.wait(lambda s: s["dkphase"][0] == dgh.DEAL and self.game.at_rest(s) and s["dkitem101"][0] and
                    s["dkitem101"][1], f"{what}: the reservations asked")

    def keys_to_table(self):
        self.game.keys_to_table(self.h.state())


class SchafkopfCupLine:
    """The Schafkopf line of a tournament: every game of a pairing is the league run's fixed
    deal of the player's Call Game, won with its partner, so that the player ends each pairing
    level with its partner at the top and goes first as the lower seat: through every round to
    the final's first place and the pot (the league run plays the computer seat's solo). The
    first game is dealt by a click on the table or New Deal, each played by the mouse alone,
    each card held against the director and each game's money against the tariff."""

    name, key = "Schafkopf", "schafkopf"

    def __init__(self, h, args, series=None):
        """series: the run's own series (the league's), else one made at the table."""
        self.h = h
        self.series = series
        self.pictures = None if series else pc.CardPictures(args.cards)

    def open_table(self):
        h = self.h
        h.send_all([("bidrec", 1), ("click", 1), ("putaway", 0)])
        new_player(h)
        if "schafkopf" not in h.state():
            th.choose_new_game(h, "Schafkopf")
        h.wait(lambda s: "schafkopf" in s and s["tablephase"][0] == 7, "the foyer of the Schafkopf table")
        # The rules the tariff here reckons with: partners by a called Ace, no pot, no Tout, no
        # required solo.
        for word, value in (("mode", 2), ("pot", 0), ("required", 0), ("tout", 0)):
            h.send(word, value)
        self.series = SchafkopfSeries(h, 0, self.pictures, None)

    def between_games(self, s):
        return s["phase"][0] in (0, GAME_OVER)

    def names(self):
        return self.series.names()

    def play_games(self, save_and_open=None):
        """The pairing's games; save_and_open runs at the bill of the first."""
        totals = [0, 0, 0, 0]
        for number in range(lh.FEWEST_GAMES):
            deal, hands, solo, _ = SchafkopfLeague.DEALS[0]
            first = self.series.state()["phase"][0] == 0
            totals = self.series.play_deal(deal, hands, solo, first, totals)
            if number == 0 and save_and_open:
                save_and_open()
        return totals

    def reopened(self, s):
        """The opened tournament at the bill of the pairing's first game, the player seated."""
        return s["phase"][0] == GAME_OVER and s.get("director", [0])[0] == 1 and \
            s.get("dirtable0", [0] * 7)[6] == 1

    def summary(self):
        self.series.director.summary(f"the {self.name} tournament")

    # The deal at a new series' first click (series_again).
    def table_settings(self):
        self.h.send("bidrec", 1)

    def fix_deal(self):
        self.h.send("deal", sh.CALL_DEAL)

    def waits_for_click(self, s):
        return s["phase"][0] == 0

    def deal_begun(self, s):
        return s["phase"][0] in (1, 2, 3)

    def table_point(self, s):
        return s["origin"][0] + 5, s["origin"][1] + 40

    def asking_reached(self, what):
        self.series.rest(lambda s: s["phase"][0] == 1 and (sh.bh_item(s, I_PLAY)["enabled"] or
                                                           sh.bh_item(s, NO)["enabled"]),
                         f"{what}: the asking reaches the player")

    def keys_to_table(self):
        self.series.give_table_the_keyboard()


LINES = {"doppelkopf": DoppelkopfCupLine, "schafkopf": SchafkopfCupLine}


class MenuClicks:
    """The menus as a player opens them: the bar's title, then the item."""

    def __init__(self, h):
        self.h = h

    def choose(self, item, menu):
        th.click_menu(self.h, menu, item, f"menu item {item}")


class Cup:
    """A four-seat tournament run (cup's text), the line's table and games apart."""

    def __init__(self, h, line):
        self.h = h
        self.line = line
        self.player = None
        self.pairings = []  # the totals of the player's pairings, seat 0 the player
        self.changes = 0
        self.told_out, self.final_shown = 0, None
        self.saved = False  # the tournament went through File > Save and File > Open

    def tournament_window(self, what):
        return lh.tournament_view(self.h, MenuClicks(self.h), lh.FOUR_TOURNAMENT, lh.FOUR_WINDOWS_MENU, what)

    def seated(self, s):
        rows = [s.get(f"dirtable{i}") for i in range(s.get("director", [0, 0, 0])[2])]
        return any(r and r[6] == 1 and r[1] != lh.PAIRING_DONE for r in rows) and \
            self.line.between_games(s) and s["waitdepth"][0] == 0

    def next_game_day(self):
        self.changes += 1
        th.click_menu(self.h, lh.GAME_MENU, lh.FOUR_NEXT_GAME_DAY, "Game > Next Game Day")
        th.answer_box(self.h, lh.GAME_DAY_QUESTION, "OK")

    def seated_or_the_end(self):
        """After the start or a change of round: the player seated at a new pairing (None), or
        "The End" (its names by places); a round without the player is changed on by Next Game
        Day as the program asks."""
        end = time.time() + 180
        while time.time() < end:
            view = th.read_windows(self.h)
            if view and any(w["title"].startswith(lh.THE_END) for w in view["windows"]):
                box, order = lh.the_end_shown(self.h, f'"{lh.THE_END}" of the tournament')
                ok = next(c for c in box["controls"] if c["kind"] == "Button" and c["text"].replace("&", "") == "OK")
                self.h.click(*th.centre(ok["rect"]))
                th.wait_windows(self.h, lambda v: not any(w["title"].startswith(lh.THE_END) for w in v["windows"])
                                or None, f'"{lh.THE_END}" closed')
                return order
            if view and th.find_box(view, lh.NO_PAIRING_CHANGE_DAY):
                # The player is told it is out; the tournament window shows the round (the
                # final at last) without it.
                print(f"change {self.changes}: the player has no table: Next Game Day", flush=True)
                th.answer_box(self.h, lh.NO_PAIRING_CHANGE_DAY, "OK")
                self.told_out += 1
                what = f"change {self.changes}: the round without the player"
                self.final_shown = lh.round_without(self.tournament_window(what), self.player, 4, what) or \
                    self.final_shown
                self.next_game_day()
                end = time.time() + 180
                continue
            if self.seated(self.h.state()):
                return None
            time.sleep(0.3)
        sys.exit("neither a new pairing nor the tournament's end after the change of round")

    def save_and_open(self):
        """File > Save in the first game of the player's first pairing (Doppelkopf at its
        reservation question, Schafkopf at its bill), then File > Open of the file in the same
        program start: the director seats the player at the same pairing again, at the same
        moment, and the tournament goes on from there."""
        opener = sg.SaveOpen(self.h.args)
        opener.h = self.h
        opener.series = sh.Series(self.h, 0)
        names = self.line.names()
        opener.choose(sg.SAVE)
        opener.type_path(opener.windows_path, "the tournament: File > Save")
        check(os.path.isfile(opener.path), f"the tournament: File > Save wrote no file {opener.path}")
        opener.choose(sg.OPEN)
        opener.type_path(opener.windows_path, "the tournament: File > Open")
        self.h.wait(self.line.reopened, "the opened tournament seats the player at its saved moment", timeout=60)
        check(self.line.names() == names, f"the opened tournament seats {self.line.names()}, the saved one {names}")
        self.line.keys_to_table()
        self.saved = True
        print("the tournament saved and opened again", flush=True)

    def play_pairing(self):
        """The pairing's games by the player's input; the pairing ends after them. The first
        pairing is saved and opened again in its first game."""
        began = time.time()
        totals = self.line.play_games(None if self.saved else self.save_and_open)
        names = self.line.names()
        if self.player is None:
            self.player = names[0]
        th.answer_box(self.h, lh.PAIRING_ENDED, "OK")
        self.h.wait(lambda s: any((s.get(f"dirtable{i}") or [0, 0])[1] == lh.PAIRING_DONE
                                  for i in range(s.get("director", [0, 0, 0])[2])) or
                    s.get("director", [0, 0, 0])[2] == 0, "the director books the pairing", timeout=30)
        print(f"pairing {len(self.pairings) + 1}: {names} with {totals} ({time.time() - began:.0f} s)", flush=True)
        self.pairings.append((names, totals))
        # The tournament window as opened: the round's pairings, the player's played with its
        # totals; the player among the qualified players when it won its table (the highest
        # total, of equal totals the lower seat of the pairing).
        what = f"pairing {len(self.pairings)}: the tournament"
        view = self.tournament_window(what)
        row = next((line for line in view["rows"] for t in line
                    if " - " in t and self.player in lh.participants([[t]])), None)
        check(row is not None and lh.PLAYED in row, f"{what}: the player's pairing shows {row}")
        shown_names, booked = lh.pairing_points([[next(t for t in row if " - " in t)]])
        check(sorted(zip(shown_names, booked)) == sorted(zip(names, totals)),
              f"{what}: the window books {booked} to {shown_names}, the games {totals} to {names}")
        # The pairing's seats in the window's order rank as the director ranks them.
        won = shown_names[places(booked)[0]] == self.player
        check((self.player in view["qualified"]) == won,
              f"{what}: the player {'won' if won else 'did not win'} its table, the window's qualified "
              f"players are {view['qualified']}")

    def run(self):
        began = time.time()
        h, name = self.h, self.line.name
        lh.story_start(h, 0)
        self.line.open_table()
        capital = lh.Capital(h)
        enter_cup(h, name)
        ledger = [(-lh.ANTE, lh.ENTRY_STAKE)]
        capital.check(ledger, f"the {name} tournament entered")
        order = self.seated_or_the_end()
        check(order is None, "the player is seated at a pairing of the first round")
        while order is None:
            self.play_pairing()
            self.next_game_day()
            order = self.seated_or_the_end()
        print(f'"{lh.THE_END}": {order}; the player {self.player!r} played {len(self.pairings)} pairings',
              flush=True)
        check(1 <= len(self.pairings) <= CUP_DAYS, f"the player played {len(self.pairings)} pairings")
        check(self.saved, "the tournament was not saved and opened again")
        check(len(order) >= 3, f'"{lh.THE_END}" names {order}')
        if len(self.pairings) == CUP_DAYS:
            # The player played the final: its first is the highest total, of equal totals the
            # lower seat (the player sits at seat 0).
            names, totals = self.pairings[-1]
            best = max(range(4), key=lambda seat: (totals[seat], -seat))
            check(order[0] == names[best], f'"{lh.THE_END}" names {order[0]} first, the final\'s totals '
                                           f'{totals} of {names} give {names[best]}')
        else:
            check(self.player not in order, f"the player left the tournament early but \"{lh.THE_END}\" "
                                            f"places it: {order}")
            # Out of the tournament, the player was told so and shown the final it did not play.
            check(self.told_out >= 1, "the player, out of the tournament, was never told so")
            check(self.final_shown is not None and set(order[:3]) <= set(self.final_shown),
                  f'the final shown {self.final_shown}, "{lh.THE_END}" names {order}')
        no_cemetery(h, "the tournament over")
        h.wait(lambda s: s["tablephase"][0] == lh.ROOM_SCENE, "the foyer after the tournament", timeout=60)
        won = order[0] == self.player
        capital.check(ledger + ([(lh.tournament_pot(CUP_DAYS), lh.SERIES_PAYOUT)] if won else []),
                      "the tournament over, the player " + ("first" if won else "not first"))
        self.line.summary()
        print(f"the {name} tournament: {time.time() - began:.0f} s", flush=True)


def cup(h, args, line):
    """A tournament of three game days of the line (doppelkopf or schafkopf) entered from the
    pub story's foyer through room 2's Entry dialog (Tournament, the fewest games a pairing, 3
    game days, the lowest wager typed, the pot shown checked against the door's): sixteen
    players at tables of four. The player's pairings are played by the player's input, each
    followed by Next Game Day; rounds without the player are changed on by Next Game Day as the
    program asks, to "The End"; the final's first by its totals when the player played it; back
    in the foyer, the capital is the ante less, the pot more when the player won."""
    Cup(h, LINES[line](h, args)).run()
