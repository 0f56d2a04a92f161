#!/usr/bin/env python3
"""The pub story's foyer by real X input on the harness program, in one program start.

The program starts with the story (SCHAFKOPF_HARNESS_STORY=2): the start-up notes are answered
and the intro is closed by a click. At each table size the foyer's three pictures tile the
table's client area with the pictures' own pixels, the room buttons, the combo and Rules lie
inside the right picture and apart from each other, the capital line shows the capital of a
story seeded from outside (its values computed here from the program's random generator), the
game clock is drawn in its box and the gauge bars stand at the height and in the colour of their
levels. The greeting clip plays once, 150 ticks after the foyer's first idle step; an idle clip
follows by the random draw modulo 11. A room button clicked while an event sound plays does
nothing. Practice: the table in phase 0 without the foyer's controls, the gauges clear of the
hand, the status bar and Put Away, and a deal given up books no money. Go to Reception: the
foyer again with the short texts (the room last played). Starvation: the gauges run empty, the
cemetery is told, and the foyer ends in phase 9 with every control disabled. Last, in a new
table window, the story switched off in the View dialog in the middle of a game: the table
keeps its story until File > New opens a table without it.
"""
import argparse
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bidding_harness as bh  # noqa: E402
import table_harness as th  # noqa: E402

check = th.check

ROOM_BUTTONS = list(range(257, 265))
PRACTICE, RETURN_FLIGHT, MEAL_BREAK, COMBO, RULES, CAPITAL, CLOCK = 257, 265, 266, 267, 271, 254, 256
CONTROLS = ROOM_BUTTONS + [RETURN_FLIGHT, MEAL_BREAK, COMBO, RULES]
MENU_NEW, MENU_CLOSE, MENU_VIEW, MENU_RECEPTION, MENU_GIVE_UP = 1001, 1003, 1101, 1210, 409
VIEW_TABLE_ONLY = "play only at table"
PUT_AWAY = 115
# Picture ids of the foyer per table size: upper, right, lower.
FOYER = {1: (1402, 1403, 1404), 0: (1422, 1423, 1424), 2: (1442, 1443, 1444)}
MAX_FLUID, MAX_ENERGY, BAR = 3000.0, 6000.0, 120
GREEN, BLUE, YELLOW, RED = (0, 250, 0), (0, 0, 250), (252, 194, 14), (252, 0, 0)
THIRSTY = "You're thirsty"
STARVED_CLIP = 51  # the cemetery's clip of a player who starved
GREETING, TALKING_END = 43, 44
IDLE_CLIPS = {45, 46, 47}


class Random:
    """The program's random generator (platform/Random.cpp), for values seeded from here."""

    def __init__(self, seed):
        self.state = seed

    def next(self):
        self.state = (self.state * 1103515245 + 12345) & 0xFFFFFFFF
        return (self.state >> 16) & 0x7FFF


def story_start(seed):
    """Capital in tenths, cents, fluid, energy, fluid need, energy need of a story from the seed."""
    r = Random(seed)
    return 300 + r.next() % 200, 1, 200 + r.next() % 100, 2000 + r.next() % 600, \
        2000 + r.next() % 600, 2000 + r.next() % 1000


def ctl(state, number):
    shown, enabled, *rect = state[f"ctl{number}"]
    return {"shown": shown, "enabled": enabled, "rect": rect}


def window_fields(harness):
    return bh.windows(harness)


def pub_texts(harness):
    texts = {"rows": []}
    for fields in window_fields(harness):
        if fields[0] == "roomtext" and len(fields) > 2:
            texts[int(fields[1])] = fields[2]
        elif fields[0] == "comborow" and len(fields) > 2:
            texts["rows"].append(fields[2])
        elif fields[0] == "shorttext" and len(fields) > 2:
            texts[f"short{fields[1]}"] = fields[2]
    return texts


def drawn_texts(harness):
    """(text, box) of the texts drawn into the table window (texts.txt)."""
    return [(text, box) for _, _, box, text in th.drawn_texts(harness)]


