// Saved games whose parts contradict each other though each one alone is in range: rules that
// the bidding as it stands could not have come to, a director's series of the other line's
// tables around the game, bytes after the settings. Each is refused as a damaged file, with
// the running game and the program's random numbers untouched; the sound save of each reads.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

#include "SavedDirectorLists.h"
#include "SavedDoppelkopfTable.h"
#include "SavedGameReads.h"
#include "SavedGameTable.h"
#include "SavedSkatTable.h"
#include "records/RecordTransfers.h"

namespace {

// Lets the computer seats of the table's flow answer until the answers are given.
struct StopAfterAnswers : FourSeatChooser {
    explicit StopAfterAnswers(int answers) : left(answers) {}
    int left;
    FourSeatChoice Choose(FourSeatTableFlow& flow, int) override {
        return flow.Stage() == FourSeatStage::kBidding && left > 0 ? FourSeatChoice::Computer()
                                                                   : FourSeatChoice::Stop();
    }
    bool Moved(FourSeatTableFlow&, const FourSeatPlayed& played) override {
        if (played.stage == FourSeatStage::kBidding && played.seat >= 0)
            --left;
        return left > 0;
    }
};

// A whole deal, then a new one through the table's flow whose first two seats answer by their
// own evaluation: the bidding as the file keeps it.
void ReachBiddingThroughFlow(Table& t) {
    series::Series& s = t.series;
    s.PlayDeal();
    s.AttachFlow();
    s.flow.Deal(false);
    s.flow.Apply(FourSeatMove::OwedSolo());
    s.Rounds().StartQuestion();
    StopAfterAnswers two(2);
    s.flow.PlayUntil(two);
}

// The file is refused as damaged against a live table in play: the live table and the
// program's random numbers untouched.
template <class Live> void ExpectRefused(const ByteImage& file, Live& live) {
    const ByteImage before = live.Save();
    StagedGame staged;
    EXPECT_EQ(ReadSeeded(file, live, &staged), ReadOutcome::kDamaged);
    EXPECT_EQ(live.Save(), before);
}

// The call game saved in the bidding after two seats answered, its partnership mode turned
// from the German call (2) to fixed partners (0) in the file's rules record: one byte.
TEST(SavedRulesAndPartsTest, FixedPartnersUnderABiddingOfTheGermanCallAreRefused) {
    Table live(7);
    ASSERT_TRUE(ReachSchafkopfMidTrick(live));
    int files = 0;
    for (std::uint32_t seed = 11; seed < 17; ++seed) {
        SCOPED_TRACE(seed);
        Table saving(seed);
        ReachBiddingThroughFlow(saving);
        ASSERT_EQ(saving.series.table->biddingPhase, kPhaseAsking);
        const ByteImage sound = saving.Save();
        {
            Table second(3);
            StagedGame staged;
            ASSERT_EQ(ReadGameFile(sound, second.Set(), &staged), ReadOutcome::kRead);
        }
        saving.series.options.partnershipMode = 0;
        const ByteImage changed = saving.Save();
        const std::size_t at = FirstDifference(sound, changed);
        ASSERT_LT(at, sound.size());
        EXPECT_TRUE(std::equal(sound.begin() + static_cast<std::ptrdiff_t>(at) + 1, sound.end(),
                               changed.begin() + static_cast<std::ptrdiff_t>(at) + 1))
            << "more than one byte changed";
        ExpectRefused(changed, live);
        ++files;
    }
    EXPECT_EQ(files, 6);
}

// A seat's bid, as the bidding left it, against rules that do not have it: its solo taken out
// of the allowed games, the Ace it calls no longer one its cards may call (any Ace turned off).
TEST(SavedRulesAndPartsTest, RulesWithoutASeatsBidAreRefused) {
    struct Case {
        const char* name;
        series::Options options;
        std::function<void(SchafkopfOptions&)> before; // the rules as saved
        std::function<bool(Table&)> change;            // false: no seat has the bid
    };
    const Case cases[] = {
        {"a seat's solo taken out of the allowed games", {}, nullptr,
         [](Table& t) {
             for (const SeatBlock& b : t.series.Game().seats) {
                 const GameTypeWord bits = b.bid.word & kGameBitsMask;
                 if (bits > kWordNormal && bits != kWordSuitSolo && bits <= kWordOberUnterKing) {
                     t.series.options.allowedGames &= ~static_cast<std::int32_t>(bits);
                     return true;
                 }
             }
             return false;
         }},
        {"any Ace turned off under a call of a suit the seat holds no card of", {},
         [](SchafkopfOptions& rules) { rules.callAnyAce = 1; },
         [](Table& t) {
             SchafkopfComputerPlayer& g = t.series.Game();
             for (int seat = 0; seat < 4; ++seat) {
                 const SchafkopfCall& call = g.seatCalls[seat];
                 if ((g.seats[seat].bid.word & kGameBitsMask) != kWordNormal || call.suit < 0)
                     continue;
                 t.series.options.callAnyAce = 0;
                 bool suits[4] = {};
                 bool blank = false;
                 if (!g.ListCallableSuits(g.seats[seat], suits, &blank) || !suits[call.suit])
                     return true;
                 t.series.options.callAnyAce = 1;
             }
             return false;
         }},
    };
    Table live(7);
    ASSERT_TRUE(ReachSchafkopfMidTrick(live));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool changed = false;
        for (std::uint32_t seed = 21; seed < 120 && !changed; ++seed) {
            Table saving(seed, c.options);
            if (c.before)
                c.before(saving.series.options);
            ReachBiddingThroughFlow(saving);
            {
                Table second(3, c.options);
                StagedGame staged;
                ASSERT_EQ(ReadGameFile(saving.Save(), second.Set(), &staged), ReadOutcome::kRead)
                    << seed;
            }
            if (!c.change(saving))
                continue;
            changed = true;
            ExpectRefused(saving.Save(), live);
        }
        EXPECT_TRUE(changed) << "no deal had the bid";
    }
}

