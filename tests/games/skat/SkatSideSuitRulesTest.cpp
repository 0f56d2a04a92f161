// The Skat side-suit rules on positions worked out by hand: the lead most likely to go
// through, the defender's high side card and its side-suit chain, and what the declarer has
// shown of its side suits. The other seats are known to the mover only by the void estimates
// each case gives (100 known void, 0 may hold); their hands stay empty.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ReasonCodes.h"
#include "games/skat/SkatCards.h"
#include "games/skat/SkatComputerPlayer.h"
#include "games/skat/SkatPosition.h"

namespace {

using namespace skat_positions;

const GameType kClubs{3, kWordSuit};
const GameType kClubsHand{3, kWordSuit | kWordHand};
const GameType kGrand{4, kWordGrand};
constexpr int kTrumps = 4;

// The mover leads with the given hand at the trick number; the evaluation and the parties are
// made as the card play makes them before a rule runs.
struct Lead {
    Position pos;

    Lead(GameType type, int declarerSeat, int mover, const std::string& hand,
         const std::string& played, int trick, const std::vector<Estimate>& estimates,
         int profile = 22)
        : pos(type, declarerSeat, MoverHand(mover, hand), mover, {}, trick, played) {
        SkatComputerPlayer& p = pos.p;
        PrepareMoverByEstimates(p, type, mover, profile, estimates);
    }
    // The declarer's cards of completed tricks 1, 2, ... (the other seats play nothing).
    void DeclarerPlayed(const std::vector<std::string>& cards) {
        for (std::size_t t = 0; t < cards.size(); ++t)
            pos.p.tricks[t].cards[pos.p.declarer] =
                static_cast<std::int16_t>(Card(cards[t].c_str()));
    }
};

int CardOrNone(const char* name) {
    return name[0] == '-' ? 0 : Card(name);
}

} // namespace

TEST(SkatSideSuitRulesTest, TheDeclarersSideCardsAreCountedFromCompletedTricksOnly) {
    struct Case {
        const char* name;
        GameType type;
        int declarerSeat;
        int trick;
        std::vector<std::string> declarerCards; // tricks 1 .. trick (the last one is running)
        std::vector<Estimate> estimates;
        int shown, voids, cards, mask;
    };
    const Case cases[] = {
        // Jacks and Clubs are trumps; Diamonds on the running trick do not count; the
        // declarer's void in Clubs is no side-suit void.
        {"Clubs",
         kClubs,
         0,
         6,
         {"CJ", "HA", "C7", "H7", "S8", "D7"},
         {{0, 0, 100}, {0, 3, 100}, {0, 1, 99}},
         2,
         1,
         3,
         (1 << 2) | (1 << 4)},
        // In Grand every suit is a side suit and only the Jacks are trumps.
        {"Grand",
         kGrand,
         1,
         5,
         {"SA", "S10", "DJ", "CK", "HQ"},
         {{1, 2, 100}, {0, 1, 100}},
         2,
         1,
         3,
         (1 << 4) | (1 << 6)},
        {"nothing shown yet", kClubs, 2, 1, {"HA"}, {}, 0, 0, 0, 0},
    };
    for (const Case& k : cases) {
        Lead lead(k.type, k.declarerSeat, k.declarerSeat, "", "", k.trick, k.estimates);
        lead.DeclarerPlayed(k.declarerCards);
        // Another seat's side cards in the same tricks never count.
        const int other = (k.declarerSeat + 1) % 3;
        for (int t = 0; t < k.trick - 1; ++t)
            lead.pos.p.tricks[t].cards[other] = static_cast<std::int16_t>(Card("D8"));
        int shown = -1, voids = -1, cards = -1, mask = -1;
        lead.pos.p.CountDeclarerSideCards(&shown, &voids, &cards, &mask);
        EXPECT_EQ(shown, k.shown) << k.name;
        EXPECT_EQ(voids, k.voids) << k.name;
        EXPECT_EQ(cards, k.cards) << k.name;
        EXPECT_EQ(mask, k.mask) << k.name;
    }

    Lead none(kClubs, 0, 0, "", "", 4, {{0, 0, 100}});
    none.DeclarerPlayed({"HA", "S7", "D7"});
    none.pos.p.declarer = -1;
    int shown = -1, voids = -1, cards = -1, mask = -1;
    none.pos.p.CountDeclarerSideCards(&shown, &voids, &cards, &mask);
    EXPECT_EQ(shown + voids + cards + mask, 0) << "no declarer, nothing shown";
}

