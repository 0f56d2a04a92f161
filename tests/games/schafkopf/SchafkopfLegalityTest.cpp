// Legality in Schafkopf: following suit by the deck's groups and the rules of the called Ace,
// from fixtures of the published rules and from random positions of random deals checked
// against the reference.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "SchafkopfReference.h"
#include "SchafkopfTable.h"
#include "support/AlertRecorder.h"

namespace {

// Trump suit Herz, the Gras Ace called. Cards: Gras 7 17, 8 18, 9 19, King 22, Ten 23, Ace 24
// (its Unter 20 and Ober 21 are trumps); Schellen 9 3, Ace 8; Eichel 9 27, Ten 31, Ober 29.
constexpr int kCalledAce = 24;

// One position and the answers expected for some cards of seat 1's hand. The rows below fill the
// fields by position, so a field added in the middle shifts every value after it.
struct Fixture {
    const char* name;
    // The rows use 2 for the German call and 1 for the two-card partnership. With 24, 18, 19, 22
    // in hand on a Gras lead, card 18 answers 1 in mode 2 and 2 in mode 1.
    int mode = 2;         // partnershipMode
    bool ban = false;     // calledSuitLeadBan
    bool noRules = false; // noCalledAceRules
    // Moves the last trick from 8 to 6, and with it the point where the called Ace comes free:
    // alone in hand at trick 6 it answers 1.
    bool shortDeck = false;
    GameTypeWord word = 1;
    int trick = 2;
    std::vector<int> hand; // of seat 1, the seat to move
    int led = 0;           // seat 0 led it; 0: seat 1 leads
    // The cards that led tricks 1, 2 and so on. {3, 22} is a Schellen lead and then a Gras lead,
    // so at trick 3 the called suit has been led and the Ace answers 1.
    std::vector<int> earlierLeads;
    bool declarer = false;                   // seat 1 is the declarer (else seat 3)
    // Answer 1 lets the card go and 0 marks one that fails to follow suit. The refusals are 2 for
    // a small card of the called suit when its Ace must go, 3 for the declarer's banned lead, 4
    // for a called Ace that must be kept and 5 for the caller's one card of the suit.
    std::vector<std::pair<int, int>> expect; // card, answer
};

const Fixture kFixtures[] = {
    {"called Ace kept before its suit was led",
     2,
     false,
     false,
     false,
     1,
     2,
     {24, 19, 29, 31, 12, 10, 9},
     8,
     {},
     false,
     {{24, 4}, {19, 1}, {31, 1}, {29, 1}}},
    {"called Ace free in the last trick",
     2,
     false,
     false,
     false,
     1,
     8,
     {24},
     8,
     {},
     false,
     {{24, 1}}},
    {"called Ace kept in the last but one trick",
     2,
     false,
     false,
     false,
     1,
     7,
     {24, 19},
     8,
     {},
     false,
     {{24, 4}, {19, 1}}},
    {"short deck: trick 6 is the last", 2, false, false, true, 1, 6, {24}, 8, {}, false, {{24, 1}}},
    {"short deck: trick 5 keeps the Ace",
     2,
     false,
     false,
     true,
     1,
     5,
     {24, 19},
     8,
     {},
     false,
     {{24, 4}, {19, 1}}},
    {"called Ace free once its suit was led",
     2,
     false,
     false,
     false,
     1,
     3,
     {24, 19, 29, 31, 12, 10},
     8,
     {3, 22},
     false,
     {{24, 1}}},
    {"three cards of the suit: the Ace must go",
     2,
     false,
     false,
     false,
     1,
     2,
     {24, 19, 22, 29},
     17,
     {},
     false,
     {{19, 2}, {22, 2}, {24, 1}, {29, 0}}},
    {"four cards of the suit run away in the German call",
     2,
     false,
     false,
     false,
     1,
     2,
     {24, 18, 19, 22, 29},
     17,
     {},
     false,
     {{18, 1}, {22, 1}, {24, 1}}},
    {"four cards do not run away in the two-card partnership",
     1,
     false,
     false,
     false,
     1,
     2,
     {24, 18, 19, 22, 29},
     17,
     {},
     false,
     {{18, 2}, {24, 1}}},
    {"the holder leads the suit with its Ace",
     2,
     false,
     false,
     false,
     1,
     2,
     {24, 19, 3},
     0,
     {},
     false,
     {{19, 2}, {24, 1}, {3, 1}}},
    {"the holder runs away leading from four",
     2,
     false,
     false,
     false,
     1,
     2,
     {24, 17, 18, 19},
     0,
     {},
     false,
     {{17, 1}, {24, 1}}},
    {"lead ban on the declarer",
     2,
     true,
     false,
     false,
     1,
     2,
     {19, 22, 3, 29},
     0,
     {},
     true,
     {{19, 3}, {22, 3}, {3, 1}, {29, 1}}},
    {"no lead ban without the switch",
     2,
     false,
     false,
     false,
     1,
     2,
     {19, 22, 3, 29},
     0,
     {},
     true,
     {{19, 1}}},
    {"lead ban ends once the suit was led",
     2,
     true,
     false,
     false,
     1,
     3,
     {19, 22, 3, 29},
     0,
     {27, 17},
     true,
     {{19, 1}}},
    {"lead ban ends in the last trick", 2, true, false, false, 1, 8, {19}, 0, {}, true, {{19, 1}}},
    {"lead ban applies without the called-Ace rules",
     2,
     true,
     true,
     false,
     1,
     2,
     {19, 3},
     0,
     {},
     true,
     {{19, 3}, {3, 1}}},
    {"a declarer left with the called suit only may lead it",
     2,
     true,
     false,
     false,
     1,
     7,
     {19, 22},
     0,
     {},
     true,
     {{19, 1}, {22, 1}}},
    {"the caller keeps his one card of the suit",
     1,
     false,
     false,
     false,
     1,
     2,
     {19, 3, 29},
     27,
     {},
     true,
     {{19, 5}, {3, 1}, {29, 1}}},
    {"the German call lets the caller discard it",
     2,
     false,
     false,
     false,
     1,
     2,
     {19, 3, 29},
     27,
     {},
     true,
     {{19, 1}}},
    {"without the called-Ace rules the Ace may go",
     2,
     false,
     true,
     false,
     1,
     2,
     {24, 19, 22, 29},
     8,
     {},
     false,
     {{24, 1}}},
    {"without the called-Ace rules a small card follows",
     2,
     false,
     true,
     false,
     1,
     2,
     {24, 19, 22, 29},
     17,
     {},
     false,
     {{19, 1}, {24, 1}}},
    {"a solo knows no called Ace",
     2,
     true,
     false,
     false,
     4,
     2,
     {24, 19, 22, 29},
     8,
     {},
     false,
     {{24, 1}, {19, 1}}},
};

class LegalityTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetAlertRecorder(); }
    SchafkopfTable table;
};

