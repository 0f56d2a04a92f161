// Computer-only Skat games over option sets (Ramsch on and off, every group of strategy codes,
// the codes below 9 and the adaptive 1, 6 and 7, lost hand games halved or in full, Contra on
// and off, doubling triggers, tournament points, claims and concessions, open and
// balance-limit series): every card legal and held by the seat to move, the views of the deal
// in step, every trick to the reference's winner, the points of a game the tricks', every
// booking the official value with its doublings, the list's header the sum of its records, a
// balance-limit series ended at its limit; the computer player's played masks the cards
// played, its declarer's view those and the skat; a sample of games replayed from their seed
// repeats every card; every reason logged has its hint text. Two sets at codes 24 to 32 play
// chosen games: every deal a Ramsch (no fall-back card), or suit and Grand contracts declared
// as a person declares them. The default run plays about 2,000 games; SKAT_SERIES_GAMES asks
// for more.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "SkatSeries.h"
#include "engine/ReasonCodes.h"
#include "games/skat/SkatReasonCodes.h"
#include "platform/StringListIds.h"
#include "platform/StringLists.h"

namespace {

using skat_series::ChosenContract;
using skat_series::GamesWanted;
using skat_series::Options;
using skat_series::Series;

// Suit and Grand games by every seat, from the hand among them.
const ChosenContract kChosenContracts[] = {
    {0, kDeclClubs},  {1, kDeclGrand}, {2, kDeclHearts | kDeclHand}, {0, kDeclDiamonds},
    {1, kDeclSpades}, {2, kDeclGrand | kDeclHand}, {1, kDeclClubs | kDeclHand},
};

const Options kOptionSets[] = {
    // name, Ramsch, codes, lost hand in full, Contra, doubling triggers, tournament points,
    // one claim or concession in so many games, Grand-ouvert value (36 unless given), balance
    // limit (none unless given)
    {"codes below 9, Ramsch", true, {0, 1, 6, 7, 8, 2, 3, 4, 5}, 9, false, true, 0x04, false, 5,
     24},
    {"codes 9-18", false, {9, 10, 11, 12, 13, 14, 15, 16, 17, 18}, 10, true, true, 0xC0, true, 4,
     30},
    {"codes 19-23, Ramsch", true, {19, 20, 21, 22, 23}, 5, false, false, 0, false, 0, 24},
    {"codes 24-32", false, {24, 26, 28, 30, 32, 25, 27, 29, 31}, 9, true, true, 0x130, false, 4},
    {"mixed, Ramsch", true, {1, 6, 7, 12, 20, 27}, 6, false, true, 0x0A, true, 5},
    // Balance-limit series, ended at the limit and begun again on a new list.
    {"balance limit", false, {9, 14, 19, 24, 30, 1, 7}, 7, false, true, 0x10, false, 4, 36,
     -501},
    {"balance limit, tournament points, Ramsch", true, {12, 17, 22, 28, 6}, 5, true, true, 0x44,
     true, 5, 30, -1500},
    // Every game a Ramsch: all three seats pass.
    {"codes 24-32, chosen Ramsch", true, {24, 26, 28, 30, 32, 25, 27, 29, 31}, 9, false, true, 0,
     false, 5, 36, 0, true},
    // Every game a chosen contract, declared as a person declares it.
    {"codes 24-32, chosen suit and Grand games", false, {24, 26, 28, 30, 32, 25, 27, 29, 31}, 9,
     false, true, 0x04, false, 4, 36, 0, false, 0, kChosenContracts,
     static_cast<int>(std::size(kChosenContracts))},
};

std::string ReasonTextOf(int code) {
    char text[kStringBufferSize];
    GetIndString(text, StringList::kReasons, static_cast<std::int16_t>(code));
    return text;
}

// Every reason the seats logged is one the hints can show.
void ExpectReasonTexts(const Series& series) {
    std::string codes;
    for (const auto& [reason, count] : series.reasons) {
        EXPECT_FALSE(ReasonTextOf(reason).empty())
            << series.options.name << ": reason " << reason << " (" << count << " times)";
        codes += " " + std::to_string(reason);
    }
    std::printf("  reasons logged:%s; %d games replayed\n", codes.c_str(), series.replays);
}

TEST(SkatSeries, ComputerSeatsPlayWholeGamesByTheRules) {
    const int perSet = GamesWanted() / static_cast<int>(std::size(kOptionSets)) + 1;
    int setIndex = 0;
    for (const Options& options : kOptionSets) {
        Series series(options, 5900u + static_cast<std::uint32_t>(setIndex++));
        for (int n = 0; n < perSet && series.Ok(); ++n) {
            if (n % 50 == 25)
                series.PlayGameAndReplay(n % 2 == 0, 80000u + static_cast<std::uint32_t>(n));
            else
                series.PlayGame(n % 2 == 0);
        }
        for (const std::string& failure : series.failures)
            ADD_FAILURE() << failure;
        EXPECT_GT(series.replays, 0) << options.name;
        std::printf("%s: %d games, %d passed, %d given up, Null %d Grand %d suit %d Ramsch %d, "
                    "%d played out, checksum %08x\n",
                    options.name, series.games, series.passed, series.givenUp,
                    series.played[kSkatNull], series.played[kSkatGrand],
                    series.played[kSkatSuitGame], series.played[kSkatRamsch],
                    series.playedOut, series.checksum);
        std::printf("  %d claims, %d concessions; %d bookings checked against the official "
                    "value, %d undone and restored\n",
                    series.claims, series.concessions, series.bookingChecks, series.undoChecks);
        std::printf("  of them %d with Contra, %d with Re, %d in a doubling series, %d lost hand "
                    "games\n",
                    series.withContra, series.withRe, series.inDoublingSeries, series.lostHand);
        ExpectReasonTexts(series);
        if (options.balanceLimit) {
            int longest = 0;
            for (int count : series.seriesGames)
                longest = std::max(longest, count);
            std::printf("  %d series ended at the balance limit %d, the longest after %d games\n",
                        series.seriesEnded, options.balanceLimit, longest);
            EXPECT_GT(series.seriesEnded, 0) << options.name;
        }
        // Every game kind the set can reach was played.
        EXPECT_EQ(series.played[kSkatSuitGame] > 0, !options.chosenRamsch) << options.name;
        EXPECT_EQ(series.played[kSkatRamsch] > 0, options.ramschOnPass) << options.name;
        // The computer player's own seats choose every Ramsch card themselves.
        if (options.codes[0] >= 24) {
            EXPECT_EQ(series.c.playFallbacks.FallbacksOfGroup(kSkatRamsch), 0u) << options.name;
        }
        char report[4096];
        series.c.playFallbacks.WriteReport(report, sizeof report);
        std::printf("fall-backs by game, phase, role and route:\n%s", report);
    }
}

// A long-lived table and a new one play a game from the same seed alike: nothing a seat
// counted in the games before (the short-suit leads of codes 24 to 32 among them) carries
// into the next game. Every fifth game of a series at those codes is replayed.
TEST(SkatSeries, AGameReplayedAtANewTableRepeatsEveryCardAfterManyGames) {
    const Options& options = kOptionSets[3];
    Series series(options, 5903u);
    for (int n = 0; n < 300 && series.Ok(); ++n) {
        if (n % 5 == 2)
            series.PlayGameAndReplay(n % 2 == 0, 80000u + static_cast<std::uint32_t>(n));
        else
            series.PlayGame(n % 2 == 0);
    }
    for (const std::string& failure : series.failures)
        ADD_FAILURE() << failure;
    EXPECT_EQ(series.replays, 60);
}

// Chosen Ramsch deals at codes 24 to 32, among them a seat that plays uniformly random legal
// cards: the player chooses every card of its seats itself (no fall-back), and its phase
// slots are reached in the opening, the middle game and the end game.
TEST(SkatSeries, ChosenRamschIsPlayedWithoutFallBack) {
    Options options = {"chosen Ramsch, codes 24-32", true, {24, 26, 28, 30, 32, 25, 27, 29, 31},
                       9, false, true, 0, false, 0};
    options.chosenRamsch = true;
    const int games = GamesWanted() / 4;
    for (unsigned randomSeats : {0u, 2u}) {
        options.randomLegalSeats = randomSeats;
        Series series(options, 6000u + randomSeats);
        int reached[11] = {};
        int served = 0;
        series.afterCard = [&](Series& s, int seat, int trick) {
            if (randomSeats >> seat & 1)
                return;
            ++served;
            const auto* player = static_cast<const SkatComputerPlayer*>(s.c.player);
            if (player->lastRoutine != SkatPlayRoutine::kNone)
                ++reached[trick];
        };
        for (int n = 0; n < games && series.Ok(); ++n) {
            if (n % 50 == 25)
                series.PlayGameAndReplay(true, 81000u + static_cast<std::uint32_t>(n));
            else
                series.PlayGame(true);
        }
        for (const std::string& failure : series.failures)
            ADD_FAILURE() << failure;
        ExpectReasonTexts(series);
        EXPECT_GT(series.replays, 0);
        EXPECT_EQ(series.played[kSkatRamsch], series.games);
        EXPECT_EQ(series.c.playFallbacks.FallbacksOfGroup(kSkatRamsch), 0u);
        EXPECT_GT(series.c.playFallbacks.CardsOfGroup(kSkatRamsch), 0u);
        for (int trick : {1, 4, 8})
            EXPECT_GT(reached[trick], 0) << "trick " << trick;
        char report[4096];
        series.c.playFallbacks.WriteReport(report, sizeof report);
        std::printf("%s, random-legal seats 0x%x: %d games, %d player cards, checksum %08x\n%s",
                    options.name, randomSeats, series.games, served, series.checksum, report);
    }
}

// A card's name as the position fixtures write it ("C10", "HJ"): suits 0 Diamonds .. 3 Clubs,
// natural ranks 7 8 9 Ten Jack Queen King Ace.
std::string CardName(int card) {
    static const char* const kRanks[9] = {"?", "7", "8", "9", "10", "J", "Q", "K", "A"};
    return std::string(1, "DHSC"[skat_series::SuitOf(card)]) + kRanks[skat_series::KOf(card)];
}

std::string CardList(const std::vector<int>& cards) {
    std::string names;
    for (int card : cards)
        names += (names.empty() ? "" : " ") + CardName(card);
    return names;
}

// Games the auction decides at codes 19 to 32 on every seat, Ramsch on, played card by card:
// the player's seats choose every card of suit games, Grand and Ramsch themselves (no
// fall-back card). A card that fell back is reported with its position, so that it can be
// worked out by hand. The reasons that never occurred are printed.
TEST(SkatSeries, CodesFrom19ChooseEveryCardOfSuitGamesGrandAndRamsch) {
    const Options sets[] = {
        {"auction, codes 19-25, Ramsch", true, {19, 20, 21, 22, 23, 24, 25}, 7, false, true, 0,
         false, 0},
        {"auction, codes 26-32, Ramsch", true, {26, 27, 28, 29, 30, 31, 32}, 7, false, true, 0,
         false, 0},
    };
    const int perSet = GamesWanted() / static_cast<int>(std::size(sets));
    std::map<int, long> reasons;
    std::uint32_t seed = 6100u;
    for (const Options& options : sets) {
        Series series(options, seed++);
        std::vector<std::string> declines;
        std::uint32_t fallbacksBefore = 0;
        std::multiset<int> handBefore;
        series.beforeCard = [&](Series& s, int seat) {
            fallbacksBefore = s.c.playFallbacks.TotalFallbacks();
            handBefore = skat_series::RecordCards(s.c, seat);
        };
        series.afterCard = [&](Series& s, int seat, int trick) {
            const SkatDealState& state = *s.c.dealState;
            if (s.c.playFallbacks.TotalFallbacks() == fallbacksBefore ||
                state.gameType == kSkatNull || declines.size() >= 10)
                return;
            const auto* player = static_cast<const SkatComputerPlayer*>(s.c.player);
            std::vector<int> onTrick;
            for (int n = state.trickLeader; n != seat; n = (n + 1) % 3)
                onTrick.push_back(FromSkatRankOrder(state.trickCards[n]));
            std::vector<int> before(s.playedCards.begin(),
                                    s.playedCards.end() - 1 - static_cast<long>(onTrick.size()));
            declines.push_back(
                "game " + std::to_string(s.games) + " type " + std::to_string(state.gameType) +
                " trump suit " + std::to_string(s.rules.trumpSuit) + " declarer " +
                std::to_string(state.declarerSeat) + ", trick " + std::to_string(trick) +
                ", seat " + std::to_string(seat) + " (code " +
                std::to_string(s.c.strategyCodes[seat]) + ") in " +
                s.c.playFallbacks.RoutineName(SkatFallbackRoutine(player->lastRoutine)) +
                ": hand " + CardList({handBefore.begin(), handBefore.end()}) + "; trick " +
                CardList(onTrick) + "; played before " + CardList(before));
        };
        for (int n = 0; n < perSet && series.Ok(); ++n)
            series.PlayGame(true);
        for (const std::string& failure : series.failures)
            ADD_FAILURE() << failure;
        for (const std::string& decline : declines)
            ADD_FAILURE() << "fell back: " << decline;
        for (int group : {int{kSkatSuitGame}, int{kSkatGrand}, int{kSkatRamsch}}) {
            EXPECT_GT(series.played[group], 0) << options.name << ", game type " << group;
            EXPECT_EQ(series.c.playFallbacks.FallbacksOfGroup(group), 0u)
                << options.name << ", game type " << group;
        }
        for (const auto& [reason, count] : series.reasons)
            reasons[reason] += count;
        std::printf("%s: %d games, Grand %d suit %d Ramsch %d, checksum %08x\n", options.name,
                    series.games, series.played[kSkatGrand], series.played[kSkatSuitGame],
                    series.played[kSkatRamsch], series.checksum);
    }
    std::string never;
    for (ReasonCode code : kReasonCodes)
        if (!reasons.count(Reason(code)))
            never += " " + std::to_string(Reason(code));
    for (SkatReason own : kSkatReasonCodes)
        if (!reasons.count(Reason(own)))
            never += " " + std::to_string(Reason(own));
    std::printf("  reasons never logged:%s\n", never.c_str());
}

} // namespace

