/*
 * Lets the user lay out a double-deck deal by hand, with undealt cards in a grid above and the
 * four seats' places below. At the start the seats' cards are collected from the controller and
 * packed into placedCards, and the rest of the deck goes to gridCards. Both hold card codes, with
 * 0 for an empty cell. TakeDeal hands the places back to the controller and has the table replay
 * the game. The layout follows from cardCount and cellSize, so both must be set before any
 * rectangles are computed.
 */
#include "views/doppelkopf/win32/DoubleDeckDealPane.h"

#include <algorithm>
#include <cstring>

#include "engine/CardCodes.h"
#include "engine/ComputerPlayer.h"
#include "games/doppelkopf/DoppelkopfController.h"
#include "platform/win32/DialogItems.h"
#include "platform/win32/WindowHelpers.h"
#include "platform/win32/WindowSlots.h"
#include "views/common/win32/TablePane.h"

namespace {

constexpr int kSuitButtonsLeft = 5;
constexpr int kSuitButtonsWidth = 100;
constexpr int kGridTop = 27;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 24;
constexpr int kButtonsRightGap = 40;

void MoveDoubleDeckItem(HWND window, int item, int x, int y, int width, int height) {
    if (HWND control = window ? GetDlgItem(window, item) : nullptr)
        MoveWindow(control, x, y, width, height, FALSE);
}

// Two values mean that a place holds no card: 0 and kNeverDealt.
bool IsDealtCardCode(std::uint8_t card) {
    return card != 0 && card != kNeverDealt;
}

} // namespace

void DoubleDeckDealPane::InitFourSeat(GameController* game, Settings* paneSettings, HWND paneWindow,
                                      DoppelkopfController* tableController, int cards) {
    // Set first, because IsShortDeck, FirstLeader and the card collection all read it and fall
    // back to defaults while it is null.
    dealController = tableController;
    InitSide(game, paneSettings, paneWindow, cards, 4);
    std::uint8_t rows[kDeckPlaces] = {};
    CollectSeatCards(rows);
    LoadDeal(rows);
}

bool DoubleDeckDealPane::IsShortDeck() {
    return dealController && dealController->player && dealController->player->IsShortDeck();
}

// A card a seat has put into the first trick is still one of its dealt cards.
void DoubleDeckDealPane::CollectSeatCards(std::uint8_t* rows) {
    std::memset(rows, 0, kDeckPlaces);
    if (!dealController)
        return;
    // The hands are one flat array, and this width is the distance between seats: with 12 places,
    // seat 2 starts at 24. LoadDeal must use the same clamped width to read the rows back.
    const int width = std::clamp<int>(dealController->handRowWidth, 1, kRowPlaces);
    std::memcpy(rows, dealController->hands, kDeckPlaces);
    // From the second trick on, earlier cards are no longer on the table, so only the hands
    // themselves are taken.
    if (dealController->GetCurrentTrickNumber() > 1)
        return;
    for (int seat = 0; seat < kTableSeats; ++seat) {
        const int card = dealController->GetTrickCard(seat);
        if (card <= 0 || card > 32)
            continue;
        std::uint8_t* row = rows + seat * width;
        // The trick card goes into the first empty place of its seat's row. If the row is full, it
        // is not added.
        std::uint8_t* free =
            std::find_if(row, row + width, [](std::uint8_t c) { return !IsDealtCardCode(c); });
        if (free != row + width)
            *free = static_cast<std::uint8_t>(card);
    }
}

void DoubleDeckDealPane::DeckOrder(std::uint8_t* cards) {
    std::memset(cards, 0, kDealCells);
    // A code is suit * 8 + step, so suit 1 with step 3 gives 11. Steps 4 to 8 make 40 cards and
    // steps 3 to 8 make 48, with the two copies of a card next to each other.
    const int lowest = IsShortDeck() ? 4 : 3;
    int cell = 0;
    for (int suit = 0; suit < 4; ++suit)
        for (int step = lowest; step <= 8; ++step)
            for (int copy = 0; copy < 2 && cell < kDealCells; ++copy)
                cards[cell++] = static_cast<std::uint8_t>(suit * 8 + step);
}

void DoubleDeckDealPane::BuildDeck() {
    // Clears the seats' places as the full deck enters the grid, so no card is in both.
    std::memset(placedCards, 0, sizeof placedCards);
    DeckOrder(gridCards);
}

