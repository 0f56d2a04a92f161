/*
 * Checks the gauge pane from both ends: the pixels it draws and the levels it keeps. The fixture
 * gives the pane default settings and a test frame, draws it on a surface of 100 by 200 pixels and
 * reads the bars back line by line. The time test drives the pane with tick values instead of a
 * clock and compares its own levels with their copy in the settings. The last test covers the
 * global pane pointer, which a pane clears at its end if it still points to it.
 */
#include <windows.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "media/SoundEventPlayback.h"
#include "platform/win32/ModalScope.h"
#include "platform/win32/Waits.h"
#include "settings/Settings.h"
#include "story/Nourishment.h"
#include "story/win32/GaugePane.h"
#include "story/win32/GaugePaneFrame.h"
#include "views/win32/TableFixture.h"

namespace {

constexpr COLORREF kFrame = kTestFrameColour;
constexpr COLORREF kGreen = RGB(0, 250, 0), kBlue = RGB(0, 0, 250);
constexpr COLORREF kYellow = RGB(252, 194, 14), kRed = RGB(252, 0, 0);

// COLORREF keeps red in the lowest byte, while the surface returns it in the highest, so the
// channels are swapped: RGB(252, 194, 14) becomes 0xFCC20E.
std::uint32_t Pixel(COLORREF colour) {
    return GetRValue(colour) << 16 | GetGValue(colour) << 8 | GetBValue(colour);
}

class GaugePaneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The pane takes its first levels from the settings, so the defaults must be in place
        // before InitGauges.
        settings_.SetDefaults();
        gauges_.InitGauges(&settings_, nullptr);
        UseTestGaugeFrame(gauges_);
    }
    // Draws the gauges with the frame's bottom-right corner at (100, 200).
    void Draw() {
        // A colour that no bar or frame uses marks every pixel the pane leaves alone.
        surface_.Clear(RGB(1, 2, 3));
        const RECT place = {0, 0, 100, 200};
        surface_.Begin();
        gauges_.DrawGauges(&place);
        surface_.End();
    }
    // The colour of the bar whose left line is at x, and its height in pixels.
    void ReadBar(int x, std::uint32_t* colour, int* height) {
        // The frame keeps 7 rows below the bars, so the lowest bar pixel lies at y 192.
        const int bottom = 200 - 7;
        *height = 0;
        *colour = surface_.At(x, bottom - 1);
        // Counts upwards while the colour stays the same. The limit of 130 exceeds a full bar's
        // 120 pixels and ends the count inside the surface, at y 62.
        while (surface_.At(x, bottom - 1 - *height) == *colour && *height < 130)
            ++*height;
        // Frame colour at the foot means there is no bar; the loop has then counted frame pixels,
        // which must not pass for a height.
        if (*colour == Pixel(kFrame))
            *height = 0;
    }

    Settings settings_;
    GaugePane gauges_;
    Surface surface_{100, 200};
};

// The frame spans (74, 66)-(100, 200); the energy bar's lines are x 80 to 84, the fluid bar's
// x 88 to 92, both ending 7 pixels above the bottom.
TEST_F(GaugePaneTest, BarsShowTheLevelsInTheirColours) {
    struct Case {
        double energy, fluid;
        int energyPixels, fluidPixels;
        COLORREF energyColour, fluidColour;
    };
    // A full bar of 120 pixels stands for 6000 kcal or 3000 ml, so a pixel is 50 kcal or 25 ml,
    // and a part of a pixel is dropped: 1400 / 50 = 28, 600 / 25 = 24, 40 / 25 = 1. The quarter
    // and the eighth still belong to the better colour.
    const Case cases[] = {
        {6000, 3000, 120, 120, kGreen, kBlue},
        {1500, 750, 30, 30, kGreen, kBlue},    // a quarter: still full colour
        {1400, 600, 28, 24, kYellow, kYellow}, // below a quarter
        {750, 375, 15, 15, kYellow, kYellow},  // an eighth
        {500, 300, 10, 12, kRed, kRed},        // below an eighth
        {0, 40, 0, 1, kFrame, kRed},
    };
    for (const Case& c : cases) {
        gauges_.levels->energy = c.energy;
        gauges_.levels->fluid = c.fluid;
        Draw();
        const std::string what =
            "energy " + std::to_string(c.energy) + ", fluid " + std::to_string(c.fluid);
        for (int line = 0; line < 5; ++line) {
            std::uint32_t colour;
            int height;
            ReadBar(80 + line, &colour, &height);
            EXPECT_EQ(colour, Pixel(c.energyColour)) << what << ", energy line " << line;
            EXPECT_EQ(height, c.energyPixels) << what << ", energy line " << line;
            ReadBar(88 + line, &colour, &height);
            EXPECT_EQ(colour, Pixel(c.fluidColour)) << what << ", fluid line " << line;
            EXPECT_EQ(height, c.fluidPixels) << what << ", fluid line " << line;
        }
        // Beside and below the bars the frame shows; outside it the surface is untouched.
        for (int x : {79, 85, 87, 93})
            EXPECT_EQ(surface_.At(x, 150), Pixel(kFrame)) << what << " x " << x;
        EXPECT_EQ(surface_.At(82, 193), Pixel(kFrame)) << what;
        EXPECT_EQ(surface_.At(99, 199), Pixel(kFrame)) << what;
        EXPECT_EQ(surface_.At(74, 66), Pixel(kFrame)) << what;
        EXPECT_EQ(surface_.At(73, 150), Pixel(RGB(1, 2, 3))) << what;
        EXPECT_EQ(surface_.At(80, 65), Pixel(RGB(1, 2, 3))) << what;
    }
}

