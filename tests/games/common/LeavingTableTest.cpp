// Leaving a pub table: free in every room but the Card Sharks' and the Long Odds'; there a
// series that may be left between games (a number of games at the Skat table, an open series
// at the four-seat tables) may be left between games (before the first deal, after a game,
// while dealing, when finished or its list closed), another series only once it is over,
// finished or its list closed.
#include <gtest/gtest.h>

#include "games/common/LeavingTable.h"
#include "platform/PubRooms.h"

namespace {

TEST(LeavingTableTest, OnlyTheStrictRoomsCostTheCemeteryForAnUnfinishedGameOrSeries) {
    constexpr TablePhase kBetween[] = {TablePhase::kNoGame, TablePhase::kGameOver,
                                       TablePhase::kFinished, TablePhase::kDealing,
                                       TablePhase::kListOver};
    // The Doppelkopf table's special phase is within a game; so, for this rule, are the room
    // and leaving phases.
    constexpr TablePhase kInGame[] = {TablePhase::kDeal, TablePhase::kBidding,
                                      TablePhase::kPlay, TablePhase::kSpecial,
                                      TablePhase::kRoom, TablePhase::kLeaving};
    for (int room = 0; room <= kLastRoom; ++room) {
        SCOPED_TRACE(room);
        const bool strict = room == kCardSharksRoom || room == kLongOddsRoom;
        for (TablePhase left : kBetween) {
            EXPECT_FALSE(LeavingCostsCemetery(room, true, left, false));
            // Another series: only its end or a closed list lets the player go.
            const bool closed = left == TablePhase::kFinished || left == TablePhase::kListOver;
            EXPECT_EQ(LeavingCostsCemetery(room, false, left, false), strict && !closed);
            EXPECT_FALSE(LeavingCostsCemetery(room, false, left, true));
        }
        for (TablePhase left : kInGame) {
            EXPECT_EQ(LeavingCostsCemetery(room, true, left, false), strict);
            EXPECT_EQ(LeavingCostsCemetery(room, true, left, true), strict);
            EXPECT_EQ(LeavingCostsCemetery(room, false, left, false), strict);
            EXPECT_FALSE(LeavingCostsCemetery(room, false, left, true));
        }
    }
}

// A series played for a pot and left before it is decided loses the ante paid at the door; in
// the practice room, outside the pub's rooms, in a series paid by the point and in a decided or
// closed series nothing of it is lost.
TEST(LeavingTableTest, OnlyASeriesForAPotLeftUndecidedForfeitsItsAnte) {
    for (int room = 0; room <= kLastRoom + 1; ++room) {
        SCOPED_TRACE(room);
        const bool stakes = room >= kAfterHoursRoom && room <= kLongOddsRoom;
        for (TablePhase left : {TablePhase::kNoGame, TablePhase::kDeal, TablePhase::kPlay,
                                TablePhase::kGameOver}) {
            EXPECT_EQ(LeavingForfeitsAnte(room, false, left, false), stakes);
            EXPECT_FALSE(LeavingForfeitsAnte(room, true, left, false));
            EXPECT_FALSE(LeavingForfeitsAnte(room, false, left, true));
        }
        EXPECT_FALSE(LeavingForfeitsAnte(room, false, TablePhase::kFinished, false));
        EXPECT_FALSE(LeavingForfeitsAnte(room, false, TablePhase::kListOver, false));
    }
}

} // namespace
