// The buttons and lists of the four-seat table's window: whether one can be used now (shown and
// enabled), using it as a click does (a button pressed, a check box toggled, a list stepped one
// row), the table's own buttons placed, hidden and moved in groups, and the keyboard handed
// back to the main window when the button that had it goes. What an item does is the table's:
// it is told through the two commands it gives.
#pragma once

#include <windows.h>

#include <functional>

class TableButtons {
  public:
    // press: the table's command for a pressed button (as by a click); change: the table's
    // answer to a check box toggled or a list row chosen.
    TableButtons(HWND window, std::function<void(int)> press, std::function<void(int)> change);

    bool IsActive(int item) const;
    // Each answers whether the item was active and used.
    bool Press(int item) const;
    bool Toggle(int item) const;
    // One row on (up: down the list; a list with no row chosen starts at the first) or back.
    // An active list without rows counts as used.
    bool StepList(int list, bool up) const;

    // Begin, Put Away and New Deal hidden.
    void HideControls() const;
    // New Deal centred on the closing picture, 12 pixels above its bottom.
    void PlaceNewDeal(const RECT& closingPicture) const;
    // Where PlaceNewDeal puts it (empty without the button).
    RECT NewDealPlace(const RECT& closingPicture) const;
    // Put Away shown in the bottom right corner of the area, 2 pixels above its bottom and
    // 3 in from its right.
    void PlacePutAway(const RECT& area) const;
    // Where PlacePutAway puts it (empty without the button).
    RECT PutAwayPlace(const RECT& area) const;
    // Moves a group of items so that the anchor's corner lies at (h, v); right: its top-right
    // corner, else its top-left one. The second: its bottom-left corner at (h, bottom).
    void MoveGroup(const int* items, int count, int anchor, int h, int v, bool right) const;
    void MoveGroupBottomLeft(const int* items, int count, int anchor, int h, int bottom) const;

    // A button takes the keys when clicked and keeps them when it is hidden or disabled, which
    // leaves no window with them: a shown table hands them back to the main window.
    void KeepKeyboard(HWND mainWindow) const;

  private:
    HWND window;
    std::function<void(int)> press;
    std::function<void(int)> change;
};
