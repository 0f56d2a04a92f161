// The engine's card routines choose no card yet: every seat they serve gets the controller's
// lowest legal card until their rules are in place.
#include "games/skat/SkatDealStatePlay.h"

bool DeclarerNullCard(SkatDealState&) {
    return false;
}
bool DeclarerGrandCard(SkatDealState&) {
    return false;
}
bool DeclarerSuitCard(SkatDealState&) {
    return false;
}
bool DefenderCard(SkatDealState&, bool) {
    return false;
}
bool DefenderNullCard(SkatDealState&) {
    return false;
}
bool RamschCard(SkatDealState&) {
    return false;
}
