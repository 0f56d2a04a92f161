#!/usr/bin/env python3
"""Draws the scene clips: silent, uncompressed 8-bit AVI files ending in ".sor", laid out in
the film tree the movie list opens (the parts of a clip's name joined by folders).

- Foyer clips, Vorraum/<size folder>/: "Reden.sor" (the landlord greets), "Reden Ende.sor" (he
  stops talking), "Katze.sor" (a cat visits the door), "Skelett.sor" (a skeleton peeks through
  the door), "Schauen.sor" (the guest looks round). Every frame is the foyer's upper picture
  (tools/generate/make_table_pictures.py) cut at the clip's place with the figures posed; the last frame
  is the still picture, so a clip that ends leaves the foyer as it was.
- Dialog clips in the tree's root: the entry's fist and head-shake (at most 200 x 150), and the
  cemetery clips in German (".sor") and English ("Eng.sor").
- Figure clips of the four-seat table, Person4/ or Beide/, then the size folder, then R1 to R6
  for room scenes 0 to 5: a shuffling pair of hands, a card dealt, a speech balloon beside a
  seated figure, a card played. Each starts at the top-left corner of its table layout element, stays inside the
  table above the status bar, lasts a second (four frames) and ends on the table of its scene
  as it stands then (a deal clip on the empty table, a talking or card-playing figure's on the
  table with the opponents seated), so that nothing is left standing where no repaint follows.
  A talking or card-playing figure is cut short where it would reach a trick card's place, a
  trick stack or a name plate.
- Figure clips of the Skat table, Person3/ (the Beide/ clips serve it too), their names ending
  in "S" after the scene digit: the shuffle, the deal round the three seats and seat 1 playing
  a card, drawn as the four-seat table's figures at their elements (the Skat table seats its
  first opponent on the left), so they keep as clear of the cards and plates.

Usage: make_scene_movies.py STAMP FILM_DIR [FILM_DIR ...]
Writes the tree into every FILM_DIR (unchanged files are left alone), then STAMP.
"""
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_table_pictures as pictures  # noqa: E402
from make_test_movies import chunk, riff_list  # noqa: E402

SIZE_FOLDERS = {1: "G636", 0: "G792", 2: "G1016"}
# The table's client area above the own hand: two rows of the hand's cards (72 pixels high at
# the small size, 84 at the others) and two pixels fill the bottom.
HAND_TOP = {1: 436 - 146, 0: 556 - 170, 2: 724 - 170}

# Top-left corners (top, left) of the table layout elements the figure clips start at, per
# table size 1, 0, 2: the table pane's layout.
ELEMENT_TOP_LEFT = {
    9: ((20, 11), (41, 13), (86, 19)), 10: ((0, 250), (12, 312), (49, 401)),
    11: ((15, 312), (32, 319), (78, 391)), 12: ((163, 194), (214, 241), (307, 310)),
    13: ((0, 11), (12, 14), (49, 18)), 14: ((0, 193), (11, 242), (48, 311)),
    15: ((0, 193), (12, 242), (49, 310)), 16: ((211, 194), (273, 242), (385, 310)),
    17: ((23, 11), (39, 14), (87, 18)), 18: ((19, 193), (34, 242), (78, 311)),
    19: ((215, 281), (293, 345), (437, 447)),
    20: ((23, 11), (40, 16), (86, 23)), 21: ((0, 232), (12, 291), (49, 373)),
    22: ((17, 364), (32, 452), (74, 580)), 23: ((25, 15), (42, 19), (87, 23)),
    24: ((0, 276), (12, 343), (49, 441)), 25: ((20, 546), (36, 679), (80, 871)),
    26: ((25, 15), (39, 17), (84, 23)), 27: ((0, 276), (12, 343), (49, 441)),
    28: ((20, 546), (37, 678), (80, 871)), 29: ((110, 11), (154, 18), (220, 21)), 30: ((64, 247), (90, 307), (157, 395)),
    31: ((107, 376), (144, 469), (220, 602)),
}
SIZE_INDEX = {1: 0, 0: 1, 2: 2}

