// The small dialogs of play, opened from their callers in the running shell and driven
// through their controls; and the two questions of the Skat table.
#include "shell/win32/SmallDialogs.h"

#include <gtest/gtest.h>

#include <string>

#include "ResourceIds.h"
#include "media/win32/SoundManager.h"
#include "platform/win32/WindowSlots.h"
#include "settings/Environment.h"
#include "support/AcceptingTransport.h"
#include "shell/Installation.h"
#include "shell/win32/DrivenDialogs.h"
#include "shell/win32/PreferenceDialogs.h"
#include "tournament/SeatActions.h"
#include "tournament/TournamentDirector.h"

namespace {

// Checks the small dialogs by what they leave behind: bytes in the preference file, event sounds,
// table commands, parent windows and return values. A test puts a function into the drivers under
// a dialog's id, calls the code that opens that dialog, and the driver works the controls while it
// is open. The fixture's observers fill two lists, which tests with several rounds clear before
// each round. Drivers hold references to the test's locals, so they may run only while that test
// does.
class SmallDialogsTest : public DrivenDialogs {
  protected:
    // The observers go in after the base set-up, so nothing that happens during it gets into the
    // lists.
    void SetUp() override {
        DrivenDialogs::SetUp();
        SetEventSoundObserver([this](int event, int) { events.push_back(event); });
        SetTableCommandObserver([this](int subKind, int value) {
            commands.push_back({subKind, value});
        });
    }
    // The observers capture this fixture and must be gone before it is. The story mode and the
    // shell opener are reset too, because tests here change them and a later test would inherit
    // the change.
    void TearDown() override {
        SetEventSoundObserver({});
        SetTableCommandObserver({});
        SetShellOpener({});
        gStoryMode = 0;
        DrivenDialogs::TearDown();
    }
    std::vector<int> events;
    std::vector<std::pair<int, int>> commands;
    // Outside a director's series the questions' answers go to the network's host.
    AcceptingTransport transport;
};

} // namespace

// ---- Suit names --------------------------------------------------------------------------

TEST_F(SmallDialogsTest, SuitNamesKeepAndStoreTheChoiceWithoutManualChoice) {
    bool buttonsDisabled = false;
    drivers[kSuitNamesDialog] = [&](HWND dialog) {
        // Ticked and then cleared, so the buttons must end up disabled even after the box has been
        // on.
        CheckItem(dialog, kSuitNamesManual, true);
        Press(dialog, kSuitNamesManual); // the box as clicked on
        CheckItem(dialog, kSuitNamesManual, false);
        Press(dialog, kSuitNamesManual);
        buttonsDisabled =
            !IsItemEnabled(dialog, kSuitNamesDiamonds) && !IsItemEnabled(dialog, kSuitNamesEichel);
        // The buttons are disabled by now, yet the choice set on them must still be stored by OK.
        for (int item : {kSuitNamesDiamonds, kSuitNamesHearts, kSuitNamesSpades, kSuitNamesClubs})
            CheckItem(dialog, item, false);
        for (int item : {kSuitNamesSchellen, kSuitNamesRot, kSuitNamesLaub, kSuitNamesEichel})
            CheckItem(dialog, item, true);
        Press(dialog, IDOK);
    };
    Command(kMenuSuitNames);
    EXPECT_TRUE(buttonsDisabled);
    EXPECT_EQ(gDialogAccepted, 1);
    const Bytes file = ReadFile();
    const int expected[] = {0, 2, 3, 4, 3}; // manual flag, Schellen, Herz, Gras, Eichel
    // Five 16-bit values lie one after another: i = 4 reads bytes 1852 and 1853, which is why the
    // range below ends at 1853.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(I16(file, 1844 + 2 * i), expected[i]) << i;
    ExpectChangesOnlyIn({{1844, 1853}});
}

TEST_F(SmallDialogsTest, SuitNamesCancelKeepsEveryChoiceAndOutOfRangeShowsTheFirst) {
    std::int16_t* choice = gSettings->body.suitNameChoice;
    choice[0] = 1;
    choice[2] = 9; // no such Herz name
    // The invalid 9 is written before the comparison copy is read, so it belongs to the expected
    // state: the dialog may show the first name for it, but Cancel must not correct the stored
    // value.
    WritePreferences();
    before = ReadFile();
    bool firstShown = false;
    drivers[kSuitNamesDialog] = [&](HWND dialog) {
        firstShown = IsItemChecked(dialog, kSuitNamesHearts) &&
                     !IsItemChecked(dialog, kSuitNamesCoeur) &&
                     !IsItemChecked(dialog, kSuitNamesRot);
        CheckItem(dialog, kSuitNamesDiamonds, false);
        CheckItem(dialog, kSuitNamesSchellen, true);
        Press(dialog, IDCANCEL);
    };
    Command(kMenuSuitNames);
    EXPECT_TRUE(firstShown);
    EXPECT_EQ(gDialogAccepted, 0);
    // Written once more, so that a choice Cancel had wrongly left in memory would show up in the
    // file.
    WritePreferences();
    EXPECT_TRUE(ChangedOffsets().empty());
}

