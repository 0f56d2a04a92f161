"""The opponents of the card table, drawn into the room backgrounds of the figure libraries.

Every motive seats three people of their own at its table: each is drawn from a look (skin,
hair style and colour, hat, beard, glasses, clothes) chosen by a seeded draw from the motive's
library, scene and seat, and no two of all the libraries' figures share the same look. A
figure sits on a chair in its seat's place (the layout's seat areas) behind or beside the
table top, holding a fan of cards; everything it is made of stays inside that place, so a
table without the seat (the Skat table seats nobody at the top) can paint the place over with
the empty table, which shows the same chair without anybody on it.

The drawing uses the Picture class of make_table_pictures.py (passed in as lib) and its
rectangles, ellipses and polygons; no colour is pure black, the colour of the table's texts.
"""
import random

SKIN = [(246, 214, 186), (236, 190, 150), (214, 160, 120), (170, 116, 80), (120, 80, 56)]
HAIR = [(60, 40, 28), (120, 72, 36), (196, 150, 70), (230, 206, 140), (150, 150, 150), (226, 226, 220),
        (150, 50, 30)]
SHIRT = [(200, 40, 40), (40, 90, 170), (40, 130, 70), (230, 190, 60), (120, 60, 140), (236, 236, 230),
         (90, 90, 100), (230, 120, 40), (70, 160, 170), (160, 110, 70)]
DETAIL = [(70, 50, 30), (30, 50, 90), (170, 30, 40), (40, 90, 50), (240, 240, 236)]
HAT = [(40, 90, 50), (90, 70, 50), (70, 70, 80)]
HAIR_STYLES = ["short", "long", "bald", "bun", "curly", "spiky", "pigtails"]
HATS = ["none", "none", "none", "tyrolean", "cap"]
BEARDS = ["none", "none", "full", "moustache"]
TORSOS = ["plain", "braces", "tie", "vest", "collar", "stripes"]

EYES = (40, 32, 28)
MOUTH = (160, 60, 50)
CHAIR = (120, 76, 40)
CHAIR_DARK = (86, 52, 28)
CARD_FACE = (250, 250, 244)
CARD_BACK = (40, 60, 130)
GLASSES = (60, 60, 66)
FEATHER = (236, 236, 226)


def darker(colour, amount=30):
    return tuple(max(1, c - amount) for c in colour)


def pick_look(rng):
    hair_style = rng.choice(HAIR_STYLES)
    return {
        "skin": rng.randrange(len(SKIN)),
        "hair": rng.randrange(len(HAIR)),
        "style": hair_style,
        "hat": rng.choice(HATS),
        "beard": "none" if hair_style in ("long", "bun", "pigtails") else rng.choice(BEARDS),
        "glasses": rng.random() < 0.3,
        "shirt": rng.randrange(len(SHIRT)),
        "detail": rng.randrange(len(DETAIL)),
        "torso": rng.choice(TORSOS),
    }


def look_key(look):
    """What makes two figures look alike at a glance."""
    return look["style"], look["hair"], look["shirt"], look["torso"], look["hat"]


def motive_looks(libraries, scenes):
    """{(library, scene): [look of seat 1, 2, 3]}: every figure its own look, drawn the same
    whenever the generator runs."""
    seen, looks = set(), {}
    for library in range(libraries):
        for scene in range(scenes):
            seats = []
            for seat in (1, 2, 3):
                rng = random.Random(f"figure {library} {scene} {seat}")
                look = pick_look(rng)
                while look_key(look) in seen:
                    look = pick_look(rng)
                seen.add(look_key(look))
                seats.append(look)
            looks[library, scene] = seats
    return looks


class Place:
    """A seat's place (left, top, right, bottom) and the measures of the figure in it."""

    def __init__(self, area, seat):
        self.area = area
        left, top, right, bottom = area
        width, height = right - left, bottom - top
        self.seat = seat
        # The head's radius: the top seat shows head and shoulders above the table's edge,
        # the side seats a whole upper body.
        self.r = min(width * 0.2, height * 0.13) if seat == 2 else min(width * 0.17, height * 0.1)
        # A little off the middle, away from the seat's name plate (inside of the side seats,
        # right of the top one).
        self.cx = left + width * {1: 0.43, 2: 0.42, 3: 0.57}[seat]
        self.hy = top + self.r * 1.4 if seat == 2 else top + height * 0.16 + self.r * 0.4
        # Where the table lies: +1 to the right (left seat), -1 to the left, 0 below.
        self.facing = {1: 1, 2: 0, 3: -1}[seat]

    def box(self, x0, y0, x1, y1):
        """A box in head radii around the head's centre, as whole pixels."""
        r = self.r
        return (round(self.cx + x0 * r), round(self.hy + y0 * r), round(self.cx + x1 * r), round(self.hy + y1 * r))

    def point(self, x, y):
        return self.cx + x * self.r, self.hy + y * self.r