def find_window(harness, condition):
    view = th.read_windows(harness)
    for window in view["windows"] if view else []:
        if condition(window):
            return window
    return None


def click_button_of(harness, window, text):
    button = next(c for c in window["controls"] if c["kind"] == "Button" and c["text"].replace("&", "") == text)
    harness.click(*th.centre(button["rect"]))


def click_control(harness, state, number):
    origin = state["origin"]
    x, y = th.centre(ctl(state, number)["rect"])
    harness.click(origin[0] + x, origin[1] + y)


def intro(harness):
    """The start-up notes answered with OK, the intro closed by a click on it."""
    notes = th.wait_windows(harness, lambda v: find_window(harness, lambda w: w["title"] == "Notes"),
                            "the start-up notes", timeout=120)
    click_button_of(harness, notes, "OK")
    # The intro: a box of its own (no window slot) that holds its picture alone.
    picture = th.wait_windows(harness, lambda v: find_window(
        harness, lambda w: w["kind"] == "#32770" and w["slot"] == -1 and len(w["controls"]) == 1 and
        w["controls"][0]["kind"] == "Button"), "the intro")
    # The intro greets with a sound as it opens; a click in that moment may come before the
    # dialog takes clicks, so a player clicks again when it stays.
    started = time.time()
    for _ in range(4):
        time.sleep(1.5)
        harness.click(*th.centre(picture["rect"]))
        end = time.time() + 4
        while time.time() < end and find_window(harness, lambda w: w["rect"] == picture["rect"]):
            time.sleep(harness.poll)
        if not find_window(harness, lambda w: w["rect"] == picture["rect"]):
            break
    left = find_window(harness, lambda w: w["rect"] == picture["rect"])
    check(not left, f"the intro stays after four clicks: {left}")
    check(time.time() - started < 30, "the intro closed by the click, not by its own timer")
    state = harness.wait(lambda s: "story" in s and s["tablephase"][0] == 7, "the foyer after the intro")
    check(state["story"] == [1, 2], f"the story runs after the start: {state['story']}")


