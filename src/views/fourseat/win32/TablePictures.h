// The pictures a four-seat table draws its panels on: the closing picture New Deal sits on,
// the bid box, the choice box, the game info and its four small suit marks. They are loaded
// when a table starts (the old ones freed first) and freed with the table.
#pragma once

#include <windows.h>

class TablePictures {
  public:
    TablePictures() = default;
    TablePictures(const TablePictures&) = delete;
    TablePictures& operator=(const TablePictures&) = delete;
    ~TablePictures();

    // Loads every picture from the table's pictures; the caller holds the window's port.
    void Load();
    void Free();

    HBITMAP Closing() const { return closing; }
    HBITMAP BidBox() const { return bidBox; }
    HBITMAP ChoiceBox() const { return choiceBox; }
    HBITMAP GameInfo() const { return gameInfo; }
    // The small game-info mark of a suit (0 to 3); null for any other suit.
    HBITMAP SmallGameInfo(int suit) const;

    // The picture of the box drawn at the point, given where the boxes lie, and that box's
    // rectangle: the choice box first, as it is drawn over the bid box; null off both boxes
    // and on a box without its picture.
    HBITMAP BoxAt(POINT point, const RECT& bidBoxRect, const RECT& choiceBoxRect,
                  RECT* box) const;

    // A picture's size as a rectangle at the origin; empty for none.
    static RECT Bounds(HBITMAP picture);

  private:
    HBITMAP closing = nullptr;   // 1504
    HBITMAP bidBox = nullptr;    // 1506
    HBITMAP choiceBox = nullptr; // 1507
    HBITMAP gameInfo = nullptr;  // 3007
    HBITMAP smallGameInfo[4] = {}; // 3020 to 3023
};
