// The Manual Deal window: a modal dialog over the table that hosts the deal pane of the
// table's game. It closes on "Cancel", or on "OK" once the pane has taken the deal.
#include <windows.h>
#include <windowsx.h>

#include <new>

#include "ResourceIds.h"
#include "games/doppelkopf/DoppelkopfDocumentController.h"
#include "games/schafkopf/SchafkopfDocumentController.h"
#include "games/skat/SkatDocumentController.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/Input.h"
#include "platform/win32/ModalDialog.h"
#include "platform/win32/Palette.h"
#include "platform/win32/Ports.h"
#include "platform/win32/WindowHelpers.h"
#include "platform/win32/WindowsGlobals.h"
#include "settings/Settings.h"
#include "shell/win32/ManualDealDialog.h"
#include "shell/win32/SmallDialogs.h"
#include "shell/win32/WindowManager.h"
#include "views/common/win32/TablePane.h"
#include "views/schafkopf/win32/SchafkopfDealPane.h"

namespace {

// Runs the modal window for dealing cards by hand over the table. OpenManualDeal starts it, and on
// WM_INITDIALOG a pane matching the table's game is built and put in the manual deal slot, where
// painting, mouse and button handling look it up again. The slot is empty before that message and
// after EndManualDeal, and also when no pane could be made, so users of the pane test it for null.
// A replacement maker, held in a function-local static, is asked before the built-in panes. The
// slot owns the pane until EndManualDeal deletes it.
DealPaneMaker& Maker() {
    static DealPaneMaker maker;
    return maker;
}

// The cast is unchecked: nothing but a ManualDealPane may be stored in this slot.
ManualDealPane* SlotPane() {
    return static_cast<ManualDealPane*>(gPaneSlots[kManualDealSlot]);
}

// Falls back to 8 cards when the game has no controller or no player yet.
int CardsPerHand(DoppelkopfController* controller) {
    return controller && controller->player ? controller->player->GetCardsPerHand() : 8;
}

// The caller owns the result. EndManualDeal frees it with delete, so a replacement maker must
// create its pane with new as well.
ManualDealPane* MakeDealPane(GameKind kind, HWND dialog) {
    if (auto& make = Maker())
        return make(kind, dialog);
    switch (kind) {
    case GameKind::kSkat: {
        auto* pane = new (std::nothrow) ManualDealPaneWin;
        if (pane)
            pane->InitSide(gSkatGame, gSettings, dialog, 32, 3);
        return pane;
    }
    case GameKind::kDoppelkopf:
    case GameKind::kSchafkopf: {
        // Both four-seat games are reached through a DoppelkopfController pointer, so the single
        // InitFourSeat call below serves either pane.
        DoppelkopfController* controller = kind == GameKind::kDoppelkopf
                                               ? static_cast<DoppelkopfController*>(gDoppelkopfGame)
                                               : static_cast<DoppelkopfController*>(gSchafkopfGame);
        DoubleDeckDealPane* pane =
            kind == GameKind::kDoppelkopf
                ? static_cast<DoubleDeckDealPane*>(new (std::nothrow) DoubleDeckDealPaneWin)
                : new (std::nothrow) SchafkopfDealPaneWin;
        // The deck size follows from the hand: 12 cards a hand give 48 cards, the fallback of 8
        // gives 32.
        if (pane)
            pane->InitFourSeat(controller, gSettings, dialog, controller,
                               4 * CardsPerHand(controller));
        return pane;
    }
    default:
        return nullptr;
    }
}

// The whole window stays on the screen: moved up or left as far as its saved place would push
// part of it off.
void KeepOnScreen(HWND dialog) {
    RECT frame;
    if (!GetWindowRect(dialog, &frame))
        return;
    int dx = 0, dy = 0;
    if (frame.right > gScreenRect.right)
        dx = gScreenRect.right - frame.right;
    if (frame.bottom > gScreenRect.bottom)
        dy = gScreenRect.bottom - frame.bottom;
    // Left and top are tested last and therefore win when the window is larger than the screen. On
    // a screen from 0 to 1920, a frame from 0 to 2000 first gets dx -80, then 0, so its left edge
    // stays visible.
    if (frame.left + dx < gScreenRect.left)
        dx = gScreenRect.left - frame.left;
    if (frame.top + dy < gScreenRect.top)
        dy = gScreenRect.top - frame.top;
    if (dx || dy)
        SetWindowPos(dialog, nullptr, frame.left + dx, frame.top + dy, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void InitManualDeal(HWND dialog) {
    SetPort(dialog);
    TextFont(kFontArial);
    gWindowSlots[kManualDealSlot] = dialog;
    TablePane* table = GetTablePane();
    ManualDealPane* pane = MakeDealPane(table ? table->GetGameKind() : GameKind::kNone, dialog);
    gPaneSlots[kManualDealSlot] = pane;
    RECT frame;
    GetWindowRect(dialog, &frame);
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    // Only the saved position counts. The size comes from the dialog as it was created: saved left
    // 100 and width 640 make right 740, whatever was stored before.
    if (gSettings) {
        WindowRect& saved = gSettings->body.windowRects[kManualDealSlot];
        saved.right = saved.left + width;
        saved.bottom = saved.top + height;
    }
    PlaceWindow(dialog, kManualDealSlot);
    // Sets the size again after PlaceWindow without moving the window. KeepOnScreen must follow,
    // as it measures the final frame.
    SetWindowPos(dialog, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    KeepOnScreen(dialog);
    ShowWindow(dialog, SW_SHOW);
}

// The rectangle is saved while the window still exists. EndDialog only marks the dialog for
// closing, so messages can still arrive afterwards; with the slot cleared they find no pane.
void EndManualDeal(HWND dialog, int result) {
    SaveWindowRect(dialog, kManualDealSlot);
    ReleasePortDC(dialog);
    EndDialog(dialog, result);
    gWindowSlots[kManualDealSlot] = nullptr;
    delete SlotPane();
    gPaneSlots[kManualDealSlot] = nullptr;
}

void Paint(HWND dialog) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(dialog, &paint);
    if (!dc)
        return;
    // Draw is passed no device context, so the pane is drawn between BeginDrawing and EndDrawing,
    // on top of the white background.
    BeginDrawing(dc);
    UsePalette(dc);
    RECT client;
    GetClientRect(dialog, &client);
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    if (ManualDealPane* pane = SlotPane()) {
        RECT all = {0, 0, 0, 0};
        pane->Draw(&all);
    }
    EndDrawing();
    EndPaint(dialog, &paint);
}

bool HandleDealCommand(HWND dialog, int id) {
    ManualDealPane* pane = SlotPane();
    // The range test relies on the ids from kDealSuitButton to kDealResetButton being consecutive.
    if (id >= kDealSuitButton && id <= kDealResetButton) {
        if (pane) {
            PortScope port(dialog);
            pane->HandleCommand(id);
        }
        // Enter stays "OK" whichever button was clicked last.
        SendMessageA(dialog, WM_NEXTDLGCTL,
                     reinterpret_cast<WPARAM>(GetDlgItem(dialog, kDealOkButton)), TRUE);
        return true;
    }
    if (id == kDealOkButton || id == IDOK) {
        // The pane decides whether the layout is a complete deal and reports it in dealTaken.
        // Without a pane, OK simply closes the window.
        if (pane) {
            pane->HandleCommand(kDealOkButton);
            if (!pane->dealTaken)
                return true; // the window stays with its layout
        }
        EndManualDeal(dialog, 1);
        return true;
    }
    if (id == kDealCancelButton || id == IDCANCEL) {
        EndManualDeal(dialog, 1);
        return true;
    }
    return false;
}

// A stock brush is owned by the system and must not be deleted.
INT_PTR WhiteBrush() {
    return reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
}

} // namespace

void SetDealPaneMaker(DealPaneMaker maker) {
    Maker() = std::move(maker);
}

INT_PTR CALLBACK ManualDealDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    TrackInput(dialog, message, wParam, lParam);
    ManualDealPane* pane = SlotPane();
    switch (message) {
    case WM_INITDIALOG:
        InitManualDeal(dialog);
        return TRUE;
    case WM_PAINT:
        Paint(dialog);
        return TRUE;
    case WM_ACTIVATEAPP:
        if (wParam && pane)
            pane->InvalidateAll();
        return FALSE;
    case WM_COMMAND:
        // IDOK and IDCANCEL pass with any notification code, so Enter and Escape work too; other
        // controls count only when clicked.
        if (HIWORD(wParam) != BN_CLICKED && LOWORD(wParam) != IDOK && LOWORD(wParam) != IDCANCEL)
            return FALSE;
        return HandleDealCommand(dialog, LOWORD(wParam)) ? TRUE : FALSE;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
        if (pane)
            pane->HandleMouseEvent(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), 0, message);
        return TRUE;
    case WM_LBUTTONDBLCLK:
        if (pane)
            pane->HandleClick(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), 1);
        return TRUE;
    case WM_CAPTURECHANGED:
        // lParam is the window that gains the capture, or null when it is merely released; both
        // cases cancel the drag.
        if (pane && reinterpret_cast<HWND>(lParam) != dialog)
            pane->CancelDrag();
        return FALSE;
    // For the colour messages a dialog procedure returns the brush itself instead of TRUE.
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        return WhiteBrush();
    case WM_DESTROY:
        ReleasePortDC(dialog);
        return FALSE;
    default:
        return FALSE;
    }
}

void OpenManualDeal() {
    HWND owner = gWindowSlots[kTableSlot] ? gWindowSlots[kTableSlot] : gMainWindow;
    // Returns only after the dialog has ended. The settings are then applied after Cancel as well
    // as after OK.
    RunModalDialog(owner, kManualDealDialog, ManualDealDialogProc, 0);
    if (gSettings)
        gSettings->ApplySettings();
}
