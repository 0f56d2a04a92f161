// The change of game day: a league moves on one day per change once the day's pairings with a
// person are played, a tournament waits for its person's tables; finished tables close, and the
// notes go to the player who asked.
#include <set>

#include "ScriptedDirector.h"
#include "platform/Alerts.h"
#include "support/AlertRecorder.h"
#include "tournament/TournamentRounds.h"

namespace {

using GameDayTest = ScriptedDirectorTest;
using Notes = std::vector<std::int32_t>;

TEST_F(GameDayTest, AComputerLeagueMovesOnOneDayPerChangeUntilItIsDecided) {
    Start(kLeagueMode, 6);
    director.BeginPlay(1);
    const int days = director.series.gameDays;
    ASSERT_EQ(days, 10); // C(6,3) = 20 pairings, two tables a day
    for (int change = 1; change <= days; ++change) {
        SCOPED_TRACE(change);
        director.told.clear();
        ChangeDay(3);
        EXPECT_EQ(director.series.currentGameDay, change + 1);
        EXPECT_EQ(director.talliedDays.back(), change);
        EXPECT_EQ(director.talliedDays.size(), static_cast<std::size_t>(change));
        // The day's pairings are booked, later days' pairings are still open.
        for (const PairingRow& row : Rows())
            EXPECT_EQ((row.flags & kPairingDone) != 0, row.day <= change) << row.day;
        const Notes expected =
            change == days ? Notes{kNoteTallying, kNoteLeagueWinner} : Notes{kNoteTallying};
        EXPECT_EQ(director.Notes(), expected);
        for (const ToldInfo& info : director.told)
            EXPECT_EQ(info.player, 3);
    }
    // Asked again, the league stays decided.
    director.told.clear();
    ChangeDay(3);
    EXPECT_EQ(director.series.currentGameDay, days + 1);
    EXPECT_EQ(director.Notes(), (Notes{kNoteTallying, kNoteLeagueWinner}));
}

TEST_F(GameDayTest, ALeagueDayWaitsForItsPersonsPairings) {
    Start(kLeagueMode, 6);
    Join("Anna");
    director.localSeat = 0;
    director.BeginPlay(1);
    // Anna's day-1 pairing is open: no change, nothing tallied.
    ChangeDay(0);
    EXPECT_EQ(director.Notes(), Notes{kNoteDayIncomplete});
    EXPECT_EQ(director.series.currentGameDay, 1);
    EXPECT_TRUE(director.talliedDays.empty());

    std::vector<PairingRow> rows = Rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int p0 = rows[i].players[0];
        if (rows[i].day == 1 && p0 == 0) {
            const std::int32_t totals[3] = {3, 2, 1};
            director.Book(static_cast<int>(i), totals);
        }
    }
    director.told.clear();
    ChangeDay(0);
    // The local player is not told of the tally; the day moved by one.
    EXPECT_TRUE(director.Notes().empty());
    EXPECT_EQ(director.series.currentGameDay, 2);
    EXPECT_EQ(director.talliedDays, std::vector<int>{1});

    // A change while the games are being tallied is refused.
    director.tallying = 1;
    director.told.clear();
    ChangeDay(1);
    EXPECT_EQ(director.Notes(), Notes{kNoteChangeUnderWay});
    EXPECT_EQ(director.series.currentGameDay, 2);
}

