#!/usr/bin/env python3
"""A Skat series under the official rules, played by real X input on the harness program.

The harness program writes a fresh Skat series (no Ramsch, lost hand games doubled in full, no
Contra and no doubling series, Schneider at 90, Grand and Grand ouvert 24, a fixed number of
games) and seeds its random numbers; the player opens it by File > Open, deals with a click on
the table, bids with the buttons, declares by the game list and Play (the skat taken and two
cards marked) or plays a hand game, plays cards by click, double click, drag and the keys and
puts tricks away by the button, a right click and Return.

After each game the result panel's texts are checked against a reference worked out here from
the official rules and the trick record the table published: the declarer's card points (the
skat counts for the declarer), matadors with or without (the skat counts), the game level with
Hand, Schneider (a party at 30 or less) and Schwarz, a lost game counting double, a passed game
0. The Seeger-Fabian totals (+50 for a won game, -50 for a lost one, +40 to each opponent of a
lost one) are kept alongside. The score list's line and header (totals, games won and lost, the
Seeger-Fabian totals), the score sheet's lines as it draws them and each seat's player box are
checked against the same reference; after the last game Continue shows "The End" with the seats
by their places, and a new table follows.

Each deal starts the random numbers from its own seed (the idle sounds draw numbers while the
player thinks), so the series is the same on every run: the seeds below were chosen so that it
holds every kind of game the run asserts.
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import savegame_harness as sg  # noqa: E402
import series_harness as sh  # noqa: E402
import table_harness as th  # noqa: E402

check = th.check
centre = th.centre

GAMES = 6
SEED = 7
# The seed of each deal in order, chosen so that the series holds a computer duel, the player
# winning at 18, the skat taken and two cards marked, a hand game, a computer declarer and a
# passed game.
SEEDS = (700, 1304, 1053, 1006, 1001, 1005)
NO_GAME, DEAL, DECLARE, PLAY, OVER, DEALING = 0, 1, 2, 3, 4, 8
CONTINUE, RAISE, PASS, BID_LIST, PUT_AWAY, PLAY_BUTTON = 201, 202, 203, 204, 205, 206
GAME_LIST, TAKE_SKAT, HAND_BUTTON, HOLD, DECLARE_HAND = 211, 212, 213, 214, 215
PASSED_NOTE = "All players have passed. There will be a new deal."
CLAIM_QUESTION = "I get all rest cards. Give you up?"
CLAIM_NOTE = "I get all rest cards."
NULL_CLAIM = "takes no more tricks."
NOT_SECURE = "The cards are not secure. Play on!"
REFUSAL = "You must follow suit"
RECORDED = "The following score will be recorded: "
THE_END = "The End"
# The table keys of the auction's buttons (the default keys).
BID_KEYS = {PASS: "p", HOLD: "h", RAISE: "n", TAKE_SKAT: "a", HAND_BUTTON: "l"}
WINDOWS_MENU, MENU_LAST_TRICK, MENU_SCORE = 3, 803, 805
TABLE_SLOT, LAST_TRICK_SLOT, SCORE_SLOT = 0, 1, 3
PREFERENCES_MENU, MENU_VIEW, VIEW_TITLE = 1, 1101, "Screen View"
# The table size codes as the settings keep them: 0 the middle table, 1 the small one.
SIZE_TEXTS = {1: "small (640*480)", 0: "middle (800*600)", 2: "large (1024*768)"}
# The table sizes the View dialog sets after the first, second and third game.
SIZES_BETWEEN_GAMES = (2, 0, 1)

# Cards are suit x 8 + k (suits Diamonds, Hearts, Spades, Clubs). In the natural order k is
# 7 8 9 Ten Jack Queen King Ace; the deal state's trick holds the Skat order 7 8 9 Queen King
# Ten Ace Jack.
SKAT_TO_NATURAL = {1: 1, 2: 2, 3: 3, 4: 6, 5: 7, 6: 4, 7: 8, 8: 5}
POINTS = {4: 10, 5: 2, 6: 3, 7: 4, 8: 11}  # natural k: Ten, Jack, Queen, King, Ace
JACK = 5
# Within a suit, highest first: Ace, Ten, King, Queen, 9, 8, 7 (natural k).
SUIT_ORDER = (8, 4, 7, 6, 3, 2, 1)
NULL_ORDER = (8, 7, 6, 5, 4, 3, 2, 1)
BASE = {0: 9, 1: 10, 2: 11, 3: 12}
GRAND_BASE = 24
NULL_VALUES = {0x0200: 23, 0x0400: 35, 0x0800: 46, 0x1000: 59}
DECL_SUITS = (0x01, 0x02, 0x04, 0x08)
DECL_GRAND, DECL_HAND, DECL_SCHNEIDER, DECL_SCHWARZ, DECL_OUVERT = 0x10, 0x20, 0x40, 0x80, 0x100
DECL_NULL_MASK = 0x1E00
BID_LADDER = (18, 20, 22, 23, 24, 27, 30, 33, 35, 36, 40, 44, 45, 46, 48, 50, 54, 55, 59, 60)


def suit_of(card):
    return (card - 1) // 8


def rank_of(card):
    return (card - 1) % 8 + 1


def points(card):
    return POINTS.get(rank_of(card), 0)


def natural(card):
    return 0 if not card else suit_of(card) * 8 + SKAT_TO_NATURAL[rank_of(card)]


# ---- the official rules --------------------------------------------------------------------

def game_of(word):
    """(kind, trump suit) of a declaration word: kind "suit", "grand" or "null"."""
    if word & DECL_NULL_MASK:
        return "null", None
    if word & DECL_GRAND:
        return "grand", None
    for suit, bit in enumerate(DECL_SUITS):
        if word & bit:
            return "suit", suit
    return None, None


def trump_rank(card, kind, trump):
    """The card's place among the trumps (0 the highest), None for a card that is no trump."""
    if kind == "null":
        return None
    if rank_of(card) == JACK:
        return 3 - suit_of(card)
    if kind == "suit" and suit_of(card) == trump:
        return 4 + SUIT_ORDER.index(rank_of(card))
    return None


