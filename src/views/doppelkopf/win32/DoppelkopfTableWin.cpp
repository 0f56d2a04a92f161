#include "views/doppelkopf/win32/DoppelkopfTableWin.h"

#include "platform/win32/Ports.h"

DoppelkopfTableWin::DoppelkopfTableWin()
    : FourPlayerTableWin(static_cast<FourPlayerTablePane&>(*this)) {
    for (std::int16_t& code : gameTypeRows)
        code = -1;
}

void DoppelkopfTableWin::InitDoppelkopf(DoppelkopfController* game, Settings* gameSettings,
                                        HWND tableWindow, void* gameDocument, int phaseFlag,
                                        FoyerPane* panel, int resetClock) {
    DoppelkopfTablePane::InitDoppelkopf(game, gameSettings, tableWindow, gameDocument, phaseFlag,
                                        panel, resetClock);
    ApplySettings();
}

void DoppelkopfTableWin::HandleKey(std::int8_t key) {
    BringMainWindowForward();
    DoppelkopfTablePane::HandleKey(key);
}

void DoppelkopfTableWin::ApplySettings() {
    PortScope port(window);
    DoppelkopfTablePane::ApplySettings();
}

void DoppelkopfTableWin::DrawTableBackground(const RECT* rect, int clip, TablePhase tablePhase,
                                             const int cardCounts[4]) {
    DrawClippedBackground(rect, clip, tablePhase, cardCounts);
}

void DoppelkopfTableWin::AfterDraw() {
    RedrawItemsOverTable({kDkContinueButton, kDkPassButton, kDkReservationButton, kDkDiamondButton,
                          kDkHeartButton, kDkSpadeButton, kDkClubButton, kDkPlayButton,
                          kDkYesNoContinueButton, kDkNoButton, kDkYesButton, kBeginButton,
                          kPutAwayButton, kNewDealButton, kDkGameTypesCombo});
}

void DoppelkopfTableWin::PlayIdleSounds(std::int32_t now, std::int32_t interval, int seats) {
    DoppelkopfTablePane::PlayIdleSounds(now, interval, seats);
    KeepKeyboardOnTable({kDkGameTypesCombo});
}

void DoppelkopfTableWin::FinishScoreList() {
    DoppelkopfTablePane::FinishScoreList();
    OpenNextTableOutsideStory();
}

void DoppelkopfTableWin::DragCard(int x, int y, int index) {
    DragCardInWindow(x, y, index);
}
