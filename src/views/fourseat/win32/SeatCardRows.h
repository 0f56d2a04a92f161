// The card rows of the three other seats on the four-seat table's second layout: seat 1's row
// climbs from the lower left, seat 3's mirrors it on the right and seat 2's runs along the top.
// A row shows the backs of the cards a seat holds, or their faces while its cards are open.
#pragma once

#include <windows.h>

#include <cstdint>

class CardPlaces;
class HandCanvas;

class SeatCardRows {
  public:
    static constexpr int kPlaces = 12;

    // The rows where the table's card places put them.
    void Layout(const CardPlaces& table);
    // A card place of seat 1 to 3.
    const RECT& Place(int seat, int index) const { return places[seat - 1][index]; }
    // The seat's row: the background again under the last place of the first row when the
    // seat holds fewer than twelve cards, then the cards from the last place to the first.
    void Draw(HandCanvas& canvas, int seat, const std::uint8_t cards[kPlaces], int held, bool open,
              HBITMAP background) const;

  private:
    RECT places[3][kPlaces] = {};
};
