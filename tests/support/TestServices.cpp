#include "support/TestServices.h"

#include "platform/Alerts.h"
#include "support/AlertRecorder.h"

#ifdef _WIN32
#include <cstdio>

#include "platform/win32/ModalDialog.h"
#include "platform/win32/WindowsGlobals.h"

namespace {

// A fault that nothing handles (one at exit too) ends the program at once with its exception
// code as the exit code, and says so: no crash box and no debugger waits for a person (Wine
// would start its debugger, which waits on the display).
LONG WINAPI EndOnUnhandledFault(EXCEPTION_POINTERS* fault) {
    const EXCEPTION_RECORD* record = fault->ExceptionRecord;
    std::fprintf(stderr, "Unhandled exception 0x%08lX at %p: the test program ends.\n",
                 static_cast<unsigned long>(record->ExceptionCode), record->ExceptionAddress);
    std::fflush(stderr);
    return EXCEPTION_EXECUTE_HANDLER;
}

} // namespace
#endif

void InstallTestServices() {
#ifdef _WIN32
    gAppInstance = GetModuleHandleA(nullptr);
    SetUnhandledExceptionFilter(EndOnUnhandledFault);
    // No modal dialog waits for a person: each is cancelled unless a test drives it.
    SetModalDialogPresenter([](const ModalDialogRequest&) -> INT_PTR { return IDCANCEL; });
#endif
    InstallAlertRecorder();
    SetSysBeepSilent(true);
}
