#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "views/fourseat/win32/ChosenCard.h"
#include "views/fourseat/win32/QuietFourSeatTable.h"

namespace {

// A hand of three places, 10 pixels apart, holding the given cards; it records each card drawn
// with the frame in force at the time (the hand's drawing frames the card whose rectangle is
// the frame's).
class FakeHand : public QuietFourSeatTable {
  public:
    struct Drawn {
        int card;
        RECT rect;
        RECT frame;
    };

    explicit FakeHand(std::vector<std::uint8_t> held) : held(std::move(held)) {
        for (int i = 0; i < 3; ++i)
            SetRect(&places[i], 10 * i, 0, 10 * i + 10, 20);
    }

    FourSeatTableFacts Facts() override {
        FourSeatTableFacts shown;
        shown.phase = inPlay ? TablePhase::kPlay : TablePhase::kBidding;
        shown.trickWaits = trickWaits;
        shown.chosenCode = code;
        shown.chosenFrame = frame;
        std::copy(held.begin(), held.end(), shown.hand);
        shown.handSize = static_cast<int>(held.size());
        shown.cardPlaces = places;
        return shown;
    }
    int FindSelectedCard() override { return chosenPlace; }
    void KeepSelection(int card) override { code = card; }
    void SetSelection(int card) override { code = card; }
    void FrameChosenCard(const RECT& chosen) override { frame = chosen; }
    void DrawCard(std::int16_t card, const RECT* rect) override {
        drawn.push_back({card, *rect, frame});
    }

    std::vector<std::uint8_t> held;
    RECT places[kMaxHandCards] = {};
    bool inPlay = true;
    bool trickWaits = false;
    int code = -1;
    RECT frame = {0, 0, 0, 0};
    int chosenPlace = -1;
    std::vector<Drawn> drawn;
};

TEST(ChosenCard, ChoosingAnotherCardDrawsTheOldOneUnframedAndLeavesItsFrameToTheCaller) {
    FakeHand hand({5, 6, 7});
    hand.code = 6;
    hand.frame = hand.places[1];
    ChosenCard(hand).SetSelection(7);
    EXPECT_EQ(hand.code, 7);
    ASSERT_EQ(hand.drawn.size(), 1u);
    EXPECT_EQ(hand.drawn[0].card, 6);
    EXPECT_TRUE(EqualRect(&hand.drawn[0].rect, &hand.places[1]));
    EXPECT_TRUE(IsRectEmpty(&hand.drawn[0].frame)) << "the old card is drawn without its frame";
    EXPECT_TRUE(EqualRect(&hand.frame, &hand.places[1])) << "the caller moves the frame";

    // Nothing framed before (a frame at the left edge 0 is none, as is no card): nothing drawn.
    FakeHand unframed({5, 6, 7});
    unframed.code = 6;
    ChosenCard(unframed).SetSelection(7);
    FakeHand none({5, 6, 7});
    none.frame = none.places[1];
    ChosenCard(none).SetSelection(7);
    EXPECT_TRUE(unframed.drawn.empty());
    EXPECT_TRUE(none.drawn.empty());
}

TEST(ChosenCard, AHighlightFramesTheFirstPlaceOfTheCardNotItsTwin) {
    FakeHand hand({9, 4, 9});
    ChosenCard(hand).Highlight(9);
    EXPECT_EQ(hand.code, 9);
    EXPECT_TRUE(EqualRect(&hand.frame, &hand.places[0]));
    ASSERT_EQ(hand.drawn.size(), 1u);
    EXPECT_TRUE(EqualRect(&hand.drawn[0].rect, &hand.places[0]));
    EXPECT_TRUE(EqualRect(&hand.drawn[0].frame, &hand.places[0])) << "drawn with its frame";
    // The twin at the framed place is the one found.
    hand.frame = hand.places[2];
    EXPECT_EQ(ChosenCard(hand).FindSelectedCard(), 3);
}

// The hand sorted again under the frame (its gaps closed by a change of size): the chosen card
// is found where it lies now, so Return still plays it. A frame on no place of the hand (the
// card played to the trick) chooses nothing, even where the card's twin is still held.
TEST(ChosenCard, AFrameLeftOnAnotherCardAfterASortFindsTheChosenCard) {
    FakeHand sorted({5, 6, 7});
    sorted.code = 7;
    sorted.frame = sorted.places[1]; // 7 lay at the second place before the sort
    EXPECT_EQ(ChosenCard(sorted).FindSelectedCard(), 3);

    FakeHand played({7, 6, 0});
    played.code = 7;
    played.frame = {100, 100, 110, 120}; // the trick place
    EXPECT_EQ(ChosenCard(played).FindSelectedCard(), 4) << "the count + 1: no place of the hand";
}

TEST(ChosenCard, TheArrowsWalkTheHandOnlyInPlayAndNotWhileATrickWaits) {
    FakeHand hand({5, 6, 7});
    hand.chosenPlace = 2;
    EXPECT_EQ(ChosenCard(hand).LeftOf(false), 1);
    EXPECT_EQ(ChosenCard(hand).RightOf(false), 3);
    hand.trickWaits = true;
    EXPECT_EQ(ChosenCard(hand).LeftOf(false), 0);
    EXPECT_EQ(ChosenCard(hand).RightOf(false), 0);
    // Before play the arrows and a chosen card answer the first place, whatever the frame.
    hand.inPlay = false;
    hand.trickWaits = false;
    hand.code = 7;
    EXPECT_EQ(ChosenCard(hand).LeftOf(false), 1);
    EXPECT_EQ(ChosenCard(hand).FindSelectedCard(), 1);
}

} // namespace
