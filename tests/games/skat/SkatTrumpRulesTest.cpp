// The Skat player's trump rules on positions worked out by hand: the card points a party still
// needs, the role class of trumps, the red Jack lead, the trump suit played by value, and the
// touching trump that replaces a losing one on its way to the table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ReasonCodes.h"
#include "games/skat/SkatCards.h"
#include "games/skat/SkatComputerPlayer.h"
#include "games/skat/SkatPosition.h"

namespace {

using namespace skat_positions;

// The first field is the trump suit (0 to 3 in the order Diamonds, Hearts, Spades, Clubs), the
// second the game word. Grand and Null carry 4, which is none of the four suits; the red Jack
// cases below also build a Grand whose suit field is 0.
const GameType kDiamonds{0, kWordSuit};
const GameType kHearts{1, kWordSuit};
const GameType kSpades{2, kWordSuit};
const GameType kClubs{3, kWordSuit};
const GameType kGrand{4, kWordGrand};
const GameType kNull{4, kWordNull};

// The tests compare the recorded reason as well as the card, because a rule and its fallback can
// both end in a trump and only the reason tells which one chose it.
constexpr int kLowTrumpReason = Reason(ReasonCode::HighestValuedTrump); // 29
constexpr int kRedJackReason = Reason(ReasonCode::MiddleTrump);         // 27
constexpr int kLowestReason = Reason(ReasonCode::Lowest);

} // namespace

// Each expected value is the party's target less what it already has, never below zero. A declarer
// with 45 points and 10 in the skat needs 61 - 55 = 6, or 91 - 55 = 36 for Schneider with the
// setting on; against Schwarz one point is enough for the defenders, while the declarer needs all
// 120. Two defenders with 20 and 15 need 60 - 35 = 25.
TEST(SkatTrumpRulesTest, PointsStillNeededAgainstTheOfficialTargets) {
    struct Case {
        const char* name;
        int seat; // seat 0 declares
        // Extra bits joined to the suit game's word when the position is built; 0 means a plain
        // game.
        GameTypeWord announced;
        // Moves only the Schneider targets: 91 or 90 for the declarer, and 30 or 31 for the
        // defenders. The plain game is listed with both values to show that 61 stays.
        bool from91;
        int points[3];
        // Counts for the declarer alone; the defender row with 10 here still expects 25.
        int skat;
        int expected;
    };
    const GameTypeWord schneider = kWordSchneider;
    // Schwarz is announced together with Schneider, so both bits are set and the Schwarz target
    // has to win. With 105 points the Schneider target would already be met and give 0, but the
    // row expects 120 - 105 = 15.
    const GameTypeWord schwarz = kWordSchneider | kWordSchwarz;
    const Case cases[] = {
        {"declarer, plain game: 61", 0, 0, false, {45, 0, 0}, 10, 6},
        {"declarer, plain game, setting on: still 61", 0, 0, true, {45, 0, 0}, 10, 6},
        {"declarer, Schneider from 91", 0, schneider, true, {45, 20, 0}, 10, 36},
        {"declarer, Schneider from 90", 0, schneider, false, {45, 20, 0}, 10, 35},
        {"declarer, Schwarz", 0, schwarz, true, {100, 0, 0}, 5, 15},
        {"declarer past the target", 0, 0, false, {58, 30, 20}, 12, 0},
        {"defender: both defenders' points, not the skat", 1, 0, false, {40, 20, 15}, 10, 25},
        {"other defender, same party", 2, 0, false, {40, 20, 15}, 10, 25},
        {"defender, Schneider, setting on: 30", 2, schneider, true, {60, 10, 5}, 0, 15},
        {"defender, Schneider, setting off: 31", 2, schneider, false, {60, 10, 5}, 0, 16},
        {"defender against Schwarz", 1, schwarz, false, {0, 0, 0}, 0, 1},
        {"defender against Schwarz with points", 1, schwarz, true, {50, 4, 0}, 0, 0},
        {"defenders past 60", 2, 0, false, {20, 50, 25}, 0, 0},
    };
    for (const Case& k : cases) {
        // The three single-card hands only make a valid position. The result rests on the card
        // points and skat points written over it afterwards, so no tricks have to be played to
        // reach a score.
        Position pos(GameType{3, kWordSuit | k.announced}, 0, {"C7", "D7", "H7"}, 0, {});
        pos.settings.skatSchneiderFrom91 = k.from91 ? 1 : 0;
        for (int s = 0; s < 3; ++s)
            pos.p.cardPoints[s] = static_cast<std::int16_t>(k.points[s]);
        pos.p.skatPoints = static_cast<std::int16_t>(k.skat);
        EXPECT_EQ(pos.p.GetPointTarget(k.seat), k.expected) << k.name;
    }
}

