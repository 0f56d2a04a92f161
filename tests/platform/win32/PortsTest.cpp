// The port table on real windows: cached contexts, the font description that travels with
// a port, font objects owned per context, and entries freed when windows close.
#include "platform/win32/Ports.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/Alerts.h"
#include "platform/win32/Drawing.h"
#include "platform/win32/Fonts.h"
#include "ToolboxTestWindows.h"

namespace {

class PortsTest : public testing::Test {
  protected:
    void SetUp() override { ToolboxMainWindow(); }
    void TearDown() override {
        // Closing the window that is the port leaves no port at all, so the main window is made
        // the port afterwards for the next test.
        for (HWND window : windows)
            DestroyWindow(window);
        SetPort(ToolboxMainWindow());
    }
    // Notes the window for TearDown. A test that closes one itself must also take it out of the
    // list.
    HWND Window(int x = 0) {
        windows.push_back(MakeTestWindow(100, 60, x, 0));
        return windows.back();
    }
    std::vector<HWND> windows;
};

TEST_F(PortsTest, MainWindowIsEntryZero) {
    EXPECT_EQ(gPortTable.entries[0].window, ToolboxMainWindow());
    EXPECT_GE(gScreenRect.right, 640);
    EXPECT_GE(gScreenRect.bottom, 480);
}

TEST_F(PortsTest, EachPortKeepsItsFontDescription) {
    HWND a = Window();
    HWND b = Window(120);
    SetPort(a);
    TextFont(kFontArial);
    TextSize(12);
    SetPort(b);
    TextFont(kFontCourierNew);
    TextSize(20);
    // The port draws through the context cached in its table entry.
    EXPECT_EQ(GetPortDC(), gPortTable.entries[FindPortEntry(b)].dc);
    SetPort(a);
    EXPECT_STREQ(gFontState->current.lfFaceName, "Arial");
    // The size read back is not the size set: 12 comes back as 16, and 20 below as 24.
    EXPECT_EQ(GetTextSize(), 16);
    SetPort(b);
    EXPECT_STREQ(gFontState->current.lfFaceName, "Courier New");
    EXPECT_EQ(GetTextSize(), 24);
}

TEST_F(PortsTest, NoFontIsDeletedWhileAnotherContextHoldsIt) {
    HWND a = Window();
    HWND b = Window(120);
    SetPort(a);
    TextFont(kFontArial);
    // Measuring text is what makes the font and selects it into the context; until then only the
    // description has changed.
    StringWidth("x");
    HDC dcA = GetPortDC();
    HGDIOBJ fontA = GetCurrentObject(dcA, OBJ_FONT);
    SetPort(b);
    StringWidth("x");
    TextSize(30);
    StringWidth("x"); // makes b's second font and deletes b's first
    EXPECT_EQ(GetObjectType(fontA), static_cast<DWORD>(OBJ_FONT))
        << "a's font outlives b's changes";
    EXPECT_EQ(GetCurrentObject(dcA, OBJ_FONT), fontA);
    HGDIOBJ fontB = GetCurrentObject(GetPortDC(), OBJ_FONT);
    EXPECT_NE(fontA, fontB);

    DestroyWindow(b); // b's port goes with its font
    windows.pop_back();
    // GetObjectType gives 0 for a handle that no longer names an object, so the font is really
    // deleted.
    EXPECT_EQ(GetObjectType(fontB), 0u);
    EXPECT_EQ(FindPortEntry(b), -1);
    EXPECT_EQ(gPortWindow, nullptr);
}

TEST_F(PortsTest, ClosedWindowsFreeTheirEntries) {
    Window();
    SetPort(windows.back());
    const auto count = gPortTable.count;
    for (int i = 0; i < 30; ++i) {
        // Made without Window(), because the loop closes it itself and TearDown must not do so
        // again.
        HWND window = MakeTestWindow(20, 20, 200, 0);
        SetPort(window);
        StringWidth("x");
        DestroyWindow(window);
    }
    // Each new window takes over the entry freed by the one before, so 30 windows add one entry at
    // most.
    EXPECT_LE(gPortTable.count, count + 1);
}

TEST_F(PortsTest, FullTableBeepsTwiceAndStillDraws) {
    std::vector<HWND> extra;
    // A full count is not enough: closed windows leave entries with a null window below it, and
    // those would be reused. The loop runs until there are none of them left either.
    while (gPortTable.count < kPortTableSize || FindPortEntry(nullptr) >= 0) {
        extra.push_back(MakeTestWindow(10, 10, 300, 0));
        SetPort(extra.back());
    }
    const auto beeps = SysBeepCount();
    HWND window = Window(400);
    SetPort(window);
    EXPECT_EQ(SysBeepCount(), beeps + 2);
    EXPECT_EQ(gPortWindow, window);
    EXPECT_NE(GetPortDC(), nullptr);
    // The window is the port without having an entry, so its context is not cached in the table.
    EXPECT_EQ(FindPortEntry(window), -1);
    EXPECT_GT(StringWidth("x"), 0);
    // The uncached context is given back when another window becomes the port: releasing it
    // once more then finds nothing to release.
    const HDC uncached = GetPortDC();
    SetPort(ToolboxMainWindow());
    EXPECT_EQ(ReleaseDC(window, uncached), 0);
    // By now the main window is the port, so closing these frees their entries for later tests
    // without touching the port.
    for (HWND w : extra)
        DestroyWindow(w);
}

TEST_F(PortsTest, PaintBracketHoldsThePort) {
    HWND a = Window();
    SetPort(a);
    TestBitmap bitmap(8, 8);
    const auto beeps = SysBeepCount();
    BeginDrawing(bitmap.dc());
    SetPort(ToolboxMainWindow()); // ignored while painting
    EXPECT_EQ(gPortWindow, a);
    EXPECT_EQ(GetPortDC(), bitmap.dc());
    // The second bracket is refused with a beep and not counted: the single EndDrawing below ends
    // the painting.
    BeginDrawing(bitmap.dc());
    EXPECT_EQ(SysBeepCount(), beeps + 1) << "nested";
    StringWidth("x");
    EndDrawing();
    // The port from before the bracket does not come back; the caller has to set one again.
    EXPECT_EQ(gPortWindow, nullptr);
    EXPECT_EQ(GetPortDC(), nullptr);
    EXPECT_EQ(gInPaint, 0);
}

} // namespace
