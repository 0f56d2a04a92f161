#include "story/win32/RoomPanel.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "ResourceIds.h"
#include "games/fourseat/FourSeatController.h"
#include "media/SoundEventPlayback.h"
#include "media/win32/MovieList.h"
#include "platform/Alerts.h"
#include "platform/Random.h"
#include "platform/StringListIds.h"
#include "platform/StringLists.h"
#include "platform/Ticks.h"
#include "platform/win32/DialogItems.h"
#include "platform/win32/Drawing.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/ModalScope.h"
#include "platform/win32/Pictures.h"
#include "platform/win32/Ports.h"
#include "platform/win32/Resources.h"
#include "platform/win32/Waits.h"
#include "records/OptionRecordLayouts.h"
#include "records/ProgramFlags.h"
#include "settings/Edition.h"
#include "settings/Settings.h"
#include "story/EntryRules.h"
#include "story/MenuTables.h"
#include "story/RoomRules.h"
#include "story/win32/GaugePane.h"
#include "story/win32/PubDialogs.h"
#include "tournament/SeatRequests.h"
#include "tournament/TournamentDirector.h"
#include "views/common/win32/TablePane.h"
#include "views/common/win32/TableServices.h"

std::int16_t gCurrentRoom = kPracticeRoom;

namespace {
constexpr int kCapitalLabel = 1;    // "Stakes:"
constexpr int kRoomNameIndex = 3;   // + room: 604 "Practice" ... 611 "Long Odds"

constexpr int kGreetingDelay = 150;    // ticks in the foyer before the host speaks
constexpr int kGreetingPause = 600;    // ticks after the greeting before the first idle clip
constexpr int kIdleMovieInterval = 900;
constexpr int kTalkingClip = 43;
constexpr int kGreetingGerman = 1425;
constexpr int kGreetingEnglish = 1426;

// The controls the foyer shows and hides, in drawing order (the capital line apart).
constexpr int kRoomControls[] = {257, 258, 259, 260, 261, 262, 263, 264,
                                 kMealBreakButton, kReturnFlightButton, kRulesButton, kGamesCombo};

// Where the foyer's controls go inside its right picture (pixels).
constexpr int kMargin = 8;
constexpr int kSignSpace = 56; // the pub's sign at the top of the right picture stays in view
constexpr int kTextHeight = 16;
constexpr int kGaugeLeft = 12;    // from the right picture's left edge
constexpr int kGaugeWidth = 28;
constexpr int kButtonsLeft = 48;  // right of the gauges
constexpr int kComboAboveBottom = 23;
constexpr int kComboHeight = 22;
constexpr int kComboListHeight = 120;
constexpr int kRulesWidth = 60;
constexpr int kTextLines = 3;     // the state lines above the combo
constexpr int kLineHeight = 14;

// The area the foyer's pictures fill at a table size.
SIZE NominalFoyerSize(int cardSize) {
    switch (cardSize) {
    case 0:
        return {792, 556};
    case 2:
    case 3:
        return {1016, 724};
    default:
        return {636, 436};
    }
}

RulesDialogOpener sRulesDialogOpener = nullptr;
RoomPanel* sFoyerPanel = nullptr; // the panel whose foyer a finished clip repaints

void RepaintFoyer(HWND window) {
    if (sFoyerPanel && sFoyerPanel->panelWindow == window)
        sFoyerPanel->RedrawRoomScene();
}

GameKind KindOf(RoomPanel* panel) {
    return panel->tablePane ? panel->tablePane->GetGameCode() : GetGameKind();
}

// The picture's rectangle with its top-left corner at left, top; empty there without it.
void PlacePicture(HBITMAP picture, RECT* rect, int left, int top) {
    SetRect(rect, left, top, left, top);
    if (picture) {
        RECT bounds;
        GetPictureBounds(picture, &bounds);
        OffsetRect(&bounds, left, top);
        *rect = bounds;
    }
}

void ReleaseRoomPicture(HBITMAP& picture) {
    if (picture)
        ReleaseResource(picture, kPictureResource);
    picture = nullptr;
}

void PlaceItem(HWND window, int item, int left, int top, int width, int height) {
    if (HWND control = GetDlgItem(window, item))
        MoveWindow(control, left, top, width, height, FALSE);
}

// The room buttons in two columns (rooms 1 to 4, rooms 5 to 8), then the meal break and the
// return flight side by side, all between top and bottom.
void PlaceRoomButtons(HWND window, int left, int top, int right, int bottom) {
    const int columnWidth = (right - left - kMargin) / 2;
    const int rowHeight = std::max(14, std::min(28, (bottom - top) / 5));
    const int buttonHeight = rowHeight - 4;
    for (int room = kPracticeRoom; room <= kLastRoom; ++room) {
        const int column = (room - 1) / 4;
        const int row = (room - 1) % 4;
        PlaceItem(window, kFirstRoomButton + room - 1, left + column * (columnWidth + kMargin),
                  top + row * rowHeight, columnWidth, buttonHeight);
    }
    PlaceItem(window, kMealBreakButton, left, top + 4 * rowHeight, columnWidth, buttonHeight);
    PlaceItem(window, kReturnFlightButton, left + columnWidth + kMargin, top + 4 * rowHeight,
              columnWidth, buttonHeight);
}

void DrawClippedText(const char* text, int left, int baseline, int right) {
    if (!text[0] || right <= left)
        return;
    RECT box = {left, baseline - kLineHeight, right, baseline + 2};
    SetBkMode(GetPortDC(), TRANSPARENT);
    DrawTextInRect(text, &box); // a text longer than its box is cut at the box's edge
}

} // namespace

