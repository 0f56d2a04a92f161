// The local player's actions and score sheet at a table the director runs itself.
#include "ThreeSeatTableFixture.h"
#include "tournament/SeatActions.h"
#include "tournament/SeatRequests.h"

// The local player's pass reaches the auction as the seat's own move; its score sheet is a
// copy of the table's, never the table's own handle.
TEST_F(ThreeSeatTableTest, TheLocalPlayersPassAndScoreSheetComeFromItsTable) {
    StartLeague(6, 1);
    MakeHumans(1);
    int pairing = 0;
    Handle pairings = d.lists.List(kPairingList);
    while (pairing < ListCount(pairings)) {
        const PairingRow row = GetPairing(pairings, pairing);
        if (row.players[0] == 0 || row.players[1] == 0 || row.players[2] == 0)
            break;
        ++pairing;
    }
    TableRow& row = Open(pairing);
    const int humanSeat = SeatOfPlayer(d, 0, 0);
    for (int i = 0; i < 20 && row.game->flow.Auction().SeatToMove() != humanSeat; ++i)
        d.TableStep(row);
    ASSERT_EQ(row.state, kTableAuction);
    const SkatAuction& auction = row.game->flow.Auction();
    ASSERT_EQ(auction.SeatToMove(), humanSeat);

    TournamentDirector* saved = gDirector;
    gDirector = &d;
    d.localSeat = 0;
    const bool listening = auction.AwaitsAnswer();
    EXPECT_EQ(SendBidAnswer(CounterpartView(auction, humanSeat), listening), 0);
    EXPECT_TRUE(d.tables[0].game->flow.Auction().HasPassed(humanSeat));
    // The same pass again is not the seat's move any more.
    EXPECT_EQ(SendBidAnswer(CounterpartView(auction, humanSeat), listening), -1);

    Handle sheet = FetchScoreSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_NE(sheet, Skat(d.tables[0]).listHandle);
    EXPECT_EQ(GetHandleSize(sheet), GetHandleSize(Skat(d.tables[0]).listHandle));
    DisposeHandle(sheet);
    gDirector = saved;
}
