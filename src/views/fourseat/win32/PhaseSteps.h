// What the four-seat table shows and starts as it enters each phase: the table set up for a
// game, the old phase left and the new one entered (the deal with its animation and "I deal!",
// the play with the game start, the end with New Deal on the closing picture, the foyer), a
// line's phase change with the booking that may leave the player broke, and the trick places
// emptied before the computer seats play. The steps work on the table they are given; every
// rule stays the controller's and the flow's.
#pragma once

#include <windows.h>

#include "games/common/TablePhase.h"

class FourSeatTableSink;
class FoyerPane;
class GameController;
class Settings;

class PhaseSteps {
  public:
    explicit PhaseSteps(FourSeatTableSink& table) : table(table) {}
    PhaseSteps(const PhaseSteps&) = delete;
    PhaseSteps& operator=(const PhaseSteps&) = delete;

    // A new game on the table: the table's state reset, its pictures loaded, the window sized
    // and laid out, and the start phase entered (the foyer in the story, else no game).
    void InitGame(GameController* controller, Settings* settings, HWND window, void* document,
                    int cardsPerHand, int phaseFlag, FoyerPane* roomPanel, int resetClock);
    // The table leaves its phase and enters the new one; flag: the table is only shown again
    // (a game read in, a replay), nothing is started.
    void SetPhase(TablePhase newPhase, int flag);
    // A line's phase change: the line prepares it (false refuses it), the common table
    // follows, then the line starts the new phase. When the booking took the last of the
    // player's money the bill stays up as any bill does, and the cemetery waits for the
    // player to go on from it.
    void Change(TablePhase newPhase, int flag);
    // The player goes on from the bill of a game that left them broke: the cemetery opens,
    // and after it the table leaves for the foyer. Answers false when no such bill is up.
    bool LeaveBrokeAfterBill();
    // Before the first deal the status bar says how to start.
    void ShowHowToStart();
    // The trick places emptied and Put Away disabled: the computer seats play next (the played
    // cards' show begins its new trick first).
    void ClearTrickForComputerSeats();
    // The end of a list: the places by the totals, the human's counted once in the statistic
    // of the list's kind, the stake state by that place, "The End" with the first three.
    void FinishList(bool doppelkopf);

  private:
    // The old phase left for the new one.
    void Leave(TablePhase newPhase, const RECT& play);
    void EnterNoGame(int flag);
    void EnterDeal(int flag);
    void ShowDealer();
    void EnterPlay(int flag);
    void ShowDeclaredGame(const RECT& client, const RECT& play);
    void EnterGameEnd();

    // The foyer shows the last game's lines, not how to start the next: the prompt keeps the
    // lines it replaced, and the table leaving for the foyer puts them back.
    void ShowLastGameInFoyer();

    FourSeatTableSink& table;
    char lastGameLines[2][256] = {}; // the size of a status text
};
