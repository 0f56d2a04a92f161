// The four-seat table's commands: Put Away (the trick to its winner, or the game's end), New
// Deal (only as the director and the series' limits allow it, or the remote seat's "seen"),
// the last-trick window and the players' boxes, the replay of a game with the same cards, the
// menu items by the table's state and a settings change shown at the table. The commands work
// on the table they are given; what they may do is the flow's and the director's to say.
#pragma once

#include <windows.h>

class FourSeatTableSink;
class PhaseSteps;

class TableCommands {
  public:
    // phases: the table's phase steps (a bill that left the player broke leads New Deal to the
    // cemetery).
    TableCommands(FourSeatTableSink& table, PhaseSteps& phases) : table(table), phases(phases) {}
    TableCommands(const TableCommands&) = delete;
    TableCommands& operator=(const TableCommands&) = delete;

    // A table button or menu command of the common table; others are left alone.
    void DoCommand(int command);
    // Put Away: the closed trick's places are emptied (the flow closed it with its last card);
    // answers whether the game's type changed with that trick.
    bool PutAwayTrick();
    // The complete trick waits for Put Away (only while the game goes on).
    void AwaitPutAway();
    // The same game again with the same cards; ask: the person confirms first.
    void ReplayGame(int ask);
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

    FourSeatTableSink& table;
    PhaseSteps& phases;
};
