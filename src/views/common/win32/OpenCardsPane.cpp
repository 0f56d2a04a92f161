#include "views/common/win32/OpenCardsPane.h"

#include <algorithm>
#include <cstring>

#include "engine/CardCodes.h"
#include "games/fourseat/FourSeatController.h"
#include "platform/win32/Drawing.h"
#include "platform/win32/Pictures.h"
#include "platform/win32/Ports.h"
#include "platform/win32/WindowHelpers.h"
#include "settings/Settings.h"
#include "views/common/win32/TablePane.h"

namespace {

RECT SetBounds(Settings* settings, int set) {
    WindowRect bounds = {0, 0, 0, 0};
    if (settings)
        settings->GetCardSetBounds(set, &bounds);
    RECT rect = {bounds.left, bounds.top, bounds.right, bounds.bottom};
    OffsetRect(&rect, -rect.left, -rect.top);
    return rect;
}

// The step from one card of the overlapped row to the next.
int OverlapStep(int cardWidth) {
    return 8 * cardWidth / 18 + 1;
}

void AddWindowFrame(RECT* bounds) {
    bounds->right += FrameExtraWidth(false) + 2;
    bounds->bottom += FrameExtraHeight(false, false) + 2;
}

} // namespace

void OpenCardsPane::InitSide(GameController* gameController, int seat, Settings* paneSettings,
                             TablePane* table, int perHand) {
    Init(gameController, paneSettings, nullptr, nullptr);
    player = static_cast<std::int16_t>(seat);
    tablePane = table;
    cardsPerHand = static_cast<std::int16_t>(perHand < 0 ? 0 : perHand > kMaxOpenCards ? kMaxOpenCards : perHand);
    PrepareHand();
}

// The Skat table lays the row itself (ShownSeatRow): nothing to prepare in the controller.
void OpenCardsPane::PrepareHand() {}

RECT OpenCardsPane::CardCell(int* set) {
    smallFaces = settings && settings->body.superSmallCards ? 1 : 0;
    fullSize = settings && settings->body.ownCardsFullSize ? 1 : 0;
    int chosen = 0;
    if (smallFaces)
        chosen = 2;
    else if (fullSize)
        chosen = 3;
    else if (settings && settings->body.cardSize == 0)
        chosen = 2;
    if (set)
        *set = chosen;
    return SetBounds(settings, chosen);
}

bool OpenCardsPane::OverlappedRow() const {
    return fullSize && !smallFaces;
}

void OpenCardsPane::FitToHeld() {
    heldOnly = false;
    const int places = cardsPerHand;
    cardsPerHand = kMaxOpenCards;
    std::uint8_t cards[kMaxOpenCards];
    CopyPlayerHand(cards);
    int held = 0;
    for (std::uint8_t card : cards)
        held += card != 0 ? 1 : 0;
    heldOnly = true;
    cardsPerHand = static_cast<std::int16_t>(held > 0 ? std::min(held, places) : places);
}

int OpenCardsPane::GridColumns() const {
    return cardsPerHand > 5 ? (cardsPerHand + 1) / 2 : cardsPerHand;
}

int OpenCardsPane::GridRows() const {
    return cardsPerHand > 5 ? 2 : 1;
}

void OpenCardsPane::CopyPlayerHand(std::uint8_t* cards) {
    std::uint8_t row[kRowPlaces] = {};
    static_assert(kRowPlaces >= 10, "a table's row is ten places");
    // The table answers the row as it lays it (the deal it shows, in its order), else the
    // controller's row is the one shown.
    if (!(tablePane && tablePane->ShownSeatRow(player, row)) && controller)
        controller->CopyHand(row, player);
    std::memset(cards, 0, kMaxOpenCards);
    if (!heldOnly) {
        std::memcpy(cards, row, std::min<int>(cardsPerHand, kRowPlaces));
        return;
    }
    int place = 0;
    for (std::uint8_t card : row)
        if (card != 0 && place < cardsPerHand)
            cards[place++] = card;
}

void OpenCardsPane::GetBounds(RECT* bounds) {
    const RECT cell = CardCell(nullptr);
    const int w = cell.right, h = cell.bottom, n = cardsPerHand;
    if (OverlappedRow())
        SetRect(bounds, 0, 0, (n - 1) * (8 * w / 18) + w + n + 1, h + 2);
    else
        SetRect(bounds, 0, 0, (w + 1) * GridColumns() + 1, (h + 1) * GridRows() + 1);
}

void OpenCardsPane::Draw(const RECT*) {
    PortScope port(window);
    PrepareHand();
    std::uint8_t cards[kMaxOpenCards];
    CopyPlayerHand(cards);
    RECT cell = CardCell(&cellSet_);
    const int w = cell.right, h = cell.bottom, n = cardsPerHand;
    OffsetRect(&cell, 1, 1);
    if (OverlappedRow()) {
        int right = cell.left;
        for (int place = 0; place < n; ++place) {
            if (cards[place] == 0)
                continue;
            DrawCard(cards[place], &cell);
            right = cell.right;
            OffsetRect(&cell, OverlapStep(w), 0);
        }
        // A card left over from a larger hand disappears.
        RECT rest = {right, 1, right + w, 1 + h};
        EraseRect(&rest);
        return;
    }
    const int columns = GridColumns();
    for (int column = 0; column < columns; ++column) {
        DrawPlace(cards[column], cell);
        RECT below = cell;
        OffsetRect(&below, 0, h + 1);
        // The lower row of an odd count is one place shorter: its last cell shows the ground.
        if (GridRows() == 2)
            DrawPlace(columns + column < n ? cards[columns + column] : 0, below);
        OffsetRect(&cell, w + 1, 0);
    }
}

// The grid keeps its shape as cards go; a place whose card has gone shows the window's own
// ground, not an empty white frame that reads as a card still to come.
void OpenCardsPane::DrawPlace(std::uint8_t card, const RECT& cell) {
    if (card != 0) {
        DrawCard(card, &cell);
        return;
    }
    PortScope port(window);
    if (HDC dc = GetPortDC())
        FillRect(dc, &cell, GetSysColorBrush(COLOR_3DFACE));
}

// The picture comes from the set the cell was measured from, whatever the cell's shape.
void OpenCardsPane::DrawCard(std::int16_t picture, const RECT* rect) {
    if (picture < 1 || picture > 32 || !settings) {
        Pane::DrawCard(0, rect);
        return;
    }
    PortScope port(window);
    if (auto bitmap = static_cast<HBITMAP>(settings->cardPictures[cellSet_][picture]))
        DrawPicture(bitmap, rect);
    else
        EraseRect(rect);
}

void FourSeatOpenCardsPane::DrawCard(std::int16_t code, const RECT* rect) {
    const int picture = code >= 1 && code <= 32 ? ConvertToPictureOrder(code) : 0;
    OpenCardsPane::DrawCard(static_cast<std::int16_t>(picture), rect);
}

void FourSeatOpenCardsPane::PrepareHand() {
    if (auto* four = dynamic_cast<FourSeatController*>(controller))
        four->SortHandRow(player);
}

void OpenCardsPaneWin::GetBounds(RECT* bounds) {
    OpenCardsPane::GetBounds(bounds);
    AddWindowFrame(bounds);
}

void FourSeatOpenCardsPaneWin::GetBounds(RECT* bounds) {
    FourSeatOpenCardsPane::GetBounds(bounds);
    AddWindowFrame(bounds);
}
