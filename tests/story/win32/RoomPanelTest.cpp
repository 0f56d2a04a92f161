// The room panel on the running shell's Schafkopf table window: its commands with a table
// double, the greeting and the idle clips, the capital line, the controls, the foyer's
// pictures and the game clock.
#include "story/win32/RoomPanel.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "ResourceIds.h"
#include "games/fourseat/GameList.h"
#include "games/schafkopf/SchafkopfController.h"
#include "media/SoundEventPlayback.h"
#include "media/win32/MovieList.h"
#include "platform/Random.h"
#include "platform/StringLists.h"
#include "platform/Ticks.h"
#include "platform/win32/DialogItems.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/ModalDialog.h"
#include "platform/win32/ModalScope.h"
#include "platform/win32/Waits.h"
#include "records/OptionRecordLayouts.h"
#include "settings/Edition.h"
#include "settings/OptionRecords.h"
#include "story/Nourishment.h"
#include "story/RoomRules.h"
#include "story/win32/GaugePane.h"
#include "story/win32/GaugePaneFrame.h"
#include "support/AlertRecorder.h"
#include "tournament/AutoPlay.h"
#include "tournament/DirectorRows.h"
#include "tournament/FourPlayerDirector.h"
#include "views/win32/FourTableFixture.h"
#include "views/win32/TableFixture.h"

namespace {

// A table that records what the panel asks of it.
class TableDouble : public TablePane {
  public:
    GameKind GetGameCode() override { return code; }
    GameKind code = GameKind::kSchafkopf;
    int GetRoom() override { return room; }
    void SetRoom(int value) override { room = value; }
    void SetPhase(TablePhase value, int flag) override {
        phases.push_back({value, flag});
        phase = value;
    }
    void HideControls(int) override { ++controlsHidden; }
    int room = 0;
    std::vector<std::pair<TablePhase, int>> phases;
    int controlsHidden = 0;
};

// The panel with its doors and clips recorded, and pictures of the test's making.
class PanelDouble : public RoomPanel {
  public:
    int OpenEntry(int room) override {
        if (realEntry)
            return RoomPanel::OpenEntry(room);
        entries.push_back(room);
        if (SchafkopfOptions* options = SchafkopfOptionsRecord())
            stylesAtDoor.assign(options->opponentStyles, options->opponentStyles + 3);
        return entryAnswer;
    }
    void OpenCemetery(int kind) override { cemeteries.push_back(kind); }
    bool PlayFoyerMovie(int type, int event) override {
        movies.push_back({type, event});
        return false;
    }
    HBITMAP LoadFoyerPicture(int id) override {
        loaded.push_back(id);
        for (const Picture& picture : pictures)
            if (picture.id == id)
                return MakePicture(picture);
        return nullptr;
    }
    struct Picture {
        int id, width, height;
        COLORREF colour;
    };
    static HBITMAP MakePicture(const Picture& picture) {
        return MakePlainBitmap(picture.width, picture.height, picture.colour);
    }
    int entryAnswer = 0;
    bool realEntry = false; // the Entry dialog itself, driven by the test
    std::vector<int> entries, cemeteries, loaded, stylesAtDoor;
    std::vector<std::pair<int, int>> movies;
    std::vector<Picture> pictures;
};

// The foyer at the small table: upper 400 x 300, right 236 x 300, lower 636 x 136.
const std::vector<PanelDouble::Picture> kSmallFoyer = {{1402, 400, 300, RGB(200, 0, 0)},
                                                        {1403, 236, 300, RGB(0, 200, 0)},
                                                        {1404, 636, 136, RGB(0, 0, 200)}};

int sRulesKind = -100;

// A four-player director of the test's own in place of the program's, with the table as its
// local one; the program's comes back at the end.
struct OwnDirector {
    explicit OwnDirector(TablePane* table) {
        director.InstallOptionRecords(nullptr, gSettings, nullptr, nullptr, nullptr);
        gDirector = &director;
        SetLocalTable(&director, table, 0);
    }
    ~OwnDirector() {
        gDirector = kept;
        gDirectorRunsTables = 0;
    }
    TournamentDirector* const kept = gDirector;
    FourPlayerDirector director;
};

class RoomPanelTest : public RunningShell {
  protected:
    void SetUp() override {
        RunningShell::SetUp();
        window_ = gWindowSlots[kTableSlot];
        gStoryMode = 1;
        gSettings->body.storyMode = 2;
        gSettings->body.cardSize = 1;
        std::strcpy(SchafkopfOptionsRecord()->currencyName, "Taler");
        sRulesKind = -100;
        SetRulesDialogOpener([](HWND, int kind) { sRulesKind = kind; });
    }
    void TearDown() override {
        delete panel_;
        delete table_;
        gStoryMode = 0;
        RunningShell::TearDown();
    }
    // The panel on the table window with a table attached; a fresh story when asked.
    void MakePanel(std::vector<PanelDouble::Picture> pictures = kSmallFoyer, bool fresh = false,
                   GameController* controller = nullptr) {
        panel_ = new PanelDouble;
        panel_->pictures = std::move(pictures);
        panel_->InitRoomPanel(gSettings, DoppelkopfOptionsRecord(), SchafkopfOptionsRecord(), 0,
                              window_, fresh);
        table_ = new TableDouble;
        table_->InitTable(controller ? controller : &controller_, gSettings, window_, panel_);
        panel_->AttachTablePane(table_);
    }
    RECT ItemRect(int item) {
        RECT rect;
        GetItemRectInClient(window_, item, &rect);
        return rect;
    }
    HWND window_ = nullptr;
    FourSeatDouble controller_;
    PanelDouble* panel_ = nullptr;
    TableDouble* table_ = nullptr;
};

constexpr int kPanelItems[] = {257, 258, 259, 260, 261, 262, 263, 264,
                               kMealBreakButton, kReturnFlightButton, kRulesButton, kGamesCombo};

} // namespace

