// What every card table does for the parts that draw and run it: its phase, its drawing (the
// cloth, the plates, the status bar, the clock), its boxes and notes, its automatic continue
// and its idle sounds. TablePane answers each of these; a game line's table overrides what it
// does its own way, and the jobs of a table reach the table through this and nothing wider.
#pragma once

#include <windows.h>

#include <cstdint>

#include "games/common/TablePhase.h"

class FoyerPane;
class GameController;
class Settings;
class TableGauges;

class CommonTable {
  public:
    // ---- The phase and the moves ----
    // The phase entered, with the common table's part of entering it.
    virtual void SetPhase(TablePhase phase, int flag) = 0;
    virtual void PutAwayTrick() = 0;
    virtual void LeaveTable() = 0;
    // The end of a list, as the game line closes it.
    virtual void FinishScoreList() = 0;
    // The game's stake state (the place the player took when a series ends).
    virtual void SetStakeState(int value) = 0;
    // The zone at a point (the corner, a taken tricks' stack, a seat's area); 0 none.
    virtual int HitTest(int x, int y) = 0;

    // ---- A new game ----
    virtual void InitTable(GameController* controller, Settings* settings, HWND window,
                           FoyerPane* roomPanel) = 0;
    virtual void UpdateTitle() = 0;
    virtual void HideControls(int flag) = 0;

    // ---- Windows, boxes and notes ----
    virtual void ShowPlayerBox(int element) = 0;
    virtual void HidePlayerBox() = 0;
    virtual void RemindUpgradeNotes() = 0;
    virtual void SelectRoomBackdrop() = 0;
    virtual void RefreshSeats() = 0;
    virtual void InvalidateTable(int whole) = 0;

    // ---- The automatic continue, the idle sounds and the clock ----
    virtual void DisarmAutoContinue() = 0;
    // The timer's step of an automatic continue (see TablePane::AutoContinueDue).
    virtual bool AutoContinueDue(std::int32_t tick, std::int32_t limit, bool mayFire) = 0;
    virtual void PlayIdleSounds(std::int32_t now, std::int32_t interval, int seats) = 0;
    // The table left when the gauges ran out and the starved player has seen the cemetery.
    virtual bool LeaveWhenStarved(const TableGauges* gauges) = 0;
    // The corner's clock drawn again when it changed.
    virtual void RedrawPlayerClock(std::int32_t clock, std::int32_t* shown) = 0;

    // ---- Drawing ----
    virtual void Draw(const RECT* rect) = 0;
    // The cloth under a rectangle.
    virtual void DrawClothUnder(const RECT* rect) = 0;
    // A plate (elements 0 to 3: the taken tricks' stacks), the words on a plate (elements 32
    // to 39), the mark of the seat to move, a figure's place.
    virtual void DrawNamePlate(int element, RECT* rect) = 0;
    virtual void DrawNamePlateText(int element, const char* text, bool record) = 0;
    virtual void MarkSeatToMove() = 0;
    virtual void GetElementRect(int element, RECT* rect) = 0;
    // The dealer's clip (answers whether it played).
    virtual bool PlayPhaseAnimations(int dealer) = 0;
    // The status bar: its frame, its texts, the small text style, the bar's place, the side
    // column's width and the texts' inset from the bar's bottom.
    virtual void DrawStatusBarFrame() = 0;
    virtual void DrawStatusBar() = 0;
    virtual void UseSmallTextStyle() = 0;
    virtual void GetStatusBarRect(RECT* rect) = 0;
    virtual int GetSideColumnWidth() = 0;
    virtual int GetStatusTextInset() = 0;
    // A picture centred at the bottom; the table above the own hand.
    virtual void CentreAtBottom(HBITMAP picture, RECT* rect) = 0;
    virtual void GetPlayArea(RECT* rect) = 0;
    // What follows a drawing of the table.
    virtual void AfterDraw() = 0;

  protected:
    ~CommonTable() = default;
};
