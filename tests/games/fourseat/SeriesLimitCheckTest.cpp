#include <gtest/gtest.h>

#include <cstdint>

#include "games/fourseat/ControllerFixtures.h"
#include "games/fourseat/GameList.h"
#include "games/fourseat/SeriesEnd.h"
#include "platform/Ticks.h"

namespace {

// A Doppelkopf table whose series has a time limit of 30 minutes, one required solo a seat
// when asked, and a point target of 40 when asked; its clock stands still.
struct LimitsTable : TableFixture {
    explicit LimitsTable(bool requiredSolos, bool target) {
        SetMillisecondClock([] { return std::uint32_t{600000}; });
        rules.timeLimitMode = 2;
        rules.timeLimitMinutes = 30;
        rules.requiredSolos = requiredSolos;
        rules.requiredSoloCount = 1;
        rules.seriesEnd = target ? kSeriesEndTarget : kSeriesEndNever;
        rules.seriesTarget = 40;
        StartStopwatch(table.get());
    }
    ~LimitsTable() { SetMillisecondClock({}); }
    void SetTopTotal(std::int32_t total) { GameListHead(table->gameListHandle)->totals[2] = total; }
};

TEST(SeriesLimitCheck, TheTimeLimitEndsASeriesUnlessRequiredSolosAreMissing) {
    struct Case {
        bool requiredSolos;
        int minutes;
        bool timeUp, solosMissing, ends;
    } cases[] = {
        {false, 30, false, false, false}, // the limit itself is still inside the time
        {false, 31, true, false, true},
        {true, 31, true, true, false}, // no seat has played its solo: the series plays on
    };
    for (const Case& c : cases) {
        LimitsTable t(c.requiredSolos, false);
        t.table->gameClock = c.minutes * 60;
        const SeriesLimitCheck limits = t.table->CheckSeriesLimits();
        EXPECT_EQ(limits.timeUp, c.timeUp) << c.minutes << " minutes";
        EXPECT_EQ(limits.solosMissing, c.solosMissing) << c.minutes << " minutes";
        EXPECT_FALSE(limits.targetReached);
        EXPECT_EQ(limits.EndSeries(), c.ends) << c.minutes << " minutes";
    }
}

TEST(SeriesLimitCheck, ASeatAtThePointTargetEndsTheSeriesEvenWithSolosMissing) {
    LimitsTable t(true, true);
    ASSERT_NE(t.table->gameListHandle, nullptr);
    t.table->gameClock = 31 * 60;
    t.SetTopTotal(39);
    EXPECT_FALSE(t.table->CheckSeriesLimits().EndSeries());
    t.SetTopTotal(40);
    const SeriesLimitCheck limits = t.table->CheckSeriesLimits();
    EXPECT_TRUE(limits.targetReached);
    EXPECT_TRUE(limits.solosMissing);
    EXPECT_TRUE(limits.EndSeries());
}

} // namespace
