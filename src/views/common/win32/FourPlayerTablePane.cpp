/*
 * Runs the window of a four-seat card table: it lays out and paints the cards, turns clicks, keys
 * and buttons into commands, and moves the table from phase to phase. The hands lie with the
 * controller, while moves and trick ends go through the flow that Flow() picks. A player's card
 * passes from HandleClick or HandleKey through PlayCardAt to HumanPlaysCard; DoCommand puts tricks
 * away and starts deals. Input, idle and drawing code share phase, trickWaiting, inputEnabled and
 * selection, which InitGame prepares before the first phase is entered.
 */
#include "views/common/win32/FourPlayerTablePane.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/CardCodes.h"
#include "games/common/LeavingTable.h"
#include "games/doppelkopf/DoppelkopfController.h"
#include "games/fourseat/FourSeatController.h"
#include "games/fourseat/GameList.h"
#include "media/win32/MovieList.h"
#include "media/win32/SoundManager.h"
#include "platform/Alerts.h"
#include "platform/PubRooms.h"
#include "platform/Random.h"
#include "platform/StringListIds.h"
#include "platform/StringLists.h"
#include "platform/Ticks.h"
#include "platform/win32/DialogItems.h"
#include "platform/win32/Drawing.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/Input.h"
#include "platform/win32/Menus.h"
#include "platform/win32/Pictures.h"
#include "platform/win32/Ports.h"
#include "platform/win32/Resources.h"
#include "platform/win32/WindowHelpers.h"
#include "platform/win32/WindowsGlobals.h"
#include "records/ProgramFlags.h"
#include "settings/Settings.h"
#include "tournament/DirectorRows.h"
#include "tournament/SeatActions.h"
#include "tournament/TournamentDirector.h"
#include "views/common/SuitNames.h"
#include "views/common/win32/CardPlaces.h"
#include "views/common/win32/DialogueBoxPlaces.h"
#include "views/common/win32/FourSeatMenuItems.h"
#include "views/common/win32/FoyerPane.h"
#include "views/common/win32/HandPicker.h"
#include "views/common/win32/OwnHandPainter.h"
#include "views/common/win32/PlayedCardShow.h"
#include "views/common/win32/SeatRoleBadge.h"
#include "views/common/win32/SideWindows.h"
#include "views/common/win32/TableButtons.h"
#include "views/common/win32/TableGestures.h"
#include "views/common/win32/TablePictures.h"
#include "views/common/win32/TableServices.h"

namespace {

constexpr std::int32_t kNoCommand = 0x20202020; // four blanks
constexpr int kPlayCardEvent = 1503;
constexpr const char* kHowToStartText = "Click on the table or press Return to deal.";
constexpr int kNotYourTurn = 101;     // "It's not yet your turn to play a card!"
constexpr int kNeedPairing = 159;     // "Before you can play, you must first call up ..."
constexpr int kPairingEnded = 104;    // "This pairing has ended. ..."
constexpr int kReplayQuestion = 33;   // "Do you want to play this game again with the same cards ?"
constexpr int kPleaseWait = 104;      // list 1600 "Please wait. It's not yet your turn."
constexpr int kGamesText = 131;       // list 1600 ". Games"
constexpr int kOfText = 132;          // list 1600 " of "
constexpr int kTimeLimitNote = 133;   // list 1600 "The time limit has been reached."
constexpr int kPointTargetNote = 134; // list 1600 "The point target has been reached ..."
constexpr int kIDealText = 72;        // list 1503 "I deal!"

// Codes run from 1 to 32; 0 marks a place without a card.
bool IsCard(int code) {
    return code >= 1 && code <= 32;
}

// This helper and the ones below go through services that may be unset; an unset one makes the
// call do nothing.
void WaitTableTicks(std::uint32_t ticks) {
    if (auto& wait = GetTableServices().waitTicks)
        wait(ticks);
}

void RedrawAllWindows() {
    if (auto& redraw = GetTableServices().redrawWindows)
        redraw(false, false);
}

void MarkGameChanged() {
    if (auto& mark = GetTableServices().markGameChanged)
        mark();
}

int WaitDepth() {
    auto& depth = GetTableServices().waitDepth;
    return depth ? depth() : 0;
}

} // namespace

// trickPlaces is indexed by place, not by seat: seat 0 uses place 2 and seat 2 uses place 0, while
// seats 1 and 3 keep their numbers. Another seat gives -1, which must be tested before indexing.
int TrickPlaceOfSeat(int seat) {
    static constexpr int kPlaces[4] = {2, 1, 0, 3};
    return seat >= 0 && seat < 4 ? kPlaces[seat] : -1;
}

// ---- Lifetime ------------------------------------------------------------------------

FourPlayerTablePane::~FourPlayerTablePane() {
    // The pane owns the badge. InitGame also deletes and replaces it, so the pointer must not be
    // kept across a new game.
    delete roleBadge;
    roleBadge = nullptr;
}

FourSeatController* FourPlayerTablePane::FourSeat() const {
    // Gives null without a controller and for one of another type, so callers test the result.
    return dynamic_cast<FourSeatController*>(controller);
}

// The director's flow is used when there is one for this controller. Otherwise the pane's own flow
// is attached to the current controller on each call, so that it follows a change of controller.
// The answer can differ between calls, so don't store the reference.
FourSeatTableFlow& FourPlayerTablePane::Flow() {
    if (FourSeatTableFlow* directed = DirectedTableFlow(gDirector, controller))
        return *directed;
    ownFlow.Attach(FourSeat());
    return ownFlow;
}

// Searches backwards from the newest event down to index eventCount, the size noted earlier, and
// so finds the latest card played since then. With 8 events and eventCount 5 it looks at 7, 6 and
// 5; -1 means that no card was played.
int FourPlayerTablePane::CardSeatSince(std::size_t eventCount) {
    const std::vector<FourSeatEvent>& events = Flow().Events();
    for (std::size_t i = events.size(); i > eventCount; --i)
        if (events[i - 1].kind == FourSeatEventKind::kCardPlayed)
            return events[i - 1].seat;
    return -1;
}

// The order matters: LayoutControls reads cardsPerHand and the loaded pictures, and SetPhase comes
// last because entering a phase draws with everything set up before it.
void FourPlayerTablePane::InitGame(GameController* gameController, Settings* gameSettings,
                                   HWND tableWindow, void* gameDocument, int handCards,
                                   int phaseFlag, FoyerPane* panel, int resetClock) {
    InitTable(gameController, gameSettings, tableWindow, panel);
    if (resetClock && FourSeat())
        FourSeat()->RestartGameClock();
    // Kept within 1 and kMaxHandCards, because ownCardRects is read at cardsPerHand - 1 and hands
    // are copied into arrays of kMaxHandCards.
    cardsPerHand = static_cast<std::int16_t>(std::clamp(handCards, 1, kMaxHandCards));
    delete roleBadge;
    roleBadge = new SeatRoleBadge;
    roleBadge->Init();
    cardsScaled = 0;
    document = gameDocument;
    trickWaiting = 0;
    inputEnabled = 1;
    handsShown = 0;
    const TablePhase startPhase = gStoryMode ? TablePhase::kRoom : TablePhase::kNoGame;
    // Stored directly, so that the title and the layout already see the start phase; SetPhase at
    // the end does the work of entering it.
    phase = startPhase;
    cardShow.NewTrick();
    SetRectEmpty(&selectionRect);
    UpdateTitle();
    InitTableExtras();
    {
        PortScope port(window);
        pictures.Load();
    }
    RECT bounds;
    GetBounds(&bounds);
    if (window)
        SizeWindow(window, bounds.right - bounds.left, bounds.bottom - bounds.top + 1);
    LayoutControls(cardsScaled == 0 && TableSize() == 0);
    SetPhase(startPhase, phaseFlag);
}

// ---- One-line operations ---------------------------------------------------------------

int FourPlayerTablePane::GetRoom() {
    return FourSeat() ? FourSeat()->room : 0;
}

void FourPlayerTablePane::SetRoom(int room) {
    if (FourSeat())
        FourSeat()->SetRoom(room);
    LoadTableGraphics();
}

// False means that the player's money is gone, on which LeaveTable opens the cemetery. Without a
// four-seat controller there is nothing to book and the answer is true.
bool FourPlayerTablePane::SettlePubEvent(TablePhase tablePhase, std::int32_t value) {
    // A game in play is given up and booked by the flow, once, with its money.
    return !FourSeat() || Flow().LeaveDeal(tablePhase, GetRoom(), value).solvent;
}

bool FourPlayerTablePane::IsOpenSeries() {
    return controller && controller->IsOpenSeries();
}

void FourPlayerTablePane::SetStakeState(int value) {
    if (FourSeat())
        FourSeat()->SetStakeState(value);
}

void FourPlayerTablePane::RecordPlacing(int place) {
    SetStakeState(place);
}

// The hand is taken as the box around its first and last place, so LayoutControls must have filled
// ownCardRects before.
void FourPlayerTablePane::GetHandBounds(RECT* rect) {
    UnionRect(rect, &ownCardRects[0], &ownCardRects[cardsPerHand - 1]);
}

int FourPlayerTablePane::GetVisibleCardWidth(int) {
    return 0;
}

double FourPlayerTablePane::GetCardScale() {
    return TableSize() == 0 ? 1.1683 : 1.0;
}

