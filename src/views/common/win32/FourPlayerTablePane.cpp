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
constexpr int kNotYourTurn = 101;     // "It's not yet your turn to play a card!"
constexpr int kNeedPairing = 159;     // "Before you can play, you must first call up ..."

bool IsCard(int code) {
    return code >= 1 && code <= 32;
}

void WaitTableTicks(std::uint32_t ticks) {
    if (auto& wait = GetTableServices().waitTicks)
        wait(ticks);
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
    return !FourSeat() || FourSeat()->SettlePubEvent(0, tablePhase, GetRoom(), value);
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
    return code == kBeginButton || code == kPutAwayButton || code == kNewDealButton ? code
                                                                                    : kNoCommand;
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
void FourPlayerTablePane::SeatEventHook(int) {}
void FourPlayerTablePane::BidBoxHook(int) {}
void FourPlayerTablePane::TrickHook(int) {}
void FourPlayerTablePane::DrawHook() {}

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
    return Buttons().IsActive(item);
}

void FourPlayerTablePane::PressButton(int item) {
    Buttons().Press(item);
}

void FourPlayerTablePane::CopyOwnHand(std::uint8_t cards[kMaxHandCards]) {
    std::fill(cards, cards + kMaxHandCards, 0);
    if (controller)
        controller->CopyHand(cards, 0);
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
    const bool changed = commands.CompleteTrick(); // the game's type changed with the trick
    painter.RedrawAfterTrick(changed);
}

// ---- Input -------------------------------------------------------------------------------

int FourPlayerTablePane::HitTest(int x, int y) {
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
    if (gEventSoundDepth > 0)
        return;
    if (IsRoomPhase()) {
        if (roomPanel)
            roomPanel->HandleClick(x, y, doubleClick);
        return;
    }
    const int zone = HitTest(x, y);
    HidePlayerBox();
    if (zone >= 1 && zone <= 99) {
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

void FourPlayerTablePane::PlayCardAt(int, int, int index, int commit) {
    if (!inputEnabled || WaitDepth() > 0 || phase != TablePhase::kPlay)
        return;
    // The person's card is due when the flow waits for seat 0; a full trick (no seat due)
    // waiting for Put Away is put away first when the person took it and leads the next.
    const int due = Flow().SeatToMove();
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
    const bool secondCopy = index > 1 && cards[index - 2] == card;
    if (card == 0)
        return;
    PortScope port(window);
    SetSelection(card);
    RECT target = ownCardRects[index - 1];
    if (commit) {
        DrawCard(0, &ownCardRects[index - 1]);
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
        if (!redraw)
            return;
        if (window) {
            RECT client;
            GetClientRect(window, &client);
            ValidateRect(window, &client);
        }
        GetTrickCardRect(&target, 0);
    }
    selectionRect = target;
    DrawCard(static_cast<std::int16_t>(card), &target);
}

void FourPlayerTablePane::DragCard(int x, int y, int index) {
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
        if (const int index = FindSelectedCard(); index > 0)
            PlayCardAt(0, 0, index, 1);
        break;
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
    if (selection > 0 && phase != TablePhase::kPlay)
        return 1;
    std::uint8_t cards[kMaxHandCards];
    CopyOwnHand(cards);
    return HandPicker(cards, ownCardRects, cardsPerHand).PlaceOf(selection, selectionRect);
}

int FourPlayerTablePane::SelectNextCard(int jump) {
    if (phase != TablePhase::kPlay)
        return 1;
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
    if (IsCard(old) && oldRect.left != 0) {
        // The old card again, without its frame: also when the same card is chosen again,
        // which may be its second copy at another place (the caller frames the new place).
        PortScope port(window);
        SetRectEmpty(&selectionRect);
        DrawCard(static_cast<std::int16_t>(old), &oldRect);
        selectionRect = oldRect;
    }
}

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
    if (id < 100)
        id = MapKeyToCommand(id);
    {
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
    commands.Do(command);
}

// ---- Idle, leaving, replay, menus -----------------------------------------------------------

void FourPlayerTablePane::Idle(std::uint32_t now, int flag) {
    idleSteps.Tick(now, flag);
}

void FourPlayerTablePane::LeaveTable() {
    if (!gStoryMode || !ConfirmLeaveTable(phase))
        return;
    auto& services = GetTableServices();
    if (services.closeChildWindows)
        services.closeChildWindows();
    if (services.notifyTableEvent)
        services.notifyTableEvent(0);
    const std::int32_t money = ComputeGameMoney(0, settings ? settings->body.roomStake : 0);
    const int room = GetRoom();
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
    earlyEnd = 1;
    if (phase == TablePhase::kPlay)
        earlyEnd = Flow().Apply(FourSeatMove::GiveUp(seat, flag ? FourSeatMove::kGiveUpAlone
                                                                : FourSeatMove::kGiveUpPlain))
                       ? 1
                       : 0;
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