// ---- "The End ..." -----------------------------------------------------------------------

TEST_F(SmallDialogsTest, TheEndCutsItsTextsAndPlaysTheEventOfItsKind) {
    const std::string longName(80, 'x');
    std::vector<std::string> shown;
    drivers[kTheEndDialog] = [&](HWND dialog) {
        // The three places have consecutive item ids. Four rounds of three texts give the 12
        // entries checked below, and entries 0 to 2 come from the first round.
        for (int item = kTheEndFirstPlace; item < kTheEndFirstPlace + 3; ++item)
            shown.push_back(Text(dialog, item));
        Press(dialog, IDOK);
    };
    struct Case {
        int kind;
        int event;
    };
    // Kinds 0 and 2 share one event. Comparing with a list of one element also fails when a second
    // sound is played.
    for (const Case& c : {Case{8, 1508}, Case{1, 1505}, Case{0, 1513}, Case{2, 1513}}) {
        events.clear();
        ShowTheEnd(longName.c_str(), "Bert", "Carl", c.kind);
        EXPECT_EQ(events, std::vector<int>{c.event}) << c.kind;
    }
    ASSERT_EQ(shown.size(), 12u);
    EXPECT_EQ(shown[0], std::string(63, 'x'));
    EXPECT_EQ(shown[1], "Bert");
    EXPECT_EQ(parents.back(), gWindowSlots[kTableSlot]);
}

TEST_F(SmallDialogsTest, TheEndWithoutATableUsesTheMainWindow) {
    drivers[kTheEndDialog] = [&](HWND dialog) { Press(dialog, IDOK); };
    HWND table = gWindowSlots[kTableSlot];
    gWindowSlots[kTableSlot] = nullptr;
    ShowTheEnd("Anna", "Bert", "Carl", 1);
    // Put back before the first assertion: a failing ASSERT leaves the test at once, and the
    // tear-down would then find the slot empty.
    gWindowSlots[kTableSlot] = table;
    ASSERT_FALSE(parents.empty());
    EXPECT_EQ(parents.back(), gMainWindow);
}

// ---- Notes and intro ---------------------------------------------------------------------

TEST_F(SmallDialogsTest, NotesStayHiddenAfterOkWithTheBoxTicked) {
    // The order matters: the unticked round must leave the notes showing for the second round,
    // while after the ticked one they stay away and the call returns false.
    for (bool tick : {false, true}) {
        drivers[kStartupNotesDialog] = [tick](HWND dialog) {
            CheckItem(dialog, kNotesHideNextTime, tick);
            Press(dialog, IDOK);
        };
        presented.clear();
        EXPECT_TRUE(ShowStartupNotes());
        EXPECT_EQ(presented, std::vector<int>{kStartupNotesDialog});
        WritePreferences();
        EXPECT_EQ(I16(ReadFile(), 1840), tick ? 1 : 0);
    }
    presented.clear();
    EXPECT_FALSE(ShowStartupNotes());
    EXPECT_TRUE(presented.empty());
    ExpectChangesOnlyIn({{1840, 1841}});
}

TEST_F(SmallDialogsTest, IntroEndsOnTimerClickOrCommandAndStopsTheSounds) {
    struct Case {
        UINT message;
        WPARAM wParam;
    };
    const Case ends[] = {{WM_TIMER, 1},          {WM_LBUTTONDOWN, 0},
                         {WM_RBUTTONDOWN, 0},    {WM_COMMAND, IDOK},
                         {WM_COMMAND, IDCANCEL}, {WM_COMMAND, kIntroPictureItem}};
    for (const Case& end : ends) {
        bool stayedOnOtherTimer = false;
        drivers[kIntroDialog] = [&](HWND dialog) {
            // A timer with another id must not end the intro; only then is the message under test
            // sent.
            SendMessageA(dialog, WM_TIMER, 7, 0);
            stayedOnOtherTimer = StaysOpen(dialog);
            SendMessageA(dialog, end.message, end.wParam, 0);
            // If the message did not close the intro, it is ended here, so that the test goes on
            // instead of waiting in the modal dialog.
            if (StaysOpen(dialog))
                EndDialog(dialog, -5);
        };
        events.clear();
        const std::uint32_t stops = StopSoundsCount();
        ShowIntro();
        EXPECT_TRUE(stayedOnOtherTimer);
        EXPECT_EQ(events, std::vector<int>{1500});
        // The count is compared with the one taken before this round, so each intro must stop the
        // sounds exactly once.
        EXPECT_EQ(StopSoundsCount(), stops + 1);
    }
}

