#!/usr/bin/env python3
"""The Skat table opened by real X input on the harness program, at the three table sizes.

The player closes the Schafkopf table (File > Close), picks Skat in File > New... and presses OK,
all by clicks: the Skat table opens with no game (phase 0). Then at table sizes 0, 1 and 2,
switched as the View dialog switches them, the screenshot is checked against places worked out
here from the layout's numbers, the table layout's element table and the generated pictures:
the window has the pane's size; the status bar lies on the play area's bottom (the client less
the hand's two rows of cards and 2 pixels), the corner at the top right, pixel for pixel, their
texts inside their boxes, the game count ending 5 pixels left of the side column; the
name plates are placed on the layout's seat-0 (bottom), seat-1 (left) and seat-3 (right)
elements, each with its seat's name on it already before a game, and the layout's seat-2 (top)
plate is not drawn: the backdrop shows everywhere else above the hand's rows;
Continue is enabled but hidden before the first deal, centred over the closing picture, which
stands centred 6 pixels above the table's bottom.
"""
import os
import sys

TOOLS = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, TOOLS)
sys.path.insert(0, os.path.join(TOOLS, "..", "check"))
sys.path.insert(0, os.path.join(TOOLS, "..", "generate"))
import table_harness as th  # noqa: E402
from check_scene_movies import table_layout  # noqa: E402
from make_card_pictures import CARD_SETS  # noqa: E402

check = th.check

TABLE_PANE = os.path.join(TOOLS, "..", "..", "src", "views", "common", "win32", "TablePane.cpp")
NO_GAME = 0
CONTINUE = 201
CLOSING_PICTURE = 1504
# The layout table's column of a table size.
LAYOUT_COLUMN = {1: 0, 0: 1, 2: 2}
# The own hand's cards: the middle faces at the small table, the large ones at the others.
OWN_HAND_SET = {1: 1000, 0: 2000, 2: 2000}
# Skat seat 0 sits on the layout's seat-0 plate, seat 1 on the seat-1 plate (left), seat 2 on the
# seat-3 plate (right); the large table takes the wide plates. The harness publishes the
# four-seat plates 0 to 3.
SKAT_PLATES = {0: 0, 1: 1, 2: 3}
PLATE_ELEMENTS = {0: (32, 33, 35), 1: (32, 33, 35), 2: (36, 37, 39)}
# The side column of the status bar by table size (the corner's width beside it).
SIDE_COLUMN = {0: 114, 1: 0, 2: 124}


def item(state, number):
    v = state[f"skitem{number}"]
    return {"shown": v[0], "enabled": v[1], "rect": v[3:7]}


def picture_size(harness, picture_id):
    rows = harness.picture(picture_id)
    return len(rows[0]), len(rows)


def closing_rect(harness, width, height):
    """The closing picture centred horizontally, its bottom 6 pixels above the table's."""
    w, h = picture_size(harness, CLOSING_PICTURE)
    left = (width - w) // 2
    return [left, height - 6 - h, left + w, height - 6]


def ink_columns(screen, origin, picture, left, top, box):
    """The columns inside box (client coordinates) where the screen differs from the picture
    drawn at (left, top)."""
    columns = set()
    for y in range(box[1], box[3]):
        for x in range(box[0], box[2]):
            if screen.at(origin[0] + x, origin[1] + y) != picture[y - top][x - left]:
                columns.add(x)
    return columns


