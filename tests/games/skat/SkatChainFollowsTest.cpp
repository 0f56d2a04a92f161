// The Skat defenders' follows and discards on hand-built positions (Clubs trumps unless
// named; seat 2 moves last unless named). Expected cards follow from the rules of Skat and
// the rule text, worked out by hand.
#include <gtest/gtest.h>

#include <string>

#include "games/skat/SkatPosition.h"
#include "games/skat/SkatReasonCodes.h"

namespace {

using skat_positions::Card;
using skat_positions::LastReason;
using skat_positions::Position;

const GameType kClubs{3, kWordSuit};
const GameType kGrand{4, kWordGrand};

// The seat to move as the card play prepares it before a choice: its evaluation and the
// partner analysis.
void Ready(Position& pos) {
    SkatComputerPlayer& p = pos.p;
    p.BuildGroupEvaluation(p.seats[pos.mover], p.gameType.trumpSuit, p.gameType.word, pos.mover,
                           true);
    p.AnalysePartners(pos.mover);
}

int Step(int card) {
    return (card - 1) % 8 + 1;
}

// The three positions a defender meets most: nothing but a discard, a smear on the partner's
// trick, and an over-ruff of the declarer.
TEST(SkatChainFollows, VoidDefenderDiscardsSmearsAndOverRuffs) {
    {
        // The declarer draws trumps with the Club Jack and the partner follows with a trump;
        // the seat has no trump: it keeps its Heart Ten and throws a small card.
        Position pos(kClubs, 0,
                     {"CJ SJ HJ CA C10 CK HA DA D10 DK", "DJ C9 C8 C7 CQ SA S10 HK HQ H9",
                      "H10 S7 S8 S9 SQ SK D7 D8 D9 DQ"},
                     0, {"CJ", "C7"}, 1);
        Ready(pos);
        ASSERT_TRUE(pos.p.PlayWhenVoid(2));
        EXPECT_NE(pos.Played(), Card("H10"));
        EXPECT_LT(Step(pos.Played()), kCodeJackStep);
        int left = 0; // one card, not two, leaves the hand
        for (std::uint8_t c : pos.p.seats[2].hand)
            left += IsCardCode(c) ? 1 : 0;
        EXPECT_EQ(left, 9);
    }
    {
        // The partner's Diamond Ace holds the trick: the bare Heart Ten goes on it.
        Position pos(kClubs, 1,
                     {"DA D10 DK DQ D9 SA S10 HK HQ H9", "CJ SJ HJ DJ CA C10 CK HA D7 D8",
                      "H10 S7 S8 S9 SQ SK C7 C8 C9 CQ"},
                     0, {"DA", "D7"}, 2);
        Ready(pos);
        ASSERT_TRUE(pos.p.PlayWhenVoid(2));
        EXPECT_EQ(pos.Played(), Card("H10"));
    }
    {
        // The declarer ruffs the partner's Spade Ace with the Club 9: the King over-ruffs.
        Position pos(kClubs, 1,
                     {"SA S10 SK SQ S9 S8 S7 H9 H8 H7", "CJ SJ HJ DJ CA C10 C9 C8 CQ DA",
                      "CK C7 HA H10 HK HQ D7 D8 D9 DQ"},
                     0, {"SA", "C9"}, 2);
        Ready(pos);
        ASSERT_TRUE(pos.p.PlayWhenVoid(2));
        EXPECT_EQ(pos.Played(), Card("CK"));
    }
}

// On a trick the declarer holds with next to no points, the last defender does not spend a
// Jack on it.
TEST(SkatChainFollows, LastDefenderKeepsHighTrumpsOffAPoorTrick) {
    Position pos(kClubs, 0,
                 {"CJ SJ C10 CA CK S8 HA DA D10 DK", "DJ C9 C8 SK SQ S9 S7 H9 H7 SA",
                  "HJ C7 H10 HK HQ H8 D7 D8 D9 DQ"},
                 0, {"S8", "S7"}, 3);
    Ready(pos);
    ASSERT_TRUE(pos.p.PlayWhenVoid(2));
    EXPECT_NE(pos.Played(), Card("HJ"));
}

// The declarer has ruffed the partner's lead: the defender following suit gives its highest
// card when the partner analysis plays for the partner, else its lowest.
TEST(SkatChainFollows, FollowOnADeclarerRuffByThePartnerAnalysis) {
    for (int forPartner : {1, 0}) {
        Position pos(kClubs, 1,
                     {"SA SK SQ H9 H8 H7 D7 D8 D9 DQ", "CJ SJ HJ DJ CA C10 C9 C8 CQ DA",
                      "S10 S7 CK C7 HA H10 HK HQ DK D10"},
                     0, {"SA", "C9"}, 2);
        Ready(pos);
        pos.p.playForPartner = static_cast<std::uint8_t>(forPartner);
        ASSERT_TRUE(pos.p.FollowAsDefender(2, Card("SA"), Card("C9")));
        EXPECT_EQ(pos.Played(), Card(forPartner ? "S10" : "S7")) << forPartner;
        EXPECT_EQ(LastReason(pos.p, 2),
                  Reason(forPartner ? ReasonCode::Highest : ReasonCode::Lowest));
    }
}

// Against Grand, a defender with one Jack, second after the declarer's side-suit lead it
// cannot follow, spends the Jack only with more than 3 points on the trick.
TEST(SkatChainFollows, GrandDefenderSpendsItsOnlyJackOnlyForPoints) {
    struct Row {
        const char* lead;
        bool jack;
    };
    for (const Row& row : {Row{"SK", true}, Row{"S7", false}}) {
        Position pos(kGrand, 0,
                     {"CJ SJ DJ SA SK S7 CA C10 CK CQ", "HJ HA H10 HK HQ DA D10 DK DQ D9",
                      "S10 SQ S9 S8 C9 C8 C7 H9 H8 H7"},
                     0, {row.lead}, 6);
        Ready(pos);
        pos.p.playForPartner = 0;
        ASSERT_TRUE(pos.p.PlayWhenVoid(1)) << row.lead;
        EXPECT_EQ(pos.Played() == Card("HJ"), row.jack) << row.lead;
    }
}

// The discard ladder: a small card of a bare suit first, then under a guarded Ten, then under
// an Ace, the limits rising from the 9 through the Queen to the King.
TEST(SkatChainFollows, DiscardLadderOrder) {
    struct Row {
        const char* hand;
        const char* expected;
        const char* why;
    };
    const Row rows[] = {
        {"S10 S9 S8 HA H9 H8 D8 D7 DQ DK", "D7", "a bare suit's small card goes first"},
        {"S10 S9 S8 HA H9 H8 HQ", "S8", "then under a Ten (three cards, its Ace out)"},
        {"SA S9 S8 HA HQ HK", "S8", "then under an Ace up to the 9"},
        {"SA SQ SK HA HK", "SQ", "under an Ace up to the Queen before the King"},
        {"SA SK HA HQ", "HQ", "an Ace doubleton only at the end, the Queen before the King"},
    };
    for (const Row& row : rows) {
        Position pos(kClubs, 0, {"CJ SJ HJ DJ CA C10 CK CQ C9 C8", "C7 D9", row.hand}, 0,
                     {"C8", "C7"}, 6);
        Ready(pos);
        pos.p.seats[2].profile = 2; // no strong player's extras
        ASSERT_TRUE(pos.p.DiscardToVoidSuit(2)) << row.why;
        EXPECT_EQ(pos.Played(), Card(row.expected)) << row.why;
    }
}

// Following with the Ace of a suit whose Ten is still out: the Ace when fewer cards of the
// suit are out than the seat's place, a low card once the defenders' points (with 11 per Ace
// held) pass 59.
TEST(SkatChainFollows, FollowWithPointsByOutCountAndPartyPoints) {
    struct Row {
        int partnerPoints;
        const char* expected;
        int reason;
    };
    const Row rows[] = {
        {0, "HA", Reason(ReasonCode::Highest)},  // 4 + 11 points: the Ace takes
        {44, "HA", Reason(ReasonCode::Highest)}, // 48 + 11 = 59 is not above 59
        {45, "H9", Reason(ReasonCode::Lowest)},  // 49 + 11 passes 59: low
    };
    for (const Row& row : rows) {
        Position pos(kClubs, 0,
                     {"CJ SJ HK H10 CA C10 DA D10 SA S10", "H7 DJ HJ C9 C8 DK DQ SK SQ S9",
                      "HA H9 S7 S8 D7 D8 C7 CQ CK D9"},
                     0, {"HK", "H7"}, 4, "HQ H8");
        Ready(pos);
        pos.p.cardPoints[1] = static_cast<std::int16_t>(row.partnerPoints);
        ASSERT_TRUE(pos.p.FollowWithPoints(2, 3, 1, Card("HK"))) << row.partnerPoints;
        EXPECT_EQ(pos.Played(), Card(row.expected)) << row.partnerPoints;
        EXPECT_EQ(LastReason(pos.p, 2), row.reason) << row.partnerPoints;
    }
}

// The discard from a long suit guarding a Ten: only a defender, only where an opponent is
// likely short in the suit, and a card below the limit.
TEST(SkatChainFollows, DiscardFromTenSuitOverride) {
    struct Row {
        int seat;
        int estimate;
        bool plays;
    };
    for (const Row& row : {Row{2, 60, true}, Row{2, 0, false}}) {
        Position pos(kClubs, 0,
                     {"CJ SJ HJ DJ CA C10 CK CQ C9 SA", "C7 HA H10 HK DA D10 DK H7 SK SQ",
                      "S10 S9 S8 S7 HQ H9 H8 DQ D9 D8"},
                     0, {"C9", "C7"}, 3);
        Ready(pos);
        pos.p.seatEstimates[0].voidEstimate[2] = static_cast<std::int16_t>(row.estimate);
        pos.p.seatEstimates[1].voidEstimate[2] = static_cast<std::int16_t>(row.estimate);
        EXPECT_EQ(pos.p.DiscardByLine(row.seat, 3), row.plays) << row.estimate;
        if (row.plays) {
            EXPECT_EQ(pos.Played(), Card("S7"));
            EXPECT_EQ(LastReason(pos.p, 2), Reason(ReasonCode::LowestCandidate));
        } else {
            EXPECT_EQ(pos.Played(), 0);
        }
    }
    // The declarer never discards by this rule.
    Position pos(kClubs, 2,
                 {"CJ SJ HJ DJ CA C10 CK CQ C9 C8", "C7 HA H10 HK DA D10 DK SA SK SQ",
                  "S10 S9 S8 S7 HQ H9 H8 DQ D9 D8"},
                 0, {"C8", "C7"}, 3);
    Ready(pos);
    pos.p.seatEstimates[0].voidEstimate[2] = 60;
    EXPECT_FALSE(pos.p.DiscardByLine(2, 3));
}

} // namespace

