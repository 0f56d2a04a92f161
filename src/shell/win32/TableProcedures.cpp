#include "shell/win32/TableProcedures.h"

#include <mmsystem.h>
#include <windowsx.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>

#include "ResourceIds.h"
#include "games/doppelkopf/DoppelkopfDocumentController.h"
#include "games/skat/SkatDocumentController.h"
#include "media/win32/MovieList.h"
#include "media/win32/SoundManager.h"
#include "platform/Alerts.h"
#include "platform/Geometry.h"
#include "platform/Random.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/Input.h"
#include "platform/win32/Menus.h"
#include "platform/win32/ModalScope.h"
#include "platform/win32/Movies.h"
#include "platform/win32/Palette.h"
#include "platform/win32/Pictures.h"
#include "platform/win32/Ports.h"
#include "platform/win32/WindowsGlobals.h"
#include "settings/Edition.h"
#include "settings/OptionRecords.h"
#include "settings/Settings.h"
#include "shell/win32/GameFileCommands.h"
#include "shell/win32/MainWindow.h"
#include "shell/win32/SmallDialogs.h"
#include "shell/win32/WindowManager.h"
#include "story/win32/PubDialogs.h"
#include "story/win32/RoomPanel.h"
#include "tournament/TournamentDirector.h"
#include "views/common/win32/SideWindows.h"
#include "views/common/win32/TablePane.h"
#include "views/common/win32/TableWin.h"
#include "views/doppelkopf/win32/DoppelkopfTablePane.h"
#include "views/skat/win32/SkatTablePane.h"

