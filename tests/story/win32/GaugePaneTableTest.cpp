/*
 * Draws a gauge pane through a real table into a Surface and finds it again by the one colour of
 * its test frame, so the place is measured from pixels rather than asked of the layout code. The
 * found box is then compared with the rectangles the table reports for its hand and status bar,
 * and with that of the button.
 */
#include <windows.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/win32/Ports.h"
#include "story/win32/GaugePane.h"
#include "story/win32/GaugePaneFrame.h"
#include "views/win32/FourTableFixture.h"

namespace {

std::string Text(const RECT& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
           std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
}

// Where the table drew the gauges: the bounding box of the frame's pixels.
RECT FoundFrame(const Surface& surface) {
    // A COLORREF keeps red in the low byte while this comparison has it in the high one: RGB(40,
    // 50, 60) becomes 0x28323C.
    const std::uint32_t frame = GetRValue(kTestFrameColour) << 16 |
                                GetGValue(kTestFrameColour) << 8 | GetBValue(kTestFrameColour);
    // Starts inside out, so the first match sets all four sides; with no match the width stays
    // negative and the size check fails.
    RECT box = {surface.width(), surface.height(), 0, 0};
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x)
            if (surface.At(x, y) == frame) {
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                // Right and bottom are exclusive: columns 10 to 35 give 10 and 36, a width of 26.
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
    return box;
}

class GaugeTableTest : public FourTableTest {};

// The gauges stand whole on the table, clear of the own hand, the status bar and Put Away at
// every table size, with both kinds of own cards.
TEST_F(GaugeTableTest, GaugesStandClearOfHandStatusBarAndPutAway) {
    GaugePane gauges;
    gauges.InitGauges(gSettings, window_);
    // Must follow InitGauges, since it replaces whatever picture the pane holds by then.
    UseTestGaugeFrame(gauges);
    SetGaugePane(table_, &gauges);
    for (int size : {0, 1, 2}) {
        for (bool full : {false, true}) {
            // The full-size row overlapped as the Schafkopf table shows it.
            WindowRect card = {0, 0, 0, 0};
            UseTableSize(size, full, false);
            gSettings->GetCardSetBounds3(&card);
            const int width = card.right - card.left;
            // In whole numbers: at size 1 a card 69 wide would show 48 + 1 = 49 pixels.
            table_->visibleWidth = size == 0 ? 90 : size == 1 ? 16 * width / 23 + 1 : width;
            table_->LayoutControls(0);
            StartPlay({1, 2, 3, 4, 5, 6, 7, 8});
            table_->PlacePutAwayButton();
            const std::string what = "size " + std::to_string(size) + (full ? " full" : " rows");
            RECT client;
            GetClientRect(window_, &client);
            Surface surface(client.right, client.bottom);
            surface.Begin();
            table_->DrawGauges();
            surface.End();
            const RECT frame = FoundFrame(surface);
            // A frame cut off at an edge would give a smaller box.
            EXPECT_EQ(frame.right - frame.left, 26) << what << " " << Text(frame);
            EXPECT_EQ(frame.bottom - frame.top, 134) << what << " " << Text(frame);
            RECT hand, bar, common;
            table_->GetHandBounds(&hand);
            {
                PortScope port(window_);
                table_->GetStatusBarRect(&bar);
            }
            const RECT putAway = ItemRect(kPutAwayButton);
            // Rectangles that merely touch do not intersect, so they pass.
            EXPECT_FALSE(IntersectRect(&common, &frame, &hand)) << what << " hand " << Text(hand);
            EXPECT_FALSE(IntersectRect(&common, &frame, &bar)) << what << " bar " << Text(bar);
            EXPECT_FALSE(IntersectRect(&common, &frame, &putAway))
                << what << " Put Away " << Text(putAway);
        }
    }
    // The table must let go of the local pane before it is destroyed.
    SetGaugePane(table_, nullptr);
}

} // namespace