def follows(card, led, kind, trump):
    """Whether the card belongs to the led card's suit (trumps a suit of their own)."""
    lead_trump = trump_rank(led, kind, trump) is not None
    card_trump = trump_rank(card, kind, trump) is not None
    if lead_trump or card_trump:
        return lead_trump and card_trump
    return suit_of(card) == suit_of(led)


def legal(hand, led, kind, trump):
    if not led:
        return list(hand)
    same = [c for c in hand if follows(c, led, kind, trump)]
    return same or list(hand)


def trick_winner(cards, leader, kind, trump):
    """The seat that takes the trick: cards by seat, led by the leader."""
    best = leader

    def strength(card):
        t = trump_rank(card, kind, trump)
        if t is not None:
            return (2, -t)
        if suit_of(card) != suit_of(cards[leader]) or not follows(card, cards[leader], kind, trump):
            return (0, 0)
        order = NULL_ORDER if kind == "null" else SUIT_ORDER
        return (1, -order.index(rank_of(card)))

    for seat in ((leader + 1) % 3, (leader + 2) % 3):
        if strength(cards[seat]) > strength(cards[best]):
            best = seat
    return best


def matadors(cards, kind, trump):
    """With (positive) or without (negative) how many: the run of top trumps held or missing."""
    order = [s * 8 + JACK for s in (3, 2, 1, 0)]
    if kind == "suit":
        order += [trump * 8 + k for k in SUIT_ORDER]
    held = order[0] in cards
    count = 0
    for card in order:
        if (card in cards) != held:
            break
        count += 1
    return count if held else -count


def reference(deal, declarer, word, bid, tricks, claimed_by_declarer, laid_away=None):
    """The game as the official rules value it from the deal and the trick record.
    tricks: (cards by seat, leader) in order; the cards left after a claim go to the declarer
    when claimed_by_declarer; laid_away: the skat the declarer laid away, when known."""
    kind, trump = game_of(word)
    skat = deal[30:32]
    own = deal[declarer * 10:declarer * 10 + 10] + skat
    taken = {0: 0, 1: 0}  # tricks of the declarer (0) and the defenders (1)
    card_points = {0: 0, 1: 0}
    seen = set()
    for cards, leader in tricks:
        winner = trick_winner(cards, leader, kind, trump)
        party = 0 if winner == declarer else 1
        taken[party] += 1
        card_points[party] += sum(points(c) for c in cards)
        seen.update(cards)
    # The cards no trick holds: the skat as the declarer laid it away, which counts for the
    # declarer, and after a claim the cards not played, which go to the claiming party.
    rest = [c for c in range(1, 33) if c not in seen]
    if claimed_by_declarer is None or claimed_by_declarer:
        card_points[0] += sum(points(c) for c in rest)
        if claimed_by_declarer:
            taken[0] += 1
    else:
        laid = [c for c in (laid_away or skat)]
        card_points[0] += sum(points(c) for c in laid)
        card_points[1] += sum(points(c) for c in rest if c not in laid)
        taken[1] += 1
    hand = bool(word & DECL_HAND)
    if kind == "null":
        base = NULL_VALUES[word & DECL_NULL_MASK]
        won = taken[0] == 0
        return {"kind": kind, "won": won, "value": base if won else -2 * base, "game": base,
                "points": card_points[0], "tricks": taken}
    tops = matadors(own, kind, trump)
    level = abs(tops) + 1
    schneider = card_points[0] <= 30 or card_points[1] <= 30
    schwarz = taken[0] == 0 or taken[1] == 0
    level += hand + schneider + bool(word & DECL_SCHNEIDER) + schwarz + bool(word & DECL_SCHWARZ)
    level += bool(word & DECL_OUVERT)
    game = (GRAND_BASE if kind == "grand" else BASE[trump]) * level
    won = card_points[0] >= 61 and game >= bid
    return {"kind": kind, "won": won, "value": game if won else -2 * game, "game": game,
            "points": card_points[0], "tops": tops, "schneider": schneider, "schwarz": schwarz,
            "hand": hand, "tricks": taken}


def seeger_fabian(totals, declarer, result):
    """The Seeger-Fabian totals after a game: the value, +50 won or -50 lost for the declarer,
    +40 to each opponent of a lost game; a passed game moves nothing."""
    totals = list(totals)
    if result is None:
        return totals
    totals[declarer] += result["value"] + (50 if result["won"] else -50)
    if not result["won"]:
        for seat in range(3):
            if seat != declarer:
                totals[seat] += 40
    return totals


# ---- the player's choices -------------------------------------------------------------------

