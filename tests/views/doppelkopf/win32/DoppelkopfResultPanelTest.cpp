// The Doppelkopf result panel's boxes, by their pictures' sizes: the bill in the lower right
// corner (the long bill's picture once the bill holds more items than the short one), the
// extra points in the lower left, and the seats level with the short bill's top whichever bill
// is shown, so that the long bill never takes them up into the headline.
#include <windows.h>
#include <gtest/gtest.h>

#include "games/fourseat/GameBill.h"
#include "platform/win32/Pictures.h"
#include "platform/win32/Resources.h"
#include "views/doppelkopf/win32/DoppelkopfResultPanel.h"

namespace {

SIZE PictureSize(int id) {
    HBITMAP picture = static_cast<HBITMAP>(GetResource(kPictType, static_cast<std::int16_t>(id)));
    RECT bounds = {0, 0, 0, 0};
    if (picture) {
        GetPictureBounds(picture, &bounds);
        ReleaseResource(picture, kPictureResource);
    }
    return SIZE{bounds.right, bounds.bottom};
}

TEST(DoppelkopfResultPanel, TheBoxesStandInTheCornersAndTheSeatsByTheShortBill) {
    const SIZE extras = PictureSize(3104), seats = PictureSize(3105);
    const SIZE shortBill = PictureSize(3106), longBill = PictureSize(3108);
    ASSERT_GT(longBill.cy, shortBill.cy) << "the long bill's picture is the taller";
    DoppelkopfResultPanel panel;
    panel.LoadPictures();
    const RECT area = {40, 30, 640, 470};
    const int bottom = area.bottom - 35;
    for (int items : {11, 12}) {
        SCOPED_TRACE(items);
        GameBill bill{};
        bill.itemCount = static_cast<std::int16_t>(items);
        const SIZE billSize = items > 11 ? longBill : shortBill;
        RECT billBox, seatsBox, extrasBox;
        panel.Boxes(bill, area, &billBox, &seatsBox, &extrasBox);
        EXPECT_EQ(billBox.right, area.right - 11);
        EXPECT_EQ(billBox.bottom, bottom);
        EXPECT_EQ(billBox.right - billBox.left, billSize.cx);
        EXPECT_EQ(billBox.bottom - billBox.top, billSize.cy);
        EXPECT_EQ(extrasBox.left, area.left + 11);
        EXPECT_EQ(extrasBox.bottom, bottom);
        EXPECT_EQ(extrasBox.right - extrasBox.left, extras.cx);
        EXPECT_EQ(extrasBox.bottom - extrasBox.top, extras.cy);
        EXPECT_EQ(seatsBox.left, area.left + 11);
        EXPECT_EQ(seatsBox.top, bottom - shortBill.cy);
        EXPECT_EQ(seatsBox.right - seatsBox.left, seats.cx);
        EXPECT_EQ(seatsBox.bottom - seatsBox.top, seats.cy);
    }
}

} // namespace