// ---- Styles comparison -------------------------------------------------------------------

TEST_F(SmallDialogsTest, StylesComparisonOpensPagesAndRetriesTheManual) {
    std::vector<std::string> opened;
    SetShellOpener([&](void*, const char* file) -> std::intptr_t {
        opened.push_back(file);
        // The file is added before the size is tested, so the second call is the one that fails.
        // As with ShellExecute, 2 means file not found and a value above 32 means success.
        return opened.size() == 2 ? 2 : 42; // the local manual page is not found
    });
    bool endedByEscape = false;
    drivers[kStylesComparisonDialog] = [&](HWND dialog) {
        Press(dialog, kStylesActualComparison);
        Press(dialog, kStylesComparisonInBook);
        Press(dialog, IDCANCEL); // Esc
        endedByEscape = !StaysOpen(dialog);
    };
    ComparePlayingStyles();
    EXPECT_TRUE(endedByEscape);
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_NE(opened[0].find("vergleicheng.html"), std::string::npos);
    EXPECT_EQ(opened[1], "contente\\vergleicheng.html");
    // The failed second page is tried again below the manual directory, so two presses lead to
    // three calls.
    EXPECT_EQ(opened[2], "manual\\contente\\vergleicheng.html");
}

// ---- The questions of the Skat table -----------------------------------------------------

TEST_F(SmallDialogsTest, NextPairingAsksOutsideTheStoryAndSendsTheAnswer) {
    struct Case {
        bool story;
        int answer;
        std::vector<std::pair<int, int>> sent;
        size_t boxes;
    };
    // In the story the scripted No is never asked for: no box appears and 1 is sent all the same.
    // Outside it Yes sends 1 and No sends 0, while Cancel sends nothing.
    const Case cases[] = {
        {true, kAnswerNo, {{3, 1}}, 0},
        {false, kAnswerYes, {{3, 1}}, 1},
        {false, kAnswerNo, {{3, 0}}, 1},
        {false, kAnswerCancel, {}, 1},
    };
    for (const Case& c : cases) {
        gStoryMode = c.story ? 1 : 0;
        commands.clear();
        ResetAlertRecorder();
        ScriptAlertAnswers({c.answer});
        StartNextPairing();
        EXPECT_EQ(commands, c.sent) << c.story << " " << c.answer;
        EXPECT_EQ(RecordedAlerts().size(), c.boxes);
    }
}

TEST_F(SmallDialogsTest, GameDayChangesOnlyAfterOk) {
    // Cancel comes first and the list is cleared each round, so the check after the loop sees only
    // what OK sent.
    for (int answer : {kAnswerCancel, kAnswerOk}) {
        commands.clear();
        ResetAlertRecorder();
        ScriptAlertAnswers({answer});
        ChangeGameDay();
        ASSERT_EQ(RecordedAlerts().size(), 1u);
        EXPECT_EQ(RecordedAlerts()[0].text, "Do you really want to change the game day?");
        EXPECT_EQ(commands.size(), answer == kAnswerOk ? 1u : 0u);
    }
    EXPECT_EQ(commands, (std::vector<std::pair<int, int>>{{4, 0}}));
}

// The league table (slot 7) and the tournament window (slot 8) show the new day as a whole
// once it has changed, not only where a box lay over them.
TEST_F(SmallDialogsTest, GameDayChangeRedrawsTheSeriesWindowsWhole) {
    for (int answer : {kAnswerCancel, kAnswerOk}) {
        HWND windows[2] = {};
        for (int i = 0; i < 2; ++i) {
            // The window has to be visible, since Windows keeps no update region for a hidden one.
            windows[i] = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 10, 40, 100, 80,
                                         gMainWindow, nullptr, GetModuleHandleA(nullptr), nullptr);
            ASSERT_NE(windows[i], nullptr);
            gWindowSlots[7 + i] = windows[i];
            UpdateWindow(windows[i]);
            // Empties the update region, so that whatever is found in it later comes from the
            // change of day.
            ValidateRect(windows[i], nullptr);
        }
        ScriptAlertAnswers({answer});
        ChangeGameDay();
        for (int i = 0; i < 2; ++i) {
            RECT update{};
            EXPECT_EQ(GetUpdateRect(windows[i], &update, FALSE) != FALSE, answer == kAnswerOk)
                << "slot " << 7 + i << " answer " << answer;
            // The slot is cleared before its window is destroyed, so it never holds a dead handle.
            gWindowSlots[7 + i] = nullptr;
            DestroyWindow(windows[i]);
        }
    }
}
