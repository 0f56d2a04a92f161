// The deal-state engine's card in Ramsch: following to give away as little as possible,
// Jacks on a led Jack, what a void seat throws, what it leads, and a random play-out of whole
// Ramsch deals where every card the engine plays is legal and touches only what it may.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "games/skat/SkatCards.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatDealStatePlay.h"
#include "games/skat/SkatDealStateRoutes.h"
#include "games/skat/SkatEngineFixtures.h"
#include "games/skat/SkatHands.h"

namespace {

using namespace skat_engine_fixtures;

// Seat 2 chooses; seats 0 and 1 may have put cards into the trick already.
struct RamschCase {
    const char* what;
    const char* hand;
    // Fixes seat 2's position, as play runs 0, 1, 2 and round again: 0 makes it last, 1 makes it
    // second with seat 0 still to come, and 2 makes it lead to an empty trick.
    int leader;
    const char* card0; // seat 0's card in the trick, "" none
    const char* card1;
    const char* played; // earlier tricks
    // Set independently of the played list: the late Jack case asks for trick 8 with three cards
    // marked as played.
    int trickNumber;
    // One bit per suit, Diamonds 0, Hearts 1, Spades 2, Clubs 3, so 1 << 2 marks a seat void in
    // Spades.
    int voids0, voids1;
    const char* expected;
};

// Builds the state in a fixed order, lets the engine choose for seat 2 and compares its trick
// place. A failed ASSERT leaves this helper alone, so the caller's loop still runs the remaining
// rows; the row's text tells them apart.
void CheckRamsch(const RamschCase& c) {
    SkatDealState state = InPlay(kSkatRamsch, c.trickNumber, 2, c.leader, false, c.hand);
    MarkPlayed(state, c.played);
    // Copied after the earlier tricks are marked and before the current trick is laid, so both
    // Jack counts start equal.
    state.jacksPlayed = state.jacksGone; // no skat Jack in these fixtures
    if (*c.card0)
        PutInTrick(state, 0, c.card0);
    if (*c.card1)
        PutInTrick(state, 1, c.card1);
    // Plain assignment after the cards are placed, so the row alone decides these two seats'
    // marks.
    state.voidSuits[0] = static_cast<std::uint8_t>(c.voids0);
    state.voidSuits[1] = static_cast<std::uint8_t>(c.voids1);
    ASSERT_TRUE(ChooseRamschCard(state)) << c.what;
    // Both sides are in Skat order (7, 8, 9, Queen, King, Ten, Ace), and only the first card of
    // the expected text counts.
    EXPECT_EQ(state.trickCards[2], skat_hands::SkatOrderCards(c.expected)[0]) << c.what;
}

} // namespace

// The cheap-trick rows turn on open ranks. With S8 and S9 in the trick, the next open rank above
// S7 is the Queen: a hand with SQ plays S7, while one with SK, the Queen still out, plays the
// King. With SQ and S10 lying there (3 + 10 = 13 points), SK is the highest card that still stays
// under the Ten.
TEST(SkatEngineRamsch, FollowingTheLedSuit) {
    const RamschCase cases[] = {
        {"a single card goes at once", "S7 D8 H9", 0, "SA", "S10", "", 1, 0, 0, "S7"},
        {"last, a Jack holds the trick: the highest of the suit", "S8 SQ SA D7 H9", 0, "S7", "CJ",
         "", 1, 0, 0, "SA"},
        {"last, 13 points on the trick: the highest under the best card", "S7 SK SA D7", 0, "SQ",
         "S10", "", 2, 0, 0, "SK"},
        {"last, cheap trick: the second-lowest when it is not the next open rank", "S7 SK SA D7", 0,
         "S8", "S9", "", 2, 0, 0, "SK"},
        {"last, cheap trick: the lowest when the second-lowest is the next open rank",
         "S7 SQ SA D7", 0, "S8", "S9", "", 2, 0, 0, "S7"},
        {"last, every card above the best: the second-lowest below the King", "S9 SQ SA D8", 0,
         "S7", "S8", "", 2, 0, 0, "SQ"},
        {"last, every card above the best, lowest a King: the lowest", "SK SA D8", 0, "S7", "S8",
         "", 2, 0, 0, "SK"},
        {"last, the middle seat is void: duck under the led card", "S7 SQ SA", 0, "S8", "H9", "", 2,
         0, 1 << 2, "S7"},
        {"second, Ace passed over, the King with a far lower card: duck", "S7 S8 SK SA D7", 1, "",
         "S9", "", 2, 0, 0, "S8"},
        {"second, the next lower card is close: it goes when below the led card", "S8 SQ SA", 1, "",
         "S9", "", 2, 0, 0, "S8"},
        {"second, the next lower card is close but above: the higher one", "S7 SQ SK", 1, "", "S9",
         "", 2, 0, 0, "SK"},
        {"second, three cards, the highest above: the card below it", "S7 S8 SK", 1, "", "S9", "",
         2, 0, 0, "S8"},
        {"second, the last seat is void: duck from the top", "S7 SQ SK", 1, "", "S9", "", 2, 1 << 2,
         0, "S7"},
    };
    for (const RamschCase& c : cases)
        CheckRamsch(c);
}

