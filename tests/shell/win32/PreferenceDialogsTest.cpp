// The preference dialogs, opened from the menu of the running shell and driven through
// their controls; the preference file tells what each stored.
#include "shell/win32/PreferenceDialogs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ResourceIds.h"
#include "media/win32/ExtensionManager.h"
#include "media/win32/SoundManager.h"
#include "platform/StringLists.h"
#include "platform/win32/Pictures.h"
#include "platform/win32/Resources.h"
#include "settings/Environment.h"
#include "settings/OptionRecords.h"
#include "shell/win32/DialogSupport.h"
#include "shell/win32/DrivenDialogs.h"
#include "story/win32/RoomPanel.h"
#include "views/common/win32/SideWindows.h"
#include "views/fourseat/win32/FourPlayerTablePane.h"

namespace {

// Each test opens one preference dialog through its menu command and checks what the dialog did to
// the preference file and the live records. The function that works the controls is put into
// drivers under the dialog's id before Command is called; it gets the dialog's window, sets or
// reads its controls and ends it. What it notes in the test's locals is checked once Command has
// returned. ExpectChangesOnlyIn then limits which bytes of the file may differ, and
// ChangedInMemory covers the dialogs that should change nothing.
class PreferenceDialogsTest : public DrivenDialogs {
  protected:
    void TearDown() override {
        // Globals outlive a test. The test of the default keys, for one, ends with
        // gLanguageEnglish at 0, so both values are set back before the next test starts.
        gLanguageEnglish = 1;
        gCurrentRoom = 1;
        DrivenDialogs::TearDown();
    }
    // The file after the in-memory state is written: the test of "nothing changed".
    std::vector<int> ChangedInMemory() {
        // Writing first brings out a change that a cancelled dialog left in the live records only;
        // the file alone would still look untouched.
        WritePreferences();
        return ChangedOffsets();
    }
};

void Set(HWND dialog, int item, bool on) {
    CheckItem(dialog, item, on);
}

// Pixels of an owner-drawn button against the picture it should show.
bool ButtonShowsPicture(HWND dialog, int item, int pictureId) {
    // The pixels are read back from the button's own device context, so the dialog has to be
    // visible: GetPixel gives CLR_INVALID outside the clipping region.
    ShowWindow(dialog, SW_SHOWNORMAL);
    UpdateWindow(dialog);
    HWND button = GetDlgItem(dialog, item);
    // RDW_UPDATENOW has the button painted before the call returns, so the comparison below does
    // not read pixels from before the drawing.
    RedrawWindow(button, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    HDC screen = GetDC(button);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP picture = LoadBitmapResource(screen, pictureId, true);
    if (!picture)
        return false;
    HGDIOBJ old = SelectObject(memory, picture);
    RECT bounds;
    RECT client;
    GetPictureBounds(picture, &bounds);
    GetClientRect(button, &client);
    int compared = 0;
    int differing = 0;
    // Every second pixel in both directions is compared, within the area that picture and button
    // share. A shared area of 40 by 40 gives 20 * 20 = 400 comparisons.
    for (int y = 0; y < bounds.bottom && y < client.bottom; y += 2) {
        for (int x = 0; x < bounds.right && x < client.right; x += 2) {
            ++compared;
            if (GetPixel(screen, x, y) != GetPixel(memory, x, y))
                ++differing;
        }
    }
    // The picture has to leave the memory context before it is released, since GDI does not delete
    // a bitmap that is still selected into one.
    SelectObject(memory, old);
    ReleaseResource(picture, kPictureResource);
    DeleteDC(memory);
    ReleaseDC(button, screen);
    // Without the lower limit a button of no size would pass with nothing compared. A shared area
    // of 20 by 20 gives exactly 100 comparisons and still fails; 22 by 20 gives 110 and can pass.
    return compared > 100 && differing == 0;
}

} // namespace

TEST_F(PreferenceDialogsTest, AboutShowsItsPictureAndChangesNothing) {
    bool shown = false;
    // The driver may capture locals by reference because it runs inside Command, while they still
    // exist.
    drivers[kAboutDialog] = [&](HWND dialog) {
        shown = ButtonShowsPicture(dialog, kAboutPictureItem, 100);
        Press(dialog, IDOK);
    };
    Command(kMenuAbout);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(ChangedInMemory().empty());
}

// ---- Screen View -------------------------------------------------------------------------

TEST_F(PreferenceDialogsTest, ScreenViewStoresEveryControl) {
    gSettings->body.storyMode = 2; // so that "play only at table" has something to change
    drivers[kScreenViewDialog] = [](HWND dialog) {
        // The choices not wanted are cleared before the wanted ones are set, so that no group is
        // left with two of its choices checked.
        for (int item :
             {kViewMiddleTable, kViewLargeTable, kViewWithStory, kViewSuitsRight, kViewDiamondsLeft,
              kViewSingleClick, kViewCardSorting, kViewIndividualStats, kViewNoCardsPlaying})
            Set(dialog, item, false);
        for (int item : {kViewSmallTable, kViewReduceTaskbar, kViewNoShuffle, kViewTableOnly,
                         kViewOwnCardsFullSize, kViewSuperSmallCards, kViewClubsSpadesOrder,
                         kViewSuitsLeft, kViewDiamondsRight, kViewPutAway, kViewDoubleClick})
            Set(dialog, item, true);
        Set(dialog, kViewAnimation, false);
        Type(dialog, kViewCurrency, "Euro");
        Choose(dialog, kViewCardSet, 0);
        Choose(dialog, kViewMotive, 3);
        Type(dialog, kViewCardDelay, "25");
        Type(dialog, kViewPutAwayDelay, "33");
        Press(dialog, IDOK);
    };
    Command(kMenuView);
    const Bytes file = ReadFile();
    // Plain offsets count from the start of the file, where the settings lie; offsets with b count
    // from the start of record B.
    const int b = kRecordB;
    EXPECT_EQ(I16(file, 1554), 1); // small
    EXPECT_EQ(I16(file, 1630), 1);
    EXPECT_EQ(I16(file, 1632), 1);
    EXPECT_EQ(I16(file, 1634), 1);
    EXPECT_EQ(I16(file, 1636), 1);
    EXPECT_EQ(I16(file, 1642), 0);
    EXPECT_EQ(I16(file, 1696), 0);
    EXPECT_EQ(I16(file, 1698), 0);
    EXPECT_EQ(I16(file, 1702), 0);
    EXPECT_EQ(I16(file, 1706), 25);
    EXPECT_EQ(I16(file, 1708), 1);
    EXPECT_EQ(I16(file, 1710), 33);
    EXPECT_EQ(I32(file, 1712), 1);
    EXPECT_EQ(I16(file, 1784), 0);
    // Only the two lowest bits are compared; the other bits of this value are left out of the
    // check.
    EXPECT_EQ(I16(file, 1802) & 3, 1);
    EXPECT_EQ(I16(file, 1828), 1);
    EXPECT_EQ(I16(file, 1830), 1);
    EXPECT_EQ(I16(file, 1842), 4);
    EXPECT_STREQ(reinterpret_cast<const char*>(&file[b + 102]), "Euro");
    // Both ends of a range belong to it, so {1554, 1555} is one 16-bit value. The currency name
    // may change over its whole field of 256 bytes, b + 102 to b + 357, and not just in the bytes
    // that hold "Euro". A new control that stores something needs its bytes added here.
    ExpectChangesOnlyIn({{1554, 1555},
                         {1630, 1637},
                         {1642, 1643},
                         {1696, 1699},
                         {1702, 1703},
                         {1706, 1715},
                         {1784, 1785},
                         {1802, 1803},
                         {1828, 1831},
                         {1842, 1843},
                         {b + 102, b + 357}});
    EXPECT_EQ(gStoryMode, 0) << "the open table keeps the mode it was built in";
}

namespace {

// The table closed without saving and a new one opened, as File > Close and File > New do.
void OpenTheNextTable() {
    // The mark is cleared before the close, so that the game on the table does not count as
    // unsaved.
    gGameDirty = 0;
    ASSERT_TRUE(CloseWindows(true));
    NewGame(true, true);
    ASSERT_NE(GetTablePane(), nullptr);
}

class PreferenceDialogsStoryTest : public PreferenceDialogsTest {
  protected:
    // Set in the constructor because gtest runs it before SetUp; the value is then there before
    // the shell of the test is set up, and the test finds gStoryMode at 1 from its first line.
    PreferenceDialogsStoryTest() { startStoryMode_ = 2; }
};

// The View dialog's story choice, OK'd.
Driver ChooseStory(bool withStory) {
    // withStory is captured by value, since the returned function runs long after this call has
    // ended.
    return [withStory](HWND dialog) {
        CheckItem(dialog, kViewTableOnly, !withStory);
        CheckItem(dialog, kViewWithStory, withStory);
        SendMessageA(dialog, WM_COMMAND, IDOK, 0);
    };
}

} // namespace

// The story chosen at a plain table is stored at once but played from the next table on.
TEST_F(PreferenceDialogsTest, ScreenViewWithStoryStartsWithTheNextTableWindow) {
    ASSERT_EQ(gStoryMode, 0);
    drivers[kScreenViewDialog] = ChooseStory(true);
    Command(kMenuView);
    // The file and the running table count differently: the stored choice is 1 for table only and
    // 2 for with story, while gStoryMode is 0 and 1 for the same two.
    EXPECT_EQ(I16(ReadFile(), 1828), 2);
    EXPECT_EQ(gStoryMode, 0);
    EXPECT_EQ(GetTablePane()->phase, TablePhase::kNoGame) << "still at the plain table";

    OpenTheNextTable();
    EXPECT_EQ(gStoryMode, 1);
    EXPECT_EQ(GetTablePane()->phase, TablePhase::kRoom) << "the new table stands in the pub";
}

// Switched off in the middle of a game in the pub: the deal goes on as a story table (its money
// is booked where a room was entered); the next table window has no story.
TEST_F(PreferenceDialogsStoryTest, ScreenViewTableOnlyMidGameKeepsTheStoryUntilTheNextTable) {
    ASSERT_EQ(gStoryMode, 1);
    auto* table = static_cast<FourPlayerTablePane*>(GetTablePane());
    ASSERT_EQ(table->phase, TablePhase::kRoom);
    table->SetPhase(TablePhase::kDeal, 0); // dealt in the practice room
    ASSERT_EQ(table->phase, TablePhase::kDeal);
    drivers[kScreenViewDialog] = ChooseStory(false);
    Command(kMenuView);
    EXPECT_EQ(I16(ReadFile(), 1828), 1);
    EXPECT_EQ(gStoryMode, 1);
    EXPECT_TRUE(IsPubStoryTable(table));
    EXPECT_EQ(table->phase, TablePhase::kDeal);

    OpenTheNextTable();
    EXPECT_EQ(gStoryMode, 0);
    // The pane is asked for again because table belonged to the window that has just been closed.
    EXPECT_FALSE(IsPubStoryTable(GetTablePane()));
    EXPECT_EQ(GetTablePane()->phase, TablePhase::kNoGame) << "the new table waits for a deal";
}

// Three cases type a delay that must be refused: one that is no number, one too large and one
// negative. The fourth has no text and only cancels. In all four the other controls are changed as
// well, so a dialog that stores part of its contents before it checks the delays is caught.
TEST_F(PreferenceDialogsTest, ScreenViewCancelAndRefusedDelaysChangeNothing) {
    struct Case {
        int item;
        const char* text;
    };
    for (const Case& bad : {Case{kViewCardDelay, "1a"}, Case{kViewPutAwayDelay, "1000"},
                            Case{kViewCardDelay, "-1"}, Case{0, nullptr}}) {
        // Starts as true because the case without text never presses OK and so never sets it.
        bool stayed = true;
        drivers[kScreenViewDialog] = [&](HWND dialog) {
            Set(dialog, kViewMiddleTable, false);
            Set(dialog, kViewLargeTable, false);
            Set(dialog, kViewSmallTable, true);
            Type(dialog, kViewCurrency, "Taler");
            Set(dialog, kViewReduceTaskbar, true);
            if (bad.text) {
                Type(dialog, bad.item, bad.text);
                Press(dialog, IDOK);
                stayed = StaysOpen(dialog);
                Press(dialog, kViewApply); // Apply refuses too
            }
            Press(dialog, IDCANCEL);
        };
        // Clearing the recorder in each pass makes the count below that of one case.
        ResetAlertRecorder();
        Command(kMenuView);
        EXPECT_TRUE(stayed) << bad.item;
        // A refused delay gives two alerts, one for OK and one for Apply; the plain Cancel gives
        // none.
        EXPECT_EQ(RecordedAlerts().size(), bad.text ? 2u : 0u) << bad.item;
        if (bad.text && !RecordedAlerts().empty()) {
            // The alert has to quote what was typed, for example "1a", so that the player sees
            // which entry was refused.
            EXPECT_NE(RecordedAlerts()[0].text.find(bad.text), std::string::npos)
                << RecordedAlerts()[0].text;
        }
        EXPECT_TRUE(ChangedInMemory().empty()) << bad.item;
    }
}

TEST_F(PreferenceDialogsTest, ScreenViewApplyStoresAndStaysOpen) {
    bool stayed = false;
    drivers[kScreenViewDialog] = [&](HWND dialog) {
        Type(dialog, kViewCardDelay, "7");
        Type(dialog, kViewPutAwayDelay, "44");
        Press(dialog, kViewApply);
        stayed = StaysOpen(dialog);
        // The dialog is ended with Cancel on purpose: what Apply has stored must not be taken back
        // by it.
        Press(dialog, IDCANCEL);
    };
    Command(kMenuView);
    EXPECT_TRUE(stayed);
    const Bytes file = ReadFile();
    EXPECT_EQ(I16(file, 1706), 7);
    EXPECT_EQ(I16(file, 1710), 44);
}

// Whether upper is drawn over lower (both top-level windows).
bool Above(HWND upper, HWND lower) {
    // GW_HWNDNEXT steps to the next window further down in the drawing order, so lower is found
    // only if it lies beneath upper. The walk starts after upper itself, so a window does not
    // count as above itself.
    for (HWND window = GetWindow(upper, GW_HWNDNEXT); window;
         window = GetWindow(window, GW_HWNDNEXT))
        if (window == lower)
            return true;
    return false;
}

// Apply resizes and redraws the table under the dialog: the dialog stays in front of the
// table, with the keys, and the table, the menu bar and a side window take no input until
// the dialog ends; then all of them do again. It looks at the active window, which the windows of
// other test programs can take: it runs apart with the "RealInput" cases.
TEST_F(PreferenceDialogsTest,
       ScreenViewApplyKeepsTheDialogInFrontOfATableThatTakesNoInput_RealInput) {
    HWND table = gWindowSlots[kTableSlot];
    ASSERT_TRUE(table && IsWindowVisible(table));
    OpenLastTrickWindow();
    HWND side = gWindowSlots[kLastTrickSlot];
    ASSERT_TRUE(side && IsWindowVisible(side));
    // The size that is not in use is picked, so that Apply has a real change to make to the table.
    const int otherSize =
        gSettings->body.cardSize == kCardSizeLarge ? kViewMiddleTable : kViewLargeTable;
    struct Seen {
        HWND dialog, owner, active;
        bool table, main, side, above;
    } seen = {};
    drivers[kScreenViewDialog] = [&](HWND dialog) {
        Click(dialog, otherSize);
        Press(dialog, kViewApply);
        // All of this is noted while the dialog is still open; after it ends the windows take
        // input again and the answers would be different. The checks follow after Command.
        seen = {dialog,
                GetWindow(dialog, GW_OWNER),
                GetActiveWindow(),
                IsWindowEnabled(table) != FALSE,
                IsWindowEnabled(gMainWindow) != FALSE,
                IsWindowEnabled(side) != FALSE,
                Above(dialog, table)};
        Press(dialog, IDCANCEL);
    };
    Command(kMenuView);
    // seen starts out zeroed, so a null dialog here means that the driver never got as far as
    // filling it.
    ASSERT_NE(seen.dialog, nullptr);
    EXPECT_EQ(seen.owner, table);
    EXPECT_EQ(seen.active, seen.dialog);
    EXPECT_TRUE(seen.above);
    EXPECT_FALSE(seen.table);
    EXPECT_FALSE(seen.main);
    EXPECT_FALSE(seen.side);
    EXPECT_TRUE(IsWindowEnabled(table));
    EXPECT_TRUE(IsWindowEnabled(gMainWindow));
    EXPECT_TRUE(IsWindowEnabled(side));
}

// ---- Keyboard ----------------------------------------------------------------------------

TEST_F(PreferenceDialogsTest, KeyboardStoresTheKeysInRecordOrder) {
    // Key i of the record is shown in the i-th of these fields.
    const int items[17] = {// card selection
                           kKeysCardSelection1, kKeysCardSelection2, kKeysCardSelection3,
                           kKeysCardSelection4,
                           // bidding and play
                           kKeysIPlay, kKeysGood, kKeysYes, kKeysNo, kKeysNewCards, kKeysContinue,
                           // arrows
                           kKeysDiamonds, kKeysHearts, kKeysSpades, kKeysClubs,
                           // the game choice
                           kKeysReady, kKeysSoloTypeBack, kKeysSoloTypeForward};
    drivers[kKeyboardDialog] = [&](HWND dialog) {
        for (int i = 0; i < 17; ++i) {
            // Each field gets a letter of its own, 'a' for i = 0 up to 'p' for i = 15, so that two
            // swapped fields show up in the stored order. The last field, i = 16, is left empty.
            const char key[2] = {static_cast<char>('a' + i), '\0'};
            Type(dialog, items[i], i == 16 ? "" : key); // an empty field stores 0
        }
        Press(dialog, IDOK);
    };
    Command(kMenuKeyboard);
    const Bytes file = ReadFile();
    // Reading as a string works because the empty last key is stored as 0: the 16 letters fill
    // kRecordB + 2 to kRecordB + 17, and the 0 at kRecordB + 18 ends them.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&file[kRecordB + 2])), "abcdefghijklmnop");
    for (int offset = kRecordB + 18; offset < kRecordB + 22; ++offset)
        EXPECT_EQ(file[offset], 0) << offset;
    // The four card selection keys are stored a second time, in the settings at the front of the
    // file.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&file[1540]), 4), "abcd");
    ExpectChangesOnlyIn({{1540, 1543}, {kRecordB + 2, kRecordB + 21}});
}

TEST_F(PreferenceDialogsTest, KeyboardDefaultGivesTheKeysOfAFreshStart) {
    struct Case {
        std::uint8_t english;
        const char* keys;
    };
    for (const Case& language : {Case{1, "4682yrynrcdhscn-+"}, Case{0, "4682sgjnfwkhprn-+"}}) {
        gLanguageEnglish = language.english;
        // Filled with a letter that is in neither set, so that a key the Default button passes
        // over is noticed.
        std::memset(SchafkopfOptionsRecord()->keys, 'z', kOptionKeysSize);
        drivers[kKeyboardDialog] = [](HWND dialog) {
            Press(dialog, kKeysDefault);
            Press(dialog, IDOK);
        };
        Command(kMenuKeyboard);
        const Bytes file = ReadFile();
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&file[kRecordB + 2])), language.keys);
        // The 17 keys end at kRecordB + 18; the three bytes after them must be zero, which also
        // ends the string read above.
        EXPECT_EQ(std::memcmp(&file[kRecordB + 19], "\0\0\0", 3), 0);
    }
}