void SetRulesDialogOpener(RulesDialogOpener opener) {
    sRulesDialogOpener = opener;
}

RulesDialogOpener GetRulesDialogOpener() {
    return sRulesDialogOpener;
}

int MapRoomCommand(int id) {
    const bool panelCommand = (id >= kFirstRoomButton && id <= kGamesCombo) || id == kRulesButton;
    return panelCommand ? id : 0;
}

RoomPanel::~RoomPanel() {
    if (sFoyerPanel == this)
        sFoyerPanel = nullptr;
    ReleaseRoomPicture(lowerPicture);
    ReleaseRoomPicture(upperPicture);
    ReleaseRoomPicture(rightPicture);
    if (rightBrush)
        DeleteObject(rightBrush);
    // The table pane may be gone already (the window's slots are emptied table first); it
    // goes with its window, so its link to the gauges is never used again.
    gaugePane = nullptr;
    delete panelGauges;
    panelGauges = nullptr;
}

// ---- Set-up ----------------------------------------------------------------------------------

void RoomPanel::InitRoomPanel(Settings* owner, DoppelkopfOptions* recordA,
                              SchafkopfOptions* recordB, int, HWND tableWindow, bool fresh) {
    Init(nullptr, owner, tableWindow, this);
    controlId = kGamesCombo;
    if (HWND combo = GetDlgItem(tableWindow, kGamesCombo)) {
        SendMessageA(combo, CB_RESETCONTENT, 0, 0);
        for (int row : kOfferedRulesRows) {
            char name[kStringBufferSize];
            GetIndString(name, StringList::kRoomGames, static_cast<std::int16_t>(row));
            const LRESULT index = SendMessageA(combo, CB_ADDSTRING, 0, LPARAM(name));
            SendMessageA(combo, CB_SETITEMDATA, WPARAM(index), LPARAM(row));
        }
    }
    if (fresh)
        RandomizeStoryStart();
    optionsA = recordA;
    optionsB = recordB;
    givenWindow = tableWindow;
    panelWindow = tableWindow;
    sFoyerPanel = this;
    auto hooks = GetMovieWindowHooks();
    hooks.repaintFoyer = RepaintFoyer;
    SetMovieWindowHooks(hooks);
    roomChosen = commandBusy = storyOverSent = 0;
    firstIdleTick = nextIdleMovieTick = -1;
    HideRoomControls();
    if (!gStoryMode)
        return;
    LayoutRoomPanel();
    panelGauges = new GaugePane;
    gGaugePane = panelGauges;
    panelGauges->InitGauges(settings, panelWindow);
    SetGaugePane(this, panelGauges);
    ShowGameOfTable(::GetGameKind());
    ShowCapitalText();
    if (gLanguageEnglish) {
        ApplyEnglishMenuNames([](int id, char* out, std::size_t size) {
            return LoadStringA(GetModuleHandleA(nullptr), static_cast<UINT>(id), out,
                               static_cast<int>(size)) > 0;
        });
    }
}

