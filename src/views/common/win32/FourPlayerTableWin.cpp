#include "views/common/win32/FourPlayerTableWin.h"

#include "ResourceIds.h"
#include "games/common/GameController.h"
#include "platform/win32/DialogItems.h"
#include "platform/win32/Ports.h"
#include "platform/win32/WindowsGlobals.h"
#include "records/ProgramFlags.h"
#include "views/common/win32/FourPlayerTablePane.h"
#include "views/common/win32/TableServices.h"

void FourPlayerTableWin::BringMainWindowForward() {
    if (gMainWindow && GetActiveWindow() != gMainWindow)
        SetActiveWindow(gMainWindow);
}

// ---- Mouse and drag ------------------------------------------------------------------------

void FourPlayerTableWin::HandleMouseEvent(int x, int y, int, unsigned message) {
    if (dragging) {
        table_.DragCard(x, y, dragCard);
        if (message == WM_LBUTTONUP)
            EndDrag(x, y);
        return;
    }
    if (message == WM_LBUTTONDOWN)
        table_.FourPlayerTablePane::HandleClick(x, y, 0);
}

// The outline of the dragged card where the pointer moved it; drawn twice it is gone.
void FourPlayerTableWin::DrawDragOutline() {
    if (dragCard < 1 || dragCard > kMaxHandCards)
        return;
    RECT r = table_.ownCardRects[dragCard - 1];
    OffsetRect(&r, dragCurrent.x - dragStart.x, dragCurrent.y - dragStart.y);
    InvertOutline(table_.window, r);
}

void FourPlayerTableWin::DragCardInWindow(int x, int y, int index) {
    if (table_.phase != TablePhase::kPlay) {
        table_.PlayCardAt(x, y, index, 0);
        return;
    }
    if (!dragging) {
        // The press: the drag starts here and holds the mouse until the release.
        if (table_.trickWaiting) {
            if (!table_.controller || !table_.controller->DidHumanWinTrick())
                return;
            table_.HandleCommand(kPutAwayButton);
        }
        dragging = 1;
        dragStart = dragCurrent = {x, y};
        dragCard = static_cast<std::int16_t>(index);
        if (table_.window)
            SetCapture(table_.window);
        DrawDragOutline();
        dragOutlineShown_ = true;
        return;
    }
    if (dragOutlineShown_)
        DrawDragOutline();
    dragCurrent = {x, y};
    DrawDragOutline();
    dragOutlineShown_ = true;
}

void FourPlayerTableWin::EndDrag(int x, int y) {
    if (dragOutlineShown_)
        DrawDragOutline();
    dragOutlineShown_ = false;
    dragging = 0;
    if (table_.window && GetCapture() == table_.window)
        ReleaseCapture();
    RECT card = table_.ownCardRects[dragCard - 1];
    OffsetRect(&card, x - dragStart.x, y - dragStart.y);
    RECT trick = table_.trickPlaces[0], overlap;
    for (const RECT& place : table_.trickPlaces)
        UnionRect(&trick, &trick, &place);
    const bool dropped = IntersectRect(&overlap, &card, &trick) != FALSE;
    table_.PlayCardAt(x, y, dragCard, dropped ? 1 : 0);
}

// ---- Drawing -------------------------------------------------------------------------------

void FourPlayerTableWin::DrawClippedBackground(const RECT* rect, int clip, TablePhase phase,
                                               const int cardCounts[4]) {
    HDC dc = GetPortDC();
    HRGN saved = nullptr;
    bool hadClip = false;
    if (clip && dc) {
        saved = CreateRectRgn(0, 0, 0, 0);
        hadClip = GetClipRgn(dc, saved) == 1;
        if (!hadClip && table_.window) {
            RECT client;
            GetClientRect(table_.window, &client);
            IntersectClipRect(dc, client.left, client.top, client.right, client.bottom);
        }
    }
    table_.TablePane::DrawTableBackground(rect, clip, phase, cardCounts);
    if (clip && dc) {
        SelectClipRgn(dc, hadClip ? saved : nullptr);
        DeleteObject(saved);
    }
}

void FourPlayerTableWin::RedrawItemsOverTable(std::initializer_list<int> items) {
    HWND window = table_.window;
    if (!window)
        return;
    for (int item : items) {
        HWND control = GetDlgItem(window, item);
        if (control && IsWindowVisible(control))
            RedrawItem(window, item);
    }
    RECT client;
    GetClientRect(window, &client);
    ValidateRect(window, &client);
}

// ---- Keyboard and the end of a list --------------------------------------------------------

// The keyboard stays with the table window: the table's buttons and list keep it only while
// a click on them is handled (the list while it is open); a focused window that is disabled or
// hidden, or none at all while the program is in front, hands it back to the table.
void FourPlayerTableWin::KeepKeyboardOnTable(int listItem) {
    HWND window = table_.window;
    if (!window || !gMainWindow || !IsWindowVisible(window))
        return;
    HWND focus = GetFocus();
    if (focus == window)
        return;
    const HWND active = GetActiveWindow();
    const bool front = active == gMainWindow || active == window;
    if (!focus) {
        if (front)
            SetFocus(window);
        return;
    }
    const bool lost = front && !IsWindowEnabled(focus);
    const bool child = IsChild(window, focus) != FALSE;
    const bool listOpen = SendDlgItemMessageA(window, listItem, CB_GETDROPPEDSTATE, 0, 0) != 0;
    if (lost || (child && !listOpen && GetCapture() == nullptr && !dragging))
        SetFocus(window);
}

void FourPlayerTableWin::OpenNextTableOutsideStory() {
    if (gStoryMode)
        return;
    // New Deal, which ends the list here, still draws on this table when this returns: the
    // table is closed and the next one opened only after that.
    auto next = [] {
        auto& services = GetTableServices();
        if (services.closeWindows && services.closeWindows(true) && services.newGame)
            services.newGame(true, true);
    };
    if (auto& after = GetTableServices().afterCommand)
        after(next);
    else
        next();
}
