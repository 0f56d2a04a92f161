// The deal-state engine's declarer card in Null: which card it leads, how it stays under the
// trick, what it throws when it cannot follow, and a random play-out of Null deals where every
// declarer card is legal and touches only what a card may.
#include <gtest/gtest.h>

#include <random>

#include "games/skat/SkatCards.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatDealStatePlay.h"
#include "games/skat/SkatDealStateRoutes.h"
#include "games/skat/SkatEngineFixtures.h"
#include "games/skat/SkatHands.h"

namespace {

using namespace skat_engine_fixtures;

// The declarer is seat 0; seats 1 and 2 may have put cards into the trick.
struct NullCase {
    const char* what;
    const char* hand;
    // 0 means the declarer leads and both cards are empty; 2 means it plays second, after card2; 1
    // means it plays third, after card1 and card2.
    int leader;
    const char* card1;
    const char* card2;
    const char* gone; // played or put away before
    const char* expected;
};

void CheckNull(const NullCase& c) {
    SkatDealState state = InPlay(kSkatNull, 2, 0, c.leader, true, c.hand);
    MarkPlayed(state, c.gone);
    // PutInTrick takes the first card parsed from the name, so the empty name of a seat that has
    // not played must not reach it.
    if (*c.card1)
        PutInTrick(state, 1, c.card1);
    if (*c.card2)
        PutInTrick(state, 2, c.card2);
    // A failed ASSERT leaves only this function, so the calling loop still runs the remaining
    // cases.
    ASSERT_TRUE(ChooseDeclarerNullCard(state)) << c.what;
    const int expected = skat_hands::SkatOrderCards(c.expected)[0];
    // The choice is stored twice: trickCards in SkatRankOrder, trickCardsNatural in natural order.
    EXPECT_EQ(state.trickCards[0], expected) << c.what;
    EXPECT_EQ(state.trickCardsNatural[0], FromSkatRankOrder(expected)) << c.what;
}

} // namespace

TEST(SkatEngineNullDeclarer, Leads) {
    // The two hands with C7 C9 CJ CQ CA differ only in the gone cards: five held plus C8 and C10
    // make seven known, so C7 is led; with C10 alone it is six, and H9 goes.
    const NullCase cases[] = {
        {"a lone 8 before a lone 7", "D7 DK H8 S7", 0, "", "", "", "H8"},
        {"8 and 9: the 9, before a lone 7", "D7 DK H8 H9 S7", 0, "", "", "", "H9"},
        {"a lone 7", "D7 DK S7", 0, "", "", "", "S7"},
        {"a long suit with the 8 second and a low third: its lowest", "C7 C8 C9 C10 CJ H9", 0, "",
         "", "", "C7"},
        {"a long suit of which seven are known: its lowest", "C7 C9 CJ CQ CA H9 HK", 0, "", "",
         "C8 C10", "C7"},
        {"a long suit of which six are known, the second not the 8: not led", "C7 C9 CJ CQ CA H9 HK",
         0, "", "", "C10", "H9"},
        {"four cards up to the Queen with the 8 second: the 8", "D7 D8 D9 DQ H7 HA", 0, "", "", "",
         "D8"},
        {"three cards up to the Ten with the 8 in the middle: the 8", "D7 D8 D10 HA", 0, "", "", "",
         "D8"},
        {"7 and 8: the 8", "H7 H8 SA SK", 0, "", "", "", "H8"},
        {"otherwise the lowest of the shortest suit", "D9 DK DA H10 HJ C10", 0, "", "", "", "C10"},
    };
    for (const NullCase& c : cases)
        CheckNull(c);
}

TEST(SkatEngineNullDeclarer, FollowsUnderTheTrick) {
    // Only cards of the led suit set the limit: after S10 and SQ the SJ still stays under, but
    // after S10 and H8 the limit is S10, which leaves S7.
    const NullCase cases[] = {
        {"second: the highest under the led card", "S7 SJ SA D7", 2, "", "SQ", "", "SJ"},
        {"third: under the higher middle card", "S7 SJ SA D7", 1, "S10", "SQ", "", "SJ"},
        {"third: the middle card of another suit does not count", "S7 SJ SA D7", 1, "S10", "H8",
         "", "S7"},
        {"above everything: the lowest", "S9 SA D7", 2, "", "S8", "", "S9"},
    };
    for (const NullCase& c : cases)
        CheckNull(c);
}

TEST(SkatEngineNullDeclarer, DiscardsFromTheSuitThatCanBeCaught) {
    // Each hand lacks the led suit, so any card may go. S7 SK is unsafe with S8 to SQ out; once S8
    // to SJ are gone only SQ lies between, and C7 goes instead.
    const NullCase cases[] = {
        {"a singleton Ten with the 7, 8 and 9 out", "D10 H7 H8 S7", 2, "", "C9", "", "D10"},
        {"two cards with two outstanding between them", "H7 H8 S7 SK", 2, "", "C9", "", "SK"},
        {"the gap filled by gone cards: safe, so the last card", "H7 H8 S7 SK C7", 2, "", "D9",
         "S8 S9 S10 SJ", "C7"},
        {"shorter unsafe suits go first", "D7 DJ DQ HQ", 2, "", "C9", "", "HQ"},
        {"all safe: the last card of the hand", "D7 H7 H8", 2, "", "C9", "", "H8"},
        {"three cards, one outstanding after each held card: safe", "D7 D9 DJ H7", 2, "", "C9",
         "", "H7"},
    };
    for (const NullCase& c : cases)
        CheckNull(c);
}

TEST(SkatEngineNullDeclarer, RandomDealsPlayOutLegallyTouchingOnlyTheCard) {
    // One generator feeds both the deals and the defenders' random cards, so a changed choice
    // shifts every later deal.
    std::mt19937 random(6116);
    for (int deal = 0; deal < 300; ++deal) {
        const int declarer = deal % 3;
        SkatDealState state = RandomDeal(random, kSkatNull, declarer);
        // Nine deals in a row pair each declarer with each first leader; deal 5 has declarer 2 and
        // leader 1.
        state.trickLeader = static_cast<std::uint8_t>((deal / 3) % 3);
        PlayOut(
            state, random, [declarer](int seat) { return seat == declarer; }, true,
            DeclarerNullCard);
        // PlayOut returns early when a seat gives no card, which would leave cards in the hands.
        for (int seat = 0; seat < 3; ++seat)
            EXPECT_EQ(state.seatRecords[seat].handPlaces[0], 0) << "deal " << deal;
        if (HasFailure())
            break;
    }
}
