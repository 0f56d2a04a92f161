#include "shell/win32/MainWindow.h"

#include "ResourceIds.h"
#include "media/win32/MovieList.h"
#include "net/ClubServer.h"
#include "net/Network.h"
#include "platform/Alerts.h"
#include "platform/Random.h"
#include "platform/StringLists.h"
#include "platform/Ticks.h"
#include "platform/win32/Input.h"
#include "platform/win32/Palette.h"
#include "platform/win32/Ports.h"
#include "platform/win32/Toolbox.h"
#include "platform/win32/WindowSlots.h"
#include "platform/win32/WindowsGlobals.h"
#include "settings/Edition.h"
#include "settings/Environment.h"
#include "settings/Settings.h"
#include "shell/Installation.h"
#include "shell/Preferences.h"
#include "shell/win32/GameFileCommands.h"
#include "shell/win32/PreferenceDialogs.h"
#include "shell/win32/SmallDialogs.h"
#include "shell/win32/Startup.h"
#include "shell/win32/TableProcedures.h"
#include "shell/win32/TableServicesWin.h"
#include "shell/win32/Waits.h"
#include "shell/win32/WindowManager.h"
#include "story/win32/RoomPanel.h"
#include "tournament/ComputerStyles.h"
#include "tournament/TournamentDirector.h"
#include "views/common/win32/TablePane.h"

std::uint8_t gQuitting = 0;
std::uint8_t gQuitAfterWait = 0;

namespace {

// This program's own web pages (neutral addresses), English then German.
struct WebAddress {
    const char* english;
    const char* german;
};
constexpr WebAddress kWebPages[] = {
    {"https://schafkopf.example.org/en/order.html",
     "https://schafkopf.example.org/de/bestellen.html"},
    {"https://schafkopf.example.org/en/updates.html",
     "https://schafkopf.example.org/de/aktualisierungen.html"},
    {"https://schafkopf.example.org/en/", "https://schafkopf.example.org/de/"},
    {"https://schafkopf.example.org/en/club.html", "https://schafkopf.example.org/de/club.html"},
    {"https://schafkopf.example.org/en/movies.html", "https://schafkopf.example.org/de/filme.html"},
};

// Shift held as Open is chosen takes the saved game whole, its statistics and balances
// included, and seats fixed computer styles; a beep says so. What the player does with Shift
// inside the file dialog does not count, and the choice ends with the command.
void OpenGameMindingShift() {
    gOpenShiftHeld = GetKeyState(VK_SHIFT) < 0 ? 1 : 0;
    if (gOpenShiftHeld)
        SysBeep(1);
    OpenGame();
    gOpenShiftHeld = 0;
}

// The View dialog: the table is rebuilt only for the values that change its layout.
void ChangeView(HWND window) {
    StopAllMovies();
    if (!gSettings)
        return;
    const SettingsBody before = gSettings->body;
    const GameKind kind = GetGameKind();
    gDialogAccepted = 0;
    if (kind == GameKind::kSkat)
        RunPreferenceDialog(window, kScreenViewDialog, nullptr);
    else if (kind == GameKind::kDoppelkopf || kind == GameKind::kSchafkopf)
        RunPreferenceDialog(window, kScreenViewDialog, gScreenViewDialogProc);
    if (!gDialogAccepted)
        return;
    const SettingsBody& after = gSettings->body;
    UpdateScoreWindows(true);
    const bool rebuild =
        after.cardSize != before.cardSize || after.ownCardsFullSize != before.ownCardsFullSize ||
        after.motive != before.motive || after.tablePictures != before.tablePictures;
    ApplyViewChange(rebuild, after.superSmallCards != before.superSmallCards,
                    after.ownCardsFullSize != before.ownCardsFullSize, 0);
    if (gWindowSlots[kRoomPanelSlot]) {
        if (auto* panel = static_cast<RoomPanel*>(gPaneSlots[kRoomPanelSlot]))
            panel->ShowCapitalText();
    }
}

// Keyboard and Sound: the dialog of the edition's kind; an accepted change redraws the table.
void RunKindDialog(HWND window, int templateId, DLGPROC schafkopfProcedure) {
    StopAllMovies();
    gDialogAccepted = 0;
    const GameKind kind = GetGameKind();
    if (kind == GameKind::kSkat || kind == GameKind::kDoppelkopf)
        RunPreferenceDialog(window, templateId, nullptr);
    else if (kind == GameKind::kSchafkopf)
        RunPreferenceDialog(window, templateId, schafkopfProcedure);
    if (gDialogAccepted)
        ApplyViewChange(false, false, false, 0);
}

// The menus the main window switches between: the program's own (loaded at the start) and those
// of the tables that carry their own (Doppelkopf, Skat), each loaded when first shown. The ones
// not on the window are destroyed with it.
struct KindMenu {
    GameKind kind;
    int menuId;
    int acceleratorsId;
    HMENU menu;
};
HMENU sProgramMenu = nullptr;
KindMenu sKindMenus[] = {
    {GameKind::kDoppelkopf, kDoppelkopfMenu, kDoppelkopfAccelerators, nullptr},
    {GameKind::kSkat, kSkatMenu, kSkatAccelerators, nullptr},
};

KindMenu* KindMenuOf(GameKind kind) {
    for (KindMenu& entry : sKindMenus)
        if (entry.kind == kind)
            return &entry;
    return nullptr;
}

void DestroyDetachedMenus() {
    const HMENU shown = gMainWindow ? GetMenu(gMainWindow) : nullptr;
    auto destroy = [shown](HMENU& menu) {
        if (menu && menu != shown)
            DestroyMenu(menu);
        menu = nullptr;
    };
    destroy(sProgramMenu);
    for (KindMenu& entry : sKindMenus)
        destroy(entry.menu);
}

// Set while Panic keeps the game's windows hidden with the minimised main window.
bool sWindowsHiddenByPanic = false;

// The windows the main window owns (the table, the open cards, the foyer's) and those the
// table owns (its side windows) shown or hidden with it. A task bar's minimise hides them
// itself; the system's CloseWindow, which Panic uses, leaves them on the screen.
void ShowGameWindows(bool show) {
    if (!gMainWindow)
        return;
    ShowOwnedPopups(gMainWindow, show ? TRUE : FALSE);
    if (HWND table = gWindowSlots[kTableSlot])
        ShowOwnedPopups(table, show ? TRUE : FALSE);
}

// The system hides a minimised window's icon (far off the screen) for a task bar to show it.
// Where no task bar shows and no window manager takes the window away, the window keeps its last
// picture in its place and nothing would bring it back: it then holds the mouse, so that one
// click on that picture restores it.
void KeepWithinReach(HWND window) {
    constexpr LONG kHiddenIcon = -32000;
    const HWND taskBar = FindWindowA("Shell_TrayWnd", nullptr);
    RECT icon;
    if ((taskBar && IsWindowVisible(taskBar)) || !IsIconic(window) || !GetWindowRect(window, &icon) ||
        icon.left > kHiddenIcon || icon.top > kHiddenIcon)
        return;
    SetCapture(window);
}

void HideGameForPanic() {
    StopAllMovies();
    if (!gMainWindow)
        return;
    CloseWindow(gMainWindow);
    KeepWithinReach(gMainWindow);
    ShowGameWindows(false);
    sWindowsHiddenByPanic = true;
}

} // namespace