// A tournament of six with one person: the person's table blocks the change until it is done;
// a qualification round with the person is played before the next open round.
TEST_F(GameDayTest, ATournamentWaitsForThePersonsTablesUpToTheCup) {
    Start(kTournamentMode, 6);
    Join("Anna");
    director.BeginPlay(1);
    auto tableOfAnna = [this]() {
        const std::vector<PairingRow> rows = Rows();
        for (std::size_t i = 0; i < rows.size(); ++i)
            for (int seat = 0; seat < 3; ++seat)
                if (rows[i].players[seat] == 0)
                    return std::make_pair(static_cast<int>(i), seat);
        return std::make_pair(-1, -1);
    };
    // Anna plays at seat s of table t; she finishes at the given place (2 the winner).
    auto finish = [&](int place) {
        const auto [table, seat] = tableOfAnna();
        ASSERT_GE(table, 0);
        std::int32_t totals[3] = {100, 100, 100};
        totals[seat] = place == 2 ? 300 : place == 1 ? 200 : 50;
        totals[(seat + 1) % 3] = place == 2 ? 200 : place == 1 ? 300 : 250;
        totals[(seat + 2) % 3] = place == 0 ? 300 : 10;
        director.Book(table, totals);
    };
    ASSERT_EQ(Rows().size(), 2u);
    ChangeDay(0);
    EXPECT_EQ(director.Notes(), Notes{kNoteDayIncomplete});

    // Second at her table: with two tables every second place qualifies, so she plays on.
    finish(1);
    director.told.clear();
    ChangeDay(0);
    EXPECT_EQ(director.Notes(), Notes{kNoteQualificationStarts});
    EXPECT_EQ(director.series.finalRounds, 1);
    ASSERT_EQ(Rows().size(), 1u);
    const PairingRow qualification = Rows()[0];
    for (int seat = 0; seat < 3; ++seat) {
        const int player = qualification.players[seat];
        EXPECT_EQ((qualification.flags >> (1 + seat)) & 1, player == 0 ? 0 : 1) << player;
    }
    director.told.clear();
    ChangeDay(0);
    EXPECT_EQ(director.Notes(), Notes{kNoteDayIncomplete});

    // She wins it and joins the two table winners at the final.
    finish(2);
    director.told.clear();
    ChangeDay(0);
    EXPECT_EQ(director.Notes(), Notes{kNoteTallying});
    EXPECT_EQ(director.series.finalRounds, 0);
    EXPECT_EQ(director.series.currentGameDay, 2);
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_GE(tableOfAnna().first, 0);
    ChangeDay(0);
    EXPECT_EQ(director.Notes().back(), kNoteDayIncomplete);

    finish(2);
    director.told.clear();
    ChangeDay(0);
    EXPECT_EQ(director.Notes(), Notes{kNoteCupWinner});
    EXPECT_EQ(TableWinner(director, kPairingList, 0), 0);
}

TableRow TableOf(std::int16_t p0, std::int16_t p1, std::int16_t p2, int pairing,
                 std::uint8_t state) {
    TableRow row;
    row.players[0] = p0;
    row.players[1] = p1;
    row.players[2] = p2;
    row.pairing = static_cast<std::int16_t>(pairing);
    row.state = state;
    return row;
}

TEST_F(GameDayTest, ACompleteDayClosesFinishedTablesAndReportsUnfinishedOnes) {
    Start(kTournamentMode, 9);
    Join("Anna");
    Join("Bert");
    director.BeginPlay(1);
    for (int i = 0; i < 3; ++i) {
        const std::int32_t totals[3] = {1, 2, 3};
        if (i != 2)
            director.Book(i, totals);
    }
    PairingRow computers = GetPairing(director.lists.List(kPairingList), 2); // unbooked
    computers.flags |= 0x0E;
    PutPairing(director.lists.List(kPairingList), 2, computers);
    constexpr std::uint8_t kFinished = 5;
    constexpr std::uint8_t kPlaying = 3;
    // Anna's table is finished; Bert's finished table's pairing is not booked; a table whose
    // seats are all gone; and a table still playing.
    TableRow anna = TableOf(0, 5, 6, 0, kFinished);
    anna.missing[1] = anna.missing[2] = 1;
    TableRow bert = TableOf(1, 7, 8, 2, kFinished);
    bert.missing[1] = bert.missing[2] = 1;
    TableRow left = TableOf(2, 3, 4, 1, 3);
    left.gone[0] = left.gone[1] = left.gone[2] = 1;
    TableRow playing = TableOf(2, 3, 4, 1, kPlaying);
    playing.missing[1] = playing.missing[2] = 1;
    ClearTables(director);
    director.tables = {anna, bert, left, playing};
    ResetAlertRecorder();

    EXPECT_FALSE(director.IsGameDayComplete(false, 0, 0)); // a table still plays
    ASSERT_EQ(director.tables.size(), 2u);
    EXPECT_EQ(director.tables[0].players[0], 1); // Bert's stays, reported
    EXPECT_EQ(director.tables[1].state, kPlaying);
    ASSERT_EQ(RecordedAlerts().size(), 1u);
    EXPECT_NE(RecordedAlerts()[0].text.find("Paarend 10"), std::string::npos);
    EXPECT_TRUE(director.told.empty()) << "Anna left her table herself: nothing to tell";

    // In a league a table playing ahead of its day does not hold the day up; a person still seated
    // at a finished table is told the table closes.
    director.series.seriesMode = kLeagueMode;
    director.series.currentGameDay = 0; // every pairing's day 0 is the current one
    ClearTables(director);
    director.tables = {anna, playing};
    EXPECT_TRUE(director.IsGameDayComplete(true, 1, -1));
    ASSERT_EQ(director.tables.size(), 1u);
    ASSERT_EQ(director.told.size(), 1u);
    EXPECT_EQ(director.told[0].player, 0);
    EXPECT_EQ(director.told[0].code, kNoteTableClosed);

    // An open pairing with a person makes the day incomplete and touches no table.
    PairingRow open = GetPairing(director.lists.List(kPairingList), 0);
    open.flags &= static_cast<std::uint8_t>(~(kPairingDone | 0x02)); // a person at seat 0
    PutPairing(director.lists.List(kPairingList), 0, open);
    ClearTables(director);
    director.tables = {anna};
    EXPECT_FALSE(director.IsGameDayComplete(true, 0, 0));
    EXPECT_EQ(director.tables.size(), 1u);
    EXPECT_EQ(director.tables[0].gone[0], 0);
}

