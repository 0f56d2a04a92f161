#!/usr/bin/env python3
"""Leagues and a tournament played end to end by real X input on the harness program.

--game skat (the default): a Skat league; skatcup: a whole Skat tournament (class Tournament);
schafkopf and doppelkopf: the four-seat leagues, doppelkopfcup and schafkopfcup their tournaments
(tools/harness/four_league_harness.py).
The four-seat runs and skatcup start as a player starts them: from the pub story's foyer, room
2's Entry dialog with League or Tournament checked and the numbers typed.

The Skat runs play with a new player's settings (animation on, the default table size) and by
the mouse alone: cards clicked, double-clicked or dragged, tricks put away by the button or a
right click, bids by the buttons and the bid list (each once the table shows the player's turn:
at a director's table the controls stay open while the other seats bid, and a click before the
turn is no move), the game by the game list and Play, boxes and menus by clicks, the side windows
by the Windows menu. Keys only where a player types: the saved league's file name in the Open
dialog, the numbers in the Entry dialog, Ctrl+S. After every card they hold the table against
the director: the cards on the table are the director's trick, the player's hand the cards the
director says the player holds. The first game the player declares is given up by Game > Give
up. Each game's booking is held against the rules worked out here from the deal, the declarer's
cards and the tricks (the matadors, the multipliers, a given-up game lost at twice its value):
the score list's line of the game and its Seeger-Fabian points (the value, 50 for the
declarer's game won or lost, 40 to each defender of a lost one); the score
sheet's lines and totals after the pairing, the pairings window's sums and places, and the table's
count of games, which stays at the pairing's games once the pairing has ended. The whole
tournament holds the story's capital against the ante and the pot for the series' winner.

The Skat league:

The harness program starts a Skat league of three (the player and two computer players, four games
a pairing) at the Skat table and saves it as league.dat; the table then leaves the league. The
player opens the file by File > Open, which seats the player at the league's table again; the
player bids, declares and plays the four games by the mouse alone, and the table's plates name
the pairing's players. The first time the auction comes to the player after a bid, the player
presses Ctrl+S and then chooses File > Save As: each is refused by a box that says why (the
file could not hold the bids since the deal), Save As before any file dialog; a click on OK
closes it, league.dat and every other file stay as they were, and the auction goes on from the
same moment.
The Windows menu's "Game Day Results in League" shows the pairing "in Game" while it is played
and "played" after it; its "League Table" shows the three players with the standings the games
give. Game > Next Pairing then answers "Sorry, I don't have a new pairing for you!", and Game >
Next Game Day ends the league with "The End" showing the three players by their places. File >
Close and File > New > Skat then show no network error (no network was ever used) and open the
new table in the pub story's foyer. In the same start a second league (of four, the fewest: four
game days, the player on three of them) is entered at room 2's door: its table is dealt as the
player sits down, with the director's cards (the auction reaches the player; a click on the table
asks for no new pairing), and Game Day Results, day by day in its day list, shows the player's
pairing alone in game with the table's players and nothing booked. The player plays its three
pairings ahead of their days, each asked for by Game > Next Pairing, each game booked as the
rules book it, and after each Game Day Results day by day shows every played pairing with its
points. After the first pairing, with Game Day Results and the League Table open, File > Save
and File > Open in the same start: the open closes the windows, and opened again they show the
booked games. After the third pairing Next Pairing has none left, the league table shows the
booked pairings, and one Game > Next Game Day (the computers' own day tallied with it) ends the
league: "The End" by places, the foyer, and the pot to the league's first place. The second
league's deals after each pairing's first come from WINNING_SEEDS, hands that win their games
however the player plays them: the player wins each of its pairings and the league, "The End"
names it first, the pot is booked to its capital and shown on the foyer's capital line, and the
main window's title and the table's game count are the plain table's again. Then a
tournament (two game days, the fewest) entered at the same door is dealt at once and left by
Game > Go to Reception (its two questions answered), the capital against its ante.

The Skat tournament: twelve players (the player and eleven computer players, four games a
pairing, three game days) entered from the foyer; the player's pairings are played as the
league's, each followed by Next Game Day, and a round without the player's table is changed on
by Next Game Day as the program asks, up to "The End" with the final's places; the player is
back in the foyer with the capital the ledger gives.
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import evening_harness as eh  # noqa: E402
import pub_harness as ph  # noqa: E402
import savegame_harness as sg  # noqa: E402
import skat_series_harness as ss  # noqa: E402
import table_harness as th  # noqa: E402

check = th.check
centre = th.centre

GAMES_PER_PAIRING = 4
# The random numbers start from the first seed as the league is written: the file holds the
# league's first deal, which the table goes on with when the file is opened, and the deals after
# it follow from the same seed (SkatTableLeagueDealTest deals with each seat as the dealer).
SEEDS = (2,)
GAME_MENU, WINDOWS_MENU = 2, 3
NEXT_PAIRING, NEXT_GAME_DAY = 709, 710
PAIRINGS, LEAGUE_TABLE = 808, 809
PAIRINGS_SLOT, LEAGUE_SLOT, TOURNAMENT_SLOT = 6, 7, 8
TOURNAMENT, TOURNAMENT_HEADER = 810, "Round:"
FOUR_TOURNAMENT = 1410
# The four-seat tables' menus: the Game menu's Next Game Day, the Windows menu (the fifth title)
# with the pairings and the league table.
FOUR_WINDOWS_MENU = 4
FOUR_NEXT_GAME_DAY, FOUR_PAIRINGS, FOUR_LEAGUE_TABLE = 1209, 1408, 1409
IN_GAME, PLAYED = "in Game", "played"
PAIRINGS_HEADER, LEAGUE_HEADER = "Names (Game Points)", "Name"
NO_PAIRING = "Sorry, I don't have a new pairing for you!"
GAME_DAY_QUESTION = "Do you really want to change the game day?"
PAIRING_ENDED = "This pairing has ended."
NOBODY_QUALIFYING = "No Person in Qualification Round"
NO_PAIRING_CHANGE_DAY = "Please change the Game Day in the Game menu"
QUALIFIED_HEADING, OWN_RESULTS = "Players Qualified:", "Results with human participation"
PAIRING_DONE = 5
THE_END = "The End"
# The names the program gives computer players (the first of its list), and the person's.
PLATE_NAMES = ("M\u00fcller", "Schmidt", "Meier", "Berger", "Arnold", "Fischer", "Weber", "Wagner", "Becker",
               "Player")
# A name that is a word of the game as well: the result panel writes "Schneider".
GAME_WORDS = ("Schneider", "Schwarz")
# The Entry dialog's series: League or Tournament checked, the games a pairing and the players
# (a league) or game days (a tournament) typed; the fewest the door takes. The stake to win of
# room 2 is 30 to 100: the lowest, which every story's capital reaches.
LEAGUE_BOX, TOURNAMENT_BOX, GAMES_FIELD, PLAYERS_FIELD = 129, 128, 132, 134
FEWEST_GAMES, FEWEST_LEAGUE_PLAYERS, FEWEST_DAYS = 4, 4, 2
# The whole Skat tournament's game days: twelve players at four tables of three.
CUP_DAYS = 3
WAGER = "30"
# The random numbers of each change of round (the tally of the computers' pairings, the draw of
# the next round) start from this seed and the change's number.
ROUND_SEED = 4200
GIVE_UP_PAIRING = 1
# The story's money, worked out apart from the program: the wager of a series is its ante, paid
# at the door (hundredths); no game of the series moves money; at the series' end its winner takes
# the pot, the wager times the other players of a league (room 2 keeps no share, and neither the
# life nor a bonus rule is staked here); a series left before its end books nothing more. The
# causes are those the program books the cash under: 2 a series' payout, 3 a room's stake.
ANTE = int(WAGER) * 100
SERIES_PAYOUT, ENTRY_STAKE = 2, 3
FOUR_RECEPTION = 1210
# The Skat table's Game > Go to Reception, and its question while the series has tables
# playing.
RECEPTION = 712
STILL_ACTIVE = "Still-active pairings on the server. Do you really want to end ?"
ROOM_SCENE = 7


# The seeds of the second Skat league's deals after each pairing's first (each dealt by a click
# after the seed is sent; a passed deal's next deal too), one after the other and round again.
# A seed alone makes the deal: the program draws one number after the seed, then shuffles the
# deck 1..32 by 600 exchanges of two places (Random() & 31 each), and the person (the table's
# seat 0, the director's seat 0 of each pairing) holds places 0 to 9 (skat_deal). The generator
# gives the same exchanges for seeds equal modulo 2^21, so every deal there is was searched
# (seeds 1 to 2^21 - 1, by a small C program with the same generator and shuffle) for a hand
# that holds the highest trumps of a suit game without a gap: 525542 and 1411690 the four Jacks
# and the Hearts Ace, Ten, King, Queen and 9 with one card beside them; 890273 the Jacks and the
# Hearts Ace, Ten, King and Queen with the Spade and Diamond Aces; 286875 and 380301 the Jacks
# and the Clubs Ace, Ten, King and Queen with the Spade Ace and one card. The person bids and
# declares such a hand as a Hand game of its suit (skat_series_harness.plan_for), and whatever
# card it plays no other seat holds a trump that beats its own: it wins each of these games, and
# with them its three pairings and the league.
WINNING_SEEDS = (525542, 890273, 1411690, 286875, 380301)
ANIMATION_BOX = "with Animation"
SKAT_SCORE = 805
# File > Save As; its refusal while a deal at the director's table is under way (File > Save,
# by Ctrl+S, gives the same box), under the caption of a refusal.
SAVE_AS = 1005
UNSAVABLE_DEAL = ("The game at the director's table cannot be saved while its deal is under way: the bids and "
                  "cards since the deal would be lost. Save before the first bid or once the game is booked.")
REFUSAL_CAPTION = "Stop"
RAMSCH = 0x4000  # the declaration word of a passed deal played as Ramsch


def cash_of(s):
    return s["cash"][0] * 10 + s["cash"][1]


def skat_deal(seed):
    """The 32 places of the deal the seed gives (WINNING_SEEDS): the person's ten, the two other
    seats' ten each, the skat."""
    state = seed & 0xFFFFFFFF

    def draw():
        nonlocal state
        state = (state * 1103515245 + 12345) & 0xFFFFFFFF
        return (state >> 16) & 0x7FFF

    draw()
    deck = list(range(1, 33))
    for _ in range(600):
        a, b = draw() & 31, draw() & 31
        deck[a], deck[b] = deck[b], deck[a]
    return deck


