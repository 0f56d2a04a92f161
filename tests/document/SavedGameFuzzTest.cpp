// Damaged saved games by the thousand: files saved from real deals at each moment a player can
// save, with bytes changed at random, values put into the fields play reads and the end cut
// off. Each is refused without a trace, or is a game that the computer players play to its
// end without a debugging box (and, in the sanitizer build, without a report).
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "SavedGameTable.h"
#include "platform/Random.h"
#include "records/RecordTransfers.h"
#include "support/AlertRecorder.h"

namespace {

enum class Moment { kBidding, kMidTrick, kTrickEnded, kGameOver };

struct Source {
    const char* name;
    series::Options options;
    Moment moment;
    std::uint32_t seed;
    ByteImage file;
};

bool PlayTrick(series::Series& s, int cards) {
    s.table->BeginTrick(true);
    const int leader = s.Game().leader;
    bool ledCalled = false;
    for (int n = 0; n < cards; ++n)
        if (!s.PlayCard((leader + n) % 4, leader, false, false, &ledCalled))
            return false;
    return true;
}

// False when the deal has no game to play (all passed).
bool Reach(Table& t, Moment moment) {
    series::Series& s = t.series;
    for (int deal = 0; deal < 2; ++deal)
        s.PlayDeal();
    if (moment == Moment::kGameOver)
        return true;
    s.table->NewDeal(false);
    s.table->bids[0] = 0;
    for (int n = 0; n < 2; ++n) {
        int suit = 0;
        s.table->EvaluateAndBid((s.table->dealer + 1 + n) % 4, &suit);
    }
    if (moment == Moment::kBidding)
        return true;
    if (!FinishBidding(s, 2) || !PlayTrick(s, 4))
        return false;
    bool changed = false;
    s.table->DoppelkopfController::EndTrick(&changed);
    if (moment == Moment::kTrickEnded)
        return true;
    return PlayTrick(s, 3);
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

std::vector<Source> Sources() {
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
        for (;; ++source.seed) {
            Table t(source.seed, source.options);
            if (!Reach(t, source.moment))
                continue;
            source.file = t.Save();
            if (source.moment != Moment::kBidding || FinishBidding(t.series, 2))
                break;
        }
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

TEST(SavedGameFuzzTest, DamagedGamesAreRefusedOrPlayToTheirEnd) {
    const std::vector<Source> sources = Sources();
    std::mt19937 random(20240601);
    int accepted = 0;
    int refused = 0;
    for (const Source& source : sources) {
        SCOPED_TRACE(source.name);
        Table live(41, source.options);
        const ByteImage before = live.Save();
        for (int round = 0; round < 300; ++round) {
            const ByteImage damaged = Mutate(source.file, random);
            ResetAlertRecorder();
            SeedRandom(1234);
            const int draw = Random();
            SeedRandom(1234);
            StagedGame staged;
            const ReadOutcome outcome = ReadGameFile(damaged, live.Set(), &staged);
            ASSERT_EQ(live.Save(), before) << round;
            if (outcome != ReadOutcome::kRead) {
                ASSERT_EQ(Random(), draw) << round;
                ++refused;
                continue;
            }
            ++accepted;
            Table scratch(1, source.options);
            CommitGameFile(staged, scratch.Set(), true);
            gSchafkopfComputerPlayer = live.series.table->Game();
            PlayOn(scratch, source.moment);
            for (const AlertBox& box : RecordedAlerts())
                ADD_FAILURE() << "round " << round << ": " << box.caption << " " << box.text;
            if (HasFailure())
                return;
        }
    }
    // Both sides are reached: the mutations are neither all fatal nor all harmless.
    EXPECT_GT(accepted, 100);
    EXPECT_GT(refused, 100);
}

} // namespace
