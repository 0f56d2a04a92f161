// A Skat league of four at the player's table, played to its end as a player plays it: every
// pairing of the player at the table, Next Pairing after each, then one Next Game Day decides
// the league. The days are those of the pairing library's league of four: the computers'
// pairing is the first day's, the player's come on the three days after it, and the player
// plays them ahead of their days.
#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "games/skat/SkatController.h"
#include "games/skat/SkatScoreList.h"
#include "platform/Random.h"
#include "records/ProgramFlags.h"
#include "settings/Settings.h"
#include "support/AlertRecorder.h"
#include "tournament/DirectorRows.h"
#include "tournament/FourPlayerDirector.h"
#include "tournament/GameDays.h"
#include "tournament/PlayerAdmission.h"
#include "tournament/SeatActions.h"
#include "tournament/Tables.h"
#include "tournament/ThreeSeatTables.h"
#include "tournament/TournamentDirector.h"
#include "views/skat/win32/SkatTablePane.h"
#include "views/win32/SkatTestTable.h"

namespace skat_table {
namespace {

constexpr int kLeaguePlayers = 4;
constexpr int kLeagueDays = 4; // 4 over 3 groups, one table a day
constexpr int kLeagueGames = 2;
constexpr int kPairingTickCap = 8000;
constexpr char kNoPairingText[] = "Sorry, I don't have a new pairing for you!";

// The pairing library's league of four: day, then the three players.
constexpr int kLibrarySchedule[kLeagueDays][4] = {
    {1, 1, 2, 3}, {2, 0, 2, 3}, {3, 0, 1, 3}, {4, 0, 1, 2}};

class SkatTableLeagueEndTest : public SkatTableTest {
  public:
    void SetUp() override {
        SkatTableTest::SetUp();
        gSettings->body.soundOn = 0;
        rules.SetDefaults();
        rules.body.tableMode = kLeagueMode;
        rules.body.seriesPlayers = kLeaguePlayers;
        rules.body.gamesPerPairing = kLeagueGames;
        rules.body.timedSave = 0;
        rules.body.soundOn = 0;
        rules.body.skatRamschOnPass = 0;
        director.InstallOptionRecords(nullptr, &rules, nullptr, nullptr, nullptr);
        director.services.tableOpen = [] { return true; };
        director.services.showTheEnd = [this](const char* a, const char* b, const char* c,
                                              int kind) { theEnds.push_back({a, b, c, kind}); };
        saved = gDirector;
        gDirector = &director;
        gDirectorRunsTables = 1;
        director.SetGameKind(0);
        director.StartSeries();
        Handle pairings = director.lists.List(kPairingList);
        ASSERT_EQ(ListCount(pairings), kLeagueDays);
        for (int i = 0; i < kLeagueDays; ++i) {
            PairingRow row = GetPairing(pairings, i);
            row.day = static_cast<std::int16_t>(kLibrarySchedule[i][0]);
            for (int seat = 0; seat < 3; ++seat)
                row.players[seat] = static_cast<std::int16_t>(kLibrarySchedule[i][seat + 1]);
            PutPairing(pairings, i, row);
        }
        SetLocalTable(&director, table, true);
        director.BeginPlay(1);
    }
    void TearDown() override {
        director.localTable = nullptr;
        ClearTables(director);
        gDirectorRunsTables = 0;
        gDirector = saved;
        SkatTableTest::TearDown();
    }

    TableRow* PlayersRow() {
        const int t = FindTableOfPlayer(director, director.localSeat);
        return t < 0 ? nullptr : &director.tables[static_cast<std::size_t>(t)];
    }

