// The booking of a finished Doppelkopf trick: winner, points and trick record, the extra
// points the trick earns in the normal game, and the marriage's partner found in the first
// three tricks or the marriage turned into its holder's suit solo once the fourth trick is
// booked. Expected values follow the published Doppelkopf rules, worked out by hand.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "DoppelkopfTable.h"
#include "support/AlertRecorder.h"

namespace {

using Bonus = std::pair<int, int>; // seat, kind

// The read stops at kMaxBonuses even if the count is larger, and a negative count gives an empty
// list. The entries keep their booking order, so a comparison checks the order too.
std::vector<Bonus> Bonuses(const DoppelkopfComputerPlayer& game) {
    std::vector<Bonus> list;
    for (int i = 0; i < game.bonusCount && i < kMaxBonuses; ++i)
        list.emplace_back(game.bonuses[i].seat, game.bonuses[i].kind);
    return list;
}

// Copies all five places. The first two hold the declaring party and the last three the other one,
// with -1 where no seat stands: {1, 2, 0, 3, -1} with a partner, {1, -1, 0, 2, 3} in a solo.
std::vector<int> PartyLists(const DoppelkopfComputerPlayer& game) {
    return {game.partyLists, game.partyLists + 5};
}

// --- extra points per trick ---

struct ExtraCase {
    const char* name;
    GameTypeWord word;
    // Counted from 1; the trick's record lies at trick - 1.
    int trick;
    int leader;
    const char* cards; // from the leader on
    int winner;
    // The card points of this trick alone: Ace 11, Ten 10, King 4, Queen 3, Jack 2, Nine 0.
    int points;
    std::vector<Bonus> bonuses;
    bool foxLastTrick = false; // the house switches that are off on a fresh installation
    bool heartsTrick = false;
    // With a seat here instead of -1, the fox's last trick earns nothing even when its house
    // switch is on.
    int diamondAcesSeat = -1;
};

// Every row lays one trick on a new table and compares winner, points and extra points. The kinds
// seen here are 16 for a Doppelkopf, 4 for Charlie, 2 for the fox's last trick and 32 for the
// Hearts trick. The solo rows turn both house switches on, so that an empty list comes from the
// game type and not from a switch.
TEST(DoppelkopfTrickExtras, EachTrickBooksTheExtraPointsItEarnsInTheNormalGameOnly) {
    // Cards are listed from the leader on, winners are seats. With leader 3, "D-K D-9 C-J D-J"
    // gives the Jack of Clubs to seat 1, which wins 4 + 0 + 2 + 2 = 8 points.
    const std::vector<ExtraCase> cases = {
        {"42 points: a Doppelkopf", kWordNormal, 1, 0, "C-A C-10 C-A C-10", 0, 42, {{0, 16}}},
        {"exactly 40 points", kWordNormal, 2, 0, "S-10 S-10 C-10 C-10", 0, 40, {{0, 16}}},
        {"37 points, the most below 40", kWordNormal, 2, 0, "C-A C-A S-A S-K", 0, 37, {}},
        {"the Doppelkopf goes to the seat that trumps it",
         kWordNormal,
         3,
         0,
         "C-A C-10 C-10 D-A",
         3,
         42,
         {{3, 16}}},
        {"a caught fox is counted when the game is settled",
         kWordNormal,
         2,
         0,
         "D-A S-Q D-9 D-K",
         1,
         18,
         {}},
        {"Charlie takes the last trick", kWordNormal, 12, 3, "D-K D-9 C-J D-J", 1, 8, {{1, 4}}},
        {"Charlie beaten in the last trick", kWordNormal, 12, 3, "C-J S-Q D-9 D-K", 0, 9, {}},
        {"Charlie takes the eleventh trick", kWordNormal, 11, 3, "D-K D-9 C-J D-J", 1, 8, {}},
        {"Charlie in a marriage's last trick",
         kWordMarriage,
         12,
         3,
         "D-K D-9 C-J D-J",
         1,
         8,
         {{1, 4}}},
        {"Charlie after a card exchange",
         kWordNormal | kModExchange,
         12,
         3,
         "D-K D-9 C-J D-J",
         1,
         8,
         {{1, 4}}},
        {"the rich last trick won by the fox: 40 points before the fox",
         kWordNormal,
         12,
         0,
         "C-A D-A C-A C-10",
         1,
         43,
         {{1, 16}, {1, 2}},
         true},
        {"the fox's last trick scores only under its house switch",
         kWordNormal,
         12,
         0,
         "C-A D-A C-A C-10",
         1,
         43,
         {{1, 16}}},
        {"no fox's last trick once both Aces of Diamonds were shown",
         kWordNormal,
         12,
         0,
         "C-A D-A C-A C-10",
         1,
         43,
         {{1, 16}},
         true,
         false,
         2},
        {"four plain Hearts under their house switch",
         kWordNormal,
         4,
         0,
         "H-A H-K H-A H-9",
         0,
         26,
         {{0, 32}},
         false,
         true},
        {"four plain Hearts without it", kWordNormal, 4, 0, "H-A H-K H-A H-9", 0, 26, {}},
        {"a Heart Ten is no plain Heart",
         kWordNormal,
         4,
         0,
         "H-A H-K H-9 H-10",
         3,
         25,
         {},
         false,
         true},
        {"a suit solo: no Doppelkopf",
         kWordSuitSolo,
         1,
         0,
         "C-A C-10 C-A C-10",
         0,
         42,
         {},
         true,
         true},
        {"a suit solo: no Charlie",
         kWordSuitSolo | kModSoloChoice,
         12,
         3,
         "D-K D-9 C-J D-J",
         1,
         8,
         {},
         true,
         true},
        {"a Queens solo: no Doppelkopf",
         kWordOberSolo,
         5,
         0,
         "C-A C-10 C-A C-10",
         0,
         42,
         {},
         true,
         true},
        {"the solo without trumps: no Hearts trick",
         kWordNoTrumps,
         5,
         0,
         "H-A H-K H-A H-9",
         0,
         26,
         {},
         true,
         true},
    };
    for (const ExtraCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Alerts of an earlier row must not count against this one, since the last check of the
        // loop wants none at all.
        ResetAlertRecorder();
        // A new table for each row starts the points, tricks won and extra points afresh, so the
        // totals checked below are those of the single trick.
        dk::Table<> table;
        table.options.foxLastTrickPoint = c.foxLastTrick ? 1 : 0;
        table.options.heartsTrickPoint = c.heartsTrick ? 1 : 0;
        // Empty hands are enough, because BookTrick lays the cards straight into the trick.
        table.Deal({kSuitSchellen, c.word}, {{}, {}, {}, {}}, c.leader);
        DoppelkopfComputerPlayer& game = table.game;
        game.declarer = -1;
        if (c.word == kWordMarriage)
            game.marriageTrick = 2; // decided: the marriage plays as a normal game
        // Has to follow Deal, which sets the trick number back to 1. BookTrick and EndTrick then
        // work on the record of this trick.
        game.trickNumber = static_cast<std::int16_t>(c.trick);
        game.diamondAcesSeat = static_cast<std::int16_t>(c.diamondAcesSeat);
        EXPECT_EQ(table.BookTrick(c.cards), c.winner);
        // The order counts: in the rich last trick the Doppelkopf (16) stands before the fox's
        // point (2).
        EXPECT_EQ(Bonuses(game), c.bonuses);
        EXPECT_EQ(game.cardPoints[c.winner], c.points);
        EXPECT_EQ(game.tricksWon[c.winner], 1);
        EXPECT_EQ(game.tricks[c.trick - 1].winner, c.winner);
        EXPECT_EQ(game.trickNumber, c.trick + 1);
        EXPECT_TRUE(RecordedAlerts().empty());
    }
}

// Calls EndTrick itself instead of BookTrick, because BookTrick goes on to ClearTrick, which
// empties the very cards this test wants to find still lying there.
TEST(DoppelkopfTrickExtras, TheTrickStaysForThePartyInferenceAndTheAnnouncementFlagsClear) {
    dk::Table<> table;
    table.Deal({kSuitSchellen, kWordNormal}, {{}, {}, {}, {}}, 2);
    DoppelkopfComputerPlayer& game = table.game;
    const std::vector<int> cards = dk::Cards("S-A S-K S-9 S-10"); // seats 2, 3, 0, 1
    for (int i = 0; i < 4; ++i)
        game.trickCards[(2 + i) % 4] = static_cast<std::int16_t>(cards[i]);
    game.pauseSeen = 1;
    game.announcedAfterPause = 1;
    // Starts at a value that is not 0, so the check proves that EndTrick writes the flag even when
    // nothing changed.
    std::uint8_t changed = 7;
    game.EndTrick(&changed);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(game.leader, 2);
    EXPECT_EQ(game.seatToMove, 2);
    // 11 + 4 + 0 + 10 = 25 for the Ace, King, Nine and Ten of Spades.
    EXPECT_EQ(game.cardPoints[2], 25);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(game.trickCards[(2 + i) % 4], cards[i]);
    EXPECT_EQ(game.pauseSeen, 0);
    EXPECT_EQ(game.announcedAfterPause, 0);
}

TEST(DoppelkopfTrickExtras, AFullListTakesNoFifteenthEntryAndADamagedCountIsPutBack) {
    dk::Table<> table;
    table.Deal({kSuitSchellen, kWordNormal}, {{}, {}, {}, {}}, 0);
    DoppelkopfComputerPlayer& game = table.game;
    // The negative count has to come last, because the checks after the loop read the list as that
    // pass leaves it.
    for (int count : {kMaxBonuses, 40, -3}) {
        SCOPED_TRACE(count);
        ResetAlertRecorder();
        game.bonusCount = static_cast<std::int16_t>(count);
        // The table is shared by the three passes and each booking moves the trick number on, so
        // it is put back to 1.
        game.trickNumber = 1;
        // Worth 42 points, so every pass tries to add a Doppelkopf to the list.
        table.BookTrick("C-A C-10 C-A C-10");
        EXPECT_GE(game.bonusCount, 0);
        EXPECT_LE(game.bonusCount, kMaxBonuses);
        EXPECT_FALSE(RecordedAlerts().empty());
    }
    // A negative count starts the list again at its first entry.
    EXPECT_EQ(game.bonusCount, 1);
    EXPECT_EQ(game.bonuses[0].kind, 16);
}

// --- the marriage ---

class DoppelkopfMarriageTest : public ::testing::Test {
  protected:
    // Seat 1 holds both Queens of Clubs and plays the marriage; seat 0 leads the first trick.
    void SetUp() override {
        std::vector<int> deck = dk::Deck(false);
        const int queen = dk::Card("C-Q");
        // Takes out both copies of the Queen of Clubs, leaving 46 cards: 10 to fill the holder's
        // hand and 12 for each of the other three seats.
        deck.erase(std::remove(deck.begin(), deck.end(), queen), deck.end());
        // A fixed seed deals the same hands on each run with the same library. The tricks are laid
        // by name and need not match these hands.
        std::mt19937 random(17);
        std::shuffle(deck.begin(), deck.end(), random);
        std::vector<std::vector<int>> hands(4);
        hands[1] = {queen, queen};
        // Each card goes to the lowest seat that still has room, and the break keeps it from being
        // dealt twice.
        for (int card : deck)
            for (int seat : {0, 1, 2, 3})
                if (hands[seat].size() < 12) {
                    hands[seat].push_back(card);
                    break;
                }
        table.Deal({kSuitSchellen, kWordMarriage}, hands, 0);
        // Must come after Deal, which leaves the declarer and the parties unset; the checks of the
        // open marriage rest on what StartPlay enters.
        table.Declare(kHolder, {kSuitSchellen, kWordMarriage});
    }