def foyer(harness, size, seed):
    """The foyer at one table size: pictures, controls, capital, clock, gauges."""
    what = f"size {size}"
    harness.send("size", size)
    state = harness.wait(lambda s: s["size"][0] == size and "upper" in s and s["tablephase"][0] == 7,
                         f"{what}: the foyer")
    state = harness.send("newstory", seed)
    dimes, cents, fluid, energy, _, _ = story_start(seed)
    check(state["cash"] == [dimes, cents], f"{what}: capital {state['cash']}, the seed gives {[dimes, cents]}")
    check(state["levels"] == [fluid, energy], f"{what}: levels {state['levels']}, the seed gives {[fluid, energy]}")
    client = state["client"]
    upper, right, lower = state["upper"], state["right"], state["lower"]
    # The pictures tile the client area: the upper one at the origin, the lower one below it,
    # the right one beside the upper one, down to the bottom.
    check(upper[:2] == [0, 0], f"{what}: the upper picture at {upper}")
    # The table's pane is one line lower than its window's client area, whose last line is the
    # window's own background, as at the table.
    bottom = client[3] - 1
    check(lower[0] == 0 and lower[1] == upper[3] and lower[2] == upper[2] and lower[3] == bottom,
          f"{what}: the lower picture {lower} under the upper {upper} down to {bottom}")
    check(right[0] == upper[2] and right[1] == 0 and right[2] == client[2] and right[3] == bottom,
          f"{what}: the right picture {right} beside the upper {upper} to {client[2]}, {bottom}")
    rects = {n: ctl(state, n)["rect"] for n in CONTROLS + [CAPITAL]}
    for n, rect in rects.items():
        c = ctl(state, n)
        check(c["shown"] and c["enabled"], f"{what}: control {n} shown {c['shown']} enabled {c['enabled']}")
        check(right[0] <= rect[0] and rect[2] <= right[2] and right[1] <= rect[1] and rect[3] <= right[3],
              f"{what}: control {n} at {rect} lies outside the right picture {right}")
    for a in CONTROLS:
        for b in CONTROLS:
            if a < b:
                check(not th.intersects(rects[a], rects[b]), f"{what}: controls {a} and {b} overlap")
    gauges = state["panelgauges"]
    check(right[0] <= gauges[0] and gauges[2] <= right[2] and gauges[3] <= right[3],
          f"{what}: the gauges {gauges} outside the right picture {right}")
    for n in CONTROLS:
        check(not th.intersects(gauges, rects[n]), f"{what}: the gauges cover control {n}")
    texts = pub_texts(harness)
    expected = f"{dimes / 10 + cents / 100:8.2f}"
    check(texts.get(CAPITAL, "").startswith("Stakes:") and expected.strip() in texts.get(CAPITAL, ""),
          f"{what}: the capital line {texts.get(CAPITAL)!r}, expected {expected.strip()}")
    rows = texts["rows"]
    check(len(rows) == 3, f"{what}: the combo offers {rows}, the three games of this edition")
    clock = ctl(state, CLOCK)["rect"]
    harness.wait_texts()
    check(any(th.intersects(box, clock) and ":" in text for text, box in drawn_texts(harness)),
          f"{what}: no clock drawn in its box {clock}")
    shot = screenshot_without_movies(harness, what)
    origin = state["origin"]
    skip = [rects[n] for n in rects] + [clock, gauges]
    # The status texts are drawn onto the right picture: their pixels may differ in their boxes.
    ink = [box for text, box in drawn_texts(harness) if th.intersects(box, right)]
    for picture_id, rect in zip(FOYER[size], (upper, right, lower)):
        if rect is right and state["english"][0]:
            picture_id += 10000  # the right picture's sign speaks English
        picture = harness.picture(picture_id)
        check(len(picture[0]) == rect[2] - rect[0] and len(picture) == rect[3] - rect[1],
              f"{what}: picture {picture_id} is {len(picture[0])} x {len(picture)}, its place {rect}")
        th.compare_picture(shot, origin, picture, rect[0], rect[1], skip, f"{what}: picture {picture_id}", ink)
    check_bars(shot, origin, gauges, state, what)
    return state


def screenshot_without_movies(harness, what):
    """A screenshot taken while no scene clip runs over the foyer."""
    for _ in range(60):
        before = harness.wait(lambda s: True, "the table")["moviestarts"][0]
        shot = harness.screenshot()
        after = harness.wait(lambda s: True, "the table")
        if after["moviestarts"][0] == before and not clip_running(harness):
            return shot
    check(False, f"{what}: clips kept running")
    return shot


def clip_running(harness):
    """A clip is running when its start was seen within the last two seconds."""
    state = harness.wait(lambda s: True, "the table")
    starts = state["moviestarts"]
    ticks = state["ticks"][0]
    return any(ticks - starts[2 + 3 * i] < 150 for i in range(starts[0]))


def bar_colour(level, maximum, full):
    p = int(level / maximum * BAR)
    return p, RED if p < BAR // 8 else YELLOW if p < BAR // 4 else full


def check_bars(shot, origin, frame, state, what):
    """The bars' height and colour by the levels: energy at x + 6..10, fluid at x + 14..18."""
    fluid, energy = state["gaugelevels"][0] / 10, state["gaugelevels"][1] / 10
    bottom = frame[3] - 7
    for name, level, maximum, full, x0 in (("energy", energy, MAX_ENERGY, GREEN, 6), ("fluid", fluid, MAX_FLUID, BLUE, 14)):
        p, colour = bar_colour(level, maximum, full)
        for x in range(frame[0] + x0, frame[0] + x0 + 5):
            column = [shot.at(origin[0] + x, origin[1] + y) for y in range(bottom - BAR, bottom + 1)]
            lit = [y for y, c in zip(range(bottom - BAR, bottom + 1), column) if c == colour]
            check(abs(len(lit) - p) <= 1 and (not lit or lit[-1] >= bottom - 1),
                  f"{what}: the {name} bar at x {x}: {len(lit)} pixels of {colour}, the level {level:.0f} gives {p}")


