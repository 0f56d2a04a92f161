// Whole Doppelkopf deals over the normal-game rules: normal games and marriages from both
// decks, computer seats of every level beside random-legal ones, every card legal and all 240
// points taken. The same deals measure a strong Re party against random-legal Re seats in the
// same seats, strong solo defenders against random-legal ones behind a random-legal soloist,
// and a strong soloist against a random-legal one; the differences are reported
// and must lie above zero (DOPPELKOPF_DUPLICATE_DEALS sets the number of deals; the long run
// also gates the soloist's games won).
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
    // A strong Re party takes more than random-legal Re seats would on the same cards.
    EXPECT_GT(interval.mean - interval.half, 0.0);
}

// The card points of one side of a solo deal, the soloist and its three defenders played as
// asked: the defenders' points, or the soloist's with forSoloist; -1 after a failed check.
int SoloSidePoints(std::uint32_t seed, bool withoutNines, GameTypeWord word, int soloist,
                   playout::SeatKind soloistKind, playout::SeatKind defenders, bool forSoloist,
                   std::string* failure) {
    playout::DoppelkopfSetup setup;
    setup.seed = seed;
    setup.withoutNines = withoutNines;
    setup.word = word;
    setup.holder = soloist;
    const bool suitGame = word == kWordSuitSolo || word == kWordPureSuitSolo;
    setup.soloSuit = suitGame ? static_cast<int>(seed % 4) : kNoTrumpSuit;
    setup.leader = static_cast<int>(seed % 4);
    for (int s = 0; s < 4; ++s)
        setup.seats[s] = s == soloist ? soloistKind : defenders;
    bool side[4] = {};
    for (int s = 0; s < 4; ++s)
        side[s] = (s == soloist) == forSoloist;
    return PartyPoints(setup, side, failure);
}

int DefenderPoints(std::uint32_t seed, bool withoutNines, GameTypeWord word, int soloist,
                   playout::SeatKind defenders, std::string* failure) {
    return SoloSidePoints(seed, withoutNines, word, soloist, playout::RandomLegal(), defenders,
                          false, failure);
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
    EXPECT_GT(interval.mean - interval.half, 0.0);
}

// A level-5 soloist against a random-legal one on the same deals and behind the same level-5
// defenders, per solo group and the solo without trumps: the soloist's card points, whose 95%
// interval of the difference must lie above zero; with DOPPELKOPF_DUPLICATE_DEALS at 2,000 or
// more that of the games won as well.
TEST(DoppelkopfDuplicate, StrongSoloistAgainstRandomLegalSoloist) {
    const long deals = DealsToPlay(40);
    constexpr int kLevelFive = 27;
    const struct {
        const char* name;
        GameTypeWord word;
    } games[] = {{"pure suit solo", kWordPureSuitSolo},
                 {"suit solo", kWordSuitSolo},
                 {"Queens solo", kWordOberSolo},
                 {"solo without trumps", kWordNoTrumps}};
    for (const auto& game : games) {
        std::vector<double> differences;
        std::vector<double> wins;
        for (long d = 0; d < deals; ++d) {
            const auto seed = static_cast<std::uint32_t>(20000 + d);
            const bool withoutNines = d % 2 == 1;
            const int soloist = static_cast<int>(d % 4);
            std::string failure;
            SCOPED_TRACE(std::string(game.name) + " deal " + std::to_string(d));
            const int strong =
                SoloSidePoints(seed, withoutNines, game.word, soloist, playout::Computer(kLevelFive),
                               playout::Computer(kLevelFive), true, &failure);
            ASSERT_GE(strong, 0) << failure;
            const int random =
                SoloSidePoints(seed, withoutNines, game.word, soloist, playout::RandomLegal(),
                               playout::Computer(kLevelFive), true, &failure);
            ASSERT_GE(random, 0) << failure;
            differences.push_back(strong - random);
            // The soloist wins with more than half of the 240 points.
            wins.push_back((strong > 120 ? 1.0 : 0.0) - (random > 120 ? 1.0 : 0.0));
        }
        const playout::Interval interval = playout::MeanInterval(differences);
        const playout::Interval won = playout::MeanInterval(wins);
        std::printf("%s: level-5 soloist minus random-legal soloist over %ld deals: %.1f +- %.1f "
                    "card points, %.3f +- %.3f games won\n",
                    game.name, deals, interval.mean, interval.half, won.mean, won.half);
        EXPECT_GT(interval.mean - interval.half, 0.0) << game.name;
        // A game won more is a rarer event: its gate needs the long run.
        if (deals >= 2000) {
            EXPECT_GT(won.mean - won.half, 0.0) << game.name;
        }
    }
}

// A level-5 soloist without trumps against level-5 defenders who show their Aces by planned
// discards and against the same defenders without their conventions: the soloist's card points
// on the same deals, reported.
TEST(DoppelkopfDuplicate, NoTrumpSoloistAgainstSignallingDefenders) {
    const long deals = DealsToPlay(40);
    constexpr int kLevelFive = 27;
    std::vector<double> differences;
    for (long d = 0; d < deals; ++d) {
        const auto seed = static_cast<std::uint32_t>(30000 + d);
        const bool withoutNines = d % 2 == 1;
        const int soloist = static_cast<int>(d % 4);
        std::string failure;
        SCOPED_TRACE("deal " + std::to_string(d));
        const int signalled =
            SoloSidePoints(seed, withoutNines, kWordNoTrumps, soloist, playout::Computer(kLevelFive),
                           playout::ComputerWithConventions(kLevelFive, true), true, &failure);
        ASSERT_GE(signalled, 0) << failure;
        const int plain =
            SoloSidePoints(seed, withoutNines, kWordNoTrumps, soloist, playout::Computer(kLevelFive),
                           playout::ComputerWithConventions(kLevelFive, false), true, &failure);
        ASSERT_GE(plain, 0) << failure;
        differences.push_back(signalled - plain);
    }
    const playout::Interval interval = playout::MeanInterval(differences);
    std::printf("soloist without trumps against signalling defenders minus against defenders "
                "without conventions over %ld deals: %.1f +- %.1f card points\n",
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
