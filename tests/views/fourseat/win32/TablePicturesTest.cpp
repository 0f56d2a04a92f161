#include <windows.h>
#include <gtest/gtest.h>

#include "shell/win32/RunningShell.h"
#include "views/fourseat/win32/TablePictures.h"

namespace {

// The box pictures come from the figures' library the running program opens.
class TablePicturesTest : public RunningShell {};

bool IsLiveBitmap(HBITMAP picture) {
    return picture && GetObjectType(picture) == OBJ_BITMAP;
}

// The table's pictures come from the program's own pictures; a second load frees the first
// set (a table started again keeps no stale bitmaps) and Free leaves none behind.
TEST_F(TablePicturesTest, LoadsEveryPictureAndFreesTheOldSetOnReload) {
    TablePictures pictures;
    pictures.Load();
    const HBITMAP first[] = {pictures.Closing(),        pictures.BidBox(),
                             pictures.ChoiceBox(),      pictures.GameInfo(),
                             pictures.SmallGameInfo(0), pictures.SmallGameInfo(3)};
    for (HBITMAP picture : first)
        EXPECT_TRUE(IsLiveBitmap(picture));
    EXPECT_EQ(pictures.SmallGameInfo(-1), nullptr);
    EXPECT_EQ(pictures.SmallGameInfo(4), nullptr);
    const RECT bid = TablePictures::Bounds(pictures.BidBox());
    EXPECT_EQ(bid.left, 0);
    EXPECT_EQ(bid.top, 0);
    EXPECT_GT(bid.right, 0);
    EXPECT_GT(bid.bottom, 0);
    const RECT none = TablePictures::Bounds(nullptr);
    EXPECT_TRUE(IsRectEmpty(&none));

    pictures.Load();
    for (HBITMAP picture : first)
        EXPECT_FALSE(IsLiveBitmap(picture));
    const HBITMAP second = pictures.Closing();
    EXPECT_TRUE(IsLiveBitmap(second));
    pictures.Free();
    EXPECT_EQ(pictures.Closing(), nullptr);
    EXPECT_FALSE(IsLiveBitmap(second));
}

// Where the boxes overlap the choice box answers, as it is drawn over the bid box; off both
// boxes, or on a box whose picture is missing, there is none.
TEST_F(TablePicturesTest, ChoiceBoxAnswersOverTheBidBox) {
    TablePictures pictures;
    const RECT bidBox = {10, 10, 110, 60}, choiceBox = {80, 40, 180, 90};
    RECT box = {};
    EXPECT_EQ(pictures.BoxAt({20, 20}, bidBox, choiceBox, &box), nullptr);
    pictures.Load();
    struct Case {
        POINT point;
        HBITMAP picture;
        const RECT* box;
    } const cases[] = {
        {{20, 20}, pictures.BidBox(), &bidBox},       {{90, 50}, pictures.ChoiceBox(), &choiceBox},
        {{170, 80}, pictures.ChoiceBox(), &choiceBox}, {{109, 39}, pictures.BidBox(), &bidBox},
        {{110, 20}, nullptr, nullptr},                 {{5, 5}, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        box = {};
        EXPECT_EQ(pictures.BoxAt(c.point, bidBox, choiceBox, &box), c.picture)
            << c.point.x << "," << c.point.y;
        if (c.box)
            EXPECT_TRUE(EqualRect(&box, c.box)) << c.point.x << "," << c.point.y;
    }
}

} // namespace
