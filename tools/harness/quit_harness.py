#!/usr/bin/env python3
"""File > Quit at a table, answered No, on the display scripts/play.sh gives a player who has none
of his own: the program, the real one, ends at once and Wine waits for no window manager.

The display is started by the same function as play.sh's (start_player_display in
scripts/common.sh); the program runs in a copy of its folder and of the run's Wine prefix, as a
new player's (the pub story on). Its welcome note and intro are answered as play.sh answers
them, the "Practice" room is entered by a click on its button and a click on the table deals.
File > Open (Ctrl+O) is opened and closed by Esc; then File > Quit is chosen by Ctrl+Q and its
question "Should I save the current game?" answered No by its key. Wine reports each time it
waited in vain for a window manager before it hid a window (two seconds each: the Open dialog,
the question box, the table and the main window, one after another, stood frozen on the
screen); none may be reported, and the program must end with 0.

    quit_harness.py --wine WINE --program schafkopf.exe --pictures DIR --work DIR
"""
import argparse
import os
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import play_start as ps  # noqa: E402
import table_harness as th  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
WAITED = "wait_for_withdrawn_state"
# The foyer's "Practice" button on the screen, where a new player's main window stands.
PRACTICE = (823, 159)


def player_display():
    """The display play.sh starts, by its own function; answers the shell that keeps it (ended at
    the end, with what it started) and the display's name."""
    shell = subprocess.Popen(
        ["bash", "-c", f'source "{ROOT}/scripts/common.sh"; trap cleanup EXIT; trap "exit 0" TERM; '
                       'start_player_display >&2 || exit 1; echo "$DISPLAY"; while :; do sleep 1; done'],
        stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, text=True, start_new_session=True)
    name = shell.stdout.readline().strip()
    if not name:
        sys.exit("the player's display did not start")
    return shell, name


def visible_windows(env):
    """The windows shown on the screen's top level (the program's main window, its boxes and
    dialogs, each a window of its own there)."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--maxdepth", "1", "--name", ""],
                           capture_output=True, text=True, env=env).stdout.split()
    return set(found)


def steady(display, seconds=2.0, timeout=60):
    """Waits until the screen has not changed for the seconds given."""
    end = time.time() + timeout
    last, since = None, time.time()
    while time.time() < end:
        screen = ps.grab(display)
        if screen and last and screen[2] == last[2]:
            if time.time() - since >= seconds:
                return
        else:
            since = time.time()
        last = screen
        time.sleep(0.3)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--wine", required=True)
    parser.add_argument("--program", required=True)
    parser.add_argument("--pictures", required=True, help="the table's generated pictures")
    parser.add_argument("--work", required=True)
    args = parser.parse_args()
    os.makedirs(args.work, exist_ok=True)
    shell, display = player_display()
    server = program = None
    try:
        th.own_prefix(args.work)
        program_path = th.own_program(args.program, args.work)
        # A new player: no preferences of an earlier run.
        for name in os.listdir(os.path.dirname(program_path)):
            if name.endswith(".prf"):
                os.remove(os.path.join(os.path.dirname(program_path), name))
        env = dict(os.environ, DISPLAY=display, HOME=os.path.abspath(args.work),
                   WINEDEBUG="-all,fixme+event", WINEDLLOVERRIDES="mscoree,mshtml=")
        server = subprocess.Popen(["wineserver", "-p"], env=env, stdin=subprocess.DEVNULL,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        log_path = os.path.join(args.work, "wine.log")
        with open(log_path, "w") as log:
            program = subprocess.Popen([args.wine, program_path], cwd=os.path.dirname(program_path), env=env,
                                       stdin=subprocess.DEVNULL, stdout=log, stderr=log)
        bars = {size: th.read_bmp(os.path.join(args.pictures, f"{number}.bmp"))
                for size, number in ps.STATUS_BAR_IDS.items()}

        def table():
            screen = ps.grab(display)
            if not screen:
                return None
            for size, bar in bars.items():
                found = ps.find_picture(screen, bar, list(range(len(bar))), part=120)
                if found:
                    return size, min(found)
            return None

        os.environ["DISPLAY"] = display
        found = ps.table_or_foyer(None, table, env)
        if found is None:
            steady(display)
            print("quit: the foyer stands", flush=True)
            subprocess.run(["xdotool", "mousemove", str(PRACTICE[0]), str(PRACTICE[1]), "click", "1"], check=True,
                           env=env)
            found = ps.wait_for("the Practice table", table, 60)
        size, bar = found
        print(f"quit: the table (size {size}) stands, its status bar at {bar}", flush=True)
        subprocess.run(["xdotool", "mousemove", str(bar[0] + 5), str(bar[1] - 40), "click", "1"], check=True,
                       env=env)
        time.sleep(2)
        # File > Open's dialog, closed by Esc: the table is given back at once.
        # While the table waits (the deal's animation, a computer seat's pause) File > Open does
        # nothing: it is asked again until its dialog comes.
        shown = visible_windows(env)
        dialog = set()
        for _ in range(12):
            subprocess.run(["xdotool", "key", "ctrl+o"], check=True, env=env)
            end = time.time() + 10
            while not dialog and time.time() < end:
                dialog = visible_windows(env) - shown
                time.sleep(0.3)
            if dialog:
                break
        th.check(dialog, "File > Open by Ctrl+O showed no dialog in two minutes")
        time.sleep(1)
        closed = time.time()
        subprocess.run(["xdotool", "key", "Escape"], check=True, env=env)
        ps.wait_for("the Open dialog closed", lambda: not (visible_windows(env) & dialog), 30)
        print(f"quit: the Open dialog closed by Esc after {time.time() - closed:.1f} s", flush=True)
        time.sleep(1)
        shown = visible_windows(env)
        subprocess.run(["xdotool", "key", "ctrl+q"], check=True, env=env)
        # A Quit chosen while the table waits is carried out once the wait has ended.
        ps.wait_for("the save question", lambda: visible_windows(env) - shown, 120)
        time.sleep(1)
        th.check(program.poll() is None, "File > Quit with a deal begun ended the program without asking")
        before = open(log_path).read().count(WAITED)
        answered = time.time()
        subprocess.run(["xdotool", "key", "n"], check=True, env=env)
        try:
            code = program.wait(60)
        except subprocess.TimeoutExpired:
            code = None
        took = time.time() - answered
        waits = open(log_path).read().count(WAITED)
        print(f"quit: answered No, the program ended after {took:.1f} s with {code}; Wine waited for a window "
              f"manager {waits} times ({before} before the answer)", flush=True)
        th.check(code == 0, f"File > Quit answered No: the program ended with {code}, not 0")
        th.check(waits == 0, f"Wine waited {waits} times two seconds for a window manager to hide a window, "
                             f"the picture standing frozen meanwhile")
    finally:
        if program and program.poll() is None:
            th.end_process(program)
        if server:
            subprocess.run(["wineserver", "-k"], env=dict(os.environ), stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
            server.wait()
        os.killpg(shell.pid, signal.SIGTERM)
        shell.wait()
    sys.exit(1 if th.failures else 0)


if __name__ == "__main__":
    main()
