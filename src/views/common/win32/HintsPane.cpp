/*
 * Runs a modal dialog that explains, from a seat's play log, the card the seat played in a chosen
 * trick. The dialog procedure sizes the window, creates the pane and keeps it in a global slot;
 * the pane fills the two lists and looks up the log entry for their selections. A lookup stores
 * the card, sets the text and invalidates the card item, and the card itself is drawn only when
 * Windows then asks for that item. The list positions are the state everything reads: the player
 * position is the seat number, the trick position is the trick number less one.
 */
#include "views/common/win32/HintsPane.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/CardCodes.h"
#include "engine/GameRecords.h"
#include "engine/ReasonCodes.h"
#include "engine/TrickGameCore.h"
#include "games/doppelkopf/DoppelkopfController.h"
#include "platform/Handles.h"
#include "platform/StringListIds.h"
#include "platform/StringLists.h"
#include "platform/win32/DialogItems.h"
#include "platform/win32/Drawing.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/Input.h"
#include "platform/win32/ModalDialog.h"
#include "platform/win32/Pictures.h"
#include "platform/win32/Ports.h"
#include "platform/win32/WindowHelpers.h"
#include "platform/win32/WindowsGlobals.h"
#include "platform/win32/WindowSlots.h"
#include "settings/Settings.h"
#include "views/common/win32/SideWindows.h"
#include "views/common/win32/TablePane.h"

