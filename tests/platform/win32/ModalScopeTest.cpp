// A dialog or box over the program: which window owns it, and which windows take no input
// while it runs. The program's windows here: a main window, the table (a window of its own
// owned by the main window) and a side window owned by the table, all shown. The cases that
// look at the active window run apart ("RealInput"): beside other test programs on the same
// Wine server, any of their windows can take the activation from this one at any moment.
#include "platform/win32/ModalScope.h"

#include <gtest/gtest.h>

#include <dlgs.h>

#include <string>

#include "platform/Alerts.h"
#include "platform/SystemServices.h"
#include "platform/win32/ModalDialog.h"
#include "platform/win32/Ports.h"
#include "platform/win32/WindowHelpers.h"
#include "platform/win32/WindowSlots.h"
#include "platform/win32/WindowsGlobals.h"

namespace {

HWND MakeWindow(HWND owner, int x, int y, DWORD style = WS_VISIBLE) {
    return CreateWindowExA(0, "STATIC", "", WS_POPUP | style, x, y, 120, 90, owner, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

// Whether upper is drawn over lower (both top-level windows).
bool Above(HWND upper, HWND lower) {
    for (HWND window = GetWindow(upper, GW_HWNDNEXT); window;
         window = GetWindow(window, GW_HWNDNEXT))
        if (window == lower)
            return true;
    return false;
}

INT_PTR CALLBACK EndingDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG)
        return TRUE;
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        EndDialog(dialog, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

class ModalScopeTest : public testing::Test {
  protected:
    void SetUp() override {
        savedMain_ = gMainWindow;
        savedTable_ = gWindowSlots[0];
        main = MakeWindow(nullptr, 0, 0);
        table = MakeWindow(main, 10, 30);
        side = MakeWindow(table, 200, 30);
        gMainWindow = main;
        gWindowSlots[0] = table;
        commonDialogs_ = LoadLibraryA("comdlg32.dll");
        ASSERT_NE(commonDialogs_, nullptr);
        SetModalDialogPresenter({});
    }
    void TearDown() override {
        SetModalDialogPresenter([](const ModalDialogRequest&) -> INT_PTR { return IDCANCEL; });
        gMainWindow = savedMain_;
        gWindowSlots[0] = savedTable_;
        DestroyWindow(side);
        DestroyWindow(table);
        DestroyWindow(main);
        FreeLibrary(commonDialogs_);
    }

    // A real dialog (the system's Find template) asked for over the window, driven to its end.
    INT_PTR RunDialog(HWND parent, const ModalDialogDriver& driver) {
        const ModalDialogRequest request = {parent, commonDialogs_, FINDDLGORD, EndingDialogProc,
                                            0};
        return ShowModalDialogDriven(request, driver);
    }

    HWND main = nullptr;
    HWND table = nullptr;
    HWND side = nullptr;

  private:
    HWND savedMain_ = nullptr;
    HWND savedTable_ = nullptr;
    HMODULE commonDialogs_ = nullptr;
};

struct Input {
    bool main, table, side;
};

Input TakingInput(HWND main, HWND table, HWND side) {
    return {IsWindowEnabled(main) != FALSE, IsWindowEnabled(table) != FALSE,
            IsWindowEnabled(side) != FALSE};
}

TEST_F(ModalScopeTest,
       ADialogAskedForOverTheMainWindowBelongsToTheTableWhichTakesNoInput_RealInput) {
    HWND stillDisabled = MakeWindow(main, 300, 30);
    EnableWindow(stillDisabled, FALSE);
    HWND seen = nullptr, owner = nullptr, active = nullptr;
    Input during = {true, true, true};
    bool above = false;
    const INT_PTR result = RunDialog(main, [&](HWND dialog) {
        seen = dialog;
        owner = GetWindow(dialog, GW_OWNER);
        active = GetActiveWindow();
        above = Above(dialog, table);
        during = TakingInput(main, table, side);
        SendMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(result, IDOK);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(owner, table);
    EXPECT_EQ(active, seen);
    EXPECT_TRUE(above);
    EXPECT_FALSE(during.main);
    EXPECT_FALSE(during.table);
    EXPECT_FALSE(during.side);
    const Input after = TakingInput(main, table, side);
    EXPECT_TRUE(after.main && after.table && after.side);
    EXPECT_FALSE(IsWindowEnabled(stillDisabled)) << "a window disabled before came back enabled";
    DestroyWindow(stillDisabled);
}

TEST_F(ModalScopeTest, TheOwnerIsTheTableOnlyInPlaceOfTheMainWindowWhileTheTableShows) {
    ShowWindow(table, SW_HIDE);
    EXPECT_EQ(ModalOwner(main), main) << "a hidden table";
    EXPECT_EQ(ModalOwner(nullptr), main) << "a hidden table, no window asked for";
    ShowWindow(table, SW_SHOWNA);
    EXPECT_EQ(ModalOwner(main), table);
    EXPECT_EQ(ModalOwner(nullptr), table);
    EXPECT_EQ(ModalOwner(side), side) << "a window other than the main window is kept";
    gMainWindow = nullptr;
    gWindowSlots[0] = nullptr;
    EXPECT_EQ(ModalOwner(nullptr), nullptr) << "before the main window exists";
}

// A box from within a dialog (a value refused, say) belongs to the dialog and holds the
// dialog too until it is answered; the dialog takes input again afterwards.
struct BoxWatch {
    HWND dialog = nullptr;
    HWND box = nullptr;
    HWND owner = nullptr;
    bool dialogEnabled = true;
    bool tableEnabled = true;
};
BoxWatch gBoxWatch;

void CALLBACK AnswerBox(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND active = GetActiveWindow();
    if (!active || active == gBoxWatch.dialog)
        return; // not shown yet
    KillTimer(nullptr, timer);
    gBoxWatch.box = active;
    gBoxWatch.owner = GetWindow(active, GW_OWNER);
    gBoxWatch.dialogEnabled = IsWindowEnabled(gBoxWatch.dialog) != FALSE;
    gBoxWatch.tableEnabled = IsWindowEnabled(gWindowSlots[0]) != FALSE;
    PostMessageA(active, WM_COMMAND, IDOK, 0);
}

TEST_F(ModalScopeTest, ABoxFromWithinADialogBelongsToTheDialogAndHoldsItUntilAnswered_RealInput) {
    gBoxWatch = {};
    bool enabledAfterBox = false;
    int answer = 0;
    RunDialog(main, [&](HWND dialog) {
        gBoxWatch.dialog = dialog;
        ShowWindow(dialog, SW_SHOWNORMAL); // as a dialog is by the time a button is pressed
        SetTimer(nullptr, 0, 30, AnswerBox);
        answer = PresentSystemAlert({main, "Stop", "You may enter only 1 character.", kBoxOk});
        enabledAfterBox = IsWindowEnabled(dialog) != FALSE;
        SendMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(answer, kAnswerOk);
    ASSERT_NE(gBoxWatch.box, nullptr);
    EXPECT_EQ(gBoxWatch.owner, gBoxWatch.dialog); // so the box is never drawn under it
    EXPECT_FALSE(gBoxWatch.dialogEnabled);
    EXPECT_FALSE(gBoxWatch.tableEnabled);
    EXPECT_TRUE(enabledAfterBox);
    EXPECT_TRUE(IsWindowEnabled(table));
}

// Drawing into the table and resizing it while a dialog runs (the View dialog's Apply does
// both) leaves the dialog in front with the keys.
TEST_F(ModalScopeTest, DrawingIntoAndResizingTheTableUnderADialogDoesNotBringItForward_RealInput) {
    HWND active = nullptr;
    bool above = false;
    RunDialog(main, [&](HWND dialog) {
        SetPort(table);
        SizeWindow(table, 140, 100);
        SizeWindow(main, 160, 130);
        active = GetActiveWindow();
        above = Above(dialog, table);
        SendMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_NE(active, table);
    EXPECT_NE(active, main);
    EXPECT_TRUE(above);
    ReleasePortDC(table);
}

} // namespace

namespace {

RECT sPaintedArea = {0, 0, 0, 0};
int sPaintCount = 0;

LRESULT CALLBACK CountingPaintProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        BeginPaint(window, &paint);
        UnionRect(&sPaintedArea, &sPaintedArea, &paint.rcPaint);
        ++sPaintCount;
        EndPaint(window, &paint);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

} // namespace

// The system may tell the windows under a closed dialog late that they are uncovered (under
// Wine, not before it reads the X server's news): the scope paints that place again as it ends,
// also when the program goes on working before it reads its messages.
TEST_F(ModalScopeTest, WhatAClosedDialogCoveredIsPaintedAtTheScopesEnd) {
    WNDCLASSA paintClass{};
    paintClass.lpfnWndProc = CountingPaintProc;
    paintClass.hInstance = GetModuleHandleA(nullptr);
    paintClass.lpszClassName = "ModalScopeTestPainted";
    RegisterClassA(&paintClass);
    HWND painted = CreateWindowExA(0, "ModalScopeTestPainted", "", WS_POPUP | WS_VISIBLE, 400,
                                   300, 300, 200, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(painted, nullptr);
    UpdateWindow(painted);
    {
        ModalScope scope(painted);
        HWND dialog = MakeWindow(painted, 450, 320); // 120 x 90 over the window's client area
        ShowWindow(dialog, SW_HIDE); // a dialog ends hidden, then goes
        DestroyWindow(dialog);
        // Whatever the system marked already is forgotten: only the scope's own repaint counts.
        ValidateRect(painted, nullptr);
        sPaintedArea = RECT{0, 0, 0, 0};
        sPaintCount = 0;
    }
    EXPECT_GE(sPaintCount, 1) << "nothing painted at the scope's end";
    RECT covered = {50, 20, 170, 110}; // the dialog's place in the window's client area
    RECT both;
    IntersectRect(&both, &covered, &sPaintedArea);
    EXPECT_TRUE(EqualRect(&both, &covered))
        << "painted " << sPaintedArea.left << "," << sPaintedArea.top << "," << sPaintedArea.right
        << "," << sPaintedArea.bottom;
    DestroyWindow(painted);
    UnregisterClassA("ModalScopeTestPainted", GetModuleHandleA(nullptr));
}
