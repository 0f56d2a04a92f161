/*
 * Looks up dialog items by id and reads, changes, moves or repaints them, and gives edit fields a
 * window procedure that can select their whole text. LetEditFieldsSelectAll installs that
 * procedure; it keeps the previous one as a window property and passes on what it does not handle
 * itself. Positions come from GetWindowRect in screen coordinates, while moves take client
 * coordinates, so callers must allow for the difference.
 */
#include "platform/win32/DialogItems.h"

#include <cstdlib>

#include "platform/Alerts.h"
#include "platform/StringLists.h"
#include "platform/win32/WindowSlots.h"

namespace {

// The cast keeps the low 16 bits as a signed number, so 0xFFFF looks up item -1.
HWND Item(HWND dialog, int item) {
    return GetDlgItem(dialog, static_cast<std::int16_t>(item));
}

// Moves the item to (h, v) in the dialog's client coordinates, keeping its size.
bool MoveItem(HWND dialog, int item, int h, int v) {
    HWND control = Item(dialog, item);
    RECT frame;
    if (!GetWindowRect(control, &frame))
        return false;
    return MoveWindow(control, h, v, frame.right - frame.left, frame.bottom - frame.top, TRUE) !=
           FALSE;
}

bool OffsetItemBy(HWND dialog, int item, int dh, int dv) {
    RECT frame;
    if (!GetWindowRect(Item(dialog, item), &frame))
        return false;
    // With the item at screen left 300, a dh of -200 puts it at client position 100.
    return MoveItem(dialog, item, frame.left + dh, frame.top + dv);
}

// Names the window property that holds the field's previous procedure; its presence also marks the
// field as already subclassed.
constexpr char kOldEditProc[] = "SelectAllOldProc";

// The last double click in an edit field: a click soon after it at the same place completes
// a triple click.
struct DoubleClick {
    HWND field = nullptr;
    DWORD time = 0;
    POINT place{};
};
DoubleClick sLastDoubleClick;

bool CompletesTripleClick(HWND field, LPARAM where) {
    const DoubleClick& last = sLastDoubleClick;
    if (last.field != field ||
        GetMessageTime() - static_cast<LONG>(last.time) > static_cast<LONG>(GetDoubleClickTime()))
        return false;
    const int dx = static_cast<short>(LOWORD(where)) - last.place.x;
    const int dy = static_cast<short>(HIWORD(where)) - last.place.y;
    // The system gives the full width and height of the double-click area, so half counts to each
    // side: a width of 4 allows 2 pixels.
    return std::abs(dx) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
           std::abs(dy) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
}

LRESULT CALLBACK SelectAllEditProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto old = reinterpret_cast<WNDPROC>(GetPropA(field, kOldEditProc));
    switch (message) {
    case WM_KEYDOWN:
        // AltGr reports Ctrl and Alt together, so the Alt test leaves AltGr+A to the field.
        if (wParam == 'A' && GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0) {
            SendMessageA(field, EM_SETSEL, 0, -1);
            return 0;
        }
        break;
    case WM_CHAR:
        if (wParam == 1) // the character Ctrl+A types: nothing to insert
            return 0;
        break;
    case WM_LBUTTONDBLCLK:
        sLastDoubleClick = {
            field,
            static_cast<DWORD>(GetMessageTime()),
            {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))}};
        break;
    case WM_LBUTTONDOWN:
        if (CompletesTripleClick(field, lParam)) {
            // Forgetting the double click keeps a fourth click from counting as another triple
            // click.
            sLastDoubleClick = {};
            // The field's own handling of the click is skipped, so the focus has to be set here.
            SetFocus(field);
            SendMessageA(field, EM_SETSEL, 0, -1);
            return 0;
        }
        break;
    case WM_NCDESTROY:
        // The old procedure goes back before the property is removed; old was read on entry, so
        // this last message still reaches it below.
        SetWindowLongPtrA(field, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(old));
        RemovePropA(field, kOldEditProc);
        if (sLastDoubleClick.field == field)
            sLastDoubleClick = {};
        break;
    default:
        break;
    }
    return old ? CallWindowProcA(old, field, message, wParam, lParam)
               : DefWindowProcA(field, message, wParam, lParam);
}

BOOL CALLBACK SubclassEditField(HWND child, LPARAM) {
    char className[16] = "";
    GetClassNameA(child, className, sizeof className);
    // Without the property test a second pass would store SelectAllEditProc as its own
    // predecessor, and it would call itself without end.
    if (lstrcmpiA(className, "Edit") == 0 && !GetPropA(child, kOldEditProc)) {
        const LONG_PTR old = GetWindowLongPtrA(child, GWLP_WNDPROC);
        SetPropA(child, kOldEditProc, reinterpret_cast<HANDLE>(old));
        SetWindowLongPtrA(child, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SelectAllEditProc));
    }
    return TRUE;
}

} // namespace

