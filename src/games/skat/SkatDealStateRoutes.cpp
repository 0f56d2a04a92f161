// Routines whose rules are not in place yet choose no card: the controller's fall-back plays.
#include "games/skat/SkatDealStateRoutes.h"

bool ChooseDeclarerNullCard(SkatDealState&) {
    return false;
}

bool ChooseDeclarerGrandCard(SkatDealState&) {
    return false;
}

bool ChooseDeclarerSuitCard(SkatDealState&) {
    return false;
}

bool ChooseDefenderCard(SkatDealState&, bool) {
    return false;
}

bool ChooseRamschCard(SkatDealState&) {
    return false;
}
