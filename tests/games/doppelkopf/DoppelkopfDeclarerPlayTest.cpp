// The soloist's card on positions worked out by hand: the game, the hands, the trick so far,
// the soloist's profile and the card expected of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DoppelkopfTable.h"
#include "engine/StrategyLibraries.h"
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
    int trumpSuit = kNoTrumpSuit;
    int kontra = -1; // a defender that announced: the opponents count as strong in trumps
    bool shortDeck = false;
    const char* gone = ""; // cards of the earlier tricks
    int reason = 0; // the ReasonCode, checked when given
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
    // Six of the eight Queens, the top four among them, beside a lone Ace of Spades: the
    // trumps are drawn first, from the top at profile 11...
    {"Queens solo with the top trumps: a trump before the lone side Ace", kWordOberSolo,
     {"C-Q C-Q S-Q S-Q H-Q H-Q S-A H-A H-10 H-K C-K C-9",
      "D-Q D-9 D-J D-K D-10 D-A H-9 H-J S-9 S-J S-K C-J",
      "D-Q D-9 D-J D-K D-10 D-A H-9 H-J S-9 S-J S-K C-J",
      "H-K H-A H-10 S-10 S-10 S-A C-9 C-K C-10 C-10 C-A C-A"}, 1, 0, "", 0, 11, "C-Q"},
    // ...and at profile 16 with the lowest card of the sure run, which takes the trick as well.
    {"Jacks solo with the top trumps: a trump before the lone side Ace", kWordUnterSolo,
     {"C-J C-J S-J S-J H-J H-J S-A H-A H-10 H-K C-K C-9",
      "D-J D-9 D-Q D-K D-10 D-A H-9 H-Q S-9 S-Q S-K C-Q",
      "D-J D-9 D-Q D-K D-10 D-A H-9 H-Q S-9 S-Q S-K C-Q",
      "H-K H-A H-10 S-10 S-10 S-A C-9 C-K C-10 C-10 C-A C-A"}, 1, 0, "", 0, 16, "H-J"},
    // Kontra announced, trick 4, the four higher Queens gone: four trumps and no lone Ace. A
    // Queens solo keeps its highest Queen and leads the one below it, the other Queen of
    // Hearts (the reason tells it from the highest)...
    {"strong opponents, Queens solo, four trumps: the second highest", kWordOberSolo,
     {"H-Q H-Q D-Q D-Q H-A H-10 S-A S-10 S-K", "D-K D-10 D-A H-9 H-J C-9 C-J S-9 S-J",
      "D-K D-10 D-A H-9 H-J C-9 C-J S-9 S-J", "H-K H-A H-10 S-K S-A S-10 C-K C-10 C-A"}, 4, 0, "",
     0, 11, "H-Q", kNoTrumpSuit, 1, false, "C-Q C-Q S-Q S-Q", Reason(ReasonCode::SecondHighest)},
    // ...a pure Hearts solo leads its lowest Heart.
    {"strong opponents, pure suit solo, four trumps: the lowest", kWordPureSuitSolo,
     {"H-10 H-K H-J H-9 S-A S-10 S-K D-A D-10", "H-A H-Q H-9 S-9 S-J S-Q D-9 D-J D-Q",
      "H-A H-Q H-J S-9 S-J S-Q D-9 D-J D-Q", "H-K H-10 S-K S-10 S-A C-A D-K D-10 D-A"}, 4, 0, "",
     0, 11, "H-9", kSuitHerz, 1},
    // Without trumps, short deck, trick 4: seven tricks left, five of them sure (the Aces and
    // the Tens of Hearts over the three Hearts out), three still needed: no spare trick, so
    // the soloist runs its sure suit rather than cashing the lone Ace first (counting the
    // tricks of a twelve-card hand it would see two spare).
    {"no trumps, short deck, no spare trick: the sure suit before the lone Ace", kWordNoTrumps,
     {"S-A H-A H-A H-10 H-10 C-J D-J", "H-Q S-K S-10 D-A D-K C-A C-10",
      "H-J S-J S-Q D-10 D-Q C-K C-Q", "H-J S-A S-K D-A C-A C-10 D-10"}, 4, 0, "", 0, 11, "H-A",
     kNoTrumpSuit, -1, true, "H-K H-K H-Q"},
};
// clang-format on

