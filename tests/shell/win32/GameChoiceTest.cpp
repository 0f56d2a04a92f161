// File > New... without a table: the player chooses Schafkopf, Doppelkopf or Skat, the last game
// offered first; the table of that game opens with its controller, its list of games in the
// document, its menu on the main window and the figures' seat layout of its kind. Cancel opens
// nothing.
#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "ResourceIds.h"
#include "document/win32/GameDocumentWin.h"
#include "games/doppelkopf/DoppelkopfDocumentController.h"
#include "games/schafkopf/SchafkopfDocumentController.h"
#include "games/skat/SkatDocumentController.h"
#include "media/FigureManager.h"
#include "media/win32/ExtensionManager.h"
#include "platform/win32/DialogItems.h"
#include "settings/Edition.h"
#include "shell/win32/DrivenDialogs.h"
#include "shell/win32/GameChoiceAnswer.h"
#include "shell/win32/RunningShell.h"
#include "shell/win32/TableProcedures.h"
#include "views/common/win32/SideWindows.h"
#include "views/doppelkopf/win32/DoppelkopfTableWin.h"
#include "views/schafkopf/win32/SchafkopfTableWin.h"
#include "views/skat/win32/SkatTableWin.h"

namespace {

void CloseTable() {
    gGameDirty = 0;
    SendMessageA(gMainWindow, WM_COMMAND, kMenuClose, 0);
    ASSERT_EQ(gWindowSlots[kTableSlot], nullptr);
}

void ChooseNew() {
    SendMessageA(gMainWindow, WM_COMMAND, kMenuNew, 0);
}

// Which menu the main window shows: the Doppelkopf table's (its preview items), the Skat
// table's (Sort Cards) or the program's (the Schafkopf announcements); exactly one of them.
enum class ShownMenu { kProgram, kDoppelkopf, kSkat };
ShownMenu ShownTableMenu() {
    HMENU menu = GetMenu(gMainWindow);
    auto holds = [menu](int id) {
        return GetMenuState(menu, id, MF_BYCOMMAND) != static_cast<UINT>(-1);
    };
    const bool doppelkopf = holds(kMenuDoppelkopfCommandFirst);
    const bool skat = holds(kMenuSkatSorting);
    const bool program = holds(kMenuSupra);
    EXPECT_EQ(int(doppelkopf) + int(skat) + int(program), 1);
    EXPECT_EQ(menu, gMainMenu) << "the menu state follows the menu shown";
    return doppelkopf ? ShownMenu::kDoppelkopf : skat ? ShownMenu::kSkat : ShownMenu::kProgram;
}

using GameChoiceTest = RunningShell;

} // namespace