TEST(SkatSideSuitRulesTest, TheLeadMostLikelyToGoThroughIsRatedByCardsOutAndFollowers) {
    struct Case {
        const char* name;
        GameType type;
        int declarerSeat;
        int mover;
        const char* hand;
        const char* played;
        int trick;
        bool defensive;
        std::vector<Estimate> estimates;
        int profile;
        const char* expected; // "-": nothing played
    };
    // Hearts: the mover holds Ace and King with Ten, Queen, 9 and 8 gone, so one card (the 7)
    // is out and the Ace is master. Seat 2 defends with the declarer (seat 0) next, seat 1 has
    // its partner next.
    const char* out1 = "H10 HQ H9 H8";
    const Case cases[] = {
        // Three seats may hold Hearts (n 3, less the mover 2): 1 out <= 2 goes through;
        // 1 / 2 x 3 / 2 = 0.75 passes 0.6.
        {"master suit goes through", kClubs, 0, 2, "HA HK", out1, 5, false, {}, 22, "HA"},
        // Defensively, with nobody void, the partner must be able to ruff (or 3 be out).
        {"defensive, partner cannot ruff", kClubs, 0, 2, "HA HK", out1, 5, true, {}, 22, "-"},
        // Partner void in Hearts, holding trumps: n 2 less 1, 1 / 2 x 3 = 1.5.
        {"defensive, partner ruffs",
         kClubs,
         0,
         2,
         "HA HK",
         out1,
         5,
         true,
         {{1, 1, 80}, {1, kTrumps, 0}},
         22,
         "HA"},
        // The partner's void must pass 65 for this seat's style (a profile of 22).
        {"defensive, partner just past the bound",
         kClubs,
         0,
         2,
         "HA HK",
         out1,
         5,
         true,
         {{1, 1, 66}, {1, kTrumps, 0}},
         22,
         "HA"},
        {"defensive, partner void but short of trumps",
         kClubs,
         0,
         2,
         "HA HK",
         out1,
         5,
         true,
         {{1, 1, 80}, {1, kTrumps, 50}},
         22,
         "-"},
        // The declarer is void in Hearts: a void is seen, n is taken as 3 (2 after the
        // lowering), and one card out goes through only from trick 6 for a defender.
        {"void seen, trick 5", kClubs, 0, 2, "HA HK", out1, 5, false, {{0, 1, 100}}, 22, "-"},
        {"void seen, trick 6", kClubs, 0, 2, "HA HK", out1, 6, false, {{0, 1, 100}}, 22, "HA"},
        {"void seen, trick 6, declarer",
         kClubs,
         2,
         2,
         "HA HK",
         out1,
         6,
         false,
         {{0, 1, 100}},
         22,
         "-"},
        // Nothing out: 0, plus 2.0 for a singleton.
        {"singleton with nothing out",
         kClubs,
         0,
         2,
         "HA",
         "H10 HQ H9 H8 H7 HK",
         5,
         false,
         {},
         22,
         "HA"},
        {"doubleton with nothing out",
         kClubs,
         0,
         2,
         "HA HK",
         "H10 HQ H9 H8 H7",
         5,
         false,
         {},
         22,
         "-"},
        // Spades (singleton, nothing out: 2.0) beat Hearts (0.75), though Hearts come first.
        {"the best rating wins",
         kClubs,
         0,
         2,
         "HA HK SA",
         "H10 HQ H9 H8 S10 SK SQ S9 S8 S7",
         5,
         false,
         {},
         22,
         "SA"},
        // Not master: rated 5 out / 200 when the declarer is likely void (not below 70); the
        // low card goes.
        {"not master, declarer likely void",
         kClubs,
         0,
         2,
         "HK H7",
         "",
         5,
         false,
         {{0, 1, 80}},
         22,
         "H7"},
        {"not master, declarer may follow",
         kClubs,
         0,
         2,
         "HK H7",
         "",
         5,
         false,
         {{0, 1, 50}},
         22,
         "-"},
        {"not master, defensive", kClubs, 0, 2, "HK H7", "", 5, true, {{0, 1, 80}}, 22, "-"},
        // A profile of no style never passes: the best rating below 1.0 is played, and a
        // rating of 1.0 or more is not.
        {"no style, 0.75", kClubs, 0, 2, "HA HK", out1, 5, false, {}, 20, "HA"},
        {"no style, singleton 2.0",
         kClubs,
         0,
         2,
         "HA",
         "H10 HQ H9 H8 H7 HK",
         5,
         false,
         {},
         20,
         "-"},
        // The partner plays next: the defender's Ace is not led in a suit game; in Grand it is.
        {"partner next, suit game", kClubs, 0, 1, "HA HK", out1, 5, false, {}, 22, "-"},
        {"partner next, Grand", kGrand, 0, 1, "HA HK", out1, 5, false, {}, 22, "HA"},
        // A strong declarer with K Q 7 and two out leads the Queen when fewer cards out stand
        // above it (Ace and 8 out: 1 above the Queen, 2 above the 7).
        {"declarer, second card",
         kClubs,
         2,
         2,
         "HK HQ H7",
         "H10 H9",
         5,
         false,
         {{0, 1, 80}},
         22,
         "HQ"},
        {"declarer, second card no better",
         kClubs,
         2,
         2,
         "HK HQ H7",
         "H9 H8",
         5,
         false,
         {{0, 1, 80}},
         22,
         "H7"},
        {"weak declarer, low card",
         kClubs,
         2,
         2,
         "HK HQ H7",
         "H10 H9",
         5,
         false,
         {{0, 1, 80}},
         12,
         "H7"},
        // Three out with three seats holding: not through. A strong seat stops; a weaker one
        // asks the engine's rule, which rates 3 / 2 x 3 / 3 + 0.5 and leads the Ace.
        {"nothing rated, strong", kClubs, 0, 2, "HA HK", "H10 H9", 5, false, {}, 22, "-"},
        {"nothing rated, weaker", kClubs, 0, 2, "HA HK", "H10 H9", 5, false, {}, 12, "HA"},
    };
    for (const Case& k : cases) {
        Lead lead(k.type, k.declarerSeat, k.mover, k.hand, k.played, k.trick, k.estimates,
                  k.profile);
        const bool played = lead.pos.p.PlayMostLikelyWinner(k.mover, k.defensive);
        const int expected = CardOrNone(k.expected);
        EXPECT_EQ(played, expected != 0) << k.name;
        EXPECT_EQ(lead.pos.Played(), expected) << k.name;
        if (expected != 0) {
            EXPECT_EQ(LastReason(lead.pos.p, k.mover), Reason(ReasonCode::LikelyWinner)) << k.name;
        }
    }
}