# What the table shows while cards lie on it, (left, top, right, bottom) per table size 1, 0,
# 2: the four trick places (the middle card pictures in a diamond) and the four trick stacks;
# then the four name plates (plain or wide; seat 0's moved up with the reduced taskbar), whose
# words may reach PLATE_MARGIN pixels past either side. A clip that runs then must stay clear
# of them: its last frame is the bare table, and the repaint after it may fall into a wait, in
# which the table does not draw the trick. (The side layout moves the plates of seats 1 and 3
# under the figures; the repaint brings them back there.)
TRICK_AREAS = {
    1: [(287, 129, 347, 179), (212, 169, 272, 219), (287, 209, 347, 259), (362, 169, 422, 219),
        (395, 239, 428, 252), (170, 236, 196, 252), (223, 158, 248, 188), (398, 170, 419, 182)],
    0: [(343, 144, 443, 216), (206, 195, 306, 267), (341, 246, 441, 318), (476, 195, 576, 267),
        (468, 318, 508, 333), (207, 314, 242, 333), (278, 208, 308, 221), (489, 224, 517, 238)],
    2: [(440, 280, 540, 352), (305, 331, 405, 403), (440, 382, 540, 454), (575, 331, 675, 403),
        (594, 461, 648, 483), (231, 451, 283, 479), (358, 299, 397, 314), (628, 316, 663, 335)],
}
PLATES = pictures.PLATE_AREAS
PLATE_MARGIN = pictures.PLATE_MARGIN
KEEP_CLEAR = {size: TRICK_AREAS[size] + [(left - PLATE_MARGIN, top, right + PLATE_MARGIN, bottom)
                                         for left, top, right, bottom in PLATES[size]]
              for size in PLATES}
# The status bar's height above the own hand.
STATUS_BAR_HEIGHT = {size: height for size, (_, height) in pictures.STATUS_BAR.items()}

# What a figure clip shows: width, height at the small table (scaled with the table's width).
FIGURE_KINDS = {"shuffle": (52, 40), "deal": (56, 40), "talk": (48, 56), "play": (64, 60)}
# Figure clips of the tables: type, folder, name, what follows the name ("d" the scene digit,
# then "D" or "S"), layout element, kind, seat (0 the player). Names without the digit lie in
# R1 only. The Skat table's (Person3) take the "S".
FIGURE_CLIPS = [
    (0, "Person4", "MiLDaR", "d", 9, "shuffle", 1),
    (1, "Person4", "MiRDaR", "d", 10, "shuffle", 2),
    (2, "Beide", "MiHerrR", "d", 11, "shuffle", 3),
    (3, "Person3", "MiLDaR", "dS", 9, "shuffle", 1),
    (4, "Person4", "VeIchRAD", "", 12, "deal", 0),
    (5, "Person4", "Ve1PeR", "dD", 13, "deal", 1),
    (6, "Person4", "Ve2PeR", "dD", 14, "deal", 2),
    (7, "Person4", "Ve3PeR", "dD", 15, "deal", 3),
    (8, "Person3", "VeIchRAS", "", 16, "deal", 0),
    (9, "Person3", "Ve1PeR", "dS", 17, "deal", 1),
    (10, "Person3", "Ve2PeR", "dS", 18, "deal", 2),
    (11, "Person4", "AuIchRA", "", 19, "deal", 0),
    (12, "Person4", "Au1PeR", "dD", 20, "deal", 1),
    (13, "Person4", "Au2PeR", "dD", 21, "deal", 2),
    (14, "Beide", "Au3PeR", "d", 22, "deal", 3),
    (15, "Person3", "AuIchRAS", "", 19, "deal", 0),
    (16, "Person3", "Au1PeR", "dS", 20, "deal", 1),
    (17, "Beide", "Red1PeR", "d", 23, "talk", 1),
    (18, "Person4", "Red2PeR", "d", 24, "talk", 2),
    (19, "Beide", "Red3PeR", "d", 25, "talk", 3),
    # A figure nodding or shaking its head.
    (20, "Beide", "Kop1PeR", "d", 26, "talk", 1),
    (21, "Person4", "Kop2PeR", "d", 27, "talk", 2),
    (22, "Beide", "Kop3PeR", "d", 28, "talk", 3),
]
for _n, _play in enumerate(("P1R", "P2R", "P3R", "P6R")):
    FIGURE_CLIPS += [
        (24 + 5 * _n, "Person4", "Aus1" + _play, "d", 29, "play", 1),
        (25 + 5 * _n, "Person4", "Aus2" + _play, "d", 30, "play", 2),
        (26 + 5 * _n, "Beide", "Aus3" + _play, "d", 31, "play", 3),
        (27 + 5 * _n, "Beide", "Ass3" + _play, "d", 31, "play", 3),
        (23 + 5 * _n, "Person3", "SAu1" + _play, "d", 29, "play", 1),
    ]

