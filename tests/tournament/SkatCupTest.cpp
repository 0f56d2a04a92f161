// Skat tournaments of computer participants played out for real: every missing game is dealt,
// bid, declared and played by the automatic table, and the change of game day is asked for until
// the cup is decided. Checked: the tables of every round, who goes through and who plays the
// qualification round (from the stored results by the published ranking), nobody twice in a
// round, the notes of each change, and the cup to the final's table winner.
// SKAT_CUP_SEEDS sets how many seeds each field size plays (default 1).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <vector>

#include "games/skat/SkatController.h"
#include "games/skat/SkatScoreList.h"
#include "platform/Random.h"
#include "settings/Settings.h"
#include "tournament/DirectorRows.h"
#include "tournament/FourPlayerDirector.h"
#include "tournament/GameDays.h"
#include "tournament/TournamentRounds.h"

namespace {

constexpr int kSeats = 3;
// Missing bits of seats 0 to 2: the computer plays the seat, nobody is told.
constexpr int kThreeSeatsMissing = 0x0E;

int SeedsToPlay() {
    const char* text = std::getenv("SKAT_CUP_SEEDS");
    const int seeds = text ? std::atoi(text) : 0;
    return seeds > 0 ? seeds : 1;
}

// A pairing as it stood when the round was over: its players, stored places, done flag and the
// totals (plain, tournament) of its stored result.
struct PlayedPairing {
    int players[kSeats];
    int plainPlaces[kSeats];
    int tournamentPlaces[kSeats];
    int flags;
    bool hasResult;
    std::int32_t plain[kSeats];
    std::int32_t tournament[kSeats];
};
using Round = std::vector<PlayedPairing>;

Round RoundOf(const TournamentDirector& director, int list) {
    Round round;
    Handle handle = director.lists.List(list);
    const std::vector<Handle>& results = director.lists.Results(list);
    for (int i = 0; i < ListCount(handle); ++i) {
        const PairingRow row = GetPairing(handle, i);
        PlayedPairing p{};
        p.flags = row.flags;
        Handle result = i < static_cast<int>(results.size()) ? results[i] : nullptr;
        p.hasResult = result && GetHandleSize(result) >= kSkatScoreHeaderSize;
        SkatScoreHeader head{};
        if (p.hasResult)
            std::memcpy(&head, result, sizeof head);
        for (int seat = 0; seat < kSeats; ++seat) {
            p.players[seat] = row.players[seat];
            p.plainPlaces[seat] = row.plainPlaces[seat];
            p.tournamentPlaces[seat] = row.tournamentPlaces[seat];
            p.plain[seat] = head.total[seat];
            p.tournament[seat] = head.tournamentTotal[seat];
        }
        round.push_back(p);
    }
    return round;
}

std::vector<int> QualifiedPlayers(const TournamentDirector& director) {
    Handle qualified = director.lists.List(kQualifiedList);
    if (!qualified)
        return {};
    std::vector<int> players;
    for (int i = 0; i < ListCount(qualified); ++i)
        players.push_back(static_cast<const std::int16_t*>(qualified)[1 + i]);
    return players;
}

// The places of three totals, 2 the highest: of equal totals the later seat ranks higher.
std::vector<int> PlacesOf(const std::int32_t totals[kSeats]) {
    std::vector<int> places(kSeats, 0);
    for (int seat = 0; seat < kSeats; ++seat)
        for (int other = 0; other < kSeats; ++other)
            if (totals[seat] > totals[other] || (totals[seat] == totals[other] && seat > other))
                ++places[seat];
    return places;
}

const std::int32_t* RankingTotals(const PlayedPairing& p, bool tournamentPoints) {
    return tournamentPoints ? p.tournament : p.plain;
}

int WinnerOf(const PlayedPairing& p, bool tournamentPoints) {
    const std::vector<int> places = PlacesOf(RankingTotals(p, tournamentPoints));
    return p.players[std::find(places.begin(), places.end(), 2) - places.begin()];
}

// Who goes on after an open round: the table winners straight through, in table order; the
// second places and the best third places by score (one for every two tables; the ranking
// exchanges an entry with every later one that scored more) play the qualification round.
struct Qualifying {
    std::vector<int> winners;
    std::set<int> candidates;
};

Qualifying QualifyingOf(const Round& round, bool tournamentPoints) {
    Qualifying q;
    std::vector<std::pair<int, std::int32_t>> thirds;
    for (const PlayedPairing& p : round) {
        const std::int32_t* totals = RankingTotals(p, tournamentPoints);
        const std::vector<int> places = PlacesOf(totals);
        for (int seat = 0; seat < kSeats; ++seat) {
            if (places[seat] == 2)
                q.winners.push_back(p.players[seat]);
            else if (places[seat] == 1)
                q.candidates.insert(p.players[seat]);
            else
                thirds.push_back({p.players[seat], totals[seat]});
        }
    }
    for (std::size_t i = 0; i + 1 < thirds.size(); ++i)
        for (std::size_t j = i + 1; j < thirds.size(); ++j)
            if (thirds[i].second < thirds[j].second)
                std::swap(thirds[i], thirds[j]);
    for (std::size_t i = 0; i < round.size() / 2; ++i)
        q.candidates.insert(thirds[i].first);
    return q;
}

std::set<int> PlayersOf(const Round& round) {
    std::set<int> players;
    for (const PlayedPairing& p : round)
        players.insert(p.players, p.players + kSeats);
    return players;
}

// Every seat of a round holds a player of the field, and nobody sits twice.
void ExpectEveryoneOnce(const Round& round, int field) {
    std::set<int> seen;
    for (const PlayedPairing& p : round)
        for (int player : p.players) {
            EXPECT_TRUE(player >= 0 && player < field) << "player " << player;
            EXPECT_TRUE(seen.insert(player).second) << "player " << player << " twice";
        }
}

// A director whose notes to the players are recorded and whose rounds and automatic games are
// watched as they happen; the games themselves are the real ones.
class CupDirector : public FourPlayerDirector {
  public:
    std::vector<std::int32_t> notes;
    std::vector<int> tables;                    // per round built, in order
    std::vector<Round> rounds;                  // each round as it was drawn
    std::vector<Round> openRounds;              // as played, when their qualification followed
    std::vector<std::vector<int>> qualifiedAtStart; // right after each qualification round
    std::vector<Round> qualificationRounds;     // as played, before the next open round
    std::vector<std::vector<int>> drawnFrom;    // the list each later open round drew from
    std::map<int, std::vector<std::int32_t>> played; // pairing -> plain and tournament sums
    std::vector<int> gamesAsked;                // the games of every automatic call

