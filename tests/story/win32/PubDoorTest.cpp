// The pub's doors at the story's own table, as the program opens it: the room panel's buttons
// and the table's keys reach the real Entry dialog, the cemetery and the restaurant.
#include <windows.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ResourceIds.h"
#include "platform/Ticks.h"
#include "records/OptionRecordLayouts.h"
#include "settings/OptionRecords.h"
#include "shell/win32/DrivenDialogs.h"
#include "story/Nourishment.h"
#include "story/win32/EntryDialog.h"
#include "shell/win32/WindowManager.h"
#include "story/win32/RoomPanel.h"
#include "views/common/win32/TablePane.h"

namespace {

std::vector<int> sClips;

class PubDoorTest : public DrivenDialogs {
  protected:
    PubDoorTest() { startStoryMode_ = 2; }
    void SetUp() override {
        DrivenDialogs::SetUp();
        sClips.clear();
        SetEntryMoviePlayer([](HWND, int type) {
            sClips.push_back(type);
            return true;
        });
        // The throw-out's pauses pass at once; the fake clock goes on from the real one, which
        // the program read while it started.
        now_ = SystemMilliseconds();
        SetMillisecondClock([this] { return now_ += 500; });
        gCashBookingListener = [](std::int64_t, CashCause) { ++sBookings; };
        sBookings = 0;
    }
    void TearDown() override {
        gCashBookingListener = nullptr;
        SetEntryMoviePlayer(nullptr);
        SetMillisecondClock({});
        DrivenDialogs::TearDown();
    }
    static bool ControlEnabled(int id) {
        HWND control = GetDlgItem(gWindowSlots[kTableSlot], id);
        return control && IsWindowEnabled(control);
    }

    std::uint32_t now_ = 0;
    static inline int sBookings = 0;
};

} // namespace

// Record B plays series of 8 games, so room 3 asks a stake to win of at least 90: a capital of
// 50 is refused twice and thrown out the third time. The cemetery of the thrown out follows,
// the table leaves the story and the foyer takes no more commands; no money moved.
TEST_F(PubDoorTest, ThrownOutAtTheDoorTheStoryEndsInTheCemetery) {
    ASSERT_EQ(GetTablePane()->phase, TablePhase::kRoom);
    SchafkopfOptionsRecord()->seriesEnd = 8;
    SchafkopfOptionsRecord()->seriesGameCount = 8;
    gSettings->body.cashDimes = 500;
    gSettings->body.cashCents = 0;
    CemeteryDeaths(gSettings->body) = 2;
    drivers[kEntryDialog] = [](HWND dialog) {
        for (int press = 0; press < 3; ++press)
            Press(dialog, IDOK);
    };
    drivers[kCemeteryDialog] = [](HWND dialog) { Press(dialog, IDOK); };
    Command(kFirstRoomButton + 2);
    EXPECT_EQ(presented, (std::vector<int>{kEntryDialog, kCemeteryDialog}));
    EXPECT_EQ(sClips, (std::vector<int>{49, 49, 48}));
    EXPECT_EQ(GetTablePane()->phase, TablePhase::kLeaving);
    for (int id : {257, 258, 259, 260, 261, 262, 263, 264, kReturnFlightButton, kMealBreakButton,
                   kGamesCombo, kRulesButton})
        EXPECT_FALSE(ControlEnabled(id)) << "control " << id;
    EXPECT_EQ(CemeteryDeaths(gSettings->body), 0) << "a throw-out takes two deaths off";
    EXPECT_EQ(gSettings->body.cashDimes, 500);
    EXPECT_EQ(sBookings, 0);
}

// Ctrl+B gives the meal break's command to the table, which opens the restaurant whenever the
// menu offers the meal break: in the foyer of the story.
TEST_F(PubDoorTest, CtrlBOpensTheRestaurantWhereTheMenuOffersIt) {
    Command(kMenuSkatMealBreak);
    EXPECT_EQ(presented, (std::vector<int>{kRestaurantDialog}));
    EnableMenuItem(GetMenu(gMainWindow), kMenuMealBreak, MF_BYCOMMAND | MF_GRAYED);
    Command(kMenuSkatMealBreak);
    EXPECT_EQ(presented, (std::vector<int>{kRestaurantDialog}));
}
