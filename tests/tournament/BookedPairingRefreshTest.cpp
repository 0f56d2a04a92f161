// A pairing booked at a table the local player does not sit at asks the program to refresh its
// score and side windows, once, with the booking already in the pairing list; the local
// player's own table, which the player watches end, asks nothing.
#include <algorithm>
#include <vector>

#include "ThreeSeatTableFixture.h"
#include "games/fourseat/GameList.h"
#include "platform/Alerts.h"
#include "platform/Random.h"
#include "records/OptionRecordLayouts.h"
#include "settings/OptionRecords.h"

namespace {

constexpr int kTickCap = 4000;

bool PairingDone(const TournamentDirector& d, int pairing) {
    return (GetPairing(d.lists.List(kPairingList), pairing).flags & kPairingDone) != 0;
}

// The first pairing of the list without the player.
int PairingWithout(const TournamentDirector& d, int player) {
    Handle pairings = d.lists.List(kPairingList);
    for (int i = 0; i < ListCount(pairings); ++i) {
        const PairingRow row = GetPairing(pairings, i);
        if (std::find(std::begin(row.players), std::end(row.players), player) ==
            std::end(row.players))
            return i;
    }
    return -1;
}

using BookedPairingRefreshTest = ThreeSeatTableTest;

TEST_F(BookedPairingRefreshTest, AComputerTableBookedRefreshesTheScoreWindowsTheLocalOneNot) {
    StartLeague(6, 1);
    MakeHumans(1);
    d.localSeat = 0;
    std::vector<std::vector<bool>> doneAtRefresh; // per refresh: the two pairings done
    int local = -1, other = -1;
    d.services.scoresChanged = [&] {
        doneAtRefresh.push_back({PairingDone(d, local), PairingDone(d, other)});
    };
    SeatWaitingPairings(d, -1); // the local player's table
    ASSERT_EQ(d.tables.size(), 1u);
    local = d.tables[0].pairing;
    other = PairingWithout(d, 0);
    ASSERT_GE(other, 0);
    Open(other);
    for (int i = 0; i < kTickCap && !(PairingDone(d, local) && PairingDone(d, other)); ++i) {
        d.IdleTick();
        Answer(0);
    }
    ASSERT_TRUE(PairingDone(d, local));
    ASSERT_TRUE(PairingDone(d, other));
    ASSERT_EQ(doneAtRefresh.size(), 1u) << "the computer table's booking alone";
    EXPECT_TRUE(doneAtRefresh[0][1]) << "the windows are refreshed after the booking";
}

// A four-seat table of computer seats books its pairing from the tick and asks for the refresh.
TEST(BookedFourSeatPairingRefreshTest, AComputerTableBookedRefreshesTheScoreWindows) {
    for (int kind : {1, 2}) {
        SCOPED_TRACE(kind == 1 ? "Doppelkopf" : "Schafkopf");
        Settings rules;
        rules.SetDefaults();
        rules.body.timedSave = 0;
        DoppelkopfOptions doppelkopf{};
        SchafkopfOptions schafkopf{};
        SetDoppelkopfOptionDefaults(&doppelkopf);
        SetSchafkopfOptionDefaults(&schafkopf);
        SetSysBeepSilent(true);
        SeedRandom(5);
        FourPlayerDirector director;
        director.InstallOptionRecords(nullptr, &rules, &doppelkopf, &schafkopf, nullptr);
        rules.body.tableMode = kLeagueMode;
        rules.body.seriesPlayers = 4;
        rules.body.gamesPerPairing = 2;
        director.SetGameKind(static_cast<std::int8_t>(kind));
        director.StartSeries();
        director.BeginPlay(1);
        std::vector<bool> doneAtRefresh;
        director.services.scoresChanged = [&] { doneAtRefresh.push_back(PairingDone(director, 0)); };
        const PairingRow row = GetPairing(director.lists.List(kPairingList), 0);
        std::uint8_t free[4] = {1, 1, 1, 1};
        ASSERT_TRUE(director.OpenFourSeatTable(row.players[0], row.players[1], row.players[2],
                                               row.players[3], free, 0,
                                               director.lists.List(kPairingList)));
        for (int tick = 0; tick < 200 && !director.tables.empty(); ++tick)
            director.IdleTick();
        ASSERT_TRUE(director.tables.empty());
        ASSERT_EQ(doneAtRefresh.size(), 1u);
        EXPECT_TRUE(doneAtRefresh[0]);
    }
}

} // namespace
