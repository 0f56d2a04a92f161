#!/usr/bin/env python3
"""Draws the card table's pictures into 4-bit Windows bitmaps and writes the two resource
scripts that bind them.

The program's own pictures: 3142 the plain cloth (the table without table pictures), 3095 the
corner behind the game clock, 3096, 3097, 3098 the status bars of table sizes 1, 0 and 2 (each
as wide as its table), 3040 and 3041 the turn icons; of the four-player table 3007 the game
information plate and 3020 to 3023 the small suit marks (Diamonds, Hearts, Spades, Clubs), the
result panel's tables 3204 (extra points), 3205 (players) and 3206 (the winners' bill), the
Doppelkopf result panel's 3104 (extra points), 3105 (players), 3106 and 3108 (the bill, short
and long), and the marks 3210 and 3211 beside the own hand; the
seat-role badge 3010 (its strip, 90 x 17), 3011 and 3013 (the side markers, 5 x 9) and 3012
(the middle marker, 9 x 5); of the Skat table the owner-drawn controls: 3304 a button's face,
3305 a pressed button, 3306 a disabled button, 3310 a check box, 3309 a focused check box,
3307 a disabled check box, 3308 a checked box, and 3300 the panel the control groups stand on
(each drawn at its control's top-left corner and cut to the control, so each is larger than the
largest control of its kind; a check box's text starts 40 pixels in).

Persona library 0 (its pictures lie 10000 above their ids): name plates 1500 to 1503, the
player box 1505, the closing picture 1504 under New Deal, the bid box 1506 and the choice box
1507, the trick stacks of the four seats at the three table sizes (1534-1537,
1554-1557, 1574-1577), the backgrounds of room scenes 0 to 5 at the three sizes (1520,
1540, 1560 plus 100 per scene; 1320, 1340, 1360 for scene 5), and of the Skat table the skat
area 1508 (behind the two skat cards and the declaration) and the extra pictures 1538, 1558,
1578 of sizes 1, 0, 2 (the skat laid aside: two backs). Each background shows the room with
an empty chair at every opponent's place; 3 above it (1523, ...) the same room with the
motive's three opponents sitting on them (figure_pictures.py draws them, each motive's people
their own). The same library holds the pub's foyer of the room panel for the three
table sizes (upper 1402, right 1403, lower 1404, plus 20 and 40 for sizes 0 and 2; the English
right pictures, whose sign speaks English, 10000 above those) and the gauge frame 1405. No
picture holds pure black, the colour of the table's texts, so text can
be found on any of them.

Every figure library is made from the one picture list below, each in a cloth of its own,
so a picture added to the list reaches all of them. Each library also names its six motives
(strings 1000 + j, and 1010 + j for the English resources), says whether a motive seats the
opponents at the table's sides (1020 + j, "Y"), whether it brings its own table layout
(1030 + j; none here) and the sexes of its three figures (1040 + j; "3" either: a figure's
look is not tied to a sex, so no voice can contradict it). Library 0 (persona0.dll) holds the program's six
motives, library 1 (persona01.dll) the same scenes with the opponents at the sides.

Usage: make_table_pictures.py OUTDIR
Writes OUTDIR/table/<id>.bmp (with library 0's), OUTDIR/persona<n>/<id>.bmp, OUTDIR/table_pictures.rc,
OUTDIR/persona0.rc, OUTDIR/persona01.rc and OUTDIR/table_pictures.stamp; unchanged files are
left alone.
"""
import os
import struct
import sys

import entry_pictures
import figure_pictures
import pub_pictures

PERSONA_OFFSET = 10000

# Table sizes: size -> (width, height) of the pane.
TABLE_SIZES = {1: (636, 436), 0: (792, 556), 2: (1016, 724)}
SIZE_OFFSET = {1: 20, 0: 40, 2: 60}  # the background id's last two digits
SEATED_OFFSET = 3  # the background with the opponents seated lies this far above the empty one
STATUS_BAR = {1: (3096, 18), 0: (3097, 20), 2: (3098, 24)}

# Seat areas (elements 5 to 7: seats 1 left, 2 top, 3 right) and trick stacks (elements 0 to 3)
# as top, left, bottom, right per table size; the same values as the table's layout.
SEAT_AREAS = {
    1: [(28, 15, 227, 124), (8, 254, 143, 347), (50, 509, 234, 615)],
    0: [(43, 27, 283, 169), (19, 326, 183, 433), (49, 634, 303, 772)],
    2: [(88, 35, 396, 214), (49, 424, 272, 549), (94, 822, 428, 987)],
}
TRICK_STACKS = {
    1: [(239, 395, 252, 428), (236, 170, 252, 196), (158, 223, 188, 248), (170, 398, 182, 419)],
    0: [(318, 468, 333, 508), (314, 207, 333, 242), (208, 278, 221, 308), (224, 489, 238, 517)],
    2: [(461, 594, 483, 648), (451, 231, 479, 283), (299, 358, 314, 397), (316, 628, 335, 663)],
}
# The four seats' name plates as left, top, right, bottom per table size: the plain and the
# wide plate together, seat 0's moved up with the reduced taskbar. A word on a plate may reach
# PLATE_MARGIN pixels past either side; the figures keep clear of that, so a plate's word and
# the room beside it read the same whoever sits there.
PLATE_AREAS = {
    1: [(260, 215, 372, 254), (108, 51, 220, 80), (332, 10, 444, 39), (424, 53, 536, 82)],
    0: [(310, 295, 422, 334), (143, 87, 215, 116), (428, 38, 500, 67), (548, 86, 660, 115)],
    2: [(350, 445, 472, 494), (181, 147, 252, 176), (547, 84, 619, 113), (741, 144, 843, 173)],
}
PLATE_MARGIN = 12
# Trick stack of element e has id size offset + (1517, 1514, 1515, 1516)[e].
STACK_IDS = (1517, 1514, 1515, 1516)

