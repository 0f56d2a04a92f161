// A Schafkopf league of eight computer participants at tables of four, played day by day
// through the change-of-day command until the league is decided, and checked from outside:
// the stored schedule is the one played, every pairing is booked once on its day, every game
// replays from the same random numbers on a table of the Schafkopf series harness (which
// checks each game's cards, tricks, bill and booking), and the standings are the ones the
// booked totals give. Automatic play must depend on the random numbers alone: its first run
// in a fresh process plays what every later run from the same numbers plays.
// SCHAFKOPF_LEAGUE_SEEDS sets how many seeded leagues run (default 1).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <numeric>
#include <vector>

#include "games/fourseat/GameList.h"
#include "games/schafkopf/SchafkopfController.h"
#include "games/schafkopf/SchafkopfSeries.h"
#include "platform/Alerts.h"
#include "platform/Random.h"
#include "records/OptionRecordLayouts.h"
#include "settings/OptionRecords.h"
#include "settings/Settings.h"
#include "support/AlertRecorder.h"
#include "tournament/AutoPlay.h"
#include "tournament/DirectorRows.h"
#include "tournament/FourPlayerDirector.h"
#include "tournament/GameDays.h"
#include "tournament/Schedules.h"

namespace {

constexpr int kSchafkopf = 2;
constexpr int kPlayers = 8;
constexpr int kSeats = 4;
constexpr int kGamesPerPairing = 3;
constexpr int kPairings = 70;        // 8 over 4
constexpr int kDays = 35;            // two tables a day
constexpr int kTablesPerPlayer = 35; // the groups of the other seven that take three
constexpr int kAsker = 0;            // the participant who asks for the change of day

int LeagueSeeds() {
    const char* text = std::getenv("SCHAFKOPF_LEAGUE_SEEDS");
    const int seeds = text ? std::atoi(text) : 0;
    return seeds > 0 ? seeds : 1;
}

// The league's stored schedule, as the pairing library keeps it: four header values, then per
// pairing its day and players, little-endian. Every group of four holding player 0 plays on a
// day of its own together with its complement: 35 days of two tables, every group once.
struct StoredPairing {
    int day;
    int players[kSeats];
};

std::vector<StoredPairing> ComplementSchedule() {
    std::vector<StoredPairing> rows;
    int day = 0;
    for (unsigned group = 0; group < (1u << kPlayers); ++group) {
        if (!(group & 1) || __builtin_popcount(group) != kSeats)
            continue;
        ++day;
        for (unsigned table : {group, ~group & ((1u << kPlayers) - 1)}) {
            StoredPairing row{day, {}};
            int seat = 0;
            for (int p = 0; p < kPlayers; ++p)
                if (table >> p & 1)
                    row.players[seat++] = p;
            rows.push_back(row);
        }
    }
    return rows;
}

std::vector<std::uint8_t> Encode(const std::vector<StoredPairing>& rows) {
    std::vector<std::uint8_t> bytes;
    auto put = [&bytes](int value) {
        bytes.push_back(static_cast<std::uint8_t>(value & 0xff));
        bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xff));
    };
    for (int value : {kPlayers, kSeats, kDays, kPairings})
        put(value);
    for (const StoredPairing& row : rows) {
        put(row.day);
        for (int player : row.players)
            put(player);
    }
    return bytes;
}

// One call of automatic play: what it started from and what it added.
struct AutoRun {
    int pairing;
    int day;
    std::uint32_t randomState;
    std::uint8_t styles[kSeats];
    int games;
    std::int32_t added[kSeats];
};

