// The follow of the partner games on positions from whole deals: how a seat follows a plain
// suit when its partner holds the trick, and when a skilled seat with trumps joins a trick for
// a partner strong in trumps. Each case gives the hands still held, the tricks before and the
// trick so far; the expected card follows from the routine's steps for that position.
//
// German call, trump suit Herz. Cards: Schellen 7 1, 8 2, 9 3, King 6, Ten 7, Ace 8; Herz 7 9,
// 8 10, 9 11, King 14, Ten 15, Ace 16; Gras 7 17, 8 18, 9 19, King 22, Ten 23, Ace 24; Eichel
// 7 25, 8 26, 9 27, King 30, Ten 31, Ace 32; Unters 4, 12, 20, 28 and Obers 5, 13, 21, 29
// (Schellen, Herz, Gras, Eichel).
#include <gtest/gtest.h>

#include <vector>

#include "SchafkopfRuleFixture.h"
#include "support/AlertRecorder.h"

namespace {

constexpr int kLevelFive = 27; // the strongest computer player
constexpr int kGras = 2;
constexpr int kEichel = 3;

Position Deal(int calledSuit, int declarer, std::vector<std::vector<int>> hands,
              std::vector<EarlierTrick> earlier, int leader, std::vector<int> trick) {
    Position p;
    p.calledSuit = calledSuit;
    p.declarer = declarer;
    p.hands = std::move(hands);
    p.earlier = std::move(earlier);
    p.leader = leader;
    p.trick = std::move(trick);
    p.settled = true; // the called Ace has shown in every deal below
    p.profile = kLevelFive;
    return p;
}

// --- a plain suit led, the partner's card holding the trick ---

// The partner's card is the highest of the suit still in play, and the seat's top card of the
// suit would win the trick too. It keeps that top card back when a lower card of the suit
// would still go through later; it keeps a Ten or an Ace on top at home when the suit is safe
// and trumps are not, as the second seat, or as the third when the trick already holds more
// than 5 points; otherwise its top card joins the partner's trick.
TEST(SchafkopfCardPlayFollow, OnThePartnersSafeTrickTheTopCardJoinsOrStaysHome) {
    struct Case {
        const char* name;
        Position position;
        int expectCard;
        int expectReason;
    };
    const Case cases[] = {
        // Seat 1 declares and called Gras; seat 0 showed the Gras Ace. Seat 0 leads the
        // Eichel Ten, which nothing out can beat; seat 1 holds the Eichel 7 and Ace, and the
        // 7 may still be beaten: the 7 goes, the Ace stays.
        {"a lower card that could go through later",
         Deal(kGras, 1, {{18}, {25, 32}, {26, 27}, {1, 8}},
              {{0, {29, 10, 15, 21}},
               {0, {9, 4, 28, 14}},
               {2, {20, 11, 16, 13}},
               {1, {5, 12, 7, 2}},
               {1, {23, 19, 17, 24}},
               {0, {22, 6, 3, 30}}},
              0, {31}),
         25, Reason(ReasonCode::SecondHighest)},
        // Seat 3 declares and called Eichel; seat 0 showed the Eichel Ace, so seats 1 and 2
        // defend together. Seat 1 leads the Gras 9, seat 2 holds the Gras 8, King and Ten
        // with the Ace gone: as second seat it keeps the Ten and plays low.
        {"the Ten stays home from the second seat",
         Deal(kEichel, 3, {{27, 10, 16}, {3, 6}, {18, 22, 23}, {2, 15, 12}},
              {{1, {8, 14, 1, 7}},
               {2, {25, 31, 32, 26}},
               {0, {30, 17, 21, 29}},
               {3, {13, 5, 20, 11}},
               {3, {4, 9, 28, 24}}},
              1, {19}),
         18, Reason(ReasonCode::Lowest)},
        // The same, with the Gras Ten thrown by seat 1 in the third trick and the Gras 7 kept
        // by seat 2: its master King is worth less than 10 and joins the trick.
        {"a master King joins the trick",
         Deal(kEichel, 3, {{27, 10, 16}, {3, 6}, {18, 22, 17}, {2, 15, 12}},
              {{1, {8, 14, 1, 7}},
               {2, {25, 31, 32, 26}},
               {0, {30, 23, 21, 29}},
               {3, {13, 5, 20, 11}},
               {3, {4, 9, 28, 24}}},
              1, {19}),
         22, Reason(ReasonCode::Highest)},
        // Seat 1 declares and called Eichel; seat 3 showed the Eichel Ace and partners it,
        // seat 0 defends with seat 2. Seat 2 leads the Gras Ten, seat 3 throws an Eichel
        // card: 10 points in the trick, and seat 0, third, keeps its Gras Ace at home.
        {"the Ace stays home from the third seat on 10 points",
         Deal(kEichel, 1, {{17, 24, 14}, {3, 16, 29}, {26, 12}, {2, 8}},
              {{1, {9, 21, 20, 10}},
               {2, {13, 4, 11, 28}},
               {2, {18, 19, 22, 5}},
               {1, {27, 30, 32, 31}},
               {3, {7, 1, 6, 15}}},
              2, {23, 25}),
         17, Reason(ReasonCode::Lowest)},
        // The same seats, the Gras Ten gone in the third trick: seat 2 leads the Gras 8, and
        // with no point in the trick the third seat's Ace joins it.
        {"the Ace joins a pointless trick from the third seat",
         Deal(kEichel, 1, {{17, 24, 14}, {3, 16, 29}, {26, 12}, {2, 8}},
              {{1, {9, 21, 20, 10}},
               {2, {13, 4, 11, 28}},
               {2, {23, 19, 22, 5}},
               {1, {27, 30, 32, 31}},
               {3, {7, 1, 6, 15}}},
              2, {18, 25}),
         24, Reason(ReasonCode::Highest)},
        // Seat 2 declares and called Schellen; seat 3 showed the Schellen Ace. Seat 2 leads
        // the Schellen King; seat 3 holds the Schellen 9 and Ten, and the two seats after it
        // have shown they hold no trump: nothing can ruff, so the Ten joins the trick.
        {"the Ten joins a trick no trump can reach",
         Deal(0, 2, {{31, 32}, {17, 27}, {12}, {3, 7}},
              {{0, {14, 13, 16, 5}},
               {1, {1, 2, 8, 19}},
               {3, {28, 21, 10, 15}},
               {0, {11, 20, 9, 25}},
               {1, {24, 29, 23, 18}},
               {2, {4, 22, 30, 26}}},
              2, {6}),
         7, Reason(ReasonCode::Highest)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAlertRecorder();
        SchafkopfTable table;
        const int seat = Arrange(table, c.position);
        SchafkopfComputerPlayer& g = table.game;
        g.declarer = -1; // as at the table in the Call Game: the party list names him
        const int led = c.position.trick.front();
        ASSERT_TRUE(g.IsTrickSafeForPartner());
        ASSERT_TRUE(g.HasWinningTopCard(g.GetSuitGroup(led)));
        const Choice got = DryRun(g, seat, [&] { return g.FollowPlainSuit(led); });
        EXPECT_EQ(got.card, c.expectCard);
        EXPECT_EQ(got.reason, c.expectReason);
        EXPECT_TRUE(RecordedAlerts().empty());
    }
}

} // namespace

// An opponent still to come after the seat: on the partner's trick that is not yet safe its top
// card goes (the second-highest only when the top card wins and a lower one could still go
// through later); on the other side's trick it follows low, unless it can beat the card and
// wants the trick, or plays for its partner.
TEST(SchafkopfCardPlayFollow, WithAnOpponentStillToComeTheSeatFeedsThePartnerOrFollowsLow) {
    struct Case {
        const char* name;
        Position position;
        int expectCard;
        int expectReason;
    };
    const Case cases[] = {
        // Seat 0 declares, Schellen called, seat 2 showed the Ace. Seat 2 leads the Eichel
        // King, seat 3 follows; the Eichel Ten is still out, seat 1 still to come. Seat 0's
        // Ace would win, but its 9 could not go through later: the Ace goes.
        {"the partner's open trick: the top card",
         Deal(0, 0, {{27, 32, 10, 20, 13}, {7, 17, 25, 14, 5}, {1, 31, 12, 29}, {22, 9, 16, 28}},
              {{3, {23, 19, 24, 18}}, {1, {2, 8, 6, 3}}, {2, {21, 4, 15, 11}}}, 2, {30, 26}),
         32, Reason(ReasonCode::Highest)},
        // Seat 2 declares, Eichel called, seat 0 showed the Ace: seats 1 and 3 defend. Seat 0
        // leads the Schellen Ace; seat 1 holds the Schellen King and Ten and cannot beat it:
        // low, the King.
        {"the other side's trick it cannot beat: low",
         Deal(3, 2, {{3, 22, 27}, {6, 7, 18, 19}, {1, 9, 28, 5}, {2, 11, 4, 21}},
              {{2, {10, 14, 20, 12}},
               {0, {29, 16, 13, 15}},
               {0, {23, 24, 17, 25}},
               {1, {31, 30, 26, 32}}},
              0, {8}),
         6, Reason(ReasonCode::Lowest)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAlertRecorder();
        SchafkopfTable table;
        const int seat = Arrange(table, c.position);
        SchafkopfComputerPlayer& g = table.game;
        g.declarer = -1; // as at the table in the Call Game: the party list names him
        g.playForPartner = 0;
        const int led = c.position.trick.front();
        ASSERT_TRUE(g.IsOpponentStillToPlay());
        ASSERT_FALSE(g.IsTrickSafeForPartner());
        const Choice got = DryRun(g, seat, [&] { return g.FollowPlainSuit(led); });
        EXPECT_EQ(got.card, c.expectCard);
        EXPECT_EQ(got.reason, c.expectReason);
        EXPECT_TRUE(RecordedAlerts().empty());
    }
}

// --- a skilled seat's trump for a partner strong in trumps ---

// TrumpForStrongPartner in the last three tricks (S: the seat's sure trump tricks, P: what the
// partner's played places say of its trumps, T: tricks left). A partner still to come gets the
// seat's trump only when S and P together outnumber the tricks; with no partner to come a
// sure trump trick lets the seat take part, its trumps from the top by the estimate of the
// opponents' trumps, or its low trump when every trick left is a sure one; without a sure
// trick only a Herz Ace or Ten goes for a partner void in trumps, or a single low trump with
// three tricks left.
TEST(SchafkopfCardPlayFollow, ATrumpForAPartnerStrongInTrumpsByTheSureTricksOfBoth) {
    struct Case {
        const char* name;
        Position position;
        bool trumpLeadOnly;
        bool fox;
        int sure;          // S
        int partnerTrumps; // P
        int expectCard;    // 0: no card
        int expectReason;
    };
    const int highest = Reason(ReasonCode::Highest);
    const Case cases[] = {
        // Seat 3 declares, Schellen called, seat 2 showed the Ace. Seat 1 leads the Gras 9;
        // seat 2, void in Gras, holds the Eichel Unter and the Schellen and Herz Obers, all
        // three masters, and its partner plays next: S and P outnumber the three tricks, and
        // the top trump goes.
        {"a partner to come, enough sure trumps: the top one",
         Deal(0, 3, {{3, 25, 31}, {9, 16}, {28, 5, 13}, {27, 15, 20}},
              {{3, {18, 22, 24, 23}},
               {1, {17, 30, 7, 2}},
               {1, {1, 8, 32, 6}},
               {2, {11, 21, 14, 12}},
               {3, {10, 26, 29, 4}}},
              1, {19}),
         false, false, 3, 1, 13, highest},
        // Seat 2 declares, Eichel called, seat 0 showed the Ace: seats 1 and 3 defend. Seat 0
        // leads the Schellen 8; seat 1, void in Schellen with one Unter, has no sure trump.
        {"a partner to come, no sure trump: no card",
         Deal(3, 2, {{23, 10}, {19, 30, 4}, {31, 5, 21}, {1, 16, 13}},
              {{1, {27, 25, 26, 32}},
               {0, {7, 6, 3, 8}},
               {3, {11, 12, 9, 28}},
               {2, {24, 22, 17, 18}},
               {2, {20, 15, 29, 14}}},
              0, {2}),
         false, false, 0, 0, 0, 0},
        // Seat 3 declares, Schellen called, seat 2 showed the Ace and played before. Seat 3,
        // void in Gras, has a sure trump but with the partner's too fewer than the tricks.
        {"no partner to come, too few sure trumps: no card",
         Deal(0, 3, {{3, 32, 5}, {27, 31}, {6, 14}, {11, 20, 13}},
              {{2, {16, 4, 9, 29}},
               {1, {22, 24, 19, 18}},
               {2, {8, 1, 2, 7}},
               {2, {25, 15, 30, 26}},
               {3, {10, 28, 21, 12}}},
              1, {17, 23}),
         false, false, 1, 0, 0, 0},
        // Seat 2 declares and called Eichel; seat 3 showed the Ace. Seat 0 leads the Eichel
        // 9, seat 1 throws the Gras 8; seat 2, void in Eichel, holds the Eichel Unter and the
        // Schellen and Herz Obers: with enough sure trumps its top trump goes.
        {"no partner to come, enough sure trumps: the top one",
         Deal(3, 2, {{8, 23}, {7, 19}, {28, 5, 13}, {25, 15, 4}},
              {{2, {9, 21, 20, 16}},
               {3, {26, 32, 31, 30}},
               {0, {3, 6, 1, 2}},
               {1, {24, 17, 11, 22}},
               {3, {14, 29, 12, 10}}},
              0, {27, 18}),
         false, false, 3, 0, 13, highest},
        // Seat 0 declares, Gras called, seat 3 showed the Ace. Seat 1 leads the Schellen 7,
        // seat 2 trumps with the Herz Ten; seat 3 holds the Eichel King and two Unters: one
        // sure trick of three, the partner's two beside it, and no estimate for more: no card.
        {"a sure trick, but not every trick left: no card",
         Deal(2, 0, {{9, 16, 12}, {3, 17}, {21, 29}, {30, 4, 28}},
              {{3, {22, 19, 24, 27}},
               {1, {8, 7, 6, 14}},
               {0, {18, 23, 2, 10}},
               {3, {25, 32, 31, 26}},
               {0, {20, 13, 5, 11}}},
              1, {1, 15}),
         false, false, 1, 2, 0, 0},
        // Seat 3 declares, Schellen called, seat 0 showed the Ace and led the Eichel 7; seat 1
        // took it with the Ace. Seat 3, void in Eichel, holds the Herz Ace and the Schellen
        // and Gras Unters, every one a sure trick: its low trump goes, the Schellen Unter.
        {"every trick left a sure one: the low trump",
         Deal(0, 3, {{7, 31}, {22, 26}, {3, 6}, {16, 4, 20}},
              {{2, {10, 14, 11, 28}},
               {1, {17, 23, 19, 24}},
               {0, {12, 9, 13, 29}},
               {3, {5, 21, 15, 18}},
               {0, {8, 30, 1, 2}}},
              0, {25, 32, 27}),
         false, false, 3, 0, 4, Reason(ReasonCode::DiamondOrHeartJack)},
        // The same under Catch the Fox: the first card, the Herz Ace, is the fox, and the
        // highest trump goes instead.
        {"every trick left a sure one, the fox first: the highest",
         Deal(0, 3, {{7, 31}, {22, 26}, {3, 6}, {16, 4, 20}},
              {{2, {10, 14, 11, 28}},
               {1, {17, 23, 19, 24}},
               {0, {12, 9, 13, 29}},
               {3, {5, 21, 15, 18}},
               {0, {8, 30, 1, 2}}},
              0, {25, 32, 27}),
         false, true, 3, 0, 20, highest},
        // Seat 1 declares, Eichel called, seat 2 showed the Ace. Seat 1 leads the Herz 8;
        // seat 2 holds the Schellen and Herz Unters and the Eichel Ober, one sure trick, and
        // its partner shows no more: only a trump lead counts, and it takes no part.
        {"a trump lead, one sure trump and the partner no stronger: no card",
         Deal(3, 1, {{1, 9, 20}, {24, 28}, {4, 12, 29}, {3, 8, 11}},
              {{3, {2, 7, 15, 6}},
               {1, {17, 27, 22, 18}},
               {3, {5, 16, 14, 13}},
               {2, {32, 23, 26, 31}},
               {2, {30, 19, 25, 21}}},
              1, {10}),
         true, false, 1, 0, 0, 0},
        // Seat 0 declares, Eichel called, seat 3 showed the Ace. Seat 2 leads the Gras Unter,
        // seat 3 the Herz Unter; seat 0 holds the Herz King, the Schellen Unter and Ober, all
        // sure with one trump out: a skilled seat with two sure trumps or more leads on.
        {"a trump lead, three sure trumps: the top trump",
         Deal(3, 0, {{14, 4, 5}, {6, 24, 9}, {25, 26}, {7, 18}},
              {{3, {31, 30, 27, 32}},
               {2, {28, 21, 10, 29}},
               {1, {2, 3, 8, 1}},
               {3, {23, 19, 17, 22}},
               {3, {11, 16, 15, 13}}},
              2, {20, 12}),
         true, false, 3, 0, 5, highest},
        // Seat 3 declares, Eichel called, seat 0 showed the Ace. Seat 3 leads the Herz Ten,
        // seat 0 and seat 1 follow; seat 2 has no sure trump: with only a trump lead
        // counting, no card.
        {"a trump lead, no sure trump: no card",
         Deal(3, 3, {{1, 28}, {8, 19}, {2, 27, 16}, {10, 4}},
              {{2, {25, 31, 32, 30}},
               {0, {18, 17, 23, 24}},
               {3, {14, 21, 13, 11}},
               {0, {20, 22, 5, 12}},
               {2, {26, 29, 3, 6}}},
              3, {15, 9, 7}),
         true, false, 0, 0, 0, 0},
        // Seat 2 declares, Eichel called, seat 0 showed the Ace and partners it; seat 1 leads
        // the Eichel 7, seat 2 the King. Seat 3 holds only Herz King, Ten and Ace and its
        // partner seat 1 no trump: the Herz Ace goes for it.
        {"no sure trump, a Herz Ace for a partner void in trumps",
         Deal(3, 2, {{26, 20, 13}, {18, 23}, {10, 29}, {14, 15, 16}},
              {{2, {28, 9, 21, 11}},
               {0, {1, 7, 3, 6}},
               {1, {27, 31, 5, 32}},
               {3, {24, 19, 22, 12}},
               {2, {2, 17, 8, 4}}},
              1, {25, 30}),
         false, false, 0, 0, 16, Reason(ReasonCode::HighestValuedTrump)},
        // The same trick when only a trump lead counts: no card.
        {"no sure trump, a plain lead when only a trump lead counts: no card",
         Deal(3, 2, {{26, 20, 13}, {18, 23}, {10, 29}, {14, 15, 16}},
              {{2, {28, 9, 21, 11}},
               {0, {1, 7, 3, 6}},
               {1, {27, 31, 5, 32}},
               {3, {24, 19, 22, 12}},
               {2, {2, 17, 8, 4}}},
              1, {25, 30}),
         true, false, 0, 0, 0, 0},
        // Seat 2 declares, Eichel called, seat 0 showed the Ace: seats 1 and 3 defend. Seat 3
        // leads the Eichel 7, seat 0 the King; seat 1, void in Eichel with the Schellen King
        // and Ace and the Herz 8, three tricks left: its single low trump goes.
        {"no sure trump, a single low trump with three tricks left",
         Deal(3, 2, {{2, 28}, {6, 8, 10}, {16, 5, 13}, {14, 4}},
              {{1, {27, 31, 26, 32}},
               {0, {18, 19, 1, 23}},
               {3, {22, 17, 24, 11}},
               {2, {20, 15, 21, 29}},
               {1, {3, 9, 12, 7}}},
              3, {25, 30}),
         false, false, 0, 0, 10, highest},
        // Seat 0 declares, Schellen called, seat 2 showed the Ace. Seat 1 leads the Schellen
        // Ten, seat 2 the 7, seat 3 trumps with the Herz Ace; seat 0 holds the Eichel 9, the
        // Herz 8 and Ober and no sure trump: no card.
        {"no sure trump, nothing that fits: no card",
         Deal(0, 0, {{27, 10, 13}, {17, 14}, {31, 29}, {22, 28}},
              {{3, {23, 19, 24, 18}},
               {1, {2, 8, 6, 3}},
               {2, {21, 4, 15, 11}},
               {2, {30, 26, 32, 25}},
               {0, {20, 5, 12, 9}}},
              1, {7, 1, 16}),
         false, false, 0, 1, 0, 0},
        // Seat 3 declares, Schellen called, seat 2 showed the Ace: seats 0 and 1 defend. Seat
        // 1 leads the Gras Ober, seat 2 and seat 3 follow low; seat 0 plays last on its
        // partner's trick: no card.
        {"last to play on the partner's trick: no card",
         Deal(0, 3, {{3, 30, 9}, {26, 27}, {6, 14}, {10, 20}},
              {{2, {23, 19, 18, 22}},
               {2, {8, 1, 2, 7}},
               {2, {24, 15, 5, 17}},
               {0, {32, 31, 25, 13}},
               {3, {11, 28, 29, 16}}},
              1, {21, 12, 4}),
         true, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAlertRecorder();
        SchafkopfTable table;
        table.options.catchTheFox = c.fox ? 1 : 0;
        const int seat = Arrange(table, c.position);
        SchafkopfComputerPlayer& g = table.game;
        g.declarer = -1; // as at the table in the Call Game: the party list names him
        ASSERT_EQ(g.CountTricksLeft(), 3);
        int sure = 0;
        int partnerTrumps = 0;
        g.CountSureTrumpsWithPartner(seat, g.moverPartners[0], &sure, &partnerTrumps);
        ASSERT_EQ(sure, c.sure);
        ASSERT_EQ(partnerTrumps, c.partnerTrumps);
        const Choice got = DryRun(g, seat, [&] {
            return g.TrumpForStrongPartner(seat, g.GetBestCardSoFar(), c.trumpLeadOnly);
        });
        EXPECT_EQ(got.answered, c.expectCard != 0);
        EXPECT_EQ(got.card, c.expectCard);
        if (c.expectCard != 0) {
            EXPECT_EQ(got.reason, c.expectReason);
        }
        EXPECT_TRUE(RecordedAlerts().empty());
    }
}