namespace {

// The common beginning of the three game tables: without a table pane only the menu state
// and the background are answered. Answers true when the message is done (*answer set).
bool TablePrologue(HWND window, UINT message, WPARAM wParam, LPARAM lParam, INT_PTR* answer) {
    if (!gPaneSlots[kTableSlot]) {
        *answer = 0;
        if (message == WM_INITMENU)
            UpdateMenus();
        if (message == WM_CTLCOLORDLG)
            *answer = reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
        return true;
    }
    ServeMoviesUnlessIconic(window, message);
    TrackInput(window, message, wParam, lParam);
    return false;
}

// Ends the table window: every slot's rectangle is kept and every pane deleted. Side windows
// are destroyed here too, so that no window outlives its pane; each goes before its pane,
// which it may still read while it is destroyed.
void DestroyTable(HWND window) {
    HWND table = gWindowSlots[kTableSlot];
    for (int slot = 0; slot < kWindowSlotCount; ++slot) {
        HWND slotWindow = gWindowSlots[slot];
        if (!slotWindow)
            continue;
        SaveWindowRect(slotWindow, slot);
        if (slotWindow != table && slotWindow != window && IsWindow(slotWindow))
            DestroyWindow(slotWindow);
        gWindowSlots[slot] = nullptr;
        delete gPaneSlots[slot];
        gPaneSlots[slot] = nullptr;
    }
    if (gSkatGame)
        gSkatGame->NewGameList();
    SetLocalTable(gDirector, nullptr, 0);
    DetachMovieWindow(window);
    ReleasePortDC(window);
}

void PaintTable(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    BeginDrawing(dc);
    UsePalette(dc);
    RECT empty = {0, 0, 0, 0};
    if (Pane* pane = gPaneSlots[kTableSlot])
        pane->Draw(&empty);
    EndDrawing();
    EndPaint(window, &paint);
}

// The table window keeps its drawing context through a change of the table's size, and with it
// the clip last set for the old client area: what is drawn next outside that area (the first
// card of the hand after the deal that follows, at a larger table) would be lost. The context
// clips to the new client area instead.
void ClipPortToNewSize(HWND window) {
    const int index = FindPortEntry(window, 0);
    HDC dc = index >= 0 ? gPortTable.entries[index].dc : nullptr;
    if (!dc)
        return;
    RECT client;
    GetClientRect(window, &client);
    HRGN region = CreateRectRgnIndirect(&client);
    SelectClipRgn(dc, region);
    DeleteObject(region);
}

// A question box or dialog over the table is often answered by a double click: the first click
// closes it, and the second lands on the table under the button it pressed, where a figure
// (whose click opens its player box), a card or a trick stack may lie. A press at the place of
// the answering click (where the pointer was as the table took input again), within the
// double-click time of it, belongs to that answer and does nothing at the table.
struct BoxAnswer {
    bool known = false;
    DWORD at = 0;
    POINT where = {0, 0};
};
BoxAnswer sBoxAnswer;

void NoteTableEnabled(bool enabled) {
    // Only the end of a box or dialog counts: while it closes its scope is still open.
    if (!enabled || ModalDepth() == 0)
        return;
    sBoxAnswer.at = GetTickCount();
    sBoxAnswer.known = GetCursorPos(&sBoxAnswer.where) != FALSE;
}

bool PressAnswersClosedBox(HWND window, LPARAM lParam) {
    if (!sBoxAnswer.known)
        return false;
    const LONG since = GetMessageTime() - static_cast<LONG>(sBoxAnswer.at);
    if (std::abs(since) >= static_cast<LONG>(GetDoubleClickTime()))
        return false;
    POINT press = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ClientToScreen(window, &press);
    return std::abs(press.x - sBoxAnswer.where.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
           std::abs(press.y - sBoxAnswer.where.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
}

// The table pane's mouse operation for move, press and release.
void PassMouse(UINT message) {
    MacPoint point;
    GetMouse(&point);
    if (auto* table = dynamic_cast<TableWin*>(GetTablePane()))
        table->HandleMouseEvent(point.h, point.v, 0, message);
}

// Messages the three game tables handle alike; false for a message left to the caller.
bool HandleCommonMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, INT_PTR* answer) {
    Pane* pane = gPaneSlots[kTableSlot];
    *answer = 0;
    switch (message) {
    case WM_DESTROY:
        DestroyTable(window);
        return true;
    case WM_PAINT:
        PaintTable(window);
        return true;
    case WM_SIZE:
        ClipPortToNewSize(window);
        return true;
    case WM_ACTIVATEAPP:
        if (wParam)
            pane->InvalidateAll();
        else
            StopAllMovies();
        return true;
    case WM_KEYDOWN: {
        // The arrows as the toolbox's key codes 28 to 31.
        int code = 0;
        switch (wParam) {
        case VK_LEFT:
            code = 28;
            break;
        case VK_RIGHT:
            code = 29;
            break;
        case VK_UP:
            code = 30;
            break;
        case VK_DOWN:
            code = 31;
            break;
        }
        if (code) {
            pane->HandleKey(static_cast<std::int8_t>(code));
            *answer = 1;
        }
        return true;
    }
    case WM_CHAR:
        pane->HandleKey(static_cast<std::int8_t>(static_cast<std::uint8_t>(wParam)));
        *answer = 1;
        return true;
    case WM_DEADCHAR:
        SysBeep(1);
        return true;
    case WM_INITMENU:
        UpdatePlayerMenuNames(); // a series' table may have been named anew since
        UpdateMenus();
        StopAllMovies();
        return true;
    case WM_CTLCOLORDLG:
        *answer = reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
        return true;
    case WM_CTLCOLORSTATIC:
        if (TablePane* table = dynamic_cast<TablePane*>(pane)) {
            // The foyer's own texts stand on its pictures.
            const int id = GetDlgCtrlID(reinterpret_cast<HWND>(lParam));
            if ((id == kCapitalText || id == kGameClockItem) && table->roomPanel)
                table = table->roomPanel;
            *answer = reinterpret_cast<INT_PTR>(table->ControlBackground(
                reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam)));
        } else {
            *answer = reinterpret_cast<INT_PTR>(GetStockObject(NULL_BRUSH));
        }
        return true;
    case WM_ENABLE:
        NoteTableEnabled(wParam != 0);
        return true;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
        if (message == WM_LBUTTONDOWN && PressAnswersClosedBox(window, lParam))
            return true;
        PassMouse(message);
        return true;
    case WM_LBUTTONDBLCLK: {
        if (PressAnswersClosedBox(window, lParam))
            return true;
        MacPoint point;
        GetMouse(&point);
        pane->HandleClick(point.h, point.v, 1);
        return true;
    }
    case WM_RBUTTONDOWN:
        pane->HandleRightClick();
        return true;
    case WM_MBUTTONDOWN:
        pane->HandleMiddleClick();
        return true;
    case MM_MCINOTIFY:
        HandleSoundNotice(wParam, lParam);
        return true;
    default:
        return false;
    }
}

// "Super Small Cards": the table and the side windows are rebuilt with the other pictures.
void ToggleSuperSmallCards() {
    if (!gSettings)
        return;
    gSettings->body.superSmallCards = gSettings->body.superSmallCards ? 0 : 1;
    ApplyViewChange(true, true, true, 0);
}

// "Show Rule Notes": the Schafkopf table follows the switch of the Schafkopf rules record,
// which the menu's check mark shows; the other tables that of the Doppelkopf record.
void ToggleRuleNotes(GameKind kind) {
    if (kind == GameKind::kSchafkopf) {
        if (SchafkopfOptions* options = SchafkopfOptionsRecord())
            options->showRuleNotes = !options->showRuleNotes;
    } else if (DoppelkopfOptions* options = DoppelkopfOptionsRecord()) {
        options->showRuleNotes = !options->showRuleNotes;
    }
    UpdateMenus();
}

void OpenMealBreak() {
    if (!OpenRestaurant(gSettings))
        return;
    if (gWindowSlots[kRoomPanelSlot]) {
        if (auto* panel = static_cast<RoomPanel*>(gPaneSlots[kRoomPanelSlot]))
            panel->ShowCapitalText();
    }
    if (Pane* pane = gPaneSlots[kTableSlot])
        pane->InvalidateAll();
}

INT_PTR PassToRoomPanel(int id) {
    TablePane* pane = GetTablePane();
    if (!pane || !pane->roomPanel)
        return 0;
    // The panel's own guard drops a command while an event sound or a nested wait runs.
    pane->roomPanel->HandleCommand(id);
    return 1;
}

// What a table's menu command or button does. A command names an action and the range of ids
// it takes; `offset` is the argument of the announcing and window actions, and for ranges
// the id minus it.
enum class TableAction {
    Pane,              // the pane's command operation with the id
    PaneAndRedraw,     // the same, then every window redrawn (the size switch)
    PaneOnSelect,      // the same, once a combo box's choice is made
    Nothing,           // a menu title or a command the table takes without an action
    Announce,          // the pane announces (argument: offset, or id - offset for a range)
    AnnounceButton,    // the Doppelkopf table's announce button
    DoppelkopfCommand, // the Doppelkopf pane's own commands
    Suggest,
    Sorting,       // the Skat table's sorting switch
    Contra,        // the Skat table's Contra or Re
    NewDealButton, // as the table's New Deal button (offset: its id): a finished series ends
                   // instead of dealing
    Replay,
    Claim,
    GiveUp,
    Beep,
    SkatBox, // a Skat check box: the pane turns it over and links the boxes
    PlayRatingWindow,
    LastTrickWindow,
    CardsPlayedWindow,
    ScoreWindow,
    HintsWindow,
    OpenCardsWindow, // the open-cards window of seat id - offset
    ShowOpenCards,   // the same, shown as well (the Skat table's switches)
    ManualDeal,
    SuperSmallCards,
    RuleNotes,
    Reception,
    MealBreak,
    MealBreakKey, // Ctrl+B: the meal break whenever its menu item may be chosen
    NextPairing,
    ChangeGameDay,
    TableWindow,
    PairingsWindow,
    LeagueTableWindow,
    TournamentWindow,
    ServerWindow,
};

struct TableCommand {
    int first;
    int last;
    TableAction action;
    int offset = 0;
};

using A = TableAction;

// The commands of the four-player tables whose ids are the same on both.
constexpr TableCommand kFourPlayerCommands[] = {
    {kMenuSuperSmallCards, kMenuSuperSmallCards, A::SuperSmallCards},
    {kMenuRuleNotes, kMenuRuleNotes, A::RuleNotes},
    {kMenuNextPairing, kMenuNextPairing, A::NextPairing},
    {kMenuNextGameDay, kMenuNextGameDay, A::ChangeGameDay},
    {kMenuReception, kMenuReception, A::Reception},
    {kMenuMealBreak, kMenuMealBreak, A::MealBreak},
    {kMenuSkatMealBreak, kMenuSkatMealBreak, A::MealBreakKey},
    {kMenuManualDeal, kMenuManualDeal, A::ManualDeal},
    {kMenuOpenCardsSeat1, kMenuOpenCardsSeat3, A::OpenCardsWindow, kMenuOpenCardsSeat1 - 1},
    // The series windows, as the Skat table's 808 to 810; the server is not played here.
    {kMenuGameDayResults, kMenuGameDayResults, A::PairingsWindow},
    {kMenuLeagueTable, kMenuLeagueTable, A::LeagueTableWindow},
    {kMenuTournament, kMenuTournament, A::TournamentWindow},
    {kMenuServer, kMenuServer, A::Beep},
};

constexpr TableCommand kSchafkopfCommands[] = {
    {100, 100, A::Pane},
    {kBeginButton, kPutAwayButton, A::Pane},
    {kIPlayButton, kNoButton, A::Pane},
    {kGoodButton, kGoodButton, A::Pane},
    {kReadyButton, kFirstTrickButton, A::Pane},
    {kNewDealButton, kNewDealButton, A::PaneAndRedraw},
    {kSoloTypesList, kSoloTypesList, A::PaneOnSelect},
    {kDiamondButton, kClubButton, A::Nothing},
    {kMenuContra, kMenuContra, A::Announce, 0},
    {kMenuRe, kMenuRe, A::Announce, 1},
    {kMenuSupra, kMenuSupra, A::Announce, 8},
    {kMenuResupra, kMenuResupra, A::Announce, 9},
    {kMenuSuggestion, kMenuSuggestion, A::Suggest},
    {kMenuNewDeal, kMenuNewDeal, A::NewDealButton, kNewDealButton},
    {kMenuOldGameAgain, kMenuOldGameAgain, A::Replay},
    {kMenuRestMine, kMenuRestMine, A::Claim},
    {kMenuGiveUp, kMenuGiveUp, A::GiveUp},
    {kMenuPlayRating, kMenuPlayRating, A::PlayRatingWindow},
    {kMenuLastTrick, kMenuLastTrick, A::LastTrickWindow},
    {kMenuCardsPlayed, kMenuCardsPlayed, A::CardsPlayedWindow},
    {kMenuScore, kMenuScore, A::ScoreWindow},
    {kMenuHints, kMenuHints, A::HintsWindow},
};

// The Doppelkopf table's commands: the buttons of its template go to the pane (the suit
// buttons only mark a choice), the announcement button (command 3) announces.
constexpr TableCommand kDoppelkopfCommands[] = {
    {3, 3, A::AnnounceButton},
    {kDkContinueButton, kDkReservationButton, A::Pane},
    {kBeginButton, kPutAwayButton, A::Pane},
    {kDkPlayButton, kDkYesButton, A::Pane},
    {kNewDealButton, kNewDealButton, A::PaneAndRedraw},
    {kDkGameTypesCombo, kDkGameTypesCombo, A::PaneOnSelect},
    {kDkDiamondButton, kDkClubButton, A::Nothing},
    {kMenuDoppelkopfSuggestion, kMenuDoppelkopfSuggestion, A::Suggest},
    {kMenuDoppelkopfNewDeal, kMenuDoppelkopfNewDeal, A::NewDealButton, kNewDealButton},
    {kMenuDoppelkopfOldGameAgain, kMenuDoppelkopfOldGameAgain, A::Replay},
    {kMenuDoppelkopfRestMine, kMenuDoppelkopfRestMine, A::Claim},
    {kMenuDoppelkopfGiveUp, kMenuDoppelkopfGiveUp, A::GiveUp},
    {kMenuDoppelkopfAnnounceFirst, kMenuDoppelkopfAnnounceLast, A::Announce,
     kMenuDoppelkopfAnnounceFirst},
    {kMenuDoppelkopfAnnounceLevel6, kMenuDoppelkopfAnnounceLevel6, A::Announce, 6},
    {kMenuDoppelkopfAnnounceLevel7, kMenuDoppelkopfAnnounceLevel7, A::Announce, 7},
    {kMenuDoppelkopfPlayRating, kMenuDoppelkopfPlayRating, A::PlayRatingWindow},
    {kMenuDoppelkopfLastTrick, kMenuDoppelkopfLastTrick, A::LastTrickWindow},
    {kMenuDoppelkopfCardsPlayed, kMenuDoppelkopfCardsPlayed, A::CardsPlayedWindow},
    {kMenuDoppelkopfScore, kMenuDoppelkopfScore, A::ScoreWindow},
    {kMenuDoppelkopfHints, kMenuDoppelkopfHints, A::HintsWindow},
    {kMenuDoppelkopfCommandFirst, kMenuDoppelkopfCommandLast, A::DoppelkopfCommand},
};

// The Skat table's commands: its buttons and game commands go to the pane, its windows to
// their openers.
constexpr TableCommand kSkatCommands[] = {
    {kSkatContinueItem, kSkatContinueItem, A::PaneAndRedraw},
    {kSkatRaiseItem, kSkatPassItem, A::Pane},
    {kSkatPutAwayItem, kSkatPlayItem, A::Pane},
    {kSkatTakeSkatItem, kSkatDeclareHandItem, A::Pane},
    {kSkatBidListItem, kSkatBidListItem, A::PaneOnSelect},
    {kSkatGameListItem, kSkatGameListItem, A::PaneOnSelect},
    {kSkatHandBoxItem, kSkatHandBoxItem, A::Nothing},
    {kSkatOuvertBox, kSkatSchwarzBox, A::SkatBox},
    {kMenuSkatSuggestion, kMenuSkatSuggestion, A::Suggest},
    {kMenuSkatSorting, kMenuSkatSorting, A::Sorting},
    {kMenuSkatNewDeal, kMenuSkatNewDeal, A::NewDealButton, kSkatContinue},
    {kMenuSkatContra, kMenuSkatContra, A::Contra},
    {kMenuSkatOldGameAgain, kMenuSkatOldGameAgain, A::Replay},
    {kMenuSkatRestMine, kMenuSkatRestMine, A::Claim},
    {kMenuSkatGiveUp, kMenuSkatGiveUp, A::GiveUp},
    {kMenuSkatNextPairing, kMenuSkatNextPairing, A::NextPairing},
    {kMenuSkatNextGameDay, kMenuSkatNextGameDay, A::ChangeGameDay},
    {kMenuSkatReception, kMenuSkatReception, A::Reception},
    {kMenuSkatMealBreak, kMenuSkatMealBreak, A::MealBreak},
    {kMenuSkatTable, kMenuSkatTable, A::TableWindow},
    {kMenuSkatPlayRating, kMenuSkatPlayRating, A::PlayRatingWindow},
    {kMenuSkatLastTrick, kMenuSkatLastTrick, A::LastTrickWindow},
    {kMenuSkatCardsPlayed, kMenuSkatCardsPlayed, A::CardsPlayedWindow},
    {kMenuSkatScore, kMenuSkatScore, A::ScoreWindow},
    {kMenuSkatManualDeal, kMenuSkatManualDeal, A::ManualDeal},
    {kMenuSkatPairings, kMenuSkatPairings, A::PairingsWindow},
    {kMenuSkatLeagueTable, kMenuSkatLeagueTable, A::LeagueTableWindow},
    {kMenuSkatTournament, kMenuSkatTournament, A::TournamentWindow},
    {kMenuSkatServer, kMenuSkatServer, A::ServerWindow},
    {kMenuSkatOpenCardsSeat1, kMenuSkatOpenCardsSeat2, A::ShowOpenCards,
     kMenuSkatOpenCardsSeat1 - 1},
    {kMenuSuperSmallCards, kMenuSuperSmallCards, A::SuperSmallCards},
};

template <std::size_t N> const TableCommand* FindCommand(const TableCommand (&table)[N], int id) {
    for (const TableCommand& command : table) {
        if (id >= command.first && id <= command.last)
            return &command;
    }
    return nullptr;
}

const TableCommand* FindTableCommand(GameKind kind, int id) {
    switch (kind) {
    case GameKind::kSkat:
        return FindCommand(kSkatCommands, id);
    case GameKind::kDoppelkopf:
        if (const TableCommand* command = FindCommand(kDoppelkopfCommands, id))
            return command;
        return FindCommand(kFourPlayerCommands, id);
    case GameKind::kSchafkopf:
        if (const TableCommand* command = FindCommand(kSchafkopfCommands, id))
            return command;
        return FindCommand(kFourPlayerCommands, id);
    case GameKind::kNone:
        break;
    }
    return nullptr;
}

// The argument of an announcing or window action: a fixed one, or the id's place in its range.
int ActionArgument(const TableCommand& command, int id) {
    return command.first == command.last ? command.offset : id - command.offset;
}

void RunTableAction(GameKind kind, const TableCommand& command, int id, int notification) {
    TablePane* pane = GetTablePane();
    switch (command.action) {
    case A::Pane:
        pane->HandleCommand(id);
        break;
    case A::PaneAndRedraw:
        pane->HandleCommand(id);
        RedrawWindows(false, false);
        break;
    case A::PaneOnSelect:
        if (notification == CBN_SELENDOK)
            pane->HandleCommand(id);
        break;
    case A::Nothing:
        break;
    case A::Announce:
        pane->Announce(ActionArgument(command, id));
        break;
    case A::AnnounceButton:
        DoppelkopfAnnounceButton(pane);
        break;
    case A::DoppelkopfCommand:
        pane->HandleDoppelkopfCommand(id);
        break;
    case A::Suggest:
        pane->Suggest();
        break;
    case A::Sorting:
        if (auto* skat = dynamic_cast<SkatTablePane*>(pane))
            skat->ToggleSorting(1);
        break;
    case A::Contra:
        pane->ContraCommand();
        break;
    case A::NewDealButton:
        pane->HandleCommand(ActionArgument(command, id));
        RedrawWindows(false, false);
        break;
    case A::Replay:
        pane->ReplayGame(1);
        break;
    case A::Claim:
        ClaimRest();
        break;
    case A::GiveUp:
        pane->GiveUp(0, 0, 0);
        break;
    case A::Beep:
        SysBeep(1);
        break;
    case A::SkatBox:
        pane->HandleCommand(id);
        break;
    case A::PlayRatingWindow:
        OpenPlayRatingWindow();
        break;
    case A::LastTrickWindow:
        OpenLastTrickWindow();
        break;
    case A::CardsPlayedWindow:
        OpenCardsPlayedWindow();
        break;
    case A::ScoreWindow:
        OpenScoreWindow();
        break;
    case A::HintsWindow:
        OpenHintsWindow();
        break;
    case A::OpenCardsWindow:
        OpenOpenCardsWindow(ActionArgument(command, id));
        break;
    case A::ShowOpenCards:
        SetOpenCardsShown(ActionArgument(command, id));
        OpenOpenCardsWindow(ActionArgument(command, id));
        break;
    case A::ManualDeal:
        OpenManualDeal();
        break;
    case A::SuperSmallCards:
        ToggleSuperSmallCards();
        break;
    case A::RuleNotes:
        ToggleRuleNotes(kind);
        break;
    case A::Reception:
        GoToReception();
        break;
    case A::MealBreak:
        OpenMealBreak();
        break;
    case A::MealBreakKey:
        if (gMainWindow && IsMenuItemEnabled(GetMenu(gMainWindow), kMenuMealBreak))
            OpenMealBreak();
        break;
    case A::NextPairing:
        StartNextPairing();
        break;
    case A::ChangeGameDay:
        ChangeGameDay();
        break;
    case A::TableWindow:
        OpenTableWindow(false, true);
        break;
    case A::PairingsWindow:
        OpenPairingsWindow();
        break;
    case A::LeagueTableWindow:
        OpenLeagueTableWindow();
        break;
    case A::TournamentWindow:
        OpenTournamentWindow();
        break;
    case A::ServerWindow:
        ShowServerWindow();
        break;
    }
}

// Whether a command of the Skat table's menu is greyed as the table stands now. A posted
// command or a shortcut may arrive long after the menu was last opened, so its state is taken
// afresh; a command the shown menu has no item for is not held back.
bool IsSkatMenuCommandGreyed(int id) {
    HMENU menu = gMainWindow ? GetMenu(gMainWindow) : nullptr;
    if (!menu || GetMenuState(menu, static_cast<UINT>(id), MF_BYCOMMAND) == static_cast<UINT>(-1))
        return false;
    UpdateMenus();
    return !IsMenuItemEnabled(menu, id);
}

// A command of a game table: its table's action, or the room panel's when the table has none.
// A command of the Skat menu whose item is greyed does nothing.
INT_PTR TableCommandOf(GameKind kind, WPARAM wParam) {
    const int id = LOWORD(wParam);
    const TableCommand* command = FindTableCommand(kind, id);
    if (!command)
        return PassToRoomPanel(id);
    if (kind == GameKind::kSkat && IsSkatMenuCommandGreyed(id))
        return 1;
    RunTableAction(kind, *command, id, HIWORD(wParam));
    return 1;
}

INT_PTR GameTableProc(GameKind kind, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    INT_PTR answer = 0;
    if (TablePrologue(window, message, wParam, lParam, &answer))
        return answer;
    if (HandleCommonMessage(window, message, wParam, lParam, &answer))
        return answer;
    if (message != WM_COMMAND)
        return 0;
    return TableCommandOf(kind, wParam);
}

} // namespace

