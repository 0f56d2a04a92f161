#!/usr/bin/env python3
"""Dialogs and boxes over the Schafkopf table take the input, by real X input on the harness program.

With the human to play a card, the View dialog is opened from the Preferences menu (it opens
centred over the main window, inside it) and Apply is clicked (the table is rebuilt under the dialog); then one of the human's cards that the dialog
does not cover is clicked. Nothing may happen at the table: no card played, the table's pixels
outside the dialog unchanged; the dialog stays the active window, in front with the same pixels,
and the table and the main window take no input. Return then reaches the dialog, not the table:
no card is played and no new deal begins. Once the dialog is closed a click on a card the human
may play plays it. The same for the note that refuses an insecure
"Rest Mine" at the four-player test table: a click on a card while the note shows plays nothing
and leaves the note in front; after OK the click plays.
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bidding_harness as bh  # noqa: E402
import series_harness as sh  # noqa: E402
import side_windows_harness as swh  # noqa: E402
import table_harness as th  # noqa: E402

check = th.check
VIEW_ITEM = 1101
VIEW_TITLE = "Screen View"
CALM = 2.0  # seconds in which a click or key that must do nothing is given time to do something


def modal_view(harness):
    """The active window ("kind", rect, title) and whether the main window and the table take
    input, as the harness program published them."""
    active, enabled = None, None
    for fields in bh.windows(harness):
        if fields[0] == "active" and len(fields) > 3:
            active = {"kind": fields[1], "rect": [int(v) for v in fields[2].split()], "title": fields[3]}
        elif fields[0] == "enabled":
            enabled = [int(v) for v in fields[1].split()]
    return active, enabled


def dialog_window(harness, title):
    view = th.read_windows(harness)
    for window in view["windows"] if view else []:
        if window["kind"] == "#32770" and window["title"] == title:
            return window
    return None


def button(window, text):
    return next(c for c in window["controls"] if c["kind"] == "Button" and c["text"].replace("&", "") == text)


def uncovered(rect, origin, cover):
    """A point of the table rectangle on the screen that the cover leaves free: its centre, else
    the middle of its free strip below, above, left or right of the cover; None when covered."""
    left, top, right, bottom = origin[0] + rect[0], origin[1] + rect[1], origin[0] + rect[2], origin[1] + rect[3]
    cx, cy = (left + right) // 2, (top + bottom) // 2
    candidates = [(cx, cy), (cx, (max(top, cover[3]) + bottom) // 2), (cx, (top + min(bottom, cover[1])) // 2),
                  ((left + min(right, cover[0])) // 2, cy), ((max(left, cover[2]) + right) // 2, cy)]
    for x, y in candidates:
        if left + 2 <= x < right - 2 and top + 2 <= y < bottom - 2 and not th.inside(cover, x, y):
            return x, y
    return None


def calm(harness):
    """Gives the program time to act on what it was sent, and two publications after it."""
    time.sleep(CALM)
    return harness.wait_twice(lambda s: True, "the table at rest")


def pixels_outside(screen, area, cover):
    """The screen's pixels in the area (left, top, right, bottom) that the cover does not hide."""
    return [screen.at(x, y) for y in range(area[1], area[3]) for x in range(area[0], area[2])
            if not th.inside(cover, x, y)]


def pixels_inside(screen, rect):
    return [screen.at(x, y) for y in range(rect[1], rect[3]) for x in range(rect[0], rect[2])]


def check_in_front(harness, window, what):
    active, enabled = modal_view(harness)
    check(active is not None and active["title"] == window["title"] and active["rect"] == window["rect"],
          f"{what}: the active window is {active}, not the {window['title']!r} window")
    check(enabled == [0, 0], f"{what}: the main window and the table take input ({enabled})")


def table_area(state):
    origin, client = state["origin"], state["client"]
    return [origin[0], origin[1], origin[0] + client[2] - client[0], origin[1] + client[3] - client[1]]


PLAY = ("hand0", "hand", "trickcards", "phase", "dealer")


def same_play(before, after, what):
    """No card played and no new deal between the two looks at the table."""
    for name in PLAY:
        if name in before:
            check(after.get(name) == before[name], f"{what}: {name} went from {before[name]} to {after.get(name)}")


def nothing_happens_behind(harness, window, card_at, what):
    """A click on the card behind the window changes nothing at the table, and the window stays
    in front with the input."""
    before = harness.wait_twice(lambda s: True, f"{what}: the table at rest")
    shot = harness.screenshot()
    cover = window["rect"]
    harness.click(*card_at)
    after = calm(harness)
    later = harness.screenshot()
    same_play(before, after, what)
    area = table_area(after)
    differ = sum(1 for a, b in zip(pixels_outside(shot, area, cover), pixels_outside(later, area, cover)) if a != b)
    check(differ == 0, f"{what}: {differ} pixels of the table outside the window changed")
    shown = dialog_window(harness, window["title"])
    check(shown is not None and shown["rect"] == window["rect"], f"{what}: the window is {shown}, was {window['rect']}")
    differ = sum(1 for a, b in zip(pixels_inside(shot, cover), pixels_inside(later, cover)) if a != b)
    check(differ == 0, f"{what}: {differ} pixels of the window changed (the table came in front of it?)")
    check_in_front(harness, window, what)


def main_rect(harness):
    return next(([int(v) for v in f[2].split()] for f in bh.windows(harness) if f[0] == "main"), None)


