// The timer tick: two table steps round-robin, a nested tick kept off the busy row, a timed
// save in place of the steps (none for a game without a file), and the director's smaller
// operations.
#include <string>
#include <vector>

#include "DirectorFixture.h"
#include "games/skat/SkatScoreList.h"
#include "media/SoundEventPlayback.h"
#include "platform/Ticks.h"
#include "tournament/DirectedTable.h"
#include "tournament/GameChannel.h"

namespace {

// Counts the table steps by the row's first player; a step can tick again from inside.
class CountingDirector : public FourPlayerDirector {
  public:
    // The row is recorded before anything nested runs, so an outer step stands ahead of the nested
    // steps in the list. Answering true lets the tick remove the table, which happens here for the
    // row whose first player is removeTable; the default -1 matches no row from OpenTables.
    bool TableStep(TableRow& row) override {
        steps.push_back(row.players[0]);
        // Cleared before the inner tick, since that tick steps another row through this same
        // method and would otherwise tick again from there.
        if (nestedTick) {
            nestedTick = false;
            IdleTick();
        }
        ++row.state;
        return row.players[0] == removeTable;
    }
    std::vector<int> steps;
    bool nestedTick = false;
    int removeTable = -1;
};

class TickTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The clock first: installing the records starts the director's save clock.
        SetMillisecondClock([this] { return now; });
        rules.SetDefaults();
        rules.body.timedSave = 0;
        director.InstallOptionRecords(nullptr, &rules, nullptr, nullptr, nullptr);
    }
    // The clock captures the fixture, so it is taken out before the fixture is destroyed.
    void TearDown() override { SetMillisecondClock({}); }

    // Gives each new row its index as first player, counted on from the rows already open, so the
    // numbers in steps name the rows. With two rows open, a call for one more adds row 2.
    void OpenTables(int count) {
        const int first = static_cast<int>(director.tables.size());
        for (int i = first; i < first + count; ++i) {
            TableRow row;
            row.players[0] = static_cast<std::int16_t>(i);
            director.tables.push_back(row);
        }
    }

    std::vector<int> Tick() {
        director.steps.clear();
        director.IdleTick();
        return director.steps;
    }

    Settings rules;
    CountingDirector director;
    std::uint32_t now = 1000000;
};

using Steps = std::vector<int>;

TEST_F(TickTest, TwoAndThreeTablesStepRoundRobin) {
    OpenTables(2);
    EXPECT_EQ(Tick(), Steps({0, 1}));
    // The lists fit a tick of two places in which wrapping past the last row costs one. The first
    // tick steps 0 and 1 and ends past the last row; this one spends a place on the wrap and steps
    // 0 alone; the next steps 1 and wraps again.
    EXPECT_EQ(Tick(), Steps({0}));
    EXPECT_EQ(Tick(), Steps({1}));
    EXPECT_EQ(Tick(), Steps({0, 1}));
    // Row 0 was stepped by the first, second and fourth ticks.
    EXPECT_EQ(director.tables[0].state, 3) << "each step's row is written back";

    director.tables.clear();
    director.tickIndex = 0;
    OpenTables(3);
    EXPECT_EQ(Tick(), Steps({0, 1}));
    EXPECT_EQ(Tick(), Steps({2}));
    EXPECT_EQ(Tick(), Steps({0, 1}));

    // A table that may go is removed; the next row moves up to the same index.
    director.removeTable = 2;
    EXPECT_EQ(Tick(), Steps({2}));
    EXPECT_EQ(director.tables.size(), 2u);
    EXPECT_EQ(Tick(), Steps({0, 1}));

    director.tables.clear();
    EXPECT_EQ(Tick(), Steps({}));
}

TEST_F(TickTest, ANestedTickNeverStepsTheBusyRow) {
    OpenTables(2);
    director.nestedTick = true; // inside row 0's step
    EXPECT_EQ(Tick(), Steps({0, 1})) << "the nested tick skips row 0 and steps row 1";
    EXPECT_EQ(director.busyTable, -1);
    EXPECT_EQ(Tick(), Steps({0, 1})) << "the outer tick used both rounds' places";
    OpenTables(1);
    director.tickIndex = 1;
    director.nestedTick = true; // inside row 1's step: rows 2 and then a wrap
    EXPECT_EQ(Tick(), Steps({1, 2}));
}

TEST_F(TickTest, ATimedSaveReplacesTheStepsOnlyForAGameWithAFile) {
    int saves = 0;
    bool hasFile = false;
    director.services.gameHasFile = [&] { return hasFile; };
    director.services.saveGame = [&] { ++saves; };
    OpenTables(2);
    rules.body.timedSave = 1;
    rules.body.timedSaveMinutes = 2;
    now += 3 * 60 * 1000 - 1000; // two whole minutes and 59 seconds: not yet more than two
    EXPECT_EQ(Tick(), Steps({0, 1}));
    // Whole minutes are compared: 179,000 ms gives 2, which is not more than 2, and this second
    // makes 180,000 ms, which gives 3.
    now += 1000;
    EXPECT_EQ(Tick(), Steps({0})) << "no file: no save, the tables step";
    EXPECT_EQ(saves, 0);
    hasFile = true;
    EXPECT_EQ(Tick(), Steps({})) << "the save takes the tick";
    EXPECT_EQ(saves, 1);
    // Row 1 is next after row 0's step two ticks before, so the tick spent on saving left the
    // round-robin place alone.
    EXPECT_EQ(Tick(), Steps({1})) << "and starts the minutes again";
    EXPECT_EQ(saves, 1);
}