TEST_F(RoomPanelTest, PracticeIsFreeAndStartsTheTableInRoomOne) {
    MakePanel();
    EXPECT_EQ(table_->controlsHidden, 1) << "attaching hides the table's controls";
    gSettings->body.roomStake = 500;
    gSettings->body.pubState[1] = 7; // bonus rules
    gSettings->body.tableMode = kTableModeLeague;
    gSettings->body.networkGame = 1;
    SchafkopfOptionsRecord()->misplayLoses = 1;
    const std::int32_t dimes = gSettings->body.cashDimes;
    gDirectorRunsTables = 1;
    panel_->HandleCommand(257);
    EXPECT_EQ(gSettings->body.roomStake, 0);
    EXPECT_EQ(gSettings->body.pubState[1], 0);
    EXPECT_EQ(gSettings->body.tableMode, kTableModePractice);
    EXPECT_EQ(gSettings->body.networkGame, 0);
    EXPECT_EQ(gDirectorRunsTables, 0);
    EXPECT_EQ(SchafkopfOptionsRecord()->misplayLoses, 0);
    EXPECT_EQ(gSettings->body.cashDimes, dimes) << "practice books nothing";
    EXPECT_EQ(table_->room, 1);
    ASSERT_EQ(table_->phases.size(), 1u);
    EXPECT_EQ(table_->phases[0].first, TablePhase::kNoGame);
    EXPECT_EQ(table_->phases[0].second, 0);
    ASSERT_NE(panel_->GetGaugePane(), nullptr);
    EXPECT_EQ(table_->gaugePane, panel_->GetGaugePane()) << "the table shows the gauges";
    EXPECT_STREQ(table_->statusTexts[3], "Practice");
    EXPECT_TRUE(panel_->entries.empty());
}

TEST_F(RoomPanelTest, RoomsTwoToEightGoThroughTheEntry) {
    MakePanel();
    for (int room = 2; room <= 8; ++room) {
        gSettings->body.tableMode = kTableModePractice;
        panel_->HandleCommand(256 + room);
        EXPECT_EQ(panel_->entries.back(), room);
        EXPECT_EQ(gSettings->body.tableMode, kTableModeFourPerson) << "the practice mode ends";
    }
    EXPECT_TRUE(table_->phases.empty()) << "Back leaves the table in the foyer";
    EXPECT_TRUE(panel_->cemeteries.empty());

    // Entering books the stake and opens the room's table.
    gSettings->body.roomStake = 1230; // cents
    gSettings->body.cashDimes = 500;
    gSettings->body.cashCents = 0;
    SchafkopfOptionsRecord()->showRuleNotes = 1;
    panel_->entryAnswer = 1;
    panel_->HandleCommand(263); // room 7
    EXPECT_EQ(gSettings->body.cashDimes * 10 + gSettings->body.cashCents, 5000 - 1230);
    EXPECT_EQ(table_->room, 7);
    ASSERT_EQ(table_->phases.size(), 1u);
    EXPECT_EQ(table_->phases[0].first, TablePhase::kNoGame);
    EXPECT_EQ(SchafkopfOptionsRecord()->showRuleNotes, 0);
    EXPECT_STREQ(table_->statusTexts[3], "Card Sharks");
    EXPECT_EQ(table_->gaugePane, panel_->GetGaugePane());

    // Thrown out: the cemetery, and the story at this table is over.
    panel_->entryAnswer = -1;
    panel_->HandleCommand(258);
    ASSERT_EQ(panel_->cemeteries.size(), 1u);
    EXPECT_EQ(panel_->cemeteries[0], 1);
    EXPECT_EQ(table_->phases.back().first, TablePhase::kLeaving);
}

