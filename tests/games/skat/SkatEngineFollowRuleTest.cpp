// The deal-state engine's last step before a card goes: the follow rule on the deal state, by
// game (Null by the printed suit; otherwise the Jacks with the trump suit of a suit game as
// one group, a plain suit without its Jack), and the entry points' refusal of a seat that
// cannot play.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "games/skat/SkatCards.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatDealStatePlay.h"
#include "games/skat/SkatHands.h"
#include "support/AlertRecorder.h"

namespace {

using skat_hands::SkatOrderCards;

// A record holding the named cards (natural order in Null, as the state keeps them there).
SkatSeatRecord Record(const std::string& names, bool natural) {
    SkatSeatRecord record{};
    int p = 0;
    for (int card : SkatOrderCards(names))
        record.handPlaces[p++] =
            static_cast<std::uint8_t>(natural ? FromSkatRankOrder(card) : card);
    return record;
}

int Card(const char* name) {
    return SkatOrderCards(name)[0];
}

} // namespace

TEST(SkatEngineFollowRule, TheLedGroupMustBeFollowedFromTheHand) {
    struct Case {
        int gameType;
        int trumpSuit; // the declarer's (seat 0)
        const char* led;
        const char* hand;
        const char* card;
        bool allowed;
    };
    const Case cases[] = {
        // Spades trumps: a led Jack asks for any trump, a trump-suit card too.
        {kSkatSuitGame, 2, "CJ", "S7 H9 DA", "S7", true},
        {kSkatSuitGame, 2, "CJ", "S7 H9 DA", "H9", false},
        {kSkatSuitGame, 2, "S10", "DJ H9", "DJ", true},
        {kSkatSuitGame, 2, "S10", "DJ H9", "H9", false},
        // A led plain suit is not followed by that suit's Jack, which is a trump.
        {kSkatSuitGame, 2, "H7", "HJ HA", "HJ", false},
        {kSkatSuitGame, 2, "H7", "HJ C8", "HJ", true},
        {kSkatSuitGame, 2, "H7", "HJ C8", "C8", true},
        // Grand: only the Jacks are trumps; Spades is a plain suit again.
        {kSkatGrand, kNoSkatTrumpSuit, "S10", "DJ S7", "DJ", false},
        {kSkatGrand, kNoSkatTrumpSuit, "CJ", "S7 HA", "HA", true},
        {kSkatRamsch, kNoSkatTrumpSuit, "DJ", "SJ S7", "S7", false},
        // Null: the Jack belongs to its printed suit.
        {kSkatNull, kNoSkatTrumpSuit, "H7", "HJ C8", "C8", false},
        {kSkatNull, kNoSkatTrumpSuit, "H7", "HJ C8", "HJ", true},
        {kSkatNull, kNoSkatTrumpSuit, "CJ", "C7 SJ", "SJ", false},
        // A card the hand does not hold never goes.
        {kSkatGrand, kNoSkatTrumpSuit, "S10", "S7", "S8", false},
    };
    for (const Case& c : cases) {
        SkatDealState state{};
        state.gameType = static_cast<std::uint8_t>(c.gameType);
        state.declarerSeat = 0;
        state.seatRecords[0].trumpSuit = static_cast<std::uint8_t>(c.trumpSuit);
        state.trickLeader = 1;
        state.trickCards[1] = static_cast<std::uint8_t>(Card(c.led));
        state.handledSeat = 2;
        const SkatSeatRecord record = Record(c.hand, c.gameType == kSkatNull);
        EXPECT_EQ(FollowsSuitRule(state, record, Card(c.card)), c.allowed)
            << c.led << " / " << c.hand << ": " << c.card;
        // The leader plays what it holds.
        state.trickLeader = 2;
        state.trickCards[1] = 0;
        EXPECT_TRUE(FollowsSuitRule(state, record, SkatOrderCards(c.hand)[0])) << c.hand;
    }
}

TEST(SkatEngineFollowRule, ASeatThatCannotPlayGetsNoCardAndNothingChanges) {
    ResetAlertRecorder();
    SkatDealState state{};
    state.workRecordPlace = kWorkRecordPlace;
    state.secondRecordPlace = kSecondRecordPlace;
    state.gameType = kSkatRamsch;
    state.trickNumber = 1;
    state.handledSeat = 1; // its working record is empty
    const SkatDealState before = state;
    EXPECT_EQ(RamschCard(state), 0);
    EXPECT_EQ(std::memcmp(&state, &before, sizeof state), 0);
    state.handledSeat = 3;
    EXPECT_EQ(DeclarerSuitCard(state), 0);
    EXPECT_EQ(DefenderNullCard(state), 0);
    EXPECT_GE(RecordedAlerts().size(), 3u);
}
