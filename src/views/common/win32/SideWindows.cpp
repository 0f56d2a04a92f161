#include "views/common/win32/SideWindows.h"

#include <algorithm>
#include <cstring>

#include "games/common/GameController.h"
#include "platform/win32/Drawing.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/Input.h"
#include "platform/win32/ModalScope.h"
#include "platform/win32/Palette.h"
#include "platform/win32/Ports.h"
#include "platform/win32/WindowHelpers.h"
#include "platform/win32/WindowSlots.h"
#include "platform/win32/WindowsGlobals.h"
#include "records/ProgramFlags.h"
#include "settings/Settings.h"
#include "tournament/WindowedDirector.h"
#include "views/common/win32/LastTrickPane.h"
#include "views/common/win32/ScoreSheetPane.h"
#include "views/common/win32/TablePane.h"

std::int16_t gOpenCardsPlayer = 1;
std::uint8_t gWindowsNT = (GetVersion() & 0x80000000u) == 0 ? 1 : 0;

namespace {

// The windows by how they treat their messages.
enum class Family { LastTrick, OpenCards, CardsPlayed, Score, LeagueTable, Pairings, Tournament };

constexpr int kSheetLineHeight = 15;   // a line of the score sheets, in pixels
constexpr int kLeastSheetLines = 3;    // the headings (two lines) and one game line
constexpr int kFirstSheetLines = 4;    // the headings and two game lines
constexpr int kHeadingLines = 2;       // the headings above the first line
// The lines a new tournament window shows: room for an open round and the qualification round
// after it, at most two dozen.
constexpr int kFewestTournamentLines = 16;
constexpr int kMostTournamentLines = 24;
constexpr int kCardsPlayedWidth = 297; // client area of the Cards Played window
constexpr int kCardsPlayedHeight = 95;
constexpr int kGameDayStrip = 21; // the pairings window's "Game day:" line above the sheet

SideWindowHost& Host() {
    static SideWindowHost host;
    return host;
}

SidePaneMaker& OpenCardsMaker() {
    static SidePaneMaker maker;
    return maker;
}

SidePaneMaker& CardsPlayedMaker() {
    static SidePaneMaker maker;
    return maker;
}

ScorePaneMaker* ScoreMaker(int slot) {
    static ScorePaneMaker makers[4];
    switch (slot) {
    case kScoreSlot:
        return &makers[0];
    case kPairingsSlot:
        return &makers[1];
    case kLeagueTableSlot:
        return &makers[2];
    case kTournamentSlot:
        return &makers[3];
    default:
        return nullptr;
    }
}

bool IsScoreFamily(Family family) {
    return family == Family::Score || family == Family::LeagueTable || family == Family::Pairings ||
           family == Family::Tournament;
}

int OpenCardsSlotOf(int player) {
    return player == 1 ? kOpenCardsSlot1 : player == 2 ? kOpenCardsSlot2 : kOpenCardsSlot3;
}

// The window's slot; an open-cards window that is not stored yet takes the slot of the player
// it is being opened for.
int SlotOf(Family family, HWND window) {
    switch (family) {
    case Family::LastTrick:
        return kLastTrickSlot;
    case Family::CardsPlayed:
        return kCardsPlayedSlot;
    case Family::Score:
        return kScoreSlot;
    case Family::LeagueTable:
        return kLeagueTableSlot;
    case Family::Pairings:
        return kPairingsSlot;
    case Family::Tournament:
        return kTournamentSlot;
    case Family::OpenCards:
        for (int slot : {kOpenCardsSlot1, kOpenCardsSlot2, kOpenCardsSlot3})
            if (gWindowSlots[slot] == window)
                return slot;
        return OpenCardsSlotOf(gOpenCardsPlayer);
    }
    return kLastTrickSlot;
}

TablePane* TableOfSlots() {
    return static_cast<TablePane*>(gPaneSlots[0]);
}

void PlaceAt(HWND window, int slot) {
    if (auto& place = Host().placeWindow)
        place(window, slot);
}

void PlaceOpened(HWND window, int slot) {
    if (auto& place = Host().placeOpenedWindow)
        place(window, slot);
}

void SaveRect(HWND window, int slot) {
    if (auto& save = Host().saveWindowRect)
        save(window, slot);
}

bool IsSideSlotWindow(HWND window);

// While a message box, question or dialog of the program runs, the side windows stand under it:
// the lowest of the running boxes (a dialog window of this thread that is no side window) is
// the place right above the side window, so that the box, its picture and its buttons are seen.
BOOL CALLBACK NoteLowestBox(HWND window, LPARAM data) {
    char name[16] = {};
    GetClassNameA(window, name, sizeof name);
    if (IsWindowVisible(window) && window != gMainWindow && std::strcmp(name, "#32770") == 0 &&
        !IsSideSlotWindow(window))
        *reinterpret_cast<HWND*>(data) = window; // EnumThreadWindows goes from the top down
    return TRUE;
}

void KeepUnderRunningBoxes(HWND window) {
    if (!window || ModalDepth() == 0)
        return;
    HWND lowest = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), NoteLowestBox, reinterpret_cast<LPARAM>(&lowest));
    if (lowest)
        SetWindowPos(window, lowest, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

// An open window is brought to the top and made the port; answers whether it was open. The
// system may hold it above the main window already while the screen shows it under it (a
// window manager restacked the main window): passing it through the topmost band restacks it
// on the screen too.
bool RaiseOpenWindow(int slot) {
    HWND window = gWindowSlots[slot];
    if (!window)
        return false;
    constexpr UINT kRaiseOnly = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW;
    if (ModalDepth() == 0) {
        SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, kRaiseOnly);
        SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, kRaiseOnly);
        SelectWindow(window);
    } else {
        // While a box runs it keeps the activation and the top: the window is put under it.
        KeepUnderRunningBoxes(window);
    }
    SetPort(window);
    return true;
}

