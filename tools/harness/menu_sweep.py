#!/usr/bin/env python3
"""The menu sweep: starts the harness program under Wine and, with real X input only (xdotool
clicks on the menu bar and the items, keys), opens every menu of the main window and
activates every enabled item, at the Schafkopf, Doppelkopf and Skat tables (each chosen by
File > New) and with no table, checking what each one does that a player sees or that the
program records.

Greyed items are read from the menu as it opens and must be exactly the ones that cannot act
in that state. An enabled item must show its box or dialog (which the sweep closes again with
a click on Cancel, No or OK), open its page (recorded by the harness, no browser starts),
switch its record and check mark, close or open the table, hide the main window (Panic) or end
the program (Quit). An enabled item that is not known to do any of this fails the sweep, and
so does one that beeps: the program beeps only through its one system-beep call, which counts
every beep, and the harness publishes the count (the "beeps" line of windows.txt).
File > Open, by the menu and by Ctrl+O, must leave the table drawn, pixel for pixel, once the
program has gone idle after the dialog's end (its picture must not stay), and say why nothing
opens; Ctrl+I must open Play Rating, as the Windows menu shows beside it. In Settings,
after each sub-dialog (Stakes..., More...) is closed, the very first click on a box of Settings
must tick it, and the first clicks on the menu must open Settings again. The Skat table is left
with a deal begun: File > Close must ask whether to save the game and its box must leave no
picture behind. Last, with a deal begun and the score sheet the active window, File > Quit (while
the deal's clips still hold the table) must ask whether to save the game and, answered No, end
the program (not only close the sheet).

Needs an X display (DISPLAY) of at least 1024 x 768, the Wine environment (WINEPREFIX ...),
xdotool and imagemagick. Run by CTest (MenuSweepRealInput) or by hand.
"""
import argparse
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import table_harness as th  # noqa: E402

MENUS = ["File", "Preferences", "Game", "Announce", "Windows", "Help/Internet"]
SKAT_MENUS = ["File", "Preferences", "Game", "Windows", "Help/Internet"]  # no Announce menu

OPEN_DIALOG = "Open"  # the system's open-file dialog keeps the system's title
SAVE_DIALOG = "What's the name of the file?"
MODAL_SLOTS = {10, 15}  # the play rating and the card-selection hints
PAGES = "https://schafkopf.example.org/en/"

# What each item does when it is enabled: (kind, detail).
#   box T      a message box with text T, closed with Cancel, No or OK
#   dialog C   a dialog with caption C, closed with Cancel
#   open F     the file or page F handed to the shell (recorded, not opened)
#   switch I   the record I of the switches line flips, and the item's check mark with it
#   deal       a game starts (left to the bidding checks: the sweep stays before the game)
#   sheet      the score sheet opens (left to the side-window tests)
#   close      the table window goes away
#   new        the table window comes back
#   panic      the main window turns into an icon
#   quit       the program ends
EFFECTS = {
    1001: ("new", None),
    1002: ("dialog", OPEN_DIALOG),
    1010: ("dialog", "Login"),
    1003: ("close", None),
    1004: ("dialog", SAVE_DIALOG),
    1005: ("dialog", SAVE_DIALOG),
    1008: ("quit", None),
    1101: ("dialog", "Screen View"),
    1102: ("dialog", "Keyboard Layout"),
    1103: ("dialog", "Settings"),
    1104: ("dialog", "Sound Settings"),
    1106: ("dialog", "Change suit names"),
    1110: ("box", "Should I copy your film folder to your hard disk ?"),
    1111: ("box", "Should I create a shortcut file for this game at the Desktop?"),
    406: ("deal", None),
    505: ("sheet", None),
    502: ("dialog", "Summery of Games Played"),
    1204: ("deal", None),  # the Doppelkopf table's Game and Windows items
    1405: ("sheet", None),
    1402: ("dialog", "Summery of Games Played"),
    703: ("deal", None),  # the Skat table's
    805: ("sheet", None),
    802: ("dialog", "Summery of Games Played"),
    1202: ("switch", 0),
    1203: ("switch", 1),
    1501: ("open", "Book.htm"),
    1502: ("dialog", "About Schafkopf"),
    1503: ("open", PAGES + "order.html"),
    1505: ("panic", None),
    1506: ("open", PAGES + "updates.html"),
    1507: ("open", PAGES),
    1508: ("open", PAGES + "club.html"),
    1511: ("open", PAGES + "movies.html"),
    1512: ("dialog", "Playing styles comparison between the different versions"),
}

# The items the table procedure carries out: with no table all of them are greyed; the table
# before its first game carries out the two switches, New Deal, the score sheet and the play
# rating (the other side windows have nothing to show yet).
TABLE_ITEMS = {401, 1202, 406, 407, 408, 409, 1208, 1209, 1210, 1211, 301, 302, 303, 304,
               502, 503, 504, 505, 508, 1406, 1408, 1409, 1410, 1411, 1412, 1413, 1414, 1203}