def greeting_and_idle(harness):
    """The greeting once, 150 ticks after the panel's first idle step; then an idle clip by the
    draw. Each table window has a foyer of its own: only this panel's clips count."""
    state = harness.wait(lambda s: s["panel"][1] > 0 and [t for t in starts_of(s, GREETING) if t[1] > s["panel"][1]],
                         "the greeting clip", timeout=30)
    first = state["panel"][1]
    greeting = [t for t in starts_of(state, GREETING) if t[1] > first][0]
    # The idle step runs every 400 ms (24 ticks); the harness looks every 100 ms (6 ticks).
    check(150 < greeting[1] - first <= 150 + 24 + 12,
          f"the greeting came {greeting[1] - first} ticks after the first idle step")
    # The first idle clip comes 900 ticks after the greeting's 600: the clock is moved on.
    harness.send("clock", 30)
    state = harness.wait(lambda s: [t for t in starts(s) if t[0] in IDLE_CLIPS and t[1] > first], "an idle clip",
                         timeout=30)
    clip = [t for t in starts(state) if t[0] in IDLE_CLIPS and t[1] > first][0]
    r = (clip[2] >> 16) & 0x7FFF
    expected = 47 if r % 11 <= 5 else 45 if r % 11 <= 9 else 46
    check(clip[0] == expected, f"the idle clip {clip[0]}, the draw {r} (mod 11: {r % 11}) gives {expected}")
    greetings = [t for t in starts_of(state, GREETING) if t[1] > first]
    check(len(greetings) == 1, f"the greeting played {len(greetings)} times in one foyer")


def starts(state):
    s = state["moviestarts"]
    return [tuple(s[1 + 3 * i:4 + 3 * i]) for i in range(s[0])]


def starts_of(state, movie_type):
    return [t for t in starts(state) if t[0] == movie_type]


def button_during_sound(harness):
    """A room button clicked while an event sound plays does nothing."""
    state = harness.wait(lambda s: s["tablephase"][0] == 7, "the foyer")
    harness.send_all([("soundon", 1), ("sound", 1426)])
    state = harness.wait(lambda s: s["eventdepth"][0] > 0, "the event sound playing", timeout=20)
    click_control(harness, state, PRACTICE)
    state = harness.wait(lambda s: s["eventdepth"][0] == 0, "the event sound over", timeout=60)
    time.sleep(1.0)
    state = harness.wait_twice(lambda s: True, "the foyer at rest")
    check(state["tablephase"][0] == 7, f"a click during the sound changed the phase to {state['tablephase'][0]}")
    harness.send("soundon", 0)


def practice(harness, what):
    """Practice: phase 0, the foyer's controls hidden, the gauges clear of the table's parts."""
    state = harness.wait(lambda s: s["tablephase"][0] == 7, f"{what}: the foyer")
    click_control(harness, state, PRACTICE)
    state = harness.wait_twice(lambda s: s["tablephase"][0] == 0, f"{what}: the practice table")
    for n in CONTROLS + [CAPITAL]:
        check(not ctl(state, n)["shown"], f"{what}: control {n} still shown at the table")
    gauges = state["tablegauges"]
    parts = {"status bar": state["statusbar"], "Put Away": ctl(state, PUT_AWAY)["rect"]}
    for i in range(8):
        if f"own{i}" in state:
            parts[f"card place {i}"] = state[f"own{i}"]
    for name, rect in parts.items():
        check(not th.intersects(gauges, rect), f"{what}: the gauges {gauges} cover the {name} {rect}")
    return state


def deal_moves_no_money(harness, what):
    before = harness.wait(lambda s: True, "the table")["cash"]
    bh.start_deal(harness, 5, 0, delay=0)
    bh.put_deal_aside(harness)
    state = harness.wait_twice(lambda s: s["waitdepth"][0] == 0, f"{what}: the deal over")
    check(state["cash"] == before, f"{what}: a practice deal moved money: {before} -> {state['cash']}")


