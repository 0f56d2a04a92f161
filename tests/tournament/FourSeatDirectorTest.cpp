// The four-seat director: ranking four totals, automatic play of computer-only tables, tables
// of four stepped from the tick to a booked pairing, the Doppelkopf seat signals, and the
// guard that keeps Skat operations away from four-seat controllers.
#include <algorithm>
#include <array>
#include <climits>
#include <map>
#include <cstring>
#include <numeric>
#include <vector>

#include "DirectorFixture.h"
#include "games/doppelkopf/DoppelkopfController.h"
#include "games/doppelkopf/FourSeatTableFlow.h"
#include "games/fourseat/GameList.h"
#include "games/schafkopf/SchafkopfComputerPlayer.h"
#include "games/schafkopf/SchafkopfController.h"
#include "games/schafkopf/SchafkopfRounds.h"
#include "platform/Alerts.h"
#include "platform/Random.h"
#include "records/OptionRecordLayouts.h"
#include "records/ProgramFlags.h"
#include "settings/OptionRecords.h"
#include "support/AlertRecorder.h"
#include "tournament/AutoPlay.h"
#include "tournament/ConnectedPlayers.h"
#include "tournament/GameChannel.h"
#include "tournament/DirectedTable.h"
#include "tournament/NewDealCheck.h"
#include "tournament/PlayerAdmission.h"
#include "tournament/Tables.h"
#include "tournament/ThreeSeatTables.h"
#include "tournament/Standings.h"

namespace {

constexpr int kDoppelkopf = 1;
constexpr int kSchafkopf = 2;

// A director whose relays to the seats are recorded.
struct RecordingDirector : FourPlayerDirector {
    int TellStartNextGame(int player) override { startNextGame.push_back(player); return 0; }
    int TellPairingEnded(int player) override { pairingEnded.push_back(player); return 0; }
    std::vector<int> startNextGame;
    std::vector<int> pairingEnded;
};

// The local table pane as the director sees it: the game it plays and its controller.
struct PaneTable : DirectedTable {
    explicit PaneTable(DoppelkopfController* table, GameKind kind) : table(table), kind(kind) {}
    ~PaneTable() override { delete table; }
    void ApplyClaim(int, int) override {}
    GameKind GetGameCode() override { return kind; }
    GameController* GetController() override { return table; }
    DoppelkopfController* table;
    GameKind kind;
};

class FourSeatTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rules.SetDefaults();
        SetFourSeatTestOptions(doppelkopf, schafkopf);
        director.InstallOptionRecords(nullptr, &rules, &doppelkopf, &schafkopf, nullptr);
        ResetAlertRecorder();
        SetSysBeepSilent(true);
        // Each test begins its automatic play on a controller of its own.
        delete gAutoPlayController;
        gAutoPlayController = nullptr;
    }
    void TearDown() override {
        SetSeatSignalObserver({});
        gDirectorRunsTables = 0;
    }

    // A league of computer participants at tables of the kind, started.
    void StartLeague(int kind, int players, int gamesPerPairing) {
        rules.body.tableMode = kLeagueMode;
        rules.body.seriesPlayers = static_cast<std::int16_t>(players);
        rules.body.gamesPerPairing = static_cast<std::int16_t>(gamesPerPairing);
        director.SetGameKind(static_cast<std::int8_t>(kind));
        director.StartSeries();
        director.BeginPlay(1);
    }

    // A league of four whose first pairing seats the player, present, at seat 2 of the pane's
    // table; answers that pairing as it was dealt.
    PairingRow SeatPlayerAtPane(int kind, int gamesPerPairing, DirectedTable* pane) {
        StartLeague(kind, 4, gamesPerPairing);
        Handle pairings = director.lists.List(kPairingList);
        PairingRow pairing = GetPairing(pairings, 0);
        const PairingRow dealt = pairing;
        pairing.flags &= static_cast<std::uint8_t>(~(1 << (kMissingShift + 2))); // seat 2 present
        PutPairing(pairings, 0, pairing);
        director.localSeat = static_cast<std::int16_t>(pairing.players[2]);
        director.localTable = pane;
        gDirectorRunsTables = 1;
        return dealt;
    }

    // Opens the table of the pairing with its own players.
    void Open(int pairing) {
        Handle pairings = director.lists.List(kPairingList);
        const PairingRow row = GetPairing(pairings, pairing);
        std::uint8_t free[64];
        std::fill(std::begin(free), std::end(free), 1);
        ASSERT_TRUE(director.OpenFourSeatTable(row.players[0], row.players[1], row.players[2],
                                               row.players[3], free, pairing, pairings));
    }

    Settings rules;
    DoppelkopfOptions doppelkopf{};
    SchafkopfOptions schafkopf{};
    RecordingDirector director;
};