NEW_DEAL = 406  # starts a game: the bidding checks play it (tools/harness/bidding_harness.py)
SCORE = 505  # the score sheet, shown from the first game on: the side-window tests open it
NETWORK_SETTINGS = 1105  # nothing to set in this program
PLAY_RATING = 502  # the long-run counters, shown whatever the table is doing
PLAY_RATING_TITLE = EFFECTS[PLAY_RATING][1]
GREYED_WITH_TABLE = (TABLE_ITEMS - {1202, 1203, NEW_DEAL, SCORE, PLAY_RATING}) | {
    1001, NETWORK_SETTINGS}
# With no window open there is nothing to close and, with no table pane, nothing to save.
GREYED_WITHOUT_TABLE = TABLE_ITEMS | {1003, 1004, 1005, NETWORK_SETTINGS}


class Table:
    """A table the sweep opens: its button in the game choice, its menus, the items that start
    a game or open the score sheet (left to other tests), and the items greyed before the first
    game."""

    def __init__(self, name, menus, new_deal, score, greyed):
        self.name, self.menus, self.new_deal, self.score, self.greyed = name, menus, new_deal, score, greyed


SCHAFKOPF = Table("Schafkopf", MENUS, NEW_DEAL, SCORE, GREYED_WITH_TABLE)
# Before the first game the Doppelkopf table carries out New Deal, the two switches, the play
# rating and the score sheet; the other game, announcement and window items have nothing to
# act on (no game, no story, no series of the director's).
DOPPELKOPF = Table("Doppelkopf", MENUS, 1204, 1405, {
    1001, NETWORK_SETTINGS,
    1201, 1205, 1206, 1207, 1208, 1209, 1210, 1211,
    1301, 1302, 1303, 1304, 1305, 1306, 1308, 1309,
    1403, 1404, 1406, 1407, 1408, 1409, 1410, 1411, 1412, 1413, 1414})
# The Skat table before its first game: New Deal, the play rating and the small cards; it has
# no settings dialog of its own.
SKAT = Table("Skat", SKAT_MENUS, 703, 805, {
    1001, NETWORK_SETTINGS, 1103,
    701, 702, 704, 705, 706, 707, 709, 710, 712, 713,
    803, 804, 805, 807, 808, 809, 810, 811, 814, 815})

failures = []


class Stopped(Exception):
    """The program is not where the sweep expects it: what follows would only time out."""


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message, flush=True)
    return condition


def centre(rect):
    return (rect[0] + rect[2]) // 2, (rect[1] + rect[3]) // 2


def numbers(text):
    return [int(v) for v in text.split()]


# How far a file dialog's centre may lie from the main window's: the system's dialog grows by
# a few lines after the program has placed it (at the owner's top-left corner it is hundreds off).
FILE_DIALOG_OFF_CENTRE = 20