def plan_for(hand):
    """What the player bids and declares with the hand: (trump suit, limit, hand game) or None.
    Jacks and a long suit make a game; the limit is the suit game's value with the skat."""
    jacks = sum(1 for c in hand if rank_of(c) == JACK)
    lengths = [sum(1 for c in hand if suit_of(c) == s and rank_of(c) != JACK) for s in range(4)]
    suit = max(range(4), key=lambda s: (lengths[s], s))
    trumps = jacks + lengths[suit]
    if trumps < 5 or (jacks == 0 and trumps < 6):
        return None
    tops = abs(matadors(hand, "suit", suit))
    hand_game = trumps >= 7 and jacks >= 3
    limit = BASE[suit] * (tops + 1 + hand_game)
    return suit, limit, hand_game


def lay_away(cards, suit):
    """The two cards the player lays in the skat: the lowest of the side suits."""
    side = [c for c in cards if rank_of(c) != JACK and suit_of(c) != suit]
    side.sort(key=lambda c: (points(c), c))
    rest = [c for c in cards if c not in side]
    rest.sort(key=lambda c: (points(c), c))
    return (side + rest)[:2]


# ---- the run -------------------------------------------------------------------------------

def item(state, number):
    v = state.get(f"skitem{number}")
    return None if v is None else {"shown": v[0], "enabled": v[1], "checked": v[2], "rect": v[3:7]}


def usable(state, number):
    i = item(state, number)
    return bool(i and i["shown"] and i["enabled"])


