// The card table of the four-seat games: the human at the bottom, seat 1 left, seat 2 top,
// seat 3 right, up to twelve cards a hand and a trick of four cards in the middle. It lays out
// the own hand, the opponents' rows and the four trick places, runs the table's phases, draws
// the table by phase, shows every played card with its sound and pause, takes the human's card
// by click, double click and keys, and carries out Begin, Put Away and New Deal. The Schafkopf
// and Doppelkopf tables derive from it and fill its hooks; the rules are the controller's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "ResourceIds.h" // the table's buttons (items of the table window)
#include "games/doppelkopf/FourSeatTableFlow.h"
#include "views/common/win32/TablePane.h"
#include "views/fourseat/win32/ChosenCard.h"
#include "views/fourseat/win32/FourSeatInput.h"
#include "views/fourseat/win32/FourSeatLayout.h"
#include "views/fourseat/win32/FourSeatPainter.h"
#include "views/fourseat/win32/FourSeatTableSink.h"
#include "views/fourseat/win32/IdleSteps.h"
#include "views/fourseat/win32/PhaseSteps.h"
#include "views/fourseat/win32/PlayedCardShow.h"
#include "views/fourseat/win32/RemoteTableLink.h"
#include "views/fourseat/win32/SeatCardRows.h"
#include "views/fourseat/win32/TableCommands.h"
#include "views/fourseat/win32/TablePictures.h"

class CardPlaces;
class DialogueBoxPlaces;
class TableButtons;
class FourSeatController;
class SeatRoleBadge;
class TournamentDirector;

class FourPlayerTablePane : public TablePane, private FourSeatTableSink {
  public:
    // The table window's buttons: a pressed one goes to HandleCommand, a toggled or stepped one
    // to DoCommand.
    TableButtons Buttons() override;

  public:
    // In play a plate that meets a trick place moves clear of it (the small tables).
    void GetElementRect(int element, RECT* rect) override;
    void GetSeatFigureArea(int seat, RECT* rect) override;
    ~FourPlayerTablePane() override;

    // Pane
    void LayoutControls(int computeScale) override;
    void SetSelection(int code) override;
    void Draw(const RECT* rect) override;
    void DrawCard(std::int16_t code, const RECT* rect) override;
    // In play and at the game's end the table's own answer (put away, go on); in the other
    // phases the line's dialogue answers (AnswerRightClick).
    void HandleRightClick() override;
    virtual void AnswerRightClick();
    void HandleClick(int x, int y, int doubleClick) override;
    void HandleKey(std::int8_t key) override;
    void HandleCommand(int id) override;
    void SetPhase(TablePhase phase, int flag) override;
    void UpdateMenus() override;
    // TablePane
    void HideControls(int flag) override;
    int GetSideColumnWidth() override;
    int GetRoom() override;
    int HitTest(int x, int y) override;
    bool IsGameRunning() override;
    void GetPlayArea(RECT* rect) override;
    void GetHandBounds(RECT* rect) override;
    // The bid box and the choice box (the questions with their buttons), Put Away, and the
    // closing picture with the bill.
    void GetReadingPlaces(ReadingPlaces* places) override;
    int GetPlayerCount() override;
    void SetRoom(int room) override;
    GameKind GetGameKind() override;
    void PutAwayTrick() override;
    void ReplayGame(int ask) override;
    void SetPhaseValue(TablePhase phase) override;
    void Idle(std::uint32_t now, int flag) override;
    void LeaveTable() override;
    bool PreparePhase(TablePhase, int, bool*) override { return true; }
    // What the table does once it is in a phase (StartLinePhase): the line's questions of the
    // deal and of the bidding begin (flag 0: a phase entered by the table's own play); a solo
    // game's play draws the line's solo area again; the game's end shows the state message
    // unless the table is remote, the player leaves, or the line's end shows none.
    virtual void StartDealQuestions(int) {}
    virtual void StartBiddingQuestions(int) {}
    // The area drawn again as a solo game's play begins.
    virtual void GetSoloPlayArea(RECT* area) { GetPlayArea(area); }
    virtual bool EndShowsStateMessage() { return true; }
    bool IsOpenSeries() override;
    bool DealCashBooked(std::int64_t* cents) override;
    bool PotSeriesOver() override;
    void SetStakeState(int value) override;
    // The place the player took when the director's series ended: the first place wins the
    // series' pot when the table is left.
    void RecordPlacing(int place) override;