def check_centred_over_main(view, box, what):
    """A file dialog opens inside the main window, centred over it (the system puts it at its
    owner's top-left corner unless the program places it)."""
    main = view.main[1] if view.main else None
    if not check(main is not None, f"{what}: no main window published"):
        return
    rect = box["rect"]
    inside = main[0] <= rect[0] and main[1] <= rect[1] and rect[2] <= main[2] and rect[3] <= main[3]
    off = [abs((rect[i] + rect[i + 2]) - (main[i] + main[i + 2])) // 2 for i in (0, 1)]
    check(inside and max(off) <= FILE_DIALOG_OFF_CENTRE,
          f"{what}: the dialog at {rect} is {off} pixels off the main window's centre {main}")


class View:
    """What the harness published in windows.txt."""

    def __init__(self, text):
        self.main = None
        self.bars = {}
        self.popup = None
        self.popup_items = {}
        self.windows = []
        self.table = (0, 0)
        self.paints = 0
        self.switches = [0, 0]
        self.beeps = 0
        self.items = {}
        for line in text.split("\n"):
            fields = line.split("\t")
            kind = fields[0]
            if kind == "main":
                self.main = (numbers(fields[1]), numbers(fields[2]))
            elif kind == "bar":
                self.bars[int(fields[1])] = numbers(fields[2])
            elif kind == "popup":
                self.popup = int(fields[1])
            elif kind == "popupitem":
                self.popup_items[int(fields[1])] = numbers(fields[2])
            elif kind == "window":
                self.windows.append({"class": fields[1], "rect": numbers(fields[2]), "title": fields[3],
                                     "slot": int(fields[4]), "controls": []})
            elif kind == "control" and self.windows:
                checked = len(fields) > 5 and fields[5].split()[-1:] == ["1"]
                self.windows[-1]["controls"].append({"class": fields[1], "rect": numbers(fields[2]),
                                                     "text": fields[3], "checked": checked})
            elif kind == "table":
                self.table = tuple(numbers(fields[1]))
                self.paints = int(fields[2])
            elif kind == "switches":
                self.switches = numbers(fields[1])
            elif kind == "beeps":
                self.beeps = int(fields[1])
            elif kind == "item":
                menu, item, greyed, checked = numbers(fields[1])
                self.items[item] = (menu, greyed, checked)

    def dialogs(self):
        """The boxes and dialogs shown, not the program's own windows (the table's is a dialog);
        the modal play rating and hints windows keep a slot but are dialogs like the others."""
        return [w for w in self.windows
                if w["class"] == "#32770" and (w["slot"] < 0 or w["slot"] in MODAL_SLOTS)]

    def box_with_text(self, text):
        for w in self.dialogs():
            if any(c["text"] == text for c in w["controls"]):
                return w
        return None

    def dialog_titled(self, title):
        for w in self.dialogs():
            if w["title"] == title:
                return w
        return None


class Program:
    def __init__(self, args):
        self.args = args
        self.work = args.work
        self.command = 0
        self.shots = 0
        self.menus = MENUS  # the names of the menu bar's menus as it stands
        for name in ("windows.txt", "state.txt", "record.txt", "command.txt"):
            try:
                os.remove(os.path.join(self.work, name))
            except OSError:
                pass
        env = dict(os.environ)
        env["SCHAFKOPF_HARNESS_DIR"] = "Z:" + os.path.abspath(self.work).replace("/", "\\")
        program = os.path.abspath(args.program)
        self.process = subprocess.Popen([args.wine, program], cwd=os.path.dirname(program), env=env,
                                        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)

    def view(self):
        try:
            with open(os.path.join(self.work, "windows.txt"), encoding="cp1252", errors="replace") as f:
                return View(f.read())
        except OSError:
            return None

    def state(self):
        try:
            with open(os.path.join(self.work, "state.txt")) as f:
                lines = f.read().split("\n")
        except OSError:
            return None
        state = {}
        for line in lines:
            parts = line.split()
            if parts:
                state[parts[0]] = [int(v) for v in parts[1:]]
        return state if "box" in state else None

    def records(self):
        try:
            with open(os.path.join(self.work, "record.txt")) as f:
                return f.read().split("\n")[:-1]
        except OSError:
            return []

    def wait(self, condition, what, timeout=60, fail=True):
        """Polls the published view until condition(view) holds; None after the time limit."""
        end = time.time() + timeout
        while time.time() < end:
            view = self.view()
            if view and condition(view):
                return view
            if self.process.poll() is not None:
                sys.exit(f"the program ended while waiting for {what}")
            time.sleep(0.1)
        if fail:
            check(False, f"timed out waiting for {what}")
            raise Stopped()
        return None

    def send(self, word):
        self.command += 1
        with open(os.path.join(self.work, "command.tmp"), "w") as f:
            f.write(f"{self.command} {word}\n")
        os.replace(os.path.join(self.work, "command.tmp"), os.path.join(self.work, "command.txt"))

    def click(self, x, y):
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)

    def key(self, keys):
        subprocess.run(["xdotool", "key", keys], check=True)

    def screenshot(self):
        self.shots += 1
        path = os.path.join(self.work, f"sweep{self.shots}.png")
        subprocess.run(["import", "-window", "root", path], check=True)
        raw = subprocess.run(["convert", path, "rgb:-"], check=True, capture_output=True).stdout
        width = int(subprocess.run(["identify", "-format", "%w", path], check=True, capture_output=True).stdout)
        return raw, width

    def close(self):
        th.end_process(self.process)

    # The menus, by real clicks.
    def open_menu(self, menu):
        for _ in range(3):
            view = self.wait(lambda v: menu in v.bars and v.popup is None, "the menu bar, no menu open")
            if not view:
                return None
            self.click(*centre(view.bars[menu]))
            view = self.wait(lambda v: v.popup == menu and v.popup_items, f"the {self.menus[menu]} menu", timeout=15,
                             fail=False)
            if view:
                return view
        check(False, f"the {self.menus[menu]} menu does not open")
        return None

    def close_menu(self, menu):
        view = self.view()
        if view and view.popup is not None:
            self.click(*centre(view.bars[menu]))
        self.wait(lambda v: v.popup is None, f"the {self.menus[menu]} menu closed", timeout=15)

    def choose(self, item, menu):
        view = self.open_menu(menu)
        if not view or not check(item in view.popup_items, f"item {item} is not in the open {self.menus[menu]} menu"):
            return False
        self.click(*centre(view.popup_items[item]))
        return True


