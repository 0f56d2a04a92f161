/*
 * Translates keys and table zones into actions and command numbers, and leaves carrying them out
 * to the caller. The phase, the waiting trick and the hand size are copied at construction, so an
 * object kept through a change of phase still answers for the old one.
 */
#include "views/fourseat/win32/TableGestures.h"

namespace {

constexpr int kReturnKey = 13, kEnterKey = 3;
constexpr int kLeftArrow = 28, kRightArrow = 29, kUpArrow = 30, kDownArrow = 31;

} // namespace

TableGestures::TableGestures(TablePhase tablePhase, bool waiting, bool fullSize)
    : phase(tablePhase), trickWaiting(waiting), fullSizeHand(fullSize) {}

TableKeyAction TableGestures::ForKey(int key) const {
    const bool enter = key == kReturnKey || key == kEnterKey;
    if (phase == TablePhase::kNoGame || phase == TablePhase::kGameOver ||
        phase == TablePhase::kListOver) {
        // Only the lower-case letter matches.
        if (key == 'n')
            return TableKeyAction::kPressNewDeal;
        return enter ? TableKeyAction::kNewDeal : TableKeyAction::kNone;
    }
    if (phase != TablePhase::kPlay)
        return TableKeyAction::kNone;
    // Enter serves the waiting trick first; a chosen card is played only when no trick waits.
    if (enter)
        return trickWaiting ? TableKeyAction::kPutAway : TableKeyAction::kPlayChosen;
    switch (key) {
    case kLeftArrow:
        return TableKeyAction::kChooseLeft;
    case kRightArrow:
        return TableKeyAction::kChooseRight;
    case kUpArrow:
        // The full-size hand offers no other row to go to, so up and down do nothing there.
        return fullSizeHand ? TableKeyAction::kNone : TableKeyAction::kChooseOtherRowUp;
    case kDownArrow:
        return fullSizeHand ? TableKeyAction::kNone : TableKeyAction::kChooseOtherRowDown;
    default:
        return TableKeyAction::kNone;
    }
}

// The last seat's area reaches under the dialogue's boxes of the deal and the bidding.
bool TableGestures::MayLieUnderDialogueBox(int zone) const {
    return zone == 104 && (phase == TablePhase::kDeal || phase == TablePhase::kBidding);
}

int TableGestures::CommandForZone(int zone, bool insideDialogueBox) const {
    // Zones 101 to 104 give commands 124 to 127. Zone 104 gives 0 during the deal and the bidding
    // when the point lies inside a dialogue box, so the click does not reach the seat beneath.
    if (zone >= 101 && zone <= 104)
        return MayLieUnderDialogueBox(zone) && insideDialogueBox ? 0 : zone + 23;
    // Zones 106 to 109 give commands 120 to 123; zone 105 lies in neither range and gives 0.
    if (zone >= 106 && zone <= 109)
        return zone + 14;
    return 0;
}
