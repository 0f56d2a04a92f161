// The Skat computer declarer in suit games and Grand, on positions worked out by hand: the
// trump lead, the leads of a side suit, the follows, the play of a seat that cannot follow,
// and the trump decisions of the last tricks. Clubs are trumps unless a case says otherwise;
// the seats play at code 30 (profile 27, a strong player).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ReasonCodes.h"
#include "games/skat/SkatCards.h"
#include "games/skat/SkatComputerPlayer.h"
#include "games/skat/SkatPosition.h"
#include "games/skat/SkatReasonCodes.h"

namespace {

using namespace skat_positions;

const GameType kClubs{3, kWordSuit};
const GameType kGrand{4, kWordGrand};

// A position with every seat at code 30.
struct Strong : Position {
    Strong(GameType type, int declarerSeat, const std::vector<std::string>& hands, int lead,
           const std::vector<std::string>& onTrick, int trick = 5,
           const std::string& playedBefore = "")
        : Position(type, declarerSeat, hands, lead, onTrick, trick, playedBefore) {
        for (int seat = 0; seat < 3; ++seat)
            p.seats[seat].profile = 27;
        // As the card play prepares the seat to move.
        p.PrepareSeat(mover);
        p.BuildGroupEvaluation(p.seats[mover], type.trumpSuit, type.word, mover, true);
        p.AnalysePartners(mover);
    }
    int Reason() { return LastReason(p, mover); }
};

bool IsClubsTrump(int card) {
    return RankStepOf(card) == kCodeJackStep || SuitOf(card) == 3;
}

} // namespace

TEST(SkatChainDeclarer, OnLeadInTrickOneWithThreeJacksAndFourClubsTheDeclarerLeadsATrump) {
    Strong pos(kClubs, 0,
               {"CJ SJ HJ CA C10 CK C9 SA S7 H8", "DJ CQ C8 SK SQ S9 HA H10 HK D7",
                "C7 S10 S8 HQ H9 H7 DA D10 DK DQ"},
               0, {}, 1);
    ASSERT_TRUE(pos.p.PlaySuitGameAsDeclarer(0));
    EXPECT_TRUE(IsClubsTrump(pos.Played())) << pos.Played();
}

TEST(SkatChainDeclarer, WithOneTrumpOutAgainstTenTheDeclarerLeadsATrump) {
    // Only the Club Seven is out: whether the party draws or not, one trump out against ten
    // held is led at.
    Strong pos(kClubs, 0,
               {"CJ SJ HJ DJ CA C10 CK CQ C9 C8", "C7 SA SK SQ S9 HA H10 HK D7 D8",
                "S10 S8 S7 HQ H9 H7 DA D10 DK DQ"},
               0, {}, 2);
    int out = -1;
    bool draw = false;
    ASSERT_TRUE(pos.p.DecideTrumpLead(0, &out, &draw));
    // C7 sits in seat 1's hand: one trump is out.
    EXPECT_EQ(out, 1);
    EXPECT_TRUE(IsClubsTrump(pos.Played()));
}

TEST(SkatChainDeclarer, TrumpsShownOutReadsTheLastTrumpTrickTheSeatLed) {
    struct Case {
        const char* name;
        std::vector<std::vector<const char*>> tricks; // cards by seat; seat 0 leads each
        bool expected;
    };
    const Case cases[] = {
        {"no trick led", {}, false},
        {"both others discarded", {{"CJ", "S7", "H7"}}, true},
        {"one other followed", {{"CJ", "C7", "H7"}}, false},
        {"a side-suit lead does not count", {{"SA", "S7", "S8"}}, false},
        {"the later trump trick decides", {{"CJ", "S7", "H7"}, {"C9", "C7", "H8"}}, false},
        {"the earlier trump trick is read past a side lead", {{"CJ", "S9", "H9"}, {"SA", "S7", "S8"}}, true},
    };
    for (const Case& k : cases) {
        Strong pos(kClubs, 0,
                   {"SJ HJ CA C10 D7", "C8 SK HA D8 D9", "S10 HQ DA D10 DK"}, 0, {},
                   static_cast<int>(k.tricks.size()) + 1);
        int t = 0;
        for (const auto& trick : k.tricks) {
            pos.p.tricks[t].leader = 0;
            for (int seat = 0; seat < 3; ++seat)
                pos.p.tricks[t].cards[seat] = static_cast<std::int16_t>(Card(trick[seat]));
            ++t;
        }
        EXPECT_EQ(pos.p.WereTrumpsShownOut(0), k.expected) << k.name;
    }
}

