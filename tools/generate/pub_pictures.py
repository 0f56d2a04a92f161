"""The pictures of the restaurant, the hunger note, the cemetery and the return flight: in the
figure library 1400 and 1401 (the hunger note's glass and plate), 1406 and 1407 (the
restaurant's drink and dish), 1409 (the cemetery, filling its dialog; the clips play in its
top-left 160 x 120 pixels), 1410 and 1411 (the German and English epitaphs drawn over it after
the clip, at 227, 136 and 195, 135), 1490-1494 (the flight of classes 207 to 211) and 1497 (the
flight's sign, English 21497); the program's own 4000-4005 (the six classes' marks).

Each picture fits the owner-drawn button that shows it (see resources/pub_dialogs.rc)."""

SKY = (150, 196, 230)
EVENING = (96, 120, 180)
DUSK = (120, 150, 200)
CLOUD = (236, 236, 240)
GRASS = (70, 120, 60)
STONE = (150, 150, 156)
STONE_DARK = (110, 110, 118)
INK = (40, 32, 28)
GLASS = (200, 226, 236)
MILK = (246, 244, 232)
PLATE = (238, 236, 226)
RIM = (180, 176, 160)
CLOTH = (196, 60, 50)
BREAD = (210, 160, 90)
CHEESE = (240, 200, 70)
HULL = (226, 228, 232)
WING = (140, 150, 170)
WINDOW = (60, 90, 140)
BRASS = (220, 180, 60)
WOOD = (96, 62, 36)

CEMETERY_SIZE = (440, 280)
EPITAPHS = {1410: "RUHE IN FRIEDEN", 1411: "REST IN PEACE"}
FLIGHT_SIGNS = {False: "GUTEN FLUG", True: "HAVE A NICE FLIGHT"}
# The classes' colours, cheapest first: the tail of each plane.
CLASS_COLOURS = [(150, 140, 120), (60, 130, 70), (60, 90, 160), (180, 60, 50), (150, 80, 160),
                 (220, 180, 60)]


def glass(lib, width, height, background):
    """A tall glass of milk on a table cloth."""
    p = lib.Picture(width, height, background)
    p.rect(0, height * 3 // 4, width, height, CLOTH)
    left, right = width // 3, width * 2 // 3
    p.rect(left, height // 6, right, height * 7 // 8, GLASS)
    p.rect(left + 3, height // 3, right - 3, height * 7 // 8 - 3, MILK)
    p.rect(left - 2, height * 7 // 8, right + 2, height * 7 // 8 + 3, RIM)
    return p


def dish(lib, width, height, background):
    """A plate with two cheese sandwiches on a table cloth."""
    p = lib.Picture(width, height, background)
    p.rect(0, height * 3 // 4, width, height, CLOTH)
    p.ellipse(4, height // 3, width - 4, height - 6, RIM)
    p.ellipse(8, height // 3 + 4, width - 8, height - 10, PLATE)
    cx, cy = width // 2, (height // 3 + height - 6) // 2
    for dx in (-width // 5, width // 12):
        p.rect(cx + dx, cy - 10, cx + dx + width // 6, cy + 6, BREAD)
        p.rect(cx + dx + 2, cy - 6, cx + dx + width // 6 - 2, cy - 2, CHEESE)
    return p


def cemetery(lib):
    """Gravestones on a hill under an evening sky; the clip's corner shows the clip's own
    stone, so that the end of the clip leaves the scene as it was."""
    width, height = CEMETERY_SIZE
    p = lib.Picture(width, height, DUSK)
    p.rect(0, 0, width, 30, EVENING)
    p.ellipse(110, 12, 130, 32, (250, 220, 120))
    p.ellipse(250, 16, 330, 40, CLOUD)
    p.rect(0, 92, width, height, GRASS)
    p.ellipse(30, 24, 130, 64, STONE)
    p.rect(30, 44, 130, 100, STONE)
    p.rect(76, 32, 84, 58, STONE_DARK)
    p.rect(68, 38, 92, 44, STONE_DARK)
    for left, top in ((190, 70), (300, 60), (380, 80), (60, 150)):
        p.ellipse(left, top, left + 40, top + 24, STONE)
        p.rect(left, top + 12, left + 40, top + 56, STONE)
        p.rect(left + 18, top + 16, left + 22, top + 40, STONE_DARK)
        p.rect(left + 12, top + 22, left + 28, top + 26, STONE_DARK)
    p.rect(0, 230, width, 232, WOOD)
    return p


def epitaph(lib, text):
    """A brass plate with the text in dark capitals."""
    width = lib.text_width(text, 2) + 18
    p = lib.Picture(width, 34, BRASS)
    p.frame(0, 0, width, 34, WOOD, 2)
    lib.draw_text(p, text, 9, 10, 2, INK)
    return p


def plane(lib, width, height, tail, size):
    """A plane flying right under a blue sky; size (0 to 1) sets how much of the picture it
    takes: the dearer the class, the larger the plane."""
    p = lib.Picture(width, height, SKY)
    p.ellipse(width // 8, height // 8, width // 8 + width // 4, height // 8 + height // 6, CLOUD)
    length = int(width * (0.45 + 0.45 * size))
    body = max(6, int(height * (0.14 + 0.14 * size)))
    left = (width - length) // 2
    top = height // 2 - body // 2
    p.rect(left + length // 3, top - body, left + length // 3 + body, top + 2 * body, WING)
    p.ellipse(left, top, left + length, top + body, HULL)
    p.rect(left, top - body, left + max(4, body // 2), top + body // 2, tail)
    for x in range(left + length // 5, left + length * 4 // 5, max(5, body // 2 + 3)):
        p.rect(x, top + body // 3, x + max(2, body // 4), top + body // 3 + max(2, body // 4), WINDOW)
    return p


def class_mark(lib, index):
    """The mark of class 206 + index: the first is a suitcase on the ground (no flight), the
    others planes of growing size."""
    if index == 0:
        p = lib.Picture(60, 40, SKY)
        p.rect(0, 30, 60, 40, GRASS)
        p.rect(18, 14, 42, 32, CLASS_COLOURS[0])
        p.rect(26, 10, 34, 14, WOOD)
        return p
    return plane(lib, 60, 40, CLASS_COLOURS[index], (index - 1) / 4)


def flight_sign(lib, english):
    text = FLIGHT_SIGNS[english]
    p = lib.Picture(240, 40, WOOD)
    p.frame(0, 0, 240, 40, BRASS, 2)
    lib.draw_text(p, text, (240 - lib.text_width(text, 2)) // 2, 13, 2, BRASS)
    return p


def pictures(lib):
    """Figure-library id -> picture, drawn with the table pictures' drawing kit `lib`."""
    drawn = {1400: glass(lib, 60, 60, PLATE), 1401: dish(lib, 60, 60, PLATE),
             1406: glass(lib, 84, 90, (246, 238, 214)), 1407: dish(lib, 84, 90, (246, 238, 214)),
             1409: cemetery(lib), 1497: flight_sign(lib, False),
             lib.PERSONA_OFFSET + 1497: flight_sign(lib, True)}
    for picture_id, text in EPITAPHS.items():
        drawn[picture_id] = epitaph(lib, text)
    for n in range(5):
        drawn[1490 + n] = plane(lib, 240, 120, CLASS_COLOURS[n + 1], n / 4)
    return drawn


def program_pictures(lib):
    """The program's own id -> picture."""
    return {4000 + index: class_mark(lib, index) for index in range(6)}
