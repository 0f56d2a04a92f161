// What the seats learn from a trick of the called suit in a Call Game, and when the called
// suit counts as endangered for a defender who plays just before the declarer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SchafkopfRuleFixture.h"
#include "support/AlertRecorder.h"

namespace {

// Trump suit Herz; seat 0 declares. Plain cards: Schellen 7 1, 8 2, 9 3, King 6, Ten 7,
// Ace 8; Gras 7 17, 8 18, 9 19, King 22, Ten 23, Ace 24; Eichel 7 25, 8 26, 9 27, King 30,
// Ten 31, Ace 32. Trumps: the Obers 5 13 21 29, the Unters 4 12 20 28, Herz 9 10 11 14 15 16.
// Seat 2 holds the Schellen and the Gras Ace; seat 1 holds neither suit.
const std::vector<std::vector<int>> kVoidHands = {
    {1, 17, 29, 21, 13, 5, 28, 12},
    {9, 10, 11, 14, 15, 16, 25, 26},
    {8, 2, 24, 18, 19, 22, 27, 30},
    {3, 6, 7, 4, 20, 23, 31, 32},
};

bool InSecondParty(const SchafkopfComputerPlayer& g, int seat) {
    return std::find(g.partyLists + 2, g.partyLists + 5, seat) != g.partyLists + 5;
}

// The declarer leads; seat 1, holding no card of the suit led, plays a trump or an Eichel.
// When the called suit was led, seat 1 cannot hold the called Ace (its holder has to follow
// with it), so every seat places it with the defenders: the declarer and the Ace's holder see
// an opponent, the other defender a partner. Any other suit led tells nothing of the kind.
TEST(SchafkopfCalledSuitKnowledgeTest, ASeatThatDoesNotFollowTheCalledSuitIsADefender) {
    struct Case {
        const char* name;
        int calledSuit;
        int lead;
        int answer; // seat 1's card
        bool defender;
    };
    const Case cases[] = {
        {"Schellen called and led, a trump played", 0, 1, 9, true},
        {"Schellen called and led, an Eichel thrown", 0, 1, 25, true},
        {"Gras called and led, a trump played", 2, 17, 9, true},
        {"Schellen called, Gras led", 0, 17, 9, false},
        {"Gras called, Schellen led", 2, 1, 25, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAlertRecorder();
        SchafkopfTable table;
        table.Start(1, kVoidHands, 0, 0);
        table.Call(c.calledSuit);
        SchafkopfComputerPlayer& g = table.game;
        ASSERT_TRUE(table.Holds(2, c.calledSuit * 8 + 8));
        table.Play(c.lead);
        table.Play(c.answer);
        EXPECT_EQ(InSecondParty(g, 1), c.defender);
        EXPECT_EQ(g.GetPartyBelief(0, 1) == -100, c.defender);
        EXPECT_EQ(g.GetPartyBelief(2, 1) == -100, c.defender);
        EXPECT_EQ(g.GetPartyBelief(3, 1) == 100, c.defender);
        EXPECT_FALSE(InSecondParty(g, 2));
        EXPECT_FALSE(InSecondParty(g, 3));
        EXPECT_TRUE(RecordedAlerts().empty());
    }
}

// Seat 3 plays just before the declarer (seat 0); seat 2 holds the Schellen and the Gras Ace,
// seat 1 an Eight of both suits. For seat 3 the called suit is endangered while no more cards
// of it have gone, this trick's included, than seat 3's place in the trick (1 when it leads):
// in its first round, and after one card of it was thrown before it came round. Once it has
// gone round, that is over.
const std::vector<std::vector<int>> kRoundHands = {
    {1, 17, 29, 21, 13, 5, 28, 12},
    {2, 18, 9, 10, 11, 14, 15, 16},
    {8, 3, 24, 19, 22, 25, 26, 27},
    {6, 7, 4, 20, 23, 30, 31, 32},
};

TEST(SchafkopfCalledSuitKnowledgeTest, TheCalledSuitIsEndangeredInItsFirstRoundBeforeTheDeclarer) {
    struct Case {
        const char* name;
        int calledSuit;
        std::vector<EarlierTrick> earlier;
        int leader;
        std::vector<int> trick;
        bool endangered;
    };
    // Earlier tricks led by the declarer: the Eichel Ober with the Schellen Nine thrown on
    // it; a round of Schellen with the Ace.
    const EarlierTrick nineThrown = {0, {29, 9, 3, 4}};
    const EarlierTrick schellenRound = {0, {1, 2, 8, 6}};
    const Case cases[] = {
        {"the Schellen Ace led, seat 3 second", 0, {}, 2, {8}, true},
        {"Schellen led and the Ace on it, seat 3 third", 0, {}, 1, {2, 8}, true},
        {"Gras led and the Ace on it, seat 3 third", 2, {}, 1, {18, 24}, true},
        {"a trump led, nothing of Schellen gone, seat 3 third", 0, {}, 1, {10, 25}, true},
        {"a Schellen thrown before, seat 3 leads", 0, {nineThrown}, 3, {}, true},
        {"a Schellen thrown before, the Ace led, seat 3 second", 0, {nineThrown}, 2, {8}, true},
        {"a Schellen thrown before, Schellen led and the Ace on it, seat 3 third",
         0,
         {nineThrown},
         1,
         {2, 8},
         true},
        {"Schellen gone round, seat 3 leads", 0, {schellenRound}, 3, {}, false},
        {"Schellen gone round, a trump led, seat 3 third", 0, {schellenRound}, 1, {10, 25}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAlertRecorder();
        SchafkopfTable table;
        Position p;
        p.calledSuit = c.calledSuit;
        p.declarer = 0;
        p.leader = c.leader;
        p.earlier = c.earlier;
        p.trick = c.trick;
        // The hands less the cards the position plays.
        p.hands = kRoundHands;
        auto take = [&](int seat, int card) {
            auto& hand = p.hands[seat];
            hand.erase(std::find(hand.begin(), hand.end(), card));
        };
        for (const EarlierTrick& t : c.earlier)
            for (size_t i = 0; i < t.cards.size(); ++i)
                take((t.leader + static_cast<int>(i)) % 4, t.cards[i]);
        for (size_t i = 0; i < c.trick.size(); ++i)
            take((c.leader + static_cast<int>(i)) % 4, c.trick[i]);
        const int mover = Arrange(table, p);
        ASSERT_EQ(mover, 3);
        EXPECT_EQ(table.game.IsGroupEndangered(c.calledSuit), c.endangered);
        EXPECT_TRUE(RecordedAlerts().empty());
    }
}

// The declarer's side is known from the bidding: the points he throws on another suit's trick
// tell nobody anything new about him. Gras called; seat 3 leads the Eichel King and the
// declarer (seat 0), holding no Eichel, throws the Schellen Ten.
TEST(SchafkopfCalledSuitKnowledgeTest, ATenTheDeclarerThrowsLeavesTheViewOfHimAsItWas) {
    ResetAlertRecorder();
    SchafkopfTable table;
    table.Start(1,
                {{7, 1, 17, 29, 21, 13, 28, 12},
                 {9, 10, 11, 14, 15, 16, 2, 5},
                 {24, 18, 19, 22, 25, 26, 27, 3},
                 {30, 31, 32, 23, 20, 4, 6, 8}},
                3, 0);
    table.Call(2);
    SchafkopfComputerPlayer& g = table.game;
    int before[4] = {};
    for (int s = 1; s < 4; ++s)
        before[s] = g.GetPartyBelief(s, 0);
    table.Play(30);
    table.Play(7);
    for (int s = 1; s < 4; ++s)
        EXPECT_EQ(g.GetPartyBelief(s, 0), before[s]) << "seat " << s;
    EXPECT_TRUE(RecordedAlerts().empty());
}

} // namespace