// A director whose notes to the players, automatic runs and bookings are recorded.
struct LeagueDirector : FourPlayerDirector {
    int TellInfo(int player, int type, const void* data) override {
        std::int32_t code = 0;
        if (type == kInfoNote && data)
            std::memcpy(&code, data, sizeof code);
        notes.push_back({player, type, code});
        return 0;
    }
    bool PlayComputerGame(const std::uint8_t* styles, int games, std::int32_t* totals,
                          std::int32_t* totalsOut, bool cancellable) override {
        AutoRun run{autoPlayValues[0], series.currentGameDay, RandomState(), {}, games, {}};
        std::memcpy(run.styles, styles, kSeats);
        std::int32_t before[kSeats];
        std::memcpy(before, totals, sizeof before);
        const bool played =
            FourPlayerDirector::PlayComputerGame(styles, games, totals, totalsOut, cancellable);
        for (int seat = 0; seat < kSeats; ++seat)
            run.added[seat] = totals[seat] - before[seat];
        runs.push_back(run);
        return played;
    }
    void StoreTableResult(TableRow& row) override {
        booked.push_back({row.pairing, series.currentGameDay});
        FourPlayerDirector::StoreTableResult(row);
    }
    struct Note {
        int player, type;
        std::int32_t code;
    };
    std::vector<Note> notes;
    std::vector<AutoRun> runs;
    std::vector<std::pair<int, int>> booked; // pairing, the day it was booked on
};

// The ranks of four totals: the best seat 3, the worst 0; of equal totals the lower seat ranks
// higher (each pass takes the first strictly largest total left).
std::vector<int> FourRanks(const std::int32_t* totals) {
    std::vector<int> ranks(kSeats, -1);
    std::vector<bool> taken(kSeats, false);
    for (int rank = kSeats - 1; rank >= 0; --rank) {
        int best = -1;
        for (int seat = 0; seat < kSeats; ++seat)
            if (!taken[seat] && (best < 0 || totals[seat] > totals[best]))
                best = seat;
        ranks[best] = rank;
        taken[best] = true;
    }
    return ranks;
}

// The standings after each booking: the player's row counts the table, adds the rank as both
// place sums and the total as both total sums; then the rows are exchange-sorted, a row going
// below a later one whose (place sum, total sum) is greater, and numbered from 1.
struct ReferenceStandings {
    ReferenceStandings() {
        for (int p = 0; p < kPlayers; ++p)
            rows.push_back({1, static_cast<std::uint8_t>(p), 0, 0, 0, 0, 0});
    }
    void Book(const int* players, const std::int32_t* totals) {
        const std::vector<int> ranks = FourRanks(totals);
        for (int seat = 0; seat < kSeats; ++seat)
            for (StandingsRow& row : rows)
                if (row.player == players[seat]) {
                    ++row.tables;
                    row.plainPlaceSum = static_cast<std::int16_t>(row.plainPlaceSum + ranks[seat]);
                    row.tournamentPlaceSum =
                        static_cast<std::int16_t>(row.tournamentPlaceSum + ranks[seat]);
                    row.plainTotalSum += totals[seat];
                    row.tournamentTotalSum += totals[seat];
                }
        auto lower = [](const StandingsRow& a, const StandingsRow& b) {
            return a.plainPlaceSum < b.plainPlaceSum ||
                   (a.plainPlaceSum == b.plainPlaceSum && a.plainTotalSum < b.plainTotalSum);
        };
        for (std::size_t i = 0; i + 1 < rows.size(); ++i)
            for (std::size_t j = i + 1; j < rows.size(); ++j)
                if (lower(rows[i], rows[j]))
                    std::swap(rows[i], rows[j]);
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i].place = static_cast<std::uint8_t>(i + 1);
    }
    std::vector<StandingsRow> rows;
};

class SchafkopfLeague : public ::testing::Test {
  protected:
    void SetUp() override {
        rules.SetDefaults();
        SetDoppelkopfOptionDefaults(&doppelkopf);
        SetSchafkopfOptionDefaults(&schafkopf);
        schafkopf.withPot = 0;         // every game's values then sum to zero
        schafkopf.partnershipMode = 2; // the call game; a deal all pass is dealt again
        schafkopf.allPassRule = 0;
        schafkopf.trumpSuit = 1;
        schafkopf.allowedGames = 0x1F1F;
        ResetAlertRecorder();
        SetSysBeepSilent(true);
        ForgetAutoPlayController();
    }
    // The kept automatic controller reads the records of the director that made it: each
    // test's director makes its own, and none is left pointing at this fixture's records.
    void TearDown() override { ForgetAutoPlayController(); }
    static void ForgetAutoPlayController() {
        delete gAutoPlayController;
        gAutoPlayController = nullptr;
    }

