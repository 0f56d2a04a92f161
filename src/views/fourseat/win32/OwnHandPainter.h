// The human's own hand at the bottom of a four-seat table, drawn as the hand's row plans it
// (OwnHandRow), and the frame of the chosen card. The table lays the places out; the painter
// draws into them through the table's canvas and keeps the part of each that shows.
#pragma once

#include <windows.h>

#include <cstdint>

#include "views/common/win32/OwnHandRow.h"

// What the painter draws with: the card picture, the card as the table shows it (the chosen
// one framed) and the table's cloth.
class HandCanvas {
  public:
    // The card's picture alone, inside the clip set before.
    virtual void DrawFace(int card, const RECT& place) = 0;
    virtual void DrawCard(int card, const RECT& place) = 0;
    virtual void DrawCloth(const RECT& area) = 0;

  protected:
    ~HandCanvas() = default;
};

class OwnHandPainter {
  public:
    // The table's places of the hand and the parts of them that show (the painter keeps the
    // latter up to date as it draws).
    OwnHandPainter(const RECT* places, RECT* visible, int capacity);

    // Draws the hand; the chosen card (selection at selectionRect) gets its frame again.
    // The clip is the client area afterwards (null: as the drawing left it).
    void Draw(HandCanvas& canvas, const std::uint8_t* cards, int count, const OwnHandLook& look,
              int selection, const RECT& selectionRect, const RECT* client);
    // The part that shows of the own card whose place shares the rectangle's outer edge (left,
    // or right with suits left); null off the hand.
    const RECT* VisiblePartAt(const RECT& rect, bool suitsLeft) const;
    // The chosen card's frame: 3 pixels that invert what lies under them (twice: gone).
    static void DrawFrame(const RECT& rect);

  private:
    const RECT* places;
    RECT* visible;
    int capacity;
};
