// The Skat computer player's card play by phase: which routine each phase slot hands the card
// to by game, role and the seat's situation, what a seat that may not play gets, and Ramsch
// positions worked out by hand (the card chosen and the reason given for it).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/ReasonCodes.h"
#include "games/skat/SkatCards.h"
#include "games/skat/SkatComputerPlayer.h"
#include "games/skat/SkatReasonCodes.h"
#include "records/SettingsLayout.h"
#include "games/skat/SkatHands.h"
#include "games/skat/SkatPosition.h"

namespace {

using namespace skat_positions;
using R = SkatPlayRoutine;

} // namespace

TEST(SkatPhasedPlayTest, ThePhaseSlotsHandTheCardToTheRoutineOfGameAndRole) {
    struct Case {
        const char* name;
        GameType type;
        int declarerSeat;
        int trick;
        R expected;
    };
    const GameType clubs{3, kWordSuit};
    const GameType grand{4, kWordGrand};
    // Seat 0 leads every trick; it declares or defends by the declarer seat.
    const Case cases[] = {
        {"suit, declarer, opening", clubs, 0, 1, R::kPlaySuitGameAsDeclarer},
        {"suit, declarer, middle", clubs, 0, 4, R::kPlaySuitGameAsDeclarer},
        {"suit, declarer, end", clubs, 0, 8, R::kPlaySuitGameEndAsDeclarer},
        {"suit, defender, middle", clubs, 1, 7, R::kChooseCard},
        {"suit, defender, end", clubs, 1, 8, R::kLeadInEndGame},
        {"Grand, declarer, middle", grand, 0, 4, R::kPlayGrandAsDeclarer},
        {"Grand, declarer, end", grand, 0, 8, R::kPlaySuitGameEndAsDeclarer},
        {"Grand, defender, opening", grand, 2, 3, R::kLeadAgainstGrand},
        {"Grand, defender, end", grand, 2, 9, R::kLeadAgainstGrand},
        {"Null, declarer, opening", GameType{4, kWordNull}, 0, 1, R::kChooseCard},
        {"Null, defender, end", GameType{4, kWordNull}, 1, 8, R::kLeadInEndGame},
        {"Ramsch, opening", Ramsch(), 0, 2, R::kLeadInRamsch},
        {"Ramsch, end", Ramsch(), 0, 10, R::kLeadInRamsch},
    };
    for (const Case& k : cases) {
        Position pos(k.type, k.declarerSeat, {"C7 S8", "D7 H8", "H7 D8"}, 0, {}, k.trick);
        std::uint8_t claim = 0;
        pos.p.ChooseAndPlayCard(0, &claim);
        EXPECT_EQ(pos.p.lastRoutine, k.expected) << k.name;
        // Ramsch, the declarer's chains and the defenders' (and Null's) leads have their
        // rules; the other routines leave the card to the controller.
        const bool chooses = k.expected == R::kLeadInRamsch || k.expected == R::kChooseCard ||
                             k.expected == R::kLeadInEndGame || k.expected == R::kLeadAgainstGrand ||
                             k.expected == R::kPlaySuitGameAsDeclarer ||
                             k.expected == R::kPlaySuitGameEndAsDeclarer ||
                             k.expected == R::kPlayGrandAsDeclarer;
        EXPECT_EQ(pos.Played() != 0, chooses) << k.name;
    }
}

TEST(SkatPhasedPlayTest, DefendersAndNullSplitByLeadFollowAndVoid) {
    struct Case {
        const char* name;
        GameType type;
        int trick;
        const char* led; // seat 0 leads; seat 1 (a defender) answers
        R expected;
    };
    const GameType spades{2, kWordSuit};
    const GameType grand{4, kWordGrand};
    const GameType null{4, kWordNull};
    // Seat 1 holds Diamonds and Hearts only.
    const Case cases[] = {
        {"suit, follows", spades, 2, "D9", R::kFollowAsDefender},
        {"suit, void", spades, 5, "C9", R::kPlayWhenVoid},
        {"suit end, follows", spades, 8, "H9", R::kFollowInEndGame},
        {"suit end, void", spades, 9, "S9", R::kPlayVoidInEndGame},
        {"Grand, follows", grand, 4, "D9", R::kFollowAgainstGrand},
        {"Grand, void", grand, 8, "C9", R::kPlayWhenVoid},
        {"Null opening, follows", null, 1, "H9", R::kFollowAsDefender},
        {"Null middle, follows", null, 6, "H9", R::kFollowInMiddleGame},
        {"Null middle, void", null, 6, "C9", R::kPlayWhenVoid},
        {"Null end, follows", null, 8, "D9", R::kFollowInEndGame},
        {"Null end, void", null, 10, "C9", R::kPlayVoidInEndGame},
    };
    for (const Case& k : cases) {
        Position pos(k.type, 0, {std::string(k.led) + " C10", "D7 H8", "H7 D8"}, 0, {k.led},
                     k.trick);
        ASSERT_EQ(pos.mover, 1) << k.name;
        std::uint8_t claim = 0;
        pos.p.ChooseAndPlayCard(1, &claim);
        EXPECT_EQ(pos.p.lastRoutine, k.expected) << k.name;
        // The defenders' chains choose their own card.
        EXPECT_NE(pos.Played(), 0) << k.name;
    }
}