    int TellInfo(int, int type, const void* data) override {
        if (type != kInfoNote)
            return 0;
        std::int32_t code = 0;
        std::memcpy(&code, data, sizeof code);
        notes.push_back(code);
        return 0;
    }

    void MakeRandomPairing(int players, int seats) override {
        if (!QualifiedPlayers(*this).empty()) {
            drawnFrom.push_back(QualifiedPlayers(*this));
            qualificationRounds.push_back(RoundOf(*this, kPairingList));
        }
        FourPlayerDirector::MakeRandomPairing(players, seats);
        NoteRound();
    }

    bool MakeQualificationRound() override {
        openRounds.push_back(RoundOf(*this, kKeptPairingList));
        const bool seated = FourPlayerDirector::MakeQualificationRound();
        qualifiedAtStart.push_back(QualifiedPlayers(*this));
        NoteRound();
        return seated;
    }

    // Every pairing not done is played and booked, and its result holds exactly the totals of
    // the games played for it.
    void TallyMissingGames(int day, int player, bool silent) override {
        played.clear();
        std::size_t open = 0;
        for (const PlayedPairing& p : RoundOf(*this, kPairingList))
            open += !(p.flags & kPairingDone);
        FourPlayerDirector::TallyMissingGames(day, player, silent);
        const Round round = RoundOf(*this, kPairingList);
        EXPECT_EQ(played.size(), open);
        for (const PlayedPairing& p : round)
            EXPECT_TRUE(p.flags & kPairingDone);
        for (const auto& [pairing, sums] : played) {
            SCOPED_TRACE(pairing);
            ASSERT_LT(pairing, static_cast<int>(round.size()));
            const PlayedPairing& p = round[pairing];
            ASSERT_TRUE(p.hasResult);
            EXPECT_TRUE(p.flags & kPairingDone);
            EXPECT_EQ(std::vector<std::int32_t>(p.plain, p.plain + kSeats),
                      std::vector<std::int32_t>(sums.begin(), sums.begin() + kSeats));
            EXPECT_EQ(std::vector<std::int32_t>(p.tournament, p.tournament + kSeats),
                      std::vector<std::int32_t>(sums.begin() + kSeats, sums.end()));
            EXPECT_EQ(std::vector<int>(p.plainPlaces, p.plainPlaces + kSeats), PlacesOf(p.plain));
            EXPECT_EQ(std::vector<int>(p.tournamentPlaces, p.tournamentPlaces + kSeats),
                      PlacesOf(p.tournament));
        }
    }

