// The Skat player's Ten-and-Ace plays by the share of a suit still out, and the defender's
// Ace-Ten lead against Grand, on positions worked out by hand. Shares: a plain suit has 7
// cards; the cards out are 7 less those played less those the seat holds.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/ReasonCodes.h"
#include "games/skat/SkatCards.h"
#include "games/skat/SkatComputerPlayer.h"
#include "games/skat/SkatPosition.h"

namespace {

using namespace skat_positions;

const GameType kClubs{3, kWordSuit};
const GameType kGrand{4, kWordGrand};
const int kRatioReason = Reason(ReasonCode::ThrowOffTenOrAce);  // 26
const int kThrowOffReason = Reason(ReasonCode::ThrowOffPoints); // 25
const int kHighestReason = Reason(ReasonCode::Highest);

// The seat whose hand is given leads the trick in a Clubs game; seat 0 declares unless the
// mover is the declarer. Profile 22 is a strong seat, 10 a weak one.
struct Lead {
    const char* name;
    int mover;
    int profile;
    bool flag;
    const char* hand;
    const char* played; // cards of earlier tricks
    int trick;
    const char* expected; // "" : nothing played
    int reason;
    int voidSeat = -1; // an opponent of the mover with a void estimate for one group
    int voidGroup = 0;
    int voidEstimate = 0;
    const char* partnerShown = ""; // the card the mover's partner played to the first trick
};

std::vector<std::string> HandsFor(int mover, const std::string& hand) {
    std::vector<std::string> hands = {"D8", "S8", "H8"};
    hands[mover] = hand;
    return hands;
}

// Runs the position; the mover leads and its partner list is filled as before a real decision.
void Check(const Lead& k, const GameType& type = kClubs, int declarerSeat = 0) {
    Position pos(type, declarerSeat, HandsFor(k.mover, k.hand), k.mover, {}, k.trick, k.played);
    ASSERT_EQ(pos.mover, k.mover) << k.name;
    pos.p.seats[k.mover].profile = static_cast<std::int16_t>(k.profile);
    pos.p.AnalysePartners(k.mover);
    if (k.voidSeat >= 0)
        pos.p.seatEstimates[k.voidSeat].voidEstimate[k.voidGroup] =
            static_cast<std::int16_t>(k.voidEstimate);
    if (std::string(k.partnerShown).size() > 0)
        pos.p.tricks[0].cards[pos.p.moverPartners[0]] =
            static_cast<std::int16_t>(Card(k.partnerShown));
    const bool played = pos.p.LeadByOutRatio(k.mover, k.flag);
    const bool expectPlay = std::string(k.expected).size() > 0;
    EXPECT_EQ(played, expectPlay) << k.name;
    EXPECT_EQ(pos.Played(), expectPlay ? Card(k.expected) : 0) << k.name;
    if (expectPlay) {
        EXPECT_EQ(LastReason(pos.p, k.mover), k.reason) << k.name;
    }
}

} // namespace

TEST(SkatOutRatioLeadsTest, TheSuitLeastOutGivesItsTen) {
    const Lead cases[] = {
        // Diamonds 5/7 = 0.71, Hearts 4/7 = 0.57: the Heart Ten.
        {"the lower share of two Ten suits", 1, 10, false, "D10 D7 H10 H9 H8", "", 5, "H10",
         kRatioReason},
        // All Diamonds are gone: the Ten is thrown before any rating.
        {"a suit with no card out goes first", 1, 10, false, "D10 D7 H10 H9 H8", "DA DK DQ D9 D8",
         5, "D10", kThrowOffReason},
        // The declarer is taken for void in Diamonds: the Ten goes, or the Ace above it.
        {"an opponent void in the suit", 1, 10, false, "D10 D7 H10 H9 H8", "", 5, "D10",
         kThrowOffReason, 0, 0, 70},
        {"an opponent void: the Ace above the Ten", 1, 10, false, "D10 DA H10 H9 H8", "", 5, "DA",
         kThrowOffReason, 0, 0, 70},
        // An estimate of 60 lets step one pass; a strong seat quarters Diamonds to 0.18.
        {"a strong seat quarters a likely void suit", 1, 22, false, "D10 D7 H10 H9 H8", "", 5,
         "D10", kRatioReason, 0, 0, 60},
        {"a weak seat keeps the share", 1, 10, false, "D10 D7 H10 H9 H8", "", 5, "H10",
         kRatioReason, 0, 0, 60},
        // A lone Ten is worth 6/7/100 + 0.02 against the Diamonds' 4/7.
        {"a lone Ten is cashed", 1, 10, false, "S10 D10 D9 D8", "", 5, "S10", kRatioReason},
        // Diamond Ten over the master King with a third card: 3/7/100 + 0.04 beats Hearts' 1/7.
        {"a Ten over a master second card", 1, 10, false, "D10 DK D7 H10 H9", "DA HA HK HQ H8", 5,
         "D10", kRatioReason},
        // With two cards the same Ten keeps 4/7.
        {"two cards are no cash", 1, 10, false, "D10 DK H10 H9", "DA HA HK HQ H8", 5, "H10",
         kRatioReason},
        // Both Ten suits are out at 5/7: nothing below 0.6.
        {"every share too high", 1, 10, false, "D10 D7 H10 H7", "", 5, "", 0},
    };
    for (const Lead& k : cases)
        Check(k);
}