namespace {

constexpr int kTextWidth = 300; // item 204, wide enough to wrap every reason in a few lines
constexpr int kGap = 10;

// Moves the card's bounds to the origin, so right and bottom are its width and height: {5, 5, 76,
// 101} gives {0, 0, 71, 96}. Without settings the rectangle is empty.
RECT FirstSetCard(Settings* settings) {
    WindowRect bounds = {0, 0, 0, 0};
    if (settings)
        settings->GetCardSetBounds0(&bounds);
    RECT rect = {0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top};
    return rect;
}

// -1 also stands for a list with nothing selected; the callers raise it to 0.
int ComboSelection(HWND dialog, int item) {
    const LRESULT selection = SendDlgItemMessageA(dialog, item, CB_GETCURSEL, 0, 0);
    return selection == CB_ERR ? -1 : static_cast<int>(selection);
}

int ComboCount(HWND dialog, int item) {
    const LRESULT count = SendDlgItemMessageA(dialog, item, CB_GETCOUNT, 0, 0);
    return count == CB_ERR ? 0 : static_cast<int>(count);
}

// Moves and sizes a dialog item, in the dialog's client coordinates.
void PlaceItem(HWND dialog, int item, int left, int top, int width, int height) {
    if (HWND control = GetDlgItem(dialog, item))
        SetWindowPos(control, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Gives the card item room for a card of the first set and the text item room for the longest
// reason, and the window room for both.
void LayoutHintsDialog(HWND dialog, Settings* settings) {
    RECT card = FirstSetCard(settings);
    RECT cardItem;
    GetItemRectInClient(dialog, kHintsCard, &cardItem);
    // The minimum of 20 keeps the item visible when there are no settings and the card size is 0.
    const int cardWidth = std::max<int>(card.right, 20);
    const int cardHeight = std::max<int>(card.bottom, 20);
    PlaceItem(dialog, kHintsCard, cardItem.left, cardItem.top, cardWidth, cardHeight);

    int textHeight = 0;
    if (HWND text = GetDlgItem(dialog, kHintsText)) {
        HDC dc = GetDC(text);
        // The text must be measured in the control's own font, because a fresh DC holds the system
        // font. A null answer means that the control uses the system font too.
        HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageA(text, WM_GETFONT, 0, 0));
        HGDIOBJ previous = font ? SelectObject(dc, font) : nullptr;
        for (int reason = 1; reason <= kLastReasonCode; ++reason) {
            char line[256];
            HintsPane::ReasonText(reason, line);
            // With DT_CALCRECT nothing is drawn: the width stays the wrapping limit and bottom
            // grows to the height of the wrapped lines.
            RECT measure = {0, 0, kTextWidth, 0};
            DrawTextA(dc, line, -1, &measure, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
            textHeight = std::max<int>(textHeight, measure.bottom);
        }
        if (previous)
            SelectObject(dc, previous);
        ReleaseDC(text, dc);
    }
    const int textLeft = cardItem.left + cardWidth + kGap;
    textHeight = std::max(textHeight + 4, cardHeight);
    PlaceItem(dialog, kHintsText, textLeft, cardItem.top, kTextWidth, textHeight);

    // Finds the farthest right and bottom edges of all child windows, so it has to run after the
    // two items above got their final size. GetWindowRect answers in screen coordinates, hence the
    // mapping.
    RECT client = {0, 0, 0, 0};
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT r;
        GetWindowRect(child, &r);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
        client.right = std::max(client.right, r.right);
        client.bottom = std::max(client.bottom, r.bottom);
    }
    client.right += kGap;
    client.bottom += kGap;
    const DWORD style = static_cast<DWORD>(GetWindowLongA(dialog, GWL_STYLE));
    const DWORD exStyle = static_cast<DWORD>(GetWindowLongA(dialog, GWL_EXSTYLE));
    // Left and top become negative here, so the window size is the difference of the edges. A
    // client area of 400 by 150 with borders of 3 and a caption of 19 becomes {-3, -22, 403, 153},
    // a window of 406 by 175.
    AdjustWindowRectEx(&client, style, FALSE, exStyle);
    SetWindowPos(dialog, nullptr, 0, 0, client.right - client.left, client.bottom - client.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

// Null when there is no controller or it is of another class; the callers test for that and then
// show an empty list and no hint.
TrickGameCore* HintsPane::Game() const {
    auto* four = dynamic_cast<DoppelkopfController*>(controller);
    return four ? four->player : nullptr;
}

// The text is ended first, so a code outside 1 to kLastReasonCode leaves an empty string. Both
// callers here pass 256 bytes.
void HintsPane::ReasonText(int reason, char* text) {
    text[0] = '\0';
    if (reason >= 1 && reason <= kLastReasonCode)
        GetIndString(text, StringList::kReasons, static_cast<std::int16_t>(reason));
}

void HintsPane::InitSide(GameController* gameController, Settings* paneSettings, void* record,
                         HWND paneWindow) {
    Init(gameController, paneSettings, paneWindow, nullptr);
    options = record;
    playerCombo = kHintsPlayerCombo;
    trickCombo = kHintsTrickCombo;
    hintCard = 0;
    // Names are added in seat order because the list position is later read back as the seat
    // number.
    for (int seat = 0; seat < 4; ++seat) {
        char name[kNameTextSize] = "";
        if (controller)
            controller->GetPlayerNameC(name, seat);
        SendDlgItemMessageA(window, playerCombo, CB_ADDSTRING, 0,
                            reinterpret_cast<LPARAM>(name));
    }
    // CB_SETCURSEL sends no CBN_SELCHANGE, so the trick list and the hint must be filled by the
    // calls below.
    SendDlgItemMessageA(window, playerCombo, CB_SETCURSEL, 0, 0);
    GetItemRectInClient(window, kHintsCard, &hintRect);
    FillTricks();
    ShowHint();
}

void HintsPane::FillTricks() {
    const int seat = std::max(0, ComboSelection(window, playerCombo));
    // Read before the reset, which clears the selection.
    const int previous = std::max(0, ComboSelection(window, trickCombo));
    SendDlgItemMessageA(window, trickCombo, CB_RESETCONTENT, 0, 0);
    TrickGameCore* game = Game();
    if (game && seat < 4) {
        const int perHand = std::min(game->GetCardsPerHand(), kTrickCount);
        // A card of 0 means the seat has not played in that trick yet, which ends the list. The
        // bound is tested before the array is read; with 12 cards a hand the list goes up to 11.
        for (int trick = 1; trick < perHand && game->tricks[trick - 1].cards[seat] != 0;
             ++trick) {
            char text[16];
            std::snprintf(text, sizeof text, "%d", trick);
            SendDlgItemMessageA(window, trickCombo, CB_ADDSTRING, 0,
                                reinterpret_cast<LPARAM>(text));
        }
    }
    const int count = ComboCount(window, trickCombo);
    // The position is kept when it still exists. With position 4 (trick 5) selected, a change to a
    // seat with three listed tricks falls back to position 0.
    if (count > 0)
        SendDlgItemMessageA(window, trickCombo, CB_SETCURSEL, previous < count ? previous : 0,
                            0);
}

void HintsPane::ShowHint() {
    const int seat = std::max(0, ComboSelection(window, playerCombo));
    const int trick = std::max(0, ComboSelection(window, trickCombo)) + 1;
    char text[256] = "";
    hintCard = 0;
    TrickGameCore* game = Game();
    Handle logHandle = game && seat < 4 ? game->playLogs[seat] : nullptr;
    // The block's size is checked before it is read as a PlayLog; a missing or too short one
    // counts as no log.
    const PlayLog* log = logHandle && GetHandleSize(logHandle) >= kPlayLogSize
                             ? static_cast<const PlayLog*>(logHandle)
                             : nullptr;
    if (log && ComboCount(window, trickCombo) > 0) {
        // Limits the stored count to the array, so an index below count is also a valid entry.
        const int count = std::clamp<int>(log->count, 0, kPlayLogEntries);
        if (count >= trick) {
            // By default the entry has the trick's own position. For trick 3 with count 6,
            // order[2] == 4 selects entry 4, while order[2] == 7 leaves entry 2.
            int entry = trick - 1;
            // The order table names the entry of each line; an entry out of range is ignored.
            if (trick - 1 < 12 && log->order[trick - 1] >= 0 && log->order[trick - 1] < count)
                entry = log->order[trick - 1];
            const int card = PlayLogCard(log->entries[entry]);
            // Any other card code leaves hintCard at 0, which is drawn as an empty frame.
            if (card >= 1 && card <= 32)
                hintCard = static_cast<std::int16_t>(ConvertToPictureOrder(card));
            ReasonText(log->entries[entry].reason, text);
        }
    }
    // Set even when empty, so that the reason of the previous selection disappears.
    SetItemText(window, text, kHintsText);
    if (HWND item = GetDlgItem(window, kHintsCard))
        InvalidateRect(item, nullptr, FALSE);
}

void HintsPane::Renew() {
    FillTricks();
    ShowHint();
}

void HintsPane::Draw(const RECT* rect) {
    DrawHintCard(rect ? rect : &hintRect);
}

void HintsPane::HandleClick(int, int, int) {}

void HintsPane::HandleKey(std::int8_t key) {
    if (key == 13 || key == 3)
        HandleCommand(200);
}

void HintsPane::HandleCommand(int command) {
    // Another player may have played a different number of tricks, so the list is refilled before
    // the hint is read from it.
    if (command == kHintsPlayerCombo) {
        FillTricks();
        ShowHint();
    } else if (command == kHintsTrickCombo) {
        ShowHint();
    }
}

int HintsPane::FindCellAt(int, int) {
    return 0;
}

// The card of the first set at the rectangle's left edge, centred from top to bottom.
void HintsPane::DrawHintCard(const RECT* rect) {
    PortScope port(window);
    RECT card = FirstSetCard(settings);
    const int height = rect->bottom - rect->top;
    // Half of the spare height goes above the card: a rectangle 120 high from top 10 puts a card
    // 96 high at 10 + 12 = 22.
    OffsetRect(&card, rect->left, rect->top + (height - card.bottom) / 2);
    HBITMAP picture = nullptr;
    if (settings && hintCard >= 1 && hintCard <= 32)
        picture = static_cast<HBITMAP>(settings->cardPictures[0][hintCard]);
    if (picture) {
        DrawPicture(picture, &card);
    } else {
        // The whole rectangle is cleared first, so that no card of an earlier hint remains around
        // or inside the frame.
        EraseRect(rect);
        PenSize(1, 1);
        FramePortRect(&card);
    }
}

// ---- The window ------------------------------------------------------------------------------

void OpenHintsWindow() {
    // There is one slot for the window and one for the pane, so a second dialog would overwrite
    // both.
    if (HWND open = gWindowSlots[kHintsWindowSlot]) {
        SelectWindow(open);
        SetPort(open);
        return;
    }
    auto* table = static_cast<TablePane*>(gPaneSlots[0]);
    if (!table || !dynamic_cast<DoppelkopfController*>(table->controller))
        return;
    const GameKind kind = table->GetGameKind();
    if (kind != GameKind::kDoppelkopf && kind != GameKind::kSchafkopf)
        return;
    RunModalDialog(gMainWindow, kHintsTemplate, HintsProc, 0);
}

namespace {

void SaveHintsRect(HWND window) {
    if (auto& save = GetSideWindowHost().saveWindowRect)
        save(window, kHintsWindowSlot);
}

// EndDialog only marks the dialog as finished; the window is destroyed after the procedure
// returns. Clearing the slots here keeps the WM_DESTROY that follows from deleting the pane again.
// The caller's pane pointer is invalid afterwards.
void CloseHints(HWND window) {
    SaveHintsRect(window);
    ReleasePortDC(window);
    EndDialog(window, 1);
    gWindowSlots[kHintsWindowSlot] = nullptr;
    delete gPaneSlots[kHintsWindowSlot];
    gPaneSlots[kHintsWindowSlot] = nullptr;
}

} // namespace

INT_PTR CALLBACK HintsProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    TrackInput(window, message, wParam, lParam);
    // Null until WM_INITDIALOG has created the pane and again after closing, so the messages that
    // use it test it first.
    auto* pane = static_cast<HintsPane*>(gPaneSlots[kHintsWindowSlot]);
    switch (message) {
    case WM_INITDIALOG: {
        gWindowSlots[kHintsWindowSlot] = window;
        auto* table = static_cast<TablePane*>(gPaneSlots[0]);
        // The size is settled before the host callbacks place the window.
        LayoutHintsDialog(window, gSettings);
        if (auto& place = GetSideWindowHost().placeWindow)
            place(window, kHintsWindowSlot);
        if (auto& place = GetSideWindowHost().placeOpenedWindow)
            place(window, kHintsWindowSlot);
        ShowWindow(window, SW_SHOW);
        SetPort(window);
        TextFont(kFontArial);
        // Without a table the kind becomes kSkat, which fails the test below before
        // table->controller is read.
        const GameKind kind = table ? table->GetGameKind() : GameKind::kSkat;
        if ((kind == GameKind::kDoppelkopf || kind == GameKind::kSchafkopf) && table->controller) {
            auto* hints = new HintsPane;
            gPaneSlots[kHintsWindowSlot] = hints;
            hints->InitSide(table->controller, gSettings, nullptr, window);
        }
        return TRUE;
    }
    case WM_PAINT: {
        // The game may have moved on under the window (the automatic Put Away runs while it
        // is open): the trick list is renewed, keeping player and trick.
        PAINTSTRUCT paint;
        // The pair validates the dialog's update region; without it Windows would keep sending
        // WM_PAINT, since TRUE skips the default handling.
        BeginPaint(window, &paint);
        EndPaint(window, &paint);
        if (pane)
            pane->Renew();
        return TRUE;
    }
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        // Only requests to draw the whole item count; changes of focus or selection alone draw
        // nothing.
        if (wParam == kHintsCard && item && (item->itemAction & ODA_DRAWENTIRE) && pane) {
            BeginDrawing(item->hDC);
            RECT rect = item->rcItem;
            pane->Draw(&rect);
            EndDrawing();
        }
        return TRUE;
    }
    case WM_CHAR:
        if (pane)
            pane->HandleKey(static_cast<std::int8_t>(static_cast<std::uint8_t>(wParam)));
        return FALSE;
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        // IDCANCEL also arrives for the Escape key and the window's close box.
        if (id == IDOK || id == IDCANCEL || id == 200) {
            CloseHints(window);
            return TRUE;
        }
        // The lists also report events such as opening and closing; only a new selection changes
        // the hint.
        if (pane && (id == kHintsPlayerCombo || id == kHintsTrickCombo) &&
            HIWORD(wParam) == CBN_SELCHANGE)
            pane->HandleCommand(id);
        return FALSE;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
        ClickSidePane(pane, message);
        return FALSE;
    case WM_DESTROY:
        SaveHintsRect(window);
        ReleasePortDC(window);
        // Cleans up when the window is destroyed without CloseHints; after CloseHints the slot is
        // already null and this is skipped.
        if (gWindowSlots[kHintsWindowSlot] == window) {
            gWindowSlots[kHintsWindowSlot] = nullptr;
            delete gPaneSlots[kHintsWindowSlot];
            gPaneSlots[kHintsWindowSlot] = nullptr;
        }
        return FALSE;
    default:
        return FALSE;
    }
}