TEST(SkatSideSuitRulesTest, ADefenderWhoseDeclarerShowedTwoSideSuitsKeepsItsLead) {
    struct Case {
        const char* name;
        GameType type;
        const char* hand;
        const char* played;
        std::vector<std::string> declarerCards;
        const char* expected;
    };
    // Seat 2 defends against seat 0; Hearts go through as in the main case (0.75).
    const char* out1 = "H10 HQ H9 H8";
    const std::vector<std::string> four{"D7", "D8", "S7", "S8"};
    const std::vector<std::string> three{"D7", "D8", "S7", "CJ"};
    const std::vector<std::string> oneSuit{"D7", "D8", "DK", "DQ"};
    const Case cases[] = {
        {"two suits, four cards", kClubs, "HA HK", out1, four, "-"},
        {"two suits, four cards, Hand game", kClubsHand, "HA HK", out1, four, "HA"},
        {"two suits, three cards", kClubs, "HA HK", out1, three, "HA"},
        // With three Hearts in the hand three shown cards are enough.
        {"two suits, three cards, three held", kClubs, "HA HK H7", "H10 HQ H9", three, "-"},
        {"one suit, four cards", kClubs, "HA HK", out1, oneSuit, "HA"},
    };
    for (const Case& k : cases) {
        Lead lead(k.type, 0, 2, k.hand, k.played, 5, {});
        lead.DeclarerPlayed(k.declarerCards);
        lead.pos.p.PlayMostLikelyWinner(2, false);
        EXPECT_EQ(lead.pos.Played(), CardOrNone(k.expected)) << k.name;
    }
}

