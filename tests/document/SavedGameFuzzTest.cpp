// Damaged saved games by the thousand, of all three lines: files saved from real deals at each
// moment a player can save (played through the table's flow, as a table plays them: each such
// seed reads as saved), with bytes changed at random, values put into the fields play reads
// and the end cut off. Among the seeds are damaged files whose every value lies in its field's
// range but contradicts the rest (the seeds themselves are refused). Each file is refused
// without a trace, or is a game that the computer players play to its end without a debugging
// box, with legal cards (and, in the sanitizer build, without a report).
//
// A soak, off by default: SAVED_GAME_FUZZ_ROUNDS=N feeds N files from each seed file, counts
// the files that broke play instead of stopping at the first, and prints the figures of each
// line; SAVED_GAME_FUZZ_SEED=S moves the deals and the mutations to others and
// SAVED_GAME_FUZZ_DIR keeps the file under way (current.dat) and every file that broke, e.g.
//   for s in $(seq 1 50); do SAVED_GAME_FUZZ_SEED=$s SAVED_GAME_FUZZ_ROUNDS=400 \
//     build/native/tests/document_tests --gtest_filter='SavedGameFuzzTest.*'; done
// SAVED_GAME_FUZZ_SECONDS=T soaks for T seconds in one run: each line takes a third of them,
// going over the seeds S, S+1, ... with the rounds of each seed file (400 unless named), e.g.
//   SAVED_GAME_FUZZ_SECONDS=3600 build/native/tests/document_tests --gtest_filter='SavedGame*'
// A broken file's report names its seed and round: that seed with the same rounds reads the
// same files again.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "SavedDoppelkopfTable.h"
#include "SavedGameTable.h"
#include "SavedSkatTable.h"
#include "platform/Random.h"
#include "records/RecordTransfers.h"
#include "support/AlertRecorder.h"