TEST(DoppelkopfDeclarerPlay, HandWorkedPositions) {
    for (const Spot& spot : kSpots) {
        SCOPED_TRACE(spot.name);
        ResetAlertRecorder();
        dk::Table<> table;
        table.options.withoutNines = spot.shortDeck ? 1 : 0;
        std::vector<std::vector<int>> hands(4);
        for (int s = 0; s < 4; ++s)
            hands[s] = dk::Cards(spot.hands[s]);
        const GameType type = {spot.trumpSuit, spot.word};
        table.Deal(type, hands, spot.leader);
        DoppelkopfComputerPlayer& g = table.game;
        for (int s = 0; s < 4; ++s) {
            g.seats[s].profile = static_cast<std::int16_t>(s == spot.soloist ? spot.profile : 11);
            g.InitSeatStyle(s);
        }
        table.Declare(spot.soloist, type, false);
        if (spot.kontra >= 0)
            g.announcements[g.announcementCount++] = {0, static_cast<std::int16_t>(spot.kontra), 1,
                                                      0, 1};
        for (int card : dk::Cards(spot.gone))
            AddToRankMask(&g.playedMasks[RankCodeOf(card)], SuitOf(card));
        g.leader = static_cast<std::int16_t>(spot.leader);
        g.trickNumber = static_cast<std::int16_t>(spot.trick);
        table.PlayBefore(spot.leader, spot.before);
        const int card = table.Move(spot.soloist);
        EXPECT_EQ(card, dk::Card(spot.expected))
            << "played " << card << " for " << table.LastReason(spot.soloist);
        if (spot.reason != 0) {
            EXPECT_EQ(table.LastReason(spot.soloist), spot.reason);
        }
        EXPECT_TRUE(RecordedAlerts().empty());
    }
}

// A test library of one record that matches every hand and leads the Nine of Clubs. The
// library answers no card in a solo, so the soloist leads by its rules in every trick; a Re
// seat in a normal game leads the library's card in the middle tricks but not in the end phase.
TEST(DoppelkopfDeclarerPlay, TheLibraryCardIsNoSoloistsLead) {
    struct Case {
        GameTypeWord word;
        int trick;
        const char* hands[4];
        bool libraryCard;
    };
    const char* const middle[4] = {"C-Q H-10 D-A D-K S-A S-K H-A H-K C-9",
                                   "C-Q S-Q H-Q D-J D-9 S-9 H-9 C-K C-10",
                                   "S-Q H-Q D-Q D-10 S-10 S-J H-J C-A C-J",
                                   "D-Q H-J S-J D-10 D-9 S-10 H-9 C-A C-10"};
    const char* const end[4] = {"C-Q S-A C-9", "S-Q D-9 C-K", "H-Q S-10 C-A", "D-Q H-9 C-10"};
    const Case cases[] = {
        {kWordNormal, 4, {middle[0], middle[1], middle[2], middle[3]}, true},
        {kWordNormal, 10, {end[0], end[1], end[2], end[3]}, false},
        {kWordOberSolo, 4, {middle[0], middle[1], middle[2], middle[3]}, false},
        {kWordOberSolo, 10, {end[0], end[1], end[2], end[3]}, false},
    };
    const int libraryCard = dk::Card("C-9");
    Handle library = NewHandle(2 + kStrategyRecordSize);
    ASSERT_NE(library, nullptr);
    auto* bytes = static_cast<std::uint8_t*>(library);
    std::fill(bytes, bytes + 2 + kStrategyRecordSize, std::uint8_t{0});
    bytes[0] = 1; // one record; its pattern is empty
    bytes[kStrategyCodeOffset] = static_cast<std::uint8_t>(libraryCard);
    const Handle held = gStrategyLibrary;
    gStrategyLibrary = library;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.word) + " trick " + std::to_string(c.trick));
        dk::Table<> table;
        std::vector<std::vector<int>> hands(4);
        for (int s = 0; s < 4; ++s)
            hands[s] = dk::Cards(c.hands[s]);
        const bool solo = c.word != kWordNormal;
        const GameType type = {solo ? kNoTrumpSuit : kSuitSchellen, c.word};
        table.Deal(type, hands, 0);
        DoppelkopfComputerPlayer& g = table.game;
        for (int s = 0; s < 4; ++s) {
            g.seats[s].profile = 16;
            g.InitSeatStyle(s);
            g.seats[s].inDeclarerParty = static_cast<std::int16_t>(s <= 1);
        }
        if (solo)
            table.Declare(0, type, false);
        else
            g.ListPartiesFromFlags();
        g.trickNumber = static_cast<std::int16_t>(c.trick);
        g.seats[0].strategyIndex = 0; // the record the first trick matched
        const int card = table.Move(0);
        EXPECT_EQ(card == libraryCard, c.libraryCard) << "played " << card;
        EXPECT_EQ(table.LastReason(0) == Reason(ReasonCode::Strategy), c.libraryCard);
    }
    gStrategyLibrary = held;
    DisposeHandle(library);
}

} // namespace