// Entering a room in league mode starts the director's league at the table's game: the
// Schafkopf table plays groups of four, and the table is the local player's.
TEST_F(RoomPanelTest, ALeagueRoomStartsTheDirectorsSeries) {
    MakePanel();
    OwnDirector own(table_);
    FourPlayerDirector& director = own.director;
    const std::int16_t players = gSettings->body.seriesPlayers;
    gSettings->body.seriesPlayers = 9;
    gSettings->body.cashDimes = 5000;
    gSettings->body.tableMode = kTableModeLeague; // as the entry leaves it for a league
    panel_->EnterRoom(3);
    EXPECT_EQ(gDirectorRunsTables, 1);
    EXPECT_EQ(director.series.seriesMode, kLeagueMode);
    EXPECT_EQ(director.series.gameKind, 2);
    EXPECT_EQ(director.series.pairingCount, 126) << "9 over 4";
    EXPECT_EQ(director.series.gameDays, 63);
    EXPECT_EQ(director.series.started, 1);
    EXPECT_EQ(TotalParticipants(director.lists.List(kParticipantList)), 9);
    EXPECT_EQ(director.seriesShortValue, 3);
    EXPECT_EQ(director.localTable, table_);
    gSettings->body.seriesPlayers = players;
    gSettings->body.tableMode = kTableModeFourPerson;
}

// A tournament of 2 game days seats 6 players, which the four-seat tables cannot arrange: the
// director says so and the game goes on at a single table of the room, without a stake. The
// wager of 30 stays with the player (35.51 before and after), and the table is no series of
// the director's.
TEST_F(RoomPanelTest, ATournamentTheDirectorCannotArrangeTakesNoWager) {
    MakePanel();
    OwnDirector own(table_);
    const SettingsBody saved = gSettings->body;
    InstallAlertRecorder();
    gSettings->body.tableMode = kTableModeTournament; // as the entry leaves it
    gSettings->body.seriesEnd = 1;
    gSettings->body.tournamentDays = 2;
    gSettings->body.seriesPlayers = 6;
    gSettings->body.gamesPerPairing = 4;
    gSettings->body.roomStake = 3000;
    gSettings->body.cashDimes = 355;
    gSettings->body.cashCents = 1;
    const char* const seats[3] = {"Arnold", "Schmidt", "Meier"};
    for (int seat = 1; seat <= 3; ++seat)
        std::snprintf(gSettings->body.playerNames[seat], kPlayerNameSize, "%s", seats[seat - 1]);
    panel_->EnterRoom(2);
    EXPECT_EQ(RecordedAlerts().size(), 1u) << "the note that the series cannot be arranged";
    // The computer seats keep their names: no seat becomes a participant of the series that
    // was not arranged.
    for (int seat = 1; seat <= 3; ++seat)
        EXPECT_STREQ(gSettings->body.playerNames[seat], seats[seat - 1]) << seat;
    EXPECT_EQ(gSettings->body.cashDimes * 10 + gSettings->body.cashCents, 3551);
    EXPECT_EQ(gSettings->body.roomStake, 0);
    EXPECT_EQ(gSettings->body.tableMode, kTableModeFourPerson);
    EXPECT_EQ(gDirectorRunsTables, 0);
    EXPECT_EQ(own.director.series.started, 0);
    EXPECT_EQ(table_->room, 2);
    gSettings->body = saved;
}

// A league of 8 at the same table is arranged: its wager is the ante, paid at the door.
TEST_F(RoomPanelTest, AnArrangedSeriesTakesItsWagerAtTheDoor) {
    MakePanel();
    OwnDirector own(table_);
    const SettingsBody saved = gSettings->body;
    gSettings->body.tableMode = kTableModeLeague;
    gSettings->body.seriesEnd = 1;
    gSettings->body.seriesPlayers = 8;
    gSettings->body.gamesPerPairing = 4;
    gSettings->body.roomStake = 3000;
    gSettings->body.cashDimes = 355;
    gSettings->body.cashCents = 1;
    panel_->EnterRoom(2);
    EXPECT_EQ(gSettings->body.cashDimes * 10 + gSettings->body.cashCents, 551);
    EXPECT_EQ(gDirectorRunsTables, 1);
    EXPECT_EQ(own.director.series.started, 1);
    gSettings->body = saved;
}

