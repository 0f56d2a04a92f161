// What the four-seat table shows and starts as it enters each phase: the table set up for a
// game, the old phase left and the new one entered (the deal with its animation and "I deal!",
// the play with the game start, the end with New Deal on the closing picture, the foyer), a
// line's phase change with the booking that may leave the player broke, and the trick places
// emptied before the computer seats play. The steps work on the table they are given; every
// rule stays the controller's and the flow's.
#pragma once

#include <windows.h>

#include "games/common/TablePhase.h"

class FourSeatController;
class FourSeatTableFlow;
class FoyerPane;
class GameController;
class SeatRoleBadge;
class Settings;

// What the phase steps read of the table they work on and what they have the table do.
class PhaseTable {
  public:
    // The table window (null before the table has one), its settings (the human's default
    // name is written into them), the game (null at a table without one), the four-seat game
    // and the flow of its deals.
    virtual HWND PhaseWindow() const = 0;
    virtual Settings* PhaseSettings() const = 0;
    virtual GameController* PhaseController() const = 0;
    virtual FourSeatController* PhaseGame() const = 0;
    virtual FourSeatTableFlow& PhaseFlow() = 0;
    // The foyer's panel (null at a table without one), and whether the table is the pub's in
    // the story.
    virtual FoyerPane* PhaseRoomPanel() const = 0;
    virtual bool PubStoryTable() = 0;
    // The table is played over the network or run by the director.
    virtual bool PlayedElsewhere() = 0;
    // A practice table keeps its players' windows open while one of its practice flags is set.
    virtual bool PracticeFlagSet() const = 0;

    // A new game: the table takes the game, its settings, window and foyer; its state is reset
    // for the game (the hand's size, the seats' badge, the trick, the selection, no wait, no
    // cemetery) with the start phase stored; the title, the line's extras, the pictures, the
    // window's size to the table's bounds, and the layout (computeScale: the card scale is
    // found anew).
    virtual void TakeGame(GameController* controller, Settings* settings, HWND window,
                          FoyerPane* roomPanel) = 0;
    virtual void ResetForGame(void* document, int cardsPerHand, TablePhase startPhase) = 0;
    virtual void ShowTableTitle() = 0;
    virtual void SetUpExtras() = 0;
    virtual void LoadTablePictures() = 0;
    virtual void FitWindow() = 0;
    // The cards are not scaled yet and the settings' card size is the first.
    virtual bool CardScaleUnset() = 0;
    virtual void LayOutTable(bool computeScale) = 0;

    // The phase: read, stored without entering it, and entered as the pane enters it; the
    // common table's part of entering it; the line's preparing (false refuses the change; broke:
    // the booking took the last of the player's money) and starting of it.
    virtual TablePhase CurrentPhase() const = 0;
    virtual void StorePhase(TablePhase phase) = 0;
    virtual void GoToPhase(TablePhase phase, int flag) = 0;
    virtual void EnterCommonPhase(TablePhase phase, int flag) = 0;
    virtual bool PrepareLinePhase(TablePhase phase, int flag, bool* broke) = 0;
    virtual void StartLinePhase(TablePhase phase, int flag) = 0;
    // The room scenes' own phase entered once; the foyer's gauges shown by the table.
    virtual void MarkPhaseEntered() = 0;
    virtual void UseRoomGauges() = 0;

    // The table's state the steps keep: the hands shown (during the deal's clip not), the
    // person's input taken, a complete trick waiting for Put Away (the wait ended with the
    // trick), the cemetery waiting for the bill that left the player broke.
    virtual void ShowHands(bool shown) = 0;
    virtual void EnableInput() = 0;
    virtual bool FullTrickWaits() const = 0;
    virtual void EndTrickWait() = 0;
    virtual bool CemeteryAfterBill() const = 0;
    virtual void SetCemeteryAfterBill(bool waits) = 0;
    // The status bar's lines (0 doubles as the human's default name).
    virtual const char* StatusLine(int line) const = 0;
    virtual void SetStatusLine(int line, const char* text) = 0;
    // The badge of the seats' roles (null before a game).
    virtual SeatRoleBadge* PhaseBadge() const = 0;
    virtual void SetStake(int value) = 0;

    // The controls: hidden, Put Away placed; the play area; the whole table to be drawn again.
    virtual void HidePhaseControls() = 0;
    virtual void PlacePutAwayItem() = 0;
    virtual void PhasePlayArea(RECT* rect) = 0;
    virtual void InvalidateEverything() = 0;

    // Drawing: the table in the rectangle, the speech boxes taken off (not drawn over), the
    // bidding, the dealer's clip (answers whether it played) and what it covered drawn again,
    // the words on a plate (elements 32 to 39), the game's info, a seat's trick place, the
    // trick's cards and the game's start.
    virtual void DrawPhaseArea(const RECT* rect) = 0;
    virtual void DropWordBoxes() = 0;
    virtual void DrawBids() = 0;
    virtual bool PlayDealClip(int dealer) = 0;
    virtual void RedrawAfterDealClip() = 0;
    virtual void WriteOnPlate(int element, const char* text) = 0;
    virtual void DrawStartInfo() = 0;
    virtual void PhaseTrickPlace(RECT* rect, int seat) = 0;
    virtual void DrawTrick() = 0;
    virtual void ShowStart() = 0;

    // The chosen card: none chosen (and drawn so), the selection dropped, its frame emptied;
    // the played cards' show begins a new trick; the computer seats move.
    virtual void UnselectCard() = 0;
    virtual void DropSelection() = 0;
    virtual void EmptySelectionFrame() = 0;
    virtual void NewTrickShown() = 0;
    virtual void MoveComputerSeats() = 0;

  protected:
    ~PhaseTable() = default;
};

class PhaseSteps {
  public:
    explicit PhaseSteps(PhaseTable& table) : table(table) {}
    PhaseSteps(const PhaseSteps&) = delete;
    PhaseSteps& operator=(const PhaseSteps&) = delete;

    // A new game on the table: the table's state reset, its pictures loaded, the window sized
    // and laid out, and the start phase entered (the foyer in the story, else no game).
    void StartTable(GameController* controller, Settings* settings, HWND window, void* document,
                    int cardsPerHand, int phaseFlag, FoyerPane* roomPanel, int resetClock);
    // The table leaves its phase and enters the new one; flag: the table is only shown again
    // (a game read in, a replay), nothing is started.
    void Enter(TablePhase newPhase, int flag);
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
    // The trick places emptied and Put Away disabled: the computer seats play next.
    void ClearTrickForComputerSeats();
    // The end of a list: the places by the totals, the human's counted once in the statistic
    // of the list's kind, the stake state by that place, "The End" with the first three.
    void FinishList(bool doppelkopf);

  private:
    // Answers whether the new phase is stored already.
    bool Leave(TablePhase newPhase, const RECT& play);
    void EnterNoGame(int flag);
    void EnterDeal(int flag);
    void ShowDealer();
    void EnterPlay(int flag);
    void ShowDeclaredGame(const RECT& client, const RECT& play);
    void EnterGameEnd();

    // The foyer shows the last game's lines, not how to start the next: the prompt keeps the
    // lines it replaced, and the table leaving for the foyer puts them back.
    void ShowLastGameInFoyer();

    PhaseTable& table;
    char lastGameLines[2][256] = {}; // the size of a status text
};
