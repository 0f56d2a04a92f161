#!/usr/bin/env python3
"""Checks the film tree the build wrote and the foyer pictures the clips play over:

  - the tree holds exactly the clips the movie names' tables can name (src/media/MovieNames.cpp,
    read here): every figure clip for every room scene and table size, the foyer's and the
    pub dialogs' in both languages (a copy beside the test programs is the same);
  - every clip is a whole, uncompressed 8-bit AVI file: its headers, frames and index agree;
  - a figure clip starts at the top-left corner of its table layout element (read from the
    table pane's source), lasts at most a second and stays inside the table above the status
    bar; a clip that runs while cards lie on the table (a figure talking or playing a card)
    covers no trick card's place, trick stack or name plate with the words that reach past its
    sides (the places read from the four-seat table pane's source beside the table pane's; a
    Skat table's clip those of the Skat table: its three trick places and the opponents' first
    plates, in the default and the side layout); a speaking figure's balloon holds an ellipsis
    in every frame of its words, never a balloon with one dot that reads as an empty box;
    a foyer clip lies inside the foyer's upper picture and its last frame is that picture at
    its place; a dialog clip is at most 200 x 150;
  - the foyer's upper, lower and right pictures tile the client area of their table size, the
    right one (German and English) plain below its sign, and the gauge frame is 26 x 134;
  - the whole tree stays well below 30 MB.

    check_scene_movies.py FILM_DIR PICTURE_DIR TABLE_PANE_CPP [COPY_FILM_DIR]

PICTURE_DIR holds figure library 0's pictures by their ids (1402.bmp ...). Prints one line per
fault and ends with a non-zero code when there is one.
"""
import os
import re
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "generate"))
from make_card_pictures import CARD_SETS  # noqa: E402
from make_table_pictures import STATUS_BAR  # noqa: E402

# Table size -> client area, size folder, index in the layout table, picture id offset, top
# of the own hand (two rows of 72-pixel cards at the small size, 84 at the others, and 2).
SIZES = {1: ((636, 436), "G636", 0, 0, 290), 0: ((792, 556), "G792", 1, 20, 386),
         2: ((1016, 724), "G1016", 2, 40, 554)}
# The program's own tables of clip names (src/media/MovieNames.cpp): every name they can form
# must lie in the tree.
MOVIE_NAMES_CPP = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                               "src", "media", "MovieNames.cpp")
# The size folders' columns in the name tables: G636, G792, G1016 -> table size.
COLUMN_SIZES = (1, 0, 2)
# The first type of the cemetery clips among the dialog clips (48 on): they end by language.
FIRST_DIALOG_TYPE, FIRST_CEMETERY_TYPE = 48, 50
MAX_TREE_BYTES = 30 * 1024 * 1024
# The trick's card pictures per table size: the small faces at the small table, the middle
# ones at the others.
TRICK_CARD_SET = {1: 1100, 0: 1000, 2: 1000}
# Elements the table shows while cards lie on it: trick stacks 0-3, name plates 32-39.
SHOWN_ELEMENTS = list(range(4)) + list(range(32, 40))
# The reduced taskbar moves seat 0's wide name plate (element 36) up by this much.
TASKBAR_PLATE_SHIFT = {1: 10, 0: 10, 2: 20}
# A name plate's word may reach this far past either side of the plate.
PLATE_MARGIN = 12

# The Skat table's trick places, seats 1, 0 and 2: seat 1's top-left corner at the skat's x and
# the size's height; seat 0 five sixths of a card width plus 10 pixels to the right and an
# eighth of that height plus a card height lower; seat 2 the same step to the right of seat 0
# (plus 7 instead of 10 at the large size) at seat 1's height.
SKAT_TRICK_ORIGIN = {0: (236, 144), 1: (222, 129), 2: (340, 280)}
# The side layout moves the three places (seats 1, 0, 2) by these amounts, and the left plate
# 70 pixels right, the right one 70 pixels left.
SKAT_SIDE_MOVES = {0: ((10, 0), (13, 0), (18, 0)), 1: ((-4, -6), (6, 0), (16, -6)),
                   2: ((-5, -15), (23, -5), (54, -15))}
SKAT_SIDE_PLATE_SHIFT = {33: 70, 35: -70}
# Skat seat 1 sits at the layout's left seat, seat 2 at its right one.
SKAT_PLATES = (33, 35)
# Clips a Skat table plays: its seat 1's (Person3) and its seat 2's (the four-seat table's
# third seat, Beide), which the four-seat table plays as well.
SKAT_SEAT_TWO_TYPES = range(26, 43, 5), range(27, 43, 5)


