#!/usr/bin/env python3
"""The player harness's driver: starts the harness program under Wine, switches the table
size, sends real clicks and keys and takes screenshots (through tools/harness/x_input.py; with xdotool
and import where that cannot run) and checks them against the table's layout, the state the
program publishes and the generated table pictures.

Checked at table sizes 0, 1 and 2: the table window has the pane's size; backdrop, status bar
and corner lie where the layout puts them, pixel for pixel; the status texts, the clock and
the name plates' texts lie inside their boxes (before the first deal: any click on the table
deals). On the four-player test table: the deal, with a person at each opponent's place, the
opponents' names on their plates and the turn icon at the human's plate; a click in each
computer seat's area shows that seat's player box inside the client area, clear of the status
bar and the corner, a click where the table has nothing hides it; card entry, played cards and Put Away; the
Last Trick window, opened from the Windows menu, shows four empty cells before the first
trick and the trick put away after it; (at the first size) "Rest Mine" chosen from the Game
menu by clicks, answered in its box by clicks: a secure claim with a trick still waiting ends
the game with all 120 card points for the human's party; Cancel changes nothing, not even the
unsaved-game mark; an insecure claim shows its note, is not recorded and play goes on; a
computer seat's insecure claim shows the note and asks for its open cards. Run by
scripts/harness.sh, which sets up the display and Wine.
"""
import argparse
import contextlib
import os
import struct
import subprocess
import sys
import time
import zlib

PANE_SIZES = {0: (792, 556), 1: (636, 436), 2: (1016, 724)}
STATUS_BAR_IDS = {0: 3097, 1: 3096, 2: 3098}
CORNER_ID = 3095
PLAYER_BOX_ID = 1505
PLATE_IDS = (1500, 1500, 1500, 1501)
WIDE_PLATE_IDS = (1502, 1502, 1502, 1503)

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message, flush=True)
    return condition


def read_bmp(path):
    """A 4-bit, 8-bit or 24-bit bitmap as rows of (r, g, b), top row first."""
    with open(path, "rb") as f:
        data = f.read()
    offset = struct.unpack_from("<I", data, 10)[0]
    size, width, height, _, bits = struct.unpack_from("<IiiHH", data, 14)
    if bits == 24:
        stride = ((width * 24 + 31) // 32) * 4
        rows = []
        for y in range(abs(height)):
            start = offset + (abs(height) - 1 - y if height > 0 else y) * stride
            rows.append([tuple(reversed(data[start + 3 * x:start + 3 * x + 3])) for x in range(width)])
        return rows
    colours = struct.unpack_from("<I", data, 46)[0] or (1 << bits)
    palette = [tuple(reversed(data[14 + size + 4 * i:14 + size + 4 * i + 3])) for i in range(colours)]
    stride = ((width * bits + 31) // 32) * 4
    rows = []
    for y in range(abs(height)):
        start = offset + (abs(height) - 1 - y if height > 0 else y) * stride
        row = []
        for x in range(width):
            if bits == 8:
                index = data[start + x]
            else:
                byte = data[start + x // 2]
                index = byte >> 4 if x % 2 == 0 else byte & 15
            row.append(palette[index])
        rows.append(row)
    return rows



# SCHAFKOPF_STATE_TRACE=FILE: every state a step waited for is appended to FILE, its game items
# only (no counters, timings or focus), so that two builds' runs of the same steps can be compared.
TRACE_SKIP = {"published", "paints", "focus", "focusclass", "command", "waitdepth", "gaugelevels"}


def trace_state(what, state):
    path = os.environ.get("SCHAFKOPF_STATE_TRACE")
    if not path:
        return
    items = " | ".join(f"{k} {' '.join(map(str, v))}" for k, v in sorted(state.items()) if k not in TRACE_SKIP)
    with open(path, "a") as f:
        f.write(f"{what}: {items}\n")


class Screen:
    def __init__(self, path=None):
        if path is None:
            return
        raw = subprocess.run(["convert", path, "rgb:-"], check=True, capture_output=True).stdout
        identify = subprocess.run(["identify", "-format", "%w %h", path], check=True, capture_output=True).stdout
        self.width, self.height = map(int, identify.split())
        self.raw = raw

    # The run's input process (XInput below) while a harness runs; None: import takes each picture.
    source = None

    @classmethod
    def grab(cls):
        """The whole screen as it is now (no file)."""
        screen = cls()
        taken = cls.source.grab() if cls.source else None
        if taken:
            screen.width, screen.height, screen.raw = taken
            return screen
        data = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], check=True,
                              capture_output=True).stdout
        # P6 <width> <height> <maximum>, then the pixels.
        fields, offset = [], 0
        while len(fields) < 4:
            while data[offset:offset + 1].isspace():
                offset += 1
            end = offset
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[offset:end])
            offset = end
        screen.width, screen.height = int(fields[1]), int(fields[2])
        screen.raw = data[offset + 1:]
        return screen

    @classmethod
    def steady(cls, path, tries=40):
        """The screen once the program has drawn it: two grabs in a row show the same pixels
        (a paint still being flushed to the display, an animation or a window still moving
        shows as a difference). Kept as a picture at path."""
        screen = cls.grab()
        for _ in range(tries):
            again = cls.grab()
            if again.raw == screen.raw:
                break
            screen = again
        screen.save(path)
        return screen

    def save(self, path):
        """The pixels as a PNG file (8-bit RGB, no filter)."""
        stride = 3 * self.width
        rows = b"".join(b"\0" + bytes(self.raw[y * stride:(y + 1) * stride]) for y in range(self.height))

        def chunk(kind, body):
            return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

        with open(path, "wb") as f:
            header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 1)) +
                    chunk(b"IEND", b""))

    def at(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.raw[i:i + 3])


