// The Entry dialog on the running shell, driven as a player would: its template and pictures,
// the host's refusals and the throw-out, entering after a change of the stake mode, the rooms'
// forced boxes, and the wager's refusals, lowering and decimal comma.
#include "story/win32/EntryDialog.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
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

// A dialog procedure that does nothing but show the template.
INT_PTR CALLBACK TemplateOnly(HWND, UINT message, WPARAM, LPARAM) {
    return message == WM_INITDIALOG;
}

} // namespace

TEST_F(EntryDialogTest, TheTemplateHoldsEveryItemAndEveryPictureLoads) {
    HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(kEntryDialog),
                                     gMainWindow, TemplateOnly, 0);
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
    // The whole dialog fits the small table's window (its foyer is 636 x 436 pixels), so that
    // it opens centred over it.
    RECT frame;
    GetWindowRect(dialog, &frame);
    EXPECT_LE(frame.right - frame.left, 636);
    EXPECT_LE(frame.bottom - frame.top, 436);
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
    // The fake clock goes on from the real one, which the program read while it started.
    std::uint32_t now = SystemMilliseconds();
    const int answer = Open(2, [&](HWND dialog) {
        inks.push_back(ReadBubble(dialog));
        EXPECT_EQ(Text(dialog, kEntryRefusalReason), "") << "no reason before the first refusal";
        for (int press = 0; press < 2; ++press) {
            Press(dialog, IDOK);
            EXPECT_TRUE(StaysOpen(dialog)) << "refusal " << press + 1;
            inks.push_back(ReadBubble(dialog));
            // The reason: 29.99 of capital against the lowest stake of 30.
            const std::string reason = Text(dialog, kEntryRefusalReason);
            EXPECT_NE(reason.find("capital of 29.99"), std::string::npos) << reason;
            EXPECT_NE(reason.find("lowest stake of 30.00"), std::string::npos) << reason;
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

// The head-shake clip leaves its last picture over the host (a dialog's clip repaints nothing
// when it ends): the refusal draws the host again with his bubble, so that no pixel of the clip
// stays beside the bubble.
TEST_F(EntryDialogTest, TheRefusalDrawsTheHostAgainOverTheClipsLastPicture) {
    SetCapital(2999); // room 2 asks at least 30 to win
    SetEntryMoviePlayer([](HWND dialog, int type) {
        sClips.push_back(type);
        // The clip's last picture: black over the host's head.
        const RECT host = EntryHostRect(dialog);
        HDC dc = GetDC(dialog);
        RECT clip = {host.left + 110, host.top + 24, host.left + 206, host.top + 120};
        FillRect(dc, &clip, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        ReleaseDC(dialog, dc);
        return true;
    });
    int black = -1;
    Open(2, [&](HWND dialog) {
        ShowWindow(dialog, SW_SHOWNA);
        UpdateWindow(dialog);
        Press(dialog, IDOK);
        const RECT host = EntryHostRect(dialog);
        const RECT bubble = EntryBubbleRect(dialog);
        black = 0;
        HDC dc = GetDC(dialog);
        for (int y = host.top + 24; y < host.top + 120; ++y)
            for (int x = host.left + 110; x < host.left + 206; ++x) {
                const POINT p = {x, y};
                if (!PtInRect(&bubble, p) && GetPixel(dc, x, y) == RGB(0, 0, 0))
                    ++black;
            }
        ReleaseDC(dialog, dc);
        Press(dialog, IDCANCEL);
    });
    EXPECT_EQ(sClips, std::vector<int>{49});
    EXPECT_EQ(black, 0) << "pixels of the clip left over the host";
}

TEST_F(EntryDialogTest, ARefusedPlayerWhoNowQualifiesEnters) {
    SetCapital(2999);
    const int answer = Open(2, [](HWND dialog) {
        Press(dialog, IDOK);
        Press(dialog, IDOK);
        Click(dialog, kEntryRules); // stakes per point from now: 0.01 to 0.2
        EXPECT_EQ(Text(dialog, kEntryWagerUnit), "(per Point)");
        EXPECT_EQ(Text(dialog, kEntryLowestStake), "    0.01");
        EXPECT_EQ(Text(dialog, kEntryRefusalReason), "") << "the refusal's reason holds no more";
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

namespace {

bool Shown(HWND dialog, int item) {
    return GetWindowLongA(GetDlgItem(dialog, item), GWL_STYLE) & WS_VISIBLE;
}

// Which of the three game boxes are checked, as "4LT" with '-' for an unchecked one.
std::string GameBoxes(HWND dialog) {
    std::string boxes;
    for (auto [item, mark] : {std::pair{kEntryFourPersons, '4'}, std::pair{kEntryLeague, 'L'},
                              std::pair{kEntryTournament, 'T'}})
        boxes += IsItemChecked(dialog, item) ? mark : '-';
    return boxes;
}

} // namespace

// Every room offers the table of four, a league and a tournament as one choice; a series
// shows its fields with the settings' values.
TEST_F(EntryDialogTest, TheGameBoxesAreOneChoiceInEveryRoom) {
    SetCapital(5000);
    gSettings->body.seriesPlayers = 12;
    gSettings->body.gamesPerPairing = 24;
    gSettings->body.tournamentDays = 5;
    for (GameKind kind : {GameKind::kSkat, GameKind::kDoppelkopf, GameKind::kSchafkopf})
        for (int room = 2; room <= 8; ++room) {
            table_.kind = kind;
            Open(room, [room](HWND dialog) {
                for (int item : {kEntryFourPersons, kEntryLeague, kEntryTournament}) {
                    EXPECT_TRUE(Shown(dialog, item)) << room << " " << item;
                    EXPECT_TRUE(IsItemEnabled(dialog, item)) << room << " " << item;
                }
                EXPECT_EQ(GameBoxes(dialog), "4--") << room;
                for (int item : {kEntryGames, kEntryPlayers, kEntryGamesLabel, kEntryPlayersLabel})
                    EXPECT_FALSE(Shown(dialog, item)) << room << " " << item;
                Press(dialog, IDCANCEL);
            });
        }
    table_.kind = GameKind::kSchafkopf;
    Open(2, [](HWND dialog) {
        Click(dialog, kEntryLeague);
        EXPECT_EQ(GameBoxes(dialog), "-L-");
        EXPECT_EQ(gSettings->body.tableMode, kTableModeLeague);
        for (int item : {kEntryGames, kEntryPlayers, kEntryGamesLabel, kEntryPlayersLabel})
            EXPECT_TRUE(Shown(dialog, item)) << item;
        EXPECT_EQ(Text(dialog, kEntryPlayersLabel), "Player:");
        EXPECT_EQ(Text(dialog, kEntryPlayers), "12");
        EXPECT_EQ(Text(dialog, kEntryGames), "24");
        Click(dialog, kEntryTournament);
        EXPECT_EQ(GameBoxes(dialog), "--T");
        EXPECT_EQ(gSettings->body.tableMode, kTableModeTournament);
        EXPECT_EQ(Text(dialog, kEntryPlayersLabel), "Game Day:");
        EXPECT_EQ(Text(dialog, kEntryPlayers), "5");
        Click(dialog, kEntryTournament); // the chosen box stays chosen
        EXPECT_EQ(GameBoxes(dialog), "--T");
        Click(dialog, kEntryFourPersons);
        EXPECT_EQ(GameBoxes(dialog), "4--");
        EXPECT_EQ(gSettings->body.tableMode, kTableModeFourPerson);
        EXPECT_FALSE(Shown(dialog, kEntryPlayers));
        Press(dialog, IDCANCEL);
    });
}

// A league has 4 to 50 players, a tournament 2 to 10 game days, a pairing 4 to 1000 games:
// a number out of range keeps the dialog open with its alert; in range, the series enters.
TEST_F(EntryDialogTest, TheSeriesFieldsAreCheckedAtTheEntrance) {
    SetCapital(5000);
    const char* const kLeagueAlert = "At most 50 people (and at least 4) may play in a league.";
    const char* const kFourSeatLeagueAlert =
        "At four-person tables at most 31 people (and at least 4) may play in a league.";
    const char* const kDaysAlert = "In Championship there are between 2 and 10 days.";
    const char* const kGamesAlert = "At most 1000 rounds (and at least 4) may be played.";
    struct Case {
        int box;
        const char* games;
        const char* players;
        const char* alert; // null: entered
        std::int16_t seriesPlayers;
        std::int32_t days;
    } cases[] = {
        {kEntryLeague, "36", "3", kLeagueAlert, 0, 0},
        {kEntryLeague, "36", "51", kLeagueAlert, 0, 0},
        {kEntryLeague, "36", "", kLeagueAlert, 0, 0},
        {kEntryLeague, "3", "9", kGamesAlert, 0, 0},
        {kEntryLeague, "1001", "9", kGamesAlert, 0, 0},
        {kEntryTournament, "36", "1", kDaysAlert, 0, 0},
        {kEntryTournament, "36", "11", kDaysAlert, 0, 0},
        {kEntryTournament, "", "4", kGamesAlert, 0, 0},
        // The room's tables of four take a league of at most 31 (C(32,4) = 35960 groups are
        // more than a pairing list holds).
        {kEntryLeague, "36", "32", kFourSeatLeagueAlert, 0, 0},
        {kEntryLeague, "1000", "50", kFourSeatLeagueAlert, 0, 0},
        // Groups of three: 4 players meet in 4 groups, one a day; 9 players in 84 groups,
        // three a day; 31 players in 4495 groups, ten a day, the last five on a 450th day.
        {kEntryLeague, "4", "4", nullptr, 4, 4},
        {kEntryLeague, "36", "9", nullptr, 9, 28},
        {kEntryLeague, "1000", "31", nullptr, 31, 450},
        // A tournament of d game days at the room's tables of four starts with 4 x 2^(d-1)
        // players (the Skat table's of three with 3 x 2^(d-1)).
        {kEntryTournament, "12", "2", nullptr, 8, 2},
        {kEntryTournament, "12", "10", nullptr, 2048, 10},
    };
    for (const Case& c : cases) {
        ResetAlertRecorder();
        gSettings->body.seriesPlayers = 7;
        gSettings->body.tournamentDays = 3;
        const std::int32_t stake = gSettings->body.roomStake;
        const std::int32_t cash = gSettings->body.cashDimes;
        const std::string name = std::string(c.box == kEntryLeague ? "league " : "tournament ") +
                                 c.games + " games, " + c.players;
        const int answer = Open(2, [&c, &name](HWND dialog) {
            Click(dialog, c.box);
            Type(dialog, kEntryWager, "50");
            Type(dialog, kEntryGames, c.games);
            Type(dialog, kEntryPlayers, c.players);
            Press(dialog, IDOK);
            if (c.alert) {
                EXPECT_TRUE(StaysOpen(dialog)) << name;
                EXPECT_EQ(Text(dialog, kEntryPlayers), c.players) << "the typed text stays";
                Press(dialog, IDCANCEL);
            }
        });
        if (c.alert) {
            EXPECT_EQ(answer, 0) << name;
            ASSERT_EQ(RecordedAlerts().size(), 1u) << name;
            EXPECT_EQ(RecordedAlerts()[0].text, c.alert) << name;
            EXPECT_EQ(gSettings->body.seriesPlayers, 7) << name << ": the settings stay";
            EXPECT_EQ(gSettings->body.tournamentDays, 3) << name;
            EXPECT_EQ(gSettings->body.cashDimes, cash) << name << ": nothing is paid";
            EXPECT_EQ(gSettings->body.roomStake, stake) << name;
            continue;
        }
        EXPECT_EQ(answer, 1) << name;
        EXPECT_TRUE(RecordedAlerts().empty()) << name;
        EXPECT_EQ(gSettings->body.tableMode,
                  c.box == kEntryLeague ? kTableModeLeague : kTableModeTournament)
            << name;
        EXPECT_EQ(gSettings->body.seriesEnd, 1) << name;
        EXPECT_EQ(gSettings->body.seriesPlayers, c.seriesPlayers) << name;
        EXPECT_EQ(gSettings->body.gamesPerPairing, std::atoi(c.games)) << name;
        EXPECT_EQ(gSettings->body.tournamentDays, c.days) << name;
    }
    gSettings->body.tableMode = kTableModeFourPerson;
}