class Run:
    def __init__(self, harness):
        self.h = harness
        with open(TABLE_PANE, encoding="utf-8") as f:
            self.layout = table_layout(f.read())

    def open_skat(self):
        th.choose_new_game(self.h, "Skat")
        state = self.h.wait(lambda s: "skat" in s, "the Skat table")
        check(state["skat"][0] == NO_GAME, f"the Skat table opens with no game (phase {state['skat'][0]})")

    def size(self, size):
        """Table size S as the View dialog sets it, the Skat table drawn at it."""
        self.h.send("size", size)
        return self.h.wait(lambda s: "skat" in s and s["size"][0] == size, f"the Skat table at size {size}")

    def expected(self, size, client_height):
        """Status bar, corner and the two plates where the layout puts them."""
        width, height = th.PANE_SIZES[size]
        card_height = CARD_SETS[OWN_HAND_SET[size]][1]
        play_bottom = client_height - 2 * card_height - 2
        bar_w, bar_h = picture_size(self.h, th.STATUS_BAR_IDS[size])
        corner_w, corner_h = picture_size(self.h, th.CORNER_ID)
        plates = {}
        ids = th.WIDE_PLATE_IDS if size >= 2 else th.PLATE_IDS
        for seat, element in zip((0, 1, 2), PLATE_ELEMENTS[size]):
            top, left = self.layout[element][LAYOUT_COLUMN[size]][:2]
            w, h = picture_size(self.h, ids[SKAT_PLATES[seat]])
            plates[seat] = [left, top, left + w, top + h]
        return {"statusbar": [0, play_bottom - bar_h, bar_w, play_bottom],
                "corner": [width - corner_w, 0, width, corner_h],
                "hand": [0, height - 2 * card_height - 2, width, client_height], "plates": plates}

    def check_size(self, size):
        state = self.size(size)
        origin, client = state["origin"], state["client"]
        width, height = th.PANE_SIZES[size]
        print(f"size {size}: client {client[2]} x {client[3]} at {origin}", flush=True)
        check(client[2] == width and client[3] in (height, height + 1),
              f"size {size}: the window's client area is {client[2]} x {client[3]}, the pane {width} x {height}")
        places = self.expected(size, client[3])
        screen = self.h.screenshot()
        state = self.h.state()

        # Status bar and corner where the layout puts them: their pictures, the texts, the game
        # count and the clock in their boxes.
        bar, corner, clock = places["statusbar"], places["corner"], state["clock"]
        check(state["statusbar"] == bar, f"size {size}: status bar at {state['statusbar']}, not {bar}")
        check(state["corner"] == corner, f"size {size}: corner at {state['corner']}, not {corner}")
        texts = [state[f"text{i}"] for i in (1, 2, 3)]
        count_end = bar[2] - SIDE_COLUMN[size] - 5
        count_box = [texts[2][2] + 1, bar[1], count_end + 1, bar[3]]
        boxes = [[t[0] - 1, t[1], t[2] + 1, t[3]] for t in texts] + [count_box]
        # The hand's rows are laid from the pane's bounds, the bar from the client area, which
        # is a pixel taller: the rows' top edge may cover the bar's last row.
        hand = places["hand"]
        bar_picture = self.h.picture(th.STATUS_BAR_IDS[size])
        ink = th.compare_picture(screen, origin, bar_picture, bar[0], bar[1], [corner, hand],
                                 f"size {size} status bar", boxes)
        check(ink[3] > 0, f"size {size}: no game count left of {count_end} on the status bar")
        if ink[3]:
            inked = ink_columns(screen, origin, bar_picture, bar[0], bar[1],
                                [count_box[0], count_box[1], count_box[2], min(count_box[3], hand[1])])
            # The pen stops at the count's end: the last glyph's ink reaches it or a pixel
            # before it.
            check(count_end - 2 <= max(inked) <= count_end,
                  f"size {size}: the game count's ink ends at {max(inked)}, not at {count_end}")
        ink = th.compare_picture(screen, origin, self.h.picture(th.CORNER_ID), corner[0], corner[1], [],
                                 f"size {size} corner", [clock])

        # The seats' plates: placed on the layout's elements, each with its seat's name.
        ids = th.WIDE_PLATE_IDS if size >= 2 else th.PLATE_IDS
        for seat, plate in places["plates"].items():
            published = state[f"plate{SKAT_PLATES[seat]}"]
            check(published == plate, f"size {size}: seat {seat}'s plate at {published}, not {plate}")
            inner = [plate[0] + 1, plate[1] + 1, plate[2] - 1, plate[3] - 1]
            ink = th.compare_picture(screen, origin, self.h.picture(ids[SKAT_PLATES[seat]]), plate[0], plate[1], [],
                                     f"size {size} plate of seat {seat}", [inner])
            check(ink[0] > 0, f"size {size}: no name on seat {seat}'s plate at {plate}")

        # Continue: offered for the first deal, hidden until a game ends, centred over the
        # closing picture.
        closing = closing_rect(self.h, width, height)
        go = item(state, CONTINUE)
        check(not go["shown"] and go["enabled"], f"size {size}: Continue is enabled and hidden ({go})")
        r = go["rect"]
        check(abs((r[0] + r[2]) - (closing[0] + closing[2])) <= 2 and th.inside(closing, r[0], r[1])
              and th.inside(closing, r[2] - 1, r[3] - 1),
              f"size {size}: Continue at {r} is not centred over the closing picture at {closing}")

        # The backdrop everywhere else above the hand's rows: no plate, no control.
        shown = [item(state, n)["rect"] for n in range(201, 216) if f"skitem{n}" in state and item(state, n)["shown"]]
        skip = [bar, corner, hand] + shown + list(places["plates"].values())
        if state["box"][0]:
            skip.append(state["box"][2:6])
        th.compare_picture(screen, origin, self.h.picture(state["background"][0]), 0, 0, skip,
                           f"size {size} backdrop")


def run_sizes(harness):
    run = Run(harness)
    run.open_skat()
    for size in (0, 1, 2):
        run.check_size(size)


def main():
    th.run_harness(th.harness_arguments(__doc__.splitlines()[0]).parse_args(), run_sizes)


if __name__ == "__main__":
    main()
