#!/usr/bin/env python3
"""What a player sees of the cards, checked pixel for pixel against what the controller holds.

The real-input runs hand this module a screenshot (table_harness.Screen), the table's client
origin on the screen and what the program published: the cards a seat holds with the places
the table laid out for them, the trick's cards with their places, the selected card. Every
card the seat holds must be drawn whole at its place: the place is a whole card's shape (a
face as tall as the deck's cards are for that width), and the pixels are the build's own
rendered bitmap of that card (its own picture; nothing else drawn over it), with the inverting
frame only on the card that is selected now. A place that holds no card shows none, and the
trick shows exactly the trick's cards. The side windows and dialogs must lie inside the main
window's screen area (a player's open cards, too large for it, beside it clear of the hand).

Each check answers a list of findings (empty when all is well), so that a run can say after
which step what went wrong and go on looking at the rest.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import table_harness as th  # noqa: E402

# The build's card picture sets by first picture id (tools/generate/make_card_pictures.py).
CARD_SETS = (1100, 1000, 2000, 1200, 2200)
# The deck's cards are 144 x 224 units: a whole face is 14/9 as tall as it is wide.
CARD_WIDTH_UNITS, CARD_HEIGHT_UNITS = 9, 14
WHITE = (255, 255, 255)
# A place that holds no card may show the table, not a card's white face.
EMPTY_WHITE_SHARE = 0.15
SELECTION_FRAME = 3  # the selected card's inverting frame, in pixels


def picture_code(card):
    """A card code in the engine's rank order (7, 8, 9, Unter, Ober, King, 10, Ace) as the
    deck's picture index (natural order: 7, 8, 9, 10, Unter, Ober, King, Ace)."""
    return th.picture_code(card)


def whole_height(width):
    """The height of a whole card face of this width."""
    return width * CARD_HEIGHT_UNITS / CARD_WIDTH_UNITS


def is_whole_shape(width, height):
    return width > 0 and abs(height - whole_height(width)) <= 2


class CardPictures:
    """The build's rendered card bitmaps of the deck the program draws (a folder of <id>.bmp),
    as rows of RGB bytes, read once each."""

    def __init__(self, folder):
        self.folder = folder
        self.rows = {}
        self.sizes = {}
        for first in CARD_SETS:
            path = os.path.join(folder, f"{first + 1}.bmp")
            if os.path.exists(path):
                picture = th.read_bmp(path)
                self.sizes[first] = (len(picture[0]), len(picture))

    def set_for(self, width, height):
        """The first picture id of the set whose pictures are width x height, or None."""
        for first, size in self.sizes.items():
            if size == (width, height):
                return first
        return None

    def picture(self, first, card):
        """The rows (bytes, RGB) of the card's picture in the set."""
        picture_id = first + picture_code(card)
        if picture_id not in self.rows:
            rows = th.read_bmp(os.path.join(self.folder, f"{picture_id}.bmp"))
            self.rows[picture_id] = [bytes(c for pixel in row for c in pixel) for row in rows]
        return self.rows[picture_id]


def screen_row(screen, x, y, width):
    start = 3 * (y * screen.width + x)
    return screen.raw[start:start + 3 * width]


def written(seen):
    """A pixel of an announcement's word written over a card: red on a white ground (the word's
    smoothed edge blends the two). Black or grey ink is not: a word in black reads as a part of
    the card's own print."""
    r, g, b = seen
    return r >= 190 and g <= r and abs(g - b) <= 8


def is_word_red(seen):
    r, g, b = seen
    return r >= 150 and g <= 80 and b <= 80


def word_pixels(screen, origin, rect, card, pictures):
    """How many pixels of the card at rect show an announcement's red where its picture has
    none (0 where no picture of the build fits the place)."""
    left, top, right, bottom = rect[:4]
    first = pictures.set_for(right - left, bottom - top)
    if first is None:
        return 0
    expected = pictures.picture(first, card)
    count = 0
    for y in range(bottom - top):
        shown = screen_row(screen, origin[0] + left, origin[1] + top + y, right - left)
        want = expected[y]
        count += sum(1 for x in range(right - left)
                     if is_word_red(tuple(shown[3 * x:3 * x + 3])) and not is_word_red(tuple(want[3 * x:3 * x + 3])))
    return count