TEST_F(LegalityTest, CalledAceRulesOfThePublishedRulesAndTheEdgeCases) {
    for (const Fixture& f : kFixtures) {
        SCOPED_TRACE(f.name);
        // The cases share one table, so each switch is written every time; otherwise a case could
        // run with the setting of the one before.
        table.options.partnershipMode = static_cast<std::int16_t>(f.mode);
        table.options.calledSuitLeadBan = f.ban;
        table.options.noCalledAceRules = f.noRules;
        table.options.shortDeck = f.shortDeck;
        const int leader = f.led == 0 ? 1 : 0;
        // Only seat 1 holds cards. Whether it or seat 3 declares decides if the lead ban and the
        // duty to keep the caller's one card can apply to it.
        table.Start(f.word, {{}, f.hand, {}, {}}, leader, f.declarer ? 1 : 3);
        // Card 24 gives suit 24 / 8 - 1 = 2, Gras. The solo row makes the call too, and there it
        // must not change the answers.
        table.Call(kCalledAce / 8 - 1);
        SchafkopfComputerPlayer& g = table.game;
        g.trickNumber = static_cast<std::int16_t>(f.trick);
        // Seat 0 is made the leader of each earlier trick, so the lead is the card in slot 0; the
        // other three slots are not written.
        for (size_t t = 0; t < f.earlierLeads.size(); ++t) {
            g.tricks[t].leader = 0;
            g.tricks[t].cards[0] = static_cast<std::int16_t>(f.earlierLeads[t]);
        }
        if (f.led != 0)
            g.trickCards[0] = static_cast<std::int16_t>(f.led);
        // The led card was written and not played, so the turn has to be moved on to seat 1 by
        // hand.
        g.seatToMove = 1;
        for (const auto& [card, answer] : f.expect)
            EXPECT_EQ(g.IsLegalCard(1, card), answer) << "card " << card;
    }
}

TEST_F(LegalityTest, CardsOutsideTheDeckSeatsOutsideTheTableAndCardsNotHeldAnswerZero) {
    table.Start(1, {{}, {24, 19, 3}, {}, {}}, 1, 3);
    table.Call(2);
    SchafkopfComputerPlayer& g = table.game;
    // Seats -1 and 4 lie just outside 0 to 3, and cards 0, 33 and -5 outside 1 to 32. Card 5 is a
    // real card that seat 1 does not hold; card 24 is held, but not by seat 0, which is asked.
    const std::pair<int, int> asks[] = {{-1, 24}, {4, 24}, {1, 0}, {1, 33},
                                        {1, -5},  {1, 5},  {0, 24}};
    for (const auto& [seat, card] : asks)
        EXPECT_EQ(g.IsLegalCard(seat, card), 0) << seat << " " << card;
}

