// The human's own hand at the bottom of a four-seat table: in which order its cards are drawn,
// which part of each card shows when full-size cards lie over one another, where the cloth of a
// played card's place shows again, and the frame of the chosen card. The table lays the places
// out; the painter draws into them through the table's canvas.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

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

// How the hand lies: full size, each card under the next drawn keeps a strip of `strip`
// pixels; else every card has its own place. Suits left: drawn right to left.
struct OwnHandLook {
    bool fullSize = false;
    bool suitsLeft = false;
    int strip = 0;
};

// One place of the hand, in drawing order: the part that shows and, for a place without a card
// in a full-size hand, the cloth drawn again (empty: none, or the whole place for a two-row hand).
struct OwnCardStep {
    int index = 0;
    RECT visible = {0, 0, 0, 0};
    RECT cloth = {0, 0, 0, 0};
};

class OwnHandPainter {
  public:
    // The table's places of the hand and the parts of them that show (the painter keeps the
    // latter up to date as it draws).
    OwnHandPainter(const RECT* places, RECT* visible, int capacity);

    // The order the places are drawn in and what of each shows, by the cards held (0: none).
    std::vector<OwnCardStep> Plan(const std::uint8_t* cards, int count,
                                  const OwnHandLook& look) const;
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