void DoubleDeckDealPane::LoadDeal(const std::uint8_t* source) {
    ClearGrid();
    std::memset(placedCards, 0, sizeof placedCards);
    const int perSeat = PlacesPerSeat();
    const int width =
        dealController ? std::clamp<int>(dealController->handRowWidth, 1, kRowPlaces) : kRowPlaces;
    for (int seat = 0; seat < kTableSeats; ++seat) {
        int place = 0;
        // Closes gaps while copying, and the two strides may differ: with rows of 12 and 10 places
        // a seat, seat 1 is read from 12 on and written from 10 on. Cards beyond the seat's places
        // are left for the grid.
        for (int p = 0; p < width && place < perSeat; ++p) {
            const std::uint8_t card = source[seat * width + p];
            if (IsDealtCardCode(card))
                placedCards[seat * perSeat + place++] = card;
        }
    }
    // Whatever the rows do not hold stays in the grid, so no card of the deck is lost.
    std::uint8_t deck[kDealCells];
    DeckOrder(deck);
    // A working copy, because matching below crosses cards off.
    std::uint8_t placed[kDealCells];
    std::memcpy(placed, placedCards, sizeof placed);
    for (int i = 0; i < cardCount; ++i) {
        // Each placed card can cancel just one copy. If one of two 11s is placed, the first 11
        // finds it and sets it to 0, and the second finds none and stays in the grid.
        std::uint8_t* match = std::find(placed, placed + cardCount, deck[i]);
        if (match != placed + cardCount)
            *match = 0;
        else
            gridCards[i] = deck[i];
    }
}

void DoubleDeckDealPane::DrawCardCell(int code, const RECT* rect) {
    // Codes outside 1 to 32 become 0, so they never reach the conversion to picture order.
    Pane::DrawCardCell(code >= 1 && code <= 32 ? ConvertToPictureOrder(code) : 0, rect);
}

int DoubleDeckDealPane::GridLeft() {
    return kSuitButtonsLeft + kSuitButtonsWidth + 10;
}

int DoubleDeckDealPane::CellStep() {
    return cellSize.right + 1;
}

// The client area holds the grid beside the suit-row buttons with OK, Cancel and Reset at its
// right, and the four seats' columns below.
void DoubleDeckDealPane::GetBounds(RECT* compact, RECT* full) {
    const int w = cellSize.right, h = cellSize.bottom;
    // An eighth of the deck is both the number of grid columns and the number of rows in a seat's
    // column: 6 for 48 cards, 5 for 40.
    const int half = std::max(1, cardCount / 8);
    const int gridRight = GridLeft() + (half - 1) * CellStep() + w;
    // The four seats end at 8 * w + 30 and get a margin of 5; the grid with the buttons at its
    // right may need more.
    const int width = std::max(8 * w + 35, gridRight + 10 + kButtonWidth + kButtonsRightGap);
    const int placesBottom = 2 * h + 48 + half * (h + 1);
    const int height = std::max(placesBottom + 5, (cardCount > 40 ? 8 : 6) * h + 46);
    SetRect(compact, 0, 0, width + FrameExtraWidth(false),
            height + FrameExtraHeight(false, false) + 9);
    SetRect(full, 0, 0, compact->right, compact->bottom + 3000);
}

void DoubleDeckDealPane::GetGridArea(RECT* area) {
    RECT client = {0, 0, 0, 0};
    if (window)
        GetClientRect(window, &client);
    SetRect(area, GridLeft() - 3, kGridTop - 3, client.right, kGridTop + 2 * cellSize.bottom + 5);
}

void DoubleDeckDealPane::LayoutGrid() {
    const int w = cellSize.right, h = cellSize.bottom;
    // The lower limit of 2 keeps half at 1 or more, since it is a divisor below.
    const int perSuit = std::max(2, cardCount / 4), half = perSuit / 2;
    for (int i = 0; i < kDealCells; ++i) {
        // All suits share the same two rows of rectangles. With 12 cards a suit, cell 20 is j = 8,
        // which is column 2 of the second row, and cell 32 lies on the very same spot.
        const int j = i % perSuit;
        const int left = GridLeft() + (j % half) * CellStep();
        const int top = kGridTop + (j / half) * (h + 1);
        cellRects[i] = RECT{left, top, left + w, top + h};
    }
}

