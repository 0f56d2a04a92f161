// The start: the main window with its menu and accelerators, the first table, the data
// directory, and the program started twice; the end, which leaves the process as the start
// found it.
#include "shell/win32/Startup.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "ProcessResources.h"
#include "ResourceIds.h"
#include "document/win32/GameDocumentWin.h"
#include "games/doppelkopf/DoppelkopfDocumentController.h"
#include "games/schafkopf/SchafkopfDocumentController.h"
#include "games/skat/SkatDocumentController.h"
#include "media/win32/ExtensionManager.h"
#include "media/win32/MovieList.h"
#include "media/win32/SoundManager.h"
#include "net/ClubServer.h"
#include "platform/StringLists.h"
#include "platform/win32/Drawing.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/ModalDialog.h"
#include "platform/win32/Movies.h"
#include "platform/win32/Palette.h"
#include "platform/win32/Ports.h"
#include "platform/win32/Resources.h"
#include "settings/OptionRecords.h"
#include "settings/Settings.h"
#include "shell/Preferences.h"
#include "shell/win32/RunningShell.h"
#include "story/win32/RoomPanel.h"
#include "tournament/TournamentDirector.h"
#include "views/common/win32/TablePane.h"

using StartupTest = RunningShell;

TEST_F(StartupTest, MainWindowHasTheMenuAndTheFirstTable) {
    ASSERT_TRUE(IsWindow(gMainWindow));
    char className[64] = "";
    GetClassNameA(gMainWindow, className, sizeof className);
    EXPECT_STREQ(className, "ReziClass");
    ASSERT_EQ(GetMenu(gMainWindow), gMainMenu);
    EXPECT_EQ(GetMenuItemCount(gMainMenu), 6);
    char text[64] = "";
    GetMenuStringA(gMainMenu, kMenuQuit, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "&Quit\tCtrl+Q");

    HWND table = gWindowSlots[kTableSlot];
    ASSERT_TRUE(IsWindow(table));
    EXPECT_TRUE(IsWindowVisible(table));
    EXPECT_EQ(GetWindow(table, GW_OWNER), gMainWindow);
    EXPECT_EQ(GetWindowLongA(table, GWL_STYLE) & WS_CHILD, 0) << "a top-level window of its own";
    EXPECT_EQ(gWindowSlots[kRoomPanelSlot], table);
    ASSERT_NE(GetTablePane(), nullptr);
    EXPECT_NE(gPaneSlots[kRoomPanelSlot], nullptr);
    EXPECT_EQ(gTableKind, GameKind::kSchafkopf);
    EXPECT_EQ(gTableOpen, 1);
    EXPECT_EQ(gDirector->localTable, GetTablePane());
    EXPECT_EQ(HeaderGameKind(gGameDocument->header), GameKind::kSchafkopf);
    EXPECT_EQ(gLanguageEnglish, 1);
}

namespace {

// A start that records the dialogs it shows (each is cancelled, as the test programs do).
class StartupDialogsTest : public RunningShell {
  protected:
    void SetUp() override {
        SetModalDialogPresenter([this](const ModalDialogRequest& request) -> INT_PTR {
            presented_.push_back(request.templateId);
            return IDCANCEL;
        });
        RunningShell::SetUp();
    }
    void TearDown() override {
        SetModalDialogPresenter([](const ModalDialogRequest&) -> INT_PTR { return IDCANCEL; });
        RunningShell::TearDown();
    }
    std::vector<int> presented_;
};

// A new player's first start: no preference file.
class FirstStartTest : public StartupDialogsTest {
  protected:
    FirstStartTest() { startStoryMode_ = 0; }
};

} // namespace