// The player checks League at the door and names 8 players: the director's league at the
// Schafkopf table has those 8 players in groups of four.
TEST_F(RoomPanelTest, ALeagueCheckedAtTheDoorStartsWithThePlayersChosen) {
    MakePanel();
    OwnDirector own(table_);
    FourPlayerDirector& director = own.director;
    const SettingsBody saved = gSettings->body;
    gSettings->body.cashDimes = 5000;
    gSettings->body.seriesPlayers = 12;
    panel_->realEntry = true;
    SetModalDialogPresenter([](const ModalDialogRequest& request) -> INT_PTR {
        if (request.templateId != kEntryDialog)
            return IDCANCEL;
        return ShowModalDialogDriven(request, [](HWND dialog) {
            SendDlgItemMessageA(dialog, kEntryLeague, BM_CLICK, 0, 0);
            SetItemText(dialog, "8", kEntryPlayers);
            SetItemText(dialog, "10", kEntryGames);
            SetItemText(dialog, "100", kEntryWager);
            SendMessageA(dialog, WM_COMMAND, IDOK, 0);
        });
    });
    panel_->HandleCommand(259); // room 3: to win 90 to 200
    SetModalDialogPresenter([](const ModalDialogRequest&) -> INT_PTR { return IDCANCEL; });
    EXPECT_EQ(table_->room, 3);
    EXPECT_EQ(gSettings->body.tableMode, kTableModeLeague);
    EXPECT_EQ(gDirectorRunsTables, 1);
    EXPECT_EQ(director.series.seriesMode, kLeagueMode);
    EXPECT_EQ(director.series.playerCount, 8);
    EXPECT_EQ(director.series.gamesPerPairing, 10);
    EXPECT_EQ(director.series.pairingCount, 70) << "8 over 4";
    EXPECT_EQ(director.series.gameDays, 35) << "two tables a day";
    EXPECT_EQ(director.series.started, 1);
    EXPECT_EQ(TotalParticipants(director.lists.List(kParticipantList)), 8);
    EXPECT_EQ(director.localTable, table_);
    gSettings->body = saved;
}

namespace {

// The series a player enters at the door of room 2, as the Entry dialog leaves the settings.
void EnterSeriesAtTheDoor(PanelDouble& panel, std::int16_t mode, int players, int days) {
    panel.ApplyRoomOpponents(2, 1); // the room's command, before the Entry dialog
    SettingsBody& body = gSettings->body;
    body.tableMode = mode;
    body.seriesEnd = 1;
    body.seriesPlayers = static_cast<std::int16_t>(players);
    body.tournamentDays = days;
    body.gamesPerPairing = 1;
    body.roomStake = 3000;
    panel.EnterRoom(2);
}

// The player's pairing at the table: the director's row at the pane, seat 0 the player's.
const TableRow* PlayersPaneRow(const FourPlayerDirector& director) {
    for (const TableRow& row : director.tables)
        if (row.atLocalPane)
            return &row;
    return nullptr;
}

// The pane deals and plays the player's game (the computer plays the player's cards here), and
// the director's tick books the pairing: the league of four has only this one.
void PlayThePairingAtThePane(FourPlayerDirector& director, SchafkopfController& table) {
    const std::uint8_t computers[4] = {1, 1, 1, 1};
    table.SetSeatKinds(computers);
    AutoGame played = AutoGame::kSkipped; // a deal all pass is dealt again
    for (int deal = 0; deal < 20 && played != AutoGame::kBooked; ++deal)
        played = PlayAutomaticGame(FourPlayerDirector::FlowOf(director.tables.at(0)), 2, true);
    ASSERT_EQ(played, AutoGame::kBooked);
    // The player puts the game's last trick away; the pairing ends after it.
    FourPlayerDirector::FlowOf(director.tables.at(0)).PutAway();
    for (int tick = 0; tick < 4; ++tick)
        director.IdleTick();
}

} // namespace

