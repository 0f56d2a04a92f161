#!/usr/bin/python3
"""Real X input and screenshots for the harness drivers, from one process that stays
connected to the run's screen: the same XTEST events that xdotool sends and the same root
window pixels that import reads, without starting a program for each click, key or picture.

Reads one request a line from its standard input and answers each on its standard output once
the X server has taken it:

    click X Y BUTTON REPEAT   the pointer to (X, Y), then REPEAT clicks of BUTTON (60 ms apart
                              as xdotool's --delay 60 has them)         -> "ok"
    key CHORD...              each chord pressed and released in turn, e.g. Return, plus,
                              ctrl+h (a shifted key with Shift, as xdotool does) -> "ok"
    grab                      the whole screen -> "ok WIDTH HEIGHT", then WIDTH x HEIGHT x 3
                              bytes (red, green, blue; top row first)
A request it cannot carry out is answered "no REASON" (the driver then takes xdotool or
import). Prints "ready" first; ends with its standard input.
"""
import sys
import time

from Xlib import X, XK, display, error
from Xlib.ext import xtest

MODIFIERS = {"ctrl": "Control_L", "control": "Control_L", "shift": "Shift_L", "alt": "Alt_L",
             "super": "Super_L"}


class Refused(Exception):
    pass


def keycode(screen, name):
    """The key and whether it needs Shift, as the keyboard map has the key symbol."""
    symbol = XK.string_to_keysym(name)
    if not symbol:
        raise Refused(f"unknown key {name}")
    found = sorted((index, code) for code, index in screen.keysym_to_keycodes(symbol) if index in (0, 1))
    if not found:
        raise Refused(f"no key for {name}")
    index, code = found[0]
    return code, index == 1


def press_chord(screen, chord):
    *modifiers, name = chord.split("+")
    codes = []
    for modifier in modifiers:
        if modifier.lower() not in MODIFIERS:
            raise Refused(f"unknown modifier {modifier}")
        codes.append(keycode(screen, MODIFIERS[modifier.lower()])[0])
    code, shifted = keycode(screen, name)
    if shifted and "shift" not in (m.lower() for m in modifiers):
        codes.append(keycode(screen, "Shift_L")[0])
    codes.append(code)
    for held in codes:
        xtest.fake_input(screen, X.KeyPress, held)
    for held in reversed(codes):
        xtest.fake_input(screen, X.KeyRelease, held)
    screen.sync()


def click(screen, x, y, button, repeat):
    xtest.fake_input(screen, X.MotionNotify, x=x, y=y)
    for i in range(repeat):
        if i:
            screen.sync()
            time.sleep(0.06)
        xtest.fake_input(screen, X.ButtonPress, button)
        xtest.fake_input(screen, X.ButtonRelease, button)
    screen.sync()


def grab(screen):
    """The root window's pixels as RGB: a 24-bit screen is read as 32-bit pixels, blue first."""
    info = screen.screen()
    root = info.root
    geometry = root.get_geometry()
    width, height = geometry.width, geometry.height
    visual = next((v for d in info.allowed_depths for v in d.visuals if v.visual_id == info.root_visual), None)
    formats = [f for f in screen.display.info.pixmap_formats if f.depth == info.root_depth]
    if (visual is None or (visual.red_mask, visual.green_mask, visual.blue_mask) != (0xFF0000, 0xFF00, 0xFF)
            or not formats or formats[0].bits_per_pixel != 32
            or screen.display.info.image_byte_order != X.LSBFirst):
        raise Refused("a screen of another pixel layout")
    data = root.get_image(0, 0, width, height, X.ZPixmap, 0xFFFFFFFF).data
    rgb = bytearray(width * height * 3)
    rgb[0::3] = data[2::4]
    rgb[1::3] = data[1::4]
    rgb[2::3] = data[0::4]
    return width, height, rgb


def main():
    try:
        screen = display.Display()
    except (error.DisplayError, error.ConnectionClosedError) as failure:
        sys.exit(f"x_input: no screen: {failure}")
    if not screen.has_extension("XTEST"):
        sys.exit("x_input: the screen has no XTEST extension")
    out = sys.stdout.buffer
    out.write(b"ready\n")
    out.flush()
    for line in sys.stdin:
        words = line.split()
        if not words:
            continue
        try:
            if words[0] == "click" and len(words) == 5:
                click(screen, *(int(w) for w in words[1:]))
                out.write(b"ok\n")
            elif words[0] == "key" and len(words) > 1:
                for chord in words[1:]:
                    press_chord(screen, chord)
                out.write(b"ok\n")
            elif words[0] == "grab":
                width, height, rgb = grab(screen)
                out.write(f"ok {width} {height}\n".encode() + rgb)
            else:
                raise Refused(f"no such request: {line.strip()}")
        except Refused as refusal:
            out.write(f"no {refusal}\n".encode())
        out.flush()


if __name__ == "__main__":
    main()