// The Jacks compare as a mask, Diamonds 1, Hearts 2, Spades 4, Clubs 8. DJ HJ make 3, below a led
// CJ at 8, so HJ goes; HJ SJ make 6, above a led DJ at 1, so HJ goes as the lowest. S7 must never
// be chosen: Jacks are the trumps, so it does not follow even a led SJ.
TEST(SkatEngineRamsch, JacksOnALedJack) {
    const RamschCase cases[] = {
        {"mask below the led Jack: the highest", "DJ HJ S7", 1, "", "CJ", "", 2, 0, 0, "HJ"},
        {"between: the lowest", "HJ SJ S7", 1, "", "DJ", "", 2, 0, 0, "HJ"},
        {"Clubs and Diamonds Jacks: the highest", "DJ CJ S7", 1, "", "SJ", "", 2, 0, 0, "CJ"},
        {"Clubs without Diamonds on the Spades Jack: the lowest", "HJ CJ S7", 1, "", "SJ", "", 2, 0,
         0, "HJ"},
        {"Clubs without Diamonds on another Jack: the highest", "HJ CJ S7", 1, "", "DJ", "", 2, 0,
         0, "CJ"},
        {"two Jacks played before: the lowest", "DJ HJ S7", 1, "", "CJ", "SJ D7 D8", 3, 0, 0, "DJ"},
        {"three Jacks: the lowest", "DJ HJ SJ S7", 1, "", "CJ", "", 2, 0, 0, "DJ"},
    };
    for (const RamschCase& c : cases)
        CheckRamsch(c);
}

// A suit is dangerous when others can still get under the seat's lowest card: S9 SA with S7 and S8
// out loses its Ace first. For D8 DA just D7 is below, so it counts once D9, DQ, DK and D10 are
// gone, and not while they are out.
TEST(SkatEngineRamsch, VoidSeatThrows) {
    const RamschCase cases[] = {
        {"the highest of a suit whose lowest card is not the lowest out", "D7 D8 DK S9 SA", 1, "",
         "C10", "", 2, 0, 0, "SA"},
        {"no dangerous suit: the highest of a longer suit", "D7 D8 DK H7 HA", 1, "", "C10", "", 2,
         0, 0, "DK"},
        {"no dangerous suit, two longer suits: the first of them", "D7 D8 DK H7 H8 HK", 1, "",
         "C10", "", 2, 0, 0, "DK"},
        {"one card out below the seat's lowest: dangerous", "D8 DA H7 HQ", 1, "", "C10",
         "D9 DQ DK D10 S7 S8", 3, 0, 0, "DA"},
        {"the next rank with more cards out: not dangerous", "D8 DA H9 HQ", 1, "", "C10", "", 2, 0,
         0, "HQ"},
        {"late, cheap trick and the Jacks out: the highest Jack", "D7 D8 HJ", 0, "C7", "C8",
         "S7 S8 S9", 8, 0, 0, "HJ"},
        {"early, the same: a plain card", "D7 D8 HJ", 0, "C7", "C8", "", 2, 0, 0, "D8"},
        {"only Jacks: the highest", "DJ SJ", 1, "", "C10", "", 9, 0, 0, "SJ"},
    };
    for (const RamschCase& c : cases)
        CheckRamsch(c);
    // The seat that showed out is remembered as void.
    SkatDealState state = InPlay(kSkatRamsch, 2, 2, 1, false, "D7 D8 DK H7 HA");
    PutInTrick(state, 1, "C10");
    ASSERT_TRUE(ChooseRamschCard(state));
    // Compares the whole byte, so Clubs must be marked and no other suit. The choice itself has to
    // record this for seat 2, which the table rows do not check.
    EXPECT_EQ(state.voidSuits[2], 1 << 3);
}