// The area above the own hand: the height less two cards of set 0 and 2 more lines. A client 500
// high with cards of 96 ends at 500 - 194 = 306. Without settings the card counts as 0 high and
// only the 2 lines come off.
void FourPlayerTablePane::GetPlayArea(RECT* rect) {
    if (window) {
        GetClientRect(window, rect);
    } else {
        GetBounds(rect);
    }
    WindowRect card = {0, 0, 0, 0};
    if (settings)
        settings->GetCardSetBounds0(&card);
    rect->bottom -= 2 * (card.bottom - card.top) + 2;
}

// For a seat outside 0 to 3 the rectangle stays as it was, so callers give it a defined value
// first.
void FourPlayerTablePane::GetTrickCardRect(RECT* rect, int seat) {
    const int place = TrickPlaceOfSeat(seat);
    if (place >= 0)
        *rect = trickPlaces[place];
}

void FourPlayerTablePane::HideControls(int) {
    Buttons().HideTableButtons();
}

int FourPlayerTablePane::GetSideColumnWidth() {
    const int size = TableSize();
    return size == 0 ? 108 : size == 1 ? 0 : 120;
}

int FourPlayerTablePane::GetPlayerCount() {
    return 4;
}
GameKind FourPlayerTablePane::GetGameKind() {
    return GameKind::kDoppelkopf;
}
// The pub's foyer holds no game: closing there asks to save only a list that has games.
bool FourPlayerTablePane::IsGameRunning() {
    return phase != TablePhase::kNoGame && phase != TablePhase::kRoom;
}
// Sets the phase without the drawing and the control changes of SetPhase. The two ending phases
// begin no deal in the flow, since theirs is already finished.
void FourPlayerTablePane::SetPhaseValue(TablePhase value) {
    phase = value;
    if (value != TablePhase::kGameOver && value != TablePhase::kListOver)
        Flow().BeginDeal();
}
void FourPlayerTablePane::GetBounds(RECT* bounds) {
    Pane::GetBounds(bounds);
}
void FourPlayerTablePane::DrawStatusBar() {
    TablePane::DrawStatusBar();
}
bool FourPlayerTablePane::HasCustomTableLibrary() {
    return TablePane::HasCustomTableLibrary();
}

// Only these three button ids pass. Others become kNoCommand, which falls into DoCommand's default
// case and does nothing.
int FourPlayerTablePane::MapKeyToCommand(int code) {
    return code == kBeginButton || code == kPutAwayButton || code == kNewDealButton ? code
                                                                                    : kNoCommand;
}

bool FourPlayerTablePane::SuppressIdleSounds() {
    return false;
}
// The base refuses the card, which makes PlayCardAt put it back; a game line has to override this
// for the player to play at all.
bool FourPlayerTablePane::HumanPlaysCard(int, bool*, bool) {
    return false;
}
// This and the empty operations after it are the places where a game line adds its own work.
// InitTableExtras, for one, runs in InitGame before the table's pictures are loaded, so it can't
// rely on them.
void FourPlayerTablePane::GetTrickState(std::uint8_t*, int*) {}
void FourPlayerTablePane::DrawDecorations() {}
void FourPlayerTablePane::DrawBidding() {}
void FourPlayerTablePane::DrawBiddingStatus() {}
void FourPlayerTablePane::DrawGameInfo(int, int) {}
void FourPlayerTablePane::DrawSpecialPhase() {}
void FourPlayerTablePane::ShowGameStart() {}
void FourPlayerTablePane::InitTableExtras() {}
void FourPlayerTablePane::ApplyCardScale(double) {}
void FourPlayerTablePane::ResetForReplay() {}
void FourPlayerTablePane::Announce(int) {}
void FourPlayerTablePane::SeatEventHook(int) {}
void FourPlayerTablePane::BidBoxHook(int) {}
void FourPlayerTablePane::TrickHook(int) {}
void FourPlayerTablePane::DrawHook() {}

void FourPlayerTablePane::DrawResult(RECT* rect) {
    CentreAtBottom(pictures.Closing(), rect);
    if (pictures.Closing()) {
        PortScope port(window);
        DrawPicture(pictures.Closing(), rect);
    }
}

void FourPlayerTablePane::DrawOpponentHands() {
    for (int seat = 1; seat <= 3; ++seat)
        DrawSeatHand(seat);
}

// The player's own table of a league is played here, seat by seat, as a plain table plays:
// only a table whose seats act elsewhere is remote.
bool FourPlayerTablePane::IsRemote() {
    // This test must come first: gDirectorRunsTables is also set while the player's own pairing is
    // played here, and would make that table remote as well.
    if (PlaysDirectedTable(gDirector, controller))
        return false;
    return (controller && controller->IsRemoteTable(0)) || gDirectorRunsTables;
}

void FourPlayerTablePane::ApplyNextGame() {
    StopAlert(StringList::kTableTexts, kPairingEnded, "");
    RedrawAllWindows();
}

// The director's table played the card: this table's controller plays it for the seat with the
// same operation that takes the player's own card, so that both tables hold the same trick.
void FourPlayerTablePane::ApplyRemoteCard(int seat, int card) {
    FourSeatController* game = FourSeat();
    // Seat 0 is left out because the player's own card comes in through PlayCardAt.
    if (!game || phase != TablePhase::kPlay || seat <= 0 || seat > 3)
        return;
    // The flow takes the card before it is shown. A refused card is reported and not drawn, which
    // keeps the picture in step with the trick.
    if (!Flow().Apply(FourSeatMove::Card(seat, card))) {
        DebugBox("Remote card", card);
        return;
    }
    PortScope port(window);
    ShowPlayedCard(seat, card, 0, 0);
}

// The director's table took the trick: this table ends it as its own Put Away does, and ends
// the game when the controller says it is decided.
void FourPlayerTablePane::ApplyRemoteTrickWinner(int) {
    FourSeatController* game = FourSeat();
    if (!game || phase != TablePhase::kPlay)
        return;
    // PutAwayTrick completes the trick in the flow, so it has to run before IsGameOver is asked.
    PutAwayTrick();
    trickWaiting = 0;
    if (Flow().IsGameOver()) {
        SetPhase(TablePhase::kGameOver, 0);
    } else {
        Flow().BeginTrick(true);
    }
    RedrawAllWindows();
}

// Opens the input that FinishHumanTrick closed when it sent the player's card, and notes the tick
// at which the turn began.
void FourPlayerTablePane::NoteRemoteTurn() {
    inputEnabled = 1;
    turnStartTick = static_cast<std::int32_t>(TickCount());
    if (roleBadge)
        roleBadge->ShowMarker(1, phase != TablePhase::kGameOver);
}

bool FourPlayerTablePane::IsButtonActive(int item) {
    return Buttons().IsActive(item);
}

void FourPlayerTablePane::PressButton(int item) {
    Buttons().Press(item);
}

void FourPlayerTablePane::CopyOwnHand(std::uint8_t cards[kMaxHandCards]) {
    // With the places cleared first, a table without a controller reads as an empty hand instead
    // of leftover bytes.
    std::fill(cards, cards + kMaxHandCards, 0);
    if (controller)
        controller->CopyHand(cards, 0);
}

int FourPlayerTablePane::CardCountOf(int seat) {
    auto* fourSeat = FourSeat();
    if (!fourSeat)
        return 0;
    int counts[4] = {0, 0, 0, 0};
    fourSeat->GetCardCounts(counts);
    return seat >= 0 && seat < 4 ? counts[seat] : 0;
}

// ---- Layout ----------------------------------------------------------------------------

namespace {

// Without settings the size comes out as 0 by 0, not undefined, and the layout goes on with it.
void CardSetSize(Settings* settings, int set, int* width, int* height) {
    WindowRect bounds = {0, 0, 0, 0};
    if (settings)
        settings->GetCardSetBounds(set, &bounds);
    *width = bounds.right - bounds.left;
    *height = bounds.bottom - bounds.top;
}

static_assert(SeatCardRows::kPlaces == kMaxHandCards, "a seat's row holds a whole hand");

// The hands are drawn with the table's cards and cloth.
class PaneHandCanvas : public HandCanvas {
  public:
    explicit PaneHandCanvas(FourPlayerTablePane& table) : pane(table) {}
    // DrawFace paints the bare picture. DrawCard also shows the cloth for an empty place, clips a
    // tall card and frames the chosen one.
    void DrawFace(int card, const RECT& place) override { pane.DrawCardFace(card, &place); }
    void DrawCard(int card, const RECT& place) override {
        pane.DrawCard(static_cast<std::int16_t>(card), &place);
    }
    void DrawCloth(const RECT& area) override { pane.DrawClothUnder(&area); }

