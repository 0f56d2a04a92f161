// The Skat table's layout: the measures it takes of itself for the places SkatTableGeometry
// lays out (the own hand, the skat, the trick, the speech rectangles, the opponents' rows),
// the places it keeps, the name plates moved clear of the cards, and the controls placed
// beside them (SkatControlPlacement) when the window is wider than they need.
#include <algorithm>
#include <iterator>

#include "games/skat/SkatController.h"
#include "platform/win32/DialogItems.h"
#include "platform/win32/Pictures.h"
#include "records/SettingsLayout.h"
#include "settings/Settings.h"
#include "views/skat/win32/SkatControlPlacement.h"
#include "views/skat/win32/SkatTableGeometry.h"
#include "views/skat/win32/SkatTablePane.h"

namespace {

SIZE TableCardSetSize(Settings* settings, int set) {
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
        measures.cards[set] = TableCardSetSize(settings, set);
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
    handRow.Reset(handRects);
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
    const bool skatOpen = phase == TablePhase::kBidding && !Shown().IsHandGame();
    const int count =
        SkatTableGeometry::CardsBesidePlates(phase, skatOpen, trickRects, skatPlaces, cards);
    MovePlateClearOfCards(element, rect, cards, count);
}

// The computer seats sit left (seat 1, element 5) and right (seat 2, element 7) of the table.
void SkatTablePane::GetSeatFigureArea(int seat, RECT* rect) {
    SetRectEmpty(rect);
    if (seat == 1 || seat == 2)
        GetElementRect(seat == 1 ? 5 : 7, rect);
}

void SkatTablePane::GetSkatArea(RECT* rect) {
    *rect = Geometry().SkatArea(handRects[0].top);
}

void SkatTablePane::LayoutControls(int flag) {
    const SkatTableGeometry geometry = Geometry();
    if (geometry.Measures().fullSize) {
        LayoutHandFullSize();
    } else {
        // The rows start where the play area (and with it the status bar) ends.
        geometry.LayHandRows(handRects);
        handRow.Reset(handRects);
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
    SkatControlSurroundings around;
    if (table)
        GetClientRect(table, &around.client);
    if (!table || around.client.right < bounds.right)
        return;
    around.bounds = bounds;
    around.tableSize = TableSize();
    around.lift = settings && settings->body.reduceTaskbar ? (TableSize() == 1 ? 10 : 20) : 0;
    GetStatusBarRect(&around.statusBar);
    GetSkatArea(&around.skatArea);
    CentreAtBottom(closingPicture, &around.closing);
    std::copy(std::begin(handRects), std::end(handRects), around.hand);
    std::copy(std::begin(skatPlaces), std::end(skatPlaces), around.skat);
    std::copy(std::begin(trickRects), std::end(trickRects), around.trick);
    std::copy(&opponentRects[0][0], &opponentRects[0][0] + 20, around.opponents);
    for (int seat = 0; seat < 3; ++seat)
        GetSeatPlateArea(seat, &around.plates[seat]);
    SkatControlPlacement(table, around).Place();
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