    // Books the trick; answers the changed flag.
    int Book(const char* cards, int expectedWinner) {
        std::uint8_t changed = 0;
        // The cards are added to the message because many calls share this line.
        EXPECT_EQ(table.BookTrick(cards, &changed), expectedWinner) << cards;
        return changed;
    }
    void ExpectStillOpen() {
        EXPECT_EQ(game().gameType.word, kWordMarriage);
        // Stays 0 while no partner is found, and then takes the number of the trick that found
        // one.
        EXPECT_EQ(game().marriageTrick, 0);
        EXPECT_EQ(game().declarer, kHolder);
        EXPECT_EQ(PartyLists(game()), (std::vector<int>{kHolder, -1, -1, -1, -1}));
    }
    // The partner joins the holder; the two others form the second party, in seat order.
    void ExpectDecided(int trick, int partner) {
        EXPECT_EQ(game().marriageTrick, trick);
        EXPECT_EQ(game().gameType.word, kWordMarriage);
        // A found partner ends the single declarer, although the holder stays in the declaring
        // party.
        EXPECT_EQ(game().declarer, -1);
        // Collected in rising seat order: with partner 2 the others are 0 and 3, so the list reads
        // {1, 2, 0, 3, -1}.
        std::vector<int> others;
        for (int s = 0; s < 4; ++s)
            if (s != kHolder && s != partner)
                others.push_back(s);
        EXPECT_EQ(PartyLists(game()),
                  (std::vector<int>{kHolder, partner, others[0], others[1], -1}));
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(game().seats[s].inDeclarerParty, s == kHolder || s == partner ? 1 : 0)
                << "seat " << s;
        EXPECT_FALSE(game().IsMarriageOpen());
        EXPECT_FALSE(game().IsSoloGame());
    }
    DoppelkopfComputerPlayer& game() { return table.game; }