  private:
    FourPlayerTablePane& pane;
};

// A played card is shown with the table's figures, trick places, clips and sounds.
class PaneCardStage : public PlayedCardStage {
  public:
    explicit PaneCardStage(FourPlayerTablePane& table) : pane(table) {}
    RECT TrickPlace(int seat) override {
        RECT place = {0, 0, 0, 0};
        pane.GetTrickCardRect(&place, seat);
        return place;
    }
    int CardsLeft(int seat) override { return pane.CardCountOf(seat); }
    bool HasTrickStack(int seat) override {
        return pane.FourSeat() && pane.FourSeat()->HasTakenTrick(seat) != 0;
    }
    void DrawElement(int element) override {
        HBITMAP picture = pane.elementPictures[element];
        if (!picture)
            return;
        RECT figure, bounds;
        pane.GetElementRect(element, &figure);
        GetPictureBounds(picture, &bounds);
        // The picture's own bounds are moved to the figure's corner, so the element's rectangle
        // sets the position and the picture is not stretched.
        OffsetRect(&bounds, figure.left, figure.top);
        DrawPicture(picture, &bounds);
    }
    bool PlayMovie(int type, int seat) override {
        pane.ResetIdleSounds();
        const bool shown = PlayEventMovie(pane.window, type, GetRoomScene(&pane),
                                          PlayedCardShow::kPlayCardEvent, seat, 1, 0);
        pane.ResetIdleSounds();
        return shown;
    }
    void PlaySound(int seat) override { PlayEventSound(PlayedCardShow::kPlayCardEvent, seat); }
    void DrawPlayedCard(int seat, int card, const RECT& place) override {
        // The card goes down first; then the seat's hand is drawn again from the controller's
        // present count, and the mark goes to the seat that is now to move.
        pane.DrawCard(static_cast<std::int16_t>(card), &place);
        pane.DrawSeatHand(seat);
        pane.MarkSeatToMove();
    }
    void NoteCardPlaced() override {
        if (auto& notify = GetTableServices().notifyCardPlaced)
            notify();
    }
    void PauseAfterCard(int seat) override {
        // A card that closes the trick gets no pause here. For the others the delay is the setting
        // times 6, so a setting of 5 waits 30 ticks.
        if (!pane.Flow().ClosesTrick(seat) && pane.settings)
            WaitTableTicks(
                static_cast<std::uint32_t>(pane.settings->GetCardDelay(kPlayCardEvent) * 6));
    }
    bool Waiting() override { return WaitDepth() > 0; }

  private:
    FourPlayerTablePane& pane;
};

} // namespace

// The pane's size answers the current settings and main window (the taskbar reduction), while
// the window keeps the size it was given, one line taller than the pane, until it is rebuilt:
// the own hand and the rows above it are laid out against the window as it stands, so that the
// hand's lowest row always ends on its last line. Without a window, the pane's size.
void FourPlayerTablePane::GetHandArea(RECT* area) {
    GetBounds(area);
    RECT client = {0, 0, 0, 0};
    // A client 500 high gives a bottom of 499. A client of 0 or 1 line is ignored, and the pane's
    // own bottom stays.
    if (window && GetClientRect(window, &client) && client.bottom > 1)
        area->bottom = client.bottom - 1;
}

// Nothing is cached: the table size, the hand area and the four card sets are read anew on each
// call, so a changed setting takes effect at the next layout.
CardPlaces FourPlayerTablePane::Places() {
    RECT area;
    GetHandArea(&area);
    CardPlaces::CardSize sets[4];
    for (int set = 0; set < 4; ++set)
        CardSetSize(settings, set, &sets[set].width, &sets[set].height);
    return CardPlaces(TableSize(), area, sets, cardsPerHand);
}

// The callbacks lead a pressed button back into HandleCommand or DoCommand. They hold this pane's
// pointer, so the object must not outlive the pane; callers make it, use it and drop it.
TableButtons FourPlayerTablePane::Buttons() {
    return TableButtons(
        window, [this](int item) { HandleCommand(item); }, [this](int item) { DoCommand(item); });
}

void FourPlayerTablePane::LayoutControls(int computeScale) {
    const CardPlaces places = Places();
    if (settings && settings->body.ownCardsFullSize) {
        LayoutCardRows();
    } else {
        places.PlaceHandInTwoRows(ownCardRects);
        // The visible parts start out as the whole places, here as in LayoutCardRows.
        std::copy(std::begin(ownCardRects), std::end(ownCardRects), std::begin(ownVisibleRects));
    }
    places.PlaceTrick(trickPlaces);
    RECT closing;
    CentreAtBottom(pictures.Closing(), &closing);
    Buttons().PlaceNewDeal(closing);
    LayoutOpponentRows();
    // InitGame asks for the scale, while the layout at a game's end passes 0 and keeps the one
    // already applied. At table size 0 the scale of 1.1683 passes the 1.01 test and sets
    // cardsScaled to 1; a scale of 1.0 leaves it at 0.
    if (computeScale) {
        const double scale = GetCardScale();
        ApplyCardScale(scale);
        cardsScaled = scale >= 1.01 ? 1 : 0;
    }
}

void FourPlayerTablePane::LayoutCardRows() {
    const CardPlaces places = Places();
    places.PlaceHandInOneRow(ownCardRects, GetVisibleCardWidth(places.FullCardWidth()),
                             GetGameCode() == GameKind::kDoppelkopf);
    std::copy(std::begin(ownCardRects), std::end(ownCardRects), std::begin(ownVisibleRects));
}

void FourPlayerTablePane::LayoutOpponentRows() {
    seatRows.Layout(Places());
}

void FourPlayerTablePane::PlacePutAwayButton() {
    if (!window)
        return;
    RECT area;
    GetPlayArea(&area);
    // At table size 1 the status bar's height comes off the play area, so that the button is
    // placed above the bar.
    if (TableSize() == 1) {
        RECT bar;
        PortScope port(window);
        GetStatusBarRect(&bar);
        area.bottom -= bar.bottom - bar.top;
    }
    Buttons().PlacePutAway(area);
}

// The places of the bid box and the choice box follow from this record and the bounds of the box's
// picture. It is made anew for each question, so drawing and hit tests agree as long as both ask
// here.
DialogueBoxPlaces FourPlayerTablePane::BoxPlaces() {
    DialogueBoxPlaces::Table table;
    table.size = TableSize();
    table.fullSizeOwn = settings && settings->body.ownCardsFullSize;
    table.game = GetGameCode();
    GetPlayArea(&table.playArea);
    if (window)
        GetClientRect(window, &table.client);
    RECT bar;
    GetStatusBarRect(&bar);
    table.barHeight = bar.bottom - bar.top;
    return DialogueBoxPlaces(table);
}

void FourPlayerTablePane::GetBidBoxRect(RECT* rect) {
    *rect = BoxPlaces().BidBox(TablePictures::Bounds(pictures.BidBox()));
}

void FourPlayerTablePane::GetChoiceBoxRect(RECT* rect) {
    *rect = BoxPlaces().ChoiceBox(TablePictures::Bounds(pictures.ChoiceBox()));
}

// ---- Phases ------------------------------------------------------------------------------

// The table leaves its phase for the new one; answers whether the new phase is stored already.
bool FourPlayerTablePane::LeavePhase(TablePhase newPhase, const RECT& play) {
    RECT area = play;
    const TablePhase oldPhase = phase;
    // The clean-up depends on the phase being left: New Deal is enabled again after kNoGame, the
    // spoken boxes go after the deal and the bidding, and a closed list is erased.
    switch (oldPhase) {
    case TablePhase::kNoGame:
        if (window)
            EnableItem(window, kNewDealButton);
        break;
    case TablePhase::kDeal:
    case TablePhase::kBidding:
        ClearTransientBoxes(this);
        // DrawBidding still sees the old phase here, because SetPhase stores the new one only
        // after this method returns.
        if (newPhase == TablePhase::kBidding)
            DrawBidding();
        break;
    case TablePhase::kListOver:
    case TablePhase::kGameOver: {
        if (oldPhase == TablePhase::kListOver)
            EraseRect(&area);
        const bool practice = settings && settings->body.tableMode == kTableModePractice;
        const bool practiceFlag = practiceFlags[0] || practiceFlags[1] || practiceFlags[2];
        // The players' windows close when the table leaves a finished game, unless practice mode
        // has at least one of its three flags set.
        if (!(practice && practiceFlag))
            if (auto& close = GetTableServices().closePlayerWindows)
                close();
        break;
    }
    case TablePhase::kSpecial:
        EraseRect(&area);
        // Draw chooses what to paint by phase, so the new value has to be stored before it;
        // otherwise the special phase would be painted again. The answer true tells SetPhase that
        // this is done.
        phase = newPhase;
        Draw(&area);
        return true;
    default:
        break;
    }
    return false;
}

// Clears up after the old phase, stores the new one, lets TablePane do its common part and then
// enters the phase. LeavePhase has to run first because it reads the old value. A non-zero flag
// shows a state that already exists: the deal's clip, the new series and the clearing of the trick
// are then left out.
void FourPlayerTablePane::SetPhase(TablePhase newPhase, int flag) {
    PortScope port(window);
    if (flag && gStoryMode && roomPanel) {
        roomPanel->HideRoomControls();
        if (newPhase != TablePhase::kRoom)
            SetGaugePane(this, roomPanel->GetGaugePane());
        handsShown = 1;
    }
    RECT play;
    GetPlayArea(&play);
    if (!LeavePhase(newPhase, play))
        phase = newPhase;
    MarkGameChanged();
    TablePane::SetPhase(newPhase, flag);
    switch (newPhase) {
    case TablePhase::kNoGame: {
        // Only an empty name gets the default, so a name already set stays. The copy is cut to
        // kPlayerNameSize and always ends with a zero.
        if (settings && !settings->body.playerNames[0][0])
            std::snprintf(settings->body.playerNames[0], kPlayerNameSize, "%s", statusTexts[0]);
        ShowHowToStart();
        if (!flag) {
            if (controller)
                controller->NewSeries();
            PlayEventSound(1500, -1);
        }
        HideControls(0);
        if (IsPubStoryTable(this))
            roomPanel->HideRoomControls();
        handsShown = 1;
        break;
    }
    case TablePhase::kDeal:
        EnterDeal(flag);
        break;
    case TablePhase::kPlay:
        EnterPlay(flag);
        break;
    case TablePhase::kGameOver:
    case TablePhase::kListOver:
        HideControls(0);
        if (window && GetDlgItem(window, kNewDealButton)) {
            LayoutControls(0); // New Deal centred on the closing picture
            ShowItem(window, kNewDealButton);
        }
        SetRectEmpty(&selectionRect);
        break;
    case TablePhase::kSpecial:
        if (window)
            InvalRect(window, &play);
        break;
    case TablePhase::kRoom:
        phaseEntered = 1;
        HideControls(0);
        if (roomPanel)
            roomPanel->ShowRoomControls();
        break;
    default:
        break;
    }
}