class SkatSeries(sh.Series):
    def __init__(self, harness, args):
        super().__init__(harness, args.size)
        self.args = args
        self.play_ways = ["single", "double", "drag", "keys"]
        self.put_ways = ["button", "right", "return"]
        self.events = set()
        self.totals = [0, 0, 0]
        self.bids = 0
        self.balances = [0, 0, 0]
        self.rows = []  # each game's values by seat, as the score list books them
        self.record = [[0, 0] for _ in range(3)]  # games won and lost as declarer
        self.refused = False
        self.stack_opened = False
        self.deals = 0
        self.human_bid = False

    # ---- waiting -------------------------------------------------------------------------

    def rest(self, condition, what, timeout=60):
        """The Skat table with no nested wait, the condition holding on two looks in a row; the
        boxes that stop play on the way are answered."""
        last = None
        end = time.time() + timeout
        while time.time() < end:
            self.answer_boxes()
            s = self.state()
            # A click while an event sound plays is not taken (with animation on, the seats'
            # sounds follow the cards): the table rests once its sound has ended too.
            if s and "skat" in s and s["skwait"][0] == 0 and s.get("eventdepth", [0])[0] == 0 and \
                    s["skat"][0] != DEALING and condition(s):
                key = (s["skat"][0], tuple(s["sktable"]), tuple(s["skrow"]), tuple(s["skseries"]))
                if last and last[1] == key and s["published"][0] > last[0]:
                    return s
                if not last or last[1] != key:
                    last = (s["published"][0], key)
            if self.h.process.poll() is not None:
                sys.exit(f"the program ended while waiting for {what}")
            time.sleep(0.1)
        sys.exit(f"timed out waiting for {what}")

    def answer_boxes(self):
        view = th.read_windows(self.h)
        if not view:
            return
        if th.find_box(view, CLAIM_QUESTION):
            self.answer_box(CLAIM_QUESTION, "Cancel")
        elif th.find_box(view, NOT_SECURE):
            self.answer_box(NOT_SECURE, "OK")
        elif th.find_box(view, PASSED_NOTE):
            self.events.add("passed")
            # The table deals again after the note: from the next deal's seed.
            self.reseed()
            self.answer_box(PASSED_NOTE, "OK")
        elif th.find_box(view, CLAIM_NOTE):
            # A defender holds the rest against a computer declarer, who concedes it.
            self.claimed = False
            self.answer_box(CLAIM_NOTE, "OK")
        elif th.find_box(view, NULL_CLAIM):
            self.answer_box(NULL_CLAIM, "OK")

    def reseed(self):
        """The random numbers from the next deal's seed: each deal follows from its seed and
        the dealer alone, whatever the idle sounds drew while the player thought."""
        seeds = self.args.seeds
        seed = seeds[self.deals] if self.deals < len(seeds) else SEED * 100 + self.deals
        self.deals += 1
        self.h.send("skatseed", seed)

    def click_item(self, s, number):
        self.click_at(item(s, number)["rect"])

    # ---- dealing and bidding -------------------------------------------------------------

    def deal(self):
        s = self.rest(lambda s: s["skat"][0] in (NO_GAME, OVER), "a table waiting for the deal")
        count = s["skseries"][0]
        self.reseed()
        if s["skat"][0] == NO_GAME:
            o = s["origin"]
            play = s["skplay"]
            self.click_until((o[0] + play[0] + 5, o[1] + play[1] + 5),
                             lambda s: s["skseries"][0] != count, "the deal by a click on the table")
        else:
            if usable(s, CONTINUE):
                self.click_until(self.point(item(s, CONTINUE)["rect"]), lambda s: s["skseries"][0] != count,
                                 "the deal by Continue")
            else:
                o = s["origin"]
                play = s["skplay"]
                self.click_until((o[0] + play[0] + 5, o[1] + play[1] + 5),
                                 lambda s: s["skseries"][0] != count, "the deal by a click on the table")
        self.claimed = None
        return self.rest(lambda s: s["skat"][0] != DEAL or usable(s, PASS) or usable(s, TAKE_SKAT),
                         "the auction reaches the player")

    def auction(self, s):
        count = s["skseries"][0]
        deal = s["skdeal"]
        hand = deal[0:10]
        plan = plan_for(hand)
        self.human_bid = False
        print(f"deal {self.deals}: dealer {s['skseries'][1]} limits {s['skgame'][3:6]} styles {s['skstyles']} "
              f"deal {deal}", flush=True)
        self.plan = plan
        for _ in range(40):
            s = self.await_turn(s, count)
            if s["skat"][0] != DEAL or s["skseries"][0] != count:
                return s
            bid = s["skseries"][6]
            if usable(s, TAKE_SKAT) or usable(s, HAND_BUTTON):
                # The auction is the player's: the hand game by Hand, else the skat taken.
                button = HAND_BUTTON if plan and plan[2] else TAKE_SKAT
                if bid <= 18:
                    self.events.add("human18")
                self.answer(s, button)
                return self.rest(lambda s: s["skat"][0] != DEAL, "the declaration after the auction")
            limit = plan[1] if plan else 0
            next_bid = next((v for v in BID_LADDER if v > bid), None)
            if usable(s, HOLD) and bid <= limit:
                self.human_bid = True
                self.answer(s, HOLD)
            elif usable(s, RAISE) and next_bid and next_bid <= limit:
                self.human_bid = True
                if self.by_bid_list(s) and usable(s, BID_LIST):
                    # The next value of the bid list, which bids it.
                    self.bids += 1
                    self.events.add("bid list")
                    # At a director's table the bid may be answered at once and the auction
                    # move on before the list is seen at the row.
                    self.choose_row(BID_LIST, s["sklist204"][0] + 1, "the bid list",
                                    moved_on=lambda t, bid=bid: t["skat"][0] != DEAL or t["skseries"][6] > bid)
                else:
                    self.answer(s, RAISE)
            else:
                self.answer(s, PASS)
            before = (s["published"][0], tuple(s["skseries"]))
            s = self.rest(lambda t: t["skat"][0] != DEAL or usable(t, TAKE_SKAT) or
                          (t["published"][0] > before[0] + 2 and (usable(t, PASS) or usable(t, HOLD))),
                          "the auction after the player's answer")
        sys.exit("the auction did not end")

    def by_bid_list(self, s):
        """Whether the next raise is chosen in the bid list (else the Raise button or its key)."""
        return self.bids % 3 == 2

    def await_turn(self, s, count):
        """The table as the player may answer in the auction: at the plain table its controls
        open with the player's turn."""
        return s

    def answer(self, s, number):
        """The auction's button pressed by a click or by its table key, by turns."""
        self.bids += 1
        if self.bids % 2:
            self.click_item(s, number)
            self.events.add("bid by button")
        else:
            self.give_table_the_keyboard()
            self.h.key(BID_KEYS[number])
            self.events.add("bid by key")

    # ---- the declaration -----------------------------------------------------------------

    def declare(self, s):
        suit = self.plan[0] if self.plan else 3
        row = suit + 1  # "***", then Diamonds, Hearts, Spades, Clubs
        hand_game = usable(s, DECLARE_HAND)
        if not hand_game:
            # The two cards come from the hand: a click on a card at the skat's places marked
            # nothing in the runs so far (an open question about the table's skat places).
            cards = list(s["skdeal"][0:10])
            for card in lay_away(cards, suit):
                self.mark(card)
            self.events.add("marked")
        self.choose_game(row)
        s = self.state()
        self.click_item(s, DECLARE_HAND if hand_game else PLAY_BUTTON)
        s = self.rest(lambda s: s["skat"][0] != DECLARE, "play after the declaration")
        word = s["skseries"][3]
        check(word & DECL_SUITS[suit], f"the player declared {DECL_SUITS[suit]:#x}, the table has {word:#x}")
        self.events.add("hand" if hand_game else "suit-by-play")
        return s

    def mark(self, card):
        """A card marked for the skat by a single click (single-click play on)."""
        self.h.send("click", 1)
        s = self.state()
        row = s["skrow"]
        if card in row:
            rect = s[f"skhand{row.index(card)}"]
        else:
            rect = s[f"skskat{s['skdeal'][30:32].index(card)}"]
        self.click_at(rect)
        self.h.wait(lambda s: card in s["sktable"][5:7], f"card {card} marked for the skat")

    def choose_row(self, number, row, what, moved_on=None):
        """A row of a closed list by clicks: the list dropped by a click, then the row clicked
        in the dropped list's window. moved_on(state): the table has gone on past the choice."""
        self.click_dropped_row(number, row, what)
        return self.h.wait(lambda s: (s[f"sklist{number}"][0] == row and s[f"sklist{number}"][2] == 0) or
                           bool(moved_on and moved_on(s)), f"{what}: row {row}")

    def click_dropped_row(self, number, row, what):
        """The list dropped by a click on it, then the row clicked where the dropped list shows
        it: the list drops scrolled to its chosen row, which it shows first."""
        s = self.state()
        self.click_at(item(s, number)["rect"])
        s = self.h.wait(lambda s: s[f"sklist{number}"][2] == 1, f"{what}: the list dropped")
        height, top = s[f"sklist{number}"][1], s[f"sklist{number}"][4]
        if top:
            print(f"{what}: the dropped list shows row {top} first; row {row} clicked", flush=True)
        dropped = th.wait_windows(self.h, lambda v: next((w for w in v["windows"] if w["kind"] == "ComboLBox"), None),
                                  f"{what}: the dropped list's window")
        x = (dropped["rect"][0] + dropped["rect"][2]) // 2
        y = dropped["rect"][1] + 1 + height * (row - top) + height // 2
        self.h.click(x, y)

    def choose_game(self, row):
        self.choose_row(GAME_LIST, row, "the game list")

    # ---- play ----------------------------------------------------------------------------

    def human_turn(self, s):
        cards, leader = s["sktable"][0:3], s["sktable"][3]
        if s["skat"][0] != PLAY or s["sktable"][4] or cards[0] or leader not in (0, 1, 2):
            return False
        before = [(leader + i) % 3 for i in range(3)]
        before = before[:before.index(0)]
        return all(cards[seat] for seat in before)

    def play(self, s):
        kind, trump = game_of(s["skseries"][3])
        tricks = []
        while True:
            s = self.rest(lambda s: s["skat"][0] != PLAY or s["sktable"][4] or self.human_turn(s),
                          "the player's turn or a finished trick")
            if s["skat"][0] != PLAY:
                break
            if s["sktable"][4]:
                # The whole trick waits for Put Away: its cards by seat and its leader.
                tricks.append(([natural(c) for c in s["sktable"][0:3]], s["sktable"][3]))
                self.put_away_trick(s)
            else:
                self.play_card(s, kind, trump)
        return tricks, self.rest(lambda s: s["skat"][0] in (OVER, NO_GAME, DEAL), "the game's end")

    def play_card(self, s, kind, trump):
        row = [c for c in s["skrow"] if c and c != 33]
        leader = s["sktable"][3]
        led = natural(s["sktable"][leader]) if leader != 0 else 0
        allowed = legal(row, led, kind, trump)
        wrong = [c for c in row if c not in allowed]
        if wrong and not self.refused:
            self.refuse(s, wrong[0])
            s = self.state()
        way = self.play_ways[self.played % len(self.play_ways)]
        self.played += 1
        self.h.send("click", 1 if way == "single" else 0)
        card = allowed[0]
        rect = s[f"skhand{s['skrow'].index(card)}"]
        if way == "keys":
            # The arrow moves the selection along the hand; Return plays the selected card.
            self.give_table_the_keyboard()
            for _ in range(12):
                selected = self.state()["skselect"][0]
                if selected in allowed:
                    break
                self.h.key("Right")
                self.h.wait(lambda t: t["skselect"][0] != selected, "the selection moved by the arrow key")
            card = self.state()["skselect"][0]
            check(card in allowed, f"the arrow keys never selected a card that may be played ({allowed})")
            self.h.key("Return")
        elif way == "single":
            self.click_at(rect)
        elif way == "double":
            self.click_at(rect, repeat=2)
        else:
            self.drag(rect, s["sktrick1"])
        self.h.wait(lambda s: card not in s["skrow"], f"card {card} played by {way}")
        self.events.add(f"play by {way}")

    def refuse(self, s, card):
        """A card that does not follow suit, clicked: the box says so, and the card stays."""
        self.refused = True
        self.h.send("click", 1)
        self.click_at(s[f"skhand{s['skrow'].index(card)}"])
        box = th.wait_windows(self.h, lambda v: th.find_box(v, REFUSAL), f'the box "{REFUSAL}" for card {card}')
        shown = " ".join(c["text"] for c in box["controls"])
        check("This card cannot be played. You must follow suit!" in shown,
              f"the refusal box for card {card} says {shown!r}")
        self.answer_box(REFUSAL, "OK")
        t = self.rest(lambda t: True, "the table after the refusal")
        check(card in t["skrow"] and t["sktable"][0] == 0 and t["skat"][0] == PLAY,
              f"the refused card {card} left the hand or the game ({t['skrow']}, {t['sktable']})")
        self.events.add("refused")

    def open_last_trick_by_stack(self):
        """A click on a trick stack opens the Last Trick window; closed again after."""
        s = self.state()
        stack = next((s[f"skstack{e}"] for e in range(4)
                      if s[f"skstack{e}"][2] > s[f"skstack{e}"][0] and s[f"skstack{e}"][3] > s[f"skstack{e}"][1]), None)
        if not check(stack is not None, "no trick stack to click"):
            return
        self.stack_opened = True
        # With animation on a figure's movie may hold the table when the first click comes: a
        # player clicks again.
        o = self.origin()
        x, y = centre(stack)
        self.click_box_until((o[0] + x, o[1] + y), lambda v: self.side_window(LAST_TRICK_SLOT),
                             "Last Trick by a click on a trick stack")
        self.events.add("Last Trick by stack")
        self.h.send("close", LAST_TRICK_SLOT)
        th.wait_windows(self.h, lambda v: self.side_window(LAST_TRICK_SLOT) is None or None, "Last Trick closed")

    def put_away_trick(self, s):
        way = self.put_ways[self.put % len(self.put_ways)]
        self.put += 1
        if way == "button":
            check(usable(s, PUT_AWAY), f"Put Away is not offered with a whole trick on the table ({item(s, PUT_AWAY)})")
            self.click_item(s, PUT_AWAY)
        elif way == "right":
            o = s["origin"]
            play = s["skplay"]
            self.h.click(o[0] + play[0] + 5, o[1] + play[1] + 5, button=3)
        else:
            self.give_table_the_keyboard()
            check(self.state()["sktable"][4] == 1, "a click in the table's empty corner put the trick away")
            self.h.key("Return")
        t = self.rest(lambda t: not t["sktable"][4] or t["skat"][0] != PLAY, f"the trick put away by {way}")
        self.events.add(f"put away by {way}")
        if not self.stack_opened and t["skat"][0] == PLAY:
            self.open_last_trick_by_stack()

    def give_table_the_keyboard(self):
        """A click in the table's corner, where nothing lies, so that the table has the keys."""
        o = self.state()["origin"]
        self.h.click(o[0] + 3, o[1] + 3)
        time.sleep(0.3)

    # ---- the result ----------------------------------------------------------------------

    def settle(self, s, tricks, mark):
        deal = s["skdeal"]
        declarer, word, bid = s["skseries"][2], s["skseries"][3], s["skseries"][6]
        if declarer not in (0, 1, 2) or not word:
            self.events.add("passed")
            self.totals = seeger_fabian(self.totals, 0, None)
            self.rows.append([0, 0, 0])
            self.check_books(s, None)
            return None
        if declarer:
            self.events.add("computer")
            if bid > 18 and not self.human_bid:
                # Without the player the bid rose past 18: the two computer seats bid it up.
                self.events.add("duel")
        # A claim ends the game early: the cards not played go to the claiming party.
        claim = None if len(tricks) == 10 else self.claimed
        ref = reference(deal, declarer, word, bid, tricks, claim)
        self.balances[declarer] += ref["value"]
        self.totals = seeger_fabian(self.totals, declarer, ref)
        self.rows.append([ref["value"] if seat == declarer else 0 for seat in range(3)])
        drawn = [t["text"].strip() for t in self.texts(mark)]
        texts = " | ".join(drawn)
        # The label and the value are drawn as two texts, the value right after the label.
        recorded = [drawn[i + 1] for i, t in enumerate(drawn[:-1]) if t == RECORDED.strip()]
        print(f"game {len(self.rows)}: declarer {declarer} word {word:#x} bid {bid}: reference {ref}", flush=True)
        check(recorded and recorded[-1] == str(ref["value"]),
              f"game {len(self.rows)}: the result panel does not record {ref['value']}: {texts[-400:]}")
        if ref["kind"] != "null":
            check(f"{ref['points']} Points." in texts,
                  f"game {len(self.rows)}: the result panel does not show {ref['points']} card points")
        self.check_books(s, ref)
        return ref

    def check_books(self, s, ref):
        """The score list's last line and header, the score sheet and the player boxes against
        the reference: the value booked to the declarer alone, the totals, the games won and
        lost and the Seeger-Fabian totals."""
        game = len(self.rows)
        s = self.rest(lambda t: t["skhead"][0] >= game, f"game {game}: the score list's line")
        head, last = s["skhead"], s["sklastrec"]
        check(head[0] == game, f"game {game}: the score list holds {head[0]} lines")
        check(last[1:4] == self.rows[-1],
              f"game {game}: the list books {last[1:4]} to the seats, the reference {self.rows[-1]}")
        check(head[1:4] == self.balances,
              f"game {game}: the list's totals are {head[1:4]}, the reference {self.balances}")
        check(head[10:13] == self.totals,
              f"game {game}: the Seeger-Fabian totals are {head[10:13]}, the reference {self.totals}")
        if ref is not None:
            declarer = s["skseries"][2]
            self.record[declarer][0 if ref["won"] else 1] += 1
        won = [self.record[seat][0] for seat in range(3)]
        lost = [self.record[seat][1] for seat in range(3)]
        check(head[4:7] == won and head[7:10] == lost,
              f"game {game}: the list counts won {head[4:7]} lost {head[7:10]}, the reference {won} {lost}")
        self.check_score_sheet(game)

    def check_score_sheet(self, game):
        """The score sheet's lines, read from what it draws: each game's three values by seat
        and the totals under them."""
        how = "menu" if game % 2 else "key"
        mark = self.text_mark_of(SCORE_SLOT)
        self.open_side_window(SCORE_SLOT, how, "the score sheet", keep=True)
        self.h.wait_texts()
        rows = self.texts(mark, SCORE_SLOT)
        self.h.send("close", SCORE_SLOT)
        th.wait_windows(self.h, lambda v: self.side_window(SCORE_SLOT) is None or None, "the score sheet closed")
        # The sheet's last drawing: from its last header on.
        heads = [i for i, t in enumerate(rows) if t["text"].strip() == "Num."]
        rows = rows[heads[-1]:] if heads else []
        lines = {}
        for t in rows:
            lines.setdefault(t["box"][3], []).append(t)
        shown, totals = {}, None
        for base in sorted(lines):
            texts = sorted(lines[base], key=lambda t: t["box"][0])
            values = [int(t["text"]) for t in texts if t["text"].strip().lstrip("-").isdigit()]
            # A game's line: its number, then the three seats' values; the totals line under
            # them has the values alone.
            if len(values) == 4:
                shown[values[0]] = values[1:]
            elif len(values) == 3:
                totals = values
        # A small sheet shows the last lines: every line shown, and the last game's.
        expected = {n: self.rows[n - 1] for n in shown if 1 <= n <= len(self.rows)}
        check(shown and shown == expected and game in shown,
              f"game {game}: the score sheet shows the lines {shown}, the reference {self.rows}")
        check(totals == self.balances, f"game {game}: the score sheet's totals are {totals}, the reference {self.balances}")

    def check_player_boxes(self, game):
        """Each seat's player box shows the seat's total as its balance (the table answers
        clicks on the seats while a game runs, so the boxes are read at the next auction)."""
        s = self.state()
        for seat, element in enumerate((4, 5, 7)):
            mark = self.text_mark()
            area = self.free_point(s, s[f"seat{element}"])
            s = self.click_for_box(area, element, f"game {game}: the player box of seat {seat}")
            self.h.wait_texts()
            drawn = [t["text"].strip() for t in self.texts(mark)]
            at = next((i for i, t in enumerate(drawn) if t.startswith("Current Balance:")), None)
            if not check(at is not None, f"game {game}: seat {seat}'s player box shows no balance: {drawn}"):
                continue
            shown = drawn[at].split(":", 1)[1].strip() or (drawn[at + 1] if at + 1 < len(drawn) else "")
            check(shown == str(self.balances[seat]),
                  f"game {game}: seat {seat}'s player box shows the balance {shown!r}, not {self.balances[seat]}")
        self.give_table_the_keyboard()
        self.h.wait(lambda t: t["box"][0] == 0, f"game {game}: the player box hidden")

    def free_point(self, s, area):
        """The point of the seat's area nearest its centre that no shown control covers (the
        auction's buttons reach into the player's own seat area at the small size), as a
        rectangle of one pixel."""
        covered = [s[k][3:7] for k in s if k.startswith("skitem") and s[k][0] == 1]
        cx, cy = (area[0] + area[2]) // 2, (area[1] + area[3]) // 2
        points = sorted(((x, y) for x in range(area[0] + 1, area[2] - 1) for y in range(area[1] + 1, area[3] - 1)),
                        key=lambda p: abs(p[0] - cx) + abs(p[1] - cy))
        for x, y in points:
            if not any(r[0] <= x < r[2] and r[1] <= y < r[3] for r in covered):
                return [x, y, x + 1, y + 1]
        return area

    def click_for_box(self, area, element, what):
        """A click on the seat's area shows its box. The table lets a click pass unanswered
        while an event sound plays (a computer seat's last bid may still be speaking), so a
        click that brought no box is given again."""
        shown = lambda t: t["box"][0] == 1 and t["box"][1] == element
        for attempt in range(3):
            self.click_at(area)
            end = time.time() + 5
            while time.time() < end:
                s = self.state()
                if s and shown(s):
                    return s
                time.sleep(0.1)
            print(f"{what}: no box after click {attempt + 1}", flush=True)
        return self.h.wait(shown, what)

    def texts(self, since=0, slot=TABLE_SLOT):
        return super().texts(since, slot)

    def text_mark(self):
        return self.text_mark_of(TABLE_SLOT)

    def text_mark_of(self, slot):
        """The number of the last text drawn in any window: later texts have higher numbers."""
        try:
            with open(os.path.join(self.args.work, "texts.txt"), encoding="cp1252", errors="replace") as f:
                rows = [line.split("\t") for line in f.read().split("\n") if line]
        except OSError:
            return 0
        return max((int(r[0]) for r in rows if r and r[0].isdigit()), default=0)

    def menus(self):
        """The menu bar's and the file dialogs' clicks as the saved-game runs make them."""
        opener = sg.SaveOpen(self.args)
        opener.h = self.h
        opener.series = self
        return opener

    # ---- the side windows ----------------------------------------------------------------

    def side_window(self, slot):
        return next((w for w in self.view()["windows"] if w["slot"] == slot), None)

    def open_side_window(self, slot, how, what, keep=False):
        """A side window opened by the Windows menu or by its key; closed again after."""
        if self.side_window(slot):
            self.h.send("close", slot)
            th.wait_windows(self.h, lambda v: self.side_window(slot) is None or None, f"{what}: closed first")
        if how == "menu":
            opener = self.menus()
            opener.choose(MENU_LAST_TRICK if slot == LAST_TRICK_SLOT else MENU_SCORE, WINDOWS_MENU)
        else:
            self.give_table_the_keyboard()
            self.h.key("ctrl+2" if slot == LAST_TRICK_SLOT else "ctrl+4")
        window = th.wait_windows(self.h, lambda v: self.side_window(slot), f"{what} by {how}")
        self.events.add(f"{what} by {how}")
        if keep:
            return window
        self.h.send("close", slot)
        th.wait_windows(self.h, lambda v: self.side_window(slot) is None or None, f"{what} closed")
        return window

    def view_size(self, size):
        """The table size chosen in Preferences > View... by clicks, the dialog closed by OK."""
        opener = self.menus()
        opener.choose(MENU_VIEW, PREFERENCES_MENU)

        def dialog(v):
            return next((w for w in v["windows"] if w["kind"] == "#32770" and w["title"] == VIEW_TITLE), None)

        window = th.wait_windows(self.h, dialog, "the View dialog")
        radio = next(c for c in window["controls"] if c["text"].strip() == SIZE_TEXTS[size])
        self.h.click(*centre(radio["rect"]))
        ok = next(c for c in window["controls"] if c["kind"] == "Button" and c["text"].replace("&", "") == "OK")
        self.h.click(*centre(ok["rect"]))
        th.wait_windows(self.h, lambda v: dialog(v) is None or None, "the View dialog closed")
        end = time.time() + 15
        while time.time() < end and self.state()["size"][0] != size:
            time.sleep(0.2)
        check(self.state()["size"][0] == size,
              f"the View dialog's OK left the table at size {self.state()['size'][0]}, not {size}")
        self.size = self.state()["size"][0]

    # ---- the series ----------------------------------------------------------------------

    def open_fresh(self):
        path = os.path.join(self.args.work, "fresh.dat")
        if os.path.exists(path):
            os.remove(path)
        self.h.send("skatfresh", GAMES * 1000 + SEED)
        end = time.time() + 30
        while time.time() < end and not os.path.exists(path):
            time.sleep(0.2)
        check(os.path.exists(path), "the harness wrote no fresh Skat series")
        opener = self.menus()
        self.h.send("clean", 0)
        opener.choose(sg.OPEN)
        opener.type_path(sg.windows_path(path), "File > Open of the fresh series")
        return self.rest(lambda s: s["skat"][0] == NO_GAME, "the fresh series at the table")

    def run(self):
        h = self.h
        th.answer_startup_notes(h)
        th.choose_new_game(h, "Skat")
        h.wait(lambda s: "skat" in s, "the Skat table")
        h.send("size", self.size)
        h.wait(lambda s: "skat" in s and s["size"][0] == self.size, f"the Skat table at size {self.size}")
        self.open_fresh()
        s = self.state()
        for game in range(GAMES):
            mark = self.text_mark()
            if s["skat"][0] in (NO_GAME, OVER):
                s = self.deal()
            else:
                # After a passed game the table deals again by itself.
                s = self.rest(lambda s: s["skat"][0] != DEAL or usable(s, PASS) or usable(s, TAKE_SKAT),
                              "the auction of the new deal reaches the player")
            if game:
                self.check_player_boxes(game)
                s = self.state()
            count = s["skseries"][0]
            s = self.auction(s)
            if s["skseries"][0] != count or (s["skat"][0] in (NO_GAME, OVER) and not s["skseries"][4]):
                self.events.add("passed")
                print(f"game {count}: passed", flush=True)
                self.rows.append([0, 0, 0])
                self.check_books(self.state(), None)
                continue
            if s["skat"][0] == DECLARE:
                s = self.declare(s)
            tricks = []
            if s["skat"][0] == PLAY:
                tricks, s = self.play(s)
            self.settle(s, tricks, mark)
            print(f"after game {game + 1}: totals {self.totals}", flush=True)
            if game == 0:
                self.open_side_window(LAST_TRICK_SLOT, "menu", "Last Trick")
            if game < len(SIZES_BETWEEN_GAMES):
                self.view_size(SIZES_BETWEEN_GAMES[game])
        print(f"events: {sorted(self.events)}", flush=True)
        for event in ("computer", "duel", "human18", "marked", "suit-by-play", "hand", "passed", "refused",
                      "Last Trick by stack", "Last Trick by menu", "the score sheet by menu",
                      "the score sheet by key", "bid by button", "bid by key", "bid list",
                      "play by single", "play by double", "play by drag", "play by keys",
                      "put away by button", "put away by right", "put away by return"):
            check(event in self.events, f"the series holds no {event} game")
        self.the_end()

    def the_end(self):
        """Continue after the last game: "The End" with the places by the totals, then a new
        table."""
        s = self.rest(lambda s: s["skat"][0] in (OVER, NO_GAME), "the table after the last game")
        check(usable(s, CONTINUE), "no Continue after the last game")
        with open(os.path.join(self.args.work, "skatnames.txt"), encoding="cp1252", errors="replace") as f:
            names = f.read().split("\n")[:3]
        self.click_item(s, CONTINUE)

        def end_box(view):
            return th.end_box(view, names)

        box, order = th.wait_the_end(self.h, names)
        totals = self.totals if s["sktour"][0] else self.balances
        places = [totals[names.index(text)] for text in order]
        print(f'"The End": {order}; the reference totals {totals} of {names}', flush=True)
        check(places == sorted(totals, reverse=True),
              f'"The End" shows {order} in this order; by the totals {totals} of {names} it is not by places')
        button = next((c for c in box["controls"] if c["kind"] == "Button" and
                       c["text"].replace("&", "").strip() == "OK"), None)
        if check(button is not None, '"The End" has no OK button'):
            self.click_box_until(centre(button["rect"]), lambda v: not end_box(v) or th.find_box(v, sh.SAVE_QUESTION),
                                 '"The End" closed by OK')
        # The finished series is not saved: the new table asks first, and No drops it.
        th.wait_windows(self.h, lambda v: th.find_box(v, sh.SAVE_QUESTION) or (None if end_box(v) else v),
                        "the question to save or the new table")
        if th.find_box(self.view(), sh.SAVE_QUESTION):
            self.answer_box(sh.SAVE_QUESTION, "No")
        self.h.wait(lambda t: "skat" in t and t["skat"][0] == NO_GAME and t["skhead"][0] == 0,
                    "a new Skat table after the series", timeout=30)
        self.events.add("the end")


def main():
    parser = th.harness_arguments(__doc__.splitlines()[0])
    parser.add_argument("--size", type=int, default=1)
    parser.add_argument("--seeds", type=lambda t: [int(v) for v in t.split(",") if v], default=list(SEEDS),
                        help="the seed of each deal, in order")
    args = parser.parse_args()
    th.run_harness(args, lambda harness: SkatSeries(harness, args).run(), tick=None, startup_notes=False,
                   left_over=(".txt", ".png", ".tmp", ".dat"))


if __name__ == "__main__":
    main()