    // Seat 1 plays second while seat 0 leads, and first once it has won a trick. That is why C-Q
    // stands second in an opening trick and first in the next.
    static constexpr int kHolder = 1;
    dk::Table<> table;
};

TEST_F(DoppelkopfMarriageTest, StartsWithOnlyTheHolderKnown) {
    ExpectStillOpen();
    EXPECT_TRUE(game().IsMarriageOpen());
    EXPECT_EQ(game().seats[kHolder].inDeclarerParty, 1);
    EXPECT_EQ(game().leader, 0);
}

TEST_F(DoppelkopfMarriageTest, TheFirstTrickAnotherSeatTakesFindsThePartner) {
    // Seat 2 wins with the Queen of Spades, the highest trump here, and becomes the partner at
    // once.
    EXPECT_EQ(Book("D-K D-9 S-Q D-A", 2), 1);
    ExpectDecided(1, 2);
    // Once decided, a trick changes nothing.
    EXPECT_EQ(Book("H-A H-9 H-K H-K", 2), 0);
    ExpectDecided(1, 2);
}

TEST_F(DoppelkopfMarriageTest, TheHoldersOwnTricksChangeNothingUntilTheSecondTrickDecides) {
    EXPECT_EQ(Book("D-9 C-Q D-K D-A", kHolder), 0);
    ExpectStillOpen();
    // The holder leads, so the Ace of Hearts falls to seat 3. A plain suit trick finds the partner
    // just as a trump trick does.
    EXPECT_EQ(Book("H-9 H-K H-A H-K", 3), 1);
    ExpectDecided(2, 3);
    EXPECT_EQ(Book("S-A S-9 S-K S-K", 3), 0);
    ExpectDecided(2, 3);
}

TEST_F(DoppelkopfMarriageTest, TheThirdTrickIsTheLastThatFindsAPartner) {
    EXPECT_EQ(Book("D-9 C-Q D-K D-A", kHolder), 0);
    EXPECT_EQ(Book("C-Q D-9 D-K D-A", kHolder), 0);
    // Led by seat 1, the trick reaches seat 0 last, whose Ace of Hearts wins it.
    EXPECT_EQ(Book("H-9 H-K H-K H-A", 0), 1);
    ExpectDecided(3, 0);
}

// The two fourth tricks differ in their winner, seat 2 or the holder. The marriage must become a
// solo either way, so seat 2 comes too late to be a partner.
TEST_F(DoppelkopfMarriageTest, AHolderWhoTakesTheFirstThreeTricksPlaysASuitSoloAfterTheFourth) {
    for (const char* fourth : {"S-9 S-A S-K S-K", "S-A S-9 S-K S-K"}) {
        SCOPED_TRACE(fourth);
        // Deals and declares anew, because the pass before left the table in a suit solo.
        SetUp();
        EXPECT_EQ(Book("D-9 C-Q D-K D-A", kHolder), 0);
        EXPECT_EQ(Book("C-Q D-9 D-K D-A", kHolder), 0);
        EXPECT_EQ(Book("H-A H-9 H-K H-K", kHolder), 0);
        // During the fourth trick the marriage is still open.
        ExpectStillOpen();
        // The third character is the rank of the holder's lead: with the Nine, the Ace of seat 2
        // wins; otherwise the holder's own Ace does.
        const int winner = fourth[2] == '9' ? 2 : kHolder;
        EXPECT_EQ(Book(fourth, winner), 1);
        EXPECT_EQ(game().gameType.word, kWordSuitSolo);
        EXPECT_EQ(game().gameType.trumpSuit, kSuitSchellen);
        EXPECT_EQ(game().declarer, kHolder);
        EXPECT_EQ(game().marriageTrick, 0);
        EXPECT_EQ(PartyLists(game()), (std::vector<int>{kHolder, -1, 0, 2, 3}));
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(game().seats[s].inDeclarerParty, s == kHolder ? 1 : 0);
        EXPECT_TRUE(game().IsSoloGame());
        // The solo books no extra points from here on.
        const int before = game().bonusCount;
        EXPECT_EQ(Book("C-A C-10 C-A C-10", winner), 0);
        EXPECT_EQ(game().bonusCount, before);
    }
}

} // namespace