// A window opened while a box runs does not take the activation from the box.
int ShownHow() {
    return ModalDepth() > 0 ? SW_SHOWNA : SW_SHOW;
}

void CreateSideWindow(int dialog, DLGPROC procedure, HWND owner) {
    KeepUnderRunningBoxes(
        CreateDialogParamA(gAppInstance, MAKEINTRESOURCEA(dialog), owner, procedure, 0));
}

Pane* MakeLastTrickPane(GameKind kind) {
    switch (kind) {
    case GameKind::kSkat:
        return new LastTrickPaneWin;
    case GameKind::kDoppelkopf:
    case GameKind::kSchafkopf:
        return new FourSeatLastTrickPaneWin;
    default:
        return nullptr;
    }
}

// Last Trick, open cards and Cards Played: the pane sizes the window (Cards Played has a fixed
// client area), placed at the slot's saved corner.
void OpenPlainWindow(Family family, HWND window) {
    SetPort(window);
    TextFont(kFontArial);
    const int slot = SlotOf(family, window);
    gWindowSlots[slot] = window;
    TablePane* table = TableOfSlots();
    const GameKind kind = table ? table->GetGameKind() : GameKind::kNone;
    GameController* controller = table ? table->controller : nullptr;
    Pane* pane = nullptr;
    if (family == Family::LastTrick) {
        pane = MakeLastTrickPane(kind);
        if (pane)
            pane->Init(controller, gSettings, window, nullptr);
    } else if (family == Family::OpenCards) {
        if (auto& make = OpenCardsMaker())
            pane = make(kind, window);
    } else if (auto& make = CardsPlayedMaker()) {
        pane = make(kind, window);
    }
    gPaneSlots[slot] = pane;
    int width = 0, height = 0;
    if (family == Family::CardsPlayed) {
        width = kCardsPlayedWidth + FrameExtraWidth(false);
        height = kCardsPlayedHeight + FrameExtraHeight(false, false);
    } else if (pane) {
        RECT bounds;
        pane->GetBounds(&bounds);
        width = bounds.right - bounds.left;
        height = bounds.bottom - bounds.top;
    }
    PlaceAt(window, slot);
    if (width > 0 && height > 0)
        SizeWindow(window, width, height);
    PlaceOpened(window, slot);
    if (family == Family::OpenCards && controller) {
        char name[kNameTextSize];
        controller->GetPlayerNameC(name, gOpenCardsPlayer);
        SetWTitle(window, name);
    }
    ShowWindow(window, ShownHow());
    if (family == Family::OpenCards) {
        SetPort(window);
        TextFont(kFontArial);
    }
}

