#!/usr/bin/env python3
"""Three Skat games at the drawn table by real X input on the harness program, one per dealer.

The player opens the Skat table by File > New... clicks (table size 2); the harness lays fixed hands by the
keep-cards deal (skatdeal N: dealer N), and each deal is played by clicks:
  deal 1 (the human middlehand): Raise, the bid list and Hold win the auction; Take Skat, two
    cards of the hand marked by clicks, Clubs picked in the game list,
    Play; every card played by a click on it, the tricks put away by Put Away or a right click;
  deal 2 (the human forehand): Hold, then Hand, Grand and the hand game declared;
  deal 0 (the human rearhand): the computer seats duel, the human passes and defends.
Each step is checked from the published state: the phases, the bids growing, the declarer, the
marks, each clicked card gone from the hand and lying in the trick, every card legal by the
rules of Skat, and each finished game booked on the score list.
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import table_harness as th  # noqa: E402

check = th.check

NO_GAME, AUCTION, DECLARATION, PLAY, GAME_OVER = 0, 1, 2, 3, 4
RAISE, PASS, BID_LIST, PUT_AWAY, PLAY_BUTTON = 202, 203, 204, 205, 206
GAME_LIST, TAKE_SKAT, HAND, HOLD, DECLARE_HAND = 211, 212, 213, 214, 215
# The bid ladder and the game list's rows ("***" first, then Diamonds .. Clubs).
LADDER = [18, 20, 22, 23, 24, 27, 30, 33, 35, 36, 40, 44, 45, 46, 48, 50, 54, 55, 59, 60]
CLUBS_ROW, GRAND_ROW = 4, 5
# Declaration words: the trump suits' bits, Grand, the Null kinds.
CLUBS_WORD, GRAND_WORD, NULL_WORDS, HAND_WORD = 0x8, 0x10, 0x1E00, 0x20
EMPTY = 33
JACK = 5


def card(suit, rank):
    """Natural order: suits Diamonds, Hearts, Spades, Clubs; ranks 7 8 9 Ten Jack Queen King Ace."""
    return suit * 8 + rank


SPADE_ACE, HEART_ACE = card(2, 8), card(1, 8)


def game(s):
    v = s["skgame"]
    return {"dealer": v[0], "declarer": v[1], "bid": v[2], "limits": v[3:6], "word": v[6],
            "booked": v[7], "toplay": v[8], "waits": v[9]}


def follow_class(c, word):
    """The suit a card follows as: trump (4) or its suit, by the game's word."""
    suit, rank = (c - 1) // 8, (c - 1) % 8 + 1
    if word & NULL_WORDS:
        return suit
    if rank == JACK:
        return 4
    trump = next((i for i in range(4) if word & (1 << i)), None)
    return 4 if suit == trump else suit


def legal_cards(hand, trick, word):
    """The human's legal cards: the lead's suit (trumps counting as one) when it holds it. The
    human plays last when both others' cards lie, seat 1 having led; else the one lying led."""
    held = [c for c in hand if c and c != EMPTY]
    others = [trick[1], trick[2]]
    lead = trick[1] if all(others) else next((c for c in others if c), 0)
    if not lead:
        return held
    want = follow_class(lead, word)
    same = [c for c in held if follow_class(c, word) == want]
    return same or held


