// The Login dialog: name and password go to the club through the host as a join request; the
// dialog waits for the host's answer, polled by its timer, and ends once the login is accepted.
#include <cstdio>

#include "ResourceIds.h"
#include "net/ClubServer.h"
#include "net/NetEndpoints.h"
#include "net/channel/NetworkChannel.h"
#include "net/win32/ClubDialogSupport.h"
#include "net/win32/ClubDialogs.h"
#include "platform/win32/DialogItems.h"
#include "platform/win32/ModalDialog.h"
#include "platform/win32/WindowsGlobals.h"
#include "tournament/SeatRequests.h"

namespace {

constexpr std::size_t kLongestLoginText = 30;
constexpr const int kLoginWaitItems[] = {IDOK, IDCANCEL, kLoginLocalGame, kLoginNewAccount,
                                         kLoginSavePassword};
constexpr std::int32_t kLoginAdmitted = 3;

HBITMAP sLoginPicture = nullptr;
bool sLoginWaiting = false; // the join request is out and no answer or time-out came yet

void InitLogin(HWND dialog) {
    sLoginPicture = LoadClubPicture(dialog, kLoginPicture);
    gLoginAccepted = 0;
    sLoginWaiting = false;
    const bool savedPassword = gClubServer->savePassword == 1;
    CheckItem(dialog, kLoginSavePassword, savedPassword);
    if (savedPassword)
        SetItemText(dialog, gClubServer->password, kLoginPassword);
    SetItemText(dialog, gClubServer->loginName, kLoginName);
    StartClubTimer(dialog);
}

void EndLogin(HWND dialog, INT_PTR result) {
    StopClubTimer(dialog);
    ReleaseClubPicture(&sLoginPicture);
    EndDialog(dialog, result);
}

// Refused before anything is stored or sent: a name or password longer than the club takes.
bool LoginTextsFit(HWND dialog, char (&name)[256], char (&password)[256]) {
    for (int item : {kLoginName, kLoginPassword}) {
        if (ClubItemText(dialog, item, item == kLoginName ? name : password) > kLongestLoginText) {
            RefuseClubField(dialog, item, kAtMost30Message, "");
            return false;
        }
    }
    return true;
}

void Connect(HWND dialog) {
    char name[256];
    char password[256];
    if (!LoginTextsFit(dialog, name, password))
        return;
    // Only the name and password are remembered; whether to offer the password stays as it was.
    if (IsItemChecked(dialog, kLoginSavePassword)) {
        std::snprintf(gClubServer->loginName, sizeof gClubServer->loginName, "%s", name);
        std::snprintf(gClubServer->password, sizeof gClubServer->password, "%s", password);
    }
    EnableLoginItems(dialog, false);
    if (!ConnectToClubHost()) {
        EnableLoginItems(dialog, true);
        return;
    }
    gLoginAccepted = 0;
    if (SendJoinRequest(name, password) != kJoinAwaitsHost) {
        // Nothing left: no answer will come for it.
        if (NetworkChannel* channel = ClubChannel())
            channel->CancelRequest();
        Disconnect();
        EnableLoginItems(dialog, true);
        return;
    }
    sLoginWaiting = true;
}

void LoginTimer(HWND dialog) {
    std::int32_t status = 0;
    switch (StepClubRequest(&sLoginWaiting, &status)) {
    case ClubReply::Answered:
        Disconnect();
        if (status == kLoginAdmitted) {
            gLoginAccepted = 1;
            EndLogin(dialog, 1);
        } else {
            EnableLoginItems(dialog, true); // the refusal's reason has been shown
        }
        break;
    case ClubReply::TimedOut:
        Disconnect();
        EnableLoginItems(dialog, true);
        break;
    case ClubReply::Pending:
        break;
    }
}

} // namespace

void EnableLoginItems(HWND dialog, bool enable) {
    for (int item : kLoginWaitItems)
        SetItemEnabled(dialog, item, enable);
}

INT_PTR CALLBACK LoginDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        InitLogin(dialog);
        return TRUE;
    case WM_DRAWITEM:
        if (wParam == kLoginPictureItem)
            DrawClubPicture(lParam, sLoginPicture);
        return TRUE;
    case WM_TIMER:
        if (wParam == kClubTimerId)
            LoginTimer(dialog);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
            if (IsItemEnabled(dialog, IDOK))
                Connect(dialog);
            return TRUE;
        case IDCANCEL:
            // Escape and the close box arrive here too; while the request is out they wait.
            if (IsItemEnabled(dialog, IDCANCEL))
                EndLogin(dialog, 0);
            return TRUE;
        case kLoginNewAccount:
            ShowNewAccountDialog();
            return TRUE;
        default:
            return FALSE;
        }
    default:
        return FALSE;
    }
}

int ShowLoginDialog() {
    if (!gClubServer)
        return -1;
    return static_cast<int>(RunModalDialog(gMainWindow, kLoginDialog, LoginDialogProc, 0));
}