// The height of a score-family window: the one the player gave it, never less than the
// sheet's headings, one game line and the totals; a window opened for the first time shows
// the headings and two game lines. The sheet's scroll range counts the 30 pixels above the
// first line's base line as two lines of 15 (ScoreSheetPane::SetScrollRange), so three lines
// above the totals are what shows the headings and the newest game.
int ScoreWindowHeight(HWND window, int slot, ScoreSheetPane* pane) {
    RECT frame, client;
    GetWindowRect(window, &frame);
    GetClientRect(window, &client);
    const int around = (frame.bottom - frame.top) - (client.bottom - client.top);
    const int totals = pane ? pane->GetFooterHeight() : 16;
    const int least = around + kLeastSheetLines * kSheetLineHeight + totals;
    if (!gSettings || gSettings->body.windowRects[slot].top == 0) {
        // The league table shows its standings, up to a dozen players, leader first; the
        // tournament its round from the top: the qualified players, the pairings and the
        // playoff round.
        int lines = kFirstSheetLines;
        if (slot == kLeagueTableSlot && pane)
            lines = kHeadingLines + std::clamp(pane->GetLineCount(), 2, 12);
        else if (slot == kTournamentSlot && pane)
            lines = kHeadingLines + std::clamp(pane->GetLineCount(), kFewestTournamentLines,
                                               kMostTournamentLines);
        return around + lines * kSheetLineHeight + totals;
    }
    const WindowRect& saved = gSettings->body.windowRects[slot];
    return std::max(least, static_cast<int>(saved.bottom - saved.top));
}

// The score family keeps the height the player gave the window and takes its width from the
// sheet.
void OpenScoreFamilyWindow(Family family, HWND window) {
    SetPort(window);
    TextFont(kFontArial);
    const int slot = SlotOf(family, window);
    TablePane* table = TableOfSlots();
    const GameKind kind = table ? table->GetGameKind() : GameKind::kNone;
    ScoreSheetPane* pane = nullptr;
    if (ScorePaneMaker* make = ScoreMaker(slot); make && *make)
        pane = (*make)(kind, window);
    if (pane)
        pane->InitSide(table ? table->controller : nullptr, window, gSettings,
                       static_cast<ControlRef>(kVerticalScrollRef + slot),
                       static_cast<ControlRef>(kHorizontalScrollRef + slot), table);
    gPaneSlots[slot] = pane;
    const int height = ScoreWindowHeight(window, slot, pane);
    PlaceAt(window, slot);
    const int width =
        FrameExtraWidth(true) + (pane ? pane->GetContentWidth() : 0) + 2 + (gWindowsNT ? -10 : 4);
    SizeWindow(window, width, height);
    PlaceOpened(window, slot);
    ShowWindow(window, ShownHow());
    gWindowSlots[slot] = window;
    if (pane)
        pane->SetScrollRange(pane->GetLineCount());
}

void EraseClient(Family family, HWND window) {
    RECT client;
    GetClientRect(window, &client);
    if (family == Family::Pairings)
        client.top = kGameDayStrip;
    EraseRect(&client);
}

void Paint(Family family, HWND window, Pane* pane) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    if (!dc)
        return;
    BeginDrawing(dc);
    UsePalette(dc);
    if (pane) {
        RECT rect = {0, 0, 0, 0};
        if (family != Family::OpenCards)
            EraseClient(family, window);
        if (family == Family::CardsPlayed)
            GetClientRect(window, &rect);
        pane->Draw(&rect);
    }
    EndDrawing();
    EndPaint(window, &paint);
}

// The score family's redraw after a resize or a scroll: the whole sheet in the client area.
void RedrawSheet(Family family, HWND window, Pane* pane) {
    if (!pane)
        return;
    PortScope port(window);
    EraseClient(family, window);
    RECT client;
    GetClientRect(window, &client);
    pane->Draw(&client);
}

