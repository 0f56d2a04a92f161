#!/usr/bin/env python3
"""The layer check against small source trees of its own: a view or the director that calls a
controller's deciding operation fails it unless the call goes through a flow or the list of
remaining calls holds it exactly; comments and declarations are no calls. A view's call of any
operation of a game object that the allow-list does not name fails it.

    check_layers_test.py
"""
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import check_layers  # noqa: E402

VIEW = "views/skat/win32/FakePane.cpp"
DIRECTOR = "tournament/FakeTables.cpp"


class DecidingCalls(unittest.TestCase):
    def run_check(self, files, listed="", declared=None, allowed=""):
        """Runs the check on a tree of files ({path below src: text}) with the list's text and
        the allow-list's; answers (exit code, output)."""
        with tempfile.TemporaryDirectory() as root:
            src = os.path.join(root, "src")
            operations = check_layers.DECIDING if declared is None else declared
            header = "\n".join(f"    void {operation}(int seat);" for operation in operations)
            tree = {"games/common/FakeController.h": f"class FakeController {{\n{header}\n}};\n"}
            tree.update(files)
            for path, text in tree.items():
                full = os.path.join(src, path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, "w", encoding="utf-8") as f:
                    f.write(text)
            listed_path = os.path.join(root, "deciding_calls.txt")
            with open(listed_path, "w", encoding="utf-8") as f:
                f.write(listed)
            allowed_path = os.path.join(root, "view_game_calls.txt")
            with open(allowed_path, "w", encoding="utf-8") as f:
                f.write(allowed)
            run = subprocess.run([sys.executable, os.path.join(HERE, "check_layers.py"), src,
                                  listed_path, allowed_path], capture_output=True, text=True)
            return run.returncode, run.stdout + run.stderr

    def assert_fails_naming(self, files, words, listed=""):
        code, output = self.run_check(files, listed)
        self.assertNotEqual(code, 0, output)
        for word in words:
            self.assertIn(word, output)

    def assert_passes(self, files, listed=""):
        code, output = self.run_check(files, listed)
        self.assertEqual(code, 0, output)

    def test_a_view_that_ends_the_game_itself_fails(self):
        view = "void FakePane::Finish() {\n    game->EndGame(0, 1);\n}\n"
        self.assert_fails_naming({VIEW: view}, [VIEW, "EndGame 1 times, 0 listed"])

    def test_calls_of_every_kind_not_through_a_flow_fail(self):
        cases = {
            "a reference": "void F(FakeController& table) { table.SetBid(0, 1); }\n",
            "a chain over two lines": "void F() {\n    row.game\n        ->PlayHumanCard(3, 0);\n}\n",
            "the controller a flow answers": "void F() { flow.Controller().BookGame(0); }\n",
            "a name bound to the controller a flow answers":
                "void F() {\n    auto& game = row.flow.Controller();\n    game.EndGame(0, 1);\n}\n",
            "a cast": "void F() { static_cast<FakeController*>(p)->DeclareGame(1); }\n",
            "a free function": "int F(FakeController& c) { return RunComputerAuction(c); }\n",
            "a free function after &&": "bool F(bool ok) { return ok && RunComputerAuction(c); }\n",
            "an operation named in full": "void F() { table->FakeController::EndGame(0); }\n",
        }
        for what, text in cases.items():
            with self.subTest(what):
                code, output = self.run_check({DIRECTOR: text})
                self.assertNotEqual(code, 0, output)
                self.assertIn(DIRECTOR, output)

    def test_calls_through_a_flow_or_rounds_pass(self):
        header = ("class FakePane {\n    SkatTableFlow& Flow();\n    SkatTableFlow flow;\n"
                  "    std::unique_ptr<FourSeatTableFlow> tableFlow;\n};\n")
        view = ("void FakePane::Finish(FourSeatRounds* rounds) {\n"
                "    Flow().BookGame(1, 0);\n"
                "    flow.BookPassedGame();\n"
                "    tableFlow->EndGame(0, 1);\n"
                "    rounds->SetBid(0, 1);\n"
                "    auto& mine = row.flow;\n"
                "    mine.NoteOwnBid(0, 18);\n"
                "}\n")
        self.assert_passes({"views/skat/win32/FakePane.h": header, VIEW: view})

    def test_a_step_of_the_rounds_goes_through_the_flow_not_its_rounds(self):
        header = ("class FakePane {\n    FourSeatTableFlow& RoundsFlow();\n"
                  "    FakeRounds& Rounds();\n};\n")
        through_flow = ("void FakePane::Go(FourSeatTableFlow& flow) {\n"
                        "    RoundsFlow().ChooseGame(move, &partner, events);\n"
                        "    flow.StepAfterRound(&partner, events);\n"
                        "    FlowOf(row).TakeReportedPass(0, events);\n"
                        "    Flow().EndBidding();\n"
                        "}\n")
        self.assert_passes({"views/doppelkopf/win32/FakePane.h": header, VIEW: through_flow})
        cases = {
            "the pane's rounds": "void FakePane::Go() { Rounds().StepAfterRound(&p, e); }\n",
            "the rounds a flow answers": "void F() { row.flow.Rounds()->HandOverCards(m, e); }\n",
            "a name bound to rounds":
                "void F(FourSeatTableFlow& flow) {\n"
                "    if (FourSeatRounds* dealt = flow.Rounds())\n"
                "        dealt->TakeReportedPass(0, events);\n}\n",
            "auto bound to rounds": "void F() {\n    auto* r = Rounds();\n    r->NameOwedSolo();\n}\n",
        }
        for what, text in cases.items():
            with self.subTest(what):
                code, output = self.run_check({DIRECTOR: text})
                self.assertNotEqual(code, 0, output)
                self.assertIn(DIRECTOR, output)

    def test_comments_strings_and_declarations_are_no_calls(self):
        view = ("// game->EndGame(0, 1) was called here\n"
                "/* table.SetBid(0, 1); */\n"
                "const char* kText = \"game->EndGame(0, 1)\";\n"
                "int FakePane::EndGame(int early);\n"
                "class FakeRow {\n    bool SetBid(int seat, int word);\n    FakeRow* PlayHumanCard(int card);\n};\n")
        self.assert_passes({VIEW: view})

    def test_the_list_holds_each_remaining_call_exactly(self):
        one = "void FakePane::Finish() {\n    game->EndGame(0, 1);\n}\n"
        two = one + "void FakePane::Again() {\n    game->EndGame(0, 0);\n}\n"
        listed = f"# remaining\n{VIEW} EndGame 1\n"
        self.assert_passes({VIEW: one}, listed)
        self.assert_fails_naming({VIEW: two}, ["EndGame 2 times, 1 listed"], listed)
        self.assert_fails_naming({VIEW: "void FakePane::Finish() {}\n"},
                                 ["EndGame 0 times, 1 listed", "lower the count"], listed)

    def test_a_listed_operation_no_controller_has_fails(self):
        code, output = self.run_check({}, declared=[op for op in check_layers.DECIDING
                                                    if op != "EvaluateAndBid"])
        self.assertNotEqual(code, 0, output)
        self.assertIn("EvaluateAndBid: no controller", output)

    def test_a_list_line_of_another_shape_is_refused(self):
        code, output = self.run_check({}, listed=f"{VIEW} EndGame\n")
        self.assertNotEqual(code, 0, output)
        self.assertIn("expected a source", output)