// Leagues entered one after another in one program run: after a league played to its end (its
// table left standing, as "The End" leaves it) and, in the second case, a tournament the
// director could not arrange (played at a single table instead), the next league of four seats
// the player at its own pairing at once: the player is its participant, the pane plays the
// pairing (a click deals), nothing of the earlier series is booked into it, and its game is
// booked as its own.
TEST_F(RoomPanelTest, EveryLeagueOfTheRunSeatsThePlayerAtItsOwnPairing) {
    for (const bool tournamentBetween : {false, true}) {
        SCOPED_TRACE(tournamentBetween ? "a tournament not arranged between" : "one after another");
        SchafkopfController schafkopf;
        ASSERT_TRUE(
            schafkopf.Init(&gSettings->body, SchafkopfOptionsRecord(), DoppelkopfOptionsRecord(), false));
        MakePanel(kSmallFoyer, false, &schafkopf);
        OwnDirector own(table_);
        FourPlayerDirector& director = own.director;
        director.InstallOptionRecords(nullptr, gSettings, DoppelkopfOptionsRecord(),
                                      SchafkopfOptionsRecord(), nullptr);
        SetLocalTable(&director, table_, 0);
        const SettingsBody saved = gSettings->body;
        InstallAlertRecorder();
        gSettings->body.cashDimes = 100000;

        EnterSeriesAtTheDoor(*panel_, kTableModeLeague, 4, 0);
        ASSERT_NE(PlayersPaneRow(director), nullptr) << "the first league seats the player";
        PlayThePairingAtThePane(director, schafkopf);
        ASSERT_TRUE(GetPairing(director.lists.List(kPairingList), 0).flags & kPairingDone)
            << "the first league is over";
        if (tournamentBetween) {
            EnterSeriesAtTheDoor(*panel_, kTableModeTournament, 6, 2);
            ASSERT_EQ(gDirectorRunsTables, 0) << "a single table of the room instead";
        }

        EnterSeriesAtTheDoor(*panel_, kTableModeLeague, 4, 0);
        EXPECT_EQ(director.series.started, 1);
        ASSERT_GE(director.localSeat, 0) << "the player takes part";
        Handle participants = director.lists.List(kParticipantList);
        EXPECT_EQ(NamedParticipants(participants), 1);
        EXPECT_EQ(TotalParticipants(participants), 4);
        EXPECT_STREQ(GetParticipant(participants, director.localSeat).name,
                     gSettings->body.playerNames[0]);
        ASSERT_EQ(director.tables.size(), 1u) << "no table of the earlier series is left";
        const TableRow* row = PlayersPaneRow(director);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->pairing, 0);
        EXPECT_EQ(row->players[0], director.localSeat);
        EXPECT_NE(row->state, kTablePairingDone);
        Handle pairings = director.lists.List(kPairingList);
        EXPECT_FALSE(GetPairing(pairings, 0).flags & kPairingDone) << "not played yet";
        for (int tick = 0; tick < 4; ++tick)
            director.IdleTick();
        EXPECT_FALSE(GetPairing(pairings, 0).flags & kPairingDone) << "nothing booked into it";
        EXPECT_TRUE(PlaysDirectedTable(&director, &schafkopf)) << "a click plays the table";
        EXPECT_TRUE(DealsDirectedGame(&director, &schafkopf)) << "and deals";

        PlayThePairingAtThePane(director, schafkopf);
        ASSERT_TRUE(GetPairing(pairings, 0).flags & kPairingDone);
        const std::vector<Handle>& results = director.lists.Results(kPairingList);
        ASSERT_EQ(results.size(), 1u);
        ASSERT_TRUE(IsGameListSound(results[0]));
        EXPECT_EQ(GameListHead(results[0])->count, 1) << "the league's one game, its own";
        EXPECT_EQ(std::memcmp(GameListHead(results[0])->totals,
                              GameListHead(schafkopf.gameListHandle)->totals,
                              sizeof GameListHead(results[0])->totals),
                  0);
        gSettings->body = saved;
        delete panel_;
        delete table_;
        panel_ = nullptr;
        table_ = nullptr;
    }
}

TEST_F(RoomPanelTest, UpperRoomsRaiseTheTablesOpponents) {
    MakePanel();
    SchafkopfOptions* options = SchafkopfOptionsRecord();
    options->opponentStyles[0] = options->opponentStyles[1] = options->opponentStyles[2] = 1;
    const std::int32_t mask = gSettings->body.leagueStyleMask;
    panel_->HandleCommand(264); // room 8: raised at the door, put back by Back
    EXPECT_EQ(panel_->stylesAtDoor, (std::vector<int>{12, 12, 13}));
    EXPECT_EQ(options->opponentStyles[0], 1);
    EXPECT_EQ(options->opponentStyles[2], 1);
    EXPECT_EQ(gSettings->body.leagueStyleMask, mask);
    panel_->entryAnswer = 1; // entering keeps them
    panel_->HandleCommand(264);
    EXPECT_EQ(options->opponentStyles[0], 12);
    EXPECT_EQ(options->opponentStyles[2], 13);
    EXPECT_EQ(gSettings->body.leagueStyleMask, 0x3fc0000);
}

TEST_F(RoomPanelTest, CommandsWaitForSoundsAndWaits) {
    MakePanel();
    gSettings->body.roomStake = 500;
    gEventSoundDepth = 1;
    panel_->HandleCommand(257);
    panel_->HandleCommand(259);
    gEventSoundDepth = 0;
    gWaitDepth = 1;
    panel_->HandleCommand(257);
    gWaitDepth = 0;
    EXPECT_EQ(gSettings->body.roomStake, 500);
    EXPECT_TRUE(panel_->entries.empty());
    EXPECT_TRUE(table_->phases.empty());
    EXPECT_EQ(panel_->roomChosen, 0);
    // Ids below 100 are keys: none of them is a room command.
    panel_->HandleCommand(1);
    EXPECT_TRUE(table_->phases.empty());
    EXPECT_EQ(panel_->HandleRoomCommand(713), 0) << "not the panel's";
}

