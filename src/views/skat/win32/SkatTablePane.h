// The Skat table: the human at seat 0 against seats 1 and 2. The pane owns the table's phase,
// the controls beside the own hand (the auction buttons and the bid list, the skat and
// declaration controls, the trick and game buttons), the commands and the end of a list of
// games; it moves the deal through a table flow and draws the deal as the human's seat sees it
// (the table's own flow, or the director's at a table the director runs). The drawing is in
// SkatTableDraw.cpp and SkatTableLayout.cpp, which hand their jobs to the table's parts beside
// them (the geometry, the controls' placement, the hand row, the game line and count, the
// player box, the first trick's plates, the result panel, the menu items); the window adapter
// (SkatTableWin) adds what touches the window system.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "ResourceIds.h"
#include "games/skat/SkatAuction.h"
#include "games/skat/SkatTableFlow.h"
#include "views/common/SkatGameNames.h"
#include "views/common/win32/TablePane.h"
#include "views/skat/win32/SkatDealDoor.h"
#include "views/skat/win32/SkatFirstTrickPlates.h"
#include "views/skat/win32/SkatGameLine.h"
#include "views/skat/win32/SkatHandRow.h"
#include "views/skat/win32/SkatResultPanel.h"

class SeatRoleBadge;
class SkatTableGeometry;
class SkatController;

// The table's controls (items of dialog 1406).
inline constexpr int kSkatContinue = 201;
inline constexpr int kSkatRaise = 202;
inline constexpr int kSkatPass = 203;
inline constexpr int kSkatBidList = 204;
inline constexpr int kSkatPutAway = 205;
inline constexpr int kSkatPlay = 206;
inline constexpr int kSkatHandBox = 207;
inline constexpr int kSkatOuvertBox = 208;
inline constexpr int kSkatSchneiderBox = 209;
inline constexpr int kSkatSchwarzBox = 210;
inline constexpr int kSkatGameList = 211;
inline constexpr int kSkatTakeSkat = 212;
inline constexpr int kSkatHandButton = 213;
inline constexpr int kSkatHold = 214;
inline constexpr int kSkatDeclareHand = 215;
inline constexpr int kSkatControlRectCount = 216; // items 1 to 215 by id

inline constexpr int kSkatSpeechTextCount = 5; // "I bid:", "I hear:", "I pass!", "I have it!", "Bid value: "
inline constexpr int kSkatTextSize = 256;

class SkatTablePane : public TablePane {
  public:
    ~SkatTablePane() override;

    // --- Pane ---
    void LayoutControls(int flag) override; // SkatTableLayout.cpp
    void GetBounds(RECT* bounds) override;
    void SetSelection(int card) override;                     // SkatTableDraw.cpp
    void Draw(const RECT* rect) override;                     // SkatTableDraw.cpp
    void DrawCard(std::int16_t card, const RECT* rect) override; // SkatTableDraw.cpp
    void HandleRightClick() override;                         // SkatTableInput.cpp
    void HandleMiddleClick() override;                        // SkatTableInput.cpp
    void HandleClick(int x, int y, int doubleClick) override; // SkatTableInput.cpp
    void HandleKey(std::int8_t key) override;                 // SkatTableInput.cpp
    void HandleCommand(int id) override;
    void ApplyClaim(int flag, int seat) override; // the play (later)
    bool MayClaimRest() override;      // SkatTableClaim.cpp: the declarer of a game in play
    void ClaimRestOfPlayer() override;
    void GiveUp(int a, int b, int c) override;    // the play (later)
    void SetPhase(TablePhase phase, int flag) override;
    void UpdateMenus() override; // table input (later)
    void ApplySettings() override;

