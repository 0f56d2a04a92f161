#!/usr/bin/env python3
"""The series windows (Game Day Results, League Table, Tournament) beside a league's and a
tournament's table of one line, by real input on the harness program with frames drawn by Wine.

--game schafkopf, doppelkopf or skat. The program starts with the pub story; the player enters a
league of four at room 2's door (League checked, the fewest games and players typed), is seated
and dealt, and opens every series window the Windows menu offers by its item (at the Skat table
the Score window too), at the large table, none with a saved place. At the player's question
(the Schafkopf and Skat bidding, the Doppelkopf reservations), at the player's turn in play and at the bill the table changes its size
as the View dialog applies one, so that each of the three moments sees the large, the middle and
the small table, each after a change. At each, read from the published windows: every series
window lies whole on the screen, never over the main window's menu bar, a question's place with
its buttons, Put Away or New Deal (where the screen holds a place of its size off them: the
Tournament window is larger than the room the small table leaves on the small screen); where
the screen holds a place of its size off those, the plates, the trick, the player's hand, the
bill's place, the status bar with the hand's panel (and at the Skat table the seats' figures and
their speech), it covers none of them either; where it also holds one off the other open series
windows, it lies over or against the main window and over no other window that has such a place.
At the bill of the league's last size the screen is read back: the places the window must keep
off show the same pixels with the windows open as after the windows are closed by their close
boxes. The player then leaves for the reception, enters a tournament of two game days at the same
door and the same runs again, the windows now opened at their saved places.
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import four_league_harness as fl  # noqa: E402
import league_harness as lh  # noqa: E402
import side_window_sizes_harness as sws  # noqa: E402
import side_windows_harness as sw  # noqa: E402
import skat_series_harness as ss  # noqa: E402
import table_harness as th  # noqa: E402

check = th.check

SERIES_SLOTS = {lh.PAIRINGS_SLOT: "Game Day Results", lh.LEAGUE_SLOT: "League Table",
                lh.TOURNAMENT_SLOT: "Tournament", sw.SCORE: "Score"}
LARGE, MIDDLE, SMALL = 2, 0, 1
# Each moment sees every size, the first as the moment before left it, the others each after a
# change: the question starts at the large size, where the windows open; the screen is read back
# at the bill's last size.
MOMENT_SIZES = {"question": (LARGE, SMALL, MIDDLE), "play": (MIDDLE, LARGE, SMALL),
                "bill": (SMALL, LARGE, MIDDLE)}
GAME_MENU = lh.GAME_MENU
SKAT_RECEPTION = lh.RECEPTION


def rect_of(state, name):
    r = state.get(name)
    if not r or len(r) < 4 or r[2] <= r[0] or r[3] <= r[1]:
        return None
    return list(r[:4])


def moved(rect, origin):
    """The rectangle (and what follows it, a name) moved by the origin."""
    return [rect[0] + origin[0], rect[1] + origin[1], rect[2] + origin[0], rect[3] + origin[1]] + list(rect[4:])


def items_shown(state, prefix):
    """The shown controls published as prefix<id>: shown, enabled, checked, rectangle; each
    rectangle followed by the control's name."""
    return [list(r[3:7]) + [name] for name, r in state.items()
            if name.startswith(prefix) and name[len(prefix):].isdigit() and len(r) == 7 and r[0] and r[5] > r[3]]


def trick_places(state, prefix, count):
    """The trick's places with the two pixels a window keeps free around its cards."""
    return [[p[0] - 2, p[1] - 2, p[2] + 2, p[3] + 2] for p in (rect_of(state, f"{prefix}{i}") for i in range(count)) if p]


def covered(window, area):
    return th.intersects(window, area)


