// The director's automatic play of computer-only four-seat tables, pinned: the seat totals and
// game lists of seeded runs of both lines over the option records' card-exchange, throw-in and
// all-pass rules, and the games a single deal books or skips; a deal a person's seat holds up
// is not booked.
//
// The pinned figures were recorded from the automatic play as it was before its bidding went
// through the table's flow and the line's rounds (the controller's whole-table reservations for
// Doppelkopf); the director books these results, so a change of them changes league and
// tournament standings.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "DirectorFixture.h"
#include "engine/CardCodes.h"
#include "games/doppelkopf/DoppelkopfController.h"
#include "games/doppelkopf/DoppelkopfRounds.h"
#include "games/doppelkopf/FourSeatTableFlow.h"
#include "games/fourseat/GameList.h"
#include "games/schafkopf/FourSeatAskingRounds.h"
#include "platform/Alerts.h"
#include "platform/Random.h"
#include "tournament/AutoPlay.h"
#include "tournament/DirectorRows.h"
#include "tournament/TournamentDirector.h"

namespace {

constexpr int kAutoDoppelkopf = 1;
constexpr int kAutoSchafkopf = 2;

// The option variant a run plays under.
enum class AutoRules {
    kPlain,           // the test options
    kExchangeEnds,    // Doppelkopf card exchange on, the short deck; nobody picks up: the
                      // deal ends (booked without a card)
    kExchangePlays,   // the same; nobody picks up: the normal game is played
    kExchangeThrowIn, // the exchange (full deck) and the throw-in
    kRamsch,          // Schafkopf: all passed, Ramsch (still skipped by the automatic play)
};

struct AutoRun {
    const char* name;
    int kind;
    AutoRules variant;
    std::uint32_t seed;
    int styles; // the row of kAutoStyles
    int games;
    // Recorded as the head says: the seat totals of the director's run, and the games a table
    // that lists them books of as many deals, with its list's checksum.
    std::int32_t totals[4];
    int listed;
    std::uint32_t checksum;
    int exchanges; // games of a card exchange taken
    int unplayed;  // deals booked without a card: thrown in, or the exchange refused and ended
};

// What the game list holds after a run: its count, a checksum over every game's word, suit,
// dealer, values and card points, and which kinds of deal it lists.
struct AutoListed {
    int count = 0;
    std::uint32_t checksum = 2166136261u;
    int exchanges = 0; // games of a card exchange taken
    int unplayed = 0;  // deals booked without a card

    void Mix(std::int32_t value) {
        for (int shift = 0; shift < 32; shift += 8) {
            checksum ^= static_cast<std::uint32_t>(value >> shift) & 0xffu;
            checksum *= 16777619u;
        }
    }
};

AutoListed ReadList(Handle list) {
    AutoListed listed;
    const GameListHeader& head = *GameListHead(list);
    listed.count = head.count;
    for (int i = 0; i < head.count; ++i) {
        const GameRecord& game = *GameListRecord(list, i);
        listed.Mix(game.word);
        listed.Mix(game.suit);
        listed.Mix(game.dealer);
        listed.Mix(game.cardPoints);
        for (int seat = 0; seat < 4; ++seat) {
            listed.Mix(game.values[seat]);
            listed.Mix(game.seatPoints[seat]);
        }
        listed.exchanges += (game.word & kModExchange) != 0;
        listed.unplayed +=
            game.seatPoints[0] + game.seatPoints[1] + game.seatPoints[2] + game.seatPoints[3] == 0;
    }
    return listed;
}

class AutoPlayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rules.SetDefaults();
        SetFourSeatTestOptions(doppelkopf, schafkopf);
        ResetAlertRecorder();
        SetSysBeepSilent(true);
        delete gAutoPlayController;
        gAutoPlayController = nullptr;
    }
    void TearDown() override {
        delete gAutoPlayController;
        gAutoPlayController = nullptr;
    }

    void Use(int kind, AutoRules variant) {
        switch (variant) {
        case AutoRules::kExchangeThrowIn:
            // Five Kings or five Nines throw the cards in.
            doppelkopf.throwInAllowed = 1;
            doppelkopf.throwInNeedsBoth = 0;
            doppelkopf.cardExchange = 1;
            doppelkopf.exchangeTrumpLimit = 4;
            break;
        case AutoRules::kExchangeEnds:
        case AutoRules::kExchangePlays:
            // Without the Nines a seat with four trumps at most asks for the exchange often,
            // and now and then nobody picks up.
            doppelkopf.withoutNines = 1;
            doppelkopf.cardExchange = 1;
            doppelkopf.exchangeTrumpLimit = 4;
            doppelkopf.exchangeRule = variant == AutoRules::kExchangePlays ? 1 : 0;
            break;
        case AutoRules::kRamsch:
            schafkopf.allPassRule = 2;
            break;
        case AutoRules::kPlain:
            break;
        }
        director.InstallOptionRecords(nullptr, &rules, &doppelkopf, &schafkopf, nullptr);
        director.SetGameKind(static_cast<std::int8_t>(kind));
    }

    Settings rules;
    DoppelkopfOptions doppelkopf{};
    SchafkopfOptions schafkopf{};
    FourPlayerDirector director;
};

