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