void RoomPanel::AttachTablePane(TablePane* pane) {
    tablePane = pane;
    if (!pane)
        return;
    pane->HideControls(0);
    // The table just attached may be of another game than the one chosen when the panel was
    // made (File > New chooses the game before its table exists): the list names the table's.
    if (gStoryMode)
        ShowGameOfTable(pane->GetGameCode());
}

// Selects the games list's row of the kind.
void RoomPanel::ShowGameOfTable(GameKind kind) {
    const int row = RulesRowOfKind(static_cast<int>(kind));
    HWND combo = GetDlgItem(panelWindow, kGamesCombo);
    if (!combo)
        return;
    const LRESULT count = SendMessageA(combo, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i)
        if (SendMessageA(combo, CB_GETITEMDATA, WPARAM(i), 0) == row)
            SendMessageA(combo, CB_SETCURSEL, WPARAM(i), 0);
}

void RoomPanel::RandomizeStoryStart() {
    if (settings)
        DrawStoryStart(settings->body);
}

GaugePane* RoomPanel::GetGaugePane() {
    return panelGauges;
}

// ---- Commands --------------------------------------------------------------------------------

void RoomPanel::HandleCommand(int id) {
    if (gEventSoundDepth > 0 || gWaitDepth > 0)
        return;
    if (id < 100)
        id = MapRoomCommand(id);
    PortScope port(panelWindow);
    HandleRoomCommand(id);
}

int RoomPanel::HandleRoomCommand(int id) {
    PortScope port(panelWindow);
    if (StopAllMovies())
        InvalidateAll();
    commandBusy = 1;
    roomChosen = 1;
    bool ours = true;
    if (id == kFirstRoomButton) {
        EnterPractice();
    } else if (id > kFirstRoomButton && id < kFirstRoomButton + kLastRoom) {
        const int room = id - kFirstRoomButton + 1;
        const OpponentStyles before =
            settings ? TakeOpponentStyles(settings->body, optionsA, optionsB) : OpponentStyles{};
        ApplyRoomOpponents(room, 1);
        const int answer = OpenEntry(room);
        if (answer == 0 && settings) {
            RestoreOpponentStyles(before, settings->body, optionsA, optionsB);
        } else if (answer == 1) {
            EnterRoom(room);
        } else if (answer == -1) {
            OpenCemetery(1);
            if (tablePane)
                tablePane->SetPhase(TablePhase::kLeaving, 0);
        }
    } else if (id == kReturnFlightButton) {
        if (settings)
            ReturnFlight(static_cast<double>(GetCashBalance(settings)));
    } else if (id == kMealBreakButton) {
        OpenRestaurant(settings);
        InvalidateRect(panelWindow, &gaugeRect, FALSE);
        ShowCapitalText();
    } else if (id == kRulesButton) {
        OpenRulesOfSelectedGame();
    } else {
        ours = false;
    }
    commandBusy = 0;
    return ours ? 1 : 0;
}

void RoomPanel::EnterPractice() {
    if (tablePane)
        SetGaugePane(tablePane, panelGauges);
    ErasePanel();
    if (settings) {
        settings->body.roomStake = 0;
        settings->body.pubState[1] = 0; // the bonus rules
    }
    SetTableMode(kTableModePractice);
    if (settings && !SetMisplayRule(KindOf(this), false, settings->body, optionsA, optionsB))
        SysBeep(1);
    if (!tablePane)
        return;
    NameRoomOnTable(kPracticeRoom);
    tablePane->SetRoom(kPracticeRoom);
    tablePane->SetPhase(TablePhase::kNoGame, 0);
}

