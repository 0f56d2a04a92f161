// The soloist's card on positions worked out by hand: the game, the hands, the trick so far,
// the soloist's profile and the card expected of it.
#include <gtest/gtest.h>

#include <vector>

#include "DoppelkopfTable.h"
#include "support/AlertRecorder.h"

namespace {

struct Spot {
    const char* name;
    GameTypeWord word;
    const char* hands[4];
    int trick;
    int leader;
    const char* before; // the cards of the current trick from the leader
    int soloist;
    int profile;
    const char* expected;
};

// clang-format off
const Spot kSpots[] = {
    // Void and last on 25 points: the cheapest Queen that takes the trick.
    {"void and last, profile 15, a rich trick: the lowest winning trump", kWordOberSolo,
     {"S-A S-9", "S-10 S-9", "S-K S-J", "C-Q H-Q D-Q H-A H-10"}, 5, 0, "S-A S-10 S-K", 3, 15,
     "D-Q"},
    // Void and third at profile 16: 4 points in the trick lose the singleton Nine of Clubs...
    {"void and third, profile 16, under 15 points: the singleton goes", kWordOberSolo,
     {"S-9 S-9 H-9", "S-K S-J H-9", "C-Q S-Q H-Q H-A H-K C-9", "S-A S-10 H-J"}, 5, 0, "S-9 S-K",
     2, 16, "C-9"},
    // ...21 points are worth a trump: the trump-suit rule, which in a solo without a trump
    // suit gives the lowest Queen, not the singleton.
    {"void and third, profile 16, 21 points: a trump", kWordOberSolo,
     {"S-A S-9 H-9", "S-10 S-J H-9", "C-Q S-Q H-Q H-A H-K C-9", "S-K S-10 H-J"}, 5, 0, "S-A S-10",
     2, 16, "H-Q"},
};
// clang-format on

TEST(DoppelkopfDeclarerPlay, HandWorkedPositions) {
    for (const Spot& spot : kSpots) {
        SCOPED_TRACE(spot.name);
        ResetAlertRecorder();
        dk::Table<> table;
        std::vector<std::vector<int>> hands(4);
        for (int s = 0; s < 4; ++s)
            hands[s] = dk::Cards(spot.hands[s]);
        const GameType type = {kNoTrumpSuit, spot.word};
        table.Deal(type, hands, spot.leader);
        DoppelkopfComputerPlayer& g = table.game;
        for (int s = 0; s < 4; ++s) {
            g.seats[s].profile = static_cast<std::int16_t>(s == spot.soloist ? spot.profile : 11);
            g.InitSeatStyle(s);
        }
        table.Declare(spot.soloist, type, false);
        g.leader = static_cast<std::int16_t>(spot.leader);
        g.trickNumber = static_cast<std::int16_t>(spot.trick);
        table.PlayBefore(spot.leader, spot.before);
        EXPECT_EQ(table.Move(spot.soloist), dk::Card(spot.expected));
        EXPECT_TRUE(RecordedAlerts().empty());
    }
}

} // namespace