def card_findings(screen, origin, rect, card, pictures, selected=False, what="card", inked=False):
    """A card drawn whole at the place rect (client coordinates): the place has a whole card's
    shape, a picture set of the build has that size, and the screen shows that picture of this
    card there, pixel for pixel (inverted along the frame when the card is selected). inked: a
    word may be written over the card (a Doppelkopf announcement on the card of the seat that
    made it), in red on white: those pixels count as the card's, black or grey ones do not."""
    left, top, right, bottom = rect[:4]
    width, height = right - left, bottom - top
    findings = []
    if not is_whole_shape(width, height):
        findings.append(f"{what} {card}: the place {list(rect[:4])} is {width} x {height}, not a whole card "
                        f"(a face {width} wide is {whole_height(width):.0f} tall)")
    first = pictures.set_for(width, height)
    if first is None:
        return findings + [f"{what} {card}: no picture set of the build is {width} x {height}"]
    expected = pictures.picture(first, card)
    x0, y0 = origin[0] + left, origin[1] + top
    if x0 < 0 or y0 < 0 or x0 + width > screen.width or y0 + height > screen.height:
        return findings + [f"{what} {card}: the place {list(rect[:4])} lies outside the screen"]
    wrong = 0
    frame = SELECTION_FRAME if selected else 0
    for y in range(height):
        shown = screen_row(screen, x0, y0 + y, width)
        want = expected[y]
        if not frame and shown == want:
            continue
        for x in range(width):
            pixel = tuple(want[3 * x:3 * x + 3])
            if frame and (x < frame or y < frame or x >= width - frame or y >= height - frame):
                pixel = tuple(255 - c for c in pixel)
            seen = tuple(shown[3 * x:3 * x + 3])
            if seen != pixel and not (inked and written(seen)):
                wrong += 1
    if wrong:
        state = "selected " if selected else ""
        findings.append(f"{what} {card}: {wrong} of {width * height} pixels at {list(rect[:4])} are not the "
                        f"{state}picture {first + picture_code(card)}")
    return findings


def empty_findings(screen, origin, rect, what="place"):
    """A place that holds no card: no card face drawn there (a face is mostly white)."""
    left, top, right, bottom = rect[:4]
    width, height = right - left, bottom - top
    if width <= 0 or height <= 0:
        return []
    white = 0
    for y in range(height):
        row = screen_row(screen, origin[0] + left, origin[1] + top + y, width)
        white += sum(1 for x in range(width) if row[3 * x:3 * x + 3] == b"\xff\xff\xff")
    if white > EMPTY_WHITE_SHARE * width * height:
        return [f"{what} {list(rect[:4])} holds no card, but {100 * white // (width * height)} % of it is "
                f"a card's white face"]
    return []


def hand_findings(screen, origin, hand, places, pictures, selection=None, what="hand"):
    """Every card the seat holds drawn whole at its place; no card at a place that holds none.
    hand: the card codes by place (0 or 33 for an empty place); places: the places' rectangles;
    selection: (card, rect) of the selected card, or None."""
    findings = []
    for index, (card, rect) in enumerate(zip(hand, places)):
        if rect[2] <= rect[0]:
            continue
        if 1 <= card <= 32:
            selected = bool(selection) and selection[0] == card and list(selection[1][:4]) == list(rect[:4])
            findings += card_findings(screen, origin, rect, card, pictures, selected, f"{what} place {index}:")
        else:
            findings += empty_findings(screen, origin, rect, f"{what} place {index}")
    return findings


def is_face_light(colour):
    """A light pixel of a card's face (its white ground or the pale parts of its picture)."""
    return min(colour) >= 180


# A place that shows a card: at least this share of it is a card's light face.
CARD_LIGHT_SHARE = 0.3


def light_share(screen, origin, rect):
    left, top, right, bottom = rect[:4]
    total = light = 0
    for y in range(top, bottom, 2):
        for x in range(left, right, 2):
            total += 1
            light += is_face_light(screen.at(origin[0] + x, origin[1] + y))
    return light / total if total else 0.0


