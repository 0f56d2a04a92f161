// Saved Doppelkopf games as whole files: a game saved at each moment a player can save at reads
// into a second table, writes the same bytes again and plays on to the same bill; it survives
// the other byte order; a damaged or cut file is refused without touching the running game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "SavedDoppelkopfTable.h"
#include "SavedGameReads.h"
#include "platform/Handles.h"
#include "platform/Random.h"
#include "records/RecordTransfers.h"
#include "support/AlertRecorder.h"

namespace {

// The moments a player may save at: in the reservations (before all seats answered, and at
// each question they can lead to), in play and after the game.
enum class Moment {
    kReservations,
    kSettled,
    kExchange,
    kThrowIn,
    kMidTrick,
    kTrickEnded,
    kGameOver,
};

struct MomentCase {
    const char* name;
    Moment moment;
    int phase; // the question the reservations stop at; 0: any
};

constexpr MomentCase kMoments[] = {
    {"reservations", Moment::kReservations, kDkPhaseReservations},
    {"settled", Moment::kSettled, kDkPhaseSettled},
    {"exchange", Moment::kExchange, kDkPhaseExchange},
    {"throw-in", Moment::kThrowIn, kDkPhaseThrowIn},
    {"mid-trick", Moment::kMidTrick, 0},
    {"trick ended", Moment::kTrickEnded, 0},
    {"game over", Moment::kGameOver, 0},
};

// Plays deals until one whose reservations stop at the phase.
bool ReachQuestion(DkTable& t, int phase) {
    for (int deal = 0; deal < 200; ++deal) {
        t.Deal(4);
        t.table->StepBidding(0);
        const int at = t.table->biddingPhase;
        if (at == phase)
            return true;
        if (t.Settle())
            t.PlayOut();
        else
            t.table->EndGame();
    }
    return false;
}

// Two whole deals first, so that the list, the bock games and the rules' counters hold values.
bool Reach(DkTable& t, const MomentCase& c) {
    t.PlayDeal();
    t.PlayDeal();
    switch (c.moment) {
    case Moment::kReservations:
        t.Deal(2);
        return t.table->biddingPhase == kDkPhaseReservations;
    case Moment::kSettled:
    case Moment::kExchange:
    case Moment::kThrowIn:
        return ReachQuestion(t, c.phase);
    case Moment::kMidTrick:
    case Moment::kTrickEnded:
        for (int deal = 0; deal < 20; ++deal) {
            t.Deal(4);
            t.table->StepBidding(0);
            if (t.Settle())
                break;
            t.table->EndGame();
        }
        if (!t.table->playStarted)
            return false;
        for (int trick = 0; trick < 3; ++trick) {
            if (!t.PlayTrick(0, 4))
                return false;
            t.EndTrick();
        }
        return c.moment == Moment::kTrickEnded || t.PlayTrick(0, 2);
    case Moment::kGameOver:
        t.PlayDeal();
        return true;
    }
    return false;
}

// Plays on from the moment the game was saved at to the end of its game, then one more deal.
void PlayOn(DkTable& t, const MomentCase& c) {
    if (c.moment == Moment::kReservations)
        t.AskRest(2);
    if (c.moment <= Moment::kThrowIn) {
        if (t.Settle())
            t.PlayOut();
        else
            t.table->EndGame();
    } else if (c.moment != Moment::kGameOver) {
        t.PlayOut();
    }
    t.PlayDeal();
}

std::int32_t ListCount(const DkTable& t) {
    return t.table->gameListHandle ? GameListHead(t.table->gameListHandle)->count : -1;
}

TEST(SavedDoppelkopfTest, EachMomentReadsBackToTheSameBytesAndPlaysOnToTheSameBill) {
    for (const MomentCase& c : kMoments) {
        SCOPED_TRACE(c.name);
        DkTable first(101);
        ASSERT_TRUE(Reach(first, c));
        const ByteImage saved = first.Save();
        ASSERT_EQ(std::memcmp(saved.data() + 142, "2Doppel", 8), 0);
        DkTable second(7);
        const ByteImage again = ReadInto(saved, second);
        ASSERT_EQ(again, saved) << FirstDifference(again, saved);
        EXPECT_EQ(second.table->biddingPhase, first.table->biddingPhase);
        const std::int32_t listed = ListCount(first);
        for (DkTable* t : {&first, &second}) {
            SeedRandom(4242);
            PlayOn(*t, c);
        }
        EXPECT_GT(ListCount(first), listed);
        const ByteImage a = first.Save();
        const ByteImage b = second.Save();
        EXPECT_EQ(a, b) << FirstDifference(a, b);
    }
}

// A person's "Reservation" at a table whose game a director runs is the hand's judged game: a
// game saved before Continue reads back with the mark, so the reopened table plays the same game
// (and the same bill) instead of waiting for the person to name a game of its own. A file of an
// older writer (zeros where the mark lies) reads as before.
TEST(SavedDoppelkopfTest, APersonsJudgedReservationReadsBackAndPlaysOnAlike) {
    const std::uint8_t kinds[4] = {0, 1, 1, 1};
    int judgedGames = 0;
    for (std::uint32_t seed : {101u, 102u, 103u, 104u}) {
        SCOPED_TRACE(seed);
        DkTable first(seed);
        first.table->SetSeatKinds(kinds);
        first.Deal(0);
        ASSERT_TRUE(first.table->TakeJudgedReservation(0));
        ASSERT_EQ(first.table->reservationJudged[0], 1);
        const ByteImage saved = first.Save();
        DkTable second(7);
        second.table->SetSeatKinds(kinds);
        ASSERT_EQ(ReadInto(saved, second), saved);
        EXPECT_EQ(second.table->reservationJudged[0], 1) << "the mark was lost";
        EXPECT_EQ(second.table->reservationJudged[1] | second.table->reservationJudged[2] |
                      second.table->reservationJudged[3],
                  0);
        for (DkTable* t : {&first, &second}) {
            SeedRandom(4242);
            t->AskRest(0);
            if (t->Settle())
                t->PlayOut();
            else
                t->table->EndGame();
        }
        ASSERT_EQ(ListCount(first), 1);
        const GameRecord& played = *LastGameRecord(first.table->gameListHandle);
        judgedGames += (played.word & kGameBitsMask) > kWordNormal;
        const ByteImage a = first.Save();
        const ByteImage b = second.Save();
        EXPECT_EQ(a, b) << FirstDifference(a, b);
    }
    EXPECT_GT(judgedGames, 0) << "no deal played the person's judged game";

    // The same moment as an older writer left it: no seat is judged.
    DkTable older(101);
    older.table->SetSeatKinds(kinds);
    older.Deal(0);
    ASSERT_TRUE(older.table->TakeJudgedReservation(0));
    older.table->reservationJudged[0] = 0;
    const ByteImage saved = older.Save();
    DkTable read(7);
    read.table->SetSeatKinds(kinds);
    read.table->reservationJudged[2] = 1;
    ASSERT_EQ(ReadInto(saved, read), saved);
    for (std::uint8_t mark : read.table->reservationJudged)
        EXPECT_EQ(mark, 0);
}

TEST(SavedDoppelkopfTest, AShortDeckGameAndTheSpecialPhaseReadBack) {
    DkTable first(131, true);
    ASSERT_TRUE(Reach(first, kMoments[4]));
    first.header.phase = 6;
    const ByteImage saved = first.Save();
    DkTable second(3, true);
    EXPECT_EQ(ReadInto(saved, second), saved);
    EXPECT_EQ(second.header.phase, 6);
}

TEST(SavedDoppelkopfTest, TheOtherByteOrderReadsTheSameAndTurnsBack) {
    for (const MomentCase& c : {kMoments[0], kMoments[4], kMoments[6]}) {
        SCOPED_TRACE(c.name);
        DkTable first(31);
        ASSERT_TRUE(Reach(first, c));
        // Bock events with bits beyond the first 16 would lose them if turned as 16-bit.
        first.rules.bockEvents = 0x00050032;
        first.rules.humanBalance = -123456;
        const ByteImage saved = first.Save();
        ByteImage other = saved;
        ASSERT_TRUE(SwapGameFile(other, false));
        EXPECT_NE(other, saved);
        DkTable second(3);
        EXPECT_EQ(ReadInto(other, second), saved);
        EXPECT_EQ(second.rules.bockEvents, 0x00050032);
        ByteImage back = other;
        ASSERT_TRUE(SwapGameFile(back, true));
        EXPECT_EQ(back, saved);
    }
}

// Record A's statistics (104 to 407) and the human's balance (608) are the player's own: an
// open without Shift keeps them, with Shift they come from the file; the rest of the rules
// always come from the file, marked as changed.
TEST(SavedDoppelkopfTest, ShiftDecidesWhetherTheRulesStatisticsComeFromTheFile) {
    DkTable first(41);
    ASSERT_TRUE(Reach(first, kMoments[4]));
    first.rules.statistics[3] = 11;
    first.rules.expectedValues[3] = 12;
    first.rules.humanBalance = 13;
    first.rules.bockGames = 3;
    // The rules on either side of the kept ranges always come from the file.
    first.rules.soloistLeads = 1;
    first.rules.styleSettings[0] = 7;
    first.rules.changedMark = 0;
    const ByteImage saved = first.Save();
    for (bool shift : {false, true}) {
        SCOPED_TRACE(shift);
        DkTable second(5);
        second.rules.statistics[3] = 21;
        second.rules.expectedValues[3] = 22;
        second.rules.humanBalance = 23;
        second.rules.soloistLeads = 0;
        second.rules.styleSettings[0] = 3;
        ReadInto(saved, second, shift);
        EXPECT_EQ(second.rules.statistics[3], shift ? 11 : 21);
        EXPECT_EQ(second.rules.expectedValues[3], shift ? 12 : 22);
        EXPECT_EQ(second.rules.humanBalance, shift ? 13 : 23);
        EXPECT_EQ(second.rules.bockGames, 3);
        EXPECT_EQ(second.rules.soloistLeads, 1);
        EXPECT_EQ(second.rules.styleSettings[0], 7);
        EXPECT_EQ(second.rules.changedMark, 1);
    }
}

TEST(SavedDoppelkopfTest, EveryProperPrefixIsRefusedInBothOrders) {
    DkTable first(53);
    ASSERT_TRUE(Reach(first, kMoments[4]));
    const ByteImage saved = first.Save();
    for (bool otherOrder : {false, true}) {
        EXPECT_TRUE(RefusesEveryPrefix(saved, otherOrder, first)) << otherOrder;
        EXPECT_EQ(gDoppelkopfComputerPlayer, first.table->player);
    }
}

// Refused with the live table untouched, or read whole and playable.
void ExpectRefusedOrPlayable(const ByteImage& file, DkTable& live, const ByteImage& liveImage) {
    StagedGame staged;
    const ReadOutcome outcome = ReadSeeded(file, live, &staged);
    ASSERT_EQ(live.Save(), liveImage);
    if (outcome != ReadOutcome::kRead || !staged.doppelkopf)
        return;
    DkTable scratch(1);
    CommitGameFile(staged, scratch.Set(), true);
    PlayOn(scratch, kMoments[4]);
}

TEST(SavedDoppelkopfTest, DamagedBytesAreRefusedOrPlayable) {
    for (const MomentCase& c : {kMoments[0], kMoments[2], kMoments[4], kMoments[5]}) {
        SCOPED_TRACE(c.name);
        DkTable first(59);
        ASSERT_TRUE(Reach(first, c));
        const ByteImage saved = first.Save();
        std::mt19937 random(7);
        for (bool otherOrder : {false, true}) {
            ByteImage file = saved;
            if (otherOrder) {
                ASSERT_TRUE(SwapGameFile(file, false));
            }
            for (int round = 0; round < 40; ++round) {
                ByteImage damaged = file;
                const int flips = 1 + static_cast<int>(random() % 4);
                // Most flips fall into the game part, where play reads its values.
                const std::size_t gamePart = 150 + 4 + kDoppelkopfOptionsSize + 2000;
                for (int i = 0; i < flips; ++i)
                    damaged[random() % gamePart + (round % 2 ? 0 : 150)] =
                        static_cast<std::uint8_t>(random());
                ExpectRefusedOrPlayable(damaged, first, saved);
            }
        }
    }
}

// Damage to the live objects, saved as a file: each is refused as damaged, and the running game
// stays as it was.
TEST(SavedDoppelkopfTest, DamagedGamesAreRefused) {
    struct Case {
        const char* name;
        void (*damage)(DkTable& t);
    } cases[] = {
        {"a card three times",
         [](DkTable& t) {
             ComputerPlayer& g = t.G();
             TrickRecord& trick = g.tricks[0];
             trick.cards[0] = static_cast<std::int16_t>(
                 trick.cards[0] == trick.cards[1] ? trick.cards[2] : trick.cards[1]);
         }},
        {"a card missing", [](DkTable& t) { t.G().tricks[1].cards[2] = 0; }},
        {"a held card three times",
         [](DkTable& t) {
             // Seat 0's first card becomes one played in the first trick, in the table's row
             // and in the game object's hand alike, its ranks counted anew: only the count of
             // the deck's cards shows it.
             ComputerPlayer& g = t.G();
             const std::uint8_t old = g.seats[0].hand[0];
             const auto played = static_cast<std::uint8_t>(
                 g.tricks[0].cards[1] != old ? g.tricks[0].cards[1] : g.tricks[0].cards[2]);
             g.seats[0].hand[0] = played;
             g.ComputeRankStats(g.seats[0]);
             std::uint8_t* row = t.table->hands;
             *std::find(row, row + kRowPlaces, old) = played;
         }},
        {"a Nine in a game without Nines",
         [](DkTable& t) {
             t.rules.withoutNines = 1; // the file's deal has Nines
         }},
        {"a phase outside the reservations", [](DkTable& t) { t.table->biddingPhase = 5; }},
        {"five cards to exchange", [](DkTable& t) { t.table->exchangeCount = 5; }},
        {"a seat beyond the table", [](DkTable& t) { t.table->partnerSeat = 4; }},
        {"hands that disagree",
         [](DkTable& t) {
             // A card of seat 1 changes places with one of seat 0's, in the table's rows only.
             std::uint8_t* rows = t.table->hands;
             for (int p = kRowPlaces; p < 2 * kRowPlaces; ++p)
                 if (rows[p] != 0 && rows[p] != rows[0]) {
                     std::swap(rows[0], rows[p]);
                     return;
                 }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DkTable first(71);
        ASSERT_TRUE(Reach(first, kMoments[4]));
        c.damage(first);
        const ByteImage damaged = first.Save();
        DkTable live(3);
        ASSERT_TRUE(Reach(live, kMoments[0]));
        const ByteImage before = live.Save();
        StagedGame staged;
        EXPECT_EQ(ReadSeeded(damaged, live, &staged), ReadOutcome::kDamaged);
        EXPECT_EQ(live.Save(), before);
    }
}

TEST(SavedDoppelkopfTest, AListCountThatDisagreesWithItsLengthIsRefused) {
    DkTable first(83);
    ASSERT_TRUE(Reach(first, kMoments[6]));
    const ByteImage saved = first.Save();
    for (bool otherOrder : {false, true}) {
        ByteImage file = saved;
        file[154] = static_cast<std::uint8_t>(file[154] + 1); // the list's game count
        if (otherOrder) {
            // Turned with the true count first, so that the walk finds the list's records.
            file = saved;
            ASSERT_TRUE(SwapGameFile(file, false));
            file[157] = static_cast<std::uint8_t>(file[157] + 1);
        }
        StagedGame staged;
        EXPECT_EQ(ReadSeeded(file, first, &staged), ReadOutcome::kDamaged) << otherOrder;
    }
}

// Reading fails at each of its allocations in turn: refused quietly with the running game as it
// was, or read whole.
TEST(SavedDoppelkopfTest, EachAllocationFailedInTurnIsRefusedAndChangesNothing) {
    for (bool otherOrder : {false, true}) {
        SCOPED_TRACE(otherOrder);
        DkTable first(73);
        ASSERT_TRUE(Reach(first, kMoments[4]));
        const ByteImage saved = first.Save();
        ByteImage file = saved;
        if (otherOrder) {
            ASSERT_TRUE(SwapGameFile(file, false));
        }
        DkTable live(5);
        ASSERT_TRUE(Reach(live, kMoments[0]));
        const int refused = ReadWithEachAllocationFailing(
            file, saved, live, [] { return std::make_unique<DkTable>(9); },
            gDoppelkopfComputerPlayer, live.table->player);
        // The table, its game object, its game list and the file's game list at least.
        EXPECT_GE(refused, 4);
    }
}

} // namespace