// Each seat: the first half of its places going down, the second half coming back up in the
// column beside it.
void DoubleDeckDealPane::LayoutPlaces() {
    const int w = cellSize.right, h = cellSize.bottom;
    const int perSeat = std::max(2, PlacesPerSeat()), half = perSeat / 2;
    // Places beyond cardCount keep an empty rectangle.
    std::fill(std::begin(placeRects), std::end(placeRects), RECT{0, 0, 0, 0});
    for (int k = 0; k < cardCount; ++k) {
        const int seat = k / perSeat, p = k % perSeat;
        const int left = 5 + seat * (2 * w + 8) + (p < half ? 0 : w + 1);
        // With 12 places a seat, k = 20 is place 8 of seat 1: it stands in the right column at row
        // 12 - 1 - 8 = 3. Place 6 is at the bottom of that column and place 11 at the top.
        const int row = p < half ? p : perSeat - 1 - p;
        const int top = 2 * h + 48 + row * (h + 1);
        placeRects[k] = RECT{left, top, left + w, top + h};
    }
}

RECT DoubleDeckDealPane::NameBox(int seat) {
    // Needs LayoutPlaces to have run, as the box sits just above the seat's first place and spans
    // both of its columns.
    const RECT& first = placeRects[seat * PlacesPerSeat()];
    return RECT{first.left, first.top - 17, first.left + 2 * cellSize.right + 1, first.top - 1};
}

void DoubleDeckDealPane::DrawPlaces() {
    // Without places there is no rectangle to hang a name on, so the names are skipped.
    for (int seat = 0; seat < kTableSeats && PlacesPerSeat() > 0; ++seat) {
        char name[kNameTextSize] = "";
        if (dealController)
            dealController->GetPlayerNameC(name, seat);
        DrawFittedName(name, NameBox(seat));
    }
    for (int k = 0; k < cardCount; ++k)
        DrawCardCell(placedCards[k], &placeRects[k]);
}

int DoubleDeckDealPane::FirstLeader() {
    return dealController ? dealController->ForehandSeat() : 0;
}

void DoubleDeckDealPane::PlaceItems() {
    ManualDealPane::PlaceItems(); // the list of leaders and the window's size
    if (!window)
        return;
    const int h = cellSize.bottom;
    RECT client;
    // Read only after the base call has set the window's size, because the buttons are placed from
    // the right edge.
    GetClientRect(window, &client);
    MoveDoubleDeckItem(window, kDealLeaderLabel, kSuitButtonsLeft, 5, kSuitButtonsWidth, 16);
    MoveDoubleDeckItem(window, kDealLeaderCombo, kSuitButtonsLeft + kSuitButtonsWidth + 5, 2, 160, 140);
    // The four suit buttons share the height of the two grid rows but get at least 16 each. With h
    // = 40 a step is 81 / 4 = 20 and a button is 18 high.
    const int rowHeight = std::max(16, (2 * h + 1) / 4);
    for (int i = 0; i < 4; ++i) {
        ShowItem(window, kDealSuitButton + i);
        MoveDoubleDeckItem(window, kDealSuitButton + i, kSuitButtonsLeft, kGridTop + i * rowHeight,
                 kSuitButtonsWidth, rowHeight - 2);
    }
    const int left = client.right - kButtonsRightGap - kButtonWidth;
    MoveDoubleDeckItem(window, kDealOkButton, left, kGridTop, kButtonWidth, kButtonHeight);
    MoveDoubleDeckItem(window, kDealCancelButton, left, kGridTop + 30, kButtonWidth, kButtonHeight);
    MoveDoubleDeckItem(window, kDealResetButton, left, kGridTop + 60, kButtonWidth, kButtonHeight);
}

// Each seat's placed cards fill the front of its row in order; the rest of the row is empty.
void DoubleDeckDealPane::TakeDeal() {
    if (!dealController)
        return;
    // placedCards is packed by PlacesPerSeat, not by the controller's row width, so that number
    // has to go along with it.
    dealController->TakeManualDeal(placedCards, PlacesPerSeat(), ChosenLeader());
    // The deal must be in the controller before the replay starts. The cast is unchecked, so slot
    // 0 may hold nothing but a TablePane or null.
    if (auto* table = static_cast<TablePane*>(gPaneSlots[0]))
        table->ReplayGame(0);
}