// A new player meets the pub: the notes, the intro, and the table standing in the foyer, whose
// greeting plays anew once the start is over; the story choice (2) is stored.
TEST_F(FirstStartTest, ANewPlayerStartsInThePubAfterTheIntro) {
    EXPECT_EQ(presented_, (std::vector<int>{kStartupNotesDialog, kIntroDialog}));
    EXPECT_EQ(gStoryMode, 1);
    ASSERT_NE(GetTablePane(), nullptr);
    EXPECT_EQ(GetTablePane()->phase, TablePhase::kRoom);
    auto* panel = static_cast<RoomPanel*>(gPaneSlots[kRoomPanelSlot]);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->roomChosen, 0);
    EXPECT_EQ(panel->firstIdleTick, -1) << "the greeting's count starts again";
    WritePreferences();
    if (FILE* file = std::fopen(PreferencesFile().c_str(), "rb")) {
        unsigned char stored[2] = {};
        std::fseek(file, 1828, SEEK_SET);
        EXPECT_EQ(std::fread(stored, 1, 2, file), 2u);
        std::fclose(file);
        EXPECT_EQ(stored[0] | stored[1] << 8, 2);
    } else {
        ADD_FAILURE() << "no preference file";
    }
    gGameDirty = 1; // as the opened table leaves it
    EXPECT_TRUE(CloseWindows(true));
    EXPECT_TRUE(RecordedAlerts().empty()) << "closing in the foyer asks to save no game";
}

// "Play only at table" in the preference file: no intro, the table waits for a deal.
TEST_F(StartupDialogsTest, TableOnlyStartsAtTheTableWithoutTheIntro) {
    EXPECT_EQ(presented_, std::vector<int>{kStartupNotesDialog});
    EXPECT_EQ(gStoryMode, 0);
    EXPECT_EQ(gSettings->body.storyMode, 1);
    ASSERT_NE(GetTablePane(), nullptr);
    EXPECT_EQ(GetTablePane()->phase, TablePhase::kNoGame);
}

TEST_F(StartupTest, TheDataDirectoryComesFromTheRegistry) {
    EXPECT_EQ(std::string(gDataPath), std::string(dataDir_) + "\\");
    DeleteFileA(PreferencesFile().c_str());
    WritePreferences();
    EXPECT_EQ(PreferencesSize(), 5556); // written into the data directory
}

// The table is a window of its own: made the port it becomes the front window, and a second
// SetPort keeps its context and font instead of taking the path of an inactive window.
TEST_F(StartupTest, TheTableBecomesTheFrontWindowAsItsPort) {
    HWND table = gWindowSlots[kTableSlot];
    SetPort(gMainWindow);
    SetPort(table);
    EXPECT_EQ(FrontWindow(), table);
    const HDC dc = GetPortDC();
    gFontChanged = 0;
    SetPort(table);
    EXPECT_EQ(GetPortDC(), dc);
    EXPECT_EQ(gFontChanged, 0);
}

// The main window carries the table along when it moves.
TEST_F(StartupTest, TheTableMovesWithTheMainWindow) {
    HWND table = gWindowSlots[kTableSlot];
    RECT frame;
    GetWindowRect(gMainWindow, &frame);
    SetWindowPos(gMainWindow, nullptr, frame.left + 40, frame.top + 30, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER);
    POINT client = {0, 0};
    ClientToScreen(gMainWindow, &client);
    RECT placed;
    GetWindowRect(table, &placed);
    EXPECT_EQ(placed.left, client.x);
    EXPECT_EQ(placed.top, client.y);
}

TEST_F(StartupTest, TheWindowMenuNamesTheOpponents) {
    char expected[300];
    char name[kPlayerNameSize];
    gSkatGame->GetPlayerNameC(name, 2);
    std::snprintf(expected, sizeof expected, "%s...\tCtrl+6", name);
    char text[300] = "";
    GetMenuStringA(gMainMenu, kMenuOpenCardsSeat2, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, expected);
}

