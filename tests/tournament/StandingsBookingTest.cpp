// League standings after random results against a recomputation from the results alone, and
// the booking of a finished three-seat table.
#include <algorithm>
#include <map>
#include <random>
#include <tuple>

#include "DirectorFixture.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatScoreList.h"
#include "tournament/Standings.h"

namespace {

// Checks the standings list against sums kept apart from it, then the booking that feeds it.
// Results go in through AddToStandings, which finds a row by player number, and SortStandings
// reorders the rows and numbers their places. Rows copies the sorted list into a vector, so the
// tests can compare it by position. The last test reaches the same list through the director's
// StoreTableResult, starting from a score list with made-up totals.
struct Sums {
    int tables = 0, plainPlaces = 0, tournamentPlaces = 0;
    std::int32_t plainTotal = 0, tournamentTotal = 0;
};

std::vector<StandingsRow> Rows(Handle standings) {
    std::vector<StandingsRow> rows;
    for (int i = 0; i < ListCount(standings); ++i)
        rows.push_back(GetStanding(standings, i));
    return rows;
}

// The fixed seed makes each run draw the same results. Both sort keys get their own list and their
// own expected sums.
TEST(StandingsTest, RandomResultsMatchARecomputation) {
    std::mt19937 random(7);
    for (bool tournamentPoints : {false, true}) {
        const int players = 12;
        Handle standings = NewDirectorList(kStandingsList, players);
        for (int i = 0; i < players; ++i) {
            StandingsRow row{};
            row.place = 1;
            row.player = static_cast<std::uint8_t>(i);
            PutStanding(standings, i, row);
        }
        std::map<int, Sums> expected;
        // The list is sorted after tables 19, 39 and so on up to 199, so later results are booked
        // into rows already moved from their starting index. Booking by index instead of by player
        // would fail the comparison below.
        for (int table = 0; table < 200; ++table) {
            const int player = static_cast<int>(random() % players);
            const int a = static_cast<int>(random() % 3), b = static_cast<int>(random() % 3);
            // The cast comes before the subtraction because the generator returns unsigned values:
            // a draw of 0 must give -1000, not wrap around. Totals run from -1000 to 1000.
            const std::int32_t c = static_cast<std::int32_t>(random() % 2001) - 1000;
            const std::int32_t d = static_cast<std::int32_t>(random() % 2001) - 1000;
            AddToStandings(standings, player, a, b, c, d);
            Sums& sums = expected[player];
            ++sums.tables;
            sums.plainPlaces += a;
            sums.tournamentPlaces += b;
            sums.plainTotal += c;
            sums.tournamentTotal += d;
            if (table % 20 == 19)
                SortStandings(standings, tournamentPoints);
        }
        // Player 99 is not added to the expected sums, so a row changed by this call shows up as a
        // mismatch.
        AddToStandings(standings, 99, 2, 2, 5, 5); // no such player: nothing changes
        SortStandings(standings, tournamentPoints);
        const std::vector<StandingsRow> rows = Rows(standings);
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(players));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const StandingsRow& row = rows[i];
            // A player who was never drawn gets a zeroed entry here, which matches a row that was
            // never booked.
            const Sums& sums = expected[row.player];
            EXPECT_EQ(std::make_tuple(+row.tables, +row.plainPlaceSum, +row.tournamentPlaceSum,
                                      +row.plainTotalSum, +row.tournamentTotalSum),
                      std::make_tuple(sums.tables, sums.plainPlaces, sums.tournamentPlaces,
                                      sums.plainTotal, sums.tournamentTotal))
                << "player " << int(row.player);
            // Places run 1 to 12 without gaps or shared numbers, even where two rows have equal
            // keys.
            EXPECT_EQ(row.place, i + 1);
            if (i == 0)
                continue;
            // Best first: the higher place sum, then the higher total sum.
            const StandingsRow& above = rows[i - 1];
            const auto key = [&](const StandingsRow& r) {
                return tournamentPoints ? std::make_pair(+r.tournamentPlaceSum, +r.tournamentTotalSum)
                                        : std::make_pair(+r.plainPlaceSum, +r.plainTotalSum);
            };
            // Pairs compare the place sum first and the total only on a tie. Equal keys are
            // allowed, as their order is not fixed by this test.
            EXPECT_GE(key(above), key(row)) << "row " << i;
        }
        DisposeHandle(standings);
    }
}

