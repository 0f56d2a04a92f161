// The own hand's row as drawn: in the overlapped full-size row a card under the next one keeps
// only the strip of one step (from its right edge when the suits lie left, the row then drawn
// from its right end), an emptied place shows cloth only where the card drawn before it leaves
// room, and a card drawn alone is clipped to its strip; the two rows of small cards show every
// card whole and every empty place as cloth.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "views/common/win32/OwnHandRow.h"
#include "views/skat/win32/SkatHandRow.h"

namespace {

constexpr int kStep = 21, kWidth = 70, kTop = 500, kHeight = 100;

void FullSizeRow(RECT places[10]) {
    for (int i = 0; i < 10; ++i)
        places[i] = {3 + i * kStep, kTop, 3 + i * kStep + kWidth, kTop + kHeight};
}

TEST(SkatHandRowTest, AFullSizeCardKeepsTheStripTheNextLeavesAndAnEmptyPlaceTheRest) {
    RECT places[10];
    FullSizeRow(places);
    // Places 3 and 9 emptied.
    const std::uint8_t cards[10] = {1, 2, 3, 0, 5, 6, 7, 8, 9, 0};
    for (bool suitsLeft : {false, true}) {
        SCOPED_TRACE(suitsLeft);
        SkatHandRow row;
        const std::vector<OwnCardStep> steps =
            PlanOwnHand(places, cards, 10, {true, suitsLeft, kStep});
        row.KeepStrips(steps);
        ASSERT_EQ(steps.size(), 10u);
        for (int step = 0; step < 10; ++step)
            EXPECT_EQ(steps[step].index, suitsLeft ? 9 - step : step);
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE(i);
            const int over = suitsLeft ? i - 1 : i + 1;
            const bool covered = over >= 0 && over < 10 && cards[over] != 0;
            RECT strip = places[i];
            if (covered && suitsLeft)
                strip.left = strip.right - kStep;
            else if (covered)
                strip.right = strip.left + kStep;
            EXPECT_TRUE(EqualRect(&row.strips[i], &strip));
        }
        auto stepOf = [&](int place) {
            for (const OwnCardStep& step : steps)
                if (step.index == place)
                    return step;
            return OwnCardStep{};
        };
        auto clothShown = [&](int place) {
            const OwnCardStep step = stepOf(place);
            return !IsRectEmpty(&step.cloth);
        };
        EXPECT_TRUE(stepOf(0).card && !clothShown(0));
        // Place 3 lies wholly under its neighbours' cards, drawn before it or over it.
        EXPECT_FALSE(clothShown(3));
        // Place 9 ends the row: left to right it shows its part past place 8's card; from the
        // right it is drawn first and shows the strip place 8's card, drawn later, leaves.
        EXPECT_TRUE(clothShown(9));
        EXPECT_EQ(stepOf(9).cloth.left, suitsLeft ? places[9].right - kStep : places[8].right);
        EXPECT_EQ(stepOf(9).cloth.right, places[9].right);
        // A card drawn alone at its place is clipped to its strip; other places are no hand's.
        const RECT* strip = row.StripOf(places, places[5], suitsLeft);
        ASSERT_NE(strip, nullptr);
        EXPECT_TRUE(EqualRect(strip, &row.strips[5]));
        const RECT elsewhere = {0, 0, kWidth, kHeight};
        EXPECT_EQ(row.StripOf(places, elsewhere, suitsLeft), nullptr);
    }
}

TEST(SkatHandRowTest, TheSmallRowsShowEveryCardWholeAndEveryEmptyPlaceAsCloth) {
    RECT places[10];
    for (int i = 0; i < 10; ++i)
        places[i] = {10 + (i % 5) * 51, 400 + (i / 5) * 81, 60 + (i % 5) * 51, 480 + (i / 5) * 81};
    const std::uint8_t cards[10] = {1, 0, 3, 4, 5, 6, 7, 0, 9, 10};
    SkatHandRow row;
    row.Reset(places);
    const std::vector<OwnCardStep> steps = PlanOwnHand(places, cards, 10, {false, false, kStep});
    for (const OwnCardStep& step : steps) {
        SCOPED_TRACE(step.index);
        EXPECT_EQ(step.card, cards[step.index] != 0);
        EXPECT_EQ(!IsRectEmpty(&step.cloth), cards[step.index] == 0);
        if (!step.card) {
            EXPECT_TRUE(EqualRect(&step.cloth, &places[step.index]));
        }
        EXPECT_TRUE(EqualRect(&row.strips[step.index], &places[step.index]));
    }
}

} // namespace
