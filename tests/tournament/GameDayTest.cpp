// The change of game day: a league moves on over the asked day and every following day without
// a pairing of a person left to play, and is decided when no day is left; a tournament waits
// for its person's tables; finished tables close, and the notes go to the player who asked.
#include <set>

#include "ScriptedDirector.h"
#include "platform/Alerts.h"
#include "support/AlertRecorder.h"
#include "tournament/TournamentRounds.h"

namespace {

using GameDayTest = ScriptedDirectorTest;
using Notes = std::vector<std::int32_t>;

std::vector<int> DaysFrom(int first, int last) {
    std::vector<int> days;
    for (int day = first; day <= last; ++day)
        days.push_back(day);
    return days;
}

bool Holds(const PairingRow& row, int player) {
    return row.players[0] == player || row.players[1] == player || row.players[2] == player;
}

// Six players fill ten days of two tables; seven fill 17 and leave one group for an 18th day,
// which is tallied like every other: no pairing is left unplayed.
TEST_F(GameDayTest, AComputerLeagueIsDecidedByOneChangeThatTalliesEveryDayInTurn) {
    for (const auto [players, days] : {std::pair{6, 10}, std::pair{7, 18}}) {
        SCOPED_TRACE(::testing::Message() << players << " players");
        Start(kLeagueMode, players);
        director.BeginPlay(1);
        director.told.clear();
        director.talliedDays.clear();
        ASSERT_EQ(director.series.gameDays, days);
        ChangeDay(3);
        EXPECT_EQ(director.series.currentGameDay, days + 1);
        EXPECT_EQ(director.talliedDays, DaysFrom(1, days));
        for (const PairingRow& row : Rows())
            EXPECT_NE(row.flags & kPairingDone, 0) << "day " << row.day;
        EXPECT_EQ(director.Notes(), (Notes{kNoteTallying, kNoteLeagueWinner}));
        for (const ToldInfo& info : director.told)
            EXPECT_EQ(info.player, 3);
        // Asked again, the league stays decided and nothing more is tallied.
        director.told.clear();
        ChangeDay(3);
        EXPECT_EQ(director.series.currentGameDay, days + 1);
        EXPECT_EQ(director.talliedDays.size(), static_cast<std::size_t>(days));
        EXPECT_EQ(director.Notes(), (Notes{kNoteTallying, kNoteLeagueWinner}));
    }
}

// A league with Anna, who plays her pairings day by day: each change stops at the next day on
// which she has a pairing to play, tallying the days before it; after her last pairing one change
// decides the league. The days she plays come from the drawn schedule.
class LeagueDaysTest : public ScriptedDirectorTest, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        ScriptedDirectorTest::SetUp();
        Start(kLeagueMode, GetParam());
        Join("Anna");
        director.localSeat = 0;
        director.BeginPlay(1);
        for (const PairingRow& row : Rows())
            if (Holds(row, 0))
                annasDays.insert(row.day);
        ASSERT_FALSE(annasDays.empty());
        ASSERT_LT(annasDays.size(), static_cast<std::size_t>(director.series.gameDays))
            << "a schedule with days without Anna shows the days passed over";
    }

    // Anna's pairings of the day (every day: 0) are booked, as her table books them.
    void PlayAnnas(int day) {
        const std::vector<PairingRow> rows = Rows();
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (Holds(rows[i], 0) && (day == 0 || rows[i].day == day)) {
                const std::int32_t totals[3] = {3, 2, 1};
                director.Book(static_cast<int>(i), totals);
            }
    }

    int NextDayOfAnna(int after) const {
        const auto next = annasDays.upper_bound(after);
        return next == annasDays.end() ? director.series.gameDays + 1 : *next;
    }

    std::set<int> annasDays;
};

TEST_P(LeagueDaysTest, EachChangeStopsAtAnnasNextDayAndTheLastDecidesTheLeague) {
    const int days = director.series.gameDays;
    int day = 1;
    bool refused = false;
    while (day <= days) {
        SCOPED_TRACE(::testing::Message() << "day " << day);
        if (annasDays.count(day) && !refused) {
            // Her pairing of the day is open: no change, nothing tallied.
            director.talliedDays.clear();
            ChangeDay(0);
            EXPECT_EQ(director.Notes(), Notes{kNoteDayIncomplete});
            EXPECT_EQ(director.series.currentGameDay, day);
            EXPECT_TRUE(director.talliedDays.empty());
            refused = true;
            director.told.clear();
        }
        PlayAnnas(day);
        director.talliedDays.clear();
        ChangeDay(0);
        const int next = NextDayOfAnna(day);
        EXPECT_EQ(director.series.currentGameDay, next);
        EXPECT_EQ(director.talliedDays, DaysFrom(day, next - 1));
        for (const PairingRow& row : Rows())
            EXPECT_EQ((row.flags & kPairingDone) != 0, row.day < next)
                << "a pairing of day " << row.day;
        // The local player is not told of the tally; the league's end is told.
        EXPECT_EQ(director.Notes(), next > days ? Notes{kNoteLeagueWinner} : Notes{});
        director.told.clear();
        day = next;
    }
    EXPECT_TRUE(refused);
}

TEST_P(LeagueDaysTest, AfterEveryPairingPlayedAheadOneChangeDecidesTheLeague) {
    PlayAnnas(0);
    ChangeDay(0);
    EXPECT_EQ(director.series.currentGameDay, director.series.gameDays + 1);
    EXPECT_EQ(director.talliedDays, DaysFrom(1, director.series.gameDays));
    EXPECT_EQ(director.Notes(), Notes{kNoteLeagueWinner});

    // A change while the games are being tallied is refused.
    director.tallying = 1;
    director.told.clear();
    ChangeDay(1);
    EXPECT_EQ(director.Notes(), Notes{kNoteChangeUnderWay});
}

// Four players: four days, Anna on three (the league of the fewest players); five: ten days of
// one table, Anna on six of them.
INSTANTIATE_TEST_SUITE_P(Players, LeagueDaysTest, ::testing::Values(4, 5, 7));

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