void ServeMoviesUnlessIconic(HWND window, UINT message) {
    if (QuitRequested() || message == WM_COMMAND || IsIconic(window))
        return;
    ServiceMovies();
}

INT_PTR CALLBACK NoGameTableProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    TrackInput(window, message, wParam, lParam);
    switch (message) {
    case WM_DESTROY:
        ReleasePortDC(window);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        UsePalette(dc);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_INITDIALOG:
        SetPort(window);
        TextFont(3);
        return 1;
    case WM_COMMAND:
        if (LOWORD(wParam) == kMenuQuit)
            ReleasePortDC(window);
        return 0;
    case WM_CTLCOLORDLG:
        return reinterpret_cast<INT_PTR>(GetStockObject(WHITE_BRUSH));
    case WM_CTLCOLORSTATIC:
        return reinterpret_cast<INT_PTR>(GetStockObject(NULL_BRUSH));
    default:
        return 0;
    }
}

namespace {

// The keyboard stays with the table window, never with a button it once gave it to (the
// dialog would hand it back to its first button, hidden or not). Answers whether the message
// was taken.
bool KeepTableKeyboard(HWND window, UINT message, WPARAM wParam) {
    if (message == WM_SETFOCUS)
        return true;
    if (message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE) {
        SetFocus(window);
        return true;
    }
    return false;
}

// The pictures of the Skat table's own buttons and boxes, loaded once: 3300, then 3304 to 3310.
constexpr int kSkatPictureIds[] = {3300, 3304, 3305, 3306, 3307, 3308, 3309, 3310};
HBITMAP sSkatPictures[std::size(kSkatPictureIds)] = {};
bool sSkatPicturesLoaded = false;

HBITMAP SkatPicture(int id) {
    for (std::size_t i = 0; i < std::size(kSkatPictureIds); ++i)
        if (kSkatPictureIds[i] == id)
            return sSkatPictures[i];
    return nullptr;
}

bool IsSkatButton(int id) {
    return (id >= kSkatContinue && id <= kSkatPass) || id == kSkatPutAway || id == kSkatPlay ||
           (id >= kSkatTakeSkat && id <= kSkatDeclareHand);
}

bool IsSkatBox(int id) {
    return id >= kSkatHandBox && id <= kSkatSchwarzBox;
}

void DrawItemText(const DRAWITEMSTRUCT& item, RECT box, UINT format, bool greyed) {
    char text[128] = {};
    GetWindowTextA(item.hwndItem, text, sizeof text);
    HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageA(item.hwndItem, WM_GETFONT, 0, 0));
    HGDIOBJ previous = font ? SelectObject(item.hDC, font) : nullptr;
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, greyed ? GetSysColor(COLOR_GRAYTEXT) : RGB(0, 0, 0));
    DrawTextA(item.hDC, text, -1, &box, format | DT_SINGLELINE | DT_VCENTER);
    if (previous)
        SelectObject(item.hDC, previous);
}