void RoomPanel::OpenRulesOfSelectedGame() {
    HWND combo = GetDlgItem(panelWindow, kGamesCombo);
    const LRESULT selection = combo ? SendMessageA(combo, CB_GETCURSEL, 0, 0) : CB_ERR;
    if (selection == CB_ERR)
        return;
    const int kind = RulesKindOfRow(int(SendMessageA(combo, CB_GETITEMDATA, WPARAM(selection), 0)));
    if (kind == -1)
        SysBeep(1);
    else if (kind >= 0 && sRulesDialogOpener)
        sRulesDialogOpener(panelWindow, kind);
}

void RoomPanel::EnterRoom(int room) {
    const bool directed = settings && (settings->body.tableMode == kTableModeLeague ||
                                       settings->body.tableMode == kTableModeTournament);
    // A league's or a tournament's stake is taken once the director has arranged the series.
    if (settings && !(directed && gDirector && tablePane))
        settings->SubtractMoney(settings->body.roomStake, CashCause::kEntryStake);
    if (tablePane)
        SetGaugePane(tablePane, panelGauges);
    ErasePanel();
    const GameKind kind = KindOf(this);
    if (kind == GameKind::kSchafkopf || kind == GameKind::kDoppelkopf) {
        if (auto& notify = GetTableServices().notifyTableEvent)
            notify(0);
        // A room plays without the rule notes of the four-player tables.
        if (kind == GameKind::kSchafkopf && optionsB)
            optionsB->showRuleNotes = 0;
        if (kind == GameKind::kDoppelkopf && optionsA)
            optionsA->showRuleNotes = 0;
    } else if (kind != GameKind::kSkat) {
        SysBeep(1);
    }
    if (directed)
        gDirectorRunsTables = 1;
    if (!tablePane)
        return;
    NameRoomOnTable(room);
    tablePane->SetRoom(room);
    tablePane->SetPhase(TablePhase::kNoGame, 0);
    if (directed)
        StartDirectedSeries();
}

// A league or a tournament in a room is run by the tournament director: it takes the room's
// series parameters, starts the series and begins play at this table.
void RoomPanel::StartDirectedSeries() {
    if (!gDirector)
        return;
    // Entered at the door, a series is a new one, whatever the run played before: the series
    // before it ends (its players leave their tables) and its names go, so that the player
    // joins this one afresh.
    gDirector->EndSeriesCall();
    gDirector->ClearNameList();
    gDirector->SetSeriesParameters(0, 3);
    gDirector->StartSeries();
    if (settings && gDirector->series.seriesMode != settings->body.tableMode) {
        // The director could not arrange the series for its number of players and has said
        // so: the game goes on at a single table of the room, without a stake, and the wager
        // stays with the player.
        settings->body.roomStake = 0;
        SetTableMode(kTableModeFourPerson);
        return;
    }
    if (settings)
        settings->SubtractMoney(settings->body.roomStake, CashCause::kEntryStake);
    if (gDirector->localSeat >= 0)
        if (auto* local = dynamic_cast<TablePane*>(gDirector->localTable))
            local->UpdateTitle();
    RefreshGameSetup();
    SetLocalTable(gDirector, tablePane, 1);
    gDirector->BeginPlay(1);
}

void RoomPanel::SetTableMode(int mode) {
    if (settings) {
        settings->body.tableMode = static_cast<std::int16_t>(mode);
        settings->body.networkGame = 0;
    }
    gDirectorRunsTables = 0;
    if (gDirector)
        gDirector->ReturnToSingleTable();
}

void RoomPanel::ApplyRoomOpponents(int room, int reset) {
    if (reset)
        SetTableMode(kTableModeFourPerson);
    if (settings)
        ApplyOpponentRules(room, KindOf(this), settings->body, optionsA, optionsB);
}

bool RoomPanel::GetRoomStakeRange(int room, double* low, double* high, GameKind kind,
                                  bool perPoint) {
    if (RoomStakeRange(room, kind, perPoint, low, high))
        return true;
    SysBeep(1);
    return false;
}

