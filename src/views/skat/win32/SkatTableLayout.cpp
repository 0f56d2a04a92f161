// Where the Skat table puts things: the own hand (two rows of five, or one overlapped row of
// full-size cards), the two skat places, the three trick places, the speech rectangles, the
// opponents' rows of the alternative layout, and the controls moved beside them when the
// window is wider than they need.
#include <algorithm>
#include <iterator>

#include "games/skat/SkatController.h"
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
    // The row's length follows the phase: the declaration controls keep clear of it.
    if (phase == TablePhase::kBidding)
        MoveControlsBeside(bounds);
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

// A name plate whose place meets a card the table lays in this phase (the trick's places in
// play, the skat's while it is the player's) would be painted over by that card or paint over
// it: the card keeps its place and the plate moves to the right of it, leaving room for the
// turn mark where the mark stands left of the plate.
void SkatTablePane::GetElementRect(int element, RECT* rect) {
    TablePane::GetElementRect(element, rect);
    if (element < 32 || element > 39 || !elementPictures[element] || IsRectEmpty(rect))
        return;
    RECT cards[3];
    int count = 0;
    if (phase == TablePhase::kPlay) {
        for (int seat = 0; seat < 3; ++seat)
            GetTrickCardRect(seat, &cards[count++]);
    } else if (phase == TablePhase::kBidding && !(Skat() && Skat()->IsHandGame())) {
        cards[count++] = skatPlaces[0];
        cards[count++] = skatPlaces[1];
    }
    MovePlateClearOfCards(element, rect, cards, count);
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
    // At the middle size the area gives up its left strip; its right edge stays inside.
    if (size == 0)
        left += 25;
    SetRect(rect, left, bottom - h, right, bottom);
}

