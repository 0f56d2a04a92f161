// A Skat league of nine computer participants, decided by one change of game day that tallies
// every day in turn (no person has a pairing to play) and tells the league winner. Every game the automatic play books is recorded beside the
// director, so that each pairing's stored result, its tournament points and the standings can
// be recomputed here from the games themselves, and each game's value checked against the
// published Skat rules.
//
// The default run plays one seed; SKAT_LEAGUE_SEEDS=n plays seeds 1..n.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

#include "games/skat/SkatCards.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatScoreList.h"
#include "platform/Random.h"
#include "settings/Settings.h"
#include "tournament/DirectorRows.h"
#include "tournament/FourPlayerDirector.h"
#include "tournament/GameDays.h"

#include "StoredSchedules.h"

namespace {

constexpr int kPlayers = 9;
constexpr int kSeats = 3;

// Seeger-Fabian tournament points.
constexpr int kWinPoints = 50;
constexpr int kLossPoints = -50;
constexpr int kDefenderPoints = 40;

// One game as the automatic play booked it, with what the deal showed when it was scored.
struct PlayedGame {
    SkatScoreRecord record;
    int declarerPoints; // card points of the declarer's party, skat included
    bool declarerTook;  // the declarer's party took a trick
    int declarerSeat;   // the seat that won the auction
};

// A pairing as the automatic play went through it.
struct PlayedPairing {
    std::vector<PlayedGame> games;
    std::vector<int> talliedOnDays; // the day of every tally that played a game of it
};

// A director whose automatic play is watched: every game's score record is copied out of the
// automatic table's list before the next game empties it, and the notes to players are kept.
class WatchedLeagueDirector : public FourPlayerDirector {
  public:
    std::map<int, PlayedPairing> played; // by pairing index
    std::vector<std::int32_t> notes;
    int tallyDay = 0;

    void TallyMissingGames(int day, int player, bool silent) override {
        tallyDay = day;
        FourPlayerDirector::TallyMissingGames(day, player, silent);
    }

    bool PlayComputerGame(const std::uint8_t* styles, int games, std::int32_t* plain,
                          std::int32_t* tournament, bool cancel) override {
        const bool ok =
            FourPlayerDirector::PlayComputerGame(styles, games, plain, tournament, cancel);
        PlayedPairing& pairing = played[autoPlayValues[0]];
        pairing.talliedOnDays.push_back(tallyDay);
        if (!autoPlayController)
            return ok;
        const SkatController& skat = *autoPlayController;
        const SkatScoreHeader& head = *SkatScoreHead(skat.listHandle);
        // A league plays one game per call, so the deal state is that of the listed game.
        EXPECT_LE(head.count, 1);
        for (int i = 0; i < head.count; ++i)
            pairing.games.push_back(
                {*SkatScoreRecordAt(skat.listHandle, i), skat.dealState->cardPoints[0],
                 skat.dealState->tookTrick[0] != 0, skat.dealState->declarerSeat});
        return ok;
    }