SEAT_COLOURS = {0: (200, 170, 40), 1: (180, 60, 50), 2: (60, 90, 160), 3: (60, 130, 70)}
CARD_BACK = (40, 60, 130)
CARD_FACE = (250, 250, 244)
DARK = (40, 32, 28)
PIP_COLOURS = {"P1R": (210, 30, 40), "P2R": (40, 140, 60), "P3R": (230, 120, 20), "P6R": (120, 80, 30)}
DIALOG_GREY = (212, 208, 200)

# Cemetery clips: name, German caption, English caption.
CEMETERY_CLIPS = [("WemkoMovie", "RAUS!", "OUT!"), ("TrinkenMovie", "DURST", "THIRST"),
                  ("AusgeschiedenMovie", "AUSGESCHIEDEN", "KNOCKED OUT"),
                  ("FeiglingMovie", "FEIGLING", "COWARD"), ("PleiteMovie", "PLEITE", "BROKE")]


class Frame(pictures.Picture):
    """A frame of a clip: up to 256 colours, kept in one palette that every frame of the clip
    shares (an AVI stream has one)."""

    def __init__(self, width, height, palette, colour):
        self.width, self.height = width, height
        self.colours = palette
        fill = self.index(colour)
        self.rows = [bytearray([fill]) * width for _ in range(height)]

    def index(self, colour):
        if colour not in self.colours:
            self.colours.append(colour)
        assert len(self.colours) <= 256
        return self.colours.index(colour)

    def rect(self, left, top, right, bottom, colour):
        # Shapes may reach past the frame's edges: what lies wholly outside draws nothing.
        left, right = max(0, left), min(self.width, right)
        if right > left:
            super().rect(left, top, right, bottom, colour)

    def crop(self, left, top, right, bottom):
        frame = Frame(0, 0, self.colours, self.colours[0])
        frame.width, frame.height = right - left, bottom - top
        frame.rows = [bytearray(row[left:right]) for row in self.rows[top:bottom]]
        return frame


def from_picture(picture, palette):
    """A 16-colour picture as a frame of the palette."""
    frame = Frame(picture.width, picture.height, palette, picture.colours[0])
    table = bytearray(range(256))
    for i, colour in enumerate(picture.colours):
        table[i] = frame.index(colour)
    frame.rows = [bytearray(row.translate(table)) for row in picture.rows]
    return frame


