#!/usr/bin/env python3
"""The person's hand and every seat's name plate whole after the animated deal, at every table
and size, by real X input on the harness program.

With animation on, as a new player has it, the table size is changed as Preferences > View
changes it and a game is dealt: once the dealing clips are over and the table waits for the
person, the hand's row and the name plates on the screen must show what the table shows when
it is painted afresh as a whole. The sizes follow each other from the middle to the small to
the large table, so that each deal follows a change to a larger table in at least one
direction. The Schafkopf table (a computer seat's solo deal), the Doppelkopf table and the Skat
table, each opened by File > New... as a player opens it. The Schafkopf deal again at every size
where the deal's last clip cannot be shown (as on a machine whose movie service refuses it).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import doppelkopf_game_harness as dg  # noqa: E402
import series_harness as sh  # noqa: E402
import skat_game_harness as sg  # noqa: E402
import table_harness as th  # noqa: E402

check = th.check
SIZES = (1, 0, 2)
LAST_DEAL_CLIP = 14  # the movie type of the four-seat deal's last clip


def bounds(rects):
    rects = [r for r in rects if r[2] > r[0] and r[3] > r[1]]
    return [min(r[0] for r in rects), min(r[1] for r in rects), max(r[2] for r in rects), max(r[3] for r in rects)]


def plates(state, places):
    """The seats' name plates at the given places (table coordinates)."""
    return [(f"the plate at place {place}", state[f"plate{place}"]) for place in places]


def as_painted_afresh(harness, areas, what):
    """Each named area (table coordinates) on the screen now, and after the whole table is
    painted afresh: the same pixels. The hand and every seat's name plate stand from the deal
    on, before any seat has spoken."""
    origin = harness.state()["origin"]
    harness.drawn()
    name = what.replace(" ", "-").replace(":", "")
    before = th.Screen.steady(os.path.join(harness.args.work, f"{name}.png"))
    harness.send("skredraw", 1)
    harness.drawn()
    after = th.Screen.steady(os.path.join(harness.args.work, f"{name}-afresh.png"))
    for part, area in areas:
        differ = [(x, y) for y in range(area[1], area[3]) for x in range(area[0], area[2])
                  if before.at(origin[0] + x, origin[1] + y) != after.at(origin[0] + x, origin[1] + y)]
        where = (f" at {min(p[0] for p in differ)}, {min(p[1] for p in differ)} to "
                 f"{max(p[0] for p in differ)}, {max(p[1] for p in differ)}") if differ else ""
        check(not differ, f"{what}: {len(differ)} pixels of {part} {area}{where} differ from the table "
                          f"painted afresh ({name}.png)")


class SoloDeal(sh.Series):
    def check_own_cards(self, *args, **kwargs):
        pass


def schafkopf(harness):
    harness.send("bidrec", 1)  # closes the welcome note
    harness.send_all([("mode", 2), ("pot", 0), ("required", 0), ("tout", 0), ("series", 0)])
    first = True
    for size in SIZES:
        harness.size(size)
        harness.send_all([("delay", sh.DELAY), ("anim", 1), ("putaway", 0), ("click", 1)])
        if not first:
            harness.send("reset", 0)
        s = SoloDeal(harness, size).deal(sh.SOLO_DEAL, sh.SOLO_HANDS, True)
        first = False
        as_painted_afresh(harness, [("the hand", bounds([s[f"own{i}"] for i in range(8)]))] + plates(s, range(4)),
                          f"Schafkopf size {size}: after the deal")
    # On a machine that cannot show the deal's last clip the clips before it still end before
    # the table is drawn again: none leaves its last frame over the player's plate.
    for size in SIZES:
        harness.size(size)
        harness.send_all([("delay", sh.DELAY), ("anim", 1), ("putaway", 0), ("click", 1), ("noclip", LAST_DEAL_CLIP)])
        harness.send("reset", 0)
        s = SoloDeal(harness, size).deal(sh.SOLO_DEAL, sh.SOLO_HANDS, True)
        harness.wait(lambda s: s.get("movies", [0])[0] == 0, f"Schafkopf size {size}: the deal's clips over")
        as_painted_afresh(harness, [("the hand", bounds([s[f"own{i}"] for i in range(8)]))] + plates(s, range(4)),
                          f"Schafkopf size {size}: after the deal without its last clip")
    harness.send("noclip", -1)


def doppelkopf(harness):
    game = dg.Game(harness)
    game.open_doppelkopf()
    harness.send("dkseries", 10)
    for size in SIZES:
        harness.send("size", size)
        harness.send_all([("putaway", 0), ("click", 1), ("delay", 0), ("anim", 1)])
        harness.send("dkfix", 0)
        if size == SIZES[0]:
            s = harness.state()
            harness.click(*game.point(s, s["bounds"]))
        else:
            game.menu(dg.GAME_MENU, dg.MENU_NEW_DEAL, "Game > New Deal")
        s = harness.wait(lambda s: s["dkphase"][0] == dg.DEAL and s["waitdepth"][0] == 0 and s["dkitem101"][0]
                         and s["dkitem101"][1] and s["size"][0] == size, f"Doppelkopf size {size}: the reservations asked")
        as_painted_afresh(harness, [("the hand", bounds([s[f"dkown{i}"] for i in range(12)]))] + plates(s, range(4)),
                          f"Doppelkopf size {size}: after the deal")
        # Back to no game, so that the next size deals anew.
        harness.send("reset", 0)


def skat(harness):
    th.choose_new_game(harness, "Skat")
    harness.wait(lambda s: "skat" in s and "skgame" in s, "the Skat table")
    for size in SIZES:
        harness.send_all([("size", size), ("anim", 1), ("click", 1), ("putaway", 0), ("delay", 1)])
        harness.send("reset", 0)
        s = harness.wait(lambda s: s["skat"][0] == 0, f"Skat size {size}: no game")
        harness.click(s["origin"][0] + 20, s["origin"][1] + 200)
        s = harness.wait(lambda s: s["skat"][0] == sg.AUCTION and sg.game(s)["waits"] == 0 and
                         s.get("movies", [0])[0] == 0, f"Skat size {size}: the auction after the deal")
        as_painted_afresh(harness, [("the hand", bounds([s[f"skhand{i}"] for i in range(10)]))] + plates(s, (0, 1, 3)),
                          f"Skat size {size}: after the deal")


def run(harness):
    schafkopf(harness)
    doppelkopf(harness)
    skat(harness)


def main():
    parser = th.harness_arguments(__doc__.splitlines()[0], pictures=False)
    args = parser.parse_args()
    th.run_harness(args, run)


if __name__ == "__main__":
    main()
