#include "shell/win32/Startup.h"

#include "document/win32/GameDocumentWin.h"
#include "games/doppelkopf/DoppelkopfDocumentController.h"
#include "games/schafkopf/SchafkopfDocumentController.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDocumentController.h"
#include "media/win32/ExtensionManager.h"
#include "media/win32/MediaManagers.h"
#include "media/win32/MovieList.h"
#include "media/win32/SoundManager.h"
#include "net/ClubServer.h"
#include "net/Hosting.h"
#include "net/Network.h"
#include "net/channel/NetworkChannel.h"
#include "net/win32/NetworkService.h"
#include "platform/Alerts.h"
#include "platform/Random.h"
#include "platform/StringListIds.h"
#include "platform/StringLists.h"
#include "platform/win32/Movies.h"
#include "platform/win32/Ports.h"
#include "platform/win32/Waits.h"
#include "platform/win32/WindowsGlobals.h"
#include "settings/Edition.h"
#include "settings/Environment.h"
#include "settings/OptionRecords.h"
#include "settings/Settings.h"
#include "shell/Installation.h"
#include "shell/Preferences.h"
#include "shell/win32/GameFileCommands.h"
#include "shell/win32/MainWindow.h"
#include "shell/win32/SidePanes.h"
#include "shell/win32/SmallDialogs.h"
#include "shell/win32/TableServicesWin.h"
#include "shell/win32/WindowManager.h"
#include "story/MenuTables.h"
#include "story/win32/RoomPanel.h"
#include "tournament/FourPlayerDirector.h"
#include "tournament/SeatRequests.h"
#include "views/common/win32/ScoreSheetPane.h"
#include "views/common/win32/SeriesBlockSource.h"
#include "views/common/win32/SideWindows.h"
#include "views/common/win32/TablePane.h"

HMENU gMainMenu = nullptr;
HWND gDesktopWindow = nullptr;
HWND gTopWindowAtStart = nullptr;
std::uint8_t gQuickTimeStarted = 0;

namespace {

// Vertical and horizontal redraw, double clicks, own and parent device context, byte-aligned.
constexpr UINT kMainClassStyle = 0x20AB;
constexpr int kMainWindowWidth = 630;
constexpr int kMainWindowHeight = 480;

bool MainWindowAlive() {
    return gMainWindow && IsWindow(gMainWindow) && !QuitRequested();
}

void ShowMainWindowInFront() {
    ShowWindow(gMainWindow, SW_SHOW);
    SetForegroundWindow(gMainWindow);
}

// The Skat table's end-of-series statistics; other tables keep none.
SkatController* OpenSkatController() {
    TablePane* pane = GetTablePane();
    return pane ? dynamic_cast<SkatController*>(pane->controller) : nullptr;
}

// What the director's local receivers do to the windows: a deal for a closed table opens a new
// game whose table is told a network game begins (command 201); the server's end closes them.
void AddReceiverServices(DirectorServices& services) {
    constexpr int kNetworkTableCommand = 201;
    services.tableOpen = [] { return gTableOpen != 0; };
    services.openNetworkTable = [] {
        // The table of the game the host's deal named.
        if (gDirector && TableKindPlayable(GameKindOf(gDirector->series.gameKind)))
            gChosenGameKind = GameKindOf(gDirector->series.gameKind);
        NewGame(true, true);
        if (TablePane* pane = GetTablePane())
            pane->HandleCommand(kNetworkTableCommand);
    };
    services.closeWindows = [](bool all) { CloseWindows(all); };
    services.closeTableWindow = [] {
        if (TablePane* pane = GetTablePane())
            CloseGameWindow(pane->window);
    };
    services.updateScoreWindows = [](bool withDirector) { UpdateScoreWindows(withDirector); };
    services.redrawWindows = [](bool withScores, bool withDirector) {
        RedrawWindows(withScores, withDirector);
    };
    services.playEventSound = [](int event, int seat) { PlayEventSound(event, seat); };
    services.showTheEnd = [](const char* first, const char* second, const char* third, int kind) {
        ShowTheEnd(first, second, third, kind);
    };
    services.countStatistic = [](int place, int kind) {
        if (SkatController* skat = OpenSkatController())
            skat->CountStatistic(place, kind);
    };
    services.countPlacingStatistic = [](const int otherPlaces[2], int kind) {
        if (SkatController* skat = OpenSkatController())
            skat->CountPlacingStatistic(otherPlaces, 0, kind);
    };
}

// The director's timed save goes to the running game's file; a game without a file is not
// saved from the timer. A pairing booked at another table refreshes the score and side windows.
DirectorServices DirectorServicesOfShell() {
    DirectorServices services;
    services.gameHasFile = [] { return gGameDocument && gGameDocument->HasFile(); };
    // A moment the table cannot save is left to the next timed save, without a message.
    services.saveGame = [] {
        TablePane* pane = GetTablePane();
        if (!pane || !pane->UnsavableMomentText())
            SaveGame();
    };
    services.markGameChanged = [] { gGameDirty = 1; };
    services.scoresChanged = [] { UpdateScoreWindows(true); };
    AddReceiverServices(services);
    return services;
}

} // namespace