// A scroll message on one of the window's own bars; answers whether the position changed.
bool Scroll(int slot, UINT message, WPARAM wParam) {
    const ControlRef bar = static_cast<ControlRef>(
        (message == WM_VSCROLL ? kVerticalScrollRef : kHorizontalScrollRef) + slot);
    const int code = LOWORD(wParam);
    if (code == SB_THUMBPOSITION) {
        const std::int32_t before = GetControlValue(bar);
        SetControlValue(bar, static_cast<std::int16_t>(HIWORD(wParam)));
        return GetControlValue(bar) != before;
    }
    return ScrollCodeToDelta(bar, code);
}

void Close(HWND window, int slot) {
    SaveRect(window, slot);
    ReleasePortDC(window);
    // A modeless window is destroyed, not ended: ending would only hide it and leave a
    // window behind at every close.
    DestroyWindow(window);
    gWindowSlots[slot] = nullptr;
    delete gPaneSlots[slot];
    gPaneSlots[slot] = nullptr;
}

// Posted to a side window that was made the active one by other means than the player's click:
// the keys go back to the table.
constexpr UINT kKeysBackToTable = WM_APP + 0x51;

constexpr int kSideSlots[] = {kLastTrickSlot,   kCardsPlayedSlot, kScoreSlot,
                              kOpenCardsSlot1,  kOpenCardsSlot2,  kOpenCardsSlot3,
                              kPairingsSlot,    kLeagueTableSlot, kTournamentSlot};

bool IsSideSlotWindow(HWND window) {
    for (int slot : kSideSlots)
        if (gWindowSlots[slot] == window)
            return true;
    return false;
}

// The table, shown and taking input, to which the keys belong while side windows stand beside it.
HWND TableTakingKeys() {
    HWND table = gWindowSlots[0];
    if (!table || !IsWindowVisible(table) || !IsWindowEnabled(table))
        return nullptr;
    if (gMainWindow && IsIconic(gMainWindow))
        return nullptr;
    return table;
}

// A side window is looked at, the game is played at the table: a side window that was opened,
// raised or redrawn, or that the system made active as another window went, hands the activation
// back to the table, so that Return, the arrows and the first click on a card act there. Only a
// click on a side window keeps it active. The side windows are put in front again, since the
// activated table's window would cover them on a screen without a window manager.
void GiveKeysBackToTable(HWND side) {
    HWND table = TableTakingKeys();
    if (!table || GetActiveWindow() != side || ModalDepth() > 0)
        return;
    SetActiveWindow(table);
    constexpr UINT kRaiseOnly = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
    for (int slot : kSideSlots) {
        HWND window = gWindowSlots[slot];
        if (window && IsWindowVisible(window))
            SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, kRaiseOnly);
    }
}

INT_PTR WhiteBrush() {
    return reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
}

INT_PTR SideWindowProc(Family family, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    TrackInput(window, message, wParam, lParam);
    if (message == WM_INITDIALOG) {
        if (IsScoreFamily(family))
            OpenScoreFamilyWindow(family, window);
        else
            OpenPlainWindow(family, window);
        return TRUE;
    }
    const int slot = SlotOf(family, window);
    Pane* pane = gPaneSlots[slot];
    const bool scoreFamily = IsScoreFamily(family);
    switch (message) {
    case WM_PAINT:
        Paint(family, window, pane);
        return FALSE;
    case WM_CHAR:
        if (family == Family::Score || family == Family::LeagueTable)
            return TRUE; // the sheets take no keys, and the table does not get them either
        if (!scoreFamily)
            if (Pane* table = gPaneSlots[0])
                table->HandleKey(static_cast<std::int8_t>(static_cast<std::uint8_t>(wParam)));
        return FALSE;
    case WM_KEYDOWN:
        // The arrows choose the table's cards, as the characters do its other keys.
        if (!scoreFamily && wParam >= VK_LEFT && wParam <= VK_DOWN)
            if (HWND table = TableTakingKeys())
                SendMessageA(table, WM_KEYDOWN, wParam, lParam);
        return FALSE;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_ACTIVE && TableTakingKeys())
            PostMessageA(window, kKeysBackToTable, 0, 0);
        return FALSE;
    case kKeysBackToTable:
        GiveKeysBackToTable(window);
        return TRUE;
    case WM_ACTIVATEAPP:
        if (wParam && pane && (family == Family::LastTrick || family == Family::OpenCards))
            pane->InvalidateAll();
        return FALSE;
    case WM_MOVE:
        if (family == Family::CardsPlayed)
            SaveRect(window, slot);
        return FALSE;
    case WM_SIZE:
        if (scoreFamily && gWindowSlots[slot] && IsWindowEnabled(gWindowSlots[slot])) {
            RedrawSheet(family, window, pane);
            if (pane)
                static_cast<ScoreSheetPane*>(pane)->SetScrollRange(
                    static_cast<ScoreSheetPane*>(pane)->GetLineCount());
        }
        return FALSE;
    case WM_HSCROLL:
    case WM_VSCROLL:
        if (scoreFamily && Scroll(slot, message, wParam))
            RedrawSheet(family, window, pane);
        return FALSE;
    case WM_CTLCOLORDLG:
        if (family == Family::OpenCards || family == Family::CardsPlayed)
            return FALSE;
        return WhiteBrush();
    case WM_CTLCOLORSTATIC:
        if (family != Family::Pairings)
            return FALSE;
        // The "Game day:" text stands on the sheet's white.
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        return reinterpret_cast<INT_PTR>(GetStockObject(HOLLOW_BRUSH));
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
        ClickSidePane(pane, message);
        return FALSE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDCANCEL) {
            Close(window, slot);
            return TRUE;
        }
        if (family == Family::Pairings && LOWORD(wParam) == kGameDayCombo && pane)
            pane->HandleCommand(1);
        return FALSE;
    case WM_DESTROY:
        SaveRect(window, slot);
        ReleasePortDC(window);
        return FALSE;
    default:
        return FALSE;
    }
}

} // namespace

