#!/usr/bin/env python3
"""An evening in the pub by real X input on the harness program, in one program start, with a
ledger of the story's cash kept from outside truth.

The story starts from a seed (its capital, body and daily needs worked out here from the
program's random generator). The player is greeted in the foyer, takes a meal break (a milk and
two cheese sandwiches, chosen in the restaurant's lists), enters room 2 at 0,05 per point, plays
a Call Game and a computer seat's solo from fixed hands and goes back to the reception; enters
room 2 again after setting a series of three games "to win" in the rules (the room raises it to
four and says so), wagers 30 with the misplay bonus, wins the series with two solos and two
Call Games and is back in the foyer after "The End"; last the return flight tells the player
that the money is too short. The ledger holds the menu's prices, the wagers booked at the door,
each per-point deal's bill from the published tariff times the stake and the series' pot (twice
the wager raised by the bonus). After every step the cash, the foyer's capital line and every
booking the program recorded (amount and cause, in order) equal the ledger, and the gauges stand
at the start plus the meal less the decay of the ticks gone by.
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bidding_harness as bh  # noqa: E402
import pub_harness as ph  # noqa: E402
import series_harness as sh  # noqa: E402
import table_harness as th  # noqa: E402

check = th.check

SEED = 3  # a story whose start capital (44.71) pays the meal and both doors
ROOM_2, RETURN_FLIGHT, MEAL_BREAK = 258, 265, 266
MENU_RECEPTION = 1210
# Causes of a booking of the story's cash.
GAME, LEAVING, SERIES, ENTRY, MEAL = 0, 1, 2, 3, 4

# The restaurant: its two lists, and per row its price, kcal and ml items.
DRINKS, DISHES = 212, 213
DRINK_ITEMS, DISH_ITEMS = (202, 203, 204), (205, 206, 207)
# The menu as printed (row, name, price in hundredths, kcal, ml).
MILK = (1, "Milk", 200, 335, 500)
CHEESE_SANDWICHES = (8, "2 Cheese Sandwiches", 200, 350, 40)

# The Entry dialog: range, Rules, wager, the misplay and house-rules bonuses, pot, the wager's
# unit, Entrance.
LOWEST, HIGHEST, RULES, WAGER, MISPLAY, HOUSE_RULES, POT, UNIT, ENTRANCE = 123, 125, 130, 136, 138, 144, 155, 160, 1
# The rules' "More..." and the series' end after a number of games.
SETTINGS_MORE, END_AFTER_GAMES, GAME_COUNT = 211, 106, 109
TOO_FEW_ROUNDS = "I set up the number: 4"
SHORT_OF_FUNDS = "You're still short of funds for the return trip."
THE_CHEAPEST_CLASS = 206

# The gauges' decay: a day's need per day of play, in ticks (ten hours with animation).
DAY_ANIMATED = 2160000.0

# Fixed deals of the harness: the human's Call Game, a computer seat's solo, and a deal in which
# the human holds every Ober and Unter (a Heart solo that takes every trick).
CALL = (sh.CALL_DEAL, sh.CALL_HANDS)
SOLO = (sh.SOLO_DEAL, sh.SOLO_HANDS)
HUMAN_SOLO = (1, ([29, 21, 13, 5, 28, 20, 12, 4], [8, 16, 24, 32, 22, 30, 23, 31],
                  [19, 25, 26, 27, 6, 14, 7, 15], [1, 2, 3, 9, 10, 11, 17, 18]))
SUIT_SOLO_ROW, HEART = 15, 136


# ---- the program's dialogs, their items by id ------------------------------------------------

def dialogs(harness):
    """The program's windows with their shown items by id (labels share id -1)."""
    found = []
    for fields in bh.windows(harness):
        if fields[0] == "window" and len(fields) > 3:
            found.append({"kind": fields[1], "rect": [int(v) for v in fields[2].split()], "title": fields[3],
                          "items": {}, "texts": []})
        elif fields[0] == "control" and len(fields) > 4 and found:
            control = {"kind": fields[1], "rect": [int(v) for v in fields[2].split()], "text": fields[3]}
            found[-1]["items"][int(fields[4])] = control
            found[-1]["texts"].append(fields[3])
    return found


def dialog(harness, title, what, condition=lambda d: True, timeout=30):
    return th.wait_windows(harness, lambda v: next((d for d in dialogs(harness) if d["kind"] == "#32770" and
                                                    d["title"] == title and condition(d)), None), what, timeout)


