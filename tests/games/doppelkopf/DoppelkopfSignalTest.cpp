// The Ace signals of the defenders against the solo without trumps: plans worked out by hand
// for hands with no to three suits of one Ace, the plan's end as the routines read it, the
// planned discard on the soloist's lead, and over random deals the plan's invariants.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "DoppelkopfTable.h"
#include "support/AlertRecorder.h"

namespace {

using G = DoppelkopfComputerPlayer;
constexpr int kDeclarer = 0;
constexpr int kDefender = 1;
constexpr int kSignal = Reason(ReasonCode::ShowAcesByDiscard);
// The soloist holds at most three cards of a suit, so that every suit may offer a pair.
constexpr const char* kDeclarerHand = "D-K D-Q D-J H-Q H-J H-10 S-Q S-J S-10 C-J C-10 C-9";

std::vector<int> Plan(const G& g, int seat) {
    std::vector<int> plan;
    for (int k = 0; k < G::kSignalPlanSize; ++k)
        plan.push_back(g.lineBytes[seat][k]);
    return plan;
}

std::vector<int> Expected(const std::string& names) {
    std::vector<int> plan = dk::Cards(names);
    plan.resize(G::kSignalPlanSize, 0);
    return plan;
}

// A solo without trumps of seat 0, seat 1 the defender with the hand and profile given.
struct NoTrumpTable {
    NoTrumpTable(const char* defenderHand, int profile, const char* declarerHand = kDeclarerHand) {
        std::vector<std::vector<int>> hands = {dk::Cards(declarerHand), dk::Cards(defenderHand),
                                               {}, {}};
        const GameType type = {kNoTrumpSuit, kWordNoTrumps};
        table.Deal(type, hands, kDeclarer);
        // Computer seats take their style from the profile: the signal style is in force at
        // profiles 11 to 15.
        for (int s = 0; s < 4; ++s) {
            table.game.seats[s].profile = static_cast<std::int16_t>(s == kDefender ? profile : 11);
            table.game.seats[s].usesProfileStyle = 1;
            table.game.InitSeatStyle(s);
        }
        table.Declare(kDeclarer, type, false);
        table.game.declarer = kDeclarer;
        table.game.leader = kDeclarer;
        table.game.seatToMove = kDeclarer;
        table.game.trickNumber = 1;
    }
    std::vector<int> PlanOfDefender() {
        table.game.SetSeatToAct(kDefender);
        table.game.AnalysePartners(kDefender);
        table.game.PlanAceSignals(kDefender);
        return Plan(table.game, kDefender);
    }
    dk::Table<> table;
};

struct PlanRow {
    const char* name;
    const char* hand;
    const char* plan;
};

// clang-format off
const PlanRow kPlans[] = {
    // No single Ace: the pairs of the suits without Aces (Hearts 9-Q for 3 points, Spades 9-J
    // for 2); the later pair is cheaper, so Spades close the plan, lower card first.
    {"no single Ace", "D-A D-A D-9 H-K H-Q H-9 S-K S-J S-9 S-9 C-10 C-K", "S-9 S-J"},
    // One Ace in Hearts with four Hearts: its lowest Heart first; the Diamond pair (5 points,
    // not beaten by Spades' 5 or Clubs' 7) closes.
    {"one Heart Ace with four Hearts", "H-A H-K H-9 H-9 D-K D-Q D-J S-K S-Q S-J C-K C-Q",
     "H-9 D-J D-Q"},
    // Two single Aces with one spare card each: both lowest cards, then the Diamond pair.
    {"two single Aces", "H-A H-K H-9 S-A S-Q S-9 D-K D-Q D-J D-9 C-K C-Q",
     "H-9 S-9 D-9 D-J"},
    // Three single Aces: the three lowest cards in suit order, then the Diamond pair.
    {"three single Aces", "H-A H-K H-9 S-A S-K S-9 C-A C-K C-9 D-K D-Q D-J",
     "H-9 S-9 C-9 D-J D-Q"},
    // Keeping the Tens no suit offers a pair; without, the Diamonds offer Nine and Ten.
    {"Tens given up", "H-A H-10 H-K H-9 S-A S-A S-10 D-A D-A D-10 D-9 C-10",
     "H-9 D-9 D-10"},
};
// clang-format on

TEST(DoppelkopfSignals, PlansWorkedOutByHand) {
    for (const PlanRow& row : kPlans) {
        SCOPED_TRACE(row.name);
        NoTrumpTable t(row.hand, 16);
        EXPECT_EQ(t.PlanOfDefender(), Expected(row.plan));
    }
}

TEST(DoppelkopfSignals, ADefenderOfProfileTenOrLessPlansNothing) {
    NoTrumpTable t(kPlans[1].hand, 10);
    EXPECT_EQ(t.PlanOfDefender(), Expected(""));
}

// Where the last open signal starts: its index, one more after another suit's entry, -1 for
// an empty or used end; an entry that is no card ends the plan.
TEST(DoppelkopfSignals, CountSignalsLeftReadsThePlansEnd) {
    const int used = G::kSignalUsed;
    const int h9 = dk::Card("H-9");
    const int d9 = dk::Card("D-9");
    const int dj = dk::Card("D-J");
    const struct {
        std::vector<int> plan;
        int expected;
    } rows[] = {
        {{}, -1},           {{h9}, 0},      {{used, h9}, 1},       {{h9, d9}, 2},
        {{d9, dj}, 1},      {{h9, used}, -1}, {{h9, 77, d9}, 0},   {{h9, d9, dj, h9, d9, dj}, 5},
        {{h9, d9, dj, h9, d9, h9}, 6},
    };
    NoTrumpTable t(kPlans[0].hand, 16);
    for (const auto& row : rows) {
        for (int k = 0; k < G::kSignalPlanSize; ++k)
            t.table.game.lineBytes[kDefender][k] =
                static_cast<std::uint8_t>(k < static_cast<int>(row.plan.size()) ? row.plan[k] : 0);
        EXPECT_EQ(t.table.game.CountSignalsLeft(kDefender), row.expected);
    }
}

// On the soloist's lead the void defender throws its first planned card with reason 59; a
// planned card it no longer holds is marked used and nothing is played for it; on another
// seat's lead nothing is played.
TEST(DoppelkopfSignals, ThePlannedDiscardFollowsTheSoloistsLead) {
    // Void in Clubs: one Heart Ace shown by the lowest Heart, the Diamond pair Nine-Jack (2
    // points, the Spades' 2 not cheaper) closes.
    const char* hand = "H-A H-K H-9 H-9 D-K D-Q D-J D-9 S-K S-Q S-J S-9";
    NoTrumpTable t(hand, 12, "C-A C-A C-10 C-10 C-J C-J C-9 C-9 S-A S-A S-10 S-10");
    G& g = t.table.game;
    ASSERT_EQ(t.PlanOfDefender(), Expected("H-9 D-9 D-J"));
    t.table.PlayBefore(kDeclarer, "C-A");
    // The planned Heart is gone: marked used, no card.
    g.lineBytes[kDefender][0] = static_cast<std::uint8_t>(dk::Card("H-10"));
    g.SetSeatToAct(kDefender);
    EXPECT_FALSE(g.PlayPlannedSignal(kDefender));
    EXPECT_EQ(g.lineBytes[kDefender][0], G::kSignalUsed);
    EXPECT_EQ(g.trickCards[kDefender], 0);
    EXPECT_TRUE(g.PlayPlannedSignal(kDefender));
    EXPECT_EQ(g.trickCards[kDefender], dk::Card("D-9"));
    EXPECT_EQ(t.table.LastReason(kDefender), kSignal);
    EXPECT_EQ(g.lineBytes[kDefender][1], G::kSignalUsed);
    // Another seat's lead: the plan waits.
    g.trickCards[kDefender] = 0;
    g.leader = 3;
    EXPECT_FALSE(g.PlayPlannedSignal(kDefender));
    EXPECT_EQ(g.lineBytes[kDefender][2], dk::Card("D-J"));
}

// The plan lives in the saved region and a new deal clears it.
TEST(DoppelkopfSignals, ThePlanIsSavedAndClearedAtTheNextDeal) {
    NoTrumpTable t(kPlans[3].hand, 16);
    const std::vector<int> plan = t.PlanOfDefender();
    std::vector<std::uint8_t> bytes(kSavedRegionSize);
    t.table.game.WriteSavedRegion(bytes.data());
    G copy;
    copy.ReadSavedRegion(bytes.data());
    EXPECT_EQ(Plan(copy, kDefender), plan);
    t.table.game.NewDeal(false);
    EXPECT_EQ(Plan(t.table.game, kDefender), Expected(""));
}

// Over random deals of the solo without trumps: a plan holds at most six entries, each a card
// the seat held when it was written, 0 or used; a signal card is held, legal, thrown on the
// soloist's lead by a seat above profile 10 whose style is in force.
TEST(DoppelkopfSignals, PlansKeepTheirInvariantsOverRandomDeals) {
    // Boxes left by earlier tests of the same process are not this test's.
    ResetAlertRecorder();
    std::mt19937 random(52);
    long signals = 0;
    long planned = 0;
    for (const bool withoutNines : {false, true}) {
        for (int deal = 0; deal < 150; ++deal) {
            dk::Table<> table;
            table.options.withoutNines = withoutNines ? 1 : 0;
            G& g = table.game;
            const int leader = static_cast<int>(random() % 4);
            const int declarer = static_cast<int>(random() % 4);
            table.DealShuffled(random, {kNoTrumpSuit, kWordNoTrumps}, leader);
            for (int s = 0; s < 4; ++s) {
                g.seats[s].profile = static_cast<std::int16_t>(8 + random() % 18);
                g.seats[s].usesProfileStyle = 1;
                g.InitSeatStyle(s);
            }
            table.Declare(declarer, {kNoTrumpSuit, kWordNoTrumps}, false);
            g.declarer = declarer;
            g.leader = static_cast<std::int16_t>(leader);
            for (int trick = 1; trick <= g.GetCardsPerHand(); ++trick) {
                const int first = g.leader;
                for (int n = 0; n < 4; ++n) {
                    const int seat = (first + n) % 4;
                    const std::vector<int> before = table.Hand(seat);
                    const std::vector<int> planBefore = Plan(g, seat);
                    const int card = table.Move(seat);
                    ASSERT_NE(card, 0);
                    const std::vector<int> plan = Plan(g, seat);
                    for (int k = 0; k < G::kSignalPlanSize; ++k) {
                        const int entry = plan[k];
                        // An entry moved within the plan was written before.
                        const bool kept = entry == G::kSignalUsed ||
                                          std::find(planBefore.begin(), planBefore.end(),
                                                    entry) != planBefore.end();
                        const bool heldBefore =
                            std::find(before.begin(), before.end(), entry) != before.end();
                        EXPECT_TRUE(entry == 0 || kept || heldBefore)
                            << "deal " << deal << " seat " << seat << " entry " << entry;
                    }
                    if (trick == 1 && plan[0] != 0)
                        ++planned;
                    if (table.LastReason(seat) == kSignal) {
                        ++signals;
                        EXPECT_NE(std::find(before.begin(), before.end(), card), before.end());
                        const int led = g.GetSuitGroup(g.trickCards[first]);
                        for (int held : before)
                            EXPECT_NE(g.GetSuitGroup(held), led) << "a signal while following";
                        EXPECT_EQ(first, declarer);
                        EXPECT_NE(seat, declarer);
                        EXPECT_GT(g.seats[seat].profile, 10);
                        EXPECT_TRUE(g.IsStyleActive(seat));
                    }
                }
                std::uint8_t changed = 0;
                g.EndTrick(&changed);
                table.ClearTrick(first);
            }
        }
    }
    std::printf("signal plans %ld, signal cards %ld\n", planned, signals);
    EXPECT_GT(planned, 0);
    EXPECT_GT(signals, 0);
    EXPECT_TRUE(RecordedAlerts().empty());
}

} // namespace
