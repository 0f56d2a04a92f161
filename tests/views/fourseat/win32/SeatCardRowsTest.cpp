#include <windows.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "views/fourseat/win32/CardPlaces.h"
#include "views/fourseat/win32/OwnHandPainter.h"
#include "views/fourseat/win32/SeatCardRows.h"

namespace {

// The rows of a hand area whose own hand's half-size cards are ownHeight high, the backs
// width x height, cardsPerHand cards a hand.
void LayOut(SeatCardRows& rows, const RECT& area, int ownHeight, int width, int height,
            int cardsPerHand, int size) {
    const CardPlaces::CardSize sets[4] = {{40, ownHeight}, {width, height}, {40, 60}, {60, 90}};
    rows.Layout(CardPlaces(size, area, sets, cardsPerHand));
}

// The faces drawn and the left edges of their places, in drawing order.
struct RowFaceLog : HandCanvas {
    std::vector<std::pair<int, int>> faces;
    void DrawFace(int card, const RECT& place) override { faces.push_back({card, place.left}); }
    void DrawCard(int, const RECT&) override {}
    void DrawCloth(const RECT&) override {}
};

// The rows of a 640 x 480 hand area with eight cards a hand, at the three table sizes: seat 1
// climbs to the right from the lower left, seat 3 is its mirror image, seat 2 runs to the right
// along the top; every place has the card's size, lies in the area and above the own hand.
TEST(SeatCardRowsTest, SideRowsMirrorEachOtherAndAllRowsClearTheOwnHand) {
    const RECT area = {0, 0, 640, 480};
    const int ownHeight = 60, width = 30, height = 45;
    for (int size : {0, 1, 2}) {
        SCOPED_TRACE(size);
        SeatCardRows rows;
        LayOut(rows, area, ownHeight, width, height, 8, size);
        for (int i = 0; i < 8; ++i) {
            SCOPED_TRACE(i);
            for (int seat = 1; seat <= 3; ++seat) {
                const RECT& place = rows.Place(seat, i);
                EXPECT_EQ(place.right - place.left, width);
                EXPECT_EQ(place.bottom - place.top, height);
                EXPECT_GE(place.left, area.left);
                EXPECT_LE(place.right, area.right);
                EXPECT_GE(place.top, area.top);
                EXPECT_LE(place.bottom, area.bottom - 2 * ownHeight - 2);
            }
            EXPECT_EQ(rows.Place(1, i).left + rows.Place(3, i).right, area.right);
            EXPECT_EQ(rows.Place(1, i).top, rows.Place(3, i).top);
            EXPECT_EQ(rows.Place(2, i).top, 30);
            if (i > 0) {
                EXPECT_GE(rows.Place(1, i).left, rows.Place(1, i - 1).left);
                EXPECT_LT(rows.Place(1, i).top, rows.Place(1, i - 1).top);
                EXPECT_GT(rows.Place(2, i).left, rows.Place(2, i - 1).left);
            }
        }
        // Seat 2's row stays between the side rows' first places.
        EXPECT_GT(rows.Place(2, 0).left, rows.Place(1, 0).right);
        EXPECT_LT(rows.Place(2, 7).right, rows.Place(3, 0).left);
    }
}

// A seat's row shows a card at each place it holds one, from the last place to the first so
// that the first lies on top: backs while its cards are hidden, the faces while they are open.
TEST(SeatCardRowsTest, RowShowsBacksOrFacesOfTheHeldCardsLastPlaceFirst) {
    SeatCardRows rows;
    LayOut(rows, {0, 0, 640, 480}, 60, 30, 45, 8, 1);
    std::uint8_t cards[SeatCardRows::kPlaces] = {3, 0, 5, 9};
    const int at0 = rows.Place(2, 0).left, at2 = rows.Place(2, 2).left, at3 = rows.Place(2, 3).left;
    RowFaceLog hidden;
    rows.Draw(hidden, 2, cards, 3, false, nullptr);
    const std::vector<std::pair<int, int>> backs = {{33, at3}, {33, at2}, {33, at0}};
    EXPECT_EQ(hidden.faces, backs);
    RowFaceLog open;
    rows.Draw(open, 2, cards, 3, true, nullptr);
    const std::vector<std::pair<int, int>> faces = {{9, at3}, {5, at2}, {3, at0}};
    EXPECT_EQ(open.faces, faces);
    RowFaceLog human;
    rows.Draw(human, 0, cards, 3, true, nullptr);
    EXPECT_TRUE(human.faces.empty()) << "the human's hand has no row here";
}

} // namespace
