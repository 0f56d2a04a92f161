// Where everything lies at the four-seat table for its size and settings: the own hand in one
// row or two, the trick's four places, the other seats' rows, New Deal and Put Away, the bid
// and the choice box, the play area above the hand, and the seats' plates kept clear of the
// trick in play. The places are written into the table's own rectangles; a line's hooks (the
// visible strip of its cards, its card scale) are asked through the table.
#pragma once

#include <windows.h>

#include "views/fourseat/win32/CardPlaces.h"
#include "views/fourseat/win32/DialogueBoxPlaces.h"

class FourPlayerTablePane;

class FourSeatLayout {
  public:
    explicit FourSeatLayout(FourPlayerTablePane& table) : pane(table) {}
    FourSeatLayout(const FourSeatLayout&) = delete;
    FourSeatLayout& operator=(const FourSeatLayout&) = delete;

    // Where the cards lie at the current table size and settings.
    CardPlaces Places();
    // Lays out the own hand, the trick, New Deal and the other seats' rows; with computeScale
    // the line's card scale is applied and noted.
    void LayOut(bool computeScale);
    // The own hand in one row of full-size cards.
    void LayHandInOneRow();
    // Put Away below the play area (above the status bar at the middle size).
    void PlacePutAway();
    // Where Put Away stands when it is shown.
    RECT PutAwayPlace();
    DialogueBoxPlaces BoxPlaces();
    RECT BidBox();
    RECT ChoiceBox();
    // The table above the own hand: the client (else the pane) less two rows of cards.
    RECT PlayArea();
    // The own hand from its first card to its last.
    RECT HandBounds();
    // The seat's trick place; the rectangle stays as it is for a seat out of range.
    void TrickCardRect(int seat, RECT* rect);
    // A table element's place; in play a plate that meets a trick place moves clear of it.
    void ElementRect(int element, RECT* rect);

    // The cards' scale and the width of the side column at a table size (0 small, 1 middle,
    // 2 large).
    static double CardScale(int tableSize);
    static int SideColumnWidth(int tableSize);
    // The play area within the room given: its bottom rises by two rows of cards of the height
    // and two pixels.
    static RECT PlayAreaIn(RECT room, int cardHeight);

  private:
    // The area the hand and the card rows are laid out in (the pane, bottom from the window).
    RECT HandArea();
    // The area in whose bottom right corner Put Away stands.
    RECT PutAwayArea();
    FourPlayerTablePane& pane;
};