TEST(SkatOutRatioLeadsTest, AceTenSuitsByStrengthAndFlag) {
    const Lead cases[] = {
        // Hearts A 10 9 with King and Queen played: 2/7 = 0.29.
        {"strong: the Ace of an Ace-Ten suit", 1, 22, true, "HA H10 H9 D10 D7", "HK HQ", 5, "HA",
         kRatioReason},
        {"weak, flag: the Ten under the Ace", 1, 10, true, "HA H10 H9 D10 D7", "HK HQ", 5, "H10",
         kRatioReason},
        {"weak, no flag: the card under the Ten", 1, 10, false, "HA H10 H9 D10 D7", "HK HQ", 5,
         "H9", kRatioReason},
        {"no flag and no third card", 1, 10, false, "HA H10 D10 D7", "HK HQ", 5, "", 0},
        // Hearts 5/7 = 0.71 is capped at 0.59 for the Ten second; a strong seat wants 0.5.
        {"the cap lets a high share go", 1, 10, true, "HA H10 D7", "", 5, "H10", kRatioReason},
        {"strong above 0.5: the Ten, not the Ace", 1, 22, true, "HA H10 D7", "", 5, "H10",
         kRatioReason},
        // Spades A 9, 5/7 quartered: the Ace goes only when the declarer is taken for void.
        {"the Ace of an open suit", 1, 22, false, "SA S9 D7 H8", "", 5, "SA", kRatioReason, 0, 2,
         80},
        {"a suit not open keeps its Ace", 1, 22, false, "SA S9 D7 H8", "", 5, "", 0, 0, 2, 60},
    };
    for (const Lead& k : cases)
        Check(k);
}

TEST(SkatOutRatioLeadsTest, TheLastTriesLateDefenceAcesOnlyAndLongAceSuits) {
    const Lead cases[] = {
        // Diamonds A 7 with King and Queen played: 3/7 = 0.43; trick 7 leaves 4 tricks.
        {"late defence: the Ace", 1, 10, false, "DA D7 S7 H7", "DK DQ", 7, "DA", kRatioReason},
        {"too early for it", 1, 10, false, "DA D7 S7 H7", "DK DQ", 6, "", 0},
        {"the partner has shown the suit", 1, 10, false, "DA D7 S7 H7", "DK DQ", 7, "", 0, -1, 0, 0,
         "D9"},
        // Ten of eleven trumps played: one out, fewer than the 4 tricks left less 2.
        {"too few trumps out", 1, 10, false, "DA D7 S7 H7", "DK DQ CJ SJ HJ DJ CA C10 CK CQ C9 C8",
         7, "", 0},
        {"the declarer known void in trumps", 1, 10, false, "DA D7 S7 H7", "DK DQ", 7, "", 0, 0, 4,
         100},
        // The declarer holds Aces only for its two tricks: the Spade Ace at 2/7.
        {"a declarer with Aces only", 0, 22, false, "SA DA", "SK SQ S10 S9", 9, "SA", kRatioReason},
        {"a declarer with Aces only, both suits 6/7 out", 0, 22, false, "SA DA", "", 9, "", 0},
        {"a declarer with a card besides", 0, 22, false, "SA D7", "SK SQ S10 S9", 9, "", 0},
        // Hearts A 9 8 7: 3/7 = 0.43; the declarer does not sit after seat 1.
        {"flag: a long Ace suit", 1, 10, true, "HA H9 H8 H7 D7", "", 5, "HA", kRatioReason},
        {"no flag: kept", 1, 10, false, "HA H9 H8 H7 D7", "", 5, "", 0},
        {"three cards are too short", 1, 10, true, "HA H9 H8 D7", "HK", 5, "", 0},
        // Seat 2 plays before the declarer: five cards wanted.
        {"before the declarer four are too short", 2, 10, true, "HA H9 H8 H7 D7", "", 5, "", 0},
        {"before the declarer five", 2, 10, true, "HA HK H9 H8 H7 D7", "", 5, "HA", kRatioReason},
        // Seat 2 holds the last trump: its party is strong in trumps, the long suit stays.
        {"before the declarer with the party strong in trumps", 2, 10, true, "HA HK H9 H8 H7 CJ",
         "SJ HJ DJ CA C10 CK CQ C9 C8 C7", 5, "", 0},
    };
    for (const Lead& k : cases)
        Check(k);
}