def table_pixels(program, state, shot):
    """The table window's client area from a screenshot, the corner (the running clock) left out."""
    raw, width = shot
    ox, oy = state["origin"]
    client, corner = state["client"], state["corner"]
    pixels = []
    for y in range(client[3]):
        for x in range(0, client[2], 2):
            if corner[0] <= x < corner[2] and corner[1] <= y < corner[3]:
                continue
            i = 3 * ((oy + y) * width + ox + x)
            pixels.append(raw[i:i + 3])
    return pixels


def click_button(program, window, what):
    """Closes a box or dialog with a click on its Cancel, No or OK button (the play rating's
    reads "Ok")."""
    buttons = {c["text"].replace("&", ""): c["rect"] for c in window["controls"] if c["class"] == "Button"}
    for name in ("Cancel", "No", "OK", "Ok"):
        if name in buttons:
            program.click(*centre(buttons[name]))
            return name
    check(False, f"{what}: no Cancel, No or OK button among {sorted(buttons)}")
    return None


def gone(window):
    return lambda v: not any(w["rect"] == window["rect"] and w["title"] == window["title"] for w in v.dialogs())


SETTINGS = 1103
# Settings' sub-dialogs by their buttons, and a box of Settings that a click toggles.
SETTINGS_SUB_DIALOGS = (("Stakes...", "Stakes"), ("More...", "Additional Settings"))
SETTINGS_BOX = "misplay -> lost"


def control_of(window, text):
    return next((c for c in window["controls"] if c["text"].replace("&", "").strip() == text), None)


def settings_after_sub_dialogs(program, settings):
    """Each sub-dialog of Settings opened by its button and closed by Cancel; then the very
    first click on a box of Settings ticks it (and a second takes the tick off again)."""
    for button, title in SETTINGS_SUB_DIALOGS:
        opener = control_of(settings, button)
        if not check(opener is not None, f"Settings: no button {button!r}"):
            continue
        program.click(*centre(opener["rect"]))
        view = program.wait(lambda v: v.dialog_titled(title) is not None, f"Settings > {button}: the dialog {title}")
        click_button(program, view.dialog_titled(title), f"Settings > {button}")
        view = program.wait(lambda v: v.dialog_titled(title) is None and v.dialog_titled("Settings") is not None,
                            f"Settings > {button}: closed")
        box = control_of(view.dialog_titled("Settings"), SETTINGS_BOX)
        if not check(box is not None, f"Settings: no box {SETTINGS_BOX!r}"):
            continue
        for step in range(2):
            ticked = not box["checked"] if step == 0 else box["checked"]
            program.click(*centre(box["rect"]))
            seen = program.wait(lambda v: v.dialog_titled("Settings") and control_of(
                v.dialog_titled("Settings"), SETTINGS_BOX)["checked"] == ticked,
                f"Settings after {title} closed: click {step + 1} on {SETTINGS_BOX!r}", timeout=5, fail=False)
            if not check(seen is not None, f"Settings after {title} closed: click {step + 1} on {SETTINGS_BOX!r} "
                                           f"did not {'tick' if ticked else 'clear'} it (the click was swallowed)"):
                return
        print(f"Settings: {button} opened and closed, then the first click on {SETTINGS_BOX!r} ticks it", flush=True)


def settings_again_at_first_click(program, menu):
    """Settings closed after its sub-dialogs: one click on the menu's title opens the menu and
    one click on Settings opens the dialog again (none of them is swallowed)."""
    view = program.wait(lambda v: menu in v.bars and v.popup is None, "the menu bar after Settings")
    program.click(*centre(view.bars[menu]))
    view = program.wait(lambda v: v.popup == menu and SETTINGS in v.popup_items, "the menu after Settings",
                        timeout=5, fail=False)
    if not check(view is not None, "after Settings and its sub-dialogs closed, the first click on the menu's "
                                   "title opened no menu"):
        program.key("Escape")
        return
    program.click(*centre(view.popup_items[SETTINGS]))
    view = program.wait(lambda v: v.dialog_titled("Settings") is not None, "Settings again", timeout=10,
                        fail=False)
    if not check(view is not None, "after Settings and its sub-dialogs closed, the first click on Settings "
                                   "opened nothing"):
        return
    window = view.dialog_titled("Settings")
    click_button(program, window, "Settings again")
    program.wait(gone(window), "Settings again closed")
    print("Settings: opened again by the first clicks after its sub-dialogs", flush=True)


def carry_out(program, item, menu, game=SCHAFKOPF):
    """Activates the item by a click and checks that it does what EFFECTS says, and that it
    does not beep (New chooses game). Answers what was seen, for the log."""
    before = program.view()
    seen = effect(program, item, menu, before, game)
    after = program.view()
    if after is not None and item != 1008:
        check(after.beeps == before.beeps, f"item {item} beeped ({after.beeps - before.beeps} times)")
    return seen


