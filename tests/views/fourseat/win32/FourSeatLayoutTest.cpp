#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/win32/Pictures.h"
#include "views/fourseat/win32/FourSeatLayout.h"
#include "views/win32/FourTableFixture.h"

namespace {

// The table above the own hand ends one line above the hand's upper row at every size, and
// the trick lies inside it.
TEST_F(FourTableTest, ThePlayAreaEndsOneLineAboveTheOwnHand) {
    for (int size : {0, 1, 2}) {
        UseTableSize(size, false, false);
        const RECT play = table_->layout.GetPlayArea();
        int top = table_->ownCardRects[0].top;
        for (int i = 0; i < 8; ++i)
            top = std::min<int>(top, table_->ownCardRects[i].top);
        EXPECT_EQ(play.bottom, top - 1) << "size " << size;
        RECT trick;
        UnionRect(&trick, &table_->trickPlaces[0], &table_->trickPlaces[2]);
        EXPECT_LE(trick.bottom, play.bottom) << "size " << size;
        RECT client;
        GetClientRect(window_, &client);
        EXPECT_EQ(play.left, client.left) << "size " << size;
        EXPECT_EQ(play.right, client.right) << "size " << size;
    }
}

// The human sits at the bottom, seat 1 left, seat 2 at the top, seat 3 right: each seat's
// card lies on its side of the trick; a seat out of range leaves the rectangle as it was.
TEST_F(FourTableTest, EachSeatsTrickCardLiesOnItsSide) {
    UseTableSize(2, false, false);
    RECT place[4];
    for (int seat = 0; seat < 4; ++seat)
        table_->layout.GetTrickCardRect(&place[seat], seat);
    EXPECT_GT(place[0].top, place[1].top);
    EXPECT_GT(place[0].top, place[3].top);
    EXPECT_LT(place[2].top, place[1].top);
    EXPECT_LT(place[2].top, place[3].top);
    EXPECT_LT(place[1].left, place[0].left);
    EXPECT_LT(place[1].left, place[2].left);
    EXPECT_GT(place[3].left, place[0].left);
    EXPECT_GT(place[3].left, place[2].left);
    for (int seat : {-1, 4}) {
        RECT kept = {1, 2, 3, 4};
        table_->layout.GetTrickCardRect(&kept, seat);
        EXPECT_EQ(kept.left, 1) << "seat " << seat;
        EXPECT_EQ(kept.bottom, 4) << "seat " << seat;
    }
}

// The own hand's bounds run from its first card to its last, over both rows.
TEST_F(FourTableTest, TheHandBoundsHoldEveryOwnCard) {
    for (int size : {0, 1, 2}) {
        UseTableSize(size, false, false);
        RECT all = table_->ownCardRects[0];
        for (int i = 1; i < 8; ++i)
            UnionRect(&all, &all, &table_->ownCardRects[i]);
        RECT bounds;
        table_->GetHandBounds(&bounds);
        EXPECT_TRUE(EqualRect(&bounds, &all)) << "size " << size;
    }
}

// In play a seat's plate that meets a trick place moves clear of it; before play every plate
// stays where the table puts it.
TEST_F(FourTableTest, InPlayTheSeatsPlatesMoveClearOfTheTrick) {
    int moved = 0;
    for (int size : {0, 1, 2}) {
        UseTableSize(size, false, false);
        for (int element = 32; element <= 39; ++element) {
            if (!table_->elementPictures[element])
                continue;
            RECT base, picture;
            table_->TablePane::GetElementRect(element, &base);
            GetPictureBounds(table_->elementPictures[element], &picture);
            table_->SetPhaseValue(TablePhase::kNoGame);
            RECT before;
            table_->GetElementRect(element, &before);
            EXPECT_TRUE(EqualRect(&before, &base)) << "size " << size << " plate " << element;
            table_->SetPhaseValue(TablePhase::kPlay);
            RECT inPlay;
            table_->GetElementRect(element, &inPlay);
            const RECT plate = {inPlay.left, inPlay.top, inPlay.left + picture.right,
                                inPlay.top + picture.bottom};
            for (const RECT& place : table_->trickPlaces) {
                RECT meet;
                EXPECT_FALSE(IntersectRect(&meet, &plate, &place))
                    << "size " << size << " plate " << element;
            }
            moved += EqualRect(&inPlay, &base) ? 0 : 1;
        }
    }
    EXPECT_GT(moved, 0) << "no plate met the trick: the check shows nothing";
}

} // namespace