class ViewGameCalls(unittest.TestCase):
    ALLOWED = "# reads\nGetBid\nIsGameOver\nCopyHand\n"
    run_check = DecidingCalls.run_check

    def test_a_view_calls_only_what_the_allow_list_names(self):
        header = "class FakePane {\n    SkatController* Skat();\n    SkatController* game;\n};\n"
        cases = {
            "the call that answers the game": "void F() { Skat()->StartTrick(1); }\n",
            "a member bound to the game": "void F() { game->StartTrick(1); }\n",
            "a name bound to it here": "void F() {\n    SkatController* skat = Skat();\n"
                                       "    skat->StartTrick(1);\n}\n",
            "auto bound to it": "void F() {\n    auto* skat = Skat();\n    skat->StartTrick(1);\n}\n",
            "its deal state": "void F() { game->dealState->StartTrick(1); }\n",
            "a cast": "void F() { static_cast<SkatController*>(p)->StartTrick(1); }\n",
        }
        for what, text in cases.items():
            with self.subTest(what):
                code, output = self.run_check({"views/skat/win32/FakePane.h": header, VIEW: text},
                                              allowed=self.ALLOWED)
                self.assertNotEqual(code, 0, output)
                self.assertIn(f"{VIEW}:", output)
                self.assertIn("calls StartTrick on a game object", output)

    def test_listed_reads_flow_calls_and_other_objects_pass(self):
        header = "class FakePane {\n    SkatController* Skat();\n    SkatTableFlow& Flow();\n};\n"
        view = ("void FakePane::Draw() {\n"
                "    if (Skat()->IsGameOver() && Skat()->GetBid() > 17)\n"
                "        Flow().StartTrick(1);\n"
                "    SkatController* skat = Skat();\n"
                "    skat->CopyHand(row, 0);\n"
                "    badge->StartTrick(1);\n"
                "    // skat->StartTrick(1) in a comment\n"
                "}\n")
        code, output = self.run_check({"views/skat/win32/FakePane.h": header, VIEW: view},
                                      allowed=self.ALLOWED)
        self.assertEqual(code, 0, output)

    def test_the_director_is_not_held_to_the_views_list(self):
        code, output = self.run_check({DIRECTOR: "void F(SkatController* skat) { skat->Reset(); }\n"})
        self.assertEqual(code, 0, output)

    def test_an_allow_list_line_of_another_shape_is_refused(self):
        code, output = self.run_check({}, allowed="GetBid 2\n")
        self.assertNotEqual(code, 0, output)
        self.assertIn("expected one operation", output)

    def test_the_tree_passes_with_its_own_lists(self):
        src = os.path.join(HERE, "..", "..", "src")
        run = subprocess.run([sys.executable, os.path.join(HERE, "check_layers.py"), src],
                             capture_output=True, text=True)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)


if __name__ == "__main__":
    unittest.main()