// With a flag the deal is just drawn. Otherwise it runs in stages: a table without hands, the
// dealer's clip, then the hand and the bidding, and without animation the dealer's words on the
// plate.
void FourPlayerTablePane::EnterDeal(int flag) {
    SetSelection(0);
    if (window)
        HideItem(window, kNewDealButton);
    RECT play;
    GetPlayArea(&play);
    if (flag) {
        Draw(&play);
        return;
    }
    const bool soundOrAnimation =
        settings && (settings->body.soundOn || settings->body.animationOn);
    bool movie = false;
    if (soundOrAnimation) {
        // In kDealing Draw returns before the own hand, the bidding and AfterDraw, so the clip
        // plays over a table without them.
        handsShown = 0;
        phase = TablePhase::kDealing;
        Draw(&play);
        int dealer = 0;
        if (controller)
            controller->GetDealer(&dealer);
        movie = PlayPhaseAnimations(dealer);
    }
    // kDealing lasts only for the clip; the phase must be kDeal again before the hand and the
    // bidding are drawn.
    phase = TablePhase::kDeal;
    handsShown = 1;
    // After a clip the table is already on the screen, so only the hand and the bidding are added.
    // Without one the whole area is painted.
    if (!movie) {
        Draw(&play);
    } else {
        std::uint8_t cards[kMaxHandCards];
        CopyOwnHand(cards);
        DrawOwnHand(cards);
        DrawBidding();
        AfterDraw();
    }
    // Without animation the dealer is told by words on the plate: dealer 2 uses element 32 + 2 =
    // 34. With sound off too, the table pauses so that the words can be read; a card delay of 5
    // gives 5 * 6 + 40 = 70 ticks. Seat 3 gets no pause.
    if (settings && !settings->body.animationOn) {
        int dealer = 0;
        if (controller)
            controller->GetDealer(&dealer);
        char text[kStringBufferSize];
        GetIndString(text, StringList::kTableLines, kIDealText);
        DrawNamePlateText(32 + dealer, text, true);
        if (!settings->body.soundOn && dealer != 3)
            WaitTableTicks(
                static_cast<std::uint32_t>(settings->GetCardDelay(kPlayCardEvent) * 6 + 40));
    }
}

void FourPlayerTablePane::EnterPlay(int flag) {
    RECT client = {0, 0, 0, 0};
    if (window)
        GetClientRect(window, &client);
    RECT play;
    GetPlayArea(&play);
    // A new game is painted directly further down, so a repaint still waiting is dropped. With a
    // flag it is the other way round: the area is invalidated at the end, and the paint message
    // draws it.
    if (!flag && window)
        ValidateRect(window, &client);
    HideControls(0);
    inputEnabled = 1;
    PlacePutAwayButton();
    const int leader = controller ? controller->GetTrickLeader() : 0;
    // A game taken up again keeps the cards on the table, and Put Away follows trickWaiting. A new
    // game clears the trick instead.
    if (flag) {
        if (window)
            SetItemEnabled(window, kPutAwayButton, trickWaiting != 0);
        if (roleBadge) {
            roleBadge->SetRotation(leader, 0);
            roleBadge->SetMarker(0, 0);
        }
    } else {
        if (controller)
            controller->ClearTrick();
        if (roleBadge) {
            roleBadge->SetRotation(leader, 0);
            if (!IsRemote())
                roleBadge->SetMarker(0, 0);
        }
        const int declarer = controller ? controller->GetDeclarer() : 0;
        // A declarer of 0, which is also the value without a controller, skips this branch, and
        // the start is then shown only if sound is on.
        if (declarer != 0 && settings && settings->body.animationOn) {
            DrawGameInfo(0, 0);
            RECT place = {0, 0, 0, 0};
            GetTrickCardRect(&place, declarer);
            DrawTrickCards();
            ShowGameStart();
        } else if (settings && settings->body.soundOn) {
            if (window)
                ValidateRect(window, &client);
            Draw(&play);
            ShowGameStart();
            ClearTransientBoxes(this);
        }
    }
    RedrawAllWindows();
    if (!flag) {
        if (window)
            ValidateRect(window, &play);
        Draw(&play);
        RunComputerMoves();
    } else if (window) {
        InvalidateRect(window, &play, FALSE);
    }
}

// ---- Drawing -----------------------------------------------------------------------------

void FourPlayerTablePane::Draw(const RECT* rect) {
    // The pub's room shares this window. While it is up the panel does the drawing, and the
    // clicks, keys, commands and idle time go to it in the same way.
    if (IsRoomPhase()) {
        if (roomPanel)
            roomPanel->Draw(rect);
        return;
    }
    PortScope port(window);
    int counts[4] = {0, 0, 0, 0};
    if (FourSeat())
        FourSeat()->GetCardCounts(counts);
    // The painting goes from back to front: background, decorations, common table, status bar,
    // hands, plates, and then what belongs to the phase. A step moved towards the front of this
    // order would be covered by the ones after it.
    if (emptyBackground) {
        RECT picture;
        GetPictureBounds(emptyBackground, &picture);
        DrawTableBackground(&picture, 0, phase, counts);
    }
    DrawDecorations();
    TextFont(kFontCourierNew);
    TextSize(12);
    TablePane::Draw(rect);
    DrawStatusBarFrame();
    DrawPlayerClock(FourSeat() ? FourSeat()->gameClock : 0, &cornerRect);
    DrawOpponentHands();
    std::uint8_t cards[kMaxHandCards];
    CopyOwnHand(cards);
    DrawSeatPlates();
    if (playerBoxShown) {
        RECT box;
        DrawPlayerBox(&box);
    }
    // Drawn a second time, so that the opponents' cards lie over the plates and the player box
    // painted since the first drawing.
    DrawOpponentHands();
    switch (phase) {
    case TablePhase::kNoGame:
        DrawStatusBar();
        DrawOwnHand(cards);
        break;
    case TablePhase::kDeal:
    case TablePhase::kBidding:
        DrawBiddingStatus();
        DrawBidding();
        // Until handsShown is set the hand is replaced by zeros, so DrawOwnHand gets only empty
        // places.
        if (phase == TablePhase::kDeal && !handsShown)
            std::fill(std::begin(cards), std::end(cards), 0);
        DrawOwnHand(cards);
        break;
    case TablePhase::kPlay:
        DrawGameInfo(0, 0);
        DrawTrickCards();
        DrawOwnHand(cards);
        break;
    case TablePhase::kGameOver:
    case TablePhase::kListOver: {
        RECT closing;
        DrawResult(&closing);
        break;
    }
    case TablePhase::kSpecial:
        DrawBiddingStatus();
        DrawOwnHand(cards);
        DrawSpecialPhase();
        break;
    case TablePhase::kDealing:
        return;
    default:
        DrawOwnHand(cards);
        break;
    }
    AfterDraw();
}

HBITMAP FourPlayerTablePane::BoxPictureAt(POINT point, RECT* box) {
    RECT bidBox, choiceBox;
    GetBidBoxRect(&bidBox);
    GetChoiceBoxRect(&choiceBox);
    return pictures.BoxAt(point, bidBox, choiceBox, box);
}

HBRUSH FourPlayerTablePane::ControlBackground(HDC dc, HWND control) {
    RECT item = {0, 0, 0, 0};
    if (window && control) {
        // GetWindowRect answers in screen coordinates, so both corners are mapped into the window.
        // The control's middle then decides which box it lies in: from 100 to 180 across and 40 to
        // 60 down, that is the point (140, 50).
        GetWindowRect(control, &item);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&item), 2);
    }
    const POINT middle = {(item.left + item.right) / 2, (item.top + item.bottom) / 2};
    RECT box = {0, 0, 0, 0};
    HBITMAP picture = BoxPictureAt(middle, &box);
    // A control on a box gets a brush made from the box's picture, so that its background
    // continues the picture; elsewhere the common table's answer holds.
    return picture ? boxBrush.For(dc, picture, box, middle)
                   : TablePane::ControlBackground(dc, control);
}

void FourPlayerTablePane::GetElementRect(int element, RECT* rect) {
    TablePane::GetElementRect(element, rect);
    // In play the plates have to give way to the trick's cards. An element's place therefore
    // changes with the phase and must not be kept across a change.
    if (phase == TablePhase::kPlay)
        MovePlateClearOfCards(element, rect, trickPlaces, 4);
}

// -1 means that there is no table in play to ask. The flow itself can also answer below 0, when
// the trick is full and no seat is due.
int FourPlayerTablePane::SeatToMove() {
    if (phase != TablePhase::kPlay || !FourSeat())
        return -1;
    return Flow().SeatToMove();
}

void FourPlayerTablePane::ShowHowToStart() {
    // The first text stays as it is: it doubles as the human's default name.
    std::snprintf(statusTexts[1], kStatusTextSize, "%s", kHowToStartText);
    statusTexts[2][0] = '\0';
}

