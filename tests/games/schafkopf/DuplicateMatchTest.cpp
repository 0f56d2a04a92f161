// The duplicate match deals each seed four times: every replay must hold the same cards with
// the same dealer and first lead, so that the tested player, moving round the table, plays
// every hand of the deal once; a run must repeat itself; and the tested seat plays at the level
// its pairing names. Schafkopf and Doppelkopf alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/SeatBlock.h"
#include "match/DuplicateMatch.h"

namespace {

// The last deal's cards of the first replay, sorted, each hand of the size given; the other
// replays hold the same hands, dealer and first leader, and the dealer moved on with the deal
// number, as at the table.
std::vector<int> ExpectAlikeReplays(const duplicate::Result& r, long deals, std::size_t perHand,
                                    const std::string& name) {
    std::vector<int> deck;
    for (const auto& hand : r.lastHands[0]) {
        EXPECT_EQ(hand.size(), perHand);
        deck.insert(deck.end(), hand.begin(), hand.end());
    }
    std::sort(deck.begin(), deck.end());
    for (int tested = 1; tested < 4; ++tested) {
        EXPECT_EQ(r.lastHands[tested], r.lastHands[0]) << name << " " << tested;
        EXPECT_EQ(r.lastDealer[tested], r.lastDealer[0]);
        EXPECT_EQ(r.lastLeader[tested], r.lastLeader[0]);
    }
    EXPECT_EQ(r.lastDealer[0], (deals - 1) % 4);
    return deck;
}

// A level against itself replays the same game from every seat, so the score nets out exactly.
template <class GameMatch>
void ExpectLevelZeroAgainstItselfNetsOut(long deals) {
    const duplicate::Opponent levelZero{"level0", false, duplicate::kLevelZero};
    GameMatch same;
    const duplicate::Result even = same.Run(levelZero, deals, 5, duplicate::kLevelZero);
    EXPECT_EQ(even.failures, 0);
    EXPECT_EQ(even.perDeal.mean, 0.0);
    EXPECT_EQ(even.perDeal.HalfWidth(), 0.0);
}

TEST(DuplicateMatch, TheFourReplaysOfADealHoldTheSameHandsDealerAndLead) {
    for (const duplicate::Opponent& opponent :
         {duplicate::Opponent{"random", true, duplicate::kLevelFive},
          duplicate::Opponent{"level0", false, duplicate::kLevelZero}}) {
        for (long deals : {1L, 2L, 7L}) {
            duplicate::Match match;
            ASSERT_TRUE(match.ok);
            const duplicate::Result r = match.Run(opponent, deals, 99);
            EXPECT_EQ(r.failures, 0);
            EXPECT_EQ(r.games, 4 * deals);
            std::vector<int> deck = ExpectAlikeReplays(r, deals, 8, opponent.name);
            EXPECT_EQ(std::unique(deck.begin(), deck.end()) - deck.begin(), 32);
        }
    }
}

TEST(DuplicateMatch, ARunRepeatsItselfAndAnotherSeedDealsOtherCards) {
    const duplicate::Opponent random{"random", true, duplicate::kLevelFive};
    duplicate::Match first;
    duplicate::Match second;
    const duplicate::Result a = first.Run(random, 40, 7);
    const duplicate::Result b = second.Run(random, 40, 7);
    EXPECT_EQ(a.games, b.games);
    EXPECT_EQ(a.perDeal.mean, b.perDeal.mean);
    EXPECT_EQ(a.testedCards, b.testedCards);
    ASSERT_EQ(a.groups.size(), b.groups.size());
    for (const auto& [group, figures] : a.groups) {
        EXPECT_EQ(figures.money.mean, b.groups.at(group).money.mean) << group;
        EXPECT_EQ(figures.reasons, b.groups.at(group).reasons) << group;
    }
    // Every card of the tested seat is counted once: at most eight a game (a Beg ends early).
    EXPECT_LE(a.testedCards, 8 * a.games);
    EXPECT_GT(a.testedCards, 7 * a.games);
    duplicate::Match third;
    const duplicate::Result c = third.Run(random, 40, 8);
    EXPECT_NE(c.lastHands[0], a.lastHands[0]);
}

// A level is played in the normal style: PlayerProfileCode 5 x level + 2 (style 2, "Normal").
TEST(DuplicateMatch, LevelsMapToTheNormalStyleProfileOfThatLevel) {
    EXPECT_EQ(duplicate::LevelProfile(0), 2);
    EXPECT_EQ(duplicate::LevelProfile(3), 17);
    EXPECT_EQ(duplicate::LevelProfile(5), 27);
    EXPECT_EQ(ProfileStyle(duplicate::LevelProfile(4)), 2);
}

// The tested seat plays at the profile of the pairing: a level against itself replays the same
// game from every seat, so the money nets out exactly; level 5 against level 0 does not.
TEST(DuplicateMatch, TheTestedSeatPlaysAtThePairingsLevel) {
    ExpectLevelZeroAgainstItselfNetsOut<duplicate::Match>(40);
    const duplicate::Opponent levelZero{"level0", false, duplicate::kLevelZero};
    duplicate::Match apart;
    const duplicate::Result uneven = apart.Run(levelZero, 40, 5, duplicate::kLevelFive);
    EXPECT_NE(uneven.perDeal.HalfWidth(), 0.0);
}

// Doppelkopf: twelve cards a hand, every card of the 48-card deck twice, the same hands, dealer
// and lead in the four replays; a level against itself nets out exactly, as a replay that drew
// other cards or started elsewhere would not.
TEST(DuplicateMatch, DoppelkopfReplaysHoldTheSameHandsDealerAndLead) {
    for (const duplicate::Opponent& opponent :
         {duplicate::Opponent{"random", true, duplicate::kLevelFive},
          duplicate::Opponent{"level0", false, duplicate::kLevelZero}}) {
        for (long deals : {1L, 6L}) {
            duplicate::DoppelkopfMatch match;
            ASSERT_TRUE(match.ok);
            const duplicate::Result r = match.Run(opponent, deals, 31);
            EXPECT_EQ(r.failures, 0);
            EXPECT_EQ(r.games, 4 * deals);
            EXPECT_EQ(r.testedCards, 12 * r.games);
            EXPECT_EQ(r.fallbacks, 0);
            std::vector<int> deck = ExpectAlikeReplays(r, deals, 12, opponent.name);
            for (std::size_t i = 0; i + 1 < deck.size(); i += 2)
                EXPECT_EQ(deck[i], deck[i + 1]) << "card " << deck[i] << " not held twice";
            EXPECT_EQ(std::unique(deck.begin(), deck.end()) - deck.begin(), 24);
            // Without a solo for the lead rule the seat after the dealer leads.
            EXPECT_EQ(r.lastLeader[0], deals % 4);
        }
    }
    ExpectLevelZeroAgainstItselfNetsOut<duplicate::DoppelkopfMatch>(12);
    const duplicate::Opponent levelZero{"level0", false, duplicate::kLevelZero};
    duplicate::DoppelkopfMatch first;
    duplicate::DoppelkopfMatch second;
    const duplicate::Result a = first.Run(levelZero, 12, 5);
    const duplicate::Result b = second.Run(levelZero, 12, 5);
    EXPECT_EQ(a.perDeal.mean, b.perDeal.mean);
    EXPECT_NE(a.perDeal.HalfWidth(), 0.0);
}

} // namespace
