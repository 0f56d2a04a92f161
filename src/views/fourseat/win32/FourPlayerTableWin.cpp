/*
 * Hands the shared table window what it needs from the pane, and passes clicks and dropped cards
 * back to the pane.
 */
#include "views/fourseat/win32/FourPlayerTableWin.h"

#include "ResourceIds.h"
#include "views/fourseat/win32/FourPlayerTablePane.h"

FourPlayerTableWin::FourPlayerTableWin(FourPlayerTablePane& pane) : TableWin(pane), pane_(pane) {}

void FourPlayerTableWin::ClickTable(int x, int y) {
    pane_.FourPlayerTablePane::HandleClick(x, y, 0);
}

RECT FourPlayerTableWin::HandCardRect(int index) {
    // Places count from 1, so index 1 reads ownCardRects[0]; an index outside 1 to kMaxHandCards
    // gives an empty rectangle before the array is read.
    if (index < 1 || index > kMaxHandCards)
        return RECT{0, 0, 0, 0};
    return pane_.ownCardRects[index - 1];
}

RECT FourPlayerTableWin::TrickArea() {
    RECT trick = pane_.trickPlaces[0];
    for (const RECT& place : pane_.trickPlaces)
        UnionRect(&trick, &trick, &place);
    return trick;
}

bool FourPlayerTableWin::TrickWaits() {
    return pane_.trickWaiting != 0;
}

int FourPlayerTableWin::PutAwayItem() {
    return kPutAwayButton;
}

void FourPlayerTableWin::PlaceCard(int x, int y, int index, int dropped) {
    pane_.PlayCardAt(x, y, index, dropped);
}