// Following suit is decided by the cards the seat holds. Play starts without weighing a
// computer declarer's hand again, so its evaluation may still group the cards as the game it
// weighed in the bidding: a Wenz counts the Obers in their suits, a Suit Solo counts them and
// its trump suit's Ace among the trumps. Seat 1 moves; seat 0 led.
struct StaleCase {
    const char* name;
    GameTypeWord word; // the game played, trump suit Herz
    GameTypeWord weighedWord;
    int weighedTrump;
    int trick;
    std::vector<int> hand; // of seat 1
    int led;
    int called;                              // the called suit of a Call Game, else -1
    std::vector<std::pair<int, int>> expect; // card, answer
};

// Cards: Gras 7 17, Unter 20, Ober 21, Ace 24; Eichel 9 27; Schellen 9 3; Herz 9 11.
const StaleCase kStaleCases[] = {
    {"a Suit Solo weighed as a Wenz: the last card, an Ober, is a trump and free",
     4,
     8,
     1,
     8,
     {21},
     17,
     -1,
     {{21, 1}}},
    {"the same with two cards left: an Ober and a Herz card are both free",
     4,
     8,
     1,
     7,
     {21, 11},
     17,
     -1,
     {{21, 1}, {11, 1}}},
    {"a Wenz weighed as a Suit Solo: the Ober is a Gras card and must follow",
     8,
     4,
     1,
     7,
     {21, 27},
     17,
     -1,
     {{21, 1}, {27, 0}}},
    {"a Wenz weighed as a Suit Solo: an Unter led, the Ober may go",
     8,
     4,
     1,
     7,
     {21, 27},
     20,
     -1,
     {{21, 1}, {27, 1}}},
    {"a Call Game weighed as a Gras solo: the called Ace follows its suit",
     1,
     4,
     2,
     2,
     {24, 3, 27},
     17,
     2,
     {{24, 1}, {3, 0}, {27, 0}}},
};

TEST_F(LegalityTest, FollowingSuitReadsTheHeldCardsNotAStaleEvaluation) {
    for (const StaleCase& c : kStaleCases) {
        SCOPED_TRACE(c.name);
        table.options.trumpSuit = 1;
        // With a called suit, seat 3 declares and seat 1 is the partner with the Ace; otherwise
        // seat 1 is itself the declarer whose evaluation is out of date.
        table.Start(c.word, {{}, c.hand, {}, {}}, 0, c.called >= 0 ? 3 : 1);
        if (c.called >= 0)
            table.Call(c.called);
        SchafkopfComputerPlayer& g = table.game;
        g.trickNumber = static_cast<std::int16_t>(c.trick);
        g.trickCards[0] = static_cast<std::int16_t>(c.led);
        g.seatToMove = 1;
        // Comes after Start and Call so that the stale counts are the last ones written before the
        // question is asked.
        g.BuildEvaluation(g.seats[1], g.GetCardsPerHand(), c.weighedTrump, c.weighedWord, 1);
        const skref::Game ref = table.RefGame();
        const auto hand = table.Hand(1);
        const bool holdsLed = std::any_of(hand.begin(), hand.end(), [&](int card) {
            return ref.Group(card) == ref.Group(c.led);
        });
        // Guards the case itself. With the Ober 21 alone against a Gras lead, the Suit Solo makes
        // it a trump and the hand holds no Gras, while the Wenz counts one there. If both agreed,
        // the answers below would also come out right from code that reads the counts.
        ASSERT_NE(g.seats[1].groupCount[g.GetSuitGroup(c.led)] != 0, holdsLed)
            << "the evaluation must disagree with the hand";
        for (const auto& [card, answer] : c.expect)
            EXPECT_EQ(g.IsLegalCard(1, card), answer) << "card " << card;
        EXPECT_FALSE(table.LegalCards().empty());
    }
}

