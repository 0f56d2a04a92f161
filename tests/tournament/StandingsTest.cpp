// The places of three scores and the end of a single-table Skat series.
#include <gtest/gtest.h>

#include "games/skat/SkatScoreList.h"
#include "platform/Handles.h"
#include "records/SettingsLayout.h"
#include "tournament/Standings.h"

namespace {

// Every triple over {0, 1, 2} against places counted by hand: a seat is above every seat with
// a lower score and every earlier seat with the same score.
TEST(RankThreeScoresTest, EveryTripleOfSmallScores) {
    // Three values are enough for every order and every pattern of ties among three seats, 27
    // triples in all.
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b)
            for (int c = 0; c < 3; ++c) {
                const std::int32_t scores[3] = {a, b, c};
                std::int16_t expected[3] = {};
                for (int i = 0; i < 3; ++i)
                    for (int j = 0; j < 3; ++j)
                        if (scores[j] < scores[i] || (j < i && scores[j] == scores[i]))
                            ++expected[i];
                // Real places are 0 to 2, so a seat left unwritten keeps -1 and fails.
                std::int16_t places[3] = {-1, -1, -1};
                RankThreeScores(scores, places);
                for (int i = 0; i < 3; ++i)
                    EXPECT_EQ(places[i], expected[i]) << a << b << c << " seat " << i;
            }
}

TEST(RankThreeScoresTest, ListTotals) {
    struct Row {
        std::int32_t scores[3];
        std::int16_t places[3];
    };
    // In (5, 5, 3) seat 0 beats only seat 2 and gets 1, while seat 1 beats seat 2 and, as the
    // later seat, also seat 0, and gets 2. The last row checks that negative scores are ordered by
    // sign as well as size.
    const Row rows[] = {{{10, 5, 3}, {2, 1, 0}},
                        {{3, 5, 10}, {0, 1, 2}},
                        {{5, 5, 3}, {1, 2, 0}},
                        {{5, 5, 5}, {0, 1, 2}},
                        {{-501, 120, -40}, {0, 2, 1}}};
    for (const Row& row : rows) {
        std::int16_t places[3] = {};
        RankThreeScores(row.scores, places);
        EXPECT_EQ(places[0], row.places[0]) << row.scores[0];
        EXPECT_EQ(places[1], row.places[1]) << row.scores[0];
        EXPECT_EQ(places[2], row.places[2]) << row.scores[0];
    }
}

// A score list of count games with the given plain and tournament totals.
Handle ScoreList(std::int32_t count, const std::int32_t totals[3],
                 const std::int32_t tournament[3]) {
    Handle list = NewHandle(SkatScoreListSize(count)); // zero-filled
    SkatScoreHeader* head = SkatScoreHead(list);
    head->count = count;
    for (int seat = 0; seat < 3; ++seat) {
        head->total[seat] = totals[seat];
        head->tournamentTotal[seat] = tournament[seat];
    }
    // The caller owns the list and must dispose of it.
    return list;
}

// Each row sets the limit, the target and the game count together, so an end condition other than
// the chosen one would be noticed: under rule 8, a total of 9999 at 29 games does not end the
// series.
TEST(SkatSeriesEndTest, BalanceTargetAndCount) {
    struct Row {
        const char* what;
        std::int32_t rule, limit, target, games;
        std::int32_t tournamentPoints, seriesMode, count;
        std::int32_t totals[3], tournament[3];
        bool over;
    };
    // The pairs sit on either side of a boundary: -501 ends the series and -500 does not, 600 does
    // and 599 does not, 30 games do and 29 do not. In the third row the plain total of -900 is
    // past the limit, but tournament points are in use and their lowest total is -500, so play
    // goes on. The last row passes series mode 2, where even -9999 ends nothing.
    const Row rows[] = {
        {"a total at the balance limit", 2, -501, 600, 30, 0, 1, 5, {100, -501, 0}, {}, true},
        {"a total above the balance limit", 2, -501, 600, 30, 0, 1, 5, {100, -500, 0}, {}, false},
        {"the balance by tournament points", 2, -501, 600, 30, 1, 1, 5, {-900, 0, 0}, {0, -500, 0},
         false},
        {"tournament totals at the limit", 2, -501, 600, 30, 1, 1, 5, {0, 0, 0}, {0, 0, -501},
         true},
        {"a total at the target", 4, -501, 600, 30, 0, 1, 5, {600, 0, 0}, {}, true},
        {"all below the target", 4, -501, 600, 30, 0, 1, 5, {599, 599, -700}, {}, false},
        {"tournament totals at the target", 4, -501, 600, 30, 1, 1, 5, {0, 0, 0}, {0, 600, 0},
         true},
        {"the number of games reached", 8, -501, 600, 30, 0, 1, 30, {}, {}, true},
        {"one game short", 8, -501, 600, 30, 0, 1, 29, {9999, 0, 0}, {}, false},
        {"no end rule", 1, -501, 600, 30, 0, 1, 99, {-9999, 9999, 0}, {}, false},
        {"a league ends by its schedule", 2, -501, 600, 30, 0, 2, 5, {-9999, 0, 0}, {}, false},
    };
    for (const Row& row : rows) {
        // Zeroed afresh for each row, so nothing carries over from the row before.
        SettingsBody settings{};
        settings.seriesEnd = row.rule;
        settings.seriesBalanceLimit = row.limit;
        settings.seriesTarget = row.target;
        settings.seriesGameCount = row.games;
        settings.skatTournamentPoints = row.tournamentPoints;
        Handle list = ScoreList(row.count, row.totals, row.tournament);
        EXPECT_EQ(IsSkatSeriesOver(list, settings, row.seriesMode), row.over) << row.what;
        DisposeHandle(list);
    }
    // The game count stays zero here, so a null list treated as zero games would already have
    // reached it. The expected false therefore depends on the null handle being recognised.
    SettingsBody settings{};
    settings.seriesEnd = 8;
    EXPECT_FALSE(IsSkatSeriesOver(nullptr, settings, 1)) << "no list";
}

} // namespace