    int TellInfo(int, int type, const void* data) override {
        if (type != kInfoNote)
            return 0;
        std::int32_t code = 0;
        std::memcpy(&code, data, sizeof code);
        notes.push_back(code);
        return 0;
    }
};

struct SeatSums {
    std::int32_t plain[kSeats] = {};
    std::int32_t tournament[kSeats] = {};
};

// The pairing's totals recomputed from its games: the booked values, and beside them the
// Seeger-Fabian points (won +50; lost -50 and +40 to each of the two other seats). A passed
// deal earns no points.
SeatSums SumGames(const std::vector<PlayedGame>& games) {
    SeatSums sums;
    for (const PlayedGame& game : games) {
        const SkatScoreRecord& r = game.record;
        for (int seat = 0; seat < kSeats; ++seat) {
            sums.plain[seat] += r.seatValue[seat];
            sums.tournament[seat] += r.seatValue[seat];
        }
        if (static_cast<std::uint16_t>(r.declarationWord) == kDeclAllPassed)
            continue;
        if (r.won) {
            sums.tournament[r.declarer] += kWinPoints;
            continue;
        }
        for (int seat = 0; seat < kSeats; ++seat)
            sums.tournament[seat] += seat == r.declarer ? kLossPoints : kDefenderPoints;
    }
    return sums;
}

// Places of a table of three, 2 for the highest score: of equal scores the later seat ranks
// higher, so (5, 5, 3) places (1, 2, 0) and (5, 5, 5) places (0, 1, 2).
void ThreeSeatPlaces(const std::int32_t s[kSeats], int places[kSeats]) {
    for (int seat = 0; seat < kSeats; ++seat) {
        places[seat] = 0;
        for (int other = 0; other < kSeats; ++other)
            if (other != seat && (s[seat] > s[other] || (s[seat] == s[other] && seat > other)))
                ++places[seat];
    }
}

struct ReferenceStanding {
    int player;
    int tables = 0;
    int plainPlaceSum = 0;
    int tournamentPlaceSum = 0;
    std::int32_t plainTotalSum = 0;
    std::int32_t tournamentTotalSum = 0;
};

// The standings' order: rows exchanged pairwise (first against every later row) whenever the
// earlier row's key is lower; the place sum decides, the total sum breaks its ties.
void SortReference(std::vector<ReferenceStanding>& rows, bool tournamentKey) {
    auto lower = [tournamentKey](const ReferenceStanding& a, const ReferenceStanding& b) {
        const int placeA = tournamentKey ? a.tournamentPlaceSum : a.plainPlaceSum;
        const int placeB = tournamentKey ? b.tournamentPlaceSum : b.plainPlaceSum;
        if (placeA != placeB)
            return placeA < placeB;
        return (tournamentKey ? a.tournamentTotalSum : a.plainTotalSum) <
               (tournamentKey ? b.tournamentTotalSum : b.plainTotalSum);
    };
    for (std::size_t i = 0; i + 1 < rows.size(); ++i)
        for (std::size_t j = i + 1; j < rows.size(); ++j)
            if (lower(rows[i], rows[j]))
                std::swap(rows[i], rows[j]);
}

// Base values of the published rules: Diamonds 9, Hearts 10, Spades 11, Clubs 12, Grand 24;
// Null 23, Null Hand 35, Null Ouvert 46, Null Ouvert Hand 59.
int SuitBaseValue(std::uint16_t word) {
    if (word & kDeclGrand)
        return 24;
    if (word & kDeclClubs)
        return 12;
    if (word & kDeclSpades)
        return 11;
    if (word & kDeclHearts)
        return 10;
    if (word & kDeclDiamonds)
        return 9;
    return 0;
}

int NullValue(std::uint16_t word) {
    if (word & kDeclNullOuvertHand)
        return 59;
    if (word & kDeclNullOuvert)
        return 46;
    if (word & kDeclNullHand)
        return 35;
    return 23;
}

constexpr int kMostSuitMatadors = 11; // four Jacks and seven cards of the suit
constexpr int kMostGrandMatadors = 4;
constexpr int kDeclarerNeeds = 61;
constexpr int kSchneiderPoints = 90;
constexpr int kSchneideredPoints = 30;

// The value of a declared game by the published rules, given how the record was booked: a won
// game books the game value, a lost one twice it (the lost hand game too, as the test's rules
// say); each Contra, Re and doubling-series game doubles it once more. Ramsch and passed deals
// are outside the published reckoning and are skipped.
void CheckGameValue(const PlayedGame& game) {
    const SkatScoreRecord& r = game.record;
    const auto word = static_cast<std::uint16_t>(r.declarationWord);
    if (word & (kDeclAllPassed | kDeclRamsch))
        return;
    SCOPED_TRACE(::testing::Message() << "declaration 0x" << std::hex << word << std::dec
                                      << " value " << r.seatValue[r.declarer]);
    EXPECT_EQ(r.declarer, game.declarerSeat) << "the game is booked to its declarer";
    int value = r.seatValue[r.declarer];
    for (int other = 0; other < kSeats; ++other)
        if (other != r.declarer) {
            EXPECT_EQ(r.seatValue[other], 0) << "only the declarer is booked";
        }
    ASSERT_EQ(r.won != 0, value > 0);
    for (std::int16_t flag : {std::int16_t(kScoreFlagContraSeat0), std::int16_t(2), std::int16_t(4),
                              kScoreFlagRe, kScoreFlagDoubling})
        if (r.flags & flag) {
            ASSERT_EQ(value % 2, 0);
            value /= 2;
        }
    if (!r.won) {
        ASSERT_EQ(value % 2, 0) << "a lost game counts twice its value";
        value = -value / 2;
    }
    if (word & kDeclNullMask) {
        EXPECT_EQ(value, NullValue(word));
        EXPECT_EQ(r.won != 0, !game.declarerTook) << "Null is won by taking no trick";
        return;
    }
    const int base = SuitBaseValue(word);
    if (base == 0) {
        // A declarer who gave up before declaring: no game to value, only the loss.
        EXPECT_FALSE(r.won);
        EXPECT_EQ(word & ~kDeclHand, 0);
        return;
    }
    ASSERT_EQ(value % base, 0) << "a suit or Grand value is a multiple of its base value";
    const int multiplier = value / base;
    // With or without at least one, one for the game; then hand, Schneider, Schwarz and their
    // announcements, and Ouvert.
    const bool hand = (word & kDeclHand) != 0;
    const int most = ((word & kDeclGrand) ? kMostGrandMatadors : kMostSuitMatadors) + 1 +
                     (hand ? 1 : 0) + 2 + ((word & kDeclSchneider) ? 1 : 0) +
                     ((word & kDeclSchwarz) ? 1 : 0) + ((word & kDeclOuvert) ? 1 : 0);
    EXPECT_GE(multiplier, 2);
    EXPECT_LE(multiplier, most);
    if (r.won) {
        EXPECT_GE(game.declarerPoints, kDeclarerNeeds) << "a won game needs 61 card points";
    }
    // Schneider (90 points for the winner, 30 or fewer for a losing declarer) raises the
    // multiplier above game and one matador.
    const bool schneider =
        r.won ? game.declarerPoints >= kSchneiderPoints : game.declarerPoints <= kSchneideredPoints;
    if (schneider) {
        EXPECT_GE(multiplier, 3) << game.declarerPoints << " card points";
    }
}

int SeedCount() {
    const char* text = std::getenv("SKAT_LEAGUE_SEEDS");
    const int count = text ? std::atoi(text) : 0;
    return count > 0 ? count : 1;
}

TEST(SkatLeagueTest, ComputerLeagueOfNineTalliesEveryPairingOnItsDayAndBooksItsOwnGames) {
    for (int seed = 1; seed <= SeedCount(); ++seed) {
        // The seed chooses the games per pairing (1 to 3) and whether standings go by the
        // tournament points.
        const int gamesPerPairing = 1 + seed % 3;
        const bool tournamentKey = seed % 2 == 1;
        SCOPED_TRACE(::testing::Message()
                     << "seed " << seed << ", " << gamesPerPairing << " games per pairing");
        SeedRandom(static_cast<std::uint32_t>(seed));
        Settings rules;
        rules.SetDefaults();
        rules.body.tableMode = kLeagueMode;
        rules.body.seriesPlayers = kPlayers;
        rules.body.gamesPerPairing = static_cast<std::int16_t>(gamesPerPairing);
        rules.body.skatLostHandFull = 1; // a lost hand game counts twice, as published
        rules.body.skatTournamentPoints = tournamentKey ? 1 : 0;
        WatchedLeagueDirector director;
        director.InstallOptionRecords(nullptr, &rules, nullptr, nullptr, nullptr);
#ifdef _WIN32
        // The library's schedule of nine in threes when it is there, else the drawn one.
        StoredSchedules library;
        director.scheduleFetch = library.Fetch();
        const bool stored = static_cast<bool>(director.scheduleFetch);
        EXPECT_TRUE(stored) << "pairings.dll beside the test program";
#else
        const bool stored = false; // no pairing library: the director draws its round robin
#endif
        director.SetGameKind(0);
        director.StartSeries();
        director.BeginPlay(1);

        // 9 over 3 = 84 pairings, three tables a day: 28 game days.
        const int days = director.series.gameDays;
        ASSERT_EQ(days, 28);
        Handle pairings = director.lists.List(kPairingList);
        ASSERT_EQ(ListCount(pairings), 84);

        if (stored) {
            // A stored schedule is a perfect league: nobody plays twice on a day.
            std::map<int, std::vector<int>> seatsOfDay;
            for (int i = 0; i < ListCount(pairings); ++i) {
                const PairingRow row = GetPairing(pairings, i);
                seatsOfDay[row.day].insert(seatsOfDay[row.day].end(), row.players,
                                           row.players + kSeats);
            }
            ASSERT_EQ(seatsOfDay.size(), static_cast<std::size_t>(days));
            for (auto& [day, seats] : seatsOfDay) {
                std::sort(seats.begin(), seats.end());
                EXPECT_EQ(std::adjacent_find(seats.begin(), seats.end()), seats.end())
                    << "day " << day;
            }
        }

        // No day holds a person's pairing: the one change passes every day, each pairing tallied
        // on its own day (below), and decides the league.
        director.SeatCommand(0, kCommandChangeGameDay, nullptr, 0);
        ASSERT_EQ(director.series.currentGameDay, days + 1);
        EXPECT_EQ(director.notes, (std::vector<std::int32_t>{kNoteTallying, kNoteLeagueWinner}));
        for (int i = 0; i < ListCount(pairings); ++i)
            EXPECT_NE(GetPairing(pairings, i).flags & kPairingDone, 0) << "pairing " << i;

        // Every group of three met once, each pairing on its own day in one tally with the
        // games per pairing.
        std::vector<ReferenceStanding> standings;
        for (int p = 0; p < kPlayers; ++p)
            standings.push_back({p});
        std::map<std::vector<int>, int> groups;
        const std::vector<Handle>& results = director.lists.Results(kPairingList);
        ASSERT_EQ(static_cast<int>(results.size()), ListCount(pairings));
        int gamesChecked = 0;
        for (int i = 0; i < ListCount(pairings); ++i) {
            SCOPED_TRACE(::testing::Message() << "pairing " << i);
            const PairingRow row = GetPairing(pairings, i);
            std::vector<int> group(row.players, row.players + kSeats);
            std::sort(group.begin(), group.end());
            ++groups[group];
            EXPECT_EQ(row.players[3], -1);
            const PlayedPairing& play = director.played[i];
            EXPECT_EQ(play.talliedOnDays, std::vector<int>(gamesPerPairing, row.day));

            // The stored result's totals are the sums over the games' records; its tournament
            // totals the values plus the Seeger-Fabian points.
            Handle result = results[i];
            ASSERT_NE(result, nullptr);
            ASSERT_GE(GetHandleSize(result), kSkatScoreHeaderSize);
            const SkatScoreHeader& head = *SkatScoreHead(result);
            const SeatSums sums = SumGames(play.games);
            for (int seat = 0; seat < kSeats; ++seat) {
                EXPECT_EQ(head.total[seat], sums.plain[seat]) << "seat " << seat;
                EXPECT_EQ(head.tournamentTotal[seat], sums.tournament[seat]) << "seat " << seat;
            }
            for (const PlayedGame& game : play.games)
                CheckGameValue(game);
            gamesChecked += static_cast<int>(play.games.size());

            // The pairing's places and the standings it feeds come from the stored totals.
            int plainPlaces[kSeats], tournamentPlaces[kSeats];
            ThreeSeatPlaces(head.total, plainPlaces);
            ThreeSeatPlaces(head.tournamentTotal, tournamentPlaces);
            for (int seat = 0; seat < kSeats; ++seat) {
                EXPECT_EQ(row.plainPlaces[seat], plainPlaces[seat]) << "seat " << seat;
                EXPECT_EQ(row.tournamentPlaces[seat], tournamentPlaces[seat]) << "seat " << seat;
                auto standing = std::find_if(
                    standings.begin(), standings.end(),
                    [&](const ReferenceStanding& s) { return s.player == row.players[seat]; });
                ASSERT_NE(standing, standings.end());
                ++standing->tables;
                standing->plainPlaceSum += plainPlaces[seat];
                standing->tournamentPlaceSum += tournamentPlaces[seat];
                standing->plainTotalSum += head.total[seat];
                standing->tournamentTotalSum += head.tournamentTotal[seat];
            }
            // The director sorts after each booking, in pairing order; ties keep that history.
            SortReference(standings, tournamentKey);
        }
        EXPECT_EQ(groups.size(), 84u);
        EXPECT_GT(gamesChecked, 0);

        Handle booked = director.lists.List(kStandingsList);
        ASSERT_EQ(ListCount(booked), kPlayers);
        for (int place = 0; place < kPlayers; ++place) {
            SCOPED_TRACE(::testing::Message() << "place " << place + 1);
            const StandingsRow row = GetStanding(booked, place);
            const ReferenceStanding& want = standings[place];
            EXPECT_EQ(row.place, place + 1);
            EXPECT_EQ(row.player, want.player);
            EXPECT_EQ(row.tables, want.tables);
            EXPECT_EQ(row.tables, 28); // (9 - 1) over 2 groups hold each player
            EXPECT_EQ(row.plainPlaceSum, want.plainPlaceSum);
            EXPECT_EQ(row.tournamentPlaceSum, want.tournamentPlaceSum);
            EXPECT_EQ(row.plainTotalSum, want.plainTotalSum);
            EXPECT_EQ(row.tournamentTotalSum, want.tournamentTotalSum);
        }

        // Asked again, the league stays decided and nothing more is played.
        director.notes.clear();
        director.SeatCommand(0, kCommandChangeGameDay, nullptr, 0);
        EXPECT_EQ(director.series.currentGameDay, days + 1);
        EXPECT_EQ(director.notes, (std::vector<std::int32_t>{kNoteTallying, kNoteLeagueWinner}));
    }
}

} // namespace
