#include "views/common/win32/TableWin.h"

#include "games/common/GameController.h"
#include "platform/win32/DialogItems.h"
#include "platform/win32/Ports.h"
#include "platform/win32/WindowsGlobals.h"
#include "records/ProgramFlags.h"
#include "views/common/win32/TableServices.h"

void TableWin::BringMainWindowForward() {
    if (gMainWindow && GetActiveWindow() != gMainWindow)
        SetActiveWindow(gMainWindow);
}

// ---- Mouse and drag ------------------------------------------------------------------------

void TableWin::HandleMouseEvent(int x, int y, int, unsigned message) {
    if (dragging) {
        DragCardInWindow(x, y, dragCard);
        if (message == WM_LBUTTONUP)
            EndDrag(x, y);
        return;
    }
    if (message == WM_LBUTTONDOWN)
        ClickTable(x, y);
}

// The outline of the dragged card where the pointer moved it; drawn twice it is gone.
void TableWin::DrawDragOutline() {
    RECT r = HandCardRect(dragCard);
    if (IsRectEmpty(&r))
        return;
    OffsetRect(&r, dragCurrent.x - dragStart.x, dragCurrent.y - dragStart.y);
    InvertOutline(table_.window, r);
}

void TableWin::DragCardInWindow(int x, int y, int index) {
    if (table_.phase != TablePhase::kPlay) {
        PlaceCard(x, y, index, 0);
        return;
    }
    if (!dragging) {
        // The press: the drag starts here and holds the mouse until the release.
        if (TrickWaits()) {
            if (!table_.controller || !table_.controller->DidHumanWinTrick())
                return;
            table_.HandleCommand(PutAwayItem());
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

void TableWin::EndDrag(int x, int y) {
    if (dragOutlineShown_)
        DrawDragOutline();
    dragOutlineShown_ = false;
    dragging = 0;
    if (table_.window && GetCapture() == table_.window)
        ReleaseCapture();
    RECT card = HandCardRect(dragCard);
    OffsetRect(&card, x - dragStart.x, y - dragStart.y);
    const RECT trick = TrickArea();
    RECT overlap;
    const bool dropped = IntersectRect(&overlap, &card, &trick) != FALSE;
    PlaceCard(x, y, dragCard, dropped ? 1 : 0);
}

// ---- Drawing -------------------------------------------------------------------------------

void TableWin::DrawClippedBackground(const RECT* rect, int clip, TablePhase phase,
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

void TableWin::RedrawItemsOverTable(std::initializer_list<int> items) {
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
void TableWin::KeepKeyboardOnTable(std::initializer_list<int> listItems) {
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
    bool listOpen = false;
    for (int item : listItems)
        listOpen = listOpen || SendDlgItemMessageA(window, item, CB_GETDROPPEDSTATE, 0, 0) != 0;
    if (lost || (child && !listOpen && GetCapture() == nullptr && !dragging))
        SetFocus(window);
}

void TableWin::OpenNextTableOutsideStory() {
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
