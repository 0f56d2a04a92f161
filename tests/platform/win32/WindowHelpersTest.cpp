// Window titles, sizes and centring.
#include "platform/win32/WindowHelpers.h"

#include <gtest/gtest.h>

#include "platform/Geometry.h"
#include "platform/win32/WindowSlots.h"
#include "platform/win32/WindowsGlobals.h"
#include "ToolboxTestWindows.h"

namespace {

TEST(WindowHelpers, TitleAndSize) {
    ToolboxMainWindow();
    HWND window = MakeTestWindow(100, 50, 10, 20);
    EXPECT_TRUE(SetWTitle(window, "Schafkopf"));
    char title[256];
    GetWTitle(window, title);
    EXPECT_STREQ(title, "Schafkopf");

    // A plain popup has no frame, so outer size and client area agree here: both are 200 x 80. The
    // position must stay at 10, 20.
    SizeWindow(window, 200, 80);
    RECT frame;
    GetWindowRect(window, &frame);
    EXPECT_EQ(frame.left, 10);
    EXPECT_EQ(frame.top, 20);
    RECT client;
    EXPECT_EQ(GetClientArea(window, &client), &client);
    EXPECT_EQ(client.right, 200);
    EXPECT_EQ(client.bottom, 80);
    DestroyWindow(window);
}

// A hidden popup window of the size at the place, owned by owner.
HWND Owned(HWND owner, int x, int y, int width, int height) {
    return CreateWindowExA(0, "STATIC", "", WS_POPUP, x, y, width, height, owner, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

POINT TopLeft(HWND window) {
    RECT frame;
    GetWindowRect(window, &frame);
    return {frame.left, frame.top};
}

TEST(WindowHelpers, DialogsOpenOverTheMainWindowAndSubDialogsBesideTheirDialog) {
    ToolboxMainWindow();
    // The placement depends on these globals, so the test puts in windows of known place and size
    // and restores the saved handles at the end.
    const HWND savedMain = gMainWindow, savedTable = gWindowSlots[0];
    const int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYDLGFRAME);
    const long screenRight = gScreenRect.right, screenBottom = gScreenRect.bottom;
    // The main window spans 100 to 700 across and 100 to 500 down, centre 400, 300. A 200 x 100
    // dialog centred there starts at 300, 250, and an 800 x 500 one at 0, 50. A dialog owned by
    // the table gets the main window's centre too, not the table's. One owned by another dialog is
    // centred on that dialog and then moved right and down by step.
    gMainWindow = Owned(nullptr, 100, 100, 600, 400);
    gWindowSlots[0] = Owned(gMainWindow, 103, 140, 300, 200);
    HWND dialog = Owned(gWindowSlots[0], 0, 0, 200, 100);
    struct Case {
        const char* what;
        HWND owner;
        int width, height;
        long x, y; // expected top-left
    } cases[] = {
        {"of the main window", gMainWindow, 200, 100, 300, 250},
        {"of the table", gWindowSlots[0], 200, 100, 300, 250},
        {"of a dialog", dialog, 100, 60, 0 + 50 + step, 0 + 20 + step},
        {"larger than the main window", gMainWindow, 800, 500, 0, 50},
    };
    for (const Case& c : cases) {
        // Starts at 7, 9, which no case expects, so a window that was never moved fails.
        HWND placed = Owned(c.owner, 7, 9, c.width, c.height);
        PlaceDialogOverOwner(placed);
        EXPECT_EQ(TopLeft(placed).x, c.x) << c.what;
        EXPECT_EQ(TopLeft(placed).y, c.y) << c.what;
        DestroyWindow(placed);
    }
    // Kept on the screen: a main window at the screen's bottom-right corner.
    SetWindowPos(gMainWindow, nullptr, screenRight - 100, screenBottom - 50, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The main window kept its 600 x 400 size, so its centre now lies 200 to the right of and 150
    // below the screen's corner. A centred dialog would be out of sight; it has to end flush with
    // both edges.
    HWND edge = Owned(gMainWindow, 0, 0, 200, 100);
    PlaceDialogOverOwner(edge);
    EXPECT_EQ(TopLeft(edge).x, screenRight - 200);
    EXPECT_EQ(TopLeft(edge).y, screenBottom - 100);
    DestroyWindow(edge);
    // Without an owner and a main window: the screen's centre.
    DestroyWindow(dialog);
    // Owned windows go before their owners: destroying an owner destroys what it owns as well, and
    // the later calls would get dead handles.
    DestroyWindow(gWindowSlots[0]);
    DestroyWindow(gMainWindow);
    gMainWindow = nullptr;
    gWindowSlots[0] = nullptr;
    HWND alone = Owned(nullptr, 0, 0, 200, 100);
    PlaceDialogOverOwner(alone);
    EXPECT_EQ(TopLeft(alone).x, (screenRight - 200) / 2);
    EXPECT_EQ(TopLeft(alone).y, (screenBottom - 100) / 2);
    DestroyWindow(alone);
    gMainWindow = savedMain;
    gWindowSlots[0] = savedTable;
}

TEST(WindowHelpers, FrameSizesAddTheirParts) {
    const int dialogFrame = GetSystemMetrics(SM_CXDLGFRAME);
    EXPECT_EQ(FrameExtraWidth(false), 2 * dialogFrame);
    // The scroll bar's width counts on both sides: with a frame of 3 and a bar of 17 the sum is 2
    // * (3 + 17) = 40.
    EXPECT_EQ(FrameExtraWidth(true), 2 * (dialogFrame + GetSystemMetrics(SM_CXVSCROLL)));
    // In the difference the frame and the caption cancel out, leaving just what the two flags add.
    EXPECT_EQ(FrameExtraHeight(true, true) - FrameExtraHeight(false, false),
              GetSystemMetrics(SM_CYMENUSIZE) + GetSystemMetrics(SM_CYVSCROLL));
    EXPECT_EQ(FrameExtraHeight(false, false),
              2 * GetSystemMetrics(SM_CYDLGFRAME) + GetSystemMetrics(SM_CYCAPTION));
}

} // namespace
