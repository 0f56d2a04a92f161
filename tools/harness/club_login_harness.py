#!/usr/bin/env python3
"""Club login through a host, by real X input on two harness programs, with a club server and
hostile peers of the tests.

Program A hosts (the harness posts the command that no menu item carries); the tests' club
server (tests/net/club_server.py) connects to it as a peer and proves itself. Program B's player
chooses File > Connect... and logs in by clicks and keys. With "Password save" off: a wrong
password, an unknown name and a blocked account each show their message and leave the Login
dialog with its buttons enabled; a login the club never answers times out with its message; an
accepted login closes the dialog, shows Table selection, and A holds the participant with its
club id; the stored name and password stay as they were. New Account, its fields typed, ends on
"Your registration has been accepted..." with "You may now log on." for 'Y', with the e-mail
text for 'N' and without a message for 'Q'. With "Password save" on, the typed name and password
are stored. Then hostile peers at A: an oversized count and random bytes end their own
connection, and so do a peer that sends nothing and one whose repeated joins the club refused,
once the reply time-out has passed; seat messages before admission and club answers of their own
change nothing and keep theirs; an admitted peer that names another seat is dropped. Through all of it A's director
lists, tables and admissions stay as they were and the club server stays connected.

Each program runs in its own copy of the Wine prefix with its own Wine server (the program's
start mutex admits one instance per prefix) and its own program folder, both on one virtual
screen of the run's own; the run stops exactly the programs, servers and screen it started.
"""
import os
import socket
import subprocess
import sys
import threading
import time
import types

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "net"))
import club_server as cs  # noqa: E402
import hostile_peer as hp  # noqa: E402
import table_harness as th  # noqa: E402

check = th.check
centre = th.centre

FILE_MENU, CONNECT = 0, 1010
OK, CANCEL = 1, 2
NAME, PASSWORD, SAVE, NEW_ACCOUNT = 202, 203, 204, 201
ACCOUNT_NAME, ACCOUNT_PASSWORD, ACCOUNT_AGAIN, ACCOUNT_MAIL, ACCOUNT_ACCEPT_BOX = 201, 202, 203, 204, 206
LOCAL_GAME = 200
LOGIN_BUTTONS = (OK, CANCEL, LOCAL_GAME, NEW_ACCOUNT, SAVE)
# The Login dialog's items that the New Account dialog (which has its own 202 to 204) lacks one of.
LOGIN_IDS = (NAME, PASSWORD, SAVE, LOCAL_GAME)
TABLE_BUTTONS = tuple(range(275, 292))
BLOCKED = "Your account has been blocked by our server."
WRONG_PASSWORD = "The password that you entered is not correct."
NOT_FOUND = "Your information was not found."
TIMED_OUT = "The Game server has not responded in the allotted time."
REGISTERED = "Your registration has been accepted."
LOG_ON = "You may now log on."
E_MAIL = "You will receive an e-mail confirming the activation of your account."
DEFAULT_NAME, DEFAULT_PASSWORD = "", ""  # a fresh install offers nobody's login
KEYS = {" ": "space", "@": "at", ".": "period", "_": "underscore", "-": "minus"}


# ---- the two programs ----------------------------------------------------------------------

