// The Skat table's controls placed beside its cards.
#include "views/skat/win32/SkatControlPlacement.h"

#include <algorithm>

#include "platform/win32/DialogItems.h"
#include "views/skat/win32/SkatDeclarationCaption.h"
#include "views/skat/win32/SkatTablePane.h"

namespace {

int WidthOf(const RECT& r) {
    return r.right - r.left;
}

int HeightOf(const RECT& r) {
    return r.bottom - r.top;
}

// The auction's row stands this far above the status bar, clear of the game count on it.
constexpr int kAuctionRowAboveBar = 4;

// The first of the cards the block meets, if any.
const RECT* FirstMet(const RECT& block, const RECT* cards, int count) {
    for (int i = 0; i < count; ++i) {
        RECT meet;
        if (IntersectRect(&meet, &block, &cards[i]))
            return &cards[i];
    }
    return nullptr;
}

} // namespace

RECT SkatControlPlacement::ItemRect(int id) const {
    RECT r = {0, 0, 0, 0};
    if (GetDlgItem(table, id))
        GetItemRectInClient(table, id, &r);
    return r;
}

void SkatControlPlacement::Move(int id, int x, int y) const {
    if (GetDlgItem(table, id))
        MoveItemTo(table, id, x, y);
}

void SkatControlPlacement::Place() const {
    const RECT& bounds = around.bounds;
    const RECT takeSkat = ItemRect(kSkatTakeSkat);
    const int bw = WidthOf(takeSkat), bh = HeightOf(takeSkat);
    Move(kSkatTakeSkat, bounds.right - bw - 10, bounds.bottom / 2 - bh - 4);
    Move(kSkatHandButton, bounds.right - bw - 10, bounds.bottom / 2 + 4);
    // The auction's row stands above the status bar, clear of the game count written on it.
    int rowBottom = static_cast<int>(around.hand[0].top) - 10;
    if (!IsRectEmpty(&around.statusBar))
        rowBottom =
            std::min(rowBottom, static_cast<int>(around.statusBar.top) - kAuctionRowAboveBar);
    PlaceAuctionRow(around.hand[4].right + 20, rowBottom - around.lift);
    PlaceDeclarationControls();
    PlacePutAway();
    const RECT next = ItemRect(kSkatContinue);
    Move(kSkatContinue, (around.closing.left + around.closing.right - WidthOf(next)) / 2,
         around.closing.bottom - 12 - HeightOf(next));
}

// The auction's buttons and bid list in a row from x, standing on the line bottom; pulled
// left where the client area ends before the row does. The row keeps off the seats' plates,
// where the bids are read: right of a plate it would cover, or where no room is left there,
// above it.
void SkatControlPlacement::PlaceAuctionRow(int x, int bottom) const {
    constexpr int kGap = 6, kRightMargin = 2;
    const int ids[] = {kSkatPass, kSkatRaise, kSkatHold, kSkatBidList};
    int rowWidth = -kGap, rowHeight = 0;
    for (int id : ids) {
        rowWidth += WidthOf(ItemRect(id)) + kGap;
        rowHeight = std::max(rowHeight, HeightOf(ItemRect(id)));
    }
    const int rightmost = around.client.right - kRightMargin - rowWidth;
    x = std::min(x, rightmost);
    for (const RECT* plate;
         (plate = FirstMet({x, bottom - rowHeight, x + rowWidth, bottom}, around.plates, 3));) {
        if (plate->right + kGap <= rightmost)
            x = plate->right + kGap;
        else
            bottom = plate->top - kGap;
    }
    for (int id : ids) {
        const RECT item = ItemRect(id);
        Move(id, x, bottom - HeightOf(item));
        x += WidthOf(item) + kGap;
    }
}