void CheckConfiguredDeck() {
    if (!gDeckManager || gDeckManager->IsDeckAvailable(gSettings->body.cardSet - 1))
        return;
    const int wanted = gLanguageEnglish ? kDeckKindEnglish : kDeckKindGerman;
    for (int index = 0; index < gDeckManager->deckCount; ++index) {
        if (gDeckManager->deckKinds[index] != wanted)
            continue;
        gSettings->body.cardSet = static_cast<std::int16_t>(index + 1);
        gDeckManager->SelectDeck(index);
        return;
    }
}

bool RegisterMainWindowClass() {
    WNDCLASSA windowClass{};
    if (GetClassInfoA(gAppInstance, kMainWindowClass, &windowClass))
        return true;
    windowClass.style = kMainClassStyle;
    windowClass.lpfnWndProc = MainWindowProc;
    windowClass.cbWndExtra = 4;
    windowClass.hInstance = gAppInstance;
    windowClass.hIcon = LoadIconA(gAppInstance, MAKEINTRESOURCEA(kProgramIcon));
    windowClass.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)); // the standard arrow
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszMenuName = "Zorivazo";
    windowClass.lpszClassName = kMainWindowClass;
    return RegisterClassA(&windowClass) != 0;
}

void FinishStartup() {
    if (!ReadPreferences()) {
        RequestQuit();
        return;
    }
    ConvertMenuTables();
    gLanguageEnglish =
        FindResourceA(gAppInstance, MAKEINTRESOURCEA(kEnglishMarker), MAKEINTRESOURCEA(10)) ? 1 : 0;
    LoadLeagueLibrary();
    CreateMediaManagers(gSettings);
    if (QuitRequested())
        return;

    if (gSettings->body.storyMode == 0)
        gSettings->body.storyMode = 2;
    gStoryMode = StoryModeOf(gSettings->body);

    gGameDocument = new GameDocumentWin;
    gSkatGame = new SkatDocumentController;
    gDoppelkopfGame = new DoppelkopfDocumentController;
    gSchafkopfGame = new SchafkopfDocumentController;
    gGameDocument->Reset(gSkatGame, gDoppelkopfGame, gSchafkopfGame, gSettings);
    gSkatGame->AttachDocument(&gSettings->body, gGameDocument, 0);
    // A controller without its computer player has asked the program to quit already.
    gDoppelkopfGame->AttachDocument(&gSettings->body, DoppelkopfOptionsRecord(), gGameDocument);
    gSchafkopfGame->AttachDocument(&gSettings->body, SchafkopfOptionsRecord(),
                                   DoppelkopfOptionsRecord(), gGameDocument);

    CheckConfiguredDeck();
    gSettings->ApplySettings();
    gSkatGame->ApplySettings(&gSettings->body);
    gTableKind = GameKind::kDoppelkopf;
    CreateClubServerRecord();
    ShowMainWindowInFront();
    InstallNetworkChannelFactory(); // the director's channel is the network's
    InstallConnectionProbe();
    StartNetworkService();
    if (TournamentDirector* director = CreateDirector(
            gSkatGame, gSettings, DoppelkopfOptionsRecord(), SchafkopfOptionsRecord())) {
        gGameDocument->LinkSeries(&director->series, &director->lists);
        director->services = DirectorServicesOfShell();
        director->scheduleFetch = LibraryScheduleFetch(); // the leagues' stored schedules
        director->inNestedWait = [] { return gWaitDepth > 0; };
        // While the director runs the tables, the score sheet shows the director's.
        SetScoreSheetFetcher([](GameController*) { return FetchScoreSheet(); });
        // The pairings, league table and tournament windows show the same series.
        SetSeriesBlockSource({FetchGameDayTable, FetchResultList, FetchPlayerList,
                              FetchPairingTable});
    }
    CreateSoundManager(gSettings);
    if (QuitRequested())
        return;

    PrepareSideWindows();
    InstallSidePanes();
    gDirectorRunsTables = static_cast<std::uint8_t>(gSettings->body.networkGame & 0xFF);
    NewGame(true, true);
    if (gDeckManager)
        gDeckManager->SelectExtension(&gSettings->body.motive);
    ShowMainWindowInFront();
    // A quit while the notes or the intro are open ends the start here.
    ShowStartupNotes();
    if (!MainWindowAlive())
        return;
    if (gStoryMode)
        ShowIntro();
    if (!MainWindowAlive())
        return;
    ShowMainWindowInFront();
    if (gWindowSlots[kRoomPanelSlot]) {
        SetRoomGreetingPlayed(static_cast<RoomPanel*>(gPaneSlots[kRoomPanelSlot]), false);
    }
    UpdatePlayerMenuNames();
}