// In a suit game the black Jacks rate 3, the red ones 2 and every other listed card 1, even the
// Heart Ace, which is a trump there. In Grand and Ramsch the Jacks spread over 3, 2, 2 and 1, and
// the cards outside the Jacks rate 3.
TEST(SkatTrumpRulesTest, RoleClassOfJacksAndOtherCardsByGame) {
    const char* cards = "CJ SJ HJ DJ HA S7";
    struct Case {
        const char* name;
        GameType type;
        // One value for each card of the string above, in the same order, since both are read with
        // one index.
        int expected[6];
    };
    const Case cases[] = {
        {"suit game", kHearts, {3, 3, 2, 2, 1, 1}},
        {"Grand", kGrand, {3, 2, 2, 1, 3, 3}},
        {"Ramsch", Ramsch(), {3, 2, 2, 1, 3, 3}},
    };
    for (const Case& k : cases) {
        Position pos(k.type, 0, {"C7", "D7", "H7"}, 0, {});
        const std::vector<int> codes = skat_hands::PlayerCards(cards);
        for (std::size_t i = 0; i < codes.size(); ++i)
            EXPECT_EQ(pos.p.RateCardRole(codes[i]), k.expected[i]) << k.name << " card " << i;
    }
    // Null keeps the engine's own classes.
    Position null(kNull, 0, {"C7", "D7", "H7"}, 0, {});
    // The qualified call reaches the base class's version directly, so this pins agreement with it
    // rather than fixed numbers: a change of the base classes does not break the Null case.
    for (int card : skat_hands::PlayerCards(cards))
        EXPECT_EQ(null.p.RateCardRole(card), null.p.ComputerPlayer::RateCardRole(card)) << card;
}

TEST(SkatTrumpRulesTest, RedJackLeadByGameAndDirection) {
    struct Case {
        const char* name;
        GameType type;
        const char* hand;
        // Handed through as the second argument. The rows that lead a Jack pass false, the two
        // that decline pass true.
        bool flag;
        // Chooses the end from which the red Jacks are tried: from CJ HJ DJ, true gives the
        // Diamond Jack and false the Heart Jack.
        bool lowest;
        const char* expected; // nullptr: declines
    };
    // The last two rows show that the trump suit field decides and not the word Grand: with suit 4
    // the lead is declined although both red Jacks are held, with suit 0 the Diamond Jack is led.
    const Case cases[] = {
        {"suit game, from the lowest", kClubs, "CJ HJ DJ C7 S8", false, true, "DJ"},
        {"suit game, from the highest passes the Club Jack", kClubs, "CJ HJ DJ C7 S8", false,
         false, "HJ"},
        {"suit game, only black Jacks", kClubs, "CJ SJ CA S8", true, true, nullptr},
        {"Grand (no trump suit)", kGrand, "DJ HJ CA", true, true, nullptr},
        {"Grand with a suit left in the game type", GameType{0, kWordGrand}, "DJ CA S7", false,
         false, "DJ"},
    };
    for (const Case& k : cases) {
        Position pos(k.type, 0, {k.hand, "D7 D8", "H7 H8"}, 0, {});
        const bool played = pos.p.LeadMiddleTrump(0, k.flag, k.lowest);
        EXPECT_EQ(played, k.expected != nullptr) << k.name;
        // A declined lead must also leave the table empty, which shows here as card 0. The reason
        // is checked only when a card was played.
        EXPECT_EQ(pos.Played(), k.expected ? Card(k.expected) : 0) << k.name;
        if (k.expected) {
            EXPECT_EQ(LastReason(pos.p, 0), kRedJackReason) << k.name;
        }
    }
}

