// The card points of a Skat deal not yet in a taken trick, counted from the cards: those the
// seats still hold and those of a trick still open (a full trick lying on the table is taken
// already). Cards by the published count: Ace 11, Ten 10, King 4, Queen 3, Jack 2.
#pragma once

#include <cstdint>

#include "games/skat/SkatCards.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"

namespace skat_rest {

// A natural card (suit x 8 + 1 the Seven .. 8 the Ace); 0 is no card.
inline int CardPoints(int card) {
    static const int points[9] = {0, 0, 0, 0, 10, 2, 3, 4, 11};
    return card > 0 ? points[(card - 1) % 8 + 1] : 0;
}

inline int PointsStillOut(SkatController& skat) {
    int out = 0;
    for (int seat = 0; seat < 3; ++seat) {
        std::uint8_t row[10] = {};
        skat.CopyHand(row, seat);
        for (std::uint8_t card : row)
            out += CardPoints(card);
    }
    const std::uint8_t* trick = skat.dealState->trickCards;
    if (!(trick[0] && trick[1] && trick[2]))
        for (int seat = 0; seat < 3; ++seat)
            if (trick[seat])
                out += CardPoints(FromSkatRankOrder(trick[seat]));
    return out;
}

} // namespace skat_rest
