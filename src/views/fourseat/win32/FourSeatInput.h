// The four-seat table's mouse and keys: which card of the own hand or which zone of the table a
// point hits, and what a click, a double click, a right click, a key or a command does in the
// table's phase (a card played or chosen, a trick put away, a deal started, a seat's box or the
// last trick opened). It decides no rule: whose card is due and whether the person took the
// trick are the flow's and the controller's answers; a card goes out through the table's
// HumanPlaysCard. The line tables' own keys and zones come first in their overrides.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>

#include "games/common/TablePhase.h"
#include "views/fourseat/win32/HandPicker.h"
#include "views/fourseat/win32/TableGestures.h"

class FourSeatTableFlow;
class GameController;
class Settings;
class TableButtons;

// What the mouse and the keys read of the table they serve and what they have the table do.
class InputTable {
  public:
    virtual TablePhase InputPhase() const = 0;
    virtual const Settings* InputSettings() const = 0;
    virtual HWND HandWindow() const = 0;
    virtual GameController* InputController() const = 0;
    virtual FourSeatTableFlow& InputFlow() = 0;
    // The person may play a card now; a complete trick waits for Put Away.
    virtual bool InputEnabled() const = 0;
    virtual bool TrickWaitsForPutAway() const = 0;
    // The table's own zones at the point (the common table's, 0 none), and every zone with
    // the own cards' places as the line's table answers it.
    virtual int TableZoneAt(int x, int y) = 0;
    virtual int HitAt(int x, int y) = 0;
    // The own hand: its size, its cards and where they lie (kMaxHandCards places).
    virtual int OwnHandSize() const = 0;
    virtual void CopyInputHand(std::uint8_t cards[kMaxHandCards]) = 0;
    virtual std::span<const RECT, kMaxHandCards> OwnCardPlaces() const = 0;
    // The foyer or the way out is shown instead of the table: it takes the mouse and keys.
    virtual bool InputRoomScene() const = 0;
    virtual void RoomClick(int x, int y, int doubleClick) = 0;
    virtual void RoomKey(std::int8_t key) = 0;
    virtual void RoomCommand(int id) = 0;
    virtual void HideSeatBox() = 0;
    // The line table's steps of a card at a place: chosen or played, or pressed for a drag.
    virtual void PlayCardPlace(int x, int y, int index, int commit) = 0;
    virtual void StartDrag(int x, int y, int index) = 0;
    // A command of the line's table (DoCommand), one of the pane (HandleCommand), and the
    // command a key's code stands for.
    virtual void RunCommand(int command) = 0;
    virtual void HandleTableCommand(int id) = 0;
    virtual int KeyCommand(int code) = 0;
    // The chosen card: chosen, drawn, its place in the hand, the next or previous one chosen,
    // its frame, and no card chosen.
    virtual void SelectCard(int card) = 0;
    virtual void DrawHandCard(int card, const RECT* rect) = 0;
    virtual int ChosenPlace() = 0;
    virtual int NextChoice(int jump) = 0;
    virtual int PreviousChoice(int jump) = 0;
    virtual RECT& SelectionFrame() = 0;
    virtual void DropChoice() = 0;
    // The own cards are drawn full size; a card's face drawn without the frame.
    virtual bool DrawsFullSize() const = 0;
    virtual void DrawOwnFace(int code, const RECT* rect) = 0;
    // Whether the line's rules take the person's card now (asked before it leaves the hand).
    virtual bool PersonCardLegal(int card) = 0;
    // The person's card handed to the line (whether it was taken; redraw: show it played).
    virtual bool TakePersonCard(int card, bool* redraw, bool secondCopy) = 0;
    virtual void PersonTrickPlace(RECT* rect, int seat) = 0;
    // Where the dialogue's boxes lie.
    virtual void ChoiceBoxPlace(RECT* rect) = 0;
    virtual void BidBoxPlace(RECT* rect) = 0;
    virtual TableButtons InputButtons() = 0;

  protected:
    ~InputTable() = default;
};

class FourSeatInput {
  public:
    explicit FourSeatInput(InputTable& table) : table(table) {}

    // The table's zones (TablePane), then in play the place of the own card at the point
    // (1 to 12); 0 none.
    int HitTest(int x, int y) const;
    void Click(int x, int y, bool doubleClick);
    // The own card at the place: chosen (commit 0), or played (commit 1) when it is the
    // person's turn; a full trick the person took is put away first.
    void PlayCardAt(int index, bool commit);
    // A press on an own card that may start a drag (the drag is the window adapter's).
    void DragCard(int x, int y, int index);
    void Key(std::int8_t key);
    void RightClick();
    // A button's or a menu's command; a code below 100 is a key's, mapped first.
    void Command(int id);
    // The commands of the table's own buttons stand for themselves; other codes for none.
    static int CommandForCode(int code);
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

    InputTable& table;
};