class Capital:
    """The capital and the bookings of the story from now on, held against a ledger."""

    def __init__(self, h):
        s = h.state()
        self.h, self.base, self.start = h, s["bookings"][0], cash_of(s)

    def check(self, expected, what):
        s = self.h.wait_twice(lambda s: s.get("waitdepth", [0])[0] == 0, f"{what}: the program at rest")
        flat = s["bookings"][1:]
        booked = [(flat[i], flat[i + 1]) for i in range(0, len(flat), 2)][self.base:]
        check(booked == expected, f"{what}: the bookings (hundredths, cause) {booked}, the ledger {expected}")
        cash = cash_of(s)
        should = self.start + sum(cents for cents, _ in expected)
        check(cash == should, f"{what}: the capital {cash / 100:.2f}, the ledger {should / 100:.2f} "
                              f"(from {self.start / 100:.2f})")
        print(f"{what}: capital {self.start / 100:.2f} -> {cash / 100:.2f}, bookings {booked}", flush=True)
        return s


def cash_shown(h, what):
    """The foyer's capital line shows the capital the story books (its amount among its words,
    as "%8.2f" writes it)."""
    end = time.time() + 10
    line, cash = "", None
    while time.time() < end:
        h.wait_texts()
        cash = cash_of(h.state())
        line = ph.pub_texts(h).get(ph.CAPITAL, "")
        if f"{cash / 100:.2f}" in line.split():
            break
        time.sleep(0.3)
    print(f"{what}: the foyer shows {line!r}", flush=True)
    check(f"{cash / 100:.2f}" in line.split(), f"{what}: the foyer's capital line {line!r}, the capital {cash / 100:.2f}")


SERIES_TITLES = ("(League)", "(Championship)", "(Qualification)", ". Day")


def game_counts(h, since):
    """The game counts ("N. Games", "N. Games of M") drawn on the table after the mark."""
    return [t["text"].strip() for t in drawn_texts(h, 0, since)
            if t["text"].strip().split(".")[0].isdigit() and ". Games" in t["text"]]


def plain_table_again(h, since, what):
    """After a series' end, back at the plain table: the main window's title names no series
    and no game day, and the last game count the table drew since the mark (taken before the
    series' last change of day) or draws when painted again is the plain table's own: no game
    yet, and no games of a pairing to count to. (In the foyer a four-seat table paints no count:
    there only the title is read.)"""
    end = time.time() + 10
    title = None
    while time.time() < end:
        view = th.read_windows(h)
        title = view and view["title"]
        if title is not None and not any(t in title for t in SERIES_TITLES):
            break
        time.sleep(0.3)
    print(f"{what}: the title {title!r}", flush=True)
    check(title is not None and not any(t in title for t in SERIES_TITLES),
          f"{what}: the main window's title still names the series: {title!r}")
    before = game_counts(h, since)
    mark = text_mark(h, 0)
    h.send("skredraw", 0)
    h.wait_texts()
    time.sleep(1)
    counts = before + game_counts(h, mark)
    print(f"{what}: the table's game counts since the series' last day {counts}", flush=True)
    check(not counts or (" of " not in counts[-1] and counts[-1].startswith("0.")),
          f"{what}: the plain table counts {counts[-1:]} after the series")


GIVE_UP, GIVE_UP_QUESTION = 707, "Do you really want to give up the game?"


def given_up_reference(deal, declarer, word, bid):
    """A suit game or Grand its declarer gives up before the tricks are played, as the rules
    book it: lost, the declarer's points counted as 59 (no Schneider, no Schwarz), the game's
    value doubled against the declarer. A bid above the value: a game without Hand whose bid
    stays below twice the value is lost at the value; any other is raised by whole base values
    until it reaches the bid."""
    kind, trump = ss.game_of(word)
    own = deal[declarer * 10:declarer * 10 + 10] + deal[30:32]
    level = abs(ss.matadors(own, kind, trump)) + 1
    level += bool(word & ss.DECL_SCHNEIDER) + bool(word & ss.DECL_SCHWARZ) + bool(word & ss.DECL_OUVERT)
    base = ss.GRAND_BASE if kind == "grand" else ss.BASE[trump]
    game = base * level
    if not (bid < 2 * game and not word & ss.DECL_HAND):
        while game < bid:
            game += base
    return {"kind": kind, "won": False, "value": -2 * game, "game": game, "given up": True}


def tournament_pot(days):
    """The pot of a tournament in room 2 as the door gives it: the wager times 3 x 2^(days - 1),
    of which the room keeps three quarters (hundredths)."""
    h = ANTE * 3 * 2 ** (days - 1)
    return h - h * 3 // 4


def enter_series(h, box, number, what, before_entrance=None):
    """From the foyer into room 2 with League or Tournament (box) checked, the fewest games a
    pairing and number (players or game days) typed, the lowest stake to win; all by clicks and
    keys. before_entrance() runs just before the click on Entrance (a deal seed)."""
    d = eh.open_entry(h, what)
    eh.click_item(h, d, box)
    d = eh.dialog(h, "Entry", f"{what}: the series fields", lambda d: GAMES_FIELD in d["items"] and
                  PLAYERS_FIELD in d["items"] and d["items"][eh.UNIT]["text"].strip() == "(to win)", timeout=10)
    for item, text in ((GAMES_FIELD, str(FEWEST_GAMES)), (PLAYERS_FIELD, str(number)), (eh.WAGER, WAGER)):
        eh.type_into(h, d, item, text)
    d = eh.dialog(h, "Entry", f"{what}: the numbers typed", lambda d: [
        d["items"][i]["text"].strip() for i in (GAMES_FIELD, PLAYERS_FIELD, eh.WAGER)] == [
        str(FEWEST_GAMES), str(number), WAGER], timeout=10)
    if before_entrance:
        before_entrance()
    eh.click_item(h, d, eh.ENTRANCE)
    eh.closed(h, "Entry", what)


def story_start(h, size):
    """The program's start with the pub story: the start-up notes and the intro answered, the
    foyer after the greeting, at the table size."""
    h.wait(lambda s: "story" in s, "the table", timeout=120)
    ph.intro(h)
    eh.greeting(h)
    h.wait(lambda s: "size" in s, "the foyer")
    h.send("size", size)
    return h.wait(lambda s: s["size"][0] == size and s["tablephase"][0] == 7, f"the foyer at size {size}")


def drawn_texts(h, slot, since):
    """The texts drawn into the slot's window after the mark (a number of texts.txt)."""
    try:
        with open(os.path.join(h.args.work, "texts.txt"), encoding="cp1252", errors="replace") as f:
            rows = [line.split("\t") for line in f.read().split("\n") if line]
    except OSError:
        return []
    return [{"seq": int(r[0]), "box": [int(v) for v in r[3].split()], "text": r[4]}
            for r in rows if len(r) >= 5 and r[0].isdigit() and int(r[1]) == slot and int(r[0]) > since]


def settled_texts(h, slot, since):
    """The texts drawn into the slot's window since the mark once the drawing is over: none
    added for a while."""
    h.wait_texts()
    end = time.time() + 10
    rows, still = [], 0
    while time.time() < end and still < 3:
        time.sleep(0.2)
        now = drawn_texts(h, slot, since)
        still = still + 1 if now and len(now) == len(rows) else 0
        rows = now
    return rows


def text_mark(h, slot):
    return max((t["seq"] for t in drawn_texts(h, slot, 0)), default=0)


def rows_by_line(rows, header, what, every_drawing=False):
    """The window's last drawing (from its last header on; every_drawing: each drawing, one after
    the other) by lines from top to bottom, each line's texts from left to right."""
    check(any(t["text"].strip().startswith(header) for t in rows), f"{what}: no {header!r} drawn")
    heads = [i for i, t in enumerate(rows) if t["text"].strip().startswith(header)] or [0]
    shown = []
    for first, end in zip(heads, heads[1:] + [len(rows)]):
        if not every_drawing and first != heads[-1]:
            continue
        lines = {}
        for t in rows[first:end]:
            lines.setdefault(t["box"][3], []).append(t)
        shown += [[t["text"].strip() for t in sorted(lines[y], key=lambda t: t["box"][0])] for y in sorted(lines)]
    print(f"{what}: {shown}", flush=True)
    return shown


def shown_window(view, slot):
    return next((w for w in view["windows"] if w["slot"] == slot), None)


def open_window(h, opener, item, slot, what, menu=WINDOWS_MENU):
    """The window of the Windows menu's item opened by the menu (closed first when open), and
    left open."""
    if shown_window(th.read_windows(h) or {"windows": []}, slot):
        h.send("close", slot)
        th.wait_windows(h, lambda v: shown_window(v, slot) is None or None, f"{what}: closed first")
    opener.choose(item, menu)
    return th.wait_windows(h, lambda v: shown_window(v, slot), f"{what} opened")


def still_open_rows(h, slot, header, what):
    """What a window that stayed open shows now: painted again as it stands (its blocks as it
    last fetched them, nothing fetched for the paint), by lines."""
    check(shown_window(th.read_windows(h) or {"windows": []}, slot) is not None, f"{what}: the window is not open")
    mark = text_mark(h, slot)
    h.send("sideredraw", slot)
    return rows_by_line(settled_texts(h, slot, mark), header, what)


def closed_by_open(h, what):
    """Opening a saved game closes the game's windows: Game Day Results and the League Table
    are gone after it."""
    view = th.wait_windows(h, lambda v: v if not any(shown_window(v, slot) for slot in (PAIRINGS_SLOT, LEAGUE_SLOT))
                           else None, f"{what}: Game Day Results and the league table closed", timeout=30)
    check(view is not None, f"{what}: the league's windows stay open")


def window_rows(h, opener, item, slot, header, what, menu=WINDOWS_MENU, every_drawing=False, when_open=None,
                scroll_up=True):
    """The texts the window of the Windows menu's item draws when it opens, by rows from top to
    bottom; the window is closed again after. opener: the menu clicks (a SaveOpen). With
    every_drawing, the rows of each drawing while the window scrolls up to its first lines, one
    drawing after the other (a window too short for all its lines shows each of them in one).
    when_open(window): the player's input in the opened window (its published view) before the
    rows are read: the rows are those drawn after it. Without scroll_up: only what the window
    shows as it opens, nothing scrolled."""
    if shown_window(th.read_windows(h) or {"windows": []}, slot):
        h.send("close", slot)
        th.wait_windows(h, lambda v: shown_window(v, slot) is None or None, f"{what}: closed first")
    mark = text_mark(h, slot)
    opener.choose(item, menu)
    opened = th.wait_windows(h, lambda v: shown_window(v, slot), f"{what} opened")
    if when_open:
        mark = max((t["seq"] for t in settled_texts(h, slot, mark)), default=mark)
        when_open(opened)
    rows = settled_texts(h, slot, mark)
    # A window too short for its lines opens scrolled to its end: its scroll bar's up arrow,
    # clicked as a player would, brings its first lines into view.
    side = h.state().get(f"side{slot}")
    if scroll_up and side and opened["rect"][2] - (side[1] + side[3]) > 12:
        mark = max((t["seq"] for t in rows), default=mark)
        h.click(side[1] + side[3] + 8, side[2] + 8, repeat=20)
        rows = settled_texts(h, slot, mark) or rows
    h.send("close", slot)
    th.wait_windows(h, lambda v: shown_window(v, slot) is None or None, f"{what} closed")
    return rows_by_line(rows, header, what, every_drawing)