TEST_F(RoomPanelTest, TheRulesComboOffersThePlayedGamesAndOpensTheirSettings) {
    MakePanel();
    HWND combo = GetDlgItem(window_, kGamesCombo);
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(SendMessageA(combo, CB_GETCOUNT, 0, 0), 3);
    const char* names[3] = {"Doppelkopf", "Schafkopf", "Skat"};
    const int kinds[3] = {1, 2, 0};
    for (int i = 0; i < 3; ++i) {
        char text[64] = {};
        SendMessageA(combo, CB_GETLBTEXT, WPARAM(i), LPARAM(text));
        EXPECT_STREQ(text, names[i]);
    }
    const LRESULT chosen = SendMessageA(combo, CB_GETCURSEL, 0, 0);
    EXPECT_EQ(SendMessageA(combo, CB_GETITEMDATA, WPARAM(chosen), 0),
              RulesRowOfKind(static_cast<int>(GetGameKind())))
        << "the edition's game is chosen";
    for (int i = 0; i < 3; ++i) {
        SendMessageA(combo, CB_SETCURSEL, WPARAM(i), 0);
        sRulesKind = -100;
        panel_->HandleCommand(kRulesButton);
        EXPECT_EQ(sRulesKind, kinds[i]) << names[i];
    }
    SendMessageA(combo, CB_SETCURSEL, WPARAM(-1), 0);
    sRulesKind = -100;
    panel_->HandleCommand(kRulesButton);
    EXPECT_EQ(sRulesKind, -100) << "no row, no dialog";
}

// File > New chooses the game before its table exists: the list names the game of the table
// attached, whatever the program's game was when the panel was made.
TEST_F(RoomPanelTest, TheGamesListNamesTheAttachedTablesGame) {
    MakePanel();
    HWND combo = GetDlgItem(window_, kGamesCombo);
    ASSERT_NE(combo, nullptr);
    const std::pair<GameKind, const char*> cases[] = {{GameKind::kDoppelkopf, "Doppelkopf"},
                                                      {GameKind::kSkat, "Skat"},
                                                      {GameKind::kSchafkopf, "Schafkopf"}};
    for (const auto& [kind, name] : cases) {
        table_->code = kind;
        panel_->AttachTablePane(table_);
        char text[64] = {};
        const LRESULT chosen = SendMessageA(combo, CB_GETCURSEL, 0, 0);
        SendMessageA(combo, CB_GETLBTEXT, WPARAM(chosen), LPARAM(text));
        EXPECT_STREQ(text, name);
    }
}

TEST_F(RoomPanelTest, TheGreetingPlaysOnceAfter150TicksBeforeAnyRoom) {
    gLanguageEnglish = 0; // the German greeting
    MakePanel();
    const auto start = static_cast<std::int32_t>(TickCount());
    panel_->Idle(start, 0);
    panel_->Idle(start + 150, 0);
    EXPECT_TRUE(panel_->movies.empty()) << "150 ticks are not yet more than 150";
    panel_->Idle(start + 151, 0);
    ASSERT_EQ(panel_->movies.size(), 1u);
    EXPECT_EQ(panel_->movies[0], std::make_pair(43, 1425));
    EXPECT_EQ(panel_->commandBusy, 0);
    panel_->Idle(start + 400, 0);
    panel_->Idle(start + 900, 0);
    EXPECT_EQ(panel_->movies.size(), 1u) << "once per panel";

    // A room chosen before the greeting keeps the host quiet.
    delete panel_;
    delete table_;
    table_ = nullptr;
    gLanguageEnglish = 1;
    MakePanel();
    panel_->Idle(start, 0);
    panel_->Idle(start + 151, 0);
    ASSERT_EQ(panel_->movies.size(), 1u);
    EXPECT_EQ(panel_->movies[0], std::make_pair(43, 1426)) << "the English greeting";
    gLanguageEnglish = 0;
    delete panel_;
    delete table_;
    table_ = nullptr;
    MakePanel();
    panel_->HandleCommand(258);
    panel_->Idle(start, 0);
    panel_->Idle(start + 200, 0);
    EXPECT_TRUE(panel_->movies.empty());
}