    void Install(FourPlayerDirector& director) {
        director.InstallOptionRecords(nullptr, &rules, &doppelkopf, &schafkopf, nullptr);
        director.SetGameKind(kSchafkopf);
    }

    // The league started on the stored schedule.
    void StartLeague(LeagueDirector& director) {
        Install(director);
        schedule = Encode(ComplementSchedule());
        director.scheduleFetch = [this](int seats, int n, std::int32_t* size) {
            const bool ours = seats == kSeats && n == kPlayers;
            *size = ours ? static_cast<std::int32_t>(schedule.size()) : 0;
            return ours ? schedule.data() : nullptr;
        };
        rules.body.tableMode = kLeagueMode;
        rules.body.seriesPlayers = kPlayers;
        rules.body.gamesPerPairing = kGamesPerPairing;
        director.StartSeries();
        director.BeginPlay(1);
    }

    // Replays one automatic run on a harness table made as automatic play makes its own, from
    // the run's random numbers, with every game listed; the harness checks each game's cards,
    // tricks, bill and booking as it ends. Answers the listed games.
    std::vector<GameRecord> Replay(const AutoRun& run) {
        series::Series harness(series::Options{}, 1);
        harness.settings = rules.body;
        harness.options = schafkopf;
        harness.rules = doppelkopf;
        harness.failPrefix = "pairing " + std::to_string(run.pairing) + " ";
        SeedRandom(run.randomState);
        harness.table = std::make_unique<SchafkopfController>();
        EXPECT_TRUE(
            harness.table->Init(&harness.settings, &harness.options, &harness.rules, false));
        const std::uint8_t computer[kSeats] = {1, 1, 1, 1};
        harness.table->SetSeatKinds(computer);
        harness.table->listGames = 1;
        harness.table->countsStatistics = 0;
        for (int seat = 0; seat < kSeats; ++seat)
            harness.table->SetSeatProfile(run.styles[seat], seat);
        for (int game = 0; game < run.games; ++game)
            harness.Deal(false);
        for (const std::string& failure : harness.failures)
            ADD_FAILURE() << failure;
        std::vector<GameRecord> listed;
        Handle list = harness.table->gameListHandle;
        for (int i = 0; i < GameListHead(list)->count; ++i)
            listed.push_back(*GameListRecord(list, i));
        return listed;
    }

    Settings rules;
    DoppelkopfOptions doppelkopf{};
    SchafkopfOptions schafkopf{};
    std::vector<std::uint8_t> schedule;
};

