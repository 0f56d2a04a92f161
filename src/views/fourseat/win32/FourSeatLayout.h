// Where everything lies at the four-seat table for its size and settings: the own hand in one
// row or two, the trick's four places, the other seats' rows, New Deal and Put Away, the bid
// and the choice box, the play area above the hand, and the seats' plates kept clear of the
// trick in play. The places are written into the table's own rectangles; a line's hooks (the
// visible strip of its cards, its card scale) are asked through the table's sink.
#pragma once

#include <windows.h>

#include "views/fourseat/win32/CardPlaces.h"
#include "views/fourseat/win32/DialogueBoxPlaces.h"

class FourSeatTableSink;
class SeatCardRows;

// The trick place of a seat: seat 0 bottom (2), 1 left (1), 2 top (0), 3 right (3).
int TrickPlaceOfSeat(int seat);

class FourSeatLayout {
  public:
    // ownPlaces and visibleParts: the own hand's rectangles and the parts of them left visible
    // (kMaxHandCards each), trick: the four trick places, rows: the other seats' rows; all the
    // table's, written here.
    FourSeatLayout(FourSeatTableSink& table, RECT* ownPlaces, RECT* visibleParts, RECT* trick,
                   SeatCardRows& rows)
        : table(table), ownPlaces(ownPlaces), visibleParts(visibleParts), trick(trick),
          seatRows(rows) {}
    FourSeatLayout(const FourSeatLayout&) = delete;
    FourSeatLayout& operator=(const FourSeatLayout&) = delete;

    // Where the cards lie at the current table size and settings.
    CardPlaces Places();
    // Lays out the own hand, the trick, New Deal and the other seats' rows; with computeScale
    // the line's card scale is applied and noted.
    void LayoutControls(bool computeScale);
    // The own hand in one row of full-size cards.
    void LayHandInOneRow();
    // Put Away below the play area (above the status bar at the middle size).
    void PlacePutAwayButton();
    // Where Put Away stands when it is shown.
    RECT PutAwayPlace();
    DialogueBoxPlaces BoxPlaces();
    RECT GetBidBoxRect();
    RECT GetChoiceBoxRect();
    // The table above the own hand: the client (else the pane) less two rows of cards.
    RECT GetPlayArea();
    // The own hand from its first card to its last.
    RECT GetHandBounds();
    // The seat's trick place; the rectangle stays as it is for a seat out of range.
    void GetTrickCardRect(RECT* rect, int seat);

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
    FourSeatTableSink& table;
    RECT* ownPlaces;
    RECT* visibleParts;
    RECT* trick;
    SeatCardRows& seatRows;
};