def reception(harness, what):
    bh.choose_menu_item(harness, MENU_RECEPTION)
    bh.answer_boxes_until(harness, lambda s: s["tablephase"][0] == 7, f"{what}: back in the foyer")
    state = harness.wait_twice(lambda s: s["tablephase"][0] == 7 and ctl(s, PRACTICE)["shown"], f"{what}: the foyer")
    texts = pub_texts(harness)
    check(texts.get("short3") == "Practice", f"{what}: the short text names {texts.get('short3')!r}")
    harness.wait_texts()
    right = state["right"]
    check(any(text == "Practice" and th.intersects(box, right) for text, box in drawn_texts(harness)),
          f"{what}: the room last played is not drawn in the foyer")


def starvation(harness):
    """Empty gauges: the thirst note, then the cemetery with the starved player's clip, then
    phase 9 with the foyer's controls disabled."""
    harness.send_all([("fluid", 1), ("clock", 45)])
    # The thirst note comes first (the bar is nearly empty), then the cemetery.
    seen = []
    end = time.time() + 90
    while time.time() < end:
        state = harness.state()
        if state and state["tablephase"][0] == 9:
            break
        note = find_window(harness, lambda w: w["title"] == "Note" and any(
            c["text"] == THIRSTY for c in w["controls"]))
        cemetery = find_window(harness, lambda w: w["title"] == "Cemetery")
        if note and "note" not in seen:
            seen.append("note")
            click_button_of(harness, note, "OK")
            time.sleep(1.5)
        elif cemetery and "cemetery" not in seen:
            # OK once the clip of the starved has played: the clip is modal over the dialog.
            harness.wait(lambda s: starts_of(s, STARVED_CLIP), "the starved player's clip", timeout=30)
            time.sleep(1.0)
            seen.append("cemetery")
            for _ in range(20):
                if not find_window(harness, lambda w: w["title"] == "Cemetery"):
                    break
                click_button_of(harness, find_window(harness, lambda w: w["title"] == "Cemetery") or cemetery, "OK")
                time.sleep(1.5)
        time.sleep(harness.poll)
    check(seen == ["note", "cemetery"], f"starving showed {seen}, not the thirst note and then the cemetery")
    state = harness.wait_twice(lambda s: s["tablephase"][0] == 9, "phase 9 after the cemetery", timeout=30)
    check(state["gaugelevels"][2] == 1, "the gauges did not record the death")
    for n in CONTROLS:
        c = ctl(state, n)
        check(c["shown"] and not c["enabled"], f"after starving control {n}: shown {c['shown']} enabled {c['enabled']}")
    check(state["panel"][3] == 1, "the foyer did not end the story")


def answer_no_boxes(harness, done, what, timeout=60):
    """Answers No to the questions on the way (whether to save the game left) until done()."""
    end = time.time() + timeout
    while time.time() < end:
        if done():
            return True
        box = find_window(harness, lambda w: w["kind"] == "#32770" and any(
            c["kind"] == "Button" and c["text"].replace("&", "") in ("No", "Nein") for c in w["controls"]))
        if box:
            click_button_of(harness, box, next(c["text"].replace("&", "") for c in box["controls"]
                                               if c["text"].replace("&", "") in ("No", "Nein")))
            time.sleep(1.0)
        time.sleep(harness.poll)
    sys.exit(f"timed out waiting for {what}")


def table_shown(harness):
    fields = [f for f in window_fields(harness) if f[0] == "table"]
    return bool(fields) and fields[0][1].split()[0] == "1"


