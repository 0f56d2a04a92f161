// Whole Doppelkopf deals over the normal-game rules: normal games and marriages from both
// decks, computer seats of every level beside random-legal ones, every card legal and all 240
// points taken. The same deals measure a strong Re party against random-legal Re seats in the
// same seats, and strong solo defenders against random-legal ones behind a random-legal
// soloist; the differences are reported, not gated (DOPPELKOPF_DUPLICATE_DEALS sets the
// number of deals).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "../schafkopf/SchafkopfPlayout.h"

namespace {

long DealsToPlay(long fallback) {
    const char* text = std::getenv("DOPPELKOPF_DUPLICATE_DEALS");
    const long asked = text ? std::strtol(text, nullptr, 10) : 0;
    return asked > 0 ? asked : fallback;
}

// The card points the seats of the party took in the deal played out; -1 after a failed check.
int PartyPoints(const playout::DoppelkopfSetup& setup, const bool (&party)[4],
                std::string* failure) {
    playout::DoppelkopfPlayout p(setup);
    p.Start();
    const std::vector<int> points = p.Run();
    if (points.empty()) {
        *failure = p.failure;
        return -1;
    }
    int sum = 0;
    for (int s = 0; s < 4; ++s)
        sum += party[s] ? points[s] : 0;
    return sum;
}

// The Re party's card points of the deal, its Re seats played as asked (the others at a
// middle profile); -1 after a failed check.
int RePoints(std::uint32_t seed, bool withoutNines, GameTypeWord word, int holder,
             playout::SeatKind re, std::string* failure) {
    playout::DoppelkopfSetup setup;
    setup.seed = seed;
    setup.withoutNines = withoutNines;
    setup.word = word;
    setup.holder = holder;
    setup.leader = static_cast<int>(seed % 4);
    const auto hands = playout::DealDoppelkopfHands(seed, withoutNines);
    bool reSeat[4] = {};
    for (int s = 0; s < 4; ++s) {
        for (int card : hands[s])
            reSeat[s] = reSeat[s] || card == dk::Card("C-Q");
        setup.seats[s] = reSeat[s] ? re : playout::Computer(11);
    }
    return PartyPoints(setup, reSeat, failure);
}

TEST(DoppelkopfDuplicate, StrongReAgainstRandomLegalReOnTheSameDeals) {
    const long deals = DealsToPlay(60);
    std::vector<double> differences;
    for (long d = 0; d < deals; ++d) {
        const auto seed = static_cast<std::uint32_t>(9000 + d);
        const bool withoutNines = d % 2 == 1;
        std::string failure;
        SCOPED_TRACE("deal " + std::to_string(d));
        const int strong =
            RePoints(seed, withoutNines, kWordNormal, -1, playout::Computer(21), &failure);
        ASSERT_GE(strong, 0) << failure;
        const int random =
            RePoints(seed, withoutNines, kWordNormal, -1, playout::RandomLegal(), &failure);
        ASSERT_GE(random, 0) << failure;
        differences.push_back(strong - random);
        // A marriage of the same cards, its holder among the computer seats of every level.
        const int marriage = RePoints(seed, withoutNines, kWordMarriage, static_cast<int>(d % 4),
                                      playout::Computer(1 + static_cast<int>(d % 25)), &failure);
        ASSERT_GE(marriage, 0) << failure;
    }
    const playout::Interval interval = playout::MeanInterval(differences);
    std::printf("strong Re minus random-legal Re over %ld deals: %.1f +- %.1f card points\n", deals,
                interval.mean, interval.half);
}

// The defenders' card points of a solo deal: a random-legal soloist, its three defenders
// played as asked; -1 after a failed check.
int DefenderPoints(std::uint32_t seed, bool withoutNines, GameTypeWord word, int soloist,
                   playout::SeatKind defenders, std::string* failure) {
    playout::DoppelkopfSetup setup;
    setup.seed = seed;
    setup.withoutNines = withoutNines;
    setup.word = word;
    setup.holder = soloist;
    setup.soloSuit = word == kWordSuitSolo ? static_cast<int>(seed % 4) : kNoTrumpSuit;
    setup.leader = static_cast<int>(seed % 4);
    for (int s = 0; s < 4; ++s)
        setup.seats[s] = s == soloist ? playout::RandomLegal() : defenders;
    bool defender[4] = {};
    for (int s = 0; s < 4; ++s)
        defender[s] = s != soloist;
    return PartyPoints(setup, defender, failure);
}

TEST(DoppelkopfDuplicate, StrongSoloDefendersAgainstRandomLegalDefenders) {
    const long deals = DealsToPlay(60);
    const GameTypeWord words[] = {kWordSuitSolo, kWordOberSolo, kWordUnterSolo};
    std::vector<double> differences;
    for (long d = 0; d < deals; ++d) {
        const auto seed = static_cast<std::uint32_t>(12000 + d);
        const bool withoutNines = d % 2 == 1;
        const GameTypeWord word = words[d % 3];
        const int soloist = static_cast<int>((d / 3) % 4);
        std::string failure;
        SCOPED_TRACE("deal " + std::to_string(d));
        const int strong =
            DefenderPoints(seed, withoutNines, word, soloist, playout::Computer(21), &failure);
        ASSERT_GE(strong, 0) << failure;
        const int random =
            DefenderPoints(seed, withoutNines, word, soloist, playout::RandomLegal(), &failure);
        ASSERT_GE(random, 0) << failure;
        differences.push_back(strong - random);
    }
    const playout::Interval interval = playout::MeanInterval(differences);
    std::printf("strong solo defenders minus random-legal defenders over %ld deals: %.1f +- %.1f "
                "card points\n",
                deals, interval.mean, interval.half);
}

// The share of marriages decided in the first three tricks, all four seats of one profile:
// the holder loses an early trick, the other seats try to win one.
TEST(DoppelkopfDuplicate, MarriagesDecidedEarlyByProfile) {
    const long deals = DealsToPlay(60);
    for (const int profile : {1, 21}) {
        long decided = 0;
        for (long d = 0; d < deals; ++d) {
            playout::DoppelkopfSetup setup;
            setup.seed = static_cast<std::uint32_t>(15000 + d);
            setup.withoutNines = d % 2 == 1;
            setup.word = kWordMarriage;
            setup.holder = static_cast<int>(d % 4);
            setup.leader = static_cast<int>((d / 4) % 4);
            for (auto& seat : setup.seats)
                seat = playout::Computer(profile);
            playout::DoppelkopfPlayout p(setup);
            p.Start();
            ASSERT_FALSE(p.Run().empty()) << p.failure;
            const int trick = p.Game().marriageTrick;
            decided += trick >= 1 && trick <= 3 ? 1 : 0;
        }
        std::printf("profile %d: %ld of %ld marriages decided in tricks 1 to 3 (%.1f%%)\n", profile,
                    decided, deals,
                    100.0 * static_cast<double>(decided) / static_cast<double>(deals));
        EXPECT_GT(decided, 0);
    }
}

} // namespace
