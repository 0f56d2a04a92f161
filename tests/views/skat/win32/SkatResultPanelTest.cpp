// The result panel's columns over the closing picture: the left column starts two own card
// heights and 27 pixels above the picture's bottom, never up among the result line (30 below
// the picture's top) and the score line (20 below that); the skat's cards below "Skat:" take
// the trick's smaller pictures where the own cards would reach the base value line (42 above
// the bottom) less a line.
#include <gtest/gtest.h>

#include "views/skat/win32/SkatResultPanel.h"

namespace {

TEST(SkatResultPanelTest, TheColumnsKeepClearOfTheResultLinesAndTheBaseValue) {
    struct Row {
        const char* name;
        SIZE card, smallCard;
        int step;
        int top, skatTop;
        SIZE shown;
    };
    // The picture: 600 x 300 at (100, 400); result lines end at 450, base value line at 658.
    const Row rows[] = {
        {"short cards: two card heights up",
         {60, 90},
         {40, 60},
         15,
         700 - 180 - 27,
         493 + 35,
         {60, 90}},
        {"tall cards: below the score line, the skat smaller",
         {100, 150},
         {50, 75},
         15,
         450 + 15,
         465 + 35,
         {50, 75}},
        {"no smaller pictures: the own kept", {100, 150}, {0, 0}, 15, 465, 500, {100, 150}},
        {"smaller pictures as tall: the own kept", {100, 150}, {80, 150}, 15, 465, 500, {100, 150}},
        {"a taller font: one step lower, the skat a step and 13 below",
         {100, 150},
         {50, 75},
         25,
         450 + 25,
         475 + 38,
         {50, 75}},
        {"just fitting: the card ends a line above the base value",
         {95, 143},
         {50, 75},
         15,
         465,
         500,
         {95, 143}},
        {"a pixel taller: the skat smaller", {95, 144}, {50, 75}, 15, 465, 500, {50, 75}},
    };
    const RECT picture = {100, 400, 700, 700};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const SkatResultColumns at =
            SkatResultPanel::Columns(picture, row.card, row.smallCard, row.step);
        EXPECT_EQ(at.left, 170);
        EXPECT_EQ(at.right, 550);
        EXPECT_EQ(at.top, row.top);
        EXPECT_EQ(at.skatTop, row.skatTop);
        EXPECT_EQ(at.card.cx, row.shown.cx);
        EXPECT_EQ(at.card.cy, row.shown.cy);
        EXPECT_EQ(at.baseValueLine, 658);
    }
}

} // namespace
