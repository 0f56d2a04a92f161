/*
 * Keeps the card rectangles of seats 1 to 3 and paints a row from them. Layout has to fill the
 * rectangles before Draw uses them. Seats count from 1 and the array from 0, so seat 3's row is
 * places[2].
 */
#include "views/fourseat/win32/SeatCardRows.h"

#include <algorithm>

#include "platform/win32/Ports.h"
#include "views/fourseat/win32/CardPlaces.h"
#include "views/fourseat/win32/OwnHandPainter.h"

namespace {

constexpr int kBack = 33;

// Copies the background picture's part under the rectangle into the port.
void RestoreBackground(HBITMAP background, const RECT& rect) {
    HDC dc = GetPortDC();
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, background);
    BitBlt(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, source,
           rect.left, rect.top, SRCCOPY);
    // The bitmap must leave the memory DC before that is deleted, since GDI lets a bitmap be
    // selected into only one DC at a time.
    SelectObject(source, old);
    DeleteDC(source);
}

} // namespace

void SeatCardRows::Layout(const CardPlaces& table) {
    for (int seat = 1; seat <= 3; ++seat)
        table.PlaceOpponentRow(seat, places[seat - 1]);
}

void SeatCardRows::Draw(HandCanvas& canvas, int seat, const std::uint8_t cards[kPlaces], int held,
                        bool open, HBITMAP background) const {
    if (seat < 1 || seat > 3)
        return;
    if (held < kPlaces && background)
        RestoreBackground(background, places[0][kPlaces - 1]);
    // The lowest index is painted last and so lies on top where places overlap; a 0 entry leaves
    // its place bare.
    for (int i = kPlaces - 1; i >= 0; --i)
        if (cards[i])
            canvas.DrawFace(open ? cards[i] : kBack, places[seat - 1][i]);
}
