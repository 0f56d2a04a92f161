// The result panel's columns over the closing picture: the left column starts two own card
// heights and 27 pixels above the picture's bottom, never up among the result line (30 below
// the picture's top) and the score line (20 below that); the skat's cards below "Skat:" take
// the trick's smaller pictures where the own cards would reach the base value line (42 above
// the bottom) less a line.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "games/skat/SkatCards.h"
#include "games/skat/SkatDealState.h"
#include "platform/win32/Fonts.h"
#include "views/skat/win32/SkatResultPanel.h"
#include "views/win32/TableFixture.h"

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

// A Ramsch game's points, one line a seat and the skat's, stand apart from the skat's two
// cards: none of the panel's texts lies on a card, whichever card sizes the table has.
class SkatResultPanelDrawTest : public TableTest {};

TEST_F(SkatResultPanelDrawTest, TheRamschPointsStandApartFromTheSkatsCards) {
    const SIZE cards[][2] = {{{60, 90}, {40, 60}}, {{100, 150}, {50, 75}}, {{45, 70}, {0, 0}}};
    for (const auto& size : cards) {
        SCOPED_TRACE(size[0].cx);
        SkatResultFacts facts;
        facts.dealt = true;
        facts.gameType = kSkatRamsch;
        const int points[3] = {61, 30, 19};
        for (int seat = 0; seat < 3; ++seat) {
            facts.seatPoints[seat] = points[seat];
            facts.tookTrick[seat] = seat != 2;
        }
        facts.skat[0] = 5;
        facts.skat[1] = 17;
        facts.card = size[0];
        facts.smallCard = size[1];
        for (int seat = 0; seat < 3; ++seat)
            std::snprintf(facts.names[seat], sizeof facts.names[seat], "Player %d", seat + 1);
        std::vector<RECT> skat;
        std::vector<DrawnText> texts;
        SetTextRecorder([&](const DrawnText& t) { texts.push_back(t); });
        Surface surface(800, 800);
        surface.Begin();
        const RECT picture = {100, 400, 700, 700};
        SkatResultPanel(facts, picture).Draw([&](std::int16_t, const RECT& r) { skat.push_back(r); });
        surface.End();
        SetTextRecorder({});
        ASSERT_EQ(skat.size(), 2u);
        int names = 0;
        for (const DrawnText& t : texts) {
            names += t.text.rfind("Player ", 0) == 0;
            for (const RECT& card : skat) {
                RECT meet;
                EXPECT_FALSE(IntersectRect(&meet, &t.box, &card))
                    << "\"" << t.text << "\" at " << t.box.left << "," << t.box.top << " lies on the card at "
                    << card.left << "," << card.top;
            }
        }
        EXPECT_EQ(names, 3);
    }
}

} // namespace