namespace {

// Enough deals for the interval to show the difference, few enough for the default run.
constexpr int kDefaultRamschStrengthDeals = 1500;

// The Ramsch strength figure (SKAT_RAMSCH_STRENGTH_DEALS sets the deals; 2,000 for the
// published figure): on each chosen Ramsch deal seat 0 plays once at code 30 and once as a
// random-legal seat, the two other seats random-legal both times. The code-30 seat should
// take fewer card points; the 95% interval of the mean difference must lie below zero.
TEST(SkatSeries, RamschStrengthAgainstRandomLegalSeats) {
    const char* text = std::getenv("SKAT_RAMSCH_STRENGTH_DEALS");
    const int deals = text && std::atoi(text) > 0 ? std::atoi(text) : kDefaultRamschStrengthDeals;
    Options options = {"Ramsch strength", true, {30}, 1, false, false, 0, false, 0};
    options.chosenRamsch = true;
    options.randomLegalSeats = 6;
    Series player(options, 7000u);
    options.randomLegalSeats = 7;
    Series random(options, 7000u);
    double sum = 0.0, squares = 0.0;
    for (int n = 0; n < deals; ++n) {
        int taken[2] = {};
        Series* both[2] = {&player, &random};
        for (int k = 0; k < 2; ++k) {
            // The same dealer and the same shuffle: the same deal for both.
            both[k]->c.dealer = static_cast<std::int16_t>(n % 3);
            SeedRandom(91000u + static_cast<std::uint32_t>(n));
            both[k]->PlayGame(true);
            taken[k] = both[k]->c.player->cardPoints[0];
        }
        ASSERT_TRUE(player.Ok() && random.Ok());
        ASSERT_EQ(std::memcmp(player.c.dealCopy, random.c.dealCopy, sizeof player.c.dealCopy), 0)
            << "deal " << n << " differs";
        const double difference = taken[0] - taken[1];
        sum += difference;
        squares += difference * difference;
    }
    const double mean = sum / deals;
    const double variance = (squares - sum * mean) / (deals > 1 ? deals - 1 : 1);
    const double half = 1.96 * std::sqrt(variance / deals);
    std::printf("Ramsch, code 30 against random-legal seats over %d deals: %.2f card points "
                "(95%% interval %.2f to %.2f)\n",
                deals, mean, mean - half, mean + half);
    EXPECT_LT(mean + half, 0.0);
}

} // namespace