TEST_F(PreferenceDialogsTest, KeyboardRefusesTwoCharacters) {
    bool stayed = false;
    drivers[kKeyboardDialog] = [&](HWND dialog) {
        // A valid entry goes in before the bad one; it must not be stored either when the dialog
        // refuses.
        Type(dialog, kKeysCardSelection1, "x");
        Type(dialog, kKeysHearts, "ab");
        Press(dialog, IDOK);
        stayed = StaysOpen(dialog);
        Press(dialog, IDCANCEL);
    };
    Command(kMenuKeyboard);
    EXPECT_TRUE(stayed);
    ASSERT_EQ(RecordedAlerts().size(), 1u);
    EXPECT_EQ(RecordedAlerts()[0].text, "You may enter only 1 character.");
    EXPECT_TRUE(ChangedInMemory().empty());
}

// ---- Sound -------------------------------------------------------------------------------

TEST_F(PreferenceDialogsTest, SoundStoresSwitchAndClasses) {
    // Class i is in kSoundGreeting + i; kSoundReservation is record B's "Reservation, Pass".
    drivers[kSoundDialog] = [](HWND dialog) {
        Set(dialog, kSoundOn, true);
        // Odd ids go on and even ids off, so neighbouring classes differ and a value stored one
        // place too far is noticed.
        for (int item = kSoundGreeting; item <= kSoundGameLost; ++item)
            Set(dialog, item, item % 2 == 1);
        Press(dialog, IDOK);
    };
    Command(kMenuSound);
    const Bytes file = ReadFile();
    const int b = kRecordB;
    EXPECT_EQ(I32(file, 1656), 1);
    for (int i = 0; i < 9; ++i) {
        // Class i is the 16-bit value at 1660 + 2 * i, so class 3 is at 1666. Class 1 is passed
        // over because its box belongs to record B, at b + 100.
        if (i != 1) {
            EXPECT_EQ(I16(file, 1660 + 2 * i), (kSoundGreeting + i) % 2) << "class " << i;
        }
    }
    EXPECT_EQ(I16(file, 1662), I16(before, 1662)) << "the second class is record B's";
    EXPECT_EQ(I16(file, b + 100), 1);
    EXPECT_EQ(I16(file, b + 96), 1);
    EXPECT_EQ(I16(file, b + 0), 1);
    ExpectChangesOnlyIn(
        {{1656, 1659}, {1660, 1677}, {b, b + 1}, {b + 96, b + 97}, {b + 100, b + 101}});
}

