// Tournaments at tables of four (Doppelkopf and Schafkopf) of computer participants played out
// for real: every pairing's games are dealt, bid and played by automatic play, and the change of
// game day is asked for until the cup is decided. A round of tables of four has no qualification
// round: the table winners and the best second places go on to the next round, as many as fill
// whole tables. Checked from the stored results by the published ranking (the highest total
// first, of equal totals the lower seat): who goes on, nobody twice in a round, the notes of each
// change, the cup to the final's winner, and "The End" and the places of the final's players.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "DirectorFixture.h"
#include "games/fourseat/GameList.h"
#include "platform/Alerts.h"
#include "platform/Random.h"
#include "tournament/AutoPlay.h"
#include "tournament/DirectedTable.h"
#include "tournament/GameDays.h"
#include "tournament/Pairings.h"
#include "tournament/PlayerAdmission.h"
#include "tournament/SeriesEndDisplays.h"
#include "tournament/Tables.h"
#include "tournament/TournamentRounds.h"

namespace {

constexpr int kCupSeats = 4;
constexpr int kCupAsker = 0; // a computer participant asks; no person takes part

struct CupPairing {
    int players[kCupSeats];
    int flags;
    bool hasResult;
    std::int32_t totals[kCupSeats];
};
using CupRound = std::vector<CupPairing>;

CupRound CupRoundOf(const TournamentDirector& director) {
    CupRound round;
    Handle handle = director.lists.List(kPairingList);
    const std::vector<Handle>& results = director.lists.Results(kPairingList);
    for (int i = 0; i < ListCount(handle); ++i) {
        const PairingRow row = GetPairing(handle, i);
        CupPairing p{};
        p.flags = row.flags;
        Handle result = i < static_cast<int>(results.size()) ? results[i] : nullptr;
        p.hasResult = result && GetHandleSize(result) >= kGameListHeaderSize;
        for (int seat = 0; seat < kCupSeats; ++seat) {
            p.players[seat] = row.players[seat];
            p.totals[seat] = p.hasResult ? GameListHead(result)->totals[seat] : 0;
        }
        round.push_back(p);
    }
    return round;
}

// The seats of a table by the ranking: the highest total first, of equal totals the lower seat.
std::vector<int> SeatsBestFirst(const CupPairing& p) {
    std::vector<int> seats = {0, 1, 2, 3};
    std::stable_sort(seats.begin(), seats.end(),
                     [&](int a, int b) { return p.totals[a] > p.totals[b]; });
    return seats;
}

// Who goes on: the winners in table order, then the second places by total (the exchange sort
// keeps no order among equal totals, so they are compared as a set when a cut falls among them).
struct CupGoingOn {
    std::vector<int> winners;
    std::vector<std::pair<std::int32_t, int>> seconds; // total, player; best first
};

CupGoingOn GoingOnFrom(const CupRound& round) {
    CupGoingOn on;
    for (const CupPairing& p : round) {
        const std::vector<int> order = SeatsBestFirst(p);
        on.winners.push_back(p.players[order[0]]);
        on.seconds.push_back({p.totals[order[1]], p.players[order[1]]});
    }
    std::stable_sort(on.seconds.begin(), on.seconds.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    return on;
}

void ExpectEachOnce(const CupRound& round, const std::set<int>& field) {
    std::multiset<int> seated;
    for (const CupPairing& p : round)
        seated.insert(p.players, p.players + kCupSeats);
    EXPECT_EQ(std::set<int>(seated.begin(), seated.end()), field);
    EXPECT_EQ(seated.size(), field.size()) << "a player twice in a round";
}

class FourSeatCupDirector : public FourPlayerDirector {
  public:
    std::vector<std::int32_t> notes;
    std::vector<CupRound> rounds; // each round as it was drawn
    std::vector<CupRound> played; // each round as it was played, before the next was drawn

    int TellInfo(int, int type, const void* data) override {
        if (type == kInfoNote) {
            std::int32_t code = 0;
            std::memcpy(&code, data, sizeof code);
            notes.push_back(code);
        }
        return 0;
    }

    void MakeRandomPairing(int players, int seats) override {
        if (!rounds.empty())
            played.push_back(CupRoundOf(*this));
        FourPlayerDirector::MakeRandomPairing(players, seats);
        rounds.push_back(CupRoundOf(*this));
    }
};

// A local table that only keeps the place the series gives its player.
class PlacingTable : public DirectedTable {
  public:
    explicit PlacingTable(GameKind kind) : kind(kind) {}
    void ApplyClaim(int, int) override {}
    GameKind GetGameCode() override { return kind; }
    void RecordPlacing(int place) override { placing = place; }
    GameKind kind;
    int placing = 0;
};

class FourSeatCup : public ::testing::Test {
  protected:
    void SetUp() override {
        rules.SetDefaults();
        std::strcpy(rules.body.playerNames[0], "Own"); // the name of player 0
        SetFourSeatTestOptions(doppelkopf, schafkopf);
        ResetAlertRecorder();
        SetSysBeepSilent(true);
        ForgetController();
    }
    void TearDown() override { ForgetController(); }
    static void ForgetController() { ForgetAutoPlayController(); }

    void PlayCup(FourSeatCupDirector& director, std::int8_t kind, int players,
                 const std::vector<int>& tables);

    Settings rules;
    DoppelkopfOptions doppelkopf{};
    SchafkopfOptions schafkopf{};
};

void FourSeatCup::PlayCup(FourSeatCupDirector& director, std::int8_t kind, int players,
                          const std::vector<int>& tables) {
    rules.body.tableMode = kTournamentMode;
    rules.body.seriesPlayers = static_cast<std::int16_t>(players);
    rules.body.gamesPerPairing = 4;
    rules.body.tournamentDays = static_cast<std::int32_t>(tables.size());
    director.InstallOptionRecords(nullptr, &rules, &doppelkopf, &schafkopf, nullptr);
    director.SetGameKind(kind);
    director.StartSeries();
    director.BeginPlay(1);
    ASSERT_EQ(director.series.seriesMode, kTournamentMode) << "the tournament is arranged";
    ASSERT_EQ(director.rounds.size(), 1u);
    std::set<int> field;
    for (int i = 0; i < players; ++i)
        field.insert(i);
    ExpectEachOnce(director.rounds[0], field);

    for (std::size_t change = 0; change + 1 < tables.size(); ++change) {
        SCOPED_TRACE(testing::Message() << "change " << change);
        director.notes.clear();
        director.SeatCommand(kCupAsker, kCommandChangeGameDay, nullptr, 0);
        EXPECT_EQ(director.notes, std::vector<std::int32_t>{kNoteTallying});
        EXPECT_EQ(director.series.currentGameDay, static_cast<int>(change) + 2);
        ASSERT_EQ(director.played.size(), change + 1);
        const CupRound& before = director.played[change];
        for (const CupPairing& p : before)
            ASSERT_TRUE((p.flags & kPairingDone) && p.hasResult) << "every table played";

        const CupGoingOn on = GoingOnFrom(before);
        const std::size_t goOn = (2 * before.size()) / kCupSeats * kCupSeats;
        std::set<int> expected(on.winners.begin(), on.winners.end());
        const std::size_t fromSeconds = goOn - on.winners.size();
        for (std::size_t i = 0; i < fromSeconds; ++i)
            expected.insert(on.seconds[i].second);
        // A cut among equal totals may take either of them.
        const bool tiedCut = fromSeconds < on.seconds.size() && fromSeconds > 0 &&
                             on.seconds[fromSeconds].first == on.seconds[fromSeconds - 1].first;
        const CupRound& next = director.rounds[change + 1];
        EXPECT_EQ(next.size(), static_cast<std::size_t>(tables[change + 1]));
        EXPECT_EQ(director.series.playerCount, static_cast<int>(goOn));
        std::set<int> seated;
        for (const CupPairing& p : next)
            seated.insert(p.players, p.players + kCupSeats);
        if (!tiedCut)
            ExpectEachOnce(next, expected);
        for (int winner : on.winners)
            EXPECT_TRUE(seated.count(winner)) << "table winner " << winner << " goes on";
        EXPECT_EQ(ListCount(director.lists.List(kQualifiedList)), 0) << "the draw empties it";
    }

    // The final: one table; the change after it names the cup winner and plays nothing more.
    ASSERT_EQ(ListCount(director.lists.List(kPairingList)), 1);
    director.notes.clear();
    director.SeatCommand(kCupAsker, kCommandChangeGameDay, nullptr, 0);
    EXPECT_EQ(director.notes, std::vector<std::int32_t>{kNoteCupWinner});
    const CupRound final = CupRoundOf(director);
    ASSERT_TRUE((final[0].flags & kPairingDone) && final[0].hasResult);
    EXPECT_TRUE(IsDirectedSeriesDecided(&director));
    const std::vector<int> order = SeatsBestFirst(final[0]);
    EXPECT_EQ(TableWinner(director, kPairingList, 0), final[0].players[order[0]]);
    std::vector<int> sizes;
    for (const CupRound& round : director.rounds)
        sizes.push_back(static_cast<int>(round.size()));
    EXPECT_EQ(sizes, tables);
    director.notes.clear();
    director.SeatCommand(kCupAsker, kCommandChangeGameDay, nullptr, 0);
    EXPECT_EQ(director.notes, std::vector<std::int32_t>{kNoteCupWinner}) << "only the note again";
    EXPECT_EQ(director.rounds.size(), tables.size());
}

// "The End" of the cup as a player of the final sees it: the final's first three by the
// ranking, and the player's own place kept by the table (1 the winner .. 4).
void ExpectTheEndOfTheFinal(FourSeatCupDirector& director, GameKind kind) {
    const CupRound final = CupRoundOf(director);
    const std::vector<int> order = SeatsBestFirst(final[0]);
    std::vector<std::string> shown;
    director.services.showTheEnd = [&](const char* a, const char* b, const char* c, int) {
        shown = {a, b, c};
    };
    std::vector<std::string> byPlace;
    for (int i = 0; i < 3; ++i) {
        char name[sizeof(ParticipantRow::name)] = {};
        GetParticipantName(director, final[0].players[order[i]], name);
        byPlace.push_back(name);
    }
    for (int place = 1; place <= kCupSeats; ++place) {
        PlacingTable table(kind);
        director.localTable = &table;
        director.localSeat = static_cast<std::int16_t>(final[0].players[order[place - 1]]);
        shown.clear();
        ShowCupEnd(director);
        EXPECT_EQ(table.placing, place);
        EXPECT_EQ(shown, byPlace);
    }
    director.localTable = nullptr;
    director.localSeat = -1;
}

TEST_F(FourSeatCup, ThreeGameDaysOfSixteenPlayersEndWithTheCupAndItsPlaces) {
    // 16 players (4 x 2^2): four tables, then the eight who went on at two, then the final.
    const struct {
        std::int8_t kind;
        GameKind game;
        std::uint32_t seed;
    } games[] = {{1, GameKind::kDoppelkopf, 17}, {2, GameKind::kSchafkopf, 29}};
    ASSERT_EQ(TournamentPlayers(3, kCupSeats), 16);
    for (const auto& g : games) {
        SCOPED_TRACE(testing::Message() << "kind " << int{g.kind});
        ForgetController(); // automatic play keeps one controller of one game
        SeedRandom(g.seed);
        FourSeatCupDirector director;
        PlayCup(director, g.kind, TournamentPlayers(3, kCupSeats), {4, 2, 1});
        ExpectTheEndOfTheFinal(director, g.game);
        EXPECT_EQ(DebugReports(), 0);
        for (const AlertBox& box : RecordedAlerts())
            ADD_FAILURE() << box.caption << ": " << box.text;
    }
}

TEST_F(FourSeatCup, AnOddNumberOfTablesLeavesItsTwoWeakestSecondPlacesOut) {
    // 12 players: three tables; their winners and the best second place fill the final.
    SeedRandom(7);
    FourSeatCupDirector director;
    PlayCup(director, 2, 12, {3, 1});
    EXPECT_EQ(director.series.playerCount, 4);
}

TEST(FourSeatQualifiersTest, WinnersThenTheBestSecondPlacesInWholeTables) {
    // Three booked tables by hand: totals decide the places (equal totals: the lower seat).
    Settings rules;
    rules.SetDefaults();
    FourPlayerDirector director;
    director.InstallOptionRecords(nullptr, &rules, nullptr, nullptr, nullptr);
    director.SetGameKind(2);
    const std::int32_t totals[3][kCupSeats] = {
        {10, 30, 30, -5}, // seat 1 wins, seat 2 second with 30
        {0, 0, 0, 0},     // seat 0 wins, seat 1 second with 0
        {-4, 8, 2, 20},   // seat 3 wins, seat 1 second with 8
    };
    std::vector<PairingRow> rows(3, PairingRow{});
    for (int t = 0; t < 3; ++t)
        for (int seat = 0; seat < kCupSeats; ++seat)
            rows[t].players[seat] = static_cast<std::int16_t>(10 * t + seat);
    InstallPairingList(director, NewPairingList(rows));
    for (int t = 0; t < 3; ++t) {
        Handle list = NewHandle(kGameListHeaderSize);
        std::memset(list, 0, kGameListHeaderSize);
        std::memcpy(GameListHead(list)->totals, totals[t], sizeof totals[t]);
        std::int16_t ranks[kCupSeats];
        RankFourScores(totals[t], ranks);
        BookPairing(director, t, list, kCupSeats, ranks, ranks);
    }
    EXPECT_EQ(FourSeatQualifiers(director), (std::vector<std::int16_t>{1, 10, 23, 2}));
    EXPECT_EQ(TableWinner(director, kPairingList, 2), 23);
}

} // namespace
