// Saved Doppelkopf games whose seats' records contradict the cards: each is a real save with one
// field changed, and the reader refuses it as it refuses a damaged file, with the running game
// left as it was. The unchanged save of each reads.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SavedDoppelkopfTable.h"
#include "SavedGameReads.h"
#include "platform/Random.h"

namespace {

// Mid trick in the fourth trick (three ended) of a game some deal reaches.
bool ReachDkPlay(DkTable& t) {
    t.PlayDeal();
    bool started = false;
    for (int deal = 0; deal < 20 && !started; ++deal) {
        t.Deal(4);
        t.table->StepBidding(0);
        started = t.Settle();
        if (!started)
            t.table->EndGame(0, 1);
    }
    if (!started)
        return false;
    for (int trick = 0; trick < 3; ++trick) {
        if (!t.PlayTrick(0, 4))
            return false;
        t.EndTrick();
    }
    return t.PlayTrick(0, 2);
}

// In the reservations: every seat has said its reservation, the questions have begun.
void ReachDkReservations(DkTable& t) {
    t.PlayDeal();
    t.Deal(4);
    t.table->StepBidding(0);
}

// The file is refused as damaged, the live table and the program's random numbers untouched.
void ExpectDkRefused(const ByteImage& damaged) {
    DkTable live(5);
    ASSERT_TRUE(ReachDkPlay(live));
    const ByteImage before = live.Save();
    SeedRandom(99);
    const int draw = Random();
    SeedRandom(99);
    StagedGame staged;
    EXPECT_EQ(ReadGameFile(damaged, live.Set(), &staged), ReadOutcome::kDamaged);
    EXPECT_EQ(Random(), draw);
    EXPECT_EQ(live.Save(), before);
}

void ExpectDkReads(DkTable& t) {
    DkTable second(3);
    StagedGame staged;
    ASSERT_EQ(ReadGameFile(t.Save(), second.Set(), &staged), ReadOutcome::kRead);
}

// The first seat (from seat 1) whose bid the test asks for; -1 when none.
int SeatWhere(DkTable& t, const std::function<bool(const SeatBlock&)>& wanted) {
    for (int seat = 1; seat < 4; ++seat)
        if (wanted(t.G().seats[seat]))
            return seat;
    return -1;
}

GameTypeWord GameOf(const SeatBlock& b) {
    return b.bid.word & kGameBitsMask;
}

struct ReservationCase {
    const char* name;
    // Changes one seat's bid; false when the deal has no such seat.
    std::function<bool(DkTable&)> damage;
};

// A computer seat's own game in the reservations is the game it evaluated its hand for: a
// declarer's hand goes into play as it lies, and play finds the game's groups from its counts.
TEST(SavedDoppelkopfContradictionsTest, AReservedGameTheHandWasNotLaidOutForIsRefused) {
    const ReservationCase cases[] = {
        {"a seat without a game given a Diamonds pure suit solo",
         [](DkTable& t) {
             const int seat = SeatWhere(t, [](const SeatBlock& b) { return GameOf(b) == kWordNone; });
             if (seat < 0)
                 return false;
             t.G().seats[seat].bid = {0, kWordPureSuitSolo};
             return true;
         }},
        {"a seat without a game given a suit Jack solo (the word 32)",
         [](DkTable& t) {
             const int seat = SeatWhere(t, [](const SeatBlock& b) { return GameOf(b) == kWordNone; });
             if (seat < 0)
                 return false;
             t.G().seats[seat].bid = {2, kWordSuitUnter};
             return true;
         }},
        {"a seat's marriage turned to a Queen solo",
         [](DkTable& t) {
             const int seat =
                 SeatWhere(t, [](const SeatBlock& b) { return GameOf(b) == kWordMarriage; });
             if (seat < 0)
                 return false;
             GameType& bid = t.G().seats[seat].bid;
             bid.word = (bid.word & ~kGameBitsMask) | kWordOberSolo;
             bid.trumpSuit = 4;
             return true;
         }},
    };
    for (const ReservationCase& c : cases) {
        SCOPED_TRACE(c.name);
        bool damaged = false;
        for (std::uint32_t seed = 301; seed < 400 && !damaged; ++seed) {
            SCOPED_TRACE(seed);
            DkTable first(seed);
            ReachDkReservations(first);
            if (first.table->playStarted)
                continue;
            ExpectDkReads(first);
            if (!c.damage(first))
                continue;
            damaged = true;
            ExpectDkRefused(first.Save());
        }
        EXPECT_TRUE(damaged) << "no deal had the seat to change";
    }
}

} // namespace
