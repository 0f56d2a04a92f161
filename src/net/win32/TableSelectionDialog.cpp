// The Table selection dialog after an accepted login: the club's tables as picture buttons on
// white. Assigning ends it; leaving closes the connection to the host.
#include "ResourceIds.h"
#include "net/ClubServer.h"
#include "net/NetEndpoints.h"
#include "net/win32/ClubDialogSupport.h"
#include "net/win32/ClubDialogs.h"
#include "platform/win32/ModalDialog.h"
#include "platform/win32/WindowsGlobals.h"

namespace {

HBITMAP sTableButtonPicture = nullptr;

void EndTableSelection(HWND dialog, INT_PTR result) {
    ReleaseClubPicture(&sTableButtonPicture);
    EndDialog(dialog, result);
}

bool IsTableButton(WPARAM item) {
    return item >= kTableSelectionFirstButton && item <= kTableSelectionLastButton;
}

} // namespace

INT_PTR CALLBACK TableSelectionDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        sTableButtonPicture = LoadClubPicture(dialog, kTableButtonPicture);
        return TRUE;
    case WM_DRAWITEM:
        if (IsTableButton(wParam))
            DrawClubPicture(lParam, sTableButtonPicture);
        return TRUE;
    case WM_CTLCOLORSTATIC:
        // The texts stand on the dialog's white without a background of their own.
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        return reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
    case WM_CTLCOLORDLG:
        return reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
            EndTableSelection(dialog, 1);
            return TRUE;
        case IDCANCEL:
            Disconnect();
            EndTableSelection(dialog, 0);
            return TRUE;
        default:
            return FALSE;
        }
    default:
        return FALSE;
    }
}

int ShowTableSelection() {
    return static_cast<int>(
        RunModalDialog(gMainWindow, kTableSelectionDialog, TableSelectionDialogProc, 0));
}
