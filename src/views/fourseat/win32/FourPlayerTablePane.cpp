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

void WaitTableTicks(std::uint32_t ticks) {
    if (auto& wait = GetTableServices().waitTicks)
        wait(ticks);
}

} // namespace

int TrickPlaceOfSeat(int seat) {
    static constexpr int kPlaces[4] = {2, 1, 0, 3};
    return seat >= 0 && seat < 4 ? kPlaces[seat] : -1;
}

// ---- Lifetime ------------------------------------------------------------------------

FourPlayerTablePane::~FourPlayerTablePane() {
    delete roleBadge;
    roleBadge = nullptr;
}

FourSeatController* FourPlayerTablePane::FourSeat() const {
    return dynamic_cast<FourSeatController*>(controller);
}

FourSeatTableFlow& FourPlayerTablePane::Flow() {
    if (FourSeatTableFlow* directed = DirectedTableFlow(gDirector, controller))
        return *directed;
    ownFlow.Attach(FourSeat());
    return ownFlow;
}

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
    phaseSteps.StartTable(gameController, gameSettings, tableWindow, gameDocument, handCards,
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

bool FourPlayerTablePane::SettlePubEvent(TablePhase tablePhase, std::int32_t value) {
    // A game in play is given up and booked by the flow, once, with its money.
    if (!FourSeat())
        return true;
    const DealBooking left = Flow().LeaveDeal(tablePhase, GetRoom(), value);
    // The foyer's note tells what the leaving took (a penalty, the game given up).
    if (gStoryMode && left.moneyBooked && left.cashChange != 0) {
        if (!left.gameBooked)
            statusTexts[1][0] = '\0'; // no game's line over the leaving's penalty
        NoteBookedAmount(left.cashChange > 0, left.gameBooked ? controller->GetLastGameValue() : 0,
                         left.cashChange);
    }
    return left.solvent;
}

bool FourPlayerTablePane::IsOpenSeries() {
    return controller && controller->IsOpenSeries();
}

bool FourPlayerTablePane::DealCashBooked(std::int64_t* cents) {
    const DealBooking& booked = Flow().DealBooked();
    if (!booked.moneyBooked)
        return false;
    *cents = booked.cashChange;
    return true;
}

void FourPlayerTablePane::SetStakeState(int value) {
    if (FourSeat())
        FourSeat()->SetStakeState(value);
}

void FourPlayerTablePane::RecordPlacing(int place) {
    SetStakeState(place);
}

void FourPlayerTablePane::GetHandBounds(RECT* rect) {
    *rect = layout.HandBounds();
}

int FourPlayerTablePane::GetVisibleCardWidth(int) {
    return 0;
}

double FourPlayerTablePane::GetCardScale() {
    return FourSeatLayout::CardScale(TableSize());
}

void FourPlayerTablePane::GetPlayArea(RECT* rect) {
    *rect = layout.PlayArea();
}

void FourPlayerTablePane::GetTrickCardRect(RECT* rect, int seat) {
    layout.TrickCardRect(seat, rect);
}

void FourPlayerTablePane::HideControls(int) {
    Buttons().HideTableButtons();
}

int FourPlayerTablePane::GetSideColumnWidth() {
    return FourSeatLayout::SideColumnWidth(TableSize());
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

int FourPlayerTablePane::MapKeyToCommand(int code) {
    return FourSeatInput::CommandForCode(code);
}

bool FourPlayerTablePane::SuppressIdleSounds() {
    return false;
}
bool FourPlayerTablePane::HumanPlaysCard(int, bool*, bool) {
    return false;
}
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
    painter.DrawClosing(rect);
}

void FourPlayerTablePane::DrawOpponentHands() {
    painter.DrawOpponentHands();
}

bool FourPlayerTablePane::IsRemote() {
    return remoteLink.IsRemote();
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

// ---- What the remote link reads and has the table show ----------------------------------

TablePhase FourPlayerTablePane::LinkPhase() const {
    return phase;
}

GameController* FourPlayerTablePane::LinkController() const {
    return controller;
}

FourSeatTableFlow& FourPlayerTablePane::LinkFlow() {
    return Flow();
}

void FourPlayerTablePane::ShowArrivedCard(int seat, int card) {
    PortScope port(window);
    ShowPlayedCard(seat, card, 0, 0);
}

void FourPlayerTablePane::PutAwayArrivedTrick() {
    PutAwayTrick();
    trickWaiting = 0;
}

void FourPlayerTablePane::ShowGameOver() {
    SetPhase(TablePhase::kGameOver, 0);
}

void FourPlayerTablePane::EnablePersonInput(bool enabled) {
    inputEnabled = enabled ? 1 : 0;
}

void FourPlayerTablePane::OpenPersonTurn() {
    turnStartTick = static_cast<std::int32_t>(TickCount());
    if (roleBadge)
        roleBadge->ShowMarker(1, phase != TablePhase::kGameOver);
}

bool FourPlayerTablePane::IsButtonActive(int item) {
    return input.IsButtonActive(item);
}

void FourPlayerTablePane::PressButton(int item) {
    input.PressButton(item);
}

void FourPlayerTablePane::CopyOwnHand(std::uint8_t cards[kMaxHandCards]) {
    std::fill(cards, cards + kMaxHandCards, 0);
    if (controller)
        controller->CopyHand(cards, 0);
}

// ---- What the timer tick reads and has the table do ----------------------------------------

bool FourPlayerTablePane::InRoomScene() const {
    return IsRoomPhase();
}

void FourPlayerTablePane::TickRoom(std::uint32_t now, int flag) {
    if (roomPanel)
        roomPanel->Idle(now, flag);
}

void FourPlayerTablePane::TickTable(std::uint32_t now, int flag) {
    TablePane::Idle(now, flag);
}

TablePhase FourPlayerTablePane::IdlePhase() const {
    return phase;
}

const Settings* FourPlayerTablePane::IdleSettings() const {
    return settings;
}

GameController* FourPlayerTablePane::IdleController() const {
    return controller;
}

FourSeatController* FourPlayerTablePane::IdleGame() const {
    return FourSeat();
}

bool FourPlayerTablePane::FullTrickWaits() const {
    return trickWaiting != 0;
}

std::int32_t& FourPlayerTablePane::ContinueStart() {
    return autoContinueStart;
}

bool FourPlayerTablePane::ContinueDue(std::int32_t tick, std::int32_t limit) {
    return AutoContinueDue(tick, limit, true);
}

void FourPlayerTablePane::DisarmContinue() {
    DisarmAutoContinue();
}

bool FourPlayerTablePane::ButtonActive(int item) {
    return IsButtonActive(item);
}

void FourPlayerTablePane::PressTableButton(int item) {
    PressButton(item);
}

bool FourPlayerTablePane::QuietNow() {
    return SuppressIdleSounds();
}

void FourPlayerTablePane::SoundIdle(std::int32_t tick) {
    PlayIdleSounds(tick, 1000, 3);
}

void FourPlayerTablePane::LeaveIfStarved() {
    LeaveWhenStarved(roomPanel ? roomPanel->GetGaugePane() : nullptr);
}

void FourPlayerTablePane::RedrawClock(std::int32_t clock, std::int32_t* shown) {
    RedrawPlayerClock(clock, shown);
}

// ---- What the chosen card reads and has the table do ----------------------------------------

bool FourPlayerTablePane::ChoosingInPlay() const {
    return phase == TablePhase::kPlay;
}

int FourPlayerTablePane::ChosenCode() const {
    return selection;
}

RECT& FourPlayerTablePane::ChosenFrame() {
    return selectionRect;
}

std::span<const RECT> FourPlayerTablePane::OwnHand(std::span<std::uint8_t, kMaxHandCards> cards) {
    CopyOwnHand(cards.data());
    const int count = std::clamp<int>(cardsPerHand, 0, kMaxHandCards);
    return {ownCardRects, static_cast<std::size_t>(count)};
}

int FourPlayerTablePane::ChosenPlace() {
    return FindSelectedCard();
}

void FourPlayerTablePane::KeepChosenCode(int card) {
    Pane::SetSelection(card);
}

void FourPlayerTablePane::SelectCard(int card) {
    SetSelection(card);
}

void FourPlayerTablePane::DrawHandCard(int card, const RECT* rect) {
    DrawCard(static_cast<std::int16_t>(card), rect);
}

HWND FourPlayerTablePane::HandWindow() const {
    return window;
}

// ---- What the mouse and keys read and have the table do ------------------------------------

TablePhase FourPlayerTablePane::InputPhase() const {
    return phase;
}

const Settings* FourPlayerTablePane::InputSettings() const {
    return settings;
}

GameController* FourPlayerTablePane::InputController() const {
    return controller;
}

FourSeatTableFlow& FourPlayerTablePane::InputFlow() {
    return Flow();
}

bool FourPlayerTablePane::InputEnabled() const {
    return inputEnabled != 0;
}

bool FourPlayerTablePane::TrickWaitsForPutAway() const {
    return trickWaiting != 0;
}

int FourPlayerTablePane::TableZoneAt(int x, int y) {
    return TablePane::HitTest(x, y);
}

int FourPlayerTablePane::HitAt(int x, int y) {
    return HitTest(x, y);
}

int FourPlayerTablePane::OwnHandSize() const {
    return cardsPerHand;
}

void FourPlayerTablePane::CopyInputHand(std::uint8_t cards[kMaxHandCards]) {
    CopyOwnHand(cards);
}

std::span<const RECT, kMaxHandCards> FourPlayerTablePane::OwnCardPlaces() const {
    return ownCardRects;
}

bool FourPlayerTablePane::InputRoomScene() const {
    return IsRoomPhase();
}

void FourPlayerTablePane::RoomClick(int x, int y, int doubleClick) {
    if (roomPanel)
        roomPanel->HandleClick(x, y, doubleClick);
}

void FourPlayerTablePane::RoomKey(std::int8_t key) {
    if (roomPanel)
        roomPanel->HandleKey(key);
}

void FourPlayerTablePane::RoomCommand(int id) {
    if (roomPanel)
        roomPanel->HandleCommand(id);
}

void FourPlayerTablePane::HideSeatBox() {
    HidePlayerBox();
}

void FourPlayerTablePane::PlayCardPlace(int x, int y, int index, int commit) {
    PlayCardAt(x, y, index, commit);
}

void FourPlayerTablePane::StartDrag(int x, int y, int index) {
    DragCard(x, y, index);
}

void FourPlayerTablePane::RunCommand(int command) {
    DoCommand(command);
}

void FourPlayerTablePane::HandleTableCommand(int id) {
    HandleCommand(id);
}

int FourPlayerTablePane::KeyCommand(int code) {
    return MapKeyToCommand(code);
}

int FourPlayerTablePane::NextChoice(int jump) {
    return chosenCard.LeftOf(jump != 0);
}

int FourPlayerTablePane::PreviousChoice(int jump) {
    return chosenCard.RightOf(jump != 0);
}

RECT& FourPlayerTablePane::SelectionFrame() {
    return selectionRect;
}

void FourPlayerTablePane::DropChoice() {
    ClearSelection();
}

bool FourPlayerTablePane::DrawsFullSize() const {
    return fullSize != 0;
}

void FourPlayerTablePane::DrawOwnFace(int code, const RECT* rect) {
    DrawCardFace(code, rect);
}

bool FourPlayerTablePane::PersonCardLegal(int card) {
    return Flow().IsLegal(FourSeatMove::Card(0, card));
}

bool FourPlayerTablePane::TakePersonCard(int card, bool* redraw, bool secondCopy) {
    return HumanPlaysCard(card, redraw, secondCopy);
}

void FourPlayerTablePane::PersonTrickPlace(RECT* rect, int seat) {
    GetTrickCardRect(rect, seat);
}

void FourPlayerTablePane::ChoiceBoxPlace(RECT* rect) {
    GetChoiceBoxRect(rect);
}

void FourPlayerTablePane::BidBoxPlace(RECT* rect) {
    GetBidBoxRect(rect);
}

TableButtons FourPlayerTablePane::InputButtons() {
    return Buttons();
}

// ---- What the commands read and have the table do ----------------------------------------

HWND FourPlayerTablePane::CommandWindow() const {
    return window;
}

TablePhase FourPlayerTablePane::CommandPhase() const {
    return phase;
}

const Settings* FourPlayerTablePane::CommandSettings() const {
    return settings;
}

int FourPlayerTablePane::CommandRoom() {
    return GetRoom();
}

GameKind FourPlayerTablePane::CommandGameCode() {
    return GetGameCode();
}

bool FourPlayerTablePane::RoomSceneShown() const {
    return IsRoomPhase();
}

bool FourPlayerTablePane::PlayedElsewhere() {
    return IsRemote();
}

FourSeatController* FourPlayerTablePane::CommandGame() const {
    return FourSeat();
}

FourSeatTableFlow& FourPlayerTablePane::CommandFlow() {
    return Flow();
}

bool FourPlayerTablePane::CommandGameOver() {
    return controller && Flow().IsGameOver();
}

void FourPlayerTablePane::PutAwayTableTrick() {
    PutAwayTrick();
}

bool FourPlayerTablePane::PutAwayWaits() const {
    return trickWaiting != 0;
}

void FourPlayerTablePane::WaitForPutAway() {
    trickWaiting = 1;
    ArmAutoContinue();
}

void FourPlayerTablePane::ClearWordBoxes() {
    if (window)
        for (int i = 0; i < transientBoxCount; ++i)
            InvalidateRect(window, &transientBoxes[i], FALSE);
    ClearTransientBoxes(this);
}

void FourPlayerTablePane::EnterPhase(TablePhase newPhase, int flag) {
    SetPhase(newPhase, flag);
}

void FourPlayerTablePane::MoveComputerSeats() {
    RunComputerMoves();
}

void FourPlayerTablePane::ShowSeatBox(int element) {
    ShowPlayerBox(element);
}

bool FourPlayerTablePane::LeaveAfterBrokeBill() {
    return phaseSteps.LeaveBrokeAfterBill();
}

void FourPlayerTablePane::RemindNotes() {
    RemindUpgradeNotes();
}

void FourPlayerTablePane::FinishSeriesList() {
    FinishScoreList();
}

void FourPlayerTablePane::LeaveCommandTable() {
    LeaveTable();
}

void FourPlayerTablePane::CommandPlayArea(RECT* rect) {
    GetPlayArea(rect);
}

void FourPlayerTablePane::HideTableControls(int flag) {
    HideControls(flag);
}

void FourPlayerTablePane::ResetTableForReplay() {
    ResetForReplay();
}

void FourPlayerTablePane::ChooseBackdrop() {
    SelectRoomBackdrop();
}

void FourPlayerTablePane::RefreshSeatsShown() {
    RefreshSeats();
}

void FourPlayerTablePane::InvalidateWhole() {
    InvalidateTable(1);
}

// ---- What the painter reads and has the table draw ------------------------------------------

HWND FourPlayerTablePane::PaintWindow() const {
    return window;
}

Settings* FourPlayerTablePane::PaintSettings() const {
    return settings;
}

TablePhase FourPlayerTablePane::PaintPhase() const {
    return phase;
}

FourSeatController* FourPlayerTablePane::PaintGame() const {
    return FourSeat();
}

FourSeatTableFlow& FourPlayerTablePane::PaintFlow() {
    return Flow();
}

bool FourPlayerTablePane::DrawRoomInstead(const RECT* rect) {
    if (!IsRoomPhase())
        return false;
    if (roomPanel)
        roomPanel->Draw(rect);
    return true;
}

HBITMAP FourPlayerTablePane::EmptyTablePicture() const {
    return emptyBackground;
}

HBITMAP FourPlayerTablePane::SeatedTablePicture() const {
    return seatedBackground;
}

void FourPlayerTablePane::LayCloth(const RECT& picture, const int counts[4]) {
    DrawTableBackground(&picture, 0, phase, counts);
    ClearTransientBoxes(this);
}

void FourPlayerTablePane::ClothUnder(const RECT* rect) {
    DrawClothUnder(rect);
}

void FourPlayerTablePane::DrawCommonTable(const RECT* rect) {
    TablePane::Draw(rect);
}

void FourPlayerTablePane::DrawPlatesAndBox() {
    DrawSeatPlates();
    if (playerBoxShown) {
        RECT box;
        DrawPlayerBox(&box);
    }
}

void FourPlayerTablePane::DrawPlate(int element) {
    RECT plate;
    DrawNamePlate(element, &plate);
}

void FourPlayerTablePane::MarkMover() {
    MarkSeatToMove();
}

HBITMAP FourPlayerTablePane::FigurePicture(int element) const {
    return elementPictures[element];
}

void FourPlayerTablePane::FigurePlace(int element, RECT* rect) {
    GetElementRect(element, rect);
}

bool FourPlayerTablePane::PlayCardClip(int type, int seat) {
    ResetIdleSounds();
    const bool shown = PlayEventMovie(window, type, GetRoomScene(this),
                                      PlayedCardShow::kPlayCardEvent, seat, 1, 0);
    ResetIdleSounds();
    return shown;
}

void FourPlayerTablePane::DrawBarFrame() {
    DrawStatusBarFrame();
}

void FourPlayerTablePane::DrawBarTexts() {
    DrawStatusBar();
}

void FourPlayerTablePane::DrawCornerClock() {
    DrawPlayerClock(FourSeat() ? FourSeat()->gameClock : 0, &cornerRect);
}

void FourPlayerTablePane::UseSmallText() {
    UseSmallTextStyle();
}

void FourPlayerTablePane::StatusBarPlace(RECT* rect) {
    GetStatusBarRect(rect);
}

int FourPlayerTablePane::SideColumn() {
    return GetSideColumnWidth();
}

int FourPlayerTablePane::StatusInset() {
    return GetStatusTextInset();
}

const TablePictures& FourPlayerTablePane::PaintPictures() const {
    return pictures;
}

void FourPlayerTablePane::CentreLow(HBITMAP picture, RECT* rect) {
    CentreAtBottom(picture, rect);
}

void FourPlayerTablePane::PaintPlayArea(RECT* rect) {
    GetPlayArea(rect);
}

HBRUSH FourPlayerTablePane::CommonControlBackground(HDC dc, HWND control) {
    return TablePane::ControlBackground(dc, control);
}

void FourPlayerTablePane::PaintDecorations() {
    DrawDecorations();
}

void FourPlayerTablePane::PaintOpponentRows() {
    DrawOpponentHands();
}

void FourPlayerTablePane::PaintSeatRow(int seat) {
    DrawSeatHand(seat);
}

void FourPlayerTablePane::PaintOwnHand(const std::uint8_t* cards) {
    DrawOwnHand(cards);
}

void FourPlayerTablePane::PaintBiddingStatus() {
    DrawBiddingStatus();
}

void FourPlayerTablePane::PaintBidding() {
    DrawBidding();
}

void FourPlayerTablePane::PaintGameInfo() {
    DrawGameInfo(0, 0);
}

void FourPlayerTablePane::PaintTrick() {
    DrawTrickCards();
}

void FourPlayerTablePane::PaintPlayedCard(int seat, int card) {
    painter.RedrawPlayedCard(seat, card);
}

void FourPlayerTablePane::PaintResult(RECT* closing) {
    DrawResult(closing);
}

void FourPlayerTablePane::PaintSpecialPhase() {
    DrawSpecialPhase();
}

void FourPlayerTablePane::PaintDone() {
    AfterDraw();
}

void FourPlayerTablePane::SeatTrickPlace(RECT* rect, int seat) {
    GetTrickCardRect(rect, seat);
}

int FourPlayerTablePane::VisibleCardWidth(int cardWidth) {
    return GetVisibleCardWidth(cardWidth);
}

void FourPlayerTablePane::DrawDeckPicture(int code, const RECT* rect) {
    Pane::DrawCard(static_cast<std::int16_t>(code), rect);
}

std::span<RECT, kMaxHandCards> FourPlayerTablePane::OwnVisibleParts() {
    return ownVisibleRects;
}

bool FourPlayerTablePane::HandsShown() const {
    return handsShown != 0;
}

void FourPlayerTablePane::SetFullSizeFaces(bool drawFullSize) {
    fullSize = drawFullSize ? 1 : 0;
}

bool FourPlayerTablePane::AltLayout() {
    return IsAltTableLayout(this);
}

SeatCardRows& FourPlayerTablePane::SeatRows() {
    return seatRows;
}

bool FourPlayerTablePane::SeatCardsOpen(int seat) const {
    return openCardsShown[seat - 1] != 0;
}

std::uint8_t FourPlayerTablePane::SecondSet() const {
    return secondSet;
}

void FourPlayerTablePane::SetSecondSet(std::uint8_t set) {
    secondSet = set;
}

PlayedCardShow& FourPlayerTablePane::CardShow() {
    return cardShow;
}

// ---- What the phase steps read and have the table do ----------------------------------------

HWND FourPlayerTablePane::PhaseWindow() const {
    return window;
}

Settings* FourPlayerTablePane::PhaseSettings() const {
    return settings;
}

GameController* FourPlayerTablePane::PhaseController() const {
    return controller;
}

FourSeatController* FourPlayerTablePane::PhaseGame() const {
    return FourSeat();
}

FourSeatTableFlow& FourPlayerTablePane::PhaseFlow() {
    return Flow();
}

FoyerPane* FourPlayerTablePane::PhaseRoomPanel() const {
    return roomPanel;
}

bool FourPlayerTablePane::PubStoryTable() {
    return IsPubStoryTable(this);
}

bool FourPlayerTablePane::PracticeFlagSet() const {
    return practiceFlags[0] || practiceFlags[1] || practiceFlags[2];
}

void FourPlayerTablePane::TakeGame(GameController* gameController, Settings* gameSettings,
                                   HWND tableWindow, FoyerPane* panel) {
    InitTable(gameController, gameSettings, tableWindow, panel);
}

void FourPlayerTablePane::ResetForGame(void* gameDocument, int handCards, TablePhase startPhase) {
    cardsPerHand = static_cast<std::int16_t>(handCards);
    delete roleBadge;
    roleBadge = new SeatRoleBadge;
    roleBadge->Init();
    cardsScaled = 0;
    document = gameDocument;
    trickWaiting = 0;
    cemeteryAfterBill = 0;
    inputEnabled = 1;
    handsShown = 0;
    phase = startPhase;
    cardShow.NewTrick();
    SetRectEmpty(&selectionRect);
}

void FourPlayerTablePane::ShowTableTitle() {
    UpdateTitle();
}

void FourPlayerTablePane::SetUpExtras() {
    InitTableExtras();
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

bool FourPlayerTablePane::CardScaleUnset() {
    return cardsScaled == 0 && TableSize() == 0;
}

void FourPlayerTablePane::LayOutTable(bool computeScale) {
    LayoutControls(computeScale ? 1 : 0);
}

TablePhase FourPlayerTablePane::CurrentPhase() const {
    return phase;
}

void FourPlayerTablePane::StorePhase(TablePhase newPhase) {
    phase = newPhase;
}

void FourPlayerTablePane::GoToPhase(TablePhase newPhase, int flag) {
    SetPhase(newPhase, flag);
}

void FourPlayerTablePane::EnterCommonPhase(TablePhase newPhase, int flag) {
    TablePane::SetPhase(newPhase, flag);
}

bool FourPlayerTablePane::PrepareLinePhase(TablePhase newPhase, int flag, bool* broke) {
    return PreparePhase(newPhase, flag, broke);
}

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
        if (!flag && !IsRemote() && phase != TablePhase::kLeaving && EndShowsStateMessage())
            ShowStateMessage();
        break;
    default:
        break;
    }
}

void FourPlayerTablePane::MarkPhaseEntered() {
    phaseEntered = 1;
}

void FourPlayerTablePane::UseRoomGauges() {
    SetGaugePane(this, roomPanel ? roomPanel->GetGaugePane() : nullptr);
}

void FourPlayerTablePane::ShowHands(bool shown) {
    handsShown = shown ? 1 : 0;
}

void FourPlayerTablePane::EnableInput() {
    inputEnabled = 1;
}

void FourPlayerTablePane::EndTrickWait() {
    trickWaiting = 0;
}

bool FourPlayerTablePane::CemeteryAfterBill() const {
    return cemeteryAfterBill != 0;
}

void FourPlayerTablePane::SetCemeteryAfterBill(bool waits) {
    cemeteryAfterBill = waits ? 1 : 0;
}

const char* FourPlayerTablePane::StatusLine(int line) const {
    return statusTexts[line];
}

void FourPlayerTablePane::SetStatusLine(int line, const char* text) {
    std::snprintf(statusTexts[line], kStatusTextSize, "%s", text);
}

SeatRoleBadge* FourPlayerTablePane::PhaseBadge() const {
    return roleBadge;
}

void FourPlayerTablePane::SetStake(int value) {
    SetStakeState(value);
}

void FourPlayerTablePane::HidePhaseControls() {
    HideControls(0);
}

void FourPlayerTablePane::PlacePutAwayItem() {
    PlacePutAwayButton();
}

void FourPlayerTablePane::PhasePlayArea(RECT* rect) {
    GetPlayArea(rect);
}

void FourPlayerTablePane::InvalidateEverything() {
    InvalidateAll();
}

void FourPlayerTablePane::DrawPhaseArea(const RECT* rect) {
    Draw(rect);
}

void FourPlayerTablePane::DropWordBoxes() {
    ClearTransientBoxes(this);
}

void FourPlayerTablePane::DrawBids() {
    DrawBidding();
}

bool FourPlayerTablePane::PlayDealClip(int dealer) {
    return PlayPhaseAnimations(dealer);
}

void FourPlayerTablePane::RedrawAfterDealClip() {
    DrawSeatPlates();
    std::uint8_t cards[kMaxHandCards];
    CopyOwnHand(cards);
    DrawOwnHand(cards);
    DrawBidding();
    AfterDraw();
}

void FourPlayerTablePane::WriteOnPlate(int element, const char* text) {
    DrawNamePlateText(element, text, true);
}

void FourPlayerTablePane::DrawStartInfo() {
    DrawGameInfo(0, 0);
}

void FourPlayerTablePane::PhaseTrickPlace(RECT* rect, int seat) {
    GetTrickCardRect(rect, seat);
}

void FourPlayerTablePane::DrawTrick() {
    DrawTrickCards();
}

void FourPlayerTablePane::ShowStart() {
    ShowGameStart();
}

void FourPlayerTablePane::UnselectCard() {
    SetSelection(0);
}

void FourPlayerTablePane::DropSelection() {
    ClearSelection();
}

void FourPlayerTablePane::EmptySelectionFrame() {
    SetRectEmpty(&selectionRect);
}

void FourPlayerTablePane::NewTrickShown() {
    cardShow.NewTrick();
}

// ---- Layout ----------------------------------------------------------------------------

CardPlaces FourPlayerTablePane::Places() {
    return layout.Places();
}

TableButtons FourPlayerTablePane::Buttons() {
    return TableButtons(
        window, [this](int item) { HandleCommand(item); }, [this](int item) { DoCommand(item); });
}

void FourPlayerTablePane::LayoutControls(int computeScale) {
    layout.LayOut(computeScale != 0);
}

void FourPlayerTablePane::LayoutCardRows() {
    layout.LayHandInOneRow();
}

void FourPlayerTablePane::PlacePutAwayButton() {
    layout.PlacePutAway();
}

DialogueBoxPlaces FourPlayerTablePane::BoxPlaces() {
    return layout.BoxPlaces();
}

void FourPlayerTablePane::GetBidBoxRect(RECT* rect) {
    *rect = layout.BidBox();
}

void FourPlayerTablePane::GetChoiceBoxRect(RECT* rect) {
    *rect = layout.ChoiceBox();
}

void FourPlayerTablePane::GetReadingPlaces(ReadingPlaces* places) {
    places->questions = {layout.BidBox(), layout.ChoiceBox(), layout.PutAwayPlace()};
    RECT closing;
    CentreLow(pictures.Closing(), &closing);
    places->bill = {closing};
}

// ---- Phases ------------------------------------------------------------------------------

void FourPlayerTablePane::SetPhase(TablePhase newPhase, int flag) {
    phaseSteps.Enter(newPhase, flag);
}

// ---- Drawing -----------------------------------------------------------------------------

void FourPlayerTablePane::Draw(const RECT* rect) {
    painter.Draw(rect);
}

HBRUSH FourPlayerTablePane::ControlBackground(HDC dc, HWND control) {
    return painter.ControlBackground(dc, control);
}

void FourPlayerTablePane::GetElementRect(int element, RECT* rect) {
    layout.ElementRect(element, rect);
}

int FourPlayerTablePane::SeatToMove() {
    if (phase != TablePhase::kPlay || !FourSeat())
        return -1;
    return Flow().SeatToMove();
}

void FourPlayerTablePane::DrawOwnHand(const std::uint8_t cards[kMaxHandCards]) {
    painter.DrawOwnHand(cards);
}

void FourPlayerTablePane::DrawCardFace(int code, const RECT* rect) {
    painter.DrawCardFace(code, rect);
}

void FourPlayerTablePane::DrawCard(std::int16_t code, const RECT* rect) {
    painter.DrawCard(code, rect);
}

void FourPlayerTablePane::DrawSeatHand(int seat) {
    painter.DrawSeatHand(seat);
}

void FourPlayerTablePane::DrawTrickCards() {
    painter.DrawTrickCards();
}

void FourPlayerTablePane::ShowPlayedCard(int seat, int card, int wait, int animate) {
    painter.ShowPlayedCard(seat, card, wait != 0, animate != 0);
}

void FourPlayerTablePane::DrawGameCount(int endRule, int total, int, int,
                                        GameController* gameController) {
    painter.DrawGameCount(endRule, total, gameController);
}

void FourPlayerTablePane::RunComputerMoves() {
    phaseSteps.ClearTrickForComputerSeats();
}

void FourPlayerTablePane::PutAwayTrick() {
    const bool changed = commands.PutAwayTrick(); // the game's type changed with the trick
    painter.RedrawAfterTrick(changed);
}

// ---- Input -------------------------------------------------------------------------------

int FourPlayerTablePane::HitTest(int x, int y) {
    return input.HitTest(x, y);
}

void FourPlayerTablePane::HandleClick(int x, int y, int doubleClick) {
    input.Click(x, y, doubleClick != 0);
}

void FourPlayerTablePane::PlayCardAt(int, int, int index, int commit) {
    input.PlayCardAt(index, commit != 0);
}

void FourPlayerTablePane::DragCard(int x, int y, int index) {
    input.DragCard(x, y, index);
}

void FourPlayerTablePane::HandleKey(std::int8_t key) {
    input.Key(key);
}

int FourPlayerTablePane::FindSelectedCard() {
    return chosenCard.Place();
}

void FourPlayerTablePane::SetSelection(int code) {
    chosenCard.Choose(code);
}

void FourPlayerTablePane::HandleRightClick() {
    if (phase == TablePhase::kPlay || phase == TablePhase::kGameOver)
        input.RightClick();
    else
        AnswerRightClick();
}

void FourPlayerTablePane::AnswerRightClick() {
    input.RightClick();
}

void FourPlayerTablePane::HandleCommand(int id) {
    input.Command(id);
}

void FourPlayerTablePane::KeepKeyboard() {
    input.KeepKeyboard();
}

void FourPlayerTablePane::DoCommand(int command) {
    commands.Do(command);
}

// ---- Idle, leaving, replay, menus -----------------------------------------------------------

void FourPlayerTablePane::Idle(std::uint32_t now, int flag) {
    idleSteps.Tick(now, flag);
}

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
    const std::int32_t money = ComputeGameMoney(settings ? settings->body.roomStake : 0);
    const int room = GetRoom();
    // A decided league or tournament is left as a finished game; either way the director's
    // series ends with the leaving, once the leaving is judged as the series' own.
    const bool decided = IsDirectedSeriesDecided(gDirector);
    const bool solvent = SettlePubEvent(phase, money);
    auto* fourSeat = FourSeat();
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

void FourPlayerTablePane::ChangePhase(TablePhase newPhase, int flag) {
    phaseSteps.Change(newPhase, flag);
}

void FourPlayerTablePane::ReplayGame(int ask) {
    commands.Replay(ask);
}

void FourPlayerTablePane::EnableSeriesItems(HMENU menu) {
    commands.EnableSeriesItems(menu);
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
    if (seat == 0 && !flag && !AskOkCancel(StringList::kTableTexts, kGiveUpQuestion, ""))
        return;
    // The flow ends the game given up (a deal before play as it stands) and books it.
    const bool givenUp = Flow().Apply(
        FourSeatMove::GiveUp(seat, flag ? FourSeatMove::kGiveUpAlone : FourSeatMove::kGiveUpPlain));
    earlyEnd = phase != TablePhase::kPlay || givenUp ? 1 : 0;
    if (seat != 0) {
        char name[kStringBufferSize] = {};
        game->GetPlayerNameC(name, seat);
        NoteAlert(StringList::kTableTexts, messageKind ? kSeatFailed : kSeatGivesUp, name);
    } else {
        ReportRemoteGameEnd(0);
    }
    SetPhase(TablePhase::kGameOver, 0);
}

void FourPlayerTablePane::FinishFourSeatList(bool doppelkopf) {
    phaseSteps.FinishList(doppelkopf);
}

void FourPlayerTablePane::HighlightOwnCard(int card) {
    chosenCard.Highlight(card);
}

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

void FourPlayerTablePane::FinishHumanTrick(int card) {
    remoteLink.FinishPersonTrick(card);
}

void FourPlayerTablePane::ReportRemoteGameEnd(int playedOut) {
    remoteLink.ReportGameEnd(playedOut);
}

void FourPlayerTablePane::IdleWithClock(std::uint32_t now, int flag, std::int32_t* shown) {
    idleSteps.TickWithClock(now, flag, shown);
}

void FourPlayerTablePane::ApplyTableSettings(int firstSuitItem) {
    commands.ApplySettings(firstSuitItem);
}
