/*
 * Ties the four-seat table together: the pane holds the shared state (phase, selection, wait
 * flags, window) and hands most calls to helper objects for layout, painting, input, commands,
 * phase steps and idle time. A helper such as chosenCard reads that state as one snapshot from
 * Facts and changes it through small setters like KeepSelection and FrameChosenCard. Claims, cards
 * and giving up are judged by the table flow, which also books the money. Several operations are
 * empty or return a neutral answer here.
 */
#include "views/fourseat/win32/FourPlayerTablePane.h"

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
#include "views/common/win32/FoyerPane.h"
#include "views/common/win32/SeatRoleBadge.h"
#include "views/common/win32/SideWindows.h"
#include "views/common/win32/TableServices.h"
#include "views/fourseat/win32/CardPlaces.h"
#include "views/fourseat/win32/DialogueBoxPlaces.h"
#include "views/fourseat/win32/FourSeatMenuItems.h"
#include "views/fourseat/win32/OwnHandPainter.h"
#include "views/fourseat/win32/PlayedCardShow.h"
#include "views/fourseat/win32/TableButtons.h"
#include "views/fourseat/win32/TablePictures.h"

namespace {

constexpr int kPlayCardEvent = 1503;
constexpr int kNeedPairing = 159;     // "Before you can play, you must first call up ..."

} // namespace

// ---- Lifetime ------------------------------------------------------------------------

FourPlayerTablePane::~FourPlayerTablePane() {
    delete roleBadge;
    roleBadge = nullptr;
}

// Null when there is no controller or it is of another kind, so callers test the result before
// using it.
FourSeatController* FourPlayerTablePane::FourSeat() const {
    return dynamic_cast<FourSeatController*>(controller);
}

// The director's flow for this controller goes first. Otherwise the pane's own flow is attached
// again on each call, so it follows a replaced controller; FourSeat() may be null at that point.
// Fetch the flow anew instead of keeping the reference.
FourSeatTableFlow& FourPlayerTablePane::Flow() {
    if (FourSeatTableFlow* directed = DirectedTableFlow(gDirector, controller))
        return *directed;
    ownFlow.Attach(FourSeat());
    return ownFlow;
}

// Finds who played the latest card since the caller noted the event count. With 5 noted and 8
// events now, it looks at indexes 7, 6 and 5. If nothing was added, or the list has become shorter
// than the noted count, the loop does not run and the answer is -1.
int FourPlayerTablePane::CardSeatSince(std::size_t eventCount) {
    const std::vector<FourSeatEvent>& events = Flow().Events();
    for (std::size_t i = events.size(); i > eventCount; --i)
        if (events[i - 1].kind == FourSeatEventKind::kCardPlayed)
            return events[i - 1].seat;
    return -1;
}