TEST_F(StartupTest, AcceleratorTableTurnsKeysIntoCommands) {
    HACCEL accelerators = LoadAcceleratorsA(gAppInstance, MAKEINTRESOURCEA(kAcceleratorTable));
    ASSERT_NE(accelerators, nullptr);
    ACCEL entries[32];
    const int count = CopyAcceleratorTableA(accelerators, entries, 32);
    auto commandOf = [&](WORD key, BYTE flags) {
        for (int i = 0; i < count; ++i) {
            if (entries[i].key == key && (entries[i].fVirt & ~FNOINVERT) == flags)
                return static_cast<int>(entries[i].cmd);
        }
        return -1;
    };
    EXPECT_EQ(commandOf('B', FVIRTKEY | FCONTROL), kMenuSkatMealBreak);
    EXPECT_EQ(commandOf('1', FVIRTKEY | FCONTROL), kMenuSkatPlayRating);
    EXPECT_EQ(commandOf('Q', FVIRTKEY | FCONTROL), kMenuQuit);
    EXPECT_EQ(commandOf(0x11, 0), kMenuQuit);
    EXPECT_EQ(commandOf(VK_ESCAPE, FVIRTKEY), kMenuPanic);
    EXPECT_EQ(commandOf(VK_F1, FVIRTKEY), kMenuReadRules);
    // Every key the menu shows beside an item is in the table.
    EXPECT_EQ(commandOf('I', FVIRTKEY | FCONTROL), kMenuPlayRating);
    EXPECT_EQ(commandOf('8', FVIRTKEY | FCONTROL), kMenuLeagueTable);
    EXPECT_EQ(commandOf('9', FVIRTKEY | FCONTROL), kMenuTournament);
    EXPECT_EQ(commandOf('0', FVIRTKEY | FCONTROL), kMenuServer);
    DestroyAcceleratorTable(accelerators);
}

namespace {

// Every "Ctrl+<key>" a menu shows beside an item, with the item's command: walked through
// the popups.
void CollectShownControlKeys(HMENU menu, std::vector<std::pair<char, int>>* keys) {
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        if (HMENU popup = GetSubMenu(menu, i)) {
            CollectShownControlKeys(popup, keys);
            continue;
        }
        char text[128] = "";
        GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        const char* shown = std::strstr(text, "\tCtrl+");
        if (shown && shown[6] && !shown[7])
            keys->push_back({shown[6], static_cast<int>(GetMenuItemID(menu, i))});
    }
}

} // namespace

// A key the menus show beside an item gets it: each menu against its own shortcuts (the Skat
// table's Meal Break and Play Rating keys send the table's own commands, so only the key is
// looked for).
TEST_F(StartupTest, EveryControlKeyAMenuShowsIsAShortcut) {
    const struct {
        const char* menu;
        int keys;
    } tables[] = {{"Zorivazo", kAcceleratorTable},
                  {MAKEINTRESOURCEA(kDoppelkopfMenu), kDoppelkopfAccelerators},
                  {MAKEINTRESOURCEA(kSkatMenu), kSkatAccelerators}};
    for (const auto& table : tables) {
        HMENU menu = LoadMenuA(gAppInstance, table.menu);
        HACCEL accelerators = LoadAcceleratorsA(gAppInstance, MAKEINTRESOURCEA(table.keys));
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(accelerators, nullptr);
        ACCEL entries[64];
        const int count = CopyAcceleratorTableA(accelerators, entries, 64);
        std::vector<std::pair<char, int>> shown;
        CollectShownControlKeys(menu, &shown);
        EXPECT_GE(shown.size(), 10u) << "shortcuts " << table.keys;
        for (const auto& [key, item] : shown) {
            bool found = false;
            for (int i = 0; i < count; ++i)
                found = found || (entries[i].key == static_cast<WORD>(key) &&
                                  (entries[i].fVirt & ~FNOINVERT) == (FVIRTKEY | FCONTROL));
            EXPECT_TRUE(found) << "shortcuts " << table.keys << ": Ctrl+" << key << " of item " << item;
        }
        DestroyAcceleratorTable(accelerators);
        DestroyMenu(menu);
    }
}

