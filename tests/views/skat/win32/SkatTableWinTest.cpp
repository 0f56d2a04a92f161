// The Skat table window's own steps on a window of its own holding the bid list: the card drag
// (held, outlined, played where it is let go), the finished trick put away by a press, the bid
// list's entries and the next table after the end of a list outside the story.
#include <windows.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "games/skat/SkatBidValues.h"
#include "games/skat/SkatController.h"
#include "records/ProgramFlags.h"
#include "views/common/win32/TableServices.h"
#include "views/skat/win32/SkatTableWin.h"

namespace {

class TrickWinner : public SkatController {
  public:
    bool DidHumanWinTrick() override { return humanWon; }
    bool humanWon = false;
};

struct Placed {
    int x, y, place, commit;
    bool operator==(const Placed&) const = default;
};

// The pane's operations the later work builds, recorded: a press on the table holds card 3,
// as the table's click does for a card of the hand.
class SkatTableDouble : public SkatTableWin {
  public:
    void HandleClick(int x, int y, int) override { DragCard(x, y, 3); }
    void PlayCardAt(int x, int y, int place, int commit) override {
        placed.push_back({x, y, place, commit});
    }
    void HandleCommand(int id) override { commands.push_back(id); }
    std::vector<Placed> placed;
    std::vector<int> commands;
};

class SkatTableWinTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window_ = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 640, 480, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(window_, nullptr);
        list_ = CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | CBS_DROPDOWNLIST | WS_VSCROLL, 10, 10,
                                80, 200, window_, reinterpret_cast<HMENU>(kSkatBidList),
                                GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(list_, nullptr);
        table_.window = window_;
        table_.controller = &controller_;
        // Hand cards 60 wide and 90 high from x 100 on; the trick places above the hand.
        for (int i = 0; i < 10; ++i)
            SetRect(&table_.handRects[i], 100 + 30 * i, 300, 160 + 30 * i, 390);
        SetRect(&table_.trickRects[0], 150, 100, 210, 190);
        SetRect(&table_.trickRects[1], 230, 120, 290, 210);
        SetRect(&table_.trickRects[2], 310, 100, 370, 190);
        table_.phase = TablePhase::kPlay;
        savedServices_ = GetTableServices();
        savedStoryMode_ = gStoryMode;
    }
    void TearDown() override {
        SetTableServices(savedServices_);
        gStoryMode = savedStoryMode_;
        table_.window = nullptr;
        table_.controller = nullptr;
        DestroyWindow(window_);
    }
    void Mouse(int x, int y, unsigned message) { table_.HandleMouseEvent(x, y, 0, message); }

    HWND window_ = nullptr;
    HWND list_ = nullptr;
    TrickWinner controller_;
    SkatTableDouble table_;
    TableServices savedServices_;
    std::uint8_t savedStoryMode_ = 0;
};

// Card 3 (x 160 to 220, y 300 to 390) pressed at (170, 350): where it is let go decides
// whether it meets the trick places (x 150 to 370, y 100 to 210).
TEST_F(SkatTableWinTest, AHeldCardIsPlayedWhereItIsLetGo) {
    struct Case {
        const char* what;
        POINT release;
        int dropped;
    };
    const Case cases[] = {
        {"on the middle trick place", {250, 200}, 1},
        {"its top edge just inside the trick", {170, 259}, 1}, // card top 209
        {"its top edge just below the trick", {170, 260}, 0},  // card top 210
        {"back on the hand", {175, 350}, 0},
        {"left of every trick place", {40, 120}, 0}, // card x 30 to 90
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        table_.placed.clear();
        Mouse(170, 350, WM_LBUTTONDOWN);
        EXPECT_EQ(table_.dragging, 1);
        EXPECT_EQ(table_.dragCard, 3);
        EXPECT_TRUE(table_.placed.empty()) << "the press only holds the card";
        Mouse(200, 300, WM_MOUSEMOVE);
        EXPECT_EQ(table_.dragCurrent.x, 200);
        EXPECT_EQ(table_.dragCurrent.y, 300);
        Mouse(c.release.x, c.release.y, WM_LBUTTONUP);
        EXPECT_EQ(table_.dragging, 0);
        EXPECT_EQ(table_.placed, (std::vector<Placed>{{c.release.x, c.release.y, 3, c.dropped}}));
        // After the release the mouse is the table's click again, not the drag's.
        table_.placed.clear();
        Mouse(c.release.x, c.release.y, WM_MOUSEMOVE);
        EXPECT_TRUE(table_.placed.empty());
    }
}

