/*
 * Places and draws the card rows of seats 1 to 3 around the table. Layout must run first, since
 * Draw reads the rectangles it stored.
 */
#include "views/common/win32/SeatCardRows.h"

#include <algorithm>

#include "platform/win32/Ports.h"
#include "views/common/win32/OwnHandPainter.h"

namespace {

constexpr int kBack = 33;

// Copies the background picture's part under the rectangle into the port.
void RestoreBackground(HBITMAP background, const RECT& rect) {
    HDC dc = GetPortDC();
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, background);
    BitBlt(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, source,
           rect.left, rect.top, SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
}

} // namespace

void SeatCardRows::Layout(const RECT& area, int ownHeight, int width, int height, int cardsPerHand,
                          int tableSize) {
    const int n = std::max(cardsPerHand, 1);
    const int areaWidth = area.right - area.left;
    const int own = area.bottom - 2 * ownHeight - 2;
    // Seat 1 climbs from the lower left, seat 3 mirrors it on the right.
    const int top1 = own - 30 - height;
    // The climb uses a sixth of the width. For an area 1200 wide, cards 70 wide and 10 cards, the
    // step is (200 - 10 - 70) / 10 = 12 pixels.
    const int stepX = (areaWidth / 6 - 10 - width) / n;
    const int stepY = (top1 - 50) / n;
    const int f = tableSize == 0 ? 135 : tableSize == 1 ? 120 : 165;
    // Seat 2's row keeps f free on both sides. With the same numbers and f = 135, the step is
    // (1200 - 270 - 35) / 10 = 89.
    const int stepX2 = (areaWidth - 2 * f - width / 2) / n;
    for (int i = 0; i < kPlaces; ++i) {
        const int left1 = 10 + i * stepX, top = top1 - i * stepY;
        SetRect(&places[0][i], left1, top, left1 + width, top + height);
        const int left2 = f + i * stepX2;
        SetRect(&places[1][i], left2, 30, left2 + width, 30 + height);
        const int right3 = area.right - 10 - i * stepX;
        SetRect(&places[2][i], right3 - width, top, right3, top + height);
    }
}

void SeatCardRows::Draw(HandCanvas& canvas, int seat, const std::uint8_t cards[kPlaces], int held,
                        bool open, HBITMAP background) const {
    if (seat < 1 || seat > 3)
        return;
    if (held < kPlaces && background)
        RestoreBackground(background, places[0][kPlaces - 1]);
    // Drawing runs from the last place down, so where cards overlap the lower place lies on top. A
    // 0 marks an empty place and is skipped.
    for (int i = kPlaces - 1; i >= 0; --i)
        if (cards[i])
            canvas.DrawFace(open ? cards[i] : kBack, places[seat - 1][i]);
}