void ShowForwardingKindMenu() {
    if (!gMainWindow || !IsWindow(gMainWindow))
        return;
    if (!sProgramMenu)
        sProgramMenu = gMainMenu;
    KindMenu* own = KindMenuOf(ForwardingKind());
    if (own && !own->menu)
        own->menu = LoadMenuA(gAppInstance, MAKEINTRESOURCEA(own->menuId));
    const bool ownShown = own && own->menu;
    HMENU menu = ownShown ? own->menu : sProgramMenu;
    const int keys = ownShown ? own->acceleratorsId : kAcceleratorTable;
    if (menu && GetMenu(gMainWindow) != menu) {
        SetMenu(gMainWindow, menu);
        DrawMenuBar(gMainWindow);
    }
    if (menu)
        gMainMenu = menu;
    gAccelerators = LoadAcceleratorsA(gAppInstance, MAKEINTRESOURCEA(keys));
    UpdatePlayerMenuNames();
}

void OpenWebPage(WebPage page) {
    const WebAddress& address = kWebPages[static_cast<int>(page)];
    OpenWithShell(gMainWindow, gLanguageEnglish ? address.english : address.german);
}

void QuitMessageLoop() {
    PostQuitMessage(0);
}

void SetRoomGreetingPlayed(RoomPanel* panel, bool flag) {
    if (!panel)
        return;
    panel->roomChosen = flag ? 1 : 0;
    if (!flag)
        panel->firstIdleTick = -1;
}

LRESULT ForwardToTable(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                       LRESULT unknownAnswer) {
    DLGPROC procedure = TableProcForKind(ForwardingKind());
    if (!procedure)
        return unknownAnswer;
    return procedure(window, message, wParam, lParam);
}

