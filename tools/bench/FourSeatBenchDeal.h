// One seeded deal of the four-seat benchmarks through the table's flow, as at a table of four
// computer seats: while a move is due, that seat's (the bidding rounds, then the cards); a full
// trick to its winner. Random-legal seats draw their cards; the computer seats' card times and
// every card played are noted.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "BenchTiming.h"
#include "RandomLegalCard.h"

namespace bench {

struct FourSeatDealPlayed {
    bool begun = false;    // cards were played (a deal nobody plays has none)
    bool complete = false; // false when a seat had no answer or no card
};

inline FourSeatDealPlayed PlayFourSeatDeal(FourSeatTableFlow& flow, bool randomSeats,
                                           std::mt19937& draws, std::vector<double>& cardTimes,
                                           std::vector<std::uint8_t>& played) {
    const ComputerPlayer& game = *flow.Controller()->player;
    FourSeatDealPlayed deal;
    for (FourSeatStage stage; (stage = flow.Stage()) != FourSeatStage::kGameEnd;) {
        if (stage == FourSeatStage::kBidding) {
            if (!flow.PlayComputerMove())
                return deal;
            continue;
        }
        deal.begun = true;
        const int seat = flow.SeatToMove();
        if (seat < 0) {
            // The trick its last card closed is put away.
            flow.PutAway();
            continue;
        }
        if (randomSeats) {
            flow.AskComputerAnnouncements();
            if (!PlayRandomLegalCard(flow, seat, draws))
                return deal;
        } else {
            const Clock::time_point cardStart = Clock::now();
            const bool moved = flow.PlayComputerMove();
            cardTimes.push_back(Microseconds(Clock::now() - cardStart));
            if (!moved)
                return deal;
        }
        played.push_back(static_cast<std::uint8_t>(game.trickCards[seat]));
    }
    deal.complete = true;
    return deal;
}

} // namespace bench