    // --- TablePane ---
    GameKind GetGameCode() override;
    GameKind GetGameKind() override;
    int GetPlayerCount() override; // 3
    bool SortsHandsByRank() override { return sortFlag != 0; }
    // A seat's row from the deal shown, laid as the table lays it; the last trick of the
    // director's deal at a table the director runs (SkatTableDraw.cpp).
    bool ShownSeatRow(int seat, std::uint8_t* row) override;
    bool ShownLastTrick(std::int16_t* cards, int* leader, int* winner) override;
    bool ShownLastGame(int* declarer, bool* won, int* points) override;
    bool DealCashBooked(std::int64_t* cents) override;
    void HideControls(int flag) override;
    void DrawStatusBar() override;
    void DrawStatusBarFrame() override; // SkatTableDraw.cpp
    int GetSideColumnWidth() override;
    void DrawPlayerBox(RECT* rect) override; // SkatTableDraw.cpp
    int SeatToMove() override;               // SkatTableDraw.cpp
    int GetRoom() override;
    void GetElementRect(int element, RECT* rect) override; // SkatTableLayout.cpp
    int HitTest(int x, int y) override; // SkatTableInput.cpp
    std::uint32_t GetKindCode() override; // 'skat'
    bool IsGameRunning() override;
    // At the director's table a file holds the deal, not the moves made in it since: from the
    // first bid to the game's booking the game cannot be saved.
    const char* UnsavableMomentText() override; // SkatTableRemote.cpp
    void GetPlayArea(RECT* rect) override;
    void SetRoom(int room) override;
    void FinishScoreList() override;
    // The base's trick, hint, seat-refresh, replay and Contra slots under the Skat names.
    void PutAwayTrick() override { CompleteTrick(); }
    void Suggest() override; // the play (later)
    void RefreshSeats() override { ToggleSorting(0); }
    void ReplayGame(int ask) override; // the play (later)
    void ContraCommand() override { AskContra(); }
    void DrawGauges() override; // SkatTableDraw.cpp
    void Idle(std::uint32_t now, int flag) override; // SkatTableInput.cpp
    void LeaveTable() override;                      // the play (later)
    bool IsOpenSeries() override; // stakes per point: the controller's series has no end
    bool PotSeriesOver() override;

    // --- operations of the Skat table, in slot order ---
    virtual void CompleteTrick(); // the play (later)
    virtual void ToggleSorting(int toggle);
    virtual void AskContra(); // the play (later)
    virtual bool UsesGameCountEnd();
    void RecordPlacing(int placing) override;
    virtual void InitGame(SkatController* controller, Settings* settings, HWND window,
                          void* document, int keep, FoyerPane* roomPanel, int clearClock);
    virtual void FillBidList();
    // Layout helpers (SkatTableLayout.cpp).
    virtual double GetCardScale();
    virtual int GetCardOverlap();
    virtual int GetHandRowInset();
    virtual void LayoutHandFullSize();
    virtual void FillGameList();
    virtual void ResetForDeal(); // the auction (later)
    virtual void DrawBidSpeech(int seat, const char* text); // the auction (later)
    virtual void ClearSkatMarks(int redraw);
    virtual void ShowDeclaration(int word);
    virtual int ReadDeclaration();
    virtual void ShowTrick(int live); // SkatTableDraw.cpp
    void DrawTrickAsItLies();         // the trick's cards shown so far, without their turns
    virtual void DrawBackground(int flag);       // SkatTableDraw.cpp
    void OfferAnnouncements();                   // the boxes a chosen game may announce
    bool ShowsSeatPlates() const;                // the plates carry the names in this phase
    void CoverClothUnderStatusBar(const RECT& picture); // no table oval under the bar
    void RedrawOwnHand();                        // the own row closed up and drawn again
    // The own hand's row as the table draws it: what every click, key and mark reads.
    void ShownHandRow(std::uint8_t* row);
    virtual void DrawOpponentHand(int seat);     // SkatTableDraw.cpp
    virtual void DrawOpponentHands();            // SkatTableDraw.cpp
    virtual void ReapplySorting() { ToggleSorting(0); }
    // Dragging a card of the hand (the window adapter shows it; the pane places nothing).
    virtual void DragCard(int x, int y, int index);

    // --- window adapter's hooks into the play (the play builds them) ---
    // Selects, marks (phase 2) or plays (phase 3) the card at hand place `place` (1 to 10; 11
    // and 12 the skat places); `commit` when the card was dropped on the trick.
    virtual void PlayCardAt(int x, int y, int place, int commit);

    // --- helpers of the controls (SkatTablePane.cpp) ---
    // The check boxes' linkage after box `id` changed to `checked` (both the window procedure
    // and HandleCommand apply it).
    void ApplyCheckBoxLinkage(int id, bool checked);
    // The Null games the declarer may not choose now leave the game list (the entries of the
    // full list).
    void RemoveExcludedNullGames();
    void MarkSkatCard(int card, const RECT* rect);
    // The dialog items of the table window (none in headless tests: each does nothing).
    HWND Item(int id);
    void ShowItem(int id, bool show);
    void EnableItem(int id, bool enable);
    void CheckItem(int id, bool checked);
    bool IsItemChecked(int id);