namespace {

// Low singletons go, the lowest rank first; a singleton Ten or Ace stays.
TEST(SkatChainFollows, DiscardLowSingletons) {
    struct Row {
        const char* hand;
        const char* expected; // nullptr: no card
    };
    const Row rows[] = {{"SK HQ D7 D8", "HQ"}, {"S10 HK D7 D8", "HK"}, {"SA H10 D7 D8", nullptr}};
    for (const Row& row : rows) {
        Position pos(kClubs, 0, {"CJ SJ HJ DJ CA C10 CK CQ C9 C8", "C7 D9", row.hand}, 0,
                     {"C8", "C7"}, 6);
        Ready(pos);
        EXPECT_EQ(pos.p.DiscardLowSingletons(2), row.expected != nullptr) << row.hand;
        EXPECT_EQ(pos.Played(), row.expected ? Card(row.expected) : 0) << row.hand;
        if (row.expected) {
            EXPECT_EQ(LastReason(pos.p, 2), Reason(ReasonCode::LowestCandidate)) << row.hand;
        }
    }
}

} // namespace

// A defender last on the trick, void in the led suit and left with trumps alone, still plays
// one: its lowest when the declarer's trump is out of reach, its trump Ace on the last trick.
TEST(SkatChainFollows, LastDefenderWithTrumpsAloneStillPlaysOne) {
    const GameType hearts{1, kWordSuit};
    {
        // The partner led the Diamond King, the declarer ruffed with the Heart Jack.
        Position pos(hearts, 2, {"DJ H9 H10 HQ", "DK DQ C7 SQ", "HJ CJ H7 CK"}, 1, {"DK", "HJ"},
                     7, "CA HA CQ SA S9 S7 S10 S8 SJ C9 HK C10 DA D7 D9 D8 SK D10");
        Ready(pos);
        EXPECT_TRUE(pos.p.PlayVoidInEndGame(0, Card("HJ")));
        EXPECT_EQ(pos.Played(), Card("H9"));
    }
    {
        Position pos(hearts, 0, {"H9", "HA", "S8"}, 2, {"S8", "H9"}, 10,
                     "SA H10 SK DA D9 D7 D10 D8 DK DQ S10 HQ SQ DJ C7 CA C9 C8 CK C10 CQ H7 HJ "
                     "CJ H8 HK SJ");
        Ready(pos);
        EXPECT_TRUE(pos.p.PlayVoidInEndGame(1, Card("H9")));
        EXPECT_EQ(pos.Played(), Card("HA"));
    }
}

