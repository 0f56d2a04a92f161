// Rules of the card play that whole games reach only in rare positions, each on a deal in which
// it plays its card; and the seats the dispatcher once had to play for itself because their
// routine ended without a card: a solo declarer left with nothing but trumps, and the holder
// of the called Ace whose other cards of the suit it may not lead.
//
// Trump suit Herz unless a case says otherwise. Cards: Schellen 7 1, 8 2, 9 3, King 6, Ten 7,
// Ace 8; Herz 7 9, 8 10, 9 11, King 14, Ten 15, Ace 16; Gras 7 17, 8 18, 9 19, King 22, Ten 23,
// Ace 24; Eichel 7 25, 8 26, 9 27, King 30, Ten 31, Ace 32; Unters 4, 12, 20, 28 and Obers 5,
// 13, 21, 29 (Schellen, Herz, Gras, Eichel).
#include <gtest/gtest.h>

#include <vector>

#include "SchafkopfRuleFixture.h"
#include "games/schafkopf/SchafkopfReasonCodes.h"
#include "support/AlertRecorder.h"

namespace {

constexpr int kLevelFive = 27; // the strongest computer player

// --- a Ten beside its Ace is smeared onto the partner's trick ---

// The smear of the Schafkopf line: with one copy of each card the seat's own Ace is the only
// card above its Ten, so the Ten beside the Ace is the point card to give.
TEST(SchafkopfRuleReach, TheTenBesideItsAceIsSmearedOntoThePartnersTrick) {
    // Call Game, Gras called by seat 3; seat 1 holds the Gras Ace and is its partner. Seat 3
    // led the Eichel Ober, seat 0 followed low; seat 1 holds no trump, and its partner's trick
    // is safe.
    struct Case {
        const char* name;
        std::vector<int> hand; // of seat 1, the Gras Ace among it
        int expectCard;        // 0: the smear finds nothing
        int expectReason;
    };
    const Case cases[] = {
        {"Schellen Ace and Ten: the Ten", {8, 7, 2, 24, 19, 25}, 7, Reason(ReasonCode::SmearTen)},
        {"two suits with both: the first suit's Ten",
         {8, 7, 32, 31, 24, 19},
         7,
         Reason(ReasonCode::SmearTen)},
        {"Eichel Ace and Ten: the Ten", {3, 32, 31, 24, 19, 17}, 31, Reason(ReasonCode::SmearTen)},
        // The Schellen Ten without its Ace, no long suit of sure tricks: nothing to smear.
        {"a Ten without its Ace", {7, 2, 27, 24, 19, 17}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAlertRecorder();
        SchafkopfTable table;
        Position p;
        p.hands = {{}, c.hand, {}, {}};
        p.leader = 3;
        p.trick = {29, 9};
        p.settled = true;
        p.profile = kLevelFive;
        const int seat = Arrange(table, p);
        SchafkopfComputerPlayer& g = table.game;
        ASSERT_EQ(seat, 1);
        const Choice got = DryRun(g, seat, [&] { return g.SmearPoints(seat); });
        EXPECT_EQ(got.card, c.expectCard);
        if (c.expectCard != 0) {
            EXPECT_EQ(got.reason, c.expectReason);
        }
        EXPECT_TRUE(RecordedAlerts().empty());
    }
}

TEST(SchafkopfRuleReach, ALastSeatWithoutTrumpsSmearsItsTenOntoThePartnersEarlyTrick) {
    // The first trick: seat 2 led the Eichel King and seat 3, the declarer, took it with the
    // Eichel Ace; seat 0 followed low. Seat 1, the declarer's partner (it holds the Gras
    // Ace), holds no Eichel and no trump. Before the end game a void last seat on its
    // partner's trick smears, a Ten beside its Ace first.
    ResetAlertRecorder();
    SchafkopfTable table;
    Position p;
    p.hands = {{}, {8, 7, 3, 24, 19, 18, 6, 2}, {}, {}};
    p.leader = 2;
    p.trick = {30, 32, 25};
    p.settled = true;
    p.profile = kLevelFive;
    const int seat = Arrange(table, p);
    SchafkopfComputerPlayer& g = table.game;
    ASSERT_EQ(seat, 1);
    ASSERT_TRUE(g.DoesTrickGoToPartner());
    const Choice got = DryRun(g, seat, [&] { return g.DiscardByPosition(g.GetBestCardSoFar()); });
    EXPECT_EQ(got.card, 7);
    EXPECT_EQ(got.reason, Reason(ReasonCode::SmearTen));
    EXPECT_TRUE(RecordedAlerts().empty());
}

// --- the fox goes onto a trick the partner will take ---

TEST(SchafkopfRuleReach, UnderCatchTheFoxTheFoxGoesOnATrumpTrickForThePartnerStillToCome) {
    // Call Game, Gras called by seat 3, whose partner seat 1 holds the Gras Ace. Seat 0 led
    // the Herz 7; seat 1 plays second, seat 2 (an opponent) and seat 3 still to come. A seat
    // that plays for its partner still to come, on a low trump of the other side, puts the
    // fox (the Herz Ace) on the trick; without the fox rule the Herz Ace still goes, as the
    // highest-valued card of the trump suit.
    struct Case {
        const char* name;
        bool fox;
        int expectCard;
        int expectReason;
    };
    const Case cases[] = {
        {"Catch the Fox: the capture card", true, 16, Reason(ReasonCode::ExtraPointCard)},
        {"no fox rule: the trump suit from the Ace down", false, 16,
         Reason(ReasonCode::HighestValuedTrump)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAlertRecorder();
        SchafkopfTable table;
        table.options.catchTheFox = c.fox ? 1 : 0;
        Position p;
        p.hands = {{}, {16, 10, 24, 19, 25, 26}, {}, {}};
        p.leader = 0;
        p.trick = {9};
        p.settled = true;
        p.profile = kLevelFive;
        const int seat = Arrange(table, p);
        SchafkopfComputerPlayer& g = table.game;
        ASSERT_EQ(seat, 1);
        ASSERT_TRUE(g.IsPartnerStillToPlay());
        ASSERT_TRUE(g.IsOpponentStillToPlay());
        g.playForPartner = 1;
        const Choice got = DryRun(g, seat, [&] { return g.FollowTrumpLead(9); });
        EXPECT_EQ(got.card, c.expectCard);
        EXPECT_EQ(got.reason, c.expectReason);
        EXPECT_TRUE(RecordedAlerts().empty());
    }
}

// --- the seats that used to fall back ---

// The declarer of a solo with nothing but trumps, void in the led suit: the trick choice keeps
// back a low trump worth 10 and a master meant for a richer trick, and the declarer plays the
// last resort of the discards, its low trump (the Ten as the lowest: "Play the trump 10.").
TEST(SchafkopfRuleReach, ASoloDeclarerHoldingOnlyTrumpsPlaysOneWhenItCannotFollow) {
    struct Case {
        const char* name;
        int trumpSuit;
        std::vector<std::vector<int>> hands; // the cards still held
        std::vector<EarlierTrick> earlier;
        int leader;
        std::vector<int> trick;
        int expectCard;
    };
    const Case cases[] = {
        // Herz Solo by seat 2: after a Gras and a Schellen trick it holds six trumps, Ten and
        // Ace of Herz and all four Obers; eight trumps are out. Seat 0 leads the Schellen
        // King, seat 1 throws its last Schellen card.
        {"six trumps in the third trick",
         1,
         {{17, 22, 25, 26, 9},
          {20, 27, 30, 31, 10},
          {15, 16, 5, 13, 21, 29},
          {4, 11, 12, 14, 28, 32}},
         {{0, {24, 19, 18, 23}}, {0, {8, 7, 3, 2}}},
         0,
         {6, 1},
         15},
        // Eichel Solo by seat 2: four tricks gone, four trumps out; it holds the Eichel Ten
        // and three Obers. Seat 0 leads the Schellen 9, seat 1 follows with the 8.
        {"four trumps in the fifth trick",
         3,
         {{6, 10, 17}, {14, 15, 22}, {31, 13, 21, 29}, {4, 5, 12, 25}},
         {{0, {7, 1, 8, 27}}, {3, {9, 16, 11, 30}}, {2, {20, 26, 28, 32}}, {0, {24, 19, 18, 23}}},
         0,
         {3, 2},
         31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAlertRecorder();
        SchafkopfTable table;
        Position p;
        p.word = kWordSuitSolo;
        p.trumpSuit = c.trumpSuit;
        p.calledSuit = -1;
        p.declarer = 2;
        p.hands = c.hands;
        p.earlier = c.earlier;
        p.leader = c.leader;
        p.trick = c.trick;
        p.profile = kLevelFive;
        const int seat = Arrange(table, p);
        SchafkopfComputerPlayer& g = table.game;
        ASSERT_EQ(seat, p.declarer);
        const Choice got =
            DryRun(g, seat, [&] { return g.DiscardSoloDeclarer(g.GetBestCardSoFar()); });
        EXPECT_TRUE(got.answered);
        EXPECT_EQ(got.card, c.expectCard);
        EXPECT_EQ(got.reason, Reason(ReasonCode::TrumpTen));
        EXPECT_TRUE(RecordedAlerts().empty());
    }
}

// The holder of the called Ace with three cards of the suit must lead the Ace when it leads
// the suit; with nothing else in hand the lead ends with the Ace.
TEST(SchafkopfRuleReach, TheHolderOfTheCalledAceWithOnlyItsSuitLeftLeadsTheAce) {
    // Call Game, Schellen called by seat 3; seat 2 holds the Schellen Ace. It threw the
    // Schellen Ten on a Gras trick, so the Ace can no longer run away: its last three cards
    // are the Schellen 7, King and Ace, and it leads the sixth trick. Schellen was never led;
    // the declarer threw its two Schellen cards too, so none is out, and both opponents still
    // hold a trump: the sure-winner lead wants the low Schellen card, which may not be led.
    ResetAlertRecorder();
    SchafkopfTable table;
    Position p;
    p.calledSuit = 0;
    p.declarer = 3;
    p.hands = {{22, 23, 12}, {31, 16, 26}, {1, 6, 8}, {20, 21, 13}};
    p.earlier = {{0, {30, 32, 25, 27}},
                 {1, {24, 10, 2, 18}},
                 {2, {4, 9, 5, 29}},
                 {1, {17, 7, 3, 19}},
                 {0, {11, 15, 28, 14}}};
    p.leader = 2;
    p.profile = kLevelFive;
    const int seat = Arrange(table, p);
    SchafkopfComputerPlayer& g = table.game;
    ASSERT_EQ(seat, 2);
    ASSERT_EQ(g.trickNumber, 6);
    // Only the Ace may be led.
    EXPECT_EQ(table.LegalCards(), std::vector<int>{8});
    const Choice got = DryRun(g, seat, [&] { return g.LeadCallGameEndPhase(); });
    EXPECT_EQ(got.card, 8);
    EXPECT_EQ(got.reason, Reason(SchafkopfReason::CalledAce));
    EXPECT_TRUE(RecordedAlerts().empty());
}

} // namespace
