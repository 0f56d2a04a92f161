/*
 * Puts the Doppelkopf table into its window: it applies the settings once the table is set up,
 * redraws the controls after the table and keeps the keyboard with the table during idle time.
 */
#include "views/doppelkopf/win32/DoppelkopfTableWin.h"

DoppelkopfTableWin::DoppelkopfTableWin() {
    // No row of the game list stands for a game type yet.
    for (std::int16_t& code : gameTypeRows)
        code = -1;
}

void DoppelkopfTableWin::InitDoppelkopf(DoppelkopfController* game, Settings* gameSettings,
                                        HWND tableWindow, void* gameDocument, int phaseFlag,
                                        FoyerPane* panel, int resetClock) {
    DoppelkopfTablePane::InitDoppelkopf(game, gameSettings, tableWindow, gameDocument, phaseFlag,
                                        panel, resetClock);
    // Comes after the base call, which takes in the game and the settings.
    ApplySettings();
}

void DoppelkopfTableWin::AfterDraw() {
    // Only the items named here are redrawn, so a new control lying over the table needs an entry
    // too.
    RedrawItemsOverTable({kDkContinueButton, kDkPassButton, kDkReservationButton, kDkDiamondButton,
                          kDkHeartButton, kDkSpadeButton, kDkClubButton, kDkPlayButton,
                          kDkYesNoContinueButton, kDkNoButton, kDkYesButton, kBeginButton,
                          kPutAwayButton, kNewDealButton, kDkGameTypesCombo});
}

void DoppelkopfTableWin::PlayIdleSounds(std::int32_t now, std::int32_t interval, int seats) {
    DoppelkopfTablePane::PlayIdleSounds(now, interval, seats);
    KeepKeyboardOnTable({kDkGameTypesCombo});
}
