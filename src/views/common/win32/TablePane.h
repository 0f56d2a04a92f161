// The card table's pane: what the tables of all games share. The table pictures (backgrounds,
// name plates, trick stacks, figures, status bar, corner, player box), the layout of the
// table's elements at the three table sizes, the status bar with its texts and the game
// clock, the player-information box, the common part of every phase switch, the idle step
// and idle sounds, the money value of a game, the question before leaving a table in the
// pub, the window title and the update-notes reminder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/GameKind.h"
#include "tournament/DirectedTable.h"
#include "views/common/win32/CommonTable.h"
#include "views/common/win32/Pane.h"

class FoyerPane;
class PlayRatingPane;
class TableGauges;

inline constexpr int kTableElementCount = 52;
inline constexpr int kTableElementPictures = 53;
inline constexpr int kTransientBoxLimit = 10;
inline constexpr int kStatusTextCount = 5; // three lines of the status bar, two short texts
inline constexpr int kStatusTextSize = 256;

// Rectangles per element in the order table size 1, 0, 2; each as top, left, bottom, right.
// Elements 9 to 31 are points (bottom and right -1).
struct TableLayoutEntry {
    std::int32_t rects[3][4];
};
extern const TableLayoutEntry kTableLayout[kTableElementCount];

class TablePane : public Pane, public DirectedTable, public virtual CommonTable {
  public:
    ~TablePane() override;
    // The director hands a claim from another table to the pane operation; the table of a game
    // line takes it through its flow, which decides whether it is recorded.
    void ApplyClaim(int flag, int seat) override { Pane::ApplyClaim(flag, seat); }
    // "Rest Mine" from the menu: whether the human has a claim to make now (asked before the
    // human confirms it), and the confirmed claim. A table that plays no game line has none.
    virtual bool MayClaimRest() { return false; }
    virtual void ClaimRestOfPlayer() {}
    // A seat's end of its game, which the director hands over as every table's give-up.
    void GiveUp(int a, int b, int c) override { Pane::GiveUp(a, b, c); }
    void SetGameDay(int day) override { gameDay = static_cast<std::int16_t>(day); }
    GameController* GetController() override { return controller; }
    void RunInTablePort(const std::function<void()>& step) override;

    void Draw(const RECT* rect) override;
    void UpdateTitle() override;
    void SetPhase(TablePhase phase, int flag) override;

