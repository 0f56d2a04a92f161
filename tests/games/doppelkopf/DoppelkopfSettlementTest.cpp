// The Doppelkopf settlement on finished games laid out field by field: a table of cases with
// bills worked out by hand from the tournament rules (each also put to the reference), the
// reference's own switches, the bill's and the extra-point list's room, and damaged states.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <vector>

#include "games/doppelkopf/DoppelkopfGameTable.h"
#include "games/doppelkopf/DoppelkopfReference.h"
#include "games/doppelkopf/DoppelkopfSettlement.h"
#include "support/AlertRecorder.h"

namespace {

namespace ref = doppelkopf_reference;
using Items = std::vector<ref::Item>;

struct Case {
    const char* name;
    GameTypeWord word;
    std::array<int, 2> first;
    std::array<int, 3> second;
    std::array<int, 4> points;
    std::array<int, 4> tricks;
    int reLevel;     // announced by the first party's first seat: 1 Re, then 2 .. 5
    int contraLevel; // by the second party's first seat: 0 Contra, then 2 .. 5
    std::vector<TrickBonus> extras;
    // Expected, by hand.
    bool solo; // by the rules: a declared solo, or a holder of both Club Queens alone
    Items items;
    int value;
    std::array<int, 3> listed;
    int perOpponent;
    std::array<int, 4> money;
};

const Case kCases[] = {
    // The table's own edge cases.
    {"NothingAnnounced120EachContraWins",
     kWordNormal,
     {0, 2},
     {1, 3, -1},
     {60, 60, 60, 60},
     {3, 3, 3, 3},
     -1,
     -1,
     {},
     false,
     {{0, 1}, {1, 1}, {16, 0}},
     2,
     {1, 3, -1},
     1,
     {-2, 2, -2, 2}},
    {"OnlyContraRe120Wins",
     kWordNormal,
     {0, 2},
     {1, 3, -1},
     {60, 60, 60, 60},
     {3, 3, 3, 3},
     -1,
     0,
     {},
     false,
     {{0, 1}, {7, 2}, {16, 0}},
     3,
     {0, 2, -1},
     1,
     {3, -3, 3, -3}},
    {"OnlyContraRe119Loses",
     kWordNormal,
     {0, 2},
     {1, 3, -1},
     {59, 61, 60, 60},
     {3, 3, 3, 3},
     -1,
     0,
     {},
     false,
     {{0, 1}, {1, 1}, {7, 2}, {16, 0}},
     4,
     {1, 3, -1},
     1,
     {-4, 4, -4, 4}},
    {"ReAndContra120EachContraWins",
     kWordNormal,
     {0, 2},
     {1, 3, -1},
     {60, 60, 60, 60},
     {3, 3, 3, 3},
     1,
     0,
     {},
     false,
     {{0, 1}, {1, 1}, {6, 2}, {7, 2}, {16, 0}},
     6,
     {1, 3, -1},
     1,
     {-6, 6, -6, 6}},
    {"ContraNo90With140ReWinsWith100",
     kWordNormal,
     {0, 2},
     {1, 3, -1},
     {50, 70, 50, 70},
     {3, 3, 3, 3},
     -1,
     2,
     {},
     false,
     {{0, 1}, {7, 2}, {8, 1}, {16, 0}},
     4,
     {0, 2, -1},
     1,
     {4, -4, 4, -4}},
    {"BothNo90NeitherWinsGreaterBillTaken",
     kWordNormal,
     {0, 2},
     {1, 3, -1},
     {70, 50, 70, 50},
     {3, 3, 3, 3},
     2,
     2,
     {},
     false,
     {{0, 1}, {6, 2}, {7, 2}, {12, 1}, {16, 0}},
     6,
     {0, 2, -1},
     0,
     {6, -6, 6, -6}},
    {"EveryTrickIsSchwarz",
     kWordNormal,
     {0, 2},
     {1, 3, -1},
     {120, 0, 120, 0},
     {6, 0, 6, 0},
     -1,
     -1,
     {},
     false,
     {{0, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {16, 0}},
     5,
     {0, 2, -1},
     1,
     {5, -5, 5, -5}},
    {"AllPointsButATrickOfNinesIsNoSchwarz",
     kWordNormal,
     {0, 2},
     {1, 3, -1},
     {120, 0, 120, 0},
     {6, 1, 5, 0},
     -1,
     -1,
     {},
     false,
     {{0, 1}, {2, 1}, {3, 1}, {4, 1}, {16, 0}},
     4,
     {0, 2, -1},
     1,
     {4, -4, 4, -4}},
    {"ThrowInEmptyBill",
     kModThrowIn,
     {0, -1},
     {1, 2, 3},
     {0, 0, 0, 0},
     {0, 0, 0, 0},
     -1,
     -1,
     {},
     true,
     {},
     0,
     {-1, -1, -1},
     1,
     {0, 0, 0, 0}},
    {"SoloNoEldersItemNoExtras",
     kWordSuitSolo,
     {0, -1},
     {1, 2, 3},
     {100, 50, 50, 40},
     {4, 3, 3, 2},
     -1,
     -1,
     {{1, 16}, {1, 1}},
     true,
     {{0, 1}},
     1,
     {1, 2, 3},
     1,
     {-3, 1, 1, 1}},
    {"ReWith120AgainstContrasNo90",
     kWordNormal,
     {0, 2},
     {1, 3, -1},
     {60, 60, 60, 60},
     {3, 3, 3, 3},
     -1,
     2,
     {},
     false,
     {{0, 1}, {7, 2}, {8, 1}, {12, 1}, {16, 0}},
     5,
     {0, 2, -1},
     1,
     {5, -5, 5, -5}},
    // A marriage whose holder took the first three tricks and plays alone: the notes of its
    // first tricks are dropped.
    {"MarriageTurnedSoloDropsItsExtras",
     kWordSuitSolo,
     {3, -1},
     {0, 1, 2},
     {30, 30, 29, 151},
     {2, 2, 2, 6},
     -1,
     -1,
     {{3, 16}, {0, 16}},
     true,
     {{0, 1}, {2, 1}},
     2,
     {3, -1, -1},
     1,
     {-2, -2, -2, 6}},
    // Published cases.
    {"ContraWinsAgainstNo60With90",
     kWordNormal,
     {0, 2},
     {1, 3, -1},
     {75, 45, 75, 45},
     {3, 3, 3, 3},
     3,
     -1,
     {},
     false,
     {{0, 1}, {1, 1}, {6, 2}, {8, 1}, {9, 1}, {13, 1}, {16, 0}},
     7,
     {1, 3, -1},
     1,
     {-7, 7, -7, 7}},
    {"ContraWins60AgainstNo30",
     kWordNormal,
     {0, 2},
     {1, 3, -1},
     {90, 30, 90, 30},
     {4, 2, 4, 2},
     4,
     -1,
     {},
     false,
     {{0, 1}, {1, 1}, {6, 2}, {8, 1}, {9, 1}, {10, 1}, {14, 1}, {16, 0}},
     8,
     {1, 3, -1},
     1,
     {-8, 8, -8, 8}},
    {"SchwarzLostToATrickWithoutPoints",
     kWordNormal,
     {0, 2},
     {1, 3, -1},
     {120, 0, 120, 0},
     {6, 1, 5, 0},
     5,
     -1,
     {},
     false,
     {{0, 1}, {1, 1}, {6, 2}, {8, 1}, {9, 1}, {10, 1}, {11, 1}, {16, 0}},
     8,
     {1, 3, -1},
     1,
     {-8, 8, -8, 8}},
    {"ContraWins30AgainstSchwarz",
     kWordNormal,
     {0, 2},
     {1, 3, -1},
     {105, 30, 105, 0},
     {5, 2, 5, 0},
     5,
     -1,
     {},
     false,
     {{0, 1}, {1, 1}, {6, 2}, {8, 1}, {9, 1}, {10, 1}, {11, 1}, {15, 1}, {16, 0}},
     9,
     {1, 3, -1},
     1,
     {-9, 9, -9, 9}},
    // One card point short of each line against a bid: the win stands, the point for
    // reaching the line does not come.
    {"ContraWins29AgainstSchwarzNoPointForIt",
     kWordNormal,
     {0, 2},
     {1, 3, -1},
     {106, 29, 105, 0},
     {5, 2, 5, 0},
     5,
     -1,
     {},
     false,
     {{0, 1}, {1, 1}, {6, 2}, {8, 1}, {9, 1}, {10, 1}, {11, 1}, {16, 0}},
     8,
     {1, 3, -1},
     1,
     {-8, 8, -8, 8}},
    {"ContraWins59AgainstNo30NoPointForIt",
     kWordNormal,
     {0, 2},
     {1, 3, -1},
     {91, 29, 90, 30},
     {4, 2, 4, 2},
     4,
     -1,
     {},
     false,
     {{0, 1}, {1, 1}, {6, 2}, {8, 1}, {9, 1}, {10, 1}, {16, 0}},
     7,
     {1, 3, -1},
     1,
     {-7, 7, -7, 7}},
    {"ContraWins89AgainstNo60NoPointForIt",
     kWordNormal,
     {0, 2},
     {1, 3, -1},
     {76, 44, 75, 45},
     {3, 3, 3, 3},
     3,
     -1,
     {},
     false,
     {{0, 1}, {1, 1}, {6, 2}, {8, 1}, {9, 1}, {16, 0}},
     6,
     {1, 3, -1},
     1,
     {-6, 6, -6, 6}},
    // Contra missed its own "no 90": Re wins with 119, but without the point for 120.
    {"ReWith119AgainstContrasNo90",
     kWordNormal,
     {0, 2},
     {1, 3, -1},
     {60, 61, 59, 60},
     {3, 3, 3, 3},
     -1,
     2,
     {},
     false,
     {{0, 1}, {7, 2}, {8, 1}, {16, 0}},
     4,
     {0, 2, -1},
     1,
     {4, -4, 4, -4}},
    {"ExtrasMakeTheWinnersValueNegative",
     kWordNormal,
     {0, 2},
     {1, 3, -1},
     {61, 59, 60, 60},
     {3, 3, 3, 3},
     -1,
     -1,
     {{1, 1}, {3, 1}, {1, 16}},
     false,
     {{0, 1}, {16, -3}},
     -2,
     {0, 2, -1},
     1,
     {-2, 2, -2, 2}},
    {"LostSoloPaysThree",
     kWordOberSolo,
     {2, -1},
     {0, 1, 3},
     {40, 50, 110, 40},
     {2, 3, 5, 2},
     1,
     -1,
     {},
     true,
     {{0, 1}, {6, 2}},
     3,
     {0, 1, 3},
     1,
     {3, 3, -9, 3}},
    {"SilentSoloWithTheOthersListed",
     kWordNormal,
     {1, -1},
     {0, 2, 3},
     {40, 130, 40, 30},
     {2, 6, 2, 2},
     1,
     -1,
     {{1, 16}},
     true,
     {{0, 1}, {6, 2}},
     3,
     {1, -1, -1},
     1,
     {-3, 9, -3, -3}},
    {"SilentSoloWithTheOthersOpen",
     kWordNormal,
     {1, -1},
     {0, -1, -1},
     {40, 130, 40, 30},
     {2, 6, 2, 2},
     1,
     -1,
     {{1, 16}},
     true,
     {{0, 1}, {6, 2}},
     3,
     {1, -1, -1},
     1,
     {-3, 9, -3, -3}},
    // Both parties announced Schwarz and Contra took every trick: each level once on one
    // item for both parties, 17 items for the full value.
    {"BothSchwarzContraTakesAll",
     kWordNormal,
     {0, 2},
     {1, 3, -1},
     {0, 120, 0, 120},
     {0, 6, 0, 6},
     5,
     5,
     {},
     false,
     {{0, 1},
      {1, 1},
      {6, 2},
      {7, 2},
      {2, 1},
      {3, 1},
      {4, 1},
      {5, 1},
      {8, 2},
      {9, 2},
      {10, 2},
      {11, 2},
      {12, 1},
      {13, 1},
      {14, 1},
      {15, 1},
      {16, 0}},
     22,
     {1, 3, -1},
     1,
     {-22, 22, -22, 22}},
};

void Announce(DoppelkopfGameTable& game, int seat, int kind) {
    AnnouncementEntry& e = game.announcements[game.announcementCount++];
    e = {static_cast<std::int16_t>(kind), static_cast<std::int16_t>(seat), 0, 2, 1};
}

void LayOut(DoppelkopfGameTable& game, const Case& c) {
    game.gameType = {0, c.word};
    game.declarer = c.word == kWordNormal ? -1 : c.first[0];
    for (int i = 0; i < 2; ++i)
        game.partyLists[i] = static_cast<std::int16_t>(c.first[i]);
    for (int i = 0; i < 3; ++i)
        game.partyLists[2 + i] = static_cast<std::int16_t>(c.second[i]);
    for (int s = 0; s < 4; ++s) {
        game.cardPoints[s] = static_cast<std::int16_t>(c.points[s]);
        game.tricksWon[s] = static_cast<std::int16_t>(c.tricks[s]);
        game.seats[s].inDeclarerParty = s == c.first[0] || s == c.first[1] ? 1 : 0;
    }
    if (c.reLevel >= 1)
        Announce(game, c.first[0], 1);
    for (int l = 2; l <= c.reLevel; ++l)
        Announce(game, c.first[0], l);
    if (c.contraLevel >= 0)
        Announce(game, c.second[0], 0);
    for (int l = 2; l <= c.contraLevel; ++l)
        Announce(game, c.second[0], l);
    game.bonusCount = static_cast<std::int16_t>(c.extras.size());
    std::copy(c.extras.begin(), c.extras.end(), game.bonuses);
}

Items BillItems(const GameBill& bill) {
    Items items;
    for (int i = 0; i < bill.itemCount; ++i)
        items.push_back({bill.items[i].kind, bill.items[i].value});
    std::sort(items.begin(), items.end());
    return items;
}

Items Sorted(Items items) {
    std::sort(items.begin(), items.end());
    return items;
}

// The rules' view of a case: the parties, the points and tricks, the levels and the extras.
ref::Facts FactsOf(const Case& c) {
    ref::Facts f;
    for (int s = 0; s < 4; ++s) {
        f.re[s] = s == c.first[0] || s == c.first[1];
        if (f.re[s])
            f.rePoints += c.points[s];
        (f.re[s] ? f.reTookTrick : f.contraTookTrick) |= c.tricks[s] > 0;
    }
    f.solo = c.solo;
    f.reLevel = c.reLevel;
    f.contraLevel = c.contraLevel;
    if (!c.solo)
        for (const TrickBonus& e : c.extras)
            ++(f.re[e.seat] ? f.reExtras : f.contraExtras);
    return f;
}

class SettlementCases : public ::testing::TestWithParam<Case> {};

TEST_P(SettlementCases, BillAndMoneyAsTheRulesHaveThem) {
    const Case& c = GetParam();
    DoppelkopfGameTable game;
    LayOut(game, c);
    GameBill bill{};
    EXPECT_EQ(DoppelkopfSettlement(game).SettleGame(bill), c.value);
    EXPECT_EQ(BillItems(bill), Sorted(c.items));
    EXPECT_EQ(bill.value, c.value);
    EXPECT_EQ(bill.perOpponent, c.perOpponent);
    EXPECT_EQ((std::array<int, 3>{bill.listedSeats[0], bill.listedSeats[1], bill.listedSeats[2]}),
              c.listed);
    EXPECT_EQ(game.IsSoloGame(), c.solo);
    if (c.solo) {
        EXPECT_EQ(game.bonusCount, 0) << "no extra points in a solo";
    }
    const std::array<int, 4> money = BookedMoney(game, bill);
    EXPECT_EQ(money, c.money);
    if (c.word == kModThrowIn)
        return;
    ref::Result r;
    ref::Bill(FactsOf(c), ref::Switches{}, r);
    EXPECT_EQ(r.items, Sorted(c.items)) << "reference";
    EXPECT_EQ(r.value, c.value) << "reference";
    EXPECT_EQ((std::array<int, 4>{r.money[0], r.money[1], r.money[2], r.money[3]}), c.money)
        << "reference";
}

INSTANTIATE_TEST_SUITE_P(Doppelkopf, SettlementCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

const Case& Named(const char* name) {
    return *std::find_if(std::begin(kCases), std::end(kCases),
                         [name](const Case& c) { return std::string(c.name) == name; });
}

// The items of a won game keep the table's order: won, elders, the winner's party call, the
// loser's, the under items, the levels, the points against the loser's levels, the extras.
TEST(DoppelkopfSettlement, ItemsInTheTablesOrder) {
    DoppelkopfGameTable game;
    LayOut(game, Named("BothSchwarzContraTakesAll"));
    GameBill bill{};
    DoppelkopfSettlement(game).SettleGame(bill);
    std::vector<int> kinds;
    for (int i = 0; i < bill.itemCount; ++i)
        kinds.push_back(bill.items[i].kind);
    EXPECT_EQ(kinds, (std::vector<int>{0, 1, 7, 6, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
}

// The party calls made under the full-hand deadline count as Re and Contra; a party call
// never counts for the other party.
TEST(DoppelkopfSettlement, FullHandPartyCallsCountAsReAndContra) {
    DoppelkopfGameTable game;
    LayOut(game, Named("NothingAnnounced120EachContraWins"));
    Announce(game, 0, 9);
    Announce(game, 1, 8);
    Announce(game, 3, 1); // a Re in the Contra party's name is no announcement of it
    GameBill bill{};
    EXPECT_EQ(DoppelkopfSettlement(game).SettleGame(bill), 6);
    EXPECT_EQ(BillItems(bill), Sorted({{0, 1}, {1, 1}, {6, 2}, {7, 2}, {16, 0}}));
}

// The reference's switches: one item per party and level gives the 21 items of the bill's
// former layout at the same value; the published rule for a game nobody won pays only the
// difference of what each party made against the other.
TEST(DoppelkopfReference, SwitchesChangeTheLayoutOrTheNeitherWinsRule) {
    ref::Switches unmerged;
    unmerged.mergedLevels = false;
    ref::Result r;
    ref::Bill(FactsOf(Named("BothSchwarzContraTakesAll")), unmerged, r);
    EXPECT_EQ(r.items.size(), 21u);
    EXPECT_EQ(r.value, 22);

    ref::Switches published;
    published.tableNeitherWins = false;
    ref::Bill(FactsOf(Named("BothNo90NeitherWinsGreaterBillTaken")), published, r);
    // Re made 140 (120 against Contra's no 90), Contra 100 (nothing against Re's no 90).
    EXPECT_EQ(r.winner, -1);
    EXPECT_TRUE(r.listsRe);
    EXPECT_EQ(r.value, 1);
    EXPECT_EQ((std::array<int, 4>{r.money[0], r.money[1], r.money[2], r.money[3]}),
              (std::array<int, 4>{1, -1, 1, -1}));
}

// Neither party won in a solo: both bills carry every announced level, and the greater bill
// is paid by the soloist three times.
TEST(DoppelkopfSettlement, NeitherWinsInASoloCountsTheLevels) {
    Case c = Named("LostSoloPaysThree");
    c.reLevel = 2;                // the soloist: no 90, needs 151
    c.contraLevel = 3;            // the defenders: no 60, need 181
    c.points = {50, 50, 100, 40}; // the soloist 100, the defenders 140
    DoppelkopfGameTable game;
    LayOut(game, c);
    GameBill bill{};
    DoppelkopfSettlement(game).SettleGame(bill);
    // Soloist: won 1, Re 2, Contra 2, no 90 2 (both), no 60 1 = 8; defenders the same plus
    // 120 against no 90 = 9: the defenders' bill.
    EXPECT_EQ(BillItems(bill), Sorted({{0, 1}, {6, 2}, {7, 2}, {8, 2}, {9, 1}, {12, 1}}));
    EXPECT_EQ(bill.perOpponent, 0);
    EXPECT_EQ(bill.cardPoints, 140);
    EXPECT_EQ(BookedMoney(game, bill), (std::array<int, 4>{9, 9, -27, 9}));
}

// --- room and damaged states ---

TEST(DoppelkopfSettlement, BillRefusesA21stItem) {
    ResetAlertRecorder();
    DoppelkopfGameTable game;
    DoppelkopfSettlement settlement(game);
    GameBill bill{};
    for (int i = 0; i < kBillMaxItems; ++i)
        EXPECT_TRUE(settlement.AddBillItem(bill, i % 17, 1));
    EXPECT_FALSE(settlement.AddBillItem(bill, kDkExtraPoints, 5));
    EXPECT_EQ(bill.itemCount, kBillMaxItems);
    EXPECT_EQ(DoppelkopfSettlement::SumBillItems(bill), kBillMaxItems);
    EXPECT_EQ(RecordedAlerts().size(), 1u);
}

TEST(DoppelkopfSettlement, CaughtCardsNeverTakeA15thExtraPoint) {
    ResetAlertRecorder();
    DoppelkopfGameTable game;
    game.options.foxCaughtPoint = 1;
    game.options.charlieCaughtPoint = 1;
    LayOut(game, Named("NothingAnnounced120EachContraWins"));
    game.bonusCount = 12;
    for (int i = 0; i < 12; ++i)
        game.bonuses[i] = {1, 16};
    // Seat 1 (Contra) takes both Diamond Aces and both Club Jacks of the Re party.
    game.tricks[0] = {{8, 0, 28, 0}, 0, 1};
    game.tricks[1] = {{28, 0, 8, 0}, 0, 1};
    DoppelkopfSettlement settlement(game);
    settlement.CollectCaughtCards();
    EXPECT_EQ(game.bonusCount, kMaxBonuses);
    EXPECT_EQ(game.bonuses[12].kind, 8); // trick 1: the Club Jack before the fox
    EXPECT_EQ(game.bonuses[13].kind, 1);
    EXPECT_FALSE(RecordedAlerts().empty());
}

struct Damage {
    const char* name;
    std::array<int, 5> lists;
    int bonusCount;
    int announcementCount;
};

class DamagedGames : public ::testing::TestWithParam<Damage> {};

// A damaged state is settled from what can be read: only real seats are listed, nothing is
// read outside an array, the money sums to zero, and a debug report says what was wrong.
TEST_P(DamagedGames, SettleWithinTheArraysAndReport) {
    const Damage& d = GetParam();
    ResetAlertRecorder();
    DoppelkopfGameTable game;
    LayOut(game, Named("ReAndContra120EachContraWins"));
    for (int i = 0; i < 5; ++i)
        game.partyLists[i] = static_cast<std::int16_t>(d.lists[i]);
    game.bonusCount = static_cast<std::int16_t>(d.bonusCount);
    game.announcementCount = static_cast<std::int16_t>(d.announcementCount);
    GameBill bill{};
    const int value = DoppelkopfSettlement(game).SettleGame(bill);
    EXPECT_EQ(value, DoppelkopfSettlement::SumBillItems(bill));
    EXPECT_GE(game.bonusCount, 0);
    EXPECT_LE(game.bonusCount, kMaxBonuses);
    bool seen[4] = {};
    for (int s : bill.listedSeats) {
        if (s == -1)
            continue;
        ASSERT_TRUE(s >= 0 && s < 4) << s;
        EXPECT_FALSE(seen[s]) << s;
        seen[s] = true;
    }
    const std::array<int, 4> money = BookedMoney(game, bill);
    EXPECT_EQ(std::accumulate(money.begin(), money.end(), 0), 0);
    EXPECT_FALSE(RecordedAlerts().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Doppelkopf, DamagedGames,
    ::testing::Values(Damage{"SeatTwiceInTheFirstParty", {0, 0, 1, 3, -1}, 0, 2},
                      Damage{"SeatInBothParties", {0, 2, 2, 3, -1}, 0, 2},
                      Damage{"SeatsOutsideTheTable", {0, 7, 1, -5, 3}, 0, 2},
                      Damage{"NoFirstParty", {-1, 9, 1, 3, -1}, 0, 2},
                      Damage{"ExtraPointCountAboveTheList", {0, 2, 1, 3, -1}, 15, 2},
                      Damage{"NegativeExtraPointCount", {0, 2, 1, 3, -1}, -3, 2},
                      Damage{"AnnouncementCountAboveTheList", {0, 2, 1, 3, -1}, 400, 300}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