// Automatic play from one random state plays the same games every time, the first run in a
// fresh process included: nothing of an earlier run (the kept controller's dealer, its bock
// games and solo counts) reaches the next. Doppelkopf keeps its controller the same way; a
// change of game kind makes a new one, whose first run must agree as well.
TEST_F(SchafkopfLeague, AutomaticPlayRepeatsFromTheSameRandomState) {
    FourPlayerDirector director;
    Install(director);
    ASSERT_EQ(gAutoPlayController, nullptr) << "the first run makes its controller";
    const std::uint8_t styles[kSeats] = {2, 8, 13, 19};
    constexpr int kGames = 12;
    constexpr int kDoppelkopf = 1;
    for (int kind : {kSchafkopf, kDoppelkopf}) {
        director.SetGameKind(static_cast<std::int8_t>(kind));
        for (std::uint32_t seed : {7u, 1234u}) {
            SCOPED_TRACE("kind " + std::to_string(kind) + " seed " + std::to_string(seed));
            SeedRandom(seed);
            const std::uint32_t start = RandomState();
            std::vector<std::vector<std::int32_t>> totals;
            std::vector<std::uint32_t> after;
            std::vector<GameListHeader> heads;
            for (int run = 0; run < 3; ++run) {
                SeedRandom(start);
                std::int32_t sums[kSeats] = {};
                ASSERT_TRUE(PlayComputerTable(director, styles, kGames, sums, false));
                totals.emplace_back(sums, sums + kSeats);
                after.push_back(RandomState());
                heads.push_back(*GameListHead(gAutoPlayController->gameListHandle));
            }
            for (int run = 1; run < 3; ++run) {
                EXPECT_EQ(totals[run], totals[0]) << "run " << run;
                EXPECT_EQ(after[run], after[0]) << "run " << run << " drew other numbers";
                EXPECT_EQ(std::memcmp(&heads[run], &heads[0], sizeof heads[0]), 0) << "run " << run;
            }
            EXPECT_NE(totals[0], std::vector<std::int32_t>(kSeats, 0)) << "the runs played games";
        }
    }
}