// A button: what the table shows under it while disabled (the button is not there for the
// player: the cloth, or the result panel it stands on), pressed its pressed picture, else its
// picture framed in black; the text centred on one line. Without the pictures it is drawn as
// a plain button.
void DrawSkatButton(const DRAWITEMSTRUCT& item) {
    if (item.itemState & ODS_DISABLED) {
        TablePane* pane = GetTablePane();
        if (pane && pane->window) {
            POINT origin = {0, 0};
            MapWindowPoints(item.hwndItem, pane->window, &origin, 1);
            RECT under = item.rcItem;
            OffsetRect(&under, origin.x, origin.y);
            pane->DrawUnderItem(item.hDC, under, origin);
        }
        return;
    }
    const bool pressed = (item.itemState & ODS_SELECTED) != 0;
    RECT box = item.rcItem;
    if (HBITMAP picture = SkatPicture(pressed ? 3305 : 3304)) {
        DrawBitmapButton(0, picture, &item);
        if (!pressed)
            FrameRect(item.hDC, &box, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    } else {
        DrawFrameControl(item.hDC, &box, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
    }
    DrawItemText(item, box, DT_CENTER, false);
}

// The tick of a checked box drawn over a picture that has none (the greyed box): the same two
// strokes the checked picture carries in its box at (12, 4).
void DrawTick(HDC dc, const RECT& item) {
    HBRUSH green = CreateSolidBrush(RGB(40, 110, 50));
    for (POINT p : {POINT{15, 9}, POINT{16, 10}, POINT{17, 11}, POINT{18, 10}, POINT{19, 8},
                    POINT{20, 7}, POINT{20, 6}}) {
        const RECT dot = {item.left + p.x, item.top + p.y, item.left + p.x + 2, item.top + p.y + 2};
        FillRect(dc, &dot, green);
    }
    DeleteObject(green);
}

// A check box: its disabled picture (with the tick when checked: the Hand box of a hand game
// is greyed and ticked), inverted while pressed, else the checked or clear picture; the text
// from x 40. Without the pictures it is drawn as a plain check box.
void DrawSkatBox(const DRAWITEMSTRUCT& item, bool checked) {
    const bool disabled = (item.itemState & ODS_DISABLED) != 0;
    if (item.itemState & ODS_SELECTED && !disabled) {
        InvertRect(item.hDC, &item.rcItem);
        return;
    }
    if (HBITMAP picture = SkatPicture(disabled ? 3307 : checked ? 3308 : 3310)) {
        DrawBitmapButton(0, picture, &item);
        if (disabled && checked)
            DrawTick(item.hDC, item.rcItem);
    } else {
        FillRect(item.hDC, &item.rcItem, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        const int side = std::min<int>(13, item.rcItem.bottom - item.rcItem.top);
        const int top = (item.rcItem.top + item.rcItem.bottom - side) / 2;
        RECT mark = {item.rcItem.left + 2, top, item.rcItem.left + 2 + side, top + side};
        DrawFrameControl(item.hDC, &mark, DFC_BUTTON,
                         DFCS_BUTTONCHECK | (checked ? DFCS_CHECKED : 0) |
                             (disabled ? DFCS_INACTIVE : 0));
    }
    RECT text = item.rcItem;
    text.left += 40;
    DrawItemText(item, text, DT_LEFT, disabled);
}

// Answers whether the item was one of the Skat table's own.
bool DrawSkatItem(const DRAWITEMSTRUCT& item) {
    const int id = static_cast<int>(item.CtlID);
    if (item.CtlType != ODT_BUTTON ||
        !(item.itemAction & (ODA_DRAWENTIRE | ODA_SELECT | ODA_FOCUS)))
        return false;
    if (IsSkatButton(id)) {
        DrawSkatButton(item);
        return true;
    }
    if (!IsSkatBox(id))
        return false;
    auto* skat = dynamic_cast<SkatTablePane*>(GetTablePane());
    DrawSkatBox(item, skat && skat->IsItemChecked(id));
    return true;
}

} // namespace

INT_PTR CALLBACK SkatTableProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (KeepTableKeyboard(window, message, wParam))
        return TRUE;
    if (message == WM_DRAWITEM && gPaneSlots[kTableSlot] &&
        DrawSkatItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)))
        return TRUE;
    return GameTableProc(GameKind::kSkat, window, message, wParam, lParam);
}

