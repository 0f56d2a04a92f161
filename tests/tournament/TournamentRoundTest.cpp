// Tournaments of computer players from the first open round to the cup: the tables of every
// round, who qualifies, the notes to the player who asks for the change, and the cup winner.
#include <algorithm>
#include <set>
#include <vector>

#include "ScriptedDirector.h"
#include "tournament/TournamentRounds.h"

namespace {

using Totals = std::vector<std::vector<std::int32_t>>;

// A round as it was played: its pairings and the totals of their results.
struct PlayedRound {
    std::vector<PairingRow> rows;
    Totals totals;
};

PlayedRound RoundOf(const TournamentDirector& director, int list) {
    PlayedRound round;
    Handle handle = director.lists.List(list);
    for (int i = 0; i < ListCount(handle); ++i) {
        round.rows.push_back(GetPairing(handle, i));
        std::int32_t plain[4] = {};
        std::int32_t tournament[4] = {};
        PairingResultTotals(director, list, i, plain, tournament);
        round.totals.push_back({plain[0], plain[1], plain[2]});
    }
    return round;
}

std::vector<int> QualifiedPlayers(const TournamentDirector& director) {
    Handle qualified = director.lists.List(kQualifiedList);
    const auto* entries = static_cast<const std::int16_t*>(qualified) + 1;
    return std::vector<int>(entries, entries + ListCount(qualified));
}

// Watches the rounds as they are built.
class WatchedDirector : public ScriptedDirector {
  public:
    std::vector<int> tables;             // per round, in order
    std::vector<PlayedRound> openRounds; // as they were when a qualification round followed
    std::vector<std::vector<int>> qualifiedAtStart; // the qualified list, right after
    std::vector<PairingRow> lastRound;              // the round built last
    std::vector<PlayedRound> qualificationRounds;   // as played, before the next open round
    std::vector<std::vector<int>> drawnFrom;        // the qualified list each later open round took

    void MakeRandomPairing(int players, int seats) override {
        if (lists.List(kQualifiedList) && ListCount(lists.List(kQualifiedList)) != 0) {
            drawnFrom.push_back(QualifiedPlayers(*this));
            qualificationRounds.push_back(RoundOf(*this, kPairingList));
        }
        ScriptedDirector::MakeRandomPairing(players, seats);
        NoteRound();
    }
    bool MakeQualificationRound() override {
        openRounds.push_back(RoundOf(*this, kKeptPairingList));
        const bool seated = ScriptedDirector::MakeQualificationRound();
        qualifiedAtStart.push_back(QualifiedPlayers(*this));
        NoteRound();
        return seated;
    }

