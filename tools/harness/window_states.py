#!/usr/bin/python3
"""Answers for a window manager on a virtual screen that has none: keeps the ICCCM WM_STATE
property of every top-level window, NormalState while it is mapped and none once it is
unmapped, and does nothing else (no frames, no focus, no placement).

Wine's X11 driver leaves the windows of a program to the window manager ("managed": boxes,
dialogs, the main window) and, before it hides such a window, waits until a window manager has
put WM_STATE on it; before it shows one again, until the property is gone. On a screen without
a window manager each of those waits ends only after two seconds. With this running on the
screen they end as soon as the property changes, and what Wine draws stays as it was.

    window_states.py [--display :N]

Prints "ready" once it watches the screen, and runs until the screen goes away or it is ended.
"""
import argparse
import sys

from Xlib import X, display, error

NORMAL_STATE = 1


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--display", help="the screen (default: $DISPLAY)")
    args = parser.parse_args()
    try:
        screen = display.Display(args.display)
    except (error.DisplayError, error.ConnectionClosedError) as failure:
        sys.exit(f"window_states: no screen: {failure}")
    # A window may be gone again before its event is answered: its error is no fault here.
    screen.set_error_handler(lambda *_: None)
    wm_state = screen.intern_atom("WM_STATE")
    root = screen.screen().root

    def mapped(window):
        window.change_property(wm_state, wm_state, 32, [NORMAL_STATE, X.NONE])

    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    for window in root.query_tree().children:
        try:
            attributes = window.get_attributes()
        except error.XError:
            continue
        if attributes.map_state != X.IsUnmapped and not attributes.override_redirect:
            mapped(window)
    screen.sync()
    print("ready", flush=True)
    try:
        while True:
            event = screen.next_event()
            # Events come in order, so a window shown again right after it was hidden ends
            # with the property of its last state.
            if event.type == X.MapNotify and event.event == root and not event.override:
                mapped(event.window)
                screen.flush()
            elif event.type == X.UnmapNotify and event.event == root:
                # Both the unmap itself and the withdrawal that ICCCM sends to the root window.
                event.window.delete_property(wm_state)
                screen.flush()
    except error.ConnectionClosedError:
        pass  # the screen has stopped


if __name__ == "__main__":
    main()