TEST(SkatChainDeclarer, GrandDeclarerRichInPointsWithoutJacksLeadsTheLikelyWinnerFirst) {
    // Four Aces and a Ten count 54 with an empty skat: slot 119 leads before anything else.
    // (At code 30 the Skat rule declines for a declarer on a fresh deal; a weaker declarer
    // hands it to the engine's rule, which plays.)
    const std::vector<std::string> rich = {"CA C10 CK CQ C9 C8 SA HA DA D7",
                                           "CJ SJ C7 S10 SK SQ S9 H10 HK HQ",
                                           "HJ DJ S8 S7 H9 H8 H7 D10 DK DQ"};
    Strong expected(kGrand, 0, rich, 0, {}, 1);
    expected.p.seats[0].profile = 12;
    ASSERT_TRUE(expected.p.PlayMostLikelyWinner(0, true));
    Strong pos(kGrand, 0, rich, 0, {}, 1);
    pos.p.seats[0].profile = 12;
    ASSERT_TRUE(pos.p.LeadGrandAsDeclarer(0));
    EXPECT_EQ(pos.Played(), expected.Played());
    EXPECT_EQ(pos.Reason(), expected.Reason());
}

TEST(SkatChainDeclarer, LeadLongSuitInGrandLeadsAboveTheFirstChangeOfTheOutCount) {
    struct Case {
        const char* name;
        const char* declarer;
        const char* expected;
        int reason;
    };
    // Spades without the Ace: the walk down S10 K Q meets the first change at the card below
    // the Queen (the Nine is out above the Eight), so the Queen goes; with the Nine held no
    // count changes and a low Spade goes.
    const Case cases[] = {
        {"change below the Queen", "S10 SK SQ S8 HA H10 HK DA D10 DK", "SQ",
         Reason(ReasonCode::PointLead)},
        {"no change", "S10 SK SQ S9 HA H10 HK DA D10 DK", "S9", Reason(ReasonCode::Lowest)},
    };
    for (const Case& k : cases) {
        std::string rest = std::string(k.declarer) == cases[0].declarer ? "S9" : "S8";
        Strong pos(kGrand, 0,
                   {k.declarer, "CJ SJ HJ DJ SA S7 " + rest + " H9 H8 H7",
                    "CA C10 CK CQ C9 C8 C7 HQ D9 D8"},
                   0, {}, 2);
        ASSERT_TRUE(pos.p.LeadLongSuitInGrand(0)) << k.name;
        EXPECT_EQ(pos.Played(), Card(k.expected)) << k.name;
        EXPECT_EQ(pos.Reason(), k.reason) << k.name;
    }
}

TEST(SkatChainDeclarer, LeadBestPointSuitCashesAWinningSuitOfThreeOrWithOneFreeTrick) {
    struct Case {
        const char* name;
        const char* declarer;
        int freeTricks;
        bool plays;
    };
    // Spades are headed by the Ace: three sure Spades lead at once; a lone sure Spade only
    // with one free trick.
    const Case cases[] = {
        {"three sure tricks", "SA S10 SK CJ SJ HJ DJ CA C10 CK", 0, true},
        {"one sure trick, one free trick", "SA S9 H7 CJ SJ HJ DJ CA C10 CK", 1, true},
        {"one sure trick, no free trick", "SA S9 H7 CJ SJ HJ DJ CA C10 CK", 0, false},
    };
    for (const Case& k : cases) {
        Strong pos(kClubs, 0,
                   {k.declarer, "SQ S8 S7 HA H10 HK HQ H9 D7 D8",
                    "C9 C8 C7 CQ H8 DA D10 DK DQ D9"},
                   0, {}, 3);
        EXPECT_EQ(pos.p.LeadBestPointSuit(0, k.freeTricks), k.plays) << k.name;
        if (k.plays) {
            EXPECT_EQ(pos.Played(), Card("SA")) << k.name;
            EXPECT_EQ(pos.Reason(), Reason(ReasonCode::Highest)) << k.name;
        }
    }
}