// The movie layer is started with the program: a clip opens on the table window without a
// note, and ends with the table.
TEST_F(StartupTest, TheTableWindowPlaysMoviesUntilItCloses) {
    EXPECT_EQ(gQuickTimeStarted, 1);
    char module[MAX_PATH];
    GetModuleFileNameA(nullptr, module, MAX_PATH);
    std::string path(module);
    path = path.substr(0, path.find_last_of('\\') + 1) + "movies\\colours.sor";
    MovieFileSpec spec;
    ASSERT_EQ(MakeFileSpec(path.c_str(), &spec, 0), 0);
    MovieFile file = 0;
    ASSERT_EQ(OpenMovieFile(&spec, &file, 1), 0);
    SetPort(gWindowSlots[kTableSlot]);
    Movie movie = 0;
    ASSERT_EQ(NewMovieFromFile(&movie, file, nullptr, nullptr, 1, nullptr), 0);
    EXPECT_EQ(CloseMovieFile(file), 0);
    EXPECT_EQ(StartMovie(movie), 0);
    EXPECT_EQ(IsMovieDone(movie), 0);
    ASSERT_TRUE(CloseWindows(true));
    EXPECT_EQ(IsMovieDone(movie), 1);
    EXPECT_EQ(MoviesTask(movie, 0), 0);
    EXPECT_EQ(DisposeMovie(movie), 0);
    EXPECT_TRUE(RecordedAlerts().empty());
}

// The start tells the scene movies where the table's elements lie, and a finished clip's box
// shows the table again.
TEST_F(StartupTest, TheMoviesFindTheTablesPlacesAndRepaintItsBox) {
    HWND table = gWindowSlots[kTableSlot];
    ASSERT_NE(GetTablePane(), nullptr);
    const MovieWindowHooks& hooks = GetMovieWindowHooks();
    ASSERT_NE(hooks.elementTopLeft, nullptr);
    ASSERT_NE(hooks.repaintTable, nullptr);
    for (int element : {9, 23, 31}) {
        RECT rect;
        GetTablePane()->GetElementRect(element, &rect);
        POINT topLeft = {-1, -1};
        ASSERT_TRUE(hooks.elementTopLeft(table, element, &topLeft));
        EXPECT_EQ(topLeft.x, rect.left) << element;
        EXPECT_EQ(topLeft.y, rect.top) << element;
    }
    UpdateWindow(table);
    const RECT box = {60, 50, 100, 80};
    HDC dc = GetDC(table);
    std::vector<COLORREF> before;
    for (int y = box.top; y < box.bottom; y += 5)
        for (int x = box.left; x < box.right; x += 5)
            before.push_back(GetPixel(dc, x, y));
    HBRUSH brush = CreateSolidBrush(RGB(255, 0, 255));
    FillRect(dc, &box, brush);
    DeleteObject(brush);
    ASSERT_EQ(GetPixel(dc, box.left, box.top), RGB(255, 0, 255));
    hooks.repaintTable(table, &box, false);
    std::vector<COLORREF> after;
    for (int y = box.top; y < box.bottom; y += 5)
        for (int x = box.left; x < box.right; x += 5)
            after.push_back(GetPixel(dc, x, y));
    ReleaseDC(table, dc);
    EXPECT_EQ(after, before);
}

namespace {

// Whether the address space still holds the mapping a module handle points into (a library
// loaded as a data file answers its start plus a flag bit).
bool StillMapped(HMODULE module) {
    const auto start = reinterpret_cast<std::uintptr_t>(module) & ~std::uintptr_t{0xFFFF};
    MEMORY_BASIC_INFORMATION region;
    return VirtualQuery(reinterpret_cast<const void*>(start), &region, sizeof region) &&
           region.State != MEM_FREE;
}

} // namespace

