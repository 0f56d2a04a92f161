// A gauge frame of the tests' own: a plain bitmap of the frame picture's size (26 x 134, so the
// bars are 120 pixels high) in one colour, for a gauge pane to draw without the figure library.
#pragma once

#include <windows.h>

#include "story/win32/GaugePane.h"

inline constexpr COLORREF kTestFrameColour = RGB(40, 50, 60);

// A plain bitmap of one colour.
inline HBITMAP MakePlainBitmap(int width, int height, COLORREF colour) {
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    const RECT all = {0, 0, width, height};
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    SelectObject(dc, previous);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return bitmap;
}

inline HBITMAP MakeGaugeFrame(int width = 26, int height = 134) {
    return MakePlainBitmap(width, height, kTestFrameColour);
}

// Gives the pane the test's frame in place of whatever picture it loaded; the pane owns it.
inline void UseTestGaugeFrame(GaugePane& gauges) {
    if (gauges.picture)
        DeleteObject(gauges.picture);
    gauges.picture = MakeGaugeFrame();
}