void RoomPanel::EnforceMinimumRounds(int room) {
    if (settings)
        RaiseToMinimumRounds(room, KindOf(this), settings->body, optionsA, optionsB);
}

void RoomPanel::OpenCemetery(int kind) {
    ::OpenCemetery(tablePane ? tablePane->GetRoom() : gCurrentRoom, kind);
}

int RoomPanel::OpenEntry(int room) {
    return OpenEntryDialog(room, tablePane);
}

HBITMAP RoomPanel::LoadFoyerPicture(int id) {
    return static_cast<HBITMAP>(GetResource(kPictType, static_cast<std::int16_t>(id)));
}

bool RoomPanel::PlayFoyerMovie(int type, int event) {
    return PlayEventMovie(panelWindow, type, -1, event, -1, 1, 0);
}

// ---- Idle ------------------------------------------------------------------------------------

void RoomPanel::Idle(std::uint32_t now, int flag) {
    TablePane::Idle(now, flag);
    if (panelGauges && panelGauges->IsCemeteryShown() && tablePane) {
        // The table leaves once the sound or wait that runs now is over.
        if (!storyOverSent && (gEventSoundDepth > 0 || gWaitDepth > 0))
            return;
        if (!storyOverSent)
            tablePane->SetPhase(TablePhase::kLeaving, 0);
        storyOverSent = 1;
        return;
    }
    // A clip plays modally for seconds: over an open box ("The End ...") it would take the
    // player's click, and within a wait or a sound it would hold them up. It waits for them.
    if (commandBusy || ModalDepth() > 0 || gWaitDepth > 0 || gEventSoundDepth > 0)
        return;
    const auto tick = static_cast<std::int32_t>(now);
    if (!roomChosen) {
        if (firstIdleTick == -1) {
            firstIdleTick = tick;
        } else if (tick - firstIdleTick > kGreetingDelay) {
            roomChosen = 1;
            commandBusy = 1;
            PlayFoyerMovie(kTalkingClip, gLanguageEnglish ? kGreetingEnglish : kGreetingGerman);
            commandBusy = 0;
            nextIdleMovieTick = static_cast<std::int32_t>(TickCount()) + kGreetingPause;
        }
        return;
    }
    if (nextIdleMovieTick == -1)
        nextIdleMovieTick = tick;
    if (tick - nextIdleMovieTick <= kIdleMovieInterval)
        return;
    const int type = IdleMovieType(Random());
    commandBusy = 1;
    PlayFoyerMovie(type, -1);
    commandBusy = 0;
    nextIdleMovieTick = static_cast<std::int32_t>(TickCount()) + kIdleMovieInterval;
}

void RoomPanel::ResetRoomChoice() {
    nextIdleMovieTick = -1;
    gCurrentRoom = 0;
}

// ---- Layout and controls ---------------------------------------------------------------------

void RoomPanel::LayoutRoomPanel() {
    ReleaseRoomPicture(lowerPicture);
    ReleaseRoomPicture(upperPicture);
    ReleaseRoomPicture(rightPicture);
    if (rightBrush)
        DeleteObject(rightBrush);
    rightBrush = nullptr;
    const int cardSize = settings ? settings->body.cardSize : 1;
    const FoyerPictureIds ids = FoyerPictures(cardSize);
    PortScope port(panelWindow);
    upperPicture = LoadFoyerPicture(ids.upper);
    lowerPicture = LoadFoyerPicture(ids.lower);
    rightPicture = LoadFoyerPicture(ids.right);
    PlacePicture(upperPicture, &upperRect, 0, 0);
    PlacePicture(lowerPicture, &lowerRect, 0, upperRect.bottom);
    PlacePicture(rightPicture, &rightRect, upperRect.right, 0);
    PlaceControls(ControlArea());
}