# Cloth colours of room scenes 0 to 5.
SCENE_CLOTH = [(0, 100, 50), (30, 70, 120), (110, 35, 35), (95, 70, 40), (70, 72, 78), (20, 90, 90)]
# The program's motive names (the texts of strings 1274 to 1279).
MOTIVE_NAMES = ["Books", "Default", "Bay", "Forrest", "Mountain", "Desert"]
# Figure libraries: script name, cloth shift (added to every cloth colour), name suffix,
# side layout.
FIGURE_LIBRARIES = [("persona0.rc", (0, 0, 0), "", False), ("persona01.rc", (60, 20, -30), " (side)", True)]


def lighter(colour, amount):
    return tuple(min(255, c + amount) for c in colour)


class Picture:
    """A picture drawn with filled shapes: 4 bits a pixel while it holds at most 16 colours, 8
    bits (at most 256) beyond. clip (left, top, right, bottom), when set, bounds every shape."""

    def __init__(self, width, height, colour):
        self.width, self.height = width, height
        self.colours = [colour]
        self.rows = [bytearray([0]) * width for _ in range(height)]
        self.clip = None

    def index(self, colour):
        assert colour != (0, 0, 0), "pure black is kept for text"
        if colour not in self.colours:
            self.colours.append(colour)
        assert len(self.colours) <= 256
        return self.colours.index(colour)

    def bounds(self):
        clip = getattr(self, "clip", None)  # a subclass may not set it
        if clip is None:
            return 0, 0, self.width, self.height
        left, top, right, bottom = clip
        return max(0, left), max(0, top), min(self.width, right), min(self.height, bottom)

    def rect(self, left, top, right, bottom, colour):
        i = self.index(colour)
        x0, y0, x1, y1 = self.bounds()
        left, right = max(x0, left), min(x1, right)
        if right <= left:
            return
        for y in range(max(y0, top), min(y1, bottom)):
            self.rows[y][left:right] = bytes([i]) * (right - left)

    def frame(self, left, top, right, bottom, colour, width=1):
        self.rect(left, top, right, top + width, colour)
        self.rect(left, bottom - width, right, bottom, colour)
        self.rect(left, top, left + width, bottom, colour)
        self.rect(right - width, top, right, bottom, colour)

    def ellipse(self, left, top, right, bottom, colour):
        i = self.index(colour)
        cx, cy = (left + right) / 2, (top + bottom) / 2
        rx, ry = (right - left) / 2, (bottom - top) / 2
        if rx <= 0 or ry <= 0:
            return
        bx0, by0, bx1, by1 = self.bounds()
        for y in range(max(by0, top), min(by1, bottom)):
            dy = (y + 0.5 - cy) / ry
            if abs(dy) >= 1:
                continue
            half = rx * (1 - dy * dy) ** 0.5
            x0, x1 = max(bx0, int(round(cx - half))), min(bx1, int(round(cx + half)))
            if x1 > x0:
                self.rows[y][x0:x1] = bytes([i]) * (x1 - x0)

    def polygon(self, points, colour):
        """A filled polygon (even-odd rule, sampled at the pixel centres)."""
        i = self.index(colour)
        bx0, by0, bx1, by1 = self.bounds()
        top = max(by0, int(min(y for _, y in points)))
        bottom = min(by1, int(max(y for _, y in points)) + 1)
        edges = list(zip(points, points[1:] + points[:1]))
        for y in range(top, bottom):
            yc = y + 0.5
            xs = sorted(x0 + (yc - y0) * (x1 - x0) / (y1 - y0)
                        for (x0, y0), (x1, y1) in edges if (y0 <= yc) != (y1 <= yc))
            for a, b in zip(xs[::2], xs[1::2]):
                a, b = max(bx0, int(round(a))), min(bx1, int(round(b)))
                if b > a:
                    self.rows[y][a:b] = bytes([i]) * (b - a)

    def bmp(self):
        if len(self.colours) > 16:
            return self.bmp8()
        stride = ((self.width + 1) // 2 + 3) & ~3
        pixels = bytearray()
        for row in reversed(self.rows):
            packed = bytearray(stride)
            for x in range(0, self.width, 2):
                high = row[x]
                low = row[x + 1] if x + 1 < self.width else 0
                packed[x // 2] = (high << 4) | low
            pixels += packed
        return self.bmp_file(4, pixels, 16)

    def bmp8(self):
        stride = (self.width + 3) & ~3
        pixels = bytearray()
        for row in reversed(self.rows):
            pixels += bytes(row) + bytes(stride - self.width)
        return self.bmp_file(8, pixels, len(self.colours))

    def bmp_file(self, bits, pixels, entries):
        palette = bytearray()
        for r, g, b in self.colours + [(255, 255, 255)] * (entries - len(self.colours)):
            palette += bytes((b, g, r, 0))
        header = struct.pack("<IiiHHIIiiII", 40, self.width, self.height, 1, bits, 0, len(pixels), 2835, 2835,
                             entries, 0)
        offset = 14 + len(header) + len(palette)
        return b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset) + header + palette + pixels


def plate(width):
    p = Picture(width, 29, (236, 226, 190))
    p.frame(0, 0, width, 29, (120, 90, 50), 2)
    return p


def status_bar(width, height):
    p = Picture(width, height, (222, 218, 204))
    p.rect(0, 0, width, 2, (150, 140, 120))
    return p


def corner():
    p = Picture(64, 20, (214, 214, 224))
    p.frame(0, 0, 64, 20, (110, 110, 130), 1)
    return p


def player_box():
    # Room for the box's lines from 20 to 145 pixels below its top (the pub's stakes last),
    # 14 pixels in from the left.
    p = Picture(170, 150, (250, 240, 200))
    p.frame(0, 0, 170, 150, (100, 80, 40), 2)
    p.rect(6, 23, 164, 24, (190, 170, 120))
    return p


def turn_icon(colour):
    p = Picture(16, 16, (0, 100, 50))
    p.ellipse(2, 2, 14, 14, colour)
    return p


def closing_picture():
    # The result panel under New Deal (12 pixels above its bottom): the headline from 120
    # pixels in at 42 and 62 pixels below its top, the players (3205) and extras (3204) tables
    # 11 pixels in from the left, the bill (3206) 11 pixels in from the right, the lowest 35
    # pixels above the bottom. As narrow as the smallest table allows.
    p = Picture(630, 286, (236, 226, 190))
    p.frame(0, 0, 630, 286, (120, 90, 50), 2)
    return p


def prompt_box(width, height):
    p = Picture(width, height, (246, 238, 214))
    p.frame(0, 0, width, height, (110, 80, 40), 2)
    return p


def result_table(width, height, rows):
    """A table of the result panel: its header line, then rows of 13 pixels from 28 below its
    top (base lines), light bands behind every other row."""
    p = Picture(width, height, (252, 248, 232))
    p.frame(0, 0, width, height, (140, 110, 60), 1)
    p.rect(3, 18, width - 3, 19, (170, 140, 90))
    for row in range(1, rows, 2):
        p.rect(2, 28 + 13 * row - 10, width - 2, 28 + 13 * row + 3, (240, 232, 206))
    return p


def bill_table():
    # Eleven item rows (28 + 13 x 10 = 158) above the Sum line's base line at 172.
    p = result_table(250, 180, 11)
    p.rect(3, 160, 247, 161, (170, 140, 90))
    return p


def long_bill_table():
    # Fourteen item rows (28 + 13 x 13 = 197) above the Sum line's base line at 211: the
    # Doppelkopf bill that the short box cannot hold.
    p = result_table(250, 220, 14)
    p.rect(3, 199, 247, 200, (170, 140, 90))
    return p


def hand_side_mark(colour):
    p = Picture(14, 44, (226, 222, 208))
    p.frame(0, 0, 14, 44, (150, 140, 120), 1)
    p.ellipse(3, 16, 11, 28, colour)
    return p


def game_info():
    p = Picture(160, 20, (226, 222, 208))
    p.frame(0, 0, 160, 20, (150, 140, 120), 1)
    return p


def suit_mark(colour):
    p = Picture(12, 12, (226, 222, 208))
    p.ellipse(1, 1, 11, 11, colour)
    return p


def badge_strip():
    p = Picture(90, 17, (240, 232, 200))
    p.frame(0, 0, 90, 17, (120, 100, 60), 1)
    p.rect(30, 2, 31, 15, (170, 150, 110))
    p.rect(59, 2, 60, 15, (170, 150, 110))
    return p


def badge_marker(width, height):
    return Picture(width, height, (200, 40, 40))


def trick_stack(width, height):
    p = Picture(width, height, (40, 60, 130))
    p.frame(0, 0, width, height, (230, 230, 230), 1)
    for y in range(3, height - 1, 4):
        p.rect(2, y, width - 2, y + 1, (90, 110, 180))
    return p


# The Skat table's owner-drawn controls: face, frame and the box of a check box.
CONTROL_FACE = (226, 222, 208)
CONTROL_SHADE = (150, 140, 120)
CONTROL_LIGHT = (250, 248, 240)
CONTROL_GREY = (190, 186, 176)
BUTTON_SIZE = (200, 40)
CHECK_SIZE = (220, 24)


def button_face(pressed=False, disabled=False):
    """A raised face (sunken when pressed); the table writes the button's text on it."""
    width, height = BUTTON_SIZE
    p = Picture(width, height, CONTROL_GREY if disabled else CONTROL_FACE)
    top_left, bottom_right = (CONTROL_SHADE, CONTROL_LIGHT) if pressed else (CONTROL_LIGHT, CONTROL_SHADE)
    p.rect(0, 0, width, 2, top_left)
    p.rect(0, 0, 2, height, top_left)
    p.rect(0, height - 2, width, height, bottom_right)
    p.rect(width - 2, 0, width, height, bottom_right)
    return p


def check_box(focused=False, disabled=False, checked=False):
    """The box 12 x 12 at (12, 4) on the plain face; the text follows 40 pixels in. A focused
    box carries a frame round the whole face, a disabled one a grey box."""
    width, height = CHECK_SIZE
    p = Picture(width, height, CONTROL_FACE)
    p.rect(12, 4, 24, 16, CONTROL_SHADE)
    p.rect(13, 5, 23, 15, CONTROL_GREY if disabled else CONTROL_LIGHT)
    if checked:
        # A tick: down from (15, 9) to (17, 11), then up to (20, 6), two pixels thick.
        for x, y in ((15, 9), (16, 10), (17, 11), (18, 10), (19, 8), (20, 7), (20, 6)):
            p.rect(x, y, x + 2, y + 2, (40, 110, 50))
    if focused:
        p.frame(0, 0, width, height, (90, 110, 170), 1)
    return p


def control_panel():
    p = Picture(*BUTTON_SIZE, CONTROL_FACE)
    p.frame(0, 0, BUTTON_SIZE[0], BUTTON_SIZE[1], CONTROL_SHADE, 1)
    return p


def skat_control_pictures():
    return {3300: control_panel(), 3304: button_face(), 3305: button_face(pressed=True),
            3306: button_face(disabled=True), 3307: check_box(disabled=True), 3308: check_box(checked=True),
            3309: check_box(focused=True), 3310: check_box()}


# The skat area holds the two skat cards of the largest own set (116 wide) side by side with
# room round them; the table places it 2 pixels in from the pane's bottom-right corner.
SKAT_AREA_SIZE = (300, 120)


def skat_area(shift):
    width, height = SKAT_AREA_SIZE
    p = Picture(width, height, shifted((214, 204, 170), shift))
    p.frame(0, 0, width, height, shifted((120, 90, 50), shift), 2)
    p.rect(6, 6, width - 6, 7, shifted((180, 160, 120), shift))
    return p


def laid_aside_skat(width, height, shift):
    """Two card backs on the cloth, the second 3 pixels lower and to the right."""
    p = Picture(width + 3, height + 3, shifted(SCENE_CLOTH[0], shift))
    for offset in (0, 3):
        p.rect(offset, offset, offset + width, offset + height, (40, 60, 130))
        p.frame(offset, offset, offset + width, offset + height, (230, 230, 230), 1)
    return p


def shifted(colour, shift):
    return tuple(max(1, min(255, c + d)) for c, d in zip(colour, shift))


def seat_areas(size):
    """The three opponents' places as left, top, right, bottom."""
    return [(left, top, right, bottom) for top, left, bottom, right in SEAT_AREAS[size]]


def background(size, scene, shift, looks=None):
    """The room of a scene: the table top between the players and a chair at each opponent's
    place; with looks (seats 1 to 3) the opponents sit on them (the seated background)."""
    width, height = TABLE_SIZES[size]
    cloth = shifted(SCENE_CLOTH[scene], shift)
    p = Picture(width, height, cloth)
    figure_pictures.draw_chairs(p, seat_areas(size))
    if looks:
        figure_pictures.draw_figures(p, seat_areas(size), looks)
    # The table top, its far edge below the shoulders of the opponent across the table.
    p.ellipse(width // 6, height * 16 // 100, width * 5 // 6, height * 7 // 10, lighter(cloth, 18))
    if looks:
        figure_pictures.draw_figure_hands(p, seat_areas(size), looks)
        empty = background(size, scene, shift)
        for left, top, right, bottom in PLATE_AREAS[size]:
            for y in range(max(0, top), min(height, bottom)):
                for x in range(max(0, left - PLATE_MARGIN), min(width, right + PLATE_MARGIN)):
                    p.rows[y][x] = p.index(empty.colours[empty.rows[y][x]])
    return p


def library_pictures(shift, looks):
    """The one picture list of every figure library, drawn in the library's cloth; looks gives
    the opponents of each scene (the library's motives), seated in the background 3 above the
    empty table's."""
    pictures = {1500: plate(72), 1501: plate(72), 1502: plate(112), 1503: plate(112), 1505: player_box(),
                1504: closing_picture(), 1506: prompt_box(240, 80), 1507: prompt_box(300, 110)}
    for size in TABLE_SIZES:
        for element, (top, left, bottom, right) in enumerate(TRICK_STACKS[size]):
            pictures[SIZE_OFFSET[size] + STACK_IDS[element]] = trick_stack(right - left, bottom - top)
        for scene in range(6):
            first = 1300 if scene == 5 else 1500 + 100 * scene
            pictures[first + SIZE_OFFSET[size]] = background(size, scene, shift)
            pictures[first + SIZE_OFFSET[size] + SEATED_OFFSET] = background(size, scene, shift, looks[scene])
    # The Skat table's pictures: the skat area and, per size, the skat laid aside in the size
    # of that size's trick stacks.
    pictures[1508] = skat_area(shift)
    for size in TABLE_SIZES:
        top, left, bottom, right = TRICK_STACKS[size][0]
        pictures[SIZE_OFFSET[size] + 1518] = laid_aside_skat(right - left, bottom - top, shift)
    pictures.update(foyer_pictures())
    pictures.update(entry_pictures.pictures(sys.modules[__name__]))
    pictures.update(pub_pictures.pictures(sys.modules[__name__]))
    return pictures


# ---- The pub's foyer (the room panel) ---------------------------------------------------------
#
# The room panel tiles the table window's client area with three pictures: the upper one at the
# origin, the lower one below it and the right one beside the upper one, as tall as the client
# area. The right picture carries the panel's controls (room buttons, meal break, return flight,
# the card games' combo box, capital, clock and the gauges 12 pixels in from its left edge near
# its bottom), so it stays a calm plain wall below its sign. The upper picture holds the places
# of the foyer clips (tools/generate/make_scene_movies.py draws their frames with foyer_upper, so a clip
# that ends leaves the picture as it was).

FOYER_RIGHT_WIDTH = {1: 190, 0: 237, 2: 304}
FOYER_SIGN = {False: "SCHAFKOPF-STUBE", True: "SHEEPSHEAD INN"}
# Foyer clips: name -> top, left per table size, and width, height at the small size (scaled
# with the table's width at the others). The door clips (cat, skeleton) share the door's place.
FOYER_CLIPS = {
    "Reden.sor": ({1: (33, 131), 0: (25, 183), 2: (33, 258)}, (100, 130)),
    "Reden Ende.sor": ({1: (33, 131), 0: (25, 183), 2: (33, 258)}, (100, 130)),
    "Katze.sor": ({1: (34, 0), 0: (27, 0), 2: (36, 0)}, (110, 200)),
    "Skelett.sor": ({1: (34, 0), 0: (27, 0), 2: (36, 0)}, (110, 200)),
    "Schauen.sor": ({1: (34, 93), 0: (26, 132), 2: (36, 183)}, (56, 170)),
}
GAUGE_SIZE = (26, 134)  # the gauge frame; its bars are 14 pixels shorter

WALL = (214, 190, 150)
WAINSCOT = (150, 100, 60)
BEAM = (96, 62, 36)
FLOOR = (128, 86, 50)
DOOR = (116, 70, 38)
BRASS = (220, 180, 60)
SKY = (150, 196, 230)
LINEN = (238, 236, 226)
BOTTLE_GREEN = (40, 120, 60)
BOTTLE_AMBER = (190, 120, 30)
COUNTER = (170, 120, 70)
VEST = (60, 90, 140)
SKIN = (236, 190, 150)
MOUTH = (150, 50, 40)
JACKET = (70, 110, 80)
PANEL = (226, 214, 186)

# A 5 x 7 capital font for the signs and captions: one string of five columns per row.
GLYPHS = {
    "A": ".###.,#...#,#...#,#####,#...#,#...#,#...#", "B": "####.,#...#,#...#,####.,#...#,#...#,####.",
    "C": ".###.,#...#,#....,#....,#....,#...#,.###.", "D": "####.,#...#,#...#,#...#,#...#,#...#,####.",
    "E": "#####,#....,#....,####.,#....,#....,#####", "F": "#####,#....,#....,####.,#....,#....,#....",
    "G": ".###.,#...#,#....,#.###,#...#,#...#,.####", "H": "#...#,#...#,#...#,#####,#...#,#...#,#...#",
    "I": ".###.,..#..,..#..,..#..,..#..,..#..,.###.", "J": "..###,...#.,...#.,...#.,...#.,#..#.,.##..",
    "K": "#...#,#..#.,#.#..,##...,#.#..,#..#.,#...#", "L": "#....,#....,#....,#....,#....,#....,#####",
    "M": "#...#,##.##,#.#.#,#.#.#,#...#,#...#,#...#", "N": "#...#,##..#,#.#.#,#..##,#...#,#...#,#...#",
    "O": ".###.,#...#,#...#,#...#,#...#,#...#,.###.", "P": "####.,#...#,#...#,####.,#....,#....,#....",
    "Q": ".###.,#...#,#...#,#...#,#.#.#,#..#.,.##.#", "R": "####.,#...#,#...#,####.,#.#..,#..#.,#...#",
    "S": ".####,#....,#....,.###.,....#,....#,####.", "T": "#####,..#..,..#..,..#..,..#..,..#..,..#..",
    "U": "#...#,#...#,#...#,#...#,#...#,#...#,.###.", "V": "#...#,#...#,#...#,#...#,#...#,.#.#.,..#..",
    "W": "#...#,#...#,#...#,#.#.#,#.#.#,##.##,#...#", "X": "#...#,#...#,.#.#.,..#..,.#.#.,#...#,#...#",
    "Y": "#...#,#...#,.#.#.,..#..,..#..,..#..,..#..", "Z": "#####,....#,...#.,..#..,.#...,#....,#####",
    "-": ".....,.....,.....,.###.,.....,.....,.....", "!": "..#..,..#..,..#..,..#..,..#..,.....,..#..",
    ".": ".....,.....,.....,.....,.....,.....,..#..", " ": ".....,.....,.....,.....,.....,.....,.....",
}


def text_width(text, scale):
    return (6 * len(text) - 1) * scale


def draw_text(p, text, left, top, scale, colour):
    """Capitals of the 5 x 7 font, each dot scale x scale pixels, one column apart."""
    for n, letter in enumerate(text):
        for row, dots in enumerate(GLYPHS[letter].split(",")):
            for column, dot in enumerate(dots):
                if dot == "#":
                    x, y = left + (6 * n + column) * scale, top + row * scale
                    p.rect(x, y, x + scale, y + scale, colour)


def foyer_scale(size):
    return TABLE_SIZES[size][0] / 636


def foyer_upper_size(size):
    """Width and height of the upper picture: as wide as the client area less the right
    picture, as tall as the door's clip reaches and a strip of floor below it."""
    k = foyer_scale(size)
    door_top = FOYER_CLIPS["Katze.sor"][0][size][0]
    return TABLE_SIZES[size][0] - FOYER_RIGHT_WIDTH[size], door_top + round(216 * k)


def foyer_clip_rect(name, size):
    """The clip's rectangle in the upper picture: left, top, right, bottom."""
    places, (width, height) = FOYER_CLIPS[name]
    top, left = places[size]
    k = foyer_scale(size)
    return left, top, left + round(width * k), top + round(height * k)


def draw_host(p, size, mouth_open=False, nod=0):
    """The landlord behind the counter, in the talking clip's place; nod moves his head down."""
    k = foyer_scale(size)
    left, top, _, _ = foyer_clip_rect("Reden.sor", size)
    s = lambda v: round(v * k)
    bar_top = top + s(115)
    p.rect(left + s(24), top + s(64), left + s(76), bar_top + s(10), LINEN)
    p.rect(left + s(36), top + s(66), left + s(64), bar_top + s(10), VEST)
    cx, cy, r = left + s(50), top + s(45) + s(nod), s(17)
    p.ellipse(cx - r, cy - r, cx + r, cy + r, SKIN)
    p.ellipse(cx - r, cy - r - s(2), cx + r, cy - s(4), BEAM)
    p.rect(cx - r, cy - s(8), cx + r, cy - s(4), SKIN)
    for dx in (-s(7), s(4)):
        p.rect(cx + dx, cy - s(2), cx + dx + max(2, s(3)), cy + s(1), BEAM)
    mouth = s(6) if mouth_open else 2
    p.rect(cx - s(5), cy + s(8), cx + s(5), cy + s(8) + mouth, MOUTH)


def draw_guest(p, size, look=0):
    """A guest at the counter's end, in the looking clip's place; look turns his eyes (-1 left,
    1 right)."""
    k = foyer_scale(size)
    left, top, _, _ = foyer_clip_rect("Schauen.sor", size)
    s = lambda v: round(v * k)
    floor = foyer_floor(size)
    p.rect(left + s(16), floor - s(44), left + s(25), floor, BEAM)
    p.rect(left + s(31), floor - s(44), left + s(40), floor, BEAM)
    p.rect(left + s(12), top + s(78), left + s(44), floor - s(40), JACKET)
    cx, cy, r = left + s(28), top + s(62), s(13)
    p.ellipse(cx - r, cy - r, cx + r, cy + r, SKIN)
    p.ellipse(cx - r, cy - r - s(2), cx + r, cy - s(3), WAINSCOT)
    p.rect(cx - r, cy - s(7), cx + r, cy - s(3), SKIN)
    for dx in (-s(6), s(3)):
        x = cx + dx + look * s(3)
        p.rect(x, cy - s(1), x + max(2, s(3)), cy + s(2), BEAM)
    p.rect(cx - s(4), cy + s(6), cx + s(4), cy + s(6) + 2, MOUTH)


def foyer_floor(size):
    door_top = FOYER_CLIPS["Katze.sor"][0][size][0]
    return door_top + round(196 * foyer_scale(size))


def foyer_door(size):
    """The door's outer rectangle: left, top, right, bottom."""
    k = foyer_scale(size)
    door_top = FOYER_CLIPS["Katze.sor"][0][size][0]
    return round(18 * k), door_top + round(40 * k), round(82 * k), foyer_floor(size)


def draw_door(p, size, open_share=0.0):
    """The door in its frame; open_share (0 shut to 1 wide open) shows the dark hall behind."""
    k = foyer_scale(size)
    left, top, right, bottom = foyer_door(size)
    frame = max(3, round(4 * k))
    p.rect(left, top, right, bottom, BEAM)
    inner = (left + frame, top + frame, right - frame, bottom)
    if open_share > 0:
        p.rect(*inner, (44, 34, 30))
    leaf_right = inner[2] - round((inner[2] - inner[0]) * open_share)
    if leaf_right > inner[0]:
        p.rect(inner[0], inner[1], leaf_right, inner[3], DOOR)
        for y in (inner[1] + round(12 * k), inner[1] + round(70 * k)):
            p.frame(inner[0] + round(8 * k), y, leaf_right - round(8 * k), y + round(48 * k), BEAM)
        if open_share == 0:
            knob = round(4 * k)
            y = (inner[1] + inner[3]) // 2
            p.ellipse(inner[2] - round(12 * k), y, inner[2] - round(12 * k) + knob, y + knob, BRASS)


def foyer_upper(size, canvas=None, host=None, guest=0, door=0.0):
    """The foyer: beams, wall and wainscot, shelves with bottles, a window, the counter with the
    landlord behind it, a guest at its end and the door to the left. canvas lets the clip
    generator draw into frames of more colours; host (mouth open, nod), guest (look) and door
    (open share) pose the figures, the defaults being the still picture."""
    width, height = foyer_upper_size(size)
    p = canvas or Picture(width, height, WALL)
    k = foyer_scale(size)
    s = lambda v: round(v * k)
    floor = foyer_floor(size)
    door_top = FOYER_CLIPS["Katze.sor"][0][size][0]
    host_left, host_top, _, _ = foyer_clip_rect("Reden.sor", size)
    p.rect(0, 0, width, door_top - s(6), BEAM)
    p.rect(0, floor - s(58), width, floor, WAINSCOT)
    p.rect(0, floor - s(61), width, floor - s(58), COUNTER)
    p.rect(0, floor, width, height, FLOOR)
    for y in range(floor + s(12), height, s(14)):
        p.rect(0, y, width, y + 1, BEAM)
    # The window at the right, the shelves between it and the door.
    window = (width - s(110), host_top + s(10), width - s(30), host_top + s(100))
    p.rect(*window, LINEN)
    p.rect(window[0] + s(5), window[1] + s(5), window[2] - s(5), window[3] - s(5), SKY)
    p.rect((window[0] + window[2]) // 2 - 2, window[1], (window[0] + window[2]) // 2 + 2, window[3], LINEN)
    p.rect(window[0], (window[1] + window[3]) // 2 - 2, window[2], (window[1] + window[3]) // 2 + 2, LINEN)
    shelf_left, shelf_right = host_left - s(10), window[0] - s(20)
    for plank in (host_top + s(40), host_top + s(85)):
        p.rect(shelf_left, plank, shelf_right, plank + max(3, s(4)), BEAM)
        for n, x in enumerate(range(shelf_left + s(6), shelf_right - s(10), s(16))):
            colour = BOTTLE_GREEN if n % 2 == 0 else BOTTLE_AMBER
            p.rect(x, plank - s(20), x + s(9), plank, colour)
            p.rect(x + s(3), plank - s(27), x + s(6), plank - s(20), colour)
    draw_host(p, size, *(host or (False, 0)))
    bar_top = host_top + s(115)
    p.rect(s(110), bar_top, width, bar_top + s(8), COUNTER)
    p.rect(s(114), bar_top + s(8), width, floor, DOOR)
    for x in range(s(150), width, s(44)):
        p.rect(x, bar_top + s(14), x + 2, floor - s(6), BEAM)
    draw_guest(p, size, guest)
    draw_door(p, size, door)
    return p


def foyer_lower(size):
    """The floor in front of the counter: boards, a rug and a round table with two stools."""
    width = foyer_upper_size(size)[0]
    height = TABLE_SIZES[size][1] - foyer_upper_size(size)[1]
    k = foyer_scale(size)
    s = lambda v: round(v * k)
    p = Picture(width, height, FLOOR)
    for y in range(s(10), height, s(14)):
        p.rect(0, y, width, y + 1, BEAM)
    p.ellipse(s(60), s(40), width - s(60), height - s(16), MOUTH)
    p.ellipse(s(70), s(46), width - s(70), height - s(22), COUNTER)
    p.ellipse(s(76), s(50), width - s(76), height - s(26), MOUTH)
    cx = width // 2
    p.rect(cx - s(4), s(60), cx + s(4), s(120), BEAM)
    p.ellipse(cx - s(60), s(44), cx + s(60), s(74), DOOR)
    p.ellipse(cx - s(56), s(46), cx + s(56), s(70), COUNTER)
    for x in (cx - s(100), cx + s(80)):
        p.rect(x + s(4), s(84), x + s(8), s(118), BEAM)
        p.rect(x + s(14), s(84), x + s(18), s(118), BEAM)
        p.ellipse(x, s(74), x + s(22), s(90), DOOR)
    return p


def foyer_right(size, english):
    """The panel's wall: a sign on top, otherwise plain for the controls and the gauges."""
    width, height = FOYER_RIGHT_WIDTH[size], TABLE_SIZES[size][1]
    p = Picture(width, height, PANEL)
    p.rect(0, 0, 5, height, BEAM)
    # One line where it fits at twice the font's size, else two, broken after the hyphen or
    # at the space.
    text = FOYER_SIGN[english]
    lines = [text]
    if text_width(text, 2) + 32 > width:
        cut = text.find("-") + 1 or text.find(" ")
        lines = [text[:cut].strip(), text[cut:].strip()]
    scale = 3 if max(text_width(line, 3) for line in lines) + 32 <= width else 2
    sign_height = len(lines) * 9 * scale + 10
    p.rect(10, 6, width - 6, 6 + sign_height, BEAM)
    p.frame(10, 6, width - 6, 6 + sign_height, COUNTER, 2)
    for n, line in enumerate(lines):
        draw_text(p, line, 8 + (width - 4 - text_width(line, scale)) // 2, 12 + n * 9 * scale, scale, BRASS)
    p.rect(5, height - 3, width, height, WAINSCOT)
    return p


def gauge_frame():
    """PICT 1405: a brass-framed board with the two bar channels (energy x 6-10, fluid x 14-18,
    7 pixels in from the top and bottom) dark, so that the bars drawn into them show."""
    width, height = GAUGE_SIZE
    p = Picture(width, height, COUNTER)
    p.frame(0, 0, width, height, BEAM, 2)
    p.rect(6, 7, 11, height - 7, (44, 34, 30))
    p.rect(14, 7, 19, height - 7, (44, 34, 30))
    p.rect(7, height - 5, 10, height - 3, (252, 194, 14))
    p.rect(15, height - 5, 18, height - 3, (0, 0, 250))
    return p


def foyer_pictures():
    """Pictures 1402 + b (upper), 1403 + b (right), 1404 + b (lower) with b 0, 20, 40 for table
    sizes 1, 0, 2; the English right pictures 10000 higher; 1405 the gauge frame."""
    pictures = {1405: gauge_frame()}
    for size, b in ((1, 0), (0, 20), (2, 40)):
        pictures[1402 + b] = foyer_upper(size)
        pictures[1403 + b] = foyer_right(size, False)
        pictures[PERSONA_OFFSET + 1403 + b] = foyer_right(size, True)
        pictures[1404 + b] = foyer_lower(size)
    return pictures


def motive_strings(suffix, side):
    lines = ["STRINGTABLE\nBEGIN\n"]
    for j, name in enumerate(MOTIVE_NAMES):
        lines += [f'  {1000 + j} "{name}{suffix}"\n', f'  {1010 + j} "{name}{suffix}"\n',
                  f'  {1020 + j} "{"Y" if side else "N"}"\n', f'  {1030 + j} "N"\n', f'  {1040 + j} "333"\n']
    return "".join(lines) + "END\n"


def write_if_changed(path, data):
    if os.path.exists(path):
        with open(path, "rb") as old:
            if old.read() == data:
                return
    with open(path + ".tmp", "wb") as out:
        out.write(data)
    os.replace(path + ".tmp", path)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    outdir = sys.argv[1]
    picture_dir = os.path.join(outdir, "table")
    os.makedirs(picture_dir, exist_ok=True)

    own = {3142: Picture(1016, 724, (0, 96, 48)), 3095: corner(), 3040: turn_icon((230, 200, 40)),
           3041: turn_icon((220, 60, 40)), 3007: game_info(), 3010: badge_strip(),
           3011: badge_marker(5, 9), 3012: badge_marker(9, 5), 3013: badge_marker(5, 9),
           3204: result_table(350, 36, 1), 3205: result_table(350, 76, 4), 3206: bill_table(),
           # The Doppelkopf result panel: extra points (six rows), seats, the bill and the
           # long bill; seats and extra points stacked beside the bill in the closing picture.
           3104: result_table(350, 104, 6), 3105: result_table(350, 76, 4), 3106: bill_table(),
           3108: long_bill_table(),
           3210: hand_side_mark((180, 150, 90)), 3211: hand_side_mark((120, 140, 170))}
    for suit, colour in enumerate([(230, 120, 20), (210, 30, 40), (40, 140, 60), (120, 80, 30)]):
        own[3020 + suit] = suit_mark(colour)
    own.update(pub_pictures.program_pictures(sys.modules[__name__]))
    own.update(skat_control_pictures())
    for size, (picture_id, height) in STATUS_BAR.items():
        own[picture_id] = status_bar(TABLE_SIZES[size][0], height)

    def emit(pictures, offset, script, comment, folder, strings=""):
        os.makedirs(folder, exist_ok=True)
        lines = [f"// Generated by tools/generate/make_table_pictures.py: {comment}\n", strings]
        for picture_id in sorted(pictures):
            path = os.path.join(folder, f"{picture_id}.bmp")
            write_if_changed(path, pictures[picture_id].bmp())
            lines.append(f'{picture_id + offset} BITMAP "{os.path.abspath(path)}"\n')
        write_if_changed(os.path.join(outdir, script), "".join(lines).encode("ascii"))

    emit(own, 0, "table_pictures.rc", "the program's own table pictures.", picture_dir)
    count = 0
    looks = figure_pictures.motive_looks(len(FIGURE_LIBRARIES), len(MOTIVE_NAMES))
    for number, (script, shift, suffix, side) in enumerate(FIGURE_LIBRARIES):
        persona = library_pictures(shift, {scene: looks[number, scene] for scene in range(len(MOTIVE_NAMES))})
        emit(persona, PERSONA_OFFSET, script, f"the pictures and motives of figure library {number}.",
             picture_dir if number == 0 else os.path.join(outdir, f"persona{number}"),
             motive_strings(suffix, side))
        count += len(persona)
    with open(os.path.join(outdir, "table_pictures.stamp"), "w") as stamp:
        stamp.write(f"{len(own)} + {count} bitmaps\n")


if __name__ == "__main__":
    main()