def draw_chair(p, place):
    """The chair's back behind the figure and, below it, its seat."""
    p.clip = place.area
    p.rect(*place.box(-1.9, -0.2, 1.9, 5.4), CHAIR_DARK)
    p.rect(*place.box(-1.7, 0.0, 1.7, 5.4), CHAIR)
    for x in (-0.9, 0.0, 0.9):
        p.rect(*place.box(x - 0.12, 0.4, x + 0.12, 5.0), CHAIR_DARK)
    p.rect(*place.box(-2.1, 5.4, 2.1, 6.0), CHAIR_DARK)
    p.clip = None


def draw_hair_back(p, place, look, hair):
    if look["style"] in ("long", "pigtails"):
        p.ellipse(*place.box(-1.2, -1.35, 1.2, 0.9), hair)
        if look["style"] == "long":
            p.rect(*place.box(-1.2, -0.2, 1.2, 1.9), hair)
        else:
            for side in (-1, 1):
                p.ellipse(*place.box(side * 1.45 - 0.3, 0.2, side * 1.45 + 0.3, 2.2), hair)


def draw_hair_front(p, place, look, hair):
    style = look["style"]
    if style == "bald":
        for side in (-1, 1):
            p.ellipse(*place.box(side * 1.0 - 0.25, -0.5, side * 1.0 + 0.25, 0.35), hair)
        return
    if style == "curly":
        for x, y in ((-0.9, -0.6), (-0.6, -1.05), (-0.15, -1.25), (0.3, -1.2), (0.75, -0.95), (1.0, -0.5),
                     (-1.05, -0.15), (1.1, -0.1)):
            p.ellipse(*place.box(x - 0.38, y - 0.38, x + 0.38, y + 0.38), hair)
        return
    if style == "spiky":
        points = [place.point(-1.05, -0.3)]
        for n in range(6):
            x = -1.0 + n * 0.4
            points += [place.point(x, -1.0), place.point(x + 0.2, -1.55)]
        points += [place.point(1.05, -1.0), place.point(1.05, -0.3), place.point(0.7, -0.6),
                   place.point(-0.7, -0.6)]
        p.polygon(points, hair)
        return
    # A cap of hair over the forehead, parted by the face's upper edge.
    p.ellipse(*place.box(-1.08, -1.3, 1.08, 0.1), hair)
    p.ellipse(*place.box(-0.86, -0.62, 0.86, 1.2), look["skin_colour"])
    if style == "bun":
        p.ellipse(*place.box(-0.5, -1.85, 0.5, -0.9), hair)


def draw_hat(p, place, look):
    colour = HAT[look["hair"] % len(HAT)]
    if look["hat"] == "tyrolean":
        p.polygon([place.point(-0.8, -0.75), place.point(-0.55, -1.85), place.point(0.55, -1.85),
                   place.point(0.8, -0.75)], colour)
        p.rect(*place.box(-0.8, -1.05, 0.8, -0.8), darker(colour, 25))
        p.ellipse(*place.box(-1.5, -1.0, 1.5, -0.55), colour)
        p.polygon([place.point(0.5, -1.0), place.point(0.95, -2.3), place.point(0.75, -0.95)], FEATHER)
    elif look["hat"] == "cap":
        p.ellipse(*place.box(-1.1, -1.45, 1.1, -0.35), colour)
        peak = place.facing or -1
        p.ellipse(*place.box(min(0.0, peak * 1.6), -0.75, max(0.0, peak * 1.6), -0.4), darker(colour, 25))


def draw_face(p, place, look, hair):
    skin = look["skin_colour"]
    shade = darker(skin, 28)
    glance = 0.12 * place.facing
    for side in (-1, 1):
        p.ellipse(*place.box(side * 1.0 - 0.18, -0.2, side * 1.0 + 0.18, 0.35), shade)
    p.ellipse(*place.box(-0.95, -1.15, 0.95, 1.1), skin)
    draw_hair_front(p, place, look, hair)
    eye = max(1.0, 2.0 / max(place.r, 1.0))
    for side in (-1, 1):
        x = side * 0.38 + glance
        p.ellipse(*place.box(x - 0.13 * eye, -0.22, x + 0.13 * eye, 0.06 + 0.1 * eye), EYES)
        p.rect(*place.box(x - 0.22, -0.45, x + 0.22, -0.34), darker(hair, 20))
        if look["glasses"]:
            left, top, right, bottom = place.box(x - 0.3, -0.35, x + 0.3, 0.2)
            p.rect(left, top, right, top + 1, GLASSES)
            p.rect(left, bottom - 1, right, bottom, GLASSES)
            p.rect(left, top, left + 1, bottom, GLASSES)
            p.rect(right - 1, top, right, bottom, GLASSES)
    if look["glasses"]:
        p.rect(*place.box(-0.1 + glance, -0.12, 0.1 + glance, -0.04), GLASSES)
    p.ellipse(*place.box(-0.12 + glance, 0.05, 0.14 + glance, 0.4), shade)
    if look["beard"] == "full":
        p.polygon([place.point(-0.95, 0.1), place.point(-0.7, 0.95), place.point(0.0, 1.35),
                   place.point(0.7, 0.95), place.point(0.95, 0.1), place.point(0.55, 0.45),
                   place.point(-0.55, 0.45)], hair)
    if look["beard"] in ("full", "moustache"):
        p.ellipse(*place.box(-0.45, 0.38, 0.45, 0.62), hair)
    p.rect(*place.box(-0.28 + glance, 0.62, 0.28 + glance, 0.74), MOUTH)


