// A Skat card-play position for the computer player's tests: three hands, the game, the
// trick's leader and the cards already on the trick, cards of earlier tricks and the trick
// number; the seat to move is prepared and its card and logged reason can be read back.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/ReasonCodes.h"
#include "games/skat/SkatCards.h"
#include "games/skat/SkatComputerPlayer.h"
#include "records/SettingsLayout.h"
#include "games/skat/SkatHands.h"

namespace skat_positions {

using skat_hands::PlayerCards;

inline int Card(const char* name) {
    return PlayerCards(name)[0];
}

// A position: the three hands, the game, the trick's leader and the cards already on the
// trick (in play order from the leader), cards played in earlier tricks, the trick number.
struct Position {
    SettingsBody settings = skat_hands::TableSettings(22, 22);
    SkatComputerPlayer p;

    Position(GameType type, int declarerSeat, const std::vector<std::string>& hands, int lead,
             const std::vector<std::string>& onTrick, int trick = 5,
             const std::string& playedBefore = "") {
        p.Initialize(&settings);
        p.NewDeal(false);
        for (int seat = 0; seat < 3; ++seat) {
            SeatBlock& block = p.seats[seat];
            std::memset(block.hand, 0, sizeof block.hand);
            int place = 0;
            for (int card : PlayerCards(hands[seat]))
                block.hand[place++] = static_cast<std::uint8_t>(card);
            block.profile = 22;
        }
        p.StartGame(type, declarerSeat, 0, 0);
        for (int card : PlayerCards(playedBefore))
            p.playedMasks[RankCodeOf(card)] |= static_cast<std::uint16_t>(1u << (2 * SuitOf(card)));
        p.trickNumber = static_cast<std::int16_t>(trick);
        p.leader = static_cast<std::int16_t>(lead);
        int seat = lead;
        for (const std::string& name : onTrick) {
            p.PrepareSeat(seat);
            EXPECT_TRUE(p.PlayCardIfHeld(seat, Card(name.c_str()), Reason(ReasonCode::Human)))
                << name;
            seat = p.NextSeat(seat);
        }
        p.PrepareSeat(seat);
        mover = seat;
    }
    // The card the mover put on the trick and the reason it logged (0, 0: none).
    int Played() const { return p.trickCards[mover]; }
    int mover = -1;
};

inline GameType Ramsch() {
    return GameType{4, kWordRamsch};
}

// A reading of a seat's void estimate for a group (0 Diamonds .. 3 Clubs, 4 trumps).
struct Estimate {
    int seat;
    int group;
    int value;
};

// Only the mover's hand is dealt; the other seats speak through the estimates.
inline std::vector<std::string> MoverHand(int mover, const std::string& hand) {
    std::vector<std::string> hands(3);
    hands[mover] = hand;
    return hands;
}

// The mover as a seat of the given profile that does not see the other hands: its group
// evaluation and partner analysis built on the estimates, which are set again afterwards (the
// evaluation overwrites them).
inline void PrepareMoverByEstimates(SkatComputerPlayer& p, const GameType& type, int mover,
                                    int profile, const std::vector<Estimate>& estimates) {
    p.seats[mover].profile = static_cast<std::int16_t>(profile);
    p.watchPlaces = 0;
    for (const Estimate& e : estimates)
        p.seatEstimates[e.seat].voidEstimate[e.group] = static_cast<std::int16_t>(e.value);
    p.BuildGroupEvaluation(p.seats[mover], type.trumpSuit, type.word, mover, true);
    p.AnalysePartners(mover);
    for (const Estimate& e : estimates)
        p.seatEstimates[e.seat].voidEstimate[e.group] = static_cast<std::int16_t>(e.value);
}

// The reason of the mover's last card in its play log.
inline int LastReason(SkatComputerPlayer& p, int seat) {
    const auto* record = static_cast<const PlayLog*>(p.playLogs[seat]);
    if (!record)
        return -1;
    return record->count > 0 ? record->entries[record->count - 1].reason : -1;
}

} // namespace skat_positions