def pairing_points(shown):
    """The names of the pairing row of the pairings window and the points booked to each."""
    pairing = next((t for line in shown for t in line if " - " in t), "")
    seats = [part.rsplit(" (", 1) for part in pairing.split(" - ")]
    names = [seat[0] for seat in seats]
    booked = [int(seat[1].rstrip(")")) if len(seat) == 2 and seat[1].rstrip(")").lstrip("-").isdigit() else None
              for seat in seats]
    return names, booked


def check_league_rows(shown, names, totals, games=1):
    """The league table: every player with its games and points, by places (a row of place,
    name, games, points and score at four seats; the Skat table has one column more)."""
    rows = {}
    for line in shown:  # the same row in each drawing it is in, once, by places
        if len(line) in (5, 6) and line[0].isdigit():
            rows.setdefault(tuple(line), line if len(line) == 6 else line[:2] + [""] + line[2:])
    rows = sorted(rows.values(), key=lambda r: int(r[0]))
    check(sorted(r[1] for r in rows) == sorted(names), f"the league table shows {[r[1] for r in rows]}, not the "
                                                        f"players {names}")
    for row in rows:
        if row[1] not in names:
            continue
        seat = names.index(row[1])
        check(row[3] == str(games) and row[4] == str(totals[seat]),
              f"the league table shows {row[1]} with {row[3]} games and {row[4]} points, not {games} and "
              f"{totals[seat]}")
    points = [int(r[4]) for r in rows if r[4].lstrip("-").isdigit()]
    check(points == sorted(points, reverse=True), f"the league table is not by points: {rows}")
    check(rows and rows[0][0] == "1", f"the league table's first row is not place 1: {rows}")


def the_end_shown(h, what):
    """ "The End" when it shows: its box and the names it writes, top to bottom, left to right."""
    box = th.wait_windows(h, lambda v: next((w for w in v["windows"] if w["title"].startswith(THE_END)), None),
                          what)
    order = [text for _, _, text in sorted((c["rect"][1], c["rect"][0], c["text"].strip()) for c in box["controls"]
                                           if c["kind"] == "Static" and c["text"].strip())]
    return box, order


def close_the_end(clicker, box, once=False):
    """ "The End" closed by its OK. With once, the first click on OK must close it, as a player
    clicks it once (the box is the active window: no click of the player's went elsewhere)."""
    ok = next((c for c in box["controls"] if c["kind"] == "Button" and c["text"].replace("&", "") == "OK"), None)
    if not check(ok is not None, f'"{THE_END}" has no OK'):
        return

    def closed(v):
        return not any(w["title"].startswith(THE_END) for w in v["windows"])

    if once:
        clicker.h.click(*centre(ok["rect"]))
        end = time.time() + 15
        while time.time() < end:
            view = th.read_windows(clicker.h)
            if view and closed(view):
                print(f'"{THE_END}" closed by the first click on OK', flush=True)
                return
            time.sleep(0.2)
        check(False, f'"{THE_END}" is still open 15 s after the first click on its OK')
    clicker.click_box_until(centre(ok["rect"]), closed, f'"{THE_END}" closed by OK')


def the_end_order(h, clicker, names, totals, once=False):
    """ "The End" by places: the names by the totals; closed by its OK (once: by the first
    click)."""
    box, order = the_end_shown(h, f'"{THE_END}" after the last game day')
    expected = [name for _, name in sorted(zip(totals, names), key=lambda p: -p[0])]
    print(f'"{THE_END}": {order}; the totals {totals} of {names}', flush=True)
    check(set(expected[:len(order)]) <= set(names) and all(n in names for n in order),
          f'"{THE_END}" names {order}, not the league\'s players {names}')
    check(order[:1] == expected[:1], f'"{THE_END}" shows {order}, not by the totals {totals} of {names}')
    close_the_end(clicker, box, once)


