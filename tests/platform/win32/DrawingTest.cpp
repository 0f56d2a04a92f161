// Pen drawing into a memory bitmap, read back pixel by pixel.
#include "platform/win32/Drawing.h"

#include <gtest/gtest.h>

#include "platform/win32/Ports.h"
#include "ToolboxTestWindows.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// Each test draws into its own 40 by 30 bitmap, but the pen size outlives a test. It is therefore
// set to 1 by 1 both before and after, since FramePortRect behaves differently with a thicker pen.
class DrawingTest : public testing::Test {
  protected:
    void SetUp() override {
        ToolboxMainWindow();
        BeginDrawing(bitmap.dc());
        PenSize(1, 1);
    }
    void TearDown() override {
        PenSize(1, 1);
        EndDrawing();
    }
    TestBitmap bitmap{40, 30};
};

TEST_F(DrawingTest, ThickFrameIsAnOutlineThatASecondFrameErases) {
    RECT half = {0, 0, 20, 30};
    PaintRect(&half); // black left half, white right half: both colours under the outline
    const auto before = bitmap.Pixels();

    RECT outline = {5, 5, 35, 25};
    PenSize(2, 2);
    // With a 2 by 2 pen the band lies wholly inside the rectangle: columns 5 and 6 on the left, 33
    // and 34 on the right. Columns 7 and 35 are the first ones beside it that must not change.
    FramePortRect(&outline);
    EXPECT_EQ(bitmap.Pixel(5, 10), kWhite) << "the band inverts what lies under it";
    EXPECT_EQ(bitmap.Pixel(6, 10), kWhite);
    EXPECT_EQ(bitmap.Pixel(30, 5), kBlack);
    EXPECT_EQ(bitmap.Pixel(34, 24), kBlack) << "square corners, inside the rectangle";
    EXPECT_EQ(bitmap.Pixel(7, 10), kBlack) << "inside the band is untouched";
    EXPECT_EQ(bitmap.Pixel(30, 10), kWhite);
    EXPECT_EQ(bitmap.Pixel(2, 2), kBlack) << "outside is untouched";
    EXPECT_EQ(bitmap.Pixel(35, 10), kWhite);

    // Inverting the same pixels twice restores them, so no copy of the background is needed to
    // remove the outline.
    FramePortRect(&outline);
    EXPECT_EQ(bitmap.Pixels(), before);
}

TEST_F(DrawingTest, ThinFrameIsOnePixelBlack) {
    RECT frame = {5, 5, 15, 15};
    // A 1 by 1 pen draws plain black instead of inverting. The right and bottom edges are
    // exclusive, so the last framed pixel is (14, 14).
    FramePortRect(&frame);
    EXPECT_EQ(bitmap.Pixel(5, 5), kBlack);
    EXPECT_EQ(bitmap.Pixel(14, 14), kBlack);
    EXPECT_EQ(bitmap.Pixel(15, 15), kWhite);
    EXPECT_EQ(bitmap.Pixel(6, 6), kWhite);
}

TEST_F(DrawingTest, ClipRectKeepsDrawingInside) {
    RECT clip = {10, 10, 20, 20};
    ClipRect(&clip);
    RECT all = {0, 0, 40, 30};
    PaintRect(&all);
    EXPECT_EQ(bitmap.CountNot(kBlack, clip), 0);
    EXPECT_EQ(bitmap.Pixel(9, 10), kWhite);
    EXPECT_EQ(bitmap.Pixel(20, 19), kWhite);
    // The clip region stays with the device context until it is removed.
    SelectClipRgn(bitmap.dc(), nullptr);
}

TEST_F(DrawingTest, FillsAndColouredLine) {
    RECT area = {0, 0, 10, 10};
    FillRectBackground(&area);
    EXPECT_EQ(bitmap.Pixel(5, 5), kBackgroundColor);
    EraseRect(&area);
    EXPECT_EQ(bitmap.Pixel(5, 5), kWhite);

    ColorRecord red;
    // 0x1FF & 0xFF = 0xFF, so red reads back as 255.
    SetRGB(&red, 0x1FF, 0, 0); // only the low byte counts
    RGBForeColor(&red);
    ColorRecord back = {};
    GetForeColor(nullptr, &back);
    EXPECT_EQ(back.red, 255);
    MoveTo(0, 20);
    LineToWithPen(30, 20);
    EXPECT_EQ(bitmap.Pixel(15, 20), RGB(255, 0, 0));
    EXPECT_EQ(gPenLocation.h, 30);
    // Drawing the line must leave the context in the normal copy mode, or later drawing would
    // combine with what is already there.
    EXPECT_EQ(GetROP2(bitmap.dc()), R2_COPYPEN);
    // The foreground colour is shared state; the zeroed record sets it back to black, which the
    // other tests expect.
    ColorRecord black = {};
    RGBForeColor(&black);
}

TEST(Geometry, PointInRectExcludesRightAndBottomEdges) {
    RECT rect = {10, 20, 30, 40};
    struct Case {
        int h, v;
        bool inside;
    } cases[] = {{10, 20, true}, {29, 39, true}, {30, 25, false}, {15, 40, false}, {9, 25, false}};
    for (const Case& c : cases) {
        MacPoint point;
        SetPt(&point, c.h, c.v);
        EXPECT_EQ(PointInRect(point, &rect), c.inside) << c.h << "," << c.v;
    }
    RECT other = {25, 0, 50, 25};
    RECT out;
    // The overlap takes the larger left and top and the smaller right and bottom: left max(10, 25)
    // = 25, bottom min(40, 25) = 25.
    ASSERT_TRUE(SectRect(&rect, &other, &out));
    EXPECT_EQ(out.left, 25);
    EXPECT_EQ(out.bottom, 25);
    RECT apart = {100, 100, 110, 110};
    EXPECT_FALSE(SectRect(&rect, &apart, &out));
    std::int32_t answer = 5;
    // A failed query must leave the caller's variable alone, hence the preset 5.
    EXPECT_EQ(Gestalt(0x73746466, &answer), -1);
    EXPECT_EQ(answer, 5);
}

} // namespace