void FourPlayerTablePane::InitGame(GameController* gameController, Settings* gameSettings,
                                   HWND tableWindow, void* gameDocument, int handCards,
                                   int phaseFlag, FoyerPane* panel, int resetClock) {
    phaseSteps.InitGame(gameController, gameSettings, tableWindow, gameDocument, handCards,
                          phaseFlag, panel, resetClock);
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

// Answers whether the player is still solvent; LeaveTable opens the cemetery on false. Without a
// four-seat game there is nothing to book, and the answer is true.
bool FourPlayerTablePane::SettlePubEvent(TablePhase tablePhase, std::int32_t value) {
    // A game in play is given up and booked by the flow, once, with its money.
    if (!FourSeat())
        return true;
    const DealBooking left = Flow().LeaveDeal(tablePhase, GetRoom(), value);
    // The foyer's note tells what the leaving took (a penalty, the game given up).
    if (gStoryMode && left.moneyBooked && left.cashChange != 0) {
        if (!left.gameBooked)
            statusTexts[1][0] = '\0'; // no game's line over the leaving's penalty
        // The game's value is passed only if a game was booked; a mere penalty is noted with the
        // value 0.
        NoteBookedAmount(left.cashChange > 0, left.gameBooked ? controller->GetLastGameValue() : 0,
                         left.cashChange);
    }
    return left.solvent;
}

bool FourPlayerTablePane::IsOpenSeries() {
    return controller && controller->IsOpenSeries();
}

// Writes the amount only when it returns true, so on false the caller's variable keeps its old
// content.
bool FourPlayerTablePane::DealCashBooked(std::int64_t* cents) {
    const DealBooking& booked = Flow().DealBooked();
    if (!booked.moneyBooked)
        return false;
    *cents = booked.cashChange;
    return true;
}

// Only story mode can answer true, and an open series never does. Otherwise it is enough that
// either the list's options or the director calls the series finished.
bool FourPlayerTablePane::PotSeriesOver() {
    auto* fourSeat = FourSeat();
    if (!gStoryMode || !fourSeat || IsOpenSeries())
        return false;
    return IsSeriesOverByOptions(gDirector, fourSeat->gameListHandle, GetGameCode()) ||
           IsDirectedSeriesDecided(gDirector);
}

void FourPlayerTablePane::SetStakeState(int value) {
    if (FourSeat())
        FourSeat()->SetStakeState(value);
}

// The place travels through the same controller call as a stake state; the pane keeps no copy of
// it.
void FourPlayerTablePane::RecordPlacing(int place) {
    SetStakeState(place);
}

void FourPlayerTablePane::GetHandBounds(RECT* rect) {
    *rect = layout.GetHandBounds();
}

int FourPlayerTablePane::GetVisibleCardWidth(int) {
    return 0;
}

void FourPlayerTablePane::GetPlayArea(RECT* rect) {
    *rect = layout.GetPlayArea();
}

void FourPlayerTablePane::GetTrickCardRect(RECT* rect, int seat) {
    layout.GetTrickCardRect(rect, seat);
}

void FourPlayerTablePane::HideControls(int) {
    Buttons().HideControls();
}

int FourPlayerTablePane::GetSideColumnWidth() {
    return FourSeatLayout::SideColumnWidth(TableSize());
}

int FourPlayerTablePane::GetPlayerCount() {
    return 4;
}
// The default is Doppelkopf, so a table for another game has to answer for itself.
GameKind FourPlayerTablePane::GetGameKind() {
    return GameKind::kDoppelkopf;
}
// The pub's foyer holds no game: closing there asks to save only a list that has games.
bool FourPlayerTablePane::IsGameRunning() {
    return phase != TablePhase::kNoGame && phase != TablePhase::kRoom;
}
// Sets the phase without the steps of SetPhase. Any value but kGameOver and kListOver also begins
// a deal in the flow, which StorePhase does not do.
void FourPlayerTablePane::SetPhaseValue(TablePhase value) {
    phase = value;
    if (value != TablePhase::kGameOver && value != TablePhase::kListOver)
        Flow().BeginDeal();
}

int FourPlayerTablePane::MapKeyToCommand(int code) {
    return FourSeatInput::MapKeyToCommand(code);
}

bool FourPlayerTablePane::SuppressIdleSounds() {
    return false;
}
bool FourPlayerTablePane::HumanPlaysCard(int, bool*, bool) {
    return false;
}
// The outputs are left untouched here, so callers must give them starting values.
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
void FourPlayerTablePane::TrickHook(int) {}

void FourPlayerTablePane::DrawResult(RECT* rect) {
    painter.DrawResult(rect);
}

void FourPlayerTablePane::ApplyNextGame() {
    remoteLink.ApplyNextGame();
}

void FourPlayerTablePane::ApplyRemoteCard(int seat, int card) {
    remoteLink.ApplyRemoteCard(seat, card);
}

void FourPlayerTablePane::ApplyRemoteTrickWinner(int) {
    remoteLink.ApplyRemoteTrickWinner();
}

void FourPlayerTablePane::NoteRemoteTurn() {
    remoteLink.NoteRemoteTurn();
}

// ---- The person's turn at a remote table ---------------------------------------------------

void FourPlayerTablePane::OpenPersonTurn() {
    turnStartTick = static_cast<std::int32_t>(TickCount());
    if (roleBadge)
        roleBadge->ShowMarker(1, phase != TablePhase::kGameOver);
}

// The whole array is zeroed first, so places past the hand, or all of them without a controller,
// read as no card.
void FourPlayerTablePane::CopyOwnHand(std::uint8_t cards[kMaxHandCards]) {
    std::fill(cards, cards + kMaxHandCards, 0);
    if (controller)
        controller->CopyHand(cards, 0);
}

// ---- The person's card and the trick's wait ---------------------------------------------------

bool FourPlayerTablePane::PersonCardLegal(int card) {
    return Flow().IsLegal(FourSeatMove::Card(0, card));
}

// While trickWaiting is set, Facts reports trickWaits and the arrow keys get place 0 from
// ChosenCard. EndTrickWait lowers it again.
void FourPlayerTablePane::WaitForPutAway() {
    trickWaiting = 1;
    ArmAutoContinue();
}

// ---- What the painter has the table draw -------------------------------------------------------

void FourPlayerTablePane::LayCloth(const RECT& picture, const int counts[4]) {
    DrawTableBackground(&picture, 0, phase, counts);
    ClearTransientBoxes(this);
}

void FourPlayerTablePane::DrawPlatesAndBox() {
    DrawSeatPlates();
    if (playerBoxShown) {
        RECT box;
        DrawPlayerBox(&box);
    }
}

bool FourPlayerTablePane::PlayCardClip(int type, int seat) {
    ResetIdleSounds();
    const bool shown = PlayEventMovie(window, type, GetRoomScene(this),
                                      PlayedCardShow::kPlayCardEvent, seat, 1, 0);
    ResetIdleSounds();
    return shown;
}

void FourPlayerTablePane::DrawCornerClock() {
    DrawPlayerClock(FourSeat() ? FourSeat()->gameClock : 0, &cornerRect);
}

void FourPlayerTablePane::SetFullSizeFaces(bool drawFullSize) {
    fullSize = drawFullSize ? 1 : 0;
}

void FourPlayerTablePane::SetSecondSet(std::uint8_t set) {
    secondSet = set;
}

void FourPlayerTablePane::SetCardsScaled(bool scaled) {
    cardsScaled = scaled ? 1 : 0;
}

// ---- What the phase steps have the table do ----------------------------------------------------

void FourPlayerTablePane::ResetForGame(void* gameDocument, int handCards, TablePhase startPhase) {
    cardsPerHand = static_cast<std::int16_t>(handCards);
    // The pane owns the badge: the one from the last game is deleted here, the final one in the
    // destructor.
    delete roleBadge;
    roleBadge = new SeatRoleBadge;
    roleBadge->Init();
    // On the small table this makes Facts report the card scale as unset again.
    cardsScaled = 0;
    document = gameDocument;
    trickWaiting = 0;
    cemeteryAfterBill = 0;
    inputEnabled = 1;
    handsShown = 0;
    phase = startPhase;
    cardShow.NewTrick();
    // An empty frame has left 0, which tells ChosenCard::SetSelection that there is no old card to
    // draw again.
    SetRectEmpty(&selectionRect);
}

void FourPlayerTablePane::LoadTablePictures() {
    PortScope port(window);
    pictures.Load();
}

void FourPlayerTablePane::FitWindow() {
    RECT bounds;
    GetBounds(&bounds);
    if (window)
        SizeWindow(window, bounds.right - bounds.left, bounds.bottom - bounds.top + 1);
}

void FourPlayerTablePane::StorePhase(TablePhase newPhase) {
    phase = newPhase;
}

// The base class is named in full, because a plain SetPhase would lead back into phaseSteps. The
// new phase is already stored when the common steps run.
void FourPlayerTablePane::EnterCommonPhase(TablePhase newPhase, int flag) {
    phase = newPhase;
    TablePane::SetPhase(newPhase, flag);
}

// Runs the parts of a phase change that depend on the Doppelkopf game; with another controller it
// does nothing. A set flag suppresses the solo redraw and the closing message, while the deal and
// bidding questions receive it as their argument.
void FourPlayerTablePane::StartLinePhase(TablePhase newPhase, int flag) {
    auto* game = dynamic_cast<DoppelkopfController*>(controller);
    if (!game)
        return;
    switch (newPhase) {
    case TablePhase::kDeal:
        StartDealQuestions(flag);
        break;
    case TablePhase::kBidding:
        StartBiddingQuestions(flag);
        break;
    case TablePhase::kPlay:
        if (!flag && game->player && game->player->IsSoloGame() && window) {
            RECT area;
            GetSoloPlayArea(&area);
            InvalRect(window, &area);
        }
        break;
    case TablePhase::kGameOver:
    case TablePhase::kListOver:
        // This tests the stored phase, not newPhase: a table that is already leaving shows no
        // closing message.
        if (!flag && !remoteLink.IsRemote() && phase != TablePhase::kLeaving &&
            EndShowsStateMessage())
            ShowStateMessage();
        break;
    default:
        break;
    }
}

void FourPlayerTablePane::MarkPhaseEntered() {
    phaseEntered = 1;
}

// Without a foyer panel the gauge pane is set to null.
void FourPlayerTablePane::UseRoomGauges() {
    SetGaugePane(this, roomPanel ? roomPanel->GetGaugePane() : nullptr);
}

void FourPlayerTablePane::ShowHands(bool shown) {
    handsShown = shown ? 1 : 0;
}

void FourPlayerTablePane::EndTrickWait() {
    trickWaiting = 0;
}

void FourPlayerTablePane::SetCemeteryAfterBill(bool waits) {
    cemeteryAfterBill = waits ? 1 : 0;
}

// Text that is too long is cut and still terminated, and a percent sign in it stays literal
// because it is not the format. The line must be a valid index, and text must not point into that
// same line, since snprintf forbids overlapping buffers.
void FourPlayerTablePane::SetStatusLine(int line, const char* text) {
    std::snprintf(statusTexts[line], kStatusTextSize, "%s", text);
}

// Painted from back to front: the bidding comes after the hand and so lies over it where they
// meet.
void FourPlayerTablePane::RedrawAfterDealClip() {
    DrawSeatPlates();
    std::uint8_t cards[kMaxHandCards];
    CopyOwnHand(cards);
    DrawOwnHand(cards);
    DrawBidding();
    AfterDraw();
}

// ---- Layout ----------------------------------------------------------------------------

TableButtons FourPlayerTablePane::Buttons() {
    return TableButtons(
        window, [this](int item) { HandleCommand(item); }, [this](int item) { DoCommand(item); });
}

void FourPlayerTablePane::LayoutControls(int computeScale) {
    layout.LayoutControls(computeScale != 0);
}

void FourPlayerTablePane::PlacePutAwayButton() {
    layout.PlacePutAwayButton();
}

void FourPlayerTablePane::GetBidBoxRect(RECT* rect) {
    *rect = layout.GetBidBoxRect();
}

void FourPlayerTablePane::GetChoiceBoxRect(RECT* rect) {
    *rect = layout.GetChoiceBoxRect();
}

void FourPlayerTablePane::GetReadingPlaces(ReadingPlaces* places) {
    // New Deal stands on the closing picture at the bottom of the table (the layout's place).
    RECT atBottom;
    CentreAtBottom(pictures.Closing(), &atBottom);
    places->questions = {layout.GetBidBoxRect(), layout.GetChoiceBoxRect(), layout.PutAwayPlace(),
                         Buttons().NewDealPlace(atBottom)};
    RECT closing;
    CentreAtBottom(pictures.Closing(), &closing);
    places->bill = {closing};
}

// ---- Phases ------------------------------------------------------------------------------

void FourPlayerTablePane::SetPhase(TablePhase newPhase, int flag) {
    phaseSteps.SetPhase(newPhase, flag);
}

// ---- Drawing -----------------------------------------------------------------------------

// The cloth, the common table's part and then the four-seat table's own (in the pub's rooms
// the foyer's panel instead).
void FourPlayerTablePane::Draw(const RECT* rect) {
    if (painter.DrawRoomInstead(rect))
        return;
    PortScope port(window);
    painter.DrawCloth();
    TablePane::Draw(rect);
    painter.DrawOverCommonTable();
}

HBRUSH FourPlayerTablePane::ControlBackground(HDC dc, HWND control) {
    HBRUSH brush = nullptr;
    if (painter.BoxBackground(dc, control, &brush))
        return brush;
    return TablePane::ControlBackground(dc, control);
}

// During play the base rectangle is adjusted afterwards to keep a plate clear of the four trick
// places. Those places must therefore be laid out before an element's rectangle is asked for in
// play.
void FourPlayerTablePane::GetElementRect(int element, RECT* rect) {
    TablePane::GetElementRect(element, rect);
    if (phase == TablePhase::kPlay)
        MovePlateClearOfCards(element, rect, trickPlaces, 4);
}

// A computer seat's figure: the seat's area at the table (left, top or right), where its
// person sits.
void FourPlayerTablePane::GetSeatFigureArea(int seat, RECT* rect) {
    SetRectEmpty(rect);
    if (seat >= 1 && seat <= 3)
        GetElementRect(4 + seat, rect);
}

// Answers -1 outside play, even if the flow could name a seat.
int FourPlayerTablePane::SeatToMove() {
    if (phase != TablePhase::kPlay || !FourSeat())
        return -1;
    return Flow().SeatToMove();
}

void FourPlayerTablePane::DrawOwnHand(const std::uint8_t cards[kMaxHandCards]) {
    painter.DrawOwnHand(cards);
}

// The deck's pictures lie in natural order (the Ten below the Unter); the table holds its cards
// in the games' order of rank.
void FourPlayerTablePane::DrawCardFace(int code, const RECT* rect) {
    Pane::DrawCard(static_cast<std::int16_t>(ConvertToPictureOrder(code)), rect);
}

// Sets the current port's font as well as returning the first text position, so call it before
// writing. A box at 100, 50 starts its text at 114, 70.
POINT FourPlayerTablePane::StartPlayerBoxText(const RECT& box) {
    TextFont(kFontArial);
    TextSize(10);
    TextFace(0);
    SetBkMode(GetPortDC(), TRANSPARENT);
    return {box.left + 14, box.top + 20};
}

void FourPlayerTablePane::DrawCard(std::int16_t code, const RECT* rect) {
    painter.DrawCard(code, rect);
}

void FourPlayerTablePane::DrawTrickCards() {
    painter.DrawTrickCards();
}

void FourPlayerTablePane::ShowPlayedCard(int seat, int card, int wait, int animate) {
    painter.ShowPlayedCard(seat, card, wait != 0, animate != 0);
}

void FourPlayerTablePane::RunComputerMoves() {
    cardShow.NewTrick();
    phaseSteps.ClearTrickForComputerSeats();
}

void FourPlayerTablePane::PutAwayTrick() {
    const bool changed = commands.PutAwayTrick(); // the game's type changed with the trick
    painter.RedrawAfterTrick(changed);
}

// ---- Input -------------------------------------------------------------------------------

// The common table's zones first, then the own hand's cards.
int FourPlayerTablePane::HitTest(int x, int y) {
    if (const int zone = TablePane::HitTest(x, y))
        return zone;
    return input.HandCardAt(x, y);
}

void FourPlayerTablePane::HandleClick(int x, int y, int doubleClick) {
    input.HandleClick(x, y, doubleClick != 0);
}

void FourPlayerTablePane::PlayCardAt(int, int, int index, int commit) {
    input.PlayCardAt(index, commit != 0);
}

void FourPlayerTablePane::DragCard(int x, int y, int index) {
    input.DragCard(x, y, index);
}

void FourPlayerTablePane::HandleKey(std::int8_t key) {
    input.HandleKey(key);
}

// ChosenCard asks the table for this place when an arrow key is handled, so both directions start
// from the answer given here.
int FourPlayerTablePane::FindSelectedCard() {
    return chosenCard.FindSelectedCard();
}

void FourPlayerTablePane::SetSelection(int code) {
    chosenCard.SetSelection(code);
}

// Both ways end in the input handler here; the phases outside play and game over take the separate
// step AnswerRightClick.
void FourPlayerTablePane::HandleRightClick() {
    if (phase == TablePhase::kPlay || phase == TablePhase::kGameOver)
        input.HandleRightClick();
    else
        AnswerRightClick();
}

void FourPlayerTablePane::AnswerRightClick() {
    input.HandleRightClick();
}

void FourPlayerTablePane::HandleCommand(int id) {
    input.HandleCommand(id);
}

void FourPlayerTablePane::DoCommand(int command) {
    commands.DoCommand(command);
}

// ---- Idle, leaving, replay, menus -----------------------------------------------------------

// The room scenes tick the foyer alone; the table ticks the common table first.
void FourPlayerTablePane::Idle(std::uint32_t now, int flag) {
    if (!IsRoomPhase())
        TablePane::Idle(now, flag);
    idleSteps.Tick(now, flag);
}

// Leaves in a fixed order: confirm, close the side windows, settle the money, judge what the
// leaving costs, end a directed series, and only then change the phase. Outside story mode, or
// when the player declines, nothing has been touched yet.
void FourPlayerTablePane::LeaveTable() {
    // Leaving from the bill that took the last of the money leads to its cemetery.
    if (gStoryMode && phaseSteps.LeaveBrokeAfterBill())
        return;
    if (!gStoryMode || !ConfirmLeaveTable(phase))
        return;
    auto& services = GetTableServices();
    if (services.closeChildWindows)
        services.closeChildWindows();
    if (services.notifyTableEvent)
        services.notifyTableEvent(0);
    // The stake and the room are read before settling, so the judgements below use the values the
    // game was left with. Missing settings count as a stake of 0.
    const std::int32_t money = ComputeGameMoney(settings ? settings->body.roomStake : 0);
    const int room = GetRoom();
    // A decided league or tournament is left as a finished game; either way the director's
    // series ends with the leaving, once the leaving is judged as the series' own.
    const bool decided = IsDirectedSeriesDecided(gDirector);
    const bool solvent = SettlePubEvent(phase, money);
    auto* fourSeat = FourSeat();
    // Asked after settling, so a game that was just given up and booked can count towards the end
    // of the list. The director's earlier answer is added, because a series decided before leaving
    // stays decided.
    const bool seriesOver =
        IsSeriesOverByOptions(gDirector, fourSeat ? fourSeat->gameListHandle : nullptr,
                              GetGameCode()) ||
        decided;
    // An open series may be left between games, another series once it is over.
    const bool cemetery = LeavingCostsCemetery(room, IsOpenSeries(), phase, seriesOver);
    if (solvent && LeavingForfeitsAnte(room, IsOpenSeries(), phase, seriesOver))
        NoteForfeitedAnte();
    if (PlaysDirectedSeries())
        EndDirectedSeries();
    // Until here this method has kept the old phase, which the judgements above depend on. Being
    // out of money goes before the leaving penalty, and only a leaving without either returns to
    // the room.
    if (!solvent) {
        if (roomPanel)
            roomPanel->OpenCemetery(5);
        HideControls(0);
        SetPhase(TablePhase::kLeaving, 0);
    } else if (cemetery) {
        if (roomPanel)
            roomPanel->OpenCemetery(4);
        SetPhase(TablePhase::kLeaving, 0);
    } else {
        HideControls(0);
        SetPhase(TablePhase::kRoom, 0);
    }
    InvalidateAll();
}

void FourPlayerTablePane::ReplayGame(int ask) {
    commands.ReplayGame(ask);
}

void FourPlayerTablePane::UpdateMenus() {
    commands.UpdateMenus();
}

// ---- Giving up, the end of a list and the suggested card -------------------------------------

void FourPlayerTablePane::GiveUpGame(int seat, int messageKind, int flag, std::uint8_t& earlyEnd) {
    constexpr int kGiveUpQuestion = 9, kSeatGivesUp = 96, kSeatFailed = 136;
    FourSeatController* game = FourSeat();
    // Only a game being bid or played can be given up: a finished game is settled already.
    if (!game ||
        (phase != TablePhase::kDeal && phase != TablePhase::kBidding && phase != TablePhase::kPlay))
        return;
    // Only the person is asked, and a set flag skips the question.
    if (seat == 0 && !flag && !AskOkCancel(StringList::kTableTexts, kGiveUpQuestion, ""))
        return;
    // The flow ends the game given up (a deal before play as it stands) and books it.
    const bool givenUp = Flow().Apply(
        FourSeatMove::GiveUp(seat, flag ? FourSeatMove::kGiveUpAlone : FourSeatMove::kGiveUpPlain));
    // Must come before SetPhase, since it reads the phase being left. It is 1 for any end before
    // play; during play it is 1 only if the flow accepted the move.
    earlyEnd = phase != TablePhase::kPlay || givenUp ? 1 : 0;
    // Another seat's giving up is announced to the person; the person's own is reported over the
    // remote link.
    if (seat != 0) {
        char name[kStringBufferSize] = {};
        game->GetPlayerNameC(name, seat);
        NoteAlert(StringList::kTableTexts, messageKind ? kSeatFailed : kSeatGivesUp, name);
    } else {
        remoteLink.ReportGameEnd(0);
    }
    SetPhase(TablePhase::kGameOver, 0);
}

// Returns the seat that owes a solo, or -1 with the phase unchanged when the flow finds none.
int FourPlayerTablePane::EnterOwedSolo(FourSeatTableFlow& rounds, int flag) {
    constexpr int kRequiredSoloNote = 105; // "A required Solo is being played by: ^1 "
    const FourSeatEvent* owed =
        rounds.ApplyAndFind(FourSeatMove::OwedSolo(), FourSeatEventKind::kOwedSolo);
    if (!owed)
        return -1;
    // The seat is copied here, and owed is not read again once the phase change has run.
    const int seat = owed->seat;
    // Named in full so that an overriding SetPhase can call this method without being entered
    // again.
    FourPlayerTablePane::SetPhase(TablePhase::kDeal, flag);
    char name[kStringBufferSize] = {};
    controller->GetPlayerNameC(name, seat);
    NoteAlert(StringList::kFourSeatNotes, kRequiredSoloNote, name);
    return seat;
}

// Card 0 means no suggestion was found: it beeps, shows an error and returns false so that the
// caller plays nothing. The claim note comes first and does not depend on the card.
bool FourPlayerTablePane::NoteSuggestedCard(int card, bool claim) {
    constexpr int kAllRestForYou = 77; // "You get all rest card."
    if (claim)
        NoteAlert(StringList::kTableLines, kAllRestForYou, "");
    if (card != 0)
        return true;
    SysBeep(1);
    StopAlert(StringList::kErrors, StringList::kProgrammingError, "Vorschlag-Karten Err");
    return false;
}

// The note comes before the claim is handled. ClaimRestFor returns at once for a controller that
// is not Doppelkopf, so then the note is all that happens.
void FourPlayerTablePane::AnnounceClaim(int seat) {
    constexpr int kIGetAllRest = 78;
    char name[kStringBufferSize] = {};
    if (controller)
        controller->GetPlayerNameC(name, seat);
    NoteAlert(StringList::kTableLines, kIGetAllRest, name);
    ClaimRestFor(seat);
}

void FourPlayerTablePane::AwaitPutAway() {
    commands.AwaitPutAway();
}

// The clock advances before the idle work and is shown after it. Idle is named in full, so an
// override of Idle can call this without recursion.
void FourPlayerTablePane::IdleWithClock(std::uint32_t now, int flag, std::int32_t* shown) {
    idleSteps.AdvanceClock();
    FourPlayerTablePane::Idle(now, flag);
    idleSteps.ShowClock(shown);
}

// ---- The jobs' door ------------------------------------------------------------------------

FourSeatTableFacts FourPlayerTablePane::Facts() {
    FourSeatTableFacts facts;
    facts.window = window;
    facts.settings = settings;
    facts.phase = phase;
    facts.controller = controller;
    facts.fourSeat = FourSeat();
    facts.roomPanel = roomPanel;
    facts.roomScene = IsRoomPhase();
    facts.pubStoryTable = IsPubStoryTable(this);
    facts.playedElsewhere = IsRemoteFourSeatTable(controller);
    // Stricter than playedElsewhere: a remote table counts as hosted elsewhere only while the
    // director here runs no tables.
    facts.hostedElsewhere = facts.playedElsewhere && !gDirectorRunsTables;
    facts.practiceFlagSet = practiceFlags[0] || practiceFlags[1] || practiceFlags[2];
    facts.room = GetRoom();
    facts.gameCode = GetGameCode();
    facts.inputEnabled = inputEnabled != 0;
    facts.trickWaits = trickWaiting != 0;
    facts.handsShown = handsShown != 0;
    facts.cemeteryAfterBill = cemeteryAfterBill != 0;
    facts.tableSize = TableSize();
    GetBounds(&facts.bounds);
    facts.cardScaleUnset = cardsScaled == 0 && facts.tableSize == 0;
    facts.handSize = cardsPerHand;
    CopyOwnHand(facts.hand);
    facts.cardPlaces = ownCardRects;
    facts.drawsFullSize = fullSize != 0;
    facts.chosenCode = selection;
    facts.chosenFrame = selectionRect;
    facts.altLayout = IsAltTableLayout(this);
    // openCardsShown has no entry for the person, so seat 1 reads index 0; the loop leaves seat 0
    // of the facts alone.
    for (int seat = 1; seat < 4; ++seat)
        facts.seatCardsOpen[seat] = openCardsShown[seat - 1] != 0;
    facts.secondSet = secondSet;
    facts.emptyTable = emptyBackground;
    facts.seatedTable = seatedBackground;
    facts.figures = elementPictures;
    facts.pictures = &pictures;
    facts.badge = roleBadge;
    for (int line = 0; line < 3; ++line)
        facts.statusLines[line] = statusTexts[line];
    facts.continueStart = autoContinueStart;
    return facts;
}

void FourPlayerTablePane::EnableInput(bool enabled) {
    inputEnabled = enabled ? 1 : 0;
}

// Stores the code and nothing more. ChosenCard::SetSelection calls it, so calling SetSelection
// from here would never end.
void FourPlayerTablePane::KeepSelection(int card) {
    selection = static_cast<std::int16_t>(card);
}

// Only stores the rectangle and draws nothing. ChosenCard empties it for a moment to draw the old
// card without a frame, then puts it back.
void FourPlayerTablePane::FrameChosenCard(const RECT& frame) {
    selectionRect = frame;
}

void FourPlayerTablePane::SetContinueStart(std::int32_t tick) {
    autoContinueStart = tick;
}

// The boxes are invalidated before their records are cleared, because afterwards their rectangles
// would be lost and the old words would stay on screen.
void FourPlayerTablePane::ClearWordBoxes(bool redraw) {
    if (redraw && window)
        for (int i = 0; i < transientBoxCount; ++i)
            InvalidateRect(window, &transientBoxes[i], FALSE);
    ClearTransientBoxes(this);
}