TEST_F(GameChoiceTest, NewOpensTheTableOfTheChosenGame) {
    using enum GameKind;
    struct Case {
        INT_PTR answer;
        bool opens;
        GameKind kind;
    };
    const Case cases[] = {
        {kGameChoiceDoppelkopf, true, kDoppelkopf}, {IDCANCEL, false, kNone},
        {kGameChoiceSchafkopf, true, kSchafkopf},   {kGameChoiceSkat, true, kSkat},
        {kGameChoiceDoppelkopf, true, kDoppelkopf}, {kGameChoiceSkat, true, kSkat},
    };
    // The motive's entries differ between the two seat families here, so that the table shows
    // which family it took: a table selects its motive again when it opens.
    ExtensionManager& deck = DeckManager();
    const int motive = gSettings->body.motive - 1;
    deck.fourSeatMotives.sideLayout[motive] = 0;
    deck.threeSeatMotives.sideLayout[motive] = 1;
    const std::int16_t fourSexes[3] = {kFigureFemale, kFigureFemale, kFigureMale};
    const std::int16_t threeSexes[3] = {kFigureMale, kFigureEither, kFigureFemale};
    std::copy(fourSexes, fourSexes + 3, deck.fourSeatMotives.sexes[motive]);
    std::copy(threeSexes, threeSexes + 3, deck.threeSeatMotives.sexes[motive]);
    for (const Case& c : cases) {
        CloseTable();
        EXPECT_EQ(ShownTableMenu(), ShownMenu::kProgram) << "without a table, the program's menu";
        GameChoiceAnswer answer(c.answer);
        ChooseNew();
        ASSERT_EQ(answer.preselected.size(), 1u) << "answer " << c.answer;
        SCOPED_TRACE(testing::Message() << "answer " << c.answer);
        EXPECT_EQ(gWindowSlots[kTableSlot] != nullptr, c.opens);
        if (!c.opens)
            continue;
        EXPECT_EQ(gTableKind, c.kind);
        EXPECT_EQ(GetCurrentGameKind(), c.kind);
        EXPECT_EQ(GetGameKind(), kSchafkopf) << "the edition stays";
        const bool doppelkopf = c.kind == kDoppelkopf;
        const bool skat = c.kind == kSkat;
        EXPECT_EQ(dynamic_cast<DoppelkopfTableWin*>(GetTablePane()) != nullptr, doppelkopf);
        EXPECT_EQ(dynamic_cast<SkatTableWin*>(GetTablePane()) != nullptr, skat);
        EXPECT_EQ(dynamic_cast<SchafkopfTableWin*>(GetTablePane()) != nullptr,
                  c.kind == kSchafkopf);
        GameController* controller = gSchafkopfGame;
        Handle list = gSchafkopfGame->gameListHandle;
        if (doppelkopf) {
            controller = gDoppelkopfGame;
            list = gDoppelkopfGame->gameListHandle;
        } else if (skat) {
            controller = gSkatGame;
            list = gSkatGame->listHandle;
        }
        EXPECT_EQ(GetTablePane()->controller, controller);
        EXPECT_EQ(gGameDocument->recordHandle, list);
        EXPECT_EQ(gFourPlayerTableOpen, skat ? 0 : 1);
        EXPECT_EQ(gTableGameKind, static_cast<std::int16_t>(c.kind));
        EXPECT_EQ(deck.altTableLayout, skat ? 1 : 0) << "the motive's side layout";
        for (int seat = 1; seat <= 3; ++seat)
            EXPECT_EQ(deck.GetFigureGender(seat), (skat ? threeSexes : fourSexes)[seat - 1])
                << "seat " << seat;
        EXPECT_EQ(ShownTableMenu(), doppelkopf ? ShownMenu::kDoppelkopf
                                    : skat     ? ShownMenu::kSkat
                                               : ShownMenu::kProgram);
    }

    // The end of a list opens the next table of the same game without asking.
    GameChoiceAnswer none(IDCANCEL);
    ASSERT_TRUE(CloseWindows(true));
    NewGame(true, true);
    EXPECT_TRUE(none.preselected.empty());
    EXPECT_NE(dynamic_cast<SkatTableWin*>(GetTablePane()), nullptr);
    // With a table open New only brings it to the front.
    HWND table = gWindowSlots[kTableSlot];
    ChooseNew();
    EXPECT_TRUE(none.preselected.empty());
    EXPECT_EQ(gWindowSlots[kTableSlot], table);
}

// The dialog itself, driven: the game last played is checked, every game can be chosen, OK
// answers the checked game and Cancel nothing.
using GameChoiceDialogTest = DrivenDialogs;