TEST(RankFourScores, BestSeatThreeWorstZeroTiesByLowerSeat) {
    struct Case {
        std::int32_t totals[4];
        std::int16_t ranks[4];
    };
    const Case cases[] = {
        {{10, 30, 30, -5}, {1, 3, 2, 0}},
        {{7, 7, 7, 7}, {3, 2, 1, 0}},
        {{-1, -2, -3, -4}, {3, 2, 1, 0}},
        // A total at the smallest value is still ranked once.
        {{INT_MIN, 0, INT_MIN, 5}, {1, 2, 0, 3}},
    };
    for (const Case& c : cases) {
        std::int16_t ranks[4] = {-1, -1, -1, -1};
        RankFourScores(c.totals, ranks);
        EXPECT_EQ(std::vector<int>(ranks, ranks + 4), std::vector<int>(c.ranks, c.ranks + 4))
            << c.totals[0] << " " << c.totals[1] << " " << c.totals[2] << " " << c.totals[3];
    }
}

TEST_F(FourSeatTest, AutomaticPlayBeepsAfterTheSecondGameAndOnlyForFourSeatKinds) {
    const std::uint8_t styles[4] = {1, 2, 3, 4};
    std::int32_t totals[4] = {5, 6, 7, 8};
    director.SetGameKind(0);
    EXPECT_FALSE(PlayComputerTable(director, styles, 2, totals, false));
    EXPECT_EQ(gAutoPlayController, nullptr) << "no controller for Skat";
    EXPECT_EQ(std::vector<int>(totals, totals + 4), (std::vector<int>{5, 6, 7, 8}));
    // A Skat director's computer game is the three-seat one: the fourth total stays.
    std::int32_t skatTotals[4] = {5, 6, 7, 8}, out[4] = {};
    EXPECT_TRUE(director.PlayComputerGame(styles, 2, skatTotals, out, false));
    EXPECT_EQ(gAutoPlayController, nullptr) << "no four-seat controller for Skat";
    EXPECT_EQ(skatTotals[3], 8);

    director.SetGameKind(kSchafkopf);
    SeedRandom(11);
    const std::uint32_t beeps = SysBeepCount();
    EXPECT_TRUE(PlayComputerTable(director, styles, 2, totals, false));
    EXPECT_EQ(SysBeepCount() - beeps, 1u) << "one beep, after the game with g = 1";
    EXPECT_EQ(DebugReports(), 0);
    EXPECT_EQ(totals[0] + totals[1] + totals[2] + totals[3], 5 + 6 + 7 + 8)
        << "the games' values sum to zero";
    EXPECT_EQ(gAutoPlayController->listGames, 0) << "automatic games keep no records";
    EXPECT_EQ(gAutoPlayController->countsStatistics, 0);
}

// Each automatic game is booked once with values that sum to zero; an all-passed deal lists
// nothing and moves no total.
TEST_F(FourSeatTest, AutomaticGamesAreBookedOnceAndAllPassedDealsNotAtAll) {
    const std::uint8_t styles[4] = {2, 7, 12, 17};
    constexpr int kBooked = 20;
    constexpr int kMostGames = 400;
    for (int kind : {kSchafkopf, kDoppelkopf}) {
        SCOPED_TRACE(kind);
        DoppelkopfController* table =
            MakeFourSeatController(kind, &rules.body, &doppelkopf, &schafkopf);
        ASSERT_NE(table, nullptr);
        table->NewGameList();
        const std::uint8_t computer[4] = {1, 1, 1, 1};
        table->SetSeatKinds(computer);
        for (int seat = 0; seat < 4; ++seat)
            table->SetSeatProfile(styles[seat], seat);
        SeedRandom(2024);
        int skipped = 0;
        for (int g = 0; g < kMostGames; ++g) {
            const GameListHeader before = *GameListHead(table->gameListHandle);
            const AutoGame result = PlayAutomaticGame(*table, kind, true);
            const GameListHeader& after = *GameListHead(table->gameListHandle);
            if (result == AutoGame::kSkipped) {
                ++skipped;
                EXPECT_EQ(after.count, before.count);
                EXPECT_TRUE(std::equal(before.totals, before.totals + 4, after.totals));
            } else {
                ASSERT_EQ(after.count, before.count + 1);
                const GameRecord& record = *LastGameRecord(table->gameListHandle);
                EXPECT_EQ(std::accumulate(record.values, record.values + 4, 0), 0) << g;
                for (int seat = 0; seat < 4; ++seat)
                    EXPECT_EQ(after.totals[seat] - before.totals[seat], record.values[seat]);
                if (kind == kSchafkopf) {
                    EXPECT_EQ(record.word & kModExchange, 0) << "an all-passed deal listed";
                }
            }
            if (after.count >= kBooked && (skipped > 0 || kind == kDoppelkopf))
                break;
        }
        EXPECT_GE(GameListHead(table->gameListHandle)->count, kBooked);
        if (kind == kSchafkopf)
            EXPECT_GT(skipped, 0) << "no all-passed deal in the run";
        else
            EXPECT_EQ(skipped, 0) << "computer reservations always settle";
        EXPECT_EQ(DebugReports(), 0);
        delete table;
    }
}

