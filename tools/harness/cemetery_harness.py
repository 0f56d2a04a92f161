#!/usr/bin/env python3
"""Going broke in a room of the pub, by real X input on the harness program, at the three table
sizes in one program start.

First, with a capital of 0.05, the host at room 3's door refuses the entry and says why: the
capital against the room's lowest stake. At each size: a new story, room 2 entered per point through the Entry dialog, the story's cash
put below zero (a player whose money has run out), a deal and Game > Give Up. The table shows
the game's bill alone, every text of it readable on the screen, and nothing opens over it
until the player goes on from it by a right click. Then the cemetery ("Cemetery", the broke player's
clip) opens over the table; after its OK the
table is in phase 9 and the foyer's three pictures fill the table window's whole client area
with their own pixels (its controls, gauges and texts apart): no pixel of the room's table is
left. Between the sizes File > Close and File > New give a new table window with a new foyer.
Every screenshot stays in the work folder (shot*.png), among them the bill and the foyer after
the cemetery.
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


REFUSAL_REASON, BACK = 162, 2  # the Entry dialog's reason under the host, and its Back
ROOM_3 = 259  # the door of room 3: stakes from 0.10 per point at the Schafkopf table
REFUSED_CASH = 5  # 0.05: short of room 3's lowest stake, not broke


def foyer_steady(harness, what, seconds=2.0):
    """After the door's dialog the foyer takes the input back (a clip of its own may take it
    for a moment first): the table window active for a while before the next click."""
    end = time.time() + 30
    since = None
    while time.time() < end:
        state = harness.state()
        if state and state["focused"][3] == 2 and state["tablephase"][0] == 7:
            since = since or time.time()
            if time.time() - since >= seconds:
                return
        else:
            since = None
        time.sleep(harness.poll)
    check(False, f"{what}: the foyer does not take the input back after the Entry dialog")


def entry_over_main_window(harness, d, what):
    """The Entry dialog stands whole over the program's window, centred on it (also at the small
    table, whose window is the smallest)."""
    main = next(([int(v) for v in f[2].split()] for f in bh.windows(harness) if f[0] == "main"), None)
    if not check(main is not None, f"{what}: the program's window is published"):
        return
    box = d["rect"]
    inside = main[0] <= box[0] and box[2] <= main[2] and main[1] <= box[1] and box[3] <= main[3]
    centred = abs((box[0] + box[2]) - (main[0] + main[2])) <= 2 and abs((box[1] + box[3]) - (main[1] + main[3])) <= 2
    check(inside and centred, f"{what}: the Entry dialog {box} is not whole and centred over the window {main}")


def refused_for_capital(harness, what):
    """With a capital of 0.05 the host at room 3's door refuses the entry and says why under
    his "No entry": the capital against the room's lowest stake as the dialog shows it. The
    capital is given back and Back leaves the door."""
    cash = harness.state()["cash"]
    harness.send("cash", REFUSED_CASH)
    ph.click_control(harness, eh.in_foyer(harness, what), ROOM_3)
    d = eh.dialog(harness, "Entry", f"{what}: the Entry dialog of room 3")
    entry_over_main_window(harness, d, what)
    lowest = float(d["items"][eh.LOWEST]["text"])
    check(lowest * 100 > REFUSED_CASH, f"{what}: room 3's lowest stake {lowest} is within the capital")
    eh.click_item(harness, d, eh.ENTRANCE)
    d = eh.dialog(harness, "Entry", f"{what}: the reason of the refusal",
                  lambda d: REFUSAL_REASON in d["items"] and d["items"][REFUSAL_REASON]["text"].strip())
    reason = d["items"][REFUSAL_REASON]["text"]
    check(f"capital of {REFUSED_CASH / 100:.2f}" in reason and f"lowest stake of {lowest:.2f}" in reason,
          f"{what}: the refusal says {reason!r}, not the capital of {REFUSED_CASH / 100:.2f} against the "
          f"lowest stake of {lowest:.2f}")
    # The host and his "No entry" after the head-shake clip, to be looked at.
    ph.screenshot_without_movies(harness, what)
    print(f"{what}: the host refuses: {reason} (shot{harness.shots}.png)", flush=True)
    harness.send("cash", cash[0] * 10 + cash[1])
    eh.click_item(harness, d, BACK)
    eh.closed(harness, "Entry", what)
    foyer_steady(harness, what)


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


def cemetery_window(harness):
    return ph.find_window(harness, lambda w: w["title"] == "Cemetery")


def bill_ink(shot, origin, boxes):
    """The text boxes of the bill in which the screenshot shows no dark ink: a box the
    cemetery (or anything else) covers shows its own pixels there."""
    bare = []
    for box in boxes:
        dark = 0
        for y in range(max(box[1], 0), box[3]):
            for x in range(max(box[0], 0), box[2]):
                r, g, b = shot.at(origin[0] + x, origin[1] + y)
                dark += r + g + b < 200
        if dark == 0:
            bare.append(box)
    return bare


def bill_boxes(harness, since, closing):
    """The boxes of the texts the table drew into its closing picture after the paint count."""
    return [box for text, box in ph.drawn_texts(harness) if text.strip() and th.intersects(box, closing)
            and box[2] <= closing[2] and box[3] <= closing[3]][-12:]


def give_up_broke(harness, what):
    """A deal given up with the cash below zero: the bill stays up alone to be read, Return
    goes on from it, and then the cemetery opens over the table."""
    bh.start_deal(harness, 5, 0)
    paints = harness.wait(lambda s: True, "the table")["paints"][0]
    bh.choose_menu_item(harness, MENU_GIVE_UP)
    end = time.time() + 60
    state = None
    while time.time() < end:
        state = harness.state()
        if cemetery_window(harness) or (state and state["phase"][0] == 4 and state["waitdepth"][0] == 0):
            break
        for button in bh.ok_buttons(harness):
            bh.answer_ok(harness, button, f"{what}: giving up")
        time.sleep(harness.poll)
    harness.wait_texts()
    # The player reads the bill: for a while nothing opens over it.
    time.sleep(3.0)
    check(not cemetery_window(harness), f"{what}: the cemetery opened over the bill before it was read")
    state = harness.wait(lambda s: True, "the table")
    check(state["phase"][0] == 4, f"{what}: the bill of the ruinous game is not up (phase {state['phase'][0]})")
    bill = bill_texts(harness, paints, state["closing"])
    check(bill, f"{what}: no bill drawn in {state['closing']}")
    print(f"{what}: the bill: {bill[:6]}", flush=True)
    shot = harness.screenshot()  # the bill alone, kept
    bare = bill_ink(shot, state["origin"], bill_boxes(harness, paints, state["closing"]))
    check(not bare, f"{what}: the bill's texts in {bare} are not readable on the screen")
    # A right click on the table goes on from a bill, as it deals anew after any other.
    x, y = th.centre(state["closing"])
    harness.click(state["origin"][0] + x, state["origin"][1] + y, button=3)
    seen = None
    end = time.time() + 60
    while time.time() < end and not seen:
        seen = cemetery_window(harness)
        time.sleep(harness.poll)
    check(seen is not None, f"{what}: no cemetery after the bill of going broke")
    if not seen:
        return None
    harness.wait(lambda s: ph.starts_of(s, BROKE_CLIP), f"{what}: the broke player's clip", timeout=30)
    time.sleep(1.0)
    for _ in range(20):
        window = cemetery_window(harness)
        if not window:
            break
        ph.click_button_of(harness, window, "OK")
        time.sleep(1.5)
    check(not cemetery_window(harness), f"{what}: the cemetery stays open")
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
        # The rows of the client area below the pictures repeat their last row: nothing of the
        # table (the hand's lower edge) shows under the foyer.
        if rect is not upper:
            last = [harness.picture(picture_id)[-1]]
            for y in range(rect[3], client[3]):
                th.compare_picture(shot, state["origin"], last, rect[0], y, skip,
                                   f"{what}: row {y} under picture {picture_id}")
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
        if not i:
            refused_for_capital(harness, what)
        enter_room(harness, what)
        # A new player's settings: animation on, the cards at their own pace.
        harness.send_all([("anim", 1), ("putaway", 0), ("cash", -10)])
        if give_up_broke(harness, what):
            no_table_left(harness, size, what)


def main():
    parser = ph.story_arguments(__doc__)
    parser.add_argument("--sizes", type=int, nargs="+", default=[1, 0, 2])
    args = parser.parse_args()
    ph.run_story_program(args, lambda harness: run(harness, args.sizes))


if __name__ == "__main__":
    main()