void FourPlayerTablePane::DrawOwnHand(const std::uint8_t cards[kMaxHandCards]) {
    PortScope port(window);
    OwnHandLook look;
    look.fullSize = settings && settings->body.ownCardsFullSize;
    look.suitsLeft = settings && settings->body.suitsLeft;
    // PlayCardAt reads this member to decide whether a neighbouring card needs repainting.
    // DrawCard sets it again from the shape of each place it draws.
    fullSize = look.fullSize ? 1 : 0;
    int w4, h4;
    CardSetSize(settings, 3, &w4, &h4);
    look.strip = GetVisibleCardWidth(w4) + 1;
    PaneHandCanvas canvas(*this);
    RECT client = {0, 0, 0, 0};
    if (window)
        GetClientRect(window, &client);
    handPainter.Draw(canvas, cards, cardsPerHand, look, selection, selectionRect,
                     window ? &client : nullptr);
}

// The deck's pictures lie in natural order (the Ten below the Unter); the table holds its cards
// in the games' order of rank.
void FourPlayerTablePane::DrawCardFace(int code, const RECT* rect) {
    Pane::DrawCard(static_cast<std::int16_t>(ConvertToPictureOrder(code)), rect);
}

void FourPlayerTablePane::DrawCard(std::int16_t code, const RECT* rect) {
    PortScope port(window);
    if (code < 1) {
        // A place without a card shows the table under it, as a full redraw leaves it: the
        // place a played card left in the hand never stays blank.
        DrawClothUnder(rect);
        return;
    }
    // Own cards drawn full size are taller than wide by far; their place clips them.
    const bool tall = rect->bottom - rect->top > rect->right - rect->left + 40;
    // A place 71 wide and 96 high is only 25 taller than wide and not tall; one of 100 by 180 is
    // 80 taller and counts as full size.
    fullSize = tall ? 1 : 0;
    // Cards of a full-size hand overlap, so only the visible part is painted and the neighbour
    // stays uncovered. When the painter knows no part for this place, the card is drawn whole.
    if (tall)
        if (const RECT* part =
                handPainter.VisiblePartAt(*rect, settings && settings->body.suitsLeft))
            ClipRect(part);
    DrawCardFace(code, rect);
    RECT play;
    GetPlayArea(&play);
    // The code alone is not enough, since a second copy can lie in the hand: the place must match
    // as well. The last test keeps the frame off a card drawn in the play area.
    if (code > 0 && code == selection && EqualRect(rect, &selectionRect) &&
        rect->top >= play.bottom)
        OwnHandPainter::DrawFrame(*rect);
    // The clip goes back to the whole client; otherwise the next drawing would stay cut to this
    // card's part.
    if (window) {
        RECT client;
        GetClientRect(window, &client);
        ClipRect(&client);
    }
}

void FourPlayerTablePane::DrawSeatHand(int seat) {
    // The opponents' hands are seen only in the alternative layout and while there is a game; seat
    // 0 is drawn by DrawOwnHand.
    if (!IsAltTableLayout(this) || seat < 1 || seat > 3 || phase == TablePhase::kNoGame)
        return;
    auto* fourSeat = FourSeat();
    if (!fourSeat)
        return;
    PortScope port(window);
    // secondSet is switched for the opponents' cards and put back at the end, so that the own hand
    // keeps its card set. A return added between the two would leave it switched.
    const std::uint8_t saved = secondSet;
    secondSet = 1;
    fourSeat->SortHandRow(seat);
    std::uint8_t cards[kMaxHandCards] = {};
    fourSeat->CopyHand(cards, seat);
    PaneHandCanvas canvas(*this);
    seatRows.Draw(canvas, seat, cards, CardCountOf(seat), openCardsShown[seat - 1] != 0,
                  emptyBackground);
    secondSet = saved;
}

void FourPlayerTablePane::DrawTrickCards() {
    // While a clip or a wait is running the trick is not painted, since this can be called from
    // inside either of them.
    if (gModalMovieRunning || WaitDepth() > 0)
        return;
    PortScope port(window);
    // The trick's texts use Arial 9; the Courier New 12 that Draw has chosen is put back at the
    // end for what is drawn next.
    TextFont(kFontArial);
    TextSize(9);
    if (auto* fourSeat = FourSeat()) {
        for (int seat = 0; seat < 4; ++seat) {
            if (fourSeat->HasTakenTrick(seat) > 0) {
                RECT stack;
                DrawNamePlate(seat, &stack);
            }
        }
        // In the order of play, so that a later card lies over an earlier one.
        for (const FourSeatMove& card : Flow().TrickCards())
            ShowPlayedCard(card.seat, card.value, 0, 0);
    }
    MarkSeatToMove();
    TextFont(kFontCourierNew);
    TextSize(12);
}

// The redraws pass 0 for wait and animate, so repainting a trick brings neither the pause nor the
// clip again.
void FourPlayerTablePane::ShowPlayedCard(int seat, int card, int wait, int animate) {
    PaneCardStage stage(*this);
    cardShow.Show(stage, window, settings, seat, card, wait != 0, animate != 0);
}

// Joins the number with the list's words. With end rule 8 the total follows, so 3 games of 12 read
// "3. Games of 12"; with another rule the text stops after the first part.
std::string FourSeatGameCountText(int games, int endRule, int total,
                                  const TournamentDirector* director) {
    // A league's or a tournament's table counts to the games of its pairing.
    if (director && (director->series.seriesMode == kLeagueMode ||
                     director->series.seriesMode == kTournamentMode)) {
        endRule = 8;
        total = director->series.gamesPerPairing;
    }
    char part[kStringBufferSize];
    std::string text = std::to_string(games);
    GetIndString(part, StringList::kFourSeatNotes, kGamesText);
    text += part;
    if (endRule == 8) {
        GetIndString(part, StringList::kFourSeatNotes, kOfText);
        text += part;
        text += std::to_string(total);
    }
    return text;
}

void FourPlayerTablePane::DrawGameCount(int endRule, int total, int, int,
                                        GameController* gameController) {
    auto* fourSeat = dynamic_cast<FourSeatController*>(gameController);
    const int games = fourSeat ? fourSeat->gamesDealt : 0;
    const std::string line = FourSeatGameCountText(games, endRule, total, gDirector);
    const char* text = line.c_str();
    PortScope port(window);
    UseSmallTextStyle();
    SetBkMode(GetPortDC(), TRANSPARENT);
    RECT bar;
    GetStatusBarRect(&bar);
    // The text ends 5 pixels left of the side column. With the bar ending at 600, a column of 108
    // and a text 87 wide, it starts at 600 - 5 - 108 - 87 = 400. The style has to be set before,
    // because the width is measured with it.
    MoveTo(bar.right - 5 - GetSideColumnWidth() - StringWidth(text),
           bar.bottom - 4 - GetStatusTextInset());
    DrawString(text, false);
}

// Makes the table ready for the next trick: it starts the card show anew, drops the selection,
// bars Put Away and clears the trick. No card is chosen or played here.
void FourPlayerTablePane::RunComputerMoves() {
    cardShow.NewTrick();
    ClearSelection();
    if (window)
        DisableItem(window, kPutAwayButton);
    trickWaiting = 0;
    if (controller)
        controller->ClearTrick();
    DrawTrickCards();
}

void FourPlayerTablePane::PutAwayTrick() {
    bool changed = false; // the game's type changed with the trick
    if (FourSeat())
        Flow().CompleteTrick(&changed);
    PortScope port(window);
    // Read after CompleteTrick, so that the background and the plates show the table as it stands
    // after the trick.
    int counts[4] = {0, 0, 0, 0};
    if (FourSeat())
        FourSeat()->GetCardCounts(counts);
    if (seatedBackground || emptyBackground) {
        // The seated table again, above the status bar: the trick and the speech boxes go.
        RECT play, bar;
        GetPlayArea(&play);
        GetStatusBarRect(&bar);
        play.bottom = bar.top;
        // The background's picture is drawn whole and only the clip keeps it off the bar. The clip
        // has to be opened to the client again below, or later drawings would be cut as well.
        ClipRect(&play);
        RECT picture;
        GetPictureBounds(seatedBackground ? seatedBackground : emptyBackground, &picture);
        DrawTableBackground(&picture, 0, phase, counts);
        // The cloth covered the seats' plates with the words spoken on them: the plates come
        // back with the names and the mark of the seat to move.
        ClearTransientBoxes(this);
        DrawSeatPlates();
        if (playerBoxShown) {
            RECT box;
            DrawPlayerBox(&box);
        }
        RECT client = {0, 0, 0, 0};
        if (window)
            GetClientRect(window, &client);
        ClipRect(&client);
    }
    // The bar was kept out of the redraw above, so a changed kind of game has to be written into
    // it here.
    if (changed || (settings && settings->body.reduceTaskbar == 1)) {
        DrawStatusBarFrame();
        DrawGameInfo(0, 0);
    }
}

// ---- Input -------------------------------------------------------------------------------

int FourPlayerTablePane::HitTest(int x, int y) {
    // The common table's zones win over the cards. A card answers with its place in the hand,
    // counted from 1, which HandleClick takes as the zones 1 to 99; 0 means that nothing was hit.
    const int zone = TablePane::HitTest(x, y);
    if (zone)
        return zone;
    if (phase != TablePhase::kPlay && phase != TablePhase::kSpecial)
        return 0;
    std::uint8_t cards[kMaxHandCards];
    CopyOwnHand(cards);
    return HandPicker(cards, ownCardRects, cardsPerHand)
        .CardAt({x, y}, settings && settings->body.suitsLeft);
}

