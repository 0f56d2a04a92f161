/*
 * Shows a player's long-run counters with one rating figure, and clears the counters after a
 * question. InitSide must run first; after that GetItems and ComputeRating read the settings, and
 * two ways of showing share them: the drawn pane paints numbers at the corners of its boxes, while
 * the Win variant writes them into dialog items. The rating is cached behind the recalculate flag,
 * so code that changes the counters has to set that flag before the next ComputeRating.
 */
#include "views/common/win32/PlayRatingPane.h"

#include <cstdio>
#include <cstring>

#include "platform/Alerts.h"
#include "platform/StringListIds.h"
#include "platform/win32/DialogItems.h"
#include "platform/win32/Drawing.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/Pictures.h"
#include "platform/win32/Ports.h"
#include "settings/Settings.h"

namespace {

constexpr int kSkatValueCount = 27;
constexpr int kSkatPicture = 3060;
constexpr std::int16_t kReallyClear = 18; // "Really clear your rating?"
constexpr int kValueFontSize = 10;
constexpr int kPictureLeft = 4;
constexpr int kPictureTop = 6;

// InitSide starts the boxes as zeros, so this also catches a value that has not been given a
// place.
bool IsEmpty(const RECT& box) {
    return box.right <= box.left || box.bottom <= box.top;
}

// Writes the text only when it differs, so that a repaint does not make the items flicker.
void ShowText(HWND dialog, int item, const char* text) {
    // Starts empty, so an item without text compares equal to an empty string and is not written
    // again.
    char shown[256] = "";
    if (!GetDlgItem(dialog, item))
        return;
    GetDlgItemTextA(dialog, item, shown, sizeof shown);
    if (std::strcmp(shown, text) != 0)
        SetDlgItemTextA(dialog, item, text);
}

} // namespace

PlayRatingPane::~PlayRatingPane() {
    if (picture)
        DeleteObject(picture);
}

void PlayRatingPane::InitSide(GameController* gameController, Settings* paneSettings, void*,
                              HWND paneWindow) {
    Init(gameController, paneSettings, paneWindow, nullptr);
    recalculate = 1;
    picture = nullptr;
    // The count comes from a virtual call, so a derived pane sizes its own list. Zero boxes count
    // as empty, and Draw passes over them.
    valueBoxes.assign(static_cast<size_t>(GetValueCount()), RECT{0, 0, 0, 0});
}

int PlayRatingPane::GetValueCount() {
    return kSkatValueCount;
}

int PlayRatingPane::GetPictureId() {
    return kSkatPicture;
}

int PlayRatingPane::FindValueAt(int, int) {
    return 0;
}

void PlayRatingPane::InvalidateValue(int index) {
    if (!window || index < 0 || index >= static_cast<int>(valueBoxes.size()))
        return;
    InvalidateRect(window, &valueBoxes[static_cast<size_t>(index)], FALSE);
}

float PlayRatingPane::ComputeRating() {
    // Without settings the flag stays set and the last rating is returned, 100 at first; the
    // computation is then still due once settings exist.
    if (recalculate && settings) {
        recalculate = 0;
        rating = ComputeSkatRating(settings->body);
    }
    return rating;
}

std::vector<RatingItem> PlayRatingPane::GetItems() {
    if (!settings)
        return {};
    return RatingItemsOf(settings->body);
}

int PlayRatingPane::GetRatingItem() {
    return RatingItemOf(GameKind::kSkat);
}

void PlayRatingPane::DrawValue(int x, int y, float value, bool parenthesised) {
    char text[64];
    std::snprintf(text, sizeof text, parenthesised ? "(%.1f)" : "%.1f", static_cast<double>(value));
    // Right-aligns the text: with x at 200 and a text 30 wide, the pen starts at 170.
    MoveTo(x - StringWidth(text), y - 1);
    DrawString(text, false);
}