    // Operations this level adds, in slot order.
    virtual void InitGame(GameController* controller, Settings* settings, HWND window,
                          void* document, int cardsPerHand, int phaseFlag, FoyerPane* roomPanel,
                          int resetClock);
    virtual bool SettlePubEvent(TablePhase phase, std::int32_t value);
    int GetVisibleCardWidth(int cardWidth) override;
    void ApplyCardScale(double scale) override;
    void InitTableExtras() override;
    // The trick's cards by seat (0 for none) and its leader; left unset here.
    virtual void GetTrickState(std::uint8_t cards[4], int* leader);
    void GetTrickCardRect(RECT* rect, int seat) override;
    void Announce(int kind) override;
    void ShowGameStart() override;
    void RunComputerMoves() override;
    void DrawBidding() override;
    void DrawBiddingStatus() override;
    void DrawGameInfo(int first, int second) override;
    void DrawSpecialPhase() override;
    void ShowPlayedCard(int seat, int card, int wait, int animate) override;
    virtual void TrickHook(int value);
    void DrawTrickCards() override;
    void DrawOwnHand(const std::uint8_t cards[kMaxHandCards]) override;
    // A control in the bid or the choice box is erased with the box's own colour.
    HBRUSH ControlBackground(HDC dc, HWND control) override;
    // Between deals every seat's plate shows the seat's name.
    int SeatToMove() override;
    void DrawResult(RECT* rect) override;
    void DrawDecorations() override;
    int MapKeyToCommand(int code) override;
    void DoCommand(int command) override;
    void PlayCardAt(int x, int y, int index, int commit) override;
    void DragCard(int x, int y, int index) override;
    int FindSelectedCard() override;
    bool SuppressIdleSounds() override;
    // Whether the card was taken; redraw tells whether the table must show it played.
    bool HumanPlaysCard(int card, bool* redraw, bool secondCopy) override;
    void ResetForReplay() override;

    // A claim of the remaining tricks by the seat (0 the human), judged by the computer player.
    void ClaimRestFor(int seat);
    // A claim heard from another table: the game records it and goes on (the flag is unused).
    void ApplyClaim(int flag, int seat) override;
    bool MayClaimRest() override;       // FourSeatClaim.cpp
    void ClaimRestOfPlayer() override;
    // Giving up in phases 1 to 3: the human confirms unless flag; a computer seat is named
    // ("gives up", or "failed to follow" with messageKind); the early end noted; phase 4.
    void GiveUpGame(int seat, int messageKind, int flag, std::uint8_t& earlyEnd);
    // "^1: I get all rest cards." for the seat, and its claim judged.
    void AnnounceClaim(int seat);
    // The complete trick waits for Put Away (only while the game goes on).
    void AwaitPutAway() override;
    // The timer tick with the game clock: the clock advanced, the four-player tick, and the
    // corner's clock drawn again when it changed (shown: the seconds the corner shows).
    void IdleWithClock(std::uint32_t now, int flag, std::int32_t* shown);
    // A required solo owed at the series' end, which a new deal goes straight to: taken from
    // the line's rounds of the flow, the deal entered and the solo's seat named. Answers the
    // seat; -1 when none is owed.
    int EnterOwedSolo(FourSeatTableFlow& rounds, int flag);
    // The card the computer suggests to the person (0 none): the claim of the rest it makes
    // for the person is told first; no card is a fault of the suggestion, told with a beep.
    // Answers whether there is a card to show.
    bool NoteSuggestedCard(int card, bool claim);
    void PlacePutAwayButton() override;
    void GetBidBoxRect(RECT* rect) override;
    void GetChoiceBoxRect(RECT* rect) override;