TEST_F(TickTest, TheLocalTableWaitsForAnEventSound) {
    struct Table : DirectedTable {
        void ApplyClaim(int, int) override {}
        GameKind GetGameCode() override { return GameKind::kSkat; }
    } table;
    OpenTables(2);
    director.tables[1].players[2] = 5;
    director.localSeat = 5;
    director.localTable = &table;
    gEventSoundDepth = 1;
    // Row 1 seats the local player 5 and is passed over, but still uses up its place: the
    // following ticks give 0 and then 1, as they do after a tick that stepped both.
    EXPECT_EQ(Tick(), Steps({0}));
    gEventSoundDepth = 0;
    EXPECT_EQ(Tick(), Steps({0}));
    EXPECT_EQ(Tick(), Steps({1}));
}

TEST_F(TickTest, AGameWithManyNamedPlayersIsMarkedChanged) {
    int marks = 0;
    director.services.markGameChanged = [&] { ++marks; };
    director.IdleTick();
    EXPECT_EQ(marks, 0);
    Handle& list = director.lists.List(kParticipantList);
    // Four bytes of counts come before the rows. Resizing may answer another handle, so the result
    // is stored back through the reference into the director's list.
    list = SetHandleSize(list, 4 + 2 * kParticipantRowSize);
    SetParticipantCounts(list, 2, 2);
    director.IdleTick();
    EXPECT_EQ(marks, 1);
}

TEST_F(DirectorTest, ASingleTableSeriesEndsAtTheBalanceLimit) {
    Start(kSingleTableMode, 3);
    rules.body.seriesEnd = 2;
    rules.body.seriesBalanceLimit = -501;
    rules.body.skatTournamentPoints = 0;
    Handle list = NewHandle(SkatScoreListSize(1));
    SkatScoreHead(list)->count = 1;
    // The limit itself ends the series and one point above it does not, and one seat at the limit
    // is enough. The director's own method and the function that goes by the options must agree.
    for (std::int32_t total : {-500, -501}) {
        SkatScoreHead(list)->total[1] = total;
        EXPECT_EQ(director.IsSeriesOver(list), total == -501) << total;
        EXPECT_EQ(IsSeriesOverByOptions(&director, list, GameKind::kSkat), total == -501);
    }
    // The total is still -501 from the loop's last pass, so only the mode makes the difference.
    director.series.seriesMode = kLeagueMode;
    EXPECT_FALSE(director.IsSeriesOver(list)) << "a league ends by its schedule";
    DisposeHandle(list);
}

TEST_F(DirectorTest, TypedValuesBrowsingAndTheChannel) {
    TypedValueRecord record{};
    director.ClearTypedValues(&record, 77, 3);
    std::uint8_t set = 9;
    EXPECT_EQ(director.GetTypedValue(3, &record, &set), 77);
    EXPECT_EQ(set, 1);
    set = 9;
    EXPECT_EQ(director.GetTypedValue(8, &record, &set), 0);
    EXPECT_EQ(set, 9) << "another type writes no flag";
    director.SetTypedValue(5, -1, &record);
    EXPECT_EQ(director.GetTypedValue(2, &record, &set), 0);
    EXPECT_EQ(set, 0);

    director.series.participantCount = 3;
    director.BrowseParticipants(kBrowsePrevious);
    EXPECT_EQ(director.browseIndex, 0);
    // The four calls give 1, 2, 2 and 2, since index 2 is the last of three participants.
    for (int i = 0; i < 4; ++i)
        director.BrowseParticipants(kBrowseNext);
    EXPECT_EQ(director.browseIndex, 2) << "stops at the last participant";
    director.BrowseParticipants(7);
    EXPECT_EQ(director.browseIndex, 2);

    ASSERT_NE(director.channel, nullptr);
    EXPECT_EQ(director.channel, gNetworkChannel);
    EXPECT_EQ(director.channel->GetKind(), kPlainChannelKind);
    EXPECT_EQ(director.channel->SendReady(0), -1);
    EXPECT_EQ(director.series.gameKind, 0) << "the initialisation clears the -1";
}

// A series played at a Schafkopf table has tables of four.
TEST_F(DirectorTest, ASeriesPlaysTheGameOfTheOpenTable) {
    struct Table : DirectedTable {
        void ApplyClaim(int, int) override {}
        GameKind GetGameCode() override { return GameKind::kSchafkopf; }
    } table;
    director.localTable = &table;
    rules.body.tableMode = kLeagueMode;
    rules.body.seriesPlayers = 8;
    // Called directly rather than through Start, which would set the game kind itself; here the
    // kind has to come from the local table.
    director.StartSeries();
    EXPECT_EQ(director.series.gameKind, 2);
    EXPECT_EQ(director.seatsPerTable, 4);
    // Eight players in fours make 70 pairings, and two tables a day spread them over 35 days.
    EXPECT_EQ(director.series.pairingCount, 70);
    EXPECT_EQ(director.series.gameDays, 35);
    director.localTable = nullptr;
}

} // namespace
