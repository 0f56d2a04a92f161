// Every command of the menu through DispatchMenuCommand: what each one reaches (a dialog
// template with its procedure, a box, a page, the table pane, the room panel or a beep), as
// the test seams see it. A table, so that two swapped ids or a wrong argument show.
#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ResourceIds.h"
#include "document/win32/GameDocumentWin.h"
#include "games/skat/SkatDocumentController.h"
#include "platform/Alerts.h"
#include "platform/win32/ModalDialog.h"
#include "records/ProgramFlags.h"
#include "settings/Environment.h"
#include "settings/OptionRecords.h"
#include "settings/Settings.h"
#include "shell/Installation.h"
#include "shell/win32/GameChoiceAnswer.h"
#include "shell/win32/MainWindow.h"
#include "shell/win32/ManualDealDialog.h"
#include "shell/win32/PreferenceDialogs.h"
#include "shell/win32/RunningShell.h"
#include "shell/win32/SmallDialogs.h"
#include "shell/win32/TableProcedures.h"
#include "story/win32/RoomPanel.h"
#include "views/common/win32/SideWindows.h"
#include "views/common/win32/TablePane.h"
#include "views/skat/win32/SkatTablePane.h"

namespace {

std::vector<std::string> gLog;

void Note(const std::string& entry) {
    gLog.push_back(entry);
}

class LoggingRoomPanel : public RoomPanel {
  public:
    int HandleRoomCommand(int id) override {
        Note("room " + std::to_string(id));
        return 1;
    }
};

class LoggingTablePane : public TablePane {
  public:
    void Suggest() override { Note("Suggest"); }
    void SetPhase(TablePhase phase, int flag) override {
        Note("SetPhase " + std::to_string(static_cast<int>(phase)) + " " + std::to_string(flag));
    }
    void ReplayGame(int flag) override { Note("ReplayGame " + std::to_string(flag)); }
    void GiveUp(int a, int b, int c) override {
        Note("GiveUp " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c));
    }
    void Announce(int level) override { Note("Announce " + std::to_string(level)); }
    void HandleCommand(int id) override { Note("HandleCommand " + std::to_string(id)); }
    void HandleDoppelkopfCommand(int id) override {
        Note("HandleDoppelkopfCommand " + std::to_string(id));
    }
    void LeaveTable() override { Note("LeaveTable"); }
    void ApplySettings() override { Note("ApplySettings"); }
    // As a table whose human has a claim to make: Rest Mine asks first.
    bool MayClaimRest() override { return true; }
    void ClaimRestOfPlayer() override { Note("ClaimRestOfPlayer"); }
};

// Stand-ins for the preference dialogs' procedures, told apart by the log.
INT_PTR CALLBACK ViewProc(HWND, UINT, WPARAM, LPARAM) {
    return 0;
}
INT_PTR CALLBACK KeyboardProc(HWND, UINT, WPARAM, LPARAM) {
    return 0;
}
INT_PTR CALLBACK SoundProc(HWND, UINT, WPARAM, LPARAM) {
    return 0;
}
INT_PTR CALLBACK AboutProc(HWND, UINT, WPARAM, LPARAM) {
    return 0;
}

std::string ProcedureName(DLGPROC procedure) {
    if (procedure == ViewProc)
        return "view";
    if (procedure == KeyboardProc)
        return "keyboard";
    if (procedure == SoundProc)
        return "sound";
    if (procedure == AboutProc)
        return "about";
    if (procedure == SettingsDialogProc)
        return "settings";
    if (procedure == SuitNamesDialogProc)
        return "suit names";
    if (procedure == StylesComparisonDialogProc)
        return "styles";
    if (procedure == ManualDealDialogProc)
        return "manual deal";
    return "other";
}

class MenuDispatchTest : public RunningShell {
  protected:
    void SetUp() override {
        RunningShell::SetUp();
        delete gPaneSlots[kTableSlot];
        auto* pane = new LoggingTablePane;
        pane->window = gWindowSlots[kTableSlot];
        gPaneSlots[kTableSlot] = pane;
        delete gPaneSlots[kRoomPanelSlot];
        auto* panel = new LoggingRoomPanel;
        gPaneSlots[kRoomPanelSlot] = panel;
        pane->roomPanel = panel;
        // The series windows' panes are the tournament's; here they only say they were made.
        for (int slot : {kPairingsSlot, kLeagueTableSlot, kTournamentSlot})
            SetScorePaneMaker(slot, [slot](GameKind, HWND) -> ScoreSheetPane* {
                Note("series window " + std::to_string(slot));
                return nullptr;
            });

        kept_[0] = gScreenViewDialogProc;
        kept_[1] = gKeyboardDialogProc;
        kept_[2] = gSoundDialogProc;
        kept_[3] = gAboutDialogProc;
        gScreenViewDialogProc = ViewProc;
        gKeyboardDialogProc = KeyboardProc;
        gSoundDialogProc = SoundProc;
        gAboutDialogProc = AboutProc;
        SetModalDialogPresenter([](const ModalDialogRequest& request) -> INT_PTR {
            Note("dialog " + std::to_string(request.templateId) + " " +
                 ProcedureName(request.procedure));
            return IDCANCEL;
        });
        SetShellOpener([](void*, const char* file) -> std::intptr_t {
            Note(std::string("open ") + file);
            return 42;
        });
        SetGameFileDialog([](bool save, const std::string& offered, std::string*) {
            Note(std::string(save ? "save dialog " : "open dialog ") + offered);
            return false;
        });
        gLog.clear();
    }

