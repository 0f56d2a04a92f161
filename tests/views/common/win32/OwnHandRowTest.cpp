// The own hand's row as every table plans it: the drawing order, the strip a covered card
// keeps, and the cloth of an empty place, never over a card drawn before it.
#include <windows.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "views/common/win32/OwnHandRow.h"

namespace {

// Four full-size places 70 wide, one every 20 pixels: a covered card shows a 20-pixel strip.
struct FourHandPlaces {
    RECT places[4] = {
        {10, 300, 80, 400}, {30, 300, 100, 400}, {50, 300, 120, 400}, {70, 300, 140, 400}};
};

struct ExpectedStep {
    int index, visibleLeft, visibleRight, clothLeft, clothRight; // cloth 0, 0: none
};

void ExpectSteps(const std::vector<OwnCardStep>& steps, const std::vector<ExpectedStep>& expected) {
    ASSERT_EQ(steps.size(), expected.size());
    for (std::size_t k = 0; k < steps.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(steps[k].index, expected[k].index);
        EXPECT_EQ(steps[k].visible.left, expected[k].visibleLeft);
        EXPECT_EQ(steps[k].visible.right, expected[k].visibleRight);
        EXPECT_EQ(steps[k].cloth.left, expected[k].clothLeft);
        EXPECT_EQ(steps[k].cloth.right, expected[k].clothRight);
    }
}

// Suits right the hand is drawn left to right, each card over the one before: a card keeps
// its strip when a card lies on it, and a played card's place shows cloth only beyond the card
// drawn before it.
TEST(OwnHandRowTest, FullSizeCardsKeepTheirStripsAndThePlayedPlaceShowsCloth) {
    FourHandPlaces hand;
    const OwnHandLook look{true, false, 20};
    const std::uint8_t middlePlayed[4] = {5, 6, 0, 7};
    ExpectSteps(PlanOwnHand(hand.places, middlePlayed, 4, look),
                {{0, 10, 30, 0, 0}, {1, 30, 100, 0, 0}, {2, 50, 70, 0, 0}, {3, 70, 140, 0, 0}});
    const std::uint8_t lastPlayed[4] = {5, 6, 7, 0};
    ExpectSteps(PlanOwnHand(hand.places, lastPlayed, 4, look),
                {{0, 10, 30, 0, 0}, {1, 30, 50, 0, 0}, {2, 50, 120, 0, 0}, {3, 70, 140, 120, 140}});
}

// Suits left the hand is drawn right to left: the strip is a card's right edge, and the first
// place's cloth ends where the card drawn before it begins.
TEST(OwnHandRowTest, SuitsLeftDrawsFromTheRightAndMirrorsTheStrips) {
    FourHandPlaces hand;
    const std::uint8_t firstPlayed[4] = {0, 5, 6, 7};
    ExpectSteps(
        PlanOwnHand(hand.places, firstPlayed, 4, {true, true, 20}),
        {{3, 120, 140, 0, 0}, {2, 100, 120, 0, 0}, {1, 30, 100, 0, 0}, {0, 10, 80, 10, 30}});
}

// In two rows every card has its own place: nothing is covered, an empty place is cloth, and
// only the places of the hand's count are drawn.
TEST(OwnHandRowTest, TwoRowHandShowsWholePlaces) {
    FourHandPlaces hand;
    const std::uint8_t cards[4] = {5, 0, 6, 7};
    ExpectSteps(PlanOwnHand(hand.places, cards, 3, {false, false, 20}),
                {{0, 10, 80, 0, 0}, {1, 30, 100, 30, 100}, {2, 50, 120, 0, 0}});
}

// Two places emptied after a card that reaches over both: the second place's cloth begins
// past the first empty place, so that the card two places back keeps what shows of it; the
// steps say which places hold a card.
TEST(OwnHandRowTest, TheClothOfAnEmptyPlaceSparesTheCardTwoPlacesBack) {
    FourHandPlaces hand;
    const std::uint8_t twoPlayed[4] = {5, 0, 0, 7};
    const std::vector<OwnCardStep> steps = PlanOwnHand(hand.places, twoPlayed, 4, {true, false, 20});
    ExpectSteps(steps,
                {{0, 10, 80, 0, 0}, {1, 30, 100, 80, 100}, {2, 50, 70, 0, 0}, {3, 70, 140, 0, 0}});
    for (const OwnCardStep& step : steps)
        EXPECT_EQ(step.card, twoPlayed[step.index] != 0) << step.index;
}

} // namespace
