// The random-legal seat of the four-seat benchmarks: a card drawn uniformly from the seat's
// legal cards (a double card of the hand twice), to be entered as a person's card at the
// table's flow.
#pragma once

#include <random>

#include "games/doppelkopf/DoppelkopfController.h"
#include "games/doppelkopf/FourSeatTableFlow.h"

namespace bench {

// The card drawn for the seat, 0 when it has no legal card.
inline int RandomLegalCard(const FourSeatTableFlow& flow, int seat, std::mt19937& draws) {
    const ComputerPlayer& game = *flow.Controller()->player;
    int legal[kHandPlaces];
    int count = 0;
    for (std::uint8_t card : game.seats[seat].hand)
        if (card != 0 && flow.IsLegal(FourSeatMove::Card(seat, card)))
            legal[count++] = card;
    return count > 0 ? legal[draws() % count] : 0;
}

} // namespace bench
