#include "views/fourseat/win32/FourSeatLayout.h"

#include <algorithm>
#include <iterator>

#include "platform/win32/Ports.h"
#include "settings/Settings.h"
#include "views/fourseat/win32/FourPlayerTablePane.h"
#include "views/fourseat/win32/TableButtons.h"
#include "views/fourseat/win32/TablePictures.h"

namespace {

void FourSeatCardSetSize(Settings* settings, int set, int* width, int* height) {
    WindowRect bounds = {0, 0, 0, 0};
    if (settings)
        settings->GetCardSetBounds(set, &bounds);
    *width = bounds.right - bounds.left;
    *height = bounds.bottom - bounds.top;
}

} // namespace

// The pane's size answers the current settings and main window (the taskbar reduction), while
// the window keeps the size it was given, one line taller than the pane, until it is rebuilt:
// the own hand and the rows above it are laid out against the window as it stands, so that the
// hand's lowest row always ends on its last line. Without a window, the pane's size.
RECT FourSeatLayout::HandArea() {
    RECT area;
    pane.GetBounds(&area);
    RECT client = {0, 0, 0, 0};
    if (pane.window && GetClientRect(pane.window, &client) && client.bottom > 1)
        area.bottom = client.bottom - 1;
    return area;
}

CardPlaces FourSeatLayout::Places() {
    CardPlaces::CardSize sets[4];
    for (int set = 0; set < 4; ++set)
        FourSeatCardSetSize(pane.settings, set, &sets[set].width, &sets[set].height);
    return CardPlaces(pane.TableSize(), HandArea(), sets, pane.cardsPerHand);
}

namespace {

// Which of the places the frame of the chosen card stands on (-1 none).
int FramedPlace(const RECT& frame, const RECT* places, int count) {
    if (IsRectEmpty(&frame))
        return -1;
    for (int i = 0; i < count; ++i)
        if (EqualRect(&places[i], &frame))
            return i;
    return -1;
}

} // namespace

void FourSeatLayout::LayOut(bool computeScale) {
    // The chosen card (a click's, or the suggestion's) stays chosen where the new layout puts
    // its place, so that Return still plays it after a change of size; the same for the frame
    // of a card just played in its trick place.
    const int framedInHand = FramedPlace(pane.selectionRect, pane.ownCardRects,
                                         std::clamp<int>(pane.cardsPerHand, 0, kMaxHandCards));
    const int framedInTrick = FramedPlace(pane.selectionRect, pane.trickPlaces, 4);
    const CardPlaces places = Places();
    if (pane.settings && pane.settings->body.ownCardsFullSize) {
        LayHandInOneRow();
    } else {
        places.PlaceHandInTwoRows(pane.ownCardRects);
        std::copy(std::begin(pane.ownCardRects), std::end(pane.ownCardRects),
                  std::begin(pane.ownVisibleRects));
    }
    places.PlaceTrick(pane.trickPlaces);
    RECT closing;
    pane.CentreAtBottom(pane.pictures.Closing(), &closing);
    pane.Buttons().PlaceNewDeal(closing);
    pane.seatRows.Layout(Places());
    if (computeScale) {
        const double scale = pane.GetCardScale();
        pane.ApplyCardScale(scale);
        pane.cardsScaled = scale >= 1.01 ? 1 : 0;
    }
    // Last, when the line's scale has placed the cards.
    if (framedInHand >= 0)
        pane.selectionRect = pane.ownCardRects[framedInHand];
    else if (framedInTrick >= 0)
        pane.selectionRect = pane.trickPlaces[framedInTrick];
}

void FourSeatLayout::LayHandInOneRow() {
    const CardPlaces places = Places();
    places.PlaceHandInOneRow(pane.ownCardRects, pane.GetVisibleCardWidth(places.FullCardWidth()),
                             pane.GetGameCode() == GameKind::kDoppelkopf);
    std::copy(std::begin(pane.ownCardRects), std::end(pane.ownCardRects),
              std::begin(pane.ownVisibleRects));
}

RECT FourSeatLayout::PutAwayArea() {
    RECT area;
    pane.GetPlayArea(&area);
    if (pane.TableSize() == 1) {
        RECT bar;
        PortScope port(pane.window);
        pane.GetStatusBarRect(&bar);
        area.bottom -= bar.bottom - bar.top;
    }
    return area;
}

void FourSeatLayout::PlacePutAway() {
    if (!pane.window)
        return;
    pane.Buttons().PlacePutAway(PutAwayArea());
}

RECT FourSeatLayout::PutAwayPlace() {
    if (!pane.window)
        return RECT{0, 0, 0, 0};
    return pane.Buttons().PutAwayPlace(PutAwayArea());
}

DialogueBoxPlaces FourSeatLayout::BoxPlaces() {
    DialogueBoxPlaces::Table table;
    table.size = pane.TableSize();
    table.fullSizeOwn = pane.settings && pane.settings->body.ownCardsFullSize;
    table.game = pane.GetGameCode();
    pane.GetPlayArea(&table.playArea);
    if (pane.window)
        GetClientRect(pane.window, &table.client);
    RECT bar;
    pane.GetStatusBarRect(&bar);
    table.barHeight = bar.bottom - bar.top;
    return DialogueBoxPlaces(table);
}

RECT FourSeatLayout::BidBox() {
    return BoxPlaces().BidBox(TablePictures::Bounds(pane.pictures.BidBox()));
}

RECT FourSeatLayout::ChoiceBox() {
    return BoxPlaces().ChoiceBox(TablePictures::Bounds(pane.pictures.ChoiceBox()));
}

RECT FourSeatLayout::PlayArea() {
    RECT room;
    if (pane.window) {
        GetClientRect(pane.window, &room);
    } else {
        pane.GetBounds(&room);
    }
    WindowRect card = {0, 0, 0, 0};
    if (pane.settings)
        pane.settings->GetCardSetBounds0(&card);
    return PlayAreaIn(room, card.bottom - card.top);
}

RECT FourSeatLayout::PlayAreaIn(RECT room, int cardHeight) {
    room.bottom -= 2 * cardHeight + 2;
    return room;
}

RECT FourSeatLayout::HandBounds() {
    RECT bounds;
    UnionRect(&bounds, &pane.ownCardRects[0], &pane.ownCardRects[pane.cardsPerHand - 1]);
    return bounds;
}

void FourSeatLayout::TrickCardRect(int seat, RECT* rect) {
    const int place = TrickPlaceOfSeat(seat);
    if (place >= 0)
        *rect = pane.trickPlaces[place];
}

void FourSeatLayout::ElementRect(int element, RECT* rect) {
    pane.TablePane::GetElementRect(element, rect);
    if (pane.phase == TablePhase::kPlay)
        pane.MovePlateClearOfCards(element, rect, pane.trickPlaces, 4);
}

double FourSeatLayout::CardScale(int tableSize) {
    return tableSize == 0 ? 1.1683 : 1.0;
}

int FourSeatLayout::SideColumnWidth(int tableSize) {
    return tableSize == 0 ? 108 : tableSize == 1 ? 0 : 120;
}