namespace {

// The counts of one line's files: both sides must be reached, so that the mutations are
// neither all fatal nor all harmless. A file that broke was accepted and then broke play (or was
// refused but left a trace).
struct Tally {
    int accepted = 0;
    int refused = 0;
    int broke = 0;
};

// The soak's settings (environment): SAVED_GAME_FUZZ_SECONDS how long to go on (the soak is
// on when it is set), SAVED_GAME_FUZZ_DIR where each file is written before it is read
// (current.dat, so that a file that ends the process is kept) and where every file that broke
// play is kept, SAVED_GAME_FUZZ_ROUNDS the rounds of each seed file (the soak is on when it is
// set), SAVED_GAME_FUZZ_SEED a number that moves the deals and the mutations to others.
struct Soak {
    bool on = false;
    std::string folder = ".";
    int rounds = 0;
    std::uint32_t seed = 0;
    double seconds = 0; // 0: one pass over the seed files
};

constexpr int kSoakRounds = 400; // the rounds of a timed soak that names none
constexpr int kLines = 3;        // the lines that share a timed soak's seconds

const Soak& TheSoak() {
    static const Soak soak = [] {
        Soak read;
        if (const char* seconds = std::getenv("SAVED_GAME_FUZZ_SECONDS")) {
            read.on = true;
            read.seconds = std::max(1.0, std::atof(seconds));
            read.rounds = kSoakRounds;
        }
        if (const char* rounds = std::getenv("SAVED_GAME_FUZZ_ROUNDS")) {
            read.on = true;
            read.rounds = std::max(1, std::atoi(rounds));
        }
        if (const char* folder = std::getenv("SAVED_GAME_FUZZ_DIR"))
            read.folder = folder;
        if (const char* seed = std::getenv("SAVED_GAME_FUZZ_SEED"))
            read.seed = static_cast<std::uint32_t>(std::strtoul(seed, nullptr, 10));
        return read;
    }();
    return soak;
}

int Rounds(int usual) {
    return TheSoak().on ? TheSoak().rounds : usual;
}

// Runs pass over the soak's seed, and in a timed soak over the seeds after it until the line's
// share of the seconds has passed; a pass answers false at a failure, which ends the line.
// Answers the seconds the line took.
double OverSeeds(const std::function<bool(std::uint32_t seed)>& pass) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const auto elapsed = [&] {
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    for (std::uint32_t seed = TheSoak().seed;; ++seed) {
        if (!pass(seed) || elapsed() >= TheSoak().seconds / kLines)
            break;
    }
    return elapsed();
}

// A seed file that a soak seed's deals do not reach is left out of that seed's pass; outside a
// soak it is a failure (false).
bool MissedInSoak(std::uint32_t soakSeed, const char* source) {
    if (!TheSoak().on) {
        ADD_FAILURE() << "seed " << soakSeed << ": no deal reached " << source;
        return false;
    }
    std::printf("seed %u: no deal reached %s, left out\n", soakSeed, source);
    return true;
}

void PrintFigures(const char* line, const Tally& tally, std::uint32_t seeds, double seconds) {
    if (TheSoak().on)
        std::printf("fuzz figures %s: tried %d refused %d accepted %d broke %d "
                    "(seeds %u from %u, %.0f s)\n",
                    line, tally.accepted + tally.refused, tally.refused, tally.accepted,
                    tally.broke, seeds, TheSoak().seed, seconds);
}

enum class Moment { kBidding, kMidTrick, kTrickEnded, kGameOver };

struct Source {
    const char* name;
    series::Options options;
    Moment moment;
    std::uint32_t seed;
    ByteImage file;
    bool damaged = false; // a seed the reader must refuse
};

// Lets the computer seats of the table's flow move until the answers of the bidding (-1: every
// one) and the cards are taken; a card that fills a trick closes it in the flow, and the closed
// trick lies on the table when play stops after it.
struct StopAfterMoves : FourSeatChooser {
    StopAfterMoves(int answersWanted, int cardsWanted) : answers(answersWanted), cards(cardsWanted) {}
    int answers;
    int cards;
    FourSeatChoice Choose(FourSeatTableFlow& flow, int) override {
        const bool due = flow.Stage() == FourSeatStage::kBidding ? answers != 0 : cards > 0;
        return due ? FourSeatChoice::Computer() : FourSeatChoice::Stop();
    }
    bool Moved(FourSeatTableFlow&, const FourSeatPlayed& played) override {
        if (played.stage == FourSeatStage::kBidding) {
            if (played.seat >= 0 && answers > 0)
                --answers;
            return answers != 0;
        }
        if (played.card != 0)
            --cards;
        return cards > 0;
    }
};

// Through the table's flow, as a table of four computer seats plays it: two whole deals, then
// a new one whose seats answer and play until the moment. False when the deal has no game to
// play (all passed).
bool Reach(Table& t, Moment moment) {
    series::Series& s = t.series;
    for (int deal = 0; deal < 2; ++deal)
        s.PlayDeal();
    if (moment == Moment::kGameOver)
        return true;
    s.AttachFlow();
    s.flow.Deal(false);
    s.flow.Apply(FourSeatMove::OwedSolo());
    s.Rounds().StartQuestion();
    const int cards = moment == Moment::kTrickEnded ? 4 : 7;
    StopAfterMoves stop(moment == Moment::kBidding ? 2 : -1, moment == Moment::kBidding ? 0 : cards);
    s.flow.PlayUntil(stop);
    if (moment == Moment::kBidding)
        return stop.answers == 0 && s.flow.Stage() == FourSeatStage::kBidding;
    return stop.cards == 0 && !s.flow.IsGameOver();
}

// Plays the read game on from where it was saved, to the end of its game.
void PlayOn(Table& t, Moment moment) {
    series::Series& s = t.series;
    switch (moment) {
    case Moment::kBidding:
        if (FinishBidding(s, 2))
            PlayOnToGameEnd(s);
        break;
    case Moment::kMidTrick:
    case Moment::kTrickEnded:
        PlayOnToGameEnd(s);
        break;
    case Moment::kGameOver:
        s.PlayDeal();
        break;
    }
}

std::vector<Source> Sources(std::uint32_t soakSeed) {
    series::Options callGame;
    series::Options twoCards;
    twoCards.partnershipMode = 1;
    series::Options shortDeck;
    shortDeck.shortDeck = true;
    series::Options ramsch;
    ramsch.allPassRule = 2;
    ramsch.firstTrick = true;
    std::vector<Source> sources = {
        {"call game, bidding", callGame, Moment::kBidding, 3, {}},
        {"call game, mid trick", callGame, Moment::kMidTrick, 5, {}},
        {"call game, trick ended", callGame, Moment::kTrickEnded, 7, {}},
        {"call game, game over", callGame, Moment::kGameOver, 9, {}},
        {"two cards, mid trick", twoCards, Moment::kMidTrick, 11, {}},
        {"short deck, mid trick", shortDeck, Moment::kMidTrick, 13, {}},
        {"short deck, bidding", shortDeck, Moment::kBidding, 15, {}},
        {"ramsch rules, mid trick", ramsch, Moment::kMidTrick, 17, {}},
    };
    // A bidding source must end in a game when played on: the seed moves on until it does.
    for (Source& source : sources) {
        for (source.seed += soakSeed;; ++source.seed) {
            Table t(source.seed, source.options);
            if (!Reach(t, source.moment))
                continue;
            source.file = t.Save();
            if (source.moment != Moment::kBidding || FinishBidding(t.series, 2))
                break;
        }
    }
    // Values in range that play cannot act on: a game of no game bit that names a trump suit,
    // and a list total with no room for the next booking.
    const struct {
        const char* name;
        void (*damage)(Table& t);
    } damages[] = {
        {"no game with a trump suit, mid trick",
         [](Table& t) { t.series.Game().gameType = {2, kWordNone}; }},
        {"a list total at the top of its range, mid trick",
         [](Table& t) {
             GameListHead(t.series.table->gameListHandle)->totals[1] =
                 std::numeric_limits<std::int32_t>::max() - 2;
         }},
    };
    for (const auto& damage : damages) {
        Table t(5, callGame);
        Reach(t, Moment::kMidTrick);
        damage.damage(t);
        sources.push_back({damage.name, callGame, Moment::kMidTrick, 5, t.Save(), true});
    }
    return sources;
}

// Where the game part of a file lies: from the game list to the end of the game object's
// tail; the mutations aim there most of the time.
struct GamePart {
    std::size_t from;
    std::size_t to;
};

GamePart FindGamePart(const ByteImage& file) {
    const std::size_t list = 4 + kDocumentHeaderSize + 8;
    std::int32_t length = 0;
    std::memcpy(&length, file.data() + list, 4);
    const std::size_t region = list + 4 + static_cast<std::size_t>(length);
    const std::size_t end = file.size() - kSettingsBodySize - 5 * 4 - kSeriesBlockSize;
    return {region, end};
}

// Values that sit at the edges of what the fields hold.
constexpr std::int16_t kEdgeValues[] = {-32768, -2, -1, 0,   1,   2,   3,      4,
                                        5,      6,  7,  8,   11,  12,  13,     16,
                                        31,     32, 33, 100, 255, 256, 0x2000, 32767};

ByteImage Mutate(const ByteImage& file, std::mt19937& random) {
    ByteImage damaged = file;
    const GamePart part = FindGamePart(file);
    auto inPart = [&] { return part.from + random() % (part.to - part.from); };
    switch (random() % 5) {
    case 0: // bytes anywhere
        for (int n = 1 + static_cast<int>(random() % 4); n > 0; --n)
            damaged[random() % damaged.size()] = static_cast<std::uint8_t>(random());
        break;
    case 1: // bytes of the game
        for (int n = 1 + static_cast<int>(random() % 3); n > 0; --n)
            damaged[inPart()] = static_cast<std::uint8_t>(random());
        break;
    case 2:
    case 3: { // a 16-bit field of the game set to an edge value or moved by one
        const std::size_t at = inPart() & ~std::size_t{1};
        std::int16_t value = 0;
        std::memcpy(&value, damaged.data() + at, 2);
        if (random() % 2)
            value = kEdgeValues[random() % std::size(kEdgeValues)];
        else
            value = static_cast<std::int16_t>(value + (random() % 2 ? 1 : -1));
        std::memcpy(damaged.data() + at, &value, 2);
        break;
    }
    default: // cut off
        damaged.resize(random() % damaged.size());
        break;
    }
    return damaged;
}

void WriteFile(const std::string& path, const ByteImage& file) {
    if (FILE* out = std::fopen(path.c_str(), "wb")) {
        std::fwrite(file.data(), 1, file.size(), out);
        std::fclose(out);
    }
}

// What a file fed is: a seed as it was saved (read without fail), a damaged seed (refused
// without fail) or a mutation of either (refused, or played on).
enum class Fed { kSoundSeed, kDamagedSeed, kMutation };

// Reads one file against the live table: a refused file leaves the live table and the
// program's random numbers as they were; an accepted one is played on by playOn, which answers
// what went wrong (nothing when play kept the rules) and must raise no box.
template <class Live, class PlayOn>
void FeedOne(const ByteImage& file, Fed fed, Live& live, const ByteImage& before,
             Tally& tally, const std::string& what, PlayOn playOn) {
    if (TheSoak().on)
        WriteFile(TheSoak().folder + "/current.dat", file);
    std::string faults;
    ResetAlertRecorder();
    SeedRandom(1234);
    const int draw = Random();
    SeedRandom(1234);
    StagedGame staged;
    const ReadOutcome outcome = ReadGameFile(file, live.Set(), &staged);
    if (live.Save() != before)
        faults += "the live table changed; ";
    if (outcome != ReadOutcome::kRead) {
        if (Random() != draw)
            faults += "a refused file drew random numbers; ";
        if (fed == Fed::kSoundSeed)
            faults += "the seed as it was saved was refused; ";
        ++tally.refused;
    } else {
        if (fed == Fed::kDamagedSeed)
            faults += "the damaged seed was read; ";
        ++tally.accepted;
        faults += playOn(staged);
        for (const AlertBox& box : RecordedAlerts())
            faults += box.caption + " " + box.text + "; ";
    }
    if (faults.empty())
        return;
    ++tally.broke;
    if (!TheSoak().on) {
        ADD_FAILURE() << what << ": " << faults;
        return;
    }
    const std::string name = TheSoak().folder + "/broke-" + std::to_string(tally.broke) + ".dat";
    WriteFile(name, file);
    std::printf("%s: %s (%s)\n", what.c_str(), faults.c_str(), name.c_str());
}

// Feeds the seed and its mutations; false at the first failure (outside the soak).
template <class Live, class PlayOn>
bool FeedMutations(const ByteImage& seed, bool damagedSeed, Live& live, int rounds,
                   std::uint32_t soakSeed, std::mt19937& random, Tally& tally, PlayOn playOn) {
    const ByteImage before = live.Save();
    if (TheSoak().on) // the seed file beside the files that broke, to tell what changed
        WriteFile(TheSoak().folder + "/seed-file-" + std::to_string(tally.accepted + tally.refused) +
                      ".dat",
                  seed);
    for (int round = 0; round < rounds; ++round) {
        ByteImage file = round == 0 ? seed : Mutate(seed, random);
        // SAVED_GAME_FUZZ_FILE: one file of an earlier soak, read in place of each mutation.
        if (const char* again = std::getenv("SAVED_GAME_FUZZ_FILE"); again && round > 0) {
            if (FILE* in = std::fopen(again, "rb")) {
                file.assign(seed.size() * 2, 0);
                file.resize(std::fread(file.data(), 1, file.size(), in));
                std::fclose(in);
            }
        }
        const Fed fed = round > 0     ? Fed::kMutation
                        : damagedSeed ? Fed::kDamagedSeed
                                      : Fed::kSoundSeed;
        FeedOne(file, fed, live, before, tally,
                "seed " + std::to_string(soakSeed) + " round " + std::to_string(round), playOn);
        if (::testing::Test::HasFailure())
            return false;
    }
    return true;
}

// The Schafkopf harness's faults of the cards while it played on: a card against the rules, one
// the seat did not hold, a seat that played twice or had no card. (Its checks of the list
// against its own earlier deals do not apply to a table read from a file.)
std::string SeriesFaults(const series::Series& s) {
    std::string faults;
    for (const std::string& failure : s.failures)
        for (const char* card : {"illegal card", "did not hold", "played twice", "no card for"})
            if (failure.find(card) != std::string::npos) {
                faults += failure + "; ";
                break;
            }
    return faults;
}

// One pass over the Schafkopf seed files of a soak seed; false at the first failure.
bool FeedSchafkopf(std::uint32_t soakSeed, Tally& tally) {
    const std::vector<Source> sources = Sources(soakSeed);
    std::mt19937 random(20240601 + soakSeed);
    for (const Source& source : sources) {
        SCOPED_TRACE(source.name);
        Table live(41, source.options);
        if (!FeedMutations(source.file, source.damaged, live, Rounds(300), soakSeed, random, tally,
                           [&](StagedGame& staged) {
                               Table scratch(1, source.options);
                               CommitGameFile(staged, scratch.Set(), true);
                               gSchafkopfComputerPlayer = live.series.table->Game();
                               PlayOn(scratch, source.moment);
                               return SeriesFaults(scratch.series);
                           }))
            return false;
    }
    return true;
}

TEST(SavedGameFuzzTest, DamagedGamesAreRefusedOrPlayToTheirEnd) {
    Tally tally;
    std::uint32_t seeds = 0;
    const double seconds = OverSeeds([&](std::uint32_t seed) {
        ++seeds;
        return FeedSchafkopf(seed, tally);
    });
    if (HasFailure())
        return;
    PrintFigures("Schafkopf", tally, seeds, seconds);
    EXPECT_GT(tally.accepted, 100);
    EXPECT_GT(tally.refused, 100);
}

// Doppelkopf: saved in the reservations, mid trick, after a trick and after a game; and the
// damaged seeds: a party list place far beyond the seats, the declarer, the game, the leader
// and the party lists zeroed after a trick, a list total at the top of its range.
enum class DkMoment { kReservations, kMidTrick, kTrickEnded, kGameOver };

bool ReachDk(DkTable& t, DkMoment moment) {
    t.PlayDeal();
    t.PlayDeal();
    if (moment == DkMoment::kGameOver)
        return true;
    if (moment == DkMoment::kReservations) {
        t.Deal(4);
        t.table->StepBidding(0);
        return true;
    }
    if (!t.DealUntilPlayed() || !t.PlayTrick(0, 4))
        return false;
    t.EndTrick();
    return moment == DkMoment::kTrickEnded || t.PlayTrick(0, 2);
}

void PlayOnDk(DkTable& t, DkMoment moment) {
    if (moment == DkMoment::kReservations) {
        if (t.Settle())
            t.PlayOut();
        else
            t.table->EndGame();
    } else if (moment != DkMoment::kGameOver) {
        t.PlayOut();
    }
    t.PlayDeal();
}

struct DkSource {
    const char* name;
    DkMoment moment;
    bool shortDeck;
    void (*damage)(DkTable& t);
};

// One pass over the Doppelkopf seed files of a soak seed; false at the first failure.
bool FeedDoppelkopf(std::uint32_t soakSeed, Tally& tally) {
    static const DkSource sources[] = {
        {"reservations", DkMoment::kReservations, false, nullptr},
        {"mid trick", DkMoment::kMidTrick, false, nullptr},
        {"short deck, trick ended", DkMoment::kTrickEnded, true, nullptr},
        {"game over", DkMoment::kGameOver, false, nullptr},
        {"a party list place of 2560, mid trick", DkMoment::kMidTrick, false,
         [](DkTable& t) { t.G().partyLists[1] = 2560; }},
        {"declarer, game, leader and party lists zeroed after a trick", DkMoment::kTrickEnded,
         false,
         [](DkTable& t) {
             ComputerPlayer& g = t.G();
             g.declarer = 0;
             g.gameType = {0, 0};
             g.leader = 0;
             std::fill(std::begin(g.partyLists), std::end(g.partyLists), std::int16_t{0});
         }},
        {"a list total at the top of its range, mid trick", DkMoment::kMidTrick, false,
         [](DkTable& t) {
             GameListHead(t.table->gameListHandle)->totals[2] =
                 std::numeric_limits<std::int32_t>::max() - 2;
         }},
    };
    std::mt19937 random(20240602 + soakSeed);
    for (const DkSource& source : sources) {
        SCOPED_TRACE(source.name);
        DkTable saving(61 + soakSeed, source.shortDeck);
        if (!ReachDk(saving, source.moment)) {
            if (!MissedInSoak(soakSeed, source.name))
                return false;
            continue;
        }
        if (source.damage)
            source.damage(saving);
        DkTable live(43, source.shortDeck);
        live.PlayDeal();
        if (!FeedMutations(saving.Save(), source.damage != nullptr, live, Rounds(250), soakSeed,
                           random, tally, [&](StagedGame& staged) {
                               DkTable scratch(1, source.shortDeck);
                               CommitGameFile(staged, scratch.Set(), true);
                               PlayOnDk(scratch, source.moment);
                               return std::string();
                           }))
            return false;
    }
    return true;
}

TEST(SavedGameFuzzTest, DamagedDoppelkopfGamesAreRefusedOrPlayToTheirEnd) {
    Tally tally;
    std::uint32_t seeds = 0;
    const double seconds = OverSeeds([&](std::uint32_t seed) {
        ++seeds;
        return FeedDoppelkopf(seed, tally);
    });
    if (HasFailure())
        return;
    PrintFigures("Doppelkopf", tally, seeds, seconds);
    EXPECT_GT(tally.accepted, 100);
    EXPECT_GT(tally.refused, 100);
}

// Skat: saved in the auction, mid trick in games of each kind and after a game; and the damaged
// seeds: the trick number 0 in the deal state or the player, and each of the deal state's trick
// bytes zeroed (the cards played, the trick's cards, the voids, the Jacks gone). One pass over
// the seed files of a soak seed; false at the first failure.
bool FeedSkat(std::uint32_t soakSeed, Tally& tally) {
    using saved_skat::Cursor;
    using saved_skat::SkatTable;
    using saved_skat::Step;
    struct SkatSource {
        const char* name;
        std::function<bool(const SkatTable&)> reached;
        void (*damage)(SkatTable& t);
    };
    auto midTrick = [](int gameType) {
        return [gameType](const SkatTable& t) {
            const SkatDealState& s = *t.table.dealState;
            return t.cursor.step == Step::kCard && t.cursor.cardsInTrick != 0 &&
                   s.trickNumber >= 3 && (gameType < 0 || s.gameType == gameType);
        };
    };
    const auto inPlay = midTrick(kSkatSuitGame);
    const SkatSource sources[] = {
        {"auction", [](const SkatTable& t) { return t.cursor.step == Step::kAuction; }, nullptr},
        {"suit game, mid trick", inPlay, nullptr},
        {"Grand, mid trick", midTrick(kSkatGrand), nullptr},
        {"Null, mid trick", midTrick(kSkatNull), nullptr},
        {"Ramsch, mid trick", midTrick(kSkatRamsch), nullptr},
        {"game over",
         [](const SkatTable& t) { return t.cursor.gamesEnded == 1 && t.cursor.step == Step::kDeal; },
         nullptr},
        {"trick number 0, mid trick", inPlay, [](SkatTable& t) { t.table.dealState->trickNumber = 0; }},
        {"the player's trick number 0, mid trick", inPlay,
         [](SkatTable& t) { t.table.player->trickNumber = 0; }},
        {"cards played zeroed, mid trick", inPlay,
         [](SkatTable& t) {
             std::memset(t.table.dealState->playedByRank, 0, sizeof t.table.dealState->playedByRank);
         }},
        {"trick cards zeroed, mid trick", inPlay,
         [](SkatTable& t) {
             std::memset(t.table.dealState->trickCards, 0, sizeof t.table.dealState->trickCards);
         }},
        {"voids zeroed, mid trick", midTrick(kSkatNull),
         [](SkatTable& t) {
             std::memset(t.table.dealState->voidSuits, 0, sizeof t.table.dealState->voidSuits);
         }},
        {"Jacks gone zeroed, mid trick", inPlay, [](SkatTable& t) { t.table.dealState->jacksGone = 0; }},
    };
    std::mt19937 random(20240603 + soakSeed);
    for (const SkatSource& source : sources) {
        SCOPED_TRACE(source.name);
        // The first table from a few seeds that reaches the moment (and for a damaged seed,
        // one whose damage changes a value).
        std::unique_ptr<SkatTable> saving;
        ByteImage file;
        for (std::uint32_t seed = 3 + soakSeed; !saving && seed < 60 + soakSeed; ++seed) {
            auto t = std::make_unique<SkatTable>(seed);
            for (int steps = 0; steps < 400 && !source.reached(*t); ++steps)
                t->Step();
            if (!source.reached(*t))
                continue;
            file = t->Save();
            if (source.damage) {
                source.damage(*t);
                if (t->Save() == file)
                    continue;
                file = t->Save();
            }
            saving = std::move(t);
        }
        if (!saving) {
            if (!MissedInSoak(soakSeed, source.name))
                return false;
            continue;
        }
        const Cursor cursor = saving->cursor;
        SkatTable live(17);
        live.Steps(30);
        if (!FeedMutations(file, source.damage != nullptr, live, Rounds(250), soakSeed, random,
                           tally, [&](StagedGame& staged) {
                               const int faults = saved_skat::PlayOnAcceptedFaults(staged, cursor);
                               return faults ? std::to_string(faults) + " cards against the follow rule; "
                                             : std::string();
                           }))
            return false;
    }
    return true;
}

TEST(SavedGameFuzzTest, DamagedSkatGamesAreRefusedOrPlayToTheirEnd) {
    Tally tally;
    std::uint32_t seeds = 0;
    const double seconds = OverSeeds([&](std::uint32_t seed) {
        ++seeds;
        return FeedSkat(seed, tally);
    });
    if (HasFailure())
        return;
    PrintFigures("Skat", tally, seeds, seconds);
    EXPECT_GT(tally.accepted, 100);
    EXPECT_GT(tally.refused, 100);
}

} // namespace