void FourPlayerTablePane::HandleClick(int x, int y, int doubleClick) {
    // Clicks made while an event's sound is playing are dropped, so that no command starts inside
    // another; HandleCommand has the same guard.
    if (gEventSoundDepth > 0)
        return;
    if (IsRoomPhase()) {
        if (roomPanel)
            roomPanel->HandleClick(x, y, doubleClick);
        return;
    }
    // The zone is found before the player box is hidden, so that the click is judged by the table
    // as it looked when it was made.
    const int zone = HitTest(x, y);
    HidePlayerBox();
    if (zone >= 1 && zone <= 99) {
        // A double click plays the card; a single click plays it only with that setting on and
        // otherwise just selects it.
        if (doubleClick || (settings && settings->body.singleClickPlay)) {
            PlayCardAt(x, y, zone, 1);
        } else {
            DragCard(x, y, zone);
        }
        KeepKeyboard();
        return;
    }
    if (phase != TablePhase::kNoGame) {
        const TableGestures gestures = Gestures();
        // A zone can lie beneath an open dialogue box. The point is then tested against the box as
        // well, so that a click meant for the box is not taken for the zone.
        const bool inBox = gestures.MayLieUnderDialogueBox(zone) && IsInDialogueBox({x, y});
        if (const int command = gestures.CommandForZone(zone, inBox)) {
            PortScope port(window);
            DoCommand(command);
        }
        KeepKeyboard();
        return;
    }
    if (gDirectorRunsTables && !PlaysDirectedTable(gDirector, controller)) {
        StopAlert(StringList::kTableTexts, kNeedPairing, "");
    } else {
        HandleCommand(kNewDealButton);
    }
    KeepKeyboard();
}

// Mouse and keys meet here: commit 0 only chooses the card, 1 plays it. index counts the hand's
// places from 1, so the card is cards[index - 1].
void FourPlayerTablePane::PlayCardAt(int, int, int index, int commit) {
    if (!inputEnabled || WaitDepth() > 0 || phase != TablePhase::kPlay)
        return;
    // The person's card is due when the flow waits for seat 0; a full trick (no seat due)
    // waiting for Put Away is put away first when the person took it and leads the next.
    const int due = Flow().SeatToMove();
    // With seat 2 due the card is turned away; with -1 and a waiting trick the method goes on. The
    // alert comes only for an attempt to play, so choosing a card out of turn stays silent.
    if (due != 0 && !(trickWaiting && due < 0)) {
        if (commit)
            StopAlert(StringList::kTableTexts, kNotYourTurn, "");
        return;
    }
    if (trickWaiting) {
        if (!controller || !controller->DidHumanWinTrick())
            return;
        PressButton(kPutAwayButton);
    }
    if (index < 1 || index > cardsPerHand)
        return;
    std::uint8_t cards[kMaxHandCards];
    CopyOwnHand(cards);
    const int card = cards[index - 1];
    // Of two equal cards side by side the right one is the second copy: in a hand of 7, 7, 9 that
    // is index 2. The game line is told, because the code can't say which of the two was taken.
    const bool secondCopy = index > 1 && cards[index - 2] == card;
    if (card == 0)
        return;
    PortScope port(window);
    SetSelection(card);
    RECT target = ownCardRects[index - 1];
    if (commit) {
        // The place is emptied on the screen before the card is played, so that a clip or sound
        // started by HumanPlaysCard already finds the gap.
        DrawCard(0, &ownCardRects[index - 1]);
        // In a full-size hand the cloth just drawn also wipes part of the overlapping neighbour,
        // so the next card, cards[index], is painted again.
        if (fullSize && index < cardsPerHand && cards[index])
            DrawCardFace(cards[index], &ownCardRects[index]);
        bool redraw = false;
        const bool accepted = HumanPlaysCard(card, &redraw, secondCopy);
        if (!accepted) {
            // A refused card goes back into the hand as it was: no longer chosen, so neither
            // this drawing nor a later repaint frames it.
            ClearSelection();
            SetRectEmpty(&selectionRect);
            if (window)
                InvalRect(window, &ownCardRects[index - 1]);
            if (redraw)
                DrawCard(static_cast<std::int16_t>(card), &ownCardRects[index - 1]);
            return;
        }
        // redraw is the game line's answer. An accepted card without it needs nothing more here;
        // with it the card is drawn at seat 0's trick place.
        if (!redraw)
            return;
        if (window) {
            RECT client;
            GetClientRect(window, &client);
            ValidateRect(window, &client);
        }
        GetTrickCardRect(&target, 0);
    }
    // selectionRect must be set before DrawCard, which frames a card only when its place equals
    // this rectangle.
    selectionRect = target;
    DrawCard(static_cast<std::int16_t>(card), &target);
}

void FourPlayerTablePane::DragCard(int x, int y, int index) {
    // Touching a card puts the waiting trick away only when the player took it; otherwise the
    // trick stays until Put Away is pressed.
    if (phase == TablePhase::kPlay && trickWaiting) {
        if (!controller || !controller->DidHumanWinTrick())
            return;
        PressButton(kPutAwayButton);
    }
    // The drag itself is the window adapter's: here the card is only selected.
    PlayCardAt(x, y, index, 0);
}

void FourPlayerTablePane::HandleKey(std::int8_t key) {
    if (IsRoomPhase()) {
        if (roomPanel)
            roomPanel->HandleKey(key);
        return;
    }
    switch (Gestures().ForKey(key)) {
    case TableKeyAction::kPressNewDeal:
        PressButton(kNewDealButton);
        break;
    case TableKeyAction::kNewDeal:
        HandleCommand(kNewDealButton);
        break;
    case TableKeyAction::kPutAway:
        PressButton(kPutAwayButton);
        break;
    case TableKeyAction::kPlayChosen:
        // A place of 0 or less stands for no chosen card, and the key then does nothing.
        if (const int index = FindSelectedCard(); index > 0)
            PlayCardAt(0, 0, index, 1);
        break;
    // SelectNextCard goes to the card on the left and SelectPreviousCard to the one on the right.
    // The argument 1 asks for a card of the other row.
    case TableKeyAction::kChooseLeft:
        PlayCardAt(0, 0, SelectNextCard(0), 0);
        break;
    case TableKeyAction::kChooseRight:
        PlayCardAt(0, 0, SelectPreviousCard(0), 0);
        break;
    case TableKeyAction::kChooseOtherRowUp:
        PlayCardAt(0, 0, SelectNextCard(1), 0);
        break;
    case TableKeyAction::kChooseOtherRowDown:
        PlayCardAt(0, 0, SelectPreviousCard(1), 0);
        break;
    case TableKeyAction::kNone:
        break;
    }
}

TableGestures FourPlayerTablePane::Gestures() {
    return TableGestures(phase, trickWaiting != 0, settings && settings->body.ownCardsFullSize);
}

// The choice box while the Doppelkopf choice is up, else the bid box.
bool FourPlayerTablePane::IsInDialogueBox(POINT point) {
    RECT box;
    auto* doppelkopf = dynamic_cast<DoppelkopfController*>(controller);
    if (doppelkopf && doppelkopf->biddingPhase >= 128) {
        GetChoiceBoxRect(&box);
    } else {
        GetBidBoxRect(&box);
    }
    return PtInRect(&box, point) != FALSE;
}

int FourPlayerTablePane::FindSelectedCard() {
    // Outside play a place of 1 is answered without a search; PlayCardAt turns it away by the
    // phase.
    if (selection > 0 && phase != TablePhase::kPlay)
        return 1;
    std::uint8_t cards[kMaxHandCards];
    CopyOwnHand(cards);
    // The rectangle goes along with the code, so that of two equal cards the chosen copy is found.
    return HandPicker(cards, ownCardRects, cardsPerHand).PlaceOf(selection, selectionRect);
}

int FourPlayerTablePane::SelectNextCard(int jump) {
    if (phase != TablePhase::kPlay)
        return 1;
    // 0 is no place in the hand. PlayCardAt still puts the waiting trick away if the player took
    // it, and then stops at its range check, so the first arrow key clears the trick and the next
    // one chooses.
    if (trickWaiting)
        return 0;
    std::uint8_t cards[kMaxHandCards];
    CopyOwnHand(cards);
    return HandPicker(cards, ownCardRects, cardsPerHand).CardLeftOf(FindSelectedCard(), jump);
}

int FourPlayerTablePane::SelectPreviousCard(int jump) {
    if (phase != TablePhase::kPlay)
        return 1;
    if (trickWaiting)
        return 0;
    std::uint8_t cards[kMaxHandCards];
    CopyOwnHand(cards);
    return HandPicker(cards, ownCardRects, cardsPerHand).CardRightOf(FindSelectedCard(), jump);
}

void FourPlayerTablePane::SetSelection(int code) {
    const int old = selection;
    const RECT oldRect = selectionRect;
    Pane::SetSelection(code);
    // A left edge of 0, as SetRectEmpty leaves it, means that the old card had no place on the
    // screen and there is no frame to remove.
    if (IsCard(old) && oldRect.left != 0) {
        // The old card again, without its frame: also when the same card is chosen again,
        // which may be its second copy at another place (the caller frames the new place).
        PortScope port(window);
        // With the rectangle empty DrawCard finds no match and leaves the frame out. The old value
        // is put back afterwards, until the caller sets the new place.
        SetRectEmpty(&selectionRect);
        DrawCard(static_cast<std::int16_t>(old), &oldRect);
        selectionRect = oldRect;
    }
}

// Stands for the button that suits the moment: Put Away while a trick waits, New Deal after the
// game.
void FourPlayerTablePane::HandleRightClick() {
    if (phase == TablePhase::kPlay && trickWaiting) {
        PressButton(kPutAwayButton);
    } else if (phase == TablePhase::kGameOver) {
        PressButton(kNewDealButton);
    }
    KeepKeyboard();
}

