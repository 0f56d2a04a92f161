// Which card of the own hand a point or an arrow key picks. The hand is given by place (0 for
// a place played empty) with the rectangles its cards are drawn in; places are counted from 1,
// 0 picks none. The arrow keys walk the places and wrap around once; with two rows of cards
// the up and down keys jump to the card half a hand away, in the other row.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>

// The most cards a four-seat hand holds (Doppelkopf with the full deck).
inline constexpr int kMaxHandCards = 12;

class HandPicker {
  public:
    HandPicker(std::span<const std::uint8_t> cards, std::span<const RECT> places, int count);

    // The card drawn at the point. The card drawn last lies on top and is asked first: the
    // first place when the suits lie on the left, else the last.
    int CardAt(POINT point, bool suitsLeft) const;
    // The place of the chosen card framed in the rectangle (its second copy may lie elsewhere);
    // -1 when no card is chosen, count + 1 when the chosen card lies at no such place.
    int PlaceOf(int card, const RECT& frame) const;
    // From the chosen place (-1 none) the nearest card to its left, or with otherRow the card
    // half a hand on; at the left end the scan goes on from the right end. 0: no card left.
    int CardLeftOf(int chosen, bool otherRow) const;
    // The same to the right, wrapping to the left end.
    int CardRightOf(int chosen, bool otherRow) const;

  private:
    bool HoldsCard(int index) const;

    std::span<const std::uint8_t> cards;
    std::span<const RECT> places;
    int count;
};
