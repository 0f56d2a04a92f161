// A Doppelkopf deal played by the table's computer seats on the controller, as the director
// plays it: the questions after the reservations settled, the tricks played card by card from
// wherever play stands.
#pragma once

#include <cstdint>

#include "games/doppelkopf/DoppelkopfController.h"
#include "records/OptionRecordLayouts.h"

namespace dk_play {

// From wherever the questions stand: play starts (true) or the deal ends without play.
inline bool Settle(DoppelkopfController& table) {
    const int phase = table.biddingPhase;
    if (phase == kDkPhaseThrowIn) {
        table.FinishReservations();
        return false;
    }
    if (phase == kDkPhaseExchange) {
        int partner = -1;
        table.FindExchangePartner(&partner);
        const int taken = table.StepBidding(0);
        if (taken == 2) {
            std::uint8_t cards[4] = {};
            int seat = -1;
            table.ExchangeCards(cards, &seat);
        } else if (taken == 3 && table.fourSeatRules->exchangeRule != 1) {
            return false;
        }
    }
    table.FinishReservations();
    return table.playStarted != 0;
}

// The cards of the current trick from the one given on; false once the rest was claimed.
inline bool PlayTrick(DoppelkopfController& table, int from, int to) {
    if (from == 0)
        table.BeginTrick(true);
    const int leader = table.player->leader;
    char text[kNameTextSize];
    char second[kNameTextSize];
    for (int n = from; n < to; ++n) {
        const int seat = (leader + n) % 4;
        bool claim = false;
        for (int tries = 0; tries < 3 && !table.PlayComputerTurn(seat, text, second, &claim);
             ++tries) {
        }
        table.RemoveHandCard(seat);
        if (table.restClaimed)
            return false;
    }
    return true;
}

inline void EndTrick(DoppelkopfController& table) {
    bool changed = false;
    table.DoppelkopfController::EndTrick(&changed);
}

// The cards of the current trick so far.
inline int CardsInTrick(const DoppelkopfController& table) {
    const ComputerPlayer& g = *table.player;
    if (g.trickNumber < 1 || g.trickNumber > kTrickCount)
        return 0;
    int cards = 0;
    for (std::int16_t card : g.tricks[g.trickNumber - 1].cards)
        cards += card != 0 ? 1 : 0;
    return cards;
}

// Plays from where play stands until the game is decided; the game is not booked.
inline void PlayToDecision(DoppelkopfController& table) {
    for (int guard = 0; guard <= kTrickCount && !table.IsGameDecided(); ++guard) {
        const int cards = CardsInTrick(table);
        if (cards == 4 || !PlayTrick(table, cards, 4))
            break;
        EndTrick(table);
    }
}

} // namespace dk_play
