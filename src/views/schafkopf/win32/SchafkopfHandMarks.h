// The two marks beside the own hand at the Schafkopf table (pictures 3210 and 3211): the left
// one centred between the window's edge and the first card, the right one centred on a card's
// width after the fourth card, both 10 pixels below the cards' top. They lie beside the cards,
// never over one. The marks keep their pictures, loaded on first use.
#pragma once

#include <windows.h>

#include <cstdint>

class SchafkopfHandMarks {
  public:
    SchafkopfHandMarks() = default;
    SchafkopfHandMarks(const SchafkopfHandMarks&) = delete;
    SchafkopfHandMarks& operator=(const SchafkopfHandMarks&) = delete;
    ~SchafkopfHandMarks();

    // Draws into the current port beside the hand: cardRects and cards (0: no card there) of
    // count places, at least four; withRight false leaves the right mark's place alone.
    void Draw(const RECT* cardRects, const std::uint8_t* cards, int count, bool withRight);
    // The left (0) or right (1) mark's picture; null before the first drawing.
    HBITMAP Picture(int side) const;

  private:
    HBITMAP pictures[2] = {};
};
