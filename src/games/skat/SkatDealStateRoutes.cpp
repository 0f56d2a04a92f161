// Routines whose rules are not in place yet choose no card: the controller's fall-back plays.
#include "games/skat/SkatDealStateRoutes.h"

bool ChooseDefenderCard(SkatDealState&, bool) {
    return false;
}