namespace {

// A wait or an event sound keeps the table from closing under the code that waits: the Quit is
// then not lost but carried out once they have ended.
void QuitCommand(HWND window) {
    const bool waiting = gWaitDepth > 0 || gEventSoundDepth > 0;
    gQuitAfterWait = 0;
    if (ConfirmClose(window) || gQuitting)
        DestroyWindow(gMainWindow ? gMainWindow : window);
    else if (waiting)
        gQuitAfterWait = 1;
}

} // namespace

LRESULT DispatchMenuCommand(HWND window, WPARAM wParam, LPARAM lParam) {
    switch (LOWORD(wParam)) {
    case kMenuNew:
        NewGameByChoice();
        break;
    case kMenuOpen:
        StopAllMovies();
        OpenGameMindingShift();
        break;
    case kMenuClose:
        CloseWindows(true);
        break;
    case kMenuSave:
        StopAllMovies();
        SaveGame();
        break;
    case kMenuSaveAs:
        StopAllMovies();
        SaveGameAs();
        break;
    case kMenuFileItem6:
    case kMenuFileItem7:
        break;
    case kMenuQuit:
        QuitCommand(window);
        break;
    case kMenuConnect:
        ConnectToClubServer();
        break;
    case kMenuView:
        ChangeView(window);
        break;
    case kMenuKeyboard:
        RunKindDialog(window, kKeyboardDialog, gKeyboardDialogProc);
        break;
    case kMenuSettings:
        StopAllMovies();
        OpenSettingsDialog(window, GetGameKind(), -1);
        break;
    case kMenuSound:
        RunKindDialog(window, kSoundDialog, gSoundDialogProc);
        break;
    case kMenuNetwork:
        ShowNetworkSettings();
        break;
    case kMenuSuitNames:
        ChangeSuitNames();
        if (gDialogAccepted)
            ApplyViewChange(false, false, false, 0);
        break;
    case kMenuInstallAnimation:
        InstallAnimationFolder();
        break;
    case kMenuCreateShortcut:
        CreateShortcutCommand();
        break;
    case kMenuReadRules:
        OpenRulesPage(window, 1, 1);
        break;
    case kMenuAbout:
        StopAllMovies();
        RunPreferenceDialog(window, kAboutDialog, gSkatEdition ? nullptr : gAboutDialogProc);
        break;
    case kMenuOrder:
        OpenWebPage(WebPage::Order);
        break;
    case kMenuPanic:
        HideGameForPanic();
        break;
    case kMenuCheckUpdates:
        OpenWebPage(WebPage::Updates);
        break;
    case kMenuHomepage:
        OpenWebPage(WebPage::Home);
        break;
    case kMenuClubPage:
        OpenWebPage(WebPage::Club);
        break;
    case kMenuMovieDownload:
        OpenWebPage(WebPage::MovieDownload);
        break;
    case kMenuCompareStyles:
        ComparePlayingStyles();
        break;
    case kMenuHostTables:
        StartHosting();
        break;
    case kMenuStopHosting:
        StopHostingCommand();
        break;
    case kMenuNetworkCommand:
        NetworkCommandHook();
        break;
    case kMenuNetworkItem3:
    case kMenuNetworkItem6:
    case kMenuNetworkItem7:
        break;
    default:
        return ForwardToTable(window, WM_COMMAND, wParam, lParam, 1);
    }
    return 1;
}

void RunTimerTasks() {
    ServiceMovies();
    if (TablePane* pane = GetTablePane()) {
        const std::uint8_t inPaint = gInPaint;
        gInPaint = 0;
        pane->Idle(TickCount(), 0);
        gInPaint = inPaint;
    }
    if (gDirector)
        gDirector->IdleTick();
    if (gSaveDeferred)
        SaveGame();
}

namespace {

// Panic minimises the main window. Where no window manager takes it away into a task bar, it
// stays on the screen as its small minimised caption, which opens no menu: the first click on
// it restores the window and goes where it falls, so the menus open as before Panic.
LRESULT ClickOnMinimisedWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!IsIconic(window) || !IsWindowVisible(window))
        return DefWindowProcA(window, message, wParam, lParam);
    ShowWindow(window, SW_RESTORE);
    const WPARAM hit = static_cast<WPARAM>(SendMessageA(window, WM_NCHITTEST, 0, lParam));
    return DefWindowProcA(window, message, hit, lParam);
}