def avi(frames, fps):
    """The frames (of one palette) as an uncompressed 8-bit AVI file at fps frames a second."""
    width, height = frames[0].width, frames[0].height
    palette = frames[0].colours + [(255, 255, 255)] * (256 - len(frames[0].colours))
    stride = (width + 3) & ~3
    frame_size = stride * height
    avih = struct.pack("<IIIIIIIIII4I", 1000000 // fps, frame_size * fps, 0, 0x10, len(frames), 0, 1,
                       frame_size, width, height, 0, 0, 0, 0)
    strh = struct.pack("<4s4sIHHIIIIIIIIhhhh", b"vids", b"DIB ", 0, 0, 0, 0, 1, fps, 0, len(frames),
                       frame_size, 0xFFFFFFFF, 0, 0, 0, width, height)
    bih = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 0, frame_size, 0, 0, 256, 0)
    rgbquads = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in palette)
    strl = riff_list(b"LIST", b"strl", chunk(b"strh", strh) + chunk(b"strf", bih + rgbquads))
    hdrl = riff_list(b"LIST", b"hdrl", chunk(b"avih", avih) + strl)
    movi_body, index_entries = b"", b""
    pad = b"\0" * (stride - width)
    for frame in frames:
        # Bottom-up DIB rows.
        bits = b"".join(bytes(row) + pad for row in reversed(frame.rows))
        index_entries += struct.pack("<4sIII", b"00db", 0x10, 4 + len(movi_body), len(bits))
        movi_body += chunk(b"00db", bits)
    body = hdrl + riff_list(b"LIST", b"movi", movi_body) + chunk(b"idx1", index_entries)
    return riff_list(b"RIFF", b"AVI ", body)


def scaler(k):
    return lambda v: round(v * k)


# ---- Foyer clips ------------------------------------------------------------------------------


def draw_cat(p, size, x, facing_right=True, tail_up=False):
    """A grey cat on the foyer's floor, its left edge at x (small-table pixels from the
    door's clip edge)."""
    s = scaler(pictures.foyer_scale(size))
    floor = pictures.foyer_floor(size)
    grey, eye = (76, 76, 84), (150, 200, 60)
    left = s(x)
    p.ellipse(left, floor - s(18), left + s(30), floor - s(4), grey)
    for leg in (3, 9, 19, 25):
        p.rect(left + s(leg), floor - s(8), left + s(leg) + max(2, s(3)), floor, grey)
    head = left + s(22) if facing_right else left - s(8)
    p.ellipse(head, floor - s(28), head + s(15), floor - s(13), grey)
    for ear in (1, 9):
        p.rect(head + s(ear), floor - s(31), head + s(ear) + s(4), floor - s(25), grey)
    p.rect(head + s(4), floor - s(23), head + s(6), floor - s(21), eye)
    p.rect(head + s(10), floor - s(23), head + s(12), floor - s(21), eye)
    tail = left - s(6) if facing_right else left + s(30)
    if tail_up:
        p.rect(tail + s(2), floor - s(34), tail + s(5), floor - s(12), grey)
    else:
        p.rect(tail, floor - s(12), tail + s(8), floor - s(9), grey)


def draw_skeleton(p, size, rise):
    """A skeleton in the door's open side, rise pixels (small table) higher than it stands."""
    s = scaler(pictures.foyer_scale(size))
    left, top, right, bottom = pictures.foyer_door(size)
    bone = (232, 228, 210)
    cx, cy = right - s(16), top + s(40) - s(rise)
    p.ellipse(cx - s(9), cy - s(10), cx + s(9), cy + s(9), bone)
    p.rect(cx - s(5), cy - s(3), cx - s(1), cy + s(1), DARK)
    p.rect(cx + s(2), cy - s(3), cx + s(6), cy + s(1), DARK)
    p.rect(cx - s(4), cy + s(5), cx + s(4), cy + s(6), DARK)
    p.rect(cx - 1, cy + s(9), cx + 2, cy + s(70), bone)
    for rib in range(4):
        y = cy + s(16) + rib * s(7)
        p.rect(cx - s(9), y, cx + s(9), y + max(2, s(2)), bone)


