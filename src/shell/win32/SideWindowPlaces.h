// Where a side window opens when its slot has no saved place yet, or when its saved place lies
// outside the main window or over a part of the table the player needs: inside the main window,
// where the player looks, over parts of the table that play can do without for a while (beside
// it where the screen has room and it could not lie over it clear of them), never over the
// trick, a seat's plate with its bids or the table's shown controls, as little as can be over the player's own hand
// or the main window's menu bar, and clear of the side windows already open wherever there is
// room.
#pragma once

#include <windows.h>

#include <vector>

struct SideWindowRoom {
    RECT screen{};                // every window lies inside it
    RECT main{};                  // the main window's part of the screen (empty: none)
    RECT table{};                 // the table window on the screen
    std::vector<RECT> neverCover; // the trick, the shown controls: covered only where no place
                                  // avoids them
    std::vector<RECT> keepClear;  // the hand, the menu bar: covered as little as can be
    std::vector<RECT> avoid;      // the status bar and the hand's panel: covered only where no
                                  // place over the main window clear of the above avoids them
    std::vector<RECT> taken;      // the side windows open now
    std::vector<RECT> otherSeats; // a claimer's cards: the other seats' figures, covered only
                                  // where no place clear of the above avoids them
};

// The top-left corner for a window of the size. Of the places inside the bounds (a window
// larger than them takes their top-left corner), the one that covers the least of the trick and
// the shown controls, then of the keep-clear areas, then of the open side windows, then of the
// status bar and the hand's panel, then of the other seats' figures (a claimer's cards), then
// of the table; of equal ones the highest, then the leftmost. The plates and the Skat auction's
// speech boxes count with the trick. The places tried lie against the edges of the table, the
// bounds, the areas kept clear and the open windows. The bounds are the main window's part of the
// screen where the window fits in it clear of the trick, the plates, the controls and the keep-
// clear areas; else the screen, where that covers less of them than the best place over the
// main window. Where the windows do not all fit around the trick they go over each other rather
// than over it.
POINT FindSideWindowPlace(const SideWindowRoom& room, int width, int height);

// The room as the program has it now: the screen, the main window's part of it (none while
// the main window is minimised), the table window, its trick and the player's hand, the
// main window's caption and menu bar, and the open side windows other than except; for the
// window of slot, a claimer's open cards at the Skat table, the other seats' figures.
SideWindowRoom CurrentSideWindowRoom(HWND except, int slot = -1);

// A window just opened and sized: without a saved place for its slot it goes where
// FindSideWindowPlace puts it; with one, a window that reaches past the screen's edge is moved
// back inside (the saved corner alone was checked before the window had its size).
void PlaceOpenedSideWindow(HWND window, int slot);

// After the table changed its size: every open side window whose place now lies over the trick,
// a plate, a bid, a control or the hand, or outside the main window (beside it only for a window
// that over it could not keep off them) goes where FindSideWindowPlace puts it; the others stay.
void PlaceSideWindowsAgain();