const std::uint8_t kAutoStyles[2][4] = {{1, 2, 3, 4}, {2, 7, 12, 17}};

// The pinned runs: both lines, each option variant, several seeds. The two exchange runs share
// their seed and styles, so that the deal whose exchange nobody takes ends in one and is
// played in the other.
// clang-format off
const AutoRun kAutoRuns[] = {
    {"Doppelkopf plain", kAutoDoppelkopf, AutoRules::kPlain, 3, 0, 40,
     {-12, -12, 48, -24}, 40, 0x64d91acbu, 0, 0},
    {"Doppelkopf plain", kAutoDoppelkopf, AutoRules::kPlain, 17, 1, 40,
     {-22, 38, -34, 18}, 40, 0xa5a6ec76u, 0, 0},
    {"exchange ends", kAutoDoppelkopf, AutoRules::kExchangeEnds, 4, 0, 60,
     {-29, 9, 17, 3}, 60, 0xd097817eu, 27, 2},
    {"exchange plays", kAutoDoppelkopf, AutoRules::kExchangePlays, 4, 0, 60,
     {-38, 10, 26, 2}, 60, 0x9c020119u, 25, 0},
    {"exchange, throw-in", kAutoDoppelkopf, AutoRules::kExchangeThrowIn, 9, 1, 60,
     {9, 7, -35, 19}, 60, 0xcfa16e88u, 17, 6},
    {"Schafkopf plain", kAutoSchafkopf, AutoRules::kPlain, 3, 0, 40,
     {40, -160, -220, 340}, 39, 0xadd40649u, 0, 0},
    {"Schafkopf plain", kAutoSchafkopf, AutoRules::kPlain, 17, 1, 40,
     {-50, 290, -30, -210}, 40, 0x4145e3a2u, 0, 0},
    {"Schafkopf Ramsch", kAutoSchafkopf, AutoRules::kRamsch, 5, 0, 40,
     {-480, 60, 380, 40}, 39, 0xa873fc7eu, 0, 0},
};
// clang-format on

// The director's automatic play books only the seat totals (its games keep no records).
TEST_F(AutoPlayTest, ComputerTablesAddTheSameTotalsAsBefore) {
    for (const AutoRun& pinned : kAutoRuns) {
        SCOPED_TRACE(std::string(pinned.name) + " seed " + std::to_string(pinned.seed));
        SetUp();
        Use(pinned.kind, pinned.variant);
        SeedRandom(pinned.seed);
        std::int32_t totals[4] = {1, 2, 3, 4};
        ASSERT_TRUE(
            PlayComputerTable(director, kAutoStyles[pinned.styles], pinned.games, totals, false));
        EXPECT_EQ(
            (std::vector<std::int32_t>{totals[0] - 1, totals[1] - 2, totals[2] - 3, totals[3] - 4}),
            std::vector<std::int32_t>(pinned.totals, pinned.totals + 4));
        EXPECT_EQ(DebugReports(), 0);
    }
}