// Random deals of every game word and partnership mode, with the lead ban and the called-Ace
// rules on and off and both deck sizes: at every card, 0 exactly where the seat must follow,
// the called-Ace refusals where the published rules refuse, and always a card to play.
TEST_F(LegalityTest, RandomPositionsAnswerAsTheReference) {
    // Word 1 stands three times among the 18 entries, so about one deal in six is a Call Game,
    // where the refusals can occur.
    const GameTypeWord words[] = {1,   1,   1,   2,    4,    8,    16,     32,      64,
                                  128, 256, 512, 1024, 2048, 4096, 0x2000, 0x20000, 0x8000};
    // The fixed seed repeats the same draws in each run, so the deal number in a failure message
    // leads back to the same position.
    std::mt19937 random(2020);
    int refusalsSeen = 0;
    for (int deal = 0; deal < 1500; ++deal) {
        SchafkopfOptions& o = table.options;
        o.partnershipMode = static_cast<std::int16_t>(random() % 3);
        o.calledSuitLeadBan = static_cast<std::int16_t>(random() % 2);
        o.noCalledAceRules = static_cast<std::int16_t>(random() % 4 == 0);
        o.shortDeck = static_cast<std::int16_t>(random() % 3 == 0);
        o.trumpSuit = static_cast<std::int16_t>(random() % 2);
        const GameTypeWord word = words[random() % std::size(words)];
        // Word 0x8000 is played without a declarer; -1 matches no seat, so the declarer flag below
        // stays false for all four.
        const int declarer = word == 0x8000 ? -1 : static_cast<int>(random() % 4);
        table.Deal(random, word, static_cast<int>(random() % 4), declarer);
        SchafkopfComputerPlayer& g = table.game;
        int called = -1;
        if (word == 1) {
            // Takes the lowest suit other than trump whose Ace the declarer lacks. With Herz trump
            // and card 8 in the declarer's hand, suits 0 and 1 drop out and suit 2 is called if he
            // does not hold 24.
            for (int suit = 0; suit < 4 && called < 0; ++suit)
                if (suit != o.trumpSuit && !table.Holds(declarer, suit * 8 + 8))
                    called = suit;
            // The declarer holds the Ace of each suit he could call, so the deal is dropped; it
            // still counts towards the 1500.
            if (called < 0)
                continue;
            table.Call(called);
        }
        const skref::CallSwitches sw{o.partnershipMode == 2, o.calledSuitLeadBan != 0,
                                     o.noCalledAceRules != 0, true};
        bool calledLed = false;
        for (int trick = 1; trick <= g.GetCardsPerHand(); ++trick) {
            // Kept apart from calledLed until the trick is over, so the seats that follow in the
            // trick where the called suit is first led are still judged as before that lead.
            bool ledNow = false;
            for (int n = 0; n < 4; ++n) {
                const int seat = g.seatToMove;
                const skref::Game ref =
                    table.RefGame(); // a declarer's own called card makes a solo
                const auto hand = table.Hand(seat);
                const int led = seat == g.leader ? 0 : g.trickCards[g.leader];
                const bool callGame = ref.Kind() == 1 && called >= 0;
                skref::CallPosition pos{ref,
                                        called,
                                        hand,
                                        led,
                                        calledLed,
                                        trick == g.GetCardsPerHand(),
                                        seat == declarer};
                // If the call rules refuse every card that follows suit, they give way and all of
                // those cards are free. A declarer under the lead ban with only 19 and 22 left
                // shows it: both would be refused, so both must answer 1.
                bool anyAllowed = false;
                for (int card : hand)
                    anyAllowed = anyAllowed || (ref.FollowsSuit(hand, led, card) &&
                                                CallRulesAllow(pos, sw, card));
                for (int card : hand) {
                    const int answer = g.IsLegalCard(seat, card);
                    const bool follows = ref.FollowsSuit(hand, led, card);
                    // Refusals above 1 concern cards that do follow suit, so here only 0 is
                    // matched against the reference.
                    ASSERT_EQ(answer == 0, !follows)
                        << "deal " << deal << " card " << card << " word " << g.gameType.word
                        << " ts " << g.gameType.trumpSuit << " led " << led << " seat " << seat
                        << " trick " << trick << " hand " << ::testing::PrintToString(hand)
                        << " counts "
                        << ::testing::PrintToString(std::vector<int>(g.seats[seat].groupCount,
                                                                     g.seats[seat].groupCount + 5));
                    if (follows && callGame) {
                        const bool allowed = CallRulesAllow(pos, sw, card) || !anyAllowed;
                        // Only allowed or refused is compared; which refusal code comes back is
                        // left to the fixtures.
                        ASSERT_EQ(answer == 1, allowed) << "deal " << deal << " card " << card;
                        refusalsSeen += answer > 1 ? 1 : 0;
                    } else if (follows) {
                        ASSERT_EQ(answer, 1) << "deal " << deal << " card " << card;
                    }
                }
                const auto legal = table.LegalCards();
                ASSERT_FALSE(legal.empty()) << "deal " << deal << " trick " << trick;
                // Random play reaches varied positions. The check for an empty list must stay
                // ahead of this line, since the size is the divisor.
                const int card = legal[random() % legal.size()];
                // Compares groups and not printed suits: in a Call Game the Unter or Ober of the
                // called suit is a trump, and leading it does not count.
                if (seat == g.leader && called >= 0 && ref.Group(card) == called)
                    ledNow = true;
                table.Play(card);
            }
            table.FinishTrick();
            calledLed = calledLed || ledNow;
        }
    }
    // Without a floor on the refusals the test could pass on deals that hardly touch the
    // called-Ace rules.
    EXPECT_GT(refusalsSeen, 100);
    EXPECT_TRUE(RecordedAlerts().empty());
}

} // namespace