// A league pairing of four computer seats, opened as a table, plays its games on the tick
// and is booked: a whole game list in the pairing row, its ranks and the standings.
class FourSeatTickTest : public FourSeatTest, public ::testing::WithParamInterface<int> {};

TEST_P(FourSeatTickTest, AComputerTablePlaysItsPairingFromTheTick) {
    const int kind = GetParam();
    SeedRandom(kind == kSchafkopf ? 5 : 6);
    StartLeague(kind, 5, 3);
    ASSERT_EQ(director.series.pairingCount, 5);
    Open(2);
    ASSERT_EQ(director.tables.size(), 1u);
    EXPECT_EQ(std::count(director.tables[0].missing, director.tables[0].missing + 4, 1), 4);
    for (int tick = 0; tick < 200 && !director.tables.empty(); ++tick)
        director.IdleTick();
    ASSERT_TRUE(director.tables.empty()) << "the finished table goes";
    const PairingRow row = GetPairing(director.lists.List(kPairingList), 2);
    EXPECT_TRUE(row.flags & kPairingDone);
    Handle list = director.lists.Results(kPairingList).at(2);
    ASSERT_TRUE(IsGameListSound(list)) << "a whole game list, as saved games read it";
    const GameListHeader& head = *GameListHead(list);
    EXPECT_EQ(head.count, 3) << "the games per pairing, all-passed deals dealt again";
    std::int32_t sums[4] = {};
    for (int i = 0; i < head.count; ++i) {
        const GameRecord& record = *GameListRecord(list, i);
        EXPECT_EQ(std::accumulate(record.values, record.values + 4, 0), 0);
        for (int seat = 0; seat < 4; ++seat)
            sums[seat] += record.values[seat];
    }
    EXPECT_TRUE(std::equal(sums, sums + 4, head.totals));
    // Ranks by hand: a seat's rank is the number of seats it beats, ties to the lower seat.
    for (int seat = 0; seat < 4; ++seat) {
        int rank = 0;
        for (int other = 0; other < 4; ++other)
            if (head.totals[seat] > head.totals[other] ||
                (head.totals[seat] == head.totals[other] && seat < other))
                ++rank;
        EXPECT_EQ(row.plainPlaces[seat], rank) << seat;
        EXPECT_EQ(row.tournamentPlaces[seat], rank) << seat;
    }
    Handle standings = director.lists.List(kStandingsList);
    int counted = 0;
    for (int i = 0; i < ListCount(standings); ++i) {
        const StandingsRow standing = GetStanding(standings, i);
        for (int seat = 0; seat < 4; ++seat)
            if (standing.player == row.players[seat] && standing.tables == 1) {
                ++counted;
                EXPECT_EQ(standing.plainTotalSum, head.totals[seat]);
            }
    }
    EXPECT_EQ(counted, 4) << "every seat's player in the standings once";
    EXPECT_EQ(DebugReports(), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FourSeatTickTest, ::testing::Values(kSchafkopf, kDoppelkopf));

// A pairing reopened with a stored game list goes on with a copy of it; a Skat director opens
// no table of four.
TEST_F(FourSeatTest, AReopenedPairingContinuesItsStoredList) {
    SeedRandom(8);
    StartLeague(kSchafkopf, 4, 3);
    Open(0);
    for (int tick = 0; tick < 200 && !director.tables.empty(); ++tick)
        director.IdleTick();
    ASSERT_TRUE(director.tables.empty());
    Handle& stored = director.lists.Results(kPairingList).at(0);
    ASSERT_EQ(GameListHead(stored)->count, 3);
    // Keep the first game only, as a save after one game would have kept it.
    GameListHead(stored)->count = 1;
    stored = SetHandleSize(stored, GameListSize(1));
    ASSERT_TRUE(IsGameListSound(stored));
    const GameRecord first = *GameListRecord(stored, 0);
    const Handle before = stored;

    Open(0);
    auto* table = dynamic_cast<FourSeatController*>(director.tables.at(0).controller);
    ASSERT_NE(table, nullptr);
    EXPECT_NE(table->gameListHandle, before) << "the table plays on a copy";
    EXPECT_EQ(GameListHead(table->gameListHandle)->count, 1);
    for (int tick = 0; tick < 200 && !director.tables.empty(); ++tick)
        director.IdleTick();
    Handle result = director.lists.Results(kPairingList).at(0);
    ASSERT_TRUE(IsGameListSound(result));
    EXPECT_EQ(GameListHead(result)->count, 3) << "two more games to the games per pairing";
    EXPECT_EQ(std::memcmp(GameListRecord(result, 0), &first, sizeof first), 0);

    director.SetGameKind(0);
    std::uint8_t free[4] = {1, 1, 1, 1};
    EXPECT_FALSE(director.OpenFourSeatTable(0, 1, 2, 3, free, 0,
                                            director.lists.List(kPairingList)));
    EXPECT_TRUE(director.tables.empty());
    EXPECT_EQ(free[0], 1);
}

// The local player sits at a Doppelkopf table of computer seats: the signals of the computer
// seats reach it, its own report and its Continue go back to the director.
TEST_F(FourSeatTest, DoppelkopfSeatSignalsGoToTheLocalSeatAndBack) {
    SeedRandom(9);
    StartLeague(kDoppelkopf, 4, 2);
    Handle pairings = director.lists.List(kPairingList);
    PairingRow pairing = GetPairing(pairings, 0);
    const int local = pairing.players[0];
    pairing.flags &= static_cast<std::uint8_t>(~(1 << kMissingShift)); // seat 0 present
    PutPairing(pairings, 0, pairing);
    director.localSeat = static_cast<std::int16_t>(local);
    Open(0);
    struct Signal {
        int position, code;
    };
    std::vector<Signal> signals;
    SetSeatSignalObserver([&](int position, int code, int) { signals.push_back({position, code}); });

    TableRow& row = director.tables[0];
    row.state = 1;
    EXPECT_EQ(director.AnnounceReservations(row), -2) << "seat 0 has to report first";
    EXPECT_TRUE(signals.empty());
    EXPECT_EQ(director.AnnounceReservations(row), -2) << "sent already";
    director.IdleTick();
    EXPECT_EQ(director.tables[0].state, 1) << "a present seat keeps the table in state 1";

    director.ReceiveSeatSignal(local, 0);
    EXPECT_EQ(director.tables[0].reported[0], 1);
    director.IdleTick();
    EXPECT_EQ(director.tables[0].state, 2);
    ASSERT_EQ(signals.size(), 4u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(signals[i].position, i + 1);
    EXPECT_EQ(signals[3].position, -1);
    EXPECT_EQ(signals[3].code, 65);
    EXPECT_EQ(std::vector<int>(director.tables[0].ready, director.tables[0].ready + 4),
              (std::vector<int>{0, 1, 1, 1}));

    // Continue without the director running the tables only beeps.
    const std::uint32_t beeps = SysBeepCount();
    gDirector = &director;
    SendFourPlayerSeatAction(64);
    EXPECT_EQ(SysBeepCount() - beeps, 1u);
    EXPECT_TRUE(director.startNextGame.empty());
    gDirectorRunsTables = 1;
    SendFourPlayerSeatAction(64);
    EXPECT_EQ(director.tables[0].ready[0], 1);
    EXPECT_EQ(director.startNextGame, std::vector<int>{local});

    // A player without a table is refused with a debug report.
    const TableRow before = director.tables[0];
    director.ReceiveSeatSignal(local + 40, 64);
    EXPECT_EQ(DebugReports(), 1);
    EXPECT_EQ(director.tables[0].announced, before.announced);
    gDirector = nullptr;
}

// What the local seat hears of each computer seat in each question of the reservations: in the
// first question the seat's reservation word itself; to a (required) solo "yes" (2) when its
// word holds a (required) solo, "no" (3) when it holds another game, nothing (69) when it holds
// none; at the marriage 66 for the seat that marries; at an exchange the asker (67) and each
// seat's yes, no or no answer (68); in any other phase nothing. Then "all reported" (65).
TEST_F(FourSeatTest, EachQuestionSignalsWhatEveryComputerSeatAnswered) {
    SeedRandom(9);
    StartLeague(kDoppelkopf, 4, 2);
    Handle pairings = director.lists.List(kPairingList);
    PairingRow pairing = GetPairing(pairings, 0);
    pairing.flags &= static_cast<std::uint8_t>(~(1 << kMissingShift)); // seat 0 present
    PutPairing(pairings, 0, pairing);
    director.localSeat = static_cast<std::int16_t>(pairing.players[0]);
    Open(0);
    TableRow& row = director.tables[0];
    auto* table = dynamic_cast<DoppelkopfController*>(row.controller);
    ASSERT_NE(table, nullptr);
    struct Heard {
        int position, code, phase;
    };
    std::vector<Heard> heard;
    SetSeatSignalObserver([&](int position, int code, int phase) {
        heard.push_back({position, code, phase});
    });
    constexpr GameTypeWord kSoloChoice = kWordSuitSolo | kModSoloChoice;
    struct Case {
        const char* what;
        int phase;
        GameTypeWord words[3]; // seats 1 to 3
        std::int16_t answers[3];
        int exchangeSeat;
        int codes[3];
    } cases[] = {
        {"reservations", kDkPhaseReservations, {kWordSuitSolo, kWordMarriage, kWordNormal},
         {}, -1, {4, 0x2000, 1}},
        {"required solo", kDkPhaseRequiredSolo, {kSoloChoice, kWordSuitSolo, kWordNormal}, {},
         -1, {2, 3, 69}},
        {"solo", kDkPhaseSolo, {kWordPureSuitSolo, kWordMarriage, kWordNone}, {}, -1,
         {2, 3, 69}},
        {"solo of the highest bit", kDkPhaseSolo, {kWordOberUnterKing, kWordNormal, kSoloChoice},
         {}, -1, {2, 69, 2}},
        {"marriage", kDkPhaseMarriage, {kWordMarriage, kWordSuitSolo, kWordNormal}, {}, -1,
         {66, 69, 69}},
        {"exchange", kDkPhaseExchange, {}, {kDkAnswerYes, kDkAnswerReservation, kDkAnswerNo}, 2,
         {2, 67, 3}},
        {"exchange unanswered", kDkPhaseExchange, {}, {kDkAnswerPass, kDkAnswerNo, kDkAnswerYes},
         3, {68, 3, 67}},
        {"settled", kDkPhaseSettled, {kWordSuitSolo, kWordMarriage, kWordNormal}, {}, -1,
         {69, 69, 69}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        table->biddingPhase = static_cast<std::int16_t>(c.phase);
        table->exchangeSeat = static_cast<std::int16_t>(c.exchangeSeat);
        for (int seat = 1; seat < 4; ++seat) {
            table->player->seats[seat].bid.word = c.words[seat - 1];
            table->player->seats[seat].lineFlag = 1; // judged already
            table->bids[seat] = c.answers[seat - 1];
        }
        row.announced = 0;
        std::fill(std::begin(row.reported), std::end(row.reported), 0);
        row.reported[0] = 1; // the local seat answered
        heard.clear();
        EXPECT_EQ(director.AnnounceReservations(row), -1);
        ASSERT_EQ(heard.size(), 4u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(heard[i].position, i + 1);
            EXPECT_EQ(heard[i].code, c.codes[i]) << "seat " << i + 1;
            EXPECT_EQ(heard[i].phase, c.phase);
        }
        EXPECT_EQ(heard[3].position, -1);
        EXPECT_EQ(heard[3].code, 65);
        EXPECT_EQ(director.AnnounceReservations(row), -2) << "told once";
    }
}

// A person who sits at the table from another program hears the other seats over its own
// connection, each position as its table sees it (its own seat 0); the host beeps only for a
// signal its channel could not send.
TEST_F(FourSeatTest, ARemotePersonHearsTheSeatsOverItsConnection) {
    struct SignalChannel : GameChannel {
        int DeliverSeatSignal(const PeerEndpoint* to, int position, int code, int) override {
            heard.push_back({static_cast<int>(*to), position, code});
            return answer;
        }
        std::vector<std::array<int, 3>> heard;
        int answer = 0;
    } channel;
    SeedRandom(9);
    StartLeague(kDoppelkopf, 4, 2);
    Handle pairings = director.lists.List(kPairingList);
    PairingRow pairing = GetPairing(pairings, 0);
    pairing.flags &= static_cast<std::uint8_t>(~(1 << (kMissingShift + 1))); // seat 1 present
    PutPairing(pairings, 0, pairing);
    ConnectedPlayerRow person;
    person.participant = static_cast<std::int16_t>(pairing.players[1]);
    person.endpoint = 42;
    director.connectedPlayers.push_back(person);
    director.channel = &channel;
    Open(0);
    TableRow& row = director.tables[0];
    for (int answer : {0, -1}) {
        SCOPED_TRACE(answer);
        channel.answer = answer;
        channel.heard.clear();
        row.announced = 0;
        std::fill(std::begin(row.reported), std::end(row.reported), 0);
        row.reported[1] = 1; // the person answered
        const std::uint32_t beeps = SysBeepCount();
        EXPECT_EQ(director.AnnounceReservations(row), -1);
        ASSERT_EQ(channel.heard.size(), 4u);
        const int positions[4] = {3, 1, 2, -1}; // seats 0, 2 and 3 seen from seat 1
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(channel.heard[i][0], 42);
            EXPECT_EQ(channel.heard[i][1], positions[i]);
        }
        EXPECT_EQ(channel.heard[3][2], 65);
        EXPECT_EQ(SysBeepCount() - beeps, answer < 0 ? 4u : 0u);
    }
    director.channel = nullptr;
}

// Tables whose controller is not of the director's game are left alone with a debug report.
TEST_F(FourSeatTest, NoSkatOperationReachesAFourSeatController) {
    SeedRandom(4);
    StartLeague(kSchafkopf, 4, 2);
    Open(0);
    TableRow row = director.tables[0];
    row.state = 2;
    director.SetGameKind(0); // the director now plays Skat
    ResetAlertRecorder();
    EXPECT_FALSE(director.TableStep(row));
    director.StoreTableResult(row);
    EXPECT_EQ(DebugReports(), 2);
    EXPECT_EQ(row.state, 2);
    EXPECT_FALSE(GetPairing(director.lists.List(kPairingList), 0).flags & kPairingDone);

    director.SetGameKind(kSchafkopf);
    TableRow empty;
    empty.state = 2;
    EXPECT_FALSE(director.TableStep(empty));
    EXPECT_EQ(DebugReports(), 3);
}

// The local player's pairing against three computer participants is played at the local table
// pane on the pane's own controller, the player at seat 0: the controller plays there, not
// remotely, the director plays none of its moves, books the pairing from a copy once its games
// are all in the list, tells the player, and lets the controller go without deleting it.
TEST_P(FourSeatTickTest, ThePlayersPairingIsPlayedOnThePanesController) {
    const int kind = GetParam();
    SeedRandom(kind == kSchafkopf ? 11 : 12);
    PaneTable pane(MakeFourSeatController(kind, &rules.body, &doppelkopf, &schafkopf),
                   kind == kSchafkopf ? GameKind::kSchafkopf : GameKind::kDoppelkopf);
    ASSERT_NE(pane.table, nullptr);
    DoppelkopfController& table = *pane.table;
    constexpr int kGames = 2;
    const PairingRow dealt = SeatPlayerAtPane(kind, kGames, &pane);
    const int local = dealt.players[2];
    Handle pairings = director.lists.List(kPairingList);
    // A game booked (a deal all passed or thrown in books none and is dealt again). The
    // automatic play's own consistency reports, for the player's seat it plays here in the
    // player's place, are not the director's.
    int playReports = 0;
    auto playOne = [&] {
        const int before = DebugReports();
        for (int deal = 0; deal < 10; ++deal)
            if (PlayAutomaticGame(table, kind, true) == AutoGame::kBooked)
                break;
        playReports += DebugReports() - before;
    };
    // An earlier series' game at the pane, every seat the computer's: a new pairing starts an
    // empty list.
    const std::uint8_t earlierSeats[4] = {1, 1, 1, 1};
    table.SetSeatKinds(earlierSeats);
    playOne();
    ASSERT_EQ(GameListHead(table.gameListHandle)->count, 1);

    Open(0);
    ASSERT_EQ(director.tables.size(), 1u);
    const TableRow& row = director.tables[0];
    EXPECT_EQ(row.controller, &table);
    EXPECT_EQ(GameListHead(table.gameListHandle)->count, 0);
    // Turned so that the player sits first; the seats keep their order around the table.
    const PairingRow turned = GetPairing(pairings, 0);
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(turned.players[seat], dealt.players[(seat + 2) % 4]) << seat;
        EXPECT_EQ(row.players[seat], turned.players[seat]);
        EXPECT_EQ(row.missing[seat], seat == 0 ? 0 : 1) << seat;
        EXPECT_EQ((turned.flags >> (kMissingShift + seat)) & 1, seat == 0 ? 0 : 1) << seat;
        EXPECT_EQ(table.seatIsComputer[seat], seat == 0 ? 0 : 1) << seat;
    }
    for (int seat = 1; seat < 4; ++seat) {
        char shown[256] = {};
        table.GetPlayerNameC(shown, seat);
        char named[64] = {};
        GetParticipantName(director, turned.players[seat], named);
        EXPECT_STREQ(shown, named) << seat;
    }
    gDirector = &director;
    EXPECT_TRUE(PlaysDirectedTable(&director, &table));
    EXPECT_FALSE(table.IsRemoteTable(0)) << "the pane plays every seat of its own table";
    EXPECT_TRUE(DealsDirectedGame(&director, &table));
    // New Deal at the pane: its pairing's game is dealt there, not only acknowledged.
    const GameKind gameKind = kind == kSchafkopf ? GameKind::kSchafkopf : GameKind::kDoppelkopf;
    EXPECT_EQ(CheckNewDeal(&director, &table, gameKind, false, true).answer, NewDealAnswer::kDeal);

    // The pane plays the games (here all four seats by the computer); the director only books.
    auto playAtPane = [&] {
        const std::uint8_t computers[4] = {1, 1, 1, 1};
        table.SetSeatKinds(computers);
        playOne();
        table.SetSeatKinds(director.tables[0].missing);
    };
    for (int tick = 0; tick < 20; ++tick)
        director.IdleTick();
    EXPECT_EQ(GameListHead(table.gameListHandle)->count, 0) << "the director plays no move";
    playAtPane();
    for (int tick = 0; tick < 20; ++tick)
        director.IdleTick();
    EXPECT_FALSE(IsPairingDone(director, 0));
    EXPECT_TRUE(DealsDirectedGame(&director, &table));
    playAtPane();
    for (int tick = 0; tick < 20; ++tick)
        director.IdleTick();
    ASSERT_TRUE(IsPairingDone(director, 0));
    EXPECT_EQ(director.pairingEnded, std::vector<int>{local});
    EXPECT_FALSE(DealsDirectedGame(&director, &table)) << "the pairing has all its games";
    EXPECT_EQ(CheckNewDeal(&director, &table, gameKind, false, true).answer,
              NewDealAnswer::kPairingEnded);
    Handle result = director.lists.Results(kPairingList).at(0);
    ASSERT_TRUE(IsGameListSound(result));
    ASSERT_TRUE(IsGameListSound(table.gameListHandle)) << "the pane keeps its list";
    EXPECT_NE(result, table.gameListHandle);
    ASSERT_EQ(GetHandleSize(result), GetHandleSize(table.gameListHandle));
    EXPECT_EQ(std::memcmp(result, table.gameListHandle, GetHandleSize(result)), 0);
    const GameListHeader& head = *GameListHead(result);
    EXPECT_EQ(head.count, kGames);
    Handle standings = director.lists.List(kStandingsList);
    for (int seat = 0; seat < 4; ++seat) {
        bool found = false;
        for (int i = 0; i < ListCount(standings); ++i) {
            const StandingsRow standing = GetStanding(standings, i);
            if (standing.player == turned.players[seat]) {
                found = true;
                EXPECT_EQ(standing.plainTotalSum, head.totals[seat]) << seat;
            }
        }
        EXPECT_TRUE(found) << seat;
    }

    // The player leaves the finished table: it goes, the pane's controller stays the pane's.
    MarkSeatGone(director, 0, local);
    for (int tick = 0; tick < 4 && !director.tables.empty(); ++tick)
        director.IdleTick();
    EXPECT_TRUE(director.tables.empty());
    EXPECT_FALSE(PlaysDirectedTable(&director, &table));
    EXPECT_TRUE(table.IsRemoteTable(0)) << "another director-run table is remote again";
    EXPECT_EQ(CheckNewDeal(&director, &table, gameKind, false, true).answer,
              NewDealAnswer::kNeedPairing)
        << "while the director runs the tables a table deals only a pairing's games";
    EXPECT_EQ(table.gameListHandle != nullptr, true);
    EXPECT_EQ(DebugReports() - playReports, 0) << "the director reports nothing";
    director.localTable = nullptr;
    gDirector = nullptr;
}

// The flow the pane shows at the player's own table keeps the rounds of a table a person plays
// at, as the pane's own flow does: the person is asked in turn and may give every answer of the
// question (at the director's other tables a person may only pass before the asking), and a new
// deal's rounds have asked nobody yet.
TEST_P(FourSeatTickTest, ThePlayersTableFlowKeepsTheRoundsThePersonAnswersInTurn) {
    const int kind = GetParam();
    SeedRandom(kind == kSchafkopf ? 21 : 22);
    PaneTable pane(MakeFourSeatController(kind, &rules.body, &doppelkopf, &schafkopf),
                   kind == kSchafkopf ? GameKind::kSchafkopf : GameKind::kDoppelkopf);
    ASSERT_NE(pane.table, nullptr);
    DoppelkopfController& table = *pane.table;
    // The director lets go of the pane's controller before the pane goes.
    struct LetGo {
        FourPlayerDirector& director;
        ~LetGo() {
            director.localTable = nullptr;
            ClearTables(director);
        }
    } letGo{director};
    SeatPlayerAtPane(kind, 2, &pane);
    Open(0);
    FourSeatTableFlow* flow = DirectedTableFlow(&director, &table);
    ASSERT_NE(flow, nullptr);

    flow->Deal(false);
    FourSeatRounds* rounds = flow->Rounds();
    ASSERT_NE(rounds, nullptr) << "the director's flow of the player's table keeps rounds";
    auto* schafkopfRounds = dynamic_cast<SchafkopfRounds*>(rounds);
    if (schafkopfRounds)
        schafkopfRounds->StartQuestion(); // as the table opens the asking
    std::vector<FourSeatEvent> events;
    for (int n = 0; n < 4 && flow->IsComputerSeat(rounds->SeatToMove()); ++n)
        ASSERT_TRUE(rounds->PlayComputerMove(events));
    ASSERT_EQ(flow->SeatToMove(), 0) << "the person answers in its turn";
    EXPECT_TRUE(flow->IsLegal(kind == kSchafkopf ? FourSeatMove::Answer(0, kBidIPlay)
                                                 : FourSeatMove::Answer(0, kDkAnswerReservation)))
        << "more than a pass";

    flow->Deal(false);
    EXPECT_NE(flow->Rounds(), rounds) << "each deal's rounds are its own";
    if (schafkopfRounds) {
        EXPECT_EQ(flow->SeatToMove(), -1) << "a new deal's asking is not open yet";
    }
}

} // namespace

