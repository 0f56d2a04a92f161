// A claim handed to a table that runs no game line's flow: the pane has no door of its own that
// could judge it, so nothing is recorded at the controller.
#include <windows.h>
#include <gtest/gtest.h>

#include "games/fourseat/FourSeatController.h"
#include "tournament/TournamentDirector.h"
#include "views/common/win32/TablePane.h"

namespace {

TEST(PaneClaim, AClaimAtATableWithoutAFlowIsRecordedNowhere) {
    FourSeatController game;
    TablePane table;
    table.controller = &game;
    TournamentDirector director;
    director.localTable = &table;
    // Seat 2's claim as another table sends it, and the same handed to the pane directly.
    ReceiveClaim(&director, 0x201);
    table.ApplyClaim(0, 1);
    EXPECT_EQ(game.claimMade, 0);
    EXPECT_EQ(game.claimSeat, -1);
    director.localTable = nullptr;
    table.controller = nullptr;
}

} // namespace