TEST(StandingsTest, EqualPlaceSumsAreOrderedByTheirTotals) {
    Handle standings = NewDirectorList(kStandingsList, 3);
    for (int i = 0; i < 3; ++i) {
        StandingsRow row{};
        row.player = static_cast<std::uint8_t>(i);
        PutStanding(standings, i, row);
    }
    AddToStandings(standings, 0, 1, 0, 10, 0);
    AddToStandings(standings, 1, 1, 0, 30, 0);
    AddToStandings(standings, 2, 2, 0, -50, 0);
    // False sorts by the plain sums. Player 2 leads with place sum 2 despite a total of -50;
    // players 0 and 1 tie at 1, and 30 beats 10. The tournament sums are all zero and could not
    // produce this order.
    SortStandings(standings, false);
    const std::vector<StandingsRow> rows = Rows(standings);
    EXPECT_EQ(std::vector<int>({rows[0].player, rows[1].player, rows[2].player}),
              std::vector<int>({2, 1, 0}));
    DisposeHandle(standings);
}

// A finished league table books its players' places and totals, sorts the standings, marks
// its pairing done and keeps the score list.
TEST_F(DirectorTest, AFinishedLeagueTableIsBooked) {
    Start(kLeagueMode, 6);
    const int pairing = 4;
    const Pairing booked = Pairings()[pairing];
    SkatController* skat = new SkatController;
    // Room for two games, but only the header is filled: the expected places and sums below follow
    // from its totals alone.
    skat->listHandle = NewHandle(SkatScoreListSize(2));
    SkatScoreHeader& head = *SkatScoreHead(skat->listHandle);
    head.count = 2;
    const std::int32_t plain[3] = {40, 40, -20};
    const std::int32_t tournament[3] = {150, 90, 200};
    for (int seat = 0; seat < 3; ++seat) {
        head.total[seat] = plain[seat];
        head.tournamentTotal[seat] = tournament[seat];
    }
    // Kept aside because booking clears the controller's handle, and the pairing must end up with
    // this same list.
    Handle list = skat->listHandle;
    TableRow table;
    table.controller = skat;
    table.pairing = pairing;
    for (int seat = 0; seat < 3; ++seat)
        table.players[seat] = static_cast<std::int16_t>(booked.players[seat]);
    director.StoreTableResult(table);

    EXPECT_EQ(skat->listHandle, nullptr) << "the pairing keeps the list";
    EXPECT_EQ(director.lists.Results(kPairingList)[pairing], list);
    const PairingRow row = GetPairing(director.lists.List(kPairingList), pairing);
    EXPECT_EQ(row.flags & 1, 1);
    // (40, 40, -20): of equal totals the later seat ranks higher.
    EXPECT_EQ(std::vector<int>({row.plainPlaces[0], row.plainPlaces[1], row.plainPlaces[2]}),
              std::vector<int>({1, 2, 0}));
    // Tournament totals 150, 90 and 200 rank differently from the plain ones, so a mix-up of the
    // two sets would show.
    EXPECT_EQ(std::vector<int>({row.tournamentPlaces[0], row.tournamentPlaces[1],
                                row.tournamentPlaces[2]}),
              std::vector<int>({1, 0, 2}));
    // The player of seat 1 leads with plain place 2, against 1 and 0 for the other two seats and 0
    // for those who did not play.
    const std::vector<StandingsRow> rows = Rows(director.lists.List(kStandingsList));
    EXPECT_EQ(rows[0].player, booked.players[1]) << "two places";
    EXPECT_EQ(+rows[0].plainTotalSum, 40);
    EXPECT_EQ(+rows[0].tables, 1);
    EXPECT_EQ(director.displayStale, 1);
    // Booking takes the list but not the controller, which the test still has to delete.
    delete skat;
}

} // namespace
