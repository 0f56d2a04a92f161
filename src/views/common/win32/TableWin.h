// What every table window does alike beside its pane: the mouse of the window (a press plays
// or drags a card, a drag shows an inverting outline until the release), the main window
// brought forward for a key, the background drawn inside a clip, the visible controls drawn
// again over the table, the keyboard kept with the table window and the next table after the
// end of a list outside the story. Each table window derives from its pane and from this (or
// from FourPlayerTableWin), answers the few questions the tables answer differently, and calls
// these steps from the pane's operations.
#pragma once

#include <windows.h>

#include <cstdint>
#include <initializer_list>

#include "views/common/win32/TablePane.h"

class TableWin {
  public:
    explicit TableWin(TablePane& pane) : table_(pane) {}
    virtual ~TableWin() = default;
    TableWin(const TableWin&) = delete;
    TableWin& operator=(const TableWin&) = delete;

    // Mouse moves, presses and releases of the table window (messages 512 to 514).
    virtual void HandleMouseEvent(int x, int y, int flag, unsigned message);

    std::uint8_t dragging = 0;
    POINT dragStart = {0, 0};
    POINT dragCurrent = {0, 0};
    std::int16_t dragCard = 0;

  protected:
    // --- what the tables answer differently ---
    // A press on the table outside a drag.
    virtual void ClickTable(int x, int y) = 0;
    // Where card `index` (from 1) of the human's hand lies; empty for no such card.
    virtual RECT HandCardRect(int index) = 0;
    // The trick places together: a card dropped onto them is played.
    virtual RECT TrickArea() = 0;
    // A finished trick still lies on the table, waiting for Put Away (`PutAwayItem`).
    virtual bool TrickWaits() = 0;
    virtual int PutAwayItem() = 0;
    // The card placing of the pane: `dropped` when the card was let go on the trick.
    virtual void PlaceCard(int x, int y, int index, int dropped) = 0;

    // --- the steps the table windows share ---
    // The keys act on the program's main window, which a side window may have taken them from.
    void BringMainWindowForward();
    // The card drag of the play phase; outside it the card is played at once.
    void DragCardInWindow(int x, int y, int index);
    void DrawClippedBackground(const RECT* rect, int clip, TablePhase phase,
                               const int cardCounts[4]);
    // The visible ones of the items drawn again over the table, then the client area valid.
    void RedrawItemsOverTable(std::initializer_list<int> items);
    // The keyboard back to the table window from a button or list (one of listItems, while it
    // is not open) that kept it after a click, or from a window that cannot take it.
    void KeepKeyboardOnTable(std::initializer_list<int> listItems);
    // Outside the story the table closes and the next one opens once the command is done.
    void OpenNextTableOutsideStory();

  private:
    void DrawDragOutline();
    void EndDrag(int x, int y);

    TablePane& table_;
    bool dragOutlineShown_ = false;
};