TEST_F(GameChoiceDialogTest, TheLastGameIsCheckedAndEveryGameOffered) {
    struct Seen {
        bool checked[3];
        bool enabled[3];
    };
    std::vector<Seen> seen;
    const int items[3] = {kGameChoiceSchafkopf, kGameChoiceDoppelkopf, kGameChoiceSkat};
    auto look = [&](HWND dialog) {
        Seen s{};
        for (int i = 0; i < 3; ++i) {
            s.checked[i] = IsItemChecked(dialog, items[i]);
            s.enabled[i] = IsWindowEnabled(GetDlgItem(dialog, items[i])) != FALSE;
        }
        seen.push_back(s);
    };
    CloseTable();
    drivers[kGameChoiceDialog] = [&](HWND dialog) {
        look(dialog);
        Click(dialog, kGameChoiceDoppelkopf);
        Press(dialog, IDOK);
    };
    ChooseNew();
    ASSERT_NE(dynamic_cast<DoppelkopfTableWin*>(GetTablePane()), nullptr);

    CloseTable();
    drivers[kGameChoiceDialog] = [&](HWND dialog) {
        look(dialog);
        Click(dialog, kGameChoiceSchafkopf);
        Press(dialog, IDCANCEL);
    };
    ChooseNew();
    EXPECT_EQ(gWindowSlots[kTableSlot], nullptr) << "Cancel opens nothing";

    drivers[kGameChoiceDialog] = [&](HWND dialog) {
        look(dialog);
        Press(dialog, IDOK);
    };
    ChooseNew();
    EXPECT_NE(dynamic_cast<DoppelkopfTableWin*>(GetTablePane()), nullptr);

    ASSERT_EQ(seen.size(), 3u);
    EXPECT_TRUE(seen[0].checked[0] && !seen[0].checked[1] && !seen[0].checked[2])
        << "the first table's game, Schafkopf";
    for (const Seen& s : {seen[1], seen[2]})
        EXPECT_TRUE(!s.checked[0] && s.checked[1] && !s.checked[2]) << "the last game opened";
    for (const Seen& s : seen)
        EXPECT_TRUE(s.enabled[0] && s.enabled[1] && s.enabled[2]);
}

namespace {

// The Doppelkopf table opened as the player opens it.
void OpenDoppelkopfTable() {
    CloseTable();
    GameChoiceAnswer answer(kGameChoiceDoppelkopf);
    ChooseNew();
    ASSERT_NE(dynamic_cast<DoppelkopfTableWin*>(GetTablePane()), nullptr);
}

} // namespace

// The side windows open from the Doppelkopf table's menu and from its shortcuts.
TEST_F(GameChoiceTest, TheDoppelkopfTableOpensItsSideWindows) {
    OpenDoppelkopfTable();
    struct Case {
        int command;
        int slot;
    };
    for (const Case c : {Case{kMenuDoppelkopfLastTrick, kLastTrickSlot},
                         Case{kMenuDoppelkopfScore, kScoreSlot}, Case{kMenuOpenCardsSeat2, 5}}) {
        ASSERT_EQ(gWindowSlots[c.slot], nullptr) << "command " << c.command;
        SendMessageA(gMainWindow, WM_COMMAND, static_cast<WPARAM>(c.command), 0);
        EXPECT_TRUE(IsWindow(gWindowSlots[c.slot])) << "command " << c.command;
    }

    // Ctrl+4 as the message loop translates it, after the window closed.
    CloseGameWindow(gWindowSlots[kScoreSlot]);
    ASSERT_EQ(gWindowSlots[kScoreSlot], nullptr);
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    MSG key = {gMainWindow, WM_KEYDOWN, '4', 0, 0, {0, 0}};
    EXPECT_NE(TranslateAcceleratorA(gMainWindow, gAccelerators, &key), 0);
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
    EXPECT_TRUE(IsWindow(gWindowSlots[kScoreSlot]));
}

// The end of a list at the table opens the next table of the same game once the command is
// done; in the story the table stays.
TEST_F(GameChoiceTest, TheEndOfAListDealsTheSameGameAgain) {
    OpenDoppelkopfTable();
    // The table window tells the tables apart: a new pane may take the old one's memory.
    HWND first = gWindowSlots[kTableSlot];
    gStoryMode = 1;
    GetTablePane()->FinishScoreList();
    Pump();
    EXPECT_EQ(gWindowSlots[kTableSlot], first) << "in the story";

    gStoryMode = 0;
    gGameDirty = 0;
    ScriptAlertAnswers({kAnswerNo}); // the game left is not saved
    GetTablePane()->FinishScoreList();
    EXPECT_EQ(gWindowSlots[kTableSlot], first) << "not before the command is done";
    Pump();
    EXPECT_NE(gWindowSlots[kTableSlot], first);
    EXPECT_FALSE(IsWindow(first));
    EXPECT_NE(dynamic_cast<DoppelkopfTableWin*>(GetTablePane()), nullptr);
    EXPECT_EQ(gTableKind, GameKind::kDoppelkopf);
}

