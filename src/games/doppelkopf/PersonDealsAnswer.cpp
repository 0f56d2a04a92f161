/*
 * Tests the phase, then the dealer, then the Doppelkopf exchange; the first test that fails
 * answers false.
 */
#include "games/doppelkopf/PersonDealsAnswer.h"

#include "games/doppelkopf/DoppelkopfController.h"

bool AnswersPersonsDialogueAtOnce(GameController* controller, TablePhase phase) {
    if (phase != TablePhase::kDeal && phase != TablePhase::kBidding)
        return false;
    // Without a controller the dealer stays 0, so the person counts as dealing.
    int dealer = 0;
    if (controller)
        controller->GetDealer(&dealer);
    if (dealer != 0)
        return false;
    const auto* doppelkopf = dynamic_cast<const DoppelkopfController*>(controller);
    return !(doppelkopf && doppelkopf->biddingPhase == kDkPhaseExchange);
}