// A run after the director installed other records (a new series brings its own) plays by the
// records the director holds now, as a first run would: the table of the run before, made with
// the old records, is not kept.
TEST_F(AutoPlayTest, ARunPlaysByTheRecordsTheDirectorHoldsNow) {
    Settings oldRules;
    oldRules.SetDefaults();
    DoppelkopfOptions oldDoppelkopf{};
    SchafkopfOptions oldSchafkopf{};
    SetFourSeatTestOptions(oldDoppelkopf, oldSchafkopf);
    director.InstallOptionRecords(nullptr, &oldRules, &oldDoppelkopf, &oldSchafkopf, nullptr);
    director.SetGameKind(static_cast<std::int8_t>(kAutoDoppelkopf));
    std::int32_t before[4] = {};
    ASSERT_TRUE(PlayComputerTable(director, kAutoStyles[0], 4, before, false));
    const AutoRun& pinned = kAutoRuns[2]; // the card exchange, ended when nobody picks up
    ASSERT_EQ(pinned.variant, AutoRules::kExchangeEnds);
    Use(pinned.kind, pinned.variant);
    SeedRandom(pinned.seed);
    std::int32_t totals[4] = {};
    ASSERT_TRUE(
        PlayComputerTable(director, kAutoStyles[pinned.styles], pinned.games, totals, false));
    EXPECT_EQ(std::vector<std::int32_t>(totals, totals + 4),
              std::vector<std::int32_t>(pinned.totals, pinned.totals + 4));
}

// Game by game at a table that lists its games: which deals are booked, and each game's word,
// dealer, points and values.
TEST_F(AutoPlayTest, EachComputerGameIsBookedOrSkippedAsBefore) {
    for (const AutoRun& pinned : kAutoRuns) {
        SCOPED_TRACE(std::string(pinned.name) + " seed " + std::to_string(pinned.seed));
        SetUp();
        Use(pinned.kind, pinned.variant);
        // A new controller draws its first dealer.
        SeedRandom(pinned.seed);
        DoppelkopfController* table =
            MakeFourSeatController(pinned.kind, &rules.body, &doppelkopf, &schafkopf);
        ASSERT_NE(table, nullptr);
        table->NewGameList();
        const std::uint8_t computer[4] = {1, 1, 1, 1};
        table->SetSeatKinds(computer);
        for (int seat = 0; seat < 4; ++seat)
            table->SetSeatProfile(kAutoStyles[pinned.styles][seat], seat);
        int skipped = 0;
        for (int g = 0; g < pinned.games; ++g)
            skipped += PlayAutomaticGame(*table, pinned.kind, true) == AutoGame::kSkipped;
        const AutoListed listed = ReadList(table->gameListHandle);
        EXPECT_EQ(listed.count, pinned.listed);
        EXPECT_EQ(listed.count + skipped, pinned.games);
        EXPECT_EQ(listed.checksum, pinned.checksum);
        EXPECT_EQ(listed.exchanges, pinned.exchanges);
        EXPECT_EQ(listed.unplayed, pinned.unplayed);
        EXPECT_EQ(DebugReports(), 0);
        delete table;
    }
}

