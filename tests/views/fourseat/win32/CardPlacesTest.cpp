#include <windows.h>
#include <gtest/gtest.h>

#include <string>

#include "views/fourseat/win32/CardPlaces.h"

namespace {

constexpr CardPlaces::CardSize kSets[4] = {{40, 62}, {30, 46}, {57, 88}, {71, 110}};
constexpr RECT kArea = {0, 0, 640, 460};

bool Meet(const RECT& a, const RECT& b) {
    RECT common;
    return IntersectRect(&common, &a, &b) != FALSE;
}

int Width(const RECT& r) {
    return r.right - r.left;
}

// Each half of the hand in its own row, the second half under the first, no two cards on
// each other; a hand of eight starts one card further right than one of twelve.
TEST(CardPlaces, TwoRowsHoldEachHalfOfTheHandUnderTheOther) {
    for (int size : {0, 1, 2}) {
        int firstLeft[13] = {};
        for (int cards : {8, 10, 12}) {
            const std::string what =
                "size " + std::to_string(size) + ", " + std::to_string(cards) + " cards";
            RECT hand[12];
            CardPlaces(size, kArea, kSets, cards).PlaceHandInTwoRows(hand);
            const int half = cards / 2;
            for (int i = 0; i < half; ++i) {
                EXPECT_EQ(Width(hand[i]), 40) << what;
                EXPECT_EQ(hand[i + half].left, hand[i].left) << what;
                EXPECT_EQ(hand[i + half].top, hand[i].bottom + 1) << what;
                if (i > 0) {
                    EXPECT_FALSE(Meet(hand[i - 1], hand[i])) << what << " place " << i;
                }
            }
            for (int i = cards; i < 12; ++i)
                EXPECT_TRUE(IsRectEmpty(&hand[i])) << what << " place " << i;
            firstLeft[cards] = hand[0].left;
        }
        EXPECT_EQ(firstLeft[8], firstLeft[12] + 40) << "size " << size;
        EXPECT_EQ(firstLeft[10], firstLeft[12]) << "size " << size;
    }
}

TEST(CardPlaces, OneRowOverlapsByTheVisibleStripAndEndsOnTheArea) {
    RECT hand[12];
    CardPlaces(1, kArea, kSets, 10).PlaceHandInOneRow(hand, 24, false);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(Width(hand[i]), 71);
        EXPECT_EQ(hand[i].bottom, kArea.bottom);
        if (i > 0) {
            EXPECT_EQ(hand[i].left - hand[i - 1].left, 25);
        }
    }
    EXPECT_TRUE(IsRectEmpty(&hand[10]));
    EXPECT_TRUE(IsRectEmpty(&hand[11]));
    RECT doppelkopf[12];
    CardPlaces(1, kArea, kSets, 12).PlaceHandInOneRow(doppelkopf, 24, true);
    EXPECT_LT(doppelkopf[0].left, hand[0].left);
    EXPECT_LE(doppelkopf[11].right, kArea.right);
}

// The trick's diamond: four whole trick cards, none on another, top over bottom and left of
// right, at every size.
TEST(CardPlaces, TheTrickIsADiamondOfFourSeparatePlaces) {
    for (int size : {0, 1, 2}) {
        RECT places[4];
        CardPlaces(size, kArea, kSets, 8).PlaceTrick(places);
        for (int a = 0; a < 4; ++a) {
            EXPECT_EQ(Width(places[a]), 57) << "size " << size;
            for (int b = a + 1; b < 4; ++b)
                EXPECT_FALSE(Meet(places[a], places[b])) << "size " << size << " " << a << b;
        }
        EXPECT_LT(places[0].bottom, places[2].top) << "size " << size;
        EXPECT_LT(places[1].right, places[3].left) << "size " << size;
        EXPECT_LT(places[1].left, places[0].left) << "size " << size;
        EXPECT_GT(places[3].right, places[0].right) << "size " << size;
    }
}

// Seat 1 climbs from the lower left, seat 3 is its mirror on the right, seat 2 runs along the
// top; every row stays above the own hand's two rows.
TEST(CardPlaces, OpponentRowsMirrorEachOtherAboveTheOwnHand) {
    for (int size : {0, 1, 2}) {
        const CardPlaces places(size, kArea, kSets, 8);
        RECT rows[3][12];
        for (int seat = 1; seat <= 3; ++seat)
            places.PlaceOpponentRow(seat, rows[seat - 1]);
        const int ownTop = kArea.bottom - 2 * 62;
        for (int i = 0; i < 12; ++i) {
            EXPECT_EQ(rows[0][i].left - kArea.left, kArea.right - rows[2][i].right) << i;
            EXPECT_EQ(rows[0][i].top, rows[2][i].top) << i;
            EXPECT_EQ(rows[1][i].top, 30) << i;
            EXPECT_LT(rows[0][i].bottom, ownTop) << i;
            if (i > 0) {
                EXPECT_GT(rows[0][i].left, rows[0][i - 1].left) << i;
                EXPECT_LT(rows[0][i].top, rows[0][i - 1].top) << i;
                EXPECT_GT(rows[1][i].left, rows[1][i - 1].left) << i;
            }
        }
    }
}

} // namespace