namespace {

// Against Grand, third behind the declarer's lead with two cards of the suit: the lower card
// when it beats the trick while the top card stays master, but only with an Ace of another
// suit in hand; without one, the top card takes.
TEST(SkatChainFollows, GrandThirdKeepsItsMasterOnlyWithAnAce) {
    struct Row {
        const char* otherSuits;
        const char* expected;
        int reason;
    };
    const Row rows[] = {
        {"HA H9 H8 H7 C7 DQ", "SQ", Reason(ReasonCode::SecondHighest)},
        {"HK H9 H8 H7 C7 DQ", "S10", Reason(ReasonCode::Highest)},
    };
    for (const Row& row : rows) {
        const std::string mover = std::string("DJ S10 SQ ") + row.otherSuits;
        const std::string partner = row.otherSuits[1] == 'A' ? "HJ S7 SK H10 HK HQ C9 C8 CQ"
                                                             : "HJ S7 SK H10 HA HQ C9 C8 CQ";
        Position pos(kGrand, 0, {"CJ SJ S8 CA C10 CK DA D10 DK", partner, mover}, 0,
                     {"S8", "S7"}, 2, "SA S9 D7");
        Ready(pos);
        ASSERT_TRUE(pos.p.FollowAgainstGrand(2)) << row.otherSuits;
        EXPECT_EQ(pos.Played(), Card(row.expected)) << row.otherSuits;
        EXPECT_EQ(LastReason(pos.p, 2), row.reason) << row.otherSuits;
    }
}

// The lowest Jack over the declarer's top Jack: third with two trumps and the Diamond Jack,
// when the partner put the trump Ten on the declarer's Spade Jack (a bid of 18, so the high
// bid's reading does not apply); a small trump of the partner's leaves it.
TEST(SkatChainFollows, TrumpHighIfTwoLeftOnThePartnersTen) {
    const GameType hearts{1, kWordSuit};
    for (const char* mate : {"H10", "H8"}) {
        Position pos(hearts, 0,
                     {"SJ CJ HA HK HQ CA C10 DA D10 DK", "H10 H8 H7 SA S10 SK C7 C8 C9 CQ",
                      "DJ H9 SQ S9 S8 S7 CK DQ D9 D8"},
                     0, {"SJ", mate}, 1);
        Ready(pos);
        pos.p.bidValue = 18;
        const bool ten = std::string(mate) == "H10";
        EXPECT_EQ(pos.p.TrumpHighIfTwoLeft(2, Card("SJ")), ten) << mate;
        EXPECT_EQ(pos.Played(), ten ? Card("DJ") : 0) << mate;
        if (ten) {
            EXPECT_EQ(LastReason(pos.p, 2), Reason(SkatReason::LowestJack));
        }
    }
}

// The Diamond Jack goes on the declarer's second top Jack once the declarer has led the other
// one: either of the Spade and Club Jacks on the trick.
TEST(SkatChainFollows, TrumpIfShownOutOnEitherTopJack) {
    const GameType hearts{1, kWordSuit};
    struct Row {
        const char* earlier;
        const char* now;
    };
    for (const Row& row : {Row{"SJ", "CJ"}, Row{"CJ", "SJ"}}) {
        const std::string declarer = std::string(row.now) + " HA H10 HK CA C10 CK DA D10";
        Position pos(hearts, 0,
                     {declarer, "DJ H8 SA S10 SK SQ C7 C8 C9", "HJ HQ H9 S9 CQ DK DQ D9 D8"}, 0,
                     {row.now}, 2, std::string(row.earlier) + " S8 H7");
        pos.p.tricks[0].leader = 0;
        pos.p.tricks[0].cards[0] = static_cast<std::int16_t>(Card(row.earlier));
        pos.p.tricks[0].cards[1] = static_cast<std::int16_t>(Card("S8"));
        pos.p.tricks[0].cards[2] = static_cast<std::int16_t>(Card("H7"));
        Ready(pos);
        ASSERT_TRUE(pos.p.TrumpIfShownOut(1, Card(row.now))) << row.now;
        EXPECT_EQ(pos.Played(), Card("DJ")) << row.now;
        EXPECT_EQ(LastReason(pos.p, 1), Reason(SkatReason::LowestJack)) << row.now;
    }
}

// Against Grand, last behind the partner's Jack on the declarer's side-suit lead: a seat that
// is no strong player keeps its Ace and gives the small card, whatever the suit's prospects.
TEST(SkatChainFollows, GrandLastKeepsItsAceUnderThePartnersJack) {
    Position pos(kGrand, 0,
                 {"CJ SJ SK S8 S10 CA C10 CK DA D10", "DJ HJ H10 HK HQ C9 C8 CQ D9 D8",
                  "SA S7 HA H9 H8 H7 C7 DQ D7 DK"},
                 0, {"SK", "DJ"}, 1);
    Ready(pos);
    pos.p.seats[2].profile = 2; // no strong player
    pos.p.playForPartner = 0;
    pos.p.contestTrick = 0;
    ASSERT_TRUE(pos.p.FollowAgainstGrand(2));
    EXPECT_EQ(pos.Played(), Card("S7"));
}

} // namespace