def effect(program, item, menu, before, game):
    kind, detail = EFFECTS[item]
    records = len(program.records())
    if not program.choose(item, menu):
        return "not chosen"
    if kind in ("box", "dialog"):
        find = (lambda v: v.box_with_text(detail)) if kind == "box" else (lambda v: v.dialog_titled(detail))
        view = program.wait(lambda v: find(v) is not None, f"item {item}: the {kind} \"{detail}\"")
        if not view:
            return "nothing"
        window = find(view)
        if detail in (OPEN_DIALOG, SAVE_DIALOG):
            check_centred_over_main(view, window, f"item {item}: \"{detail}\"")
        if item == SETTINGS:
            settings_after_sub_dialogs(program, window)
        button = click_button(program, window, f"item {item}")
        program.wait(gone(window), f"item {item}: the {kind} closed")
        program.wait(lambda v: not v.dialogs(), f"item {item}: no window left open", timeout=15)
        if item == SETTINGS:
            settings_again_at_first_click(program, menu)
        return f"{kind} \"{detail}\", closed by {button}"
    if kind == "open":
        end = time.time() + 30
        while time.time() < end and len(program.records()) == records:
            time.sleep(0.1)
        added = program.records()[records:]
        check(added == [f"open {detail}"], f"item {item}: handed {added} to the shell, not {detail}")
        return f"hands \"{detail}\" to the shell (recorded)"
    if kind == "switch":
        # Switched and back again, so that the sweep leaves the player's settings as they were.
        value = before.switches[detail]
        for step, expected in enumerate((1 - value, value)):
            if step == 1 and not program.choose(item, menu):
                break
            view = program.wait(lambda v: v.switches[detail] == expected, f"item {item}: its record at {expected}")
            if not view:
                break
            view = program.open_menu(menu)
            if view:
                check(view.items[item][2] == expected, f"item {item}: the check mark does not follow its record")
                program.close_menu(menu)
        return f"switches its record from {value} to {1 - value} and back, the check mark with it"
    if kind == "close":
        check(before.table[0] == 1, f"item {item}: enabled with no table to close")
        program.wait(lambda v: v.table[0] == 0, f"item {item}: the table closed")
        program.menus = MENUS
        return "closes the table window"
    if kind == "new":
        check(before.table[0] == 0, f"item {item}: enabled with a table open")
        # The game choice offers the last game played: a click chooses the sweep's game, OK
        # takes it.
        view = program.wait(lambda v: v.dialog_titled("New game") is not None, f"item {item}: the game choice")
        if view:
            choice = view.dialog_titled("New game")
            buttons = {c["text"].strip(): c["rect"] for c in choice["controls"] if c["class"] == "Button"}
            program.click(*centre(buttons[game.name]))
            program.wait(lambda v: v.dialog_titled("New game") and any(
                c["text"].strip() == game.name and c["checked"]
                for c in v.dialog_titled("New game")["controls"]), f"item {item}: {game.name} chosen")
            program.click(*centre(buttons["OK"]))
        # The harness counts the paints of the Schafkopf table only.
        program.wait(lambda v: v.table[1] == 1 and (game is not SCHAFKOPF or v.paints > before.paints),
                     f"item {item}: a table drawn")
        program.menus = game.menus
        return f"opens and draws the {game.name} table"
    if kind == "panic":
        program.wait(lambda v: v.main and v.main[0][1] == 1, f"item {item}: the main window an icon")
        return "turns the main window into an icon"
    if kind == "quit":
        try:
            code = program.process.wait(60)
            check(code == 0, f"item {item}: the program ended with {code}, not as after a normal end (0)")
        except subprocess.TimeoutExpired:
            check(False, f"item {item}: the program did not end")
        return "ends the program"
    return "?"


def sweep_state(program, table, skip=()):
    """Checks the greyed items of every menu and carries out every enabled item but those in
    skip and the table's New Deal and score sheet (the ones that change the state are carried
    out by the caller). With no table, table is None."""
    expected_grey = table.greyed if table else GREYED_WITHOUT_TABLE
    state_name = f"at the {table.name} table" if table else "with no table"
    skip = set(skip) | ({table.new_deal, table.score} if table else set())
    menus = program.menus
    for menu in range(len(menus)):
        view = program.open_menu(menu)
        if not view:
            continue
        items = [i for i in view.popup_items if i not in (0, -1, 0xFFFFFFFF)]
        program.close_menu(menu)
        for item in items:
            greyed = view.items[item][1] == 1
            should = item in expected_grey
            if not check(greyed == should, f"{state_name}: item {item} in {menus[menu]} is "
                                           f"{'greyed' if greyed else 'enabled'}"):
                continue
            if greyed:
                print(f"{state_name}: {menus[menu]} {item}: greyed", flush=True)
                continue
            if not check(item in EFFECTS, f"{state_name}: item {item} in {menus[menu]} is enabled and does nothing known"):
                continue
            if item in skip:
                continue
            seen = carry_out(program, item, menu)
            print(f"{state_name}: {menus[menu]} {item}: {seen}", flush=True)
            view = program.view()
            check(not view.dialogs(), f"item {item} left a window open")
            if table and not check(view.table[1] == 1, f"item {item} left no table"):
                raise Stopped()