class League(ss.SkatSeries):
    # The league tries File > Save and Save As once in an auction (refused_saves).
    tries_saves = True

    def __init__(self, harness, args):
        super().__init__(harness, args)
        # A series is played by the mouse alone, as a new player plays it: each card by a
        # click, a double click or a drag, each trick put away by its button or a right click,
        # each bid by its button, the side windows by the Windows menu.
        self.play_ways = ["single", "double", "drag"]
        self.put_ways = ["button", "right"]

    def answer(self, s, number):
        self.bids += 1
        self.click_item(s, number)
        self.events.add("bid by button")

    # The deals of the second league: from WINNING_SEEDS once set.
    winning_seeds = None
    predicted = None

    def reseed(self):
        if self.winning_seeds is None:
            super().reseed()
            return
        seed = self.winning_seeds[self.deals % len(self.winning_seeds)]
        self.deals += 1
        self.predicted = (seed, skat_deal(seed)[:10])
        self.h.send("skatseed", seed)

    def auction(self, s):
        if self.predicted:
            seed, hand = self.predicted
            self.predicted = None
            same = sorted(s["skdeal"][0:10]) == sorted(hand)
            print(f"seed {seed}: the person holds {s['skdeal'][0:10]}" +
                  ("" if same else f", not the hand {hand} the seed gives"), flush=True)
            self.seeded_hands = getattr(self, "seeded_hands", 0) + same
        return super().auction(s)

    def open_side_window(self, slot, how, what, keep=False):
        return super().open_side_window(slot, "menu", what, keep)

    def by_bid_list(self, s):
        """A raise past a bid is chosen in the bid list, which then drops scrolled to the bid;
        the first bid by the Raise button."""
        return s["skseries"][6] >= 18

    def await_turn(self, s, count):
        """At a table the director runs the auction's controls stay open while the other seats
        bid, and a click before the player's turn is no move: the player waits for the turn the
        table shows (the seat to move), or for the auction's end, before answering. The first
        time the turn comes after a bid, the player tries to save (see refused_saves)."""
        s = self.rest(lambda t: t["skat"][0] != ss.DEAL or t["skseries"][0] != count or t["skturn"][0] == 0 or
                      ss.usable(t, ss.TAKE_SKAT) or ss.usable(t, ss.HAND_BUTTON),
                      "the player's turn in the auction")
        if self.tries_saves and not getattr(self, "saves_refused", False) and s["skat"][0] == ss.DEAL and \
                s["skseries"][0] == count and s["skturn"][0] == 0 and s["skturn"][1] >= 18:
            self.saves_refused = True
            s = self.refused_saves(s)
        return s

    # ---- saving while the deal is under way ------------------------------------------------

    def refused_saves(self, s):
        """In the auction, a bid said and the player to answer: the file cannot hold the bids
        since the deal, so File > Save by Ctrl+S and File > Save As by the menu are each refused
        by a box with the reason (Save As before its file dialog), closed by a click on its OK.
        No file is written or changed, and the table shows the same moment after both."""
        work = self.args.work
        path = os.path.join(work, "league.dat")
        saved, files = sg.read(path), sg.written_files(work)
        moment = self.moment(s)
        started = time.time()
        # The table's window active, as after the player's clicks on it (a click on the table
        # leaves no control with the keys: the menu's keys go to the window itself).
        self.give_table_the_keyboard()
        self.h.key("ctrl+s")
        self.refusal("File > Save by Ctrl+S")
        self.menus().choose(SAVE_AS)
        self.refusal("File > Save As by the menu")
        changed = sorted(name for name, stamp in sg.written_files(work).items() if files.get(name) != stamp)
        same = sg.read(path) == saved
        check(not changed and same, f"the refused saves wrote or changed files: {changed}, league.dat "
                                    f"{'the same' if same else 'changed'}")
        after = self.rest(lambda t: True, "the auction after the refused saves")
        check(self.moment(after) == moment, f"the refused saves changed the table: {moment} -> {self.moment(after)}")
        print(f"the saves in the auction (bid {s['skturn'][1]}): both refused, no file written, the auction as "
              f"before ({time.time() - started:.1f} s)", flush=True)
        return after

    @staticmethod
    def moment(s):
        return {key: s[key] for key in ("skat", "sktable", "skrow", "skseries", "skturn")}

    def refusal(self, what):
        """The refusal's box, with no file dialog before or with it; the first click on its OK
        closes it, and no file dialog follows."""
        def shown(view):
            if self.menus().file_dialog(view):
                return "dialog"
            return th.find_box(view, UNSAVABLE_DEAL[:40])

        box = th.wait_windows(self.h, shown, f"{what}: the refusal", timeout=15)
        if box == "dialog":
            check(False, f"{what}: a file dialog came for a game that cannot be saved")
            sys.exit(f"{what}: a file dialog instead of the refusal")
        texts = [c["text"].strip() for c in box["controls"] if c["kind"] == "Static" and c["text"].strip()]
        check(texts == [UNSAVABLE_DEAL], f"{what}: the box says {texts}")
        check(box["title"] == REFUSAL_CAPTION, f"{what}: the box's caption is {box['title']!r}")
        ok = next((c for c in box["controls"] if c["kind"] == "Button" and c["text"].replace("&", "") == "OK"), None)
        buttons = [c["text"] for c in box["controls"] if c["kind"] == "Button"]
        if not check(ok is not None and len(buttons) == 1, f"{what}: the box's buttons are {buttons}, not OK alone"):
            sys.exit(f"{what}: no OK to close the refusal")
        self.h.click(*centre(ok["rect"]))
        end = time.time() + 10
        while time.time() < end:
            view = th.read_windows(self.h)
            if view and not th.find_box(view, UNSAVABLE_DEAL[:40]):
                break
            time.sleep(0.1)
        else:
            check(False, f"{what}: the refusal is still open 10 s after the first click on its OK")
            self.answer_box(UNSAVABLE_DEAL[:40], "OK")
        self.menus().no_file_dialog(0.5, f"{what}: after the refusal")

    # ---- the file ------------------------------------------------------------------------

    def write_league(self):
        path = os.path.join(self.args.work, "league.dat")
        # The file holds the league's first deal, dealt before its first bid: opened, the table
        # goes on with it. It is dealt from the first seed, as the deals after it are.
        self.h.send_all([("skatseed", self.args.seeds[0]), ("skatleague", GAMES_PER_PAIRING)])
        end = time.time() + 60
        while time.time() < end and not os.path.exists(path):
            time.sleep(0.2)
        if not os.path.exists(path):
            sys.exit("the harness wrote no saved league")
        print(f"league.dat: {os.path.getsize(path)} bytes", flush=True)
        return path

    def open_league(self, path):
        opener = self.menus()
        # The harness program wrote the league without animation; the player opens it with a
        # new player's settings.
        self.h.send_all([("clean", 0), ("skatseed", self.args.seeds[0]), ("anim", self.args.animation)])
        opener.choose(sg.OPEN)
        # The file's name is typed (the dialog starts in a folder of its own); Open is clicked.
        opener.type_path(sg.windows_path(path), "File > Open of the saved league", button="Open")
        return self.rest(lambda s: s["skat"][0] in (ss.NO_GAME, ss.DEAL, ss.OVER),
                         "the league's table after File > Open")

    # ---- the series windows ----------------------------------------------------------------

    def window_texts(self, item, slot, header, what, every_drawing=False):
        return window_rows(self.h, self.menus(), item, slot, header, what, every_drawing=every_drawing)

    def pairing_status(self, what):
        shown = self.window_texts(PAIRINGS, PAIRINGS_SLOT, PAIRINGS_HEADER, what)
        texts = [t for line in shown for t in line]
        return shown, [t for t in texts if t in (IN_GAME, PLAYED, "open")]

    # ---- the table against the director ----------------------------------------------------

    def check_director(self, what):
        """The cards on the table are the director's trick and the player's hand the cards the
        director says the player holds (the director may be a tick behind: a few looks)."""
        def same(t):
            if "dirtrick" not in t:
                return False
            hand = sorted(c for c in t["skrow"] if c and c != 33)
            # A whole trick stays on the table until the player puts it away; the director
            # has completed it already.
            trick = t["dirtrick"][0:3] == t["sktable"][0:3] or (
                t["sktable"][4] and not any(t["dirtrick"][0:3]) and
                t["dirlast"] == [ss.natural(c) for c in t["sktable"][0:3]])
            return trick and hand == sorted(c for c in t["dirhand"] if c)
        end = time.time() + 10
        t = self.state()
        while time.time() < end and not same(t):
            time.sleep(0.2)
            t = self.state()
        check(same(t), f"{what}: the table shows the trick {t['sktable'][0:3]} and the hand {t['skrow']}, "
                       f"the director {t.get('dirtrick')} (last {t.get('dirlast')}) and {t.get('dirhand')}")
        self.director_checks = getattr(self, "director_checks", 0) + 1

    def play_card(self, s, kind, trump):
        self.check_director("the player's turn")
        super().play_card(s, kind, trump)

    def put_away_trick(self, s):
        self.check_director("a whole trick")
        super().put_away_trick(s)

    # ---- the game --------------------------------------------------------------------------

    def first_auction(self):
        """The director deals at the player's table as the league opens: the auction reaches
        the player, and the pairings window shows the pairing in game."""
        self.claimed = None
        s = self.rest(lambda s: s["skat"][0] != ss.DEAL or ss.usable(s, ss.PASS) or ss.usable(s, ss.TAKE_SKAT)
                      or ss.usable(s, ss.HOLD), "the auction reaches the player")
        shown, status = self.pairing_status("the pairings during the game")
        check(status == [IN_GAME], f"the pairing during the game shows {status}, not [{IN_GAME!r}]: {shown}")
        return s

    def bid_and_play(self, s):
        """The auction from the player's first turn, the declaration and the play by the mouse
        alone; answers the declarer and the game's reference by the rules, or None when every
        seat passed."""
        count = s["skseries"][0]
        s = self.auction(s)
        if s["skseries"][0] != count or (s["skat"][0] in (ss.NO_GAME, ss.OVER) and not s["skseries"][4]):
            print("the game was passed", flush=True)
            return None
        if s["skat"][0] == ss.DECLARE:
            s = self.declare(s)
        if getattr(self, "give_up_pending", False) and s["skat"][0] == ss.PLAY and s["skseries"][2] == 0 and \
                not s["skseries"][3] & (ss.DECL_HAND | ss.DECL_NULL_MASK):
            return self.give_up(s)
        tricks = []
        if s["skat"][0] == ss.PLAY:
            tricks, s = self.play(s)
        declarer, word, bid = s["skseries"][2], s["skseries"][3], s["skseries"][6]
        kind, trump = ss.game_of(word)
        if word & RAMSCH or kind is None:
            # A passed deal played as Ramsch (the room's rules): its booking is taken as the
            # table books it, outside the reckoning here.
            print(f"the game: Ramsch, word {word:#x}", flush=True)
            return declarer, {"ramsch": True}
        claim = None if len(tricks) == 10 else self.claimed
        ref = ss.reference(s["skdeal"], declarer, word, bid, tricks, claim)
        print(f"the game: declarer {declarer} word {word:#x} bid {bid}: {ref}", flush=True)
        return declarer, ref

    def give_up(self, s):
        """The player's declared game given up by Game > Give up, confirmed: the director books
        it as the rules book a given-up game."""
        s = self.rest(lambda t: t["skat"][0] == ss.PLAY, "the declared game before it is given up")
        word, bid = s["skseries"][3], s["skseries"][6]
        self.menus().choose(GIVE_UP, GAME_MENU)
        self.answer_box(GIVE_UP_QUESTION, "OK")
        self.give_up_pending = False
        self.given_up = True
        ref = given_up_reference(s["skdeal"], 0, word, bid)
        print(f"the game given up: word {word:#x} bid {bid}: {ref}", flush=True)
        return 0, ref

    def start_books(self):
        """The score list of the table as the pairing starts: each game's booking is checked
        against the rules from here."""
        s = self.state()
        head = s["skhead"] if s["skhead"][0] >= 0 else [0] * 13
        self.books = {"count": head[0], "balances": list(head[1:4]), "sf": list(head[10:13])}

    def check_game_books(self, declarer, ref, number):
        """The score list's line of the game just ended and its totals against the rules: the
        declarer's value booked to the declarer alone, the Seeger-Fabian totals with 50 for the
        declarer's game won or lost and 40 to each defender of a lost game."""
        b = self.books
        b["count"] += 1
        if ref is not None and ref.get("ramsch"):
            s = self.rest(lambda t: t["skhead"][0] >= b["count"], f"game {number}: the score list's line")
            head, row = s["skhead"], s["sklastrec"][1:4]
            b["balances"], b["sf"] = list(head[1:4]), list(head[10:13])
            print(f"game {number}: Ramsch, the list {head}, the line {row}", flush=True)
            check(head[0] == b["count"], f"game {number}: the score list holds {head[0]} lines, the games {b['count']}")
            return row
        row = [0, 0, 0]
        if ref is not None:
            row[declarer] = ref["value"]
            b["balances"][declarer] += ref["value"]
        b["sf"] = ss.seeger_fabian(b["sf"], declarer, ref)
        # The table books the game once the director has told it the result: wait for its line.
        s = self.rest(lambda t: t["skhead"][0] >= b["count"], f"game {number}: the score list's line")
        head, last = s["skhead"], s["sklastrec"]
        print(f"game {number}: the list {head} last {last}; the rules: row {row} totals {b['balances']} "
              f"Seeger-Fabian {b['sf']}", flush=True)
        # The table's own list (the one it draws) holds every game of the pairing, each line as
        # the rules book it: the next deal takes none of them out.
        check(head[0] == b["count"], f"game {number}: the score list holds {head[0]} lines, the games {b['count']}")
        check(last[1:4] == row, f"game {number}: the list books {last[1:4]} to the seats, the rules {row}")
        flat = s["skrows"][1:]
        lines = [flat[i:i + 3] for i in range(0, len(flat), 3)]
        wanted = self.pairing_rows + [row]
        check(lines[-len(wanted):] == wanted,
              f"game {number}: the score list's lines {lines}, the pairing's games by the rules {wanted}")
        check(head[1:4] == b["balances"], f"game {number}: the list's totals {head[1:4]}, the rules {b['balances']}")
        check(head[10:13] == b["sf"], f"game {number}: the Seeger-Fabian totals {head[10:13]}, the rules {b['sf']}")
        return row

    def check_game_note(self, cash, number):
        """In the pub story, the room's note of the game just ended names as "your amount" what
        the game booked to the capital (a game of a series played for its pot books nothing)."""
        note = ph.pub_texts(self.h).get("short2")
        if note is None:
            return
        # The score list's line can come a moment before the table writes the note of its end.
        end = time.time() + 5
        while not note and time.time() < end:
            time.sleep(0.2)
            note = ph.pub_texts(self.h).get("short2") or ""
        booked = cash_of(self.state()) - cash
        amount = f"{'-' if booked < 0 else ''}{abs(booked) // 100}.{abs(booked) % 100:02d}"
        print(f"game {number}: the note {note!r}, the capital moved by {amount}", flush=True)
        check(note.endswith(f"your amount {amount}"), f"game {number}: the note says {note!r}, the game booked {amount}")

    def check_pairing_sheet(self, totals):
        """The score sheet after the pairing: each of its games' line by the table's seats and
        the totals under them, as the rules book them."""
        self.rows, self.balances = self.pairing_rows, list(totals)
        self.check_score_sheet(len(self.rows))

    def play_games(self, s, count, what):
        """The pairing's games from the first auction on (a passed deal is dealt again and
        counts for nothing), each booking held against the rules; answers the points each seat
        took (by the table's seats) and the table after the last game."""
        self.start_books()
        totals = [0, 0, 0]
        games = 0
        self.pairing_rows, self.pairing_sf = [], [0, 0, 0]
        while games < count:
            cash = cash_of(self.state())
            if games:
                if s["skat"][0] in (ss.NO_GAME, ss.OVER):
                    s = self.deal()
                else:  # after a passed game the table deals again by itself
                    s = self.rest(lambda s: s["skat"][0] != ss.DEAL or ss.usable(s, ss.PASS) or
                                  ss.usable(s, ss.TAKE_SKAT), "the auction of the new deal reaches the player")
            self.claimed = None
            played = self.bid_and_play(s)
            if not played:
                s = self.state()
                continue
            games += 1
            declarer, ref = played
            s = self.rest(lambda s: s["skat"][0] in (ss.OVER, ss.NO_GAME), "the table after the game")
            row = self.check_game_books(declarer, ref, games)
            self.check_game_note(cash, games)
            totals = [a + b for a, b in zip(totals, row)]
            self.pairing_rows.append(row)
            if ref is not None and ref.get("ramsch"):
                self.pairing_sf = list(self.books["sf"])
            else:
                self.pairing_sf = ss.seeger_fabian(self.pairing_sf, declarer, ref)
            check(s["skseries"][0] == games, f"{what}: the table counts {s['skseries'][0]} games after game {games}")
            print(f"{what}, after game {games}: totals {totals}", flush=True)
        return totals, s

    def end_pairing(self, s, count, what):
        """Continue after the pairing's last game: "This pairing has ended.", the director
        books it, and the table keeps its count of the pairing's games (it deals no more)."""
        check(ss.usable(s, ss.CONTINUE), f"{what}: no Continue after the pairing's last game")
        self.click_item(s, ss.CONTINUE)
        self.answer_box(PAIRING_ENDED, "OK")
        self.h.wait(lambda t: t["director"][2] == 0 or all(
            t[f"dirtable{i}"][1] == PAIRING_DONE for i in range(t["director"][2])),
            f"{what}: the director ends the pairing", timeout=30)
        time.sleep(2)
        after = self.rest(lambda t: True, f"{what}: the table after its end")
        check(after["skseries"][0] == count, f"{what}: after the pairing's end the table counts "
                                             f"{after['skseries'][0]} games, not {count}")
        return after

    # ---- the run ---------------------------------------------------------------------------

    def run(self):
        h = self.h
        th.answer_startup_notes(h)
        th.choose_new_game(h, "Skat")
        h.wait(lambda s: "skat" in s, "the Skat table")
        h.send("size", self.size)
        h.wait(lambda s: "skat" in s and s["size"][0] == self.size, f"the Skat table at size {self.size}")
        path = self.write_league()
        self.rest(lambda s: True, "the table after the league was saved")
        plates = self.text_mark()
        s = self.open_league(path)
        print(f"opened: skat {s['skat']} skseries {s['skseries']} director {s.get('director')} "
              f"{[s.get(f'dirtable{i}') for i in range(3)]}", flush=True)
        s = self.first_auction()
        # The first game the player declares is given up.
        self.give_up_pending = True
        totals, s = self.play_games(s, GAMES_PER_PAIRING, "the league")
        check(getattr(self, "given_up", False), "the player declared no game in the league to give up")
        check(getattr(self, "saves_refused", False), "the player's turn never came after a bid: no save was tried")
        self.end_pairing(s, GAMES_PER_PAIRING, "the league")
        self.check_pairing_sheet(totals)
        shown, status = self.pairing_status("the pairings after the game")
        check(status == [PLAYED], f"the pairing after the game shows {status}, not [{PLAYED!r}]: {shown}")
        # The pairing's row names the seats in order, each with the points the table booked.
        self.names, booked = pairing_points(shown)
        check(booked == totals, f"the pairing books {booked} to {self.names}, the rules {totals}")
        check_places(shown, self.names[0], self.pairing_sf, "the league's pairing")
        self.participants = self.names
        check_plates(self, plates, self.names, "the league")
        self.check_league_table(totals)
        self.next_pairing()
        self.next_game_day(totals)
        self.director_summary()
        if self.close_and_new():
            self.series_again()

    def check_mouse_alone(self):
        """The series was played by the mouse alone: every card by a click, a double click or a
        drag, every trick put away by its button or a right click, every bid by a button or the
        bid list, the declaration by the game list and its button."""
        print(f"the ways of input: {sorted(self.events)}", flush=True)
        keyed = [e for e in self.events if e.endswith((" by key", " by keys", " by return"))]
        check(not keyed, f"the series was played by keys too: {keyed}")
        for way in ("play by single", "play by double", "play by drag", "put away by button", "put away by right",
                    "bid by button", "bid list"):
            check(way in self.events, f"the series holds no {way}")

    def director_summary(self):
        self.check_mouse_alone()
        looks = getattr(self, "director_checks", 0)
        print(f"the table against the director: {looks} looks, each the same", flush=True)
        check(looks > 0, "the table was never held against the director")
        # The director says on the program's output when it refused a seat's move (a bid, a
        # declaration or a card the table sent at a moment the director did not expect it).
        try:
            with open(os.path.join(self.args.work, "wine.txt"), encoding="utf-8", errors="replace") as f:
                refused = [line.strip() for line in f if line.startswith("director: ")]
        except OSError:
            refused = []
        check(not refused, f"the director refused the table's moves: {refused[:5]}")

    def close_and_new(self):
        """File > Close and File > New > Skat after the league, no network ever used: no network
        error shows, and the new table opens at the first File > New."""
        h = self.h

        def no_network_box(what, seconds):
            end = time.time() + seconds
            while time.time() < end:
                view = th.read_windows(h)
                box = view and th.find_box(view, "OpenPlay")
                if not check(not box, f"{what}: {[c['text'] for c in box['controls']] if box else ''}"):
                    return False
                time.sleep(h.poll)
            return True

        th.click_menu(h, th.FILE_MENU, th.MENU_CLOSE, "File > Close after the league")
        if not no_network_box("a network error after File > Close", 1.5):
            return
        view = th.read_windows(h)
        if view and th.find_box(view, "save"):
            th.answer_box(h, "save", "No")
            if not no_network_box("a network error after File > Close and its save question", 1.5):
                return
        th.click_menu(h, th.FILE_MENU, th.MENU_NEW, "File > New... after the league")
        h.click(*centre(th.find_control(h, "Skat", "Skat in the game choice")["rect"]))
        time.sleep(0.5)
        h.click(*centre(th.find_control(h, "OK", "the game choice's OK")["rect"]))
        if no_network_box("a network error after File > New", 1.5):
            h.wait(lambda s: "skat" in s, "the new Skat table after the league")
            print("File > Close and File > New > Skat after the league: no network error", flush=True)
            return True
        return False

    # ---- a second league and a tournament in the same start -------------------------------------

    def series_again(self):
        """In the same program start, after the league: the new Skat table's foyer; a second
        league entered at room 2's door is dealt at once at the director's table (no box asks
        for a new pairing), and Game Day Results shows its one pairing in game, with the table's
        players, and nothing booked; the league is then played to its end (league_to_the_end).
        Then a tournament at the same door, dealt at once and left by Go to Reception, which has
        cost its ante alone."""
        began = time.time()
        h = self.h
        h.wait_twice(lambda s: "skat" in s and s.get("tablephase", [-1])[0] == ROOM_SCENE,
                     "the foyer of the new Skat table", timeout=30)
        capital = Capital(h)
        enter_series(h, LEAGUE_BOX, FEWEST_LEAGUE_PLAYERS, "room 2 with a second league")
        self.winning_seeds = WINNING_SEEDS
        self.seated("the second league")
        ledger = [(-ANTE, ENTRY_STAKE)]
        capital.check(ledger, "the second league entered")
        self.dealt_at_once("the second league")
        self.check_league_days(self.seat_names_of_table(), "the second league")
        self.league_to_the_end(capital, ledger, "the second league")
        self.winning_seeds = None
        # Then a tournament at the same door: the director seats the player at a table of its
        # first round, dealt at once too. The ante took most of the story's money: the player
        # comes with a capital that the door accepts.
        if cash_of(self.state()) < ANTE:
            h.send("cash", 100 * 100)
            h.wait(lambda s: cash_of(s) == 100 * 100, "the capital for the tournament")
        capital = Capital(h)
        enter_series(h, TOURNAMENT_BOX, FEWEST_DAYS, "room 2 with a tournament after the leagues")
        self.seated("the tournament after the leagues")
        capital.check(ledger, "the tournament entered")
        self.dealt_at_once("the tournament after the leagues")
        self.to_reception("the tournament after the leagues")
        capital.check(ledger, "the tournament left")
        print(f"the second league and the tournament in the same start: {time.time() - began:.0f} s", flush=True)

    def seat_names_of_table(self):
        """The table's seats 0 (the player), 1 and 2 by name."""
        with open(os.path.join(self.args.work, "skatnames.txt"), encoding="cp1252", errors="replace") as f:
            return f.read().split("\n")[:3]

    def league_to_the_end(self, capital, ledger, what):
        """The league of four played through: the player's three pairings one after the other,
        each asked for by Next Pairing (the player plays them ahead of their days), each game
        booked as the rules book it and each pairing's result shown by Game Day Results on its
        day; after the first pairing, with Game Day Results and the League Table open, File >
        Save and File > Open in the same start, the windows opened after it showing the booked
        games. After the third pairing Next Pairing has none left, and
        one Next Game Day (the computers' day tallied with it) ends the league: "The End" by
        places, back in the foyer, the pot to its first place."""
        began = time.time()
        booked = {}  # the booked pairings: frozenset of names -> {name: points}
        player = None
        for number in (1, 2, 3):
            step = f"{what}: pairing {number}"
            s = self.rest(lambda s: s["skat"][0] != ss.DEAL or ss.usable(s, ss.PASS) or
                          ss.usable(s, ss.TAKE_SKAT) or ss.usable(s, ss.HOLD), f"{step}: the auction reaches the player")
            seats = self.seat_names_of_table()
            player = seats[0]
            check(frozenset(seats) not in booked, f"{step}: the player is seated at {seats} again")
            totals, s = self.play_games(s, FEWEST_GAMES, step)
            self.end_pairing(s, FEWEST_GAMES, step)
            booked[frozenset(seats)] = dict(zip(seats, totals))
            self.check_days_booked(booked, step)
            seated = False
            if number == 1:
                seated = self.save_and_open_league(booked, f"{what}, saved after its first pairing")
            if seated:
                continue
            self.menus().choose(NEXT_PAIRING, GAME_MENU)
            if number < 3:
                self.seated_at_new_pairing(f"{step}: Next Pairing")
        self.answer_box(NO_PAIRING, "OK")
        print(f"{what}: Next Pairing has none after the player's three pairings", flush=True)
        self.check_standings(self.window_texts(LEAGUE_TABLE, LEAGUE_SLOT, LEAGUE_HEADER,
                                               f"{what}: the league table", every_drawing=True), booked,
                             f"{what}: the league table")
        # One Next Game Day: the league's last day is passed and the league decided.
        self.menus().choose(NEXT_GAME_DAY, GAME_MENU)
        self.answer_box(GAME_DAY_QUESTION, "OK")
        mark = text_mark(self.h, 0)
        box, order = the_end_shown(self.h, f'"{THE_END}" of {what}')
        names = sorted({n for group in booked for n in group})
        print(f'"{THE_END}" of {what}: {order}', flush=True)
        check(len(order) >= 3 and all(n in names for n in order), f'"{THE_END}" names {order}, not the players {names}')
        # The person won each of its pairings (the seeded deals): the best place three times
        # is a sum of places no other player reaches (at most the second place twice and the
        # best once), so "The End" puts the person first.
        tops = [max(points, key=lambda n: (points[n], n == player)) == player and
                sorted(points.values())[-2] < points[player] for points in booked.values()]
        print(f"{what}: the person first at its pairings {tops}", flush=True)
        check(all(tops), f"{what}: the person did not win each of its pairings: {list(booked.values())}")
        won = bool(order) and order[0] == player
        check(won, f'{what}: the person {player} did not win the league: "{THE_END}" shows {order}')
        close_the_end(self, box, once=True)
        import four_league_harness as fl
        fl.no_cemetery(self.h, f"{what} over")
        self.h.wait(lambda s: s["tablephase"][0] == ROOM_SCENE, f"{what}: the foyer after the league", timeout=60)
        # The pot of a league in room 2: the ante times the other players (the room keeps no
        # share), booked to the person's capital as a series' payout and shown in the foyer.
        pot = ANTE * (FEWEST_LEAGUE_PLAYERS - 1)
        capital.check(ledger + [(pot, SERIES_PAYOUT)], f"{what} over, the player first")
        cash_shown(self.h, f"{what} over")
        plain_table_again(self.h, mark, f"{what} over")
        print(f"{what} to its end: {time.time() - began:.0f} s, the player won, "
              f"{getattr(self, 'seeded_hands', 0)} hands as their seeds give them", flush=True)

    def seated_at_new_pairing(self, what):
        """The director seats the player at its next pairing and deals there at once."""
        def seated(s):
            rows = [s.get(f"dirtable{i}") for i in range(s.get("director", [0, 0, 0])[2])]
            # The director keeps tables for the pairings a person plays: the player's.
            return any(r and r[1] != PAIRING_DONE for r in rows) and s["skwait"][0] == 0 and \
                s["skat"][0] in (ss.DEAL, ss.NO_GAME)
        self.h.wait(seated, f"{what}: the player seated at a new pairing", timeout=60)

    def day_pairings(self, what):
        """Game Day Results day by day (each day chosen in its day list): (day, the lines of its
        pairings, everything the window showed) for each day of the league of four."""
        players = FEWEST_LEAGUE_PLAYERS
        days = players * (players - 1) * (players - 2) // 6
        for day in range(1, days + 1):
            shown = window_rows(self.h, self.menus(), PAIRINGS, PAIRINGS_SLOT, PAIRINGS_HEADER,
                                f"{what}: Game Day Results of day {day}",
                                when_open=self.day_chooser(day, what) if day > 1 else None)
            yield day, [line for line in shown if any(" - " in t for t in line)], shown

    def day_rows(self, what):
        """Game Day Results day by day: every pairing shown as (day, names, points booked,
        status)."""
        return [(day,) + pairing_row(line) for day, pairings, _ in self.day_pairings(what)
                for line in pairings]

    def check_days_booked(self, booked, what):
        """Game Day Results, day by day: each pairing the player played with its points and
        "played", every other pairing open with nothing booked."""
        check_pairing_rows(self.day_rows(what), booked, what)

    def check_standings(self, shown, booked, what):
        """The league table: every player with the tables and points its booked pairings give."""
        expected = {}
        for group, points in booked.items():
            for name in group:
                tables, total = expected.get(name, (0, 0))
                expected[name] = (tables + 1, total + points[name])
        players = sorted({r[1] for r in league_rows(shown)})
        for name in players:
            expected.setdefault(name, (0, 0))
        got = {r[1]: (int(r[3]), int(r[4])) for r in league_rows(shown) if r[3].isdigit() and r[4].lstrip("-").isdigit()}
        check(len(players) == FEWEST_LEAGUE_PLAYERS and got == expected,
              f"{what}: the league table shows (tables, points) {got}, the booked pairings {expected}")

    def save_and_open_league(self, booked, what):
        """Between the player's pairings, Game Day Results and the League Table open: File > Save,
        then File > Open in the same start, which closes the game's windows; opened again, they
        show the booked games. Answers whether the opened league has seated the player at its
        next pairing already."""
        h = self.h
        menus = self.menus()
        open_window(h, menus, PAIRINGS, PAIRINGS_SLOT, f"{what}: Game Day Results")
        open_window(h, menus, LEAGUE_TABLE, LEAGUE_SLOT, f"{what}: the league table")
        menus.choose(sg.SAVE)
        menus.type_path(menus.windows_path, f"{what}: File > Save")
        check(os.path.isfile(menus.path), f"{what}: File > Save wrote no file {menus.path}")
        self.give_table_the_keyboard()
        menus.choose(sg.OPEN)
        menus.type_path(menus.windows_path, f"{what}: File > Open")
        closed_by_open(h, f"{what}: File > Open")
        h.wait(lambda s: s.get("director", [0])[0] == 1 and "skat" in s and s["skwait"][0] == 0 and
               s.get("waitdepth", [0])[0] == 0, f"{what}: the opened league", timeout=60)
        time.sleep(1)
        self.check_days_booked(booked, f"{what}: opened after")
        self.check_standings(self.window_texts(LEAGUE_TABLE, LEAGUE_SLOT, LEAGUE_HEADER,
                                               f"{what}: the league table opened after", every_drawing=True),
                             booked, f"{what}: the league table opened after")
        s = self.state()
        rows = [s.get(f"dirtable{i}") for i in range(s.get("director", [0, 0, 0])[2])]
        seated = any(r and r[1] != PAIRING_DONE for r in rows)
        print(f"{what}: saved and opened again, the player {'seated at its next pairing' if seated else 'between pairings'}",
              flush=True)
        return seated

    def check_league_days(self, seats, what):
        """Game Day Results day by day, each day chosen in the window's day list: a league of
        four plays each group of three once, one table a day, four days. The player plays ahead
        of its day at the table the director seated it at: its pairing alone is in game, with the
        table's players; no pairing is booked or played (nothing of the league before)."""
        players = FEWEST_LEAGUE_PLAYERS
        days = players * (players - 1) * (players - 2) // 6
        rows = []
        for day, pairings, shown in self.day_pairings(what):
            check(len(pairings) == 1, f"{what}: day {day} shows {len(pairings)} pairings, not one: {shown}")
            for line in pairings:
                names, booked = pairing_points([line])
                status = [t for t in line if t in (IN_GAME, PLAYED, "open")]
                rows.append((day, names, booked, status))
        groups = {tuple(sorted(names)) for _, names, _, _ in rows}
        everyone = sorted({n for group in groups for n in group})
        check(len(groups) == days and len(everyone) == players and all(len(g) == 3 for g in groups),
              f"{what}: the days' pairings {rows} are not the {days} groups of three of {players} players")
        playing = [r for r in rows if r[3] == [IN_GAME]]
        check(len(playing) == 1 and sorted(playing[0][1]) == sorted(seats),
              f"{what}: the pairings in game {playing}, not the one of the table's {seats}")
        check(all(booked == [0, 0, 0] for _, _, booked, _ in rows) and
              all(status in ([IN_GAME], ["open"]) for _, _, _, status in rows),
              f"{what}: a pairing booked or played before any game: {rows}")
        print(f"{what}: the player's pairing in game on day {playing[0][0] if playing else None} of {days}",
              flush=True)

    def day_chooser(self, day, what):
        """The day chosen in the pairings window's day list: the list dropped by a click, the
        day reached by the arrow key from the first day and taken by Return."""
        def choose(window):
            combo = next((c for c in window["controls"] if c["kind"] == "ComboBox"), None)
            if combo is None:
                sys.exit(f"{what}: Game Day Results has no day list: {window['controls']}")
            self.h.click(*centre(combo["rect"]))
            th.wait_windows(self.h, lambda v: any(w["kind"] == "ComboLBox" for w in v["windows"]) or None,
                            f"{what}: the day list dropped")
            for _ in range(day - 1):
                self.h.key("Down")
            self.h.key("Return")
            th.wait_windows(self.h, lambda v: not any(w["kind"] == "ComboLBox" for w in v["windows"]) or None,
                            f"{what}: the day list closed")
        return choose

    def seated(self, what):
        """The director runs the series' tables and holds a hand for the player: the player
        sits at one of them."""
        self.h.wait(lambda s: s.get("director", [0])[0] == 1 and s["director"][1] >= 0 and "dirhand" in s,
                    f"{what}: the director seats the player", timeout=30)

    def dealt_at_once(self, what):
        """The series' first deal at the player's table: the director deals as it seats the
        player, as at the start's first series, and the auction reaches the player with the hand
        the director dealt. The player's click on the table then (where a table that waits deals)
        brings no box asking for a new pairing, and the auction stays as it was."""
        import four_league_harness as fl
        s = self.rest(lambda s: s["skat"][0] != ss.DEAL or ss.usable(s, ss.PASS) or ss.usable(s, ss.TAKE_SKAT)
                      or ss.usable(s, ss.HOLD), f"{what}: the auction reaches the player")
        check(s["skat"][0] == ss.DEAL, f"{what}: the table in phase {s['skat'][0]}, not the auction")
        self.check_director(f"{what}: the deal")
        moment = self.moment(s)
        o, play = s["origin"], s["skplay"]
        self.h.click(o[0] + play[0] + 5, o[1] + play[1] + 5)
        time.sleep(1.5)
        view = th.read_windows(self.h)
        if view and th.find_box(view, fl.NEED_PAIRING):
            check(False, f"{what}: a click on the dealt table asks for a new pairing")
            th.answer_box(self.h, fl.NEED_PAIRING, "OK")
        after = self.rest(lambda t: True, f"{what}: the auction after the click")
        check(self.moment(after) == moment, f"{what}: the click changed the auction: {moment} -> {self.moment(after)}")
        print(f"{what}: dealt as the player sat down", flush=True)

    def to_reception(self, what):
        """Game > Go to Reception in the series' first deal, the question answered OK: the
        foyer, without the cemetery."""
        import four_league_harness as fl
        self.menus().choose(RECEPTION, GAME_MENU)
        self.answer_box(fl.FORFEIT_ANTE, "OK")
        # The series' other tables still play: leaving ends the series for all of them.
        self.answer_box(STILL_ACTIVE, "OK")
        fl.no_cemetery(self.h, what)
        self.h.wait(lambda s: s["tablephase"][0] == ROOM_SCENE, f"{what}: the foyer", timeout=30)

    def check_league_table(self, totals):
        """The three players, each with one game and the points the game gave, by places."""
        shown = self.window_texts(LEAGUE_TABLE, LEAGUE_SLOT, LEAGUE_HEADER, "the league table",
                                  every_drawing=True)
        check_league_rows(shown, self.seat_names(), totals)

    def seat_names(self):
        return self.names

    def next_pairing(self):
        """Game > Next Pairing: the league holds no further pairing."""
        self.menus().choose(NEXT_PAIRING, GAME_MENU)
        self.answer_box(NO_PAIRING, "OK")
        print("Next Pairing: no new pairing", flush=True)

    def next_game_day(self, totals):
        """Game > Next Game Day, confirmed: the league ends with "The End" by places."""
        self.menus().choose(NEXT_GAME_DAY, GAME_MENU)
        self.answer_box(GAME_DAY_QUESTION, "OK")
        the_end_order(self.h, self, self.seat_names(), totals)


