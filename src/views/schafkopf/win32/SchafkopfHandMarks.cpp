/*
 * Draws two pictures beside a row of cards, loading each on first need and keeping it until
 * destruction. Draw first cuts the cards out of the port's clipping region, then centres the
 * marks, and restores the device context last so that the cut does not affect later drawing.
 */
#include "views/schafkopf/win32/SchafkopfHandMarks.h"

#include "platform/win32/Drawing.h"
#include "platform/win32/Pictures.h"
#include "platform/win32/Ports.h"
#include "platform/win32/Resources.h"
#include "views/schafkopf/win32/SchafkopfTableText.h"

namespace {
constexpr int kLeftMarkPicture = 3210; // the left mark; the right one follows
} // namespace

SchafkopfHandMarks::~SchafkopfHandMarks() {
    for (HBITMAP& picture : pictures)
        if (picture)
            ReleaseResource(picture, kPictureResource);
}

HBITMAP SchafkopfHandMarks::Picture(int side) const {
    return side == 0 || side == 1 ? pictures[side] : nullptr;
}

void SchafkopfHandMarks::Draw(const RECT* cardRects, const std::uint8_t* cards, int count,
                              bool withRight) {
    for (int i = 0; i < 2; ++i)
        if (!pictures[i])
            pictures[i] = SchafkopfText::LoadPicture(kLeftMarkPicture + i);
    // Where the hand's step is narrower than a card, the cards keep their faces.
    HDC dc = GetPortDC();
    const int saved = dc ? SaveDC(dc) : 0;
    // Places with code 0 are not cut out, so a mark may show where a card has gone.
    for (int i = 0; i < count && dc; ++i)
        if (cards[i] >= 1 && cards[i] <= 32)
            ExcludeClipRect(dc, cardRects[i].left, cardRects[i].top, cardRects[i].right,
                            cardRects[i].bottom);
    const RECT& first = cardRects[0];
    const RECT& fourth = cardRects[3];
    const int cardWidth = first.right - first.left;
    const int top = first.top + 10;
    if (HBITMAP left = pictures[0]) {
        RECT at;
        GetPictureBounds(left, &at);
        // The bounds start at the origin, so at.right is the mark's width: a first card at 100 and
        // a mark 40 wide give an offset of 30.
        OffsetRect(&at, (first.left - at.right) / 2, top);
        DrawPicture(left, &at);
    }
    if (HBITMAP right = pictures[1]; right && withRight) {
        RECT at;
        GetPictureBounds(right, &at);
        // With the fourth card ending at 400, cards 70 wide and a mark 40 wide, the mark starts at
        // 415.
        OffsetRect(&at, fourth.right + (cardWidth - at.right) / 2, top);
        DrawPicture(right, &at);
    }
    if (dc)
        RestoreDC(dc, saved);
}