def text_of(harness, title, item):
    d = next((d for d in dialogs(harness) if d["title"] == title), None)
    return d["items"][item]["text"].strip() if d and item in d["items"] else None


def click_item(harness, d, item):
    harness.click(*th.centre(d["items"][item]["rect"]))


def closed(harness, title, what):
    th.wait_windows(harness, lambda v: not any(d["title"] == title for d in dialogs(harness)) or None,
                    f"{what}: {title} closed")


def answer_ok(harness, text, what):
    """The box with the text, answered by its OK."""
    box = th.wait_windows(harness, lambda v: th.find_box(v, text), f'{what}: the box "{text}"')
    ok = next(c for c in box["controls"] if c["kind"] == "Button" and c["text"].replace("&", "") in ("OK", "Okay"))
    harness.click(*th.centre(ok["rect"]))
    th.wait_windows(harness, lambda v: th.find_box(v, text) is None or None, f'{what}: the box "{text}" answered')


def type_into(harness, d, item, text):
    """A click into the edit field, its text selected and replaced by the keys of the text."""
    click_item(harness, d, item)
    harness.wait_key_focus(f"the keys in item {item}")
    harness.key("End")
    harness.key("shift+Home")
    for char in text:
        harness.key({",": "comma", ".": "period"}.get(char, char))


def choose_row(harness, title, combo, row, what):
    """The list opened by a click, the row reached by the arrow key and taken by Return."""
    d = dialog(harness, title, what)
    click_item(harness, d, combo)
    th.wait_windows(harness, lambda v: any(w["kind"] == "ComboLBox" for w in v["windows"]) or None,
                    f"{what}: the list opened")
    for _ in range(row):
        harness.key("Down")
    harness.key("Return")
    th.wait_windows(harness, lambda v: not any(w["kind"] == "ComboLBox" for w in v["windows"]) or None,
                    f"{what}: the list closed")


# ---- the ledger --------------------------------------------------------------------------------

class Ledger:
    """The story's money and body as they must be, from the seed, the menu, the wagers typed and
    the tariff; every booking the program makes must be one of its lines."""

    def __init__(self, harness, seed):
        self.h = harness
        dimes, cents, fluid, energy, fluid_need, energy_need = ph.story_start(seed)
        self.start = dimes * 10 + cents
        self.lines = []  # (hundredths, cause, what)
        self.fed = [float(fluid), float(energy)]  # the start plus the meals
        self.needs = (fluid_need, energy_need)
        state = harness.send("newstory", seed)
        self.base = state["bookings"][0]
        # The gauges' first step after the new story only notes its tick: the decay runs from it.
        state = harness.wait(lambda s: s["gaugelevels"][4] != 0, "the gauges' first step")
        self.first_tick = state["gaugelevels"][4]
        check(state["levels"] == [fluid, energy], f"the story's body {state['levels']}, the seed gives "
                                                  f"{[fluid, energy]}")
        check(self.start >= 3500, f"the seed's capital {self.start / 100:.2f} is below 35.00")

    def book(self, cents, cause, what):
        self.lines.append((cents, cause, what))

    def eat(self, item):
        _, _, price, kcal, ml = item
        self.book(-price, MEAL, item[1])
        self.fed = [min(self.fed[0] + ml, 3000.0), min(self.fed[1] + kcal, 6000.0)]

    def cash(self):
        return self.start + sum(cents for cents, _, _ in self.lines)

    def check(self, what, foyer=False):
        s = self.h.wait_twice(lambda s: s.get("waitdepth", [0])[0] == 0, f"{what}: the program at rest")
        flat = s["bookings"][1:]
        booked = [(flat[i], flat[i + 1]) for i in range(0, len(flat), 2)][self.base:]
        expected = [(cents, cause) for cents, cause, _ in self.lines]
        check(booked == expected, f"{what}: the bookings (hundredths, cause) {booked}, the ledger "
                                  f"{[(c, k, w) for c, k, w in self.lines]}")
        cash = s["cash"][0] * 10 + s["cash"][1]
        check(cash == self.cash(), f"{what}: the cash {cash / 100:.2f}, the ledger {self.cash() / 100:.2f}")
        check(sum(c for c, _ in booked) == cash - self.start,
              f"{what}: the bookings sum to {sum(c for c, _ in booked)}, the cash moved by {cash - self.start}")
        if foyer:
            self.h.wait_texts()
            line = ph.pub_texts(self.h).get(ph.CAPITAL, "")
            check(f"{self.cash() / 100:.2f}" in line.split(),
                  f"{what}: the capital line {line!r}, the ledger {self.cash() / 100:.2f}")
        self.check_gauges(s, what)
        return s

    def check_gauges(self, s, what):
        """Each level is the start plus the meals less need x the ticks since the first step / a
        day's ticks (the steps add up to the ticks from the first to the last; no level ran into
        its floor or ceiling on the way)."""
        fluid10, energy10, _, _, last_tick, animation = s["gaugelevels"]
        check(animation == 1, f"{what}: the story runs without animation")
        ticks = last_tick - self.first_tick
        for name, fed, need, shown, stored in (("fluid", self.fed[0], self.needs[0], fluid10, s["levels"][0]),
                                              ("energy", self.fed[1], self.needs[1], energy10, s["levels"][1])):
            expected = fed - ticks * need / DAY_ANIMATED
            check(abs(shown - expected * 10) < 1.01 and int(expected + 1e-6) >= stored >= int(expected - 1e-6),
                  f"{what}: {name} {shown / 10:.1f} (stored {stored}), {fed:.0f} less {ticks} ticks at {need} a day "
                  f"gives {expected:.2f}")