class Program(th.Harness):
    """One harness program in its own prefix and folder; the screen's input process is shared."""

    def __init__(self, args, name, env, xinput):
        self.name = name
        self.reply = args.reply
        self.args = types.SimpleNamespace(**vars(args))
        self.args.work = os.path.join(os.path.abspath(args.work), name)
        os.makedirs(self.args.work, exist_ok=True)
        for old in os.listdir(self.args.work):
            if old.endswith((".txt", ".png", ".tmp")):
                os.remove(os.path.join(self.args.work, old))
        self.command, self.shots, self.pictures, self.clicked = 0, 0, {}, (-1, -1)
        self.poll = 0.05
        self.input = xinput
        self.prefix = th.copy_prefix(os.environ["WINEPREFIX"], self.args.work)
        self.env = dict(os.environ, WINEPREFIX=self.prefix,
                        SCHAFKOPF_HARNESS_DIR="Z:" + self.args.work.replace("/", "\\"), **env)
        self.server = subprocess.Popen(["wineserver", "-p"], env=self.env, stdin=subprocess.DEVNULL,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.args.program = th.own_program(args.program, self.args.work)
        errors = open(os.path.join(self.args.work, "wine.txt"), "w")
        self.process = subprocess.Popen([args.wine, self.args.program], cwd=os.path.dirname(self.args.program),
                                        env=self.env, stdin=subprocess.DEVNULL, stdout=errors, stderr=errors)
        errors.close()

    def close(self):
        th.end_process(self.process)
        # This prefix's server only, and the services it started.
        subprocess.run(["wineserver", "-k"], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            self.server.wait(20)
        except subprocess.TimeoutExpired:
            self.server.kill()
            self.server.wait()

    def net(self):
        """net.txt by its first words: a list of the fields of each line."""
        try:
            with open(os.path.join(self.args.work, "net.txt"), encoding="cp1252", errors="replace") as f:
                lines = f.read().split("\n")
        except OSError:
            return None
        found = {}
        for line in lines:
            fields = line.split("\t")
            if fields[0]:
                found.setdefault(fields[0], []).append(fields[1:])
        return found if "hosting" in found else None

    def wait_net(self, condition, what, timeout=30):
        end = time.time() + timeout
        while time.time() < end:
            net = self.net()
            if net and condition(net):
                return net
            if self.process.poll() is not None:
                sys.exit(f"{self.name}: the program ended while waiting for {what}")
            time.sleep(self.poll)
        sys.exit(f"{self.name}: timed out waiting for {what}: {self.net()}")

    def dialogs(self):
        """The program's shown windows, each with its items by id (enabled, checked, text)."""
        try:
            with open(os.path.join(self.args.work, "windows.txt"), encoding="cp1252", errors="replace") as f:
                lines = f.read().split("\n")
        except OSError:
            return []
        found = []
        for line in lines:
            fields = line.split("\t")
            if fields[0] == "window" and len(fields) > 3:
                found.append({"kind": fields[1], "rect": [int(v) for v in fields[2].split()], "title": fields[3],
                              "items": {}, "texts": []})
            elif fields[0] == "control" and len(fields) > 5 and found:
                enabled, checked = (int(v) for v in fields[5].split())
                found[-1]["items"][int(fields[4])] = {"kind": fields[1], "rect": [int(v) for v in fields[2].split()],
                                                      "text": fields[3], "enabled": enabled, "checked": checked}
                found[-1]["texts"].append(fields[3])
        return found

    def dialog_with(self, ids, what, timeout=30, condition=lambda d: True):
        """Waits for the dialog that holds every item of ids (and meets the condition)."""
        end = time.time() + timeout
        while time.time() < end:
            for d in self.dialogs():
                if d["kind"] == "#32770" and all(i in d["items"] for i in ids) and condition(d):
                    return d
            time.sleep(self.poll)
        sys.exit(f"{self.name}: timed out waiting for {what}: {[(d['title'], d['texts']) for d in self.dialogs()]}")

    def box_with(self, text):
        return next((d for d in self.dialogs() if d["kind"] == "#32770" and any(text in t for t in d["texts"])), None)

    def gone(self, ids, what, timeout=30):
        end = time.time() + timeout
        while time.time() < end:
            if not any(d["kind"] == "#32770" and all(i in d["items"] for i in ids) for d in self.dialogs()):
                return
            time.sleep(self.poll)
        sys.exit(f"{self.name}: {what} did not close")

    def click_item(self, dialog, item):
        self.click(*centre(dialog["items"][item]["rect"]))

    def type_into(self, ids, item, text, what):
        """Clicks the field, empties it and types the text key by key; answers the dialog once
        the field shows it."""
        for attempt in range(3):
            dialog = self.dialog_with(ids, what)
            self.click_item(dialog, item)
            self.wait_key_focus(f"{what}: the field has the keys")
            self.key("End")
            self.key("shift+Home")
            self.key("BackSpace")
            for c in text:
                self.key(KEYS.get(c, c))
            end = time.time() + 5
            while time.time() < end:
                dialog = self.dialog_with(ids, what)
                if dialog["items"][item]["text"] == text:
                    return dialog
                time.sleep(self.poll)
            print(f"note: {what}: typed again (the field shows {dialog['items'][item]['text']!r})", flush=True)
        sys.exit(f"{what}: the field does not show {text!r}")

    def answer(self, text, what, timeout=30):
        """Waits for the box with the text and clicks its OK."""
        end = time.time() + timeout
        box = None
        while time.time() < end and box is None:
            box = self.box_with(text)
            time.sleep(self.poll)
        if not check(box is not None, f"{what}: no box {text!r}; shown: {[d['texts'] for d in self.dialogs()]}"):
            return False
        ok = next((c for c in box["items"].values() if c["kind"] == "Button" and c["text"].replace("&", "") == "OK"),
                  None)
        self.click(*centre(ok["rect"]))
        end = time.time() + 10
        while time.time() < end and self.box_with(text):
            time.sleep(self.poll)
        return True


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


# ---- B's Login and New Account dialogs -------------------------------------------------------

def record(program):
    fields = program.wait_net(lambda n: "record" in n, "the club record")["record"][0]
    return {"name": fields[3], "save": fields[4], "password": fields[5]}


def open_login(b):
    th.click_menu(b, FILE_MENU, CONNECT, "File > Connect...")
    return b.dialog_with(LOGIN_IDS, "the Login dialog")


def login(b, name, password, what):
    b.type_into(LOGIN_IDS, NAME, name, f"{what}: the name")
    dialog = b.type_into(LOGIN_IDS, PASSWORD, password, f"{what}: the password")
    b.click_item(dialog, OK)


def login_enabled(b, what):
    dialog = b.dialog_with(LOGIN_IDS, what, condition=lambda d: all(
        d["items"][i]["enabled"] for i in LOGIN_BUTTONS if i in d["items"]))
    check(all(i in dialog["items"] for i in LOGIN_BUTTONS), f"{what}: the Login dialog lacks one of {LOGIN_BUTTONS}")
    return dialog


def refused_logins(b, club):
    for name, password, message, what in (
            ("Anna Club", "wrong1", WRONG_PASSWORD, "a wrong password"),
            ("Nobody", "nopass1", NOT_FOUND, "an unknown name"),
            ("Bert", "bert55", BLOCKED, "a blocked account"),
            ("Silent", "quiet1", TIMED_OUT, "a login never answered")):
        heard = len(club.requests(cs.FORWARD_JOIN))
        login(b, name, password, what)
        if message == TIMED_OUT:
            # While the login waits, the dialog takes no second one.
            dialog = b.dialog_with(LOGIN_IDS, f"{what}: waiting", timeout=b.reply,
                                   condition=lambda d: not any(d["items"][i]["enabled"] for i in LOGIN_BUTTONS))
            check(dialog is not None, f"{what}: the Login dialog's buttons stay enabled while it waits")
        if b.answer(message, what):
            login_enabled(b, f"{what}: the Login dialog after the message")
            print(f"{what}: {message!r}, the dialog enabled again", flush=True)
        sent = club.requests(cs.FORWARD_JOIN)[heard:]
        check([f[1:] for f in sent] == [[cs.escape(name), password]], f"{what}: the club heard {sent}")


def accepted_login(a, b, club):
    what = "an accepted login"
    login(b, "Anna Club", "anna42", what)
    b.gone(LOGIN_IDS, f"{what}: the Login dialog")
    selection = b.dialog_with(TABLE_BUTTONS[:1], f"{what}: Table selection")
    print(f"{what}: Table selection {selection['title']!r}", flush=True)
    net = a.wait_net(lambda n: any(p[4] == "Anna Club" for p in n.get("participant", [])),
                     f"{what}: A's participant")
    anna = next(p for p in net["participant"] if p[4] == "Anna Club")
    names = [p[4] for p in net["participant"]]
    check(names.count("Anna Club") == 1 and not {"Nobody", "Bert", "Silent"} & set(names),
          f"{what}: A's participants after the refused logins and this one: {names}")
    check(anna[2] == "4711", f"{what}: A's participant {anna} has not the club id 4711")
    seat = int(b.wait_net(lambda n: "director" in n, "B's director")["director"][0][1])
    check(seat == int(anna[0]), f"{what}: B's seat is {seat}, A's participant {anna[0]}")
    check(club.requests(cs.FORWARD_JOIN)[-1][1:] == ["Anna_Club", "anna42"],
          f"{what}: the club heard {club.requests(cs.FORWARD_JOIN)[-1]}")
    b.click_item(selection, OK)
    b.gone(TABLE_BUTTONS[:1], f"{what}: Table selection")
    return anna


def new_accounts(b, club):
    for name, ending, what in (("NewYes", LOG_ON, "a new account 'Y'"),
                               ("NewMail", E_MAIL, "a new account 'N'"),
                               ("NewQuiet", None, "a new account 'Q'")):
        ids = (ACCOUNT_NAME, ACCOUNT_PASSWORD, ACCOUNT_AGAIN, ACCOUNT_MAIL, ACCOUNT_ACCEPT_BOX, 205)
        b.click_item(login_enabled(b, f"{what}: the Login dialog"), NEW_ACCOUNT)
        dialog = b.dialog_with(ids, f"{what}: the New Account dialog")
        check(not dialog["items"][OK]["enabled"], f"{what}: Accept is enabled before its box is checked")
        for item, text in ((ACCOUNT_NAME, name), (ACCOUNT_PASSWORD, "secret9"), (ACCOUNT_AGAIN, "secret9"),
                           (ACCOUNT_MAIL, "new@club.test")):
            dialog = b.type_into(ids, item, text, f"{what}: item {item}")
        b.click_item(dialog, ACCOUNT_ACCEPT_BOX)
        dialog = b.dialog_with(ids, f"{what}: Accept enabled", condition=lambda d: d["items"][OK]["enabled"])
        heard = len(club.requests(cs.FORWARD_NEW_ACCOUNT))
        b.click_item(dialog, OK)
        if ending:
            end = time.time() + 30
            while time.time() < end and not b.box_with(ending):
                time.sleep(b.poll)
            box = b.box_with(ending)
            check(box is not None and any(REGISTERED in t for t in box["texts"]),
                  f"{what}: no box {REGISTERED!r} ... {ending!r}; shown: {[d['texts'] for d in b.dialogs()]}")
            b.answer(ending, what)
        b.gone(ids, f"{what}: the New Account dialog")
        if not ending:
            time.sleep(2)
            shown = [(d["title"], d["texts"]) for d in b.dialogs() if d["kind"] == "#32770" and
                     not all(i in d["items"] for i in LOGIN_IDS) and any(t.strip() for t in d["texts"])]
            check(not shown, f"{what}: a message shows: {shown}")
        sent = club.requests(cs.FORWARD_NEW_ACCOUNT)[heard:]
        check(len(sent) == 1 and sent[0][1] == name and sent[0][4] == "new@club.test",
              f"{what}: the club heard {sent}")
        print(f"{what}: ended {'on ' + repr(ending) if ending else 'without a message'}", flush=True)


def run_logins(a, b, club):
    before = record(b)
    check(before == {"name": DEFAULT_NAME, "save": "0", "password": DEFAULT_PASSWORD},
          f"B's club record at the start: {before}")
    dialog = open_login(b)
    check(dialog["items"][SAVE]["checked"] == 0 and dialog["items"][NAME]["text"] == DEFAULT_NAME and
          dialog["items"][PASSWORD]["text"] == DEFAULT_PASSWORD,
          f"the Login dialog offers a login: {[dialog['items'][i] for i in (NAME, PASSWORD, SAVE)]}")
    refused_logins(b, club)
    accepted_login(a, b, club)
    check(record(b) == before, f"with Password save off the record became {record(b)}, was {before}")
    # New Account from a Login dialog opened again, then Password save on.
    open_login(b)
    new_accounts(b, club)
    dialog = login_enabled(b, "the Login dialog after the new accounts")
    if dialog["items"][SAVE]["checked"] != 1:
        b.click_item(dialog, SAVE)
        b.dialog_with(LOGIN_IDS, "Password save on", condition=lambda d: d["items"][SAVE]["checked"] == 1)
    login(b, "Nobody", "nopass1", "a login with Password save on")
    b.answer(NOT_FOUND, "a login with Password save on")
    stored = record(b)
    check(stored["name"] == "Nobody" and stored["password"] == "nopass1",
          f"with Password save on the record holds {stored}")
    b.click_item(login_enabled(b, "the Login dialog at the end"), CANCEL)
    b.gone(LOGIN_IDS, "the Login dialog by Cancel")


# ---- hostile peers at A ---------------------------------------------------------------------

def host_view(a):
    """What no hostile peer may change: the director's lists, its tables and the admitted rows."""
    net = a.wait_net(lambda n: "lists" in n, "A's director")
    rows = sorted(tuple(r) for r in net.get("row", []) if r[1] != "-1")
    return net["lists"], net.get("table", []), net.get("participant", []), rows


def run_hostile(a, club, port):
    mallory = hp.HostilePeer("127.0.0.1", port, "an admitted peer")
    mallory.join("Mallory", "mall0ry")
    end = time.time() + 20
    while time.time() < end and mallory.admission() is None:
        mallory.poll(0.2)
    admitted = mallory.admission()
    if not check(admitted and admitted[1] == 3, f"Mallory's admission: {admitted}"):
        return
    seat = admitted[0]
    a.wait_net(lambda n: any(r[4] == "Mallory" and r[2] == "4712" for r in n.get("row", [])), "Mallory's row at A")
    before = host_view(a)
    quiet = hp.HostilePeer("127.0.0.1", port, "a quiet peer")
    over = hp.HostilePeer("127.0.0.1", port, "an oversized count")
    noise = hp.HostilePeer("127.0.0.1", port, "random bytes")
    early = hp.HostilePeer("127.0.0.1", port, "seat messages before admission")
    joins = hp.HostilePeer("127.0.0.1", port, "repeated joins")
    poser = hp.HostilePeer("127.0.0.1", port, "club answers of its own")
    time.sleep(1)
    over.oversized_count()
    noise.random_bytes(71)
    early.seat_messages([0, 1, 2, seat, -1])
    for _ in range(3):
        joins.join("Nobody", "nopass1")
    poser.club_answers(range(0, 64))
    kept = (early, poser)
    # The quiet peer has owed its first frame for longer than the reply time-out by now, and the
    # club refused the repeated joins: that connection holds no place beyond the time-out either.
    closed = (over, noise, quiet, joins)
    for peer in closed + kept:
        peer.poll(a.reply + 1)
    for peer in closed:
        check(peer.closed, f"{peer.what}: the host kept the connection")
    for peer in kept + (mallory,):
        check(not peer.closed, f"{peer.what}: the host closed the connection")
    # Refused every time, never seated: the first as not found, later ones at most as no longer
    # known (their row went with the first answer).
    answers = [text.split() for kind, text in joins.frames() if kind == 511]
    check(answers and answers[0] == ["ffffffff", "6"] and all(a[0] == "ffffffff" and a[1] != "3" for a in answers),
          f"repeated joins: the answers {joins.frames()}")
    after = host_view(a)
    for index, what in enumerate(("the director's lists", "the tables", "the participants", "the admitted rows")):
        check(after[index] == before[index], f"hostile peers: {what} went from {before[index]} to {after[index]}")
    print(f"hostile peers: the lists, tables and admissions stay; closed: {', '.join(p.what for p in closed)}",
          flush=True)
    # The admitted peer acting for the seat after its own is dropped; the others stay.
    mallory.seat_messages([seat + 1])
    mallory.poll(3)
    check(mallory.closed, "a peer naming another seat: the host kept the connection")
    for peer in kept:
        peer.poll(0.5)
        check(not peer.closed, f"{peer.what}: closed after another peer was dropped")
    check(club.connected(), "the club server's connection ended")
    net = a.wait_net(lambda n: not any(r[4] == "Mallory" for r in n.get("row", [])), "Mallory's row gone")
    live = net["peers"][0][1].split()
    check(len(live) == len(kept) + 1, f"A lists the peers {live}, not the club server and {len(kept)} others")
    print(f"an admitted peer naming seat {seat + 1}: dropped; A keeps the peers {live}", flush=True)
    for peer in (mallory, quiet, over, noise) + kept:
        peer.close()


# ---- a flood of connections at A while honest players log in --------------------------------

FLOOD_BURST, FLOOD_RATE = 300, 20
FLOOD_ADDRESS = "127.0.0.%d"
CLUB_DELAY = 1.0
# How each flood connection behaves, in turn: closed at once; silent; stopped inside a join; a
# whole join of nobody, then gone; a whole join of nobody kept until the club's answer; a whole
# frame of another kind, then silent. Seconds each one is kept.
# At the steady rate about twice as many are open at a time as the host has seats, so a newcomer
# always finds the host full.
FLOOD_KINDS = (("closed at once", 0.0), ("silent", 1.5), ("cut join", 1.5), ("join, gone", 0.2),
               ("join, kept", 2.0), ("other frame", 2.0))


class Flood:
    """Connections from this machine to A: a burst, then a steady rate, each behaving as
    FLOOD_KINDS says in turn and closed after its time; bounded in count and time."""

    def __init__(self, port, seconds):
        self.port, self.seconds = port, seconds
        self.opened = self.refused = 0
        self.held = []  # (close time, socket)
        self.stop = threading.Event()
        self.thread = threading.Thread(target=self.run, daemon=True)

    def one(self, number):
        try:
            # From many addresses of this machine but the honest player's (127.0.0.1), as a
            # flood from many machines would come: no address's limit shuts the flood out.
            sock = socket.create_connection(("127.0.0.1", self.port), timeout=2,
                                            source_address=(FLOOD_ADDRESS % (2 + number % 40), 0))
        except OSError:
            self.refused += 1
            return
        self.opened += 1
        what, keep = FLOOD_KINDS[number % len(FLOOD_KINDS)]
        try:
            if what in ("join, gone", "join, kept"):
                sock.sendall(cs.frame(hp.JOIN, f"0 Flood_{number} flood{number}"))
            elif what == "cut join":
                sock.sendall(cs.frame(hp.JOIN, f"0 Flood_{number} flood{number}")[:-3])
            elif what == "other frame":
                sock.sendall(cs.frame(8, "0"))
        except OSError:
            pass
        if keep <= 0:
            sock.close()
        else:
            self.held.append((time.time() + keep, sock))

    def close_due(self, everything=False):
        now = time.time()
        for entry in [e for e in self.held if everything or e[0] <= now]:
            self.held.remove(entry)
            try:
                entry[1].close()
            except OSError:
                pass

    def run(self):
        number = 0
        for _ in range(FLOOD_BURST):
            self.one(number)
            number += 1
        start = time.time()
        while not self.stop.is_set() and time.time() - start < self.seconds:
            due = start + (number - FLOOD_BURST) / FLOOD_RATE
            if time.time() < due:
                self.close_due()
                time.sleep(max(0.0, min(0.01, due - time.time())))
                continue
            self.one(number)
            number += 1
        self.close_due(everything=True)

    def __enter__(self):
        self.thread.start()
        return self

    def __exit__(self, *_):
        self.stop.set()
        self.thread.join(self.seconds + 30)
        self.close_due(everything=True)


def honest_login(port, name, password, limit=15):
    """An honest player's login as the Login dialog makes it: connect, join, wait for the
    admission answer. Answers (seconds to the answer, (seat, status) or None)."""
    started = time.time()
    try:
        player = hp.HostilePeer("127.0.0.1", port, f"the honest player {name}")
    except OSError as error:
        return time.time() - started, None, f"no connection ({error})"
    player.join(name, password)
    while time.time() - started < limit and player.admission() is None and not player.closed:
        player.poll(0.05)
    answer = player.admission()
    player.close()
    why = "" if answer else ("the host closed the connection" if player.closed else "no answer")
    return time.time() - started, answer, why


ABOUT = "About Schafkopf"


def boxes(program):
    """The boxes and dialogs the program shows (windows of the dialog class with a button) but
    the About dialog the run opens itself."""
    return [(d["title"], d["texts"]) for d in program.dialogs() if d["kind"] == "#32770" and
            d["title"] != ABOUT and any(c["kind"] == "Button" for c in d["items"].values())]


def about_shown(program):
    return any(d["kind"] == "#32770" and d["title"] == ABOUT for d in program.dialogs())


def run_flood(a, club, port, runs, seconds):
    club.delay = CLUB_DELAY
    results = []
    for run in range(1, runs + 1):
        name, password = f"Honest {run}", f"honest{run}"
        cs.ACCOUNTS[name] = (password, 4800 + run, "Y5")
        seen_boxes = []
        # The first run floods while a modal dialog waits at A: the network is served without
        # the program's own message loop.
        modal = run == 1
        if modal:
            a.send("about", 1)
            end = time.time() + 20
            while time.time() < end and not about_shown(a):
                time.sleep(a.poll)
            check(about_shown(a), "the About dialog did not open at A")
        with Flood(port, seconds) as flood:
            # Each run logs in at another time of the flood, once the burst's joins are answered.
            time.sleep(min(2.0 + 2.5 * (run - 1), seconds - 2.5))
            took, answer, why = honest_login(port, name, password)
            while flood.thread.is_alive():
                seen_boxes += [b for b in boxes(a) if b not in seen_boxes]
                time.sleep(0.2)
        seen_boxes += [b for b in boxes(a) if b not in seen_boxes]
        if modal:
            check(about_shown(a), f"flood run {run}: the About dialog at A closed during the flood")
            a.send("about", 0)
            end = time.time() + 20
            while time.time() < end and about_shown(a):
                time.sleep(a.poll)
            check(not about_shown(a), "the About dialog at A did not close")
        admitted = answer is not None and answer[1] == 3 and answer[0] >= 0
        check(admitted, f"flood run {run}: the honest player was not admitted: {answer} {why}")
        check(not seen_boxes, f"flood run {run}: A showed a box: {seen_boxes}")
        line = (f"flood run {run}: {flood.opened} connections ({flood.refused} not made) in {seconds} s, "
                f"the honest player {'admitted' if admitted else 'NOT admitted'} after {took:.2f} s "
                f"(club answer delayed {CLUB_DELAY:.0f} s){', About open at A' if modal else ''}, "
                f"boxes at A: {len(seen_boxes)}")
        print(line, flush=True)
        results.append(admitted and not seen_boxes)
    club.delay = 0.0
    print(f"flood: {sum(results)} of {runs} runs admitted the honest player without a box", flush=True)
    net = a.wait_net(lambda n: "peers" in n, "A's peers after the flood")
    check(club.connected(), "the club server's connection ended in the flood")
    print(f"A's peers after the flood: {net['peers'][0]}", flush=True)


# ---- the run --------------------------------------------------------------------------------

def run(args):
    port = free_port()
    env = {"SCHAFKOPF_CLUB_HOST": "127.0.0.1", "SCHAFKOPF_CLUB_PORT": str(port),
           "SCHAFKOPF_CLUB_REPLY": str(args.reply), "SCHAFKOPF_HARNESS_TICK": "50"}
    programs, club = [], None
    screen = th.own_screen(args.screen)
    xinput = th.XInput.start()
    th.Screen.source = xinput
    try:
        a = Program(args, "a", env, xinput)
        programs.append(a)
        a.wait(lambda s: "schafkopf" in s, "A's table", timeout=120)
        th.answer_startup_notes(a)
        a.send("mainat", 600 * 10000 + 300)
        a.send("host", 0)
        a.wait_net(lambda n: n["hosting"][0][:2] == ["1", "1"], "A hosting")
        club = cs.ClubServer("127.0.0.1", port)
        a.wait_net(lambda n: n["hosting"][0][2] != "0", "the club server proved at A")
        print(f"A hosts on port {port}; the club server is its peer", flush=True)
        if args.part in ("all", "logins"):
            b = Program(args, "b", env, xinput)
            programs.append(b)
            b.wait(lambda s: "schafkopf" in s, "B's table", timeout=120)
            th.answer_startup_notes(b)
            b.send("mainat", 0)
            run_logins(a, b, club)
        if args.part in ("all", "hostile"):
            run_hostile(a, club, port)
        if args.part in ("all", "flood"):
            # The soak the issue asks for sits behind the variable; the default run is short.
            soak = os.environ.get("SCHAFKOPF_HOST_FLOOD_SOAK") == "1"
            run_flood(a, club, port, runs=5 if soak else 1, seconds=15 if soak else 4)
    finally:
        if club:
            club.close()
        for program in reversed(programs):
            program.close()
        if xinput:
            th.Screen.source = None
            xinput.stop()
        screen.terminate()
        screen.wait()


def main():
    parser = th.harness_arguments(__doc__.splitlines()[0], pictures=False)
    parser.add_argument("--reply", type=int, default=3, help="the reply time-out of the two programs, seconds")
    parser.add_argument("--part", choices=("all", "logins", "hostile", "flood"), default="all",
                        help="only the logins or only the hostile peers (to look into one of them)")
    args = parser.parse_args()
    if not args.screen:
        sys.exit("the run needs a screen of its own (--screen)")
    started = time.time()
    run(args)
    print(f"{time.time() - started:.0f} seconds", flush=True)
    th.report_checks()


if __name__ == "__main__":
    main()