def close_and_new(harness, what):
    """File > Close, then File > New: a new table window (New waits until no table is open)."""
    before = harness.wait(lambda s: True, "the table")["published"][0]
    bh.choose_menu_item(harness, MENU_CLOSE)
    answer_no_boxes(harness, lambda: not table_shown(harness), f"{what}: the table closed")
    bh.choose_menu_item(harness, MENU_NEW)
    # The game choice offers the last game played, Schafkopf here: OK takes it.
    choice = th.wait_windows(harness, lambda v: find_window(harness, lambda w: w["title"] == "New game"),
                             f"{what}: the game choice")
    click_button_of(harness, choice, "OK")
    answer_no_boxes(harness, lambda: table_shown(harness), f"{what}: a new table")
    return harness.wait(lambda s: s["published"][0] > before, f"{what}: the new table published")


def story_switched_off_mid_game(harness):
    """A new table window with the story; at the practice table in the middle of a game the
    View dialog switches the story off: the table keeps it; the next table window has none."""
    close_and_new(harness, "after the cemetery")
    harness.wait_twice(lambda s: s["tablephase"][0] == 7 and s["panel"][3] == 0 and ctl(s, PRACTICE)["enabled"],
                       "a new foyer")
    practice(harness, "the new table")
    bh.start_deal(harness, 5, 0, delay=0)
    state = harness.wait(lambda s: s["phase"][0] in (1, 2, 3), "the deal running")
    phase = state["phase"][0]
    bh.choose_menu_item(harness, MENU_VIEW)
    dialog = th.wait_windows(harness, lambda v: find_window(
        harness, lambda w: w["kind"] == "#32770" and any(c["text"].strip() == VIEW_TABLE_ONLY for c in w["controls"])),
        "the View dialog")
    radio = next(c for c in dialog["controls"] if c["text"].strip() == VIEW_TABLE_ONLY)
    harness.click(*th.centre(radio["rect"]))
    click_button_of(harness, dialog, "OK")
    th.wait_windows(harness, lambda v: find_window(harness, lambda w: w["rect"] == dialog["rect"]) is None or None,
                    "the View dialog closed")
    state = harness.wait_twice(lambda s: s["story"][1] == 1, "the choice stored")
    check(state["story"][0] == 1, "the running table lost its story when it was switched off")
    check(state["phase"][0] == phase, f"the running game went from phase {phase} to {state['phase'][0]}")
    close_and_new(harness, "after the switch")
    state = harness.wait_twice(lambda s: s["story"][0] == 0, "the new table without the story")
    check(state["tablephase"][0] == 0, f"the table without the story opens in phase {state['tablephase'][0]}")
    check(not ctl(state, PRACTICE)["shown"], "the foyer's controls shown at a table without the story")


def run(harness, args):
    intro(harness)
    greeting_and_idle(harness)
    for size in args.sizes:
        foyer(harness, size, 4242 + size)
    button_during_sound(harness)
    practice(harness, "practice")
    deal_moves_no_money(harness, "practice")
    reception(harness, "reception")
    starvation(harness)
    story_switched_off_mid_game(harness)


def story_arguments(doc):
    """The arguments of a run of the harness program with the pub story."""
    parser = argparse.ArgumentParser(description=doc.splitlines()[0])
    for name in ("--wine", "--program", "--work", "--pictures"):
        parser.add_argument(name, required=True)
    parser.add_argument("--screen", help="a virtual screen of its own, e.g. 1280x1024, with a Wine prefix and a "
                                         "program folder of its own, so that it runs beside the other tests")
    return parser


def run_story_program(args, body):
    """One start of the harness program with the pub story; body(harness) once the table is up."""
    th.prepare_work(args)
    os.environ["SCHAFKOPF_HARNESS_STORY"] = "2"
    with th.own_run(args, args.screen):
        harness = th.Harness(args)
        try:
            harness.wait(lambda s: "story" in s, "the table", timeout=120)
            body(harness)
        finally:
            harness.close()
    th.report_checks()


def main():
    parser = story_arguments(__doc__)
    parser.add_argument("--sizes", type=int, nargs="+", default=[1, 0, 2])
    args = parser.parse_args()
    run_story_program(args, lambda harness: run(harness, args))


if __name__ == "__main__":
    main()
