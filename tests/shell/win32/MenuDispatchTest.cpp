// Every command of the menu through DispatchMenuCommand: what each one reaches (a dialog
// template with its procedure, a box, a page, the table pane, the room panel or a beep), as
// the test seams see it. A table, so that two swapped ids or a wrong argument show.
#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ResourceIds.h"
#include "document/win32/GameDocumentWin.h"
#include "platform/Alerts.h"
#include "platform/win32/ModalDialog.h"
#include "settings/Environment.h"
#include "settings/OptionRecords.h"
#include "settings/Settings.h"
#include "shell/Installation.h"
#include "shell/win32/MainWindow.h"
#include "shell/win32/ManualDealDialog.h"
#include "shell/win32/PreferenceDialogs.h"
#include "shell/win32/RunningShell.h"
#include "shell/win32/SmallDialogs.h"
#include "shell/win32/TableProcedures.h"
#include "views/common/win32/RoomPanel.h"
#include "views/common/win32/TablePane.h"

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
        {kMenuConnect, {"box Network play is not available in this version."}},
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
        {kMenuNewDeal, {"SetPhase 1 0"}},
        {kMenuOldGameAgain, {"ReplayGame 1"}},
        {kMenuGiveUp, {"GiveUp 0 0 0"}},
        {kMenuNextPairing, {"beep"}},
        {kMenuNextGameDay, {"beep"}},
        {kMenuReception, {"LeaveTable"}},
        {kMenuContra, {"Announce 0"}},
        {kMenuRe, {"Announce 1"}},
        {kMenuSupra, {"Announce 8"}},
        {kMenuResupra, {"Announce 9"}},
        {kMenuGameDayResults, {"beep"}},
        {kMenuLeagueTable, {"beep"}},
        {kMenuTournament, {"beep"}},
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
        {kDoppelkopf, kMenuDoppelkopfNewDeal, 0, {"SetPhase 1 0"}},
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
        {kDoppelkopf, kMenuNextPairing, 0, {"beep"}},
        {kDoppelkopf, kMenuManualDeal, 0, {"dialog 1611 manual deal"}},
        {kDoppelkopf, kMenuGameDayResults, 0, {"room 1408"}},
        {kSkat, 201, 0, {"HandleCommand 201"}},
        {kSkat, 203, 0, {"HandleCommand 203"}},
        {kSkat, 215, 0, {"HandleCommand 215"}},
        {kSkat, 204, 0, {}},
        {kSkat, 211, CBN_SELENDOK, {"HandleCommand 211"}},
        {kSkat, 207, 0, {}},
        {kSkat, kMenuSkatSuggestion, 0, {"Suggest"}},
        {kSkat, kMenuSkatNewDeal, 0, {"SetPhase 1 0"}},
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
