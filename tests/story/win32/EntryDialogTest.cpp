// The Entry dialog on the running shell, driven as a player would: its template and pictures,
// the host's refusals and the throw-out, entering after a change of the stake mode, the rooms'
// forced boxes, and the wager's refusals, lowering and decimal comma.
#include "story/win32/EntryDialog.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ResourceIds.h"
#include "platform/Ticks.h"
#include "platform/win32/Resources.h"
#include "records/OptionRecordLayouts.h"
#include "settings/OptionRecords.h"
#include "shell/win32/DrivenDialogs.h"
#include "story/EntryRules.h"
#include "story/win32/PubDialogs.h"
#include "story/win32/RoomPanel.h"
#include "support/ProgramFolder.h"
#include "views/win32/FourTableFixture.h"

namespace {

// A table whose game and stake mode the test chooses.
class TableDouble : public TablePane {
  public:
    GameKind GetGameCode() override { return kind; }
    bool IsOpenSeries() override { return perPoint; }
    int GetRoom() override { return 1; }
    GameKind kind = GameKind::kSchafkopf;
    bool perPoint = false;
};

std::vector<int> sClips;       // the host's clips in the order they played
TableDouble* sTable = nullptr; // the Rules dialog of the test turns it to stakes per point

class EntryDialogTest : public DrivenDialogs {
  protected:
    void SetUp() override {
        DrivenDialogs::SetUp();
        sClips.clear();
        SetEntryMoviePlayer([](HWND, int type) {
            sClips.push_back(type);
            return true;
        });
        table_.InitTable(&controller_, gSettings, gWindowSlots[kTableSlot], nullptr);
        sTable = &table_;
        SetRulesDialogOpener([](HWND, int) { sTable->perPoint = true; });
        gSettings->body.seriesEnd = 1;
        SchafkopfOptionsRecord()->withPot = 1;
        SchafkopfOptionsRecord()->misplayLoses = 0;
        gSettings->body.skatIllegalCardLoses = 0;
        ResetAlertRecorder();
    }
    void TearDown() override {
        SetEntryMoviePlayer(nullptr);
        SetMillisecondClock({});
        sTable = nullptr;
        DrivenDialogs::TearDown();
    }
    void SetCapital(std::int32_t cents) {
        gSettings->body.cashDimes = cents / 10;
        gSettings->body.cashCents = static_cast<std::int16_t>(cents % 10);
    }
    // Opens the room's dialog with the driver; answers the dialog's answer.
    int Open(int room, Driver driver) {
        drivers[kEntryDialog] = std::move(driver);
        return OpenEntryDialog(room, &table_);
    }
    static int Alerts658() {
        int count = 0;
        for (const AlertBox& box : RecordedAlerts())
            count += box.text.find("Your ante is not within the permitted range.") == 0;
        return count;
    }

