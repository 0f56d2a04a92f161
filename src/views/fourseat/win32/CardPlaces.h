// Where the four-seat table lays its cards at a table size (0 small, 1 medium, 2 large): the
// own hand in two rows of half-size cards or in one row of full-size ones, the trick's diamond
// of four places and the three opponents' rows of backs. Plain arithmetic over the sizes of the
// card sets and the area the hand is laid out in; the table keeps the places it is given.
#pragma once

#include <windows.h>

#include <span>

class CardPlaces {
  public:
    struct CardSize {
        int width = 0;
        int height = 0;
    };
    // sets: the card sets' sizes, 0 the own hand's half-size cards, 1 the opponents' backs,
    // 2 the trick's cards, 3 the own hand's full-size cards. handArea: the pane's area the
    // hand's lowest row ends on.
    CardPlaces(int tableSize, const RECT& handArea, const CardSize (&sets)[4], int cardsPerHand);

    // The hand's first half in the upper row, the second half under it; a hand of up to eight
    // cards starts one card further right. The places past the hand are emptied.
    void PlaceHandInTwoRows(std::span<RECT> hand) const;
    // One row of full-size cards overlapping by visibleWidth; the twelve Doppelkopf cards start
    // at the left edge on the medium and large tables.
    void PlaceHandInOneRow(std::span<RECT> hand, int visibleWidth, bool doppelkopf) const;
    // The trick's places: 0 top, 1 left, 2 bottom, 3 right.
    void PlaceTrick(std::span<RECT, 4> places) const;
    // The backs of seat 1 (climbing from the lower left), seat 2 (along the top) and seat 3
    // (mirroring seat 1 on the right), one place per card a hand can hold.
    void PlaceOpponentRow(int seat, std::span<RECT> row) const;
    int FullCardWidth() const { return full.width; }

  private:
    int size;
    RECT area;
    CardSize half, back, trick, full;
    int cards;
};