void SetSideWindowHost(const SideWindowHost& host) {
    Host() = host;
}

const SideWindowHost& GetSideWindowHost() {
    return Host();
}

void SetOpenCardsPaneMaker(SidePaneMaker maker) {
    OpenCardsMaker() = std::move(maker);
}

void SetCardsPlayedPaneMaker(SidePaneMaker maker) {
    CardsPlayedMaker() = std::move(maker);
}

void SetScorePaneMaker(int slot, ScorePaneMaker maker) {
    if (ScorePaneMaker* entry = ScoreMaker(slot))
        *entry = std::move(maker);
}

namespace {

// A series window has something to show while the director runs the tables here and holds the
// lists of a league or a tournament: the game days and the rounds come from its pairings (the
// list that offers Next Game Day), the league table from its standings. The series block's mode
// and counts are not asked: the lists are what the windows read. Without a pane for the window
// its opener opens nothing either.
bool SeriesWindowAvailable(int slot) {
    ScorePaneMaker* make = ScoreMaker(slot);
    if (!make || !*make || !gDirector || !gDirectorRunsTables)
        return false;
    DirectorLists& lists = gDirector->lists;
    switch (slot) {
    case kPairingsSlot:
    case kTournamentSlot:
        return lists.List(kPairingList) != nullptr;
    case kLeagueTableSlot:
        return lists.List(kStandingsList) != nullptr;
    default:
        return false;
    }
}

} // namespace

bool SideWindowAvailable(int menuItem) {
    switch (menuItem) {
    case kMenuGameDayResults:
    case kMenuSkatPairings:
        return SeriesWindowAvailable(kPairingsSlot);
    case kMenuLeagueTable:
    case kMenuSkatLeagueTable:
        return SeriesWindowAvailable(kLeagueTableSlot);
    case kMenuTournament:
    case kMenuSkatTournament:
        return SeriesWindowAvailable(kTournamentSlot);
    case kMenuLastTrick:
        return true;
    case kMenuCardsPlayed:
        return static_cast<bool>(CardsPlayedMaker());
    case kMenuScore: {
        ScorePaneMaker* make = ScoreMaker(kScoreSlot);
        return make && *make;
    }
    case kMenuOpenCardsSeat1:
    case kMenuOpenCardsSeat2:
    case kMenuOpenCardsSeat3:
        return static_cast<bool>(OpenCardsMaker());
    case kMenuPlayRating:
    case kMenuHints:
        return true;
    default:
        return false;
    }
}

void ClickSidePane(Pane* pane, unsigned message) {
    if (!pane)
        return;
    MacPoint point;
    GetMouse(&point);
    pane->HandleClick(point.h, point.v, message == WM_LBUTTONDBLCLK ? 1 : 0);
}