TEST_F(RoomPanelTest, IdleClipsFollowTheDrawEvery900Ticks) {
    MakePanel();
    panel_->roomChosen = 1;
    const auto now = static_cast<std::int32_t>(TickCount());
    panel_->Idle(now, 0);
    EXPECT_EQ(panel_->nextIdleMovieTick, now) << "the first step starts the count";
    panel_->Idle(now + 900, 0);
    EXPECT_TRUE(panel_->movies.empty());
    for (int round = 0; round < 12; ++round) {
        const std::uint32_t state = RandomState();
        const int draw = Random();
        SeedRandom(state);
        panel_->nextIdleMovieTick = now;
        panel_->Idle(now + 901, 0);
        ASSERT_EQ(panel_->movies.size(), std::size_t(round + 1));
        EXPECT_EQ(panel_->movies.back().first, IdleMovieType(draw));
        EXPECT_EQ(panel_->movies.back().second, -1) << "an idle clip has no sound of its own";
        EXPECT_GE(panel_->nextIdleMovieTick, now + 900);
    }
    // No clip over an open box or within a wait or a sound: it would take the box's click.
    const std::size_t played = panel_->movies.size();
    panel_->nextIdleMovieTick = now;
    {
        ModalScope box(window_);
        panel_->Idle(now + 901, 0);
    }
    gWaitDepth = 1;
    panel_->Idle(now + 901, 0);
    gWaitDepth = 0;
    gEventSoundDepth = 1;
    panel_->Idle(now + 901, 0);
    gEventSoundDepth = 0;
    EXPECT_EQ(panel_->movies.size(), played);
    panel_->Idle(now + 901, 0);
    EXPECT_EQ(panel_->movies.size(), played + 1) << "once they are over";
    // Back in the foyer the count starts again.
    panel_->ResetRoomChoice();
    EXPECT_EQ(panel_->nextIdleMovieTick, -1);
    EXPECT_EQ(gCurrentRoom, 0);
}

TEST_F(RoomPanelTest, TheStoryEndsOnceWhenTheStarvedPlayerLeftTheCemetery) {
    MakePanel();
    panel_->GetGaugePane()->levels->cemeteryShown = 1;
    gEventSoundDepth = 1;
    panel_->Idle(100000, 0);
    EXPECT_TRUE(table_->phases.empty()) << "waits for the sound";
    gEventSoundDepth = 0;
    panel_->Idle(100010, 0);
    panel_->Idle(100020, 0);
    ASSERT_EQ(table_->phases.size(), 1u);
    EXPECT_EQ(table_->phases[0].first, TablePhase::kLeaving);
    EXPECT_TRUE(panel_->movies.empty());
}

TEST_F(RoomPanelTest, TheCapitalLineShowsTheCashAndTheCurrency) {
    MakePanel();
    gSettings->body.cashDimes = 123;
    gSettings->body.cashCents = 4;
    panel_->ShowCapitalText();
    char text[256];
    GetItemText(window_, text, kCapitalText);
    EXPECT_STREQ(text, "Stakes:    12.34 Taler");
}

TEST_F(RoomPanelTest, AFreshStoryDrawsItsStart) {
    SeedRandom(12345);
    std::int16_t draws[5];
    for (auto& draw : draws)
        draw = Random();
    SeedRandom(12345);
    MakePanel(kSmallFoyer, true);
    SettingsBody expected = gSettings->body;
    ApplyStoryStart(expected, draws);
    EXPECT_EQ(gSettings->body.cashDimes, expected.cashDimes);
    EXPECT_EQ(gSettings->body.energyLevel, expected.energyLevel);
    EXPECT_EQ(gSettings->body.restaurantValues[1], expected.restaurantValues[1]);
}

TEST_F(RoomPanelTest, ControlsHideShowAndDisable) {
    MakePanel();
    for (int item : kPanelItems)
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(window_, item))) << item;
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(window_, kCapitalText)));
    panel_->ShowRoomControls();
    for (int item : kPanelItems)
        EXPECT_TRUE(IsItemActive(window_, item)) << item;
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(window_, kCapitalText)));
    panel_->HideRoomControls();
    // Disabling shows them first: the player sees the foyer he can no longer use.
    panel_->DisableRoomControls();
    for (int item : kPanelItems) {
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(window_, item))) << item;
        EXPECT_FALSE(IsItemEnabled(window_, item)) << item;
    }
}

TEST_F(RoomPanelTest, WithoutTheStoryThePanelHasNoGaugesAndNoControls) {
    gStoryMode = 0;
    MakePanel();
    EXPECT_EQ(panel_->GetGaugePane(), nullptr);
    EXPECT_TRUE(panel_->loaded.empty()) << "no foyer pictures";
    for (int item : kPanelItems)
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(window_, item))) << item;
}

