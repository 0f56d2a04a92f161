/*
 * Works real Windows controls through TableButtons and checks two things after a step: the state
 * of the control and which callback heard of it. Each test gets its own window and empty logs. The
 * TableButtons object is built anew for every action, so whatever carries over from one step to
 * the next lives in the controls.
 */
#include <windows.h>
#include <gtest/gtest.h>

#include <vector>

#include "views/fourseat/win32/TableButtons.h"

namespace {

constexpr int kButton = 500;
constexpr int kCheck = 501;
constexpr int kList = 502;

// A shown window with a button, a check box and a list of three rows, off the screen; the
// table's commands are recorded.
class TableButtonsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The parent must be visible too, since Windows counts a child as visible only when all
        // its parents are. STATIC is a system class and needs no registration.
        window_ = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, -2000, -2000, 300, 200,
                                  nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(window_, nullptr);
        Child("BUTTON", BS_PUSHBUTTON, kButton);
        // A plain BS_CHECKBOX does not flip its own mark when clicked, unlike the automatic style.
        Child("BUTTON", BS_CHECKBOX, kCheck);
        Child("COMBOBOX", CBS_DROPDOWNLIST, kList);
        for (const char* row : {"a", "b", "c"})
            SendDlgItemMessageA(window_, kList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row));
    }
    // Destroys the three child controls along with the window.
    void TearDown() override { DestroyWindow(window_); }
    void Child(const char* type, DWORD style, int id) {
        // For a child window the menu argument carries the control's id, by which GetDlgItem finds
        // it.
        CreateWindowExA(0, type, "", WS_CHILD | WS_VISIBLE | style, 0, 0, 60, 80, window_,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                        GetModuleHandleA(nullptr), nullptr);
    }
    TableButtons Buttons() {
        return TableButtons(
            window_, [this](int item) { pressed_.push_back(item); },
            [this](int item) { changed_.push_back(item); });
    }
    int Row() { return static_cast<int>(SendDlgItemMessageA(window_, kList, CB_GETCURSEL, 0, 0)); }
    HWND window_ = nullptr;
    std::vector<int> pressed_, changed_;
};

TEST_F(TableButtonsTest, OnlyAShownEnabledButtonIsPressed) {
    EXPECT_TRUE(Buttons().Press(kButton));
    EnableWindow(GetDlgItem(window_, kButton), FALSE);
    EXPECT_FALSE(Buttons().Press(kButton));
    // Enabled again before it is hidden, so that the next refusal can come only from the hiding.
    EnableWindow(GetDlgItem(window_, kButton), TRUE);
    ShowWindow(GetDlgItem(window_, kButton), SW_HIDE);
    EXPECT_FALSE(Buttons().Press(kButton));
    EXPECT_FALSE(Buttons().Press(999)); // no such item
    EXPECT_EQ(pressed_, std::vector<int>{kButton});
    EXPECT_TRUE(changed_.empty());
}

TEST_F(TableButtonsTest, ToggleFlipsTheCheckAndTellsTheChange) {
    EXPECT_TRUE(Buttons().Toggle(kCheck));
    EXPECT_EQ(IsDlgButtonChecked(window_, kCheck), BST_CHECKED);
    EXPECT_TRUE(Buttons().Toggle(kCheck));
    EXPECT_EQ(IsDlgButtonChecked(window_, kCheck), BST_UNCHECKED);
    EXPECT_EQ(changed_, (std::vector<int>{kCheck, kCheck}));
    EXPECT_TRUE(pressed_.empty());
}

// Down the list from no row starts at the first; both ends hold.
TEST_F(TableButtonsTest, TheListStepsOneRowAndStopsAtItsEnds) {
    ASSERT_EQ(Row(), -1);
    // True moves to the higher row index: from row 0, up gives row 1.
    const bool up = true, down = false;
    const struct {
        bool way;
        int row;
    } steps[] = {{up, 0}, {up, 1}, {up, 2}, {up, 2}, {down, 1}, {down, 0}, {down, 0}};
    for (const auto& step : steps) {
        EXPECT_TRUE(Buttons().StepList(kList, step.way));
        EXPECT_EQ(Row(), step.row);
    }
    // All seven steps are reported, even the two at the ends that leave the row where it was.
    EXPECT_EQ(changed_.size(), std::size(steps));
    // Index -1 clears the selection. From there down also lands on row 0, just as up did in the
    // first step.
    SendDlgItemMessageA(window_, kList, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    EXPECT_TRUE(Buttons().StepList(kList, down));
    EXPECT_EQ(Row(), 0);
}

} // namespace
