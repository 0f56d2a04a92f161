/*
 * Checks how CheckNewDeal decides between dealing on, ending the series, acknowledging the end and
 * asking for a pairing. Each case builds a fresh SeriesTable, sets the played time, one seat's
 * total and the global director flag, then compares the answer and the reported limits. Rows that
 * meet several conditions at once show which one wins.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "games/fourseat/ControllerFixtures.h"
#include "games/fourseat/GameList.h"
#include "platform/Ticks.h"
#include "records/ProgramFlags.h"
#include "tournament/NewDealCheck.h"

namespace {

// A plain Doppelkopf series (no director) with a time limit of 30 minutes, one required solo
// a seat when asked, and a point target of 40; its clock stands still.
struct SeriesTable : TableFixture {
    explicit SeriesTable(bool requiredSolos) {
        // No time passes between StartStopwatch and the check, so the played time is what a case
        // writes to gameClock.
        SetMillisecondClock([] { return std::uint32_t{600000}; });
        rules.timeLimitMode = 2;
        rules.timeLimitMinutes = 30;
        rules.requiredSolos = requiredSolos;
        rules.requiredSoloCount = 1;
        rules.seriesEnd = kSeriesEndTarget;
        rules.seriesTarget = 40;
        StartStopwatch(table.get());
    }
    // Clock and director flag are global; left set, they would carry over into later tests.
    ~SeriesTable() {
        SetMillisecondClock({});
        gDirectorRunsTables = 0;
    }
};

TEST(NewDealCheck, TheRemoteSeatTheDirectorsTablesAndTheSeriesLimitsDecideInThatOrder) {
    struct Case {
        const char* what;
        bool remote, gameOver, directorRuns, requiredSolos;
        int minutes, topTotal;
        NewDealAnswer answer;
        bool timeUp, targetReached;
    } cases[] = {
        {"plain deal", false, true, false, false, 10, 0, NewDealAnswer::kDeal, false, false},
        {"time up", false, true, false, false, 31, 0, NewDealAnswer::kEndSeries, true, false},
        {"time up, solos missing", false, true, false, true, 31, 0, NewDealAnswer::kDeal, true,
         false},
        {"target", false, true, false, true, 10, 40, NewDealAnswer::kEndSeries, false, true},
        {"below target", false, true, false, false, 10, 39, NewDealAnswer::kDeal, false, false},
        // The director deals a remote table's games; the limits are not the seat's to check.
        {"remote, over", true, true, false, false, 31, 40, NewDealAnswer::kAcknowledgeEnd, false,
         false},
        {"remote, before the end", true, false, false, false, 10, 0, NewDealAnswer::kDeal, false,
         false},
        {"no pairing", false, true, true, false, 31, 40, NewDealAnswer::kNeedPairing, false, false},
    };
    for (const Case& c : cases) {
        SeriesTable t(c.requiredSolos);
        // Seconds: 31 minutes give 1860, past the limit's 1800.
        t.table->gameClock = c.minutes * 60;
        // A total of 40 meets the target, 39 does not.
        GameListHead(t.table->gameListHandle)->totals[1] = c.topTotal;
        gDirectorRunsTables = c.directorRuns ? 1 : 0;
        const NewDealCheck check =
            CheckNewDeal(nullptr, t.table.get(), GameKind::kDoppelkopf, c.remote, c.gameOver);
        EXPECT_EQ(check.answer, c.answer) << c.what;
        // Missing solos hold off the end by time, yet timeUp is still reported; they do not hold
        // off the target. The remote and no-pairing rows exceed both limits but expect false, as
        // the decision falls earlier.
        EXPECT_EQ(check.limits.timeUp, c.timeUp) << c.what;
        EXPECT_EQ(check.limits.targetReached, c.targetReached) << c.what;
    }
}

TEST(NewDealCheck, ATableWithoutAControllerDeals) {
    EXPECT_EQ(CheckNewDeal(nullptr, nullptr, GameKind::kSchafkopf, false, true).answer,
              NewDealAnswer::kDeal);
}

} // namespace