def draw_body(p, place, look):
    """The figure behind the table's edge: chair already drawn, hands come later."""
    skin = look["skin_colour"]
    hair = HAIR[look["hair"]]
    shirt = SHIRT[look["shirt"]]
    detail = DETAIL[look["detail"]]
    if detail == shirt:
        detail = darker(shirt, 60)
    p.clip = place.area
    draw_hair_back(p, place, look, hair)
    # Arms first, the body over their upper ends.
    for side in (-1, 1):
        p.ellipse(*place.box(side * 1.75 - 0.45, 1.45, side * 1.75 + 0.45, 4.6), darker(shirt, 20))
    p.ellipse(*place.box(-1.75, 1.05, 1.75, 2.7), shirt)
    p.rect(*place.box(-1.55, 1.9, 1.55, 5.6), shirt)
    torso = look["torso"]
    if torso == "braces":
        for side in (-1, 1):
            p.rect(*place.box(side * 0.8 - 0.14, 1.3, side * 0.8 + 0.14, 5.6), detail)
        p.rect(*place.box(-0.8, 2.7, 0.8, 2.95), detail)
    elif torso == "tie":
        p.polygon([place.point(-0.15, 1.2), place.point(0.15, 1.2), place.point(0.3, 3.6), place.point(0.0, 4.0),
                   place.point(-0.3, 3.6)], detail)
    elif torso == "vest":
        for side in (-1, 1):
            p.polygon([place.point(side * 0.35, 1.3), place.point(side * 1.5, 1.6), place.point(side * 1.5, 5.6),
                       place.point(side * 0.25, 5.6)], detail)
    elif torso == "collar":
        for side in (-1, 1):
            p.polygon([place.point(0.0, 1.25), place.point(side * 0.75, 1.1), place.point(side * 0.45, 1.9)],
                      detail)
    elif torso == "stripes":
        for n in range(4):
            y = 2.2 + n * 0.8
            p.rect(*place.box(-1.55, y, 1.55, y + 0.3), detail)
    p.rect(*place.box(-0.34, 0.7, 0.34, 1.3), darker(skin, 28))
    draw_face(p, place, look, hair)
    draw_hat(p, place, look)
    p.clip = None


def draw_hands(p, place, look):
    """Both hands on the table's edge, a fan of three cards in the one towards the table."""
    skin = look["skin_colour"]
    p.clip = place.area
    lean = 0.5 * place.facing
    hands_y = 2.6 if place.seat == 2 else 4.2
    for side in (-1, 1):
        x = side * 0.95 + lean
        p.ellipse(*place.box(x - 0.38, hands_y, x + 0.38, hands_y + 0.6), skin)
    holder = (place.facing or 1) * 0.95 + lean
    for n in range(3):
        x = holder - 0.75 + n * 0.35
        y = hands_y - 1.15 + abs(n - 1) * 0.12
        left, top, right, bottom = place.box(x, y, x + 0.6, y + 0.95)
        p.rect(left, top, right, bottom, CARD_FACE)
        if right - left > 3 and bottom - top > 3:
            p.rect(left + 1, top + 1, right - 1, bottom - 1, CARD_BACK)
    p.ellipse(*place.box(holder - 0.3, hands_y - 0.1, holder + 0.3, hands_y + 0.45), skin)
    p.clip = None


def with_skin(look):
    return dict(look, skin_colour=SKIN[look["skin"]])


def draw_chairs(p, areas):
    for seat, area in enumerate(areas, start=1):
        draw_chair(p, Place(area, seat))


def draw_figures(p, areas, looks):
    """The seated people over their chairs, before the table top is drawn."""
    for seat, (area, look) in enumerate(zip(areas, looks), start=1):
        draw_body(p, Place(area, seat), with_skin(look))


def draw_figure_hands(p, areas, looks):
    """The hands over the table top."""
    for seat, (area, look) in enumerate(zip(areas, looks), start=1):
        draw_hands(p, Place(area, seat), with_skin(look))