// Everything the start made goes at the end, and nothing is asked: the windows with their
// panes, the objects, the figure and sound libraries (the pairing library is not installed
// beside the tests), the records, the ports and the fonts; the quit message the main window posted
// does not stay for the next message loop.
TEST_F(StartupTest, TheEndLeavesNoWindowObjectOrLibraryOfTheStart) {
    const HWND main = gMainWindow;
    const HWND table = gWindowSlots[kTableSlot];
    const HMODULE figures = gPersonaLibrary;
    const HMODULE sounds = gSoundLibrary;
    ASSERT_NE(figures, nullptr);
    ASSERT_NE(sounds, nullptr) << "the sound library beside the test program";
    ASSERT_TRUE(StillMapped(figures) && StillMapped(sounds));
    ResetAlertRecorder();

    ShutdownApp();

    EXPECT_TRUE(RecordedAlerts().empty()) << RecordedAlerts()[0].text;
    EXPECT_FALSE(IsWindow(main));
    EXPECT_FALSE(IsWindow(table));
    for (int slot = 0; slot < kWindowSlotCount; ++slot) {
        EXPECT_EQ(gWindowSlots[slot], nullptr) << slot;
        EXPECT_EQ(gPaneSlots[slot], nullptr) << slot;
    }
    EXPECT_FALSE(StillMapped(figures));
    EXPECT_FALSE(StillMapped(sounds));
    for (HMODULE library : {gPersonaLibrary, gSoundLibrary, gLeagueLibrary, gExtensionLibrary})
        EXPECT_EQ(library, nullptr);
    const std::vector<std::pair<const char*, const void*>> objects = {
        {"settings", gSettings},
        {"record A", gDoppelkopfOptions},
        {"record B", gSchafkopfOptions},
        {"document", gGameDocument},
        {"Skat", gSkatGame},
        {"Doppelkopf", gDoppelkopfGame},
        {"Schafkopf", gSchafkopfGame},
        {"director", gDirector},
        {"club server", gClubServer},
        {"deck manager", gDeckManager},
        {"movie list", gMovieList},
        {"sound manager", gSoundManager},
        {"fonts", gFontState}};
    for (const auto& [name, object] : objects)
        EXPECT_EQ(object, nullptr) << name;
    EXPECT_EQ(gMainWindow, nullptr);
    EXPECT_EQ(gPortTable.count, 0);
    EXPECT_EQ(gPalette, nullptr);
    EXPECT_EQ(gBackgroundBrush, nullptr);
    EXPECT_EQ(gQuickTimeStarted, 0);
    EXPECT_EQ(gLanguageEnglish, 0) << "the English resources are looked for again at the start";
    EXPECT_EQ(gTableKind, GameKind::kNone);
    MSG quit;
    EXPECT_FALSE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

namespace {

BOOL CALLBACK DrawWindowWhole(HWND window, LPARAM) {
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
    return TRUE;
}

// Every window of a start drawn whole before it ends: what the system makes on a first drawing
// and keeps (its colour brushes, a window's cached drawing context) is then in every count,
// not only in those of starts where a paint happened to come before the end.
void DrawStartWhole() {
    EnumThreadWindows(GetCurrentThreadId(), DrawWindowWhole, 0);
}

} // namespace

// The system fills caches of its own on the first start, and makes the drawing objects it
// keeps for good before the first count (however much of the first start got drawn); from then
// on every start and end leaves the memory handles, the drawing objects, the mapped libraries
// and the windows as they were, and each start finds its table.
TEST_F(StartupTest, StartsAndEndsOneAfterAnotherLeaveNothingBehind) {
    TearDown();
    MakeTheSystemsDrawingObjects();
    const ProcessResources afterFirst = CountProcessResources();
    for (int start = 2; start <= 4; ++start) {
        SetUp();
        ASSERT_NE(GetTablePane(), nullptr) << "start " << start;
        EXPECT_EQ(gLanguageEnglish, 1);
        DrawStartWhole();
        TearDown();
        EXPECT_EQ(CountProcessResources(), afterFirst) << "after start " << start;
    }
    SetUp(); // ended by the fixture
}

#ifdef SCHAFKOPF_PROGRAM
namespace {

// A top-level window of the process that passes the test.
struct FoundWindow {
    DWORD process;
    bool (*matches)(HWND window);
    HWND window;
};

BOOL CALLBACK FindWindowOfProcess(HWND window, LPARAM parameter) {
    auto* found = reinterpret_cast<FoundWindow*>(parameter);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != found->process || !found->matches(window))
        return TRUE;
    found->window = window;
    return FALSE;
}

// Waits up to 30 seconds for the window; null when it did not come.
HWND WaitForWindow(DWORD process, bool (*matches)(HWND window)) {
    FoundWindow found{process, matches, nullptr};
    for (int i = 0; i < 300 && !found.window; ++i) {
        Sleep(100);
        EnumWindows(FindWindowOfProcess, reinterpret_cast<LPARAM>(&found));
    }
    return found.window;
}

bool IsMainWindow(HWND window) {
    char className[64] = "";
    GetClassNameA(window, className, sizeof className);
    return std::strcmp(className, kMainWindowClass) == 0;
}

// The start-up notes: visible, with their caption.
bool IsNotes(HWND window) {
    char caption[64] = "";
    GetWindowTextA(window, caption, sizeof caption);
    return IsWindowVisible(window) && std::strcmp(caption, "Notes") == 0;
}

// The intro has no caption: a visible dialog with the intro's picture and no OK button.
bool IsIntro(HWND window) {
    return IsWindowVisible(window) && GetDlgItem(window, kIntroPictureItem) &&
           !GetDlgItem(window, IDOK);
}

bool Start(PROCESS_INFORMATION* process) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    // The build gives the program's path in the build machine's form: "/..." is Wine's "Z:\...".
    std::string path = SCHAFKOPF_PROGRAM;
    if (!path.empty() && path[0] == '/')
        path = "Z:" + path;
    for (char& ch : path)
        ch = ch == '/' ? '\\' : ch;
    char commandLine[MAX_PATH + 2];
    std::snprintf(commandLine, sizeof commandLine, "\"%s\"", path.c_str());
    return CreateProcessA(nullptr, commandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                          &startup, process) != 0;
}

