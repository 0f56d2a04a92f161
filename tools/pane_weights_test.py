#!/usr/bin/env python3
"""The pane weights against small source trees of their own: the rounds count on the line's
side apart from the flow; a view file that declares a pane of its own (derived from another
pane class) counts neither as the table pane nor as its parts, while the table pane's members
it defines and the table pane's derived window class do.

    pane_weights_test.py
"""
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import pane_weights  # noqa: E402


def body(name, lines):
    """A function definition whose body holds the given number of lines."""
    return f"void {name}() {{\n" + "    x();\n" * lines + "}\n"


SPEC = {
    "pane": (["src/views/game/*.cpp"], "GameTablePane"),
    "controller": ["src/games/game/GameController*.cpp"],
    "flow": ["src/games/game/GameFlow.cpp"],
    "rounds": ["src/games/game/GameRounds.cpp", "src/games/game/RoundsMaker.cpp"],
}


class Weights(unittest.TestCase):
    def weigh(self, tree):
        with tempfile.TemporaryDirectory() as root:
            for path, text in tree.items():
                full = os.path.join(root, path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, "w", encoding="utf-8") as f:
                    f.write(text)
            return pane_weights.weigh(root, SPEC)

    def test_rounds_count_on_the_lines_side_apart_from_the_flow(self):
        w = self.weigh({
            "src/games/game/GameController.cpp": body("GameController::Deal", 5),
            "src/games/game/GameFlow.cpp": body("GameFlow::Step", 3),
            "src/games/game/GameRounds.cpp": body("GameRounds::Apply", 4),
            "src/games/game/RoundsMaker.cpp": body("MakeRounds", 2),
        })
        self.assertEqual((w["controller"], w["flow"], w["rounds"]), (5, 3, 6))

    def test_a_pane_of_its_own_is_no_part_of_the_table_pane(self):
        w = self.weigh({
            "src/views/game/GameTablePane.h": "class GameTablePane : public TablePane {};\n",
            "src/views/game/GameTablePane.cpp": body("GameTablePane::Draw", 7),
            "src/views/game/GameTableWin.h":
                "class GameTableWin : public GameTablePane, public TableWin {};\n",
            "src/views/game/GameTableWin.cpp": body("GameTableWin::Draw", 2),
            "src/views/game/GameVoices.h": "class GameVoices {};\n",
            "src/views/game/GameVoices.cpp": body("GameVoices::Say", 3),
            "src/views/game/GameScorePane.h":
                "class GameScorePane final : public ScoreSheetPane {};\n",
            "src/views/game/GameScorePane.cpp":
                body("GameScorePane::Draw", 11) + body("GameTablePane::MakeScorePane", 1),
            "src/views/game/GameRatingPane.h":
                "template <typename T> class GameRatingPane : public PlayRatingPane {};\n",
            "src/views/game/GameRatingPane.cpp": body("Rate", 4),
        })
        self.assertEqual(w["pane"], 8)
        self.assertEqual(w["parts"], 5)
        self.assertEqual(w["other panes"], 15)
        self.assertEqual(w["other pane names"], ["GameRatingPane", "GameScorePane"])


if __name__ == "__main__":
    unittest.main()