def pairing_row(line):
    """A pairings window's row: its names, the points booked to each and its status."""
    names, points = pairing_points([line])
    return names, points, [t for t in line if t in (IN_GAME, PLAYED, "open")]


def check_pairing_rows(rows, booked, what):
    """Rows (day, names, points, status) of Game Day Results against the booked pairings (a
    frozenset of names -> {name: points}): a booked pairing played with its points, any other
    not played with nothing booked."""
    seen = set()
    for day, names, points, status in rows:
        group = frozenset(names)
        if group in booked:
            seen.add(group)
            want = [booked[group][n] for n in names]
            check(points == want and status == [PLAYED],
                  f"{what}: day {day} shows {names} with {points} ({status}), the booked games {want} ({PLAYED})")
        else:
            check(points == [0] * len(names) and status in ([IN_GAME], ["open"]),
                  f"{what}: day {day} shows {names} with {points} ({status}) before it is played")
    print(f"{what}: {len(rows)} pairings shown, {len(seen)} of them booked", flush=True)
    return seen


def league_rows(shown):
    """The league table's rows (place, name, column, games, points, score), each once."""
    rows = {}
    for line in shown:
        if len(line) in (5, 6) and line[0].isdigit():
            rows.setdefault(tuple(line), line if len(line) == 6 else line[:2] + [""] + line[2:])
    return sorted(rows.values(), key=lambda r: int(r[0]))


