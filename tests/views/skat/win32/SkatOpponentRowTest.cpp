// An opponent's row at the alternative table layout: the cards held fill the row's last places
// in the row's order, the emptied places take the cloth, and the faces show only when the hand
// lies open.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "views/skat/win32/SkatOpponentRow.h"

namespace {

TEST(SkatOpponentRowTest, TheCardsHeldFillTheLastPlacesAndTheRestShowsCloth) {
    RECT places[10];
    for (int i = 0; i < 10; ++i)
        places[i] = {i * 10, 0, i * 10 + 40, 60};
    // Seven cards held, the row's gaps where the sorting left them.
    const std::uint8_t cards[10] = {0, 5, 9, 0, 12, 17, 0, 20, 25, 31};
    for (bool open : {false, true}) {
        SCOPED_TRACE(open);
        const SkatOpponentRow row(places, cards, 7, open);
        const int expected[10] = {-1, 3, 4, -1, 5, 6, -1, 7, 8, 9};
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(row.PlaceOf(i), expected[i]) << i;
        std::vector<int> cloth;
        std::vector<std::pair<int, int>> drawn; // face, place's left
        row.Draw(
            [&](const RECT& place) { cloth.push_back(place.left); },
            [&](std::int16_t face, const RECT& place) { drawn.emplace_back(face, place.left); });
        EXPECT_EQ(cloth, (std::vector<int>{0, 10, 20}));
        ASSERT_EQ(drawn.size(), 7u);
        EXPECT_EQ(drawn.front(), std::make_pair(open ? 31 : 33, 90));
        EXPECT_EQ(drawn.back(), std::make_pair(open ? 5 : 33, 30));
    }
    // A hand counted smaller than its row (a card in the trick): the first cards find no place.
    const SkatOpponentRow row(places, cards, 5, false);
    EXPECT_EQ(row.PlaceOf(2), -1);
    EXPECT_EQ(row.PlaceOf(4), 5);
}

} // namespace