def skat_trick_places(size):
    """The Skat table's three trick places (left, top, right, bottom), seats 1, 0, 2, in the
    default layout and then moved as the side layout has them."""
    x, y = SKAT_TRICK_ORIGIN[size]
    w, h = CARD_SETS[TRICK_CARD_SET[size]]
    step = 5 * w // 6 + 10
    step2 = 5 * w // 6 + 7 if size == 2 else step
    corners = [(x, y), (x + step, y + y // 8 + h), (x + step + step2, y)]
    places = [(cx, cy, cx + w, cy + h) for cx, cy in corners]
    moved = [(p[0] + dx, p[1] + dy, p[2] + dx, p[3] + dy) for p, (dx, dy) in zip(places, SKAT_SIDE_MOVES[size])]
    return places, moved


def skat_shown_while_playing(layout, size):
    """Name -> (left, top, right, bottom) of what the Skat table shows while cards lie on it."""
    index = SIZES[size][2]
    places, moved = skat_trick_places(size)
    areas = {}
    for seat, place, side in zip((1, 0, 2), places, moved):
        areas[f"Skat trick place of seat {seat}"] = place
        areas[f"Skat trick place of seat {seat} in the side layout"] = side
    for element in SKAT_PLATES:
        top, left, bottom, right = layout[element][index]
        areas[f"Skat plate {element}"] = (left - PLATE_MARGIN, top, right + PLATE_MARGIN, bottom)
        shift = SKAT_SIDE_PLATE_SHIFT[element]
        areas[f"Skat plate {element} in the side layout"] = (left + shift - PLATE_MARGIN, top,
                                                            right + shift + PLATE_MARGIN, bottom)
    return areas


def areas_under(clip_type, prefix, shown, skat_shown, size):
    """What a clip of this type must not cover at a table size: the Skat table's for its seat
    1, both tables' for the clips of the four-seat third seat that Skat's seat 2 plays."""
    if prefix == "Person3":
        return skat_shown[size]
    if any(clip_type in types for types in SKAT_SEAT_TWO_TYPES):
        # Seat 2's own place is empty while its card-play clip runs: its card comes after.
        skat = {name: area for name, area in skat_shown[size].items() if "of seat 2" not in name}
        return {**shown[size], **skat}
    return shown[size]


def runs_over_cards(clip_type):
    """Talking figures (17-19), nodding or shaking heads (20-22) and card-playing figures
    (23-42) run while a deal is on the table; the deal and shuffle clips only while it is being
    dealt."""
    return clip_type >= 17


def is_speech(clip_type):
    """Talking figures (17-19) and nodding or shaking heads (20-22) speak in a balloon."""
    return 17 <= clip_type <= 22


BALLOON = (250, 250, 244)


def balloon_dots(frame, palette):
    """The dots a speech balloon shows: on the row through most of them, the runs of other
    colours between the balloon's first and last pixel of that row."""
    most = 0
    for row in frame:
        colours = [palette[i] for i in row]
        inside = [x for x, c in enumerate(colours) if c == BALLOON]
        if len(inside) < 2:
            continue
        runs, within = 0, False
        for c in colours[inside[0]:inside[-1] + 1]:
            if c != BALLOON and not within:
                runs += 1
            within = c != BALLOON
        most = max(most, runs)
    return most


def c_string(text):
    """A C string literal's text, its \\xNN escapes as the characters of Windows-1252."""
    return re.sub(r"\\x([0-9A-Fa-f]{2})", lambda m: bytes([int(m.group(1), 16)]).decode("cp1252"), text)


def table_text(source, name):
    text = source[source.index(name):]
    return text[:text.index("}};") + 3]


def name_tables(source):
    """The clip tables of the movie names' source: figure clips (type, prefix, name, suffix,
    element) for types 0 to 42, foyer clips name -> {size: (top, left)}, dialog clip names."""
    prefixes = dict(re.findall(r'constexpr const char\* (k\w+) = "(\w+):";', source))
    figures = [(prefixes[p], clip, suffix, int(element)) for p, clip, suffix, element in
               re.findall(r'\{(k\w+), "(\w+)", (k\w+), (\d+)\}', table_text(source, "kFigureClips"))]
    figures = [(t,) + f for t, f in enumerate(figures)]
    plays = [(prefixes[p], clip, int(element)) for p, clip, element in
             re.findall(r'\{(k\w+), "(\w+)", (\d+)\}', table_text(source, "kPlayClips"))]
    poses = re.findall(r"'(\w)'", source[source.index("kPoseNumbers"):].split(";")[0])
    for pose, number in enumerate(poses):
        for kind, (prefix, clip, element) in enumerate(plays):
            figures.append((len(figures), prefix, f"{clip}{number}R", "kDigit", element))
    foyer = {}
    for name, places in re.findall(r'\{"([^"]+)", \{(\{[^{}]*\}, \{[^{}]*\}, \{[^{}]*\})\}\}',
                                   table_text(source, "kFoyerClips")):
        corners = [tuple(int(v) for v in pair) for pair in re.findall(r"\{(-?\d+), (-?\d+)\}", places)]
        foyer[name] = dict(zip(COLUMN_SIZES, corners))
    dialogs = [c_string(name) for name in re.findall(r'\{"([^"]+)", \{', table_text(source, "kDialogClips"))]
    return figures, foyer, dialogs


def expected_clips(source):
    """Relative path -> ("figure", size, element, type, prefix) | ("foyer", size, name) |
    ("dialog",): every name the movie names' tables form, for every room scene (digits 1 to
    6), table size and language."""
    figures, foyer, dialogs = name_tables(source)
    clips = {}
    for n, name in enumerate(dialogs):
        if FIRST_DIALOG_TYPE + n >= FIRST_CEMETERY_TYPE:
            clips[name + ".sor"] = clips[name + "Eng.sor"] = ("dialog",)
        else:
            clips[name] = ("dialog",)
    for size, (_, folder, _, _, _) in SIZES.items():
        for name in foyer:
            clips[f"Vorraum/{folder}/{name}"] = ("foyer", size, name)
        for _type, prefix, name, suffix, element in figures:
            for digit in ("1" if suffix == "kNoSuffix" else "123456"):
                clip = name + ("" if suffix == "kNoSuffix" else digit) + \
                    {"kDigitD": "D", "kDigitS": "S"}.get(suffix, "")
                clips[f"{prefix}/{folder}/R{digit}/{clip}.sor"] = ("figure", size, element, _type, prefix)
    return clips, foyer


def table_layout(source):
    """The table pane's layout: element -> three (top, left, bottom, right), sizes 1, 0, 2."""
    text = source[source.index("kTableLayout[kTableElementCount] = {"):]
    text = text[:text.index("\n};")]
    entries = re.findall(r"\{\{(\{[^{}]*\}),\s*(\{[^{}]*\}),\s*(\{[^{}]*\})\}\}", text)
    return [[tuple(int(v) for v in re.findall(r"-?\d+", rect)) for rect in entry] for entry in entries]


def trick_places(source, size):
    """The four trick card places (left, top, right, bottom) of the four-seat table at a table
    size, as the table's card places lay them out: a diamond from the size's origin, top, left, bottom, right."""
    text = source[source.index("kOrigins[4][2] = {"):]
    origins = [tuple(int(v) for v in pair) for pair in
               re.findall(r"\{(-?\d+),\s*(-?\d+)\}", text[:text.index("};")])]
    x, y = origins[size]
    w, h = CARD_SETS[TRICK_CARD_SET[size]]
    dx, dy, k = 3 * w // 2 + 5, (h + 30) // 2, -2 if size == 0 else 0
    corners = [(x + dx, y), (x + 20 + k, y + dy), (x + dx + k, y + 2 * dy), (x + 2 * dx - 20 + k, y + dy)]
    return [(cx, cy, cx + w, cy + h) for cx, cy in corners]


def shown_while_playing(layout, four_seat_source, size):
    """Name -> (left, top, right, bottom) of what the table shows while cards lie on it."""
    index = SIZES[size][2]
    areas = {f"trick place {n}": place for n, place in enumerate(trick_places(four_seat_source, size))}
    for element in SHOWN_ELEMENTS:
        top, left, bottom, right = layout[element][index]
        margin = PLATE_MARGIN if element >= 32 else 0
        areas[f"element {element}"] = (left - margin, top, right + margin, bottom)
    left, top, right, bottom = areas["element 36"]
    shift = TASKBAR_PLATE_SHIFT[size]
    areas["element 36 with the reduced taskbar"] = (left, top - shift, right, bottom - shift)
    return areas


def overlaps(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def read_avi(data):
    """Width, height, rate, palette and frames (top-down rows of palette indexes) of an
    uncompressed 8-bit AVI file; raises ValueError with the fault."""
    if len(data) < 12 or data[:4] != b"RIFF" or data[8:12] != b"AVI ":
        raise ValueError("no RIFF AVI file")
    if struct.unpack_from("<I", data, 4)[0] != len(data) - 8:
        raise ValueError("RIFF size is not the file's")
    found, frames, index = {}, [], None

    def walk(start, end):
        nonlocal index
        while start + 8 <= end:
            tag, size = data[start:start + 4], struct.unpack_from("<I", data, start + 4)[0]
            body = start + 8
            if body + size > end:
                raise ValueError(f"chunk {tag!r} runs past its list")
            if tag == b"LIST":
                walk(body + 4, body + size)
            elif tag == b"00db":
                frames.append(data[body:body + size])
            elif tag == b"idx1":
                index = size // 16
            else:
                found.setdefault(tag, data[body:body + size])
            start = body + size + (size & 1)

    walk(12, len(data))
    for tag in (b"avih", b"strh", b"strf"):
        if tag not in found:
            raise ValueError(f"no {tag.decode()} chunk")
    us_per_frame, _, _, _, total, _, streams, _, width, height = struct.unpack_from("<10I", found[b"avih"])
    kind, handler, _, _, _, _, scale, rate, _, length = struct.unpack_from("<4s4sIHHIIIII", found[b"strh"])
    _, bw, bh, _, bits, compression = struct.unpack_from("<IiiHHI", found[b"strf"])
    colours = struct.unpack_from("<I", found[b"strf"], 32)[0] or 256
    if kind != b"vids" or streams != 1:
        raise ValueError("not one video stream")
    if bits != 8 or compression != 0:
        raise ValueError(f"{bits}-bit frames of compression {compression}, not uncompressed 8-bit")
    if (bw, bh) != (width, height) or width <= 0 or height <= 0:
        raise ValueError("frame sizes of the headers differ")
    if len(frames) < 2 or len(frames) != total or length != total or index != total:
        raise ValueError(f"{len(frames)} frames, headers say {total} and {length}, index {index}")
    stride = (width + 3) & ~3
    if any(len(frame) != stride * height for frame in frames):
        raise ValueError("a frame of the wrong size")
    if scale == 0 or abs(1000000 * scale / rate - us_per_frame) > 1:
        raise ValueError("rates of the headers differ")
    quads = found[b"strf"][40:40 + 4 * colours]
    palette = [(quads[i + 2], quads[i + 1], quads[i]) for i in range(0, len(quads), 4)]
    rows = [[frame[(height - 1 - y) * stride:(height - 1 - y) * stride + width] for y in range(height)]
            for frame in frames]
    return width, height, rate / scale, palette, rows


def read_bmp4(path):
    """Width, height and rows of RGB colours of a 4-bit bitmap file."""
    with open(path, "rb") as f:
        data = f.read()
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height, _, bits = struct.unpack_from("<iiHH", data, 18)
    assert bits == 4, path
    palette = [(data[54 + 4 * i + 2], data[54 + 4 * i + 1], data[54 + 4 * i]) for i in range(16)]
    stride = ((width + 1) // 2 + 3) & ~3
    rows = []
    for y in range(height):
        start = offset + (height - 1 - y) * stride
        row = []
        for x in range(width):
            byte = data[start + x // 2]
            row.append(palette[byte >> 4 if x % 2 == 0 else byte & 15])
        rows.append(row)
    return width, height, rows


def inside(box, area):
    return area[0] <= box[0] and area[1] <= box[1] and box[2] <= area[2] and box[3] <= area[3]


def check_pictures(picture_dir, faults):
    """The foyer pictures' sizes and plain panel; answers the upper pictures by size."""
    uppers = {}
    for size, ((width, height), folder, _, b, _) in SIZES.items():
        upper, right, lower = (read_bmp4(os.path.join(picture_dir, f"{1402 + b + i}.bmp")) for i in range(3))
        english = read_bmp4(os.path.join(picture_dir, f"{11403 + b}.bmp"))
        uppers[size] = upper
        if upper[0] + right[0] != width or right[1] != height or lower[0] != upper[0] or \
                upper[1] + lower[1] != height or english[:2] != right[:2]:
            faults.append(f"{folder}: upper {upper[:2]}, right {right[:2]}, lower {lower[:2]}, English right "
                          f"{english[:2]} do not tile {width} x {height}")
        for name, picture in (("right", right), ("English right", english)):
            rows = picture[2][picture[1] // 6:picture[1] - 3]
            if len({colour for row in rows for colour in row[8:]}) != 1:
                faults.append(f"{folder}: the {name} picture is not plain below its sign")
        if right[2][:height // 6] == english[2][:height // 6]:
            faults.append(f"{folder}: the English sign is the German one")
    gauge = read_bmp4(os.path.join(picture_dir, "1405.bmp"))
    if gauge[:2] != (26, 134):
        faults.append(f"gauge frame is {gauge[:2]}, not 26 x 134")
    return uppers


def check_clip(path, data, what, layout, shown, skat_shown, uppers, foyer, faults):
    try:
        width, height, rate, palette, frames = read_avi(data)
    except ValueError as fault:
        faults.append(f"{path}: {fault}")
        return
    if what[0] == "dialog":
        if width > 200 or height > 150:
            faults.append(f"{path}: {width} x {height} is larger than 200 x 150")
        return
    size = what[1]
    (client_width, _), _, index, _, hand_top = SIZES[size]
    if what[0] == "figure":
        top, left = layout[what[2]][index][:2]
        box = (left, top, left + width, top + height)
        bar_top = hand_top - STATUS_BAR[size][1]
        if not inside(box, (0, 0, client_width, bar_top)):
            faults.append(f"{path}: box {box} leaves the table above the status bar (0, 0, {client_width}, {bar_top})")
        if runs_over_cards(what[3]):
            for name, area in areas_under(what[3], what[4], shown, skat_shown, size).items():
                if overlaps(box, area):
                    faults.append(f"{path}: box {box} covers {name} {area}")
        if len(frames) / rate > 1.0:
            faults.append(f"{path}: lasts {len(frames) / rate:.2f} s")
        if is_speech(what[3]):
            for n, frame in enumerate(frames[:-1]):
                dots = balloon_dots(frame, palette)
                if dots != 3:
                    faults.append(f"{path}: frame {n} shows {dots} dots in its balloon, not an ellipsis")
                    break
        return
    top, left = foyer[what[2]][size]
    box = (left, top, left + width, top + height)
    upper_width, upper_height, upper_rows = uppers[size]
    if not inside(box, (0, 0, upper_width, upper_height)):
        faults.append(f"{path}: box {box} leaves the upper picture ({upper_width} x {upper_height})")
        return
    last = frames[-1]
    for y in range(height):
        if [palette[i] for i in last[y]] != upper_rows[top + y][left:left + width]:
            faults.append(f"{path}: the last frame differs from the upper picture in row {top + y}")
            return


def tree_files(film):
    found = {}
    for folder, _, names in os.walk(film):
        for name in names:
            path = os.path.join(folder, name)
            found[os.path.relpath(path, film).replace(os.sep, "/")] = path
    return found


def main():
    if len(sys.argv) not in (4, 5):
        sys.exit(__doc__)
    film, picture_dir, table_source = sys.argv[1:4]
    faults = []
    with open(table_source, encoding="utf-8") as f:
        layout = table_layout(f.read())
    # The four-seat tables' card places live in their own views wing, beside the common one.
    views = os.path.dirname(os.path.dirname(os.path.dirname(table_source)))
    four_seat = os.path.join(views, "fourseat", "win32", "CardPlaces.cpp")
    with open(four_seat, encoding="utf-8") as f:
        four_seat_source = f.read()
    shown = {size: shown_while_playing(layout, four_seat_source, size) for size in SIZES}
    skat_shown = {size: skat_shown_while_playing(layout, size) for size in SIZES}
    uppers = check_pictures(picture_dir, faults)
    with open(MOVIE_NAMES_CPP, encoding="utf-8") as f:
        expected, foyer = expected_clips(f.read())
    found = tree_files(film)
    faults += [f"missing: {name}" for name in sorted(set(expected) - set(found))]
    faults += [f"not asked for: {name}" for name in sorted(set(found) - set(expected))]
    total = 0
    for name in sorted(set(expected) & set(found)):
        with open(found[name], "rb") as f:
            data = f.read()
        total += len(data)
        check_clip(name, data, expected[name], layout, shown, skat_shown, uppers, foyer, faults)
    if total >= MAX_TREE_BYTES:
        faults.append(f"the film tree holds {total} bytes")
    if len(sys.argv) == 5:
        copy = tree_files(sys.argv[4])
        for name in sorted(set(found) | set(copy)):
            if name not in copy or name not in found or \
                    open(copy[name], "rb").read() != open(found[name], "rb").read():
                faults.append(f"the copy beside the test programs differs in {name}")
    for fault in faults:
        print(fault)
    print(f"{len(found)} clips, {total} bytes, {len(faults)} faults")
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