TEST_F(RoomPanelTest, TheFoyerTilesTheSmallTableAndHoldsItsControls) {
    MakePanel();
    EXPECT_EQ(panel_->loaded, (std::vector<int>{1402, 1404, 1403}));
    Surface surface(636, 436);
    surface.Begin();
    panel_->Draw(nullptr);
    surface.End();
    const struct {
        int x, y;
        COLORREF colour;
    } corners[] = {{0, 0, RGB(200, 0, 0)},     {399, 299, RGB(200, 0, 0)},
                   {400, 0, RGB(0, 200, 0)},   {635, 299, RGB(0, 200, 0)},
                   {0, 300, RGB(0, 0, 200)},   {635, 435, RGB(0, 0, 200)}};
    for (const auto& c : corners) {
        const std::uint32_t expected =
            GetRValue(c.colour) << 16 | GetGValue(c.colour) << 8 | GetBValue(c.colour);
        EXPECT_EQ(surface.At(c.x, c.y), expected) << c.x << "," << c.y;
    }
    // The buttons, the combo and Rules lie inside the right picture, apart from each other.
    const RECT right = {400, 0, 636, 300};
    std::vector<RECT> placed;
    for (int item : kPanelItems) {
        RECT rect = ItemRect(item);
        if (item == kGamesCombo)
            rect.bottom = rect.top + 22; // the list drops below
        RECT inside;
        IntersectRect(&inside, &rect, &right);
        EXPECT_TRUE(EqualRect(&inside, &rect)) << item;
        for (const RECT& other : placed) {
            RECT overlap;
            EXPECT_FALSE(IntersectRect(&overlap, &rect, &other)) << item;
        }
        placed.push_back(rect);
    }
    EXPECT_EQ(panel_->gaugeRect.left, 412) << "the gauges 12 pixels into the right picture";
    EXPECT_EQ(ItemRect(kRulesButton).bottom, 300 - 23);

    // A finished foyer clip repaints the upper picture through the movies' hook.
    surface.Clear(RGB(1, 2, 3));
    surface.Begin();
    GetMovieWindowHooks().repaintFoyer(window_);
    surface.End();
    EXPECT_EQ(surface.At(10, 10), 0xC80000u);
    EXPECT_EQ(surface.At(500, 10), 0x010203u) << "only the upper picture";
}

// At the small table the state lines stand over the right picture: the last game's result,
// the longest of them, reads whole, and the room last played shares its line with what it
// booked, neither over the other.
TEST_F(RoomPanelTest, TheStateLinesReadWholeOverTheSmallFoyer) {
    MakePanel();
    const char* lines[5] = {"Click on the table to deal.", "Game of Maximiliane",
                            "lost, 120 points, your amount -1234.56", "Card Sharks", "-1234.56"};
    for (int line = 0; line < 5; ++line)
        std::strcpy(table_->statusTexts[line], lines[line]);
    struct Shown {
        RECT box;
        int width;
    };
    std::vector<std::pair<std::string, Shown>> shown;
    SetTextRecorder([&](const DrawnText& text) {
        shown.push_back({text.text, {text.box, StringWidth(text.text.c_str())}});
    });
    Surface surface(636, 436);
    surface.Begin();
    panel_->Draw(nullptr);
    surface.End();
    SetTextRecorder({});
    const RECT right = {400, 0, 636, 300};
    std::vector<RECT> boxes;
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        const auto at = std::find_if(shown.begin(), shown.end(),
                                     [&](const auto& s) { return s.first == line; });
        ASSERT_NE(at, shown.end()) << "not drawn";
        const RECT& box = at->second.box;
        EXPECT_GE(box.left, right.left);
        EXPECT_LE(box.right, right.right);
        EXPECT_LE(at->second.width, box.right - box.left) << "cut at its box's edge";
        for (const RECT& other : boxes) {
            RECT overlap;
            const bool sameLine = other.top == box.top;
            EXPECT_FALSE(sameLine && IntersectRect(&overlap, &box, &other)) << "over another";
        }
        boxes.push_back(box);
    }
}

TEST_F(RoomPanelTest, AMissingPictureLeavesItsPlaceUndrawn) {
    MakePanel({kSmallFoyer[0], kSmallFoyer[1]});
    Surface surface(636, 436);
    surface.Begin();
    panel_->Draw(nullptr);
    surface.End();
    EXPECT_EQ(surface.At(10, 10), 0xC80000u);
    EXPECT_EQ(surface.At(10, 400), 0x010203u);
}

TEST_F(RoomPanelTest, TheGameClockShowsTheTablesPlayingTime) {
    MakePanel();
    controller_.gameClock = 3725; // 1 h 2 min 5 s
    std::vector<DrawnText> texts;
    SetTextRecorder([&](const DrawnText& text) { texts.push_back(text); });
    Surface surface(636, 436);
    surface.Begin();
    panel_->DrawGameClock();
    surface.End();
    SetTextRecorder({});
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "  1: 2:05");
    const RECT item = ItemRect(kGameClockItem);
    EXPECT_GE(texts[0].h, item.left) << "written in the clock's item";
    EXPECT_LE(texts[0].h, item.right);
    EXPECT_GT(texts[0].v, item.top);
    EXPECT_LE(texts[0].v, item.bottom);
}