namespace {

// The local player's table as the relays reach it: each card by the seat as the player sees it.
struct RemoteSeatTable : DirectedTable {
    void ApplyClaim(int, int) override {}
    GameKind GetGameCode() override { return GameKind::kSchafkopf; }
    void ApplyRemoteCard(int view, int card) override { cards.push_back({view, card}); }
    void ApplyRemoteTrickWinner(int view) override { winners.push_back(view); }
    void NoteRemoteTurn() override { ++turns; }
    std::vector<std::pair<int, int>> cards;
    std::vector<int> winners;
    int turns = 0;
};

} // namespace

// The director plays a four-seat table whose seat 2 is the local player, apart from the pane:
// the computer seats play on to the player's turn, and the player hears each card and trick
// winner with the seats turned so that its own seat is 0; each card the player sends gives the
// turn back until the game is over and booked.
TEST_F(FourSeatTest, ADirectorsTablePlaysOnToThePersonAndTellsItsMovesBySeatView) {
    SeedRandom(21);
    schafkopf.allowedGames = 0x1FFF; // the solos too
    director.SetGameKind(kSchafkopf);
    auto* table = static_cast<SchafkopfController*>(
        MakeFourSeatController(kSchafkopf, &rules.body, &doppelkopf, &schafkopf));
    ASSERT_NE(table, nullptr);
    const std::uint8_t kinds[4] = {1, 1, 0, 1};
    table->SetSeatKinds(kinds);
    // Seat 1 plays a Herz Solo; seat 0 deals, so seat 1 leads and the player is third.
    constexpr int kHands[4][8] = {{1, 2, 9, 10, 17, 18, 25, 26},
                                  {3, 5, 13, 15, 16, 21, 28, 29},
                                  {4, 6, 7, 8, 11, 12, 14, 20},
                                  {19, 22, 23, 24, 27, 30, 31, 32}};
    std::memset(table->dealtCards, 0, sizeof table->dealtCards);
    for (int seat = 0; seat < 4; ++seat)
        for (int p = 0; p < 8; ++p)
            table->dealtCards[seat * 12 + p] = static_cast<std::uint8_t>(kHands[seat][p]);
    table->dealer = 0;
    table->NewDeal(true);
    table->dealer = 0;
    for (auto& bid : table->bids)
        bid = kBidNo;
    table->bids[1] = kBidIPlay;
    table->Game()->seats[1].bid = GameType{1, kWordSuitSolo};
    table->Game()->seatCalls[1].suit = -1;
    ASSERT_TRUE(table->StartPlay());
    constexpr int kPlayer = 7, kSeat = 2;
    TableRow row;
    row.controller = table;
    row.state = kTableTrickPlay;
    for (int seat = 0; seat < 4; ++seat) {
        row.players[seat] = static_cast<std::int16_t>(5 + seat);
        row.missing[seat] = seat != kSeat;
    }
    director.tables.push_back(row);
    RemoteSeatTable local;
    director.localSeat = kPlayer;
    director.localTable = &local;
    gDirectorRunsTables = 1;

    EXPECT_FALSE(director.TableStep(director.tables[0]));
    int played = 0;
    while (director.tables[0].state == kTableTrickPlay && played < 8) {
        ASSERT_EQ(local.turns, played + 1) << "the player's turn after " << played << " cards";
        ASSERT_EQ(table->SeatDueInTrick(), kSeat);
        // What the player heard last of each seat: its card in this trick, by the player's
        // view (a seat that led this trick also played to the one before).
        std::map<int, int> heard;
        for (const auto& [view, card] : local.cards)
            heard[view] = card;
        for (int seat = 0; seat < 4; ++seat) {
            if (seat != kSeat && table->GetTrickCard(seat) != 0) {
                EXPECT_EQ(heard[(seat - kSeat + 4) % 4], table->GetTrickCard(seat))
                    << "seat " << seat;
            }
        }
        local.cards.clear();
        // The player's cards in turn until one is taken (a card that does not follow is
        // refused and changes nothing).
        const std::uint8_t* hand = table->hands + kSeat * table->handRowWidth;
        bool taken = false;
        for (int p = 0; p < table->handRowWidth && !taken; ++p) {
            if (!hand[p])
                continue;
            director.SeatPlayedCard(kPlayer, hand[p]);
            taken = hand[p] == 0;
        }
        ASSERT_TRUE(taken) << "no card of the player was taken";
        ++played;
    }
    EXPECT_EQ(played, 8);
    EXPECT_EQ(director.tables[0].state, kTableGameEnd);
    EXPECT_EQ(local.turns, 8);
    EXPECT_EQ(local.winners.size(), 8u) << "every trick's winner";
    EXPECT_EQ(GameListHead(table->gameListHandle)->count, 1) << "the game is booked";
    director.localTable = nullptr;
}
