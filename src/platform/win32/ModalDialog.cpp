/*
 * Shows dialog templates modally through a replaceable presenter and wraps the caller's procedure
 * in DrivenProcedure. RunModalDialog packs its arguments into a request for the presenter, or for
 * ShowModalDialog when none is set. ShowModalDialogDriven leaves its stack-held run in
 * sStartingRun right before DialogBoxParamA, and WM_INITDIALOG moves it into a window property, so
 * that a dialog opened from within another finds its own run.
 */
#include "platform/win32/ModalDialog.h"

#include "platform/win32/ModalScope.h"
#include "platform/win32/WindowHelpers.h"

namespace {

ModalDialogPresenter sPresenter;

struct DrivenRun {
    const ModalDialogRequest* request;
    ModalDialogDriver driver; // empty: a person answers the dialog
};

// The run whose dialog has not yet reached its initialisation (the system sends it a few
// messages before WM_INITDIALOG).
DrivenRun* sStartingRun = nullptr;
const char kRunProperty[] = "ModalDialogRun";

UINT DriveMessage() {
    static const UINT message = RegisterWindowMessageA("ModalDialogDrive");
    return message;
}

INT_PTR CALLBACK DrivenProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* run = static_cast<DrivenRun*>(GetPropA(dialog, kRunProperty));
    if (message == WM_INITDIALOG) {
        run = sStartingRun;
        sStartingRun = nullptr;
        SetPropA(dialog, kRunProperty, run);
        // Posted rather than sent, so that the driver is not called before the procedure below has
        // had its WM_INITDIALOG.
        if (run->driver)
            PostMessageA(dialog, DriveMessage(), 0, 0);
        RECT before = {};
        GetWindowRect(dialog, &before);
        // DialogBoxParamA was given 0, so the caller's parameter comes from the request instead of
        // lParam.
        const INT_PTR answer =
            run->request->procedure(dialog, message, wParam, run->request->parameter);
        // Every dialog opens over the window it belongs to, unless its initialisation put it
        // in a place of its own (a side window's saved place).
        RECT after = {};
        if (GetWindowRect(dialog, &after) && after.left == before.left && after.top == before.top)
            PlaceDialogOverOwner(dialog);
        return answer;
    }
    if (!run)
        run = sStartingRun;
    if (!run)
        return FALSE;
    if (message == DriveMessage()) {
        run->driver(dialog);
        return TRUE;
    }
    // The run was read above, so the procedure still gets this message after the property is gone.
    if (message == WM_NCDESTROY)
        RemovePropA(dialog, kRunProperty);
    return run->request->procedure(dialog, message, wParam, lParam);
}

} // namespace

INT_PTR RunModalDialog(HWND parent, int templateId, DLGPROC procedure, LPARAM parameter) {
    HINSTANCE module =
        parent ? reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(parent, GWLP_HINSTANCE)) : nullptr;
    if (!module || !procedure)
        return -1;
    ModalDialogRequest request = {parent, module, templateId, procedure, parameter};
    return sPresenter ? sPresenter(request) : ShowModalDialog(request);
}

void SetModalDialogPresenter(ModalDialogPresenter presenter) {
    sPresenter = std::move(presenter);
}

INT_PTR ShowModalDialog(const ModalDialogRequest& request) {
    return ShowModalDialogDriven(request, {});
}

INT_PTR ShowModalDialogDriven(const ModalDialogRequest& request, ModalDialogDriver driver) {
    DrivenRun run = {&request, std::move(driver)};
    HWND owner = ModalOwner(request.parent);
    ModalScope modal(owner);
    sStartingRun = &run;
    INT_PTR result = DialogBoxParamA(request.module, MAKEINTRESOURCEA(request.templateId), owner,
                                     DrivenProcedure, 0);
    // When the dialog could not be created, WM_INITDIALOG never took the pointer, which would then
    // outlive this stack frame.
    sStartingRun = nullptr;
    return result;
}