namespace {

// The sound manager's view of the table window and the open game.
SoundTableFacts TableFactsForSound() {
    SoundTableFacts facts;
    if (auto* table = static_cast<TablePane*>(gPaneSlots[kTableSlot])) {
        facts.gameCode = table->GetGameCode();
        facts.roomScene = GetRoomScene(table);
    }
    facts.skatGame = gGameDocument && HeaderGameKind(gGameDocument->header) == GameKind::kSkat;
    return facts;
}

// The scene movies' places on the table and the table's repaint after them.
bool TableElementTopLeft(HWND, int element, POINT* topLeft) {
    auto* table = static_cast<TablePane*>(gPaneSlots[kTableSlot]);
    if (!table)
        return false;
    RECT rect;
    table->GetElementRect(element, &rect);
    *topLeft = POINT{rect.left, rect.top};
    return true;
}

void RepaintTableUnderMovie(HWND window, const RECT* box, bool whole) {
    auto* table = static_cast<TablePane*>(gPaneSlots[kTableSlot]);
    if (whole && table)
        table->SetPhaseValue(TablePhase::kDeal);
    InvalidateRect(window, whole ? nullptr : box, FALSE);
    UpdateWindow(window);
}

void RegisterMovieHooks() {
    MovieWindowHooks hooks = GetMovieWindowHooks();
    hooks.elementTopLeft = TableElementTopLeft;
    hooks.repaintTable = RepaintTableUnderMovie;
    hooks.networkIdle = NetworkIdle;
    SetMovieWindowHooks(hooks);
}

} // namespace

bool InitializeApp(const char* title) {
    SetSoundTableQuery(TableFactsForSound);
    RegisterMovieHooks();
    if (!RegisterMainWindowClass())
        return false;
    gStoryMode = 1;
    gMainMenu = LoadMenuA(gAppInstance, "Zorivazo");
    gDesktopWindow = GetDesktopWindow();
    gTopWindowAtStart = GetTopWindow(gDesktopWindow);

    gMainWindow =
        CreateWindowExA(0, kMainWindowClass, title, WS_OVERLAPPEDWINDOW, 1, 1, kMainWindowWidth,
                        kMainWindowHeight, nullptr, gMainMenu, gAppInstance, nullptr);
    if (!gMainWindow)
        return false;
    SetPort(gMainWindow);
    SetTimer(gMainWindow, kMainTimer, kTimerMilliseconds, nullptr);
    SetFocus(gMainWindow);

    ProbeEnvironment();
    FinishStartup();
    // Closed from a start-up dialog: the loop then ends at once on the quit message.
    if (!gMainWindow)
        return true;
    if (QuitRequested())
        return false;
    UpdateMenus();

    gQuickTimeStarted = StartQuickTime() ? 1 : 0;
    gQuickTimeReady = gQuickTimeStarted;
    // Nothing is to be installed for the movies: without the system's video-file service
    // the player learns once that the program goes on without them.
    if (!gQuickTimeStarted) {
        char text[kStringBufferSize];
        GetIndString(text, StringList::kProgramNotes, 262);
        ShowTextBox(nullptr, "Tarvik`s Kartenspiele", text, MB_ICONINFORMATION | MB_OK);
    }
    return true;
}

