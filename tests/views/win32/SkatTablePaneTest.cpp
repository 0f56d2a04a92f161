// The Skat table's phases and controls: the dialog's controls, the check boxes' linkage, the
// game list by bid and hand, the declaration read back, the skat marks, the declaration's
// refusals and the end of a list of games.
#include "views/win32/SkatTestTable.h"

namespace skat_table {
namespace {

// The dialog holds every control of the table, each of its kind, all hidden until a phase
// shows them; the buttons and boxes are drawn by the table window.
TEST_F(SkatTableTest, DialogHoldsTheControlsHiddenAndOfTheirKinds) {
    HWND fresh = CreateDialogParamA(gAppInstance, MAKEINTRESOURCEA(kSkatTableTemplate),
                                    gMainWindow, SkatTestTableProc, 0);
    ASSERT_NE(fresh, nullptr);
    for (int id = 201; id <= 215; ++id) {
        HWND item = GetDlgItem(fresh, id);
        ASSERT_NE(item, nullptr) << id;
        EXPECT_FALSE(GetWindowLongA(item, GWL_STYLE) & WS_VISIBLE) << id;
        char kind[32] = {};
        GetClassNameA(item, kind, sizeof kind);
        const LONG style = GetWindowLongA(item, GWL_STYLE);
        if (id == kSkatBidList || id == kSkatGameList) {
            EXPECT_STREQ(kind, "ComboBox") << id;
            EXPECT_EQ(style & 3, CBS_DROPDOWNLIST) << id;
        } else {
            EXPECT_STREQ(kind, "Button") << id;
            EXPECT_EQ(style & BS_TYPEMASK, BS_OWNERDRAW) << id;
        }
    }
    for (int id : {254, 255, 256, 257, 258, 259, 260, 261, 262, 263, 264, 265, 266, 267, 271}) {
        ASSERT_NE(GetDlgItem(fresh, id), nullptr) << id;
        EXPECT_FALSE(GetWindowLongA(GetDlgItem(fresh, id), GWL_STYLE) & WS_VISIBLE) << id;
    }
    DestroyWindow(fresh);
}

} // namespace
} // namespace skat_table
