#include <windows.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "views/fourseat/win32/HandPicker.h"

namespace {

// Six places in two rows of three, 10 x 20 each, 1 pixel apart: places 1-3 on top, 4-6 under
// them (place n + 3 lies under place n).
struct TwoRows {
    RECT places[6];
    TwoRows() {
        for (int i = 0; i < 3; ++i) {
            SetRect(&places[i], 11 * i, 0, 11 * i + 10, 20);
            SetRect(&places[i + 3], 11 * i, 21, 11 * i + 10, 41);
        }
    }
};

TEST(HandPicker, TheCardOnTopOfAnOverlapAnswersAndAPlayedPlaceNever) {
    // Three cards overlapping by half: 0-20, 10-30, 20-40.
    const RECT fan[3] = {{0, 0, 20, 30}, {10, 0, 30, 30}, {20, 0, 40, 30}};
    const std::uint8_t full[3] = {5, 6, 7};
    const HandPicker picker(full, fan, 3);
    // Suits right: the last card is drawn last and lies on top.
    EXPECT_EQ(picker.CardAt({15, 10}, false), 2);
    EXPECT_EQ(picker.CardAt({25, 10}, false), 3);
    // Suits left: the first card lies on top.
    EXPECT_EQ(picker.CardAt({15, 10}, true), 1);
    EXPECT_EQ(picker.CardAt({25, 10}, true), 2);
    EXPECT_EQ(picker.CardAt({45, 10}, false), 0);
    // The second card played: the point over its place finds the card beneath.
    const std::uint8_t played[3] = {5, 0, 7};
    EXPECT_EQ(HandPicker(played, fan, 3).CardAt({15, 10}, false), 1);
}

TEST(HandPicker, TheChosenCardIsFoundAtItsFramedPlaceNotAtItsTwins) {
    const TwoRows rows;
    const std::uint8_t cards[6] = {9, 4, 9, 1, 2, 3}; // card 9 twice (a Doppelkopf twin)
    const HandPicker picker(cards, rows.places, 6);
    EXPECT_EQ(picker.PlaceOf(9, rows.places[2]), 3);
    EXPECT_EQ(picker.PlaceOf(9, rows.places[0]), 1);
    EXPECT_EQ(picker.PlaceOf(0, rows.places[0]), -1);
    // Chosen but framed at no place that holds it (played, or the frame moved on).
    EXPECT_EQ(picker.PlaceOf(4, rows.places[0]), 7);
}

TEST(HandPicker, ArrowsWalkTheRowsSkipPlayedPlacesAndWrapOnce) {
    const TwoRows rows;
    const std::uint8_t cards[6] = {1, 0, 3, 4, 5, 0};
    const HandPicker picker(cards, rows.places, 6);
    struct Case {
        int chosen;
        bool otherRow;
        int left, right;
    } cases[] = {
        {3, false, 1, 4},  // the played place 2 is skipped to the left
        {1, false, 5, 3},  // left of the first wraps to the last card held
        {5, false, 4, 1},  // right of the last card held wraps to the first
        {-1, false, 1, 1}, // nothing chosen: the first card either way
        {1, true, 4, 4},   // place 4 lies under place 1
        {5, true, 1, 3},   // over place 5 lies the played place 2: the nearest card that way
        {4, true, 1, 1},   // back up to place 1
    };
    for (const Case& c : cases) {
        EXPECT_EQ(picker.CardLeftOf(c.chosen, c.otherRow), c.left)
            << "from " << c.chosen << (c.otherRow ? " other row" : "");
        EXPECT_EQ(picker.CardRightOf(c.chosen, c.otherRow), c.right)
            << "from " << c.chosen << (c.otherRow ? " other row" : "");
    }
    const std::uint8_t none[6] = {};
    EXPECT_EQ(HandPicker(none, rows.places, 6).CardLeftOf(2, false), 0);
    EXPECT_EQ(HandPicker(none, rows.places, 6).CardRightOf(2, true), 0);
}

} // namespace