void PlayRatingPane::DrawCount(int x, int y, std::int32_t value, bool parenthesised) {
    char text[32];
    std::snprintf(text, sizeof text, parenthesised ? "(%ld)" : "%ld", static_cast<long>(value));
    MoveTo(x - StringWidth(text), y - 1);
    DrawString(text, false);
}

// The values at the bottom-right corners of their boxes; a value without a box is not drawn.
void PlayRatingPane::Draw(const RECT*) {
    if (!window)
        return;
    PortScope port(window);
    if (picture) {
        RECT bounds;
        GetPictureBounds(picture, &bounds);
        // Moves the picture's bounds to (4, 6) and keeps their size, wherever their own origin
        // was.
        OffsetRect(&bounds, kPictureLeft - bounds.left, kPictureTop - bounds.top);
        DrawPicture(picture, &bounds);
    }
    TextFont(kFontArial);
    TextSize(kValueFontSize);
    const std::vector<RatingItem> items = GetItems();
    const size_t count = valueBoxes.size();
    for (size_t i = 0; i < items.size() && i < count; ++i)
        if (!IsEmpty(valueBoxes[i]))
            DrawCount(valueBoxes[i].right, valueBoxes[i].bottom, items[i].value,
                      items[i].parenthesised);
    // The rating takes the box after the last counter: 26 items would put it into box 26, the last
    // of 27. If there are no more boxes than items, it is not drawn.
    if (count > items.size() && !IsEmpty(valueBoxes[items.size()])) {
        const RECT& box = valueBoxes[items.size()];
        DrawValue(box.right, box.bottom, ComputeRating(), false);
    }
}

void PlayRatingPane::HandleClick(int x, int y, int) {
    if (FindValueAt(x, y) != 0 || !window)
        return;
    int item = 0;
    if (FindButtonAt(window, x, y, &item) != 0)
        SysBeep(1);
}

void PlayRatingPane::HandleKey(std::int8_t key) {
    if (key == 13 || key == 3)
        HandleCommand(kPlayRatingEnter);
}

void PlayRatingPane::HandleCommand(int command) {
    // The question is put for the clear command alone, and a refusal leaves both counters and
    // window as they are.
    if (command == kPlayRatingEnter) {
        SysBeep(1);
    } else if (command == kPlayRatingClear && AskToClear()) {
        if (settings)
            settings->ResetStatistics();
        ShowCleared();
    }
}

void PlayRatingPane::UpdateMenus() {}

bool PlayRatingPane::AskToClear() {
    return AskOkCancelForWindow(window, StringList::kTableLines, kReallyClear, "");
}

void PlayRatingPane::ShowCleared() {
    // The cached rating belongs to the old counters, so the flag is set before the invalidation
    // leads to a repaint.
    recalculate = 1;
    if (window)
        InvalidateRect(window, nullptr, TRUE);
}

void PlayRatingPane::FillItems() {
    if (!window)
        return;
    // Counters and rating are read at every paint: the automatic Put Away may book a game
    // while the window is open.
    recalculate = 1;
    const float shown = ComputeRating();
    for (const RatingItem& item : GetItems()) {
        char text[32];
        // Counters of a damaged file are shown as stored, negative ones with their sign.
        std::snprintf(text, sizeof text, item.parenthesised ? "(%ld)" : "%ld",
                      static_cast<long>(item.value));
        ShowText(window, item.item, text);
    }
    char text[32];
    std::snprintf(text, sizeof text, "%ld", static_cast<long>(ShownRating(shown)));
    ShowText(window, GetRatingItem(), text);
}

// The dialog's items paint themselves, so the rectangle is ignored and a paint merely brings their
// texts up to date.
void PlayRatingPaneWin::Draw(const RECT*) {
    FillItems();
}

void PlayRatingPaneWin::InitSide(GameController* gameController, Settings* paneSettings,
                                 void* record, HWND paneWindow) {
    PlayRatingPane::InitSide(gameController, paneSettings, record, paneWindow);
    // Relies on the window and settings stored by the base call, and fills the items before the
    // first paint.
    Draw(nullptr);
}