HBRUSH RoomPanel::ControlBackground(HDC dc, HWND control) {
    if (!rightPicture || !panelWindow)
        return TablePane::ControlBackground(dc, control);
    if (!rightBrush)
        rightBrush = CreatePatternBrush(rightPicture);
    RECT place;
    GetWindowRect(control, &place);
    MapWindowPoints(nullptr, panelWindow, reinterpret_cast<POINT*>(&place), 2);
    SetBkMode(dc, TRANSPARENT);
    // The brush's origin in the control: where the picture's corner lies seen from it.
    SetBrushOrgEx(dc, rightRect.left - place.left, rightRect.top - place.top, nullptr);
    return rightBrush;
}

// The right picture; without it the right third of the area the pictures would fill, so that
// the controls still get a place.
RECT RoomPanel::ControlArea() {
    if (rightPicture)
        return rightRect;
    const SIZE size = NominalFoyerSize(settings ? settings->body.cardSize : 1);
    return {size.cx * 2 / 3, 0, size.cx, size.cy * 2 / 3};
}

void RoomPanel::PlaceControls(const RECT& area) {
    const int top = area.top + kSignSpace;
    const int comboTop = area.bottom - kComboAboveBottom - kComboHeight;
    const int buttonsTop = top + kMargin + 2 * (kTextHeight + 2) + 4;
    // Above the combo the texts: the room last played and what it booked on one line, the
    // three state lines under it; the gauges and the buttons above them all.
    const int buttonsBottom = comboTop - kMargin - (kTextLines + 1) * kLineHeight;
    const int left = area.left + kMargin;
    const int right = area.right - kMargin;
    PlaceItem(panelWindow, kCapitalText, left, top + kMargin, right - left, kTextHeight);
    PlaceItem(panelWindow, kGameClockItem, right - 80, top + kMargin + kTextHeight + 2, 80,
              kTextHeight);
    SetRect(&gaugeRect, area.left + kGaugeLeft, buttonsTop, area.left + kGaugeLeft + kGaugeWidth,
            buttonsBottom);
    PlaceItem(panelWindow, kGaugeAnchor, gaugeRect.left, gaugeRect.top,
              gaugeRect.right - gaugeRect.left, gaugeRect.bottom - gaugeRect.top);
    PlaceRoomButtons(panelWindow, area.left + kButtonsLeft, buttonsTop, right, buttonsBottom);
    const int comboWidth = right - left - kRulesWidth - kMargin;
    PlaceItem(panelWindow, kGamesCombo, left, comboTop, comboWidth,
              kComboHeight + kComboListHeight);
    PlaceItem(panelWindow, kRulesButton, right - kRulesWidth, comboTop, kRulesWidth, kComboHeight);
}

void RoomPanel::HideRoomControls() {
    for (int item : kRoomControls)
        HideItem(panelWindow, item);
    HideItem(panelWindow, kCapitalText);
}

void RoomPanel::ShowRoomControls() {
    for (int item : kRoomControls) {
        ShowItem(panelWindow, item);
        EnableItem(panelWindow, item);
    }
    ShowItem(panelWindow, kCapitalText);
    EnableItem(panelWindow, kCapitalText);
    ShowCapitalText();
}

void RoomPanel::DisableRoomControls() {
    if (!IsItemActive(panelWindow, kFirstRoomButton))
        ShowRoomControls();
    for (int item : kRoomControls)
        DisableItem(panelWindow, item);
}

void RoomPanel::ShowCapitalText() {
    if (!settings || !panelWindow)
        return;
    char label[kStringBufferSize];
    GetIndString(label, StringList::kPub, kCapitalLabel);
    char text[2 * kStringBufferSize];
    std::snprintf(text, sizeof text, "%s %8.2f %s", label,
                  static_cast<double>(GetCashBalance(settings)),
                  optionsB ? optionsB->currencyName : "");
    SetItemText(panelWindow, text, kCapitalText);
}

void RoomPanel::NameRoomOnTable(int room) {
    GetIndString(tablePane->statusTexts[3], StringList::kPub,
                 static_cast<std::int16_t>(kRoomNameIndex + room));
    tablePane->statusTexts[4][0] = '\0';
}

void RoomPanel::ErasePanel() {
    if (!panelWindow)
        return;
    PortScope port(panelWindow);
    RECT client;
    GetClientRect(panelWindow, &client);
    EraseRect(&client);
    InvalidateAll();
}