bool ScrollCodeToDelta(ControlRef bar, int code) {
    int delta = 0;
    switch (code) {
    case SB_LINEUP:
        delta = -1;
        break;
    case SB_LINEDOWN:
        delta = 1;
        break;
    case SB_PAGEUP:
        delta = -5;
        break;
    case SB_PAGEDOWN:
        delta = 5;
        break;
    default:
        return false;
    }
    const std::int32_t before = GetControlValue(bar);
    SetControlValue(bar, before + delta);
    return GetControlValue(bar) != before;
}

// The pane class follows the table's game kind, so no side window opens without a table.
void OpenLastTrickWindow() {
    if (!gPaneSlots[0] || RaiseOpenWindow(kLastTrickSlot))
        return;
    CreateSideWindow(kLastTrickTemplate, LastTrickProc, gWindowSlots[0]);
}

int OpenOpenCardsWindow(int player) {
    if (!gPaneSlots[0])
        return -1;
    const int slot = OpenCardsSlotOf(player);
    if (!RaiseOpenWindow(slot) && OpenCardsMaker()) {
        gOpenCardsPlayer = static_cast<std::int16_t>(player);
        CreateSideWindow(kOpenCardsTemplate, OpenCardsProc, gMainWindow);
    }
    return gWindowSlots[slot] ? slot : -1;
}

void OpenCardsPlayedWindow() {
    if (!gPaneSlots[0] || RaiseOpenWindow(kCardsPlayedSlot) || !CardsPlayedMaker())
        return;
    CreateSideWindow(kCardsPlayedTemplate, CardsPlayedProc, gWindowSlots[0]);
}

namespace {

void OpenScoreFamily(int slot, int dialog, DLGPROC procedure) {
    ScorePaneMaker* make = ScoreMaker(slot);
    if (!gPaneSlots[0] || RaiseOpenWindow(slot) || !make || !*make)
        return;
    CreateSideWindow(dialog, procedure, gWindowSlots[0]);
}

} // namespace

void OpenScoreWindow() {
    OpenScoreFamily(kScoreSlot, kScoreTemplate, ScoreProc);
}

void OpenPairingsWindow() {
    OpenScoreFamily(kPairingsSlot, kPairingsTemplate, PairingsProc);
}

void OpenLeagueTableWindow() {
    OpenScoreFamily(kLeagueTableSlot, kLeagueTableTemplate, LeagueTableProc);
}

void OpenTournamentWindow() {
    OpenScoreFamily(kTournamentSlot, kTournamentTemplate, TournamentProc);
}

void ShowServerWindow() {
    auto* director = dynamic_cast<WindowedDirector*>(gDirector);
    HWND window = director ? static_cast<HWND>(director->serverWindow) : nullptr;
    if (!window)
        return;
    ShowWindow(window, ShownHow());
    BringWindowToTop(window);
    SetPort(window);
}

INT_PTR CALLBACK LastTrickProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return SideWindowProc(Family::LastTrick, window, message, wParam, lParam);
}

INT_PTR CALLBACK OpenCardsProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return SideWindowProc(Family::OpenCards, window, message, wParam, lParam);
}

INT_PTR CALLBACK CardsPlayedProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return SideWindowProc(Family::CardsPlayed, window, message, wParam, lParam);
}

INT_PTR CALLBACK ScoreProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return SideWindowProc(Family::Score, window, message, wParam, lParam);
}

INT_PTR CALLBACK PairingsProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return SideWindowProc(Family::Pairings, window, message, wParam, lParam);
}

INT_PTR CALLBACK LeagueTableProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return SideWindowProc(Family::LeagueTable, window, message, wParam, lParam);
}

INT_PTR CALLBACK TournamentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return SideWindowProc(Family::Tournament, window, message, wParam, lParam);
}

void PrepareSideWindows() {}

void ReleaseSideWindows() {
    SetOpenCardsPaneMaker(nullptr);
    SetCardsPlayedPaneMaker(nullptr);
    for (int slot : {kScoreSlot, kPairingsSlot, kLeagueTableSlot, kTournamentSlot})
        SetScorePaneMaker(slot, nullptr);
    gOpenCardsPlayer = 1;
}

void AttachSideWindows() {}
