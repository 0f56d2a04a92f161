// The Skat duplicate match deals each seed three times: every replay must hold the same cards
// with the same dealer and forehand, so that the tested player, moving round the table, plays
// every hand of the deal once; a passed deal scores nothing unless Ramsch is asked for; a run
// repeats itself to the byte; bad arguments get the usage and exit code 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "games/skat/SkatHands.h"
#include "match/SkatMatch.h"

namespace {

using duplicate::SkatMatch;
using duplicate::SkatResult;

constexpr int kLevelFiveCode = 30;
constexpr int kLevelZeroCode = 6;

TEST(SkatDuplicateMatch, TheThreeReplaysOfADealHoldTheSameHandsDealerAndForehand) {
    for (const bool random : {true, false}) {
        for (long deals : {1L, 2L, 6L}) {
            SkatMatch match;
            ASSERT_TRUE(match.ok);
            const SkatResult r = match.Run(kLevelFiveCode, kLevelZeroCode, random, deals, 99);
            EXPECT_EQ(r.failures, 0);
            EXPECT_EQ(r.games, 3 * deals);
            std::vector<int> deck;
            for (std::size_t seat = 0; seat < r.lastHands[0].size(); ++seat) {
                const auto& hand = r.lastHands[0][seat];
                EXPECT_EQ(hand.size(), seat < 3 ? 10u : 2u) << "seat " << seat;
                deck.insert(deck.end(), hand.begin(), hand.end());
            }
            std::sort(deck.begin(), deck.end());
            std::vector<int> whole(32);
            for (int card = 1; card <= 32; ++card)
                whole[card - 1] = card;
            EXPECT_EQ(deck, whole);
            for (int tested = 1; tested < 3; ++tested) {
                EXPECT_EQ(r.lastHands[tested], r.lastHands[0]) << random << " " << tested;
                EXPECT_EQ(r.lastDealer[tested], r.lastDealer[0]);
                EXPECT_EQ(r.lastForehand[tested], r.lastForehand[0]);
            }
            // The dealer moves on with the deal, as at the table; forehand sits after it.
            EXPECT_EQ(r.lastDealer[0], (deals - 1) % 3);
            EXPECT_EQ(r.lastForehand[0], deals % 3);
        }
    }
}

// Every replay lands in one group; a passed deal books 0 without Ramsch, and with Ramsch on
// no deal stays passed: all-pass deals become a group of their own.
TEST(SkatDuplicateMatch, PassedDealsScoreNothingUnlessRamschIsPlayed) {
    constexpr long kDeals = 60;
    for (const bool ramsch : {false, true}) {
        SkatMatch match(ramsch);
        const SkatResult r = match.Run(kLevelZeroCode, kLevelZeroCode, false, kDeals, 3);
        EXPECT_EQ(r.failures, 0);
        long games = 0;
        for (const auto& figures : r.groups) {
            games += figures.money.count;
            EXPECT_LE(figures.declaredWon, figures.declared);
        }
        EXPECT_EQ(games, 3 * kDeals);
        const auto& passed = r.groups[duplicate::kSkatGroupPassed].money;
        const auto& ramschGames = r.groups[duplicate::kSkatGroupRamsch].money;
        if (ramsch) {
            EXPECT_EQ(passed.count, 0);
            EXPECT_GT(ramschGames.count, 0);
        } else {
            EXPECT_GT(passed.count, 0);
            EXPECT_EQ(passed.mean, 0.0);
            EXPECT_EQ(passed.HalfWidth(), 0.0);
            EXPECT_EQ(ramschGames.count, 0);
        }
        // Level 0 in every seat replays the same game three times, once from the declarer's
        // seat: a replay that dealt or drew otherwise would break the count.
        long declared = 0;
        for (int group : {duplicate::kSkatGroupSuit, duplicate::kSkatGroupGrand,
                          duplicate::kSkatGroupNull, duplicate::kSkatGroupGivenUp}) {
            EXPECT_EQ(3 * r.groups[group].declared, r.groups[group].money.count)
                << duplicate::kSkatGroupNames[group];
            declared += group != duplicate::kSkatGroupGivenUp ? r.groups[group].declared : 0;
        }
        // So is each Grand without a Jack: once by the tested seat, twice by another.
        EXPECT_EQ(r.jackless[0].declaredGames, declared);
        EXPECT_EQ(r.jackless[1].declaredGames, 2 * declared);
        EXPECT_EQ(r.jackless[1].grands, 2 * r.jackless[0].grands);
        EXPECT_LE(r.jackless[0].grands, r.groups[duplicate::kSkatGroupGrand].declared);
    }
}

std::string ProgramOutput(std::vector<std::string> args, int* exitCode) {
    args.insert(args.begin(), "skat_match");
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    *exitCode = duplicate::RunSkatMatchProgram(static_cast<int>(argv.size()), argv.data(),
                                               "skat_match");
    std::fflush(stdout);
    std::fflush(stderr);
    testing::internal::GetCapturedStderr();
    return testing::internal::GetCapturedStdout();
}

TEST(SkatDuplicateMatch, TheSameArgumentsGiveTheSameOutput) {
    int code = -1;
    const std::string first = ProgramOutput({"4", "--seed=11", "--reasons"}, &code);
    EXPECT_NE(code, 2); // four deals may not pass the gates: that is the next test's
    EXPECT_EQ(ProgramOutput({"4", "--seed=11", "--reasons"}, &code), first);
    EXPECT_NE(ProgramOutput({"4", "--seed=12", "--reasons"}, &code), first);
    // The two default pairings close the output, one line each, in this order.
    const std::size_t random = first.find("\nmatch skat-level5-vs-random deals=4 per_game=");
    const std::size_t levelZero = first.find("\nmatch skat-level5-vs-level0 deals=4 per_game=");
    ASSERT_NE(random, std::string::npos) << first;
    ASSERT_NE(levelZero, std::string::npos) << first;
    EXPECT_LT(random, levelZero);
    EXPECT_EQ(first.find('\n', levelZero + 1), first.size() - 1);
    EXPECT_NE(first.find("seed=11"), std::string::npos);
    EXPECT_NE(first.find("fallbacks="), std::string::npos);
    EXPECT_NE(first.find("refusals="), std::string::npos);
    // Ramsch has its group only when it is played.
    EXPECT_EQ(first.find("group Ramsch"), std::string::npos);
    const std::string ramsch = ProgramOutput({"2", "--ramsch", "--pair=0,0"}, &code);
    EXPECT_EQ(code, 0);
    EXPECT_NE(ramsch.find("group Ramsch"), std::string::npos) << ramsch;
    EXPECT_NE(ramsch.find("\nmatch skat-level0-vs-level0 deals=2 "), std::string::npos);
}

// Level 5 must beat the seats it meets: against random-legal seats it passes its gate at a
// few dozen deals; against itself every replay of a deal books the same game, so its edge
// over the table is 0 on every deal and the gate fails. A line of another level has no gate.
TEST(SkatDuplicateMatch, ALevelFiveLineExitsOneWhenItFallsShortOfItsGate) {
    int code = -1;
    const std::string strong = ProgramOutput({"40", "--seed=5", "--pair=5,random"}, &code);
    EXPECT_EQ(code, 0) << strong;
    EXPECT_NE(strong.find("  edge="), std::string::npos);
    const std::string even = ProgramOutput({"6", "--seed=5", "--pair=5,5"}, &code);
    EXPECT_EQ(code, 1) << even;
    EXPECT_NE(even.find("edge=0.00 ci95=0.00..0.00"), std::string::npos) << even;
    // Only level 5 against level-0 seats is held against level 1.
    EXPECT_EQ(even.find("the reference of"), std::string::npos) << even;
    ProgramOutput({"6", "--seed=5", "--pair=3,3"}, &code);
    EXPECT_EQ(code, 0);
}

// A Grand counts as without a Jack by the declarer's ten cards and the skat together.
TEST(SkatDuplicateMatch, JacksAndAcesAreCountedOverTheHandAndTheSkat) {
    struct Case {
        const char* twelve; // ten cards, then the skat
        int jacks, aces;
    };
    const Case cases[] = {
        {"CA C10 CK CQ C8 SK HA HK H7 D9 DA DQ", 0, 3},
        {"CA C10 CK CQ C8 SK HA HK H7 D9 DJ DQ", 1, 2},
        {"CJ SJ HJ DJ CA SA HA DA C7 C8 C9 C10", 4, 4},
        {"C7 C8 C9 C10 CQ CK S7 S8 S9 S10 SQ SK", 0, 0},
    };
    for (const Case& c : cases)
        for (int seat = 0; seat < 3; ++seat) {
            std::vector<int> cards;
            for (int card : skat_hands::SkatOrderCards(c.twelve))
                cards.push_back(FromSkatRankOrder(card));
            std::uint8_t deal[32];
            skat_hands::DealAround(deal, seat, cards);
            const duplicate::SkatTwelveCounts counts = duplicate::CountTwelve(deal, seat);
            EXPECT_EQ(counts.jacks, c.jacks) << c.twelve << " seat " << seat;
            EXPECT_EQ(counts.aces, c.aces) << c.twelve << " seat " << seat;
        }
}

// The gain of one run over another is taken deal by deal; a deal without a game in either run
// counts for neither.
TEST(SkatDuplicateMatch, TheGainOverAReferenceRunIsPairedByDeal) {
    SkatResult tested, reference;
    tested.dealEdges = {1.0, 2.0, duplicate::kNoDealEdge, 4.0, 7.0};
    reference.dealEdges = {0.0, 1.0, 5.0, duplicate::kNoDealEdge, 6.0};
    const duplicate::Sample gain = duplicate::PairedEdgeGain(tested, reference);
    EXPECT_EQ(gain.count, 3);
    EXPECT_DOUBLE_EQ(gain.mean, 1.0);
    EXPECT_DOUBLE_EQ(gain.HalfWidth(), 0.0);
}

// Against level-0 seats level 5 is held against level 1 on the same deals: the reference
// pairing is printed before the gain, and the exit code follows the gain's interval alone.
TEST(SkatDuplicateMatch, TheLevelZeroLineIsGatedAgainstLevelOneAtTheSameTable) {
    int code = -1;
    const std::string out = ProgramOutput({"30", "--seed=7", "--pair=5,0"}, &code);
    const std::size_t tested = out.find("pairing skat-level5-vs-level0 seed=7 deals=30");
    const std::size_t reference = out.find("pairing skat-level1-vs-level0 (the reference of "
                                           "skat-level5-vs-level0's gate) seed=7 deals=30");
    const std::size_t gain = out.find("  skat-level5-vs-level0 gains ");
    ASSERT_NE(tested, std::string::npos) << out;
    ASSERT_NE(reference, std::string::npos) << out;
    ASSERT_NE(gain, std::string::npos) << out;
    EXPECT_LT(tested, reference);
    EXPECT_LT(reference, gain);
    double mean = 0, low = 0, high = 0;
    ASSERT_EQ(std::sscanf(out.c_str() + gain, "  skat-level5-vs-level0 gains %lf ci95=%lf..%lf",
                          &mean, &low, &high),
              3);
    EXPECT_EQ(code, low > 0.0 ? 0 : 1) << out;
    // Only the pairings asked for close the output.
    EXPECT_EQ(out.find("\nmatch skat-level1-vs-level0"), std::string::npos);
}

TEST(SkatDuplicateMatch, BadArgumentsGetTheUsageAndExitCodeTwo) {
    const std::vector<std::vector<std::string>> bad = {
        {"0"},           {"-3"},         {"many"},         {"12x"},
        {"5", "6"},      {"--seed="},    {"--seed=x"},     {"--pair=5"},
        {"--pair=6,0"},  {"--pair=5,4"}, {"--pair=4,random"}, {"--ramsch=1"},
        {"--game=skat"}, {"--verbose"},
    };
    for (const auto& args : bad) {
        int code = -1;
        const std::string out = ProgramOutput(args, &code);
        EXPECT_EQ(code, 2) << args[0];
        EXPECT_EQ(out, "") << args[0];
    }
    // The four-seat games do not take the Skat option.
    char name[] = "schafkopf_match";
    char ramsch[] = "--ramsch";
    char* argv[] = {name, ramsch};
    testing::internal::CaptureStderr();
    EXPECT_EQ(duplicate::RunMatchProgram<duplicate::Match>(2, argv, name, ""), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("usage:"), std::string::npos);
}

} // namespace