    // --- drawing (SkatTableDraw.cpp, SkatTableResult.cpp) ---
    void DrawOwnHand(const std::uint8_t* cards);
    void DrawGameInfo(int x, int y);
    void DrawResult(); // the closing picture and the result panel (SkatResultPanel) over it
    RECT ClosingPlace(); // where the closing picture with the bill stands
    // The auction's and the declaration's controls, Put Away, "What do you play?" and the bill.
    void GetReadingPlaces(ReadingPlaces* places) override;
    void GetSeatFigureArea(int seat, RECT* rect) override; // SkatTableLayout.cpp
    void DrawUnderItem(HDC dc, const RECT& tableRect, POINT origin) override;
    void DrawGameCount();
    void DrawSkatArea();
    void DrawDeclarationCaption();
    RECT DeclarationListPlace(); // the game list's place, which the caption stands over
    void DrawSortMarker();
    void DrawLastGameNote();
    void DrawBadgeAtTrick();
    void GetSkatArea(RECT* rect);
    void GetTrickCardRect(int seat, RECT* rect);
    int GameNameIndex();
    // The seat's figure movies running on this table (0 none).
    int GetSeatMovieState(int seat);
    void LayoutOpponentHands();

    // --- drawing: the steps of the layout and the drawing (SkatTableLayout.cpp,
    // SkatTableDraw.cpp, SkatTableResult.cpp) ---
    // The table's places by size and phase, measured from the pane as it stands now.
    SkatTableGeometry Geometry();
    void MoveControlsBeside(const RECT& bounds);
    void RecordControlRects();
    void ShowComputerCard(int seat, int card, const RECT& place, bool led, bool& movies,
                          bool& movieFailed, int delay);
    void PlayCardSoundOnce(int seat);
    int SeatBalance(int seat);
    // record: the plates' boxes are noted as words of the moment (the first writing).
    void WriteFirstTrickPlates(bool record = true);
    // A seat's plate drawn again (a figure's movie played over it): its name, or in the first
    // trick the announcement it carries.
    void RestoreSeatPlate(int seat);
    // Besides a word of the moment, the first trick's game or "Contra" on the seat's plate.
    bool PlateCarriesWord(int seat) override;
    // The first trick's announcements on the plates.
    SkatFirstTrickPlates plates{[this](int element, const char* text, bool record) {
        DrawNamePlateText(element, text, record);
    }};
    // A network table waits for the others: the result panel shows only "Please wait!".
    std::uint8_t controlsLocked = 0;
    // The last game of a pairing has been reached (set by the series' end check).
    std::uint8_t lastGameNote = 0;
    SkatGameLine gameLine; // the game line on the status bar
    SkatHandRow handRow;   // the own hand's strips as drawn, and its sort markers
    // --- end of drawing ---


    // --- auction (SkatTableAuction.cpp) ---
    // The table's part of the auction after the human's action (0 pass, 1 hold, a bid of 18
    // or more, 2 the start); answers GetAuctionOutcome.
    int AuctionStep(int action);
    // The winning seat, -1 when all passed, -2 while the auction is open.
    int GetAuctionOutcome();
    void SpeakComputerSteps();
    void SpeakStep(SkatComputerStep step, int seat, int listener, std::size_t from);
    void SpeakDuelMove(const SkatAuctionMove& move, bool passSpoken);
    void ShowBidControls();
    void ShowAnswerControls();
    void LockAuctionControls(int lock);
    void UpdateAuctionLock();
    void UnlockForHumansTurn();
    void ShowControlsForTurn();
    void SayBid(int value, int seat);
    void SayPass(int seat, int sound = 1517);
    void SayHold(int seat, bool withSound = true);
    void PlayBidSound(int value, int seat);
    void WriteSeatPlate(int seat, const char* text);
    // The word on the seat's plate as the auction stands ("" while it has said nothing).
    void AuctionWord(int seat, char* word, std::size_t size);
    void DrawAuction();
    void DrawBidValue();
    // A remote seat's bid move (a bid, a hold or a pass by its code) and the auction's end
    // with the declaration it brought.
    void ApplyRemoteBid(const SkatMove& move) override;
    void RemoteBid(int seat, int value);
    void RemoteBidderPass(int seat);
    void RemoteListenerPass(int seat);
    void RemoteHold(int seat);
    // A pass of another seat has been told in this deal's auction (rearhand has entered).
    std::uint8_t passTold = 0;
    void ApplyRemoteDeclarer(int word, int firstSkatCard, int secondSkatCard,
                             int declarer) override;
    // Helpers of the auction.
    int HumansBidCode(int action);
    void HumanMove(int action);
    bool Enabled(int id);
    void SelectCurrentBid();
    void PlayMissedBidSound();
    // The table's own flow over its controller, made when first asked for: the deal of a
    // table that runs it here or hears it over the network. A table the director runs holds
    // none: its deal is the director's flow, which the table shows (Shown).
    SkatTableFlow& Flow();
    const SkatTableFlow* OwnFlow() const { return ownFlow.get(); }
    // The flow the table shows, from the human's seat: the director's at a table the director
    // runs for the local player (the auction and whose move it is are the director's there),
    // else the table's own (a flow with no deal while it has none).
    SkatSeatView Shown();
    bool ShowsDirectorsFlow();
    // The door to the deal the table shows: the director's flow's at a table the director
    // runs for the local player, else the table's own. Every step where the two differ goes
    // through it.
    SkatDealDoor& Deal();
    SkatOwnDealDoor ownDoor{*this};
    SkatDirectorsDealDoor directorsDoor{*this};
    // The human's seat in the flow the table shows.
    int OwnSeat() { return Shown().ToSeat(0); }
    // Whether the flow the table shows takes the human's move now.
    bool ShownAllows(const SkatMove& move) { return Shown().Flow().IsLegal(move); }
    // Whether the seat is out of the auction, or is rearhand still waiting to enter.
    bool Passed(int seat) { return Shown().HasPassed(seat); }
    bool Waiting(int seat) { return Shown().IsWaiting(seat); }
    std::unique_ptr<SkatTableFlow> ownFlow;
    // The phase before the last SetPhase (a replay of a finished game takes back its booking).
    TablePhase previousPhase = TablePhase::kNoGame;
    // --- end of auction ---

