// The four-seat table's mouse and keys: which card of the own hand or which zone of the table a
// point hits, and what a click, a double click, a right click, a key or a command does in the
// table's phase (a card played or chosen, a trick put away, a deal started, a seat's box or the
// last trick opened). It decides no rule: whose card is due and whether the person took the
// trick are the flow's and the controller's answers; a card goes out through the table's
// HumanPlaysCard. The line tables' own keys and zones come first in their overrides.
#pragma once

#include <windows.h>

#include <cstdint>

#include "views/fourseat/win32/TableGestures.h"

class ChosenCard;
class FourSeatTableSink;

class FourSeatInput {
  public:
    // chosen: the chosen card the arrow keys walk from.
    FourSeatInput(FourSeatTableSink& table, ChosenCard& chosen) : table(table), chosen(chosen) {}

    // In play and in the special phase the place of the own card at the point (1 to 12); 0
    // none. (The table's own zones are the common table's to answer first.)
    int HandCardAt(int x, int y) const;
    void HandleClick(int x, int y, bool doubleClick);
    // The own card at the place: chosen (commit 0), or played (commit 1) when it is the
    // person's turn; a full trick the person took is put away first.
    void PlayCardAt(int index, bool commit);
    // A press on an own card that may start a drag (the drag is the window adapter's).
    void DragCard(int x, int y, int index);
    void HandleKey(std::int8_t key);
    void HandleRightClick();
    // A button's or a menu's command; a code below 100 is a key's, mapped first.
    void HandleCommand(int id);
    // The commands of the table's own buttons stand for themselves; other codes for none.
    static int MapKeyToCommand(int code);
    // The table's buttons take the keyboard when clicked and lose it when their phase hides or
    // disables them: the keys go back to the main window, which hands them to the table.
    void KeepKeyboard() const;
    // A table button used as by a click, only when it is shown and enabled.
    bool IsButtonActive(int item) const;
    void PressButton(int item) const;

  private:
    TableGestures Gestures() const;
    // Whether the point lies in the dialogue's box that is up: the choice box while the
    // person names its game, else the bid box.
    bool IsInDialogueBox(POINT point) const;
    // A full trick waits and the person took it: it is put away, and the person leads.
    bool PutAwayOwnTrick() const;
    // The card at the place was refused: it goes back into the hand, no longer chosen.
    void ReturnRefusedCard(int card, int index, bool redraw);

    FourSeatTableSink& table;
    ChosenCard& chosen;
};