namespace {

// The objects FinishStartup made, the latest first.
void DeleteStartupObjects() {
    DeleteSoundManager();
    delete gDirector;
    gDirector = nullptr;
    delete gClubServer;
    gClubServer = nullptr;
    delete gSchafkopfGame;
    gSchafkopfGame = nullptr;
    delete gDoppelkopfGame;
    gDoppelkopfGame = nullptr;
    delete gSkatGame;
    gSkatGame = nullptr;
    delete gGameDocument;
    gGameDocument = nullptr;
    DeleteMediaManagers();
    FreeLeagueLibrary();
    DisposeOptionRecords();
    delete gSettings;
    gSettings = nullptr;
}

// The program-wide values the start sets or a game changes, as a fresh process has them.
void ResetStartupGlobals() {
    gStoryMode = 0;
    SetSoundTableQuery({});
    SetScoreSheetFetcher({});
    SetSeriesBlockSource({});
    gDirectorRunsTables = 0;
    gLanguageEnglish = 0;
    gQuitRequested = 0;
    gQuitting = 0;
    gQuitAfterWait = 0;
    gMainMenu = nullptr;
    gAccelerators = nullptr;
    gDesktopWindow = nullptr;
    gTopWindowAtStart = nullptr;
    ForgetEnvironment();
}

} // namespace

void ShutdownApp() {
    StopNetworkService();
    StopSounds(); // the device's notices go to the table window
    StopAllMovies();
    if (gQuickTimeStarted)
        StopQuickTime();
    gQuickTimeStarted = 0;
    gQuickTimeReady = 0;
    DestroyGameWindows();
    RemoveTableServices();
    ReleaseSideWindows();
    if (gMainWindow && IsWindow(gMainWindow)) {
        KillTimer(gMainWindow, kMainTimer);
        // Its destruction disposes the palette and the fonts and posts the quit message.
        DestroyWindow(gMainWindow);
    }
    gMainWindow = nullptr;
    // A quit message left behind would end the next message loop at once.
    MSG quit;
    while (PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
    DeleteStartupObjects();
    ResetStartupGlobals();
}

int RunMessageLoop() {
    MSG message;
    BOOL got;
    while ((got = GetMessageA(&message, nullptr, 0, 0)) > 0) {
        if (!gAccelerators || !TranslateAcceleratorA(gMainWindow, gAccelerators, &message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        NetworkIdle();
    }
    return got < 0 ? 1 : static_cast<int>(message.wParam);
}

int RunProgram(HINSTANCE instance) {
    gSchafkopfEdition = 1;
    HANDLE mutex = CreateMutexA(nullptr, TRUE, kInstanceMutexName);
    const DWORD error = GetLastError();
    if (!mutex || error != ERROR_SUCCESS) {
        if (error != ERROR_ALREADY_EXISTS)
            ShowSystemError(error);
        if (mutex)
            CloseHandle(mutex);
        return 1;
    }
    gAppInstance = instance;

    if (!InitializeApp(kProgramTitle) || QuitRequested()) {
        ShowTextBox(gMainWindow, "Error", "Schafkopf: InitializeApp failure!", MB_OK);
        ShutdownApp();
        // Released as after a normal end: a start that follows at once must not find it held.
        ReleaseMutex(mutex);
        CloseHandle(mutex);
        return 1; // a start that failed is no success to whoever started it
    }
    gAccelerators = LoadAcceleratorsA(gAppInstance, MAKEINTRESOURCEA(kAcceleratorTable));
    if (!gAccelerators)
        ShowTextBox(gMainWindow, "Error", "Game: Load Accel failure!", MB_OK);

    const int exitCode = RunMessageLoop();

    if (gTopWindowAtStart && !IsWindowVisible(gTopWindowAtStart)) {
        RECT top;
        RECT desktop;
        GetWindowRect(gTopWindowAtStart, &top);
        GetWindowRect(gDesktopWindow, &desktop);
        if (top.right - top.left >= desktop.right - desktop.left)
            ShowWindow(gTopWindowAtStart, SW_SHOW);
    }
    ShutdownApp();
    ReleaseMutex(mutex);
    CloseHandle(mutex);
    // The quit message's code: 0 after File > Quit or a closed main window, so that a script
    // that started the program sees a normal end.
    return exitCode;
}
