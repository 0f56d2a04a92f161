// Where a side window opens when its slot has no saved place yet: inside the main window,
// where the player looks, over parts of the table that play can do without for a while, never
// over the trick, the player's own hand or the main window's menu bar, and clear of the side
// windows already open wherever there is room.
#pragma once

#include <windows.h>

#include <vector>

struct SideWindowRoom {
    RECT screen;                  // every window lies inside it: the screen or the main window
    RECT table;                   // the table window on the screen
    std::vector<RECT> neverCover; // the trick: covered only where no place avoids it
    std::vector<RECT> keepClear;  // the hand, the menu bar: covered as little as can be
    std::vector<RECT> taken;      // the side windows open now
};

// The top-left corner for a window of the size. Of the places inside the screen (a window
// larger than the screen takes its top-left corner), the one that covers the least of the
// trick, then of the keep-clear areas, then of the open side windows, then of the table; of
// equal ones the highest, then the leftmost. The places tried lie against the edges of the
// table, of the screen, of the areas kept clear and of the open windows. A screen no larger
// than the table has no room beside it: the windows go over the table, and when they do not
// all fit around the trick they go over each other rather than over the trick.
POINT FindSideWindowPlace(const SideWindowRoom& room, int width, int height);

// The room as the program has it now: the main window's part of the screen (the whole screen
// while the main window is minimised), the table window, its trick and the player's hand, the
// main window's caption and menu bar, and the open side windows other than except.
SideWindowRoom CurrentSideWindowRoom(HWND except);

// A window just opened and sized: without a saved place for its slot it goes where
// FindSideWindowPlace puts it; with one, a window that reaches past the screen's edge is moved
// back inside (the saved corner alone was checked before the window had its size).
void PlaceOpenedSideWindow(HWND window, int slot);