def hand_closed_findings(screen, origin, places, held, what="hand"):
    """The row of cards closed up, no hole where a card left: the held cards fill the first
    places of the hand's layout (its rows from the left) and the places after them are empty.
    places: the layout's places in client coordinates, in order; held: how many cards the
    seat holds."""
    findings = []
    for index, rect in enumerate(places):
        if rect[2] <= rect[0] or rect[3] <= rect[1]:
            continue
        if index < held:
            share = light_share(screen, origin, rect)
            if share < CARD_LIGHT_SHARE:
                findings.append(f"{what}: place {index} {list(rect[:4])} shows no card ({100 * share:.0f} % a "
                                f"card's face), but the seat holds {held} cards: the row has a hole")
        else:
            findings += empty_findings(screen, origin, rect, f"{what}: place {index} after the {held} cards held")
    return findings


def trick_findings(screen, origin, trick, places, pictures, what="trick", inked=()):
    """The trick shows exactly its cards: each seat's card whole at the seat's place, nothing at
    the place of a seat that has not played. trick: the cards by seat; places: the seats'
    places; inked: the seats whose card may carry a word written over it."""
    findings = []
    for seat, (card, rect) in enumerate(zip(trick, places)):
        if rect is None:
            continue
        if 1 <= card <= 32:
            findings += card_findings(screen, origin, rect, card, pictures, False, f"{what} seat {seat}:",
                                      seat in inked)
        else:
            findings += empty_findings(screen, origin, rect, f"{what} seat {seat}")
    return findings


def inside(outer, inner):
    return outer[0] <= inner[0] and outer[1] <= inner[1] and inner[2] <= outer[2] and inner[3] <= outer[3]


def main_rect(work):
    """The main window's screen rectangle from the harness program's windows.txt, or None."""
    try:
        with open(os.path.join(work, "windows.txt"), encoding="cp1252", errors="replace") as f:
            for line in f:
                fields = line.rstrip("\n").split("\t")
                if fields[0] == "main" and len(fields) > 2:
                    return [int(v) for v in fields[2].split()]
    except OSError:
        pass
    return None


# The windows of a player's open cards, seats 1 to 3.
OPEN_CARDS_SLOTS = (4, 5, 14)


def side_window_place_finding(slot, rect, main, hand):
    """What is wrong with the screen place rect of the program's window in slot (-1: a
    dialog), or None: it lies inside the main window's screen area, where the player looks. A
    side window that over the smaller tables could not keep off the plates, the trick and the
    hand (a player's open cards, the score sheets) goes beside the main window where the
    screen has room, but never over the hand (hand: the places of the human's cards on the
    screen); a dialog always lies inside."""
    if inside(main, rect):
        return None
    if slot < 0:
        return f"at {rect}, outside the main window {main}"
    if hand and not any(th.intersects(rect, card) for card in hand):
        return None
    return f"at {rect}, outside the main window {main} and over the hand {hand}"


def window_findings(view, main, hand=(), what="window"):
    """Every shown side window and dialog of the program lies inside the main window's screen
    area, or, a player's open cards, beside it clear of the hand (view:
    table_harness.read_windows; main: the main window's rectangle; hand: the places of the
    human's cards on the screen)."""
    findings = []
    if not view or not main:
        return findings
    for window in view["windows"]:
        if window["kind"] in ("#32768", "tooltips_class32"):
            continue
        rect = window["rect"]
        if rect[2] <= rect[0] or rect[3] <= rect[1]:
            continue
        finding = side_window_place_finding(window["slot"], rect, main, hand)
        if finding:
            findings.append(f'{what} "{window["title"]}" ({window["kind"]}, slot {window["slot"]}) {finding}')
    return findings


# ---- the seats' plates and the turn mark ---------------------------------------------------------

# A plate is found at its place when all but this share of its rim shows the plate's picture.
PLATE_RIM_SHARE = 0.03
# A name on a plate: at least this many pixels inside the rim differ from the bare plate.
PLATE_INK = 12
# A square of the table's green on a plate: a turn mark's ground (16 x 16) left there, or the
# cloth drawn over a part of it, is far more than a stray pixel of a name's edge.
PLATE_CLOTH = 24
# The turn mark is drawn at a place where this share of its picture is on the screen, and is
# not drawn where less than the lower share is.
MARK_DRAWN_SHARE = 0.9
MARK_GONE_SHARE = 0.6


