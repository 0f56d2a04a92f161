// The Entry dialog's series fields: the ranges it refuses, the game days of a league from its
// groups of three, and the players of a tournament of d days, 3 x 2^(d-1).
#include <gtest/gtest.h>

#include <string>

#include "records/SettingsLayout.h"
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
        EXPECT_EQ(ReadEntrySeries(c.series, c.games, c.players, body), c.refusal) << what;
        EXPECT_EQ(body.seriesPlayers, c.seriesPlayers) << what;
        EXPECT_EQ(body.gamesPerPairing, c.gamesPerPairing) << what;
        EXPECT_EQ(body.tournamentDays, c.days) << what;
    }
}

} // namespace
