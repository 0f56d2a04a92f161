// Where the Skat table puts things: the own hand (two rows of five, or one overlapped row of
// full-size cards), the two skat places, the three trick places, the speech rectangles, the
// opponents' rows of the alternative layout, and the controls moved beside them when the
// window is wider than they need.
#include <algorithm>
#include <iterator>

#include "platform/win32/DialogItems.h"
#include "platform/win32/Pictures.h"
#include "records/SettingsLayout.h"
#include "settings/Settings.h"
#include "views/skat/win32/SkatTablePane.h"

namespace {

void CardSetSize(Settings* settings, int set, int* width, int* height) {
    WindowRect bounds = {0, 0, 0, 0};
    if (settings)
        settings->GetCardSetBounds(set, &bounds);
    *width = bounds.right - bounds.left;
    *height = bounds.bottom - bounds.top;
}

// The full-size row's width by base card size (sizes 0, 1, 2; 3 as 2).
int HandRowWidth(int size) {
    return size == 0 ? 792 : size == 1 ? 636 : 1016;
}

bool InStory(Settings* settings, int level) {
    return settings && settings->body.storyMode >= level;
}

} // namespace

double SkatTablePane::GetCardScale() {
    return TableSize() == 0 ? 1.1683 : 1.0;
}

int SkatTablePane::GetHandRowInset() {
    if (!settings || !settings->body.ownCardsFullSize)
        return 0;
    const bool auction = phase == TablePhase::kDeal;
    const bool skat = phase == TablePhase::kBidding;
    switch (TableSize()) {
    case 0:
        return auction ? 195 : skat ? 310 : InStory(settings, 2) ? 90 : 60;
    case 1:
        return auction || skat ? 0 : InStory(settings, 2) ? 80 : 60;
    default:
        return auction ? 175 : skat ? 280 : InStory(settings, 2) ? 60 : 30;
    }
}

int SkatTablePane::GetCardOverlap() {
    const int size = TableSize();
    if (size == 1 && (phase == TablePhase::kDeal || phase == TablePhase::kBidding))
        return 44;
    return (HandRowWidth(size) - GetHandRowInset()) / 10;
}

void SkatTablePane::LayoutHandFullSize() {
    RECT bounds;
    GetBounds(&bounds);
    int w, h;
    CardSetSize(settings, 3, &w, &h);
    const int step = GetCardOverlap() + 1;
    // Bottom-aligned one pixel above the pane's bottom, then moved two pixels down.
    const int top = bounds.bottom - 1 - h + 2;
    int left = 3;
    for (int i = 0; i < 10; ++i) {
        SetRect(&handRects[i], left, top, left + w, top + h);
        handDrawRects[i] = handRects[i];
        left += step;
    }
}

void SkatTablePane::LayoutOpponentHands() {
    RECT bounds;
    GetBounds(&bounds);
    int w, h, w2, h2;
    CardSetSize(settings, 0, &w, &h);
    CardSetSize(settings, 1, &w2, &h2);
    const int ownTop = handRects[0].top;
    const int top = ownTop - 50 - h2;
    const int stepX = ((bounds.right - bounds.left) / 4 - w2) / 10;
    const int stepY = (top - 15) / 10;
    for (int i = 0; i < 10; ++i) {
        const int y = top - i * stepY;
        const int left1 = bounds.left + 10 + i * stepX;
        SetRect(&opponentRects[0][i], left1, y, left1 + w2, y + h2);
        const int right2 = bounds.right - 10 - i * stepX;
        SetRect(&opponentRects[1][i], right2 - w2, y, right2, y + h2);
    }
}

void SkatTablePane::GetTrickCardRect(int seat, RECT* rect) {
    // trickRects hold seats 1, 0, 2.
    static constexpr int kPlaceOfSeat[3] = {1, 0, 2};
    if (seat < 0 || seat > 2) {
        SetRectEmpty(rect);
        return;
    }
    *rect = trickRects[kPlaceOfSeat[seat]];
}

void SkatTablePane::GetSkatArea(RECT* rect) {
    RECT bounds;
    GetBounds(&bounds);
    RECT picture = {0, 0, 0, 0};
    if (skatAreaPicture)
        GetPictureBounds(skatAreaPicture, &picture);
    const int w = picture.right - picture.left, h = picture.bottom - picture.top;
    int right = bounds.right - 2, bottom = bounds.bottom - 2;
    const int size = TableSize();
    if (size == 1)
        bottom = std::min(bottom, static_cast<int>(handRects[0].top) - 2);
    int left = right - w;
    if (size == 0) {
        left += 25;
        right += 25;
    }
    SetRect(rect, left, bottom - h, right, bottom);
}

namespace {

// The bottom of the table picture (the pane's own when no picture is loaded), less the taskbar
// correction the pane's size already carries.
int TablePictureBottom(HBITMAP picture, const RECT& bounds) {
    if (!picture)
        return bounds.bottom;
    RECT at;
    GetPictureBounds(picture, &at);
    return std::min(at.bottom, bounds.bottom);
}

} // namespace

void SkatTablePane::LayoutControls(int flag) {
    const double scale = GetCardScale();
    RECT bounds;
    GetBounds(&bounds);
    int w, h;
    CardSetSize(settings, 0, &w, &h);
    const int size = TableSize();
    if (settings && settings->body.ownCardsFullSize) {
        LayoutHandFullSize();
    } else {
        const int x = size == 0 ? 24 : size == 1 ? 1 : 131;
        // The rows start where the play area (and with it the status bar) ends.
        RECT play;
        GetPlayArea(&play);
        const int top = play.bottom;
        for (int i = 0; i < 5; ++i) {
            const int left = x + i * (w + 1);
            SetRect(&handRects[i], left, top, left + w, top + h);
            SetRect(&handRects[i + 5], left, top + h + 1, left + w, top + 2 * h + 1);
        }
        std::copy(std::begin(handRects), std::end(handRects), std::begin(handDrawRects));
    }
    LayoutSkatAndTrick(bounds);
    MoveControlsBeside(bounds);
    LayoutSpeechRects(scale);
    if (flag) {
        scaledLayout = scale >= 1.01 ? 1 : 0;
        if (settings && !settings->body.tablePictures)
            RecordControlRects();
    }
    LayoutOpponentHands();
}