// ---- Drawing ---------------------------------------------------------------------------------

void RoomPanel::Draw(const RECT* rect) {
    if (!panelWindow)
        return;
    PortScope port(panelWindow);
    if (lowerPicture)
        DrawPicture(lowerPicture, &lowerRect);
    if (upperPicture)
        DrawPicture(upperPicture, &upperRect);
    if (rightPicture)
        DrawPicture(rightPicture, &rightRect);
    CoverBelowPictures();
    DrawGauges();
    for (int item : kRoomControls)
        RedrawItem(panelWindow, item);
    ShowCapitalText();
    DrawStatusTexts();
    DrawGameClock();
    TablePane::Draw(rect);
}

// The table window may reach a row or two below the pictures: those rows repeat the pictures'
// last row, so that nothing of the table (the hand's lower edge) shows under the foyer.
void RoomPanel::CoverBelowPictures() {
    RECT client;
    GetClientRect(panelWindow, &client);
    // The lower picture ends the foyer; a missing one leaves its place undrawn.
    if (!lowerPicture)
        return;
    const LONG covered = lowerRect.bottom;
    const std::pair<HBITMAP, RECT> pictures[] = {{lowerPicture, lowerRect},
                                                 {rightPicture, rightRect}};
    // The pictures that reach down as far as the lower one go on below it.
    for (const auto& [picture, rect] : pictures) {
        if (!picture || rect.bottom != covered || rect.bottom <= rect.top)
            continue;
        for (int row = rect.bottom; row < client.bottom; ++row) {
            const RECT line = {rect.left, row, rect.right, row + 1};
            ClipRect(&line);
            RECT shifted = rect;
            OffsetRect(&shifted, 0, row + 1 - rect.bottom);
            DrawPicture(picture, &shifted);
        }
    }
    ClipRect(&client);
}

// The table's three state lines and its two short texts (the room last played and what its
// last game booked) over the right picture, above the games combo.
void RoomPanel::DrawStatusTexts() {
    if (!tablePane)
        return;
    const RECT area = ControlArea();
    const bool small = settings && settings->body.cardSize == 1;
    TextFont(kFontArial);
    TextSize(small ? 9 : 10);
    const int bottom = area.bottom - kComboAboveBottom - kComboHeight - kMargin;
    // The state lines take the picture's whole width under the gauges (the last game's line is
    // the longest); the room and its booking share the line above them.
    const int left = area.left + kMargin;
    const int right = area.right - 2;
    for (int line = 0; line < kTextLines; ++line) {
        const int baseline = bottom - (kTextLines - 1 - line) * kLineHeight;
        DrawClippedText(tablePane->statusTexts[line], left, baseline, right);
    }
    const int shortLine = bottom - kTextLines * kLineHeight;
    const char* booked = tablePane->statusTexts[4];
    const int bookedLeft = booked[0] ? right - StringWidth(booked) : right;
    DrawClippedText(tablePane->statusTexts[3], left, shortLine, bookedLeft - 4);
    DrawClippedText(booked, bookedLeft, shortLine, right);
}

void RoomPanel::DrawGameClock() {
    if (!tablePane || !panelWindow)
        return;
    auto* fourSeat = dynamic_cast<FourSeatController*>(tablePane->controller);
    if (!fourSeat)
        return; // the Skat controller keeps no playing time
    RECT rect;
    GetItemRectInClient(panelWindow, kGameClockItem, &rect);
    PortScope port(panelWindow);
    tablePane->DrawPlayerClock(fourSeat->gameClock, &rect);
}

void RoomPanel::DrawGauges() {
    if (!panelGauges || !panelWindow)
        return;
    PortScope port(panelWindow);
    panelGauges->DrawGauges(&gaugeRect);
}

void RoomPanel::RedrawRoomScene() {
    if (!upperPicture || !panelWindow)
        return;
    PortScope port(panelWindow);
    DrawPicture(upperPicture, &upperRect);
}

void RoomPanel::HandleClick(int, int, int) {}

void RoomPanel::HandleKey(std::int8_t) {}