TEST(SkatChainDeclarer, OnATrumpedTrickTheDeclarerFollowsWithItsLowestCard) {
    // Seat 1 leads the Spade Ace, seat 2 ruffs with the Club Seven: the declarer keeps its
    // Ten and King.
    Strong pos(kClubs, 0,
               {"S10 SK S7 CJ HA DA D7", "SA S9 HK HQ D8 D9 D10", "C7 H7 H8 H9 DK DQ C8"}, 1,
               {"SA", "C7"});
    ASSERT_TRUE(pos.p.FollowAsDeclarer(0, Card("C7")));
    EXPECT_EQ(pos.Played(), Card("S7"));
}

TEST(SkatChainDeclarer, PlayCheapestWinnerTakesWithTheCardThatDoesTheJob) {
    struct Case {
        const char* name;
        std::vector<std::string> hands; // the declarer is seat 0
        int lead;
        std::vector<std::string> onTrick;
        int position;
        const char* expected; // nullptr: declines
    };
    const Case cases[] = {
        // Third place with two Spades: the King over the Nine, the Ace and Ten being out.
        {"two cards, the higher not master", {"SK S7 CJ HA DA", "S9 SA D7 D8 HK", "S8 S10 SQ DK DQ"},
         1, {"S9", "S8"}, 3, "SK"},
        // The lowest card above the King is the Ten, master behind the seat's own Ace: the
        // Ace goes.
        {"a master winner plays the top", {"SA S10 SQ CJ HA", "S9 S8 S7 D7 D8", "SK DK DQ D9 H7"},
         2, {"SK"}, 2, "SA"},
        // Last to play: the Queen is enough.
        {"the last seat takes cheaply", {"SQ SA S8 CJ HA", "S9 SK D7 D8 H7", "S7 S10 DK DQ D9"},
         1, {"S9", "S7"}, 3, "SQ"},
        // Second place before an opponent: the Queen and King both fear only the Ten: the
        // King goes, the Ace not.
        {"second place walks up the equal cards",
         {"SQ SK SA CJ HA", "S10 S8 D7 D8 H7", "S9 S7 DK DQ D9"}, 2, {"S9"}, 2, "SK"},
        {"nothing above the card", {"S7 S8 CJ HA DA", "S9 SQ D7 D8 H7", "SA SK S10 DK DQ"}, 2,
         {"SA"}, 2, nullptr},
    };
    for (const Case& k : cases) {
        Strong pos(kClubs, 0, k.hands, k.lead, k.onTrick);
        const int best = pos.p.GetBestCardSoFar();
        const bool played = pos.p.PlayCheapestWinner(0, best, k.position);
        EXPECT_EQ(played, k.expected != nullptr) << k.name;
        if (k.expected) {
            EXPECT_EQ(pos.Played(), Card(k.expected)) << k.name;
            EXPECT_EQ(pos.Reason(), Reason(ReasonCode::TakeTrick)) << k.name;
        }
    }
}

TEST(SkatChainDeclarer, LastToPlayAndOvertrumpedBeyondReachTheDeclarerThrowsOff) {
    // Seat 1 leads a Spade, seat 2 ruffs with the Club Jack: the declarer's small trumps
    // cannot beat it, so it gives a side card, not a trump.
    Strong pos(kClubs, 0,
               {"C7 C8 H7 HK D8", "S7 SK H9 D9 DK", "CJ H8 HQ DQ D7"}, 1, {"S7", "CJ"}, 6);
    ASSERT_TRUE(pos.p.PlayVoidAsDeclarer(0, Card("CJ")));
    EXPECT_FALSE(IsClubsTrump(pos.Played())) << pos.Played();
}