class Run:
    def __init__(self, harness):
        self.h = harness
        self.holds = 0
        self.putaways = {"button": 0, "right": 0}

    def texts(self):
        """The texts drawn lately: (number, text)."""
        with open(os.path.join(self.h.args.work, "texts.txt"), encoding="latin-1") as f:
            rows = [line.rstrip("\n").split("\t") for line in f if line.strip()]
        return [(int(r[0]), r[4].strip()) for r in rows if len(r) >= 5]

    def at_rest(self, s):
        return game(s)["waits"] == 0

    def item(self, s, number):
        v = s.get(f"skitem{number}", [0, 0, 0, 0, 0, 0, 0])
        return {"active": v[0] == 1 and v[1] == 1, "rect": v[3:7]}

    def point(self, s, rect):
        x, y = th.centre(rect)
        return s["origin"][0] + x, s["origin"][1] + y

    def press(self, s, number, what):
        check(self.item(s, number)["active"], f"{what}: item {number} shown and enabled")
        self.h.click(*self.point(s, self.item(s, number)["rect"]))

    def press_until(self, s, number, what, done, tries=3):
        """Presses the item until done holds: on a busy machine a click that comes while the
        table still finishes the deal may not reach the button, which then stays offered."""
        for _ in range(tries):
            self.press(s, number, what)
            end = time.time() + 10
            while time.time() < end:
                t = self.h.state()
                if t and done(t):
                    return t
                time.sleep(0.1)
            s = self.h.state() or s
            if not self.item(s, number)["active"]:
                break
        return self.h.wait(done, what)

    def card_point(self, s, place):
        """A point of hand place i that no later card covers (the later cards lie on top)."""
        rects = [s[f"skhand{i}"] for i in range(10)]
        r = rects[place]
        for y in range(r[1] + 4, r[3] - 2, 4):
            for x in range(r[0] + 3, r[2] - 2, 3):
                if not any(th.inside(rects[j], x, y) for j in range(place + 1, 10)):
                    return s["origin"][0] + x, s["origin"][1] + y
        check(False, f"hand place {place} {r} is covered by the later cards")
        return self.point(s, r)

    def settle(self, what, timeout=60):
        return self.h.wait(lambda s: self.at_rest(s), what, timeout)

    def choose_row(self, s, number, steps, what):
        """A row of a drop-down list by real input: a click opens it, Down keys move, Return
        takes the row (the table acts on the list's end of selection)."""
        self.press(s, number, what)
        time.sleep(0.3)
        for _ in range(steps):
            self.h.key("Down")
        self.h.key("Return")

    def deal(self, n):
        self.h.send("skatdeal", n)
        s = self.h.wait(lambda s: s["skat"][0] in (AUCTION, PLAY) and game(s)["dealer"] == n
                        and self.at_rest(s), f"deal {n} dealt")
        check(game(s)["dealer"] == n, f"deal {n}: dealer {game(s)['dealer']}")
        return s

    # ---- the auction --------------------------------------------------------------------------

    def bid_until_won(self, s, what):
        """Raise or Hold, whichever the table offers, until the game is the human's; the bid must
        grow with each of the human's raises. Bounded by time, not by looks: on a busy machine
        the computer seats' bids can keep both buttons greyed for many looks."""
        end = time.time() + 90
        while time.time() < end:
            s = self.settle(what)
            if self.item(s, TAKE_SKAT)["active"] or self.item(s, HAND)["active"]:
                return s
            check(s["skat"][0] == AUCTION, f"{what}: the auction ended before the human won it (phase {s['skat'][0]})")
            if s["skat"][0] != AUCTION:
                return s
            bid = game(s)["bid"]
            if self.item(s, RAISE)["active"]:
                self.press(s, RAISE, f"{what}: Raise")
                s = self.h.wait(lambda t: game(t)["bid"] > bid or not self.at_rest(t)
                                or t["skat"][0] != AUCTION, f"{what}: a raise over {bid}")
            elif self.item(s, HOLD)["active"]:
                self.press(s, HOLD, f"{what}: Hold")
                self.holds += 1
                published = s["published"][0]
                self.h.wait(lambda t: t["published"][0] > published + 2, f"{what}: the Hold taken")
            else:
                time.sleep(0.1)
        sys.exit(f"{what}: the auction did not end")

    def after_first_raise(self, s):
        """A look at the table once the human's first raise is answered (none here)."""

    def auction_a(self, s):
        """The human (middlehand) bids 18 by Raise, then the next value from the bid list while
        forehand still holds, then goes on."""
        self.press_until(s, RAISE, "deal 1: Raise", lambda t: game(t)["bid"] >= 18)
        s = self.h.wait(lambda t: game(t)["bid"] >= 18 and self.at_rest(t), "deal 1: 18 by Raise")
        self.after_first_raise(s)
        listed = False
        if s["skat"][0] == AUCTION and self.item(s, BID_LIST)["active"]:
            bid = game(s)["bid"]
            self.choose_row(s, BID_LIST, 1, "deal 1: the bid list")
            s = self.h.wait(lambda t: game(t)["bid"] > bid and self.at_rest(t), "deal 1: a bid from the list")
            listed = True
        check(listed, "deal 1: the bid list offered after the first raise")
        return self.bid_until_won(s, "deal 1")

    # ---- the declaration ----------------------------------------------------------------------

    def mark_and_declare(self, s):
        self.press(s, TAKE_SKAT, "deal 1: Take Skat")
        s = self.h.wait(lambda t: t["skat"][0] == DECLARATION and self.at_rest(t), "deal 1: the skat taken")
        check(game(s)["declarer"] == 0, f"deal 1: the human declares, not seat {game(s)['declarer']}")
        skat = s["skskatcards"]
        for c in (SPADE_ACE, HEART_ACE):
            check(c in s["skhand"], f"deal 1: card {c} in the hand {s['skhand']}")
            self.h.click(*self.card_point(s, s["skhand"].index(c)))
            s = self.h.wait(lambda t: c in t["skmarks"], f"deal 1: card {c} marked by a click")
        check(sorted(s["skmarks"]) == sorted([SPADE_ACE, HEART_ACE]),
              f"deal 1: the marks {s['skmarks']} are the clicked cards")
        self.choose_row(s, GAME_LIST, CLUBS_ROW, "deal 1: the game list")
        time.sleep(0.3)
        s = self.settle("deal 1: Clubs chosen")
        self.press(s, PLAY_BUTTON, "deal 1: Play")
        s = self.h.wait(lambda t: t["skat"][0] == PLAY, "deal 1: play after Play")
        g = game(s)
        check(g["word"] & 0xFF == CLUBS_WORD, f"deal 1: a Clubs game declared (word {g['word']:#x})")
        check(SPADE_ACE not in s["skhand"] and HEART_ACE not in s["skhand"]
              and all(c in s["skhand"] for c in skat),
              f"deal 1: the marked cards put away, the skat taken up: {s['skhand']}")
        return s

    # ---- the play -----------------------------------------------------------------------------

    def put_away(self, s):
        """The finished trick waits: Put Away and a right click in turn."""
        if self.putaways["button"] <= self.putaways["right"] and self.item(s, PUT_AWAY)["active"]:
            self.press(s, PUT_AWAY, "Put Away")
            self.putaways["button"] += 1
        else:
            self.h.click(s["origin"][0] + 20, s["origin"][1] + 200, button=3)
            self.putaways["right"] += 1
        # Until the trick has left the table: on a loaded machine two publications can pass
        # before the table takes the click, and a second right click on the finished game
        # would deal anew. A publication without the Skat game tells nothing.
        self.h.wait(lambda t: "skat" in t and (t["skat"][0] != PLAY or not all(t["sktrickcards"])),
                    "the trick put away")

    def play(self, what):
        """Every card of the human by a click on it until the game ends; answers the phase."""
        end = time.time() + 150
        while time.time() < end:
            s = self.h.state()
            if not s or not self.at_rest(s):
                time.sleep(0.05)
                continue
            if s["skat"][0] != PLAY:
                return s
            trick = s["sktrickcards"]
            g = game(s)
            if all(trick) and self.item(s, PUT_AWAY)["active"]:
                self.put_away(s)
                continue
            if g["toplay"] != 0 or trick[0]:
                time.sleep(0.05)
                continue
            hand = s["skhand"]
            legal = legal_cards(hand, trick, g["word"])
            c = legal[0]
            self.h.click(*self.card_point(s, hand.index(c)))
            s = self.h.wait(lambda t: c not in t["skhand"] or t["skat"][0] != PLAY, f"{what}: card {c} played")
            check(c not in s["skhand"], f"{what}: card {c} left the hand")
            check(s["skat"][0] != PLAY or s["sktrickcards"][0] == c or not any(s["sktrickcards"]),
                  f"{what}: card {c} lies in the trick {s['sktrickcards']}")
        sys.exit(f"{what}: the game did not end")

    def finish(self, s, what, booked):
        s = self.h.wait(lambda t: t["skat"][0] == GAME_OVER and self.at_rest(t), f"{what}: the game's end")
        check(game(s)["booked"] == booked + 1, f"{what}: the game booked ({booked} -> {game(s)['booked']})")
        return game(s)["booked"]

    # ---- the three deals ----------------------------------------------------------------------

    def run(self):
        for word, value in (("click", 1), ("putaway", 0), ("delay", 0)):
            self.h.send(word, value)
        th.choose_new_game(self.h, "Skat")
        self.h.wait(lambda t: "skat" in t and "skgame" in t, "the Skat table")
        # The large table (size 2): at the two smaller sizes the auction's row of controls runs
        # past the window's right edge, where Hold and the bid list take no click.
        s = self.h.send("size", 2)
        booked = max(game(s)["booked"], 0)

        # Deal 1: the human middlehand wins by Raise, the list and Hold, takes the skat.
        s = self.deal(1)
        print("deal 1 limits", game(s)["limits"], flush=True)
        s = self.auction_a(s)
        # Clubs without two after the skat is worth 36: the deal's bidding must stay below it.
        check(20 <= game(s)["bid"] <= 36, f"deal 1: the human won at {game(s)['bid']}")
        s = self.mark_and_declare(s)
        s = self.play("deal 1")
        booked = self.finish(s, "deal 1", booked)

        # Deal 2: the human forehand keeps the hand.
        s = self.deal(2)
        print("deal 2 limits", game(s)["limits"], flush=True)
        s = self.bid_until_won(s, "deal 2")
        self.press(s, HAND, "deal 2: Hand")
        s = self.h.wait(lambda t: t["skat"][0] == DECLARATION and self.at_rest(t), "deal 2: the hand kept")
        check(game(s)["declarer"] == 0, f"deal 2: the human declares, not seat {game(s)['declarer']}")
        # Grand hand with four is worth 144, above any bid.
        check(game(s)["bid"] <= 144, f"deal 2: the human won at {game(s)['bid']}")
        self.choose_row(s, GAME_LIST, GRAND_ROW, "deal 2: the game list")
        time.sleep(0.3)
        s = self.settle("deal 2: Grand chosen")
        self.press(s, DECLARE_HAND, "deal 2: declare the hand game")
        s = self.h.wait(lambda t: t["skat"][0] == PLAY, "deal 2: play of the hand game")
        check(game(s)["word"] & (GRAND_WORD | HAND_WORD) == GRAND_WORD | HAND_WORD,
              f"deal 2: Grand Hand declared (word {game(s)['word']:#x})")
        s = self.play("deal 2")
        booked = self.finish(s, "deal 2", booked)
        check(self.holds > 0, f"the human answered by Hold {self.holds} times")

        # Deal 0: the computer seats duel; the human passes and defends. The duel runs within
        # the deal: its bids are read from the numbers the seats' plates were given.
        self.h.wait_texts()
        before = max(seq for seq, _ in self.texts())
        s = self.deal(0)
        s = self.h.wait(lambda t: self.item(t, PASS)["active"] and self.at_rest(t), "deal 0: the duel")
        self.h.wait_texts()
        bids = [int(text) for seq, text in self.texts() if seq > before and text.isdigit() and int(text) >= 18]
        print("deal 0 limits", game(s)["limits"], "bids shown", bids, flush=True)
        duel_bid = game(s)["bid"]
        check(len(set(bids)) >= 2 and bids == sorted(bids) and bids[-1] == duel_bid,
              f"deal 0: the duel's bids grow up to the bid {duel_bid}: {bids}")
        self.press(s, PASS, "deal 0: Pass")
        s = self.h.wait(lambda t: t["skat"][0] in (PLAY, GAME_OVER) and self.at_rest(t), "deal 0: the computer's game")
        g = game(s)
        check(g["declarer"] in (1, 2) and g["bid"] == duel_bid,
              f"deal 0: seat {g['declarer']} declares at {g['bid']} after the duel at {duel_bid}")
        s = self.play("deal 0")
        self.finish(s, "deal 0", booked)
        check(self.putaways["button"] > 0 and self.putaways["right"] > 0,
              f"tricks put away by Put Away and by a right click: {self.putaways}")


def main():
    args = th.harness_arguments(__doc__.splitlines()[0], pictures=False).parse_args()
    th.run_harness(args, lambda harness: Run(harness).run())


if __name__ == "__main__":
    main()