namespace {

// The bottom of the table the figures sit at: the table picture's (the pane's own when no
// picture is loaded, less the taskbar correction the pane's size already carries), but never
// below the status bar, which lies over the picture just above the hand rows.
int TableBottom(HBITMAP picture, const RECT& bounds, const RECT& statusBar) {
    int bottom = bounds.bottom;
    if (picture) {
        RECT at;
        GetPictureBounds(picture, &at);
        bottom = std::min<int>(at.bottom, bottom);
    }
    if (!IsRectEmpty(&statusBar))
        bottom = std::min<int>(statusBar.top, bottom);
    return bottom;
}

RECT ItemRect(HWND table, int id) {
    RECT r = {0, 0, 0, 0};
    if (GetDlgItem(table, id))
        GetItemRectInClient(table, id, &r);
    return r;
}

int WidthOf(const RECT& r) {
    return r.right - r.left;
}

int HeightOf(const RECT& r) {
    return r.bottom - r.top;
}

void PlaceItem(HWND table, int id, int x, int y) {
    if (GetDlgItem(table, id))
        MoveItemTo(table, id, x, y);
}

// The declaration block: the game list, under it the announcements in two columns (Hand and
// Ouvert, then Schneider and Schwarz) and under them Play and Declare Hand, centred. It starts
// 40 pixels into the skat area below the caption's room, stays inside the client area and
// moves right of any card (hand or skat place) it or the caption left of the list would
// cover.
void PlaceDeclarationControls(HWND table, int tableSize, const RECT& area, const RECT& client,
                              const RECT* cards, int cardCount) {
    constexpr int kGap = 6, kRowGap = 2, kCaptionRoom = 31, kIndent = 40, kMargin = 2;
    const RECT list = ItemRect(table, kSkatGameList);
    const RECT hand = ItemRect(table, kSkatHandBox), ouvert = ItemRect(table, kSkatOuvertBox);
    const RECT schneider = ItemRect(table, kSkatSchneiderBox);
    const RECT schwarz = ItemRect(table, kSkatSchwarzBox);
    const RECT play = ItemRect(table, kSkatPlay);
    const int firstColumn = std::max(WidthOf(hand), WidthOf(ouvert));
    const int columns = firstColumn + kGap + std::max(WidthOf(schneider), WidthOf(schwarz));
    const int boxHeight = std::max({HeightOf(hand), HeightOf(ouvert), HeightOf(schneider),
                                    HeightOf(schwarz)});
    const int width = std::max({WidthOf(list), columns, WidthOf(play)});
    const int height = HeightOf(list) + 4 + 2 * boxHeight + kRowGap + 4 + HeightOf(play);
    int left = area.left + kIndent;
    int top = std::min<int>(area.top + kCaptionRoom, client.bottom - kMargin - height);
    // The block with the caption, when the list stands at (x, y); the card it meets, if any.
    auto blockAt = [&](int x, int y) {
        RECT block = {x, y, x + width, y + height};
        const RECT listAt = {x, y, x + WidthOf(list), y + HeightOf(list)};
        const RECT caption = SkatTablePane::DeclarationCaptionBox(listAt, tableSize);
        UnionRect(&block, &block, &caption);
        return block;
    };
    auto firstMet = [&](const RECT& block) -> const RECT* {
        for (int i = 0; i < cardCount; ++i) {
            RECT meet;
            if (IntersectRect(&meet, &block, &cards[i]))
                return &cards[i];
        }
        return nullptr;
    };
    for (const RECT* card; (card = firstMet(blockAt(left, top)));)
        left += card->right + kGap - blockAt(left, top).left;
    // Where the client area leaves no room right of the cards, the block goes up above them.
    left = std::min<int>(left, client.right - kMargin - width);
    for (const RECT* card; (card = firstMet(blockAt(left, top))) && card->top > client.top;)
        top -= blockAt(left, top).bottom - card->top + kGap;
    PlaceItem(table, kSkatGameList, left, top);
    const int firstRow = top + HeightOf(list) + 4;
    const int secondRow = firstRow + boxHeight + kRowGap;
    PlaceItem(table, kSkatHandBox, left, firstRow);
    PlaceItem(table, kSkatOuvertBox, left, secondRow);
    PlaceItem(table, kSkatSchneiderBox, left + firstColumn + kGap, firstRow);
    PlaceItem(table, kSkatSchwarzBox, left + firstColumn + kGap, secondRow);
    const int buttonTop = secondRow + boxHeight + 4;
    for (int id : {kSkatPlay, kSkatDeclareHand})
        PlaceItem(table, id, left + (columns - WidthOf(ItemRect(table, id))) / 2, buttonTop);
}

// The auction's buttons and bid list in a row from x, standing on the line bottom; pulled
// left where the client area ends before the row does.
constexpr int kAuctionRowAboveBar = 4;

void PlaceAuctionRow(HWND table, const RECT& client, int x, int bottom) {
    constexpr int kGap = 6, kRightMargin = 2;
    const int ids[] = {kSkatPass, kSkatRaise, kSkatHold, kSkatBidList};
    int rowWidth = -kGap;
    for (int id : ids)
        rowWidth += WidthOf(ItemRect(table, id)) + kGap;
    x = std::min<int>(x, client.right - kRightMargin - rowWidth);
    for (int id : ids) {
        const RECT item = ItemRect(table, id);
        PlaceItem(table, id, x, bottom - HeightOf(item));
        x += WidthOf(item) + kGap;
    }
}

// Put Away: right-aligned above the status bar, left of whatever of the table it would cover
// (the trick places, the opponents' rows).
void PlacePutAway(HWND table, const RECT& client, const RECT& bar, const RECT* avoid,
                  int avoidCount) {
    constexpr int kGap = 6, kRightMargin = 10, kAboveBar = 4;
    const RECT button = ItemRect(table, kSkatPutAway);
    const int width = WidthOf(button), height = HeightOf(button);
    int left = client.right - kRightMargin - width;
    const int top = (IsRectEmpty(&bar) ? client.bottom : bar.top) - kAboveBar - height;
    for (bool moved = true; moved;) {
        moved = false;
        const RECT at = {left, top, left + width, top + height};
        for (int i = 0; i < avoidCount; ++i) {
            RECT meet;
            if (IntersectRect(&meet, &at, &avoid[i])) {
                left = avoid[i].left - kGap - width;
                moved = true;
            }
        }
    }
    PlaceItem(table, kSkatPutAway, std::max(left, 0), top);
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
    // The opponents' rows first: Put Away keeps clear of them.
    LayoutOpponentHands();
    MoveControlsBeside(bounds);
    LayoutSpeechRects(scale);
    if (flag) {
        scaledLayout = scale >= 1.01 ? 1 : 0;
        if (settings && !settings->body.tablePictures)
            RecordControlRects();
    }
}

void SkatTablePane::LayoutSkatAndTrick(const RECT& bounds) {
    const int size = TableSize();
    int w, h;
    CardSetSize(settings, 0, &w, &h);
    const int skatX = size == 0 ? 236 : size == 1 ? 222 : 340;
    RECT bar;
    GetStatusBarRect(&bar);
    const int skatBottom = TableBottom(emptyBackground, bounds, bar) - 3;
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
    RECT bar;
    GetStatusBarRect(&bar);
    const int bottom = TableBottom(emptyBackground, bounds, bar) - 93;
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
    // The auction's row stands above the status bar, clear of the game count written on it.
    RECT bar;
    GetStatusBarRect(&bar);
    int rowBottom = static_cast<int>(handRects[0].top) - 10;
    if (!IsRectEmpty(&bar))
        rowBottom = std::min(rowBottom, static_cast<int>(bar.top) - kAuctionRowAboveBar);
    PlaceAuctionRow(table, client, handRects[4].right + 20, rowBottom - lift);
    RECT skat;
    GetSkatArea(&skat);
    RECT cards[12];
    std::copy(std::begin(handRects), std::end(handRects), cards);
    cards[10] = skatPlaces[0];
    cards[11] = skatPlaces[1];
    PlaceDeclarationControls(table, TableSize(), skat, client, cards, 12);
    RECT table3[23];
    std::copy(std::begin(trickRects), std::end(trickRects), table3);
    std::copy(&opponentRects[0][0], &opponentRects[0][0] + 20, table3 + 3);
    PlacePutAway(table, client, bar, table3, 23);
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