def free_place_exists(size, screen, main, areas, by_main=True):
    """Whether a window of the size can lie whole on the screen, over or against the main window,
    off every area: the places tried stand against every edge of the areas, the screen and the
    main window, and on a grid between."""
    w, h = size
    xs = {0, screen[0] - w, main[0], main[0] - w, main[2], main[2] - w}
    ys = {0, screen[1] - h, main[1], main[1] - h, main[3], main[3] - h}
    for a in areas:
        xs.update((a[0] - w, a[2]))
        ys.update((a[1] - h, a[3]))
    xs.update(range(0, screen[0] - w + 1, 16))
    ys.update(range(0, screen[1] - h + 1, 16))
    reach = [main[0] - 1, main[1] - 1, main[2] + 1, main[3] + 1]
    for x in sorted(v for v in xs if 0 <= v <= screen[0] - w):
        for y in sorted(v for v in ys if 0 <= v <= screen[1] - h):
            place = [x, y, x + w, y + h]
            if (not by_main or th.intersects(place, reach)) and not any(th.intersects(place, a) for a in areas):
                return True
    return False


class Line:
    """What a line's table publishes of its places; the moments of a deal by the player's input."""

    windows_menu = lh.FOUR_WINDOWS_MENU
    items = {lh.PAIRINGS_SLOT: lh.FOUR_PAIRINGS, lh.LEAGUE_SLOT: lh.FOUR_LEAGUE_TABLE,
             lh.TOURNAMENT_SLOT: lh.FOUR_TOURNAMENT}
    plates = range(4)
    figures = ()

    def __init__(self, h, args):
        self.h, self.args = h, args

    def never(self, state):
        """The places of the questions with their buttons and Put Away, in client coordinates."""
        raise NotImplementedError

    def reading(self, state):
        """The plates, the trick, the hand and the bill, in client coordinates."""
        places = [rect_of(state, f"plate{seat}") for seat in self.plates]
        places += [rect_of(state, f"wideplate{seat}") for seat in self.plates]
        return [p for p in places if p]

    def figure_areas(self, state):
        return [p for p in (rect_of(state, f"seat{element}") for element in self.figures) if p]


class FourSeatLine(Line):
    """A four-seat line: its table's names carry the prefix; the player holds hand_cards."""

    prefix, hand_cards = "", 8

    def dealt(self, what):
        self.h.wait(lambda s: s.get("director", [0])[0] == 1 and any(
            (s.get(f"dirtable{i}") or [0] * 7)[6] == 1 for i in range(s["director"][2])),
            f"{what}: the director seats the player", timeout=30)
        fl.deal_at_first_click(self.h, self.cup, what)

    def reading(self, state):
        places = super().reading(state)
        places += trick_places(state, f"{self.prefix}trick", 4)
        own = (rect_of(state, f"{self.prefix}own{i}") for i in range(self.hand_cards))
        places += [p for p in own if p]
        return places + [p for p in [rect_of(state, "closing")] if p]


class SchafkopfLine(FourSeatLine):
    name, key = "Schafkopf", "schafkopf"

    def __init__(self, h, args):
        super().__init__(h, args)
        self.cup = fl.SchafkopfCupLine(h, args)

    def open_table(self):
        self.cup.open_table()
        # The director's looks at every card are the league runs' part.
        self.cup.series.director.look = lambda *a, **k: None
        self.cup.series.menus = fl.MenuClicks(self.h)

    def never(self, state):
        places = [rect_of(state, n) + [n] if rect_of(state, n) else None for n in ("bidbox", "choicebox")]
        # Put Away where it shows (hidden, the button keeps the place of another size).
        button = state.get(f"button{sws.PUT_AWAY}")
        if button and button[0] and button[4] > button[2]:
            places.append(list(button[2:6]) + ["Put Away"])
        return [p for p in places if p] + items_shown(state, "item")

    def to_play(self, what):
        series = self.cup.series
        s = series.call_game(series.state())
        return series.rest(lambda s: s["phase"][0] != fl.PLAY or series.human_turn(s),
                           f"{what}: the player's turn in play")

    def to_bill(self, what):
        series = self.cup.series
        series.give_up_after = 1
        s = series.play_game(series.state(), None)
        check(s["phase"][0] == fl.GAME_OVER, f"{what}: the game did not end")
        return s

    def reception(self):
        th.click_menu(self.h, GAME_MENU, lh.FOUR_RECEPTION, "Game > Go to Reception")