    void InitTable(GameController* controller, Settings* settings, HWND window,
                   FoyerPane* roomPanel) override;
    GameKind GetGameCode() override; // the game the table plays
    void HideControls(int flag) override;
    virtual void ShowStateMessage();
    // The result line of the state message (line 3) and the short text beside the room's name
    // (what the money booked, hundredths): a game's end and a leaving that moved money show
    // what they took or gave.
    void NoteBookedAmount(bool won, int points, std::int64_t booked);
    // The note of a series with a stake to win left before its end: the ante (paid at the
    // door) is gone, whatever the last game booked.
    void NoteForfeitedAnte();
    void DrawStatusBar() override;
    void DrawStatusBarFrame() override;
    virtual void InvalidateStatusBar();
    int GetSideColumnWidth() override;
    virtual void DrawTableBackground(const RECT* rect, int ignored, TablePhase phase,
                                     const int cardCounts[4]);
    // The part of the table's cloth (the background of this phase) under the rectangle.
    void DrawClothUnder(const RECT* rect) override;
    // The same into another device context (a control's), whose point 0, 0 lies at origin in
    // the table window.
    void DrawClothInto(HDC dc, const RECT& tableRect, POINT origin);
    // What the table shows under a control that is not there for the player (a disabled
    // button), into the control's device context: here the cloth.
    virtual void DrawUnderItem(HDC dc, const RECT& tableRect, POINT origin);
    HBITMAP ClothPicture() const; // the background of this phase
    // The brush a text control of the table (a label, a radio button) is erased with (here
    // none: the control is not erased).
    virtual HBRUSH ControlBackground(HDC dc, HWND control);
    virtual void DrawPlayerBox(RECT* rect);
    virtual int GetRoom();
    int HitTest(int x, int y) override;
    virtual void ArmAutoContinue();
    void DisarmAutoContinue() override;
    virtual std::uint32_t GetKindCode(); // 'basi'; the Skat table answers 'skat'
    virtual bool IsGameRunning();
    // Why the game cannot be saved at this moment, for the player to read; null when it can.
    virtual const char* UnsavableMomentText() { return nullptr; }
    void GetPlayArea(RECT* rect) override;
    virtual void GetHandBounds(RECT* rect);
    virtual int GetPlayerCount();
    // Whether the table shows the hands sorted by rank (the Skat table's sort toggle): the side
    // windows order a seat's open cards the same way.
    virtual bool SortsHandsByRank() { return false; }
    // The side windows ask the table first (false: they read the controller): a seat's row
    // of ten laid as the table lays it (0 an empty place), and the last trick
    // (a card per seat, 0 none; leader and winner -1 before the first trick is taken).
    virtual bool ShownSeatRow(int, std::uint8_t*) { return false; }
    virtual bool ShownLastTrick(std::int16_t*, int*, int*) { return false; }
    // The state line after a game asks the table first (false: it reads the controller): the
    // last game's declarer counted from the player, whether the declarer won, and the value
    // the game booked.
    virtual bool ShownLastGame(int*, bool*, int*) { return false; }
    // What the deal's end moved in the player's cash (hundredths) as the table's own flow
    // booked it; false when the flow booked no money (another books it, or nothing moves):
    // the state message then takes the capital's change since the end was entered.
    virtual bool DealCashBooked(std::int64_t*) { return false; }
    // Whether the series this table plays for a pot in the pub has ended (its games move no
    // money; the pot goes to its winner, the others lost their ante at the door).
    virtual bool PotSeriesOver() { return false; }
    // What the foyer's note says a deal's end brought the player: the cash it moved, or the
    // ante of a series played for a pot that ended without paying the player.
    std::int64_t NotedDealAmount(std::int64_t cashChange);
    virtual int GetBackgroundPictureId(int custom);
    virtual void SetRoom(int room);
    virtual void SelectLowMotiveLibrary();
    virtual void RestoreLowMotiveLibrary();
    virtual void SelectHighMotiveLibrary();
    virtual void RestoreHighMotiveLibrary();
    virtual void SelectCustomTableLibrary();
    virtual void RestoreCustomTableLibrary();
    virtual bool HasCustomTableLibrary();
    void GetElementRect(int element, RECT* rect) override;
    // A name plate (elements 32 to 39) that meets one of the cards lying on the table moves to
    // their right, with room for the turn mark where it stands left of the plate.
    void MovePlateClearOfCards(int element, RECT* rect, const RECT* cards, int count);
    virtual GameKind GetGameKind(); // kSkat, kDoppelkopf for four-player tables, kSchafkopf
    // The Play Rating window's pane for the counters this table's game keeps; null: none, or
    // no memory for it. The Skat table's is the common one (its counters are the settings').
    virtual PlayRatingPane* MakeRatingPane();
    virtual void InvalidateHandArea();
    void InvalidateTable(int whole) override;
    void FinishScoreList() override;
    void PutAwayTrick() override;
    virtual void Suggest();
    void RefreshSeats() override;
    virtual void ReplayGame(int ask);
    virtual void ContraCommand();
    virtual void SetPhaseValue(TablePhase phase);
    void AfterDraw() override;
    virtual void DrawGauges();
    virtual void ResetIdleSounds();
    virtual void SetIdleSoundStart(std::int32_t tick);
    void PlayIdleSounds(std::int32_t now, std::int32_t interval, int seats) override;
    virtual void Idle(std::uint32_t now, int flag); // every timer tick
    // The timer's step of an automatic continue (a trick put away, a button pressed) while
    // the table waits for it: the first step after arming starts the wait; once more than
    // `limit` ticks have passed since the start and `mayFire` holds, the wait is disarmed and
    // true answered. A disarmed wait answers false.
    bool AutoContinueDue(std::int32_t tick, std::int32_t limit, bool mayFire) override;
    // The player clock drawn again when the game clock has moved past the value shown.
    void RedrawPlayerClock(std::int32_t clock, std::int32_t* shown) override;
    // The gauges ran out and the starved player has seen the cemetery: the controls go and the
    // table leaves (phase 9). Answers whether it left.
    bool LeaveWhenStarved(const TableGauges* gauges) override;
    void LeaveTable() override;
    // Whether the table plays a league or a tournament the director runs.
    bool PlaysDirectedSeries() const;
    // The player has left the league or tournament (decided or not): the director lets its
    // tables go and runs a single table again, and the table is a plain table once more, its
    // title without the series.
    void EndDirectedSeries();
    virtual bool IsOpenSeries();
    void SetStakeState(int value) override;
    // The tournament director hands remote seats' actions to the table through these; only a
    // Skat table acts on them.
    void ApplyRemoteResult(const SkatGameResult& result) override;
    void ApplyRemoteTrickWinner(int seat) override;
    void ApplyRemoteCard(int seat, int card) override;
    void EnableCardEntry() override;
    void ApplyNextGame() override;
    void ApplyRemoteBid(const SkatMove& move) override;
    // No table takes an answer by itself any more (a Skat table's comes as a bid move); the
    // Doppelkopf table's own answers overload the name.
    virtual void ApplyRemoteAnswer(int seat, int value);
    void ApplyRemoteDeclarer(int word, int firstSkatCard, int secondSkatCard,
                             int declarer) override;
    void ApplyRemoteContra(int seat) override;
    virtual void ApplyRemoteSeatAction(int a, int b, int c);
    // The four-player tables' announcement (levels 0 to 9) and the Doppelkopf table's commands
    // 1601 to 1624, which the shell hands to whatever table is open.
    virtual void Announce(int level);
    virtual void HandleDoppelkopfCommand(int id);