SAVE_QUESTION = "Should I save the current game?"


def at_rest(program, what):
    """The table neither waits nor plays a movie, on two looks a moment apart."""
    end = time.time() + 60
    calm = 0
    while time.time() < end and calm < 2:
        state = program.state() or {}
        # The four-seat tables publish their wait depth, the Skat table its game's last value.
        depth = state["depth"][0] if "depth" in state else state.get("skgame", [1] * 10)[9]
        quiet = depth == 0 and state.get("movies", [0])[0] == 0
        calm = calm + 1 if quiet else 0
        time.sleep(0.3)
    check(calm >= 2, f"{what}: the table did not come to rest")


def close_question_leaves_no_picture(program, table):
    """At a table with a deal begun (so the game is unsaved), File > Close asks whether to save
    it; answered No, the table closes and the question's picture does not stay."""
    program.choose(table.new_deal, 2)
    # The deal is begun (the game unsaved) before the table can come to rest: a table at rest
    # before the deal has started has nothing to save yet.
    end = time.time() + 60
    while time.time() < end and ((program.state() or {}).get("dirty") or [0])[0] != 1:
        time.sleep(0.2)
    if not check(((program.state() or {}).get("dirty") or [0])[0] == 1,
                 f"the {table.name} table: New Deal left the game unchanged"):
        return
    at_rest(program, f"the {table.name} table's deal")
    if not program.choose(1003, 0):
        return
    view = program.wait(lambda v: v.box_with_text(SAVE_QUESTION) is not None, "File > Close: the save question",
                        timeout=30, fail=False)
    if not check(view is not None, f"File > Close with a deal begun asked no {SAVE_QUESTION!r}"):
        return
    box = view.box_with_text(SAVE_QUESTION)
    buttons = {c["text"].replace("&", ""): c["rect"] for c in box["controls"] if c["class"] == "Button"}
    if not check("No" in buttons, f"File > Close: the save question has no No ({sorted(buttons)})"):
        return
    shown = th.Screen.grab()
    program.click(*centre(buttons["No"]))
    program.wait(gone(box), "File > Close: the save question answered")
    th.box_picture_gone(program, box["rect"], shown, "File > Close: the save question", checker=check)
    program.wait(lambda v: v.table[0] == 0, "File > Close: the table closed")
    program.menus = MENUS
    print(f"at the {table.name} table with a deal begun: File 1003: asks to save, No closes the table and the "
          f"question's picture goes at once", flush=True)


def quit_with_side_window(program):
    """A deal begun (the game now unsaved), the score sheet opened and clicked, so that it is
    the active window: File > Quit asks whether to save the game and, answered No, ends the
    program, not only the sheet."""
    program.choose(NEW_DEAL, 2)
    program.wait(lambda v: v.table[1] == 1, "the deal begun")
    program.choose(SCORE, 4)
    view = program.wait(lambda v: any(w["slot"] == 3 for w in v.windows), "the score sheet opened")
    sheet = next(w for w in view.windows if w["slot"] == 3)
    # Its title bar: a click there makes it the active window without touching its content.
    program.click(sheet["rect"][0] + 40, sheet["rect"][1] + 8)
    time.sleep(0.5)
    before = program.view()
    if not program.choose(1008, 0):
        return
    state = program.state() or {}
    waiting = state.get("depth", [0])[0] > 0 or state.get("movies", [0])[0] > 0
    end = time.time() + 60
    asked = False
    while time.time() < end and program.process.poll() is None:
        view = program.view()
        box = view.box_with_text(SAVE_QUESTION) if view else None
        if box and not asked:
            asked = True
            buttons = {c["text"].replace("&", ""): c["rect"] for c in box["controls"] if c["class"] == "Button"}
            if check("No" in buttons, f"File > Quit: the save question has no No ({sorted(buttons)})"):
                program.click(*centre(buttons["No"]))
        time.sleep(0.2)
    code = program.process.poll()
    if code is None:
        view = program.view()
        left = [w["title"] for w in view.windows] if view else []
        check(False, f"File > Quit with the score sheet active did not end the program (asked to save: {asked}; "
                     f"before: {[w['title'] for w in before.windows]}, left: {left})")
        return
    check(code == 0, f"File > Quit: the program ended with {code}, not as after a normal end (0)")
    print(f"at the Schafkopf table with a deal begun and the score sheet active: File 1008 (the table "
          f"{'waiting' if waiting else 'at rest'}): asked to save: {asked}, ends the program", flush=True)