# ---- the evening ---------------------------------------------------------------------------------

def greeting(harness):
    harness.wait(lambda s: s["panel"][1] > 0 and any(t[1] > s["panel"][1] for t in ph.starts_of(s, ph.GREETING)),
                 "the greeting clip", timeout=30)


def in_foyer(harness, what):
    return harness.wait_twice(lambda s: s["tablephase"][0] == 7 and ph.ctl(s, MEAL_BREAK)["enabled"],
                              f"{what}: the foyer")


def meal_break(harness, ledger):
    """A milk and two cheese sandwiches, each chosen in its list; each list shows the row's
    price, kcal and ml as the menu has them."""
    ph.click_control(harness, in_foyer(harness, "meal break"), MEAL_BREAK)
    dialog(harness, "Restaurant", "the restaurant")
    for combo, items, item in ((DRINKS, DRINK_ITEMS, MILK), (DISHES, DISH_ITEMS, CHEESE_SANDWICHES)):
        row, name, price, kcal, ml = item
        choose_row(harness, "Restaurant", combo, row, name)
        d = dialog(harness, "Restaurant", name, lambda d: d["items"][items[1]]["text"].strip() == str(kcal),
                   timeout=10)
        shown = [d["items"][i]["text"].strip() for i in items]
        check(d["items"][combo]["text"] == name and shown[0].startswith(f"{price // 100}.{price % 100:02d}") and
              shown[1:] == [str(kcal), str(ml)],
              f"restaurant: row {row} shows {d['items'][combo]['text']!r} at {shown}, the menu has {name!r} "
              f"at {price / 100:.2f}, {kcal} kcal, {ml} ml")
    click_item(harness, dialog(harness, "Restaurant", "the restaurant"), 1)
    closed(harness, "Restaurant", "the meal")
    ledger.eat(MILK)
    ledger.eat(CHEESE_SANDWICHES)
    in_foyer(harness, "after the meal")
    ledger.check("after the meal", foyer=True)


def open_entry(harness, what):
    ph.click_control(harness, in_foyer(harness, what), ROOM_2)
    return dialog(harness, "Entry", f"{what}: the Entry dialog")


def entrance(harness, what):
    click_item(harness, dialog(harness, "Entry", what), ENTRANCE)
    closed(harness, "Entry", what)


def enter_per_point(harness, ledger):
    """Room 2 per point: the range 0.01 to 0.20, no pot; 0,05 typed with a comma."""
    d = open_entry(harness, "room 2 per point")
    shown = [d["items"][i]["text"].strip() for i in (UNIT, LOWEST, HIGHEST, POT)]
    check(shown == ["(per Point)", "0.01", "0.20", "0"],
          f"room 2 per point: unit, range and pot {shown}, not (per Point) 0.01 to 0.20 without a pot")
    type_into(harness, d, WAGER, "0,05")
    entrance(harness, "room 2 per point")
    harness.wait_twice(lambda s: s["tablephase"][0] == 0, "room 2: the table")
    ledger.book(-5, ENTRY, "door of room 2 at 0.05 per point")
    ledger.check("room 2 entered per point")