// A Doppelkopf game saved mid trick, and the same table saved again as the player's table of a
// Skat league: the second file's game part, series block and lists spliced into the first
// after offset 385 (inside its rules record), then the rest of the first with its end cut.
// Read as it lies, the file holds a whole Doppelkopf game, a Skat league's director part and
// bytes after its settings.
TEST(SavedRulesAndPartsTest, ADoppelkopfGameWithASkatLeaguesDirectorPartIsRefused) {
    DkTable live(5);
    ASSERT_TRUE(ReachDkMidTrick(live));
    DkTable saving(311);
    ASSERT_TRUE(ReachDkMidTrick(saving));
    const ByteImage own = saving.Save();
    {
        DkTable second(3);
        StagedGame staged;
        ASSERT_EQ(ReadGameFile(own, second.Set(), &staged), ReadOutcome::kRead);
    }
    saving.block = lists::LeagueBlock(0, 9, 4);
    lists::FillLeague(saving.lists, saving.block, 3);
    const ByteImage inLeague = saving.Save();
    constexpr std::size_t kAt = 385;
    ByteImage spliced(own.begin(), own.begin() + kAt);
    spliced.insert(spliced.end(), inLeague.begin() + kAt, inLeague.end() - kSettingsBodySize);
    spliced.insert(spliced.end(), own.begin() + kAt, own.end() - 1000);
    SCOPED_TRACE("spliced");
    ExpectRefused(spliced, live);
    // The classes one by one: the Skat league around the Doppelkopf game as saved, and a sound
    // file with bytes after its settings.
    ExpectRefused(inLeague, live);
    ByteImage longer = own;
    longer.push_back(0);
    ExpectRefused(longer, live);
    // A league of the game's own line reads.
    saving.block = lists::LeagueBlock(1, 7, 4);
    lists::FillLeague(saving.lists, saving.block, 3);
    DkTable second(3);
    StagedGame staged;
    EXPECT_EQ(ReadGameFile(saving.Save(), second.Set(), &staged), ReadOutcome::kRead);
}

// A Skat game is not the player's table of a four-seat league.
TEST(SavedRulesAndPartsTest, ASkatGameInAFourSeatLeagueIsRefused) {
    saved_skat::SkatTable saving(7);
    saving.Steps(12);
    saving.block = lists::LeagueBlock(2, 8, 2);
    lists::FillLeague(saving.lists, saving.block, 5);
    saved_skat::SkatTable live(17);
    live.Steps(30);
    ExpectRefused(saving.Save(), live);
    saving.block = lists::LeagueBlock(0, 9, 2);
    lists::FillLeague(saving.lists, saving.block, 5);
    saved_skat::SkatTable second(3);
    StagedGame staged;
    EXPECT_EQ(ReadGameFile(saving.Save(), second.Set(), &staged), ReadOutcome::kRead);
}

} // namespace
