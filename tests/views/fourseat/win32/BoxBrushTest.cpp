#include <windows.h>
#include <gtest/gtest.h>

#include "views/fourseat/win32/BoxBrush.h"

namespace {

COLORREF BoxBrushColour(HBRUSH brush) {
    LOGBRUSH look = {};
    GetObject(brush, sizeof look, &look);
    return look.lbColor;
}

// A box picture red on its left half and blue on its right, drawn at (100, 50): a control's
// middle is looked up in the picture relative to the box, the brush is kept while the colour
// stays and made anew when it changes, and the control's text is drawn transparent.
TEST(BoxBrushTest, TakesThePicturesColourUnderTheControlsMiddle) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP picture = CreateCompatibleBitmap(screen, 20, 10);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, picture);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0)), blue = CreateSolidBrush(RGB(0, 0, 255));
    const RECT left = {0, 0, 10, 10}, right = {10, 0, 20, 10};
    FillRect(dc, &left, red);
    FillRect(dc, &right, blue);
    SelectObject(dc, old);
    {
        BoxBrush boxBrush;
        const RECT box = {100, 50, 120, 60};
        SetBkMode(dc, OPAQUE);
        HBRUSH first = boxBrush.For(dc, picture, box, {102, 55});
        EXPECT_EQ(BoxBrushColour(first), RGB(255, 0, 0));
        EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
        EXPECT_EQ(boxBrush.For(dc, picture, box, {109, 59}), first);
        EXPECT_EQ(BoxBrushColour(boxBrush.For(dc, picture, box, {110, 50})), RGB(0, 0, 255));
        EXPECT_EQ(BoxBrushColour(boxBrush.For(dc, picture, box, {119, 50})), RGB(0, 0, 255));
    }
    DeleteObject(red);
    DeleteObject(blue);
    DeleteObject(picture);
    DeleteDC(dc);
}

} // namespace