// The "Reservation, Pass" box is record B's switch: it shows that switch, not the settings'
// second class, and stores it either way into record B, in memory and in the file.
TEST_F(PreferenceDialogsTest, SoundsReservationBoxShowsAndStoresRecordBsSwitch) {
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "switch on" : "switch off");
        SchafkopfOptionsRecord()->reservationSounds = on ? 1 : 0;
        // The settings' second class is given the opposite of record B's switch, so a dialog that
        // reads the wrong one shows the wrong state. With on true, record B starts at 1 and the
        // class at 0; the box must show checked, and unchecking it must bring record B to 0 while
        // the class stays 0.
        gSettings->body.soundClasses[1] = on ? 0 : 1;
        // Starts as the wrong answer, so the test fails if the driver never runs.
        bool shown = !on;
        drivers[kSoundDialog] = [&](HWND dialog) {
            shown = IsItemChecked(dialog, kSoundReservation);
            Set(dialog, kSoundReservation, !on);
            Press(dialog, IDOK);
        };
        Command(kMenuSound);
        EXPECT_EQ(shown, on);
        EXPECT_EQ(SchafkopfOptionsRecord()->reservationSounds, on ? 0 : 1);
        EXPECT_EQ(I16(ReadFile(), kRecordB + 100), on ? 0 : 1);
        EXPECT_EQ(gSettings->body.soundClasses[1], on ? 0 : 1) << "the settings' class stays";
    }
}