    bool PlayComputerGame(const std::uint8_t* styles, int games, std::int32_t* plain,
                          std::int32_t* tournament, bool cancel) override {
        std::int32_t before[2 * kSeats];
        std::copy(plain, plain + kSeats, before);
        std::copy(tournament, tournament + kSeats, before + kSeats);
        const bool ok =
            FourPlayerDirector::PlayComputerGame(styles, games, plain, tournament, cancel);
        gamesAsked.push_back(games);
        ExpectTotalsOfTheGamesBooked(games, plain, before);
        std::vector<std::int32_t>& sums = played[autoPlayValues[0]];
        sums.resize(2 * kSeats, 0);
        for (int seat = 0; seat < kSeats; ++seat) {
            sums[seat] += plain[seat] - before[seat];
            sums[kSeats + seat] += tournament[seat] - before[kSeats + seat];
        }
        return ok;
    }

  private:
    // The automatic table's score list holds this call's games and nothing before them, and
    // the plain totals handed back are the sums of the values its records booked.
    void ExpectTotalsOfTheGamesBooked(int games, const std::int32_t* plain,
                                      const std::int32_t* before) {
        ASSERT_NE(autoPlayController, nullptr);
        Handle list = autoPlayController->listHandle;
        ASSERT_TRUE(IsSkatScoreListSound(list));
        const int count = SkatScoreHead(list)->count;
        ASSERT_EQ(count, games);
        std::int32_t sums[kSeats] = {};
        for (int i = 0; i < count; ++i) {
            const SkatScoreRecord record = *SkatScoreRecordAt(list, i);
            for (int seat = 0; seat < kSeats; ++seat)
                sums[seat] += record.seatValue[seat];
        }
        for (int seat = 0; seat < kSeats; ++seat)
            EXPECT_EQ(plain[seat] - before[seat], sums[seat]) << "seat " << seat;
    }

