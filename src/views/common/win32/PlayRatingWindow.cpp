// The play rating window: a modal dialog over the main window in slot 10, with the pane of the
// open table's game kind. It keeps no saved place and passes no keys to the table.
#include <windows.h>

#include "games/schafkopf/SchafkopfController.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/Input.h"
#include "platform/win32/ModalDialog.h"
#include "platform/win32/Palette.h"
#include "platform/win32/Ports.h"
#include "platform/win32/WindowHelpers.h"
#include "platform/win32/WindowsGlobals.h"
#include "platform/win32/WindowSlots.h"
#include "settings/Settings.h"
#include "views/common/win32/PlayRatingPane.h"
#include "views/common/win32/SideWindows.h"
#include "views/common/win32/TablePane.h"

namespace {

// Slot 0 must hold a TablePane or null, since the cast checks nothing.
TablePane* Table() {
    return static_cast<TablePane*>(gPaneSlots[0]);
}

// Finds the record the pane reads its counters from; the pane does not own it. A controller that
// fits neither cast, or a null one, gives null.
void* RecordOf(GameKind kind, GameController* controller) {
    if (kind == GameKind::kSkat)
        return gSettings;
    if (kind == GameKind::kSchafkopf)
        if (auto* schafkopf = dynamic_cast<SchafkopfController*>(controller))
            return schafkopf->schafkopfRules;
    if (auto* four = dynamic_cast<DoppelkopfController*>(controller))
        return four->fourSeatRules;
    return nullptr;
}

void OpenRating(HWND window) {
    ShowWindow(window, SW_SHOW);
    SetPort(window);
    TextFont(kFontArial);
    // PlayRatingProc finds the pane only through these slots, so both are filled before InitSide.
    // If there is no pane, the dialog still opens, and painting and Delete do nothing.
    gWindowSlots[kPlayRatingSlot] = window;
    TablePane* table = Table();
    const GameKind kind = table ? table->GetGameKind() : GameKind::kNone;
    GameController* controller = table ? table->controller : nullptr;
    PlayRatingPane* pane = table ? table->MakeRatingPane() : nullptr;
    gPaneSlots[kPlayRatingSlot] = pane;
    if (pane)
        pane->InitSide(controller, gSettings, RecordOf(kind, controller), window);
}

void PaintRating(HWND window, Pane* pane) {
    PAINTSTRUCT paint;
    // BeginPaint validates the update region; without it Windows would keep sending WM_PAINT.
    HDC dc = BeginPaint(window, &paint);
    if (!dc)
        return;
    BeginDrawing(dc);
    UsePalette(dc);
    if (pane) {
        RECT rect = {0, 0, 0, 0};
        pane->Draw(&rect);
    }
    EndDrawing();
    EndPaint(window, &paint);
}

void ForgetRating(HWND window) {
    // Closing gets here twice, from CloseRating and again from WM_DESTROY. The first call empties
    // the slot, so the second returns here and the pane is deleted once.
    if (gWindowSlots[kPlayRatingSlot] != window)
        return;
    gWindowSlots[kPlayRatingSlot] = nullptr;
    delete gPaneSlots[kPlayRatingSlot];
    gPaneSlots[kPlayRatingSlot] = nullptr;
}

void CloseRating(HWND window) {
    ReleasePortDC(window);
    // EndDialog only marks the dialog as finished; the window is destroyed after the procedure
    // returns, so WM_DESTROY comes later.
    EndDialog(window, 1);
    ForgetRating(window);
}

} // namespace

// The counters need the table's controller to clear them, so without a table pane nothing
// opens (the table's menu greys the item then).
void OpenPlayRatingWindow() {
    if (HWND open = gWindowSlots[kPlayRatingSlot]) {
        SelectWindow(open);
        SetPort(open);
        return;
    }
    TablePane* table = Table();
    if (!table)
        return;
    const GameKind kind = table->GetGameKind();
    // Compares by enum order, so the kinds with a rating window must stay between kSkat and
    // kSchafkopf.
    if (kind < GameKind::kSkat || kind > GameKind::kSchafkopf)
        return;
    RunModalDialog(gMainWindow, kPlayRatingTemplate, PlayRatingProc, 0);
}

INT_PTR CALLBACK PlayRatingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    TrackInput(window, message, wParam, lParam);
    // Null for messages that arrive before WM_INITDIALOG has filled the slots, or after
    // ForgetRating has emptied them.
    Pane* pane = gWindowSlots[kPlayRatingSlot] == window ? gPaneSlots[kPlayRatingSlot] : nullptr;
    switch (message) {
    case WM_INITDIALOG:
        OpenRating(window);
        return TRUE;
    case WM_PAINT:
        PaintRating(window, pane);
        return FALSE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            // Deletes the pane, so the local pointer is dead from here on and the case returns at
            // once.
            CloseRating(window);
            return TRUE;
        }
        if (LOWORD(wParam) == kPlayRatingDelete && pane)
            pane->HandleCommand(kPlayRatingClear);
        return FALSE;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
        ClickSidePane(pane, message);
        return FALSE;
    // Also covers a window destroyed without passing through CloseRating, which would otherwise
    // leave a stale handle in the slot.
    case WM_DESTROY:
        ReleasePortDC(window);
        ForgetRating(window);
        return FALSE;
    default:
        return FALSE;
    }
}