// The click that brought the window back from its picture was meant for what the player saw
// under it: it goes to the window now at that place, as the system would have sent it.
void PassOnRestoringClick() {
    const DWORD at = GetMessagePos();
    POINT screen = {static_cast<SHORT>(LOWORD(at)), static_cast<SHORT>(HIWORD(at))};
    HWND target = WindowFromPoint(screen);
    if (!target)
        return;
    const LPARAM screenPoint = MAKELPARAM(screen.x, screen.y);
    const LRESULT hit = SendMessageA(target, WM_NCHITTEST, 0, screenPoint);
    if (hit != HTCLIENT) {
        PostMessageA(target, WM_NCLBUTTONDOWN, static_cast<WPARAM>(hit), screenPoint);
        return;
    }
    POINT client = screen;
    ScreenToClient(target, &client);
    PostMessageA(target, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(client.x, client.y));
}

// The main window back from its icon, however it came back: the windows Panic hid come back
// with it.
void ShowWindowsAfterPanic(WPARAM sizeKind) {
    if (sizeKind == SIZE_MINIMIZED || !sWindowsHiddenByPanic)
        return;
    sWindowsHiddenByPanic = false;
    if (gMainWindow && GetCapture() == gMainWindow)
        ReleaseCapture();
    ShowGameWindows(true);
    KeepTableOnMainWindow();
}

} // namespace

bool ConfirmClose(HWND) {
    StopAllMovies();
    const bool closed = CloseWindows(true);
    WritePreferences();
    StopHosting();
    return closed;
}

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // A quit asked for anywhere is carried out here, once no nested loop runs: closing the
    // windows under a running wait or sound would pull them from under the code that waits.
    if (gQuitRequested && !gQuitting && NoNestedLoopRuns()) {
        gQuitRequested = 0;
        gQuitting = 1;
        DispatchMenuCommand(window, kMenuQuit, lParam);
        if (!IsWindow(window))
            return 0;
    }
    if (gQuitAfterWait && !gQuitting && NoNestedLoopRuns()) {
        DispatchMenuCommand(window, kMenuQuit, lParam);
        if (!IsWindow(window))
            return 0;
    }
    switch (message) {
    case WM_CREATE:
        InitToolbox(window);
        LoadPalette(kPaletteBitmapId, GetPortDC());
        return 1;
    case WM_DESTROY:
        if (window == gMainWindow)
            DestroyDetachedMenus();
        DisposePalette();
        DisposeToolbox();
        QuitMessageLoop();
        if (window == gMainWindow)
            gMainWindow = nullptr;
        return 1;
    case WM_MOVE:
        gTableOrigin.x = static_cast<std::uint16_t>(LOWORD(lParam));
        gTableOrigin.y = static_cast<std::uint16_t>(HIWORD(lParam));
        KeepTableOnMainWindow();
        return 1;
    case WM_PAINT:
    case WM_DRAWITEM: {
        PAINTSTRUCT paint;
        BeginPaint(window, &paint);
        EndPaint(window, &paint);
        return 1;
    }
    case WM_CLOSE:
        if (!ConfirmClose(window))
            return 1;
        return DefWindowProcA(window, message, wParam, lParam);
    case WM_ACTIVATEAPP:
        if (gQuitting)
            return 0;
        return ForwardToTable(window, message, wParam, lParam, 0);
    case WM_KEYDOWN:
    case WM_CHAR:
    case WM_DEADCHAR:
    case WM_INITMENU:
        return ForwardToTable(window, message, wParam, lParam, 0);
    case WM_COMMAND:
        DispatchMenuCommand(window, wParam, lParam);
        return 1;
    case WM_TIMER:
        if (!gQuitting) {
            RunTableStepsAfterCommand(); // those put off by a nested wait
            RunTimerTasks();
        }
        return 1;
    case kStepsAfterCommandMessage:
        if (!gQuitting)
            RunTableStepsAfterCommand();
        return 0;
    case WM_SIZE:
        ShowWindowsAfterPanic(wParam);
        return DefWindowProcA(window, message, wParam, lParam);
    case WM_NCLBUTTONDOWN:
        return ClickOnMinimisedWindow(window, message, wParam, lParam);
    case WM_LBUTTONDOWN:
        // A click anywhere while the minimised window holds the mouse (no task bar): back, and
        // the click goes on to what it was meant for (a menu title opens its menu).
        if (IsIconic(window) && GetCapture() == window) {
            ReleaseCapture();
            ShowWindow(window, SW_RESTORE);
            PassOnRestoringClick();
            return 0;
        }
        return DefWindowProcA(window, message, wParam, lParam);
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_KEYMENU && IsIconic(window) && IsWindowVisible(window))
            ShowWindow(window, SW_RESTORE); // the menu key after Panic: the menus open again
        return DefWindowProcA(window, message, wParam, lParam);
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}