TEST_F(GameDayTest, TextsReachTheTablesPeopleOrEveryParticipant) {
    Start(kLeagueMode, 6);
    Join("Anna");
    Join("Bert");
    director.BeginPlay(1);
    TableRow table = TableOf(0, 1, 4, 0, 3);
    table.missing[2] = 1;
    ClearTables(director);
    director.tables = {table};
    director.SeatCommand(1, kCommandText, "hello", 0);
    ASSERT_EQ(director.told.size(), 2u);
    EXPECT_EQ(director.told[0].player, 0);
    EXPECT_EQ(director.told[1].player, 1);
    EXPECT_EQ(director.told[1].type, kInfoText);
    EXPECT_EQ(director.told[1].text, "hello");

    director.told.clear();
    director.SeatCommand(5, kCommandText, "all", 0); // no table
    std::set<int> reached;
    for (const ToldInfo& info : director.told)
        reached.insert(info.player);
    EXPECT_EQ(reached, (std::set<int>{0, 1, 2, 3, 4, 5}));

    // Unknown sub-kinds and "no action" change nothing.
    director.told.clear();
    director.SeatCommand(0, kCommandNone, nullptr, 0);
    director.SeatCommand(0, 9, nullptr, 0);
    EXPECT_TRUE(director.told.empty());
    EXPECT_EQ(director.tables.size(), 1u);
}

TEST_F(GameDayTest, ANewPairingLeavesTheTableAndASingleTableDealsAnew) {
    Start(kSingleTableMode, 3);
    director.BeginPlay(1);
    TableRow table = TableOf(0, 1, 2, 0, 3);
    table.missing[1] = table.missing[2] = 1;
    table.waiting = 1;
    ClearTables(director);
    director.tables = {table};
    const std::int32_t later = 0;
    director.SeatCommand(0, kCommandNewPairing, &later, 0);
    ASSERT_EQ(director.tables.size(), 1u);
    EXPECT_EQ(director.tables[0].gone[0], 1);
    EXPECT_EQ(director.tables[0].waiting, 0);
    const std::int32_t now = 1;
    director.SeatCommand(0, kCommandNewPairing, &now, 0);
    EXPECT_TRUE(director.tables.empty());
    EXPECT_EQ(director.series.started, 1);
    EXPECT_EQ(Rows().size(), 1u);
}

TEST_F(GameDayTest, AClaimReachesThePlayersTableWithItsFlag) {
    Start(kSingleTableMode, 3);
    ClearTables(director);
    director.tables = {TableOf(4, 0, 5, 0, 3), TableOf(6, 7, 8, 1, 3)};
    for (const std::int32_t value : {1, 0, 2})
        director.SeatCommand(0, kCommandClaim, &value, 0);
    // The claim's flag is set for the value 1 only.
    EXPECT_EQ(director.claims, (std::vector<std::vector<int>>{{0, 0, 1}, {0, 0, 0}, {0, 0, 0}}));
    // A player without a table claims nothing.
    director.claims.clear();
    const std::int32_t yes = 1;
    director.SeatCommand(3, kCommandClaim, &yes, 0);
    EXPECT_TRUE(director.claims.empty());
}

} // namespace