// The Skat table draws its own buttons and boxes (with their pictures, or plainly without): a
// disabled button as the table's cloth under it (the button is not there for the player), an
// enabled one and every box, disabled or not.
TEST_F(GameChoiceTest, TheSkatTableDrawsItsButtonsAndBoxesItself) {
    CloseTable();
    GameChoiceAnswer answer(kGameChoiceSkat);
    ChooseNew();
    ASSERT_NE(dynamic_cast<SkatTableWin*>(GetTablePane()), nullptr);
    HWND table = gWindowSlots[kTableSlot];
    constexpr int kSide = 60;
    BITMAPINFO info = {};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), kSide, -kSide, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    // The cloth is looked at only after each drawing: a picture selected into a context
    // cannot be drawn from another.
    HDC clothDc = CreateCompatibleDC(nullptr);
    HBITMAP clothPicture = GetTablePane()->ClothPicture();
    ASSERT_NE(clothPicture, nullptr);
    struct Case {
        int item;
        UINT state;
        bool drawn;
    };
    const Case cases[] = {
        {kSkatContinueItem, ODS_DISABLED, false},
        {kSkatTakeSkatItem, ODS_DISABLED, false},
        {kSkatContinueItem, 0, true},
        {kSkatTakeSkatItem, 0, true},
        {kSkatHandButtonItem, 0, true},
        {kSkatPutAwayItem, ODS_SELECTED, true},
        {kSkatHandBoxItem, ODS_DISABLED, true},
        {kSkatOuvertBoxItem, 0, true},
        {kSkatSchwarzBoxItem, ODS_SELECTED, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "item " << c.item << " state " << c.state);
        std::fill_n(static_cast<std::uint32_t*>(bits), kSide * kSide, 0x123456u);
        DRAWITEMSTRUCT item = {ODT_BUTTON, static_cast<UINT>(c.item), 0,  ODA_DRAWENTIRE,
                               c.state,    GetDlgItem(table, c.item), dc, {0, 0, kSide, kSide},
                               0};
        EXPECT_EQ(TableProcForKind(GameKind::kSkat)(table, WM_DRAWITEM, c.item,
                                                    reinterpret_cast<LPARAM>(&item)),
                  TRUE);
        GdiFlush();
        int changed = 0;
        for (int i = 0; i < kSide * kSide; ++i)
            changed += (static_cast<std::uint32_t*>(bits)[i] & 0xFFFFFF) != 0x123456u;
        EXPECT_GT(changed, 0);
        // The cloth where the button lies in the table window, pixel for pixel.
        POINT at = {0, 0};
        MapWindowPoints(GetDlgItem(table, c.item), table, &at, 1);
        HGDIOBJ clothBefore = SelectObject(clothDc, clothPicture);
        BITMAP clothSize = {};
        GetObject(clothPicture, sizeof clothSize, &clothSize);
        int cloth = 0, onCloth = 0;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                if (at.x + x >= clothSize.bmWidth || at.y + y >= clothSize.bmHeight)
                    continue; // below the cloth lies the window's own background
                ++onCloth;
                const COLORREF under = GetPixel(clothDc, at.x + x, at.y + y);
                const std::uint32_t drawn = static_cast<std::uint32_t*>(bits)[y * kSide + x];
                cloth += under == RGB((drawn >> 16) & 0xFF, (drawn >> 8) & 0xFF, drawn & 0xFF);
            }
        if (c.drawn)
            EXPECT_LT(cloth, onCloth / 2) << "the button's picture";
        else
            EXPECT_EQ(cloth, onCloth) << "the cloth under a disabled button";
        SelectObject(clothDc, clothBefore);
    }
    DeleteDC(clothDc);
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
}
