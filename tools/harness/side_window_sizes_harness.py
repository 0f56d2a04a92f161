#!/usr/bin/env python3
"""The side windows at each table size after a change of size, by real keys on the harness
program at a screen of 1280 x 1024.

At the large Schafkopf table, the human to play, Last Trick (Ctrl+2), Score (Ctrl+4) and Cards
Played (Ctrl+3) open by their keys, none with a saved place; they leave the keys with the table:
Left and Return play a card, Return puts the trick away, the first click on a card plays it, and
Score stays in front of the table meanwhile. Then the table goes to the small
size, to the middle one and back to the small one (as the View dialog applies a size), and at
each: every open side window lies on the screen, over or against the main window, never over
its menu bar, a seat's plate, the trick, the human's cards, the places of the table's questions
with their buttons or Put Away; Last Trick shows each seat's place and whole name under its
card, inside the window, none running into another. Read back from the
screen at the small size: each plate and each question's place shows the same pixels with the
side windows open as after they are closed by their close boxes (a window over one would show
itself there instead). At the large size, just opened, the windows lie whole on the screen, off
the menus, the questions' places and Put Away.
Then the Skat table at the small size, the computer seats' bids spoken: its Score, opened by the
Windows menu, keeps off the three plates the same way. The program runs as a copy of the harness
program for which Wine draws the frames, so that the close boxes are real.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bidding_harness as bh  # noqa: E402
import side_windows_harness as sw  # noqa: E402
import skat_game_harness as sgh  # noqa: E402
import table_harness as th  # noqa: E402

check = th.check
OPENED = [(sw.LAST_TRICK, "ctrl+2"), (sw.SCORE, "ctrl+4"), (sw.CARDS_PLAYED, "ctrl+3")]
SEATS = 4
# The Skat table: its three seats' plates (as published) and its Score by the Windows menu.
SKAT_PLATES = (0, 1, 3)
SKAT_WINDOWS_MENU, SKAT_SCORE_ITEM = 3, 805
SKAT_OPENED = [(sw.SCORE, "the Windows menu")]


def on_screen(state, rect):
    ox, oy = state["origin"]
    return [rect[0] + ox, rect[1] + oy, rect[2] + ox, rect[3] + oy]


def plates_on_screen(state, seats=range(SEATS)):
    return [on_screen(state, state[f"plate{seat}"]) for seat in seats if f"plate{seat}" in state]


# The main window's caption and menu bar, as Wine draws them for the harness program's copy.
MENU_BAR = 40
# Put Away's button at the four-seat table (published with its place even while hidden).
PUT_AWAY = 115


def questions_on_screen(state):
    """Where the table asks its questions with their buttons, and Put Away, on the screen: the
    Schafkopf table's bid box and choice box and Put Away's place, the Skat table's controls of
    the auction and the declaration at their places, shown or not."""
    places = [on_screen(state, state[name]) for name in ("bidbox", "choicebox")
              if name in state and len(state[name]) == 4 and state[name][2] > state[name][0]]
    button = state.get(f"button{PUT_AWAY}")
    if button and button[4] > button[2]:
        places.append(on_screen(state, button[2:6]))
    places += [on_screen(state, r[3:7]) for name, r in state.items()
               if name.startswith("skitem") and len(r) == 7 and r[5] > r[3]]
    return places


def trick_on_screen(state):
    return [on_screen(state, r) for name, r in state.items()
            if name.startswith("trick") and name[5:].isdigit() and len(r) == 4 and r[2] > r[0]]


def inside(outer, inner):
    return inner[0] >= outer[0] and inner[1] >= outer[1] and inner[2] <= outer[2] and inner[3] <= outer[3]


def plate_pixels(screen, plates):
    return [[screen.at(x, y) for y in range(p[1], p[3]) for x in range(p[0], p[2])] for p in plates]


def open_by_keys(harness):
    for slot, key in OPENED:
        harness.send("place", slot * 1000000)  # no saved place: the program finds one
    for slot, key in OPENED:
        sw.give_keys_to_table(harness)
        harness.key(key)
        harness.wait(lambda s: sw.side(s, slot) is not None, f"the window of slot {slot} opened by {key}")


# The seats' names at the harness program's table, as the player reads them under the cards.
NAMES = {"Player", "M\u00fcller", "Schmidt", "Meier"}
PLACE_LABELS = {"1.", "2.", "3.", "4."}


def last_text_number(harness):
    harness.wait_texts()
    return max((row[0] for row in th.drawn_texts(harness)), default=0)


def last_trick_labels_whole(harness, size, since):
    """The Last Trick window drawn after the change to the size: each seat's place and whole name
    under its card, inside the window, none running into another, read back from the screen."""
    what = f"Schafkopf: after the change to size {size}: the Last Trick window's labels"
    state = harness.wait(lambda s: s["lasttrickwin"][0] == 1, f"{what}: the window")
    harness.wait_texts()
    rows = [row for row in th.drawn_texts(harness) if row[1] == sw.LAST_TRICK and row[0] > since]
    names = [row for row in rows if row[3] not in PLACE_LABELS][-len(NAMES):]
    labels = [row for row in rows if row[3] in PLACE_LABELS][-len(NAMES):]
    check(sorted(row[3] for row in names) == sorted(NAMES),
          f"{what}: the names drawn are {[row[3] for row in names]}, not the whole names {sorted(NAMES)}")
    check(len(labels) == len(NAMES), f"{what}: {len(labels)} place labels drawn")
    width, height = state["lasttrickwin"][3:5]
    boxes = [row[2] for row in names + labels]
    for row in names + labels:
        box = row[2]
        check(box[0] >= 0 and box[1] >= 0 and box[2] <= width and box[3] <= height,
              f"{what}: {row[3]!r} at {box} reaches past the window's client area {width} x {height}")
    overlapping = [(a, b) for i, a in enumerate(boxes) for b in boxes[i + 1:] if th.intersects(a, b)]
    check(not overlapping, f"{what}: texts run into each other: {overlapping}")
    screen = harness.screenshot()
    x0, y0 = state["lasttrickwin"][1:3]
    for row in names:
        box = row[2]
        ink = sum(1 for y in range(box[1], box[3]) for x in range(box[0], box[2])
                  if screen.at(x0 + x, y0 + y) != (255, 255, 255))
        check(ink > 0, f"{what}: the name {row[3]!r} at {box} shows no ink (shot{harness.shots}.png)")


def keys_with_table(harness, what):
    """The window with the keys is the table window, whose client area starts at its origin."""
    origin = harness.state()["origin"]
    focus = th.read_windows(harness)["focus"]
    check(focus is not None and focus[:2] == origin,
          f"{what}: the keys are with the window at {focus}, not with the table at {origin}")


def trick_put_away_by_return(harness, what):
    """The trick complete, Return puts it away; the keys stay with the table."""
    harness.wait(lambda s: s["waiting"][0] == 1 and s["waitdepth"][0] == 0, f"{what}: the trick complete")
    keys_with_table(harness, f"{what}: the trick complete")
    harness.key("Return")
    harness.wait(lambda s: s["waiting"][0] == 0, f"{what}: the trick put away by Return", timeout=20)


def play_on_beside_windows(harness):
    """Just opened by their keys, the side windows leave the keys with the table: Left chooses a
    card and Return plays it, Return puts the trick away, and at the next turn the first click on
    a card plays it (the table's setting plays by single click). After each trick the keys are
    still with the table, and the Score window still shows in front of it, pixel for pixel."""
    what = "the large table, Last Trick, Score and Cards Played just opened by their keys"
    harness.send("click", 1)
    _, _, score = sw.stable_shot(harness, sw.SCORE, f"{what}: Score")
    keys_with_table(harness, what)
    played = False
    for _ in range(8):
        harness.key("Left")
        harness.wait(lambda s: s["selection"][0] > 0, f"{what}: a card chosen by Left", timeout=20)
        harness.key("Return")
        state = harness.wait_twice(lambda s: s["waitdepth"][0] == 0, f"{what}: Return taken")
        if state["trickcards"][0]:
            played = True
            break
    check(played, f"{what}: Return played none of the cards chosen by Left")
    trick_put_away_by_return(harness, f"{what}: the first trick")
    state = sw.human_to_play(harness, f"{what}: the human's next turn")
    keys_with_table(harness, f"{what}: the human's next turn")
    hand = [c for c in state["hand0"] if c]
    led = state["trickcards"][state["trickleader"][0]]
    card = sw.sh.legal_cards(hand, led, state["game"][0], state["game"][1])[0]
    rect = state[f"own{state['hand0'].index(card)}"]
    harness.click(*[o + c for o, c in zip(state["origin"], th.centre(rect))])
    harness.wait(lambda s: s["trickcards"][0] == card, f"{what}: the card {card} played by the first click on it",
                 timeout=20)
    trick_put_away_by_return(harness, f"{what}: the second trick")
    _, _, shown = sw.stable_shot(harness, sw.SCORE, f"{what}: Score after two tricks")
    differ = sum(1 for a, b in zip(score, shown) if a != b)
    check(differ == 0, f"{what}: after two tricks {differ} pixels of the Score window differ (shot{harness.shots}.png)")


def check_places(harness, size, screen_size, opened=OPENED, seats=range(SEATS), table="Schafkopf", free=True):
    """Where the open windows lie after the change to the size, against the new layout; free:
    the screen has a free area for each, off the plates, the trick and the hand too."""
    what = f"{table}: at size {size}"
    state = harness.wait_twice(lambda s: s["size"][0] == size and all(sw.side(s, slot) for slot, _ in opened),
                               f"{what}: the table and its side windows")
    harness.drawn()
    main, sides = sw.published_rects(harness)
    plates, trick = plates_on_screen(state, seats), trick_on_screen(state)
    questions = questions_on_screen(state)
    hand = sw.own_cards_on_screen(harness)
    check(questions, f"{what}: no question places published")
    check(len(plates) == len(seats), f"{what}: {len(plates)} plates published")
    screen_rect = [0, 0, screen_size[0], screen_size[1]]
    for slot, key in opened:
        rect = sides.get(slot)
        if not check(rect is not None, f"{what}: the window of slot {slot} ({key}) not published"):
            continue
        name = f"{what}: the window of slot {slot} ({key}) at {rect}"
        check(inside(screen_rect, rect), f"{name} reaches past the screen")
        for place in questions:
            check(not th.intersects(rect, place), f"{name} covers the place of a question, its buttons or Put Away {place}")
        if not free:
            continue
        for seat, plate in enumerate(plates):
            check(not th.intersects(rect, plate), f"{name} covers the plate of seat {seat} at {plate}")
        for place in trick:
            check(not th.intersects(rect, place), f"{name} covers the trick's place {place}")
        for card in hand:
            check(not th.intersects(rect, card), f"{name} covers the human's card at {card}")
        # Over the main window, or, where the table has no free area of its size, against it.
        check(main and th.intersects([main[0] - 1, main[1] - 1, main[2] + 1, main[3] + 1], rect),
              f"{name} lies away from the main window {main}")
        if main:
            check(not th.intersects(rect, [main[0], main[1], main[2], main[1] + MENU_BAR]),
                  f"{name} covers the main window's menu bar")
    return state, plates + [place for place in questions if inside(screen_rect, place)]


def plates_stay_uncovered(harness, size, plates, opened=OPENED, table="Schafkopf"):
    """The pixels of the plates and of the places of the questions and Put Away with the windows
    open and after they are closed by their close boxes."""
    shown = plate_pixels(harness.screenshot(), plates)
    for slot, key in opened:
        window = sw.side(harness.state(), slot)
        harness.click(*window["close"])
        harness.wait(lambda s: sw.side(s, slot) is None, f"size {size}: the window of slot {slot} closed")
    harness.drawn()
    bare = plate_pixels(harness.screenshot(), plates)
    for seat, (a, b) in enumerate(zip(shown, bare)):
        differ = sum(1 for p, q in zip(a, b) if p != q)
        check(differ == 0, f"{table} at size {size}: {differ} pixels of the plate or question place {seat} at "
                           f"{plates[seat]} differ with the side windows open (shot{harness.shots}.png)")


def run(harness, screen_size):
    harness.size(2)
    harness.send("bidrec", 1)  # closes the welcome note
    harness.send("delay", 1)
    harness.send("tablemode", 4)
    bh.start_deal(harness, 5, 0, delay=1)
    sw.human_to_play(harness, "the human's turn at the large table")
    open_by_keys(harness)
    # The large table leaves no free area for the Score window: it may lie over a plate or the
    # bill's place there, never over a question, its buttons, Put Away or the menus.
    check_places(harness, 2, screen_size, free=False)
    play_on_beside_windows(harness)
    # Large to small, to the middle size and back to the small one, where the plates are read
    # back with the windows open and after they are closed.
    for size in (1, 0, 1):
        since = last_text_number(harness)
        harness.size(size)
        sw.human_to_play(harness, f"size {size}: the human's turn")
        _, plates = check_places(harness, size, screen_size)
        last_trick_labels_whole(harness, size, since)
    plates_stay_uncovered(harness, 1, plates)


def skat_size(harness, size):
    """The Skat table (which counts no paints) at the size, drawn."""
    harness.send("size", size)
    harness.wait(lambda s: "skat" in s and s["size"][0] == size, f"the Skat table at size {size}")
    harness.drawn()


def skat_at_rest(harness, what):
    """The auction waits for the human: no plate changes until the human acts."""
    harness.wait_twice(lambda s: s["skat"][0] in (sgh.AUCTION, sgh.PLAY) and sgh.game(s)["waits"] == 0, what)
    harness.drawn()


def run_skat(harness, screen_size):
    """The Skat table's Score, opened at the small table during the auction: off the three plates
    (which carry the bids), which show the same pixels as after it is closed."""
    th.choose_new_game(harness, "Skat")
    harness.wait(lambda s: "skat" in s, "the Skat table")
    skat_size(harness, 1)
    harness.send("skatdeal", 0)  # the human rearhand: the computer seats bid first
    skat_at_rest(harness, "Skat: the deal dealt, the computer seats' bids spoken")
    harness.send("place", sw.SCORE * 1000000)
    th.click_menu(harness, SKAT_WINDOWS_MENU, SKAT_SCORE_ITEM, "Skat: Score")
    harness.wait(lambda s: sw.side(s, sw.SCORE) is not None, "Skat: Score opened at the small table")
    skat_at_rest(harness, "Skat at size 1: the human's turn in the auction")
    _, plates = check_places(harness, 1, screen_size, SKAT_OPENED, SKAT_PLATES, "Skat")
    plates_stay_uncovered(harness, 1, plates, SKAT_OPENED, "Skat")


def main():
    parser = th.harness_arguments(__doc__.splitlines()[0])
    args = parser.parse_args()
    screen_size = tuple(int(v) for v in (args.screen or "1280x1024").split("x"))
    th.prepare_work(args)
    with th.own_run(args, args.screen):
        args.program = sw.framed_copy(args)
        harness = th.Harness(args)
        try:
            harness.wait(lambda s: "schafkopf" in s, "the table", timeout=120)
            run(harness, screen_size)
            run_skat(harness, screen_size)
        finally:
            harness.close()
    th.report_checks()


if __name__ == "__main__":
    main()
