// What the player's keys and clicks stand for at the four-seat table in its phase: between
// games Return deals and "n" presses New Deal; in play Return puts the full trick away or plays
// the chosen card, and the arrow keys choose a card (up and down jump to the other row of a
// half-size hand); a click on a seat's area opens its player box and one on a trick stack the
// last trick. The table carries out what they stand for.
#pragma once

#include "games/common/TablePhase.h"

enum class TableKeyAction {
    kNone,
    kPressNewDeal,     // the New Deal button, when it is shown and enabled
    kNewDeal,          // New Deal's command as such
    kPutAway,          // the Put Away button, when it is shown and enabled
    kPlayChosen,       // the chosen card of the own hand played
    kChooseLeft,       // the card to the left of the chosen one
    kChooseRight,      // the card to its right
    kChooseOtherRowUp, // half a hand on, the scan going left
    kChooseOtherRowDown,
};

class TableGestures {
  public:
    TableGestures(TablePhase phase, bool trickWaiting, bool fullSizeHand);

    // The key's code: 13 and 3 Return and Enter, 28 to 31 the left, right, up and down arrows.
    TableKeyAction ForKey(int key) const;
    // The command a click on the zone stands for outside the own hand (0 none): the seats'
    // areas (101 to 104) their player boxes (124 to 127), the trick stacks (106 to 109) the last
    // trick (120 to 123). A click in the zone that may lie under the bid or the choice box is the
    // box's when it falls inside the box (asked only then).
    bool MayLieUnderDialogueBox(int zone) const;
    int CommandForZone(int zone, bool insideDialogueBox) const;

  private:
    TablePhase phase;
    bool trickWaiting;
    bool fullSizeHand;
};