TEST_F(PreferenceDialogsTest, SoundSamplesPlayWithSoundOnForTheMoment) {
    // Sound is off beforehand, so a sample can be seen with the switch at 1 only if the dialog
    // turns it on for the moment.
    gSettings->body.soundOn = 0;
    std::vector<std::pair<int, int>> played; // event, sound switch while it played
    SetEventSoundObserver([&](int event, int seat) {
        EXPECT_EQ(seat, -1);
        played.push_back({event, gSettings->body.soundOn});
    });
    bool shown = false;
    drivers[kSoundDialog] = [&](HWND dialog) {
        shown = ButtonShowsPicture(dialog, kSoundGreetingSample, 101);
        for (int button = kSoundGreetingSample; button <= kSoundGameLostSample; ++button)
            Press(dialog, button);
        Press(dialog, IDCANCEL);
    };
    Command(kMenuSound);
    // The observer refers to played, a local of this test, and is taken away before that ends.
    SetEventSoundObserver({});
    // This is the order of the buttons, not of the event numbers: 1509 belongs to the third
    // button, and 1505 comes before 1504.
    const std::vector<std::pair<int, int>> expected = {{1500, 1}, {1501, 1}, {1509, 1},
                                                       {1503, 1}, {1505, 1}, {1504, 1}};
    EXPECT_EQ(played, expected);
    EXPECT_EQ(gSettings->body.soundOn, 0);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(ChangedInMemory().empty());
}