    FourSeatController* FourSeat() const;
    // The flow of the table's deals, over its controller: the director's at a table the
    // director runs, else the pane's own. Every card, trick and booking goes through it.
    FourSeatTableFlow& Flow() override;
    // The seat whose card the flow told last among its events from the count on (a computer
    // step's card); -1 when none was played.
    int CardSeatSince(std::size_t eventCount);
    // The director has booked the pairing the table played.
    void ApplyNextGame() override;
    // A four-seat table the director runs: another seat's card and the end of a trick, as the
    // director's table played them, and the player's turn again.
    void ApplyRemoteCard(int seat, int card) override;
    void ApplyRemoteTrickWinner(int seat) override;
    void NoteRemoteTurn() override;
    // Keys for the dialogue's buttons: the item runs (or toggles) when the key is the option
    // record's key character `index` (-1: any key) and the item is shown and enabled; the
    // list steps one row. Each answers whether it acted.
    bool PressButtonByKey(int key, int index, int item);
    bool ToggleButtonByKey(int key, int index, int item);
    bool StepComboByKey(int key, int index, int list, bool up);
    // The key characters both lines' dialogues read at the same places of the key string.
    static constexpr int kKeyYes = 6, kKeyNo = 7, kKeyContinue = 9;
    static constexpr int kKeyFirstSuit = 10; // 10 to 13: Diamonds to Clubs
    static constexpr int kKeyListUp = 15, kKeyListDown = 16;
    // A key character and the item it presses.
    struct KeyedItem {
        int index;
        int item;
    };
    // The first item whose key character the key is, in the order given, is pressed; else
    // Enter presses enterItem (-1: none).
    bool PressKeyedItem(int key, std::initializer_list<KeyedItem> items, int enterItem);
    // A game chosen by the keys: a suit button toggled (firstSuitItem and the three after
    // it), the play item pressed by its key or Enter, the list of games (-1: none) stepped.
    bool ChooseGameByKey(int key, int firstSuitItem, KeyedItem play, int list);
    // A mouse button's answer: the first of the items shown and enabled is pressed.
    bool PressFirstItem(std::initializer_list<int> items);

    std::int16_t cardsPerHand = 8;
    void* document = nullptr;
    RECT ownCardRects[kMaxHandCards] = {};
    RECT ownVisibleRects[kMaxHandCards] = {};
    RECT selectionRect = {0, 0, 0, 0};         // left 0: none
    RECT trickPlaces[4] = {};                  // 0 top, 1 left, 2 bottom, 3 right
    std::uint8_t trickWaiting = 0;
    std::uint8_t cardsScaled = 0;
    std::uint8_t inputEnabled = 1;
    std::uint8_t handsShown = 0;
    SeatRoleBadge* roleBadge = nullptr;
    std::int32_t turnStartTick = 0;

    // ---- Drawing: the parts of the table that draw themselves, and what they draw with ----
    // Draws the card (or 33, the back) from the deck's pictures, without the selection frame.
    void DrawCardFace(int code, const RECT* rect) override;
    SeatCardRows seatRows;
    PlayedCardShow cardShow;
    TablePictures pictures; // the closing picture, the boxes and the game info
    // ---- end of drawing ----

    // ---- Drawing and layout: where everything lies at the table's size, and the table drawn
    // by phase, in classes of their own the table asks ----
    FourSeatLayout layout{*this, ownCardRects, ownVisibleRects, trickPlaces, seatRows};
    FourSeatPainter painter{*this, ownCardRects, ownVisibleRects, seatRows, cardShow};
    // ---- end of drawing and layout ----
    // ---- Input: the chosen card with its frame, and the mouse and keys (what a click, a key or
    // a command does in the phase); the entry points above forward to them ----
    ChosenCard chosenCard{*this};
    FourSeatInput input{*this, chosenCard};
    // Doppelkopf's counters; the Schafkopf table has its own.
    PlayRatingPane* MakeRatingPane() override;
    // ---- end of input ----
    // ---- The table's jobs beside the drawing and the input: the phases (what entering each one
    // shows and starts), the commands (Put Away, New Deal, the boxes, replay, menus), the timer
    // tick and the link to a remote table (the director's card, trick and turn arrive through
    // it, the person's card and game end go out). The line tables call them by their names.
    PhaseSteps phaseSteps{*this};
    TableCommands commands{*this, phaseSteps};
    IdleSteps idleSteps{*this};
    RemoteTableLink remoteLink{*this};
    // ---- end of the jobs ----