// The walk goes down the trump suit in the order Ace, Ten, King and so on to the first card held,
// leaving out the Jacks. If the hand has no such card the call still plays, but its lowest trump
// and with the other reason: CJ DJ H7 in Spades gives the Diamond Jack. In Grand the Spade Ace and
// Ten are no trumps, so the Diamond Jack goes there too.
TEST(SkatTrumpRulesTest, LowTrumpPlayWalksTheTrumpSuitByValue) {
    struct Case {
        const char* name;
        GameType type;
        const char* hand; // seat 0 leads
        // True starts at the Ace, false at the King, which keeps Ace and Ten back. From SA S10 SJ
        // S9 with false there is no King or Queen to take, the Jack is skipped, and the Nine is
        // played.
        bool fromTop;
        const char* expected;
        int reason;
    };
    const Case cases[] = {
        {"from the Ace", kSpades, "SA S10 S9 D7", true, "SA", kLowTrumpReason},
        {"from the King", kSpades, "SA S10 SK S9 D7", false, "SK", kLowTrumpReason},
        {"the trump suit's Jack is no card of the walk", kSpades, "SA S10 SJ S9", false, "S9",
         kLowTrumpReason},
        {"no card of the trump suit: a low trump", kSpades, "CJ DJ H7", true, "DJ",
         kLowestReason},
        {"Grand: a low trump", kGrand, "CJ DJ SA S10", true, "DJ", kLowestReason},
    };
    for (const Case& k : cases) {
        Position pos(k.type, 0, {k.hand, "D8 D9", "H8 H9"}, 0, {});
        EXPECT_TRUE(pos.p.PlayTrumpSuitByValue(0, k.fromTop)) << k.name;
        EXPECT_EQ(pos.Played(), Card(k.expected)) << k.name;
        EXPECT_EQ(LastReason(pos.p, 0), k.reason) << k.name;
    }
}

// Every case asks for a start at the Ace, so an expected King or Nine means that the rule itself
// moved the start down to protect the high cards.
TEST(SkatTrumpRulesTest, SecondSeatKeepsAceAndTenBackWhenFewTrumpsAreOut) {
    // Spades: seat 0 leads the Spade 7, seat 1 (second) answers from the Ace when it may.
    struct Case {
        const char* name;
        const char* hand;
        const char* playedBefore;
        int leader;
        // Playing strength written into seat 1. Two rows differ in nothing else: with 22 the Ace
        // and Ten are held back and the Nine is played, with 10 the Ace goes.
        int profile;
        const char* expected;
    };
    // A suit game has eleven trumps, and those out are the ones neither held, played before nor on
    // the trick. In the first row four are held, five were played and the Spade 7 is led, which
    // leaves one, the Diamond Jack. In the row with CJ SA S10 S9 it is 11 - 4 - 4 - 1 = 2, the
    // Diamond Jack and the Spade 8.
    const Case cases[] = {
        {"one trump out, four held: from the King", "SA S10 SK S9", "CJ SJ HJ SQ S8", 0, 22,
         "SK"},
        {"all Jacks seen: from the Ace", "SA S10 SK S9", "CJ SJ HJ DJ SQ S8", 0, 22, "SA"},
        {"third seat: from the Ace", "SA S10 SK S9", "CJ SJ HJ SQ S8", 2, 22, "SA"},
        {"three trumps with Ace and Ten: from the Ace", "SA S10 S9", "CJ SJ HJ SK SQ S8", 0, 22,
         "SA"},
        {"three trumps without the Ten: from the King", "SA SK S9", "CJ SJ HJ S10 SQ S8", 0, 22,
         "SK"},
        {"two out, a Jack, three Jacks seen, the Ace", "CJ SA S10 S9", "SJ HJ SK SQ", 0, 22,
         "S9"},
        {"the same for a weak seat: from the Ace", "CJ SA S10 S9", "SJ HJ SK SQ", 0, 10, "SA"},
        {"two out, the Ten, the Ace played", "CJ S10 S9 S8", "SJ HJ SA SK", 0, 22, "S9"},
        {"two out, the Ten, the Ace still out", "CJ S10 S9 S8", "SJ HJ SK SQ", 0, 22, "S10"},
        {"two out, no Jack held: from the Ace", "SA S10 SK S9", "CJ SJ SQ S8", 0, 22, "SA"},
    };
    for (const Case& k : cases) {
        // With leader 2 the Spade 7 comes from seat 2 and seat 0 plays second before seat 1.
        std::vector<std::string> hands = {"S7 D7", k.hand, "H7 H8"};
        // Cards on the trick are given in playing order from the leader, and the hands still list
        // them.
        std::vector<std::string> onTrick = {"S7"};
        if (k.leader == 2) {
            hands = {"D8 H9", k.hand, "S7 H8"};
            onTrick = {"S7", "D8"};
        }
        Position pos(kSpades, 0, hands, k.leader, onTrick, 5, k.playedBefore);
        // Everything below reads seat 1, so a position with another seat to move would test
        // nothing. The assertion ends the whole test, and later cases do not run.
        ASSERT_EQ(pos.mover, 1) << k.name;
        pos.p.seats[1].profile = static_cast<std::int16_t>(k.profile);
        EXPECT_TRUE(pos.p.PlayTrumpSuitByValue(1, true)) << k.name;
        EXPECT_EQ(pos.Played(), Card(k.expected)) << k.name;
        EXPECT_EQ(LastReason(pos.p, 1), kLowTrumpReason) << k.name;
    }
}

