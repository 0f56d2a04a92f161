// The auction at a director's table: the published order (middlehand bids to forehand, the
// survivor hears rearhand), human seats answered by a script, what the human hears; a deal
// passed by all is booked as passed and dealt anew; a silent seat stops only its table.
#include "ThreeSeatTableFixture.h"

namespace {

constexpr int kF = 0, kM = 1, kR = 2; // roles: forehand, middlehand, rearhand
constexpr int kNone = -1;

struct AuctionCase {
    const char* name;
    int humanRole;             // kNone: three computers
    int limits[3];             // by role
    std::vector<int> script;   // the human's codes in turn
    int winnerRole;            // kNone: all passed
    int bid;
    std::vector<std::pair<int, int>> heard; // (role, code) told to the human
};

TEST_F(ThreeSeatTableTest, AuctionCasesFollowThePublishedOrder) {
    const std::vector<AuctionCase> cases = {
        {"all pass", kNone, {17, 17, 17}, {}, kNone, 17, {}},
        {"middlehand outbids forehand, rearhand passes", kNone, {20, 24, 17}, {}, kM, 22, {}},
        {"forehand holds, middlehand and rearhand pass", kF, {0, 20, 17}, {14, 14}, kF, 20,
         {{kM, 18}, {kM, 20}, {kM, 17}, {kR, 17}}},
        {"middlehand bids past forehand's limit", kM, {18, 0, 17}, {18, 20}, kM, 20,
         {{kF, 14}, {kF, 16}, {kR, 17}}},
        {"forehand alone passes too", kF, {0, 17, 17}, {17}, kNone, 17, {{kM, 17}, {kR, 17}}},
        {"forehand alone takes the game at 18", kF, {0, 17, 17}, {18}, kF, 18,
         {{kM, 17}, {kR, 17}}},
        {"rearhand wins and the human hears the final bid", kM, {17, 0, 24}, {17}, kR, 18,
         {{kR, 18}, {kF, 16}, {kR, 18}}},
    };
    StartLeague(6, 1);
    MakeHumans(1);
    for (const AuctionCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClearTables(d);
        d.relays.clear();
        // A pairing of player 0 when a human sits at the table, else one without.
        int pairing = 0;
        Handle pairings = d.lists.List(kPairingList);
        for (; pairing < ListCount(pairings); ++pairing) {
            const PairingRow row = GetPairing(pairings, pairing);
            const bool holds = row.players[0] == 0 || row.players[1] == 0 || row.players[2] == 0;
            if (holds == (c.humanRole != kNone))
                break;
        }
        TableRow& row = Open(pairing);
        SkatController& skat = Skat(row);
        const int humanSeat = SeatOfPlayer(d, 0, 0);
        // The dealer puts the human in its role; the limits go to the seats by role.
        const int dealer = c.humanRole == kNone ? 0 : (humanSeat + 2 - c.humanRole + 3) % 3;
        skat.dealer = static_cast<std::int16_t>(dealer);
        const int seatOf[3] = {(dealer + 1) % 3, (dealer + 2) % 3, dealer};
        for (int role = 0; role < 3; ++role)
            skat.bidLimits[seatOf[role]] = static_cast<std::int16_t>(c.limits[role]);
        RefreshTable(d, row, 1);
        d.relays.clear();
        std::size_t next = 0;
        for (int i = 0; i < 50 && d.tables[0].state == kTableAuction; ++i) {
            const SkatAuction& a = d.tables[0].game->flow.Auction();
            if (humanSeat >= 0 && a.SeatToMove() == humanSeat && next < c.script.size()) {
                ASSERT_TRUE(SeatBidMove(d, 0, CounterpartView(a, humanSeat), c.script[next++]));
            }
            d.TableStep(d.tables[0]);
        }
        ASSERT_EQ(d.tables[0].state, kTableAfterAuction);
        EXPECT_EQ(next, c.script.size());
        const int winner = d.tables[0].game->flow.Auction().GetAuctionOutcome();
        EXPECT_EQ(winner, c.winnerRole == kNone ? -1 : seatOf[c.winnerRole]);
        EXPECT_EQ(skat.bid, c.bid);
        if (winner >= 0) {
            EXPECT_EQ(skat.dealState->declarerSeat, winner);
        }
        std::vector<std::pair<int, int>> heard;
        for (const Relay& r : d.Of("bid")) {
            const int seat = ViewToSeat(humanSeat, r.a);
            const int role = seat == seatOf[kF] ? kF : seat == seatOf[kM] ? kM : kR;
            heard.push_back({role, r.b});
        }
        EXPECT_EQ(heard, c.heard);
        for (int seat = 0; seat < 3; ++seat)
            EXPECT_EQ(d.tables[0].game->flow.Auction().HasPassed(seat), seat != winner)
                << "seat " << seat;
    }
}

// A deal nobody bids for is booked as passed, without Ramsch, and the next deal follows and is
// told to the human seat; with Ramsch on a pass it is played.
TEST_F(ThreeSeatTableTest, ADealPassedByAllIsBookedAndDealtAnew) {
    for (bool ramsch : {false, true}) {
        SCOPED_TRACE(ramsch ? "Ramsch" : "no Ramsch");
        rules.body.skatRamschOnPass = ramsch;
        ClearTables(d);
        d.connectedPlayers.clear();
        StartLeague(6, 3);
        MakeHumans(1);
        SeatWaitingPairings(d, -1);
        ASSERT_EQ(d.tables.size(), 1u);
        TableRow& row = d.tables[0];
        const int seat = SeatOfPlayer(d, 0, 0);
        for (int s = 0; s < 3; ++s)
            Skat(row).bidLimits[s] = 17;
        RefreshTable(d, row, 1);
        const std::size_t deals = d.Of("deal").size();
        for (int i = 0; i < 20 && row.state == kTableAuction; ++i) {
            const SkatAuction& a = row.game->flow.Auction();
            if (a.SeatToMove() == seat) {
                ASSERT_TRUE(SeatBidMove(d, 0, CounterpartView(a, seat),
                                        a.AwaitsAnswer() ? kSkatListenerPasses
                                                         : kSkatBidderPasses));
            }
            d.TableStep(row);
        }
        d.TableStep(row);
        if (ramsch) {
            EXPECT_EQ(row.state, kTableTrickPlay);
            EXPECT_EQ(Skat(row).declaration, kDeclRamsch);
            continue;
        }
        EXPECT_EQ(row.state, kTableGameEnd);
        EXPECT_EQ(row.passedGameToBook, 1);
        d.TableStep(row);
        Handle list = Skat(row).listHandle;
        ASSERT_EQ(SkatScoreHead(list)->count, 1);
        EXPECT_EQ(LastSkatScoreRecord(list)->declarationWord, kDeclAllPassed);
        EXPECT_EQ(row.state, kTableAuction) << "the next deal";
        EXPECT_EQ(d.Of("deal").size(), deals + 1);
        EXPECT_EQ(d.Of("deal").back().c, 1) << "the human hears one game played";
    }
}

// A human seat that never answers keeps its own table waiting; another table plays on to its
// end.
TEST_F(ThreeSeatTableTest, ASilentSeatStopsOnlyItsTable) {
    StartLeague(6, 1);
    MakeHumans(1);
    SeatWaitingPairings(d, -1);
    ASSERT_EQ(d.tables.size(), 1u);
    const int humanPairing = d.tables[0].pairing;
    Handle pairings = d.lists.List(kPairingList);
    int other = 0;
    for (; other < ListCount(pairings); ++other) {
        const PairingRow row = GetPairing(pairings, other);
        if (row.players[0] != 0 && row.players[1] != 0 && row.players[2] != 0)
            break;
    }
    Open(other);
    for (int i = 0; i < 5000; ++i)
        d.IdleTick();
    ASSERT_EQ(d.tables.size(), 1u);
    EXPECT_EQ(d.tables[0].pairing, humanPairing);
    EXPECT_EQ(d.tables[0].state, kTableAuction);
    EXPECT_EQ(d.tables[0].waiting, 1);
    EXPECT_EQ(d.tables[0].game->flow.Auction().SeatToMove(), SeatOfPlayer(d, 0, 0));
    EXPECT_EQ(GetPairing(pairings, other).flags & kPairingDone, kPairingDone);
    EXPECT_EQ(GetPairing(pairings, humanPairing).flags & kPairingDone, 0);
}

} // namespace