    SkatController* Skat();

    // --- input (SkatTableInput.cpp) ---
    // The character as the table keys read it in this phase: the canonical key of the first
    // table key that equals it and is taken now (the arrows as codes 28 to 31), else itself.
    int MapTableKey(int key);
    // A control is active while it is visible and enabled; pressing it runs its command.
    bool IsActive(int id);
    bool PressIfActive(int id);
    void BiddingKey(int key);     // phase 1
    void DeclarationKey(int key); // phase 2
    void PlayKey(int key);        // phase 3, and phase 2's other keys
    // Enter on the selected card: marked for the skat (phase 2) or played (phase 3).
    void CommitSelectedCard();
    // The keyboard's selection moved to hand place 1 to 10 or skat place 11, 12: shown, never
    // played.
    void ShowSelectionAt(int place);
    // The room panel's clock and the player clock as last drawn.
    std::int32_t shownClockSeconds = -1;

    // --- the phases' own steps and the commands of the auction and the play ---
    void EnterAuction(int keep);  // phase 1 (SkatTableAuction.cpp)
    void AuctionCommand(int id);  // 202, 203, 204, 214
    // The winner of the auction takes the skat (212) or plays by hand (213).
    void TakeGameCommand(bool hand);
    void EnterPlay(int keep);     // phase 3 (SkatTablePlay.cpp)
    // The steps of phase 3's start.
    struct SentDeclaration {
        int word = 0, hand = 0, cards = 0;
    };
    void ResumePlay();
    bool DeclareHumansGame(SentDeclaration* sent);
    void EndPassedDeal();
    void EndOverbidGame();
    void ShowDeclaredGame();
    void PutAwayCommand();        // 205

