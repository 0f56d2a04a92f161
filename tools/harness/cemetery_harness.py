#!/usr/bin/env python3
"""Going broke in a room of the pub, by real X input on the harness program, at the three table
sizes in one program start.

At each size: a new story, room 2 entered per point through the Entry dialog, the story's cash
put below zero (a player whose money has run out), a deal and Game > Give Up. The table shows
the game's bill first: the closing picture with the bill is drawn before the cemetery opens.
Then the cemetery ("Cemetery", the broke player's clip) opens over the table; after its OK the
table is in phase 9 and the foyer's three pictures fill the table window's whole client area
with their own pixels (its controls, gauges and texts apart): no pixel of the room's table is
left. Between the sizes File > Close and File > New give a new table window with a new foyer.
Every screenshot stays in the work folder (shot*.png), among them the bill under the cemetery
and the foyer after it.
"""
import os
import time

import bidding_harness as bh
import evening_harness as eh
import pub_harness as ph
import table_harness as th

check = th.check

MENU_GIVE_UP = 409
BROKE_CLIP = 54  # the cemetery's clip of a player who went broke
BILL_PICTURE = 3206  # the winners' bill on the closing picture


def enter_room(harness, what):
    """Room 2 per point at 0,05, entered by the Entry dialog's Entrance."""
    d = eh.open_entry(harness, what)
    eh.type_into(harness, d, eh.WAGER, "0,05")
    eh.entrance(harness, what)
    return harness.wait_twice(lambda s: s["tablephase"][0] == 0, f"{what}: the room's table")


def bill_texts(harness, since, closing):
    """The texts the table drew into its closing picture in a paint after the count since."""
    found = []
    try:
        with open(os.path.join(harness.args.work, "texts.txt"), encoding="cp1252", errors="replace") as f:
            lines = f.read().split("\n")
    except OSError:
        return found
    for line in lines:
        fields = line.split("\t")  # number, slot, paint count, box, text
        if len(fields) >= 5 and fields[1] == "0" and int(fields[2]) > since:
            box = [int(v) for v in fields[3].split()]
            if th.intersects(box, closing) and fields[4].strip():
                found.append(fields[4])
    return found


def give_up_broke(harness, what):
    """A deal given up with the cash below zero: the bill, then the cemetery over the table."""
    bh.start_deal(harness, 5, 0, delay=0)
    paints = harness.wait(lambda s: True, "the table")["paints"][0]
    bh.choose_menu_item(harness, MENU_GIVE_UP)
    seen = None
    end = time.time() + 60
    while time.time() < end and not seen:
        cemetery = ph.find_window(harness, lambda w: w["title"] == "Cemetery")
        if cemetery:
            seen = cemetery
            break
        for button in bh.ok_buttons(harness):
            bh.answer_ok(harness, button, f"{what}: giving up")
        time.sleep(harness.poll)
    check(seen is not None, f"{what}: no cemetery after going broke")
    if not seen:
        return None
    state = harness.wait(lambda s: True, "the table")
    check(state["phase"][0] == 4, f"{what}: the cemetery opened in phase {state['phase'][0]}, not over the bill")
    harness.wait_texts()
    bill = bill_texts(harness, paints, state["closing"])
    check(bill, f"{what}: the cemetery opened before the bill was drawn in {state['closing']}")
    print(f"{what}: the bill under the cemetery: {bill[:6]}", flush=True)
    harness.screenshot()  # the bill under the cemetery, kept
    harness.wait(lambda s: ph.starts_of(s, BROKE_CLIP), f"{what}: the broke player's clip", timeout=30)
    time.sleep(1.0)
    for _ in range(20):
        window = ph.find_window(harness, lambda w: w["title"] == "Cemetery")
        if not window:
            break
        ph.click_button_of(harness, window, "OK")
        time.sleep(1.5)
    check(not ph.find_window(harness, lambda w: w["title"] == "Cemetery"), f"{what}: the cemetery stays open")
    return harness.wait_twice(lambda s: s["tablephase"][0] == 9, f"{what}: phase 9 after the cemetery", timeout=30)


def no_table_left(harness, size, what):
    """The foyer's pictures with their own pixels over the whole client area, the controls,
    the gauges and the texts drawn on the right picture apart."""
    state = harness.wait_twice(lambda s: s["tablephase"][0] == 9 and "upper" in s, f"{what}: the foyer")
    client = state["client"]
    upper, right, lower = state["upper"], state["right"], state["lower"]
    bottom = client[3] - 1
    check(upper[:2] == [0, 0] and lower[1] == upper[3] and lower[3] == bottom and right[2] == client[2] and
          right[3] == bottom, f"{what}: the foyer's pictures {upper} {right} {lower} do not fill {client}")
    harness.wait_texts()
    shot = ph.screenshot_without_movies(harness, what)
    rects = [ph.ctl(state, n)["rect"] for n in ph.CONTROLS + [ph.CAPITAL]]
    skip = rects + [ph.ctl(state, ph.CLOCK)["rect"], state["panelgauges"]]
    ink = [box for text, box in ph.drawn_texts(harness) if th.intersects(box, right)]
    for picture_id, rect in zip(ph.FOYER[size], (upper, right, lower)):
        if rect is right and state["english"][0]:
            picture_id += 10000
        th.compare_picture(shot, state["origin"], harness.picture(picture_id), rect[0], rect[1], skip,
                           f"{what}: picture {picture_id} after the cemetery", ink)
    for n in ph.CONTROLS:
        c = ph.ctl(state, n)
        check(c["shown"] and not c["enabled"], f"{what}: control {n} shown {c['shown']} enabled {c['enabled']}")


def run(harness, sizes):
    ph.intro(harness)
    for i, size in enumerate(sizes):
        what = f"size {size}"
        if i:
            ph.close_and_new(harness, what)
        harness.send("size", size)
        harness.wait(lambda s: s["size"][0] == size and s["tablephase"][0] == 7, f"{what}: the foyer")
        harness.send("newstory", 4242 + size)
        enter_room(harness, what)
        harness.send_all([("delay", 0), ("putaway", 0), ("cash", -10)])
        if give_up_broke(harness, what):
            no_table_left(harness, size, what)


def main():
    parser = ph.story_arguments(__doc__)
    parser.add_argument("--sizes", type=int, nargs="+", default=[1, 0, 2])
    args = parser.parse_args()
    ph.run_story_program(args, lambda harness: run(harness, args.sizes))


if __name__ == "__main__":
    main()
