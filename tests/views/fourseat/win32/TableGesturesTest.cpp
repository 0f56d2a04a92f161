/*
 * Checks how a TableGestures object turns a key into an action and a seat area into a command
 * number. Each object is fixed at construction by the table phase and two flags, and the queries
 * depend on nothing else, so the tests need no window. The same key or area gives different
 * answers as the phase changes, so each rule is checked in the phases where it holds and in some
 * where it does not.
 */
#include <gtest/gtest.h>

#include "views/fourseat/win32/TableGestures.h"

namespace {

using A = TableKeyAction;
// These are character codes like the 'n' passed beside them, not virtual keys: VK_LEFT would be
// 37, not 28.
constexpr int kReturn = 13, kEnter = 3, kLeft = 28, kRight = 29, kUp = 30, kDown = 31;

TEST(TableGestures, KeysDealBetweenGamesAndChooseOrPlayInPlay) {
    for (TablePhase between : {TablePhase::kNoGame, TablePhase::kGameOver, TablePhase::kListOver}) {
        const TableGestures g(between, false, false);
        EXPECT_EQ(g.ForKey('n'), A::kPressNewDeal);
        EXPECT_EQ(g.ForKey(kReturn), A::kNewDeal);
        EXPECT_EQ(g.ForKey(kEnter), A::kNewDeal);
        EXPECT_EQ(g.ForKey(kLeft), A::kNone);
    }
    // The dialogue's phases leave every key to the line's own table.
    for (TablePhase dialogue : {TablePhase::kDeal, TablePhase::kBidding, TablePhase::kSpecial}) {
        EXPECT_EQ(TableGestures(dialogue, false, false).ForKey(kReturn), A::kNone);
        EXPECT_EQ(TableGestures(dialogue, false, false).ForKey('n'), A::kNone);
    }
    const TableGestures play(TablePhase::kPlay, false, false);
    EXPECT_EQ(play.ForKey(kReturn), A::kPlayChosen);
    EXPECT_EQ(play.ForKey('n'), A::kNone);
    EXPECT_EQ(play.ForKey(kLeft), A::kChooseLeft);
    EXPECT_EQ(play.ForKey(kRight), A::kChooseRight);
    EXPECT_EQ(play.ForKey(kUp), A::kChooseOtherRowUp);
    EXPECT_EQ(play.ForKey(kDown), A::kChooseOtherRowDown);
    // A full trick: Return puts it away.
    EXPECT_EQ(TableGestures(TablePhase::kPlay, true, false).ForKey(kEnter), A::kPutAway);
    // One row of full-size cards has no other row to jump to.
    const TableGestures oneRow(TablePhase::kPlay, false, true);
    EXPECT_EQ(oneRow.ForKey(kUp), A::kNone);
    EXPECT_EQ(oneRow.ForKey(kDown), A::kNone);
    EXPECT_EQ(oneRow.ForKey(kLeft), A::kChooseLeft);
}

TEST(TableGestures, SeatAreasOpenPlayerBoxesAndStacksTheLastTrickButNotUnderTheBox) {
    const TableGestures play(TablePhase::kPlay, false, false);
    EXPECT_EQ(play.CommandForZone(101, false), 124);
    EXPECT_EQ(play.CommandForZone(104, true), 127); // no box is up in play
    EXPECT_EQ(play.CommandForZone(106, false), 120);
    EXPECT_EQ(play.CommandForZone(109, false), 123);
    // Zones next to and between the two groups give 0, so 0 means no command here.
    for (int zone : {0, 100, 105, 110})
        EXPECT_EQ(play.CommandForZone(zone, false), 0) << zone;
    EXPECT_FALSE(play.MayLieUnderDialogueBox(104));
    for (TablePhase dialogue : {TablePhase::kDeal, TablePhase::kBidding}) {
        const TableGestures g(dialogue, false, false);
        EXPECT_TRUE(g.MayLieUnderDialogueBox(104));
        EXPECT_FALSE(g.MayLieUnderDialogueBox(103));
        // With the box up, zone 104 alone loses its command: 104 gives 0 instead of 127, while 103
        // still gives 126.
        EXPECT_EQ(g.CommandForZone(104, true), 0);
        EXPECT_EQ(g.CommandForZone(104, false), 127);
        EXPECT_EQ(g.CommandForZone(103, true), 126);
    }
}

} // namespace
