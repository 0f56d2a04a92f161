// The Skat table's places that the pane tests do not reach through a running table: the skat
// area at the lower right (25 pixels narrower at the small table's size 0, above the own hand
// at the middle size 1), the seat-role badge between the trick's upper cards, the opponents'
// rows of the alternative layout fanning from 50 pixels above the own hand up to the top,
// mirror images of each other, and the speech rectangles.
#include <gtest/gtest.h>

#include "views/skat/win32/SkatTableGeometry.h"

namespace {

SkatTableMeasures Measures(int size) {
    SkatTableMeasures m;
    m.size = size;
    m.cards[0] = {50, 80};
    m.cards[1] = {30, 45};
    m.cards[2] = {40, 60};
    m.cards[3] = {70, 110};
    m.bounds = {0, 0, 800, 600};
    m.tableBottom = 480;
    m.skatArea = {200, 150};
    return m;
}

TEST(SkatTableGeometryTest, TheSkatAreaStandsAtTheLowerRightInsideTheTable) {
    struct Row {
        int size;
        int handTop;
        RECT area;
    };
    // The pane is 800 x 600; the area keeps 2 pixels from its right and bottom edges.
    const Row rows[] = {
        {0, 520, {798 - 200 + 25, 598 - 150, 798, 598}},
        {1, 520, {798 - 200, 518 - 150, 798, 518}},
        {1, 700, {598, 448, 798, 598}}, // a hand below the pane: the pane's bottom counts
        {2, 520, {598, 448, 798, 598}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.size * 1000 + row.handTop);
        const RECT area = SkatTableGeometry(Measures(row.size)).SkatArea(row.handTop);
        EXPECT_TRUE(EqualRect(&area, &row.area))
            << area.left << "," << area.top << "," << area.right << "," << area.bottom;
    }
}

// The badge is centred between seat 1's and seat 2's cards at their top; where they lie closer
// than it is wide it stands 2 pixels above the higher of them. Without its picture it keeps
// the strip's 90 x 17.
TEST(SkatTableGeometryTest, TheBadgeStandsBetweenTheUpperTrickCardsOrAboveThem) {
    struct Row {
        const char* name;
        RECT seat1, seat2, strip;
        POINT at;
    };
    const Row rows[] = {
        {"apart",
         {100, 200, 160, 290},
         {400, 210, 460, 300},
         {0, 0, 90, 17},
         {(160 + 400 - 90) / 2, 200}},
        {"apart, no picture", {100, 200, 160, 290}, {400, 210, 460, 300}, {0, 0, 0, 0}, {235, 200}},
        {"close",
         {100, 200, 160, 290},
         {200, 190, 260, 280},
         {0, 0, 90, 17},
         {(160 + 200 - 90) / 2, 190 - 17 - 2}},
        {"a wider strip meets them",
         {100, 200, 160, 290},
         {300, 200, 360, 290},
         {0, 0, 150, 20},
         {155, 178}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const RECT trick[3] = {row.seat1, {0, 0, 0, 0}, row.seat2}; // seats 1, 0, 2
        const POINT at = SkatTableGeometry::BadgePlace(trick, row.strip);
        EXPECT_EQ(at.x, row.at.x);
        EXPECT_EQ(at.y, row.at.y);
    }
}

// In play the plates keep clear of the three trick places (seats 0, 1, 2); while the skat lies
// open to be taken, of its two places; else of nothing.
TEST(SkatTableGeometryTest, ThePlatesKeepClearOfTheCardsThePhaseLays) {
    const RECT trick[3] = {{1, 1, 2, 2}, {3, 3, 4, 4}, {5, 5, 6, 6}}; // seats 1, 0, 2
    const RECT skat[2] = {{7, 7, 8, 8}, {9, 9, 10, 10}};
    RECT cards[3];
    ASSERT_EQ(SkatTableGeometry::CardsBesidePlates(TablePhase::kPlay, false, trick, skat, cards),
              3);
    EXPECT_TRUE(EqualRect(&cards[0], &trick[1]));
    EXPECT_TRUE(EqualRect(&cards[1], &trick[0]));
    EXPECT_TRUE(EqualRect(&cards[2], &trick[2]));
    ASSERT_EQ(SkatTableGeometry::CardsBesidePlates(TablePhase::kBidding, true, trick, skat, cards),
              2);
    EXPECT_TRUE(EqualRect(&cards[0], &skat[0]));
    EXPECT_TRUE(EqualRect(&cards[1], &skat[1]));
    EXPECT_EQ(SkatTableGeometry::CardsBesidePlates(TablePhase::kBidding, false, trick, skat, cards),
              0);
    EXPECT_EQ(SkatTableGeometry::CardsBesidePlates(TablePhase::kDeal, true, trick, skat, cards), 0);
}

TEST(SkatTableGeometryTest, TheOpponentsRowsFanUpFromAboveTheOwnHandAsMirrorImages) {
    RECT rows[2][10];
    SkatTableGeometry(Measures(2)).LayOpponents(500, rows);
    // The first card 50 above the hand's top, each next a tenth of the way to 15 higher and a
    // tenth of a quarter of the width less a card further in.
    const int top = 500 - 50 - 45, stepY = (top - 15) / 10, stepX = (800 / 4 - 30) / 10;
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[0][i].top, top - i * stepY);
        EXPECT_EQ(rows[0][i].left, 10 + i * stepX);
        EXPECT_EQ(rows[0][i].right - rows[0][i].left, 30);
        EXPECT_EQ(rows[1][i].top, rows[0][i].top);
        EXPECT_EQ(800 - rows[1][i].right, rows[0][i].left);
        EXPECT_EQ(rows[1][i].bottom - rows[1][i].top, 45);
    }
    EXPECT_GE(rows[0][9].top, 15);
}

TEST(SkatTableGeometryTest, TheSpeechPlacesStand93AboveTheTablesBottomScaledAtSizeZero) {
    for (int size : {0, 2}) {
        SCOPED_TRACE(size);
        RECT speech[2];
        SkatTableGeometry(Measures(size)).LaySpeech(speech);
        const double scale = size == 0 ? 1.1683 : 1.0;
        EXPECT_EQ(speech[0].left, static_cast<int>(215 * scale));
        EXPECT_EQ(speech[0].bottom, 480 - 93);
        EXPECT_EQ(speech[0].bottom - speech[0].top, 80);
        EXPECT_EQ(speech[1].left, speech[0].right + static_cast<int>(70 * scale));
        EXPECT_EQ(speech[1].top, speech[0].top);
    }
}

} // namespace
