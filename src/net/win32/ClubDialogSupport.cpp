/*
 * Shared plumbing of the club dialogs. A dialog's timer message leads to StepClubRequest, which
 * runs the network and turns the state of the channel's request into a single ClubReply. The
 * waiting flag and the picture handle belong to the dialog and are passed by pointer, so that they
 * are cleared here.
 */
#include "net/win32/ClubDialogSupport.h"

#include <cstring>

#include "net/Network.h"
#include "net/channel/NetworkChannel.h"
#include "platform/Alerts.h"
#include "platform/StringListIds.h"
#include "platform/win32/DialogItems.h"
#include "platform/win32/Pictures.h"

namespace {

constexpr int kBeepDuration = 1;
constexpr int kWholeText = -1; // EM_SETSEL's end for "to the end of the text"

} // namespace

void StartClubTimer(HWND dialog) {
    SetTimer(dialog, kClubTimerId, kClubTimerMilliseconds, nullptr);
}

void StopClubTimer(HWND dialog) {
    if (!KillTimer(dialog, kClubTimerId))
        SysBeep(kBeepDuration);
}

NetworkChannel* ClubChannel() {
    return dynamic_cast<NetworkChannel*>(gNetworkChannel);
}

ClubReply StepClubRequest(bool* waiting, std::int32_t* status) {
    static bool stepping = false;
    // The flag is one for all club dialogs, so a second dialog's tick is turned away too.
    if (stepping)
        return ClubReply::Pending;
    stepping = true;
    NetworkIdle();
    stepping = false;
    NetworkChannel* channel = ClubChannel();
    if (!*waiting || !channel)
        return ClubReply::Pending;
    if (channel->Request().State() == RequestState::Answered) {
        *status = channel->Request().Status();
        // The status is copied out first, because cancelling gives up the request that holds it.
        channel->CancelRequest();
        *waiting = false;
        return ClubReply::Answered;
    }
    // Asked only without an answer, so an answer wins over a time-out.
    if (channel->TakeTimedOut()) {
        *waiting = false;
        return ClubReply::TimedOut;
    }
    return ClubReply::Pending;
}

void RefuseClubField(HWND dialog, int item, std::int16_t message, const char* value) {
    StopAlert(StringList::kClubMessages, message, value);
    // TRUE says that wParam is a window handle; unlike SetFocus, this message also keeps the
    // default button right.
    SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, item)), TRUE);
    SelectItemText(dialog, item, 0, kWholeText);
}

HBITMAP LoadClubPicture(HWND dialog, int pictureId) {
    HDC dc = GetDC(dialog);
    HBITMAP picture = LoadBitmapResource(dc, pictureId, false);
    ReleaseDC(dialog, dc);
    return picture;
}

void ReleaseClubPicture(HBITMAP* picture) {
    // Null is accepted, and the handle is cleared afterwards, so a second release does nothing.
    if (*picture)
        ReleaseResource(*picture, kPictureResource);
    *picture = nullptr;
}

void DrawClubPicture(LPARAM drawItem, HBITMAP picture) {
    const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(drawItem);
    if (picture)
        DrawBitmapButton(0, picture, item);
}

std::size_t ClubItemText(HWND dialog, int item, char (&text)[256]) {
    GetItemText(dialog, text, item);
    return std::strlen(text);
}
