// The card points of a Skat deal not yet in a taken trick, counted from the cards: those the
// seats still hold and those of a trick still open (a full trick lying on the table is taken
// already). Cards by the published count: Ace 11, Ten 10, King 4, Queen 3, Jack 2. And what a
// claim of the rest that stands books for the declarer by the rules, from the dealt cards and
// the tricks taken before it.
#pragma once

#include <cstdint>
#include <vector>

#include "games/skat/SkatCards.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatOfficialValues.h"
#include "games/skat/SkatTableFlow.h"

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

// The tricks taken before the game's claim that stood (or the concession that let one stand),
// counted from the cards a flow tells were played and the seat it names as each trick's taker:
// each party's card points (the skat not counted) and whether it took a trick.
struct Taken {
    int declarer = 0, defenders = 0;
    bool declarerTook = false, defendersTook = false;
};

inline Taken TakenBeforeTheClaim(const SkatTableFlow& flow, int declarer) {
    Taken taken;
    int points = 0;
    for (const SkatFlowEvent& e : flow.Events()) {
        if ((e.kind == SkatFlowEventKind::kClaimed && e.value == 0) ||
            e.kind == SkatFlowEventKind::kConceded)
            break;
        if (e.kind == SkatFlowEventKind::kCardPlayed) {
            points += CardPoints(e.value);
        } else if (e.kind == SkatFlowEventKind::kTrickWon) {
            (e.seat == declarer ? taken.declarer : taken.defenders) += points;
            (e.seat == declarer ? taken.declarerTook : taken.defendersTook) = true;
            points = 0;
        }
    }
    return taken;
}

constexpr int kGrandGame = -1;
constexpr int kNullGame = -2;

// The declarer's booking by the rules for the game (kNullGame, kGrandGame or the trump suit 0
// Diamonds .. 3 Clubs) taken with the skat at the bid, its rest claimed. A declarer's claim
// that stands gives it the rest: its card points are the 120 the defenders have not taken, and
// the defenders keep the tricks they have. A Null declarer's claim is that it takes no further
// trick: the game is won. A defenders' claim that stands is the declarer giving the game up
// with what it has: a suit game or Grand is then won with more than 60 (the skat counted),
// without Schneider or Schwarz, and otherwise lost simply; a Null game given up is lost.
// dealt: the 32 cards as dealt (each seat's ten, then the skat).
inline int ClaimBooking(const std::uint8_t* dealt, int declarer, int game, int bid,
                        bool declarersClaim, const Taken& before) {
    if (game == kNullGame) {
        const int value = bid > 23 ? bid : 23;
        return declarersClaim && bid <= 23 ? 23 : -2 * value;
    }
    std::vector<int> twelve(dealt + 10 * declarer, dealt + 10 * declarer + 10);
    twelve.push_back(dealt[30]);
    twelve.push_back(dealt[31]);
    skat_official::Contract contract;
    contract.trumpSuit = game;
    if (declarersClaim)
        return skat_official::RefBooking(twelve, contract,
                                         {120 - before.defenders, true, before.defendersTook}, bid);
    const int own = before.declarer + CardPoints(dealt[30]) + CardPoints(dealt[31]);
    return skat_official::RefBooking(twelve, contract, {own > 60 ? 62 : 59, true, true}, bid);
}

} // namespace skat_rest
