// Saved Doppelkopf games whose seats' records contradict the cards: each is a real save with one
// field changed, and the reader refuses it as it refuses a damaged file, with the running game
// left as it was. The unchanged save of each reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <string>

#include "SavedDoppelkopfTable.h"
#include "SavedGameReads.h"
#include "platform/Random.h"

namespace {

// In the reservations: every seat has said its reservation, the questions have begun.
void ReachDkReservations(DkTable& t) {
    t.PlayDeal();
    t.Deal(4);
    t.table->StepBidding(0);
}

// The file is refused as damaged, the live table and the program's random numbers untouched.
void ExpectDkRefused(const ByteImage& damaged) {
    DkTable live(5);
    ASSERT_TRUE(ReachDkMidTrick(live));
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
        {"seat 0, a computer seat of the running table, without a game given a solo",
         [](DkTable& t) {
             if (GameOf(t.G().seats[0]) != kWordNone)
                 return false;
             t.G().seats[0].bid = {0, kWordPureSuitSolo};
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
        {"a seat without a game given a solo, and cards marked exchanged outside an exchange",
         [](DkTable& t) {
             const int seat = SeatWhere(t, [](const SeatBlock& b) { return GameOf(b) == kWordNone; });
             if (seat < 0 || t.table->biddingPhase == kDkPhaseExchange)
                 return false;
             t.G().seats[seat].bid = {0, kWordPureSuitSolo};
             t.G().cardExchanged = 1;
             return true;
         }},
        {"settled reservations whose only game, a marriage, is turned into a card exchange",
         [](DkTable& t) {
             DoppelkopfController& table = *t.table;
             const bool answered = std::any_of(std::begin(table.bids), std::end(table.bids),
                                               [](std::int16_t b) { return b != kDkAnswerPass; });
             int marriages = 0;
             int games = 0;
             for (const SeatBlock& b : t.G().seats) {
                 marriages += GameOf(b) == kWordMarriage ? 1 : 0;
                 games += GameOf(b) > kWordNormal ? 1 : 0;
             }
             if (table.biddingPhase != kDkPhaseSettled || !answered || marriages != 1 ||
                 games != 1)
                 return false;
             for (SeatBlock& b : t.G().seats)
                 if (GameOf(b) == kWordMarriage)
                     b.bid.word = kModExchange; // the hand lies for it as for the marriage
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
        for (std::uint32_t seed = 301; seed < 700 && !damaged; ++seed) {
            SCOPED_TRACE(seed);
            DkTable first(seed);
            ReachDkReservations(first);
            ExpectDkReads(first);
            if (!c.damage(first))
                continue;
            damaged = true;
            ExpectDkRefused(first.Save());
        }
        EXPECT_TRUE(damaged) << "no deal had the seat to change";
    }
}

// Mid trick in the fourth trick, saved and changed by the case; the unchanged save reads.
struct PlayCase {
    const char* name;
    std::function<bool(DkTable&)> damage; // false when the deal has nothing to change
};

void ExpectPlayCasesRefused(const PlayCase* cases, std::size_t count) {
    for (std::size_t n = 0; n < count; ++n) {
        const PlayCase& c = cases[n];
        SCOPED_TRACE(c.name);
        bool damaged = false;
        for (std::uint32_t seed = 301; seed < 400 && !damaged; ++seed) {
            SCOPED_TRACE(seed);
            DkTable first(seed);
            if (!ReachDkMidTrick(first))
                continue;
            ExpectDkReads(first);
            if (!c.damage(first))
                continue;
            damaged = true;
            ExpectDkRefused(first.Save());
        }
        EXPECT_TRUE(damaged) << "no deal had the field to change";
    }
}

// The first card of the tricks so far (trick, seat); false when none is played.
bool FirstPlayedCard(const ComputerPlayer& g, int* card, int* seat) {
    for (int s = 0; s < 4; ++s)
        if (IsCardCode(g.tricks[0].cards[s])) {
            *card = g.tricks[0].cards[s];
            *seat = s;
            return true;
        }
    return false;
}

// The card play's memory of the cards played is the tricks' cards: the two copies of a card
// are told apart by its rank mask, and a seat's count of cards played is its cards in the
// tricks. Before play no seat has been guessed void.
TEST(SavedDoppelkopfContradictionsTest, ACardMemoryThatIsNotTheTricksIsRefused) {
    const PlayCase cases[] = {
        {"a card played in the first trick missing from the played ranks",
         [](DkTable& t) {
             int card = 0;
             int seat = 0;
             if (!FirstPlayedCard(t.G(), &card, &seat))
                 return false;
             std::uint16_t& mask = t.G().playedMasks[RankCodeOf(card)];
             const int copies = CopiesInRankMask(mask, SuitOf(card));
             mask = static_cast<std::uint16_t>(mask & ~(1u << (2 * SuitOf(card) + copies - 1)));
             return true;
         }},
        {"a card still held among the played ranks",
         [](DkTable& t) {
             const int card = t.G().seats[0].hand[0];
             std::uint16_t& mask = t.G().playedMasks[RankCodeOf(card)];
             if (!IsCardCode(card) || CopiesInRankMask(mask, SuitOf(card)) != 0)
                 return false;
             AddToRankMask(&mask, SuitOf(card));
             return true;
         }},
        {"a card played counted for the next seat",
         [](DkTable& t) {
             int card = 0;
             int seat = 0;
             if (!FirstPlayedCard(t.G(), &card, &seat))
                 return false;
             for (std::int16_t& count : t.G().playedCounts[seat])
                 if (count > 0) {
                     --count;
                     ++t.G().playedCounts[(seat + 1) % 4][kTrumpGroup];
                     return true;
                 }
             return false;
         }},
    };
    ExpectPlayCasesRefused(cases, std::size(cases));
    // In the reservations: seat 2 guessed all but void in trumps (a share of 99).
    DkTable first(311);
    ReachDkReservations(first);
    ASSERT_LT(first.G().trickNumber, 1);
    ExpectDkReads(first);
    first.G().seatEstimates[2].voidEstimate[kTrumpGroup] = 99;
    ExpectDkRefused(first.Save());
}

// A normal game's party lists fill as the Queens of Clubs show: a seat found for a party
// completes the lists once that party has two seats.
TEST(SavedDoppelkopfContradictionsTest, PartyListsNoPlayCanFillAreRefused) {
    // The seats of the first party: the holders of the Queens of Clubs (their flags).
    auto firstSeat = [](const ComputerPlayer& g) {
        for (int seat = 0; seat < 4; ++seat)
            if (g.seats[seat].inDeclarerParty == 1)
                return seat;
        return -1;
    };
    auto unknownNormal = [](const ComputerPlayer& g) {
        return g.declarer < 0 && (g.gameType.word & kGameBitsMask) == kWordNormal &&
               g.partyLists[0] == -1 && g.partyLists[1] == -1 && g.partyLists[2] == -1;
    };
    const PlayCase cases[] = {
        {"a Re seat listed second in its party before any first one",
         [&](DkTable& t) {
             const int seat = firstSeat(t.G());
             if (!unknownNormal(t.G()) || seat < 0)
                 return false;
             t.G().partyLists[1] = static_cast<std::int16_t>(seat);
             return true;
         }},
        {"the first party listed whole, the second not at all",
         [&](DkTable& t) {
             if (!unknownNormal(t.G()))
                 return false;
             int place = 0;
             for (int seat = 0; seat < 4; ++seat)
                 if (t.G().seats[seat].inDeclarerParty == 1 && place < 2)
                     t.G().partyLists[place++] = static_cast<std::int16_t>(seat);
             return place == 2;
         }},
        {"a Contra seat listed last in its party before any first one",
         [&](DkTable& t) {
             if (!unknownNormal(t.G()))
                 return false;
             for (int seat = 0; seat < 4; ++seat)
                 if (t.G().seats[seat].inDeclarerParty == 0) {
                     t.G().partyLists[4] = static_cast<std::int16_t>(seat);
                     return true;
                 }
             return false;
         }},
    };
    ExpectPlayCasesRefused(cases, std::size(cases));
}

// A marriage whose holder found its partner goes on without a declarer, the two of them listed
// as the first party: saved after each trick and mid trick from then on, it reads.
TEST(SavedDoppelkopfContradictionsTest, AMarriageWithItsPartnerFoundReads) {
    int found = 0;
    for (std::uint32_t seed = 301; seed < 600 && found < 2; ++seed) {
        DkTable t(seed);
        t.PlayDeal();
        t.Deal(4);
        t.table->StepBidding(0);
        if (!t.Settle() || (t.G().gameType.word & kGameBitsMask) != kWordMarriage)
            continue;
        SCOPED_TRACE(seed);
        const int holder = t.G().declarer;
        bool partnered = false;
        for (int trick = 0; trick < 6 && t.PlayTrick(0, 4); ++trick) {
            t.EndTrick();
            if (t.G().declarer != -1)
                continue;
            // The game stays a marriage: its word is the marriage's, the holder listed first.
            ASSERT_EQ(t.G().gameType.word & kGameBitsMask, kWordMarriage);
            EXPECT_EQ(t.G().partyLists[0], holder);
            partnered = true;
            ExpectDkReads(t);
            if (!t.PlayTrick(0, 2))
                break;
            ExpectDkReads(t);
            break;
        }
        found += partnered ? 1 : 0;
    }
    EXPECT_EQ(found, 2) << "too few marriages found their partner";
}

} // namespace