def check_plates(clicker, mark, names, what):
    """The names the table drew on its plates since the mark: each a player of the pairing."""
    clicker.h.wait_texts()
    drawn = {t["text"].strip() for t in clicker.texts(mark)}
    known = ((set(clicker.participants or []) | set(PLATE_NAMES)) & drawn) - set(GAME_WORDS)
    strangers = sorted(n for n in known if n not in names)
    print(f"{what}: names drawn {sorted(known)}", flush=True)
    check(known and not strangers, f"{what}: the table's plates name {strangers or 'nobody'}, the pairing {names}")


def check_places(shown, name, scores, what):
    """The places the pairings window gives the pairing's players (2 the best, in the row's
    order of names) by their Seeger-Fabian scores; a tie is not decided here."""
    line = next((line for line in reversed(shown) for t in line if " - " in t and
                 any(part.rsplit(" (", 1)[0] == name for part in t.split(" - "))), None)
    places = next((t for t in (line or []) if t.count(":") == 2), None)
    print(f"{what}: places {places}, Seeger-Fabian {scores}", flush=True)
    if len(set(scores)) < 3:
        return
    expected = ":".join(str(sorted(scores).index(v)) for v in scores)
    check(places == expected, f"{what}: the pairing's places are {places}, by Seeger-Fabian {scores} {expected}")


