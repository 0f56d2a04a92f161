// The director's tables of three: seat views, a table of computers playing its pairing from
// the tick, a human seat answered by a script through the seat handlers, the auction's cases,
// a silent seat, leaving, Contra and claims, and refused seat actions.
#include "ThreeSeatTableFixture.h"

#include <array>
#include <cstring>
#include <vector>

#include "games/doppelkopf/DoppelkopfController.h"
#include "platform/Random.h"
#include "tournament/PlayerAdmission.h"

namespace {

constexpr int kTickCap = 20000;

TEST(SeatViewsTest, ViewsFollowTheTableOrder) {
    for (int a = 0; a < 3; ++a) {
        EXPECT_EQ(SeatToView(a, a), 0);
        EXPECT_EQ(SeatToView(a, (a + 1) % 3), 1) << "the seat after";
        EXPECT_EQ(SeatToView(a, (a + 2) % 3), 2) << "the seat before";
        for (int v = 0; v < 3; ++v)
            EXPECT_EQ(SeatToView(a, ViewToSeat(a, v)), v);
    }
    for (int bad : {-1, 3, 7}) {
        EXPECT_EQ(SeatToView(bad, 0), -1);
        EXPECT_EQ(SeatToView(0, bad), -1);
        EXPECT_EQ(ViewToSeat(bad, 0), -1);
        EXPECT_EQ(ViewToSeat(0, bad), -1);
    }
}

// Three computer participants play their whole pairing from the tick: its games booked in the
// score list the pairing keeps, the pairing done, the standings holding its places and totals.
TEST_F(ThreeSeatTableTest, AComputerTablePlaysItsPairingFromTheTick) {
    const int games = 3;
    StartLeague(6, games);
    ASSERT_TRUE(d.tables.empty()) << "nobody connected: no table opens by itself";
    const int pairing = 2;
    Open(pairing);
    for (int i = 0; i < kTickCap && !d.tables.empty(); ++i)
        d.IdleTick();
    ASSERT_TRUE(d.tables.empty()) << "the table finished and went";
    EXPECT_EQ(d.maxState, kTablePairingDone);
    EXPECT_TRUE(d.relays.empty()) << "computer seats are never told";

    const PairingRow row = GetPairing(d.lists.List(kPairingList), pairing);
    EXPECT_EQ(row.flags & kPairingDone, kPairingDone);
    Handle list = d.lists.Results(kPairingList)[pairing];
    ASSERT_TRUE(IsSkatScoreListSound(list));
    const SkatScoreHeader& head = *SkatScoreHead(list);
    EXPECT_EQ(head.count, games);
    std::int32_t sums[3] = {};
    for (int g = 0; g < head.count; ++g)
        for (int seat = 0; seat < 3; ++seat)
            sums[seat] += SkatScoreRecordAt(list, g)->seatValue[seat];
    std::vector<int> places;
    for (int seat = 0; seat < 3; ++seat) {
        EXPECT_EQ(head.total[seat], sums[seat]) << "seat " << seat;
        places.push_back(row.plainPlaces[seat]);
    }
    std::sort(places.begin(), places.end());
    EXPECT_EQ(places, std::vector<int>({0, 1, 2}));
    Handle standings = d.lists.List(kStandingsList);
    int booked = 0;
    for (int i = 0; i < ListCount(standings); ++i) {
        const StandingsRow s = GetStanding(standings, i);
        for (int seat = 0; seat < 3; ++seat)
            if (s.player == row.players[seat]) {
                ++booked;
                EXPECT_EQ(+s.tables, 1);
                EXPECT_EQ(s.plainTotalSum, head.total[seat]);
                EXPECT_EQ(+s.plainPlaceSum, row.plainPlaces[seat]);
            }
        if (s.player != row.players[0] && s.player != row.players[1] &&
            s.player != row.players[2]) {
            EXPECT_EQ(+s.tables, 0);
        }
    }
    EXPECT_EQ(booked, 3);
}

// A human seat answered through the seat handlers: the table opens for its free pairing,
// every relay reaches only the human in its own view, each auction move of the other seats
// arrives once with its code and the mover's view, and the pairing is booked.
TEST_F(ThreeSeatTableTest, AScriptedHumanSeatHearsEveryMoveInItsOwnView) {
    const int games = 2;
    StartLeague(6, games);
    MakeHumans(1);
    SeatWaitingPairings(d, -1);
    ASSERT_EQ(d.tables.size(), 1u);
    const int pairing = d.tables[0].pairing;
    const int seat = SeatOfPlayer(d, 0, 0);
    ASSERT_GE(seat, 0);
    EXPECT_EQ(GetPairing(d.lists.List(kPairingList), pairing).day, 1);
    std::vector<std::vector<SkatAuctionMove>> heard; // the auction moves by game, as seen
    for (int i = 0; i < kTickCap && !d.tables.empty(); ++i) {
        Answer(0);
        d.IdleTick();
    }
    ASSERT_TRUE(d.tables.empty()) << "state " << int(d.tables[0].state) << " waiting "
                                  << int(d.tables[0].waiting) << " to play "
                                  << Skat(d.tables[0]).SeatToPlay() << " seat " << seat
                                  << " ready " << int(d.tables[0].ready[seat]);
    EXPECT_EQ(GetPairing(d.lists.List(kPairingList), pairing).flags & kPairingDone, 1);
    EXPECT_EQ(SkatScoreHead(d.lists.Results(kPairingList)[pairing])->count, games);

    for (const Relay& r : d.relays)
        EXPECT_EQ(r.player, 0) << r.kind;
    EXPECT_EQ(d.badDeals, 0);
    EXPECT_EQ(d.badCards, 0);
    EXPECT_EQ(d.badWinners, 0);
    EXPECT_GE(d.Of("deal").size(), static_cast<std::size_t>(games));
    EXPECT_EQ(d.Of("pairing end").size(), 1u);
    EXPECT_GE(d.Of("result").size(), 1u);

    // The bids told: each game's moves of the other seats in order, then the final bid when
    // another seat won.
    std::vector<std::pair<int, int>> expected;
    for (const auto& game : d.games) {
        const SkatAuction& a = game->flow.Auction();
        for (const SkatAuctionMove& m : a.Moves())
            if (m.seat != seat)
                expected.push_back({m.seat, m.code});
        const int winner = a.GetAuctionOutcome();
        if (winner >= 0 && winner != seat)
            expected.push_back({winner, a.Bid()});
    }
    std::vector<std::pair<int, int>> told;
    for (const Relay& r : d.Of("bid")) {
        EXPECT_NE(r.a, 0) << "the human's own move is never told back";
        told.push_back({ViewToSeat(seat, r.a), r.b});
    }
    EXPECT_EQ(told, expected);
}

// The tables are not saved: before a save their score lists go into the pairing rows, and a
// table opened again for an unfinished pairing goes on from its stored list, so the games
// already played still count.
TEST_F(ThreeSeatTableTest, AReopenedTableGoesOnFromItsStoredList) {
    const int games = 3;
    StartLeague(6, games);
    const int pairing = 1;
    Open(pairing);
    for (int i = 0; i < kTickCap && SkatScoreHead(Skat(d.tables[0]).listHandle)->count < 1; ++i)
        d.IdleTick();
    AttachTableResults(d);
    Handle stored = d.lists.Results(kPairingList)[pairing];
    ASSERT_TRUE(IsSkatScoreListSound(stored));
    EXPECT_NE(stored, Skat(d.tables[0]).listHandle) << "a copy";
    EXPECT_EQ(SkatScoreHead(stored)->count, 1);
    EXPECT_EQ(GetPairing(d.lists.List(kPairingList), pairing).flags & kPairingDone, 0);
    EXPECT_TRUE(CloseFinishedTables(d)) << "an unfinished pairing keeps its table";
    const std::int32_t first = SkatScoreRecordAt(stored, 0)->seatValue[0];

    ClearTables(d); // as a saved game opened again has none
    Open(pairing);
    EXPECT_EQ(SkatScoreHead(Skat(d.tables[0]).listHandle)->count, 1);
    for (int i = 0; i < kTickCap && !d.tables.empty(); ++i)
        d.IdleTick();
    Handle list = d.lists.Results(kPairingList)[pairing];
    ASSERT_TRUE(IsSkatScoreListSound(list));
    EXPECT_EQ(SkatScoreHead(list)->count, games);
    EXPECT_EQ(SkatScoreRecordAt(list, 0)->seatValue[0], first);
    EXPECT_EQ(GetPairing(d.lists.List(kPairingList), pairing).flags & kPairingDone, kPairingDone);
    EXPECT_FALSE(CloseFinishedTables(d));
}

// The three-seat steps and handlers never drive a four-seat controller: they report and leave
// the table as it is.
TEST_F(ThreeSeatTableTest, NoSkatOperationReachesAFourSeatTable) {
    StartLeague(6, 1);
    MakeHumans(1);
    TableRow row;
    row.controller = new DoppelkopfController;
    row.players[0] = 0;
    row.state = kTableAuction;
    d.tables.push_back(row);
    TableRow& table = d.tables[0];
    int faults = TableFaultCount();
    const auto reported = [&] {
        const bool more = TableFaultCount() > faults;
        faults = TableFaultCount();
        return more;
    };
    EXPECT_FALSE(d.TournamentDirector::TableStep(table));
    EXPECT_TRUE(reported());
    d.TournamentDirector::SeatReady(0);
    EXPECT_TRUE(reported());
    d.TournamentDirector::SeatPlayedCard(0, 1);
    EXPECT_TRUE(reported());
    EXPECT_FALSE(SeatBidMove(d, 0, 1, 18));
    EXPECT_TRUE(reported());
    EXPECT_EQ(table.state, kTableAuction);
    EXPECT_EQ(table.ready[0], 0);
    EXPECT_TRUE(d.relays.empty());
}

// The result a human seat is told is the game as booked, in the layout its table books it
// from: the declarer in the seat's own view, the declarer's value (under a balance limit a won
// game books the value off the two others: told as the declarer's gain), no doubling series.
TEST_F(ThreeSeatTableTest, TheResultToldIsTheBookedRecord) {
    for (int seriesEnd : {1, 2}) {
        SCOPED_TRACE(seriesEnd);
        ClearTables(d);
        ClearPlayers(d);
        d.relays.clear();
        SeedRandom(7);
        rules.body.seriesEnd = static_cast<decltype(rules.body.seriesEnd)>(seriesEnd);
        StartLeague(6, 4);
        MakeHumans(1);
        SeatWaitingPairings(d, -1);
        ASSERT_EQ(d.tables.size(), 1u);
        const int pairing = d.tables[0].pairing;
        int human = 0;
        while (human < 3 && d.tables[0].players[human] != 0)
            ++human;
        ASSERT_LT(human, 3);
        for (int i = 0; i < kTickCap && !d.tables.empty(); ++i) {
            Answer(0);
            d.IdleTick();
        }
        ASSERT_TRUE(d.tables.empty());
        Handle list = d.lists.Results(kPairingList)[pairing];
        ASSERT_TRUE(IsSkatScoreListSound(list));
        std::vector<std::array<int, 3>> booked;
        int wonGames = 0;
        for (int g = 0; g < SkatScoreHead(list)->count; ++g) {
            const SkatScoreRecord& r = *SkatScoreRecordAt(list, g);
            if (r.declarationWord == kDeclAllPassed)
                continue; // booked at once, nobody is told a result
            ASSERT_TRUE(r.declarer >= 0 && r.declarer < 3);
            int value = r.seatValue[r.declarer];
            if (r.won) {
                ++wonGames;
                if (seriesEnd == 2)
                    value = -r.seatValue[(r.declarer + 1) % 3];
            }
            booked.push_back({(r.declarer - human + 3) % 3, value, 0});
        }
        std::vector<std::array<int, 3>> told;
        for (const Relay& r : d.Of("result"))
            told.push_back({r.a, r.b, r.c});
        EXPECT_EQ(told, booked);
        EXPECT_GT(wonGames, 0) << "a won game, so that a turned value would show";
    }
}

// A table of a hosted session plays on game after game: only a league, a tournament or a
// single table ends a pairing by its games.
TEST_F(ThreeSeatTableTest, AHostedSessionTablePlaysOn) {
    StartLeague(6, 1);
    Open(0);
    d.series.seriesMode = kHostingMode;
    // -1 once the table has handed its score list to the pairing.
    const auto played = [&] {
        const Handle list = Skat(d.tables[0]).listHandle;
        return list ? SkatScoreHead(list)->count : -1;
    };
    for (int i = 0; i < kTickCap && !d.tables.empty() && played() >= 0 && played() < 3; ++i)
        d.IdleTick();
    ASSERT_EQ(d.tables.size(), 1u);
    EXPECT_EQ(played(), 3);
    EXPECT_LT(d.maxState, kTablePairingDone);
}

// While a nested wait runs, the local player's table does not move at all (nothing it would
// have to draw reaches it while its window waits); the other tables play on.
TEST_F(ThreeSeatTableTest, ANestedWaitPausesOnlyTheLocalPlayersTable) {
    SeedRandom(5);
    StartLeague(6, 1);
    Open(0);
    Open(1);
    const int local = d.tables[0].players[0];
    for (int seat = 0; seat < 3; ++seat)
        ASSERT_NE(d.tables[1].players[seat], local) << "two tables of the same day";
    d.localSeat = static_cast<std::int16_t>(local);
    bool nested = true;
    d.inNestedWait = [&] { return nested; };
    for (int i = 0; i < kTickCap && d.tables.size() == 2; ++i)
        d.IdleTick();
    ASSERT_EQ(d.tables.size(), 1u) << "the other table played its pairing";
    EXPECT_EQ(d.tables[0].players[0], local);
    EXPECT_EQ(d.tables[0].state, kTableAuction);
    EXPECT_TRUE(d.tables[0].game->flow.Auction().Moves().empty()) << "no bid at the local table";
    EXPECT_EQ(SkatScoreHead(Skat(d.tables[0]).listHandle)->count, 0);
    nested = false;
    for (int i = 0; i < kTickCap && !d.tables.empty(); ++i)
        d.IdleTick();
    EXPECT_TRUE(d.tables.empty()) << "the wait over, the local table finishes too";
    d.inNestedWait = nullptr;
}

} // namespace