// The league of eight, tallied day after day to its winner by one change, checked against the
// schedule, a replay of every game and the standings the booked totals give.
TEST_F(SchafkopfLeague, EightComputerParticipantsPlayTheStoredScheduleToTheLeagueWinner) {
    const std::vector<StoredPairing> stored = ComplementSchedule();
    for (int seed = 1; seed <= LeagueSeeds(); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        SeedRandom(static_cast<std::uint32_t>(seed));
        LeagueDirector director;
        StartLeague(director);
        ASSERT_EQ(director.series.gameDays, kDays);
        ASSERT_EQ(director.series.pairingCount, kPairings);
        ASSERT_EQ(director.series.tablesPerDay, 2);
        Handle pairings = director.lists.List(kPairingList);
        ASSERT_EQ(ListCount(pairings), kPairings);
        for (int i = 0; i < kPairings; ++i) {
            const PairingRow row = GetPairing(pairings, i);
            EXPECT_EQ(row.day, stored[i].day) << "pairing " << i;
            for (int seat = 0; seat < kSeats; ++seat)
                EXPECT_EQ(row.players[seat], stored[i].players[seat]) << "pairing " << i;
            EXPECT_EQ(row.flags, 0x1E) << "four computer seats, not done";
        }
        EXPECT_TRUE(director.tables.empty()) << "nobody to seat: the computers' games are tallied";
        {
            // Without the stored schedule the league draws up another.
            LeagueDirector generated;
            Install(generated);
            generated.StartSeries();
            Handle own = generated.lists.List(kPairingList);
            ASSERT_EQ(ListCount(own), kPairings);
            bool differs = false;
            for (int i = 0; i < kPairings; ++i) {
                const PairingRow a = GetPairing(own, i), b = GetPairing(pairings, i);
                differs = differs || a.day != b.day ||
                          std::memcmp(a.players, b.players, sizeof a.players) != 0;
            }
            EXPECT_TRUE(differs) << "the schedule checks could not tell the stored one";
        }

        // Nobody has a pairing to play: one change passes every day, tallying each day's
        // pairings in turn (the day of each booking below), and tells the league winner.
        ASSERT_EQ(director.series.currentGameDay, 1);
        director.notes.clear();
        director.SeatCommand(kAsker, kCommandChangeGameDay, nullptr, 0);
        std::vector<std::int32_t> codes;
        for (const auto& note : director.notes) {
            EXPECT_EQ(note.player, kAsker);
            codes.push_back(note.code);
        }
        EXPECT_EQ(codes, (std::vector<std::int32_t>{kNoteTallying, kNoteLeagueWinner}));
        EXPECT_EQ(director.series.currentGameDay, kDays + 1);
        std::vector<int> bookedDays;
        for (const auto& booking : director.booked)
            bookedDays.push_back(booking.second);
        EXPECT_TRUE(std::is_sorted(bookedDays.begin(), bookedDays.end())) << "day after day";

        // Every pairing booked once, on its day, from three single games each.
        std::map<int, int> bookings;
        for (const auto& [pairing, day] : director.booked) {
            ++bookings[pairing];
            // Booked at the change from its day, which counts the next day already.
            EXPECT_EQ(day, stored[pairing].day + 1) << "pairing " << pairing;
        }
        EXPECT_EQ(bookings.size(), static_cast<std::size_t>(kPairings));
        for (const auto& [pairing, count] : bookings)
            EXPECT_EQ(count, 1) << "pairing " << pairing;
        ASSERT_EQ(director.runs.size(), static_cast<std::size_t>(kPairings * kGamesPerPairing));

        // Each run replayed with its games listed: the listed values are what the run added,
        // and every game's values sum to zero.
        std::vector<std::vector<std::int32_t>> sums(kPairings, std::vector<std::int32_t>(kSeats));
        int listedGames = 0;
        for (const AutoRun& run : director.runs) {
            EXPECT_EQ(run.games, 1) << "a league plays a pairing one game at a time";
            EXPECT_EQ(run.day, stored[run.pairing].day + 1) << "tallied at the day's change";
            std::int32_t replayed[kSeats] = {};
            for (const GameRecord& record : Replay(run)) {
                ++listedGames;
                EXPECT_EQ(std::accumulate(record.values, record.values + kSeats, 0), 0)
                    << "pairing " << run.pairing;
                for (int seat = 0; seat < kSeats; ++seat)
                    replayed[seat] += record.values[seat];
            }
            for (int seat = 0; seat < kSeats; ++seat) {
                EXPECT_EQ(replayed[seat], run.added[seat])
                    << "pairing " << run.pairing << " seat " << seat;
                sums[run.pairing][seat] += replayed[seat];
            }
        }
        EXPECT_GT(listedGames, kPairings) << "most deals are played, not passed";

        // The stored results hold the sums of their games; the standings follow from them.
        ReferenceStandings reference;
        const std::vector<Handle>& results = director.lists.Results(kPairingList);
        ASSERT_EQ(results.size(), static_cast<std::size_t>(kPairings));
        for (int i = 0; i < kPairings; ++i) {
            ASSERT_TRUE(IsGameListSound(results[i])) << "pairing " << i;
            const GameListHeader& head = *GameListHead(results[i]);
            EXPECT_EQ(std::vector<std::int32_t>(head.totals, head.totals + kSeats), sums[i])
                << "pairing " << i;
            const PairingRow row = GetPairing(pairings, i);
            const std::vector<int> ranks = FourRanks(sums[i].data());
            for (int seat = 0; seat < kSeats; ++seat) {
                EXPECT_EQ(row.plainPlaces[seat], ranks[seat]) << "pairing " << i;
                EXPECT_EQ(row.tournamentPlaces[seat], ranks[seat]) << "pairing " << i;
            }
            reference.Book(stored[i].players, sums[i].data());
        }
        Handle standings = director.lists.List(kStandingsList);
        ASSERT_EQ(ListCount(standings), kPlayers);
        for (int i = 0; i < kPlayers; ++i) {
            const StandingsRow got = GetStanding(standings, i);
            const StandingsRow& want = reference.rows[i];
            EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0)
                << "row " << i << ": player " << int(got.player) << " place " << int(got.place)
                << " tables " << got.tables << " places " << got.plainPlaceSum << " total "
                << got.plainTotalSum << "; expected player " << int(want.player) << " place "
                << int(want.place) << " tables " << want.tables << " places " << want.plainPlaceSum
                << " total " << want.plainTotalSum;
            EXPECT_EQ(got.tables, kTablesPerPlayer);
        }
        EXPECT_TRUE(RecordedAlerts().empty()) << "no debug report, no alert";
    }
}

} // namespace