DWORD ExitCodeAfter(const PROCESS_INFORMATION& process, DWORD milliseconds) {
    if (WaitForSingleObject(process.hProcess, milliseconds) != WAIT_OBJECT_0)
        return 0xFFFFFFFF;
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    return code;
}

} // namespace

// The real program: it starts showing the notes and, once they are answered, the intro of the
// story, which is on for a new player; a second copy ends at once with 1; Quit, chosen once
// the intro is closed, ends the first with 0 (a normal end) and no window left.
TEST(Program, StartsOnceAndQuitsFromTheMenu) {
    PROCESS_INFORMATION first{};
    ASSERT_TRUE(Start(&first));
    const HWND main = WaitForWindow(first.dwProcessId, IsMainWindow);
    ASSERT_NE(main, nullptr);
    const HWND notes = WaitForWindow(first.dwProcessId, IsNotes);
    ASSERT_NE(notes, nullptr) << "the start-up notes were not shown";
    PostMessageA(notes, WM_COMMAND, IDOK, 0);
    const HWND intro = WaitForWindow(first.dwProcessId, IsIntro);
    EXPECT_NE(intro, nullptr) << "the intro was not shown";
    // Closed as a player closes it: the quit would wait for the end of its greeting sound.
    if (intro)
        PostMessageA(intro, WM_COMMAND, IDOK, 0);
    for (int i = 0; i < 100 && intro && IsWindow(intro); ++i)
        Sleep(100);

    PROCESS_INFORMATION second{};
    ASSERT_TRUE(Start(&second));
    EXPECT_EQ(ExitCodeAfter(second, 30000), 1u);

    PostMessageA(main, WM_COMMAND, kMenuQuit, 0);
    EXPECT_EQ(ExitCodeAfter(first, 30000), 0u);
    if (WaitForSingleObject(first.hProcess, 0) != WAIT_OBJECT_0)
        TerminateProcess(first.hProcess, 2);
    for (auto* process : {&first, &second}) {
        CloseHandle(process->hThread);
        CloseHandle(process->hProcess);
    }
}
#endif
