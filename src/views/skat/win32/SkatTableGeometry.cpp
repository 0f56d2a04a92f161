// The Skat table's places by size and phase.
#include "views/skat/win32/SkatTableGeometry.h"

#include <algorithm>

namespace {

// The full-size row's width by base card size (sizes 0, 1, 2; 3 as 2).
int HandRowWidth(int size) {
    return size == 0 ? 792 : size == 1 ? 636 : 1016;
}

} // namespace

// Only size 0 enlarges. LaySpeech multiplies its horizontal distances by this factor, while the
// card sizes themselves come from the members.
double SkatTableGeometry::CardScale(int size) {
    return size == 0 ? 1.1683 : 1.0;
}

// The inset is the part of the row width that the cards may not use, and CardOverlap takes it off
// before dividing. It depends on the phase first; storyRooms matters only outside kDeal and
// kBidding.
int SkatTableGeometry::HandRowInset() const {
    if (!m.fullSize)
        return 0;
    const bool auction = m.phase == TablePhase::kDeal;
    const bool skat = m.phase == TablePhase::kBidding;
    switch (m.size) {
    case 0:
        return auction ? 195 : skat ? 310 : m.storyRooms ? 90 : 60;
    case 1:
        return auction || skat ? 0 : m.storyRooms ? 80 : 60;
    default:
        return auction ? 175 : skat ? 280 : m.storyRooms ? 60 : 30;
    }
}

// Despite its name this is the distance from one card's left edge to the next, less the one pixel
// LayFullSizeHand adds. At full size, size 0 in kDeal gives (792 - 195) / 10 = 59.
int SkatTableGeometry::CardOverlap() const {
    // Size 1 has a fixed step in these two phases, so the zero inset HandRowInset returns for them
    // never reaches the division below.
    if (m.size == 1 && (m.phase == TablePhase::kDeal || m.phase == TablePhase::kBidding))
        return 44;
    return (HandRowWidth(m.size) - HandRowInset()) / 10;
}

void SkatTableGeometry::LayFullSizeHand(RECT places[10]) const {
    const SIZE card = m.cards[3];
    const int step = CardOverlap() + 1;
    // Bottom-aligned one pixel above the pane's bottom, then moved two pixels down.
    const int top = m.bounds.bottom - 1 - card.cy + 2;
    // With a step of 60 the tenth card starts at 3 + 9 * 60 = 543.
    for (int i = 0, left = 3; i < 10; ++i, left += step)
        SetRect(&places[i], left, top, left + card.cx, top + card.cy);
}

// Two rows of five hang down from playBottom, one pixel apart both ways; index i + 5 lies directly
// under index i.
void SkatTableGeometry::LayHandRows(RECT places[10]) const {
    const SIZE card = m.cards[0];
    const int x = m.size == 0 ? 24 : m.size == 1 ? 1 : 131;
    const int top = m.playBottom;
    for (int i = 0; i < 5; ++i) {
        const int left = x + i * (card.cx + 1);
        SetRect(&places[i], left, top, left + card.cx, top + card.cy);
        SetRect(&places[i + 5], left, top + card.cy + 1, left + card.cx, top + 2 * card.cy + 1);
    }
}

void SkatTableGeometry::LaySkatAndTrick(RECT skat[2], RECT trick[3]) const {
    const SIZE card = m.cards[0];
    const int skatX = m.size == 0 ? 236 : m.size == 1 ? 222 : 340;
    const int skatBottom = m.tableBottom - 3;
    // Only the skat pair shifts left at size 1; the trick below still starts from skatX.
    const int skatLeft = m.size == 1 ? skatX - 15 : skatX;
    SetRect(&skat[0], skatLeft, skatBottom - card.cy, skatLeft + card.cx, skatBottom);
    skat[1] = skat[0];
    OffsetRect(&skat[1], card.cx + 1, 0);

    const int w3 = m.cards[2].cx, h3 = m.cards[2].cy;
    static constexpr int kTrickY[4] = {144, 129, 280, 170};
    const int y = kTrickY[std::clamp(m.size, 0, 3)];
    const int dx = 5 * w3 / 6 + 10;
    // The middle card's top lies y / 8 below the bottom edge of the outer two: at size 0 that is
    // 144 / 8 = 18 pixels.
    const int dy = y / 8 + h3;
    const int dx2 = m.size == 2 ? 5 * w3 / 6 + 7 : dx;
    SetRect(&trick[0], skatX, y, skatX + w3, y + h3);
    SetRect(&trick[1], skatX + dx, y + dy, skatX + dx + w3, y + dy + h3);
    SetRect(&trick[2], skatX + dx + dx2, y, skatX + dx + dx2 + w3, y + h3);
    // kAltMoves has rows for sizes 0 to 2 only, so size 3 must stay out of this lookup and keeps
    // its plain places.
    if (m.altLayout && m.size <= 2) {
        static constexpr int kAltMoves[3][3][2] = {{{10, 0}, {13, 0}, {18, 0}},
                                                   {{-4, -6}, {6, 0}, {16, -6}},
                                                   {{-5, -15}, {23, -5}, {54, -15}}};
        for (int place = 0; place < 3; ++place)
            OffsetRect(&trick[place], kAltMoves[m.size][place][0], kAltMoves[m.size][place][1]);
    }
}