TEST(SkatChainDeclarer, WithoutTrumpsAndVoidTheDeclarerThrowsTheLowestOfItsHighestGroup) {
    // The declarer holds three Hearts and no trump.
    Strong pos(kClubs, 0, {"HQ H7 HK", "S7 SK C9", "SA S8 CQ"}, 1, {"S7", "SA"}, 8);
    ASSERT_TRUE(pos.p.PlayVoidAsDeclarer(0, Card("SA")));
    EXPECT_EQ(pos.Played(), Card("H7"));
}

TEST(SkatChainDeclarer, RuffWithTrumpAceNeedsTheTopJacksAndALongTrumpSuit) {
    struct Case {
        const char* name;
        const char* declarer;
        bool plays;
    };
    // Seat 1 leads the Spade Ace in trick 2; the declarer is void in Spades.
    const Case cases[] = {
        {"both top Jacks and six trumps", "CJ SJ CA C10 CK CQ H7 H8 D7", true},
        {"five trumps, none played", "CJ SJ CA C10 CK H7 H8 D7 D8", false},
        {"the Heart Jack instead of the Spade Jack", "CJ HJ CA C10 CK CQ H7 H8 D7", false},
    };
    for (const Case& k : cases) {
        Strong pos(kClubs, 0, {k.declarer, "SA S7 S8 D9 D10 DK HA H10 HK", "S9 S10 SK SQ DA DQ HQ H9 C7"},
                   1, {"SA", "S9"}, 2);
        EXPECT_EQ(pos.p.RuffWithTrumpAce(0, Card("SA")), k.plays) << k.name;
        if (k.plays) {
            EXPECT_EQ(pos.Played(), Card("CA")) << k.name;
            EXPECT_EQ(pos.Reason(), Reason(ReasonCode::TrumpToWin)) << k.name;
        }
    }
}

TEST(SkatChainDeclarer, SingletonDiscardsKeepTheirConditions) {
    // Void in Spades; the seat holds a lone Ten of Hearts and two Diamonds.
    {
        Strong pos(kClubs, 0, {"H10 D7 D8 CJ", "S7 SK HA D9", "SA S8 HK DK"}, 1, {"S7", "SA"}, 7);
        ASSERT_TRUE(pos.p.DiscardSingletonTen(0));
        EXPECT_EQ(pos.Played(), Card("H10"));
    }
    {
        // The Heart Ace is gone: the lone Ten is master, it stays.
        Strong pos(kClubs, 0, {"H10 D7 D8 CJ", "S7 SK H7 D9", "SA S8 HK DK"}, 1, {"S7", "SA"}, 7,
                   "HA H8 H9");
        EXPECT_FALSE(pos.p.DiscardSingletonTen(0));
    }
}

TEST(SkatChainDeclarer, WithTwoCardsAndATrumpFollowedTheLastTrumpGoesLow) {
    // Two cards left, trumps led by seat 1, the declarer holds one trump and a side card: a
    // seat with one trump following in trumps plays it.
    Strong pos(kClubs, 0, {"C8 H7", "CJ D7", "C9 D8"}, 1, {"CJ", "C9"}, 9);
    ASSERT_TRUE(pos.p.PlayTrumpSecondOrThird(0, Card("CJ"), true));
    EXPECT_EQ(pos.Played(), Card("C8"));
}

TEST(SkatChainDeclarer, TakeTrickWithPointsSmearsOrGivesTheLowestTrump) {
    struct Case {
        const char* name;
        bool flag;
        const char* expected;
        int reason;
    };
    // Two cards left, seat 1 leads a Spade, seat 2 discards; the declarer is void in Spades
    // and holds the Club Seven and the Heart Seven. Far too few points lie on the table to
    // take the rest.
    const Case cases[] = {
        {"flag clear: the side card", false, "H7", Reason(ReasonCode::LowestPoints)},
        {"flag set: the lowest trump", true, "C7", Reason(ReasonCode::PointLead)},
    };
    for (const Case& k : cases) {
        Strong pos(kClubs, 0, {"C7 H7", "S7 D7", "D8 H8"}, 1, {"S7", "D8"}, 9);
        ASSERT_TRUE(pos.p.TakeTrickWithPoints(0, Card("S7"), k.flag)) << k.name;
        EXPECT_EQ(pos.Played(), Card(k.expected)) << k.name;
        EXPECT_EQ(pos.Reason(), k.reason) << k.name;
    }
}