def enter_to_win(harness, ledger):
    """Room 2 with a series of three games set in the rules: "to win", 30 to 100; the wager 30
    brings a pot of 60, with the misplay bonus 66; the room raises the series to four games."""
    d = open_entry(harness, "room 2 to win")
    click_item(harness, d, RULES)
    settings = dialog(harness, "Settings", "the rules")
    click_item(harness, settings, SETTINGS_MORE)
    more = dialog(harness, "Additional Settings", "the rules' More...")
    click_item(harness, more, END_AFTER_GAMES)
    type_into(harness, more, GAME_COUNT, "3")
    click_item(harness, more, 1)
    closed(harness, "Additional Settings", "the series of three games")
    click_item(harness, dialog(harness, "Settings", "the rules"), 1)
    closed(harness, "Settings", "the rules")
    d = dialog(harness, "Entry", "the stake to win", lambda d: d["items"][UNIT]["text"].strip() == "(to win)",
               timeout=10)
    shown = [d["items"][i]["text"].strip() for i in (LOWEST, HIGHEST)]
    check(shown == ["30", "100"], f"room 2 to win: the range {shown}, not 30 to 100")
    type_into(harness, d, WAGER, "30")
    # The rules play without the pot (Stock): the house rules are in force, and where their box
    # came checked with its 25 %, the player clears it.
    d = dialog(harness, "Entry", "the pot of 30", lambda d: d["items"][POT]["text"].strip() in ("60", "75"),
               timeout=10)
    if d["items"][POT]["text"].strip() == "75":
        click_item(harness, d, HOUSE_RULES)
        dialog(harness, "Entry", "the pot of 30 without the house rules' bonus",
               lambda d: d["items"][POT]["text"].strip() == "60", timeout=10)
    click_item(harness, d, MISPLAY)
    dialog(harness, "Entry", "the pot with the misplay bonus", lambda d: d["items"][POT]["text"].strip() == "66",
           timeout=10)
    click_item(harness, d, ENTRANCE)
    answer_ok(harness, TOO_FEW_ROUNDS, "room 2 to win")
    closed(harness, "Entry", "room 2 to win")
    harness.wait_twice(lambda s: s["tablephase"][0] == 0, "room 2: the table")
    ledger.book(-3000, ENTRY, "door of room 2, 30 to win")
    ledger.check("room 2 entered to win")


class Evening(sh.Series):
    """The series runs' way of dealing, bidding and playing; the cards' pixels are the series
    runs' business, not the evening's."""

    def __init__(self, harness):
        super().__init__(harness, harness.state()["size"][0])
        self.play_ways, self.put_ways = ["single"], ["button"]
        self.refused = self.last_trick_checked = True

    def check_cards(self, phase, cards):
        return None

    def heart_solo(self, s):
        """I play, the Suit Solo row by keys, Heart, Ready."""
        self.click_at(sh.bh_item(s, 130)["rect"])
        s = self.rest(lambda s: s["phase"][0] == 2 and sh.bh_item(s, 139)["enabled"], "the human's game choice")
        rows = s["rows"][1:]
        bh.choose_row(self.h, s, rows.index(SUIT_SOLO_ROW))
        s = self.h.wait(lambda s: s["rows"][0] == rows.index(SUIT_SOLO_ROW), "Suit Solo chosen")
        self.click_at(sh.bh_item(s, HEART)["rect"])
        s = self.h.wait(lambda s: sh.bh_item(s, HEART)["checked"], "Heart checked")
        self.click_at(sh.bh_item(s, 140)["rect"])
        s = self.rest(lambda s: s["phase"][0] == 3, "the human's solo played")
        check(s["declarer"][0] == 0 and s["game"] == [4, 1], f"the human's Heart solo: declarer {s['declarer']}, "
                                                             f"game {s['game']}")
        return s

    def play(self, deal, first, totals):
        """One deal from its fixed hands to its bill; answers the bill's reference."""
        (number, hands), solo = deal, deal is not CALL
        s = self.deal(number, hands, first)
        s = self.call_game(s) if deal is CALL else self.heart_solo(s) if deal is HUMAN_SOLO else self.let_solo(s)
        mark = self.text_mark()
        s = self.play_game(s, hands)
        return self.settle(s, hands, solo, mark, s["cash"], totals)

    def series(self, deals, per_point, ledger, what):
        s = self.h.wait(lambda s: True, "the table")
        totals = s["totals"][1:]
        check(s["totals"][0] == 0, f"{what}: the series starts after {s['totals'][0]} games")
        for i, deal in enumerate(deals):
            ref = self.play(deal, i == 0, totals)
            totals = [a + b for a, b in zip(totals, ref["money"])]
            if per_point:
                ledger.book(ref["money"][0] * per_point, GAME, f"{what}: deal {i + 1}, {ref['money'][0]} points")
            ledger.check(f"{what}: deal {i + 1}")
        return totals