    FourSeatDouble controller_;
    TableDouble table_;
};

// Pixels of the bubble's place: white ones (the bubble) and dark ones (its text).
struct BubbleInk {
    int white = 0;
    int dark = 0;
};
BubbleInk ReadBubble(HWND dialog) {
    // The driver runs before the dialog box shows itself.
    ShowWindow(dialog, SW_SHOWNA);
    RedrawWindow(dialog, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    const RECT place = EntryBubbleRect(dialog);
    RECT client;
    GetClientRect(dialog, &client);
    EXPECT_LE(place.right, client.right) << "the bubble lies inside the dialog";
    EXPECT_GT(place.bottom - place.top, 40);
    BubbleInk ink;
    HDC dc = GetDC(dialog);
    for (int y = place.top; y < place.bottom; ++y)
        for (int x = place.left; x < place.right; ++x) {
            const COLORREF c = GetPixel(dc, x, y);
            const int sum = GetRValue(c) + GetGValue(c) + GetBValue(c);
            ink.white += sum >= 3 * 250;
            ink.dark += sum <= 3 * 60;
        }
    ReleaseDC(dialog, dc);
    return ink;
}

} // namespace

TEST_F(EntryDialogTest, TheTemplateHoldsEveryItemAndEveryPictureLoads) {
    HWND dialog = CreateDialogParamA(
        GetModuleHandleA(nullptr), MAKEINTRESOURCEA(kEntryDialog), gMainWindow,
        [](HWND, UINT m, WPARAM, LPARAM) -> INT_PTR { return m == WM_INITDIALOG; }, 0);
    ASSERT_NE(dialog, nullptr);
    char caption[64] = "";
    GetWindowTextA(dialog, caption, sizeof caption);
    EXPECT_STREQ(caption, "Entry");
    for (int item : {kEntryDoorPicture,
                     kEntryCoinPicture,
                     kEntryCapital,
                     kEntryLowestStake,
                     kEntryHighestStake,
                     kEntryFourPersons,
                     kEntryTournament,
                     kEntryLeague,
                     kEntryRules,
                     kEntryGamesLabel,
                     kEntryGames,
                     kEntryPlayersLabel,
                     kEntryPlayers,
                     kEntryWager,
                     kEntryMisplay,
                     kEntryMisplayPercent,
                     kEntryWrongTime,
                     kEntryWrongTimePercent,
                     kEntryNoSuggestion,
                     kEntryNoSuggestionPercent,
                     kEntryHouseRules,
                     kEntryHouseRulesText,
                     kEntryHouseRulesPercent,
                     kEntryStandardFaces,
                     kEntryStandardFacesPercent,
                     kEntryCardSetA,
                     kEntryCardSetAPercent,
                     kEntryCardSetB,
                     kEntryCardSetBPercent,
                     kEntryPot,
                     kEntryWagerUnit,
                     kEntryLife,
                     IDOK,
                     IDCANCEL})
        EXPECT_NE(GetDlgItem(dialog, item), nullptr) << item;
    DestroyWindow(dialog);

    for (int english : {0, 1}) {
        gLanguageEnglish = static_cast<std::uint8_t>(english);
        for (int id = 1480; id <= 1485; ++id) {
            HBITMAP picture = static_cast<HBITMAP>(GetResource(kPictType, id));
            EXPECT_NE(picture, nullptr) << id << (english ? " English" : "");
            ReleaseResource(picture, kPictureResource);
        }
    }
    gLanguageEnglish = 0;
    HMODULE library = LoadLibraryA((TestProgramFolder() + "persona0.dll").c_str());
    ASSERT_TRUE(library);
    EXPECT_TRUE(FindResourceA(library, MAKEINTRESOURCEA(21485), MAKEINTRESOURCEA(2)))
        << "the English throw-out";
    FreeLibrary(library);
}

TEST_F(EntryDialogTest, WithoutTheCapitalTheHostRefusesTwiceThenThrowsThePlayerOut) {
    SetCapital(2999); // room 2 asks at least 30 to win
    const std::int32_t stake = gSettings->body.roomStake;
    std::vector<BubbleInk> inks;
    std::uint32_t now = 1000000;
    const int answer = Open(2, [&](HWND dialog) {
        inks.push_back(ReadBubble(dialog));
        for (int press = 0; press < 2; ++press) {
            Press(dialog, IDOK);
            EXPECT_TRUE(StaysOpen(dialog)) << "refusal " << press + 1;
            inks.push_back(ReadBubble(dialog));
        }
        // The throw-out's pauses pass at once.
        SetMillisecondClock([&now] { return now += 500; });
        Press(dialog, IDOK);
    });
    EXPECT_EQ(answer, -1);
    EXPECT_EQ(sClips, (std::vector<int>{49, 49, 48}));
    ASSERT_EQ(inks.size(), 3u);
    EXPECT_EQ(inks[0].white, 0) << "no bubble before the first refusal";
    for (int i : {1, 2}) {
        EXPECT_GT(inks[i].white, 1000) << "the bubble after refusal " << i;
        EXPECT_GT(inks[i].dark, 20) << "\"No entry\" in it after refusal " << i;
    }
    EXPECT_EQ(gSettings->body.roomStake, stake);
    EXPECT_EQ(Alerts658(), 0);
}

TEST_F(EntryDialogTest, ARefusedPlayerWhoNowQualifiesEnters) {
    SetCapital(2999);
    const int answer = Open(2, [](HWND dialog) {
        Press(dialog, IDOK);
        Press(dialog, IDOK);
        Click(dialog, kEntryRules); // stakes per point from now: 0.01 to 0.2
        EXPECT_EQ(Text(dialog, kEntryWagerUnit), "(per Point)");
        EXPECT_EQ(Text(dialog, kEntryLowestStake), "    0.01");
        Type(dialog, kEntryWager, "0,15");
        Press(dialog, IDOK);
    });
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(sClips, (std::vector<int>{49, 49}));
    EXPECT_EQ(gSettings->body.roomStake, 15);
}

// Rules that leave the house rules in force tick their box, and its bonus is the player's.
TEST_F(EntryDialogTest, HouseRulesChosenInTheSettingsBringTheirBonus) {
    SetCapital(100000);
    SchafkopfOptionsRecord()->withPot = 0;
    BonusRules(gSettings->body) = 0;
    const int answer = Open(2, [](HWND dialog) {
        EXPECT_FALSE(IsItemChecked(dialog, kEntryHouseRules));
        Click(dialog, kEntryRules);
        EXPECT_TRUE(IsItemChecked(dialog, kEntryHouseRules));
        Type(dialog, kEntryWager, "0,10");
        Press(dialog, IDOK);
    });
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(BonusRules(gSettings->body) & kBonusHouseRules, kBonusHouseRules);
}

TEST_F(EntryDialogTest, TheUpperRoomsForceTheirBoxes) {
    SetCapital(3000000); // 30000.00
    struct Case {
        int room;
        bool lifeChecked, lifeEnabled, rulesForced, houseRulesForced;
        const char* wager;
        const char* pot; // with the wager typed
        std::int32_t stake;
    } cases[] = {
        {5, false, true, false, false, "500", "1 000", 50000},
        {7, true, false, true, false, "10000", "100 000", 1000000},
        // Twice the wager, five times for the life, 10 % for the house rules.
        {8, true, false, true, true, "200000", "2 200 000", 3000000},
    };
    for (const Case& c : cases) {
        SchafkopfOptionsRecord()->withPot = 1;
        const int answer = Open(c.room, [&c](HWND dialog) {
            EXPECT_EQ(IsItemChecked(dialog, kEntryLife), c.lifeChecked) << c.room;
            EXPECT_EQ(IsItemEnabled(dialog, kEntryLife), c.lifeEnabled) << c.room;
            for (int item : {kEntryMisplay, kEntryWrongTime, kEntryNoSuggestion}) {
                EXPECT_EQ(IsItemChecked(dialog, item), c.rulesForced) << c.room << " " << item;
                EXPECT_EQ(IsItemEnabled(dialog, item), !c.rulesForced) << c.room << " " << item;
            }
            EXPECT_EQ(IsItemChecked(dialog, kEntryHouseRules), c.houseRulesForced) << c.room;
            EXPECT_EQ(IsItemEnabled(dialog, kEntryHouseRules), !c.houseRulesForced) << c.room;
            EXPECT_TRUE(IsItemChecked(dialog, kEntryFourPersons));
            EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, kEntryLeague)));
            EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, kEntryTournament)));
            EXPECT_EQ(Text(dialog, kEntryHouseRulesText), "(no Stock)");
            Type(dialog, kEntryWager, c.wager);
            EXPECT_EQ(Text(dialog, kEntryPot), c.pot) << c.room;
            Press(dialog, IDOK);
        });
        EXPECT_EQ(answer, 1) << c.room;
        EXPECT_EQ(gSettings->body.roomStake, c.stake) << "lowered to the capital in room 8";
        EXPECT_EQ(LifeWager(gSettings->body), c.lifeChecked ? 1 : 0) << c.room;
        const int rules = BonusRules(gSettings->body);
        EXPECT_EQ((rules & 7) == 7, c.rulesForced) << c.room;
        EXPECT_EQ(SchafkopfOptionsRecord()->misplayLoses, c.rulesForced ? 1 : 0) << c.room;
        EXPECT_EQ(SchafkopfOptionsRecord()->withPot, c.houseRulesForced ? 0 : 1) << c.room;
        EXPECT_EQ(gSettings->body.skatIllegalCardLoses, 0) << "the Skat rule stays";
        EXPECT_EQ(BonusPercents(gSettings->body)[3], c.room >= 7 ? 10 : 15) << c.room;
    }
}