TEST(SkatSideSuitRulesTest, ADefenderThrowsTheTopOfASuitByItsSteps) {
    struct Case {
        const char* name;
        int declarerSeat; // -1: no declarer set
        const char* hand;
        const char* played;
        int trick;
        std::vector<Estimate> estimates;
        const char* expected;
        ReasonCode reason;
    };
    const ReasonCode high = ReasonCode::Highest;
    const ReasonCode engine = ReasonCode::HighestCandidate;
    // Seat 2 moves in a Clubs game; estimates are the declarer's (seat 0) unless no declarer.
    const Case cases[] = {
        // Step 1: Ace or Ten on top while the declarer is likely out of the suit (>= 40).
        {"Ace on top", 0, "D7 DK HA H7", "", 5, {{0, 1, 50}}, "HA", high},
        {"Ten on top", 0, "D7 D10 H7", "DA", 5, {{0, 0, 60}}, "D10", high},
        // Otherwise the engine's rule: it throws the top of the suit without sure tricks.
        {"declarer may follow: engine's rule", 0, "D7 DK HA H7", "", 5, {{0, 1, 30}}, "DK", engine},
        {"declarer: engine's rule",
         2,
         "D7 DK HA H7",
         "",
         5,
         {{0, 1, 50}, {1, 1, 50}},
         "DK",
         engine},
        {"no declarer: engine's rule", -1, "D7 DK HA H7", "", 5, {{0, 1, 50}}, "DK", engine},
        // Step 2 from trick 8: Kings before Queens, each only where the declarer is likely
        // out (the engine's rule would throw the King).
        {"end game, Queen", 0, "DQ HK H7", "", 8, {{0, 0, 50}}, "DQ", high},
        {"end game, King first", 0, "DQ HK H7", "", 8, {{0, 0, 50}, {0, 1, 50}}, "HK", high},
        // Step 2 with exactly one free trick: 4 tricks left, 3 trumps, no sure side trick.
        {"one free trick", 0, "DQ HK CJ SJ HJ", "", 7, {{0, 0, 50}}, "DQ", high},
        {"two free tricks", 0, "DQ HK CJ SJ HJ", "", 6, {{0, 0, 50}}, "HK", engine},
        // Step 3 with no free trick: the top of a suit the declarer is known void in (its
        // cards are sure); the engine's rule would throw the Queen of Spades.
        {"no free trick, known void", 0, "D7 DK SQ CJ SJ", "", 7, {{0, 0, 100}}, "DK", high},
    };
    for (const Case& k : cases) {
        Lead lead(kClubs, k.declarerSeat < 0 ? 0 : k.declarerSeat, 2, k.hand, k.played, k.trick,
                  k.estimates);
        if (k.declarerSeat < 0)
            lead.pos.p.declarer = -1;
        const bool played = lead.pos.p.ChooseSideSuitCard(2, false);
        EXPECT_TRUE(played) << k.name;
        EXPECT_EQ(lead.pos.Played(), Card(k.expected)) << k.name;
        EXPECT_EQ(LastReason(lead.pos.p, 2), Reason(k.reason)) << k.name;
    }
}

TEST(SkatSideSuitRulesTest, TheDefendersSideSuitChainThrowsThenSmearsThenGivesPoints) {
    struct Case {
        const char* name;
        const char* hand;
        const char* played;
        std::vector<Estimate> estimates;
        const char* expected;
        ReasonCode reason;
    };
    // Seat 2 defends against seat 0 in a Clubs game at trick 5.
    const Case cases[] = {
        {"a high side card first", "D7 DK HA H7", "", {{0, 1, 50}}, "HA", ReasonCode::Highest},
        // Hearts A 10 and Spades K Q (Ace and Ten gone) are all sure: nothing to throw. The
        // Ten goes under the Ace.
        {"smear the Ten", "HA H10 SK SQ", "SA S10", {}, "H10", ReasonCode::SecondHighest},
        // Without an Ace there is nothing to smear: points down from the King.
        {"points from the King",
         "SK SQ DK DQ",
         "SA S10 DA D10",
         {},
         "DK",
         ReasonCode::PointsFromKing},
    };
    for (const Case& k : cases) {
        Lead lead(kClubs, 0, 2, k.hand, k.played, 5, k.estimates);
        EXPECT_TRUE(lead.pos.p.PlayHighSideCard(2)) << k.name;
        EXPECT_EQ(lead.pos.Played(), Card(k.expected)) << k.name;
        EXPECT_EQ(LastReason(lead.pos.p, 2), Reason(k.reason)) << k.name;
    }
}

TEST(SkatSideSuitRulesTest, ASeatOutsideTheTablePlaysNothing) {
    for (int seat : {-1, 3}) {
        Lead lead(kClubs, 0, 2, "HA H10 SK SQ", "SA S10", 5, {});
        SkatComputerPlayer& p = lead.pos.p;
        EXPECT_FALSE(p.PlayMostLikelyWinner(seat, false)) << seat;
        EXPECT_FALSE(p.ChooseSideSuitCard(seat, false)) << seat;
        EXPECT_FALSE(p.PlayHighSideCard(seat)) << seat;
        EXPECT_EQ(p.seats[2].groupCount[1] + p.seats[2].groupCount[2], 4) << seat;
        EXPECT_EQ(lead.pos.Played(), 0) << seat;
    }
}
