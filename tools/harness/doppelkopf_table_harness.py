#!/usr/bin/env python3
"""The Doppelkopf table's dialogue before the first card, by real X input on the harness program.

The harness opens the Doppelkopf table on its own window (dialog 1516) in place of the table; its
computer seats answer as scripted and each deal gives fixed hands by the keep-cards deal, the
human leading. The human answers by real clicks on the buttons, cards and exchange places and by
the keys of the option record (the game list stepped by its keys, Pass, Continue, Yes and Play by
theirs): no reservation, then Re by a key with F5 held and no 90 by F5 alone; the human's Heart
solo; a marriage; a card exchange of seat 1 picked up, with the cards given back chosen in the
exchange phase. After each the controller's game, declarer and parties must equal the reference
written below from the published tournament rules (the exchange, which those rules lack, as the table's own rules have
it), every card twice in four full hands. On the screenshots each seat's word lies on its plate
(what differs from the plate's picture lies in the word's box, and there is ink) and each prompt
is drawn inside its box (what differs from the box's picture lies inside it), the dialogues spread
over table sizes 0, 1 and 2. At the first reservation question Ctrl+H must name the answer to
press ("Pass" for the plain hand) and leave the question waiting.
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import table_harness as th  # noqa: E402

check = th.check

# Table phases.
DEAL, BIDDING, PLAY, SPECIAL = 1, 2, 3, 6
# The controller's questions, and a seat's answer "Reservation".
RESERVATIONS, EXCHANGE, HUMAN_NAMES = 1, 32, 128
RESERVATION_ANSWER = 1
# Items of dialog 1516.
CONTINUE, PASS, RESERVATION, RESERVATION_PROMPT, CHOICE_PROMPT = 100, 101, 102, 103, 104
DIAMONDS, HEARTS, SPADES, CLUBS, PLAY_BUTTON = 105, 106, 107, 108, 109
YES_NO_CONTINUE, NO, YES, YES_NO_PROMPT, GAME_LIST = 110, 111, 112, 113, 117
# Places in the option record's 17 keys.
KEY_RESERVATION, KEY_PASS, KEY_YES, KEY_NO, KEY_PLAY, KEY_CONTINUE = 4, 5, 6, 7, 8, 9
KEY_LIST_UP, KEY_LIST_DOWN = 15, 16
# Game words and the rows' game codes of the list.
NORMAL, SUIT_SOLO, MARRIAGE, EXCHANGE_MOD = 0x1, 0x4, 0x2000, 0x8000
GAME_BITS = 0x23FFF
ROW_MARRIAGE, ROW_SUIT_SOLO = 2, 3
# Cards: suit x 8 + step (suits Diamonds, Hearts, Spades, Clubs; steps 3 nine ... 8 Ace).
CLUB_QUEEN = 3 * 8 + 5
PLAIN_ACES = (3 * 8 + 8, 2 * 8 + 8, 1 * 8 + 8)  # Clubs, Spades, Hearts: none a trump
# The pictures of the bid box and the choice box; the plates by seat, small and large tables.
BID_BOX, CHOICE_BOX = 1506, 1507
PLATES = {False: (1500, 1500, 1500, 1501), True: (1502, 1502, 1502, 1503)}
DEALER = 3  # every scripted deal: the human leads
SUGGEST_PASS = "Game: Pass"  # the suggestion at the reservation question for a plain hand


# ---- The reference: who plays what, by the published tournament rules -------------------------
#
# A solo goes before every other reservation, a required solo before a voluntary one, and among
# equals the first seat from the dealer's left plays; a marriage is its announcer's game. Without
# a reservation the two Club Queens make the Re party.

def tournament_game(dealer, kinds, words, dealt):
    """(declarer or None, game word, Re party) for each seat's kind of reservation."""
    for wanted in ("required", "solo", "marriage"):
        for n in range(1, 5):
            seat = (dealer + n) % 4
            if kinds[seat] == wanted:
                return seat, words[seat], {seat}
    holders = {seat for seat in range(4) if CLUB_QUEEN in dealt[12 * seat:12 * seat + 12]}
    return None, NORMAL, holders


def exchange_game(asker, taker):
    """A card exchange picked up: a normal game with the exchange, no lone declarer, the seat that
    asked and the seat that picked up as Re."""
    return None, NORMAL | EXCHANGE_MOD, {asker, taker}