TEST(SkatChainDeclarer, LeadTrumpAsDeclarerPicksTheDrawingTrump) {
    struct Case {
        const char* name;
        const char* declarer;
        bool master;
        const char* expected; // nullptr: declines
        int reason;
    };
    // The defenders hold the other Jacks and Clubs.
    const Case cases[] = {
        // Two Jacks: the lower one draws.
        {"two Jacks", "SJ DJ CA C9 C8 H7 H8", false, "DJ", Reason(SkatReason::LowestJack)},
        // One Jack under the Club Jack: neither the Ace (three Jacks out above it) nor the
        // Ten stands better than the Spade Jack, so the Jack goes.
        {"the Jack over the Ace and Ten", "SJ CA C10 C9 C8 H7 H8", false, "SJ",
         Reason(ReasonCode::PointLead)},
        // Taken as master, the Spade Jack and the Ace stand two apart: nothing is led.
        {"master flag, top trumps far apart", "SJ CA C10 C9 C8 H7 H8", true, nullptr, 0},
    };
    for (const Case& k : cases) {
        const std::string jacks = std::string(k.declarer).find("DJ") != std::string::npos
                                      ? "CJ HJ"
                                      : "CJ HJ DJ";
        Strong pos(kClubs, 0, {k.declarer, jacks + " CK H9 H10", "CQ C7 HA HK D7 D8"}, 0, {}, 2);
        const bool played = pos.p.LeadTrumpAsDeclarer(0, k.master);
        EXPECT_EQ(played, k.expected != nullptr) << k.name;
        if (k.expected) {
            EXPECT_EQ(pos.Played(), Card(k.expected)) << k.name;
            EXPECT_EQ(pos.Reason(), k.reason) << k.name;
        }
    }
}

TEST(SkatChainDeclarer, LastWithTheLedSuitsAceAndTenTheDeclarerTakesWithTheAce) {
    // Seven trumps against four out: the declarer takes; last on a low Spade trick with the
    // Ace and the Ten of Spades it plays the Ace.
    Strong pos(kClubs, 0,
               {"SA S10 S9 CJ SJ HJ DJ CA C10 CK", "S7 CQ H7 H8 H9 HA H10 D7 D8 D9",
                "S8 C9 HK HQ DA D10 DK DQ C8 C7"},
               1, {"S7", "S8"}, 2);
    ASSERT_TRUE(pos.p.FollowAsDeclarer(0, Card("S8")));
    EXPECT_EQ(pos.Played(), Card("SA"));
    EXPECT_EQ(pos.Reason(), Reason(ReasonCode::Highest));
}

TEST(SkatChainDeclarer, DiscardLowSingletonLeavesAShortSuitByItsLowCard) {
    struct Case {
        const char* name;
        const char* declarer;
        const char* expected; // nullptr: declines
    };
    const Case cases[] = {
        {"Ace and a low card, the Ten out", "DA D7 CJ SJ", "D7"},
        {"two small cards", "D10 D7 CJ SJ", "D7"},
        {"three cards are no short suit", "DK DQ D9 CJ", nullptr},
    };
    for (const Case& k : cases) {
        Strong pos(kClubs, 0, {k.declarer, "HJ C7 S7 S8", "DJ C8 S9 H7"}, 0, {}, 7);
        const bool played = pos.p.DiscardLowSingleton(0, 1);
        EXPECT_EQ(played, k.expected != nullptr) << k.name;
        if (k.expected) {
            EXPECT_EQ(pos.Played(), Card(k.expected)) << k.name;
        }
    }
}