  private:
    void NoteRound() {
        lastRound = RoundOf(*this, kPairingList).rows;
        tables.push_back(static_cast<int>(lastRound.size()));
        std::set<int> seen;
        for (const PairingRow& row : lastRound)
            for (int seat = 0; seat < 3; ++seat) {
                const int player = row.players[seat]; // (packed rows: read by value)
                EXPECT_GE(player, 0);
                EXPECT_TRUE(seen.insert(player).second) << "player " << player << " twice";
            }
    }
};

int WinnerOf(const PairingRow& row, const std::vector<std::int32_t>& totals) {
    return row.players[std::max_element(totals.begin(), totals.end()) - totals.begin()];
}

// Who goes on after an open round: every table winner directly; the second places and the
// best third places (one for every two tables) play the qualification round.
struct Qualifying {
    std::vector<int> winners; // in table order
    std::set<int> candidates;
};

Qualifying QualifyingOf(const PlayedRound& round) {
    Qualifying q;
    std::vector<std::pair<std::int32_t, int>> thirds;
    for (std::size_t t = 0; t < round.rows.size(); ++t) {
        std::vector<std::pair<std::int32_t, int>> seats;
        for (int seat = 0; seat < 3; ++seat) {
            const int player = round.rows[t].players[seat];
            seats.push_back({round.totals[t][seat], player});
        }
        std::sort(seats.begin(), seats.end());
        q.winners.push_back(seats[2].second);
        q.candidates.insert(seats[1].second);
        thirds.push_back(seats[0]);
    }
    std::sort(thirds.rbegin(), thirds.rend());
    for (std::size_t i = 0; i < round.rows.size() / 2; ++i)
        q.candidates.insert(thirds[i].second);
    return q;
}

std::set<int> PlayersOf(const std::vector<PairingRow>& rows) {
    std::set<int> players;
    for (const PairingRow& row : rows)
        for (int seat = 0; seat < 3; ++seat) {
            const int player = row.players[seat];
            players.insert(player);
        }
    return players;
}

void PlayTournament(int players, const std::vector<int>& expectedTables) {
    Settings rules;
    rules.SetDefaults();
    rules.body.tableMode = kTournamentMode;
    rules.body.seriesPlayers = static_cast<std::int16_t>(players);
    WatchedDirector director;
    director.InstallOptionRecords(nullptr, &rules, nullptr, nullptr, nullptr);
    std::uint32_t seed = 7 + players;
    // Distinct totals at every seat of every table, in no order of the seats.
    director.scoreOf = [&seed](int row, std::int32_t totals[3]) {
        for (int seat = 0; seat < 3; ++seat) {
            seed = seed * 1103515245u + 12345u;
            totals[seat] = static_cast<std::int32_t>((seed >> 8) % 1000) * 64 + row * 3 + seat;
        }
    };
    director.SetGameKind(0);
    director.StartSeries();
    director.BeginPlay(1);

    const int changes = static_cast<int>(expectedTables.size()) / 2;
    for (int change = 0; change < changes; ++change) {
        SCOPED_TRACE(change);
        director.told.clear();
        director.SeatCommand(0, kCommandChangeGameDay, nullptr, 0);
        // Nobody of the computers' qualification round is a person: it is tallied at once.
        EXPECT_EQ(director.Notes(),
                  (std::vector<std::int32_t>{kNoteQualificationStarts, kNoteNobodyQualifying,
                                             kNoteTallying}));
        ASSERT_EQ(director.openRounds.size(), static_cast<std::size_t>(change + 1));
        const Qualifying q = QualifyingOf(director.openRounds[change]);
        const std::vector<int>& qualified = director.qualifiedAtStart[change];
        const std::size_t tables = director.openRounds[change].rows.size();
        ASSERT_EQ(qualified.size(), tables + tables / 2);
        EXPECT_EQ(std::vector<int>(qualified.begin(), qualified.begin() + tables), q.winners);

        const PlayedRound& qualification = director.qualificationRounds[change];
        const std::set<int> seated = PlayersOf(qualification.rows);
        EXPECT_EQ(seated.size(), 3 * (tables / 2));
        EXPECT_TRUE(
            std::includes(q.candidates.begin(), q.candidates.end(), seated.begin(), seated.end()));
        std::vector<int> goOn = q.winners;
        for (std::size_t t = 0; t < qualification.rows.size(); ++t)
            goOn.push_back(WinnerOf(qualification.rows[t], qualification.totals[t]));
        EXPECT_EQ(director.drawnFrom[change], goOn);
        const std::set<int> next = PlayersOf(director.lastRound);
        const std::set<int> pool(goOn.begin(), goOn.end());
        EXPECT_TRUE(std::includes(pool.begin(), pool.end(), next.begin(), next.end()));
    }
    // The final: one table; its change names the cup winner, its table's winner.
    ASSERT_EQ(ListCount(director.lists.List(kPairingList)), 1);
    director.told.clear();
    director.SeatCommand(0, kCommandChangeGameDay, nullptr, 0);
    EXPECT_EQ(director.Notes(), std::vector<std::int32_t>{kNoteCupWinner});
    const PlayedRound final = RoundOf(director, kPairingList);
    EXPECT_EQ(TableWinner(director, kPairingList, 0), WinnerOf(final.rows[0], final.totals[0]));
    EXPECT_EQ(director.tables, expectedTables);
}

TEST(TournamentRoundTest, TheScorePoolGivesEachCandidateOnceAndNothingBeyondIt) {
    ScorePoolEntry pool[5] = {{4, 10}, {-1, 20}, {9, 30}, {2, 40}, {7, 50}};
    std::multiset<int> drawn;
    for (int i = 0; i < 4; ++i)
        drawn.insert(DrawFromScorePool(pool, 4)); // the fifth entry lies outside
    EXPECT_EQ(drawn, (std::multiset<int>{-1, 2, 4, 9}));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(pool[i].player, -1);
    EXPECT_EQ(pool[4].player, 7);
    EXPECT_EQ(DrawFromScorePool(pool, 0), -1);
}

TEST(TournamentRoundTest, ComputerTournamentsHalveTheirFieldDownToTheCup) {
    struct Case {
        int players;
        std::vector<int> tables; // open, qualification, open, ..., the final's single table
    };
    const Case cases[] = {
        {3, {1}},
        {6, {2, 1, 1}},
        {9, {3, 1, 1}},
        {10, {3, 1, 1}},
        {12, {4, 2, 2, 1, 1}},
        {15, {5, 2, 2, 1, 1}},
        {24, {8, 4, 4, 2, 2, 1, 1}},
        {48, {16, 8, 8, 4, 4, 2, 2, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.players);
        PlayTournament(c.players, c.tables);
    }
}

} // namespace