class DoppelkopfLine(FourSeatLine):
    name, key = "Doppelkopf", "doppelkopf"
    prefix, hand_cards = "dk", 12

    def __init__(self, h, args):
        super().__init__(h, args)
        self.cup = fl.DoppelkopfCupLine(h, args)

    def open_table(self):
        self.cup.open_table()

    def never(self, state):
        places = [rect_of(state, n) + [n] if rect_of(state, n) else None for n in ("dkbidbox", "dkchoicebox")]
        return [p for p in places if p] + items_shown(state, "dkitem")

    def to_play(self, what):
        game = self.cup.game
        s = game.state()
        game.h.click(*game.point(s, s["dkitem101"][3:7]))
        s = game.h.wait(lambda s: game.at_rest(s) and (s["dkitem100"][0] and s["dkitem100"][1]
                                                       or s["dkphase"][0] != fl.dgh.DEAL),
                        f"{what}: the others' reservations")
        if s["dkphase"][0] == fl.dgh.DEAL:
            game.h.click(*game.point(s, s["dkitem100"][3:7]))
        game.h.wait(lambda s: s["dkphase"][0] == fl.dgh.PLAY and game.at_rest(s), f"{what}: play")
        return game.play(stop=lambda s: True)

    def to_bill(self, what):
        game = self.cup.game

        def one_trick(s):
            flat = s["dktricks"][1:]
            return sum(1 for i in range(12) if all(flat[6 * i:6 * i + 4])) >= 1

        s = game.play(stop=one_trick)
        if s["dkphase"][0] == fl.dgh.PLAY:
            game.menu(fl.dgh.GAME_MENU, fl.DOPPELKOPF_GIVE_UP, "Game > Give up")
            th.answer_box(self.h, fl.GIVE_UP_QUESTION, "OK")
        return self.h.wait(lambda s: s["dkphase"][0] == fl.dgh.GAME_OVER and game.at_rest(s),
                           f"{what}: the bill")

    def reception(self):
        th.click_menu(self.h, GAME_MENU, lh.FOUR_RECEPTION, "Game > Go to Reception")


class SkatLine(Line):
    name, key = "Skat", "skat"
    windows_menu = lh.WINDOWS_MENU
    # With them the Score window, which keeps off the seats' figures as they do.
    items = {lh.PAIRINGS_SLOT: lh.PAIRINGS, lh.LEAGUE_SLOT: lh.LEAGUE_TABLE, lh.TOURNAMENT_SLOT: lh.TOURNAMENT,
             sw.SCORE: lh.SKAT_SCORE}
    plates = sws.SKAT_PLATES
    figures = (5, 7)  # the seats left and right of the table

    def __init__(self, h, args):
        super().__init__(h, args)
        args.size, args.seeds, args.animation = LARGE, list(lh.SEEDS), 0
        self.series = lh.League(h, args)
        self.series.tries_saves = False  # the league runs' part

    def open_table(self):
        th.choose_new_game(self.h, "Skat")
        self.h.wait_twice(lambda s: "skat" in s and s.get("tablephase", [-1])[0] == lh.ROOM_SCENE,
                          "the foyer of the Skat table", timeout=30)

    def dealt(self, what):
        self.series.seated(what)
        self.series.rest(lambda s: s["skat"][0] == ss.DEAL and (ss.usable(s, ss.PASS) or ss.usable(s, ss.TAKE_SKAT)
                                                                or ss.usable(s, ss.HOLD)),
                         f"{what}: the auction reaches the player")

    def never(self, state):
        """The auction's and the declaration's controls wherever they show, and the question
        over the game list."""
        places = [list(r[3:7]) + [name] for name, r in state.items()
                  if name.startswith("skitem") and len(r) == 7 and r[5] > r[3]]
        caption = rect_of(state, "skcaption")
        return places + ([caption + ["What do you play?"]] if caption else [])

    def reading(self, state):
        places = super().reading(state)
        places += trick_places(state, "sktrick", 3)
        for prefix, count in (("skhand", 10), ("skspeech", 2)):
            places += [p for p in (rect_of(state, f"{prefix}{i}") for i in range(count)) if p]
        return places + [p for p in [rect_of(state, "skclosing")] if p] + self.figure_areas(state)

    def to_play(self, what):
        series = self.series
        for _ in range(4):
            s = series.rest(lambda s: s["skat"][0] != ss.DEAL or ss.usable(s, ss.PASS) or
                            ss.usable(s, ss.TAKE_SKAT) or ss.usable(s, ss.HOLD), f"{what}: the auction")
            if s["skat"][0] == ss.DEAL:
                s = series.auction(s)
            if s["skat"][0] == ss.DECLARE:
                s = series.declare(s)
            s = series.rest(lambda s: s["skat"][0] != ss.DEAL or ss.usable(s, ss.PASS) or ss.usable(s, ss.HOLD),
                            f"{what}: the game after the auction")
            if s["skat"][0] == ss.PLAY:
                return series.rest(lambda s: s["skat"][0] != ss.PLAY or series.human_turn(s),
                                   f"{what}: the player's turn in play")
            if s["skat"][0] in (ss.NO_GAME, ss.OVER):
                s = series.deal()
        sys.exit(f"{what}: no game was played")

    def to_bill(self, what):
        series = self.series
        s = series.state()
        if s["skat"][0] == ss.PLAY:
            _, s = series.play(s)
        return series.rest(lambda s: s["skat"][0] in (ss.OVER, ss.NO_GAME), f"{what}: the bill")

    def reception(self):
        th.click_menu(self.h, GAME_MENU, SKAT_RECEPTION, "Game > Go to Reception")