TEST(SkatChainDeclarer, TheLastTrumpDecisionsInSecondAndThirdPlace) {
    struct Case {
        const char* name;
        std::vector<std::string> hands; // the declarer is seat 0, void in Spades
        int lead;
        std::vector<std::string> onTrick;
        const char* expected; // nullptr: declines
    };
    const Case cases[] = {
        // Second place, no sure trump trick (the Club Jack is out): the lone trump goes on
        // the Spade unless the other card is a master Ace.
        {"second, the side card is not master", {"C7 H7", "CJ HA", "S7 D7"}, 2, {"S7"}, "C7"},
        {"second, the side card is a master Ace", {"C7 HA", "CJ H7", "S7 D7"}, 2, {"S7"},
         nullptr},
        // Third place with the master Jack and a trump still out, nothing on the trick: the
        // Jack takes the last trick anyway, so the side card goes now.
        {"third, a sure trump keeps for later", {"CJ H7", "S7 D7", "S8 C9"}, 1, {"S7", "S8"},
         "H7"},
    };
    for (const Case& k : cases) {
        Strong pos(kClubs, 0, k.hands, k.lead, k.onTrick, 9);
        const bool played = pos.p.PlayTrumpSecondOrThird(0, pos.p.GetBestCardSoFar(), false);
        EXPECT_EQ(played, k.expected != nullptr) << k.name;
        if (k.expected) {
            EXPECT_EQ(pos.Played(), Card(k.expected)) << k.name;
        }
    }
}

TEST(SkatChainDeclarer, TakeTrickWithPointsTakesWhenTheTrickOutweighsThePointsStillOut) {
    // 95 points are booked, the declarer's two cards count 2 and the trick holds the Spade Ace
    // and Ten (21): at most 2 points are still out, so the Club Jack takes.
    Strong pos(kClubs, 0, {"CJ H7", "SA D7", "S10 D8"}, 1, {"SA", "S10"}, 9);
    pos.p.cardPoints[0] = 60;
    pos.p.cardPoints[1] = 20;
    pos.p.cardPoints[2] = 15;
    ASSERT_TRUE(pos.p.TakeTrickWithPoints(0, Card("SA"), false));
    EXPECT_EQ(pos.Played(), Card("CJ"));
}

TEST(SkatChainDeclarer, AVoidDeclarerWithTrumpsAloneStillPlaysOne) {
    // The last trick: the declarer cannot follow and holds one trump. A trump worth 10 or more
    // is one the trump play keeps back, and there is no side card to give.
    struct Case {
        const char* name;
        GameType type;
        int declarer;
        std::vector<std::string> hands;
        int lead;
        std::vector<std::string> onTrick;
        const char* played;
        const char* expected;
    };
    const Case cases[] = {
        {"second, the trump Ten on a Diamond", {2, kWordSuit}, 1, {"D7", "S10", "DK"}, 0, {"D7"},
         "C9 CA SA DJ SQ S7 S8 SJ SK CQ CK S9 CJ D9 HJ H7 HA H9 H8 H10 HQ C8 D8 HK DA D10 DQ",
         "S10"},
        {"second, the trump Ace on a Spade", {1, kWordSuit}, 0, {"HA", "CK", "S9"}, 2, {"S9"},
         "H8 H9 DJ D8 D9 DA H7 SJ H10 C7 C10 CA HQ DQ HK SK SA S7 CJ C8 HJ D7 S10 D10 SQ DK S8",
         "HA"},
        {"last, overtrumped in Grand", {4, kWordGrand}, 0, {"SJ", "CQ", "CJ"}, 1, {"CQ", "CJ"},
         "DK DA D7 HA H7 H8 CA C7 C9 H10 DJ H9 D10 DQ HJ C10 C8 CK HK D9 HQ SA S9 SQ S7 S10 SK",
         "SJ"},
    };
    for (const Case& k : cases) {
        Strong pos(k.type, k.declarer, k.hands, k.lead, k.onTrick, 10, k.played);
        EXPECT_TRUE(pos.p.PlaySuitGameEndAsDeclarer(k.declarer)) << k.name;
        EXPECT_EQ(pos.Played(), Card(k.expected)) << k.name;
    }
}

