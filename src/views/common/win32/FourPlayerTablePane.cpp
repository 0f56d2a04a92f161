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
constexpr int kGamesText = 131;       // list 1600 ". Games"
constexpr int kOfText = 132;          // list 1600 " of "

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
    UnionRect(rect, &ownCardRects[0], &ownCardRects[cardsPerHand - 1]);
}

int FourPlayerTablePane::GetVisibleCardWidth(int) {
    return 0;
}

double FourPlayerTablePane::GetCardScale() {
    return TableSize() == 0 ? 1.1683 : 1.0;
}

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
        pane.DrawCard(static_cast<std::int16_t>(card), &place);
        pane.DrawSeatHand(seat);
        pane.MarkSeatToMove();
    }
    void NoteCardPlaced() override {
        if (auto& notify = GetTableServices().notifyCardPlaced)
            notify();
    }
    void PauseAfterCard(int seat) override {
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
    if (window && GetClientRect(window, &client) && client.bottom > 1)
        area->bottom = client.bottom - 1;
}

CardPlaces FourPlayerTablePane::Places() {
    RECT area;
    GetHandArea(&area);
    CardPlaces::CardSize sets[4];
    for (int set = 0; set < 4; ++set)
        CardSetSize(settings, set, &sets[set].width, &sets[set].height);
    return CardPlaces(TableSize(), area, sets, cardsPerHand);
}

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
        std::copy(std::begin(ownCardRects), std::end(ownCardRects), std::begin(ownVisibleRects));
    }
    places.PlaceTrick(trickPlaces);
    RECT closing;
    CentreAtBottom(pictures.Closing(), &closing);
    Buttons().PlaceNewDeal(closing);
    LayoutOpponentRows();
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
    if (TableSize() == 1) {
        RECT bar;
        PortScope port(window);
        GetStatusBarRect(&bar);
        area.bottom -= bar.bottom - bar.top;
    }
    Buttons().PlacePutAway(area);
}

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

void FourPlayerTablePane::SetPhase(TablePhase newPhase, int flag) {
    phaseSteps.Enter(newPhase, flag);
}

// ---- Drawing -----------------------------------------------------------------------------

void FourPlayerTablePane::Draw(const RECT* rect) {
    if (IsRoomPhase()) {
        if (roomPanel)
            roomPanel->Draw(rect);
        return;
    }
    PortScope port(window);
    int counts[4] = {0, 0, 0, 0};
    if (FourSeat())
        FourSeat()->GetCardCounts(counts);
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
        GetWindowRect(control, &item);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&item), 2);
    }
    const POINT middle = {(item.left + item.right) / 2, (item.top + item.bottom) / 2};
    RECT box = {0, 0, 0, 0};
    HBITMAP picture = BoxPictureAt(middle, &box);
    return picture ? boxBrush.For(dc, picture, box, middle)
                   : TablePane::ControlBackground(dc, control);
}

void FourPlayerTablePane::GetElementRect(int element, RECT* rect) {
    TablePane::GetElementRect(element, rect);
    if (phase == TablePhase::kPlay)
        MovePlateClearOfCards(element, rect, trickPlaces, 4);
}

int FourPlayerTablePane::SeatToMove() {
    if (phase != TablePhase::kPlay || !FourSeat())
        return -1;
    return Flow().SeatToMove();
}

void FourPlayerTablePane::DrawOwnHand(const std::uint8_t cards[kMaxHandCards]) {
    PortScope port(window);
    OwnHandLook look;
    look.fullSize = settings && settings->body.ownCardsFullSize;
    look.suitsLeft = settings && settings->body.suitsLeft;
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
    fullSize = tall ? 1 : 0;
    if (tall)
        if (const RECT* part =
                handPainter.VisiblePartAt(*rect, settings && settings->body.suitsLeft))
            ClipRect(part);
    DrawCardFace(code, rect);
    RECT play;
    GetPlayArea(&play);
    if (code > 0 && code == selection && EqualRect(rect, &selectionRect) &&
        rect->top >= play.bottom)
        OwnHandPainter::DrawFrame(*rect);
    if (window) {
        RECT client;
        GetClientRect(window, &client);
        ClipRect(&client);
    }
}

void FourPlayerTablePane::DrawSeatHand(int seat) {
    if (!IsAltTableLayout(this) || seat < 1 || seat > 3 || phase == TablePhase::kNoGame)
        return;
    auto* fourSeat = FourSeat();
    if (!fourSeat)
        return;
    PortScope port(window);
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
    if (gModalMovieRunning || WaitDepth() > 0)
        return;
    PortScope port(window);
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

void FourPlayerTablePane::ShowPlayedCard(int seat, int card, int wait, int animate) {
    PaneCardStage stage(*this);
    cardShow.Show(stage, window, settings, seat, card, wait != 0, animate != 0);
}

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
    MoveTo(bar.right - 5 - GetSideColumnWidth() - StringWidth(text),
           bar.bottom - 4 - GetStatusTextInset());
    DrawString(text, false);
}

void FourPlayerTablePane::RunComputerMoves() {
    phaseSteps.ClearTrickForComputerSeats();
}

void FourPlayerTablePane::PutAwayTrick() {
    const bool changed = commands.CompleteTrick(); // the game's type changed with the trick
    PortScope port(window);
    int counts[4] = {0, 0, 0, 0};
    if (FourSeat())
        FourSeat()->GetCardCounts(counts);
    if (seatedBackground || emptyBackground) {
        // The seated table again, above the status bar: the trick and the speech boxes go.
        RECT play, bar;
        GetPlayArea(&play);
        GetStatusBarRect(&bar);
        play.bottom = bar.top;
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
    if (changed || (settings && settings->body.reduceTaskbar == 1)) {
        DrawStatusBarFrame();
        DrawGameInfo(0, 0);
    }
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
        earlyEnd = game->AwardRemainingPoints(seat, flag != 0) ? 1 : 0;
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