namespace {

// A position and a card the mover thinks of playing; the other card is the trick's best so far
// unless given.
struct ReplaceCase {
    const char* name;
    GameType type;
    int declarerSeat;
    std::vector<std::string> hands;
    int leader;
    std::vector<std::string> onTrick;
    const char* playedBefore;
    const char* card;
    // Rows with an empty trick must name this card themselves, as there is no best card to take.
    const char* other; // nullptr: the trick's best card
    const char* expected; // nullptr: keeps the card
};

// Asks only for the choice and plays nothing; an answer of -1 means the card is kept.
void CheckReplacement(const ReplaceCase& k) {
    Position pos(k.type, k.declarerSeat, k.hands, k.leader, k.onTrick, 5, k.playedBefore);
    pos.p.AnalysePartners(pos.mover); // the mover's partner, as the card play sets it
    const int other = k.other ? Card(k.other) : pos.p.GetBestCardSoFar();
    EXPECT_EQ(pos.p.ReplaceCardChoiceNext(pos.mover, Card(k.card), other),
              k.expected ? Card(k.expected) : -1)
        << k.name;
}

} // namespace

// Touching means that no trump between the two cards is still out. DJ and SJ touch while the Heart
// Jack lies on the trick; DJ and CJ do not as long as the Spade Jack is out, but do once it has
// been played. Most rows that keep the card change one condition of a row that replaces it.
TEST(SkatTrumpRulesTest, TouchingTrumpReplacesALosingOneOnlyWhenEveryConditionHolds) {
    // Grand: the declarer (seat 0) leads the Heart Jack; seat 1 answers.
    const std::vector<std::string> grandHands = {"HJ C9", "DJ SJ C7 C8", "S7 S8"};
    const ReplaceCase cases[] = {
        {"Grand: the touching Spade Jack takes it", kGrand, 0, grandHands, 0, {"HJ"}, "", "DJ",
         nullptr, "SJ"},
        {"Ramsch: never", Ramsch(), 0, grandHands, 0, {"HJ"}, "", "DJ", nullptr, nullptr},
        {"a card between still out", kGrand, 0, {"HJ C9", "DJ CJ C7", "S7"}, 0, {"HJ"}, "", "DJ",
         nullptr, nullptr},
        {"the card between played", kGrand, 0, {"HJ C9", "DJ CJ C7", "S7"}, 0, {"HJ"}, "SJ",
         "DJ", nullptr, "CJ"},
        {"the card already beats the best", kGrand, 0, {"DJ C9", "HJ SJ C7", "S7"}, 0, {"DJ"},
         "", "HJ", nullptr, nullptr},
        {"the touching card loses too", kGrand, 0, {"SJ C9", "DJ HJ C7", "S7"}, 0, {"SJ"}, "",
         "DJ", nullptr, nullptr},
        {"a card the seat does not hold", kGrand, 0, grandHands, 0, {"HJ"}, "", "HJ", "SJ",
         nullptr},
        // Diamonds, the mover's own card as the other card: only the place among its trumps
        // (the lower half) and the points decide.
        {"second of three trumps: upper half", kDiamonds, 2, {"D7 D8 D9", "C7", "H7"}, 0, {}, "",
         "D8", "D8", nullptr},
        {"second of four trumps: lower half", kDiamonds, 2, {"D7 D8 D9 DA", "C7", "H7"}, 0, {},
         "", "D8", "D8", "D9"},
    };
    for (const ReplaceCase& k : cases)
        CheckReplacement(k);
}

