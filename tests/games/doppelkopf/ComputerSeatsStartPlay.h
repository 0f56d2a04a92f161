// Four computer seats answer the reservations of the controller's deal, up to the start of play.
#pragma once

#include "games/doppelkopf/DoppelkopfController.h"

// The reservations of four computer seats, from the seat after the dealer; false when they lead
// to no start of play (a throw-in, a question left open).
inline bool ComputerSeatsStartPlay(DoppelkopfController& table) {
    for (int n = 0; n < 4; ++n)
        table.GetSeatReservation((table.dealer + 1 + n) % 4);
    table.StepBidding(0);
    if (table.biddingPhase != kDkPhaseSettled)
        return false;
    table.FinishReservations();
    return table.playStarted != 0;
}
