// The four-seat table's commands: Put Away (the trick to its winner, or the game's end), New
// Deal (only as the director and the series' limits allow it, or the remote seat's "seen"),
// the last-trick window and the players' boxes, the replay of a game with the same cards, the
// menu items by the table's state and a settings change shown at the table. The commands work
// on the table they are given; what they may do is the flow's and the director's to say.
#pragma once

#include <windows.h>

#include "games/common/TablePhase.h"
#include "platform/GameKind.h"

class FourSeatController;
class FourSeatTableFlow;
class Settings;

// What the commands read of the table they work on and what they have the table do.
class CommandTable {
  public:
    // The table window (null before the table has one) and the table's state.
    virtual HWND CommandWindow() const = 0;
    virtual TablePhase CommandPhase() const = 0;
    virtual const Settings* CommandSettings() const = 0;
    virtual int CommandRoom() = 0;
    virtual GameKind CommandGameCode() = 0;
    // The foyer or the way out is shown instead of the table.
    virtual bool RoomSceneShown() const = 0;
    // The table is played over the network or run by the director.
    virtual bool PlayedElsewhere() = 0;
    // The four-seat game (null at a table without one) and the flow of its deals.
    virtual FourSeatController* CommandGame() const = 0;
    virtual FourSeatTableFlow& CommandFlow() = 0;
    // The table has a game and its flow says the game is decided.
    virtual bool CommandGameOver() = 0;
    // The trick: put away at the table, and whether a complete one waits for Put Away; the
    // wait begun (with its automatic continue armed).
    virtual void PutAwayTableTrick() = 0;
    virtual bool PutAwayWaits() const = 0;
    virtual void WaitForPutAway() = 0;
    // The speech boxes drawn over the table taken away (their places drawn again).
    virtual void ClearWordBoxes() = 0;
    virtual void EnterPhase(TablePhase phase, int flag) = 0;
    virtual void MoveComputerSeats() = 0;
    // A player's information box (elements 4 to 7).
    virtual void ShowSeatBox(int element) = 0;
    // A bill that left the player broke: the table leaves for the cemetery (answers whether).
    virtual bool LeaveAfterBrokeBill() = 0;
    virtual void RemindNotes() = 0;
    // The series' end: the list finished and the table left.
    virtual void FinishSeriesList() = 0;
    virtual void LeaveCommandTable() = 0;
    virtual void CommandPlayArea(RECT* rect) = 0;
    // The same game again: the controls hidden and the table reset for the same cards.
    virtual void HideTableControls(int flag) = 0;
    virtual void ResetTableForReplay() = 0;
    // A settings change shown: the backdrop chosen again, the seats resorted, or the whole
    // table drawn again.
    virtual void ChooseBackdrop() = 0;
    virtual void RefreshSeatsShown() = 0;
    virtual void InvalidateWhole() = 0;

  protected:
    ~CommandTable() = default;
};

class TableCommands {
  public:
    explicit TableCommands(CommandTable& table) : table(table) {}
    TableCommands(const TableCommands&) = delete;
    TableCommands& operator=(const TableCommands&) = delete;

    // A table button or menu command of the common table; others are left alone.
    void Do(int command);
    // Put Away: the closed trick's places are emptied (the flow closed it with its last card);
    // answers whether the game's type changed with that trick.
    bool PutAwayTrick();
    // The complete trick waits for Put Away (only while the game goes on).
    void AwaitPutAway();
    // The same game again with the same cards; ask: the person confirms first.
    void Replay(int ask);
    // The menu items by the table's state, then the series' items.
    void UpdateMenus();
    // The items of the series' commands and windows (Game and Windows menus).
    void EnableSeriesItems(HMENU menu);
    // A settings change: the suit radios from firstSuitItem named anew, the scene movies
    // stopped, the backdrop chosen again, the seats resorted or the whole table redrawn.
    void ApplySettings(int firstSuitItem);

  private:
    void PutAway();
    void NewDealPressed();
    void EndSeries();
    void Deal();

    CommandTable& table;
};
