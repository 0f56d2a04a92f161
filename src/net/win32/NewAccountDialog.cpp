// The New Account dialog: the player's fields are checked here, then sent to the club
// through the host; the dialog waits for the club's answer, polled by its timer.
#include <cstring>
#include <string>
#include <vector>

#include "ResourceIds.h"
#include "net/ClubServer.h"
#include "net/NetEndpoints.h"
#include "net/channel/NetworkChannel.h"
#include "net/win32/ClubDialogSupport.h"
#include "net/win32/ClubDialogs.h"
#include "platform/Alerts.h"
#include "platform/StringListIds.h"
#include "platform/win32/DialogItems.h"
#include "platform/win32/ModalDialog.h"
#include "platform/win32/WindowsGlobals.h"

namespace {

constexpr const int kAccountWaitItems[] = {IDOK, IDCANCEL, kAccountAgree, kAccountDetailsMandatory,
                                           kAccountDetailsGroup};
constexpr int kDetailCount = static_cast<int>(kAccountDetailCount);
constexpr int kMandatoryDetails = 5; // 208 to 212, when the player asks for them

struct FieldLimit {
    int item;
    std::size_t characters;
};
// The longest texts the club takes, checked in this order.
constexpr FieldLimit kLongest[] = {{kAccountName, 30},
                                   {kAccountPassword, 20},
                                   {kAccountPasswordAgain, 20},
                                   {kAccountEmail, 40},
                                   {kAccountFirstDetail, 30},
                                   {kAccountFirstDetail + 1, 30},
                                   {kAccountFirstDetail + 2, 30},
                                   {kAccountFirstDetail + 3, 30},
                                   {kAccountFirstDetail + 4, 30},
                                   {kAccountFirstDetail + 5, 20},
                                   {kAccountFirstDetail + 6, 20}};
constexpr std::size_t kShortest = 5;
constexpr const char* kShortestText = "5";
constexpr int kAlwaysMandatory[] = {kAccountName, kAccountPassword, kAccountPasswordAgain,
                                    kAccountEmail};

bool sAccountWaiting = false; // the request is out and no answer or time-out came yet

std::string ItemText(HWND dialog, int item) {
    char text[256];
    ClubItemText(dialog, item, text);
    return text;
}

// The first field that the club would refuse is shown and selected; answers whether all pass.
bool AccountFieldsPass(HWND dialog) {
    for (const FieldLimit& limit : kLongest) {
        if (ItemText(dialog, limit.item).size() > limit.characters) {
            const std::string value = std::to_string(limit.characters);
            RefuseClubField(dialog, limit.item, kNoMoreThanMessage, value.c_str());
            return false;
        }
    }
    std::vector<int> mandatory(std::begin(kAlwaysMandatory), std::end(kAlwaysMandatory));
    if (IsItemChecked(dialog, kAccountDetailsMandatory)) {
        for (int i = 0; i < kMandatoryDetails; ++i)
            mandatory.push_back(kAccountFirstDetail + i);
    }
    for (int item : mandatory) {
        if (ItemText(dialog, item).size() < kShortest) {
            RefuseClubField(dialog, item, kAtLeastMessage, kShortestText);
            return false;
        }
    }
    if (ItemText(dialog, kAccountEmail).find('@') == std::string::npos) {
        RefuseClubField(dialog, kAccountEmail, kNoAtSignMessage, "");
        return false;
    }
    if (ItemText(dialog, kAccountPassword) != ItemText(dialog, kAccountPasswordAgain)) {
        SetItemText(dialog, "", kAccountPassword);
        SetItemText(dialog, "", kAccountPasswordAgain);
        RefuseClubField(dialog, kAccountPassword, kPasswordsDifferMessage, "");
        return false;
    }
    return true;
}

NewAccountFields ReadAccount(HWND dialog) {
    NewAccountFields account;
    account.name = ItemText(dialog, kAccountName);
    account.flag = IsItemChecked(dialog, kAccountDetailsMandatory) ? 1 : 0;
    account.password = ItemText(dialog, kAccountPassword);
    account.email = ItemText(dialog, kAccountEmail);
    for (int i = 0; i < kDetailCount; ++i)
        account.details[static_cast<std::size_t>(i)] = ItemText(dialog, kAccountFirstDetail + i);
    return account;
}

void Accept(HWND dialog) {
    if (!AccountFieldsPass(dialog))
        return;
    EnableAccountItems(dialog, false);
    NetworkChannel* channel = ClubChannel();
    if (!channel || !ConnectToClubHost()) {
        EnableAccountItems(dialog, true);
        return;
    }
    // A failed send has told the player already.
    if (channel->SendNewAccount(ReadAccount(dialog)) != 0) {
        channel->CancelRequest(); // it never left: no answer will come for it
        Disconnect();
        EnableAccountItems(dialog, true);
        return;
    }
    sAccountWaiting = true;
}

void EndAccount(HWND dialog, INT_PTR result) {
    StopClubTimer(dialog);
    EndDialog(dialog, result);
}

// The club's answer: 0 the nickname is taken (the player may try another); 1 and 2 the
// account is made; anything else ends the dialog without a word. The request is over either
// way, so only the connection to the club's host ends: a program that hosts tables keeps its
// peers, and a Cancel after a taken nickname leaves no connection behind.
void TakeAccountAnswer(HWND dialog, std::int32_t status) {
    Disconnect();
    switch (status) {
    case 0:
        StopAlert(StringList::kClubMessages, kNicknameUsedMessage, "");
        EnableAccountItems(dialog, true);
        return;
    case 1:
        NoteAlert(StringList::kClubMessages, kAccountReadyMessage, "");
        break;
    case 2:
        NoteAlert(StringList::kClubMessages, kAccountMailedMessage, "");
        break;
    default:
        break;
    }
    EndAccount(dialog, 1);
}

void AccountTimer(HWND dialog) {
    std::int32_t status = 0;
    switch (StepClubRequest(&sAccountWaiting, &status)) {
    case ClubReply::Answered:
        TakeAccountAnswer(dialog, status);
        break;
    case ClubReply::TimedOut:
        Disconnect();
        EnableAccountItems(dialog, true);
        EndAccount(dialog, 1);
        break;
    case ClubReply::Pending:
        break;
    }
}

} // namespace

void EnableAccountItems(HWND dialog, bool enable) {
    for (int item : kAccountWaitItems)
        SetItemEnabled(dialog, item, enable);
    // Accept waits for the player's consent as well.
    if (enable)
        SetItemEnabled(dialog, IDOK, IsItemChecked(dialog, kAccountAgree));
}

INT_PTR CALLBACK NewAccountDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        sAccountWaiting = false;
        DisableItem(dialog, IDOK);
        StartClubTimer(dialog);
        return TRUE;
    case WM_TIMER:
        if (wParam == kClubTimerId)
            AccountTimer(dialog);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case kAccountAgree:
            SetItemEnabled(dialog, IDOK, IsItemChecked(dialog, kAccountAgree));
            return TRUE;
        case IDOK:
            if (IsItemEnabled(dialog, IDOK))
                Accept(dialog);
            return TRUE;
        case IDCANCEL:
            // Escape and the close box arrive here too; while the request is out they wait.
            if (IsItemEnabled(dialog, IDCANCEL))
                EndAccount(dialog, 0);
            return TRUE;
        default:
            return FALSE;
        }
    default:
        return FALSE;
    }
}

int ShowNewAccountDialog() {
    return static_cast<int>(
        RunModalDialog(gMainWindow, kNewAccountDialog, NewAccountDialogProc, 0));
}