def plate_findings(screen, origin, rect, picture, what="plate", skip=()):
    """A seat's plate as a player reads it: the plate's picture at its place (its rim of one
    pixel whole: nothing drawn over it, no piece of another plate or of the cloth) and a text
    on it (ink inside the rim, where an empty plate shows its bare picture). rect: the plate
    in client coordinates; picture: rows of RGB tuples; skip: rectangles another window covers."""
    left, top = rect[0], rect[1]
    height, width = len(picture), len(picture[0])
    rim = rim_wrong = ink = 0
    for y in range(height):
        for x in range(width):
            cx, cy = left + x, top + y
            if any(th.inside(r, cx, cy) for r in skip):
                continue
            edge = x == 0 or y == 0 or x == width - 1 or y == height - 1
            same = screen.at(origin[0] + cx, origin[1] + cy) == picture[y][x]
            if edge:
                rim += 1
                rim_wrong += not same
            elif not same:
                ink += 1
    findings = []
    # A plate that is there (most of its rim) with a square of the table's green on it.
    green = cloth_on_plate(screen, origin, rect, picture, skip) if rim_wrong <= rim // 2 else 0
    if green >= PLATE_CLOTH:
        findings.append(f"{what} at {list(rect[:4])}: {green} pixels of the table's green lie on it (a turn "
                        f"mark's ground or the cloth drawn over a part of the plate)")
    elif rim and rim_wrong > PLATE_RIM_SHARE * rim:
        findings.append(f"{what} at {list(rect[:4])}: {rim_wrong} of {rim} pixels of its rim are not the plate's "
                        f"picture (the plate is gone or drawn over)")
    elif ink < PLATE_INK and not skip:
        findings.append(f"{what} at {list(rect[:4])} shows no name ({ink} pixels of text)")
    return findings


def is_cloth_green(colour):
    """The table's green (its cloth, the ground of the turn mark's square, the oval's lighter
    tone): nothing of a plate or a name is drawn in it, and a card's leaves are of other
    greens."""
    r, g, b = colour
    return r <= 30 and 90 <= g <= 130 and 40 <= b <= 80


# The table picture's oval: the cloth (1, 100, 50) lightened by 18 (tools/generate/make_table_pictures.py).
OVAL_GREEN = (19, 118, 68)


def oval_below_bar_findings(screen, origin, bar, client, skip=(), what="the table's oval"):
    """No pixel of the table's oval from the status bar's top down to the client's bottom: the
    bar and the hand's panel below it show the bar and plain cloth, never the oval's edge.
    bar, client: client rectangles; skip: places (cards, windows) whose pixels are not looked at."""
    if not bar or bar[3] <= bar[1]:
        return []
    leaked, tone = [], bytes(OVAL_GREEN)
    for y in range(bar[1], client[3]):
        start = 3 * ((origin[1] + y) * screen.width + origin[0] + client[0])
        row = bytes(screen.raw[start:start + 3 * (client[2] - client[0])])
        at = row.find(tone)
        while at >= 0:
            x = client[0] + at // 3
            if at % 3 == 0 and not any(th.inside(r, x, y) for r in skip):
                leaked.append((x, y))
            at = row.find(tone, at + 1)
    if not leaked:
        return []
    xs, ys = [x for x, _ in leaked], [y for _, y in leaked]
    return [f"{what}: {len(leaked)} pixels of the oval lie below the status bar's top (y {bar[1]}) at "
            f"x {min(xs)}-{max(xs)}, y {min(ys)}-{max(ys)}"]


def cloth_on_plate(screen, origin, rect, picture, skip=()):
    """How many pixels of the plate show the table's green where the plate's picture has none."""
    left, top = rect[0], rect[1]
    count = 0
    for y, row in enumerate(picture):
        for x, colour in enumerate(row):
            cx, cy = left + x, top + y
            if is_cloth_green(colour) or any(th.inside(r, cx, cy) for r in skip):
                continue
            count += is_cloth_green(screen.at(origin[0] + cx, origin[1] + cy))
    return count


def picture_share(screen, origin, rect, picture):
    """The share of the picture's pixels that the screen shows at rect's top-left corner."""
    same = total = 0
    for y, row in enumerate(picture):
        for x, colour in enumerate(row):
            total += 1
            same += screen.at(origin[0] + rect[0] + x, origin[1] + rect[1] + y) == colour
    return same / total if total else 0.0


