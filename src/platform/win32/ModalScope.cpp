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

// The parts of the window (and of its child windows) waiting to be painted, painted now.
void PaintUncovered(HWND window) {
    if (window && IsWindow(window) && IsWindowVisible(window))
        RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

} // namespace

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

ModalScope::ModalScope(HWND owner) : owner_(owner), disabled_(EnabledWindows(owner)) {
    ++sDepth;
    for (HWND window : disabled_)
        EnableWindow(window, FALSE);
}

ModalScope::~ModalScope() {
    for (HWND window : disabled_) {
        if (IsWindow(window))
            EnableWindow(window, TRUE);
    }
    --sDepth;
    PaintUncovered(owner_);
    for (HWND window : disabled_)
        PaintUncovered(window);
}

int ModalDepth() {
    return sDepth;
}