def reception(harness, ledger):
    """Game > Go to Reception after a finished game of a per-point series books nothing."""
    bh.choose_menu_item(harness, MENU_RECEPTION)
    bh.answer_boxes_until(harness, lambda s: s["tablephase"][0] == 7, "Go to Reception")
    in_foyer(harness, "after the reception")
    ledger.check("back at the reception", foyer=True)


def the_end(evening, totals, ledger):
    """New Deal after the last game: "The End" with the human first; its OK leads back to the
    foyer, and the human's win brings the pot: twice the wager, raised by the misplay bonus."""
    h = evening.h
    check(totals[0] > max(totals[1:]), f"the human does not end first: totals {totals}")
    s = h.state()
    check(s["totals"][0] == 4, f"the series ends after {s['totals'][0]} games, not the four the room set")
    evening.click_at(s["button116"][2:])
    names = evening.names()
    end = th.wait_windows(h, lambda v: next((w for w in v["windows"] if w["kind"] == "#32770" and sum(
        1 for c in w["controls"] if c["text"].strip() in names) >= 3), None), '"The End"', timeout=30)
    first = min((c["rect"][1], c["rect"][0], c["text"].strip()) for c in end["controls"] if c["text"].strip() in names)
    check(first[2] == names[0], f'"The End" puts {first[2]!r} first, not the human {names[0]!r}')
    ok = next(c for c in end["controls"] if c["kind"] == "Button" and c["text"].replace("&", "").strip() == "OK")
    h.click(*th.centre(ok["rect"]))
    bh.answer_boxes_until(h, lambda s: s["tablephase"][0] == 7, '"The End" answered')
    in_foyer(h, "after the series")
    ledger.book(3000 * 2 * 110 // 100, SERIES, "the series won: 30 x 2, 10 % misplay bonus")
    ledger.check("back in the foyer after the series", foyer=True)


def return_flight(harness, ledger):
    """Under 10 000 only the cheapest class: its OK says that the money is short; nothing booked."""
    ph.click_control(harness, in_foyer(harness, "return flight"), RETURN_FLIGHT)
    d = dialog(harness, "Flay back", "the return flight's classes", lambda d: THE_CHEAPEST_CLASS in d["items"])
    click_item(harness, d, 1)
    answer_ok(harness, SHORT_OF_FUNDS, "the return flight")
    in_foyer(harness, "after the return flight")
    ledger.check("after the return flight", foyer=True)


def run(harness):
    started = time.time()
    ph.intro(harness)
    greeting(harness)
    state = harness.wait(lambda s: "size" in s, "the foyer")
    # The rules the tariff reference knows (German call, no pot, no required solo, no tout), as
    # the series runs play them.
    harness.send_all([("size", state["size"][0]), ("delay", 0), ("putaway", 0), ("mode", 2), ("pot", 0),
                      ("required", 0), ("tout", 0)])
    ledger = Ledger(harness, SEED)
    ledger.check("the story's start", foyer=True)
    meal_break(harness, ledger)
    enter_per_point(harness, ledger)
    evening = Evening(harness)
    evening.series([CALL, SOLO], 5, ledger, "per point")
    reception(harness, ledger)
    enter_to_win(harness, ledger)
    totals = evening.series([CALL, HUMAN_SOLO, CALL, HUMAN_SOLO], 0, ledger, "to win")
    the_end(evening, totals, ledger)
    return_flight(harness, ledger)
    print(f"the evening took {time.time() - started:.0f} s; the ledger: "
          f"{[(c, k, w) for c, k, w in ledger.lines]}", flush=True)


def main():
    args = ph.story_arguments(__doc__).parse_args()
    ph.run_story_program(args, run)


if __name__ == "__main__":
    main()