void FourPlayerTablePane::HandleCommand(int id) {
    if (gEventSoundDepth > 0)
        return;
    if (IsRoomPhase()) {
        if (roomPanel)
            roomPanel->HandleCommand(id);
        return;
    }
    // A game line can translate low ids in MapKeyToCommand; the base turns one that is none of its
    // three buttons into kNoCommand.
    if (id < 100)
        id = MapKeyToCommand(id);
    {
        // The block ends the port scope before KeepKeyboard deals with the focus.
        PortScope port(window);
        MarkGameChanged();
        DoCommand(id);
    }
    KeepKeyboard();
}

// The table's buttons take the keyboard when clicked and lose it when their phase hides or
// disables them, which leaves no window with the keys: they go back to the main window,
// which hands them to the table (the table window itself takes them too).
void FourPlayerTablePane::KeepKeyboard() {
    Buttons().KeepKeyboard(gMainWindow);
}

void FourPlayerTablePane::DoCommand(int command) {
    PortScope port(window);
    switch (command) {
    case kPutAwayButton: {
        // On a remote table ApplyRemoteTrickWinner takes the trick away; the button only reports,
        // at the end of this case, that the player is ready.
        if (!IsRemote())
            PutAwayTrick();
        // The boxes' rectangles are still needed here, so this has to run before
        // ClearTransientBoxes.
        if (window)
            for (int i = 0; i < transientBoxCount; ++i)
                InvalidateRect(window, &transientBoxes[i], FALSE);
        ClearTransientBoxes(this);
        if (controller && Flow().IsGameOver()) {
            SetPhase(TablePhase::kGameOver, 0);
        } else {
            RunComputerMoves();
        }
        RedrawAllWindows();
        if (IsRemote())
            SendReadyForNextGame();
        if (window) {
            RECT client;
            GetClientRect(window, &client);
            ValidateRect(window, &client);
        }
        break;
    }
    case kNewDealButton:
        NewDealCommand();
        break;
    case 120:
    case 121:
    case 122:
    case 123:
        if (auto& open = GetTableServices().openLastTrickWindow)
            open();
        break;
    case 124:
    case 125:
    case 126:
    case 127:
        // Command 125 shows the box of element 5.
        ShowPlayerBox(command - 120);
        break;
    default:
        break;
    }
}

// The refusals come first, and each returns before the list or the phase is touched. Only when all
// of them have passed does the method either close the series or enter the next deal.
void FourPlayerTablePane::NewDealCommand() {
    RemindUpgradeNotes();
    if (Random() > 10000 && phase != TablePhase::kNoGame)
        PlayEventSound(1507, -1);
    // The director deals the next game of a remote table: the seat only says it has seen the end.
    if (IsRemote() && phase == TablePhase::kGameOver) {
        if (window)
            DisableItem(window, kNewDealButton);
        SendSeatAcknowledge();
        return;
    }
    // While the director runs the tables a deal is always one of its pairings: a table without
    // one (its pairing booked, a new game day begun) would deal a game of its own that plays
    // apart from the director and waits for it for ever.
    if (gDirectorRunsTables && !PlaysDirectedTable(gDirector, controller)) {
        StopAlert(StringList::kTableTexts, kNeedPairing, "");
        return;
    }
    // The director's table deals its pairing's games only: the next pairing is the director's
    // to give.
    if (PlaysDirectedTable(gDirector, controller) && !DealsDirectedGame(gDirector, controller)) {
        StopAlert(StringList::kTableTexts, kPairingEnded, "");
        return;
    }
    auto* fourSeat = FourSeat();
    const SeriesLimitCheck limits = fourSeat ? fourSeat->CheckSeriesLimits() : SeriesLimitCheck{};
    // The two notes only inform, and both can appear one after the other. Whether the series ends
    // is decided below by EndSeries and the options.
    if (limits.timeUp)
        NoteAlert(StringList::kFourSeatNotes, kTimeLimitNote, "");
    if (limits.targetReached)
        NoteAlert(StringList::kFourSeatNotes, kPointTargetNote, "");
    const bool seriesOver = IsSeriesOverByOptions(
        gDirector, fourSeat ? fourSeat->gameListHandle : nullptr, GetGameCode());
    // The list is closed before LeaveTable, which can settle the table and change its phase.
    // Outside story mode LeaveTable returns at once.
    if (seriesOver || limits.EndSeries()) {
        FinishScoreList();
        if (window)
            DisableItem(window, kNewDealButton);
        LeaveTable();
    } else {
        if (window) {
            EnableItem(window, kNewDealButton);
            RECT play, client;
            GetPlayArea(&play);
            GetClientRect(window, &client);
            // Only the strip below the play area is cleared, where the last game's hand lay.
            client.top = play.bottom;
            FillRectBackground(&client);
        }
        SetPhase(TablePhase::kDeal, 0);
    }
    RedrawAllWindows();
}

// ---- Idle, leaving, replay, menus -----------------------------------------------------------

void FourPlayerTablePane::Idle(std::uint32_t now, int flag) {
    if (IsRoomPhase()) {
        if (roomPanel)
            roomPanel->Idle(now, flag);
        return;
    }
    TablePane::Idle(now, flag);
    const std::int32_t tick = static_cast<std::int32_t>(now);
    // A putAwayDelay of 30 gives 30 * 5 - 20 = 130 ticks before a waiting button is pressed for
    // the player.
    const std::int32_t limit = settings ? settings->body.putAwayDelay * 5 - 20 : 0;
    const bool putAwayOn = settings && settings->body.putAwayOn;
    if (phase == TablePhase::kDeal || phase == TablePhase::kBidding ||
        phase == TablePhase::kSpecial) {
        int dealer = 0;
        if (controller)
            controller->GetDealer(&dealer);
        auto* doppelkopf = dynamic_cast<DoppelkopfController*>(controller);
        // When seat 0 deals, the table goes on without the player and without the setting for it.
        // The special phase and a Doppelkopf bidding in phase 32 are left out, because there the
        // player has to answer.
        const bool autoAnswer = (phase == TablePhase::kDeal || phase == TablePhase::kBidding) &&
                                dealer == 0 && !(doppelkopf && doppelkopf->biddingPhase == 32);
        if ((putAwayOn || autoAnswer) && (IsButtonActive(100) || IsButtonActive(110))) {
            // autoContinueStart also holds the timer's state. At 0 this pass only notes the tick;
            // above 0 the time is compared, so a start at 1000 with a limit of 130 fires from 1131
            // on. A value below 0 neither starts nor fires.
            if (autoContinueStart > 0) {
                if (autoAnswer) {
                    DisarmAutoContinue();
                    PressButton(100);
                } else if (tick - autoContinueStart > limit) {
                    DisarmAutoContinue();
                    PressButton(100);
                }
            } else if (autoContinueStart == 0) {
                autoContinueStart = tick;
            }
        }
        PlayIdleSounds(tick, 1000, 3);
    } else if (phase == TablePhase::kPlay) {
        // AutoContinueDue is itself a step of the timer, so it stands last and runs only while a
        // trick is waiting.
        if (putAwayOn && trickWaiting && AutoContinueDue(tick, limit, true))
            PressButton(kPutAwayButton);
        if (!SuppressIdleSounds())
            PlayIdleSounds(tick, 1000, 3);
    }
    // The gauges ran out and the starved player has seen the cemetery: the story is over.
    LeaveWhenStarved(roomPanel ? roomPanel->GetGaugePane() : nullptr);
}

void FourPlayerTablePane::LeaveTable() {
    // Only a table of the story can be left for the pub's room, and the player can still decline.
    if (!gStoryMode || !ConfirmLeaveTable(phase))
        return;
    auto& services = GetTableServices();
    if (services.closeChildWindows)
        services.closeChildWindows();
    if (services.notifyTableEvent)
        services.notifyTableEvent(0);
    // The money and the room are read before SettlePubEvent books the game and before the phase
    // changes.
    const std::int32_t money = ComputeGameMoney(0, settings ? settings->body.roomStake : 0);
    const int room = GetRoom();
    // The cemetery is opened with 5 when the money is gone, as in LeaveBrokeAfterBill, and with 4
    // when leaving at this point costs it. In both cases the table goes to kLeaving, and only
    // otherwise back to the room.
    if (!SettlePubEvent(phase, money)) {
        if (roomPanel)
            roomPanel->OpenCemetery(5);
        HideControls(0);
        SetPhase(TablePhase::kLeaving, 0);
    } else {
        auto* fourSeat = FourSeat();
        const bool seriesOver =
            IsSeriesOverByOptions(gDirector, fourSeat ? fourSeat->gameListHandle : nullptr,
                                  GetGameCode()) ||
            IsDirectedSeriesDecided(gDirector);
        // An open series may be left between games, another series once it is over.
        const bool cemetery = LeavingCostsCemetery(room, IsOpenSeries(), phase, seriesOver);
        if (cemetery) {
            if (roomPanel)
                roomPanel->OpenCemetery(4);
            SetPhase(TablePhase::kLeaving, 0);
        } else {
            HideControls(0);
            SetPhase(TablePhase::kRoom, 0);
        }
    }
    InvalidateAll();
}