    // The player passes whenever the table offers it, plays the first card the table takes,
    // puts tricks away and goes on after each result, until the pairing is done.
    void PlayPairing() {
        for (int tick = 0; tick < kPairingTickCap; ++tick) {
            TableRow* row = PlayersRow();
            ASSERT_NE(row, nullptr) << "the player sits at a table";
            if (row->state == kTablePairingDone)
                return;
            if (table->phase == TablePhase::kDeal && Visible(kSkatPass) && Enabled(kSkatPass)) {
                Click(kSkatPass);
            } else if (table->phase == TablePhase::kPlay && table->putAway) {
                table->HandleCommand(kSkatPutAway);
            } else if (table->phase == TablePhase::kPlay && table->IsHumansTurn()) {
                const std::vector<std::uint8_t> hand = HandRow(0);
                for (int place = 1; place <= 10; ++place)
                    if (hand[place - 1]) {
                        table->PlayCardAt(0, 0, place, 1);
                        if (HandRow(0)[place - 1] != hand[place - 1])
                            break;
                    }
            } else if (table->phase == TablePhase::kGameOver && Visible(kSkatContinue) &&
                       Enabled(kSkatContinue)) {
                Click(kSkatContinue);
            }
            director.IdleTick();
        }
        FAIL() << "the pairing did not end";
    }

    int NoPairingAlerts() {
        const std::vector<std::string> texts = AlertTexts();
        return static_cast<int>(
            std::count(texts.begin(), texts.end(), std::string(kNoPairingText)));
    }

    Settings rules;
    FourPlayerDirector director;
    TournamentDirector* saved = nullptr;
};

TEST_F(SkatTableLeagueEndTest, ThePlayersPairingsAheadOfTheirDaysThenOneChangeOfDayToTheEnd) {
    SeedRandom(31);
    // The player's three pairings, each asked for by Next Pairing after the one before.
    std::vector<int> played;
    for (int pairing = 0; pairing < 3; ++pairing) {
        SCOPED_TRACE(testing::Message() << "the player's pairing " << pairing + 1);
        ASSERT_NE(PlayersRow(), nullptr);
        played.push_back(PlayersRow()->pairing);
        PlayPairing();
        if (HasFatalFailure())
            return;
        ResetAlertRecorder();
        ASSERT_EQ(SendTableCommand(&director, kCommandNewPairing, 1), 0);
        for (int tick = 0; tick < 4; ++tick)
            director.IdleTick();
        EXPECT_EQ(NoPairingAlerts(), pairing == 2 ? 1 : 0)
            << "Next Pairing has none once the player's pairings are played";
    }
    std::sort(played.begin(), played.end());
    EXPECT_EQ(played, (std::vector<int>{1, 2, 3})) << "the player's three pairings";
    EXPECT_EQ(director.series.currentGameDay, 1) << "played ahead of their days";

    // One Next Game Day: the computers' day is tallied, the player's days hold nothing left to
    // play and pass with it, and the league is decided at that change.
    ResetAlertRecorder();
    ASSERT_EQ(SendTableCommand(&director, kCommandChangeGameDay, 0), 0);
    EXPECT_TRUE(AlertTexts().empty()) << "the change shows no box: " << AlertTexts().front();
    ASSERT_EQ(theEnds.size(), 1u) << "\"The End\" at the change";
    EXPECT_EQ(theEnds[0].kind, kLeagueMode);
    EXPECT_EQ(director.series.currentGameDay, kLeagueDays + 1);

    // Every pairing booked; every player at three tables, the standings by their places.
    Handle pairings = director.lists.List(kPairingList);
    for (int i = 0; i < kLeagueDays; ++i)
        EXPECT_NE(GetPairing(pairings, i).flags & kPairingDone, 0) << "pairing " << i;
    Handle standings = director.lists.List(kStandingsList);
    ASSERT_EQ(ListCount(standings), kLeaguePlayers);
    std::vector<std::string> byPlace;
    int ownPlace = 0;
    for (int i = 0; i < kLeaguePlayers; ++i) {
        const StandingsRow row = GetStanding(standings, i);
        EXPECT_EQ(row.tables, 3) << "player " << int(row.player);
        EXPECT_EQ(row.place, i + 1);
        char name[sizeof(ParticipantRow::name)] = {};
        GetParticipantName(director, FindParticipant(director, row.player), name);
        byPlace.push_back(name);
        if (row.player == director.localSeat)
            ownPlace = row.place;
    }
    EXPECT_EQ(theEnds[0].first, byPlace[0]);
    EXPECT_EQ(theEnds[0].second, byPlace[1]);
    EXPECT_EQ(theEnds[0].third, byPlace[2]);
    EXPECT_EQ(game->placing, ownPlace) << "the table keeps the player's place for the pot";
}

} // namespace
} // namespace skat_table