def foyer_frames(name, size):
    """The posed foyer pictures of a clip, cut at its place, and the clip's rate."""
    width, height = pictures.foyer_upper_size(size)
    palette = []
    if name == "Reden.sor":
        poses = [dict(host=(mouth, nod)) for mouth, nod in
                 [(False, 0), (True, 1), (False, 2), (True, 1), (False, 0), (True, 0), (False, 1),
                  (True, 2), (False, 1), (False, 0)]]
    elif name == "Reden Ende.sor":
        poses = [dict(host=(True, 1)), dict(host=(False, 1)), dict(host=(False, 0))]
    elif name == "Schauen.sor":
        poses = [dict(guest=look) for look in (0, -1, -1, 0, 1, 1, 0)]
    elif name == "Skelett.sor":
        poses = [dict(door=share) for share in (0.0, 0.3, 0.6, 0.6, 0.6, 0.6, 0.3, 0.0)]
    else:
        poses = [{} for _ in range(11)]
    frames = []
    for n, pose in enumerate(poses):
        canvas = Frame(width, height, palette, pictures.WALL)
        pictures.foyer_upper(size, canvas=canvas, **pose)
        if name == "Skelett.sor" and 2 <= n <= 5:
            draw_skeleton(canvas, size, (0, 6, 6, 0)[n - 2])
        if name == "Katze.sor" and n < 10:
            x, right, tail = [(-40, True, False), (-15, True, False), (10, True, False), (32, True, False),
                              (44, True, True), (44, True, False), (44, True, True), (30, False, False),
                              (8, False, False), (-20, False, False)][n]
            draw_cat(canvas, size, x, right, tail)
        frames.append(canvas.crop(*pictures.foyer_clip_rect(name, size)))
    return frames, 8


# ---- Figure clips -----------------------------------------------------------------------------


def draw_hand(p, x, y, s, sleeve):
    p.rect(x - s(14), y + s(2), x - s(2), y + s(9), sleeve)
    p.ellipse(x - s(4), y, x + s(8), y + s(10), pictures.SKIN)


def draw_card(p, x, y, s, face=None):
    """A card of 14 x 20 (small table) with its top-left at x, y: its back, or a face with one
    pip of the colour face."""
    p.rect(x, y, x + s(14), y + s(20), CARD_FACE)
    if face:
        p.ellipse(x + s(4), y + s(6), x + s(10), y + s(13), face)
    else:
        p.rect(x + 2, y + 2, x + s(14) - 2, y + s(20) - 2, CARD_BACK)