// The samples reach the player: each button's sound is played with sound on for the moment,
// from the sound library beside the test programs.
TEST_F(PreferenceDialogsTest, SoundSamplesReachThePlayback) {
    char folder[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, folder, MAX_PATH);
    // The path is cut behind its last backslash, which stays: "C:\t\a.exe" becomes "C:\t\", and
    // the folder's name can be appended directly.
    if (char* slash = std::strrchr(folder, '\\'))
        slash[1] = '\0';
    CopyPath(gDataPath, kPathSize, (std::string(folder) + "soundfixture\\").c_str());
    gSettings->body.soundOn = 0;
    auto* player = new SoundPlayer;
    player->Init(gSettings);
    gSoundManager = player;
    std::vector<int> played;
    // The sink may be handed entries of other kinds too; only those that start a sound are
    // counted.
    SetSoundSink([&played](const SoundSinkEntry& entry) {
        if (entry.kind == SoundSinkEntry::kPlay)
            played.push_back(entry.event);
        return true;
    });
    drivers[kSoundDialog] = [&](HWND dialog) {
        for (int button = kSoundGreetingSample; button <= kSoundGameLostSample; ++button)
            Press(dialog, button);
        Press(dialog, IDCANCEL);
    };
    Command(kMenuSound);
    // The sink goes first because it refers to played. The global pointer is cleared before the
    // player is deleted, so that it never points to a deleted object.
    SetSoundSink(nullptr);
    gSoundManager = nullptr;
    delete player;
    gDataPath[0] = '\0';
    EXPECT_EQ(played, (std::vector<int>{1500, 1501, 1509, 1503, 1505, 1504}));
    EXPECT_EQ(gSettings->body.soundOn, 0);
    EXPECT_EQ(gEventSoundDepth, 0);
    EXPECT_EQ(gSoundWaitDepth, 0);
}