// A person's seat gives the automatic play no answer or card: the deal is not booked (a game
// half played, or not at all, would move the totals). The bidding went through the rounds the
// flow keeps for the deal, whatever rounds it kept before: they stand where it stopped
// (Doppelkopf at the person's answer; Schafkopf's asking counts the person as passing and is
// over).
TEST_F(AutoPlayTest, ADealWithAPersonsSeatIsNotBooked) {
    for (int kind : {kAutoDoppelkopf, kAutoSchafkopf}) {
        SCOPED_TRACE(kind);
        SetUp();
        Use(kind, AutoRules::kPlain);
        SeedRandom(7);
        DoppelkopfController* table =
            MakeFourSeatController(kind, &rules.body, &doppelkopf, &schafkopf);
        ASSERT_NE(table, nullptr);
        table->NewGameList();
        const std::uint8_t seats[4] = {1, 1, 0, 1};
        table->SetSeatKinds(seats);
        FourSeatTableFlow flow(table);
        // The flow kept no rounds before, or those of a person's table.
        for (FourSeatTableFlow::RoundsMaker before :
             {FourSeatTableFlow::RoundsMaker{}, &MakeDialogueRounds}) {
            flow.KeepRoundsMadeBy(before);
            for (int deal = 0; deal < 8; ++deal) {
                EXPECT_EQ(PlayAutomaticGame(flow, kind, true), AutoGame::kSkipped) << deal;
                const FourSeatRounds* rounds = flow.Rounds();
                ASSERT_NE(rounds, nullptr);
                if (kind == kAutoDoppelkopf) {
                    EXPECT_EQ(rounds->SeatToMove(), 2) << deal;
                } else {
                    EXPECT_FALSE(rounds->IsBidding()) << deal;
                }
            }
        }
        const GameListHeader& head = *GameListHead(table->gameListHandle);
        EXPECT_EQ(head.count, 0);
        EXPECT_EQ(std::vector<std::int32_t>(head.totals, head.totals + 4),
                  (std::vector<std::int32_t>{0, 0, 0, 0}));
        EXPECT_FALSE(flow.IsBooked());
        delete table;
    }
}

// A league pairing of four computer seats at the director's own table, stepped from the tick
// (its deals dealt by the director, then played through the table's flow): the pairing's
// booked list, recorded as the head says.
TEST_F(AutoPlayTest, ADirectorsComputerTableBooksTheSameGamesAsBefore) {
    struct Pinned {
        int kind;
        AutoRules variant;
        std::uint32_t seed;
        std::int32_t totals[4];
        std::uint32_t checksum;
        int exchanges;
        int unplayed;
    };
    const Pinned pins[] = {
        {kAutoDoppelkopf, AutoRules::kExchangeEnds, 4, {-9, -17, 27, -1}, 0x234e6f91u, 12, 1},
        {kAutoDoppelkopf, AutoRules::kExchangeThrowIn, 9, {10, 20, -26, -4}, 0x4506acd6u, 4, 1},
        {kAutoSchafkopf, AutoRules::kPlain, 3, {0, -240, -80, 320}, 0x9620c782u, 0, 0},
    };
    constexpr int kGames = 24;
    for (const Pinned& pinned : pins) {
        SCOPED_TRACE(pinned.seed);
        SetUp();
        Use(pinned.kind, pinned.variant);
        SeedRandom(pinned.seed);
        rules.body.tableMode = kLeagueMode;
        rules.body.seriesPlayers = 4;
        rules.body.gamesPerPairing = kGames;
        director.StartSeries();
        director.BeginPlay(1);
        const PairingRow pairing = GetPairing(director.lists.List(kPairingList), 0);
        std::uint8_t free[64];
        std::fill(std::begin(free), std::end(free), 1);
        ASSERT_TRUE(director.OpenFourSeatTable(pairing.players[0], pairing.players[1],
                                               pairing.players[2], pairing.players[3], free, 0,
                                               director.lists.List(kPairingList)));
        for (int tick = 0; tick < 4 * kGames && !director.tables.empty(); ++tick)
            director.IdleTick();
        ASSERT_TRUE(director.tables.empty());
        const Handle list = director.lists.Results(kPairingList).at(0);
        const AutoListed listed = ReadList(list);
        const GameListHeader& head = *GameListHead(list);
        EXPECT_EQ(listed.count, kGames);
        EXPECT_EQ(std::vector<std::int32_t>(head.totals, head.totals + 4),
                  std::vector<std::int32_t>(pinned.totals, pinned.totals + 4));
        EXPECT_EQ(listed.checksum, pinned.checksum);
        EXPECT_EQ(listed.exchanges, pinned.exchanges);
        EXPECT_EQ(listed.unplayed, pinned.unplayed);
        EXPECT_EQ(DebugReports(), 0);
    }
}

} // namespace
