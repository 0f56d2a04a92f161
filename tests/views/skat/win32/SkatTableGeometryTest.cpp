// The Skat table's places that the pane tests do not reach through a running table: the skat
// area at the lower right (25 pixels narrower at the small table's size 0, above the own hand
// at the middle size 1), the opponents' rows of the alternative layout fanning from 50 pixels
// above the own hand up to the top, mirror images of each other, and the speech rectangles.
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
