// Boxes are the system's message boxes; the beep is its default sound.
#include <windows.h>

#include "platform/SystemServices.h"
#include "platform/win32/ModalScope.h"
#include "platform/win32/WindowsGlobals.h"

static_assert(kBoxOk == MB_OK && kBoxOkCancel == MB_OKCANCEL && kBoxYesNoCancel == MB_YESNOCANCEL);
static_assert(kBoxIconError == MB_ICONERROR && kBoxIconQuestion == MB_ICONQUESTION &&
              kBoxIconInformation == MB_ICONINFORMATION && kBoxSystemModal == MB_SYSTEMMODAL);
static_assert(kAnswerOk == IDOK && kAnswerCancel == IDCANCEL && kAnswerYes == IDYES &&
              kAnswerNo == IDNO);

// A box is owned as a dialog is and keeps every other window of the program from input while it
// shows; a system-modal box (the debugging box) is no different.
int PresentSystemAlert(const AlertBox& box) {
    HWND owner = ModalOwner(static_cast<HWND>(box.owner));
    ModalScope modal(owner);
    return MessageBoxA(owner, box.text.c_str(), box.caption.c_str(), box.style);
}

WindowRef MainAlertOwner() {
    return gMainWindow;
}

void PlaySystemBeep() {
    MessageBeep(0);
}
