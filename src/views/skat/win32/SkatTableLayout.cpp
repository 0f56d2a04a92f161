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
#include "views/skat/win32/SkatTableGeometry.h"
#include "views/skat/win32/SkatTablePane.h"

namespace {

SIZE CardSetSize(Settings* settings, int set) {
    WindowRect bounds = {0, 0, 0, 0};
    if (settings)
        settings->GetCardSetBounds(set, &bounds);
    return {bounds.right - bounds.left, bounds.bottom - bounds.top};
}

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

} // namespace

SkatTableGeometry SkatTablePane::Geometry() {
    SkatTableMeasures measures;
    measures.size = TableSize();
    measures.phase = phase;
    measures.fullSize = settings && settings->body.ownCardsFullSize;
    measures.storyRooms = settings && settings->body.storyMode >= 2;
    measures.altLayout = IsAltTableLayout(this);
    for (int set = 0; set < 4; ++set)
        measures.cards[set] = CardSetSize(settings, set);
    GetBounds(&measures.bounds);
    RECT play, bar, area = {0, 0, 0, 0};
    GetPlayArea(&play);
    measures.playBottom = play.bottom;
    GetStatusBarRect(&bar);
    measures.tableBottom = TableBottom(emptyBackground, measures.bounds, bar);
    if (skatAreaPicture)
        GetPictureBounds(skatAreaPicture, &area);
    measures.skatArea = {area.right - area.left, area.bottom - area.top};
    return SkatTableGeometry(measures);
}

double SkatTablePane::GetCardScale() {
    return SkatTableGeometry::CardScale(TableSize());
}

int SkatTablePane::GetHandRowInset() {
    return Geometry().HandRowInset();
}

int SkatTablePane::GetCardOverlap() {
    return Geometry().CardOverlap();
}

void SkatTablePane::LayoutHandFullSize() {
    const SkatTableGeometry geometry = Geometry();
    geometry.LayFullSizeHand(handRects);
    std::copy(std::begin(handRects), std::end(handRects), std::begin(handDrawRects));
    // The row's length follows the phase: the declaration controls keep clear of it.
    if (phase == TablePhase::kBidding)
        MoveControlsBeside(geometry.Measures().bounds);
}

void SkatTablePane::LayoutOpponentHands() {
    Geometry().LayOpponents(handRects[0].top, opponentRects);
}

void SkatTablePane::GetTrickCardRect(int seat, RECT* rect) {
    *rect = SkatTableGeometry::TrickPlace(trickRects, seat);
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
    *rect = Geometry().SkatArea(handRects[0].top);
}

namespace {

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
    const SkatTableGeometry geometry = Geometry();
    if (geometry.Measures().fullSize) {
        LayoutHandFullSize();
    } else {
        // The rows start where the play area (and with it the status bar) ends.
        geometry.LayHandRows(handRects);
        std::copy(std::begin(handRects), std::end(handRects), std::begin(handDrawRects));
    }
    geometry.LaySkatAndTrick(skatPlaces, trickRects);
    // The opponents' rows first: Put Away keeps clear of them.
    LayoutOpponentHands();
    MoveControlsBeside(geometry.Measures().bounds);
    geometry.LaySpeech(speechRects);
    if (flag) {
        scaledLayout = GetCardScale() >= 1.01 ? 1 : 0;
        if (settings && !settings->body.tablePictures)
            RecordControlRects();
    }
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