    void TearDown() override {
        for (int slot : {kPairingsSlot, kLeagueTableSlot, kTournamentSlot})
            SetScorePaneMaker(slot, nullptr);
        gScreenViewDialogProc = kept_[0];
        gKeyboardDialogProc = kept_[1];
        gSoundDialogProc = kept_[2];
        gAboutDialogProc = kept_[3];
        SetModalDialogPresenter([](const ModalDialogRequest&) -> INT_PTR { return IDCANCEL; });
        SetShellOpener({});
        SetGameFileDialog({});
        RunningShell::TearDown();
    }

    // The command through the menu dispatch; everything it reached, in order, with the boxes
    // and beeps after the rest.
    std::vector<std::string> Dispatch(int id) {
        gLog.clear();
        ResetAlertRecorder();
        ScriptAlertAnswers({kAnswerCancel});
        const auto beeps = SysBeepCount();
        DispatchMenuCommand(gMainWindow, static_cast<WPARAM>(id), 0);
        for (const AlertBox& box : RecordedAlerts())
            Note("box " + box.text);
        if (SysBeepCount() != beeps)
            Note("beep");
        return gLog;
    }

    DLGPROC kept_[4] = {};
};

using Log = std::vector<std::string>;

} // namespace

TEST_F(MenuDispatchTest, EachCommandReachesItsOwnTarget) {
    struct Case {
        int id;
        Log reached;
    };
    const Case cases[] = {
        // File
        {kMenuOpen, {"open dialog Sheep.dat"}},
        {kMenuSave, {"save dialog Sheep.dat"}},
        {kMenuSaveAs, {"save dialog Sheep.dat"}},
        {kMenuFileItem6, {}},
        {kMenuFileItem7, {}},
        {kMenuConnect, {"dialog 1020 other"}}, // the Login dialog
        // Preferences
        {kMenuView, {"dialog 1501 view"}},
        {kMenuKeyboard, {"dialog 1502 keyboard"}},
        {kMenuSettings, {"dialog 1504 settings"}},
        {kMenuSound, {"dialog 1505 sound"}},
        {kMenuNetwork, {}},
        {kMenuSuitNames, {"dialog 1011 suit names"}},
        {kMenuInstallAnimation, {"box Should I copy your film folder to your hard disk ?"}},
        {kMenuCreateShortcut,
         {"box Should I create a shortcut file for this game at the Desktop?"}},
        // Game, Announce and Windows: the Schafkopf table's procedure
        {kMenuSuggestion, {"Suggest"}},
        // As the table's New Deal button, which ends a series whose end rule is met instead of
        // dealing past it.
        {kMenuNewDeal, {"HandleCommand 116"}},
        {kMenuOldGameAgain, {"ReplayGame 1"}},
        {kMenuGiveUp, {"GiveUp 0 0 0"}},
        {kMenuNextPairing,
         {"box Do you want to start a new pairing now? (No: the table waits for the others)"}},
        {kMenuNextGameDay, {"box Do you really want to change the game day?"}},
        {kMenuReception, {"LeaveTable"}},
        {kMenuContra, {"Announce 0"}},
        {kMenuRe, {"Announce 1"}},
        {kMenuSupra, {"Announce 8"}},
        {kMenuResupra, {"Announce 9"}},
        {kMenuGameDayResults, {"series window 6"}},
        {kMenuLeagueTable, {"series window 7"}},
        {kMenuTournament, {"series window 8"}},
        {kMenuServer, {"beep"}},
        // "Rest Mine" asks first; it and the side-window openers are the table's own: nothing
        // reaches the room panel.
        {kMenuRestMine, {"box Are your remaining cards really secure?"}},
        {kMenuPlayRating, {"dialog 1554 other"}},
        {kMenuLastTrick, {}},
        {kMenuCardsPlayed, {}},
        {kMenuScore, {}},
        {kMenuHints, {}},
        {kMenuManualDeal, {"dialog 1611 manual deal"}},
        {kMenuOpenCardsSeat1, {}},
        {kMenuOpenCardsSeat2, {}},
        {kMenuOpenCardsSeat3, {}},
        // Help
        {kMenuReadRules, {"open Book.htm"}},
        {kMenuAbout, {"dialog 1500 about"}},
        {kMenuOrder, {"open https://schafkopf.example.org/en/order.html"}},
        {kMenuCheckUpdates, {"open https://schafkopf.example.org/en/updates.html"}},
        {kMenuHomepage, {"open https://schafkopf.example.org/en/"}},
        {kMenuClubPage, {"open https://schafkopf.example.org/en/club.html"}},
        {kMenuMovieDownload, {"open https://schafkopf.example.org/en/movies.html"}},
        {kMenuCompareStyles, {"dialog 1012 styles"}},
        // Commands without an item: hosting, and the ids that do nothing
        {kMenuHostTables, {}},
        {kMenuStopHosting, {}},
        {kMenuNetworkItem3, {}},
        {kMenuNetworkCommand, {}},
        {kMenuNetworkItem6, {}},
        {kMenuNetworkItem7, {}},
        // Ids of the table's controls and of other tables go on to the table and its room
        {100, {"HandleCommand 100"}},
        {kNewDealButton, {"HandleCommand 116"}},
        {kMenuSkatMealBreak, {}}, // Ctrl+B: the meal break, greyed without the story
        {kMenuSkatPlayRating, {"room 802"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Dispatch(c.id), c.reached) << "command " << c.id;
    EXPECT_TRUE(IsWindow(gWindowSlots[kTableSlot])) << "no command of the table closed it";
}

// The Doppelkopf and Skat tables' own procedures, as their buttons and menus reach them; a
// combo box's command counts only once its choice is made.
TEST_F(MenuDispatchTest, TheDoppelkopfAndSkatTablesSendEachCommandToItsTarget) {
    using enum GameKind;
    struct Case {
        GameKind kind;
        int id;
        int notification;
        Log reached;
    };
    const Case cases[] = {
        {kDoppelkopf, 100, 0, {"HandleCommand 100"}},
        {kDoppelkopf, 102, 0, {"HandleCommand 102"}},
        {kDoppelkopf, 110, 0, {"HandleCommand 110"}},
        {kDoppelkopf, 106, 0, {}},
        {kDoppelkopf, 117, 0, {}},
        {kDoppelkopf, 117, CBN_SELENDOK, {"HandleCommand 117"}},
        {kDoppelkopf, kMenuDoppelkopfSuggestion, 0, {"Suggest"}},
        // The table's New Deal, which ends a series whose end rule is met.
        {kDoppelkopf, kMenuDoppelkopfNewDeal, 0, {"HandleCommand 116"}},
        {kDoppelkopf, kMenuDoppelkopfOldGameAgain, 0, {"ReplayGame 1"}},
        {kDoppelkopf, kMenuDoppelkopfGiveUp, 0, {"GiveUp 0 0 0"}},
        {kDoppelkopf, kMenuDoppelkopfAnnounceFirst, 0, {"Announce 0"}},
        {kDoppelkopf, kMenuDoppelkopfAnnounceLast, 0, {"Announce 5"}},
        {kDoppelkopf, kMenuDoppelkopfAnnounceLevel6, 0, {"Announce 6"}},
        {kDoppelkopf, kMenuDoppelkopfAnnounceLevel7, 0, {"Announce 7"}},
        {kDoppelkopf, 1307, 0, {"room 1307"}},
        {kDoppelkopf, kMenuDoppelkopfCommandFirst, 0, {"HandleDoppelkopfCommand 1601"}},
        {kDoppelkopf, kMenuDoppelkopfCommandLast, 0, {"HandleDoppelkopfCommand 1624"}},
        {kDoppelkopf, 1625, 0, {"room 1625"}},
        {kDoppelkopf, kMenuNextPairing, 0, {}}, // its question is a box, not logged here
        {kDoppelkopf, kMenuManualDeal, 0, {"dialog 1611 manual deal"}},
        {kDoppelkopf, kMenuGameDayResults, 0, {"series window 6"}},
        {kSkat, 201, 0, {"HandleCommand 201"}},
        {kSkat, 203, 0, {"HandleCommand 203"}},
        {kSkat, 215, 0, {"HandleCommand 215"}},
        {kSkat, 204, 0, {}},
        {kSkat, 211, CBN_SELENDOK, {"HandleCommand 211"}},
        {kSkat, 207, 0, {}},
        // The Ouvert, Schneider and Schwarz boxes are the table's, not the room panel's.
        {kSkat, 208, 0, {"HandleCommand 208"}},
        {kSkat, 210, 0, {"HandleCommand 210"}},
        {kSkat, kMenuSkatSuggestion, 0, {"Suggest"}},
        {kSkat, kMenuSkatNewDeal, 0, {"HandleCommand 201"}},
        {kSkat, kMenuSkatOldGameAgain, 0, {"ReplayGame 1"}},
        {kSkat, kMenuSkatGiveUp, 0, {"GiveUp 0 0 0"}},
        {kSkat, kMenuSkatManualDeal, 0, {"dialog 1611 manual deal"}},
        {kSkat, kMenuRuleNotes, 0, {"room 1203"}},
        {kSkat, kMenuSuggestion, 0, {"room 401"}},
    };
    for (const Case& c : cases) {
        gLog.clear();
        ResetAlertRecorder();
        const auto beeps = SysBeepCount();
        TableProcForKind(c.kind)(gWindowSlots[kTableSlot], WM_COMMAND,
                                 MAKEWPARAM(c.id, c.notification), 0);
        if (SysBeepCount() != beeps)
            Note("beep");
        EXPECT_EQ(gLog, c.reached) << "table " << static_cast<int>(c.kind) << " command " << c.id;
    }
}

TEST_F(MenuDispatchTest, TheTwoSwitchesToggleTheirSettings) {
    const std::uint8_t small = gSettings->body.superSmallCards;
    EXPECT_EQ(Dispatch(kMenuSuperSmallCards), Log{"ApplySettings"});
    EXPECT_EQ(gSettings->body.superSmallCards, small ? 0 : 1);

    SchafkopfOptions* options = SchafkopfOptionsRecord();
    ASSERT_NE(options, nullptr);
    const auto notes = options->showRuleNotes;
    EXPECT_EQ(Dispatch(kMenuRuleNotes), Log{});
    EXPECT_EQ(options->showRuleNotes, notes ? 0 : 1);
    EXPECT_EQ((GetMenuState(gMainMenu, kMenuRuleNotes, MF_BYCOMMAND) & MF_CHECKED) != 0,
              options->showRuleNotes != 0);
}

TEST_F(MenuDispatchTest, OpenLeavesTheTableAndItsGameAsTheyWere) {
    HWND table = gWindowSlots[kTableSlot];
    Pane* pane = gPaneSlots[kTableSlot];
    gGameDirty = 1;
    EXPECT_EQ(Dispatch(kMenuOpen), Log{"open dialog Sheep.dat"}) << "cancelled in the dialog";
    EXPECT_EQ(gWindowSlots[kTableSlot], table);
    EXPECT_TRUE(IsWindowVisible(table));
    EXPECT_EQ(gPaneSlots[kTableSlot], pane);
    EXPECT_EQ(gTableOpen, 1);
    EXPECT_EQ(gGameDirty, 1);
}

namespace {

// The command ids of the main menu's items that are greyed, as the menu opens (WM_INITMENU).
std::vector<int> GreyedItems() {
    SendMessageA(gMainWindow, WM_INITMENU, reinterpret_cast<WPARAM>(gMainMenu), 0);
    std::vector<int> greyed;
    for (int popup = 0; popup < GetMenuItemCount(gMainMenu); ++popup) {
        HMENU items = GetSubMenu(gMainMenu, popup);
        for (int i = 0; i < GetMenuItemCount(items); ++i) {
            const UINT id = GetMenuItemID(items, i);
            if (id == 0 || id == static_cast<UINT>(-1))
                continue; // separators
            if (GetMenuState(items, id, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED))
                greyed.push_back(static_cast<int>(id));
        }
    }
    return greyed;
}

using MenuStateTest = RunningShell;

} // namespace

// The empty table carries out the two switches, New Deal, the score sheet and the play rating;
// New waits for the table to close, and the network settings have nothing to set. Every other
// item acts (see the table above).
TEST_F(MenuStateTest, ItemsThatCannotActAreGreyed) {
    const std::vector<int> withTheEmptyTable = {
        kMenuNew,           kMenuNetwork,    kMenuSuggestion,     kMenuOldGameAgain,
        kMenuRestMine,      kMenuGiveUp,     kMenuNextPairing,    kMenuNextGameDay,
        kMenuReception,     kMenuMealBreak,  kMenuContra,         kMenuRe,
        kMenuSupra,         kMenuResupra,    kMenuLastTrick,      kMenuCardsPlayed,
        kMenuHints,         kMenuManualDeal, kMenuGameDayResults, kMenuLeagueTable,
        kMenuTournament,    kMenuServer,     kMenuOpenCardsSeat1, kMenuOpenCardsSeat2,
        kMenuOpenCardsSeat3};
    EXPECT_EQ(GreyedItems(), withTheEmptyTable);

    // Close: no table, nothing receives its items, and with no window open nothing to close
    // or to save.
    SendMessageA(gMainWindow, WM_COMMAND, kMenuClose, 0);
    ASSERT_EQ(gWindowSlots[kTableSlot], nullptr);
    const std::vector<int> withoutATable = {
        // File and Preferences
        kMenuClose, kMenuSave, kMenuSaveAs, kMenuNetwork,
        // every item of the table
        kMenuSuggestion, kMenuSuperSmallCards, kMenuNewDeal, kMenuOldGameAgain, kMenuRestMine,
        kMenuGiveUp, kMenuNextPairing, kMenuNextGameDay, kMenuReception, kMenuMealBreak,
        kMenuContra, kMenuRe, kMenuSupra, kMenuResupra, kMenuPlayRating, kMenuLastTrick,
        kMenuCardsPlayed, kMenuScore, kMenuHints, kMenuManualDeal, kMenuGameDayResults,
        kMenuLeagueTable, kMenuTournament, kMenuServer, kMenuOpenCardsSeat1, kMenuOpenCardsSeat2,
        kMenuOpenCardsSeat3, kMenuRuleNotes};
    EXPECT_EQ(GreyedItems(), withoutATable);

    GameChoiceAnswer schafkopf(kGameChoiceSchafkopf);
    SendMessageA(gMainWindow, WM_COMMAND, kMenuNew, 0);
    EXPECT_EQ(GreyedItems(), withTheEmptyTable);
}

// Close stays enabled while any of the game's windows is open, table or not, and closes it.
TEST_F(MenuStateTest, CloseFollowsTheOpenWindows) {
    SendMessageA(gMainWindow, WM_COMMAND, kMenuClose, 0);
    ASSERT_EQ(gWindowSlots[kTableSlot], nullptr);
    const auto closeGreyed = [] {
        const std::vector<int> greyed = GreyedItems();
        return std::find(greyed.begin(), greyed.end(), kMenuClose) != greyed.end();
    };
    EXPECT_TRUE(closeGreyed());

    const int slot = 2;
    ASSERT_EQ(gWindowSlots[slot], nullptr);
    gWindowSlots[slot] = CreateWindowExA(0, "STATIC", "side", WS_POPUP, 0, 0, 50, 50, gMainWindow,
                                         nullptr, nullptr, nullptr);
    ASSERT_NE(gWindowSlots[slot], nullptr);
    EXPECT_FALSE(closeGreyed());

    SendMessageA(gMainWindow, WM_COMMAND, kMenuClose, 0);
    EXPECT_EQ(gWindowSlots[slot], nullptr);
    EXPECT_TRUE(closeGreyed());
}

namespace {

// The table pane that also notes the keys, the menu opening and the activation it receives.
class ListeningTablePane : public LoggingTablePane {
  public:
    void HandleKey(std::int8_t key) override { Note("HandleKey " + std::to_string(key)); }
    void UpdateMenus() override { Note("UpdateMenus"); }
    void InvalidateAll() override { Note("InvalidateAll"); }
};

// The command a Ctrl+key of the main window's shortcuts sends, or 0.
int ShortcutCommand(char key) {
    BYTE keys[256];
    GetKeyboardState(keys);
    const BYTE control = keys[VK_CONTROL];
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    MSG message = {gMainWindow, WM_KEYDOWN, static_cast<WPARAM>(key), 0, 0, {0, 0}};
    int command = 0;
    if (ACCEL table[64]; gAccelerators) {
        const int count = CopyAcceleratorTableA(gAccelerators, table, 64);
        for (int i = 0; i < count; ++i)
            if (table[i].key == key && (table[i].fVirt & FCONTROL))
                command = table[i].cmd;
    }
    // A shortcut of a greyed item sends nothing; the earlier table's state is not this one's.
    EnableMenuItem(gMainMenu, static_cast<UINT>(command), MF_BYCOMMAND | MF_ENABLED);
    gLog.clear();
    const bool translated = TranslateAcceleratorA(gMainWindow, gAccelerators, &message) != 0;
    keys[VK_CONTROL] = control;
    SetKeyboardState(keys);
    return translated ? command : 0;
}

class ForwardingTest : public MenuDispatchTest {
  protected:
    void SetUp() override {
        MenuDispatchTest::SetUp();
        auto* pane = new ListeningTablePane;
        pane->window = gWindowSlots[kTableSlot];
        pane->roomPanel = GetTablePane()->roomPanel;
        delete gPaneSlots[kTableSlot];
        gPaneSlots[kTableSlot] = pane;
    }
    // The open table as one of the kind.
    void UseTableKind(GameKind kind) {
        gTableKind = kind;
        ShowForwardingKindMenu();
    }
    static Log Sent(UINT message, WPARAM wParam) {
        gLog.clear();
        SendMessageA(gMainWindow, message, wParam, 0);
        return gLog;
    }
};

} // namespace

// Menu commands, shortcuts, keys, activation and the menu opening go to the procedure of the
// open table's kind, whatever the edition; the Doppelkopf and Skat tables show their own menus.
TEST_F(ForwardingTest, TheOpenTablesKindTakesTheMainWindowsMessages) {
    using enum GameKind;
    struct Case {
        GameKind kind;
        bool doppelkopfMenu;
        bool skatMenu;
        int ctrlH;               // the command Ctrl+H sends
        std::string ctrlHTarget; // and what it reaches
        Log suggestionOf1201;    // what command 1201 reaches
        Log announcementOf1303;  // and command 1303
    };
    const Case cases[] = {
        {kDoppelkopf, true, false, kMenuDoppelkopfSuggestion, "Suggest", {"Suggest"},
         {"Announce 2"}},
        {kSchafkopf, false, false, kMenuSuggestion, "Suggest", {"room 1201"}, {"room 1303"}},
        {kSkat, false, true, kMenuSkatSuggestion, "Suggest", {"room 1201"}, {"room 1303"}},
        {kDoppelkopf, true, false, kMenuDoppelkopfSuggestion, "Suggest", {"Suggest"},
         {"Announce 2"}},
        {kSkat, false, true, kMenuSkatSuggestion, "Suggest", {"room 1201"}, {"room 1303"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "table kind " << static_cast<int>(c.kind));
        UseTableKind(c.kind);
        EXPECT_EQ(GetMenu(gMainWindow), gMainMenu);
        EXPECT_EQ(GetMenuState(gMainMenu, kMenuDoppelkopfCommandFirst, MF_BYCOMMAND) !=
                      static_cast<UINT>(-1),
                  c.doppelkopfMenu);
        EXPECT_EQ(GetMenuState(gMainMenu, kMenuSkatSorting, MF_BYCOMMAND) !=
                      static_cast<UINT>(-1),
                  c.skatMenu);
        EXPECT_EQ(ShortcutCommand('H'), c.ctrlH);
        ASSERT_FALSE(gLog.empty());
        EXPECT_EQ(gLog.back(), c.ctrlHTarget) << "the shortcut reached the table";
        EXPECT_EQ(Dispatch(kMenuDoppelkopfSuggestion), c.suggestionOf1201);
        EXPECT_EQ(Dispatch(kMenuDoppelkopfAnnounceFirst + 2), c.announcementOf1303);
        EXPECT_EQ(Sent(WM_CHAR, 'x'), Log{"HandleKey 120"});
        EXPECT_EQ(Sent(WM_KEYDOWN, VK_LEFT), Log{"HandleKey 28"});
        EXPECT_EQ(Sent(WM_ACTIVATEAPP, TRUE), Log{"InvalidateAll"});
        EXPECT_EQ(Sent(WM_INITMENU, 0), Log{"UpdateMenus"});
    }

    // Without a table the program's menu and shortcuts are back, whatever the table was.
    gGameDirty = 0;
    SendMessageA(gMainWindow, WM_COMMAND, kMenuClose, 0);
    ASSERT_EQ(gWindowSlots[kTableSlot], nullptr);
    EXPECT_EQ(GetMenu(gMainWindow), gMainMenu);
    EXPECT_NE(GetMenuState(gMainMenu, kMenuSupra, MF_BYCOMMAND), static_cast<UINT>(-1));
    EXPECT_EQ(GetMenuState(gMainMenu, kMenuDoppelkopfCommandFirst, MF_BYCOMMAND),
              static_cast<UINT>(-1));
    EXPECT_EQ(GetMenuState(gMainMenu, kMenuSkatSorting, MF_BYCOMMAND), static_cast<UINT>(-1));
    ACCEL table[64];
    const int count = CopyAcceleratorTableA(gAccelerators, table, 64);
    bool found = false;
    for (int i = 0; i < count; ++i)
        found = found || (table[i].key == 'H' && table[i].cmd == kMenuSuggestion);
    EXPECT_TRUE(found);
}

// Every item of the Doppelkopf table's Game, Announce and Windows menus, and its rule notes,
// reaches its own target through the main window.
TEST_F(MenuDispatchTest, EachDoppelkopfMenuItemReachesItsOwnTarget) {
    gTableKind = GameKind::kDoppelkopf;
    ShowForwardingKindMenu();
    std::map<int, Log> expected = {
        {kMenuDoppelkopfSuggestion, {"Suggest"}},
        {kMenuSuperSmallCards, {"ApplySettings"}},
        {kMenuDoppelkopfNewDeal, {"HandleCommand 116"}}, // as the New Deal button
        {kMenuDoppelkopfOldGameAgain, {"ReplayGame 1"}},
        {kMenuDoppelkopfRestMine, {"box Are your remaining cards really secure?"}},
        {kMenuDoppelkopfGiveUp, {"GiveUp 0 0 0"}},
        {kMenuNextPairing,
         {"box Do you want to start a new pairing now? (No: the table waits for the others)"}},
        {kMenuNextGameDay, {"box Do you really want to change the game day?"}},
        {kMenuReception, {"LeaveTable"}},
        {kMenuMealBreak, {"dialog 1600 other"}},
        {kMenuDoppelkopfPlayRating, {"dialog 1554 other"}},
        {kMenuDoppelkopfLastTrick, {}},
        {kMenuDoppelkopfCardsPlayed, {}},
        {kMenuDoppelkopfScore, {}},
        {kMenuManualDeal, {"dialog 1611 manual deal"}},
        {kMenuDoppelkopfHints, {}},
        {kMenuGameDayResults, {"series window 6"}},
        {kMenuLeagueTable, {"series window 7"}},
        {kMenuTournament, {"series window 8"}},
        {kMenuServer, {"beep"}},
        {kMenuOpenCardsSeat1, {}},
        {kMenuOpenCardsSeat2, {}},
        {kMenuOpenCardsSeat3, {}},
        {kMenuDoppelkopfAnnounceLevel6, {"Announce 6"}},
        {kMenuDoppelkopfAnnounceLevel7, {"Announce 7"}},
    };
    for (int kind = 0; kind <= 5; ++kind)
        expected[kMenuDoppelkopfAnnounceFirst + kind] = {"Announce " + std::to_string(kind)};
    for (int id = kMenuDoppelkopfCommandFirst; id <= kMenuDoppelkopfCommandLast; ++id)
        expected[id] = {"HandleDoppelkopfCommand " + std::to_string(id)};

    // The items of Game (with its submenu), Announce and Windows, by their place in the menu.
    std::vector<int> items;
    std::function<void(HMENU)> collect = [&](HMENU menu) {
        for (int i = 0; i < GetMenuItemCount(menu); ++i) {
            if (HMENU sub = GetSubMenu(menu, i))
                collect(sub);
            else if (const UINT id = GetMenuItemID(menu, i); id != 0 && id != UINT(-1))
                items.push_back(static_cast<int>(id));
        }
    };
    for (int popup : {2, 3, 4})
        collect(GetSubMenu(gMainMenu, popup));
    std::vector<int> wanted;
    for (const auto& entry : expected)
        wanted.push_back(entry.first);
    std::vector<int> sorted = items;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, wanted) << "every item has its target, every target its item";
    for (int id : items)
        EXPECT_EQ(Dispatch(id), expected[id]) << "command " << id;

    // Show Rule Notes, in Help, switches the Doppelkopf rules' notes and its check mark.
    DoppelkopfOptions* options = DoppelkopfOptionsRecord();
    ASSERT_NE(options, nullptr);
    const auto notes = options->showRuleNotes;
    EXPECT_EQ(Dispatch(kMenuRuleNotes), Log{});
    EXPECT_EQ(options->showRuleNotes, notes ? 0 : 1);
    EXPECT_EQ((GetMenuState(gMainMenu, kMenuRuleNotes, MF_BYCOMMAND) & MF_CHECKED) != 0,
              options->showRuleNotes != 0);
}

namespace {

// The Skat table's pane as the menu reaches it; its menu state is the test's: every item of
// Game and Windows may be chosen but those greyed.
class LoggingSkatTablePane : public SkatTablePane {
  public:
    void Suggest() override { Note("Suggest"); }
    void ToggleSorting(int toggle) override { Note("ToggleSorting " + std::to_string(toggle)); }
    void AskContra() override { Note("AskContra"); }
    void SetPhase(TablePhase phase, int flag) override {
        Note("SetPhase " + std::to_string(static_cast<int>(phase)) + " " + std::to_string(flag));
    }
    void ReplayGame(int flag) override { Note("ReplayGame " + std::to_string(flag)); }
    void GiveUp(int a, int b, int c) override {
        Note("GiveUp " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c));
    }
    void HandleCommand(int id) override { Note("HandleCommand " + std::to_string(id)); }
    void LeaveTable() override { Note("LeaveTable"); }
    void ApplySettings() override { Note("ApplySettings"); }
    void UpdateMenus() override {
        for (int id = kMenuSkatSuggestion; id <= kMenuSkatOpenCardsSeat2; ++id) {
            const bool grey = std::find(greyed.begin(), greyed.end(), id) != greyed.end();
            EnableMenuItem(GetMenu(gMainWindow), static_cast<UINT>(id),
                           MF_BYCOMMAND | (grey ? MF_GRAYED : MF_ENABLED));
        }
    }
    std::vector<int> greyed;
};

class SkatMenuTest : public MenuDispatchTest {
  protected:
    void SetUp() override {
        MenuDispatchTest::SetUp();
        auto* pane = new LoggingSkatTablePane;
        pane->window = gWindowSlots[kTableSlot];
        pane->roomPanel = GetTablePane()->roomPanel;
        pane->controller = gSkatGame;
        delete gPaneSlots[kTableSlot];
        gPaneSlots[kTableSlot] = pane;
        skat_ = pane;
        gFourPlayerTableOpen = 0;
        gTableKind = GameKind::kSkat;
        ShowForwardingKindMenu();
        // The series windows' panes are the tournament's; here they only say they were made.
        for (int slot : kSeriesSlots)
            SetScorePaneMaker(slot, [slot](GameKind, HWND) -> ScoreSheetPane* {
                Note("series window " + std::to_string(slot));
                return nullptr;
            });
    }
    void TearDown() override {
        for (int slot : kSeriesSlots)
            SetScorePaneMaker(slot, nullptr);
        gFourPlayerTableOpen = 1;
        MenuDispatchTest::TearDown();
    }
    static constexpr int kSeriesSlots[] = {kPairingsSlot, kLeagueTableSlot, kTournamentSlot};
    LoggingSkatTablePane* skat_ = nullptr;
};

} // namespace

// Every item of the Skat table's Game and Windows menus reaches its own target through the main
// window; the series windows open, the server item does nothing.
TEST_F(SkatMenuTest, EachSkatMenuItemReachesItsOwnTarget) {
    std::map<int, Log> expected = {
        {kMenuSkatSuggestion, {"Suggest"}},
        {kMenuSkatSorting, {"ToggleSorting 1"}},
        {kMenuSuperSmallCards, {"ApplySettings"}},
        {kMenuSkatNewDeal, {"HandleCommand 201"}}, // as the table's Continue
        {kMenuSkatContra, {"AskContra"}},
        {kMenuSkatOldGameAgain, {"ReplayGame 1"}},
        {kMenuSkatRestMine, {}}, // the claim asks only in a game the human declares
        {kMenuSkatGiveUp, {"GiveUp 0 0 0"}},
        {kMenuSkatNextPairing,
         {"box Do you want to start a new pairing now? (No: the table waits for the others)"}},
        {kMenuSkatNextGameDay, {"box Do you really want to change the game day?"}},
        {kMenuSkatReception, {"LeaveTable"}},
        {kMenuSkatMealBreak, {"dialog 1600 other"}},
        {kMenuSkatPlayRating, {"dialog 1554 other"}},
        {kMenuSkatLastTrick, {}},
        {kMenuSkatCardsPlayed, {}},
        {kMenuSkatScore, {}},
        {kMenuSkatManualDeal, {"dialog 1611 manual deal"}},
        {kMenuSkatPairings, {"series window 6"}},
        {kMenuSkatLeagueTable, {"series window 7"}},
        {kMenuSkatTournament, {"series window 8"}},
        {kMenuSkatServer, {}},
        {kMenuSkatOpenCardsSeat1, {}},
        {kMenuSkatOpenCardsSeat2, {}},
    };
    std::vector<int> items;
    for (int popup : {2, 3}) {
        HMENU menu = GetSubMenu(gMainMenu, popup);
        for (int i = 0; i < GetMenuItemCount(menu); ++i)
            if (const UINT id = GetMenuItemID(menu, i); id != 0 && id != UINT(-1))
                items.push_back(static_cast<int>(id));
    }
    std::vector<int> wanted;
    for (const auto& entry : expected)
        wanted.push_back(entry.first);
    std::vector<int> sorted = items;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, wanted) << "every item has its target, every target its item";
    for (int id : items)
        EXPECT_EQ(Dispatch(id), expected[id]) << "command " << id;

    // The three series windows stand in their slots.
    for (int slot : kSeriesSlots)
        EXPECT_NE(gWindowSlots[slot], nullptr) << "slot " << slot;
}

// A command whose item the table greys does nothing, whether it comes from the menu or a
// shortcut; the state is the table's at the moment the command arrives, not the one the menu
// showed when last opened.
TEST_F(SkatMenuTest, AGreyedCommandDoesNothing) {
    skat_->greyed = {kMenuSkatSuggestion, kMenuSkatSorting, kMenuSkatContra, kMenuSkatPairings};
    for (int id : skat_->greyed)
        EXPECT_EQ(Dispatch(id), Log{}) << "command " << id;
    PostMessageA(gMainWindow, WM_COMMAND, kMenuSkatSuggestion, 0);
    gLog.clear();
    MSG message;
    while (PeekMessageA(&message, gMainWindow, WM_COMMAND, WM_COMMAND, PM_REMOVE))
        DispatchMessageA(&message);
    EXPECT_EQ(gLog, Log{}) << "a posted command";

    // Greyed when the menu was last opened, allowed now.
    skat_->greyed.clear();
    EXPECT_EQ(Dispatch(kMenuSkatSuggestion), Log{"Suggest"});
    EXPECT_EQ(Dispatch(kMenuSkatSorting), Log{"ToggleSorting 1"});
    EXPECT_EQ(Dispatch(kMenuSkatContra), Log{"AskContra"});
}
