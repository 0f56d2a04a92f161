// The four-seat table's input on the running shell: which places of the own hand answer a point
// by the table's phase, the commands the table's own buttons stand for, a click on the last
// seat's area that falls in the dialogue's box while the box is up, and a card clicked while
// the full trick waits for Put Away.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ResourceIds.h"
#include "views/fourseat/win32/FourSeatInput.h"
#include "views/win32/FourTableFixture.h"

namespace {

class FourSeatInputTest : public FourTableTest {
  protected:
    static POINT Centre(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
    // A point of the area inside (or outside) the box; {-1, -1} when there is none.
    static POINT PointOf(const RECT& area, const RECT& box, bool inside) {
        for (LONG y = area.top; y < area.bottom; y += 2)
            for (LONG x = area.left; x < area.right; x += 2)
                if ((PtInRect(&box, {x, y}) != FALSE) == inside)
                    return {x, y};
        return {-1, -1};
    }
};

// The own cards answer a point in play and in the line's special phase (the cards given back);
// in every other phase a point on them picks no card.
TEST_F(FourSeatInputTest, TheHandAnswersAPointInPlayAndTheSpecialPhaseOnly) {
    StartPlay({1, 2, 3, 4, 5, 6, 7, 8});
    const struct {
        TablePhase phase;
        bool cards;
    } cases[] = {
        {TablePhase::kNoGame, false},  {TablePhase::kDeal, false},    {TablePhase::kBidding, false},
        {TablePhase::kPlay, true},     {TablePhase::kSpecial, true},  {TablePhase::kGameOver, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.phase));
        table_->SetPhaseValue(c.phase);
        for (int place : {1, 4, 8}) {
            const POINT p = Centre(table_->ownVisibleRects[place - 1]);
            const int zone = table_->HitTest(p.x, p.y);
            if (c.cards) {
                EXPECT_EQ(zone, place);
            } else {
                EXPECT_FALSE(zone >= 1 && zone <= 99) << "place " << place << " answered " << zone;
            }
        }
    }
}

// Begin, Put Away and New Deal stand for themselves; any other code (a key's, a line's button)
// for no command of the common table.
TEST_F(FourSeatInputTest, OnlyTheTablesOwnButtonsStandForACommand) {
    constexpr int kNone = 0x20202020;
    const struct {
        int code, command;
    } cases[] = {
        {kBeginButton, kBeginButton}, {kPutAwayButton, kPutAwayButton},
        {kNewDealButton, kNewDealButton}, {13, kNone}, {'n', kNone},
        {kBeginButton - 1, kNone}, {kNewDealButton + 1, kNone}, {124, kNone},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FourSeatInput::MapKeyToCommand(c.code), c.command) << c.code;
        EXPECT_EQ(table_->MapKeyToCommand(c.code), c.command) << c.code;
    }
}

// The last seat's area reaches under the bid box: in the deal and the bidding a click there
// inside the box is the box's, outside it opens the seat's player box.
TEST_F(FourSeatInputTest, AClickInTheBidBoxOverTheLastSeatsAreaIsTheBoxs) {
    UseTableSize(0, false, false); // the small table: the box covers the area's foot
    StartPlay({1, 2, 3, 4, 5, 6, 7, 8});
    table_->SetPhaseValue(TablePhase::kBidding);
    RECT area, box;
    table_->GetElementRect(7, &area);
    table_->GetBidBoxRect(&box);
    const POINT in = PointOf(area, box, true), out = PointOf(area, box, false);
    ASSERT_NE(in.x, -1) << "the box lies over the area at this size";
    ASSERT_NE(out.x, -1);
    const struct {
        TablePhase phase;
        POINT point;
        bool opens;
    } cases[] = {
        {TablePhase::kDeal, in, false},
        {TablePhase::kBidding, in, false},
        {TablePhase::kDeal, out, true},
        {TablePhase::kBidding, out, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.phase));
        table_->SetPhaseValue(c.phase);
        table_->HidePlayerBox();
        ASSERT_EQ(table_->HitTest(c.point.x, c.point.y), 104);
        table_->HandleClick(c.point.x, c.point.y, 0);
        EXPECT_EQ(table_->playerBoxShown != 0, c.opens);
        if (c.opens) {
            EXPECT_EQ(table_->playerBoxElement, 7);
        }
    }
}

// A card clicked while the full trick waits for Put Away: when the person took the trick it
// is put away and the card led at once; when another seat took it nothing happens.
TEST_F(FourSeatInputTest, ACardClickedOverTheWaitingTrickIsLedWhenThePersonTookIt) {
    const struct {
        bool personTook;
        std::vector<int> played;
    } cases[] = {{true, {2}}, {false, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.personTook);
        table_->played.clear();
        StartPlay({1, 2, 3, 4, 5, 6, 7, 8});
        table_->PlacePutAwayButton();
        controller_.tricksCleared = 0;
        controller_.leader = 1;
        const std::uint8_t full[4] = {11, 12, 13, 14};
        std::memcpy(controller_.trick, full, sizeof full);
        controller_.humanWonTrick = c.personTook;
        table_->trickWaiting = 1;
        EnableWindow(GetDlgItem(window_, kPutAwayButton), TRUE);
        const POINT p = Centre(table_->ownVisibleRects[1]);
        table_->HandleClick(p.x, p.y, 1);
        EXPECT_EQ(controller_.tricksCleared > 0, c.personTook) << "put away";
        EXPECT_EQ(table_->played, c.played);
    }
}

// Choosing another card takes the frame off the card chosen before, the first and the last
// card code included: that card's place shows again as it did before it was chosen.
TEST_F(FourSeatInputTest, ChoosingAnotherCardTakesTheFrameOffTheOneBefore) {
    for (int first : {1, 32}) {
        SCOPED_TRACE(first);
        StartPlay({first, 5, 6, 7, 8, 9, 10, 11});
        RECT client;
        GetClientRect(window_, &client);
        table_->Draw(&client);
        const RECT& place = table_->ownVisibleRects[0];
        const POINT band = {place.left + 1, place.top + 1}; // inside the frame's band
        auto pixel = [&] {
            HDC dc = GetDC(window_);
            const COLORREF colour = GetPixel(dc, band.x, band.y);
            ReleaseDC(window_, dc);
            return colour;
        };
        const COLORREF plain = pixel();
        table_->PlayCardAt(0, 0, 1, 0);
        ASSERT_EQ(table_->selection, first);
        ASSERT_NE(pixel(), plain) << "the chosen card is framed";
        table_->PlayCardAt(0, 0, 2, 0);
        ASSERT_EQ(table_->selection, 5);
        EXPECT_EQ(pixel(), plain);
    }
}

} // namespace