TEST_F(GaugePaneTest, WithoutTheFrameNothingIsDrawnAndErasingWhitensTheFrame) {
    Draw();
    surface_.Begin();
    const RECT place = {0, 0, 100, 200};
    gauges_.EraseGauges(&place);
    surface_.End();
    EXPECT_EQ(surface_.At(74, 66), 0xFFFFFFu);
    EXPECT_EQ(surface_.At(99, 199), 0xFFFFFFu);
    EXPECT_EQ(surface_.At(73, 199), Pixel(RGB(1, 2, 3)));

    // The member is set to null along with the deletion, so that the pane does not draw with a
    // dead handle.
    DeleteObject(gauges_.picture);
    gauges_.picture = nullptr;
    Draw();
    for (int y = 60; y < 200; y += 7)
        EXPECT_EQ(surface_.At(82, y), Pixel(RGB(1, 2, 3))) << y;
}

TEST_F(GaugePaneTest, StepsWaitForPausesSoundsAndDialogsAndMirrorTheLevels) {
    // Starts as true so that the first call has to clear it.
    bool changed = true;
    gauges_.UpdateNourishment(10000, &changed, 2); // takes the time
    EXPECT_FALSE(changed);
    FluidNeed(settings_.body) = 2160;
    EnergyNeed(settings_.body) = 2160;
    // These depths are globals shared with other tests, so they are put back after the loop.
    const std::int32_t savedWait = gWaitDepth;
    const std::int16_t savedSounds = gEventSoundDepth;
    // A pause, an event sound, a dialog the player answers (the save dialog runs in a scope).
    for (int which = 0; which < 3; ++which) {
        gWaitDepth = which == 0 ? 1 : 0;
        gEventSoundDepth = which == 1 ? 1 : 0;
        // The optional opens the scope in the third round only and closes it at the end of that
        // round, before the step that must count.
        std::optional<ModalScope> dialog;
        if (which == 2)
            dialog.emplace(nullptr);
        // The same tick is used in each round and once more after them. That last call still takes
        // off the full 6 ml, so a held-up call changes no level and loses no time.
        gauges_.UpdateNourishment(10000 + 6000, &changed, 2);
        EXPECT_FALSE(changed) << which;
        EXPECT_EQ(gauges_.levels->fluid, 2000.0) << which;
    }
    gWaitDepth = savedWait;
    gEventSoundDepth = savedSounds;
    // 6000 ticks of 1 ml per 1000 ticks.
    gauges_.UpdateNourishment(10000 + 6000, &changed, 2);
    EXPECT_TRUE(changed);
    EXPECT_DOUBLE_EQ(gauges_.levels->fluid, 1994.0);
    // The pane counts in doubles and the settings hold whole numbers: 2000 - 6 = 1994 and 2500 - 6
    // = 2494.
    EXPECT_EQ(settings_.body.fluidLevel, 1994);
    EXPECT_EQ(settings_.body.energyLevel, 2494);

    // The meal costs 95 cents and gives 6 ml and no energy, which brings 1994 back to 2000.
    ASSERT_TRUE(gauges_.ConsumeMeal(95, 6, 0));
    EXPECT_EQ(settings_.body.fluidLevel, 2000);
    EXPECT_EQ(settings_.body.cashDimes * 10 + settings_.body.cashCents, 10000 - 95);
}

TEST(GaugePaneLifetime, TheGlobalPaneIsClearedWithItsPane) {
    GaugePane other;
    {
        GaugePane gauges;
        gGaugePane = &gauges;
    }
    EXPECT_EQ(gGaugePane, nullptr);
    gGaugePane = &other;
    { GaugePane gauges; }
    EXPECT_EQ(gGaugePane, &other) << "another pane's end leaves it alone";
    // The global must not go on pointing to a local pane when the test ends.
    gGaugePane = nullptr;
}

} // namespace
