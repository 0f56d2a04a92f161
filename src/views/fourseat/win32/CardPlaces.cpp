/*
 * Computes card rectangles from the table size, the hand area and four card sizes, and keeps no
 * result itself. Each method fills the span its caller passes and stays inside that span's length.
 * The own hand is measured up from the area's bottom, and the opponents' rows are measured from
 * the top of the two-row hand.
 */
#include "views/fourseat/win32/CardPlaces.h"

#include <algorithm>

CardPlaces::CardPlaces(int tableSize, const RECT& handArea, const CardSize (&sets)[4],
                       int cardsPerHand)
    : size(tableSize), area(handArea), half(sets[0]), back(sets[1]), trick(sets[2]), full(sets[3]),
      cards(cardsPerHand) {}

void CardPlaces::PlaceHandInTwoRows(std::span<RECT> hand) const {
    const int w = half.width, h = half.height, n = cards;
    const int x = size == 0 ? 36 : size == 1 ? 0 : 128;
    int left = x + 1;
    const int top = area.bottom - 2 * h;
    // With 8 cards 40 wide on the medium table, the row starts at 1 + 40 = 41 instead of 1.
    if (n <= 8)
        left += w;
    for (RECT& place : hand)
        SetRectEmpty(&place);
    // Card i and card i + n / 2 share a column: of 12 cards, 0 lies above 6. With an odd count the
    // last card gets no place and stays empty.
    for (int i = 0; i < n / 2 && i + n / 2 < static_cast<int>(hand.size()); ++i) {
        SetRect(&hand[i], left, top, left + w, top + h);
        SetRect(&hand[i + n / 2], left, top + h + 1, left + w, top + 2 * h + 1);
        left += w + 1;
    }
}

void CardPlaces::PlaceHandInOneRow(std::span<RECT> hand, int visibleWidth, bool doppelkopf) const {
    int left = size == 0 ? 5 : size == 1 ? 3 : 10;
    if (doppelkopf && size >= 1)
        left = 2;
    const int step = visibleWidth + 1;
    // Bottom one pixel above the area's bottom, then moved one pixel down.
    const int top = area.bottom - 1 - full.height + 1;
    for (int i = 0; i < static_cast<int>(hand.size()); ++i) {
        if (i < cards) {
            SetRect(&hand[i], left, top, left + full.width, top + full.height);
        } else {
            SetRectEmpty(&hand[i]);
        }
        left += step;
    }
}

void CardPlaces::PlaceTrick(std::span<RECT, 4> places) const {
    static constexpr int kOrigins[4][2] = {{188, 144}, {192, 129}, {285, 280}, {340, 170}};
    const int* origin = kOrigins[std::clamp(size, 0, 3)];
    const int x = origin[0], y = origin[1];
    // For 70 by 100 cards dx is 110 and dy is 65. On the medium table the top card then lies at
    // 302, 129, the left one at 212, 194, the right one at 392, 194 and the bottom one at 302,
    // 259.
    const int dx = 3 * trick.width / 2 + 5;
    const int dy = (trick.height + 30) / 2;
    const int k = size == 0 ? -2 : 0;
    const POINT corners[4] = {
        {x + dx, y}, {x + 20 + k, y + dy}, {x + dx + k, y + 2 * dy}, {x + 2 * dx - 20 + k, y + dy}};
    for (int place = 0; place < 4; ++place)
        SetRect(&places[place], corners[place].x, corners[place].y, corners[place].x + trick.width,
                corners[place].y + trick.height);
}

void CardPlaces::PlaceOpponentRow(int seat, std::span<RECT> row) const {
    // At least 1, because the steps below divide by it.
    const int n = std::max(cards, 1);
    const int w2 = back.width, h2 = back.height;
    const int width = area.right - area.left;
    const int own = area.bottom - 2 * half.height - 2;
    const int top1 = own - 30 - h2;
    const int stepX = (width / 6 - 10 - w2) / n;
    const int stepY = (top1 - 50) / n;
    const int f = size == 0 ? 135 : size == 1 ? 120 : 165;
    // Medium table, width 800, backs 40 wide, 12 cards: (800 - 240 - 20) / 12 = 45 pixels from
    // card to card.
    const int stepX2 = (width - 2 * f - w2 / 2) / n;
    for (int i = 0; i < static_cast<int>(row.size()); ++i) {
        const int top = top1 - i * stepY;
        if (seat == 1) {
            const int left = 10 + i * stepX;
            SetRect(&row[i], left, top, left + w2, top + h2);
        } else if (seat == 2) {
            const int left = f + i * stepX2;
            SetRect(&row[i], left, 30, left + w2, 30 + h2);
        } else {
            const int right = area.right - 10 - i * stepX;
            SetRect(&row[i], right - w2, top, right, top + h2);
        }
    }
}