// Two mirrored fans climb from just above the player's own cards, the first stepping right from
// the left edge and the second left from the right edge.
void SkatTableGeometry::LayOpponents(int ownTop, RECT places[2][10]) const {
    const SIZE card = m.cards[1];
    const int top = ownTop - 50 - card.cy;
    // Ten steps plus one card fit in a quarter of the width, so each fan keeps to its own side.
    const int stepX = ((m.bounds.right - m.bounds.left) / 4 - card.cx) / 10;
    // Ten steps would end at about y = 15 and only nine are taken: a top of 215 gives steps of 20
    // and a last card at 35.
    const int stepY = (top - 15) / 10;
    for (int i = 0; i < 10; ++i) {
        const int y = top - i * stepY;
        const int left1 = m.bounds.left + 10 + i * stepX;
        SetRect(&places[0][i], left1, y, left1 + card.cx, y + card.cy);
        const int right2 = m.bounds.right - 10 - i * stepX;
        SetRect(&places[1][i], right2 - card.cx, y, right2, y + card.cy);
    }
}

void SkatTableGeometry::LaySpeech(RECT speech[2]) const {
    const SIZE card = m.cards[0];
    const double scale = CardScale(m.size);
    const int bottom = m.tableBottom - 93;
    // The cast drops the fraction: at size 0, 215 * 1.1683 becomes 251 and the gap of 70 becomes
    // 81.
    const int first = static_cast<int>(215 * scale);
    SetRect(&speech[0], first, bottom - card.cy, first + card.cx, bottom);
    const int second = first + card.cx + static_cast<int>(70 * scale);
    SetRect(&speech[1], second, bottom - card.cy, second + card.cx, bottom);
}

RECT SkatTableGeometry::SkatArea(int handTop) const {
    int right = m.bounds.right - 2, bottom = m.bounds.bottom - 2;
    // At size 1 the area must also end two pixels above the hand, whichever limit is higher on the
    // screen.
    if (m.size == 1)
        bottom = std::min(bottom, handTop - 2);
    int left = right - m.skatArea.cx;
    // At the middle size the area gives up its left strip; its right edge stays inside.
    if (m.size == 0)
        left += 25;
    return {left, bottom - m.skatArea.cy, right, bottom};
}

// The badge is centred between the outer trick cards, those of seats 1 and 2, level with the top
// of seat 1's card.
POINT SkatTableGeometry::BadgePlace(const RECT trick[3], const RECT& strip) {
    const RECT left = TrickPlace(trick, 1), right = TrickPlace(trick, 2);
    // The letters take the strip's room even without the picture.
    const int width = strip.right > strip.left ? strip.right - strip.left : 90;
    const int height = strip.bottom > strip.top ? strip.bottom - strip.top : 17;
    const int x = (left.right + right.left - width) / 2;
    int y = left.top;
    // Between cards closer than the badge is wide it would be painted over by the cards (or
    // over them).
    const RECT at = {x, y, x + width, y + height};
    RECT meet;
    // With card edges at 160 and 220, a 90 wide badge spans 145 to 235 and meets both cards, so it
    // moves to two pixels above the higher one.
    if (IntersectRect(&meet, &at, &left) || IntersectRect(&meet, &at, &right))
        y = std::min(left.top, right.top) - height - 2;
    return {x, y};
}

// Returns how many entries of cards were filled; the rest are left untouched, so callers must read
// no further than the count.
int SkatTableGeometry::CardsBesidePlates(TablePhase phase, bool skatOpen, const RECT trick[3],
                                         const RECT skat[2], RECT cards[3]) {
    if (phase == TablePhase::kPlay) {
        for (int seat = 0; seat < 3; ++seat)
            cards[seat] = TrickPlace(trick, seat);
        return 3;
    }
    if (phase != TablePhase::kBidding || !skatOpen)
        return 0;
    cards[0] = skat[0];
    cards[1] = skat[1];
    return 2;
}

RECT SkatTableGeometry::TrickPlace(const RECT trick[3], int seat) {
    // The trick places hold seats 1, 0, 2.
    static constexpr int kPlaceOfSeat[3] = {1, 0, 2};
    // An unknown seat gets an empty rectangle instead of an index outside the table; seat 0 maps
    // to the lower middle place.
    if (seat < 0 || seat > 2)
        return {0, 0, 0, 0};
    return trick[kPlaceOfSeat[seat]];
}