TEST(SkatPhasedPlayTest, ASeatThatMayNotPlayOrAWordOfNoGameGetsNothing) {
    Position pos(Ramsch(), 0, {"C7 S8", "D7 H8", "H7 D8"}, 0, {"C7"});
    ASSERT_EQ(pos.mover, 1);
    const SkatComputerPlayer before = pos.p;
    // Not the seat to move, already played, outside the table.
    for (int seat : {2, 0, 3, -1}) {
        EXPECT_FALSE(pos.p.PlayMiddleGame(seat)) << seat;
        EXPECT_EQ(std::memcmp(pos.p.trickCards, before.trickCards, sizeof before.trickCards), 0);
        EXPECT_EQ(std::memcmp(pos.p.seats[1].hand, before.seats[1].hand, kHandPlaces), 0);
    }
    // A word of no game kind plays nothing and names itself for the fall-back count.
    pos.p.gameType.word = 0x800;
    EXPECT_FALSE(pos.p.PlayMiddleGame(1));
    EXPECT_EQ(pos.p.lastRoutine, R::kNoGameKind);
    EXPECT_EQ(pos.p.trickCards[1], 0);
}

TEST(SkatPhasedPlayTest, RamschPositionsWorkedOutByHand) {
    struct Case {
        const char* name;
        std::vector<std::string> hands;
        int leader;
        std::vector<std::string> onTrick;
        const char* expected;
        int reason;
        const char* playedBefore = "";
        int likelyVoidGroup = -1; // seat 1 is read as likely void in this group
    };
    const int highest = Reason(ReasonCode::Highest);
    const int lowest = Reason(ReasonCode::Lowest);
    const Case cases[] = {
        // Seat 2 plays last; the Club Jack holds the trick, so the Ace goes under it.
        {"a Jack holds the trick: the highest of the led suit",
         {"H7 D8 S7", "CJ S8 D9", "H8 HK HA D7"},
         0,
         {"H7", "CJ"},
         "HA",
         highest},
        // 10 points on the trick: the King is the highest card the Ten still beats.
        {"points on the trick: the highest card under the best",
         {"H10 D8 S7", "H7 S8 D9", "H8 HK HA D7"},
         0,
         {"H10", "H7"},
         "HK",
         Reason(SkatReason::HighestLosing)},
        {"a single card of the led suit goes at once",
         {"H7 D8 S7", "HA S8 D9 SJ", "H8 HK D7"},
         0,
         {"H7"},
         "HA",
         lowest},
        {"void without plain cards: the highest Jack",
         {"H7 D8 S7", "H8 S8 D9", "DJ SJ"},
         0,
         {"H7", "H8"},
         "SJ",
         highest},
        {"three Jacks against a led Jack: the lowest",
         {"CJ D8 S7", "DJ HJ SJ D9", "H8 HK D7"},
         0,
         {"CJ"},
         "DJ",
         Reason(SkatReason::LowestJack)},
        {"two Jacks without the Club Jack: the lower one",
         {"DJ D8 S7", "HJ SJ D9", "H8 HK D7"},
         0,
         {"DJ"},
         "HJ",
         Reason(SkatReason::LowestJack)},
        {"two Jacks with the Club Jack: the Club Jack takes the cheap trick",
         {"DJ D8 S7", "HJ CJ D9", "H8 HK D7"},
         0,
         {"DJ"},
         "CJ",
         highest},
        // The lead: the Spade King alone is caught by the Ten or the Ace if kept.
        {"a singleton below the Ten is led",
         {"D7 D8 DA SK", "H7 H8", "H9 HK"},
         0,
         {},
         "SK",
         Reason(SkatReason::RamschPlay)},
        // Void in Hearts and no Jack: the short suit's Ace goes before the Diamond Ten.
        {"void: the Ace of a short suit goes first",
         {"H7 C8", "SA S7 D10 D9 DQ", "H8 HK D7"},
         0,
         {"H7"},
         "SA",
         Reason(SkatReason::RamschPlay)},
        // Only the Eight stays under the Nine: it is still the highest losing card.
        {"last seat: the lowest card is the only one under the best",
         {"H9 D8 S7", "H7 S8 D9", "H8 HA D7"},
         0,
         {"H9", "H7"},
         "H8",
         Reason(SkatReason::HighestLosing)},
        // The singleton Ten would be caught by the Ace: the Hearts, with cards out above
        // both, are led low instead.
        {"a singleton Ten is not led",
         {"S10 H7 H8", "SA H9 HK", "S7 HQ HA"},
         0,
         {},
         "H7",
         Reason(SkatReason::RamschPlay)},
        // Two Jacks are out already: the lower one goes, the Heart Jack is kept.
        {"two Jacks played: the lowest Jack",
         {"SJ D8 S7", "CJ H9 D9", "HJ DJ H8"},
         0,
         {"SJ", "CJ"},
         "DJ",
         Reason(SkatReason::LowestJack)},
        // The seat after the leader likely void: the Seven and the Eight have the same two
        // cards out above them (King, Ten), so the Seven goes.
        {"last seat, next seat void: the lower of two cards as safe",
         {"H9 D8 S7", "HQ S8 D9", "H7 H8 HA"},
         0,
         {"H9", "HQ"},
         "H7",
         Reason(SkatReason::RamschPlay),
         "",
         1},
        // 4 points on the trick and the Ace is master: both Hearts win, the Ace takes it now
        // rather than the King later.
        {"last seat, 4 points: the master Ace over the King",
         {"H9 D8 S7", "SK S8 D9", "HK HA D7"},
         0,
         {"H9", "SK"},
         "HA",
         Reason(SkatReason::RamschPlay),
         "",
         1},
        // Middle seat, the leader out of Hearts: of 7 9 King the Nine is the candidate, but
        // it stands too close above the Seven to be worth keeping the Seven: the Seven goes.
        {"middle seat, three cards: the lowest below the middle one",
         {"HQ D8 S7", "H7 H9 HK D9", "H8 H10 HA D7"},
         0,
         {"HQ"},
         "H7",
         Reason(SkatReason::RamschPlay)},
        // Middle seat with 8 and Ten: the Ten may be overtaken only by the Ace, the Eight by
        // four cards; the Eight goes though it beats the Seven.
        {"middle seat: the card below a Ten",
         {"H7 D8 S7", "H8 H10 D9", "H9 HK HA D7"},
         0,
         {"H7"},
         "H8",
         Reason(SkatReason::RamschPlay)},
        // Last seat, void, the Club Jack cannot be beaten: it takes the pointless trick.
        {"last seat void with the top Jack: it takes a cheap trick",
         {"H7 D8 C7", "H8 S9 D9", "CJ S7 S8 D7"},
         0,
         {"H7", "H8"},
         "CJ",
         highest},
        // Middle seat, void: two Jacks are gone and only the Queen and King of Hearts are
        // left to come, so the Heart Jack takes the cheap trick while it is safe.
        {"middle seat void, two Jacks out: a Jack takes the cheap trick",
         {"H7 D8 C7", "HJ S7 S8 D9", "H8 H9 HQ D7"},
         0,
         {"H7"},
         "HJ",
         highest,
         "HA H10 CJ SJ"},
    };
    for (const Case& k : cases) {
        Position pos(Ramsch(), 0, k.hands, k.leader, k.onTrick, 5, k.playedBefore);
        if (k.likelyVoidGroup >= 0)
            pos.p.seatEstimates[1].voidEstimate[k.likelyVoidGroup] = 80;
        std::uint8_t claim = 0;
        pos.p.ChooseAndPlayCard(pos.mover, &claim);
        EXPECT_EQ(pos.Played(), Card(k.expected)) << k.name;
        EXPECT_EQ(LastReason(pos.p, pos.mover), k.reason) << k.name;
    }
}