TEST_F(SkatTableWinTest, OutsideThePlayAPressPlacesTheCardAtOnce) {
    for (TablePhase phase : {TablePhase::kBidding, TablePhase::kNoGame}) {
        table_.placed.clear();
        table_.phase = phase;
        Mouse(170, 350, WM_LBUTTONDOWN);
        EXPECT_EQ(table_.dragging, 0);
        EXPECT_EQ(table_.placed, (std::vector<Placed>{{170, 350, 3, 0}}));
    }
}

// A finished trick still lying on the table: a press puts it away first when the human won
// it, and is ignored when another seat did.
TEST_F(SkatTableWinTest, APressWithTheHumansTrickWaitingPutsItAwayFirst) {
    for (bool humanWon : {true, false}) {
        SCOPED_TRACE(humanWon ? "the human's trick" : "another seat's trick");
        table_.commands.clear();
        table_.dragging = 0;
        table_.putAway = 1;
        controller_.humanWon = humanWon;
        Mouse(170, 350, WM_LBUTTONDOWN);
        EXPECT_EQ(table_.commands, humanWon ? std::vector<int>{kSkatPutAway} : std::vector<int>{});
        EXPECT_EQ(table_.dragging, humanWon ? 1 : 0);
        if (humanWon)
            Mouse(170, 350, WM_LBUTTONUP);
    }
    table_.putAway = 0;
    table_.commands.clear();
    Mouse(170, 350, WM_LBUTTONDOWN);
    EXPECT_TRUE(table_.commands.empty()) << "no trick waiting: nothing to put away";
    EXPECT_EQ(table_.dragging, 1);
    Mouse(170, 350, WM_LBUTTONUP);
}

// The published bid ladder: 18, 20, 22, 23, 24, 27, 30, ... up to Grand Ouvert with every
// multiplier (four matadors, game, Hand, Schneider, announced, Schwarz, announced, Ouvert: 11)
// times the Grand Ouvert value in use.
TEST_F(SkatTableWinTest, TheBidListHoldsNoBidThenTheLadder) {
    const std::vector<std::string> start = {"***", "18", "20", "22", "23", "24", "27",
                                            "30",  "33", "35", "36", "40", "44", "45",
                                            "46",  "48", "50", "54", "55", "59", "60"};
    struct Case {
        int grandOuvert;
        std::string last;
    };
    for (const Case& c : {Case{24, "264"}, Case{30, "300"}, Case{36, "360"}}) {
        SCOPED_TRACE(c.grandOuvert);
        ASSERT_TRUE(LoadBidLadder(c.grandOuvert));
        SendMessageA(list_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("left over"));
        table_.FillBidList();
        const int count = static_cast<int>(SendMessageA(list_, CB_GETCOUNT, 0, 0));
        ASSERT_EQ(count, gBidValueCount) << "no bid stands for the ladder's first value";
        std::vector<std::string> entries;
        for (int i = 0; i < count; ++i) {
            char text[32] = {};
            SendMessageA(list_, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
            entries.emplace_back(text);
        }
        EXPECT_EQ(std::vector<std::string>(entries.begin(), entries.begin() + start.size()), start);
        EXPECT_EQ(entries.back(), c.last);
    }
}

// Outside the story the end of a list closes the table and opens the next, but only once the
// command that ended it has returned; a refused close opens nothing; in the story nothing.
TEST_F(SkatTableWinTest, TheEndOfAListOutsideTheStoryOpensTheNextTableAfterTheCommand) {
    struct Case {
        const char* what;
        std::uint8_t story;
        bool closes;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {"outside the story", 0, true, {"close all", "new game 1 1"}},
        {"the close refused", 0, false, {"close all"}},
        {"in the story", 1, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> log;
        std::vector<std::function<void()>> later;
        TableServices services;
        services.afterCommand = [&](std::function<void()> step) { later.push_back(step); };
        services.closeWindows = [&](bool all) {
            log.push_back(all ? "close all" : "close one");
            return c.closes;
        };
        services.newGame = [&](bool a, bool b) {
            log.push_back("new game " + std::to_string(a) + " " + std::to_string(b));
        };
        SetTableServices(services);
        gStoryMode = c.story;
        table_.FinishScoreList();
        EXPECT_TRUE(log.empty()) << "nothing while the command runs";
        for (auto& step : later)
            step();
        EXPECT_EQ(log, c.log);
    }
}

} // namespace
