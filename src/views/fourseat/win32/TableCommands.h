// The four-seat table's commands: Put Away (the trick to its winner, or the game's end), New
// Deal (only as the director and the series' limits allow it, or the remote seat's "seen"),
// the last-trick window and the players' boxes, the replay of a game with the same cards, the
// menu items by the table's state and a settings change shown at the table. The commands work
// on the table they are given; what they may do is the flow's and the director's to say.
#pragma once

#include <windows.h>

class FourPlayerTablePane;

class TableCommands {
  public:
    explicit TableCommands(FourPlayerTablePane& table) : table(table) {}
    TableCommands(const TableCommands&) = delete;
    TableCommands& operator=(const TableCommands&) = delete;

    // A table button or menu command of the common table; others are left alone.
    void Do(int command);
    // The complete trick goes to its winner; answers whether the game's type changed with it.
    bool CompleteTrick();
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
    void NewDeal();
    void EndSeries();
    void Deal();

    FourPlayerTablePane& table;
};
