#include "views/fourseat/win32/FourSeatLayout.h"

#include <algorithm>
#include <span>

#include "platform/win32/Ports.h"
#include "settings/Settings.h"
#include "views/fourseat/win32/FourSeatTableSink.h"
#include "views/fourseat/win32/SeatCardRows.h"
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

int TrickPlaceOfSeat(int seat) {
    static constexpr int kPlaces[4] = {2, 1, 0, 3};
    return seat >= 0 && seat < 4 ? kPlaces[seat] : -1;
}

// The pane's size answers the current settings and main window (the taskbar reduction), while
// the window keeps the size it was given, one line taller than the pane, until it is rebuilt:
// the own hand and the rows above it are laid out against the window as it stands, so that the
// hand's lowest row always ends on its last line. Without a window, the pane's size.
RECT FourSeatLayout::HandArea() {
    const FourSeatTableFacts facts = table.Facts();
    RECT area = facts.bounds;
    RECT client = {0, 0, 0, 0};
    if (facts.window && GetClientRect(facts.window, &client) && client.bottom > 1)
        area.bottom = client.bottom - 1;
    return area;
}

CardPlaces FourSeatLayout::Places() {
    const FourSeatTableFacts facts = table.Facts();
    CardPlaces::CardSize sets[4];
    for (int set = 0; set < 4; ++set)
        FourSeatCardSetSize(facts.settings, set, &sets[set].width, &sets[set].height);
    return CardPlaces(facts.tableSize, HandArea(), sets, facts.handSize);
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

void FourSeatLayout::LayoutControls(bool computeScale) {
    // The chosen card (a click's, or the suggestion's) stays chosen where the new layout puts
    // its place, so that Return still plays it after a change of size; the same for the frame
    // of a card just played in its trick place.
    const FourSeatTableFacts facts = table.Facts();
    const int framedInHand = FramedPlace(facts.chosenFrame, ownPlaces,
                                         std::clamp<int>(facts.handSize, 0, kMaxHandCards));
    const int framedInTrick = FramedPlace(facts.chosenFrame, trick, 4);
    const CardPlaces places = Places();
    if (facts.settings && facts.settings->body.ownCardsFullSize) {
        LayHandInOneRow();
    } else {
        places.PlaceHandInTwoRows(std::span<RECT>(ownPlaces, kMaxHandCards));
        std::copy(ownPlaces, ownPlaces + kMaxHandCards, visibleParts);
    }
    places.PlaceTrick(std::span<RECT, 4>(trick, 4));
    RECT closing;
    table.CentreAtBottom(facts.pictures->Closing(), &closing);
    table.Buttons().PlaceNewDeal(closing);
    seatRows.Layout(Places());
    if (computeScale) {
        const double scale = CardScale(facts.tableSize);
        table.ApplyCardScale(scale);
        table.SetCardsScaled(scale >= 1.01);
    }
    // Last, when the line's scale has placed the cards.
    if (framedInHand >= 0)
        table.FrameChosenCard(ownPlaces[framedInHand]);
    else if (framedInTrick >= 0)
        table.FrameChosenCard(trick[framedInTrick]);
}

void FourSeatLayout::LayHandInOneRow() {
    const CardPlaces places = Places();
    places.PlaceHandInOneRow(std::span<RECT>(ownPlaces, kMaxHandCards),
                             table.GetVisibleCardWidth(places.FullCardWidth()),
                             table.Facts().gameCode == GameKind::kDoppelkopf);
    std::copy(ownPlaces, ownPlaces + kMaxHandCards, visibleParts);
}

RECT FourSeatLayout::PutAwayArea() {
    RECT area;
    table.GetPlayArea(&area);
    const FourSeatTableFacts facts = table.Facts();
    if (facts.tableSize == 1) {
        RECT bar;
        PortScope port(facts.window);
        table.GetStatusBarRect(&bar);
        area.bottom -= bar.bottom - bar.top;
    }
    return area;
}

void FourSeatLayout::PlacePutAwayButton() {
    if (!table.Facts().window)
        return;
    table.Buttons().PlacePutAway(PutAwayArea());
}

RECT FourSeatLayout::PutAwayPlace() {
    if (!table.Facts().window)
        return RECT{0, 0, 0, 0};
    return table.Buttons().PutAwayPlace(PutAwayArea());
}

DialogueBoxPlaces FourSeatLayout::BoxPlaces() {
    const FourSeatTableFacts facts = table.Facts();
    DialogueBoxPlaces::Table places;
    places.size = facts.tableSize;
    places.fullSizeOwn = facts.settings && facts.settings->body.ownCardsFullSize;
    places.game = facts.gameCode;
    table.GetPlayArea(&places.playArea);
    if (facts.window)
        GetClientRect(facts.window, &places.client);
    RECT bar;
    table.GetStatusBarRect(&bar);
    places.barHeight = bar.bottom - bar.top;
    return DialogueBoxPlaces(places);
}

RECT FourSeatLayout::GetBidBoxRect() {
    return BoxPlaces().BidBox(TablePictures::Bounds(table.Facts().pictures->BidBox()));
}

RECT FourSeatLayout::GetChoiceBoxRect() {
    return BoxPlaces().ChoiceBox(TablePictures::Bounds(table.Facts().pictures->ChoiceBox()));
}

RECT FourSeatLayout::GetPlayArea() {
    const FourSeatTableFacts facts = table.Facts();
    RECT room = facts.bounds;
    if (facts.window)
        GetClientRect(facts.window, &room);
    WindowRect card = {0, 0, 0, 0};
    if (facts.settings)
        facts.settings->GetCardSetBounds0(&card);
    return PlayAreaIn(room, card.bottom - card.top);
}

RECT FourSeatLayout::PlayAreaIn(RECT room, int cardHeight) {
    room.bottom -= 2 * cardHeight + 2;
    return room;
}

RECT FourSeatLayout::GetHandBounds() {
    RECT bounds;
    UnionRect(&bounds, &ownPlaces[0], &ownPlaces[table.Facts().handSize - 1]);
    return bounds;
}

void FourSeatLayout::GetTrickCardRect(RECT* rect, int seat) {
    const int place = TrickPlaceOfSeat(seat);
    if (place >= 0)
        *rect = trick[place];
}

double FourSeatLayout::CardScale(int tableSize) {
    return tableSize == 0 ? 1.1683 : 1.0;
}

int FourSeatLayout::SideColumnWidth(int tableSize) {
    return tableSize == 0 ? 108 : tableSize == 1 ? 0 : 120;
}