TEST(SkatOutRatioLeadsTest, ThrowingOffATenOrAceIsTheRatioLeadWithTheFlag) {
    // Seat 1, void in Spades, discards on the declarer's Spade lead.
    Position pos(kClubs, 0, {"S7 D8", "HA H10 H9 D10 D7", "S8 H8"}, 0, {"S7"}, 5, "HK HQ");
    pos.p.seats[1].profile = 10;
    pos.p.AnalysePartners(1);
    ASSERT_TRUE(pos.p.ThrowOffTenOrAce(1));
    EXPECT_EQ(pos.Played(), Card("H10"));
    EXPECT_EQ(LastReason(pos.p, 1), kRatioReason);
}

TEST(SkatOutRatioLeadsTest, TheAceTenLeadAgainstGrand) {
    struct Case {
        const char* name;
        GameType type;
        int mover; // the declarer is seat 0
        const char* hand;
        const char* played;
        const char* expected;
    };
    const GameType diamonds{0, kWordSuit};
    const Case cases[] = {
        {"the first Ace-Ten suit", kGrand, 2, "HA H10 H9 DA D10 D7", "", "DA"},
        {"four Diamonds played: the next suit", kGrand, 2, "HA H10 H9 DA D10 D7", "DK DQ D9 D8",
         "HA"},
        {"three played is still early", kGrand, 2, "HA H10 H9 DA D10 D7", "DK DQ D9", "DA"},
        {"the trump suit is left out", diamonds, 2, "HA H10 DA D10 D7", "", "HA"},
        {"four cards with the Ace", kGrand, 2, "SA S9 S8 S7 H7", "", "SA"},
        {"four cards with the Ten, the Ace gone", kGrand, 2, "S10 S9 S8 S7 H7", "SA", "S10"},
        {"four cards with the Ten, the Ace out", kGrand, 2, "S10 S9 S8 S7 H7", "", ""},
        {"three cards with the Ace", kGrand, 2, "SA S9 S8 H7", "", ""},
        {"nothing to lead", kGrand, 2, "DA D7 H10 H9", "", ""},
        {"the declarer does not sit next", kGrand, 1, "HA H10 H9 DA D10 D7", "", ""},
    };
    for (const Case& k : cases) {
        std::vector<std::string> hands = {"C7", "C8", "C9"};
        hands[k.mover] = k.hand;
        Position pos(k.type, 0, hands, k.mover, {}, 4, k.played);
        const bool expectPlay = std::string(k.expected).size() > 0;
        EXPECT_EQ(pos.p.LeadAceTenAgainstGrand(k.mover), expectPlay) << k.name;
        EXPECT_EQ(pos.Played(), expectPlay ? Card(k.expected) : 0) << k.name;
        if (expectPlay) {
            EXPECT_EQ(LastReason(pos.p, k.mover), kHighestReason) << k.name;
        }
    }
}

TEST(SkatOutRatioLeadsTest, ASeatThatMayNotPlayGetsNothing) {
    Position pos(kGrand, 0, {"C7 S8", "DA D10 D7", "HA H10 H7"}, 1, {"DA"});
    ASSERT_EQ(pos.mover, 2);
    const SkatComputerPlayer before = pos.p;
    // Seat 1 has played, seat 0 is not to move, 3 and -1 are no seats.
    for (int seat : {1, 0, 3, -1}) {
        EXPECT_FALSE(pos.p.LeadByOutRatio(seat, true)) << seat;
        EXPECT_FALSE(pos.p.LeadAceTenAgainstGrand(seat)) << seat;
        EXPECT_EQ(std::memcmp(pos.p.trickCards, before.trickCards, sizeof before.trickCards), 0);
        for (int s = 0; s < 3; ++s)
            EXPECT_EQ(std::memcmp(pos.p.seats[s].hand, before.seats[s].hand, kHandPlaces), 0);
    }
}