TEST_F(EntryDialogTest, AWagerOutOfRangeIsRefusedAndOneAboveTheCapitalLowered) {
    SetCapital(5000); // 50.00; room 2 to win is 30 to 100
    int answer = Open(2, [](HWND dialog) {
        for (const char* wager : {"101", "abc", "29"}) {
            Type(dialog, kEntryWager, wager);
            Press(dialog, IDOK);
            EXPECT_TRUE(StaysOpen(dialog)) << wager;
            EXPECT_EQ(Text(dialog, kEntryWager), wager) << "the typed text stays";
        }
        Type(dialog, kEntryWager, "80");
        Press(dialog, IDOK);
    });
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(Alerts658(), 3);
    EXPECT_EQ(gSettings->body.roomStake, 5000) << "80 is more than the capital";

    // Doppelkopf per point in room 3 is 1.0 to 4.0: a decimal comma is read as the point.
    table_.kind = GameKind::kDoppelkopf;
    table_.perPoint = true;
    answer = Open(3, [](HWND dialog) {
        EXPECT_EQ(Text(dialog, kEntryHouseRulesText),
                  "(no Sau/Supersau, first Heart 10 High, no throw in)");
        Type(dialog, kEntryWager, "2,5");
        Press(dialog, IDOK);
    });
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(gSettings->body.roomStake, 250);
    EXPECT_EQ(Alerts658(), 3);
}

