// Skat games saved at every kind of moment of a headless series (before the first deal, in
// the auction, with the skat taken, in the middle of a trick, after a claim was broken, at game
// over and after a list ended) read into a second table: the second table writes the same
// bytes and, played on with the same random numbers, plays the same cards and keeps the same
// list. Older files and files of the other byte order read as their version says.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "SavedGameReads.h"
#include "SavedSkatTable.h"

using saved_skat::Cursor;
using saved_skat::PlayedTable;
using saved_skat::PlayOnAccepted;
using saved_skat::SkatTable;
using saved_skat::Step;

namespace {

constexpr std::uint32_t kSeed = 7;

// The moments a game is saved at, each the first step after which its test holds.
struct Moment {
    const char* name;
    std::function<bool(const SkatTable&)> reached;
};

const Moment kMoments[] = {
    {"before the first deal", [](const SkatTable&) { return true; }},
    {"in the auction", [](const SkatTable& t) { return t.cursor.step == Step::kAuction; }},
    {"with the skat taken",
     [](const SkatTable& t) {
         return t.cursor.step == Step::kCard && t.table.dealState->trickNumber == 1 &&
                t.cursor.cardsInTrick == 0;
     }},
    {"in the middle of a trick",
     [](const SkatTable& t) {
         return t.cursor.step == Step::kCard && t.table.dealState->trickNumber == 4 &&
                t.cursor.cardsInTrick == 2;
     }},
    {"after a broken claim",
     [](const SkatTable& t) {
         return t.cursor.step == Step::kCard && t.table.claimActive &&
                t.table.dealState->trickNumber == 11 && t.cards.size() % 3 == 0 &&
                t.cards.size() < 30;
     }},
    {"at game over",
     [](const SkatTable& t) { return t.cursor.gamesEnded == 1 && t.cursor.step == Step::kDeal; }},
    {"after a list ended", [](const SkatTable& t) { return t.listEnded; }},
};

// The number of steps after which the moment is first reached, -1 when it is not within a few
// games.
int StepsTo(const Moment& moment, std::uint32_t seed) {
    SkatTable t(seed);
    for (int steps = 0; steps < 2000; ++steps) {
        if (moment.reached(t))
            return steps;
        t.Step();
    }
    return -1;
}

// The offset of the Skat part's fields in an image with an empty set of director lists.
struct SkatLayout {
    explicit SkatLayout(const ByteImage& image) {
        listAt = 4 + kDocumentHeaderSize + 8;
        const std::int32_t listLength = Word(image, listAt);
        blockAt = listAt + 4 + listLength + kSkatDealStateSize + kSkatControllerRunSize;
        std::size_t at = blockAt + kSavedRegionSize;
        for (int seat = 0; seat < 4; ++seat)
            at += 4 + static_cast<std::size_t>(Word(image, at));
        tailAt = at;
        seriesAt = tailAt + kSkatTailSize;
    }
    static std::int32_t Word(const ByteImage& image, std::size_t at) {
        return static_cast<std::int32_t>(image[at] | image[at + 1] << 8 | image[at + 2] << 16 |
                                         static_cast<std::uint32_t>(image[at + 3]) << 24);
    }
    std::size_t listAt, blockAt, tailAt, seriesAt;
};

void SetVersion(ByteImage& image, std::uint32_t version) {
    for (int i = 0; i < 4; ++i)
        image[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(version >> (8 * i));
}

} // namespace

TEST(SavedSkatGame, ReadAtEveryMomentWritesTheSameAndPlaysOnTheSame) {
    for (const Moment& moment : kMoments) {
        SCOPED_TRACE(moment.name);
        const int steps = StepsTo(moment, kSeed);
        ASSERT_GE(steps, 0) << "the series never got there";
        auto saving = PlayedTable(kSeed, steps);
        const ByteImage saved = saving->Save();
        auto reading = std::make_unique<SkatTable>(kSeed + 100);
        reading->Steps(40); // a game of its own under way, which the file replaces
        ASSERT_EQ(reading->Open(saved, saving->cursor), ReadOutcome::kRead);
        ASSERT_EQ(reading->Save(), saved) << "first difference at "
                                          << FirstDifference(reading->Save(), saved);
        saving->cards.clear();
        reading->cards.clear();
        SeedRandom(4711);
        saving->Steps(150);
        SeedRandom(4711);
        reading->Steps(150);
        EXPECT_EQ(reading->cards, saving->cards);
        EXPECT_FALSE(saving->cards.empty());
        EXPECT_EQ(reading->cursor, saving->cursor);
        EXPECT_EQ(reading->faults, 0);
        EXPECT_EQ(reading->stalls + saving->stalls, 0);
        const ByteImage a = saving->Save(), b = reading->Save();
        EXPECT_EQ(a, b) << "first difference at " << FirstDifference(a, b);
    }
}

// A game saved at any card of a series (suit games, Grand, Null and Ramsch, with the trick
// empty, begun or waiting for its last card) is read back: the checks across the records hold
// for every deal, not only for one.
TEST(SavedSkatGame, EveryMomentInPlayOfASeriesIsRead) {
    for (std::uint32_t seed : {kSeed, kSeed + 1, kSeed + 2}) {
        auto t = std::make_unique<SkatTable>(seed);
        SkatTable reader(seed + 100);
        std::set<int> gameTypes;
        for (int steps = 0; steps < 700; ++steps, t->Step()) {
            // The game over is saved by the table at its end, not in play.
            if (t->cursor.step != Step::kCard || t->table.IsGameOver())
                continue;
            gameTypes.insert(t->table.dealState->gameType);
            const ByteImage saved = t->Save();
            StagedGame staged;
            ASSERT_EQ(GameDocument::Decode(saved, reader.Set(), &staged), ReadOutcome::kRead)
                << "seed " << seed << ", step " << steps << ", game type "
                << int(t->table.dealState->gameType) << ", trick "
                << int(t->table.dealState->trickNumber) << ", cards in it "
                << t->cursor.cardsInTrick;
        }
        EXPECT_GE(gameTypes.size(), 2u) << "seed " << seed;
    }
}

// A file of the other byte order reads as the same game; turning an image twice gives it back.
TEST(SavedSkatGame, OtherByteOrderReadsTheSame) {
    for (const Moment& moment : kMoments) {
        SCOPED_TRACE(moment.name);
        auto saving = PlayedTable(kSeed + 1, StepsTo(moment, kSeed + 1));
        const ByteImage saved = saving->Save();
        ByteImage turned = saved;
        ASSERT_TRUE(SwapGameFile(turned, false));
        EXPECT_NE(turned, saved);
        SkatTable reading(3);
        ASSERT_EQ(reading.Open(turned, saving->cursor), ReadOutcome::kRead);
        EXPECT_EQ(reading.Save(), saved);
        ASSERT_TRUE(SwapGameFile(turned, true));
        EXPECT_EQ(turned, saved);
    }
}

// Version 113, and 112 or 113 of the other order, start a new list; 112 of this order and 114
// of either keep it. Version 112 carries only the end of the series block.
TEST(SavedSkatGame, OlderVersionsKeepOrEmptyTheListAsTheirVersionSays) {
    auto saving = PlayedTable(kSeed, StepsTo(kMoments[3], kSeed));
    ASSERT_GT(SkatScoreHead(saving->table.listHandle)->count, 0);
    const ByteImage saved = saving->Save();
    const SkatLayout layout(saved);
    ByteImage v112 = saved;
    SetVersion(v112, 112);
    v112.erase(v112.begin() + static_cast<std::ptrdiff_t>(layout.seriesAt),
               v112.begin() + static_cast<std::ptrdiff_t>(layout.seriesAt + kSeriesBlockSize -
                                                          kShortSeriesBlockSize));
    ByteImage v113 = saved;
    SetVersion(v113, 113);
    const struct {
        const char* name;
        ByteImage image;
        bool otherOrder;
        bool keepsList;
    } cases[] = {
        {"114", saved, false, true},   {"114 other order", saved, true, true},
        {"113", v113, false, false},   {"113 other order", v113, true, false},
        {"112", v112, false, true},    {"112 other order", v112, true, false},
    };
    const std::int32_t count = SkatScoreHead(saving->table.listHandle)->count;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ByteImage file = c.image;
        if (c.otherOrder) {
            ASSERT_TRUE(SwapGameFile(file, false));
        }
        SkatTable reading(9);
        ASSERT_EQ(reading.Open(file, saving->cursor), ReadOutcome::kRead);
        const Handle list = reading.table.listHandle;
        if (c.keepsList) {
            EXPECT_EQ(SkatScoreHead(list)->count, count);
        } else {
            EXPECT_EQ(GetHandleSize(list), SkatScoreListSize(0));
            EXPECT_EQ(ByteImage(static_cast<std::uint8_t*>(list),
                                static_cast<std::uint8_t*>(list) + GetHandleSize(list)),
                      ByteImage(SkatScoreListSize(0), 0));
        }
        EXPECT_EQ(std::memcmp(reading.table.dealState, saving->table.dealState,
                              kSkatDealStateSize),
                  0);
        EXPECT_EQ(reading.table.player->playerVersion, kPlayerVersion);
    }
}

