#!/usr/bin/env python3
"""A question box over the table answered by a double click opens nothing at the table, by real X
input on the harness program.

At the Schafkopf table at the large size (animation on, as a new player has it), a computer
seat's solo is played; its soloist claims the rest after the first trick and asks "Give you
up?". Before that trick is put away, the main window is moved so far right that the program
keeps the question on the screen at its right edge, the box's OK button over the left-hand
computer player's figure. A double click on OK gives up: its first click closes the box, its
second lands on the figure, where a click of its own opens that player's box. No player box may
open. Then a click of the player's own on the figure opens the box, and the next click elsewhere
on the table closes it; opened again, a key the player presses at the table closes it too.
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import modal_harness as mh  # noqa: E402
import series_harness as sh  # noqa: E402
import table_harness as th  # noqa: E402

check = th.check
SIZE = 2
FIGURE = 5  # the element of the left-hand computer seat
SCREEN_WIDTH = 1280
# The claim's box as the program shows it at this table: its width and the middle of its OK
# button from the box's left edge.
BOX_WIDTH, OK_MIDDLE = 277, 96


class ClaimGame(sh.Series):
    """The solo deal, the human's card of the first trick; the claim is not answered here."""

    def answer_claim(self):
        pass

    def check_own_cards(self, *args, **kwargs):
        pass


def move_main(harness, left, top):
    harness.send("mainat", left * 10000 + top)
    return harness.wait(lambda s: (mh.main_rect(harness) or [None])[0] == left, f"the main window at {left}")


def run(harness):
    harness.send("bidrec", 1)  # closes the welcome note
    harness.send_all([("mode", 2), ("pot", 0), ("required", 0), ("tout", 0), ("series", 0)])
    harness.size(SIZE)
    harness.send_all([("delay", sh.DELAY), ("anim", 1), ("putaway", 0), ("click", 1)])
    game = ClaimGame(harness, SIZE)
    s = game.deal(sh.SOLO_DEAL, sh.SOLO_HANDS, True)
    s = game.let_solo(s)
    word, trump = s["game"][0], s["game"][1]
    s = game.rest(lambda s: s["waiting"][0] == 1 or game.human_turn(s), "the human's first card")
    if s["waiting"][0] != 1:
        hand = [c for c in s["hand0"] if c]
        leader = s["trickleader"][0]
        card = sh.legal_cards(hand, s["trickcards"][leader], word, trump)[0]
        game.click_at(game.card_rect(s, card))
        s = game.rest(lambda s: s["waiting"][0] == 1, "the first trick complete")

    # The box is kept on the screen at its right edge: the main window goes as far right as
    # puts OK over the middle of the figure's area.
    main = mh.main_rect(harness)
    inset = s["origin"][0] - main[0]
    area = s[f"seat{FIGURE}"]
    left = SCREEN_WIDTH - BOX_WIDTH + OK_MIDDLE - inset - (area[0] + area[2]) // 2
    move_main(harness, left, main[1])
    s = harness.wait_twice(lambda s: True, "the table moved")
    origin = s["origin"]
    # The trick put away by a right click where the table shows on the screen; the soloist
    # claims the rest.
    harness.click(origin[0] + 20, origin[1] + s["statusbar"][1] - 20, button=3)
    box = th.wait_windows(harness, lambda v: th.find_box(v, sh.CLAIM), "the soloist's claim")
    x, y = th.centre(mh.button(box, "OK")["rect"])
    if not check(th.inside(area, x - origin[0], y - origin[1]),
                 f"the box's OK at {x - origin[0]}, {y - origin[1]} of the table does not lie on the figure's "
                 f"area {area}: the double click would show nothing"):
        return
    harness.click(x, y, repeat=2)
    th.wait_windows(harness, lambda v: th.find_box(v, sh.CLAIM) is None or None, "the claim's box closed")
    s = game.rest(lambda s: s["phase"][0] == 4, "the game given up")
    s = mh.calm(harness)
    check(s["box"][0] == 0, f"the second click of the double click on the box's OK opened the player box {s['box']}")

    # The player's own click on the figure opens its box; the next click elsewhere closes it.
    time.sleep(1)
    harness.click(x, y)
    harness.wait(lambda s: s["box"][0] == 1 and s["box"][1] == FIGURE, "the player box of the clicked figure")
    harness.click(origin[0] + 20, origin[1] + 20)
    harness.wait(lambda s: s["box"][0] == 0, "the player box closed by the next click")
    # Opened again, it closes as well when the player goes on by the keys.
    time.sleep(1)
    harness.click(x, y)
    harness.wait(lambda s: s["box"][0] == 1 and s["box"][1] == FIGURE, "the player box opened again")
    harness.key("Right")
    harness.wait(lambda s: s["box"][0] == 0, "the player box closed by a key", timeout=10)
    move_main(harness, main[0], main[1])


def main():
    parser = th.harness_arguments(__doc__.splitlines()[0], pictures=False)
    args = parser.parse_args()
    th.run_harness(args, run)


if __name__ == "__main__":
    main()
