// The computer's card in the partner games (Call Game, 1st Trick): fixtures of the published
// duties and strategy worked out from the dealt hands, then seeded play-outs of whole deals
// in which every card must be legal and the card routines, not the last resort, choose.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "SchafkopfPlayout.h"
#include "SchafkopfTable.h"
#include "support/AlertRecorder.h"

namespace {

// Trump suit Herz. Card codes suit x 8 + rank step (7 8 9 U O K 10 A): Schellen 1-8, Herz 9-16,
// Gras 17-24, Eichel 25-32; Unters 4 12 20 28, Obers 5 13 21 29.
constexpr int kGras = 2;

struct Choice {
    int card = 0;
    int reason = -1;
};

// What the routine would play for the seat, by a dry run: the card and its reason, 0 for none.
Choice DryRun(SchafkopfComputerPlayer& g, int seat, const std::function<bool()>& routine) {
    g.dryRunIndex = -1;
    g.dryRunReason = -1;
    const auto saved = g.BeginDryRun();
    const bool played = routine();
    Choice c;
    if (played) {
        c.card = g.trickCards[seat];
        c.reason = g.dryRunReason;
    }
    g.EndDryRun(seat, saved);
    return c;
}

// The trick so far: cards from the leader on, put on the table without the play operation so
// that no seat's hand or knowledge changes beyond what the fixture says.
void LayTrick(SchafkopfComputerPlayer& g, int leader, const std::vector<int>& cards) {
    g.leader = static_cast<std::int16_t>(leader);
    for (size_t i = 0; i < cards.size(); ++i)
        g.trickCards[(leader + static_cast<int>(i)) % 4] = static_cast<std::int16_t>(cards[i]);
    g.seatToMove = static_cast<std::int16_t>((leader + static_cast<int>(cards.size())) % 4);
}

void SetMoverLists(SchafkopfComputerPlayer& g, std::vector<int> partners,
                   std::vector<int> opponents) {
    for (int i = 0; i < 2; ++i)
        g.moverPartners[i] = static_cast<std::int16_t>(i < (int)partners.size() ? partners[i] : -1);
    for (int i = 0; i < 3; ++i)
        g.moverOpponents[i] =
            static_cast<std::int16_t>(i < (int)opponents.size() ? opponents[i] : -1);
    g.moverOpponentCount = static_cast<std::int16_t>(opponents.size());
}

// --- the called Ace ---

TEST(SchafkopfCallGamePlay, TheHolderOfTheCalledAceWithOneMoreCardPlaysItWhenItsSuitComes) {
    // Gras called by seat 3. Seat 0 led the Gras King, seat 1 trumped with the Herz Ober; seat 2
    // holds the Gras Ace and the Gras 9. Nobody's party is known yet.
    struct Case {
        const char* name;
        bool noCalledAceRules;
        int expectCard;
        int expectReason;
    };
    const Case cases[] = {
        {"the duty: the Ace", false, 24, 49},
        {"without the called-Ace rules the trumped trick gets the low card", true, 19, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAlertRecorder();
        SchafkopfTable table;
        // The two-card partnership keeps the German call's Ace swap out of the way, so that
        // the follow routine alone decides.
        table.options.partnershipMode = 1;
        table.options.noCalledAceRules = c.noCalledAceRules ? 1 : 0;
        table.Start(1, {{22, 1}, {13, 2}, {24, 19, 27, 3, 11}, {25}}, 0, 3);
        table.Call(kGras);
        SchafkopfComputerPlayer& g = table.game;
        g.declarer = -1;
        LayTrick(g, 0, {22, 13});
        g.seats[2].profile = 1;
        g.SetSeatToAct(2);
        g.AnalysePartners(2);
        g.playForPartner = 0;
        g.contestTrick = 1;
        const Choice got =
            DryRun(g, 2, [&] { return g.FollowOpeningPhase(22, g.GetBestCardSoFar()); });
        EXPECT_EQ(got.card, c.expectCard);
        EXPECT_EQ(got.reason, c.expectReason);
        EXPECT_TRUE(RecordedAlerts().empty());
    }
}

TEST(SchafkopfCallGamePlay, AWeakLevelZeroDefenderLeadsTheCalledSuitToFindThePartner) {
    // German call, Gras called by seat 3; seat 1 leads with one low trump and the Gras 9.
    ResetAlertRecorder();
    SchafkopfTable table;
    table.Start(1, {{}, {9, 19, 1, 2, 25, 26, 17 + 5, 30}, {24}, {}}, 1, 3);
    table.Call(kGras);
    SchafkopfComputerPlayer& g = table.game;
    g.declarer = -1;
    g.seats[1].profile = 1;
    g.seats[1].plannedLevel = -1;
    g.seatToMove = 1;
    g.SetSeatToAct(1);
    g.AnalysePartners(1);
    const Choice got = DryRun(g, 1, [&] { return g.LeadCallGame(); });
    // The lowest card of the called suit: the Gras 9 (the King stays).
    EXPECT_EQ(got.card, 19);
    EXPECT_TRUE(RecordedAlerts().empty());
}

TEST(SchafkopfCallGamePlay, AGermanCallDeclarerDoesNotOpenTheCalledSuitHimself) {
    // German call, Gras called by seat 0, who leads: three low Obers (no Unter, so no middle
    // trump of the rank class; no small trump of the suit) and five Gras cards without the
    // Ace. Every side card he could lead lies in the called suit: he leads a trump instead.
    ResetAlertRecorder();
    SchafkopfTable table;
    table.Start(1, {{5, 13, 21, 17, 18, 19, 22, 23}, {24}, {}, {}}, 0, 0);
    table.Call(kGras);
    SchafkopfComputerPlayer& g = table.game;
    g.declarer = -1;
    g.seats[0].profile = 1;
    g.seats[0].plannedLevel = -1;
    g.seatToMove = 0;
    g.SetSeatToAct(0);
    g.AnalysePartners(0);
    // The table takes the others for holders of trumps; none of them is the partner yet.
    SetMoverLists(g, {}, {1, 2, 3});
    for (int s = 1; s < 4; ++s)
        g.seatEstimates[s].voidEstimate[kTrumpGroup] = 20;
    const Choice got = DryRun(g, 0, [&] { return g.LeadCallGame(); });
    ASSERT_NE(got.card, 0);
    EXPECT_TRUE(g.IsTrump(got.card)) << got.card;
    EXPECT_TRUE(got.card == 5 || got.card == 13 || got.card == 21) << got.card;
    // Once the suit was led he may lead it himself.
    g.tricks[0].leader = 1;
    g.tricks[0].cards[1] = 24;
    g.trickNumber = 2;
    const Choice later = DryRun(g, 0, [&] { return g.LeadCallGame(); });
    EXPECT_NE(later.card, 0);
    EXPECT_TRUE(RecordedAlerts().empty());
}

// --- following ---

TEST(SchafkopfCallGamePlay, ADefenderBehindItsPartnersTrumpFollowsLowWhenThePartnerFlagIsSet) {
    // Parties known: seat 0 declares with seat 2; seats 1 and 3 defend. Seat 2 led the Eichel
    // 9, seat 3 trumped with the Herz Ober, the declarer followed with the Eichel 7. Seat 1,
    // last, holds the Eichel Ten and the Eichel 8.
    struct Case {
        const char* name;
        int partnerFollow;
        int expectCard;
    };
    const Case cases[] = {
        {"partner flag set: the low card", 1, 26},
        {"flag clear: the Ten goes onto the partner's safe trick", 0, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAlertRecorder();
        SchafkopfTable table;
        table.Start(1, {{25, 3}, {31, 26, 1}, {27, 2}, {13, 6}}, 2, 0);
        table.Call(kGras);
        SchafkopfComputerPlayer& g = table.game;
        g.declarer = -1;
        const std::int16_t lists[5] = {0, 2, 1, 3, -1};
        for (int i = 0; i < 5; ++i)
            g.partyLists[i] = lists[i];
        g.seats[2].inDeclarerParty = 1;
        g.trickNumber = 2;
        LayTrick(g, 2, {27, 13, 25});
        g.seats[1].profile = 1;
        g.SetSeatToAct(1);
        g.AnalysePartners(1);
        SetMoverLists(g, {3}, {0, 2});
        g.playForPartner = 0;
        g.contestTrick = static_cast<std::uint8_t>(c.partnerFollow);
        const Choice got =
            DryRun(g, 1, [&] { return g.FollowOpeningPhase(27, g.GetBestCardSoFar()); });
        EXPECT_EQ(got.card, c.expectCard);
        EXPECT_TRUE(RecordedAlerts().empty());
    }
}

TEST(SchafkopfCallGamePlay, ASkilledSeatWithTwoTrumpsThatCannotWinShedsTheCheaperOne) {
    // Trick 7 of 8: seat 3 led the Eichel Ober, seat 0 (seat 1's partner) followed with the
    // Herz 7; seat 1, third and skilled, holds two trumps and nothing else; seat 2 (an
    // opponent) is last. The trump decision is asked first. While seat 2 still holds the Gras
    // Ober the seat has no sure trump trick and no partner trumps to count on: the decision
    // leaves the card to the shedding rule (the cheaper trump, the higher on a tie). With the
    // opponents out of trumps both of its trumps count as sure tricks, and the decision sheds
    // itself: the Herz Ten is kept for the last trick's points and the King goes; without
    // points to keep, the cheaper trump goes, the lower on a tie.
    struct Case {
        const char* name;
        std::vector<int> hand;
        std::vector<int> lastSeat; // seat 2's cards
        int expectCard;
        int expectReason;
    };
    const std::vector<int> withOber = {21, 3};
    const std::vector<int> noTrump = {2, 3};
    const Case cases[] = {
        {"opponent still holds a trump: King before Ten", {14, 15}, withOber, 14, 42},
        {"opponent still holds a trump: equal points, the higher", {10, 11}, withOber, 11, 42},
        {"opponents out of trumps: the Ten kept for the last trick", {14, 15}, noTrump, 14, 35},
        {"opponents out of trumps: equal points, the lower", {10, 11}, noTrump, 10, 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAlertRecorder();
        SchafkopfTable table;
        table.Start(1, {{9, 1}, c.hand, c.lastSeat, {29, 25}}, 3, 3);
        table.Call(kGras);
        SchafkopfComputerPlayer& g = table.game;
        g.declarer = -1;
        const std::int16_t lists[5] = {3, 2, 0, 1, -1};
        for (int i = 0; i < 5; ++i)
            g.partyLists[i] = lists[i];
        g.seats[2].inDeclarerParty = 1;
        g.trickNumber = 7;
        LayTrick(g, 3, {29, 9});
        g.seats[1].profile = 6;
        g.SetSeatToAct(1);
        g.AnalysePartners(1);
        SetMoverLists(g, {0}, {3, 2});
        // What the seat has read from the earlier tricks: seat 3 holds no trump; seat 2 at
        // most the one it holds; the partner none while seat 2 has the Ober, else perhaps one.
        const bool lastHasTrump = c.lastSeat == withOber;
        for (int seat : {0, 2, 3}) {
            const bool trump = seat == 2 ? lastHasTrump : seat == 0 && !lastHasTrump;
            g.placeRecords[seat].maxSize[kTrumpGroup] = trump ? 1 : 0;
            g.placeRecords[seat].topCard[kTrumpGroup] =
                static_cast<std::int16_t>(seat == 2 && trump ? 21 : 0);
            g.seatEstimates[seat].voidEstimate[kTrumpGroup] = trump ? 0 : 100;
        }
        const Choice got = DryRun(g, 1, [&] { return g.FollowEndPhase(29, g.GetBestCardSoFar()); });
        EXPECT_EQ(got.card, c.expectCard);
        EXPECT_EQ(got.reason, c.expectReason);
        EXPECT_TRUE(RecordedAlerts().empty());
    }
}

TEST(SchafkopfCallGamePlay, TheFirstTrickDeclarerDucksAPlainSuitTheOthersTakeIt) {
    // 1st Trick game of seat 1 (or seat 2); seat 0 led the Eichel 9; the seat to move holds the
    // Eichel King and the Eichel 7. The declarer wants another seat to win a trick, the others
    // want to win it themselves.
    struct Case {
        const char* name;
        int declarer;
        int expectCard;
    };
    const Case cases[] = {
        {"the declarer plays low", 1, 25},
        {"another seat takes the trick", 2, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAlertRecorder();
        SchafkopfTable table;
        table.Start(kWordMarriage, {{27, 1}, {30, 25, 2}, {3}, {6}}, 0, c.declarer);
        SchafkopfComputerPlayer& g = table.game;
        LayTrick(g, 0, {27});
        g.SetSeatToAct(1);
        g.AnalysePartners(1);
        const Choice got = DryRun(g, 1, [&] { return g.PlayFirstTrickOpening(1); });
        EXPECT_EQ(got.card, c.expectCard);
        EXPECT_TRUE(RecordedAlerts().empty());
    }
}

TEST(SchafkopfCallGamePlay, TheFirstTrickLeadAndTrumpFollowShowOrHideThePartner) {
    // 1st Trick game, partner not yet found; seat 1 to move. A seat that would be the partner
    // and holds the master trump shows itself with it (skilled seats only); the declarer wants
    // another seat to take the trick and stays low on a trump lead; a singleton side Ace is led.
    struct Case {
        const char* name;
        int declarer;
        int profile;
        int trickNumber;
        std::vector<int> hand;
        std::vector<int> trick; // led by seat 0; empty: seat 1 leads
        int expectCard;
        int expectReason; // -1: any
    };
    const Case cases[] = {
        {"skilled partner-to-be leads the master trump", 2, 6, 1, {9, 29, 26, 27}, {}, 29, -1},
        {"skilled partner-to-be without the master trump leads by the partner-game lead",
         2,
         6,
         1,
         {9, 21, 8},
         {},
         8,
         10},
        {"unskilled seat leads its singleton side Ace", 2, 2, 1, {9, 29, 8}, {}, 8, 10},
        {"the declarer leads his singleton side Ace", 1, 6, 1, {9, 29, 8}, {}, 8, 10},
        {"skilled partner-to-be overtakes a trump lead with the master trump",
         2,
         6,
         1,
         {9, 29, 26},
         {12},
         29,
         -1},
        {"the declarer stays low on a trump lead", 1, 6, 1, {9, 29, 26}, {12}, 9, -1},
        {"a plain card the declarer cannot beat: his highest of the suit", 1, 6, 1,
         {26, 25, 9}, {32}, 26, -1},
        {"a plain card another seat cannot beat: its lowest", 2, 6, 1, {26, 25, 9}, {32}, 25, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAlertRecorder();
        SchafkopfTable table;
        table.Start(kWordMarriage, {{12, 32, 1}, c.hand, {3, 2}, {6, 5}}, c.trick.empty() ? 1 : 0,
                    c.declarer);
        SchafkopfComputerPlayer& g = table.game;
        g.trickNumber = static_cast<std::int16_t>(c.trickNumber);
        if (!c.trick.empty())
            LayTrick(g, 0, c.trick);
        g.seats[1].profile = static_cast<std::int16_t>(c.profile);
        g.SetSeatToAct(1);
        g.AnalysePartners(1);
        const Choice got = DryRun(g, 1, [&] { return g.PlayFirstTrickOpening(1); });
        EXPECT_EQ(got.card, c.expectCard);
        if (c.expectReason >= 0) {
            EXPECT_EQ(got.reason, c.expectReason);
        }
        EXPECT_TRUE(RecordedAlerts().empty());
    }
}

TEST(SchafkopfCallGamePlay, APlainSuitFollowGoesHighOnThePartnersTrickAndLowOrOverOnTheOthers) {
    // Gras called by seat 0; nobody trumped. The seat to move holds the Eichel 7 and the Eichel
    // Ten or Ace; the Eichel Ace is out unless the seat holds it.
    struct Case {
        const char* name;
        int leader;
        std::vector<int> trick;
        int mover;
        std::vector<int> hand;
        std::vector<int> partners;
        std::vector<int> opponents;
        int expectCard;
        int expectReason;
    };
    const Case cases[] = {
        {"the partner's King with an opponent behind: the Ten joins it",
         0,
         {30},
         1,
         {31, 25, 1},
         {0},
         {2, 3},
         31,
         1},
        {"last, an opponent's King: the low card",
         2,
         {30, 27, 26},
         1,
         {31, 25, 1},
         {3},
         {0, 2},
         25,
         9},
        {"last, an opponent's King and the master Ace: over it",
         2,
         {30, 27, 26},
         1,
         {32, 25, 1},
         {3},
         {0, 2},
         32,
         19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAlertRecorder();
        SchafkopfTable table;
        std::vector<std::vector<int>> hands(4);
        hands[c.mover] = c.hand;
        table.Start(1, hands, c.leader, 0);
        table.Call(kGras);
        SchafkopfComputerPlayer& g = table.game;
        g.declarer = -1;
        g.trickNumber = 2;
        LayTrick(g, c.leader, c.trick);
        ASSERT_EQ(g.seatToMove, c.mover);
        g.seats[c.mover].profile = 1;
        g.SetSeatToAct(c.mover);
        g.AnalysePartners(c.mover);
        SetMoverLists(g, c.partners, c.opponents);
        g.playForPartner = 0;
        const Choice got = DryRun(g, c.mover, [&] { return g.FollowPlainSuit(c.trick[0]); });
        EXPECT_EQ(got.card, c.expectCard);
        EXPECT_EQ(got.reason, c.expectReason);
        EXPECT_TRUE(RecordedAlerts().empty());
    }
}

TEST(SchafkopfCallGamePlay, FewTrumpsLeadTheRankClassTheCheapTrumpOrASideCard) {
    // Seat 1 leads in the German call, Gras called by seat 3.
    struct Case {
        const char* name;
        std::vector<int> hand;
        bool opponentsStrong;
        int expectCard;
        int expectReason;
    };
    const Case cases[] = {
        {"three trumps: the lowest Unter of the rank class", {9, 4, 20, 1, 2, 26}, false, 4, 27},
        {"opponents strong in trumps: nothing here", {9, 4, 20, 1, 2, 26}, true, 0, -1},
        {"two trumps, the top one far from master: the small trump",
         {9, 14, 32, 1, 2, 26},
         false,
         9,
         38},
        {"two trumps, the top one just below the master: the single Ace",
         {9, 21, 32, 1, 2, 18},
         false,
         32,
         10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAlertRecorder();
        SchafkopfTable table;
        table.Start(1, {{}, c.hand, {}, {}}, 1, 3);
        table.Call(kGras);
        SchafkopfComputerPlayer& g = table.game;
        g.declarer = -1;
        g.seats[1].profile = 6;
        g.seatToMove = 1;
        g.SetSeatToAct(1);
        g.AnalysePartners(1);
        const Choice got =
            DryRun(g, 1, [&] { return g.LeadFromFewTrumps(1, 5, c.opponentsStrong); });
        EXPECT_EQ(got.card, c.expectCard);
        if (c.expectReason >= 0) {
            EXPECT_EQ(got.reason, c.expectReason);
        }
        EXPECT_TRUE(RecordedAlerts().empty());
    }
}

TEST(SchafkopfCallGamePlay, TheLastSeatVoidInTheSuitTrumpsWithTheFullTrumpWhenTheLowOneWins) {
    // Trick 6 of 8, Gras called by seat 0 (the partner seat 2). Seat 3 led the Eichel King,
    // seats 0 and 1 followed low; seat 2, last and void in Eichel, holds the Herz Ace and the
    // Herz 7 and a Schellen card: any trump wins, so the one worth most goes.
    ResetAlertRecorder();
    SchafkopfTable table;
    table.Start(1, {{25, 2, 3}, {26, 6, 7}, {16, 9, 1}, {30, 17, 18}}, 3, 0);
    table.Call(kGras);
    SchafkopfComputerPlayer& g = table.game;
    g.declarer = -1;
    g.trickNumber = 6;
    LayTrick(g, 3, {30, 25, 26});
    g.seats[2].profile = 1;
    g.SetSeatToAct(2);
    g.AnalysePartners(2);
    SetMoverLists(g, {0}, {1, 3});
    const Choice got = DryRun(g, 2, [&] { return g.PlayVoidEndPhase(g.GetBestCardSoFar()); });
    EXPECT_EQ(got.card, 16);
    EXPECT_EQ(got.reason, 29);
    EXPECT_TRUE(RecordedAlerts().empty());
}

TEST(SchafkopfCallGamePlay, TrumpingForAStrongPartnerNeedsATrickToTake) {
    // Seat 1 follows a trump lead of seat 0 (an opponent) in trick 5; seat 3 is its partner.
    struct Case {
        const char* name;
        std::vector<int> hand;
        int led;
        bool trumpLeadOnly;
        int expectCard; // 0: no card
    };
    const Case cases[] = {
        {"no trump at all", {25, 26, 1}, 30, false, 0},
        {"only a trump lead counts and a plain suit was led", {9, 10, 1}, 30, true, 0},
        {"the led Eichel Ober cannot be beaten", {9, 10, 1}, 29, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAlertRecorder();
        SchafkopfTable table;
        table.Start(1, {{c.led}, c.hand, {}, {}}, 0, 0);
        table.Call(kGras);
        SchafkopfComputerPlayer& g = table.game;
        g.declarer = -1;
        g.trickNumber = 5;
        LayTrick(g, 0, {c.led});
        g.seats[1].profile = 11;
        g.SetSeatToAct(1);
        g.AnalysePartners(1);
        SetMoverLists(g, {3}, {0, 2});
        const Choice got =
            DryRun(g, 1, [&] { return g.TrumpForStrongPartner(1, c.led, c.trumpLeadOnly); });
        EXPECT_EQ(got.card, c.expectCard);
        EXPECT_TRUE(RecordedAlerts().empty());
    }
}

TEST(SchafkopfCallGamePlay, FollowingWithoutTheCalledSuitWatchesWhoTrumpedAndWhoCanWin) {
    // Parties known: seat 0 declares with seat 2 (Gras called); seat 1, last, defends with
    // seat 3. Seat 2 led an Eichel card.
    struct Case {
        const char* name;
        std::vector<int> trick; // seats 2, 3, 0
        std::vector<int> hand;  // seat 1
        int playForPartner;
        int expectCard;
        int expectReason;
    };
    const Case cases[] = {
        {"the declarer trumped: the low card", {27, 26, 13}, {31, 25, 1}, 0, 25, 9},
        {"the declarer trumped, playing for the partner: the Ten",
         {27, 26, 13},
         {31, 25, 1},
         1,
         31,
         1},
        {"nobody trumped and the Ace wins last: the Ace", {30, 26, 27}, {32, 25, 1}, 0, 32, 1},
        {"nobody trumped and the King cannot win: the low card",
         {31, 27, 26},
         {30, 25, 1},
         0,
         25,
         9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetAlertRecorder();
        SchafkopfTable table;
        table.Start(1, {{c.trick[2], 2}, c.hand, {c.trick[0], 3}, {c.trick[1], 6}}, 2, 0);
        table.Call(kGras);
        SchafkopfComputerPlayer& g = table.game;
        g.declarer = -1;
        const std::int16_t lists[5] = {0, 2, 1, 3, -1};
        for (int i = 0; i < 5; ++i)
            g.partyLists[i] = lists[i];
        g.seats[2].inDeclarerParty = 1;
        g.trickNumber = 2;
        LayTrick(g, 2, c.trick);
        g.seats[1].profile = 1;
        g.SetSeatToAct(1);
        g.AnalysePartners(1);
        SetMoverLists(g, {3}, {0, 2});
        g.playForPartner = static_cast<std::uint8_t>(c.playForPartner);
        g.contestTrick = 1;
        const Choice got =
            DryRun(g, 1, [&] { return g.FollowOpeningPhase(c.trick[0], g.GetBestCardSoFar()); });
        EXPECT_EQ(got.card, c.expectCard);
        EXPECT_EQ(got.reason, c.expectReason);
        EXPECT_TRUE(RecordedAlerts().empty());
    }
}

TEST(SchafkopfCallGamePlay, WithOneTrumpLeftAndThreeTricksToGoTheLeaderCashesASureWinner) {
    // Trick 6 of 8: seat 1 leads with the Eichel Ace (no Eichel card played), the Schellen 7
    // and the Herz 7; the parties are known and the opponents count as void in trumps, so no
    // trump is drawn.
    ResetAlertRecorder();
    SchafkopfTable table;
    table.Start(1, {{}, {32, 1, 9}, {}, {}}, 1, 0);
    table.Call(kGras);
    SchafkopfComputerPlayer& g = table.game;
    g.declarer = -1;
    const std::int16_t lists[5] = {0, 2, 1, 3, -1};
    for (int i = 0; i < 5; ++i)
        g.partyLists[i] = lists[i];
    g.seats[2].inDeclarerParty = 1;
    g.trickNumber = 6;
    g.seats[1].profile = 1;
    g.SetSeatToAct(1);
    g.AnalysePartners(1);
    SetMoverLists(g, {3}, {0, 2});
    g.seatEstimates[0].voidEstimate[kTrumpGroup] = 50;
    g.seatEstimates[2].voidEstimate[kTrumpGroup] = 50;
    const Choice got = DryRun(g, 1, [&] { return g.LeadCallGameEndPhase(); });
    EXPECT_EQ(got.card, 32);
    EXPECT_EQ(got.reason, 16);
    EXPECT_TRUE(RecordedAlerts().empty());
}

// --- whole deals ---

long DealsOfRun() {
    const char* text = std::getenv("SCHAFKOPF_SERIES_DEALS");
    const long deals = text ? std::atol(text) : 0;
    return deals > 0 ? deals : 400;
}

// A Call Game of the seat that lacks the Ace of a plain suit it holds, German call; -1 when the
// seat holds no such suit.
int CallableSuit(const std::vector<int>& hand, int trumpSuit) {
    for (int suit = 0; suit < 4; ++suit) {
        if (suit == trumpSuit)
            continue;
        bool plain = false;
        bool ace = false;
        for (int card : hand) {
            const int step = (card - 1) % 8 + 1;
            if ((card - 1) / 8 != suit || step == 4 || step == 5)
                continue;
            plain = true;
            ace = ace || step == 8;
        }
        if (plain && !ace)
            return suit;
    }
    return -1;
}

TEST(SchafkopfCallGamePlay, SeededCallGamesAndFirstTrickGamesPlayOnlyLegalCardsByTheRoutines) {
    const long deals = DealsOfRun();
    long cards = 0, fallbacks = 0, games = 0;
    const int profiles[] = {1, 6, 11, 27};
    for (long d = 0; d < deals; ++d) {
        playout::Setup setup;
        setup.seed = 5000u + static_cast<std::uint32_t>(d);
        setup.leader = static_cast<int>(d % 4);
        setup.declarer = static_cast<int>((d / 4) % 4);
        setup.shortDeck = d % 7 == 3;
        setup.trumpSuit = d % 5 == 4 ? 0 : 1;
        for (int s = 0; s < 4; ++s)
            setup.seats[s] = (d + s) % 9 == 0 ? playout::RandomLegal()
                                              : playout::Computer(profiles[(d + s) % 4]);
        const auto hands = playout::DealHands(setup.seed, setup.shortDeck);
        const int suit = CallableSuit(hands[setup.declarer], setup.trumpSuit);
        if (d % 6 == 5 || suit < 0) {
            setup.word = kWordMarriage;
        } else {
            setup.word = kWordNormal;
            setup.calledSuit = suit;
        }
        ResetAlertRecorder();
        const playout::Result r = playout::Play(setup);
        ASSERT_TRUE(r.complete) << (r.failures.empty() ? std::string("incomplete")
                                                       : r.failures.front());
        ASSERT_TRUE(RecordedAlerts().empty()) << "seed " << setup.seed;
        cards += r.partnerGameCards;
        fallbacks += r.partnerGameFallbacks;
        ++games;
    }
    std::printf("partner games %ld, their computer cards %ld, fall-back cards %ld (%.1f%%)\n",
                games, cards, fallbacks, cards ? 100.0 * fallbacks / cards : 0.0);
    ASSERT_GT(cards, 0);
    // The routines choose nearly every card; the last resort stays rare.
    EXPECT_LT(fallbacks * 10, cards);
}

} // namespace
