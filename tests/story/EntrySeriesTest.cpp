// The Entry dialog's series fields: the ranges it refuses, the game days of a league from its
// groups of three, and the players of a tournament of d days, 3 x 2^(d-1) at Skat's tables of
// three and 4 x 2^(d-1) at the tables of four.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "records/SettingsLayout.h"
#include "story/EntryRules.h"
#include "story/EntrySeries.h"

namespace {

TEST(EntrySeriesTest, RangesAndWhatTheSettingsGet) {
    struct Case {
        EntrySeries series;
        const char* games;
        const char* players;
        std::int16_t refusal;
        int seriesPlayers, gamesPerPairing, days;
    } cases[] = {
        {EntrySeries::kLeague, "36", "9", 0, 9, 36, 28},
        {EntrySeries::kLeague, "4", "4", 0, 4, 4, 4},
        {EntrySeries::kLeague, "1000", "50", 0, 50, 1000, 19600 / 16},
        {EntrySeries::kLeague, "36", "3", kTooManyLeaguePlayers, 7, 5, 11},
        {EntrySeries::kLeague, "36", "51", kTooManyLeaguePlayers, 7, 5, 11},
        {EntrySeries::kLeague, "3", "9", kTooManyRounds, 7, 5, 11},
        {EntrySeries::kLeague, "1001", "9", kTooManyRounds, 7, 5, 11},
        {EntrySeries::kLeague, "", "9", kTooManyRounds, 7, 5, 11},
        {EntrySeries::kLeague, "12x", "9", kTooManyRounds, 7, 5, 11},
        {EntrySeries::kTournament, "36", "2", 0, 6, 36, 2},
        {EntrySeries::kTournament, "36", "10", 0, 1536, 36, 10},
        {EntrySeries::kTournament, "36", "1", kTournamentDaysRange, 7, 5, 11},
        {EntrySeries::kTournament, "36", "11", kTournamentDaysRange, 7, 5, 11},
        {EntrySeries::kTable, "36", "12", 0, 12, 36, 11},
    };
    for (const Case& c : cases) {
        SettingsBody body{};
        body.seriesPlayers = 7;
        body.gamesPerPairing = 5;
        body.tournamentDays = 11;
        const std::string what = std::string(c.games) + "/" + c.players;
        EXPECT_EQ(ReadEntrySeries(c.series, c.games, c.players, body, 3), c.refusal) << what;
        EXPECT_EQ(body.seriesPlayers, c.seriesPlayers) << what;
        EXPECT_EQ(body.gamesPerPairing, c.gamesPerPairing) << what;
        EXPECT_EQ(body.tournamentDays, c.days) << what;
    }
}

TEST(EntrySeriesTest, TournamentAtTablesOfFourHalvesToOneTable) {
    // d days: the field halves d - 1 times down to the final's four.
    const struct {
        const char* days;
        std::int16_t refusal;
        int seriesPlayers;
    } cases[] = {{"2", 0, 8}, {"3", 0, 16}, {"4", 0, 32}, {"10", 0, 2048},
                 {"1", kTournamentDaysRange, 7}, {"11", kTournamentDaysRange, 7}};
    for (const auto& c : cases) {
        SettingsBody body{};
        body.seriesPlayers = 7;
        EXPECT_EQ(ReadEntrySeries(EntrySeries::kTournament, "4", c.days, body, 4), c.refusal)
            << c.days;
        EXPECT_EQ(body.seriesPlayers, c.seriesPlayers) << c.days;
    }
}

// At tables of four a league of n players has C(n,4) groups, one pairing each: 31 players have
// 31465, 32 players 35960, more than the pairing list's 16-bit count holds. The dialog refuses
// those leagues before anything is paid, with their own note; Skat's tables of three take 50.
TEST(EntrySeriesTest, LeaguesAtTablesOfFourStopAtThirtyOne) {
    const struct {
        const char* players;
        int seats;
        std::int16_t refusal;
        int seriesPlayers;
    } cases[] = {{"4", 4, 0, 4},
                 {"31", 4, 0, 31},
                 {"32", 4, kTooManyFourSeatLeaguePlayers, 7},
                 {"50", 4, kTooManyFourSeatLeaguePlayers, 7},
                 {"51", 4, kTooManyLeaguePlayers, 7},
                 {"3", 4, kTooManyLeaguePlayers, 7},
                 {"32", 3, 0, 32},
                 {"50", 3, 0, 50}};
    for (const auto& c : cases) {
        SettingsBody body{};
        body.seriesPlayers = 7;
        body.gamesPerPairing = 5;
        const std::string what = std::string(c.players) + " at " + std::to_string(c.seats);
        EXPECT_EQ(ReadEntrySeries(EntrySeries::kLeague, "36", c.players, body, c.seats), c.refusal)
            << what;
        EXPECT_EQ(body.seriesPlayers, c.seriesPlayers) << what;
        EXPECT_EQ(body.gamesPerPairing, c.refusal ? 5 : 36) << what;
    }
}

// The pot at the largest numbers the dialog takes, worked out by hand. A tournament of 10 game
// days seats 3 x 2^9 = 1536 players: 200000 x 1536 = 307 200 000, of which room 8 keeps two
// thirds, 204 800 000; the player's life x 5 = 1 024 000 000; the bonuses of room 8 (0, 0, 0,
// 10, 20, 20, 20 %) one after the other: 1 126 400 000, 1 351 680 000, 1 622 016 000 and
// 1 946 419 200, below the most a game may be worth. A league of 50: 200000 x 49 x 5 =
// 49 000 000, with the bonuses 93 139 200. The days and players typed count, never those an
// earlier series left in the settings; a typed number the entrance refuses shows no pot.
TEST(EntrySeriesTest, PotAtTheLargestNumbersTheDialogTakes) {
    SettingsBody body{};
    body.tournamentDays = 28; // left by a league of 9
    body.seriesPlayers = 9;
    body.gamesPerPairing = 15;
    LifeWager(body) = 1;
    BonusRules(body) = 0x7F;
    ASSERT_TRUE(RoomBonusPercents(8, BonusPercents(body)));
    const SettingsBody before = body;
    const struct {
        EntrySeries series;
        const char* games;
        const char* players;
        double wager;
        std::int32_t pot;
        const char* text;
    } cases[] = {
        {EntrySeries::kTournament, "1000", "10", 200000, 1946419200, "1946 419 200"},
        {EntrySeries::kLeague, "1000", "50", 200000, 93139200, "93 139 200"},
        {EntrySeries::kTournament, "15", "28", 145, 0, "0"},
        {EntrySeries::kTournament, "15", "", 90, 0, "0"},
        {EntrySeries::kTournament, "1001", "10", 200000, 0, "0"},
        {EntrySeries::kTable, "1000", "10", 200000, 0, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.games << "/" << c.players << " " << c.wager);
        const std::int32_t pot = EntrySeriesPot(c.series, c.games, c.players, body, 8, c.wager, 3);
        EXPECT_EQ(pot, c.pot);
        EXPECT_EQ(PotText(pot), c.text);
        EXPECT_EQ(std::memcmp(&body, &before, sizeof body), 0) << "the settings stay";
    }
    // Without the bonuses and the life, a tournament of 2 days at 30 in room 2: 30 x 3 x 2 =
    // 180, of which room 2 keeps a quarter.
    SettingsBody plain{};
    EXPECT_EQ(EntrySeriesPot(EntrySeries::kTournament, "4", "2", plain, 2, 30.75, 3), 45);
    // The pot follows the game days, whatever the seats of the tables.
    EXPECT_EQ(EntrySeriesPot(EntrySeries::kTournament, "4", "2", plain, 2, 30.75, 4), 45);
}

} // namespace
