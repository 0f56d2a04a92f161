#!/usr/bin/env python3
"""The Skat table opened by real X input on the harness program, at the three table sizes.

The player closes the Schafkopf table (File > Close), picks Skat in File > New... and presses OK,
all by clicks: the Skat table opens with no game (phase 0). Then at table sizes 0, 1 and 2,
switched as the View dialog switches them, the screenshot is checked against the layout and the
generated table pictures: the window has the pane's size; the status bar and the corner lie
where the layout puts them, pixel for pixel, their texts inside their boxes; the two opponents'
name plates lie on the layout's seat-1 (left) and seat-3 (right) elements with their names
inside; everywhere else above the hand's rows the backdrop shows (no plate of a fourth seat);
Continue is shown and enabled, centred over the closing picture, which stands centred 6 pixels
above the table's bottom.
"""
import argparse
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import table_harness as th  # noqa: E402

check = th.check

NO_GAME = 0
CONTINUE = 201
CLOSING_PICTURE = 1504
# The seat-1 plate is the left seat's first picture, seat 2's the right seat's (the fourth).
SKAT_PLATES = {1: 1, 2: 3}  # Skat seat: the harness's plate number (the four-seat seat)
# The side column of the status bar by table size (the corner's width beside it).
SIDE_COLUMN = {0: 114, 1: 0, 2: 124}


def item(state, number):
    v = state[f"skitem{number}"]
    return {"shown": v[0], "enabled": v[1], "rect": v[3:7]}


def closing_rect(harness, width, height):
    """The closing picture centred horizontally, its bottom 6 pixels above the table's."""
    rows = harness.picture(CLOSING_PICTURE)
    w, h = len(rows[0]), len(rows)
    left = (width - w) // 2
    return [left, height - 6 - h, left + w, height - 6]


class Run:
    def __init__(self, harness):
        self.h = harness

    def open_skat(self):
        th.choose_new_game(self.h, "Skat")
        state = self.h.wait(lambda s: "skat" in s, "the Skat table")
        check(state["skat"][0] == NO_GAME, f"the Skat table opens with no game (phase {state['skat'][0]})")

    def size(self, size):
        """Table size S as the View dialog sets it, the Skat table drawn at it."""
        self.h.send("size", size)
        return self.h.wait(lambda s: "skat" in s and s["size"][0] == size, f"the Skat table at size {size}")

    def check_size(self, size):
        state = self.size(size)
        origin, client = state["origin"], state["client"]
        width, height = th.PANE_SIZES[size]
        print(f"size {size}: client {client[2]} x {client[3]} at {origin}", flush=True)
        check(client[2] == width and client[3] in (height, height + 1),
              f"size {size}: the window's client area is {client[2]} x {client[3]}, the pane {width} x {height}")
        screen = self.h.screenshot()
        state = self.h.state()

        # Status bar and corner: their pictures, the texts and the game count, the clock in
        # their boxes.
        bar, corner, clock = state["statusbar"], state["corner"], state["clock"]
        check(bar[0] == 0 and bar[2] == width and 0 < bar[1] < bar[3] <= height, f"size {size}: status bar at {bar}")
        check(corner[2] == width and corner[1] == 0, f"size {size}: corner at {corner}")
        texts = [state[f"text{i}"] for i in (1, 2, 3)]
        count_end = bar[2] - SIDE_COLUMN[size] - 5
        boxes = [[t[0] - 1, t[1], t[2] + 1, t[3]] for t in texts] + [[count_end - 160, bar[1], count_end + 1, bar[3]]]
        ink = th.compare_picture(screen, origin, self.h.picture(th.STATUS_BAR_IDS[size]), bar[0], bar[1],
                                 [corner], f"size {size} status bar", boxes)
        check(ink[3] > 0, f"size {size}: no game count left of {count_end} on the status bar")
        ink = th.compare_picture(screen, origin, self.h.picture(th.CORNER_ID), corner[0], corner[1], [],
                                 f"size {size} corner", [clock])

        # The opponents' plates with their names.
        ids = th.WIDE_PLATE_IDS if size >= 2 else th.PLATE_IDS
        plates = []
        for seat, four in SKAT_PLATES.items():
            plate = state[f"plate{four}"]
            plates.append(plate)
            inner = [plate[0] + 1, plate[1] + 1, plate[2] - 1, plate[3] - 1]
            ink = th.compare_picture(screen, origin, self.h.picture(ids[four]), plate[0], plate[1], [],
                                     f"size {size} seat {seat}'s plate", [inner])
            check(ink[0] > 0, f"size {size}: the name of seat {seat} shows no ink on its plate {plate}")

        # Continue, centred over the closing picture.
        closing = closing_rect(self.h, width, height)
        go = item(state, CONTINUE)
        check(go["shown"] and go["enabled"], f"size {size}: Continue is offered ({go})")
        r = go["rect"]
        check(abs((r[0] + r[2]) - (closing[0] + closing[2])) <= 2 and th.inside(closing, r[0], r[1])
              and th.inside(closing, r[2] - 1, r[3] - 1),
              f"size {size}: Continue at {r} is not centred over the closing picture at {closing}")

        # The backdrop everywhere else above the hand's rows: no plate of a fourth seat, no
        # control where none is shown.
        play = state["skplay"]
        hand = [0, play[3], width, height + 1]
        shown = [item(state, n)["rect"] for n in range(201, 216) if f"skitem{n}" in state and item(state, n)["shown"]]
        own_plate = state["plate0"]  # the human's plate, drawn or not
        skip = [bar, corner, hand, closing, own_plate] + plates + shown
        if state["box"][0]:
            skip.append(state["box"][2:6])
        th.compare_picture(screen, origin, self.h.picture(state["background"][0]), 0, 0, skip,
                           f"size {size} backdrop")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--wine", required=True)
    parser.add_argument("--program", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--pictures", required=True)
    parser.add_argument("--screen", help="a virtual screen, Wine prefix and program folder of its own")
    args = parser.parse_args()
    th.prepare_work(args)
    os.environ.setdefault("SCHAFKOPF_HARNESS_TICK", "25")
    started = time.time()
    with th.own_run(args, args.screen):
        harness = th.Harness(args)
        try:
            harness.wait(lambda s: "schafkopf" in s, "the table", timeout=120)
            th.answer_startup_notes(harness)
            run = Run(harness)
            run.open_skat()
            for size in (0, 1, 2):
                run.check_size(size)
        finally:
            harness.close()
    print(f"{time.time() - started:.0f} seconds", flush=True)
    th.report_checks()


if __name__ == "__main__":
    main()
