"""The Entry dialog's pictures (figure library): the picture buttons 1480 (the room's door) and
1481 (the stakes on the counter), the host 1482 (refusing) and 1483 (welcoming), the bubble 1484
and the throw-out 1485 (English 21485).

The host stands where the dialog plays his clips: the head-shake clip (96 x 96) lies over his
head, the fist clip over the counter's left end. The bubble is white with a tail to the left and
keeps its lower part free for the "No entry" the program writes there."""

DIALOG = (239, 239, 239)  # the dialog's static texts stand on this grey
# The door and the stakes fill the dialog's two picture buttons (200 dialog units wide). With the
# host right of them and his bubble reaching past him, the dialog stays within the small table
# window (636 pixels).
PICTURE_WIDTH = 300
HOST_SIZE = (240, 176)
BUBBLE_SIZE = (124, 64)
THROW_OUT_SIZE = (240, 150)
THROW_OUT_TEXT = {False: "HINAUS!", True: "GET OUT!"}
WHITE = (255, 255, 254)  # not the palette's padding white, so the bubble keeps its own entry
SHADOW = (150, 150, 150)
FROWN = (120, 40, 30)
STAR = (230, 200, 40)


def door(lib):
    """1480: the room's door in the pub's wall, a lantern beside it."""
    p = lib.Picture(PICTURE_WIDTH, 106, lib.WALL)
    p.rect(0, 86, PICTURE_WIDTH, 106, lib.WAINSCOT)
    p.rect(0, 0, PICTURE_WIDTH, 6, lib.BEAM)
    p.rect(110, 12, 206, 106, lib.BEAM)
    p.rect(116, 18, 200, 106, lib.DOOR)
    p.rect(124, 26, 154, 60, lib.lighter(lib.DOOR, 30))
    p.rect(162, 26, 192, 60, lib.lighter(lib.DOOR, 30))
    p.ellipse(186, 66, 194, 74, lib.BRASS)
    p.rect(230, 30, 234, 50, lib.BEAM)
    p.ellipse(222, 44, 242, 68, lib.BRASS)
    p.ellipse(226, 48, 238, 64, (250, 230, 140))
    return p


def stakes(lib):
    """1481: coins stacked on the counter."""
    p = lib.Picture(PICTURE_WIDTH, 68, lib.WALL)
    p.rect(0, 40, PICTURE_WIDTH, 68, lib.COUNTER)
    p.rect(0, 40, PICTURE_WIDTH, 44, lib.BEAM)
    for n, height in enumerate((3, 5, 2, 6, 4)):
        left = 40 + 50 * n
        for level in range(height):
            top = 34 - 5 * level
            p.ellipse(left, top, left + 30, top + 10, lib.lighter(lib.BRASS, -20))
            p.ellipse(left, top - 2, left + 30, top + 8, lib.BRASS)
    return p


def host(lib, welcoming):
    """1482 (refusing: frown, arms crossed) or 1483 (welcoming: smile, an open hand)."""
    width, height = HOST_SIZE
    p = lib.Picture(width, height, DIALOG)
    p.rect(0, 112, width, height, lib.COUNTER)
    p.rect(0, 112, width, 116, lib.BEAM)
    # His head lies under the head-shake clip (clip centre 158, 72 in this picture).
    p.ellipse(118, 86, 198, 150, lib.VEST)
    p.rect(124, 112, 192, 150, lib.LINEN)
    p.rect(140, 112, 176, 150, lib.VEST)
    cx, cy = 158, 58
    p.ellipse(cx - 22, cy - 26, cx + 22, cy + 26, lib.SKIN)
    p.ellipse(cx - 22, cy - 30, cx + 22, cy - 8, lib.BEAM)
    p.rect(cx - 22, cy - 16, cx + 22, cy - 10, lib.SKIN)
    for dx in (-11, 6):
        p.rect(cx + dx, cy - 4, cx + dx + 5, cy + 1, lib.BEAM)
    if welcoming:
        p.rect(cx - 9, cy + 12, cx + 9, cy + 15, lib.MOUTH)
        p.rect(cx - 11, cy + 9, cx - 8, cy + 13, lib.MOUTH)
        p.rect(cx + 8, cy + 9, cx + 11, cy + 13, lib.MOUTH)
        p.rect(196, 96, 226, 106, lib.LINEN)  # the arm held out
        p.ellipse(218, 88, 238, 108, lib.SKIN)
    else:
        p.rect(cx - 9, cy + 14, cx + 9, cy + 17, FROWN)
        p.rect(cx - 11, cy + 17, cx - 8, cy + 20, FROWN)
        p.rect(cx + 8, cy + 17, cx + 11, cy + 20, FROWN)
        p.rect(cx - 14, cy - 9, cx - 3, cy - 7, lib.BEAM)  # brows drawn together
        p.rect(cx + 3, cy - 9, cx + 14, cy - 7, lib.BEAM)
        p.rect(126, 118, 190, 130, lib.LINEN)  # arms crossed
        p.ellipse(120, 116, 134, 132, lib.SKIN)
        p.ellipse(182, 116, 196, 132, lib.SKIN)
    return p


def bubble(lib):
    """1484: a white speech bubble whose tail points left to the host."""
    width, height = BUBBLE_SIZE
    p = lib.Picture(width, height, DIALOG)
    p.ellipse(10, 2, width, height, SHADOW)
    p.ellipse(11, 3, width - 1, height - 1, WHITE)
    for step in range(10):
        p.rect(step, 30 + step // 2, 16, 34 + step // 3, WHITE)
    return p


def throw_out(lib, english):
    """1485: the player flies out of the door, under a shout in the player's language."""
    width, height = THROW_OUT_SIZE
    p = lib.Picture(width, height, lib.SKY)
    p.rect(0, 120, width, height, lib.FLOOR)
    p.rect(10, 30, 60, 120, lib.BEAM)
    p.rect(16, 36, 54, 120, (40, 30, 24))
    for n, (x, y) in enumerate(((90, 80), (140, 64), (196, 92))):
        p.ellipse(x, y, x + 8 + 2 * n, y + 8 + 2 * n, STAR)
    p.ellipse(100, 70, 170, 104, lib.JACKET)
    p.ellipse(160, 66, 186, 92, lib.SKIN)
    p.rect(82, 84, 104, 90, lib.JACKET)
    text = THROW_OUT_TEXT[english]
    scale = 3 if lib.text_width(text, 3) <= width - 16 else 2
    lib.draw_text(p, text, (width - lib.text_width(text, scale)) // 2, 8, scale, FROWN)
    return p


def pictures(lib):
    """Id -> picture, drawn with the table pictures' drawing kit `lib`."""
    return {
        1480: door(lib),
        1481: stakes(lib),
        1482: host(lib, False),
        1483: host(lib, True),
        1484: bubble(lib),
        1485: throw_out(lib, False),
        lib.PERSONA_OFFSET + 1485: throw_out(lib, True),
    }