// The series items are hidden in this edition; forced, a league shows its fields, refuses a
// number of players out of range and enters with the league's players, games and days.
TEST_F(EntryDialogTest, AForcedLeagueReadsItsSeriesFields) {
    SetCapital(5000);
    const std::int16_t mode = gSettings->body.tableMode;
    gSettings->body.seriesPlayers = 12;
    gSettings->body.gamesPerPairing = 24;
    gSettings->body.seriesEnd = 8;
    const int answer = Open(2, [](HWND dialog) {
        CheckDlgButton(dialog, kEntryFourPersons, BST_UNCHECKED);
        CheckDlgButton(dialog, kEntryLeague, BST_CHECKED);
        Press(dialog, kEntryLeague);
        EXPECT_EQ(gSettings->body.seriesEnd, 1);
        EXPECT_TRUE(GetWindowLongA(GetDlgItem(dialog, kEntryPlayers), GWL_STYLE) & WS_VISIBLE);
        EXPECT_EQ(Text(dialog, kEntryPlayers), "12");
        EXPECT_EQ(Text(dialog, kEntryGames), "24");
        EXPECT_EQ(Text(dialog, kEntryPlayersLabel), "Player:");
        Type(dialog, kEntryWager, "50");
        Type(dialog, kEntryPlayers, "51");
        Press(dialog, IDOK);
        EXPECT_TRUE(StaysOpen(dialog));
        Type(dialog, kEntryPlayers, "9");
        Type(dialog, kEntryGames, "36");
        Press(dialog, IDOK);
    });
    EXPECT_EQ(answer, 1);
    ASSERT_EQ(RecordedAlerts().size(), 1u);
    EXPECT_EQ(RecordedAlerts()[0].text, "At most 50 people (and at least 4) may play in a league.");
    EXPECT_EQ(gSettings->body.tableMode, kTableModeLeague);
    EXPECT_EQ(gSettings->body.seriesPlayers, 9);
    EXPECT_EQ(gSettings->body.gamesPerPairing, 36);
    EXPECT_EQ(gSettings->body.tournamentDays, 28) << "84 groups of three, three a day";
    gSettings->body.tableMode = mode;
}
