// The random-legal seat of the four-seat benchmarks: a card drawn uniformly from the seat's
// legal cards, entered as a human's card.
#pragma once

#include <random>

#include "games/doppelkopf/DoppelkopfController.h"

namespace bench {

inline bool PlayRandomLegalCard(DoppelkopfController& table, int seat, std::mt19937& draws) {
    ComputerPlayer& game = *table.player;
    int legal[kHandPlaces];
    int count = 0;
    const std::int16_t mover = game.seatToMove;
    game.seatToMove = static_cast<std::int16_t>(seat);
    for (std::uint8_t card : game.seats[seat].hand)
        if (card != 0 && game.IsLegalCard(seat, card) == 1)
            legal[count++] = card;
    game.seatToMove = mover;
    return count > 0 && table.PlayHumanCard(legal[draws() % count], seat) == 1;
}

} // namespace bench
