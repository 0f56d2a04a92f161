// One seeded deal of the four-seat benchmarks played on by the table's flow, as at a table of
// four computer seats: while a move is due, that seat's (the bidding rounds, then the cards); a
// full trick to its winner. Random-legal seats draw their cards; the computer seats' card times
// and every card played are noted.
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

// The seats of the benchmark's table: the computer's, each card timed, or random-legal ones
// after the computer seats' announcements; every card played is noted.
class FourSeatBenchSeats : public FourSeatChooser {
  public:
    FourSeatBenchSeats(bool randomSeats, std::mt19937& draws, std::vector<double>& cardTimes,
                       std::vector<std::uint8_t>& played)
        : randomSeats(randomSeats), draws(draws), cardTimes(cardTimes), played(played) {}

    bool begun = false;

    FourSeatChoice Choose(FourSeatTableFlow& flow, int seat) override {
        if (flow.Stage() == FourSeatStage::kBidding)
            return FourSeatChoice::Computer();
        begun = true;
        if (randomSeats) {
            flow.Apply(FourSeatMove::AskAnnouncements());
            const int card = RandomLegalCard(flow, seat, draws);
            return card > 0 ? FourSeatChoice::Move(FourSeatMove::Card(seat, card))
                            : FourSeatChoice::Stop();
        }
        cardStart = Clock::now();
        return FourSeatChoice::Computer();
    }
    bool Moved(FourSeatTableFlow&, const FourSeatPlayed& move) override {
        if (move.stage != FourSeatStage::kTrickPlay)
            return true;
        if (!randomSeats)
            cardTimes.push_back(Microseconds(Clock::now() - cardStart));
        played.push_back(static_cast<std::uint8_t>(move.card));
        return true;
    }

  private:
    bool randomSeats;
    std::mt19937& draws;
    std::vector<double>& cardTimes;
    std::vector<std::uint8_t>& played;
    Clock::time_point cardStart;
};

inline FourSeatDealPlayed PlayFourSeatDeal(FourSeatTableFlow& flow, bool randomSeats,
                                           std::mt19937& draws, std::vector<double>& cardTimes,
                                           std::vector<std::uint8_t>& played) {
    FourSeatBenchSeats seats(randomSeats, draws, cardTimes, played);
    FourSeatDealPlayed deal;
    deal.complete = flow.PlayUntil(seats) == FourSeatPlayEnd::kGameEnd;
    deal.begun = seats.begun;
    return deal;
}

} // namespace bench
