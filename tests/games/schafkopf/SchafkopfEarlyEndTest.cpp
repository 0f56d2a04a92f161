// A Schafkopf game that ends before its last trick, at the controller. Claiming the rest: a
// claim holds exactly when the claimer's own cards and the cards out prove that it takes every
// trick left, wherever the cards out lie (a table of end positions with the answers worked out
// by hand, then a whole Herz Solo played trick by trick to its last card). Giving up: the rest
// goes against the side of the seat that gives up, and the bill follows the tariff.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "SchafkopfDealtTable.h"
#include "SchafkopfReference.h"
#include "games/fourseat/GameList.h"
#include "games/schafkopf/SchafkopfComputerPlayer.h"
#include "games/schafkopf/SchafkopfController.h"
#include "records/OptionRecordLayouts.h"
#include "records/SettingsLayout.h"
#include "settings/OptionRecords.h"

namespace {

using skref::Card;

struct Item {
    int kind, value;
    bool operator==(const Item& other) const { return kind == other.kind && value == other.value; }
};
void PrintTo(const Item& item, std::ostream* os) {
    *os << "{" << item.kind << ": " << item.value << "}";
}

std::vector<Item> Items(const GameBill& bill) {
    std::vector<Item> items;
    for (int i = 0; i < bill.itemCount; ++i)
        items.push_back({bill.items[i].kind, bill.items[i].value});
    return items;
}
std::vector<int> Listed(const GameBill& bill) {
    return {bill.listedSeats[0], bill.listedSeats[1], bill.listedSeats[2]};
}

using schafkopf_dealt::E;
using schafkopf_dealt::G;
using schafkopf_dealt::H;
using schafkopf_dealt::kHerz;
using schafkopf_dealt::S;
using schafkopf_dealt::Values;
using EarlyEndTable = schafkopf_dealt::DealtTable;

// A Herz Solo of seat 0 that takes every trick: after four trumps nobody else holds a trump or
// an Eichel, and the last trick is the Eichel Seven.
const std::vector<std::vector<int>> kSoloHands = {
    {E('O'), G('O'), H('O'), S('O'), H('A'), H('T'), E('A'), E('7')},
    {E('U'), G('U'), H('K'), H('9'), G('A'), G('T'), G('K'), G('9')},
    {H('U'), S('U'), H('8'), H('7'), S('A'), S('T'), S('K'), S('9')},
    {E('T'), E('K'), E('9'), E('8'), G('8'), G('7'), S('8'), S('7')}};
// Its tricks, each from seat 0.
const std::vector<std::vector<int>> kSoloTricks = {
    {E('O'), E('U'), H('U'), E('8')}, {G('O'), G('U'), S('U'), E('9')},
    {H('O'), H('K'), H('8'), E('K')}, {S('O'), H('9'), H('7'), E('T')},
    {H('A'), G('9'), S('9'), G('7')}, {H('T'), G('K'), S('K'), G('8')},
    {E('A'), G('T'), S('T'), S('7')}, {E('7'), G('A'), S('A'), S('8')}};

// An end position: the cards left in each hand, the trick being played (each seat's card,
// 0 none) with its leader, and the parties (the declarer first, its partner second).
struct Position {
    const char* what;
    GameTypeWord word;
    std::vector<int> hands[4];
    int leader;
    int trick[4];
    int declarer, partner;
    bool certain; // may seat 0 claim the rest?
};

// Seat 0 claims in every case; the cards out are the other three hands, and the claim may not
// lean on how they are split between them.
const Position kPositions[] = {
    {"last card: the only Eichel left, no trump out",
     kWordSuitSolo,
     {{E('7')}, {G('A')}, {S('A')}, {S('8')}},
     0,
     {},
     0,
     -1,
     true},
    {"last card: a higher Eichel is out",
     kWordSuitSolo,
     {{E('7')}, {G('A')}, {S('A')}, {E('T')}},
     0,
     {},
     0,
     -1,
     false},
    {"last card: a trump is out to ruff the Ace",
     kWordSuitSolo,
     {{E('A')}, {H('7')}, {S('A')}, {G('7')}},
     0,
     {},
     0,
     -1,
     false},
    {"last card: a trump above the trump out",
     kWordSuitSolo,
     {{H('A')}, {H('7')}, {S('A')}, {E('K')}},
     0,
     {},
     0,
     -1,
     true},
    {"all masters: each card the highest left of its suit, no trump out",
     kWordSuitSolo,
     {{E('A'), E('T'), G('A')},
      {E('K'), G('9'), S('7')},
      {E('9'), G('K'), S('8')},
      {S('9'), S('K'), G('7')}},
     0,
     {},
     0,
     -1,
     true},
    {"the Ace draws the only Eichel out, then the Seven is the highest left",
     kWordSuitSolo,
     {{E('A'), E('7'), G('A')},
      {E('K'), G('9'), S('7')},
      {S('9'), G('K'), S('8')},
      {S('K'), S('T'), G('7')}},
     0,
     {},
     0,
     -1,
     true},
    {"two Eichel out above the Seven and one Ace to draw them",
     kWordSuitSolo,
     {{E('A'), E('7'), G('A')},
      {E('K'), E('T'), S('7')},
      {G('9'), G('K'), S('8')},
      {S('K'), S('9'), G('7')}},
     0,
     {},
     0,
     -1,
     false},
    {"two top trumps draw the two trumps out first",
     kWordSuitSolo,
     {{E('O'), G('O'), E('A')},
      {H('7'), G('9'), S('7')},
      {H('A'), G('K'), S('8')},
      {E('K'), S('K'), G('7')}},
     0,
     {},
     0,
     -1,
     true},
    {"plain Aces only, a trump out to ruff",
     kWordSuitSolo,
     {{E('A'), G('A'), S('A')},
      {H('7'), G('9'), S('7')},
      {E('K'), G('K'), S('8')},
      {E('9'), S('K'), G('7')}},
     0,
     {},
     0,
     -1,
     false},
    {"one top trump against two trumps out",
     kWordSuitSolo,
     {{E('O'), E('A'), G('A')},
      {H('7'), H('8'), S('7')},
      {E('K'), G('K'), S('8')},
      {E('9'), S('K'), G('7')}},
     0,
     {},
     0,
     -1,
     false},
    {"the partner holds the only trump above the claimer's",
     kWordNormal,
     {{G('O'), H('O'), E('A')},
      {G('9'), S('7'), E('8')},
      {E('O'), E('T'), S('8')},
      {E('9'), S('K'), G('7')}},
     0,
     {},
     0,
     2,
     false},
    {"all masters, but another seat leads",
     kWordSuitSolo,
     {{E('A'), E('T'), G('A')},
      {E('K'), G('9'), S('7')},
      {E('9'), G('K'), S('8')},
      {S('9'), S('K'), G('7')}},
     1,
     {},
     0,
     -1,
     false},
    {"the claimer led the Ace and no card out can take it",
     kWordSuitSolo,
     {{E('T'), G('A')}, {G('9'), S('7')}, {E('K'), G('K'), S('8')}, {S('K'), S('9'), G('7')}},
     0,
     {E('A'), E('9'), 0, 0},
     0,
     -1,
     true},
    {"the claimer led the Ace and a trump is out behind it",
     kWordSuitSolo,
     {{E('T'), G('A')}, {G('9'), S('7')}, {H('7'), G('K'), S('8')}, {S('K'), S('9'), G('7')}},
     0,
     {E('A'), E('9'), 0, 0},
     0,
     -1,
     false},
    {"led alone, the Ober is the first of two top trumps that draw the two trumps out",
     kWordSuitSolo,
     {{G('O'), E('A')},
      {H('7'), G('9'), S('7')},
      {H('8'), G('K'), S('8')},
      {E('K'), S('K'), G('7')}},
     0,
     {E('O'), 0, 0, 0},
     0,
     -1,
     true},
    {"led alone, the Ace goes before the trumps are drawn and a trump out may ruff it",
     kWordSuitSolo,
     {{E('O'), G('O')},
      {H('7'), G('9'), S('7')},
      {H('8'), G('K'), S('8')},
      {E('K'), S('K'), G('7')}},
     0,
     {E('A'), 0, 0, 0},
     0,
     -1,
     false},
    {"a follower's trump fell to the led Ober and the trump it kept ruffs the Ace",
     kWordSuitSolo,
     {{E('A')}, {H('8')}, {G('K'), S('8')}, {E('K'), G('7')}},
     0,
     {E('O'), H('7'), 0, 0},
     0,
     -1,
     false},
    {"the claimer took the trick that waits to be put away, led by another seat",
     kWordSuitSolo,
     {{E('T'), G('A')}, {G('9'), S('7')}, {G('K'), S('8')}, {S('K'), G('7')}},
     1,
     {E('A'), E('K'), E('9'), E('8')},
     0,
     -1,
     true},
    {"another seat took the trick that waits to be put away",
     kWordSuitSolo,
     {{E('T'), G('A')}, {G('9'), S('7')}, {G('K'), S('8')}, {S('K'), G('7')}},
     0,
     {E('K'), E('A'), E('9'), E('8')},
     0,
     -1,
     false},
    {"Beg: the King is above the Ten",
     kWordNoTrumps,
     {{E('K')}, {E('T')}, {S('7')}, {G('7')}},
     0,
     {},
     1,
     -1,
     true},
    {"Beg: the Ace is out above the King",
     kWordNoTrumps,
     {{E('K')}, {E('A')}, {S('7')}, {G('7')}},
     0,
     {},
     1,
     -1,
     false},
    {"Jacks Solo: the Eichel Ober is a plain card below the King",
     kWordUnterSolo,
     {{E('K')}, {E('O')}, {S('7')}, {G('7')}},
     0,
     {},
     0,
     -1,
     true},
    {"Herz Solo: the same Ober is a trump that ruffs the King",
     kWordSuitSolo,
     {{E('K')}, {E('O')}, {S('7')}, {G('7')}},
     0,
     {},
     0,
     -1,
     false},
};

TEST(SchafkopfRestClaim, ACertainEndingIsAcceptedAndAnUncertainOneRefused) {
    for (const Position& c : kPositions) {
        EarlyEndTable t;
        SchafkopfComputerPlayer& g = t.Game();
        g.NewDeal(false);
        g.gameType = {kHerz, c.word};
        g.declarer = c.declarer;
        for (int seat = 0; seat < 4; ++seat)
            t.GiveHand(seat, c.hands[seat]);
        std::size_t left = 0;
        for (int seat = 0; seat < 4; ++seat) {
            g.trickCards[seat] = static_cast<std::int16_t>(c.trick[seat]);
            left = std::max(left, c.hands[seat].size() + (c.trick[seat] ? 1 : 0));
        }
        g.trickNumber = static_cast<std::int16_t>(9 - left);
        g.leader = static_cast<std::int16_t>(c.leader);
        int moving = c.leader;
        while (g.trickCards[moving] != 0 && g.NextSeat(moving) != c.leader)
            moving = g.NextSeat(moving);
        g.seatToMove = static_cast<std::int16_t>(moving);
        g.partyLists[0] = static_cast<std::int16_t>(c.declarer);
        g.partyLists[1] = static_cast<std::int16_t>(c.partner);
        for (int seat = 0; seat < 4; ++seat)
            g.seats[seat].inDeclarerParty = seat == c.declarer || seat == c.partner ? 1 : 0;

        EXPECT_EQ(t.table->CanClaimRest(0), c.certain) << c.what;
        EXPECT_EQ(g.seatToMove, moving) << c.what << ": the test moved the turn";
    }
}

// Between deals nobody leads: no seat's rest is certain, and no trick card is read for it.
TEST(SchafkopfRestClaim, NoClaimHoldsWhileNobodyLeads) {
    EarlyEndTable t;
    SchafkopfComputerPlayer& g = t.Game();
    g.NewDeal(false);
    g.gameType = {kHerz, kWordSuitSolo};
    t.GiveHand(0, {E('O'), E('U')});
    g.leader = -1;
    EXPECT_FALSE(g.IsRestCertain(0));
    EXPECT_FALSE(t.table->CanClaimRest(0));
    g.leader = 0;
    EXPECT_TRUE(g.IsRestCertain(0)) << "the same hand on lead takes the rest";
    EXPECT_FALSE(g.IsRestCertain(4));
}

// The Herz Solo played out card by card: the claim before each trick, then the bill of the
// solo won with every trick (solo tariff: 50, Schneider 10, Schwarz 10; the soloist wins the
// sum from each of the three others).
TEST(SchafkopfRestClaim, AWholeSoloReachesTheLastCardAndItsClaimHolds) {
    EarlyEndTable t;
    t.Start(kSoloHands, 0, {kHerz, kWordSuitSolo});
    SchafkopfComputerPlayer& g = t.Game();
    // Before trick 4 the trumps out (Herz Nine and Seven) fall to three higher trumps, and the
    // Ace draws the Eichel Ten, the only Eichel out.
    const bool certainBefore[8] = {false, false, false, true, true, true, true, true};
    for (int trick = 0; trick < 8; ++trick) {
        EXPECT_EQ(t.table->CanClaimRest(0), certainBefore[trick]) << "before trick " << trick + 1;
        if (trick == 7) {
            EXPECT_FALSE(t.table->CanClaimRest(1)) << "seat 1 does not lead";
            EXPECT_EQ(t.Hand(0), std::vector<int>{E('7')});
        }
        t.PlayCards(kSoloTricks[trick]);
        ASSERT_EQ(g.leader, 0) << "trick " << trick + 1;
    }
    ASSERT_TRUE(t.table->IsGameDecided());
    t.table->EndGame();
    const GameBill& bill = t.table->bill;
    EXPECT_EQ(Items(bill),
              (std::vector<Item>{{kBillGameValue, 50}, {kBillSchneider, 10}, {kBillSchwarz, 10}}));
    EXPECT_EQ(bill.value, 70);
    EXPECT_EQ(bill.cardPoints, 120);
    EXPECT_EQ(Listed(bill), (std::vector<int>{0, -1, -1}));
    EXPECT_EQ(Values(t), (std::vector<int>{210, -70, -70, -70}));
}

// A deal from its dealt hands and the tricks played before a seat on lead could claim the
// rest, and the claimer's profile: from there the claimer plays the rest by its own card choice
// against every line of legal answers of the other three seats, and must take every trick.
struct ClaimDeal {
    const char* what;
    GameType type;
    int declarer, calledSuit;
    std::vector<std::vector<int>> hands;
    std::vector<std::vector<int>> tricks; // each from its leader, seat 0 leading the first
    int claimer;
    int profiles[4];
};

// Counts the lines of play and notes those, as "trick n to seat s", in which another seat took
// a trick.
void PlayEveryLine(const ClaimDeal& deal, int* lines, std::vector<std::string>* lost) {
    std::vector<int> path, counts; // per card of another seat: its choice, and how many it had
    *lines = 0;
    do {
        EarlyEndTable t;
        for (int seat = 0; seat < 4; ++seat)
            t.table->SetSeatProfile(deal.profiles[seat], seat);
        t.Start(deal.hands, deal.declarer, deal.type, deal.calledSuit);
        for (const auto& trick : deal.tricks)
            t.PlayCards(trick);
        SchafkopfComputerPlayer& g = t.Game();
        EXPECT_TRUE(g.IsRestCertain(deal.claimer)) << deal.what << ": the claim is not proven";
        EXPECT_EQ(g.leader, deal.claimer) << deal.what;
        std::size_t k = 0;
        std::string line;
        while (!t.table->IsGameDecided() && g.trickNumber <= 8) {
            t.table->BeginTrick(true);
            for (int n = 0, seat = g.leader; n < 4; ++n, seat = g.NextSeat(seat)) {
                if (seat == deal.claimer) {
                    char text[kNameTextSize], second[kNameTextSize];
                    bool claim = false;
                    t.table->PlayComputerCard(seat, text, second, &claim);
                    ASSERT_NE(g.trickCards[seat], 0) << deal.what;
                } else {
                    g.seatToMove = static_cast<std::int16_t>(seat);
                    std::vector<int> legal;
                    for (int card : t.Hand(seat))
                        if (g.IsLegalCard(seat, card) == 1)
                            legal.push_back(card);
                    ASSERT_FALSE(legal.empty()) << deal.what;
                    if (k == path.size()) {
                        path.push_back(0);
                        counts.push_back(static_cast<int>(legal.size()));
                    }
                    ASSERT_TRUE(g.PlayCardIfHeld(seat, legal[path[k++]], 9));
                }
                line += " " + std::to_string(g.trickCards[seat]);
                t.table->RemoveHandCard(seat);
            }
            bool changed = false;
            t.table->DoppelkopfController::EndTrick(&changed);
            if (g.leader != deal.claimer)
                lost->push_back("trick " + std::to_string(g.trickNumber - 1) + " to seat " +
                                std::to_string(g.leader) + " after" + line);
        }
        ++*lines;
        // The next line: the last choice that has another card left takes it.
        path.resize(k);
        counts.resize(k);
        while (!path.empty() && ++path.back() == counts.back()) {
            path.pop_back();
            counts.pop_back();
        }
    } while (!path.empty() && lost->size() < 5);
}

// Two deals of computer series in which the claimer, on lead with a proven rest, led a card
// that the proof plays last.
const ClaimDeal kClaimDeals[] = {
    {"Herz Call Game: the Herz Ober must draw the Herz Ten before the master Schellen Eight",
     {kHerz, kWordNormal},
     2,
     0,
     {{S('8'), S('T'), S('A'), H('8'), H('9'), H('O'), E('U'), E('O')},
      {S('9'), H('K'), G('7'), G('O'), G('K'), G('T'), E('K'), E('T')},
      {S('7'), S('U'), S('O'), H('7'), H('T'), E('7'), E('9'), E('A')},
      {S('K'), H('U'), H('A'), G('8'), G('9'), G('U'), G('A'), E('8')}},
     {{H('8'), H('K'), H('7'), H('A')},
      {S('K'), S('A'), S('9'), S('7')},
      {H('9'), G('O'), S('U'), H('U')},
      {E('K'), E('A'), E('8'), S('T')},
      {E('7'), G('U'), E('U'), E('T')}},
     0,
     {24, 8, 7, 16}},
    {"Beg: a defender leads its Eichel Ace, King and Ober before the Nine while the Unter is out",
     {kHerz, kWordNoTrumps},
     0,
     -1,
     {{S('8'), H('7'), H('8'), H('U'), H('K'), H('A'), G('9'), E('7')},
      {S('7'), S('T'), H('O'), G('7'), G('T'), G('A'), E('8'), E('U')},
      {S('O'), H('9'), H('T'), G('8'), G('U'), G('O'), G('K'), E('T')},
      {S('9'), S('U'), S('K'), S('A'), E('9'), E('O'), E('K'), E('A')}},
     {{S('8'), S('T'), S('O'), S('A')},
      {S('9'), H('A'), S('7'), H('T')},
      {S('U'), H('K'), H('O'), E('T')},
      {S('K'), H('U'), G('A'), G('K')}},
     3,
     {7, 16, 14, 23}},
};

TEST(SchafkopfRestClaim, AClaimerTakesEveryTrickWhateverTheOthersPlay) {
    for (const ClaimDeal& deal : kClaimDeals) {
        int lines = 0;
        std::vector<std::string> lost;
        PlayEveryLine(deal, &lines, &lost);
        EXPECT_GT(lines, 1) << deal.what;
        for (const std::string& line : lost)
            ADD_FAILURE() << deal.what << ": " << line;
    }
}

// A Call Game of seat 2, who calls the Eichel Ace and so plays with seat 1; seat 0 leads the
// first trick with the Schellen Seven and seat 2 takes it with the Ace: 25 card points (King 4,
// Ace 11, Ten 10).
const std::vector<std::vector<int>> kCallHands = {
    {S('7'), S('9'), G('7'), G('8'), G('9'), H('7'), H('8'), E('7')},
    {S('K'), S('8'), E('A'), E('T'), G('A'), G('T'), H('9'), H('K')},
    {S('A'), E('O'), G('O'), H('O'), S('O'), E('U'), G('U'), E('8')},
    {S('U'), S('T'), H('U'), H('T'), H('A'), G('K'), E('9'), E('K')}};

struct GiveUpCase {
    const char* what;
    bool solo;
    std::vector<int> played; // from the first card of the game
    int seat;                // who gives up
    int points[4];           // card points after the rest is handed out
    std::vector<int> listed;
    std::vector<Item> items;
    int value, cardPoints;
    int firstPartySeat; // the seat whose points the result panel stars in a Call Game
    std::vector<int> values;
};

// The rest goes against the side of the seat that gives up: to the first seat (from 0) of the
// other party, which then counts as having taken a trick; the party lists are then rebuilt in
// seat order. The bill is the ordinary one of the points so reached: Schneider from 91 (90 for
// the defenders) and Schwarz when the losing side took no trick, at the partner game's tariff
// of 10 each or the solo's of 50, 10 and 10.
TEST(SchafkopfGiveUp, TheRestGoesAgainstTheSideThatGivesUpAndIsBilledByTheTariff) {
    const GiveUpCase cases[] = {
        {"a defender gives up in trick 2, his turn after two cards",
         false,
         {S('7'), S('K'), S('A'), S('T'), E('O'), H('U')},
         0,
         {0, 95, 25, 0},
         {1, 2, -1},
         {{kBillGameValue, 10}, {kBillSchneider, 10}, {kBillSchwarz, 10}},
         30,
         120,
         1,
         {-30, 30, 30, -30}},
        {"the declarer gives up on his lead to trick 2",
         false,
         {S('7'), S('K'), S('A'), S('T')},
         2,
         {95, 0, 25, 0},
         {0, 3, -1},
         {{kBillGameValue, 10}, {kBillSchneider, 10}},
         20,
         95,
         1,
         {20, -20, -20, 20}},
        {"a defender gives up against a solo in trick 2",
         true,
         {E('O'), E('U'), H('U'), E('8'), G('O')},
         1,
         {120, 0, 0, 0},
         {0, -1, -1},
         {{kBillGameValue, 50}, {kBillSchneider, 10}, {kBillSchwarz, 10}},
         70,
         120,
         0,
         {210, -70, -70, -70}},
    };
    for (const GiveUpCase& c : cases) {
        SCOPED_TRACE(c.what);
        EarlyEndTable t;
        if (c.solo)
            t.Start(kSoloHands, 0, {kHerz, kWordSuitSolo});
        else
            t.Start(kCallHands, 2, {kHerz, kWordNormal}, 3);
        t.PlayCards(c.played);
        SchafkopfComputerPlayer& g = t.Game();
        ASSERT_EQ(g.trickNumber, 2);
        ASSERT_TRUE(t.table->AwardRemainingPoints(c.seat, false));
        EXPECT_EQ(std::vector<int>(g.cardPoints, g.cardPoints + 4),
                  std::vector<int>(c.points, c.points + 4));
        t.table->EndGame();
        const GameBill& bill = t.table->bill;
        EXPECT_EQ(Listed(bill), c.listed);
        EXPECT_EQ(Items(bill), c.items);
        EXPECT_EQ(bill.value, c.value);
        EXPECT_EQ(bill.cardPoints, c.cardPoints);
        EXPECT_EQ(g.partyLists[0], c.firstPartySeat);
        EXPECT_EQ(Values(t), c.values);
    }
}

} // namespace