    // Status bar and text styles.
    void GetStatusBarRect(RECT* rect) override;
    void GetCornerRect(RECT* rect);
    int GetStatusTextInset() override;
    void UseSmallTextStyle() override;
    void UseLargeTextStyle();
    // The status bar's three texts' boxes in `bar`, as wide as the texts in the style they
    // are drawn in, which is left set: a smaller size where the bar is too short for them.
    void PlaceStatusTexts(const RECT& bar, RECT boxes[3]);
    // The game clock's text and its box as drawn for the corner `rect`: the box holds the
    // whole text and lies inside the window's client area; the clock's style is left set.
    void PlacePlayerClock(std::int32_t seconds, const RECT* rect, char* text, std::size_t size,
                          RECT* box);
    void DrawPlayerClock(std::int32_t seconds, const RECT* rect);
    // Name plates and the speech boxes to clear when a trick is put away.
    void DrawNamePlate(int element, RECT* rect) override;
    void DrawNamePlateText(int element, const char* text, bool record) override;
    bool DrawPlateTextInTwoLines(const char* text, const RECT& plate, int* widest);
    void RecordTransientBox(const RECT* rect);
    // Every seat's name on its plate (a plate that carries a word of the moment keeps it),
    // then the mark of the seat to move.
    void DrawSeatPlates();
    void DrawSeatPlate(int seat);
    // Whether a word of the moment lies on the seat's plate (its name then waits).
    virtual bool PlateCarriesWord(int seat);
    // The turn icon beside the plate of the seat to move, taken away from the seat that had it.
    void MarkSeatToMove() override;
    // A claimer's cards shown to the human: its open-cards window, closed again when the game
    // ends so that it hides nothing of the bill or the result.
    void ShowClaimerCards(int seat);
    // The status bar and the panel of the player's hand below it, to the window's bottom, in
    // client coordinates: what a window opened over the table leaves readable. Empty before
    // the bar has been laid out.
    void GetPlayerPanel(RECT* rect);
    // What the player must read or press at some moment of a deal, wherever it shows now or
    // later, in client coordinates: the places of the questions with their buttons and of Put
    // Away, and the place of the bill. A window opened over the table keeps off them.
    struct ReadingPlaces {
        std::vector<RECT> questions;
        std::vector<RECT> bill;
    };
    virtual void GetReadingPlaces(ReadingPlaces* places);
    // Where the mark of a seat goes: beside its plate, on the side away from its figure.
    void GetTurnMarkRect(int seat, RECT* rect);
    // The plate element of a seat (at the three-seat table seat 2 sits at the layout's right).
    int SeatPlateElement(int seat);
    // Where the seat's plate (with its bids and words) lies in the table window at this size:
    // its picture's whole size; empty without one.
    void GetSeatPlateArea(int seat, RECT* rect);
    // Where the figure of a computer seat sits at the table, in client coordinates: a side
    // window keeps off it where it can. Empty for a seat without a figure of its own.
    virtual void GetSeatFigureArea(int seat, RECT* rect);
    // The seat whose card the trick waits for; -1 when no trick is being played.
    virtual int SeatToMove();
    // The player-information box of a seat area (elements 4 to 7).
    void ShowPlayerBox(int element) override;
    void HidePlayerBox() override;
    void CentreAtBottom(HBITMAP picture, RECT* rect) override;
    void SelectRoomBackdrop() override;
    void LoadTableGraphics();
    void ReleaseElementPictures();
    bool UsesAlternativeFigureIds();
    bool ConfirmLeaveTable(TablePhase phase);
    std::int32_t ComputeGameMoney(std::int32_t amount);
    void RemindUpgradeNotes() override;
    void SetSessionFlag(int value) override;
    bool PlayPhaseAnimations(int dealer) override;
    int TableSize(); // the settings' card size