def turn_mark_findings(screen, origin, marks, to_move, icon, what="turn mark"):
    """The turn mark beside the plate of the seat to move and beside no other (to_move -1 or
    None: beside none, as while a trick waits). marks: each seat's mark place in client
    coordinates (an empty place where the seat has no mark); icon: the mark's picture."""
    findings = []
    for seat, rect in enumerate(marks):
        if not rect or rect[2] <= rect[0]:
            continue
        share = picture_share(screen, origin, rect, icon)
        if seat == to_move and share < MARK_DRAWN_SHARE:
            findings.append(f"{what}: seat {seat} is to move, but its mark at {list(rect[:4])} is not drawn "
                            f"({100 * share:.0f} % of it)")
        elif seat != to_move and share >= MARK_GONE_SHARE:
            findings.append(f"{what}: seat {seat} is not to move (seat {to_move} is), but its mark at "
                            f"{list(rect[:4])} is drawn")
    return findings


# ---- the score list ----------------------------------------------------------------------------


def score_text_findings(texts, what="score list"):
    """The texts of one painting of the score list as a player reads them: no two texts drawn
    over each other, the game lines' numbers in order from top to bottom one line apart, and
    no game's text running into the column beside it. texts: (box, text) in the window's
    client coordinates, box [left, top, right, bottom]."""
    findings = []
    boxes = [(b, t) for b, t in texts if t.strip() and b[2] > b[0] and b[3] > b[1]]
    for i, (a, ta) in enumerate(boxes):
        for b, tb in boxes[i + 1:]:
            # Overlap by more than a pixel each way: two texts drawn over each other.
            if min(a[2], b[2]) - max(a[0], b[0]) > 1 and min(a[3], b[3]) - max(a[1], b[1]) > 1:
                findings.append(f"{what}: {ta!r} at {a} and {tb!r} at {b} are drawn over each other")
    numbers = sorted(((b[1], int(t)) for b, t in boxes if t.isdigit() and b[0] < 30), key=lambda n: n[0])
    values = [n for _, n in numbers]
    if values and values != list(range(values[0], values[0] + len(values))):
        findings.append(f"{what}: the game lines read {values} from top to bottom")
    return findings


# ---- the bill at a game's end ---------------------------------------------------------------------

# The bill is found uncovered when all but this share of its rim shows the closing picture.
BILL_RIM_SHARE = 0.02
BILL_RIM = 3  # pixels of the closing picture's edge that no text of the bill reaches


def bill_findings(screen, origin, rect, picture, view, skip=(), what="the bill"):
    """The bill at a game's end as a player reads it: no window of the program (a claimer's open
    cards) lies over it, and its rim shows the closing picture all round, nothing drawn over a
    corner. rect: the closing picture's place in client coordinates; picture: its rows of RGB
    tuples; view: table_harness.read_windows; skip: rectangles of the table's own controls on it
    (New Deal, Continue), in client coordinates."""
    findings = []
    left, top = rect[0], rect[1]
    on_screen = [left + origin[0], top + origin[1], rect[2] + origin[0], rect[3] + origin[1]]
    for window in (view or {"windows": []})["windows"]:
        if window["kind"] != "#32770" or window["slot"] in (0, 16):
            continue
        if th.intersects(window["rect"], on_screen):
            findings.append(f'{what} at {on_screen} lies under the window "{window["title"]}" (slot '
                            f'{window["slot"]}) at {window["rect"]}')
    height, width = len(picture), len(picture[0])
    rim = wrong = 0
    corner = None
    for y in range(height):
        for x in range(width):
            if BILL_RIM <= x < width - BILL_RIM and BILL_RIM <= y < height - BILL_RIM:
                continue
            cx, cy = left + x, top + y
            if any(th.inside(r, cx, cy) for r in skip):
                continue
            rim += 1
            if screen.at(origin[0] + cx, origin[1] + cy) != picture[y][x]:
                wrong += 1
                corner = corner or [cx, cy]
    if rim and wrong > BILL_RIM_SHARE * rim:
        findings.append(f"{what} at {list(rect[:4])}: {wrong} of {rim} pixels of its rim are not the closing "
                        f"picture (first at {corner}): something is drawn over it")
    return findings
