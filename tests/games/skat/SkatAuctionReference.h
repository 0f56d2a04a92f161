// The Skat auction by the published rules, written out on its own for the tests: middlehand
// bids forehand, then rearhand the survivor; bids climb the ladder one value at a time; a seat
// bids or holds up to its limit; equal limits leave the game with the listener; forehand alone
// with nobody bid says 18 or passes; nobody bidding is a passed game.
#pragma once

#include <cstdint>

#include "games/skat/SkatBidValues.h"

namespace skat_auction_reference {

struct Result {
    int declarer; // -1 passed game
    int bid;
};

// The limit as the auction counts it: the highest ladder value not above it.
inline int OnLadder(int limit) {
    int value = 17;
    for (int i = 0; i < gBidValueCount; ++i)
        if (gBidValues[i] <= limit)
            value = gBidValues[i];
    return value;
}

inline int NextValue(int bid) {
    for (int i = 0; i < gBidValueCount; ++i)
        if (gBidValues[i] > bid)
            return gBidValues[i];
    return 100000;
}

inline Result Reference(int dealer, const std::int16_t* raw) {
    int limit[3];
    for (int s = 0; s < 3; ++s)
        limit[s] = OnLadder(raw[s]);
    const int fore = (dealer + 1) % 3, middle = (dealer + 2) % 3, rear = dealer;
    int bid = 17;
    // The bidder says the next value while its limit allows; the listener holds while its
    // limit allows. Answers the survivor.
    auto duel = [&](int bidder, int listener) {
        for (;;) {
            const int next = NextValue(bid);
            if (next > limit[bidder])
                return listener;
            bid = next;
            if (bid > limit[listener])
                return bidder;
        }
    };
    const int survivor = duel(rear, duel(middle, fore));
    if (bid > 17)
        return {survivor, bid};
    if (limit[fore] >= 18)
        return {fore, 18};
    return {-1, 17};
}

} // namespace skat_auction_reference