def screen_bare_but(program, keep, what, timeout=10):
    """The screen, read back, shows one colour outside the rectangle keep (nothing of the game
    stays drawn there), within the timeout."""
    end, rows = time.time() + timeout, []
    while time.time() < end:
        raw, width = program.screenshot()
        height = len(raw) // (3 * width)
        first, rows = raw[:3], []
        for y in range(height):
            row = raw[3 * width * y:3 * width * (y + 1)]
            if keep[1] <= y < keep[3]:
                row = row[:3 * max(keep[0], 0)] + row[3 * min(keep[2], width):]
            if row != first * (len(row) // 3):
                rows.append(y)
        if not rows:
            return True
        time.sleep(0.3)
    return check(False, f"{what}: the screen shows more than the minimised caption {keep} in rows "
                        f"{rows[0]}..{rows[-1]} (sweep{program.shots}.png)")


def menus_open_after_panic(program, bars, how):
    """No window manager takes the minimised main window into a task bar. The table and every
    window of the game leave the screen with it. Where Wine keeps the minimised caption on the
    screen, nothing else shows, and one click on that caption brings the window back with the
    table; where Wine hides the icon for a window manager that is not there (at -32000), the
    window keeps its last picture in its place, and one click on its File title brings it back
    and opens the File menu. Either way the File menu then opens by its title as before Panic."""
    view = program.wait(lambda v: v.main and v.main[0] == [1, 1] and v.table[1] == 0,
                        f"after {how}: the main window an icon, the table hidden")
    if not view:
        return
    icon = view.main[1]
    if icon[0] > -32000 and icon[1] > -32000:
        screen_bare_but(program, icon, f"after {how}")
        program.click(*centre(icon))
        where = "only the minimised caption shows; one click on it"
    else:
        program.click(*centre(bars[0]))
        where = "the window keeps its picture in its place (its icon hidden); one click on its File title"
    restored = program.wait(lambda v: v.main and v.main[0] == [1, 0] and v.table[1] == 1,
                            f"after {how}: the main window and the table restored by one click",
                            timeout=15)
    if not restored:
        return
    # A click on the window's picture is the player's click on what he sees: on the File title
    # it opens the File menu, as it would have before Panic (no click swallowed).
    on_title = not (icon[0] > -32000 and icon[1] > -32000)
    if program.wait(lambda v: v.popup is not None, "a menu opened by the restoring click", timeout=5,
                    fail=on_title):
        program.close_menu(0)
    opened = program.open_menu(0)
    check(opened is not None, f"after {how}: the File menu does not open after the restore")
    program.close_menu(0)
    print(f"at the Schafkopf table after {how}: {where} restores the window and the table, and File opens",
          flush=True)


def close_welcome_note(program, timeout):
    """The note that greets a new player, shown as the table opens: closed by its OK."""
    view = program.wait(lambda v: v.dialog_titled("Notes") is not None, "the welcome note", timeout=timeout,
                        fail=False)
    if view:
        note = view.dialog_titled("Notes")
        click_button(program, note, "the welcome note")
        program.wait(lambda v: not v.dialogs(), "the welcome note closed")


def published(program):
    state = program.state()
    return state["published"][0] if state and "published" in state else None


def repainted_table_differs(program, state, reference, looks=3):
    """The table's pixels against the reference once the program has gone idle twice (two
    publications, each after the paints asked for before it); a few looks more, each after a
    further publication, for the X server to show what was drawn. Answers the differing pixels
    of the last look and the number of looks."""
    begun = program.wait(lambda v: True, "the program's windows") and published(program)
    end = time.time() + 120
    while time.time() < end and (published(program) or 0) < (begun or 0) + 2:
        time.sleep(0.05)
    differ = -1
    for look in range(1, looks + 1):
        now = program.state()
        if now and now["origin"] == state["origin"] and now["client"] == state["client"]:
            pixels = table_pixels(program, now, program.screenshot())
            differ = sum(1 for a, b in zip(reference, pixels) if a != b)
            if differ == 0:
                return 0, look
        seen = published(program) or 0
        while time.time() < end and (published(program) or 0) <= seen:
            time.sleep(0.05)
    return differ, looks


def open_keeps_the_table(program):
    """File > Open by the menu and by Ctrl+O, cancelled in the file dialog: the table stays drawn."""
    state = program.state()
    table = program.view()
    reference = table_pixels(program, state, program.screenshot())
    for how in ("menu", "Ctrl+O"):
        if how == "menu":
            program.choose(1002, 0)
        else:
            # The keys go to the program's window that had the box: a click on the table
            # would start a deal.
            program.key("ctrl+o")
        view = program.wait(lambda v: v.dialog_titled(OPEN_DIALOG) is not None, f"File > Open by {how}: its dialog")
        if not view:
            continue
        box = view.dialog_titled(OPEN_DIALOG)
        failed = len(failures)
        check_centred_over_main(view, box, f"File > Open by {how}")
        check(view.table == (1, 1), f"File > Open by {how}: the table window went while the dialog is shown")
        click_button(program, box, f"File > Open by {how}")
        program.wait(lambda v: not v.dialogs(), f"File > Open by {how}: the dialog closed")
        # The table repaints where the box lay at once, before the program next goes idle: the
        # harness publishes its state on a timer, which the system delivers only after the
        # paints asked for, so the screenshots after two publications past the dialog's end
        # must show the table as before, however slowly a loaded machine ran meanwhile (its
        # picture left standing until the system's late news of the uncovered place was a fault).
        differ, shots = repainted_table_differs(program, state, reference)
        check(differ == 0, f"File > Open by {how}: the dialog's picture stayed on the table after it closed: "
                           f"{differ} pixels differ {shots} screenshots after the program went idle "
                           f"(sweep{program.shots}.png)")
        if len(failures) == failed:
            print(f"with the table: File 1002 by {how}: dialog \"{OPEN_DIALOG}\" cancelled, table drawn as before", flush=True)


def play_rating_by_its_key(program):
    """Ctrl+I, which the Windows menu shows beside Play Rating, opens it (without a beep)."""
    before = program.view()
    program.key("ctrl+i")
    view = program.wait(lambda v: v.dialog_titled(PLAY_RATING_TITLE) is not None,
                        f"Ctrl+I: the dialog \"{PLAY_RATING_TITLE}\"")
    if not view:
        return
    window = view.dialog_titled(PLAY_RATING_TITLE)
    click_button(program, window, "Ctrl+I")
    program.wait(gone(window), "Ctrl+I: its dialog closed")
    after = program.wait(lambda v: not v.dialogs(), "Ctrl+I: no window left open", timeout=15)
    if after and before:
        check(after.beeps == before.beeps, f"Ctrl+I beeped ({after.beeps - before.beeps} times)")
    print(f"with the table: Ctrl+I: dialog \"{PLAY_RATING_TITLE}\" shown and closed", flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--wine", required=True)
    parser.add_argument("--program", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--screen", help="a virtual screen of its own, e.g. 1024x768, with a Wine prefix and a "
                                         "program folder of its own, so that it runs beside the other tests")
    args = parser.parse_args()
    os.makedirs(args.work, exist_ok=True)
    with th.own_run(args, args.screen):
        sweep(args)
    if failures:
        print(f"{len(failures)} checks failed", flush=True)
        sys.exit(1)
    print("all checks passed", flush=True)


def sweep(args):
    # The program writes the player's preferences beside itself as it ends: the sweep puts
    # back what was there, so that the programs started after it find what they found before.
    preferences = os.path.join(os.path.dirname(os.path.abspath(args.program)), "schaf.prf")
    kept = None
    if os.path.exists(preferences):
        with open(preferences, "rb") as f:
            kept = f.read()
    program = Program(args)
    try:
        program.wait(lambda v: v.table[1] == 1 and v.paints > 0 and v.bars, "the table", timeout=120)
        end = time.time() + 60
        while program.state() is None and time.time() < end:
            time.sleep(0.1)
        close_welcome_note(program, 10)
        open_keeps_the_table(program)
        play_rating_by_its_key(program)
        sweep_state(program, SCHAFKOPF, skip={1003, 1008, 1505})
        # Close, then everything with no table; New opens each of the other tables in turn,
        # which is swept and closed, and last the Schafkopf table again.
        carry_out(program, 1003, 0)
        print("at the Schafkopf table: File 1003: closes the table window", flush=True)
        sweep_state(program, None, skip={1001, 1008, 1505})
        for table in (DOPPELKOPF, SKAT, SCHAFKOPF):
            seen = carry_out(program, 1001, 0, table)
            print(f"with no table: File 1001: {seen}", flush=True)
            close_welcome_note(program, 5)
            if table is SCHAFKOPF:
                break
            sweep_state(program, table, skip={1003, 1008, 1505})
            if table is SKAT:
                close_question_leaves_no_picture(program, table)
                continue
            seen = carry_out(program, 1003, 0)
            print(f"at the {table.name} table: File 1003: {seen}", flush=True)
        bars = dict(program.view().bars)
        seen = carry_out(program, 1505, 5)
        print(f"at the Schafkopf table: Help/Internet 1505: {seen}", flush=True)
        menus_open_after_panic(program, bars, "Help > Panic")
        program.key("Escape")
        menus_open_after_panic(program, bars, "Esc")
        quit_with_side_window(program)
    except Stopped:
        print("the sweep stopped here", flush=True)
    finally:
        program.close()
        if kept is None:
            if os.path.exists(preferences):
                os.remove(preferences)
        else:
            with open(preferences, "wb") as f:
                f.write(kept)


if __name__ == "__main__":
    main()