TEST(SkatChainDeclarer, ANearlySureSideTrickNeedsTwoFreeTricksTwoTrumpsAndACloseSecondCard) {
    // Spades: the Ace is a sure trick; the King has only the Ten above it, the Nine three.
    struct Case {
        const char* name;
        const char* declarerHand;
        int freeTricks;
        bool expected;
    };
    const Case cases[] = {
        {"Ace and King, two free tricks", "CJ C7 SA SK H7", 2, true},
        {"three free tricks", "CJ C7 SA SK H7", 3, false},
        {"one free trick", "CJ C7 SA SK H7", 1, false},
        {"one trump", "CJ H8 SA SK H7", 2, false},
        {"Ace and Nine", "CJ C7 SA S9 H7", 2, false},
    };
    for (const Case& k : cases) {
        Strong pos(kClubs, 0, {k.declarerHand, "C8 S10 SQ HA D7", "C9 S8 HK D8 D9"}, 0, {}, 6);
        EXPECT_EQ(pos.p.HasNearlySureSideTrick(0, k.freeTricks), k.expected) << k.name;
    }
}

TEST(SkatChainDeclarer, ThreeTrumpsUnderOneHigherCardOut) {
    // Trick 6: the declarer holds the Spade and Heart Jacks and the Club Seven, the Club Jack
    // is out. Against two trumps out the party draws: the Heart Jack is no cheaper than the
    // Spade Jack, so the top trump goes. Against three it does not draw: only two out would
    // send a second trump, so a low trump goes.
    struct Case {
        const char* name;
        const char* seat2;
        const char* played;
        int out;
        bool draw;
        const char* expected;
        int reason; // -2: any
    };
    const char* rest = "DJ CA C10 CK CQ S10 SK SQ H10 HK HQ DA D10 DK DQ D9";
    const Case cases[] = {
        {"two out", "S9 H8 H9 D7 D8", "C9", 2, true, "SJ", Reason(ReasonCode::Highest)},
        {"three out", "C9 S9 H8 H9 D7", "D8", 3, false, "C7", -2},
    };
    for (const Case& k : cases) {
        Strong pos(kClubs, 0, {"SJ HJ C7 SA HA", "CJ C8 S7 S8 H7", k.seat2}, 0, {}, 6,
                   std::string(rest) + " " + k.played);
        int out = -1;
        bool draw = !k.draw;
        ASSERT_TRUE(pos.p.DecideTrumpLead(0, &out, &draw)) << k.name;
        EXPECT_EQ(out, k.out) << k.name;
        EXPECT_EQ(draw, k.draw) << k.name;
        EXPECT_EQ(pos.Played(), Card(k.expected)) << k.name;
        if (k.reason != -2) {
            EXPECT_EQ(pos.Reason(), k.reason) << k.name;
        }
    }
}

TEST(SkatChainDeclarer, DrawingWithOneJackAgainstThreeTrumpsTheJackGoesBeforeTheSeven) {
    // Trick 6: four trumps against the other three Jacks draw. With one Jack and three out
    // the declarer's trump lead decides: the Ace and Ten stand no better than the Spade Jack,
    // so the Jack goes, not the cheap Seven a lone trump out would send.
    Strong pos(kClubs, 0, {"SJ CA C10 C7 HA", "CJ HJ S7 S8 H7", "DJ S9 H8 H9 D7"}, 0, {}, 6,
               "CK CQ C9 C8 SA S10 SK SQ H10 HK HQ DA D10 DK DQ D9 D8");
    int out = -1;
    bool draw = false;
    ASSERT_TRUE(pos.p.DecideTrumpLead(0, &out, &draw));
    EXPECT_EQ(out, 3);
    EXPECT_TRUE(draw);
    EXPECT_EQ(pos.Played(), Card("SJ"));
    EXPECT_EQ(pos.Reason(), Reason(ReasonCode::PointLead));
}