class Harness:
    def __init__(self, args):
        self.args = args
        self.command = 0
        self.shots = 0
        self.pictures = {}
        self.clicked = (-1, -1)
        # The program takes commands and publishes once a tick (SCHAFKOPF_HARNESS_TICK, in
        # milliseconds): the state is looked at twice a tick, at most every 50 ms.
        self.poll = min(0.05, int(os.environ.get("SCHAFKOPF_HARNESS_TICK", "100")) / 2000)
        self.input = XInput.start()
        Screen.source = self.input
        env = dict(os.environ)
        # What Wine says (a crash's backtrace too) is kept in the work folder.
        errors = open(os.path.join(args.work, "wine.txt"), "w")
        self.process = subprocess.Popen([args.wine, args.program], cwd=os.path.dirname(args.program), env=env,
                                        stdin=subprocess.DEVNULL, stdout=errors, stderr=errors)
        errors.close()

    def picture(self, picture_id):
        if picture_id not in self.pictures:
            self.pictures[picture_id] = read_bmp(os.path.join(self.args.pictures, f"{picture_id}.bmp"))
        return self.pictures[picture_id]

    def state(self):
        try:
            with open(os.path.join(self.args.work, "state.txt")) as f:
                lines = f.read().split("\n")
        except OSError:
            return None
        state = {}
        for line in lines:
            parts = line.split()
            if parts:
                if parts[0] != "focusclass":
                    state[parts[0]] = [int(v) for v in parts[1:]]
        return state if "box" in state else None

    def wait(self, condition, what, timeout=60):
        end = time.time() + timeout
        while time.time() < end:
            state = self.state()
            if state and condition(state):
                trace_state(what, state)
                return state
            if self.process.poll() is not None:
                sys.exit(f"the program ended while waiting for {what}")
            time.sleep(self.poll)
        sys.exit(f"timed out waiting for {what}")

    def wait_twice(self, condition, what, timeout=60):
        """As wait, the condition holding on two publications in a row, both begun after this
        call: the table at rest, not passing through a state between two steps of its own."""
        seen = None
        begun = self.wait(lambda s: True, "the table")["published"][0] + 1

        def twice(state):
            nonlocal seen
            if state["published"][0] <= begun or not condition(state):
                seen = None
                return False
            if seen is None:
                seen = state["published"][0]
            return state["published"][0] > seen

        return self.wait(twice, what, timeout)

    def wait_key_focus(self, what, timeout=10):
        """Waits until the window under the last click has the keys (the program gives them as
        it takes the click, a moment after it)."""
        x, y = self.clicked
        wait_windows(self, lambda v: v["focus"] and inside(v["focus"], x, y), what, timeout)

    def wait_texts(self):
        """Waits until the texts drawn so far are published: a publication begun after this
        call has ended (texts.txt is written after state.txt in the same tick)."""
        now = self.wait(lambda s: True, "the table")["published"][0]
        return self.wait(lambda s: s["published"][0] >= now + 2, "the texts published")

    def send(self, word, value):
        return self.send_all([(word, value)])

    def send_all(self, commands):
        """Commands taken in order in one tick of the program; answers the state after them."""
        lines = []
        for word, value in commands:
            self.command += 1
            lines.append(f"{self.command} {word} {value}\n")
        with open(os.path.join(self.args.work, "command.tmp"), "w") as f:
            f.write("".join(lines))
        os.replace(os.path.join(self.args.work, "command.tmp"), os.path.join(self.args.work, "command.txt"))
        number = self.command
        return self.wait(lambda s: s["command"][0] >= number, f"commands {commands}")

    def size(self, size):
        """Table size S, the table drawn at it."""
        paints = self.wait(lambda s: True, "the table")["paints"][0]
        self.send("size", size)
        # The four-player test table counts no paints: its screenshots wait for a steady screen.
        return self.wait(lambda s: s["size"][0] == size and (s["paints"][0] > paints or "four" in s),
                         f"the table drawn at size {size}")

    def drawn(self):
        """Waits until what the program had to paint when called is on the screen: a publication
        begun after the call (the program paints before its timer runs), and the one after it
        (the painted window surfaces reach the X server while the program waits for input, between
        two publications)."""
        now = self.wait(lambda s: True, "the table")["published"][0]
        self.wait(lambda s: s["published"][0] >= now + 3, "the screen drawn")

    def screenshot(self):
        self.shots += 1
        self.drawn()
        return Screen.steady(os.path.join(self.args.work, f"shot{self.shots}.png"))

    def click(self, x, y, button=1, repeat=1):
        self.clicked = (x, y)
        if self.input and self.input.ask(f"click {x} {y} {button} {repeat}"):
            return
        # xdotool's "click" sleeps its delay after the last click too: a single click is a press
        # and a release, which return at once.
        if repeat == 1:
            press = ["mousedown", str(button), "mouseup", str(button)]
        else:
            press = ["click", "--repeat", str(repeat), "--delay", "60", str(button)]
        subprocess.run(["xdotool", "mousemove", str(x), str(y)] + press, check=True)

    def drag(self, start, target, steps=5):
        """A press at start, the pointer moved to target in steps, the release there."""
        (x, y), (tx, ty) = start, target
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "mousedown", "1"], check=True)
        for i in range(1, steps + 1):
            subprocess.run(["xdotool", "mousemove", str(x + (tx - x) * i // steps), str(y + (ty - y) * i // steps)],
                           check=True)
            time.sleep(0.05)
        subprocess.run(["xdotool", "mouseup", "1"], check=True)

    def key(self, name):
        if os.environ.get("HARNESS_DEBUG"):
            r = subprocess.run(["xdotool", "getwindowfocus", "getwindowname"], capture_output=True, text=True)
            print("focus:", r.stdout.strip(), (self.state() or {}).get("focus"), flush=True)
            with open(os.path.join(self.args.work, "state.txt")) as f:
                print([l for l in f.read().split("\n") if l.startswith("focusclass")], flush=True)
        if self.input and self.input.ask(f"key {name}"):
            return
        subprocess.run(["xdotool", "key", name], check=True)

    def close(self):
        end_process(self.process)
        if self.input:
            Screen.source = None
            self.input.stop()


class XInput:
    """tools/harness/x_input.py on the run's screen: clicks, keys and screenshots from one process that
    stays connected, not a program started for each. A request it refuses, or a screen it cannot
    use, falls back to xdotool and import."""

    def __init__(self, process):
        self.process = process

    @classmethod
    def start(cls):
        process = subprocess.Popen([debian_python(), os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                                  "x_input.py")],
                                   stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        if process.stdout.readline().strip() == b"ready":
            return cls(process)
        process.wait()
        print("note: no input process on the screen: xdotool and import take each click, key and picture",
              flush=True)
        return None

    def ask(self, request):
        """The answer's words once the X server has taken the request; None when it was refused."""
        self.process.stdin.write(request.encode() + b"\n")
        self.process.stdin.flush()
        answer = self.process.stdout.readline().split()
        if not answer:
            sys.exit(f"the input process ended at the request {request!r}")
        if answer[0] != b"ok":
            print(f"note: the input process refused {request!r}: {b' '.join(answer[1:]).decode()}", flush=True)
            return None
        return answer

    def grab(self):
        """(width, height, RGB bytes) of the whole screen, or None."""
        answer = self.ask("grab")
        if not answer:
            return None
        width, height = int(answer[1]), int(answer[2])
        return width, height, self.process.stdout.read(width * height * 3)

    def stop(self):
        self.process.stdin.close()
        self.process.wait()


class OwnScreen:
    """A virtual screen of the run's own with tools/harness/window_states.py on it; terminate() and
    wait() stop both."""

    def __init__(self, server, states):
        self.server, self.states = server, states

    def terminate(self):
        if self.states:
            self.states.terminate()
        self.server.terminate()

    def wait(self):
        if self.states:
            self.states.wait()
        self.server.wait()


def end_process(process, seconds=10):
    """Asks a process of the run's own to end, and kills it when it has not within the
    seconds given."""
    if process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(seconds)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def own_screen(geometry):
    """Starts Xvfb on a display number it finds free itself (two runs starting together
    would otherwise take the same one) and makes it this run's. Wine's windows are left to a
    window manager there (tools/harness/window_states.py answers for one), as on a player's desktop,
    without a two-second wait each time a box or dialog closes."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{geometry}x24",
                               "-nolisten", "tcp"], pass_fds=(write_end,),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as answer:
        number = answer.readline().strip()
    if not number:
        sys.exit("Xvfb did not start")
    os.environ["DISPLAY"] = f":{number}"
    return OwnScreen(server, window_states())


def debian_python():
    """The interpreter for the X helpers: Debian's python3-xlib is for Debian's Python, whichever
    python3 runs the harness."""
    return "/usr/bin/python3" if os.path.exists("/usr/bin/python3") else sys.executable


def window_states():
    """tools/harness/window_states.py on this run's screen, once it watches it (the first window the
    program shows is answered too); None, with a note, when it cannot run."""
    states = subprocess.Popen([debian_python(), os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                            "window_states.py")],
                              stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, text=True)
    if states.stdout.readline().strip() == "ready":
        states.stdout.close()
        return states
    states.wait()
    print("note: no window-state keeper on the screen: each box or dialog closes after two seconds",
          flush=True)
    return None


def copy_prefix(source, work):
    """A copy of the Wine prefix source in the work folder. The system's files are linked, not
    copied (Wine does not write them); the registry and the users' folders, which it writes, are
    copied."""
    target = os.path.join(os.path.abspath(work), "prefix")
    # Other tests' Wine servers go on writing the prefix (a registry file is written beside it
    # and renamed into place), so a file can vanish while the tree is linked: link it again.
    for attempt in range(5):
        subprocess.run(["rm", "-rf", target], check=True)
        linked = subprocess.run(["cp", "-al", source, target], stderr=subprocess.PIPE, text=True)
        if linked.returncode == 0:
            break
        time.sleep(0.2)
    else:
        raise RuntimeError(f"the Wine prefix could not be copied: {linked.stderr.strip()}")
    for name in os.listdir(source):
        if name.endswith(".reg"):
            os.remove(os.path.join(target, name))
            subprocess.run(["cp", "-a", os.path.join(source, name), target], check=True)
    for folder in ("users", "ProgramData"):
        path = os.path.join(target, "drive_c", folder)
        if not os.path.isdir(path):
            continue
        # The same holds for the users' folders: another test's temporary folder can go while
        # it is copied. Copy it again.
        for attempt in range(5):
            subprocess.run(["rm", "-rf", path], check=True)
            copied = subprocess.run(["cp", "-a", os.path.join(source, "drive_c", folder), path],
                                    stderr=subprocess.PIPE, text=True)
            if copied.returncode == 0:
                break
            time.sleep(0.2)
        else:
            raise RuntimeError(f"the Wine prefix's {folder} could not be copied: "
                               f"{copied.stderr.strip()}")
    return target


def own_prefix(work):
    """A copy of the run's Wine prefix in the work folder, made this run's prefix."""
    target = copy_prefix(os.environ["WINEPREFIX"], work)
    os.environ["WINEPREFIX"] = target
    return target


def own_program(program, work):
    """The program's folder linked into the work folder, its preferences file copied."""
    source = os.path.dirname(os.path.abspath(program))
    target = os.path.join(os.path.abspath(work), "bin")
    subprocess.run(["rm", "-rf", target], check=True)
    subprocess.run(["cp", "-al", source, target], check=True)
    for name in os.listdir(source):
        if name.endswith(".prf"):
            os.remove(os.path.join(target, name))
            subprocess.run(["cp", "-a", os.path.join(source, name), target], check=True)
    return os.path.join(target, os.path.basename(program))


@contextlib.contextmanager
def own_run(args, geometry):
    """With a geometry: a screen, a Wine prefix with its Wine server, and a program folder of
    the run's own (args.program then names the program there), so that the run goes beside the
    other real-input runs: the pointer it moves, the windows it finds, the preferences the
    program writes beside itself are nobody else's. Without one, the run takes the caller's
    display, prefix and program. The server and the screen stop at the end."""
    if not geometry:
        yield
        return
    os.makedirs(args.work, exist_ok=True)
    screen = own_screen(geometry)
    server = None
    try:
        if os.environ.get("WINEPREFIX"):
            own_prefix(args.work)
            # The server and the services it starts keep their output away from the caller's
            # pipes (a service holding the test runner's pipe would keep it waiting).
            server = subprocess.Popen(["wineserver", "-p"], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                      stderr=subprocess.DEVNULL)
        args.program = own_program(args.program, args.work)
        yield
    finally:
        if server:
            subprocess.run(["wineserver", "-k"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            server.wait()
        screen.terminate()
        screen.wait()


def inside(rect, x, y):
    return rect[0] <= x < rect[2] and rect[1] <= y < rect[3]


def intersects(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def compare_picture(screen, origin, picture, left, top, skip, what, ink_boxes=()):
    """The picture's pixels on the screen at (left, top) of the client area, except where a
    skip rectangle lies. Pixels that differ must lie in one of the ink boxes (text)."""
    wrong = 0
    ink = [0] * len(ink_boxes)
    for y, row in enumerate(picture):
        for x, colour in enumerate(row):
            cx, cy = left + x, top + y
            if any(inside(r, cx, cy) for r in skip):
                continue
            if screen.at(origin[0] + cx, origin[1] + cy) == colour:
                continue
            boxes = [i for i, r in enumerate(ink_boxes) if inside(r, cx, cy)]
            if boxes:
                ink[boxes[0]] += 1
            else:
                wrong += 1
    check(wrong == 0, f"{what}: {wrong} pixels differ outside text boxes")
    return ink


def result_panel_parts(harness, closing):
    """Where the result panel writes on the closing picture: the headline's two lines from 120
    pixels in, the winners' bill (3206) in the lower right corner, the players (3205) level with
    it and the extra points (3204) at the left, both 35 pixels above the bottom."""
    left, top, right, bottom = closing[:4]

    def size(picture_id):
        rows = harness.picture(picture_id)
        return len(rows[0]), len(rows)

    bill_w, bill_h = size(3206)
    players_w, players_h = size(3205)
    extras_w, extras_h = size(3204)
    bill_top = bottom - 35 - bill_h
    return [(left + 118, top + 24, right - 2, top + 68),
            (right - 11 - bill_w, bill_top, right - 11, bottom - 35),
            (left + 11, bill_top, left + 11 + players_w, bill_top + players_h),
            (left + 11, bottom - 35 - extras_h, left + 11 + extras_w, bottom - 35)]


def run_size(harness, size):
    """The table before the first deal (any click on it deals): window, backdrop, status bar,
    corner and plates."""
    harness.size(size)
    state = harness.wait(lambda s: s["box"][0] == 0, "no player box")
    origin = state["origin"]
    client = state["client"]
    width, height = PANE_SIZES[size]
    print(f"size {size}: client {client[2]} x {client[3]} at {origin}", flush=True)
    check(client[2] == width and client[3] in (height, height + 1),
          f"size {size}: the window's client area is {client[2]} x {client[3]}, the pane {width} x {height}")
    bar, corner, clock = state["statusbar"], state["corner"], state["clock"]
    check(bar[0] == 0 and bar[2] == width and 0 < bar[1] < bar[3] <= height, f"size {size}: status bar at {bar}")
    check(corner[2] == width and corner[1] == 0, f"size {size}: corner at {corner}")
    plates = [state[f"plate{seat}"] for seat in range(4)]
    screen = harness.screenshot()

    # Backdrop: everything outside the bar, the corner and the plates is the background.
    background = harness.picture(state["background"][0])
    # The hand lies face down before the first deal at the Schafkopf table, with its marks
    # beside it: the hand's rows are left out here (the series run checks them).
    cards = [state[f"own{i}"] for i in range(8) if f"own{i}" in state]
    hand = [[0, min(r[1] for r in cards), width, max(r[3] for r in cards)]] if cards else []
    compare_picture(screen, origin, background, 0, 0, [bar, corner] + plates + hand, f"size {size} backdrop")
    # Status bar: the bar's picture, its texts inside their boxes.
    texts = [state[f"text{i}"] for i in (1, 2, 3)]
    # The texts, as wide as they measure, fit the bar; the clock's box lies inside the client.
    for i, text in enumerate(texts):
        check(bar[0] <= text[0] and text[2] <= bar[2], f"size {size}: status text {i + 1} at {text} leaves the bar {bar}")
    check(0 <= clock[0] and clock[2] <= client[2] and 0 <= clock[1] and clock[3] <= client[3],
          f"size {size}: the clock's box {clock} leaves the client area {client}")
    slack = [[t[0] - 1, t[1], t[2] + 1, t[3]] for t in texts]
    ink = compare_picture(screen, origin, harness.picture(STATUS_BAR_IDS[size]), bar[0], bar[1], [], f"size {size} status bar",
                          slack)
    for i, count in enumerate(ink):
        if texts[i][2] > texts[i][0]:  # an empty text has no ink to show
            check(count > 0, f"size {size}: status text {i + 1} shows no ink in its box {texts[i]}")
    # Corner: the corner's picture, the clock in its box.
    ink = compare_picture(screen, origin, harness.picture(CORNER_ID), corner[0], corner[1], [], f"size {size} corner",
                          [clock])
    check(ink[0] > 0, f"size {size}: the clock shows no ink in {clock}")
    # Plates: their pictures, each name inside its plate.
    ids = WIDE_PLATE_IDS if size >= 2 else PLATE_IDS
    for seat in range(4):
        plate = plates[seat]
        inner = [plate[0] + 1, plate[1] + 1, plate[2] - 1, plate[3] - 1]
        ink = compare_picture(screen, origin, harness.picture(ids[seat]), plate[0], plate[1], [], f"size {size} plate {seat}",
                              [inner])
        check(ink[0] > 0, f"size {size}: the name of seat {seat} shows no ink on its plate {plate}")



def check_player_boxes(harness, size, state):
    """A click in each computer seat's area shows that seat's box, inside the client area and
    clear of the status bar and the corner; a click where the table has nothing hides it.
    (Before a deal any click deals; the human's area lies under the hand.)"""
    origin, client = state["origin"], state["client"]
    bar, corner = state["statusbar"], state["corner"]
    for element in range(5, 8):
        area = state[f"seat{element}"]
        x, y = (area[0] + area[2]) // 2, (area[1] + area[3]) // 2
        harness.click(origin[0] + x, origin[1] + y)
        shown = harness.wait(lambda s: s["box"][0] == 1 and s["box"][1] == element, f"the box of element {element}")
        box = shown["box"][2:]
        screen = harness.screenshot()
        check(0 <= box[0] and box[2] <= client[2] and 0 <= box[1] and box[3] <= client[3],
              f"size {size}: box of seat {element - 4} at {box} leaves the client area")
        check(not intersects(box, bar) and not intersects(box, corner),
              f"size {size}: box of seat {element - 4} at {box} covers the status bar or the corner")
        compare_picture(screen, origin, harness.picture(PLAYER_BOX_ID), box[0], box[1], [], f"size {size} box {element}")
    harness.click(origin[0] + 3, origin[1] + 3)
    harness.wait(lambda s: s["box"][0] == 0, "the box hidden")


PLACE_SEAT = {0: 2, 1: 1, 2: 0, 3: 3}  # trick place -> seat
CLOSING_ID = 1504


def centre(rect):
    return (rect[0] + rect[2]) // 2, (rect[1] + rect[3]) // 2


# The build's whole-card picture sets by first id (tools/generate/make_card_pictures.py), and
# the first ids of the table's sets 0 to 3 by table size.
CARD_PICTURE_SIZES = {1100: (32, 50), 1000: (46, 72), 2000: (54, 84), 1200: (93, 144), 2200: (108, 168)}
TABLE_CARD_SETS = {1: (1000, 1100, 1100, 1200), 0: (2000, 1100, 1000, 2200), 2: (2000, 1000, 1000, 2200)}


def card_set(size, width, height):
    """The picture set the table draws a card of this size from: the largest whose card fills
    the place (the full-size set, the first set, else the third)."""
    ids = TABLE_CARD_SETS[size]
    for picture_set in (3, 0):
        w, h = CARD_PICTURE_SIZES[ids[picture_set]]
        if w <= width and h <= height:
            return picture_set
    return 2


def compare_card(harness, screen, origin, size, rect, code, what, skip=()):
    width, height = rect[2] - rect[0], rect[3] - rect[1]
    path = os.path.join(harness.args.work, f"card{card_set(size, width, height)}_{code}.bmp")
    picture = read_bmp(path)
    if not check(len(picture) == height and len(picture[0]) == width,
                 f"{what}: the place {rect} is not the size of its picture {len(picture[0])} x {len(picture)}"):
        return
    compare_picture(screen, origin, picture, rect[0], rect[1], list(skip), what)


LAST_TRICK_ORDER = (2, 1, 0, 3)  # the Last Trick window's cells, left to right, by seat


def picture_code(card):
    """A card code in the engine's rank order as the deck's picture number (natural order)."""
    k = card % 8
    if 4 <= k <= 6:
        return card + 1
    if k == 7:
        return card - 3
    return card


def windows(harness):
    """The program's windows.txt as rows of tab-separated fields."""
    try:
        with open(os.path.join(harness.args.work, "windows.txt")) as f:
            return [line.split("\t") for line in f.read().split("\n") if line]
    except OSError:
        return []


def open_last_trick_from_menu(harness):
    """The Windows menu's "Last Trick..." item, by clicks on the menu bar and the item."""
    rows = windows(harness)
    menu = next((r[1].split()[0] for r in rows if r[0] == "item" and r[1].split()[1] == "503"), None)
    if not check(menu is not None, "the menu bar has no Last Trick item"):
        return
    title = next(r[2] for r in rows if r[0] == "bar" and r[1] == menu)
    x, y = centre([int(v) for v in title.split()])
    harness.click(x, y)
    end = time.time() + 20
    while time.time() < end:
        item = next((r[2] for r in windows(harness) if r[0] == "popupitem" and r[1] == "503"), None)
        if item:
            x, y = centre([int(v) for v in item.split()])
            harness.click(x, y)
            return
        time.sleep(0.05)
    check(False, "the menu with Last Trick did not open")


def give_table_the_keyboard(harness, origin):
    """A click on the table where it has nothing, until the table is active again: without a
    window manager a press that races the activation of another window can be lost."""
    for _ in range(3):
        harness.click(origin[0] + 3, origin[1] + 3)
        end = time.time() + 5
        while time.time() < end:
            focus = harness.state()["focus"]
            if focus[0] == focus[2] and focus[1] == focus[2]:
                harness.wait_key_focus("the keys with the table")
                return
            time.sleep(0.05)
    check(False, "the table did not take the keyboard back from the Last Trick window")


def check_last_trick(harness, size, trick, what):
    """The Last Trick window as shown: its size, and each seat's card in its cell (cells empty
    and framed when trick is None)."""
    state = harness.wait(lambda s: s["lasttrickwin"][0] == 1, f"{what}: the Last Trick window")
    screen = harness.screenshot()
    window = state["lasttrickwin"]
    origin = window[1:3]
    card = read_bmp(os.path.join(harness.args.work, "card0_1.bmp"))
    w, h = len(card[0]), len(card)
    # Four columns, each as wide as a card or, wider, as the seat's place and whole name.
    column = (window[3] - 25) // 4
    check(window[3] >= 4 * w + 25 and (window[3] - 25) % 4 == 0 and window[4] == h + 30,
          f"{what}: the Last Trick window's client area is {window[3]} x {window[4]}, not four columns of at least "
          f"{w} and {h + 30} high")
    for i, seat in enumerate(LAST_TRICK_ORDER):
        left = 5 + i * (column + 5) + (column - w) // 2
        rect = [left, 5, left + w, 5 + h]
        if trick:
            compare_card(harness, screen, origin, size, rect, picture_code(trick[seat]),
                         f"{what}: Last Trick cell {i} (seat {seat})")
        else:
            inner = screen.at(origin[0] + rect[0] + w // 2, origin[1] + rect[1] + h // 2)
            edge = screen.at(origin[0] + rect[0], origin[1] + rect[1] + h // 2)
            check(inner == (255, 255, 255) and edge != (255, 255, 255),
                  f"{what}: Last Trick cell {i} is not an empty framed cell ({inner}, {edge})")
        # The seat's name (and from the second trick on its place) under the cell.
        ink = sum(1 for y in range(rect[3] + 2, window[4]) for x in range(rect[0], rect[2])
                  if screen.at(origin[0] + x, origin[1] + y) != (255, 255, 255))
        check(ink > 0, f"{what}: no name under Last Trick cell {i}")


def settle(harness, what):
    """Waits until the table rests: no nested wait runs (the state stops changing)."""
    # Looks from a publication begun after this call only: the input sent before it has been
    # taken by then (the program takes input before its timer).
    last = None
    begun = harness.wait(lambda s: True, "the table")["published"][0] + 1

    def rests(state):
        nonlocal last
        if state["published"][0] <= begun:
            return False
        key = (state["phase"][0], state["waiting"][0], tuple(state["trickcards"]), tuple(state["hand"]))
        # Unchanged between two publications and no nested wait running: on a busy machine a
        # computer seat's pause can outlast one look.
        if last and last[1] == key and state["published"][0] > last[0] and state["depth"][0] == 0:
            return True
        if not last or last[1] != key:
            last = (state["published"][0], key)
        return False

    return harness.wait(rests, f"the table settled: {what}", timeout=30)


def play_one(harness, state, origin, how):
    """Plays a card of the hand, by double click or by the keys; answers the settled state."""
    before = state["hand"]

    for i in range(8):
        if how == "keys":
            harness.key("Left")
            harness.wait(lambda s: s["selection"][0] > 0, "a selected card")
            harness.key("Return")
        elif how == "single":
            if before[i] == 0:
                continue
            harness.send("click", 1)
            harness.click(origin[0] + centre(state[f"own{i}"])[0], origin[1] + centre(state[f"own{i}"])[1])
        else:
            if before[i] == 0:
                continue
            rect = state[f"own{i}"]
            x, y = centre(rect)
            # One click selects: the card gets its inverting frame; a double click plays it.
            harness.click(origin[0] + x, origin[1] + y)
            selected = harness.wait(lambda s: s["selection"][0] == before[i] and s["selection"][1:] == rect,
                                    "the clicked card selected")
            screen = harness.screenshot()
            size = selected["size"][0]
            picture = read_bmp(os.path.join(harness.args.work, f"card{card_set(size, rect[2] - rect[0], rect[3] - rect[1])}_{picture_code(before[i])}.bmp"))
            inverted = sum(1 for (px, py) in [(1, 1), (rect[2] - rect[0] - 2, 1), (1, rect[3] - rect[1] - 2)]
                           if screen.at(origin[0] + rect[0] + px, origin[1] + rect[1] + py)
                           == tuple(255 - c for c in picture[py][px]))
            check(inverted == 3, f"size {size}: the selected card {before[i]} shows no inverting frame")
            harness.click(origin[0] + x, origin[1] + y, repeat=2)
        state = settle(harness, "a played card")
        if state["trickcards"][0] != 0:
            return state
    sys.exit("no card of the hand was taken")


def put_away_by(harness, state, origin, how):
    if how == "button":
        x, y = centre(state["button115"][2:])
        harness.click(origin[0] + x, origin[1] + y)
        after = settle(harness, "Put Away by button")
        if after["waiting"][0]:
            # Without a window manager a press that races the table's activation can be lost.
            print("note: the Put Away button was clicked a second time", flush=True)
            harness.click(origin[0] + x, origin[1] + y)
    elif how == "right":
        harness.click(origin[0] + 3, origin[1] + 3, button=3)
    else:
        harness.key("Return")
    return settle(harness, f"Put Away by {how}")


TURN_ICON_ID = 3040


def check_people_and_plates(harness, screen, state, size, to_move):
    """During play: each opponent's place shows a person (many colours, where an empty place
    shows a few), each opponent's plate a name (ink), and the turn icon stands beside the plate
    of the seat to move, on the side away from its figure."""
    origin = state["origin"]
    for element in (5, 6, 7):
        area = state[f"seat{element}"]
        colours = {screen.at(origin[0] + x, origin[1] + y)
                   for y in range(area[1], area[3], 2) for x in range(area[0], area[2], 2)}
        check(len(colours) >= 8, f"size {size}: the place of seat {element - 4} at {area} shows "
                                 f"{len(colours)} colours, no person")
    for seat in (1, 2, 3):
        plate = state[f"plate{seat}"]
        ink = sum(screen.at(origin[0] + x, origin[1] + y) == (0, 0, 0)
                  for y in range(plate[1], plate[3]) for x in range(plate[0], plate[2]))
        check(ink > 5, f"size {size}: no name on the plate of seat {seat} at {plate} during play")
    icon = harness.picture(TURN_ICON_ID)
    plate = state[f"plate{to_move}"]
    left = plate[2] + 2 if to_move in (1, 2) else plate[0] - len(icon[0]) - 2
    top = plate[1] + (plate[3] - plate[1] - len(icon)) // 2
    compare_picture(screen, origin, icon, left, top, [], f"size {size}: the turn icon of seat {to_move}")


def run_four(harness, size):
    """The four-player test table: deal, card entry, played cards, Put Away, game over."""
    state = harness.size(size)
    harness.send("delay", 3)
    harness.send("four", 1)
    state = harness.wait(lambda s: "four" in s and s["phase"][0] == 0, "the four-player table")
    origin = state["origin"]
    harness.send("dump", 0)
    # A click on the table deals; each card of the hand is its picture at its place.
    harness.click(origin[0] + 3, origin[1] + 3)
    state = harness.wait(lambda s: s["phase"][0] == 3, "the deal")
    state = settle(harness, "the deal")
    screen = harness.screenshot()
    check_people_and_plates(harness, screen, state, size, 0)
    for i, code in enumerate(state["hand"]):
        check(code != 0, f"size {size}: place {i} of the dealt hand is empty")
        if code:
            compare_card(harness, screen, origin, size, state[f"own{i}"], picture_code(code),
                         f"size {size} own card {i}")
    check_player_boxes(harness, size, state)
    # Before the first trick the Last Trick window shows four empty cells with the names. It
    # stays open over the main window, clear of the trick and the hand, and follows the game.
    if harness.state()["lasttrickwin"][0] == 0:
        open_last_trick_from_menu(harness)
    check_last_trick(harness, size, None, f"size {size} before the first trick")
    give_table_the_keyboard(harness, origin)
    # Single-click play: the card goes to seat 0's place and the table pauses; the computer
    # cards follow, each with its seat's card-playing clip, which paces them instead of a pause.
    x, y = centre(state["own0"])
    played = state["hand"][0]
    earlier = len(state["waits"])  # the pauses of the sizes before
    harness.click(origin[0] + x, origin[1] + y)
    state = harness.wait(lambda s: s["waiting"][0] == 1, "the complete trick")
    state = settle(harness, "the complete trick")
    check(state["trickcards"][0] == played, f"size {size}: seat 0 played {state['trickcards'][0]}, not {played}")
    waits = state["waits"][earlier:]
    check(len(waits) == 1 and waits[0] > 0, f"size {size}: the pauses of the first trick were {waits}")
    screen = harness.screenshot()
    for place in range(4):
        seat = PLACE_SEAT[place]
        compare_card(harness, screen, origin, size, state[f"trick{place}"], picture_code(state["trickcards"][seat]),
                     f"size {size} trick place {place} (seat {seat})")
    check(state["button115"][0] == 1 and state["button115"][1] == 1, f"size {size}: Put Away not offered")
    # Put Away by right click, a card by the keys (the other ways of play and of Put Away are
    # checked at the real table by the series run, tools/harness/series_harness.py).
    hows = [("right", "keys")]
    for put, how in hows:
        trick = state["trickcards"]
        state = put_away_by(harness, state, origin, put)
        check(state["waiting"][0] == 0, f"size {size}: Put Away by {put} left the trick")
        if put == "right":
            # The trick put away is the one the Last Trick window shows now.
            check_last_trick(harness, size, trick, f"size {size} after the first trick")
        if state["phase"][0] != 3:
            break
        harness.send("click", 0)
        state = play_one(harness, state, origin, how)
        state = harness.wait(lambda s: s["waiting"][0] == 1, "the complete trick")
    # A click on a trick stack opens the Last Trick window; on a seat area its box.
    opened = state["lasttrick"][0]
    x, y = centre(state["stack2"])
    harness.click(origin[0] + x, origin[1] + y)
    harness.wait(lambda s: s["lasttrick"][0] == opened + 1, "the Last Trick opener")
    x, y = centre(state["seat6"])
    harness.click(origin[0] + x, origin[1] + y)
    harness.wait(lambda s: s["box"][0] == 1 and s["box"][1] == 6, "the box of seat 2")
    # The timer: Put Away after putAwayDelay x 5 - 20 ticks (80 for 20).
    harness.send("putaway", 20)
    state = harness.wait(lambda s: s["waiting"][0] == 0, "the automatic Put Away", timeout=30)
    armed, before, done = state["autoputaway"]
    check(armed > 0 and before - armed <= 80 < done - armed,
          f"size {size}: the automatic Put Away came at the idle step {done - armed} ticks after its wait "
          f"began, the step before at {before - armed}")
    harness.send("putaway", 0)
    # The rest of the deal by the keys; game over shows the closing picture with New Deal.
    state = settle(harness, "the next trick")
    for _ in range(40):
        if state["phase"][0] != 3:
            break
        if state["waiting"][0]:
            state = put_away_by(harness, state, origin, "right")
        else:
            state = play_one(harness, state, origin, "single")
    state = harness.wait(lambda s: s["phase"][0] == 4, "game over")
    check(state["button116"][0] == 1, f"size {size}: New Deal is not shown at game over")
    screen = harness.screenshot()
    closing, button = state["closing"], state["button116"][2:]
    compare_picture(screen, origin, harness.picture(CLOSING_ID), closing[0], closing[1],
                    [button] + result_panel_parts(harness, closing) + side_windows_in_client(harness, origin),
                    f"size {size} closing picture")
    check(button[0] >= closing[0] and button[2] <= closing[2] and button[3] == closing[3] - 12,
          f"size {size}: New Deal at {button} on the closing picture {closing}")


GAME_MENU = 2
REST_MINE = 408
QUESTION = "Are your remaining cards really secure?"
NOT_SECURE = "The cards are not secure. Play on!"
STARTUP_NOTES = "Do not show this message again"


def side_windows_in_client(harness, origin):
    """The open side windows' rectangles in the table's client coordinates: the pixels a side
    window lying over the table hides are not the table's."""
    view = read_windows(harness)
    return [[w["rect"][0] - origin[0], w["rect"][1] - origin[1], w["rect"][2] - origin[0], w["rect"][3] - origin[1]]
            for w in (view["windows"] if view else []) if 1 <= w["slot"] <= 15]


def drawn_texts(harness):
    """The texts the program drew, as published (texts.txt): (number, slot of the window whose
    paint drew it, box in its client area, text), in the order drawn."""
    try:
        with open(os.path.join(harness.args.work, "texts.txt"), encoding="cp1252", errors="replace") as f:
            lines = f.read().split("\n")
    except OSError:
        return []
    rows = []
    for line in lines:
        fields = line.split("\t")
        if len(fields) >= 5:  # number, slot, paint count, box, text
            rows.append((int(fields[0]), int(fields[1]), [int(v) for v in fields[3].split()], fields[4]))
    return rows


def read_windows(harness):
    """The main window's title, the bar's titles, the open menu's items and the other windows
    with their controls, as the harness published them."""
    try:
        with open(os.path.join(harness.args.work, "windows.txt"), encoding="cp1252", errors="replace") as f:
            lines = f.read().split("\n")
    except OSError:
        return None
    view = {"bar": {}, "popup": None, "items": {}, "windows": [], "title": None, "focus": None}
    for line in lines:
        fields = line.split("\t")
        if fields[0] == "main" and len(fields) > 3:
            view["title"] = fields[3]
        elif fields[0] == "bar":
            view["bar"][int(fields[1])] = [int(v) for v in fields[2].split()]
        elif fields[0] == "popup":
            view["popup"] = int(fields[1])
        elif fields[0] == "focus" and len(fields) > 2:
            view["focus"] = [int(v) for v in fields[2].split()]
        elif fields[0] == "popupitem":
            view["items"][int(fields[1])] = [int(v) for v in fields[2].split()]
        elif fields[0] == "window":
            view["windows"].append({"kind": fields[1], "rect": [int(v) for v in fields[2].split()],
                                    "title": fields[3], "slot": int(fields[4]) if len(fields) > 4 else -1,
                                    "controls": []})
        elif fields[0] == "control" and view["windows"]:
            view["windows"][-1]["controls"].append(
                {"kind": fields[1], "rect": [int(v) for v in fields[2].split()], "text": fields[3]})
    return view


def wait_windows(harness, condition, what, timeout=30):
    end = time.time() + timeout
    while time.time() < end:
        view = read_windows(harness)
        if view:
            found = condition(view)
            if found:
                return found
        time.sleep(harness.poll)
    sys.exit(f"timed out waiting for {what}")


def find_box(view, text):
    """The message box that shows the text, or None."""
    for window in view["windows"]:
        if window["kind"] == "#32770" and any(text in c["text"] for c in window["controls"]):
            return window
    return None


def answer_box(harness, text, button):
    """Waits for the box with the text and clicks its button (OK or Cancel) with the mouse."""
    box = wait_windows(harness, lambda v: find_box(v, text), f'the box "{text}"')
    for control in box["controls"]:
        if control["kind"] == "Button" and control["text"].replace("&", "") == button:
            x, y = centre(control["rect"])
            harness.click(x, y)
            wait_windows(harness, lambda v: find_box(v, text) is None or None, f'the box "{text}" closed')
            return
    sys.exit(f'the box "{text}" has no button {button}')


def click_menu(harness, bar, item, what):
    """A menu item by two clicks: the bar's title, then the item."""
    title = wait_windows(harness, lambda v: v["bar"].get(bar), f"{what}: the menu bar")
    harness.click(*centre(title))
    rect = wait_windows(harness, lambda v: v["popup"] == bar and v["items"].get(item), f"{what}: the menu")
    harness.click(*centre(rect))


def find_control(harness, text, what):
    """A control of a dialog by its text, once shown."""
    def find(view):
        for window in view["windows"]:
            for c in window["controls"]:
                if c["text"].replace("&", "").strip() == text:
                    return c
        return None
    return wait_windows(harness, find, what)


FILE_MENU, MENU_NEW, MENU_CLOSE = 0, 1001, 1003


def choose_new_game(harness, game):
    """File > Close (the save question answered No), then the game picked in File > New... and
    OK, all by clicks."""
    click_menu(harness, FILE_MENU, MENU_CLOSE, "File > Close")
    time.sleep(1)
    view = read_windows(harness)
    if view and find_box(view, "save"):
        answer_box(harness, "save", "No")
    click_menu(harness, FILE_MENU, MENU_NEW, "File > New...")
    harness.click(*centre(find_control(harness, game, f"{game} in the game choice")["rect"]))
    time.sleep(0.5)
    harness.click(*centre(find_control(harness, "OK", "the game choice's OK")["rect"]))


def end_box(view, names):
    """"The End": the box that shows at least three of the players' names, or None."""
    for window in view["windows"]:
        shown = [c["text"].strip() for c in window["controls"]]
        if window["kind"] == "#32770" and sum(1 for t in shown if t in names) >= 3:
            return window
    return None


def wait_the_end(harness, names):
    """Waits for "The End"; answers its window and the names it shows, top to bottom and left to
    right, as the places stand."""
    box = wait_windows(harness, lambda v: end_box(v, names), '"The End" with three names', timeout=30)
    shown = sorted((c["rect"][1], c["rect"][0], c["text"].strip()) for c in box["controls"]
                   if c["text"].strip() in names)
    return box, [text for _, _, text in shown]


def region_share(before, after, rect):
    """The share of the screen rectangle rect (every second pixel) that shows the same in both."""
    same = total = 0
    for y in range(rect[1], rect[3], 2):
        for x in range(rect[0], rect[2], 2):
            total += 1
            same += before.at(x, y) == after.at(x, y)
    return same / total if total else 0.0


def box_picture_gone(harness, rect, shown, what, seconds=1.0, checker=None):
    """After a box or dialog closed: within seconds its place on the screen no longer shows its
    picture (shown: the screen while it was open). Answers whether it went; checker: the run's
    own check function (this module's by default)."""
    closed = time.time()
    share = 1.0
    while True:
        share = region_share(shown, Screen.grab(), rect)
        if share < 0.9 or time.time() - closed > seconds:
            break
        # Another box opened in its place (a question that follows) is no picture left behind.
        view = read_windows(harness)
        if view and any(w["kind"] == "#32770" and w["slot"] == -1 and intersects(w["rect"], rect)
                        for w in view["windows"]):
            return True
        time.sleep(0.05)
    return (checker or check)(share < 0.9, f"{what}: its picture stayed on the screen for more than "
                                           f"{seconds:.0f} s after it closed ({100 * share:.0f} % of its place "
                                           f"unchanged)")


def answer_startup_notes(harness):
    """The start-up notes hold the whole program until a player answers them."""
    end = time.time() + 15
    while time.time() < end:
        view = read_windows(harness)
        if view and find_box(view, STARTUP_NOTES):
            answer_box(harness, STARTUP_NOTES, "OK")
            return
        time.sleep(harness.poll)


def choose_rest_mine(harness):
    """Game > Rest Mine by two clicks, the menu bar's title and the item."""
    bar = wait_windows(harness, lambda v: v["bar"].get(GAME_MENU), "the menu bar")
    x, y = centre(bar)
    harness.click(x, y)
    item = wait_windows(harness, lambda v: v["popup"] == GAME_MENU and v["items"].get(REST_MINE), "the Game menu")
    x, y = centre(item)
    harness.click(x, y)


def deal_four(harness, hands):
    harness.send("four", 1)
    harness.send("hands", hands)
    state = harness.wait(lambda s: "four" in s and s["phase"][0] == 0, "the four-player table")
    origin = state["origin"]
    harness.click(origin[0] + 3, origin[1] + 3)
    harness.wait(lambda s: s["phase"][0] == 3, "the deal")
    return settle(harness, "the deal")


def run_claims(harness, size):
    """Rest Mine from the Game menu: a secure claim with a trick waiting, Cancel, an insecure
    claim, and a computer seat's insecure claim."""
    harness.size(size)
    harness.send("delay", 0)
    # The human holds every Ober and Unter: the Eichel Ober leads, the trick waits for Put Away.
    state = deal_four(harness, 1)
    origin = state["origin"]
    place = state["hand"].index(29)
    x, y = centre(state[f"own{place}"])
    harness.click(origin[0] + x, origin[1] + y)
    state = harness.wait(lambda s: s["waiting"][0] == 1, "the complete first trick")
    choose_rest_mine(harness)
    answer_box(harness, QUESTION, "OK")
    state = harness.wait(lambda s: s["phase"][0] == 4, "game over after the secure claim")
    points = state["points"]
    check(points[0] + points[2] == 120 and points[1] + points[3] == 0,
          f"size {size}: after the secure claim the card points are {points}, not 120 for seats 0 and 2")
    check(state["claim"] == [1, 0], f"size {size}: the claim recorded is {state['claim']}")
    check(state["dirty"][0] == 1, f"size {size}: the secure claim left the game unchanged")
    check(find_box(read_windows(harness), NOT_SECURE) is None, f"size {size}: a secure claim showed the note")

    # Each seat one suit: Cancel changes nothing, OK shows the note and play goes on.
    state = deal_four(harness, 0)
    harness.send("clean", 0)
    choose_rest_mine(harness)
    answer_box(harness, QUESTION, "Cancel")
    # What Cancel would change it changes as the box closes: the next publication shows it.
    state = harness.wait_twice(lambda s: True, "the table after Cancel")
    check(state["phase"][0] == 3 and state["claim"][0] == 0 and state["dirty"][0] == 0,
          f"size {size}: Cancel changed the game: phase {state['phase']}, claim {state['claim']}, "
          f"dirty {state['dirty']}")
    choose_rest_mine(harness)
    answer_box(harness, QUESTION, "OK")
    answer_box(harness, NOT_SECURE, "OK")
    # A refused claim is not recorded: the game line does not say "Rest mine".
    state = settle(harness, "the insecure claim")
    check(state["phase"][0] == 3 and state["claim"][0] == 0 and state["dirty"][0] == 1,
          f"size {size}: after the insecure claim phase {state['phase']}, claim {state['claim']}, "
          f"dirty {state['dirty']}")
    x, y = centre(state["own0"])
    played = state["hand"][0]
    harness.click(origin[0] + x, origin[1] + y)
    state = harness.wait(lambda s: s["trickcards"][0] == played, "a card played after the insecure claim")

    # A computer seat's insecure claim: the note, and its open cards are asked for.
    openers = state["openers"][0]
    harness.send("claim", 1)
    answer_box(harness, NOT_SECURE, "OK")
    state = harness.wait(lambda s: s["openers"][0] == openers + 1, "the open-cards opener of seat 1")
    check(state["phase"][0] == 3 and state["claim"] == [1, 1],
          f"size {size}: after seat 1's claim phase {state['phase']}, claim {state['claim']}")


def harness_arguments(description, pictures=True):
    """The arguments of every real-input run: the Wine to run it, the program, the run's work
    folder, the table pictures (unless the run compares none) and an X screen of its own (e.g.
    1280x1024, with a Wine prefix and program folder of its own). A run adds its own before
    parsing."""
    parser = argparse.ArgumentParser(description=description)
    for name in ("--wine", "--program", "--work") + (("--pictures",) if pictures else ()):
        parser.add_argument(name, required=True)
    parser.add_argument("--screen", help="a virtual screen of its own, e.g. 1280x1024, with a Wine prefix and "
                        "a program folder of its own")
    return parser


def prepare_work(args, left_over=(".txt", ".png", ".tmp")):
    """The run's work folder without the last run's state, texts and screenshots (the files
    ending in left_over), named to the program as its harness folder."""
    os.makedirs(args.work, exist_ok=True)
    for name in os.listdir(args.work):
        if name.endswith(left_over):
            os.remove(os.path.join(args.work, name))
    os.environ.setdefault("SCHAFKOPF_HARNESS_DIR", "Z:" + os.path.abspath(args.work).replace("/", "\\"))


def report_checks():
    """The run's last line; a failed check fails the run."""
    if failures:
        print(f"{len(failures)} checks failed", flush=True)
        sys.exit(1)
    print("all checks passed", flush=True)


def run_harness(args, body, tick="25", startup_notes=True, left_over=(".txt", ".png", ".tmp"), table="schafkopf"):
    """A real-input run from its parsed arguments: a work folder without the last run's files
    (those ending in left_over), the program started on the run's own screen (a tick of tick
    milliseconds; None keeps the program's own), the wait for its table (the state's key
    table: "story" for a start with the pub story) and, unless told
    otherwise, the start-up notes answered; then body(harness) makes the run's own checks. The
    program ends however the body ends; then the run's seconds and its verdict (a failed check
    fails the run)."""
    prepare_work(args, left_over)
    if tick:
        os.environ.setdefault("SCHAFKOPF_HARNESS_TICK", tick)
    started = time.time()
    with own_run(args, args.screen):
        harness = Harness(args)
        try:
            harness.wait(lambda s: table in s, "the table", timeout=120)
            if startup_notes:
                answer_startup_notes(harness)
            body(harness)
        finally:
            harness.close()
    print(f"{time.time() - started:.0f} seconds", flush=True)
    report_checks()


def run_restarting(args, make_run, left_over=(".txt", ".png", ".tmp", ".dat")):
    """A real-input run that starts the program itself, maybe more than once on its own screen
    and prefix (to save, quit and open again): make_run(args) gives an object whose run() drives
    it and whose h is the harness of the program running, closed however run() ends; then the
    run's seconds and its verdict."""
    began = time.time()
    prepare_work(args, left_over)
    with own_run(args, args.screen):
        run = make_run(args)
        try:
            run.run()
        finally:
            if run.h:
                run.h.close()
    print(f"run time {time.time() - began:.0f} s", flush=True)
    report_checks()


def main():
    parser = harness_arguments(__doc__.splitlines()[0])
    parser.add_argument("--sizes", default="2,0,1")
    parser.add_argument("--no-play", action="store_true", help="skip the four-player table's play")
    parser.add_argument("--claims-only", action="store_true", help="only the Rest Mine checks")
    args = parser.parse_args()
    prepare_work(args)
    with own_run(args, args.screen):
        run(args)


def run(args):
    harness = Harness(args)
    try:
        harness.wait(lambda s: True, "the table", timeout=120)
        answer_startup_notes(harness)
        sizes = [int(s) for s in args.sizes.split(",")]
        if not args.claims_only:
            for size in sizes:
                run_size(harness, size)
            if not args.no_play:
                for size in sizes:
                    run_four(harness, size)
        if not args.no_play:
            run_claims(harness, sizes[0])
    finally:
        harness.close()
    report_checks()


if __name__ == "__main__":
    main()
