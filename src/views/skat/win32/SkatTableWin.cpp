/*
 * Joins the Skat table to the steps shared by the table windows. Methods that extend SkatTablePane
 * call its version and add a window step before or after it; others hand straight on to a window
 * helper. The last group answers what the shared steps ask, from the rectangles and the putAway
 * flag that the pane half of the same object keeps.
 */
#include "views/skat/win32/SkatTableWin.h"

#include <cstdio>

#include "games/skat/SkatBidValues.h"
#include "platform/win32/DialogItems.h"
#include "platform/win32/Ports.h"

// The pane base is constructed before TableWin, so the reference handed over already names a
// finished TablePane.
SkatTableWin::SkatTableWin() : TableWin(static_cast<TablePane&>(*this)) {}

void SkatTableWin::HandleKey(std::int8_t key) {
    BringMainWindowForward();
    SkatTablePane::HandleKey(key);
}

void SkatTableWin::ApplySettings() {
    PortScope port(window);
    SkatTablePane::ApplySettings();
}

void SkatTableWin::DrawTableBackground(const RECT* rect, int clip, TablePhase tablePhase,
                                       const int cardCounts[4]) {
    DrawClippedBackground(rect, clip, tablePhase, cardCounts);
}

// ApplyNextGame reaches this override when a single table's list ends; the list is finished before
// the next table opens.
void SkatTableWin::FinishScoreList() {
    SkatTablePane::FinishScoreList();
    OpenNextTableOutsideStory();
}

void SkatTableWin::AfterDraw() {
    RedrawItemsOverTable({kSkatBidList, kSkatGameList, kSkatContinue, kSkatPutAway, kSkatPlay,
                          kSkatRaise, kSkatPass, kSkatTakeSkat, kSkatHandButton, kSkatHold,
                          kSkatDeclareHand, kSkatHandBox, kSkatOuvertBox, kSkatSchneiderBox,
                          kSkatSchwarzBox});
}

void SkatTableWin::PlayIdleSounds(std::int32_t now, std::int32_t interval, int seats) {
    SkatTablePane::PlayIdleSounds(now, interval, seats);
    KeepKeyboardOnTable({kSkatBidList, kSkatGameList});
}

void SkatTableWin::FillBidList() {
    if (!window)
        return;
    ClearCombo(window, kSkatBidList);
    auto add = [this](const char* text) {
        SendDlgItemMessageA(window, kSkatBidList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    };
    add("***");
    // Starts at 1 because "***" stands in for ladder entry 0; both the count and the room bound
    // the index.
    for (int i = 1; i < gBidValueCount && i < kBidLadderRoom; ++i) {
        char text[16];
        std::snprintf(text, sizeof text, "%ld", static_cast<long>(gBidValues[i]));
        add(text);
    }
}

void SkatTableWin::DragCard(int x, int y, int index) {
    DragCardInWindow(x, y, index);
}

// ---- What the shared table window steps ask of the Skat table ------------------------------

void SkatTableWin::ClickTable(int x, int y) {
    HandleClick(x, y, 0);
}

// Cards count from 1 here but from 0 in handRects: index 10 reads handRects[9], and index 0 or 11
// gives an empty rectangle.
RECT SkatTableWin::HandCardRect(int index) {
    if (index < 1 || index > 10)
        return RECT{0, 0, 0, 0};
    return handRects[index - 1];
}

RECT SkatTableWin::TrickArea() {
    RECT trick = trickRects[0];
    for (const RECT& place : trickRects)
        UnionRect(&trick, &trick, &place);
    return trick;
}

bool SkatTableWin::TrickWaits() {
    return putAway != 0;
}

int SkatTableWin::PutAwayItem() {
    return kSkatPutAway;
}

void SkatTableWin::PlaceCard(int x, int y, int index, int dropped) {
    PlayCardAt(x, y, index, dropped);
}
