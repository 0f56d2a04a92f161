// The one door of the four-seat table's jobs (the layout, the painter, the phase steps, the
// mouse and keys, the commands, the tick, the chosen card and the remote link): what the table
// shows, as a snapshot of facts, and what the jobs may have it do: the moves that go to the
// flow, the table's state they set, the parts of the table they have drawn and where those
// parts lie.
// The common table's operations come with CommonTable, which the table answers as every table
// does; the operations here carry the four-seat table's own names and it answers them itself.
#pragma once

#include <windows.h>

#include <cstdint>

#include "games/common/TablePhase.h"
#include "views/common/win32/CommonTable.h"
#include "views/fourseat/win32/FourSeatTableFacts.h"

class FourSeatTableFlow;
class TableButtons;

class FourSeatTableSink : public virtual CommonTable {
  public:
    // What the table shows now.
    virtual FourSeatTableFacts Facts() = 0;
    // The flow of the table's deals (the director's at a table the director runs): every
    // card, trick and booking goes through it.
    virtual FourSeatTableFlow& Flow() = 0;

    // ---- Moves and the line's steps ----
    // Whether the line's rules take the person's card now (asked before it leaves the hand),
    // and the person's card handed to the line (whether it was taken; redraw: show it played).
    virtual bool PersonCardLegal(int card) = 0;
    virtual bool HumanPlaysCard(int card, bool* redraw, bool secondCopy) = 0;
    virtual void RunComputerMoves() = 0;
    // The complete trick waits for Put Away (only while the game goes on).
    virtual void AwaitPutAway() = 0;
    // The line's preparing of a phase (false refuses it; broke: the booking took the last of
    // the player's money) and starting of it; the phase stored with the common table's part
    // of entering it.
    virtual bool PreparePhase(TablePhase phase, int flag, bool* broke) = 0;
    virtual void StartLinePhase(TablePhase phase, int flag) = 0;
    virtual void EnterCommonPhase(TablePhase phase, int flag) = 0;
    virtual void ResetForReplay() = 0;
    // The line table's steps of a card at a place (chosen or played), of a press for a drag,
    // of a command (DoCommand), of one of the pane's (HandleCommand), and the command a key's
    // code stands for; the place of the chosen card as the line finds it.
    virtual void PlayCardAt(int x, int y, int index, int commit) = 0;
    virtual void DragCard(int x, int y, int index) = 0;
    virtual void DoCommand(int command) = 0;
    virtual void HandleCommand(int id) = 0;
    virtual int MapKeyToCommand(int code) = 0;
    virtual int FindSelectedCard() = 0;
    // The table window's buttons.
    virtual TableButtons Buttons() = 0;

    // ---- The table's state ----
    virtual void StorePhase(TablePhase phase) = 0;
    virtual void ShowHands(bool shown) = 0;
    virtual void EnableInput(bool enabled) = 0;
    virtual void EndTrickWait() = 0;
    // A complete trick waits for Put Away, with its automatic continue armed.
    virtual void WaitForPutAway() = 0;
    virtual void SetCemeteryAfterBill(bool waits) = 0;
    virtual void SetStatusLine(int line, const char* text) = 0;
    // The chosen card: chosen as the line chooses one (the frame drawn anew), kept without
    // drawing (-1: none); the rectangle of its frame.
    virtual void SetSelection(int card) = 0;
    virtual void KeepSelection(int card) = 0;
    virtual void FrameChosenCard(const RECT& frame) = 0;
    virtual void SetContinueStart(std::int32_t tick) = 0;
    virtual void SetFullSizeFaces(bool fullSize) = 0;
    virtual void SetSecondSet(std::uint8_t set) = 0;
    // The cards drawn scaled above their size (the small table's scale was applied).
    virtual void SetCardsScaled(bool scaled) = 0;
    // The room scenes' own phase entered once; the foyer's gauges shown by the table.
    virtual void MarkPhaseEntered() = 0;
    virtual void UseRoomGauges() = 0;
    // The person's turn begins: its start tick noted and the marker shown.
    virtual void OpenPersonTurn() = 0;

    // ---- A new game ----
    // The table's state reset for the game (the hand's size, the seats' badge, the trick, the
    // selection, no wait, no cemetery) with the start phase stored.
    virtual void ResetForGame(void* document, int cardsPerHand, TablePhase startPhase) = 0;
    virtual void InitTableExtras() = 0;
    virtual void LoadTablePictures() = 0;
    // The window sized to the table's bounds.
    virtual void FitWindow() = 0;
    virtual void LayoutControls(int computeScale) = 0;
    virtual void PlacePutAwayButton() = 0;

    // ---- The tick ----
    // The idle sounds are kept quiet now (the line's choice).
    virtual bool SuppressIdleSounds() = 0;

    // ---- Drawing ----
    // The phase's cloth drawn over a picture's bounds, which covers the speech boxes (they are
    // forgotten); the speech boxes taken off (redraw: their places drawn again).
    virtual void LayCloth(const RECT& picture, const int counts[4]) = 0;
    virtual void ClearWordBoxes(bool redraw) = 0;
    // The seats' plates with the player's box when it is shown.
    virtual void DrawPlatesAndBox() = 0;
    // A played card's clip in the room's scene (answers whether it played); what the dealer's
    // clip covered drawn again.
    virtual bool PlayCardClip(int type, int seat) = 0;
    virtual void RedrawAfterDealClip() = 0;
    // The corner's game clock.
    virtual void DrawCornerClock() = 0;
    // The line's parts of the table (its hooks): the decorations, the own hand, the bidding's
    // status and the bidding, the game's info, the trick's cards and a played card, the game's
    // start, the result (closing: where its picture lies) and the special phase.
    virtual void DrawDecorations() = 0;
    virtual void DrawOwnHand(const std::uint8_t* cards) = 0;
    virtual void DrawBiddingStatus() = 0;
    virtual void DrawBidding() = 0;
    virtual void DrawGameInfo(int first, int second) = 0;
    virtual void DrawTrickCards() = 0;
    virtual void ShowPlayedCard(int seat, int card, int wait, int animate) = 0;
    virtual void ShowGameStart() = 0;
    virtual void DrawResult(RECT* closing) = 0;
    virtual void DrawSpecialPhase() = 0;
    // Where the line lays the bid box, the choice box and a seat's trick place, and how much
    // of a card of the width a hand's card leaves visible.
    virtual void GetBidBoxRect(RECT* rect) = 0;
    virtual void GetChoiceBoxRect(RECT* rect) = 0;
    virtual void GetTrickCardRect(RECT* rect, int seat) = 0;
    virtual int GetVisibleCardWidth(int cardWidth) = 0;
    // The line's own sizes for the cards' scale at the table's size (its hook).
    virtual void ApplyCardScale(double scale) = 0;
    // A card drawn as the table draws it (with the frame when chosen; below 1 the cloth under
    // it), and its face without the frame.
    virtual void DrawCard(std::int16_t code, const RECT* rect) = 0;
    virtual void DrawCardFace(int code, const RECT* rect) = 0;

  protected:
    ~FourSeatTableSink() = default;
};