def tournament_view(h, opener, item, menu, what):
    """The tournament window as a player opens it, nothing scrolled: its first lines in view,
    the header's numbers, the qualified players and the pairings' rows."""
    shown = window_rows(h, opener, item, TOURNAMENT_SLOT, TOURNAMENT_HEADER, what, menu, scroll_up=False)
    texts = [t for line in shown for t in line]
    check(QUALIFIED_HEADING in texts and OWN_RESULTS in texts,
          f"{what}: the window opens without its first lines: {shown}")
    header = next(line for line in shown if line and line[0].startswith(TOURNAMENT_HEADER))
    numbers = [int(t.rsplit(" ", 1)[1]) for t in header]
    check(len(numbers) == 3, f"{what}: the header reads {header}")
    start = next(i for i, line in enumerate(shown) if QUALIFIED_HEADING in line)
    end = next(i for i, line in enumerate(shown) if OWN_RESULTS in line)
    return {"round": numbers[0], "pairings": numbers[1], "players": numbers[2],
            "qualified": [t for line in shown[start + 1:end] for t in line],
            "rows": [line for line in shown if any(" - " in t for t in line)], "shown": shown}


def round_without(view, player, seats, what):
    """An open round the player is not in, as the tournament window shows it: its pairings of
    seats players each, none with the player, none played yet. Answers the final's names when
    the round is the final (one pairing), else None."""
    names = participants(view["rows"])
    check(len(view["rows"]) == view["pairings"] and len(names) == seats * view["pairings"] == view["players"],
          f"{what}: {view['pairings']} pairings of {view['players']} players, the window shows {view['rows']}")
    check(player not in names, f"{what}: the player is out, the window seats it: {view['rows']}")
    statuses = [t for line in view["rows"] for t in line if t in (IN_GAME, PLAYED, "open")]
    check(statuses == ["open"] * view["pairings"], f"{what}: the round's pairings show {statuses}")
    if view["pairings"] != 1:
        return None
    print(f"{what}: the final {names} shown", flush=True)
    return names


def participants(shown):
    """The names of the pairings a window shows."""
    return [part.rsplit(" (", 1)[0] for line in shown for t in line if " - " in t for part in t.split(" - ")]


def pairing_of(shown, name):
    """The pairings window's row of the pairing that seats the name: its names, the points
    booked to each, and its status."""
    found = [], [], []
    for line in shown:  # the last such row: a later round's pairings follow the kept ones
        pairing = next((t for t in line if " - " in t), None)
        if pairing and any(part.rsplit(" (", 1)[0] == name for part in pairing.split(" - ")):
            names, booked = pairing_points([[pairing]])
            found = names, booked, [t for t in line if t in (IN_GAME, PLAYED, "open")]
    return found