    FoyerPane* roomPanel = nullptr; // the pane's owner on tables that have one
    TableGauges* gaugePane = nullptr;
    HBITMAP playerBoxPicture = nullptr;
    std::uint8_t playerBoxShown = 0;
    RECT playerBoxRect = {0, 0, 0, 0};
    std::int16_t playerBoxSeat = -1;
    std::int16_t playerBoxElement = -1;
    HBITMAP extraPicture = nullptr;
    HBITMAP emptyBackground = nullptr;
    HBITMAP seatedBackground = nullptr;
    HBITMAP turnIcons[2] = {nullptr, nullptr};
    HBITMAP statusBarPicture = nullptr;
    HBITMAP cornerPicture = nullptr;
    RECT statusBarRect = {0, 0, 0, 0};
    RECT cornerRect = {0, 0, 0, 0};
    HBITMAP elementPictures[kTableElementPictures] = {};
    std::int16_t gameDay = -1;
    std::int32_t autoContinueStart = -1;
    std::int32_t idleHurryTick = -1;
    std::int32_t idleAmbienceTick = 0;
    std::int16_t hurryCount = 0;
    std::uint8_t phaseEntered = 0;
    std::uint8_t practiceFlags[3] = {0, 0, 0};
    std::uint8_t directorFlag = 0;
    std::uint8_t startFlag = 0;
    std::int16_t turnMarkSeat = -1; // the seat whose plate carries the turn icon, -1 none
    std::uint8_t claimCardsShown = 0; // an open-cards window was opened for a claim
    std::int16_t claimSeat = -1;      // the seat whose cards it shows, -1 none
    // The game just booked took the last of the player's money: its bill stays up until the
    // player goes on from it, and the cemetery opens then.
    std::uint8_t cemeteryAfterBill = 0;
    std::int16_t transientBoxCount = 0;
    RECT transientBoxes[kTransientBoxLimit] = {};
    // Where a name too wide for its plate (elements 32 to 39) was written beside it: the next
    // drawing of that plate gives the cloth back there first.
    RECT plateOverhangs[8] = {};
    int plateOverhangsSize = -1; // the table size they were written at
    // Lines 1 to 3 of the status bar, then the two short texts the room panel shows.
    char statusTexts[kStatusTextCount][kStatusTextSize] = {};
    // The capital (hundredths) as a game's end was entered, before the game was paid: the
    // state message names what the game's end booked.
    std::int64_t capitalBeforeGameEnd = 0;
    // Line 3 of the state message: won or lost, the game's points and the money it booked.
    void WriteResultLine(bool won, int points, std::int64_t booked);

    // The shell's view of the table: the phase (saved with a game), the open-cards windows
    // shown for players 1 to 3, and whether the tournament director runs the table.
    TablePhase phase = TablePhase::kNoGame;
    std::uint8_t openCardsShown[3] = {};
    std::uint8_t directorRun = 0;
};

// The suggestion for the bidding ("Game: " and the text), in a task-modal information box.
void ShowSuggestionBox(const char* text);
bool IsPubStoryTable(TablePane* pane);
void ClearTransientBoxes(TablePane* pane);
void SetGaugePane(TablePane* pane, TableGauges* gaugePane);
int RoomToScene(int room);
int GetRoomScene(TablePane* pane);
bool IsAltTableLayout(TablePane* pane);
bool ReturnFalse();
// The game clock's text for a number of seconds and the box it is written in, for the
// rectangle of the corner (DrawPlayerClock).
void FormatPlayerClock(std::int32_t seconds, const RECT* rect, char* text, std::size_t size,
                       RECT* box);

// Test seam: the idle sounds only play while the main window is in front; a test may answer
// the front window itself. Null restores the system's answer.
using FrontWindowSource = HWND (*)();
void SetFrontWindowSource(FrontWindowSource source);