  protected:
    bool IsRoomPhase() const { return phase == TablePhase::kRoom || phase == TablePhase::kLeaving; }
    void CopyOwnHand(std::uint8_t cards[kMaxHandCards]);

    // The dialogue before the first card (FourPlayerTableDialog.cpp).
    // A pause of the dialogue: the card delay times factor, through the table's wait.
    void BidWait(int factor);
    // Moves a group so that its anchor's corner lies at (h, v); right: the top-right corner.
    void MoveGroup(const int* items, int count, int anchor, int h, int v, bool right);
    void MoveGroupBottomLeft(const int* items, int count, int anchor, int h, int bottom);
    // Whether a nested wait (a computer seat's pause) runs now.
    bool WaitRunning();
    // Refuses a dialogue button while a computer seat still answers.
    bool RefuseDuringWait();
    // A prompt: the bid box's picture (else the choice box's), the text in the prompt's item.
    void DrawBoxPrompt(bool bidBox, int promptItem, int list, int index);
    // A box's picture with its top-left corner at the box's.
    static void DrawBoxPicture(HBITMAP picture, const RECT& box);
    // The prompts' font: Arial 11, drawn over the box picture.
    void PromptStyle();
    // The player box's text style (Arial 10, drawn over the box's picture) set in the port;
    // answers where the box's first line starts.
    POINT StartPlayerBoxText(const RECT& box);
    // The option record's key characters of the table; null: no key matches.
    virtual const char* KeyCharacters();

    // ---- The jobs' door (FourSeatTableSink): what the table shows, and what the jobs may have
    // it do beyond the table's operations above.
  private:
    FourSeatTableFacts Facts() override;
    // The table's state.
    void StorePhase(TablePhase phase) override;
    void ShowHands(bool shown) override;
    void EnableInput(bool enabled) override;
    void EndTrickWait() override;
    void WaitForPutAway() override;
    void SetCemeteryAfterBill(bool waits) override;
    void SetStatusLine(int line, const char* text) override;
    void KeepSelection(int card) override;
    void FrameChosenCard(const RECT& frame) override;
    void SetContinueStart(std::int32_t tick) override;
    void SetFullSizeFaces(bool fullSize) override;
    void SetSecondSet(std::uint8_t set) override;
    void SetCardsScaled(bool scaled) override;
    void MarkPhaseEntered() override;
    void UseRoomGauges() override;
    void OpenPersonTurn() override;
    // The moves and the phases.
    bool PersonCardLegal(int card) override;
    void EnterCommonPhase(TablePhase phase, int flag) override;
    void StartLinePhase(TablePhase phase, int flag) override;
    // A new game.
    void ResetForGame(void* document, int cardsPerHand, TablePhase startPhase) override;
    void LoadTablePictures() override;
    void FitWindow() override;
    // Drawing.
    void LayCloth(const RECT& picture, const int counts[4]) override;
    void ClearWordBoxes(bool redraw) override;
    void DrawPlatesAndBox() override;
    bool PlayCardClip(int type, int seat) override;
    void RedrawAfterDealClip() override;
    void DrawCornerClock() override;

    // ---- end of the jobs' door

  private:
    FourSeatTableFlow ownFlow;
    bool KeyMatches(int key, int index);
    // The item a key's code stands for (the codes below 100, the suits and the second Continue
    // go through MapKeyToCommand).
    int KeyItem(int item);
};

