#include "platform/win32/ModalScope.h"

#include "platform/win32/WindowSlots.h"
#include "platform/win32/WindowsGlobals.h"

namespace {

int sDepth = 0;

struct Collected {
    HWND keep;
    std::vector<HWND>* windows;
};

BOOL CALLBACK CollectEnabled(HWND window, LPARAM data) {
    auto* collected = reinterpret_cast<Collected*>(data);
    if (window != collected->keep && IsWindowVisible(window) && IsWindowEnabled(window))
        collected->windows->push_back(window);
    return TRUE;
}

// The windows of this thread that take input now, other than keep.
std::vector<HWND> EnabledWindows(HWND keep) {
    std::vector<HWND> windows;
    Collected collected = {keep, &windows};
    EnumThreadWindows(GetCurrentThreadId(), CollectEnabled, reinterpret_cast<LPARAM>(&collected));
    return windows;
}

// While dialogs and boxes run, only the innermost of them takes input: it is the active window,
// or failing that the one window of the thread left enabled.
HWND InnermostModal() {
    HWND active = GetActiveWindow();
    if (active && IsWindowVisible(active) && IsWindowEnabled(active))
        return active;
    const std::vector<HWND> enabled = EnabledWindows(nullptr);
    return enabled.size() == 1 ? enabled.front() : nullptr;
}

// The parts of the window (and of its child windows) waiting to be painted, and those that lay
// under the closed dialogs and boxes (screen coordinates), painted now.
void PaintUncovered(HWND window, const RECT& uncovered) {
    if (!window || !IsWindow(window) || !IsWindowVisible(window))
        return;
    if (!IsRectEmpty(&uncovered)) {
        RECT area = uncovered;
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&area), 2);
        RedrawWindow(window, &area, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// The innermost scope, which the hook tells of every top-level window that goes.
ModalScope* sInnermostScope = nullptr;

LRESULT CALLBACK NoteClosingWindow(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_DESTROYWND && sInnermostScope)
        sInnermostScope->NoteClosedWindow(reinterpret_cast<HWND>(wParam));
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace

void ModalScope::NoteClosedWindow(HWND window) {
    // A dialog is hidden before it goes: its place counts all the same.
    if (!window || (GetWindowLongA(window, GWL_STYLE) & WS_CHILD))
        return;
    RECT rect;
    if (!GetWindowRect(window, &rect))
        return;
    UnionRect(&uncovered_, &uncovered_, &rect);
}

HWND ModalOwner(HWND requested) {
    HWND owner = requested ? requested : gMainWindow;
    HWND table = gWindowSlots[0];
    if (owner && owner == gMainWindow && table && IsWindow(table) && IsWindowVisible(table) &&
        !IsIconic(gMainWindow))
        owner = table;
    if (owner && sDepth > 0 && !IsWindowEnabled(owner)) {
        if (HWND innermost = InnermostModal())
            owner = innermost;
    }
    return owner;
}

ModalScope::ModalScope(HWND owner)
    : owner_(owner), disabled_(EnabledWindows(owner)), outer_(sInnermostScope) {
    ++sDepth;
    for (HWND window : disabled_)
        EnableWindow(window, FALSE);
    sInnermostScope = this;
    closeHook_ = SetWindowsHookExA(WH_CBT, NoteClosingWindow, nullptr, GetCurrentThreadId());
}

ModalScope::~ModalScope() {
    if (closeHook_)
        UnhookWindowsHookEx(closeHook_);
    sInnermostScope = outer_;
    // What an inner dialog uncovered may lie on windows only this scope knows.
    if (outer_)
        UnionRect(&outer_->uncovered_, &outer_->uncovered_, &uncovered_);
    for (HWND window : disabled_) {
        if (IsWindow(window))
            EnableWindow(window, TRUE);
    }
    --sDepth;
    PaintUncovered(owner_, uncovered_);
    for (HWND window : disabled_)
        PaintUncovered(window, uncovered_);
}

int ModalDepth() {
    return sDepth;
}