def figure_frames(kind, seat, variant, backdrop, box, size):
    """Four frames at four a second: three of the action, then the bare table (few frames
    keep the film tree small)."""
    s = scaler(pictures.foyer_scale(size))
    palette = []
    base = from_picture(backdrop, palette).crop(*box)
    w, h = base.width, base.height
    sleeve = SEAT_COLOURS[seat]
    frames = []
    for n in range(3):
        f = base.crop(0, 0, w, h)
        if kind == "shuffle":
            # The pack splits and riffles back together between two hands.
            spread = (2, 8, 2)[n]
            y = h - s(26)
            draw_card(f, w // 2 - s(16) - s(spread), y, s)
            draw_card(f, w // 2 + s(2) + s(spread), y, s)
            draw_hand(f, w // 2 - s(20) - s(spread), y + s(12), s, sleeve)
            draw_hand(f, w // 2 + s(16) + s(spread), y + s(12), s, sleeve)
        elif kind == "deal":
            # A card slides from the dealing hand across the clip.
            x = s(4) + (w - s(22)) * n // 2
            y = h - s(24) - (h - s(28)) * (2 - n) // 4
            draw_card(f, x, y, s)
            draw_hand(f, x + s(4), y + s(14), s, sleeve)
        elif kind == "talk":
            # A speech balloon beside the seated figure holding an ellipsis from the first frame
            # on (a balloon with a lone dot reads as an empty box), its dots taking the seat's
            # colour one by one; a second head drawn here would stand over the seat's own
            # figure. The seat's colour frames it, so that the player sees who speaks.
            bw, bh = min(w - 2, s(40)), min(h - s(8), s(22))
            left, top = (w - bw) // 2, 1
            f.ellipse(left - 1, top - 1, left + bw + 1, top + bh + 1, sleeve)
            f.ellipse(left + 1, top + 1, left + bw - 1, top + bh - 1, CARD_FACE)
            f.rect(w // 2 - s(3), top + bh - 1, w // 2 + s(1), top + bh + s(5), CARD_FACE)
            f.rect(w // 2 + s(1), top + bh - 1, w // 2 + s(2), top + bh + s(5), sleeve)
            for dot in range(3):
                x = left + bw // 2 - s(9) + dot * s(7)
                f.ellipse(x - 1, top + bh // 2 - 2, x + s(3) + 1, top + bh // 2 + s(2) + 1,
                          sleeve if dot == n else DARK)
        else:
            # A card face laid down from the right along the clip's lower part (the part of
            # the clip that every table size shows).
            x = w - s(20) - (w - s(30)) * n // 2
            y = h - s(22)
            draw_card(f, x, y, s, PIP_COLOURS[variant])
            draw_hand(f, x + s(8), y + s(10), s, sleeve)
        frames.append(f)
    frames.append(base)
    return frames, 4


def overlaps(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def clear_box(box, areas):
    """The box cut short (its top-left kept) until it overlaps none of the areas: at each area
    in its way, lower or narrower, whichever keeps more of it."""
    left, top, right, bottom = box
    for area in areas:
        if not overlaps((left, top, right, bottom), area):
            continue
        cuts = [(left, top, right, area[1])] if area[1] > top else []
        cuts += [(left, top, area[0], bottom)] if area[0] > left else []
        assert cuts, (box, area)
        left, top, right, bottom = max(cuts, key=lambda b: (b[2] - b[0]) * (b[3] - b[1]))
    return left, top, right, bottom


def figure_box(kind, element, size):
    """Where a figure clip plays: from its element's top-left, the kind's size on this table,
    cut to end above the status bar and, for the clips that run while cards lie on the table
    (talking, playing a card), clear of the trick and the name plates. The deal clips run
    while the table is being dealt: then nothing but the cloth lies under them, and the last
    one repaints the table whole."""
    top, left = ELEMENT_TOP_LEFT[element][SIZE_INDEX[size]]
    width, height = (round(v * pictures.foyer_scale(size)) for v in FIGURE_KINDS[kind])
    areas = KEEP_CLEAR[size] if kind in ("talk", "play") else []
    box = clear_box((left, top, left + width, top + height), areas)
    assert box[2] <= pictures.TABLE_SIZES[size][0], (kind, element, size)
    assert box[3] <= HAND_TOP[size] - STATUS_BAR_HEIGHT[size], (kind, element, size)
    return box


def figure_clips():
    """(relative path, frames, rate) of every figure clip."""
    clips = []
    for size, folder in SIZE_FOLDERS.items():
        # The deal clips run over the table with nobody seated yet; a figure talks or plays a
        # card while the opponents sit at the table, so those clips end on the seated room.
        looks = pictures.figure_pictures.motive_looks(len(pictures.FIGURE_LIBRARIES), 6)
        backdrops = [pictures.background(size, scene, (0, 0, 0)) for scene in range(6)]
        seated = [pictures.background(size, scene, (0, 0, 0), looks[0, scene]) for scene in range(6)]
        for _type, prefix, name, suffix, element, kind, seat in FIGURE_CLIPS:
            box = figure_box(kind, element, size)
            for scene in range(6 if suffix else 1):
                digit = str(scene + 1)
                clip = name + (digit if "d" in suffix else "") + suffix[1:] + ".sor"
                backdrop = (seated if kind in ("talk", "play") else backdrops)[scene]
                frames, fps = figure_frames(kind, seat, name[-3:], backdrop, box, size)
                clips.append((f"{prefix}/{folder}/R{digit}/{clip}", frames, fps))
    return clips


# ---- Dialog clips -----------------------------------------------------------------------------


def fist_frames():
    """The host's fist comes down on the counter and rises again."""
    palette, frames = [], []
    for lift in (30, 15, 0, 0, 15, 30):
        f = Frame(96, 96, palette, DIALOG_GREY)
        f.rect(0, 78, 96, 96, pictures.COUNTER)
        f.rect(0, 78, 96, 81, pictures.BEAM)
        y = 36 - lift
        f.rect(60, y + 14, 96, y + 32, pictures.LINEN)
        f.ellipse(28, y, 66, y + 42, pictures.SKIN)
        for knuckle in range(4):
            f.rect(32 + 8 * knuckle, y + 8, 34 + 8 * knuckle, y + 20, pictures.WAINSCOT)
        if lift == 0:
            f.rect(20, 74, 30, 76, pictures.MOUTH)
            f.rect(66, 74, 76, 76, pictures.MOUTH)
        frames.append(f)
    return frames, 8


def head_shake_frames():
    """The host shakes his head twice."""
    palette, frames = [], []
    for turn in (0, -6, 0, 6, 0, -6, 0, 6, 0):
        f = Frame(96, 96, palette, DIALOG_GREY)
        f.ellipse(18, 70, 78, 120, pictures.VEST)
        cx = 48 + turn
        f.ellipse(cx - 22, 14, cx + 22, 66, pictures.SKIN)
        f.ellipse(cx - 22, 10, cx + 22, 32, pictures.BEAM)
        f.rect(cx - 22, 24, cx + 22, 30, pictures.SKIN)
        for dx in (-11, 6):
            f.rect(cx + dx + turn // 2, 36, cx + dx + turn // 2 + 5, 41, DARK)
        f.rect(cx - 8 + turn // 2, 54, cx + 8 + turn // 2, 57, pictures.MOUTH)
        frames.append(f)
    return frames, 8


def cemetery_frames(caption):
    """A gravestone under an evening sky with the caption on it; a cloud drifts by."""
    palette, frames = [], []
    width, height = 160, 120
    stone, grass = (150, 150, 156), (70, 120, 60)
    scale = 2 if pictures.text_width(caption, 2) <= 88 else 1
    for n in range(8):
        f = Frame(width, height, palette, (120, 150, 200))
        f.rect(0, 0, width, 30, (96, 120, 180))
        f.ellipse(110, 12, 130, 32, (250, 220, 120))
        cloud = -40 + 26 * n
        f.ellipse(cloud, 18, cloud + 44, 34, (236, 236, 240))
        f.ellipse(cloud + 12, 10, cloud + 36, 28, (236, 236, 240))
        f.rect(0, 92, width, height, grass)
        f.ellipse(30, 24, 130, 64, stone)
        f.rect(30, 44, 130, 100, stone)
        f.rect(76, 32, 84, 58, (110, 110, 118))
        f.rect(68, 38, 92, 44, (110, 110, 118))
        pictures.draw_text(f, caption, 80 - pictures.text_width(caption, scale) // 2, 68, scale, DARK)
        frames.append(f)
    return frames, 6


def dialog_clips():
    clips = [("faust.sor",) + fist_frames(), ("Kopfsch\u00fctteln.sor",) + head_shake_frames()]
    for name, german, english in CEMETERY_CLIPS:
        clips.append((name + ".sor",) + cemetery_frames(german))
        clips.append((name + "Eng.sor",) + cemetery_frames(english))
    return clips


def all_clips():
    clips = []
    for size, folder in SIZE_FOLDERS.items():
        for name in pictures.FOYER_CLIPS:
            clips.append((f"Vorraum/{folder}/{name}",) + foyer_frames(name, size))
    return clips + dialog_clips() + figure_clips()


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    stamp, film_dirs = sys.argv[1], sys.argv[2:]
    count = total = 0
    for path, frames, fps in all_clips():
        data = avi(frames, fps)
        for film in film_dirs:
            target = os.path.join(film, *path.split("/"))
            os.makedirs(os.path.dirname(target), exist_ok=True)
            pictures.write_if_changed(target, data)
        count, total = count + 1, total + len(data)
    with open(stamp, "w") as out:
        out.write(f"{count} clips, {total} bytes\n")


if __name__ == "__main__":
    main()