// The points behind the rows are Queen 3, King 4, Ten 10, Ace 11, Jack 2 and nothing for 7, 8 and
// 9. Queen to King and Ten to Ace are each one more, King to Ten is six more. In third place D8 to
// DQ adds three, refused while the declarer holds the trick and taken when the partner does; DJ to
// SJ adds nothing, so the Jack stays.
TEST(SkatTrumpRulesTest, TouchingTrumpFollowsThePointRuleOfTheSeatsRole) {
    const ReplaceCase cases[] = {
        // The declarer moves up for exactly one point more.
        {"declarer: Queen to King", kDiamonds, 0, {"DQ DK DA", "C7", "H7"}, 0, {}, "", "DQ",
         "DQ", "DK"},
        {"declarer: Ten to Ace", kDiamonds, 0, {"D10 DA C7", "C8", "H7"}, 0, {}, "", "D10",
         "D10", "DA"},
        {"declarer: 7 to 8", kDiamonds, 0, {"D7 D8 C7", "C8", "H7"}, 0, {}, "", "D7", "D7",
         nullptr},
        // A defender whose partner does not hold the trick: at most one point more.
        {"defender: 7 to 8", kDiamonds, 2, {"D7 D8 C7", "C8", "H7"}, 0, {}, "", "D7", "D7",
         "D8"},
        {"defender: King to Ten", kDiamonds, 2, {"DK D10 C7", "C8", "H7"}, 0, {}, "", "DK", "DK",
         nullptr},
        {"defender third, the declarer holds the trick", kDiamonds, 1,
         {"D8 DQ C7", "D9 C8", "D7 H8"}, 1, {"D9", "D7"}, "", "D8", nullptr, nullptr},
        // A defender in third place whose partner holds the trick: more points on it.
        {"defender third, the partner holds the trick", kDiamonds, 1,
         {"D8 DQ C7", "D7 C8", "D9 H8"}, 1, {"D7", "D9"}, "", "D8", nullptr, "DQ"},
        {"defender third, partner's trick, no more points", kGrand, 1, {"DJ SJ C7", "D7 C8",
         "HJ H8"}, 1, {"D7", "HJ"}, "", "DJ", nullptr, nullptr},
    };
    for (const ReplaceCase& k : cases)
        CheckReplacement(k);
}

// The replacement runs inside the engine's own play call, so a caller that asks for one card can
// find another on the table and must read back what was played.
TEST(SkatTrumpRulesTest, EngineCardResolutionPutsTheTouchingTrumpOnTheTable) {
    const std::vector<std::string> hands = {"HJ C9", "DJ SJ C7 C8", "S7 S8"};
    const int diamondJack = Card("DJ");
    const int spadeJack = Card("SJ");
    // Looks through the seat's whole hand row, so it does not matter at which place a card lies.
    auto holds = [](const SkatComputerPlayer& p, int seat, int card) {
        for (std::uint8_t c : p.seats[seat].hand)
            if (c == card)
                return true;
        return false;
    };
    {
        Position pos(kGrand, 0, hands, 0, {"HJ"});
        // The call reports success although the Spade Jack is played instead of the card asked
        // for.
        ASSERT_TRUE(pos.p.PlayCardIfHeld(1, diamondJack, kLowestReason));
        EXPECT_EQ(pos.Played(), spadeJack);
        // The reason stays the one the caller gave; the swap does not record one of its own.
        EXPECT_EQ(LastReason(pos.p, 1), kLowestReason);
        EXPECT_TRUE(holds(pos.p, 1, diamondJack));
        EXPECT_FALSE(holds(pos.p, 1, spadeJack));
    }
    {
        // The human's own card is never replaced.
        Position pos(kGrand, 0, hands, 0, {"HJ"});
        // Same position and card as above; only the reason differs, and it alone switches the
        // replacement off.
        ASSERT_TRUE(pos.p.PlayCardIfHeld(1, diamondJack, Reason(ReasonCode::Human)));
        EXPECT_EQ(pos.Played(), diamondJack);
    }
    {
        // A dry run records the replaced card and the place it lies at, and changes no hand.
        Position pos(kGrand, 0, hands, 0, {"HJ"});
        // The returned value has to be kept and handed back to EndDryRun with the seat.
        const std::int16_t saved = pos.p.BeginDryRun();
        ASSERT_TRUE(pos.p.PlayCardIfHeld(1, diamondJack, kLowestReason));
        EXPECT_EQ(pos.Played(), spadeJack);
        // The index must point at the Spade Jack, not at the Diamond Jack that was asked for, or a
        // caller using the place would take the wrong card from the hand.
        EXPECT_EQ(pos.p.seats[1].hand[pos.p.dryRunIndex], spadeJack);
        pos.p.EndDryRun(1, saved);
        EXPECT_TRUE(holds(pos.p, 1, diamondJack));
        EXPECT_TRUE(holds(pos.p, 1, spadeJack));
    }
}