// The declaration block: the game list, under it the announcements in two columns (Hand and
// Ouvert, then Schneider and Schwarz) and under them Play and Declare Hand, centred. It starts
// 40 pixels into the skat area below the caption's room, stays inside the client area and
// moves right of any card (hand or skat place) it or the caption left of the list would
// cover.
void SkatControlPlacement::PlaceDeclarationControls() const {
    constexpr int kGap = 6, kRowGap = 2, kCaptionRoom = 31, kIndent = 40, kMargin = 2;
    const RECT& client = around.client;
    RECT cards[12];
    std::copy(around.hand, around.hand + 10, cards);
    cards[10] = around.skat[0];
    cards[11] = around.skat[1];
    const RECT list = ItemRect(kSkatGameList);
    const RECT hand = ItemRect(kSkatHandBox), ouvert = ItemRect(kSkatOuvertBox);
    const RECT schneider = ItemRect(kSkatSchneiderBox), schwarz = ItemRect(kSkatSchwarzBox);
    const RECT play = ItemRect(kSkatPlay);
    const int firstColumn = std::max(WidthOf(hand), WidthOf(ouvert));
    const int columns = firstColumn + kGap + std::max(WidthOf(schneider), WidthOf(schwarz));
    const int boxHeight =
        std::max({HeightOf(hand), HeightOf(ouvert), HeightOf(schneider), HeightOf(schwarz)});
    const int width = std::max({WidthOf(list), columns, WidthOf(play)});
    const int height = HeightOf(list) + 4 + 2 * boxHeight + kRowGap + 4 + HeightOf(play);
    int left = around.skatArea.left + kIndent;
    int top = std::min<int>(around.skatArea.top + kCaptionRoom, client.bottom - kMargin - height);
    // The block with the caption, when the list stands at (x, y).
    auto blockAt = [&](int x, int y) {
        RECT block = {x, y, x + width, y + height};
        const RECT listAt = {x, y, x + WidthOf(list), y + HeightOf(list)};
        const RECT caption = SkatDeclarationCaption::Box(listAt, around.tableSize);
        UnionRect(&block, &block, &caption);
        return block;
    };
    for (const RECT* card; (card = FirstMet(blockAt(left, top), cards, 12));)
        left += card->right + kGap - blockAt(left, top).left;
    // Where the client area leaves no room right of the cards, the block goes up above them.
    left = std::min<int>(left, client.right - kMargin - width);
    for (const RECT* card;
         (card = FirstMet(blockAt(left, top), cards, 12)) && card->top > client.top;)
        top -= blockAt(left, top).bottom - card->top + kGap;
    Move(kSkatGameList, left, top);
    const int firstRow = top + HeightOf(list) + 4;
    const int secondRow = firstRow + boxHeight + kRowGap;
    Move(kSkatHandBox, left, firstRow);
    Move(kSkatOuvertBox, left, secondRow);
    Move(kSkatSchneiderBox, left + firstColumn + kGap, firstRow);
    Move(kSkatSchwarzBox, left + firstColumn + kGap, secondRow);
    const int buttonTop = secondRow + boxHeight + 4;
    for (int id : {kSkatPlay, kSkatDeclareHand})
        Move(id, left + (columns - WidthOf(ItemRect(id))) / 2, buttonTop);
}

// Put Away: right-aligned above the status bar, left of whatever of the table it would cover
// (the trick places, the opponents' rows).
void SkatControlPlacement::PlacePutAway() const {
    constexpr int kGap = 6, kRightMargin = 10, kAboveBar = 4;
    RECT avoid[23];
    std::copy(around.trick, around.trick + 3, avoid);
    std::copy(around.opponents, around.opponents + 20, avoid + 3);
    const RECT button = ItemRect(kSkatPutAway);
    const int width = WidthOf(button), height = HeightOf(button);
    int left = around.client.right - kRightMargin - width;
    const RECT& bar = around.statusBar;
    const int top = (IsRectEmpty(&bar) ? around.client.bottom : bar.top) - kAboveBar - height;
    for (bool moved = true; moved;) {
        moved = false;
        const RECT at = {left, top, left + width, top + height};
        for (const RECT& place : avoid) {
            RECT meet;
            if (IntersectRect(&meet, &at, &place)) {
                left = place.left - kGap - width;
                moved = true;
            }
        }
    }
    Move(kSkatPutAway, std::max(left, 0), top);
}