// ---- Templates and pictures --------------------------------------------------------------

INT_PTR CALLBACK QuietProc(HWND, UINT message, WPARAM, LPARAM) {
    // Stands in for the real dialog procedures, so that only the template is tested. Nonzero for
    // WM_INITDIALOG lets the system set the keyboard focus; zero for the rest leaves those
    // messages to its default handling.
    return message == WM_INITDIALOG;
}

// A procedure reaches its controls by number, and a number that the template lacks gives
// GetDlgItem nothing to find. The lists here have to follow when a procedure starts to use another
// control.
TEST_F(PreferenceDialogsTest, EveryControlOfTheProceduresIsInItsTemplate) {
    struct Template {
        int id;
        std::vector<int> items;
    };
    // Both ends are included: range(200, 218) gives 19 ids.
    auto range = [](int first, int last) {
        std::vector<int> items;
        for (int id = first; id <= last; ++id)
            items.push_back(id);
        return items;
    };
    auto join = [](std::vector<int> a, const std::vector<int>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // Ids 1 and 2 are IDOK and IDCANCEL. The nested calls just add up: 1505 has 3 single ids, 6
    // from 141 to 146 and 9 from 202 to 210, 18 in all.
    const Template templates[] = {
        {1500, {1, 2, 100}},
        {1501, {1,   2,   208, 211, 215, 216, 217, 219, 220, 224, 225, 226, 227, 228, 231, 234,
                250, 251, 252, 256, 257, 258, 259, 260, 261, 262, 270, 300, 301, 302, 305, 306}},
        {1502, join({1, 2}, range(200, 218))},
        {1503,
         join({1, 2, 104, 105, 106, 107, 109, 114, 116, 117, 120, 121, 140, 206}, range(223, 235))},
        {1504, join({1, 2}, range(200, 236))},
        {1505, join({1, 2, 100}, join(range(141, 146), range(202, 210)))},
        {1506, join({1, 2}, range(200, 216))},
        {1006, {200}},
        {1007, {1, 200, 201}},
        {1011, join({1, 2}, join(range(200, 212), range(221, 228)))},
        {1012, {1, 200, 201, 202, 203, 204}},
        {1557, {1, 200, 201, 202, 203}},
    };
    for (const Template& t : templates) {
        // A modeless dialog is made, because this call returns at once and needs nobody to end the
        // dialog.
        HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(t.id),
                                         gMainWindow, QuietProc, 0);
        ASSERT_NE(dialog, nullptr) << t.id;
        for (int item : t.items)
            EXPECT_NE(GetDlgItem(dialog, item), nullptr) << t.id << " item " << item;
        DestroyWindow(dialog);
    }
}

