// Boxes are the system's message boxes; the beep is its default sound.
#include <windows.h>

#include "platform/SystemServices.h"
#include "platform/win32/ModalScope.h"
#include "platform/win32/WindowHelpers.h"
#include "platform/win32/WindowsGlobals.h"

static_assert(kBoxOk == MB_OK && kBoxOkCancel == MB_OKCANCEL && kBoxYesNoCancel == MB_YESNOCANCEL);
static_assert(kBoxIconError == MB_ICONERROR && kBoxIconQuestion == MB_ICONQUESTION &&
              kBoxIconInformation == MB_ICONINFORMATION && kBoxSystemModal == MB_SYSTEMMODAL);
static_assert(kAnswerOk == IDOK && kAnswerCancel == IDCANCEL && kAnswerYes == IDYES &&
              kAnswerNo == IDNO);

namespace {

HHOOK gBoxHook = nullptr;

// The system puts a message box in the middle of the screen; a player looks at the table, so
// the box is moved over the main window (or over the dialog it came from) as it first shows.
LRESULT CALLBACK PlaceBoxWhenShown(int code, WPARAM wParam, LPARAM lParam) {
    const HHOOK hook = gBoxHook;
    if (code == HCBT_ACTIVATE) {
        UnhookWindowsHookEx(gBoxHook);
        gBoxHook = nullptr;
        PlaceDialogOverOwner(reinterpret_cast<HWND>(wParam));
    }
    return CallNextHookEx(hook, code, wParam, lParam);
}

} // namespace

// A box is owned as a dialog is and keeps every other window of the program from input while it
// shows; a system-modal box (the debugging box) is no different.
int PresentSystemAlert(const AlertBox& box) {
    HWND owner = ModalOwner(static_cast<HWND>(box.owner));
    ModalScope modal(owner);
    if (!gBoxHook)
        gBoxHook = SetWindowsHookExA(WH_CBT, PlaceBoxWhenShown, nullptr, GetCurrentThreadId());
    const int answer = MessageBoxA(owner, box.text.c_str(), box.caption.c_str(), box.style);
    if (gBoxHook) {
        UnhookWindowsHookEx(gBoxHook);
        gBoxHook = nullptr;
    }
    return answer;
}

void WriteSystemLog(const char* line) {
    OutputDebugStringA(line);
    OutputDebugStringA("\n");
}

WindowRef MainAlertOwner() {
    return gMainWindow;
}

void PlaySystemBeep() {
    MessageBeep(0);
}