def check_over_main_window(harness, window, what):
    """The dialog opens inside the main window's screen area, centred over it."""
    main = main_rect(harness)
    rect = window["rect"]
    if not check(main is not None, f"{what}: no main window published"):
        return
    inside = main[0] <= rect[0] and main[1] <= rect[1] and rect[2] <= main[2] and rect[3] <= main[3]
    check(inside, f"{what}: the dialog at {rect} leaves the main window {main}")
    off = [abs((rect[i] + rect[i + 2]) - (main[i] + main[i + 2])) // 2 for i in (0, 1)]
    check(max(off) <= 2, f"{what}: the dialog at {rect} is {off} pixels off the main window's centre {main}")


def view_dialog(harness, size):
    """The View dialog after Apply holds the input; Cancel gives it back."""
    what = f"size {size}: the View dialog after Apply"
    state = swh.human_to_play(harness, f"size {size}: the human's turn")
    harness.send("click", 1)  # single-click play, so that one click would play the card
    origin = state["origin"]
    bh.choose_menu_item(harness, VIEW_ITEM)
    window = th.wait_windows(harness, lambda v: dialog_window(harness, VIEW_TITLE), "the View dialog")
    check_over_main_window(harness, window, f"size {size}: the View dialog")
    harness.click(*th.centre(button(window, "Apply")["rect"]))
    harness.wait_twice(lambda s: True, f"{what}: the table after Apply")
    window = dialog_window(harness, VIEW_TITLE)
    if not check(window is not None, f"{what}: the dialog closed"):
        return
    check_in_front(harness, window, what + ", before the click")
    hand = [c for c in state["hand0"] if c]
    leader = state["trickleader"][0]
    legal = sh.legal_cards(hand, state["trickcards"][leader], state["game"][0], state["game"][1])
    # A card behind the dialog (the dialog stands centred over the main window): one the human
    # may play where the dialog leaves one free, else any, at a point on no other card of the
    # hand (the two rows overlap); once the dialog is closed a click on the card the human may
    # play plays it.
    held = [c for c in state["hand0"] if c]

    def screen_rect(c):
        return [o + v for o, v in zip(list(origin) * 2, state[f"own{state['hand0'].index(c)}"])]

    def free_point(c):
        at = uncovered(state[f"own{state['hand0'].index(c)}"], origin, window["rect"])
        return at if at and not any(th.inside(screen_rect(o), *at) for o in held if o != c) else None

    places = [(c, free_point(c)) for c in legal + [c for c in held if c not in legal]]
    places = [(c, at) for c, at in places if at]
    if not check(places, f"{what}: the dialog at {window['rect']} covers every card of the hand "
                         f"{[screen_rect(c) for c in held]}"):
        return
    behind, at = places[0]
    card = behind if behind in legal else legal[0]
    play_at = at if card == behind else th.centre(screen_rect(card))
    nothing_happens_behind(harness, window, at, what + ", a click on the card " + str(behind))
    # Return goes to the dialog, not to the table (where it deals anew): the dialog may take it
    # for its default button, but no card is played and no new deal begins.
    before = harness.wait_twice(lambda s: True, f"{what}: the table at rest")
    harness.key("Return")
    same_play(before, calm(harness), what + ", Return")
    if dialog_window(harness, VIEW_TITLE):
        check_in_front(harness, window, what + ", Return")
        harness.click(*th.centre(button(window, "Cancel")["rect"]))
    th.wait_windows(harness, lambda v: dialog_window(harness, VIEW_TITLE) is None or None, f"{what}: closed")
    active, enabled = modal_view(harness)
    check(enabled == [1, 1], f"{what}: after Cancel the main window and the table take input: {enabled}")
    harness.click(*play_at)
    harness.wait(lambda s: s["trickcards"][0] == card, f"{what}: the card {card} played after Cancel")


def four_cards(harness):
    """The four-player test table, each seat one suit (no claim is secure), the human to play."""
    harness.send("delay", 0)
    state = th.deal_four(harness, 0)
    return state


def insecure_claim_note(harness, size):
    what = f"size {size}: the note refusing Rest Mine"
    state = four_cards(harness)
    origin = state["origin"]
    th.choose_rest_mine(harness)
    th.answer_box(harness, th.QUESTION, "OK")
    note = th.wait_windows(harness, lambda v: th.find_box(v, th.NOT_SECURE), "the note")
    places = [(i, uncovered(state[f"own{i}"], origin, note["rect"])) for i in range(8) if state["hand"][i]]
    places = [(i, at) for i, at in places if at]
    if not check(places, f"{what}: the note covers every card"):
        return
    place, at = places[0]
    card = state["hand"][place]
    check_in_front(harness, note, what + ", before the click")
    nothing_happens_behind(harness, note, at, what)
    th.answer_box(harness, th.NOT_SECURE, "OK")
    harness.click(*at)
    harness.wait(lambda s: s["trickcards"][0] == card, f"{what}: the card {card} played after OK")


def run(harness, size):
    harness.size(size)
    harness.send("bidrec", 1)  # closes the welcome note
    harness.send("delay", 1)
    bh.start_deal(harness, 5, 0, delay=1)  # fixed partners; the human holds most trumps: no early claim
    view_dialog(harness, size)
    insecure_claim_note(harness, size)


def main():
    parser = th.harness_arguments(__doc__.splitlines()[0], pictures=False)
    parser.add_argument("--size", type=int, default=0)
    args = parser.parse_args()
    th.run_harness(args, lambda harness: run(harness, args.size), tick=None, startup_notes=False)


if __name__ == "__main__":
    main()