void FourPlayerTablePane::ChangePhase(TablePhase newPhase, int flag) {
    PortScope port(window);
    bool broke = false; // the game's booking found the player's money gone
    // A deal begun (or a game read in play): booked once more at its end.
    if (newPhase != TablePhase::kGameOver && newPhase != TablePhase::kListOver)
        Flow().BeginDeal();
    // PreparePhase can stop the change altogether, and then neither phase nor screen is touched.
    if (!PreparePhase(newPhase, flag, &broke))
        return;
    // The class is named so that a game line's own SetPhase, which may lead here, is not called
    // again. The same holds in LeaveBrokeAfterBill.
    FourPlayerTablePane::SetPhase(newPhase, flag);
    // The phase has been entered by now, so the finished game is on the table before the player is
    // sent away. StartPhase is left out, as play does not go on.
    if (broke) {
        LeaveBrokeAfterBill();
        return;
    }
    StartPhase(newPhase, flag);
}

void FourPlayerTablePane::LeaveBrokeAfterBill() {
    if (window) {
        // UpdateWindow paints at once and not with a later message, so the bill is seen before the
        // cemetery takes its place.
        InvalidateRect(window, nullptr, FALSE);
        UpdateWindow(window);
    }
    if (roomPanel)
        roomPanel->OpenCemetery(5);
    HideControls(0);
    FourPlayerTablePane::SetPhase(TablePhase::kLeaving, 0);
    InvalidateAll();
    if (auto& redraw = GetTableServices().redrawWindows)
        redraw(true, false);
}

void FourPlayerTablePane::ReplayGame(int ask) {
    // A wait means that code further up the call chain is still in the middle of a move; starting
    // again would reset the game beneath it.
    if (WaitDepth() > 0) {
        NoteAlert(StringList::kFourSeatNotes, kPleaseWait, "");
        return;
    }
    if (ask && !AskOkCancel(StringList::kTableTexts, kReplayQuestion, ""))
        return;
    HideControls(0);
    ResetForReplay();
    PortScope port(window);
    if (window) {
        RECT client;
        GetClientRect(window, &client);
        FillRectBackground(&client);
    }
    // The cards are reset before this, because entering the deal draws them. Flag 1 makes
    // EnterDeal draw only, without clip or pause.
    SetPhase(TablePhase::kDeal, 1);
    if (auto& invalidate = GetTableServices().invalidateAllWindows)
        invalidate();
    // Entering the deal can have led to another phase, so it is tested again. The area has just
    // been drawn and needs no repaint, but the buttons 100 to 102 do, and each is invalidated by
    // itself.
    if (phase == TablePhase::kDeal && window) {
        RECT play;
        GetPlayArea(&play);
        ValidateRect(window, &play);
        for (int item : {102, 101, 100})
            if (GetDlgItem(window, item))
                InvalItem(window, item);
    }
}

// The series' commands and windows while the director runs a league or a tournament (its
// pairings exist); else there is nothing to show and they are greyed.
void FourPlayerTablePane::EnableSeriesItems(HMENU menu) {
    FourSeatMenuItems::ApplySeriesItems(
        menu, gDirectorRunsTables && gDirector && gDirector->lists.List(kPairingList) != nullptr);
}

// Collects the facts first and leaves the rules for the items to FourSeatMenuItems. The series
// items are set after Apply, so that their own condition has the last word.
void FourPlayerTablePane::UpdateMenus() {
    HMENU menu = gMainWindow ? GetMenu(gMainWindow) : nullptr;
    if (!menu || !settings)
        return;
    FourSeatMenuFacts facts;
    facts.phase = phase;
    facts.trickWaiting = trickWaiting != 0;
    facts.practice = settings->body.tableMode == kTableModePractice;
    facts.storyMode = gStoryMode != 0;
    // Bit 2 has the value 4: a state of 5 bars the suggestion, one of 3 does not. Outside the
    // story it is not looked at.
    facts.suggestionBarred = gStoryMode && (settings->body.pubState[1] & (1 << 2));
    facts.inPracticeRoom = GetRoom() == kPracticeRoom;
    facts.inRoomScene = IsRoomPhase();
    facts.settingsKey = gKeyFlags.function[4] != 0;
    FourSeatMenuItems(facts).Apply(menu);
    EnableSeriesItems(menu);
}

// ---- Giving up, the end of a list and the suggested card -------------------------------------

void FourPlayerTablePane::GiveUpGame(int seat, int messageKind, int flag, std::uint8_t& earlyEnd) {
    constexpr int kGiveUpQuestion = 9, kSeatGivesUp = 96, kSeatFailed = 136;
    FourSeatController* game = FourSeat();
    // Only a game being bid or played can be given up: a finished game is settled already.
    if (!game ||
        (phase != TablePhase::kDeal && phase != TablePhase::kBidding && phase != TablePhase::kPlay))
        return;
    // Only the player is asked, and not when flag is set; the other seats give up with a note that
    // names them.
    if (seat == 0 && !flag && !AskOkCancel(StringList::kTableTexts, kGiveUpQuestion, ""))
        return;
    // During the deal or the bidding the game simply counts as ended early. In play
    // AwardRemainingPoints decides, and its answer reaches the caller before the game is ended.
    earlyEnd = 1;
    if (phase == TablePhase::kPlay)
        earlyEnd = game->AwardRemainingPoints(seat, flag != 0) ? 1 : 0;
    if (seat != 0) {
        char name[kStringBufferSize] = {};
        game->GetPlayerNameC(name, seat);
        NoteAlert(StringList::kTableTexts, messageKind ? kSeatFailed : kSeatGivesUp, name);
    } else {
        // The player's own giving up is reported to a remote table, with 0 for a game not played
        // out.
        ReportRemoteGameEnd(0);
    }
    SetPhase(TablePhase::kGameOver, 0);
}

void FourPlayerTablePane::FinishFourSeatList(bool doppelkopf) {
    auto* game = dynamic_cast<DoppelkopfController*>(controller);
    if (!game)
        return;
    std::int32_t places[4] = {0, 1, 2, 3};
    // places comes back with the seats in order of their standing, and the answer is the player's
    // place counted from 0, so a second place of 1 is stored as 2.
    const int humanPlace = game->FinishList(doppelkopf, places);
    char names[3][kStringBufferSize] = {};
    // The closing window takes three names, so the fourth place is not looked up.
    for (int i = 0; i < 3; ++i)
        game->GetPlayerNameC(names[i], places[i]);
    SetStakeState(humanPlace + 1);
    if (auto& theEnd = GetTableServices().showTheEnd)
        theEnd(names[0], names[1], names[2], 1);
}

// SetSelection takes the frame off the card chosen before; then the new place is stored and drawn.
// The loop stops at the first match, so only one of two equal cards is framed.
void FourPlayerTablePane::HighlightOwnCard(int card) {
    PortScope port(window);
    SetSelection(card);
    std::uint8_t cards[kMaxHandCards];
    CopyOwnHand(cards);
    for (int i = 0; i < cardsPerHand; ++i) {
        if (cards[i] != card)
            continue;
        selectionRect = ownCardRects[i];
        DrawCard(static_cast<std::int16_t>(card), &ownCardRects[i]);
        break;
    }
}

// The claim is announced before ClaimRestFor carries it out, while the cards are still as the
// players know them.
void FourPlayerTablePane::AnnounceClaim(int seat) {
    constexpr int kIGetAllRest = 78;
    char name[kStringBufferSize] = {};
    if (controller)
        controller->GetPlayerNameC(name, seat);
    NoteAlert(StringList::kTableLines, kIGetAllRest, name);
    ClaimRestFor(seat);
}

// The button, trickWaiting and the timer belong together: Idle presses Put Away only while
// trickWaiting is set, and RunComputerMoves takes back the button and the flag for the next trick.
void FourPlayerTablePane::AwaitPutAway() {
    if (phase != TablePhase::kPlay)
        return;
    if (window)
        EnableItem(window, kPutAwayButton);
    trickWaiting = 1;
    ArmAutoContinue();
}

// On this machine's own table the trick waits for Put Away. On a remote one the card is sent, and
// input stays closed until NoteRemoteTurn opens it again.
void FourPlayerTablePane::FinishHumanTrick(int card) {
    if (!IsRemote()) {
        AwaitPutAway();
        return;
    }
    inputEnabled = 0;
    SendCardPlay(card);
}

void FourPlayerTablePane::ReportRemoteGameEnd(int playedOut) {
    if (IsRemote())
        ReportGameEnd(playedOut);
}

// The clock is advanced before the idle work and drawn after it. Idle can take the table back to
// the room, so the room is tested only then, and no clock is drawn over it.
void FourPlayerTablePane::IdleWithClock(std::uint32_t now, int flag, std::int32_t* shown) {
    FourSeatController* game = FourSeat();
    if (game)
        AddElapsedSeconds(game, &game->gameClock);
    FourPlayerTablePane::Idle(now, flag);
    if (game && !IsRoomPhase())
        RedrawPlayerClock(game->gameClock, shown);
}

// The four suit controls need consecutive ids: with firstSuitItem 200, suits 0 to 3 use 200 to
// 203.
void FourPlayerTablePane::ApplyTableSettings(int firstSuitItem) {
    if (window)
        for (int suit = 0; suit < 4; ++suit)
            SetItemTextFromList(window, firstSuitItem + suit, StringList::kTableTexts,
                                static_cast<std::int16_t>(SuitNameIndex(settings, suit)));
    StopAllMovies();
    SelectRoomBackdrop();
    // With a game on the table its seats are refreshed; without one the whole table is invalidated
    // and the other windows are drawn again.
    if (phase != TablePhase::kNoGame) {
        RefreshSeats();
    } else {
        InvalidateTable(1);
        if (auto& redraw = GetTableServices().redrawWindows)
            redraw(true, true);
    }
}