class Tournament(League):
    """A whole Skat tournament of three game days (twelve players: the player and eleven
    computer players at four tables of three, four games a pairing), entered from the pub
    story's foyer through room 2's Entry dialog with Tournament checked. Each of the player's
    pairings is played by the mouse alone, each deal from its seed, each booking held against
    the rules; the pairings window shows the player's pairing "in Game" during it and "played" after it
    with the seats' sums and places, the tournament window books the same. After the first
    pairing the tournament is saved by File > Save and opened by File > Open in the same start.
    Next Game Day changes the rounds to the final and "The End"; the capital is the ledger's."""

    tries_saves = False

    def run(self):
        h = self.h
        story_start(h, self.size)
        th.choose_new_game(h, "Skat")
        h.wait(lambda s: "skat" in s and s["tablephase"][0] == 7, "the foyer of the Skat table")
        h.send("size", self.size)
        h.wait(lambda s: "skat" in s and s["size"][0] == self.size, f"the Skat table at size {self.size}")
        # A new player's settings: animation on, the figures' movies and the cards' delay.
        if not self.args.animation:
            h.send_all([("anim", 0), ("delay", 0)])
        for word, value in (("mode", 2), ("pot", 0), ("required", 0), ("tout", 0)):
            h.send(word, value)
        capital = Capital(h)
        self.seat_mark = self.text_mark()
        enter_series(h, TOURNAMENT_BOX, CUP_DAYS, "room 2 with a tournament", self.reseed)
        h.wait(lambda s: s.get("director", [0])[0] == 1 and "skat" in s, "the director seats the player", timeout=30)
        capital.check([(-ANTE, ENTRY_STAKE)], "the tournament entered")
        # The first game the player declares is given up (in the first pairing with the
        # tournament's seeds): the player ends last at its table and leaves the tournament
        # after the open round; the rounds after it are changed by Next Game Day as a player
        # changes them, to the final's places.
        self.give_up_pending = False
        self.participants, self.final, self.cup_winner = None, None, None
        self.told_out, self.final_shown = 0, None
        rounds = []
        while True:
            if not self.seated_or_the_end(len(rounds)):
                break
            self.give_up_pending = len(rounds) + 1 == self.args.give_up_pairing or self.give_up_pending
            rounds.append(self.play_pairing(len(rounds) + 1))
            self.next_round()
        check(len(rounds) >= 1, "the player played no pairing")
        check(getattr(self, "given_up", False), "the player declared no game to give up")
        # A player out of the tournament is told that no pairing is left for it, and the final
        # it does not play is shown to it.
        out = self.final_shown is not None
        check(not out or self.told_out >= 1, "the player, out of the tournament, was never told so")
        check(self.told_out == 0 or out, "the player told it is out, the final never shown")
        print(f"the tournament: {len(rounds)} pairings played by the player: {rounds}", flush=True)
        self.h.wait(lambda s: s["tablephase"][0] == ROOM_SCENE, "the foyer after the tournament", timeout=60)
        # The winner of the final takes the pot; every other place has lost its ante.
        won = self.cup_winner == self.player
        capital.check([(-ANTE, ENTRY_STAKE)] + ([(tournament_pot(CUP_DAYS), SERIES_PAYOUT)] if won else []),
                      "the tournament over, the player " + ("first" if won else "not first"))
        self.director_summary()

    def seated_or_the_end(self, played):
        """After the start or a change of round: the player seated at a new pairing (True), or
        "The End" of the tournament with its places (False); the note that no person plays the
        qualification round is answered, and a round without the player is passed by Next Game
        Day as a player does."""
        end = time.time() + 90
        while time.time() < end:
            view = th.read_windows(self.h)
            if view and any(w["title"].startswith(THE_END) for w in view["windows"]):
                self.the_end()
                return False
            if view and th.find_box(view, NOBODY_QUALIFYING):
                self.answer_box(NOBODY_QUALIFYING, "OK")
                continue
            if view and th.find_box(view, NO_PAIRING_CHANGE_DAY):
                # The round goes on without the player, who is told so: the tournament window
                # shows the round (the final at last), then the next change is asked for.
                print(f"round {played + 1}: the player has no table: Next Game Day", flush=True)
                self.answer_box(NO_PAIRING_CHANGE_DAY, "OK")
                self.told_out += 1
                self.round_without_player(f"change {self.changes}: the round without the player")
                self.next_round()
                end = time.time() + 90
                continue
            s = self.state()
            rows = [s.get(f"dirtable{i}") for i in range(s.get("director", [0, 0, 0])[2])]
            # The director keeps tables for the pairings a person plays: the player's.
            mine = [r for r in rows if r and r[1] != PAIRING_DONE]
            if mine and s["skat"][0] in (ss.DEAL, ss.NO_GAME) and s["skwait"][0] == 0:
                return True
            time.sleep(0.3)
        sys.exit("neither a new pairing nor the tournament's end after the change of round")

    def tournament_window(self, what):
        return tournament_view(self.h, self.menus(), TOURNAMENT, WINDOWS_MENU, what)

    def round_without_player(self, what):
        final = round_without(tournament_view(self.h, self.menus(), TOURNAMENT, WINDOWS_MENU, what),
                              self.player, 3, what)
        if final:
            self.final_shown = final

    def the_end(self):
        """ "The End" of the tournament: the final's three players by their places; a final
        without the player was shown in the tournament window before it was played."""
        box, order = the_end_shown(self.h, f'"{THE_END}"')
        if self.final_shown is not None:
            check(set(order[:3]) == set(self.final_shown),
                  f'"{THE_END}" names {order}, the final the window showed {self.final_shown}')
        print(f'"{THE_END}" of the tournament: {order}', flush=True)
        check(len(order) >= 3 and all(n in self.participants for n in order[:3]),
              f'"{THE_END}" names {order}, not the tournament\'s players {self.participants}')
        self.cup_winner = order[0] if order else None
        if self.final is not None and set(order[:3]) == set(self.final[0]):
            names, totals = self.final
            expected = [n for _, n in sorted(zip(totals, names), key=lambda p: -p[0])]
            check(order[:1] == expected[:1], f'"{THE_END}" shows {order}, the final by the rules {expected}')
        close_the_end(self, box)

    def next_round(self):
        """Game > Next Game Day, confirmed; the change draws the next round from the random
        numbers, which start from a seed of their own."""
        self.seat_mark = self.text_mark()
        self.changes = getattr(self, "changes", 0) + 1
        self.h.send("skatseed", ROUND_SEED + self.changes)
        self.menus().choose(NEXT_GAME_DAY, GAME_MENU)
        self.answer_box(GAME_DAY_QUESTION, "OK")

    def play_pairing(self, number):
        """The player's pairing of the round: its games by the mouse alone, each booking against
        the rules, then the pairings and tournament windows with the pairing's sums."""
        with open(os.path.join(self.args.work, "skatnames.txt"), encoding="cp1252", errors="replace") as f:
            seats = f.read().split("\n")[:3]  # the table's seats 0 (the player), 1 and 2
        self.player = player = seats[0]
        mark = self.seat_mark
        s = self.rest(lambda s: s["skat"][0] != ss.DEAL or ss.usable(s, ss.PASS) or ss.usable(s, ss.TAKE_SKAT)
                      or ss.usable(s, ss.HOLD), f"pairing {number}: the auction of the first game reaches the player")
        shown = self.window_texts(PAIRINGS, PAIRINGS_SLOT, PAIRINGS_HEADER, f"pairing {number}: the pairings in game")
        names, _, status = pairing_of(shown, player)
        check(status == [IN_GAME], f"pairing {number}: the player's pairing shows {status}, not [{IN_GAME!r}]: {shown}")
        if self.participants is None:
            self.participants = participants(shown)
        check(sorted(seats) == sorted(names), f"pairing {number}: the table seats {seats}, the pairing {names}")
        totals, s = self.play_games(s, FEWEST_GAMES, f"pairing {number}")
        self.end_pairing(s, FEWEST_GAMES, f"pairing {number}")
        check_plates(self, mark, names, f"pairing {number}")
        self.check_pairing_sheet(totals)
        if number == 1:
            self.animation_on_keeps_the_result()
        shown = self.window_texts(PAIRINGS, PAIRINGS_SLOT, PAIRINGS_HEADER, f"pairing {number}: the pairings after it")
        self.names, booked, status = pairing_of(shown, player)
        check(status == [PLAYED], f"the player's pairing after its games shows {status}, not [{PLAYED!r}]: {shown}")
        check(self.names == names, f"the pairing seats {self.names} after its games, {names} during them")
        totals = [totals[seats.index(name)] if name in seats else None for name in self.names]
        sf = [self.pairing_sf[seats.index(name)] if name in seats else None for name in self.names]
        check(booked == totals, f"the pairing books {booked} to {self.names}, the rules {totals}")
        check_places(shown, player, sf, f"pairing {number}")
        # The player's pairing with its points, as the tournament window shows it when opened:
        # every pairing of the round, and the player among the qualified players when it won
        # its table.
        view = self.tournament_window(f"pairing {number}: the tournament")
        shown = view["shown"]
        self.participants = sorted(set(self.participants) | set(participants(shown)))
        names, points, _ = pairing_of(shown, player)
        check((names, points) == (self.names, totals),
              f"the tournament window books {points} to {names}, the rules {totals} to {self.names}: {shown}")
        mine = sf[self.names.index(player)]
        won = all(mine > v for i, v in enumerate(sf) if self.names[i] != player)
        check(len(set(sf)) < 3 or (player in view["qualified"]) == won,
              f"pairing {number}: the player {'won' if won else 'did not win'} its table, the window's "
              f"qualified players are {view['qualified']}")
        self.final = (self.names, sf)
        if number == 1:
            self.save_and_open(player, totals)
        return {"names": self.names, "points": totals, "seeger-fabian": sf}

    def save_and_open(self, player, totals):
        """The tournament between its rounds, the player's first pairing played: File > Save,
        then File > Open of the file in the same program start. The director holds the round as
        it was saved: the pairings window shows the player's pairing played, the same seats with
        the same points; the rounds go on from there by Next Game Day."""
        menus = self.menus()
        menus.choose(sg.SAVE)
        menus.type_path(menus.windows_path, "the tournament: File > Save")
        check(os.path.isfile(menus.path), f"the tournament: File > Save wrote no file {menus.path}")
        self.give_table_the_keyboard()
        menus.choose(sg.OPEN)
        menus.type_path(menus.windows_path, "the tournament: File > Open")
        # The director seats the opened round's tables again: the player's pairing is played, so
        # it tells the player that it has no new pairing before the change of game day.
        box = th.wait_windows(self.h, lambda v: th.find_box(v, NO_PAIRING_CHANGE_DAY),
                              "the opened tournament: no new pairing before the change of day", timeout=60)
        check(box is not None, "the opened tournament does not tell the player to change the game day")
        self.answer_box(NO_PAIRING_CHANGE_DAY, "OK")
        self.h.wait(lambda s: s.get("director", [0])[0] == 1 and "skat" in s and s["skwait"][0] == 0,
                    "the opened tournament", timeout=60)
        shown = self.window_texts(PAIRINGS, PAIRINGS_SLOT, PAIRINGS_HEADER, "the opened tournament: the pairings")
        names, booked, status = pairing_of(shown, player)
        check((names, booked, status) == (self.names, totals, [PLAYED]),
              f"the opened tournament shows {names} with {booked} ({status}), the saved one {self.names} with "
              f"{totals} ({PLAYED})")
        print("the tournament saved and opened again between its rounds", flush=True)


    def animation_on_keeps_the_result(self):
        """Preferences > View... at the result panel, animation switched on as a new player has
        it: the table keeps its games and the last game's result."""
        ph.bh.choose_menu_item(self.h, SKAT_SCORE)  # the score sheet open beside the table
        time.sleep(1)
        before = self.state()
        mark = self.text_mark()
        ph.bh.choose_menu_item(self.h, ph.MENU_VIEW)
        dialog = th.wait_windows(self.h, lambda v: ph.find_window(
            self.h, lambda w: w["kind"] == "#32770" and any(c["text"].strip() == ANIMATION_BOX
                                                            for c in w["controls"])),
            "the View dialog")
        box = next(c for c in dialog["controls"] if c["text"].strip() == ANIMATION_BOX)
        self.h.click(*th.centre(box["rect"]))
        ph.click_button_of(self.h, dialog, "OK")
        th.wait_windows(self.h, lambda v: ph.find_window(self.h, lambda w: w["rect"] == dialog["rect"]) is None
                        or None, "the View dialog closed")
        after = self.h.wait_twice(lambda s: s["anim"][0] == 1 if "anim" in s else True, "animation on")
        print(f"view change: skseries {before['skseries']} -> {after['skseries']}, "
              f"skat {before['skat']} -> {after['skat']}", flush=True)
        check(after["skseries"][0] == before["skseries"][0],
              f"switching animation on took the table from {before['skseries'][0]} games to "
              f"{after['skseries'][0]}")
        check(after["skat"][0] == before["skat"][0],
              f"switching animation on took the table from phase {before['skat'][0]} to {after['skat'][0]}")
        # What the table draws again: its count of games in the status bar, the result panel's
        # points of the last game.
        self.h.send("skredraw", 0)
        self.h.wait_texts()
        drawn = [t["text"].strip() for t in self.texts(mark)]
        counts = [t for t in drawn if t.endswith(". Games")]
        print(f"view change: the table draws {drawn[-40:]}", flush=True)
        check(counts and all(t == f"{before['skseries'][0]}. Games" for t in counts),
              f"after switching animation on the status bar shows {counts}, not {before['skseries'][0]}. Games")
        # The result panel still records the last game's value (the label, then the value).
        recorded = [drawn[i + 1] for i, t in enumerate(drawn[:-1]) if t == ss.RECORDED.strip()]
        last = sum(self.pairing_rows[-1]) if self.pairing_rows else None
        check(recorded and recorded[-1] == str(last),
              f"after switching animation on the result panel records {recorded}, not the last game's {last}")


def main():
    parser = th.harness_arguments(__doc__.splitlines()[0])
    parser.add_argument("--size", type=int, default=0)
    parser.add_argument("--seeds", type=lambda t: [int(v) for v in t.split(",") if v], default=list(SEEDS))
    parser.add_argument("--game", choices=("skat", "skatcup", "schafkopf", "doppelkopf", "doppelkopfcup",
                                           "schafkopfcup"),
                        default="skat")
    parser.add_argument("--cards", help="the build's rendered bitmaps of the deck the four-seat tables draw")
    parser.add_argument("--give-up-pairing", type=int, default=GIVE_UP_PAIRING,
                        help="skatcup: the player's pairing whose first declared game is given up")
    parser.add_argument("--animation", type=int, default=1,
                        help="1 (a new player's setting): the Skat series play with animation on")
    args = parser.parse_args()
    if args.game == "schafkopf":
        # The four-seat leagues' runs: tools/harness/four_league_harness.py.
        os.environ["SCHAFKOPF_HARNESS_STORY"] = "2"
        # The table published every 25 ms: each of the four games' many looks at it waits less.
        os.environ.setdefault("SCHAFKOPF_HARNESS_TICK", "25")
        import four_league_harness as fl
        th.run_restarting(args, fl.SchafkopfLeague)
        return
    if args.game == "doppelkopf":
        os.environ["SCHAFKOPF_HARNESS_STORY"] = "2"
        import four_league_harness as fl
        th.run_harness(args, lambda harness: fl.doppelkopf_league(harness, args), tick=None, startup_notes=False,
                       left_over=(".txt", ".png", ".tmp", ".dat"), table="story")
        return
    if args.game in ("doppelkopfcup", "schafkopfcup"):
        os.environ["SCHAFKOPF_HARNESS_STORY"] = "2"
        import four_league_harness as fl
        line = args.game[:-len("cup")]
        # The Schafkopf games' many looks at the table: published every 25 ms, as in its league.
        th.run_harness(args, lambda harness: fl.cup(harness, args, line),
                       tick="25" if line == "schafkopf" else None, startup_notes=False,
                       left_over=(".txt", ".png", ".tmp", ".dat"), table="story")
        return
    if args.game == "skatcup":
        os.environ["SCHAFKOPF_HARNESS_STORY"] = "2"
        th.run_harness(args, lambda harness: Tournament(harness, args).run(), tick=None, startup_notes=False,
                       left_over=(".txt", ".png", ".tmp", ".dat"), table="story")
        return
    th.run_harness(args, lambda harness: League(harness, args).run(), tick=None, startup_notes=False,
                   left_over=(".txt", ".png", ".tmp", ".dat"))


if __name__ == "__main__":
    main()
