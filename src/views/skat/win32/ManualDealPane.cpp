/*
 * Lets the user lay out a deal by moving cards between a grid of cells and the seats' places, then
 * hands the places to the Skat game. InitSide has to run first: it measures the small cards, picks
 * the one-row or whole-deck grid and fills the arrays that layout, drawing and hit testing share.
 * A card is a byte, with 0 for an empty spot. HitTest turns a point into a cell or place number,
 * MoveCard carries the byte across and invalidates both spots, and OK reaches TakeDeal once
 * IsComplete agrees. DealDrag holds the state of a drag between mouse messages and ends in the
 * same MoveCard.
 */
#include "views/skat/win32/ManualDealPane.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "games/common/GameController.h"
#include "games/skat/SkatController.h"
#include "platform/Alerts.h"
#include "platform/StringListIds.h"
#include "platform/StringLists.h"
#include "platform/win32/DialogItems.h"
#include "platform/win32/Drawing.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/Input.h"
#include "platform/win32/Ports.h"
#include "platform/win32/WindowHelpers.h"
#include "platform/win32/WindowsGlobals.h"
#include "platform/win32/WindowSlots.h"
#include "settings/Settings.h"
#include "views/common/win32/TablePane.h"

namespace {
constexpr std::int16_t kDealNotComplete = 23; // "Sorry! You must first deal all the cards."

// Pairs a dialog item with the line of the kTableLines string list that InitSide writes on it.
struct ItemText {
    int item;
    std::int16_t index;
};
constexpr ItemText kItemTexts[] = {{kDealOkButton, 6},       {kDealSuitButton, 1},
                                   {kDealSuitButton + 1, 2}, {kDealSuitButton + 2, 3},
                                   {kDealSuitButton + 3, 4}, {kDealResetButton, 22},
                                   {kDealCancelButton, 7}};

// The right and bottom edges lie outside, as in Windows rectangles, so a point on a shared edge
// belongs to one rectangle only.
bool InRect(const RECT& rect, int x, int y) {
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

RECT CellAt(int left, int top, int width, int height) {
    return RECT{left, top, left + width, top + height};
}

// The places' rows: the first below the grid area, each h + kRowGap below the last (room for
// the seat's name); the skat's row comes after the three hands; the window keeps a margin
// below it.
constexpr int kPlacesBelowGrid = 27;
constexpr int kRowGap = 20;
constexpr int kSkatRow = 3;
constexpr int kMargin = 5;

int FullGridBottom(int h) {
    return 4 * h + 32;
}
// The single row of cells starts at 50 in LayoutGrid and ends at h + 50; this is one pixel below
// it.
int CompactGridBottom(int h) {
    return h + 51;
}

// An item the dialog lacks is passed over. FALSE moves the control without repainting it.
void MoveDealItem(HWND window, int item, int x, int y, int width, int height) {
    if (HWND control = window ? GetDlgItem(window, item) : nullptr)
        MoveWindow(control, x, y, width, height, FALSE);
}

} // namespace

void ActivateMainWindow() {
    if (gMainWindow && GetActiveWindow() != gMainWindow)
        SetActiveWindow(gMainWindow);
}

// The small pictures the window showed give way to those of the table's card size, also after
// a load that stopped halfway.
ManualDealPane::~ManualDealPane() {
    if (settings)
        settings->ReloadCardPictures();
}

void ManualDealPane::InitSide(GameController* game, Settings* paneSettings, HWND paneWindow,
                              int cards, int seats) {
    Init(game, paneSettings, paneWindow, nullptr);
    // The card and rectangle arrays hold kDealCells entries, and the loops below run to cardCount
    // without a check of their own. The seat limit of 1 to 4 likewise keeps the divisions by
    // seatCount and the four-hand buffer in ReceiveValue within bounds.
    cardCount = static_cast<std::int16_t>(std::clamp(cards, 0, kDealCells));
    seatCount = static_cast<std::int16_t>(std::clamp(seats, 1, 4));
    if (window)
        for (const ItemText& text : kItemTexts)
            SetItemTextFromList(window, text.item, StringList::kTableLines, text.index);
    smallCardsLoaded = settings && settings->LoadSmallCardSet(true) ? 1 : 0;
    if (settings) {
        WindowRect bounds = {0, 0, 0, 0};
        settings->GetCardSetBounds(2, &bounds);
        // Moved to the origin, so right and bottom serve as the card's width and height everywhere
        // else. This has to come before GetBounds, which computes the window from it.
        cellSize = RECT{0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top};
    }
    RECT compact, full;
    GetBounds(&compact, &full);
    // The whole deck is shown when its window is at least 31 pixels shorter than the screen;
    // otherwise the grid shows one suit row at a time. The layout calls below depend on this
    // choice.
    fullGrid = full.bottom - full.top < gScreenRect.bottom - gScreenRect.top - 30 ? 1 : 0;
    ClearGrid();
    std::memset(placedCards, 0, sizeof placedCards);
    // Three seats: the Skat game's current deal in the places. Without a whole deal to show
    // (no Skat game, or no deal yet) the window starts from the whole deck in the grid.
    if (seatCount == 3) {
        auto* skat = dynamic_cast<SkatController*>(controller);
        if (skat && skat->IsDealCopyComplete()) {
            // LoadDeal reads cardCount bytes, which can be up to kDealCells, so the deal goes
            // through a zeroed buffer of that size and a shorter copy leaves empty places.
            std::uint8_t source[kDealCells] = {};
            std::memcpy(source, skat->dealCopy, sizeof skat->dealCopy);
            LoadDeal(source);
        } else {
            BuildDeck();
        }
    }
    shownSuitRow = 0;
    LayoutGrid();
    LayoutPlaces();
    PlaceItems();
}

void ManualDealPane::ClearGrid() {
    std::memset(gridCards, 0, sizeof gridCards);
}

void ManualDealPane::BuildDeck() {
    ClearGrid();
    std::memset(placedCards, 0, sizeof placedCards);
    // Card numbers start at 1 because 0 marks an empty cell: a 32-card deck puts cards 1 to 32 in
    // cells 0 to 31.
    for (int i = 0; i < cardCount; ++i)
        gridCards[i] = static_cast<std::uint8_t>(i + 1);
}

// The source must hold at least cardCount bytes in place order, hand after hand with the skat
// last. The grid ends up empty.
void ManualDealPane::LoadDeal(const std::uint8_t* source) {
    ClearGrid();
    std::memset(placedCards, 0, sizeof placedCards);
    std::memcpy(placedCards, source, cardCount);
}

// The window reaches down to the skat's row below the three hands: a window cut off above it
// would leave the skat places out of reach, and no deal could be laid from a reset deck.
void ManualDealPane::GetBounds(RECT* compact, RECT* full) {
    const int w = cellSize.right, h = cellSize.bottom;
    const int frameWidth = FrameExtraWidth(false), frameHeight = FrameExtraHeight(false, false);
    // For cards 40 high this is 27 + 3 * 60 + 40 + 5 = 252. The compact window is then 91 + 252 =
    // 343 high and the full one 192 + 252 = 444, each plus the frame.
    const int lastRowBottom = kPlacesBelowGrid + kSkatRow * (h + kRowGap) + h + kMargin;
    // Ten places at a pitch of w + 1, starting at 5, end at 10 * w + 14, so a full hand fits the
    // width with a small margin.
    SetRect(compact, 0, 0, 10 * w + 20 + frameWidth,
            CompactGridBottom(h) + lastRowBottom + frameHeight);
    SetRect(full, 0, 0, compact->right, FullGridBottom(h) + lastRowBottom + frameHeight);
}

// The band that a change of suit row repaints. Its bottom is also the line LayoutPlaces measures
// from, so changing it shifts the hands and the skat as well.
void ManualDealPane::GetGridArea(RECT* area) {
    RECT client = {0, 0, 0, 0};
    if (window)
        GetClientRect(window, &client);
    const int h = cellSize.bottom;
    if (fullGrid)
        SetRect(area, 0, 23, client.right, FullGridBottom(h));
    else
        SetRect(area, 0, 48, client.right, CompactGridBottom(h));
}

void ManualDealPane::LayoutGrid() {
    const int w = cellSize.right, h = cellSize.bottom;
    // At least 1, since fewer than four cards would otherwise lead to a division by zero below.
    // With 32 cards a suit has 8 cells, and cell 10 falls in row 1, column 2.
    const int perSuit = std::max(1, cardCount / 4);
    for (int i = 0; i < kDealCells; ++i) {
        const int row = i / perSuit, column = i % perSuit;
        // In the compact form the suits lie on top of each other at the same height, so a
        // rectangle alone doesn't tell which cell is meant; ShownCells has to narrow the range
        // first.
        cellRects[i] = fullGrid ? CellAt(5 + column * (w + 1), 25 + row * (h + 3), w, h)
                                : CellAt(5 + column * (w + 1), 50, w, h);
    }
}

void ManualDealPane::LayoutPlaces() {
    const int w = cellSize.right, h = cellSize.bottom;
    RECT area;
    GetGridArea(&area);
    const int top = area.bottom + kPlacesBelowGrid;
    for (int k = 0; k < kDealCells; ++k) {
        // Places 0 to 29 form three rows of ten, so place 23 is row 2, column 3. Places 30 and 31
        // are the skat, set at the right end of the fourth row.
        if (k < 30)
            placeRects[k] = CellAt(5 + (k % 10) * (w + 1), top + (k / 10) * (h + kRowGap), w, h);
        else
            placeRects[k] =
                CellAt(8 * w + 15 + (k - 30) * (w + 1), top + kSkatRow * (h + kRowGap), w, h);
    }
}

// Looks at the places alone, and just at the first cardCount of them; the entries behind them stay
// 0 and must not count.
bool ManualDealPane::IsComplete() {
    for (int k = 0; k < cardCount; ++k)
        if (placedCards[k] == 0)
            return false;
    return true;
}

// Drawing and hit testing both take their range from here, so a hidden suit can't be clicked. With
// 32 cards and suit row 2 the range is 8 cells from cell 16.
void ManualDealPane::ShownCells(int* first, int* count) const {
    if (fullGrid) {
        *first = 0;
        *count = cardCount;
        return;
    }
    *count = cardCount / 4;
    *first = shownSuitRow * *count;
}

void ManualDealPane::DrawGrid() {
    int first = 0, count = 0;
    ShownCells(&first, &count);
    for (int i = first; i < first + count; ++i)
        DrawCardCell(gridCards[i], &cellRects[i]);
}

// Each row is named as the table and the first-leader list name its seat (at the Skat table
// the controller reads the third seat's name from the fourth name slot).
void ManualDealPane::DrawPlaces() {
    // With 32 cards and three seats the integer division gives 10 and leaves the two skat cards
    // over, so the seats' rows begin at places 0, 10 and 20.
    const int perSeat = PlacesPerSeat();
    for (int seat = 0; seat < seatCount && seat < 3; ++seat) {
        char name[kNameTextSize] = "";
        if (controller)
            controller->GetPlayerNameC(name, seat);
        const RECT& first = placeRects[seat * perSeat];
        DrawFittedName(name, RECT{5, first.top - 16, first.left + perSeat * (cellSize.right + 1),
                                  first.top - 2});
    }
    for (int k = 0; k < cardCount; ++k)
        DrawCardCell(placedCards[k], &placeRects[k]);
    if (cardCount > 30) {
        MoveTo(placeRects[30].left + 30, placeRects[30].top - 3);
        DrawString("Skat", false);
    }
}

// Tries sizes 10 down to 7 before it cuts letters. If not even one letter fits beside the dots,
// "..." is drawn alone. The size returns to 10 at the end because the text drawn after the names
// relies on it.
void ManualDealPane::DrawFittedName(const char* name, const RECT& box) {
    const int width = box.right - box.left;
    std::string shown = name;
    int size = 10;
    TextSize(size);
    while (StringWidth(shown.c_str()) > width && size > 7)
        TextSize(--size);
    if (StringWidth(shown.c_str()) > width) {
        // Still too wide at the smallest size: the end gives way to "...".
        while (!shown.empty() && StringWidth((shown + "...").c_str()) > width)
            shown.pop_back();
        shown += "...";
    }
    MoveTo(box.left, box.bottom - 2);
    DrawString(shown.c_str(), false);
    TextSize(10);
}

void ManualDealPane::Draw(const RECT* rect) {
    Pane::Draw(rect);
    // Without the small pictures the cells and places can't be drawn, so the base pane's drawing
    // is all that appears.
    if (!smallCardsLoaded)
        return;
    PortScope port(window);
    TextFont(kFontArial);
    TextSize(10);
    DrawGrid();
    DrawPlaces();
    TextFont(kFontCourierNew);
    TextSize(12);
}

// Cells answer to 1 to 48 and places to 101 to 148, so 110 is place 9. Numbers in the gap between
// them get the empty rectangle too.
RECT ManualDealPane::RectOf(int number) const {
    if (number >= 1 && number <= kDealCells)
        return cellRects[number - 1];
    if (number >= kFirstPlaceNumber && number < kFirstPlaceNumber + kDealCells)
        return placeRects[number - kFirstPlaceNumber];
    return RECT{0, 0, 0, 0};
}

// Points into the pane's own arrays, so writing through it changes the layout. Callers must test
// for null before reading.
std::uint8_t* ManualDealPane::CardAt(int number) {
    if (number >= 1 && number <= kDealCells)
        return &gridCards[number - 1];
    if (number >= kFirstPlaceNumber && number < kFirstPlaceNumber + kDealCells)
        return &placedCards[number - kFirstPlaceNumber];
    return nullptr;
}

int ManualDealPane::HitTest(int x, int y, bool pickUp) {
    int first = 0, count = 0;
    ShownCells(&first, &count);
    for (int i = first; i < first + count; ++i) {
        // When dropping, a filled cell is accepted as well, because MoveCard looks for a free cell
        // from there on. When picking up, an empty cell gives 0.
        if (InRect(cellRects[i], x, y))
            return pickUp && gridCards[i] == 0 ? 0 : i + 1;
    }
    for (int k = 0; k < cardCount; ++k) {
        if (!InRect(placeRects[k], x, y))
            continue;
        const bool filled = placedCards[k] != 0;
        // One comparison serves both cases: picking up needs a filled place, dropping an empty
        // one. Dropping on empty place 5 gives 106; on a filled place it gives 0 and the card
        // stays put.
        return filled == pickUp ? kFirstPlaceNumber + k : 0;
    }
    return 0;
}

void ManualDealPane::InvalidateNumber(int number) {
    if (!window)
        return;
    RECT rect = RectOf(number);
    InflateRect(&rect, 3, 3);
    InvalidateRect(window, &rect, FALSE);
}

// Moves one card and never overwrites another. A quick move ignores the given target and picks the
// first free spot on the other side; otherwise a cell target means the nearest free cell from
// there on, and a place target must itself be empty.
void ManualDealPane::MoveCard(int, int, int from, int to, bool quick) {
    std::uint8_t* card = CardAt(from);
    if (!card || *card == 0)
        return;
    const bool fromPlace = from >= kFirstPlaceNumber;
    if (quick) {
        // Scans in index order, so quick moves from a fresh deck fill the first hand, then the
        // second, the third and the skat: the eleventh card lands on number 111, the first place
        // of the second row.
        to = 0;
        for (int i = 0; i < cardCount && to == 0; ++i) {
            if (fromPlace && gridCards[i] == 0)
                to = i + 1;
            if (!fromPlace && placedCards[i] == 0)
                to = kFirstPlaceNumber + i;
        }
        if (to == 0) {
            SysBeep(2);
            return;
        }
    } else if (to >= 1 && to <= cardCount) {
        if (!fromPlace)
            return; // from one cell to another: the deck keeps its order
        int free = 0;
        // Starts at the cell aimed at and wraps round the end. Aiming at cell 31 of 32 with cells
        // 31 and 32 filled takes cell 1 if that is free.
        for (int step = 0; step < cardCount && free == 0; ++step) {
            const int i = (to - 1 + step) % cardCount;
            if (gridCards[i] == 0)
                free = i + 1;
        }
        if (free == 0)
            return;
        to = free;
    }
    std::uint8_t* target = CardAt(to);
    // Catches a target of 0 or outside both ranges, a filled place, and a card dropped on itself.
    // Nothing has been changed up to this point, so returning leaves the layout as it was.
    if (!target || *target != 0 || target == card)
        return;
    *target = *card;
    *card = 0;
    InvalidateNumber(from);
    InvalidateNumber(to);
}

// The three-seat pane moves by double click only; the windows' adapters drag.
void ManualDealPane::DragCard(int, int, int) {}
void ManualDealPane::HandleMouseEvent(int, int, int, unsigned) {}
void ManualDealPane::CancelDrag() {}

void ManualDealPane::HandleClick(int x, int y, int doubleClick) {
    // Asks for a card to pick up, so a click on an empty spot ends here.
    const int number = HitTest(x, y, true);
    if (number == 0)
        return;
    PortScope port(window);
    // The second number is a mere filler, since a quick move chooses its own target. A single
    // click goes to DragCard, which does nothing in this class and starts the drag in the window
    // adapter.
    if (doubleClick)
        MoveCard(x, y, number, number, true);
    else
        DragCard(x, y, number);
}

void ManualDealPane::HandleKey(std::int8_t key) {
    if (key == 3 || key == 13)
        HandleCommand(kDealOkButton);
}

void ManualDealPane::HandleCommand(int id) {
    // The four suit buttons must have consecutive ids, as the distance from the first one becomes
    // the suit row. The grid band alone is repainted, since the places don't change.
    if (id >= kDealSuitButton && id <= kDealSuitButton + 3) {
        shownSuitRow = static_cast<std::int16_t>(id - kDealSuitButton);
        if (window) {
            RECT area;
            GetGridArea(&area);
            InvalidateRect(window, &area, TRUE);
        }
        return;
    }
    if (id == kDealResetButton) {
        BuildDeck();
        InvalidateAll();
        return;
    }
    if (id != kDealOkButton)
        return;
    // An incomplete deal stops here with dealTaken still unset, so the layout stays open for more
    // moves.
    if (!IsComplete()) {
        StopAlert(StringList::kTableLines, kDealNotComplete, "");
        return;
    }
    TakeDeal();
    dealTaken = 1;
}

// The Skat game deals the laid cards again: the first leader is the seat after the dealer.
void ManualDealPane::TakeDeal() {
    auto* skat = dynamic_cast<SkatController*>(controller);
    if (!skat)
        return;
    // The list gives the leader but the game takes the dealer, so the seat is stepped back by one,
    // undoing the step in FirstLeader.
    skat->SetManualDeal(placedCards, PreviousSkatSeat(ChosenLeader()));
    // The cast is unchecked: slot 0 has to hold a TablePane or null. The replay comes after
    // SetManualDeal so that it finds the new cards.
    if (auto* table = static_cast<TablePane*>(gPaneSlots[0]))
        table->ReplayGame(0);
}

void ManualDealPane::UpdateMenus() {}

// Rearranges whole hands. Cards beyond the seats' shares, such as the two of the skat, keep their
// places, and so does the grid.
void ManualDealPane::ReceiveValue(int command) {
    const int perSeat = PlacesPerSeat();
    if (perSeat == 0 || command < 2001 || command > 2008)
        return;
    // A copy of the hands as they were. The moves below read from it, because copying within
    // placedCards would overwrite a hand before it had been passed on.
    std::uint8_t seats[4][kDealCells] = {};
    for (int seat = 0; seat < seatCount; ++seat)
        std::memcpy(seats[seat], placedCards + seat * perSeat, perSeat);
    auto place = [&](int seat, int from) {
        std::memcpy(placedCards + seat * perSeat, seats[from], perSeat);
    };
    auto swap = [&](int a, int b) {
        // A swap with a seat the table doesn't have is ignored: with three seats, commands 2005,
        // 2007 and 2008 change nothing.
        if (a < seatCount && b < seatCount) {
            place(a, b);
            place(b, a);
        }
    };
    switch (command) {
    case 2001:
        // Each hand moves on by one seat. With three seats, seat 0 gets the hand of seat 2, seat 1
        // that of seat 0 and seat 2 that of seat 1; command 2002 goes the other way.
        for (int seat = 0; seat < seatCount; ++seat)
            place(seat, (seat + seatCount - 1) % seatCount);
        break;
    case 2002:
        for (int seat = 0; seat < seatCount; ++seat)
            place(seat, (seat + 1) % seatCount);
        break;
    case 2003:
    case 2004:
    case 2005:
        // The command carries the partner: 2003 to 2005 swap seat 0 with seats 1 to 3, and 2006
        // and 2007 below swap seat 1 with seats 2 and 3.
        swap(0, command - 2002);
        break;
    case 2006:
    case 2007:
        swap(1, command - 2004);
        break;
    default:
        swap(2, 3);
        break;
    }
    InvalidateAll();
}

// The seat after the Skat game's dealer.
int ManualDealPane::FirstLeader() {
    auto* skat = dynamic_cast<SkatController*>(controller);
    return skat ? NextSkatSeat(skat->dealer) : 0;
}

// The list index is the seat itself, because PlaceItems adds the names in seat order. Without a
// window or a selection the list's starting seat is used.
int ManualDealPane::ChosenLeader() {
    const LRESULT chosen =
        window ? SendDlgItemMessageA(window, kDealLeaderCombo, CB_GETCURSEL, 0, 0) : CB_ERR;
    return chosen == CB_ERR ? FirstLeader() : static_cast<int>(chosen);
}

void ManualDealPane::PlaceItems() {
    if (!window)
        return;
    // Emptied first, so a repeated call doesn't list the seats twice.
    SendDlgItemMessageA(window, kDealLeaderCombo, CB_RESETCONTENT, 0, 0);
    for (int seat = 0; seat < seatCount; ++seat) {
        char name[kNameTextSize] = "";
        if (controller)
            controller->GetPlayerNameC(name, seat);
        SendDlgItemMessageA(window, kDealLeaderCombo, CB_ADDSTRING, 0,
                            reinterpret_cast<LPARAM>(name));
    }
    SendDlgItemMessageA(window, kDealLeaderCombo, CB_SETCURSEL, FirstLeader(), 0);
    RECT compact, full;
    GetBounds(&compact, &full);
    const RECT& size = fullGrid ? full : compact;
    SizeWindow(window, size.right, size.bottom);
    RECT client;
    // Measured after the resize, because the buttons are placed from the right edge: a client
    // width of 400 puts them at 300 to 370.
    GetClientRect(window, &client);
    // With the whole deck in view there is no suit to choose. In the compact form the four buttons
    // stand 70 apart at heights 22 to 44, just above the row of cells at 50.
    if (fullGrid)
        for (int item = kDealSuitButton; item <= kDealSuitButton + 3; ++item)
            HideItem(window, item);
    else
        for (int item = kDealSuitButton; item <= kDealSuitButton + 3; ++item)
            MoveDealItem(window, item, 5 + (item - kDealSuitButton) * 70, 22, 66, 22);
    const int right = client.right - 30;
    MoveDealItem(window, kDealOkButton, right - 70, 35, 70, 24);
    MoveDealItem(window, kDealCancelButton, right - 70, 65, 70, 24);
    MoveDealItem(window, kDealResetButton, right - 70, 95, 70, 24);
}

// ---- The drag of the windows' adapters
// --------------------------------------------------------------

// The outline of the dragged cell or place where the pointer moved it; drawn twice it is gone.
void DealDrag::DrawOutline(ManualDealPane& pane) {
    RECT r = pane.RectOf(number);
    // A number without a rectangle draws nothing.
    if (IsRectEmpty(&r))
        return;
    // Shifted by the pointer's whole way since the press, so the outline keeps its position
    // relative to the pointer.
    OffsetRect(&r, current.x - start.x, current.y - start.y);
    InvertOutline(pane.window, r);
}

// The first call begins the drag and later ones move the outline. The dragged number is taken at
// the press alone; what later calls pass is not used.
void DealDrag::Step(ManualDealPane& pane, int x, int y, int dragged) {
    if (!dragging) {
        // The press: the window holds the mouse until the release.
        dragging = 1;
        start = current = {x, y};
        number = static_cast<std::int16_t>(dragged);
        if (pane.window)
            SetCapture(pane.window);
        DrawOutline(pane);
        outlineShown = true;
        return;
    }
    // The old outline has to be inverted away before current changes, since DrawOutline works out
    // its position from current. Otherwise it would stay on the screen.
    if (outlineShown)
        DrawOutline(pane);
    current = {x, y};
    DrawOutline(pane);
    outlineShown = true;
}

// Safe to call with no drag under way, as CancelDrag may do. With drop false the outline and the
// capture go and the card stays where it was.
void DealDrag::End(ManualDealPane& pane, int x, int y, bool drop) {
    if (!dragging)
        return;
    if (outlineShown)
        DrawOutline(pane);
    outlineShown = false;
    dragging = 0; // before the capture goes: losing it ends no drag twice
    if (pane.window && GetCapture() == pane.window)
        ReleaseCapture();
    if (!drop)
        return;
    RECT client = {0, 0, 0, 0};
    if (pane.window)
        GetClientRect(pane.window, &client);
    const POINT at = {x, y};
    // While the mouse is captured the release can come from outside the window, and such a point
    // counts as no target. Inside, HitTest is asked for a spot to drop on rather than a card.
    const int target = PtInRect(&client, at) ? pane.HitTest(x, y, false) : 0;
    if (target != 0)
        pane.MoveCard(x, y, number, target, false);
}

void DealDrag::HandleMouseEvent(ManualDealPane& pane, int x, int y, unsigned message) {
    // During a drag every message except the release counts as a move. Otherwise just a press
    // matters; it runs through HandleClick, which checks that a card lies there, to DragCard and
    // back to Step.
    if (dragging) {
        if (message == WM_LBUTTONUP)
            End(pane, x, y, true);
        else
            Step(pane, x, y, number);
        return;
    }
    if (message == WM_LBUTTONDOWN)
        pane.HandleClick(x, y, 0);
}