void SkatTablePane::LayoutSkatAndTrick(const RECT& bounds) {
    const int size = TableSize();
    int w, h;
    CardSetSize(settings, 0, &w, &h);
    const int skatX = size == 0 ? 236 : size == 1 ? 222 : 340;
    const int skatBottom = TablePictureBottom(emptyBackground, bounds) - 3;
    const int skatLeft = size == 1 ? skatX - 15 : skatX;
    SetRect(&skatPlaces[0], skatLeft, skatBottom - h, skatLeft + w, skatBottom);
    skatPlaces[1] = skatPlaces[0];
    OffsetRect(&skatPlaces[1], w + 1, 0);

    int w3, h3;
    CardSetSize(settings, 2, &w3, &h3);
    static constexpr int kTrickY[4] = {144, 129, 280, 170};
    const int y = kTrickY[std::clamp(size, 0, 3)];
    const int dx = 5 * w3 / 6 + 10;
    const int dy = y / 8 + h3;
    const int dx2 = size == 2 ? 5 * w3 / 6 + 7 : dx;
    // trickRects hold seats 1, 0, 2.
    SetRect(&trickRects[0], skatX, y, skatX + w3, y + h3);
    SetRect(&trickRects[1], skatX + dx, y + dy, skatX + dx + w3, y + dy + h3);
    SetRect(&trickRects[2], skatX + dx + dx2, y, skatX + dx + dx2 + w3, y + h3);
    if (IsAltTableLayout(this) && size <= 2) {
        static constexpr int kAltMoves[3][3][2] = {
            {{10, 0}, {13, 0}, {18, 0}}, {{-4, -6}, {6, 0}, {16, -6}}, {{-5, -15}, {23, -5}, {54, -15}}};
        for (int place = 0; place < 3; ++place)
            OffsetRect(&trickRects[place], kAltMoves[size][place][0], kAltMoves[size][place][1]);
    }
}

void SkatTablePane::LayoutSpeechRects(double scale) {
    int w, h;
    CardSetSize(settings, 0, &w, &h);
    RECT bounds;
    GetBounds(&bounds);
    const int bottom = TablePictureBottom(emptyBackground, bounds) - 93;
    const int first = static_cast<int>(215 * scale);
    SetRect(&speechRects[0], first, bottom - h, first + w, bottom);
    const int second = first + w + static_cast<int>(70 * scale);
    SetRect(&speechRects[1], second, bottom - h, second + w, bottom);
}

// Only when the window is wider than the controls need: the auction and declaration controls
// follow the layout instead of the template's places.
void SkatTablePane::MoveControlsBeside(const RECT& bounds) {
    HWND table = Item(kSkatContinue) ? window : nullptr;
    if (!table)
        return;
    RECT client;
    GetClientRect(table, &client);
    if (client.right < bounds.right)
        return;
    const int lift = settings && settings->body.reduceTaskbar ? (TableSize() == 1 ? 10 : 20) : 0;
    auto place = [&](int id, int x, int y) {
        if (Item(id))
            MoveItemTo(table, id, x, y);
    };
    auto size = [&](int id, int* width, int* height) {
        RECT r = {0, 0, 0, 0};
        if (Item(id))
            GetItemRectInClient(table, id, &r);
        *width = r.right - r.left;
        *height = r.bottom - r.top;
    };
    int bw, bh;
    size(kSkatTakeSkat, &bw, &bh);
    place(kSkatTakeSkat, bounds.right - bw - 10, bounds.bottom / 2 - bh - 4);
    place(kSkatHandButton, bounds.right - bw - 10, bounds.bottom / 2 + 4);
    int x = handRects[4].right + 20;
    const int bottom = static_cast<int>(handRects[0].top) - 10 - lift;
    for (int id : {kSkatPass, kSkatRaise, kSkatHold, kSkatBidList}) {
        int iw, ih;
        size(id, &iw, &ih);
        place(id, x, bottom - ih);
        x += iw + 6;
    }
    RECT skat;
    GetSkatArea(&skat);
    int y = skat.top + 4;
    int lw, lh;
    size(kSkatGameList, &lw, &lh);
    place(kSkatGameList, skat.left + 40, y + 27);
    y += 27 + lh + 4;
    for (int id = kSkatHandBox; id <= kSkatSchwarzBox; ++id) {
        int iw, ih;
        size(id, &iw, &ih);
        place(id, skat.left + 40, y);
        y += ih + 2;
    }
    for (int id : {kSkatPlay, kSkatDeclareHand}) {
        int iw, ih;
        size(id, &iw, &ih);
        place(id, (skat.left + skat.right - iw) / 2, skat.bottom + 4);
    }
    RECT closing;
    CentreAtBottom(closingPicture, &closing);
    int cw, ch;
    size(kSkatContinue, &cw, &ch);
    place(kSkatContinue, (closing.left + closing.right - cw) / 2, closing.bottom - 12 - ch);
}

void SkatTablePane::RecordControlRects() {
    for (int id = 1; id < kSkatControlRectCount; ++id) {
        if (id == 13 || id == kSkatPutAway || !Item(id)) {
            SetRectEmpty(&controlRects[id]);
            continue;
        }
        GetItemRectInClient(window, id, &controlRects[id]);
    }
}