TEST_F(PreferenceDialogsTest, EveryPictureOfTheDialogsLoads) {
    HDC dc = GetDC(gMainWindow);
    for (int id : {100, 101, 3006, 3026, 3027, 3030, 3014, 3042, 3043, 3044, 3045, 3046, 3047, 3048,
                   3049, 11419, 1450, 1451, 1452}) {
        HBITMAP picture = LoadBitmapResource(dc, id, true);
        // EXPECT and not ASSERT, so that one run names each picture that is missing.
        EXPECT_NE(picture, nullptr) << id;
        if (picture)
            ReleaseResource(picture, kPictureResource);
    }
    ReleaseDC(gMainWindow, dc);
}

// A picture the resources lack loads as none, and its button is left as it was: nothing drawn.
TEST_F(PreferenceDialogsTest, AMissingPictureLeavesItsButtonEmpty) {
    HBITMAP picture = nullptr;
    LoadDialogPicture(gMainWindow, &picture, 9999);
    EXPECT_EQ(picture, nullptr);
    HDC screen = GetDC(gMainWindow);
    HDC memory = CreateCompatibleDC(screen);
    // Made to match the screen and not the memory context: a new memory context holds a monochrome
    // bitmap of one pixel, and a bitmap matching that would have no gray.
    HBITMAP canvas = CreateCompatibleBitmap(screen, 16, 16);
    HGDIOBJ old = SelectObject(memory, canvas);
    RECT area = {0, 0, 16, 16};
    // Gray shows a stray fill in black as well as one in white.
    FillRect(memory, &area, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    // The color is read back instead of written as a constant, because the display's color depth
    // may change it slightly.
    const COLORREF gray = GetPixel(memory, 5, 5);
    // The request a button would send its dialog is filled in by hand, so the drawing goes to the
    // canvas and needs no real button.
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_BUTTON;
    item.CtlID = 100;
    item.itemAction = ODA_DRAWENTIRE;
    item.hDC = memory;
    item.rcItem = area;
    DrawDialogPicture(&item, picture);
    int differing = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            differing += GetPixel(memory, x, y) != gray;
    EXPECT_EQ(differing, 0);
    ReleaseDialogPicture(&picture);
    // The canvas has to be out of the memory context before it is deleted, and the context goes
    // after it.
    SelectObject(memory, old);
    DeleteObject(canvas);
    DeleteDC(memory);
    ReleaseDC(gMainWindow, screen);
}
