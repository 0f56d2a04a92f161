/*
 * Turns a point or an arrow key into a place of the hand, handed out as index plus one. PlaceOf
 * yields the number that the two arrow walkers take; they scan from there to the end of the hand
 * and, finding no card, scan all of it again from the opposite end.
 */
#include "views/fourseat/win32/HandPicker.h"

#include <algorithm>

HandPicker::HandPicker(std::span<const std::uint8_t> handCards, std::span<const RECT> cardPlaces,
                       int cardCount)
    : cards(handCards), places(cardPlaces),
      count(std::clamp<int>(cardCount, 0,
                            static_cast<int>(std::min(handCards.size(), cardPlaces.size())))) {}

bool HandPicker::HoldsCard(int index) const {
    return cards[index] >= 1 && cards[index] <= 32;
}

int HandPicker::CardAt(POINT point, bool suitsLeft) const {
    for (int step = 0; step < count; ++step) {
        const int i = suitsLeft ? step : count - 1 - step;
        if (cards[i] && PtInRect(&places[i], point))
            return i + 1;
    }
    return 0;
}

int HandPicker::PlaceOf(int card, const RECT& frame) const {
    if (card <= 0)
        return -1;
    for (int i = 0; i < count; ++i)
        if (cards[i] == card && EqualRect(&places[i], &frame))
            return i + 1;
    return count + 1;
}

int HandPicker::CardLeftOf(int chosen, bool otherRow) const {
    const int n = count;
    if (n == 0)
        return 0;
    int b = chosen == -1 ? 2 : chosen;
    // Aims one place past the target, because the scan starts at index b - 2: with 10 places,
    // place 3 gives (5 + 3) % 10 + 1 = 9, so index 7, place 8.
    if (otherRow)
        b = (n / 2 + b) % n + 1;
    for (int i = std::min(b - 2, n - 1); i >= 0; --i)
        if (HoldsCard(i))
            return i + 1;
    for (int i = n - 1; i >= 0; --i)
        if (HoldsCard(i))
            return i + 1;
    return 0;
}

int HandPicker::CardRightOf(int chosen, bool otherRow) const {
    const int n = count;
    if (n == 0)
        return 0;
    int b = 0;
    if (chosen != -1) {
        // The scan to the right starts at index b itself: place 3 of 10 gives (5 + 3 - 2) % 10 + 1
        // = 7, again place 8.
        b = otherRow ? (n / 2 + chosen - 2) % n + 1 : chosen;
    } else if (otherRow) {
        b = n / 2;
    }
    for (int i = std::max(b, 0); i < n; ++i)
        if (HoldsCard(i))
            return i + 1;
    for (int i = 0; i < n; ++i)
        if (HoldsCard(i))
            return i + 1;
    return 0;
}