// The player's own fields: none before record version 103, 238 bytes in a version 103 block of
// this order, 240 after; each reads as the player it was, at the current record version.
TEST(SavedSkatGame, PlayerTailLengthFollowsTheRecordVersion) {
    auto saving = PlayedTable(kSeed, StepsTo(kMoments[3], kSeed));
    const ByteImage saved = saving->Save();
    const SkatLayout layout(saved);
    const struct {
        std::int16_t version;
        int tail;
    } cases[] = {{104, 240}, {103, 238}, {102, 0}, {100, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        ByteImage file = saved;
        file[layout.blockAt] = static_cast<std::uint8_t>(c.version);
        file[layout.blockAt + 1] = 0;
        file.erase(file.begin() + static_cast<std::ptrdiff_t>(layout.tailAt + c.tail),
                   file.begin() + static_cast<std::ptrdiff_t>(layout.seriesAt));
        SkatTable reading(11);
        ASSERT_EQ(reading.Open(file, saving->cursor), ReadOutcome::kRead);
        EXPECT_EQ(reading.table.player->playerVersion, kPlayerVersion);
        std::uint8_t tail[kSkatTailSize], expected[kSkatTailSize];
        reading.table.player->WriteTail(tail);
        saving->table.player->WriteTail(expected);
        EXPECT_EQ(std::memcmp(tail, expected, static_cast<std::size_t>(c.tail)), 0);
    }
}

namespace {

// Files saved mid-trick and after a broken claim, the two with the most state in play.
std::vector<std::pair<ByteImage, Cursor>> BadInputSources() {
    std::vector<std::pair<ByteImage, Cursor>> sources;
    for (const Moment* moment : {&kMoments[3], &kMoments[4]}) {
        auto t = PlayedTable(kSeed, StepsTo(*moment, kSeed));
        sources.push_back({t->Save(), t->cursor});
    }
    return sources;
}

} // namespace

// Every proper prefix of a Skat file, in either byte order, is refused and leaves the table as
// it was.
TEST(SavedGameFileTest, SkatFileCutShortIsRefusedEverywhere) {
    for (const auto& [saved, cursor] : BadInputSources()) {
        SkatTable live(13);
        live.Steps(30);
        EXPECT_TRUE(RefusesEveryPrefix(saved, false, live));
        EXPECT_TRUE(RefusesEveryPrefix(saved, true, live));
    }
}

// Each byte of the Skat part changed in turn: refused with the live table, its settings and
// document unchanged byte for byte, or accepted and played on with legal cards only.
TEST(SavedGameFileTest, SkatFileWithADamagedByteIsRefusedOrPlayable) {
    int refused = 0, accepted = 0;
    for (const auto& [saved, cursor] : BadInputSources()) {
        const SkatLayout layout(saved);
        SkatTable live(17);
        live.Steps(30);
        const ByteImage before = live.Save();
        const SettingsBody settingsBefore = live.settings;
        const DocumentHeader headerBefore = live.header();
        for (std::size_t at = 4; at < layout.seriesAt; ++at) {
            for (std::uint8_t change : {std::uint8_t{0x01}, std::uint8_t{0x80}, std::uint8_t{0xFF}}) {
                ByteImage file = saved;
                file[at] = static_cast<std::uint8_t>(file[at] ^ change);
                StagedGame staged;
                if (ReadSeeded(file, live, &staged) != ReadOutcome::kRead) {
                    ++refused;
                    continue;
                }
                ++accepted;
                PlayOnAccepted(staged, cursor, "byte " + std::to_string(at));
            }
        }
        EXPECT_EQ(live.Save(), before);
        EXPECT_EQ(std::memcmp(&live.settings, &settingsBefore, sizeof settingsBefore), 0);
        EXPECT_EQ(std::memcmp(&live.header(), &headerBefore, sizeof headerBefore), 0);
    }
    EXPECT_GT(refused, 0);
    EXPECT_GT(accepted, 0);
}

// A phase the table never saves in (a finished game, the special phase, the deal being drawn)
// is refused; every other phase is read.
TEST(SavedGameFileTest, SkatFileInAPhaseTheTableNeverSavesIsRefused) {
    const auto sources = BadInputSources();
    const ByteImage& saved = sources.front().first;
    SkatTable live(19);
    for (std::int16_t phase = 0; phase <= 10; ++phase) {
        ByteImage file = saved;
        file[4 + 132] = static_cast<std::uint8_t>(phase);
        file[4 + 133] = 0;
        StagedGame staged;
        const bool never = phase == 5 || phase == 6 || phase == 8;
        EXPECT_EQ(ReadSeeded(file, live, &staged),
                  never ? ReadOutcome::kDamaged : ReadOutcome::kRead)
            << phase;
    }
}

// Each allocation of the read failing in turn is refused quietly with the table unchanged, or
// the read copes and the game is the one saved.
TEST(SavedGameFileTest, SkatReadWithEachAllocationFailedInTurn) {
    const auto sources = BadInputSources();
    const auto& [saved, cursor] = sources.front();
    SkatTable live(23);
    live.Steps(30);
    int* programGame = nullptr;
    const int refused = ReadWithEachAllocationFailing(
        saved, saved, live,
        [cursor = cursor] {
            auto scratch = std::make_unique<SkatTable>(29);
            scratch->cursor = cursor;
            return scratch;
        },
        programGame, static_cast<int*>(nullptr));
    EXPECT_GT(refused, 0);
    for (const AlertBox& box : RecordedAlerts())
        ADD_FAILURE() << box.caption << ": " << box.text;
}