    void NoteRound() {
        rounds.push_back(RoundOf(*this, kPairingList));
        tables.push_back(static_cast<int>(rounds.back().size()));
    }
};

struct CupCase {
    int players;
    int gamesPerPairing;
    bool tournamentPoints; // rank by tournament totals, else by plain totals
    // Tables of every round: open, qualification, open, ..., the final's single table.
    std::vector<int> tables;
    int finalField; // the player count when the final is played
};

void PlayCup(const CupCase& c, std::uint32_t seed) {
    Settings rules;
    rules.SetDefaults();
    rules.body.tableMode = kTournamentMode;
    rules.body.seriesPlayers = static_cast<std::int16_t>(c.players);
    rules.body.gamesPerPairing = static_cast<std::int16_t>(c.gamesPerPairing);
    rules.body.skatTournamentPoints = c.tournamentPoints;
    CupDirector director;
    director.InstallOptionRecords(nullptr, &rules, nullptr, nullptr, nullptr);
    director.SetGameKind(0);
    SeedRandom(seed);
    director.StartSeries();
    director.BeginPlay(1);
    const bool tp = c.tournamentPoints;
    constexpr int kAsker = 0; // a computer participant asks; no person takes part

    ASSERT_FALSE(director.rounds.empty());
    ExpectEveryoneOnce(director.rounds[0], c.players);
    const std::size_t changes = c.tables.size() / 2;
    for (std::size_t change = 0; change < changes; ++change) {
        SCOPED_TRACE(testing::Message() << "change " << change);
        director.notes.clear();
        director.SeatCommand(kAsker, kCommandChangeGameDay, nullptr, 0);
        // The computers' qualification round seats no person: it is tallied at once and the
        // next open round follows in the same change.
        EXPECT_EQ(director.notes,
                  (std::vector<std::int32_t>{kNoteQualificationStarts, kNoteNobodyQualifying,
                                             kNoteTallying}));
        EXPECT_EQ(director.series.currentGameDay, static_cast<int>(change) + 2);
        ASSERT_EQ(director.openRounds.size(), change + 1);
        ASSERT_EQ(director.qualificationRounds.size(), change + 1);

        const Round& open = director.openRounds[change];
        const Qualifying q = QualifyingOf(open, tp);
        const std::size_t t = open.size();
        const std::vector<int>& qualified = director.qualifiedAtStart[change];
        ASSERT_EQ(qualified.size(), t + t / 2);
        EXPECT_EQ(std::vector<int>(qualified.begin(), qualified.begin() + t), q.winners);

        // The qualification round draws only among the second and best third places.
        const Round& qualification = director.qualificationRounds[change];
        ExpectEveryoneOnce(qualification, c.players);
        const std::set<int> seated = PlayersOf(qualification);
        EXPECT_EQ(seated.size(), kSeats * (t / 2));
        EXPECT_TRUE(std::includes(q.candidates.begin(), q.candidates.end(), seated.begin(),
                                  seated.end()));
        if (t % 2 == 0) {
            EXPECT_EQ(seated, q.candidates);
        }
        for (const PlayedPairing& p : qualification)
            EXPECT_EQ(p.flags & kThreeSeatsMissing, kThreeSeatsMissing) << "computers only";

        std::vector<int> goOn = q.winners;
        for (const PlayedPairing& p : qualification)
            goOn.push_back(WinnerOf(p, tp));
        EXPECT_EQ(director.drawnFrom[change], goOn);
        const Round& next = director.rounds[2 * change + 2];
        ExpectEveryoneOnce(next, c.players);
        const std::set<int> nextPlayers = PlayersOf(next);
        const std::set<int> pool(goOn.begin(), goOn.end());
        EXPECT_TRUE(std::includes(pool.begin(), pool.end(), nextPlayers.begin(),
                                  nextPlayers.end()));
        EXPECT_TRUE(QualifiedPlayers(director).empty()) << "a drawn round empties the list";
    }

    // The final: the open round at a single table; the change after it names the cup winner,
    // whatever the field that remains (9 and 10 players leave 4 and 5, more than one table).
    ASSERT_EQ(ListCount(director.lists.List(kPairingList)), 1);
    EXPECT_EQ(director.series.finalRounds, 0);
    EXPECT_EQ(director.series.playerCount, c.finalField);
    director.notes.clear();
    director.SeatCommand(kAsker, kCommandChangeGameDay, nullptr, 0);
    EXPECT_EQ(director.notes, std::vector<std::int32_t>{kNoteCupWinner});
    const Round final = RoundOf(director, kPairingList);
    ASSERT_EQ(final.size(), 1u);
    ASSERT_TRUE(final[0].flags & kPairingDone);
    ASSERT_TRUE(final[0].hasResult);
    const int cup = WinnerOf(final[0], tp);
    EXPECT_EQ(TableWinner(director, kPairingList, 0), cup);

    EXPECT_EQ(director.tables, c.tables);
    for (int games : director.gamesAsked)
        EXPECT_EQ(games, c.gamesPerPairing) << "a tournament pairing plays all its games at once";

    // A further change after the cup only repeats the note; nothing is played again.
    director.notes.clear();
    const std::size_t calls = director.gamesAsked.size();
    director.SeatCommand(kAsker, kCommandChangeGameDay, nullptr, 0);
    EXPECT_EQ(director.notes, std::vector<std::int32_t>{kNoteCupWinner});
    EXPECT_EQ(director.gamesAsked.size(), calls);
    EXPECT_EQ(WinnerOf(RoundOf(director, kPairingList)[0], tp), cup);
}

TEST(SkatCupTest, ComputerTournamentsPlayTheirRoundsDownToTheCup) {
    // The tables per round follow from halving the field: an open round seats players / 3
    // tables, its qualification round half as many, the next open round draws from half the
    // players. With 10 players the first round seats 9 (one player sits it out), the
    // qualification round seats 3 of the 4 candidates, and the final draws 3 of the 4 who went
    // on (the field is then 5): the final is still the open round at one table.
    const CupCase cases[] = {
        {3, 2, false, {1}, 3},
        {6, 3, true, {2, 1, 1}, 3},
        {9, 2, false, {3, 1, 1}, 4},
        {10, 3, true, {3, 1, 1}, 5},
        {12, 1, false, {4, 2, 2, 1, 1}, 3},
        {15, 2, true, {5, 2, 2, 1, 1}, 3},
        {24, 2, false, {8, 4, 4, 2, 2, 1, 1}, 3},
        {48, 1, true, {16, 8, 8, 4, 4, 2, 2, 1, 1}, 3},
    };
    const int seeds = SeedsToPlay();
    for (const CupCase& c : cases)
        for (int s = 0; s < seeds; ++s) {
            const std::uint32_t seed = 1000u * static_cast<std::uint32_t>(c.players) + s + 1;
            SCOPED_TRACE(testing::Message() << c.players << " players, seed " << seed);
            PlayCup(c, seed);
        }
}

} // namespace
