#!/usr/bin/env python3
"""A Schafkopf game saved in the middle of a trick and played on after a restart, by real X
input on the harness program.

The player deals the fixed Call Game of the series run, declares it and plays until a trick
lies half done on the table (two cards down, the human to play). File > Save opens the
system's save dialog; Escape closes it: no file anywhere, no message, the game and the title
as before. File > Save again, the player types a full path and presses Return: the file is there.
Save once more: no dialog, the same file written again (only the running clock moved on) and
no other. File > Open, its dialog cancelled with its Cancel button: no message, the game, the
title and every file as before. File > Quit ends the program without asking, the game being saved. Started again on
the same Wine prefix and program folder, File > Open opens the system's open dialog, the
player types the path: the title names the file, and the table shows every seat's hand
(each card in its place, the places of the cards played still empty), the half trick, the bids,
the called suit, the tricks taken and the scores as before the save, each card with the
pixels it showed then. The player plays on to the end: the bill and every seat's money equal
the reference the series run works out from the tariff and the trick record, and there
Preferences > Settings is enabled and opens its dialog (Cancel closes it). Last, a copy of
the file cut in half: File > Open asks about the finished game (No), then shows a message that
names the file; after its OK the table is drawn as before with its game, and File > Save
writes the old file again without a dialog, leaving the cut copy as it was.

Then a Doppelkopf game: the player closes the table, picks Doppelkopf in File > New..., deals
fixed hands, announces Re and no 90 and plays until it is to play to a begun trick, two tricks
taken; File > Save to a typed path, File > Quit. Started again, File > Open of that file shows
the Doppelkopf table with the title, every seat's cards (the hand's pixels included), the trick,
the tricks taken, the announcements, the card points and the totals as saved; played on, the
bill and the seats' values equal the tournament rules' reference from the trick record.
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import doppelkopf_game_harness as dgh  # noqa: E402
import series_harness as sh  # noqa: E402
import table_harness as th  # noqa: E402

check = th.check
centre = th.centre
FILE_MENU = 0
PREFERENCES_MENU = 1
SETTINGS = 1103
OPEN, SAVE, QUIT = 1002, 1004, 1008
SAVE_QUESTION = sh.SAVE_QUESTION
# What the table shows of a game, looked at before the save and after the open.
GAME_STATE = ("phase", "bphase", "hand0", "seathand0", "seathand1", "seathand2", "seathand3", "trickcards",
              "trickleader", "tricknumber", "mover", "waiting", "bids", "first", "dealer", "leader", "declarer",
              "game", "humangame", "called", "parties", "pot", "points", "won", "tricks", "announcements",
              "totals", "cash")
# What the Doppelkopf table shows of its game: the reservations, the parties, the exchange,
# every seat's cards, the trick on the table and the tricks taken, the announcements, the card
# points and the list's totals.
DK_STATE = ("dkphase", "step", "dealer", "declarer", "dkgame", "reparty", "exchange", "dkbids", "dkhand0",
            "dkhand1", "dkhand2", "dkhand3", "dkrow", "dkturn", "dklegal", "dktricks", "dkannounce", "dkpoints",
            "dktotals")
# The controllers tell the table's title the document's file through this link; a build
# without it shows "..." for every game.
DOCUMENT_LINK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "games", "common",
                             "GameDocumentLink.h")


class SaveOpen:
    def __init__(self, args):
        self.args = args
        self.size = args.size
        self.path = os.path.join(os.path.abspath(args.work), "saved.dat")
        self.windows_path = windows_path(self.path)
        self.h = None
        self.series = None
        self.starts = 0

    # ---- the program ---------------------------------------------------------------------

    def new_start(self):
        """The harness of a new start of the program, the last start's files put aside."""
        self.starts += 1
        log = os.path.join(self.args.work, "wine.txt")
        if os.path.exists(log):
            os.replace(log, os.path.join(self.args.work, f"wine-{self.starts - 1}.txt"))
        for name in ("state.txt", "windows.txt", "texts.txt", "command.txt"):
            if os.path.exists(os.path.join(self.args.work, name)):
                os.remove(os.path.join(self.args.work, name))
        self.h = th.Harness(self.args)

    def start(self):
        """Starts the program (again) on the same prefix and folder, prepared as the series run
        prepares it: seeded, the card delay, the welcome note closed."""
        self.new_start()
        self.h.wait(lambda s: "schafkopf" in s, "the table", timeout=120)
        self.h.size(self.size)
        self.h.send("delay", sh.DELAY)
        self.h.send("bidrec", 1)  # also closes the start's welcome note
        if self.series:
            self.series.h = self.h
        else:
            self.series = sh.Series(self.h, self.size)
            # The series run checks the refusal and the Last Trick window; here only the game.
            self.series.refused = True
            self.series.last_trick_checked = True
        return self.h.state()

    def view(self):
        return self.series.view()

    def choose(self, item, menu=FILE_MENU):
        """File > item (or the item of another menu of the bar) by clicks: the menu's title in
        the bar, then the item. Without a window manager a click can go to an activation alone:
        each click is repeated until it shows."""
        for attempt in range(6):
            view = th.wait_windows(self.h, lambda v: v if v["bar"].get(menu) else None, "the menu bar")
            if view["popup"] == menu and item in view["items"]:
                if attempt > 1:
                    print(f"note: menu {menu}: item {item} clicked again", flush=True)
                self.h.click(*centre(view["items"][item]))
                # A loaded machine may take long to show the window the item opens.
                if self.await_view(lambda v: v["popup"] is None, 15) or self.h.process.poll() is not None:
                    return
            else:
                if attempt > 1:
                    print(f"note: menu {menu}: clicked again for item {item}", flush=True)
                self.h.click(*centre(view["bar"][menu]))
                self.await_view(lambda v: v["popup"] == menu and item in v["items"], 5)
        sys.exit(f"menu {menu} > {item} could not be chosen")

    def greyed(self, menu, item):
        """Whether the menu's item is greyed, as the program last set it."""
        with open(os.path.join(self.args.work, "windows.txt"), encoding="cp1252", errors="replace") as f:
            for line in f.read().split("\n"):
                fields = line.split("\t")
                if fields[0] == "item" and fields[1].split()[:2] == [str(menu), str(item)]:
                    return fields[1].split()[2] == "1"
        return None

    def open_settings(self, what):
        """Preferences > Settings by clicks: the item is enabled when its menu is open, and the
        Settings dialog comes up; its Cancel closes it again."""
        self.h.click(*centre(th.wait_windows(self.h, lambda v: v["bar"].get(PREFERENCES_MENU), "the menu bar")))
        if self.await_view(lambda v: v["popup"] == PREFERENCES_MENU and SETTINGS in v["items"], 5):
            check(self.greyed(PREFERENCES_MENU, SETTINGS) is False, f"{what}: Preferences > Settings is greyed")
        self.choose(SETTINGS, PREFERENCES_MENU)

        def settings(view):
            return next((w for w in view["windows"] if w["title"] == "Settings"), None)
        view = self.await_view(settings, 10)
        if not check(view is not None, f"{what}: Preferences > Settings opened no Settings dialog"):
            return
        cancel = next((c for c in settings(view)["controls"] if c["kind"] == "Button" and c["text"] == "Cancel"), None)
        if not check(cancel is not None, f"{what}: the Settings dialog has no Cancel button"):
            return
        self.h.click(*centre(cancel["rect"]))
        check(self.await_view(lambda v: settings(v) is None, 10) is not None,
              f"{what}: the Settings dialog did not close on Cancel")

    def await_view(self, condition, seconds):
        """The program's windows once the condition holds on them, or None after the seconds."""
        end = time.time() + seconds
        while time.time() < end:
            view = th.read_windows(self.h)
            if view and condition(view):
                return view
            if self.h.process.poll() is not None:
                return None
            time.sleep(0.2)
        return None

    def title(self):
        return self.view()["title"] or ""

    # ---- the system's file dialogs -----------------------------------------------------------

    def file_dialog(self, view):
        """The system's file dialog: a dialog of no slot with a text field."""
        for window in view["windows"]:
            if window["kind"] == "#32770" and window["slot"] < 0 and any(c["kind"] == "Edit" for c in window["controls"]):
                return window
        return None

    def type_path(self, path, what, button=None):
        """Types the full path into the dialog's file-name field and presses Return, or clicks
        the dialog's button of that name ("Open", "Save")."""
        dialog = th.wait_windows(self.h, self.file_dialog, f"{what}: the file dialog")
        print(f"{what}: the dialog {dialog['title']!r}", flush=True)
        field = next(c for c in dialog["controls"] if c["kind"] == "Edit")
        for attempt in range(3):
            if attempt:
                print(f"note: {what}: the file name typed again", flush=True)
            self.h.click(*centre(field["rect"]))
            self.h.wait_key_focus(f"{what}: the keys with the file dialog")
            subprocess.run(["xdotool", "key", "End", "shift+Home", "BackSpace"], check=True)
            subprocess.run(["xdotool", "type", "--delay", "20", path], check=True)
            end = time.time() + 5
            typed = None
            while time.time() < end:
                dialog = self.file_dialog(self.view())
                typed = dialog and next((c["text"] for c in dialog["controls"] if c["kind"] == "Edit"), None)
                if typed == path:
                    break
                time.sleep(0.2)
            if typed == path:
                break
        else:
            sys.exit(f"{what}: the file-name field shows {typed!r}, not {path!r}")
        if button is None:
            self.h.key("Return")
        else:
            control = next((c for c in dialog["controls"] if c["kind"] == "Button" and
                            c["text"].replace("&", "") == button), None)
            if control is None:
                sys.exit(f"{what}: the file dialog has no button {button}: {dialog['controls']}")
            self.h.click(*centre(control["rect"]))
        th.wait_windows(self.h, lambda v: self.file_dialog(v) is None, f"{what}: the file dialog closed")

    def cancel_dialog(self, item, what, by_key):
        """File > item with the system's dialog, cancelled with Escape (by_key) or its Cancel
        button: the dialog closes, no message comes, no file is written or changed, and the
        table shows the same game under the same title."""
        s = self.h.state()
        game, title = self.game_state(s), self.title()
        files = written_files(self.args.work)
        failed = len(th.failures)
        self.choose(item)
        dialog = th.wait_windows(self.h, self.file_dialog, f"{what}: the file dialog")
        for attempt in range(3):
            if attempt:
                print(f"note: {what}: cancelled again", flush=True)
            if by_key:
                field = next(c for c in dialog["controls"] if c["kind"] == "Edit")
                self.h.click(*centre(field["rect"]))
                self.h.wait_key_focus(f"{what}: the keys with the file dialog")
                self.h.key("Escape")
            else:
                cancel = next((c for c in dialog["controls"] if c["kind"] == "Button" and
                               c["text"].replace("&", "") == "Cancel"), None)
                if cancel is None:
                    sys.exit(f"{what}: the file dialog has no Cancel button: {dialog['controls']}")
                self.h.click(*centre(cancel["rect"]))
            if self.await_view(lambda v: self.file_dialog(v) is None, 5):
                break
            dialog = self.file_dialog(self.view()) or dialog
        else:
            sys.exit(f"{what}: the file dialog did not close when cancelled")
        # Nothing may follow: a box would come at once, a file with it.
        end = time.time() + 3
        while time.time() < end:
            box = next((w for w in self.view()["windows"] if w["kind"] == "#32770" and w["slot"] < 0), None)
            if box:
                texts = [c["text"] for c in box["controls"] if c["text"].strip()]
                check(False, f"{what} cancelled: a window {box['title']!r} came: {texts}")
                break
            time.sleep(0.2)
        changed = sorted(name for name, stamp in written_files(self.args.work).items() if files.get(name) != stamp)
        check(not changed, f"{what} cancelled: files written or changed: {changed}")
        s = self.series.rest(lambda s: True, f"{what} cancelled: the table")
        check(self.game_state(s) == game, f"{what} cancelled: the game at the table changed")
        check(self.title() == title, f"{what} cancelled: the title changed from {title!r} to {self.title()!r}")
        if len(th.failures) == failed:
            print(f"{what} cancelled: no file, no message, the game and the title as before", flush=True)

    def no_file_dialog(self, seconds, what):
        """Polls for a while: no file dialog may come (the one place a window that must not
        appear cannot be waited for)."""
        end = time.time() + seconds
        while time.time() < end:
            view = self.view()
            if self.file_dialog(view):
                check(False, f"{what}: a file dialog appeared")
                return False
            time.sleep(0.2)
        return True

    # ---- the table ---------------------------------------------------------------------------

    def game_state(self, s):
        return {key: s.get(key) for key in GAME_STATE}

    def card_places(self, s):
        """The places of the human's cards and of the trick's cards, by name."""
        places = [f"own{i}" for i, code in enumerate(s["hand0"]) if code]
        places += [f"trick{p}" for p in range(4)]
        return {name: s[name] for name in places}

    def pixels(self, screen, s, rects):
        o = s["origin"]
        return {name: [screen.at(o[0] + x, o[1] + y) for y in range(r[1], r[3]) for x in range(r[0], r[2])]
                for name, r in rects.items()}

    def table_pixels(self, screen, s):
        """The table's client area except the corner, where the game clock runs."""
        client, corner = s["client"], s["corner"]
        o = s["origin"]
        return [screen.at(o[0] + x, o[1] + y) for y in range(client[3]) for x in range(0, client[2], 2)
                if not th.inside(corner, x, y)]

    def play_to_half_trick(self, s):
        """Plays (and puts tricks away) until the human is to play with two cards of the trick
        on the table."""
        word, trump = s["game"][0], s["game"][1]
        series = self.series
        for _ in range(40):
            s = series.rest(lambda s: s["phase"][0] != 3 or s["waiting"][0] == 1 or series.human_turn(s),
                            "the human's turn or a finished trick")
            if s["phase"][0] != 3:
                break
            if s["waiting"][0] == 1:
                series.put_away(s)
            elif sum(1 for c in s["trickcards"] if c) == 2:
                return s
            else:
                series.play_card(s, word, trump)
        sys.exit("the game ended with no trick that lay half done at the human's turn")

    # ---- the run -------------------------------------------------------------------------------

    def run(self):
        s = self.start()
        self.h.send("dump", 0)
        for word, value in (("mode", 2), ("pot", 0), ("required", 0), ("tout", 0), ("series", 2), ("click", 1)):
            self.h.send(word, value)
        series = self.series
        s = series.deal(sh.CALL_DEAL, sh.CALL_HANDS, True)
        s = series.call_game(s)
        s = self.play_to_half_trick(s)
        before = self.game_state(s)
        places = self.card_places(s)
        series.check_own_cards("half-trick", s, "the half trick")
        screen = series.check_trick("half-trick", s)
        shown = self.pixels(screen, s, places)
        print(f"the human to play to the trick {s['trickcards']} after {s['tricknumber'][0]} tricks", flush=True)
        self.cancel_dialog(SAVE, "File > Save", True)
        untitled = self.save_twice(before)
        self.cancel_dialog(OPEN, "File > Open", False)
        self.quit()

        s = self.start()
        s = self.open_saved(untitled)
        after = self.game_state(s)
        # The game was saved at a plain table ("play only at table", as the harness starts) and is
        # rebuilt at the table, not in a room of the pub story: applying the view settings there
        # moves no card, so every hand comes back as saved,
        # the places of the cards played so far still empty.
        for key in GAME_STATE:
            check(after[key] == before[key], f"after the open {key} is {after[key]}, before the save it was "
                                             f"{before[key]}")
        series.check_own_cards("opened", s, "the opened game")
        screen = series.check_trick("opened", s)
        rects = self.card_places(s)
        check(all(rects[f"trick{p}"] == places[f"trick{p}"] for p in range(4)),
              "after the open the trick lies elsewhere than before the save")
        now = self.pixels(screen, s, rects)
        # Each card of the hand and of the trick shows the pixels it showed before the save.
        moved = {f"own{after['hand0'].index(card)}": f"own{i}" for i, card in enumerate(before["hand0"]) if card}
        moved.update({f"trick{p}": f"trick{p}" for p in range(4)})
        for name, old in moved.items():
            wrong = sum(1 for a, b in zip(shown[old], now[name]) if a != b) + abs(len(shown[old]) - len(now[name]))
            check(wrong == 0, f"after the open {wrong} pixels of the place {name} differ from the card's place {old} "
                              f"before the save")

        self.play_on(s, before)
        self.open_cut_copy()

        doppelkopf = DoppelkopfPass(self)
        doppelkopf.play_and_save()
        self.quit()
        self.start()
        doppelkopf.open_and_play_on()

    def save_twice(self, before):
        """File > Save with the path typed into the save dialog; Save again: no dialog, the same
        file and no other. Answers the table's title."""
        series = self.series
        untitled = self.title()
        began = time.time()
        self.choose(SAVE)
        self.type_path(self.windows_path, "File > Save")
        check(os.path.isfile(self.path), f"File > Save: no file {self.path}")
        first = read(self.path)
        stamp = os.stat(self.path).st_mtime_ns
        series.give_table_the_keyboard()
        title = th.wait_windows(self.h, lambda v: v["title"], "the title")
        print(f"saved {len(first)} bytes; title {untitled!r} -> {title!r}", flush=True)
        if self.windows_path.lower() not in title.lower():
            print("note: the title does not name the file after the save (it is drawn anew when the table next "
                  "updates it)", flush=True)
        # A second write must show in the file's time stamp: where the file system keeps whole
        # seconds only, the next second is waited for.
        while stamp % 1_000_000_000 == 0 and time.time_ns() < stamp + 1_000_000_000:
            time.sleep(0.05)
        self.choose(SAVE)
        self.no_file_dialog(3, "the second File > Save")
        end = time.time() + 10
        while time.time() < end and os.stat(self.path).st_mtime_ns == stamp:
            time.sleep(0.2)
        check(os.stat(self.path).st_mtime_ns != stamp, "the second File > Save did not write the file again")
        second = read(self.path)
        # The same game, written again: only the series' clock, which counts the seconds of play,
        # has moved on meanwhile.
        differ = [i for i in range(min(len(first), len(second))) if first[i] != second[i]]
        check(clock_only(first, second, time.time() - began + 2),
              f"the second File > Save wrote other bytes for the same game: {len(first)} and {len(second)} bytes, "
              f"differing at {differ[:16]}")
        others = sorted(n for n in os.listdir(self.args.work) if n != "saved.dat" and
                        not n.endswith((".txt", ".png", ".bmp", ".tmp")) and
                        os.path.isfile(os.path.join(self.args.work, n)))
        check(not others, f"saving left other files beside the saved game: {others}")
        check(self.game_state(self.h.state()) == before, "saving changed the game at the table")
        return untitled

    def quit(self):
        """File > Quit. The game was saved and has not changed since: the program ends without
        asking whether to save it (were it asked, the player would answer No)."""
        self.choose(QUIT)
        end = time.time() + 60
        asked = False
        while self.h.process.poll() is None and time.time() < end:
            view = th.read_windows(self.h)
            if view and th.find_box(view, SAVE_QUESTION):
                asked = True
                self.series.answer_box(SAVE_QUESTION, "No")
            time.sleep(0.2)
        if self.h.process.poll() is None:
            sys.exit("the program did not end after File > Quit")
        check(not asked, f'File > Quit asked "{SAVE_QUESTION}" about a game saved with no change since')

    def open_saved(self, untitled):
        """File > Open on a fresh table, the path typed into the open dialog."""
        s = self.h.state()
        check(s["phase"][0] == 0, f"the restarted program shows a table that waits for a deal (phase {s['phase']})")
        self.choose(OPEN)
        self.type_path(self.windows_path, "File > Open")
        s = self.series.rest(lambda s: s["phase"][0] == 3 and any(s["hand0"]), "the opened game at the table")
        self.series.give_table_the_keyboard()
        # The title names the open document's file in place of the "..." of a game with none.
        shown = th.wait_windows(self.h, lambda v: v["title"], "the title")
        named = untitled.replace("(...)", f"({self.windows_path})")
        if shown == untitled and not os.path.exists(DOCUMENT_LINK):
            print("note: the title names no file: this build's controllers give no file to the table's title",
                  flush=True)
        else:
            check(shown == named, f"after the open the title is {shown!r}, not {named!r}")
        return self.series.rest(lambda s: s["phase"][0] == 3, "the opened game at rest")

    def play_on(self, s, before):
        """The rest of the game: the bill against the tariff's reference."""
        series = self.series
        mark = series.text_mark()
        s = series.play_game(s, sh.CALL_HANDS)
        totals = before["totals"][1:]
        ref = series.settle(s, sh.CALL_HANDS, False, mark, before["cash"], totals)
        print(f"the game played on to the bill {ref['value']}, money {ref['money']}", flush=True)
        # At the bill of the opened game the player may change the rules for the next one.
        self.open_settings("at the bill of the opened game")

    def open_cut_copy(self):
        """A copy of the saved file cut in half: a message naming it, the table as before, and
        Save writes the old file."""
        series = self.series
        cut = os.path.join(os.path.abspath(self.args.work), "cut.dat")
        data = read(self.path)
        with open(cut, "wb") as f:
            f.write(data[:len(data) // 2])
        s = series.rest(lambda s: s["phase"][0] == 4, "the game's end")
        game = self.game_state(s)
        title = self.title()
        drawn = self.table_pixels(series.screenshot("before-cut"), s)
        self.choose(OPEN)
        # The finished game is in the list and not yet saved: the question comes first.
        series.answer_box(SAVE_QUESTION, "No")
        self.type_path(windows_path(cut), "File > Open of the cut file")

        def message(view):
            for window in view["windows"]:
                if window["kind"] == "#32770" and window["slot"] < 0 and not self.file_dialog(view) and \
                        any(c["kind"] == "Static" and c["text"].strip() for c in window["controls"]):
                    return window
            return None

        box = th.wait_windows(self.h, message, "the message about the cut file")
        text = " ".join(c["text"] for c in box["controls"] if c["kind"] == "Static" and c["text"].strip())
        print(f"the cut file: {text!r}", flush=True)
        check("cut.dat" in text.lower(), f"the message about the cut file does not name it: {text!r}")
        series.screenshot("cut-message")
        ok = next((c for c in box["controls"] if c["kind"] == "Button" and c["text"].replace("&", "") == "OK"), None)
        if not check(ok is not None, f"the message about the cut file has no OK: {box['controls']}"):
            return
        series.click_box_until(centre(ok["rect"]), lambda v: message(v) is None, "the message answered OK")
        s = series.rest(lambda s: True, "the table after the refused file")
        check(self.game_state(s) == game, "the refused file changed the game at the table")
        check(self.title() == title, f"the refused file changed the title from {title!r} to {self.title()!r}")
        screen = series.screenshot("after-cut")
        wrong = sum(1 for a, b in zip(drawn, self.table_pixels(screen, s)) if a != b)
        check(wrong == 0, f"after the refused file {wrong} pixels of the table differ from before")

        stamp = os.stat(self.path).st_mtime_ns
        self.choose(SAVE)
        self.no_file_dialog(3, "File > Save after the refused file")
        end = time.time() + 10
        while time.time() < end and os.stat(self.path).st_mtime_ns == stamp:
            time.sleep(0.2)
        check(os.stat(self.path).st_mtime_ns != stamp, "File > Save after the refused file did not write the old file")
        check(read(cut) == data[:len(data) // 2], "File > Save after the refused file wrote the cut file")


class DoppelkopfPass:
    """A Doppelkopf game from fixed hands saved in the middle of a trick, opened again after a
    restart and played on to its bill."""

    def __init__(self, run):
        self.run = run
        self.path = os.path.join(os.path.abspath(run.args.work), "doppelkopf.dat")
        self.before = None
        self.shown = None
        self.title = None
        self.totals = None

    def prepare(self):
        """The harness's settings for the Doppelkopf play: the tricks wait for a right click,
        one click plays a card, no card delay."""
        self.run.h.send_all([("putaway", 0), ("click", 1), ("delay", 0)])

    def give_table_the_keys(self, s):
        """A click where the table draws nothing, until the window under it has the keys: after
        a file dialog the keys may still be elsewhere."""
        h = self.run.h
        h.click(s["origin"][0] + 20, s["origin"][1] + 200)
        h.wait_key_focus("the keys with the Doppelkopf table")

    def hand_pixels(self, s):
        """The pixels of each card place of the human's hand that holds a card."""
        screen = self.run.h.screenshot()
        o = s["origin"]
        return {i: [screen.at(o[0] + x, o[1] + y) for y in range(r[1], r[3]) for x in range(r[0], r[2])]
                for i, r in ((i, s[f"dkown{i}"]) for i in range(12) if s["dkrow"][i])}

    def settled(self, condition, what):
        h = self.run.h
        return h.wait_twice(lambda s: "doppelkopf" in s and s["waitdepth"][0] == 0 and condition(s), what)

    def play_and_save(self):
        """Doppelkopf picked in New..., the fixed deal, Re and no 90 announced, play until the
        human is to play to a begun trick after two tricks; then File > Save to a typed path."""
        run = self.run
        h = run.h
        h.send("dkseries", 2)
        self.prepare()
        game = dgh.Game(h)
        s = game.open_doppelkopf()
        self.totals = s["dktotals"][1:] if len(s.get("dktotals", [])) > 1 else [0, 0, 0, 0]
        s = game.deal()
        s = game.announce(s)
        s = game.play(stop=lambda s: any(s["dkturn"][1:5]) and sum(1 for c in s["dkhand0"] if c) <= 10)
        if s["dkphase"][0] != dgh.PLAY:
            sys.exit("Doppelkopf: the game ended with no begun trick at the human's turn")
        s = self.settled(lambda s: s["dkphase"][0] == dgh.PLAY, "Doppelkopf: the half trick at rest")
        self.before = {key: s.get(key) for key in DK_STATE}
        print(f"Doppelkopf: the human to play to {s['dkturn'][1:5]}, announcements {s['dkannounce']}, "
              f"points {s['dkpoints']}", flush=True)
        self.shown = self.hand_pixels(s)
        untitled = run.title()
        run.choose(SAVE)
        run.type_path(windows_path(self.path), "Doppelkopf: File > Save")
        check(os.path.isfile(self.path), f"Doppelkopf: File > Save wrote no file {self.path}")
        self.give_table_the_keys(s)
        self.title = th.wait_windows(h, lambda v: v["title"], "the title")
        print(f"Doppelkopf: saved {os.path.getsize(self.path)} bytes; title {untitled!r} -> {self.title!r}",
              flush=True)
        s = self.settled(lambda s: True, "Doppelkopf: the table after the save")
        check({key: s.get(key) for key in DK_STATE} == self.before, "Doppelkopf: saving changed the game")

    def open_and_play_on(self):
        """File > Open of the saved game on the restarted program: the Doppelkopf table with the
        title, the cards and their pixels, the announcements and the scores as saved; played on,
        the bill and the seats' values are the tournament rules' from the trick record."""
        run = self.run
        h = run.h
        self.prepare()
        run.choose(OPEN)
        run.type_path(windows_path(self.path), "Doppelkopf: File > Open")
        s = self.settled(lambda s: s["dkphase"][0] == dgh.PLAY and any(s["dkhand0"]),
                         "Doppelkopf: the opened game at the table")
        self.give_table_the_keys(s)
        shown = th.wait_windows(h, lambda v: v["title"], "the title")
        check(shown == self.title, f"Doppelkopf: after the open the title is {shown!r}, after the save it was "
                                   f"{self.title!r}")
        check(windows_path(self.path).lower() in shown.lower(), f"Doppelkopf: the title {shown!r} names no file")
        s = self.settled(lambda s: s["dkphase"][0] == dgh.PLAY, "Doppelkopf: the opened game at rest")
        after = {key: s.get(key) for key in DK_STATE}
        for key in DK_STATE:
            check(after[key] == self.before[key], f"Doppelkopf: after the open {key} is {after[key]}, before the "
                                                  f"save it was {self.before[key]}")
        now = self.hand_pixels(s)
        check(sorted(now) == sorted(self.shown), f"Doppelkopf: card places {sorted(now)} after the open, "
                                                 f"{sorted(self.shown)} before the save")
        for place in sorted(set(now) & set(self.shown)):
            wrong = sum(1 for a, b in zip(self.shown[place], now[place]) if a != b)
            wrong += abs(len(self.shown[place]) - len(now[place]))
            check(wrong == 0, f"Doppelkopf: after the open {wrong} pixels of card place {place} differ from before "
                              f"the save")
        game = dgh.Game(h)
        s = game.play()
        game.settle(s, self.totals)


def clock_only(first, second, seconds):
    """Whether two images of one game differ at most in one 32-bit field (either byte order)
    whose value grew by at most the seconds: the clock that ran between two saves."""
    if len(first) != len(second):
        return False
    differ = [i for i in range(len(first)) if first[i] != second[i]]
    if not differ:
        return True
    low, high = min(differ), max(differ)
    if high - low > 3:
        return False
    for start in range(max(0, high - 3), low + 1):
        for order in ("little", "big"):
            grown = int.from_bytes(second[start:start + 4], order, signed=True) - \
                int.from_bytes(first[start:start + 4], order, signed=True)
            if 0 < grown <= seconds:
                return True
    return False


def written_files(work):
    """The saved games anywhere in the work folder (the program's folder and the Wine prefix
    included) and every other file outside the prefix but the run's own logs and pictures, each
    with its size and time stamp."""
    found = {}
    for folder, _, names in os.walk(work):
        in_prefix = os.path.relpath(folder, work).split(os.sep)[0] == "prefix"
        for name in names:
            if name.lower().endswith(".dat") or not (in_prefix or name.endswith((".txt", ".png", ".bmp", ".tmp"))):
                path = os.path.join(folder, name)
                try:
                    info = os.stat(path)
                except OSError:
                    continue
                found[os.path.relpath(path, work)] = (info.st_size, info.st_mtime_ns)
    return found


def read(path):
    with open(path, "rb") as f:
        return f.read()


def windows_path(path):
    """The path as Windows programs under Wine name it (the drive Z: is the root)."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def main():
    parser = th.harness_arguments(__doc__.splitlines()[0])
    parser.add_argument("--size", type=int, default=0)
    args = parser.parse_args()
    th.run_restarting(args, SaveOpen)

if __name__ == "__main__":
    main()