// In the last two rows the hand has three of the seven plain Diamonds. With D10 and DA played, D9
// and DK are still out and D8 is led; with DK gone as well, D9 alone is left and D7 is led. The
// paired-Jack rows depend on which Jacks remain: a led DJ can lose to SJ, but a led HJ cannot lose
// to DJ.
TEST(SkatEngineRamsch, Leading) {
    const RamschCase cases[] = {
        {"a single Jack while others are out", "SJ D7 D9 H8", 2, "", "", "", 1, 0, 0, "SJ"},
        {"the other Jacks all played: a singleton", "SJ D7 D9 H8", 2, "", "", "CJ HJ DJ S7 S8 S9",
         3, 0, 0, "H8"},
        {"Clubs and Diamonds Jacks, none played: the lowest Jack", "DJ CJ H7 H8", 2, "", "", "", 1,
         0, 0, "DJ"},
        {"Clubs and Spades Jacks, none played: no Jack", "SJ CJ H7 H8", 2, "", "", "", 1, 0, 0,
         "H7"},
        {"Diamonds and Hearts Jacks, none played: the lowest Jack", "DJ HJ S7 S8", 2, "", "", "", 1,
         0, 0, "DJ"},
        {"Diamonds and Spades Jacks, none played: no Jack", "DJ SJ H7 H8", 2, "", "", "", 1, 0, 0,
         "H7"},
        {"Hearts and Spades Jacks, none played: the lowest Jack", "HJ SJ D7 D8", 2, "", "", "", 1,
         0, 0, "HJ"},
        {"Diamonds and Hearts Jacks, the Club Jack played: the lowest Jack", "DJ HJ S7 S8", 2, "",
         "", "CJ C7 C8", 2, 0, 0, "DJ"},
        {"Hearts and Spades Jacks, only the Diamond Jack out: no Jack", "HJ SJ D7 D8", 2, "", "",
         "CJ C7 C8", 2, 0, 0, "D7"},
        {"a singleton Ace is kept", "D7 D9 HA S8 S9", 2, "", "", "", 1, 0, 0, "D7"},
        {"a played suit: the second-lowest under the Ten", "D7 D8 DQ S8 S9", 2, "", "", "D10 DA H7",
         2, 0, 0, "D8"},
        {"a played suit the others hold one card of: the lowest", "D7 D8 DQ S8 S9", 2, "", "",
         "D10 DA DK", 2, 0, 0, "D7"},
    };
    for (const RamschCase& c : cases)
        CheckRamsch(c);
}

TEST(SkatEngineRamsch, RandomDealsPlayOutLegallyTouchingOnlyTheCard) {
    // The fixed seed repeats the same sequence in each run, so a failing deal number can be
    // reproduced.
    std::mt19937 random(6118);
    for (int deal = 0; deal < 300; ++deal) {
        SkatDealState state = RandomDeal(random, kSkatRamsch, 0);
        // Gives each seat the first lead in 100 of the 300 deals.
        state.trickLeader = static_cast<std::uint8_t>(deal % 3);
        PlayOut(
            state, random, [](int) { return true; }, false, RamschCard);
        // Hand places are kept without gaps, the cards behind a played one moving up, so a zero in
        // the first place means the whole hand was played.
        for (int seat = 0; seat < 3; ++seat)
            EXPECT_EQ(state.seatRecords[seat].handPlaces[0], 0) << "deal " << deal;
        // Stops at the first bad deal, whether the failure arose here or inside a helper, so later
        // deals do not bury its messages.
        if (HasFailure())
            break;
    }
}
