#include <windows.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win32/Ports.h"
#include "views/fourseat/win32/OwnHandPainter.h"

namespace {

// Four full-size places 70 wide, one every 20 pixels: a covered card shows a 20-pixel strip.
struct FourHandPlaces {
    RECT places[4] = {
        {10, 300, 80, 400}, {30, 300, 100, 400}, {50, 300, 120, 400}, {70, 300, 140, 400}};
    RECT visible[4] = {};
    OwnHandPainter painter{places, visible, 4};
};

struct ExpectedStep {
    int index, visibleLeft, visibleRight, clothLeft, clothRight; // cloth 0, 0: none
};

void ExpectSteps(const std::vector<OwnCardStep>& steps, const std::vector<ExpectedStep>& expected) {
    ASSERT_EQ(steps.size(), expected.size());
    for (std::size_t k = 0; k < steps.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(steps[k].index, expected[k].index);
        EXPECT_EQ(steps[k].visible.left, expected[k].visibleLeft);
        EXPECT_EQ(steps[k].visible.right, expected[k].visibleRight);
        EXPECT_EQ(steps[k].cloth.left, expected[k].clothLeft);
        EXPECT_EQ(steps[k].cloth.right, expected[k].clothRight);
    }
}

// Suits right the hand is drawn left to right, each card over the one before: a card keeps
// its strip when a card lies on it, and a played card's place shows cloth only beyond the card
// drawn before it.
TEST(OwnHandPainterTest, FullSizeCardsKeepTheirStripsAndThePlayedPlaceShowsCloth) {
    FourHandPlaces hand;
    const OwnHandLook look{true, false, 20};
    const std::uint8_t middlePlayed[4] = {5, 6, 0, 7};
    ExpectSteps(hand.painter.Plan(middlePlayed, 4, look),
                {{0, 10, 30, 0, 0}, {1, 30, 100, 0, 0}, {2, 50, 70, 0, 0}, {3, 70, 140, 0, 0}});
    const std::uint8_t lastPlayed[4] = {5, 6, 7, 0};
    ExpectSteps(hand.painter.Plan(lastPlayed, 4, look),
                {{0, 10, 30, 0, 0}, {1, 30, 50, 0, 0}, {2, 50, 120, 0, 0}, {3, 70, 140, 120, 140}});
}

// Suits left the hand is drawn right to left: the strip is a card's right edge, and the first
// place's cloth ends where the card drawn before it begins.
TEST(OwnHandPainterTest, SuitsLeftDrawsFromTheRightAndMirrorsTheStrips) {
    FourHandPlaces hand;
    const std::uint8_t firstPlayed[4] = {0, 5, 6, 7};
    ExpectSteps(
        hand.painter.Plan(firstPlayed, 4, {true, true, 20}),
        {{3, 120, 140, 0, 0}, {2, 100, 120, 0, 0}, {1, 30, 100, 0, 0}, {0, 10, 80, 10, 30}});
}

// In two rows every card has its own place: nothing is covered, an empty place is cloth, and
// only the places of the hand's count are drawn.
TEST(OwnHandPainterTest, TwoRowHandShowsWholePlaces) {
    FourHandPlaces hand;
    const std::uint8_t cards[4] = {5, 0, 6, 7};
    ExpectSteps(hand.painter.Plan(cards, 3, {false, false, 20}),
                {{0, 10, 80, 0, 0}, {1, 30, 100, 30, 100}, {2, 50, 120, 0, 0}});
}

// A tall card drawn at a place of the hand is clipped to what shows of that place: found by the
// left edge, or the right edge with suits left; a rectangle off the hand has no part.
TEST(OwnHandPainterTest, VisiblePartIsFoundByThePlacesOuterEdge) {
    FourHandPlaces hand;
    for (int i = 0; i < 4; ++i)
        hand.visible[i] = {i, i, i, i};
    EXPECT_EQ(hand.painter.VisiblePartAt({30, 0, 99, 1}, false), &hand.visible[1]);
    EXPECT_EQ(hand.painter.VisiblePartAt({0, 0, 100, 1}, true), &hand.visible[1]);
    EXPECT_EQ(hand.painter.VisiblePartAt({31, 0, 101, 1}, false), nullptr);
}

// The chosen card's frame inverts a band of 3 pixels along the card's edges and nothing inside
// or outside it; drawn a second time it is gone.
TEST(OwnHandPainterTest, FrameInvertsAThreePixelBandAndTwiceIsGone) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP picture = CreateCompatibleBitmap(screen, 20, 20);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, picture);
    const RECT all = {0, 0, 20, 20};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    const COLORREF white = RGB(255, 255, 255), black = RGB(0, 0, 0);
    BeginDrawing(dc);
    OwnHandPainter::DrawFrame({2, 2, 18, 18});
    struct Pixel {
        int x, y;
        COLORREF colour;
    };
    for (const Pixel& p :
         {Pixel{1, 1, white}, Pixel{2, 2, black}, Pixel{4, 10, black}, Pixel{5, 10, white},
          Pixel{10, 4, black}, Pixel{10, 5, white}, Pixel{14, 10, white}, Pixel{15, 10, black},
          Pixel{17, 17, black}, Pixel{10, 14, white}, Pixel{10, 15, black}, Pixel{18, 18, white}}) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        EXPECT_EQ(GetPixel(dc, p.x, p.y), p.colour);
    }
    OwnHandPainter::DrawFrame({2, 2, 18, 18});
    EndDrawing();
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 20; ++y)
            ASSERT_EQ(GetPixel(dc, x, y), white) << x << "," << y;
    SelectObject(dc, old);
    DeleteObject(picture);
    DeleteDC(dc);
}

} // namespace
