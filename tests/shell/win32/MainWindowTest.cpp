// The main window's procedure and menu dispatch: commands sent as WM_COMMAND, forwarding to
// the Schafkopf table, the timer, and closing and quitting.
#include "shell/win32/MainWindow.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ResourceIds.h"
#include "settings/Environment.h"
#include "shell/Installation.h"
#include "shell/win32/RunningShell.h"
#include "story/win32/RoomPanel.h"
#include "views/common/win32/TablePane.h"

namespace {

// A room panel that records the commands that reach it.
class RecordingRoomPanel : public RoomPanel {
  public:
    // Notes the id and claims the command as handled, without running the real panel's reaction.
    int HandleRoomCommand(int id) override {
        commands.push_back(id);
        return 1;
    }
    std::vector<int> commands;
};

// A table pane that records what the table procedure hands it.
class RecordingTablePane : public TablePane {
  public:
    // The key arrives as a signed byte, so character codes above 127 are recorded as negative
    // numbers.
    void HandleKey(std::int8_t key) override { keys.push_back(key); }
    void SetPhase(TablePhase newPhase, int) override { phases.push_back(newPhase); }
    void HandleCommand(int id) override { commands.push_back(id); }
    void Idle(std::uint32_t, int) override { ++idles; }
    std::vector<int> keys;
    std::vector<TablePhase> phases;
    std::vector<int> commands;
    int idles = 0;
};

class MainWindowTest : public RunningShell {
  protected:
    void SetUp() override {
        RunningShell::SetUp();
        // Recording stand-ins in the table's slots (the slots own and delete them).
        delete gPaneSlots[kTableSlot];
        pane_ = new RecordingTablePane;
        pane_->window = gWindowSlots[kTableSlot];
        gPaneSlots[kTableSlot] = pane_;
        delete gPaneSlots[kRoomPanelSlot];
        panel_ = new RecordingRoomPanel;
        gPaneSlots[kRoomPanelSlot] = panel_;
        // The pane has its own pointer to the room panel, which must follow the slot because the
        // old panel has just been deleted.
        pane_->roomPanel = panel_;
    }
    RecordingTablePane* pane_ = nullptr;
    RecordingRoomPanel* panel_ = nullptr;
};

} // namespace

TEST_F(MainWindowTest, UnknownCommandsReachTheSchafkopfTable) {
    Command(kMenuSkatPlayRating); // the Skat table's, unknown here
    Command(kMenuNewDeal); // as the table's New Deal button, which checks the series' end
    // The unknown id arrives at the room panel unchanged, while New Deal is turned into the
    // button's id and goes to the pane. Comparing whole vectors also shows that neither command
    // reaches both.
    EXPECT_EQ(panel_->commands, std::vector<int>{kMenuSkatPlayRating});
    EXPECT_EQ(pane_->commands, std::vector<int>{kNewDealButton});
}

TEST_F(MainWindowTest, KeysAreForwardedToTheTablePane) {
    SendMessageA(gMainWindow, WM_KEYDOWN, VK_LEFT, 0);
    SendMessageA(gMainWindow, WM_KEYDOWN, VK_DOWN, 0);
    SendMessageA(gMainWindow, WM_CHAR, 0xE4, 0);
    // The arrows become the codes 28 and 31. The character 0xE4 is 228, which as a signed byte is
    // 228 - 256 = -28.
    EXPECT_EQ(pane_->keys, (std::vector<int>{28, 31, -28}));
}

TEST_F(MainWindowTest, PanicMinimisesTheMainWindow) {
    Command(kMenuPanic);
    EXPECT_TRUE(IsIconic(gMainWindow));
    EXPECT_TRUE(IsWindow(gMainWindow));
}

TEST_F(MainWindowTest, TheTimerGivesTheTablePaneItsTick) {
    SendMessageA(gMainWindow, WM_TIMER, kMainTimer, 0);
    EXPECT_EQ(pane_->idles, 1);
    // Once quitting has begun, a tick must no longer reach the pane, so the count stays at 1.
    gQuitting = 1;
    SendMessageA(gMainWindow, WM_TIMER, kMainTimer, 0);
    EXPECT_EQ(pane_->idles, 1);
    gQuitting = 0;
}

TEST_F(MainWindowTest, PagesOpenThroughTheShell) {
    std::vector<std::string> opened;
    SetShellOpener([&](void*, const char* file) -> std::intptr_t {
        opened.push_back(file);
        // Like ShellExecute, where a result above 32 means success.
        return 42;
    });
    Command(kMenuOrder);
    Command(kMenuHomepage);
    Command(kMenuReadRules);
    // Reset before the assertions: a failing ASSERT leaves the test, and the opener holds a
    // reference to the local vector.
    SetShellOpener({});
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_NE(opened[0].find("/en/order"), std::string::npos);
    EXPECT_EQ(opened[2], "Book.htm");
}

TEST_F(MainWindowTest, QuitWritesThePreferencesAndEndsTheLoop) {
    // The handle is kept because quitting clears the slot, and IsWindow needs the old value.
    HWND table = gWindowSlots[kTableSlot];
    Command(kMenuQuit);
    EXPECT_FALSE(IsWindow(table));
    EXPECT_EQ(gWindowSlots[kTableSlot], nullptr);
    EXPECT_EQ(gPaneSlots[kRoomPanelSlot], nullptr);
    EXPECT_EQ(gMainWindow, nullptr);
    EXPECT_EQ(PreferencesSize(), 5556);
    EXPECT_TRUE(Pump());
}

TEST_F(MainWindowTest, ClosingTheWindowIsAQuit) {
    // Closing by the window's own message must have the same effects as the menu's Quit: the
    // window is gone and the preferences are written.
    SendMessageA(gMainWindow, WM_CLOSE, 0, 0);
    EXPECT_EQ(gMainWindow, nullptr);
    EXPECT_EQ(PreferencesSize(), 5556);
}

TEST_F(MainWindowTest, AQuitRequestIsCarriedOutAtTheNextMessage) {
    RequestQuit();
    // WM_NULL asks for nothing itself, so the window can only have gone because of the earlier
    // request.
    SendMessageA(gMainWindow, WM_NULL, 0, 0);
    EXPECT_EQ(gMainWindow, nullptr);
    EXPECT_EQ(gQuitting, 1);
    EXPECT_TRUE(Pump());
}
