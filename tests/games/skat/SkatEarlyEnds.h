// Games ended early in the trick play, laid out on a controller, and the value each books, worked
// out by the official rules apart from the code. Every table ends such a game through its flow:
// the player's own table and the director's table book the same values for them.
//
// The declarer holds the Clubs and Spades Jacks but not the Hearts Jack among its ten cards and
// the skat: a Clubs game "with 2, game 3" (3 x 12 = 36), or a plain Null game (23). 18 is bid
// and six tricks are played; the card points are the declarer's and the defenders' so far.
#pragma once

#include <vector>

#include "games/skat/SkatCards.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatHands.h"
#include "games/skat/SkatOfficialValues.h"
#include "games/skat/SkatTableFlow.h"

namespace skat_early_ends {

using namespace skat_official;

inline const std::vector<int>& DeclarersTwelve() {
    static const std::vector<int> twelve = {C + kJ, S + kJ, C + kA, C + kT, C + kK, C + kQ,
                                            H + kA, H + kT, D + kA, D + kT, S + k7, S + k8};
    return twelve;
}

struct Case {
    const char* name;
    bool null;
    int declarerPoints, defenderPoints;
    bool declarerTook;
    bool declarerEnds; // the declarer ends the game, else a defender
    int kind;          // SkatGiveUpKind
    int booked;        // the declarer's booked value
};

// The Clubs game's value as the rules give it for the declarer's final card points (the
// remaining points go to one side), and the Null game's.
inline int ClubsValue(int points) {
    Contract clubs;
    clubs.trumpSuit = 3;
    return RefBooking(DeclarersTwelve(), clubs, {points, true, true}, 18);
}
constexpr int kNullWon = 23;
constexpr int kNullLost = -46;

inline std::vector<Case> Cases() {
    return {
        {"the declarer gives up with 40: the rest to the defenders", false, 40, 50, true, true,
         kSkatGiveUpTricks, ClubsValue(40 + 0)},
        {"the declarer gives up with 70: what it took still wins", false, 70, 20, true, true,
         kSkatGiveUpTricks, ClubsValue(70)},
        {"a defender gives up: the declarer takes the rest", false, 40, 50, true, false,
         kSkatGiveUpTricks, ClubsValue(120 - 50)},
        {"the declarer misplays with 40: the rest to the defenders", false, 40, 50, true, true,
         kSkatConcedeRest, ClubsValue(40)},
        {"a defender misplays: the declarer wins at the least", false, 20, 50, true, false,
         kSkatConcedeRest, ClubsValue(61)},
        {"the Null declarer gives up: lost", true, 0, 30, false, true, kSkatGiveUpTricks,
         kNullLost},
        {"the Null declarer misplays: lost", true, 0, 30, false, true, kSkatConcedeRest,
         kNullLost},
        {"a defender gives up a Null game the declarer has no trick in", true, 0, 30, false,
         false, kSkatGiveUpTricks, kNullWon},
    };
}

// The game laid out on the controller, the declarer at the seat, in its seventh trick.
inline void LayOut(SkatController& skat, const Case& game, int declarer) {
    skat_hands::DealAround(skat.dealCopy, declarer, DeclarersTwelve());
    SkatDealState& state = *skat.dealState;
    state = SkatDealState{};
    state.declarerSeat = static_cast<std::uint8_t>(declarer);
    state.trickLeader = static_cast<std::uint8_t>(declarer);
    state.workRecord.contractByte = game.null ? 0x84 : 1;
    state.workRecord.trumpSuit = game.null ? 5 : 3;
    GameTypeFromContract(state);
    state.trickNumber = 6;
    state.cardPoints[0] = static_cast<std::uint8_t>(game.declarerPoints);
    state.cardPoints[1] = static_cast<std::uint8_t>(game.defenderPoints);
    state.tookTrick[0] = game.declarerTook;
    state.tookTrick[1] = 1;
    skat.gameDeclared = 1;
    skat.bid = 18;
    skat.claimActive = 0;
    skat.declaration = static_cast<std::int16_t>(game.null ? kDeclNull : kDeclClubs);
}

} // namespace skat_early_ends