    // --- claims and network (SkatTableClaim.cpp, SkatTableRemote.cpp) ---
    // The table plays for the tournament director or over the network: the own seat's actions
    // are sent, and the other seats' moves arrive through the remote operations below.
    bool IsNetworkTable();
    // A claim of the remaining tricks that the computer moves reported (the claiming seat;
    // nothing while a claim is recorded): the human is asked to give up, told, or play goes
    // on. Answers whether the game ended (phase 4 entered).
    bool HandleReportedClaim(int seat);
    // At the director's table, once the director's step has shown the cards before the
    // player's: the claim the director's computer seats reported, met as HandleReportedClaim
    // meets it (once; not again while its question is open). Answers whether the game ended.
    bool AnswerDirectorsClaim();
    void NoteRemoteTurn() override { AnswerDirectorsClaim(); }
    std::uint8_t answeringClaim = 0;
    // A claim of another seat: the note when its cards do not take the rest, and its cards.
    void NoteClaimSecurity(int seat);
    // A complete trick waiting for Put Away is taken off the table.
    void PutAwayWaitingTrick();
    // A result booked elsewhere: the booked seat (the declarer), its value, the doubling games
    // still to run and the figures of its result panel.
    void ApplyRemoteResult(const SkatGameResult& result) override;
    void ApplyRemoteTrickWinner(int seat) override;
    // A card refused by the rules of play is not played.
    void ApplyRemoteCard(int seat, int card) override;
    void EnableCardEntry() override;
    void ApplyNextGame() override;
    bool RemoteTableNoted() override { return lastGameNote != 0; }
    void ApplyRemoteContra(int seat) override;
    // The director's flow of the table it runs for the local player, and the player's seat
    // there; null at any other table.
    const SkatTableFlow* DirectorsFlow(int* seat);
    // The human's declaration is on its way to the director: the cards the director's seats
    // play in answer are drawn once the table has begun its first trick.
    std::uint8_t declaringAtDirectors = 0;
    // How far the table has shown the director's deal: what Shown() answers as of.
    SkatShownBound shownDeal{0};
    // --- end of claims and network ---
    // --- play: the play and the end of a game (SkatTablePlay.cpp, SkatTableEnd.cpp) ---
    virtual void RunComputerMoves(int redraw);
    // Plays the human's card; false when refused. `going` ends clear when the card ended the
    // game (a misplay that loses).
    virtual bool HumanPlaysCard(int card, bool& going);
    // The place (1 to 12) the keyboard selects next (forward) or before; 0 while a trick waits.
    int StepSelection(bool forward, int rowSwitch);
    virtual int SelectedHandPosition(); // 1 to 10, 11 and 12 the skat places, 0 none
    virtual bool CanSayContra();
    // The sound events of the declared game, in the declarer's voice.
    virtual void AnnounceGameSounds();
    // The human's turn in the trick: leading with no card yet, or after seat 2's card.
    bool IsHumansTurn();
    // The rectangle of hand place 1 to 10 or skat place 11, 12.
    const RECT& PlaceRect(int place);
    // --- end of play ---

    // --- phases and controls (SkatTablePane.cpp) ---
    // A click of an announcement box: the box toggled, then the linkage. The boxes are drawn
    // by the table window, which keeps no check: IsItemChecked answers what to draw.
    void ToggleCheckBox(int id);
    void EnterDeclaration(const RECT& play); // phase 2's controls
    void ShowGameOver(); // the end of a game as it stands: Continue and the result
    void ScoreGameEnd(); // the end of a game played: scored and booked (the play, later)
    // From the result of a game that left the player broke to the cemetery and the foyer;
    // false when no such result is up.
    bool LeaveBrokeAfterBill();
    void Continue();     // command 201
    void Declare();      // commands 206 and 215
    std::uint8_t boxChecks[4] = {}; // boxes 207 to 210

    // --- fields, in order ---
    HBITMAP closingPicture = nullptr; // 1504, behind Continue
    // The result as last read from the flow the table shows: it stays up after the director's
    // table that booked it has ended its pairing.
    SkatResultFacts resultShown;
    void* document = nullptr;
    // The phase is the base's `phase` (SetPhaseValue stores it).
    RECT handRects[10] = {};
    RECT skatPlaces[2] = {};
    RECT speechRects[2] = {}; // seats 1 and 2
    RECT lastSelectedRect = {};
    std::uint8_t sortFlag = 0;
    std::uint8_t earlyEnd = 0;
    std::uint8_t trickDone = 0;
    char speechTexts[kSkatSpeechTextCount][kSkatTextSize] = {};
    std::uint8_t bidControlsPending = 0;
    std::uint8_t answerControlsPending = 0;
    std::uint8_t skatMarks[2] = {}; // NaturalRankOrder, 0 when empty
    RECT skatMarkRects[2] = {};
    char skatWord[kSkatTextSize] = {};
    RECT trickRects[3] = {}; // seats 1, 0, 2
    std::uint8_t putAway = 0;
    std::int32_t bidListId = kSkatBidList;
    std::int32_t gameListId = kSkatGameList;
    std::int16_t bidValueCount = 0;
    std::uint8_t newTrickCard[3] = {};
    std::uint8_t scaledLayout = 0;
    std::uint8_t cardEntry = 0;
    std::uint8_t auctionShown = 0;
    std::uint8_t speechOn = 0;
    // While the computer seats' bids of one step are spoken one by one (the flow has run the
    // whole step already): the last bid spoken, which the status bar shows with the plates;
    // -1 otherwise.
    int spokenBid = -1;
    SeatRoleBadge* badge = nullptr;
    HBITMAP gameInfoPicture = nullptr; // 3007
    HBITMAP skatAreaPicture = nullptr; // 1508
    RECT opponentRects[2][10] = {}; // seats 1 and 2
    std::uint8_t cardSoundPlayed[3] = {};
    std::uint8_t bockFlag = 0;
    char myRemainingCards[kSkatTextSize] = {};
    char remainingCards[kSkatTextSize] = {};
    RECT controlRects[kSkatControlRectCount] = {};
};