LINES = {"schafkopf": SchafkopfLine, "doppelkopf": DoppelkopfLine, "skat": SkatLine}


class Run:
    def __init__(self, h, line, screen):
        self.h, self.line, self.screen = h, line, screen
        self.opened = []

    # ---- the windows -----------------------------------------------------------------------

    def open_series_windows(self, what, first):
        """Every series window the Windows menu offers, by its item; first: none with a saved
        place."""
        items = self.menu_states(what)
        offered = [slot for slot, item in self.line.items.items() if items.get(item) is False]
        check(lh.PAIRINGS_SLOT in offered, f"{what}: the Windows menu does not offer Game Day Results ({items})")
        self.opened = offered
        for slot in offered:
            if first:
                self.h.send("place", slot * 1000000)
        for slot in offered:
            th.click_menu(self.h, self.line.windows_menu, self.line.items[slot], f"{what}: {SERIES_SLOTS[slot]}")
            self.h.wait(lambda s: sw.side(s, slot) is not None, f"{what}: {SERIES_SLOTS[slot]} opened")
        print(f"{what}: opened {[SERIES_SLOTS[slot] for slot in offered]}", flush=True)

    def menu_states(self, what):
        """The Windows menu's items, greyed or not, as the menu shows them opened by a click on
        its title (the menu takes its states as it opens); a second click closes it."""
        menu = self.line.windows_menu
        title = th.wait_windows(self.h, lambda v: v["bar"].get(menu), f"{what}: the menu bar")
        self.h.click(*th.centre(title))
        th.wait_windows(self.h, lambda v: v["popup"] == menu and v["items"] or None, f"{what}: the Windows menu")
        self.h.drawn()
        items = sw.menu_items(self.h)
        self.h.click(*th.centre(title))
        th.wait_windows(self.h, lambda v: v["popup"] is None, f"{what}: the Windows menu closed")
        return items

    def set_size(self, size):
        self.h.send("size", size)
        self.h.wait_twice(lambda s: s["size"][0] == size and s["waitdepth"][0] == 0 if "waitdepth" in s
                          else s["size"][0] == size, f"the table at size {size}")
        self.h.drawn()

    def areas(self, state, main):
        """The places on the screen a series window never covers, those it covers only where the
        screen has no free place of its size, and of those the status bar with the hand's panel
        (whose clock moves)."""
        origin = state["origin"]
        never = [moved(p, origin) for p in self.line.never(state)]
        never.append([main[0], main[1], main[2], main[1] + sws.MENU_BAR])
        reading = [moved(p, origin) for p in self.line.reading(state)]
        bar, bounds = rect_of(state, "statusbar"), rect_of(state, "bounds")
        panel = None
        if bar:
            # To the bottom of the table's client area (without the main window's frame).
            panel = moved([bounds[0], bar[1], bounds[2], bounds[3]], origin) if bounds else \
                [main[0], origin[1] + bar[1], main[2], main[3]]
        return never, reading, panel

    def check_places(self, moment, size):
        what = f"{self.line.name} {self.series}, {moment}, size {size}"
        state = self.h.wait_twice(lambda s: s["size"][0] == size and all(sw.side(s, slot) for slot in self.opened),
                                  f"{what}: the table and its series windows")
        self.h.drawn()
        main, sides = sw.published_rects(self.h)
        if not check(main is not None, f"{what}: the main window not published"):
            return None
        never, reading, panel = self.areas(state, main)
        shown_still = reading + ([panel] if panel else [])
        check(len(never) > 1, f"{what}: no question places published")
        screen_rect = [0, 0, self.screen[0], self.screen[1]]
        kept = {}
        # Whether the screen holds a place of each window's size off everything to read.
        free = {slot: free_place_exists((sides[slot][2] - sides[slot][0], sides[slot][3] - sides[slot][1]),
                                        self.screen, main, never + shown_still)
                for slot in self.opened if slot in sides}
        for slot in self.opened:
            rect = sides.get(slot)
            name = f"{what}: {SERIES_SLOTS[slot]} at {rect}"
            if not check(rect is not None, f"{name}: not published"):
                continue
            others = [sides[o] for o in self.opened if o != slot and o in sides]
            # Of two windows over each other, each of which has a free place of its size, one
            # could have kept off the other.
            keeps_off = [sides[o] for o in self.opened if o != slot and free.get(o)]
            size_of = (rect[2] - rect[0], rect[3] - rect[1])
            check(sws.inside(screen_rect, rect), f"{name} reaches past the screen {self.screen}")
            # Off the questions wherever the screen holds a place of its size off them (a window
            # larger than the room the small table leaves on the small screen has none).
            if free[slot] or free_place_exists(size_of, self.screen, main, never, by_main=False):
                for place in never:
                    check(not covered(rect, place), f"{name} covers a question, its buttons, Put Away or the menus "
                                                    f"{place}")
            else:
                print(f"{what}: {SERIES_SLOTS[slot]}: no place of its size on the screen off every question",
                      flush=True)
            if free[slot]:
                for place in shown_still:
                    check(not covered(rect, place),
                          f"{name} covers {place} (a plate, the trick, the hand, the bill or the status bar) "
                          f"where the screen has a free place of its size")
            if free[slot] and free_place_exists(size_of, self.screen, main, never + shown_still + others):
                for other in keeps_off:
                    check(not covered(rect, other), f"{name} lies over another series window {other} where the "
                                                    f"screen has a free place of its size off both")
                check(th.intersects([main[0] - 1, main[1] - 1, main[2] + 1, main[3] + 1], rect),
                      f"{name} lies away from the main window {main} where the screen has a free place of its "
                      f"size over or against it")
            # Read back from the screen: what the window must keep off, on the screen, but the
            # status bar's clock and whatever lies under another window.
            kept[slot] = [p for p in never + (reading if free[slot] else []) if sws.inside(screen_rect, p)
                          and not (panel and covered(p, panel)) and not any(covered(p, o) for o in others)]
            print(f"{what}: {SERIES_SLOTS[slot]} at {rect}, a free place {'exists' if free[slot] else 'does not exist'}",
                  flush=True)
        return kept

    def read_back_and_close(self, kept):
        """The places each window had to keep off show the same pixels with the windows open as
        after they are closed by their close boxes; each window closes by its close box."""
        places = [p for slot in kept for p in kept[slot]]
        shown = sws.plate_pixels(self.h.screenshot(), places)
        shot = self.h.shots
        left = list(self.opened)
        while left:
            # A window whose close box no other open window hides, the last opened first.
            _, sides = sw.published_rects(self.h)
            slot = next((o for o in reversed(left) if sw.side(self.h.state(), o) and not any(
                th.inside(sides.get(p, [0, 0, 0, 0]), *sw.side(self.h.state(), o)["close"])
                for p in left if p != o)), left[-1])
            left.remove(slot)
            window = sw.side(self.h.state(), slot)
            if not check(window is not None, f"{SERIES_SLOTS[slot]} not open before its close"):
                continue
            self.h.click(*window["close"])
            self.h.wait(lambda s: sw.side(s, slot) is None, f"{SERIES_SLOTS[slot]} closed by its close box", timeout=20)
        self.h.drawn()
        bare = sws.plate_pixels(self.h.screenshot(), places)
        for place, a, b in zip(places, shown, bare):
            differ = sum(1 for p, q in zip(a, b) if p != q)
            check(differ == 0, f"{self.line.name} {self.series}: {differ} pixels of {place} differ with the series "
                               f"windows open (shot{shot}.png) and closed (shot{self.h.shots}.png)")
        self.opened = []

    # ---- the series ----------------------------------------------------------------------

    def moments(self, first):
        what = f"{self.line.name} {self.series}"
        self.open_series_windows(what, first)
        kept = None
        for moment in ("question", "play", "bill"):
            if moment == "play":
                self.line.to_play(what)
            elif moment == "bill":
                self.line.to_bill(what)
            for size in MOMENT_SIZES[moment]:
                if self.h.state()["size"][0] != size:
                    self.set_size(size)
                kept = self.check_places(moment, size)
        self.read_back_and_close(kept or {})

    def series_entered(self, box, number, what):
        if lh.cash_of(self.h.state()) < 2 * lh.ANTE:
            self.h.send("cash", 100 * 100)
            self.h.wait(lambda s: lh.cash_of(s) == 100 * 100, f"{what}: the capital for the ante")
        lh.enter_series(self.h, box, number, what)
        self.line.dealt(what)

    def leave(self, what):
        """Go to Reception at the bill: the foyer again (a question about the series answered)."""
        self.line.reception()
        end = time.time() + 10
        while time.time() < end:
            view = th.read_windows(self.h)
            box = view and next((w for w in view["windows"] if w["kind"] == "#32770" and any(
                c["kind"] == "Button" and c["text"].replace("&", "") == "OK" for c in w["controls"])), None)
            if box:
                ok = next(c for c in box["controls"] if c["kind"] == "Button" and c["text"].replace("&", "") == "OK")
                self.h.click(*th.centre(ok["rect"]))
            if self.h.state().get("tablephase", [-1])[0] == lh.ROOM_SCENE:
                return
            time.sleep(0.3)
        self.h.wait(lambda s: s["tablephase"][0] == lh.ROOM_SCENE, f"the foyer after {what}", timeout=30)

    def run(self):
        h = self.h
        lh.story_start(h, LARGE)
        self.line.open_table()
        h.send("size", LARGE)
        self.series = "league"
        self.series_entered(lh.LEAGUE_BOX, lh.FEWEST_LEAGUE_PLAYERS, "room 2 with a league")
        self.moments(first=True)
        self.leave("the league")
        self.series = "tournament"
        h.send("size", LARGE)
        self.series_entered(lh.TOURNAMENT_BOX, lh.FEWEST_DAYS, "room 2 with a tournament")
        self.moments(first=False)


def main():
    parser = th.harness_arguments(__doc__.splitlines()[0])
    parser.add_argument("--game", choices=sorted(LINES), required=True)
    parser.add_argument("--cards", help="the build's rendered bitmaps of the deck the four-seat tables draw")
    args = parser.parse_args()
    screen = tuple(int(v) for v in (args.screen or "1280x1024").split("x"))
    os.environ["SCHAFKOPF_HARNESS_STORY"] = "2"
    th.prepare_work(args, (".txt", ".png", ".tmp", ".dat"))
    began = time.time()
    with th.own_run(args, args.screen):
        args.program = sw.framed_copy(args)
        harness = th.Harness(args)
        try:
            harness.wait(lambda s: "story" in s, "the program", timeout=120)
            Run(harness, LINES[args.game](harness, args), screen).run()
        finally:
            harness.close()
    print(f"{time.time() - began:.0f} seconds", flush=True)
    th.report_checks()


if __name__ == "__main__":
    main()