void LetEditFieldsSelectAll(HWND dialog) {
    // A null parent would make EnumChildWindows walk the top-level windows instead.
    if (dialog)
        EnumChildWindows(dialog, SubclassEditField, 0);
}

void SetItemText(HWND dialog, const char* text, int item) {
    SetDlgItemTextA(dialog, static_cast<std::int16_t>(item), text);
}

void SetItemTextFromList(HWND dialog, int item, std::int16_t list, std::int16_t index) {
    char text[kStringBufferSize];
    GetIndString(text, list, index);
    SetItemText(dialog, text, item);
}

char* GetItemText(HWND dialog, char* buffer, int item) {
    buffer[0] = '\0';
    // The limit of 255 includes the NUL, so at most 254 characters arrive.
    GetDlgItemTextA(dialog, static_cast<std::int16_t>(item), buffer, 255);
    return buffer;
}

void SelectItemText(HWND dialog, int item, int start, int end) {
    SendMessageA(Item(dialog, item), EM_SETSEL, static_cast<WPARAM>(start),
                 static_cast<LPARAM>(end));
}

void EnableItem(HWND dialog, int item) {
    SetItemEnabled(dialog, item, true);
}

void DisableItem(HWND dialog, int item) {
    SetItemEnabled(dialog, item, false);
}

void SetItemEnabled(HWND dialog, int item, bool flag) {
    EnableWindow(Item(dialog, item), flag ? TRUE : FALSE);
}

bool IsItemEnabled(HWND dialog, int item) {
    return IsWindowEnabled(Item(dialog, item)) != FALSE;
}

bool IsItemActive(HWND dialog, int item) {
    HWND control = Item(dialog, item);
    // IsWindowVisible also looks at the parents, so an item in a hidden dialog is not active.
    return IsWindowVisible(control) && IsWindowEnabled(control);
}

void CheckItem(HWND dialog, int item, bool flag) {
    CheckDlgButton(dialog, static_cast<std::int16_t>(item), flag ? BST_CHECKED : BST_UNCHECKED);
}

bool IsItemChecked(HWND dialog, int item) {
    // An indeterminate three-state button counts as checked too.
    return IsDlgButtonChecked(dialog, static_cast<std::int16_t>(item)) != 0;
}

void HideItem(HWND dialog, int item) {
    ShowWindow(Item(dialog, item), SW_HIDE);
}

void ShowItem(HWND dialog, int item) {
    ShowWindow(Item(dialog, item), SW_SHOW);
}

void InvalItem(HWND dialog, int item) {
    InvalidateRect(Item(dialog, item), nullptr, FALSE);
}

void RedrawItem(HWND dialog, int item) {
    HWND control = Item(dialog, item);
    if (!IsWindowVisible(control))
        return;
    // The whole dialog is marked for repainting without erasing, but only the item is asked to
    // paint at once.
    InvalidateRect(dialog, nullptr, FALSE);
    UpdateWindow(control);
}

void ClearCombo(HWND dialog, int item) {
    SendMessageA(Item(dialog, item), CB_RESETCONTENT, 0, 0);
}

void GetItemScreenRect(HWND dialog, int item, RECT* rect) {
    GetWindowRect(Item(dialog, item), rect);
}

void GetItemRect(HWND dialog, int item, RECT* rect) {
    if (!GetWindowRect(Item(dialog, item), rect))
        SysBeep(1);
}

void GetItemRectInTable(HWND dialog, int item, RECT* rect) {
    GetItemScreenRect(dialog, item, rect);
    OffsetRect(rect, -gTableOrigin.x, -gTableOrigin.y);
}

void GetItemRectInClient(HWND window, int item, RECT* rect) {
    // Mapped through the window's real client origin, so any frame style is right.
    GetItemScreenRect(window, item, rect);
    // The rectangle is passed as its two corner points; the null window stands for the screen.
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(rect), 2);
}

void MoveItemTo(HWND dialog, int item, int h, int v) {
    if (!MoveItem(dialog, item, h, v))
        SysBeep(1);
}

void OffsetItem(HWND dialog, int item, int dh, int dv) {
    // The result is dropped, so a missing item goes unnoticed; OffsetItemChecked beeps instead.
    OffsetItemBy(dialog, item, dh, dv);
}

void OffsetItemChecked(HWND dialog, int item, int dh, int dv) {
    if (!OffsetItemBy(dialog, item, dh, dv))
        SysBeep(1);
}

int FindButtonAt(HWND, int, int, int*) {
    return 0;
}
