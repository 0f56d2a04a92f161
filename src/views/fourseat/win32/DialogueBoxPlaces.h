// Where the four-seat table puts the boxes of its dialogue before the first card: the bid box
// and the choice box, each in the bottom right corner of its area, 2 pixels in from its right
// and 2 above the status bar. The area is the play area, or on the large tables (size 2 and up)
// the whole window where the own hand leaves room for it beside its rows: not beside the twelve
// Doppelkopf cards, and not for the bid box beside a row of full-size cards; the choice box
// keeps the play area beside Schafkopf's full-size row on the large table only.
#pragma once

#include <windows.h>

#include "platform/GameKind.h"

class DialogueBoxPlaces {
  public:
    struct Table {
        int size = 0; // the table size
        bool fullSizeOwn = false;
        GameKind game = GameKind::kDoppelkopf;
        RECT playArea = {0, 0, 0, 0};
        RECT client = {0, 0, 0, 0}; // the window's client area
        int barHeight = 0;          // the status bar's
    };
    explicit DialogueBoxPlaces(const Table& table);

    // The box of a picture of the given bounds (its right and bottom are its size).
    RECT BidBox(const RECT& picture) const;
    RECT ChoiceBox(const RECT& picture) const;

  private:
    RECT Place(const RECT& area, const RECT& picture) const;
    Table table;
};