INT_PTR CALLBACK DoppelkopfTableProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (KeepTableKeyboard(window, message, wParam))
        return TRUE;
    // F5 announces, as the Announce menu shows beside its items; the repeats of a held key
    // (bit 30 of lParam: the key was down already) do not.
    constexpr LPARAM kKeyWasDown = LPARAM{1} << 30;
    if (message == WM_KEYDOWN && wParam == VK_F5) {
        auto* table = dynamic_cast<DoppelkopfTablePane*>(GetTablePane());
        if (table && !(lParam & kKeyWasDown))
            table->PressAnnounceKey();
        return TRUE;
    }
    return GameTableProc(GameKind::kDoppelkopf, window, message, wParam, lParam);
}

INT_PTR CALLBACK SchafkopfTableProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (KeepTableKeyboard(window, message, wParam))
        return TRUE;
    return GameTableProc(GameKind::kSchafkopf, window, message, wParam, lParam);
}

DLGPROC TableProcForKind(GameKind kind) {
    switch (kind) {
    case GameKind::kNone:
        return NoGameTableProc;
    case GameKind::kSkat:
        return SkatTableProc;
    case GameKind::kDoppelkopf:
        return DoppelkopfTableProc;
    case GameKind::kSchafkopf:
        return SchafkopfTableProc;
    default:
        return nullptr;
    }
}

// The pictures of the Skat table's own buttons and boxes; a missing one leaves its control
// drawn plainly.
void LoadSkatTablePictures(HWND window) {
    SetPort(window);
    TextFont(3);
    if (sSkatPicturesLoaded)
        return;
    sSkatPicturesLoaded = true;
    for (std::size_t i = 0; i < std::size(kSkatPictureIds); ++i)
        sSkatPictures[i] = LoadBitmapResource(gPortDC, kSkatPictureIds[i], true);
}

// The announce button takes the human's next announcement by the same rule as F5 with a key.
void DoppelkopfAnnounceButton(TablePane* pane) {
    if (auto* table = dynamic_cast<DoppelkopfTablePane*>(pane))
        table->AnnounceByKey(0);
}
