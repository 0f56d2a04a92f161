// Where the Skat table's controls stand when the window is wider than the dialog template
// needs: Take Skat and Hand at the right, the auction's buttons and bid list in a row right of
// the own hand above the status bar and clear of the seats' plates, the declaration block (game
// list, announcements, Play and Declare Hand) in the skat area clear of every card, Put Away above
// the status bar clear of the trick and the opponents' rows, and Continue on the closing picture.
#pragma once

#include <windows.h>

// What the controls keep clear of and where they go.
struct SkatControlSurroundings {
    RECT bounds = {};    // the pane's
    RECT client = {};    // the table window's client area
    RECT statusBar = {}; // empty when there is none
    RECT skatArea = {};
    RECT closing = {}; // the closing picture's place
    int tableSize = 0;
    int lift = 0; // the auction's row is lifted by this over a reduced taskbar
    RECT hand[10] = {};
    RECT skat[2] = {};
    RECT trick[3] = {};
    RECT opponents[20] = {}; // seat 1's row, then seat 2's
    RECT plates[3] = {};     // the seats' name plates, which carry their bids in the auction
};

class SkatControlPlacement {
  public:
    SkatControlPlacement(HWND table, const SkatControlSurroundings& around)
        : table(table), around(around) {}
    // Moves every control to its place.
    void Place() const;

  private:
    RECT ItemRect(int id) const;
    void Move(int id, int x, int y) const;
    void PlaceAuctionRow(int x, int bottom) const;
    void PlaceDeclarationControls() const;
    void PlacePutAway() const;

    HWND table;
    const SkatControlSurroundings& around;
};