# ---- The published state -----------------------------------------------------------------------

def item(state, number):
    v = state[f"dkitem{number}"]
    return {"shown": v[0], "enabled": v[1], "checked": v[2], "rect": v[3:7]}


def offered(state, number):
    it = item(state, number)
    return it["shown"] and it["enabled"]


def at_rest(state):
    return state["waitdepth"][0] == 0


def hands(state):
    return [sorted(c for c in state[f"dkhand{seat}"] if c) for seat in range(4)]


def re_party(state):
    return {seat for seat in range(4) if state["reparty"][seat]}


def key_name(code):
    """The X key symbol of a key character of the option record."""
    names = {ord("+"): "plus", ord("-"): "minus", ord(" "): "space", ord(","): "comma", ord("."): "period",
             ord("/"): "slash", ord("*"): "asterisk", ord("#"): "numbersign", 13: "Return"}
    return names.get(code, chr(code))


class Run:
    def __init__(self, harness):
        self.harness = harness

    def state(self):
        return self.harness.state()

    def wait(self, condition, what, timeout=30):
        return self.harness.wait(lambda s: "doppelkopf" in s and condition(s), what, timeout)

    def point(self, state, rect):
        x, y = th.centre(rect)
        return state["origin"][0] + x, state["origin"][1] + y

    def click_item(self, state, number):
        check(offered(state, number), f"item {number} is offered when clicked ({item(state, number)})")
        self.harness.click(*self.point(state, item(state, number)["rect"]))

    def key(self, state, index):
        self.harness.key(key_name(state["dkkeys"][index]))

    def keys_to_table(self, state, prompt):
        """A click on the prompt (no control there, no card) gives the keys back to the table
        from a button that took them with its click."""
        self.click_item_anyway(state, prompt)
        self.harness.wait_key_focus("the keys with the table after a click on the prompt")

    def click_item_anyway(self, state, number):
        self.harness.click(*self.point(state, item(state, number)["rect"]))

    def deal(self, number, size):
        state = self.harness.send("dksize", size)
        words = state["words"][0]
        self.harness.send("dkdeal", number)
        state = self.wait(lambda s: s["dkphase"][0] == DEAL and s["step"][0] == RESERVATIONS and at_rest(s) and
                          offered(s, PASS), f"deal {number}: the reservations asked")
        check(state["dealer"][0] == DEALER and not offered(state, CONTINUE),
              f"deal {number}: the human leads and answers first ({state['dealer']})")
        self.prompt_ink(state, size, f"deal {number} reservations", "dkbidbox", BID_BOX, "Reservations?")
        return state, words

    def answers_done(self, what):
        return self.wait(lambda s: at_rest(s) and (offered(s, CONTINUE) or s["dkphase"][0] != DEAL),
                         f"{what}: the others' reservations")

    def until(self, condition, what):
        return self.wait(lambda s: at_rest(s) and condition(s), what)

    # ---- Pixels ----

    def plate_words(self, state, size, since, seats, what):
        """The seats' words written since the mark, one for each of the seats, each on its plate:
        what differs from the plate's picture lies in the word's box, which lies on the plate, and
        the box shows ink."""
        screen = self.harness.screenshot()
        origin = state["origin"]
        shown = {seat for seat in range(4) if state[f"word{seat}"][0] > since}
        check(shown == set(seats), f"size {size} {what}: words on the plates of seats {sorted(shown)}, "
                                   f"not of {sorted(seats)}")
        for seat in shown:
            box = state[f"word{seat}"][1:]
            plate = state[f"plate{seat}"]
            check(th.inside(plate, box[0], box[1]) and th.inside(plate, box[2] - 1, box[3] - 1),
                  f"size {size} {what}: seat {seat}'s word {box} leaves its plate {plate}")
            grown = [box[0] - 1, box[1] - 1, box[2] + 1, box[3] + 1]
            picture = self.harness.picture(PLATES[size == 2][seat])
            ink = th.compare_picture(screen, origin, picture, plate[0], plate[1], [],
                                     f"size {size} {what}: seat {seat}'s plate", [grown])
            check(ink[0] > 0, f"size {size} {what}: no ink of seat {seat}'s word in {box}")

    def drawn_text(self, text):
        """The box (client coordinates of the table) of the text last drawn on the table, or None."""
        try:
            with open(os.path.join(self.harness.args.work, "texts.txt"), encoding="cp1252") as f:
                rows = [line.split("\t") for line in f.read().split("\n") if line]
        except OSError:
            return None
        boxes = [[int(v) for v in r[3].split()] for r in rows if len(r) > 4 and r[1] == "0" and r[4] == text]
        return boxes[-1] if boxes else None

    def prompt_ink(self, state, size, what, box_name, picture, prompt):
        """The group's box drawn with its picture, the prompt inside it: what differs from the
        picture lies under a shown control or in the prompt's box, and the prompt shows ink."""
        box = state[box_name]
        screen = self.harness.screenshot()
        drawn = self.drawn_text(prompt)
        if not check(drawn is not None, f"size {size} {what}: \"{prompt}\" not drawn"):
            return
        check(th.inside(box, drawn[0], drawn[1]) and th.inside(box, drawn[2] - 1, drawn[3] - 1),
              f"size {size} {what}: \"{prompt}\" at {drawn} leaves its box {box}")
        controls = [item(state, n)["rect"] for n in range(100, 118)
                    if f"dkitem{n}" in state and item(state, n)["shown"]
                    and n not in (RESERVATION_PROMPT, CHOICE_PROMPT, YES_NO_PROMPT)]
        grown = [drawn[0] - 1, drawn[1] - 1, drawn[2] + 1, drawn[3] + 1]
        ink = th.compare_picture(screen, state["origin"], self.harness.picture(picture), box[0], box[1], controls,
                                 f"size {size} {what}: the box", [grown])
        check(ink[0] > 0, f"size {size} {what}: no ink of \"{prompt}\" in {drawn}")

    # ---- The outcome ----

    def expect(self, state, what, declarer, word, party, trump=None):
        game = state["dkgame"]
        check(state["dkphase"][0] == PLAY, f"{what}: play begins (table phase {state['dkphase']})")
        check(game[0] & GAME_BITS == word & GAME_BITS, f"{what}: game word {game[0]:#x}, the rules give {word:#x}")
        if trump is not None:
            check(game[1] == trump, f"{what}: trump suit {game[1]}, the human chose {trump}")
        if declarer is not None:
            check(state["declarer"][0] == declarer, f"{what}: declarer {state['declarer']}, the rules give {declarer}")
        check(re_party(state) == party, f"{what}: Re party {re_party(state)}, the rules give {party}")
        whole = sorted(c for h in hands(state) for c in h)
        check(all(len(h) == 12 for h in hands(state)) and all(whole.count(c) == 2 for c in set(whole))
              and len(set(whole)) == 24, f"{what}: four full hands of every card twice: {hands(state)}")
        print(f"{what}: game {game}, declarer {state['declarer'][0]}, Re {sorted(re_party(state))}, "
              f"exchange {state['exchange']}", flush=True)

    # ---- The dialogues ----

    def no_reservation(self, size):
        """Pass and Continue by their keys; then Re by a key with F5 held."""
        what = f"size {size} no reservation"
        state, since = self.deal(0, size)
        self.keys_to_table(state, RESERVATION_PROMPT)
        # Ctrl+H names the answer to press; the question still waits for it.
        self.harness.key("ctrl+h")
        th.answer_box(self.harness, SUGGEST_PASS, "OK")
        state = self.until(lambda s: s["dkphase"][0] == DEAL and offered(s, PASS), f"{what}: the question waits")
        self.keys_to_table(state, RESERVATION_PROMPT)
        self.key(state, KEY_PASS)
        state = self.answers_done(what)
        self.plate_words(state, size, since, range(4), what)
        self.key(state, KEY_CONTINUE)
        state = self.until(lambda s: s["dkphase"][0] != DEAL, f"{what}: play")
        dealt = state["dealt"]
        declarer, word, party = tournament_game(DEALER, ["none"] * 4, [NORMAL] * 4, dealt)
        self.expect(state, what, declarer, word, party)
        check(state["exchange"][0] == -1, f"{what}: no exchange ({state['exchange']})")
        # The human holds a Club Queen: its party's next announcement is Re (kind 1).
        check(0 in party, f"{what}: the human is of the Re party")
        count = state["dkannounce"][0]
        subprocess.run(["xdotool", "keydown", "F5", "key", key_name(state["dkkeys"][KEY_YES]), "keyup", "F5"],
                       check=True)
        state = self.until(lambda s: s["dkannounce"][0] > count, f"{what}: Re by F5 and a key")
        kind, seat = state["dkannounce"][1 + 2 * count:3 + 2 * count]
        check((kind, seat) == (1, 0), f"{what}: F5 with a key announces Re for the human: kind {kind}, seat {seat}")
        check(state["dkannounce"][0] == count + 1, f"{what}: F5 with a key announces once, not "
                                                   f"{state['dkannounce'][0] - count} times")
        # F5 alone, as the Announce menu shows it: the party's next announcement, no 90 (kind 2).
        count = state["dkannounce"][0]
        subprocess.run(["xdotool", "key", "F5"], check=True)
        state = self.until(lambda s: s["dkannounce"][0] > count, f"{what}: no 90 by F5 alone")
        kind, seat = state["dkannounce"][1 + 2 * count:3 + 2 * count]
        check((kind, seat) == (2, 0), f"{what}: F5 alone announces no 90 for the human: kind {kind}, seat {seat}")
        self.expect(state, f"{what} after Re", declarer, word, party)

    def human_names(self, size, what, row, suit=None):
        """The human's reservation by a click; Continue by a click; the game list stepped by its
        keys to the row; a suit by a click; Play by a click, or by its key without a suit."""
        state, since = self.deal(1, size)
        self.click_item(state, RESERVATION)
        state = self.answers_done(what)
        check(state["dkbids"][0] == RESERVATION_ANSWER, f"{what}: the human's reservation taken ({state['dkbids']})")
        self.plate_words(state, size, since, range(4), what)
        self.click_item(state, CONTINUE)
        state = self.until(lambda s: s["dkphase"][0] == BIDDING and s["step"][0] & HUMAN_NAMES and
                           offered(s, PLAY_BUTTON), f"{what}: the game choice")
        self.prompt_ink(state, size, f"{what} choice", "dkchoicebox", CHOICE_BOX, "What do you play?")
        rows = state["dkrows"][1:]
        check(row in rows, f"{what}: the list offers row {row}: {rows}")
        self.keys_to_table(state, CHOICE_PROMPT)
        current, target = state["dkrows"][0], rows.index(row)
        while current != target:
            index, expected = (KEY_LIST_DOWN, max(current + 1, 0)) if current < target else (KEY_LIST_UP, current - 1)
            self.key(state, index)
            current = self.wait(lambda s: s["dkrows"][0] == expected, f"{what}: row {expected} by its key")["dkrows"][0]
        state = self.state()
        if suit is not None:
            check(all(item(state, n)["enabled"] for n in (DIAMONDS, HEARTS, SPADES, CLUBS)),
                  f"{what}: a suit game enables the suits")
            self.click_item(state, DIAMONDS + suit)
            state = self.wait(lambda s: item(s, DIAMONDS + suit)["checked"], f"{what}: suit {suit} checked")
            self.click_item(state, PLAY_BUTTON)
        else:
            self.key(state, KEY_PLAY)
        return self.until(lambda s: s["dkphase"][0] != BIDDING, f"{what}: play after the choice")

    def human_solo(self, size):
        what = f"size {size} the human's Heart solo"
        state = self.human_names(size, what, ROW_SUIT_SOLO, suit=1)
        declarer, word, party = tournament_game(DEALER, ["solo", "none", "none", "none"],
                                                [SUIT_SOLO, NORMAL, NORMAL, NORMAL], state["dealt"])
        self.expect(state, what, declarer, word, party, trump=1)

    def marriage(self, size):
        what = f"size {size} the human's marriage"
        state = self.human_names(size, what, ROW_MARRIAGE)
        declarer, word, party = tournament_game(DEALER, ["marriage", "none", "none", "none"],
                                                [MARRIAGE, NORMAL, NORMAL, NORMAL], state["dealt"])
        self.expect(state, what, declarer, word, party)

    def card_point(self, state, place):
        """A point of the hand's card place that no later card covers."""
        rects = [state[f"dkown{i}"] for i in range(12)]
        r = rects[place]
        for y in range(r[1] + 4, r[3] - 2, 6):
            for x in range(r[0] + 3, r[2] - 2, 3):
                if not any(th.inside(rects[j], x, y) for j in range(place + 1, 12)):
                    return state["origin"][0] + x, state["origin"][1] + y
        check(False, f"card place {place} {r} is covered by the later cards")
        return self.point(state, r)

    def exchange(self, size):
        """Seat 1 asks for a card exchange; the human passes and Continues by clicks, picks the
        cards up by the Yes key, gives back its three plain Aces and one received card by clicks,
        and Continues by its key."""
        what = f"size {size} a card exchange picked up"
        state, since = self.deal(2, size)
        self.click_item(state, PASS)
        state = self.answers_done(what)
        # The words of the pick-up round replace those of the reservations.
        since = state["words"][0]
        self.click_item(state, CONTINUE)
        state = self.until(lambda s: s["step"][0] & EXCHANGE and offered(s, YES), f"{what}: Pick up the cards?")
        # The human, first from the dealer's left, is asked first: only seat 1's word is new.
        self.plate_words(state, size, since, [1], f"{what} pick-up")
        self.prompt_ink(state, size, f"{what} pick-up", "dkbidbox", BID_BOX, "Pick up the cards?")
        self.keys_to_table(state, YES_NO_PROMPT)
        self.key(state, KEY_YES)
        state = self.until(lambda s: s["dkphase"][0] == SPECIAL, f"{what}: the cards to give back")
        check(state["exchange"][0] == 1 and state["exchange"][2] == 4,
              f"{what}: seat 1 hands over four cards ({state['exchange']})")
        before = hands(state)
        received = state["received"][:4]
        row = state["dkrow"]
        for ace in PLAIN_ACES:
            place = row.index(ace)
            chosen = sum(1 for c in state["xchoice"] if c >= 0)
            self.harness.click(*self.card_point(state, place))
            state = self.wait(lambda s: sum(1 for c in s["xchoice"] if c >= 0) > chosen, f"{what}: Ace {ace} chosen")
        check(not offered(state, YES_NO_CONTINUE), f"{what}: Continue waits for the fourth card")
        kept_back = 2  # the received card of exchange place 2 goes back
        self.harness.click(*self.point(state, state[f"xplace{kept_back}"]))
        state = self.wait(lambda s: offered(s, YES_NO_CONTINUE), f"{what}: the choice full")
        check(sorted(state["xchoice"]) == sorted([row.index(a) for a in PLAIN_ACES] + [12 + kept_back]),
              f"{what}: the three Aces and exchange place {kept_back} chosen ({state['xchoice']})")
        self.key(state, KEY_CONTINUE)
        state = self.until(lambda s: s["dkphase"][0] != SPECIAL, f"{what}: play after the exchange")
        declarer, word, party = exchange_game(1, 0)
        self.expect(state, what, declarer, word, party)
        check(state["exchange"][:2] == [1, 0], f"{what}: exchange seat 1, partner 0 ({state['exchange']})")
        # The human keeps the received cards but the one chosen and gives its Aces for them.
        kept = [c for i, c in enumerate(received) if i != kept_back]
        human, seat1 = list(before[0]), list(before[1])
        for ace in PLAIN_ACES:
            human.remove(ace)
            seat1.append(ace)
        for card in kept:
            human.append(card)
            seat1.remove(card)
        after = hands(state)
        check(after[0] == sorted(human) and after[1] == sorted(seat1),
              f"{what}: the cards handed over: human {after[0]} (expected {sorted(human)}), seat 1 {after[1]} "
              f"(expected {sorted(seat1)})")


def main():
    th.run_harness(th.harness_arguments(__doc__.splitlines()[0]).parse_args(), run, startup_notes=False)


def run(harness):
    # The driven run's preparation (seeded random numbers, card delay 0) at the first size.
    harness.size(0)
    harness.send("dktable", 1)
    harness.wait(lambda s: "doppelkopf" in s, "the Doppelkopf table")
    dialogues = Run(harness)
    # Every dialogue once, each prompt at every size: the reservations' at each deal, the
    # game choice's with the solo and the marriages, the pick-up's with the exchange. The
    # small plates hold "Card Exchange" on two lines, the large ones on one.
    dialogues.no_reservation(0)
    dialogues.human_solo(0)
    dialogues.marriage(1)
    dialogues.marriage(2)
    dialogues.exchange(0)
    dialogues.exchange(2)


if __name__ == "__main__":
    main()
