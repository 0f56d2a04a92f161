#include "platform/win32/WindowHelpers.h"

#include <algorithm>
#include <cstdint>

#include "platform/Alerts.h"
#include "platform/Geometry.h"
#include "platform/win32/WindowSlots.h"
#include "platform/win32/WindowsGlobals.h"

void GetWTitle(HWND window, char* buffer) {
    buffer[0] = '\0';
    GetWindowTextA(window, buffer, 255);
}

bool SetWTitle(HWND window, const char* text) {
    return SetWindowTextA(window, text) != FALSE;
}

bool SelectWindow(HWND window) {
    return BringWindowToTop(window) != FALSE;
}

void SizeWindow(HWND window, int width, int height) {
    // Only the size: a window resized under a dialog must not come in front of it.
    SetWindowPos(window, nullptr, 0, 0, static_cast<std::int16_t>(width),
                 static_cast<std::int16_t>(height), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void GetWindowClientRect(HWND window, RECT* rect) {
    if (!GetClientRect(window, rect))
        SysBeep(1);
}

RECT* GetClientArea(HWND window, RECT* rect) {
    GetClientRect(window, rect);
    return rect;
}

void PlaceDialogOverOwner(HWND dialog) {
    RECT frame;
    if (!GetWindowRect(dialog, &frame))
        return;
    const long width = frame.right - frame.left, height = frame.bottom - frame.top;
    RECT screen = {gScreenRect.left, gScreenRect.top, gScreenRect.right, gScreenRect.bottom};
    if (IsRectEmpty(&screen)) // before the toolbox has measured it
        screen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    HWND owner = GetWindow(dialog, GW_OWNER);
    // The table stands on the main window: a dialog of either goes over the main window.
    const bool ofTheProgram = !owner || owner == gMainWindow || owner == gWindowSlots[0];
    HWND over = ofTheProgram ? gMainWindow : owner;
    RECT area = screen;
    if (over && IsWindow(over) && !IsIconic(over))
        GetWindowRect(over, &area);
    long left = area.left + (area.right - area.left - width) / 2;
    long top = area.top + (area.bottom - area.top - height) / 2;
    if (!ofTheProgram) {
        // A dialog opened from a dialog stands lower and to the right, so that the caption
        // of the one below shows which dialog it came from.
        const int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYDLGFRAME);
        left += step;
        top += step;
    }
    left = std::max(screen.left, std::min(left, screen.right - width));
    top = std::max(screen.top, std::min(top, screen.bottom - height));
    SetWindowPos(dialog, nullptr, static_cast<int>(left), static_cast<int>(top), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int FrameExtraWidth(bool withScrollBar) {
    int side = GetSystemMetrics(SM_CXDLGFRAME);
    if (withScrollBar)
        side += GetSystemMetrics(SM_CXVSCROLL);
    return 2 * side;
}

int FrameExtraHeight(bool withScrollBar, bool withMenu) {
    int extra = 2 * GetSystemMetrics(SM_CYDLGFRAME) + GetSystemMetrics(SM_CYCAPTION);
    if (withMenu)
        extra += GetSystemMetrics(SM_CYMENUSIZE);
    if (withScrollBar)
        extra += GetSystemMetrics(SM_CYVSCROLL);
    return extra;
}
