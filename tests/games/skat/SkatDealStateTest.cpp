// The Skat deal state: its 250 bytes as they lie in either byte order, the check that refuses a
// damaged state, the card operations against hand-counted points, and random play that keeps
// the counts equal to the places and the points at 120.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "games/skat/SkatCards.h"
#include "games/skat/SkatDealState.h"
#include "platform/ByteOrderCursor.h"

namespace {

// Points of a natural-order card by rank, as the rules list them: A 11, 10 10, K 4, Q 3, J 2.
int NaturalPoints(int card) {
    const int points[9] = {0, 0, 0, 0, 10, 2, 3, 4, 11}; // k 1..8: 7 8 9 10 J Q K A
    return points[(card - 1) % 8 + 1];
}

// A dealt state: seat s holds deck places 10s..10s+9 in Skat order, sorted, with its counts.
SkatDealState Deal(std::mt19937& random, std::vector<int>* skat) {
    std::vector<int> deck(32);
    for (int i = 0; i < 32; ++i)
        deck[i] = i + 1;
    std::shuffle(deck.begin(), deck.end(), random);
    SkatDealState state{};
    state.workRecordPlace = kWorkRecordPlace;
    state.secondRecordPlace = kSecondRecordPlace;
    state.gameType = kSkatGrand;
    for (int seat = 0; seat < 3; ++seat) {
        SkatSeatRecord& work = state.workRecord;
        work = SkatSeatRecord{};
        for (int p = 0; p < 10; ++p)
            work.handPlaces[p] = static_cast<std::uint8_t>(deck[seat * 10 + p]);
        state.lastTrickPlace = kWorkRecordPlace;
        RecordToSkatOrder(state);
        SortWorkRecord(state);
        CountSuitsAcesTens(state);
        CountJacks(state);
        state.seatRecords[seat] = work;
    }
    state.workRecord = SkatSeatRecord{};
    *skat = {ToSkatRankOrder(deck[30]), ToSkatRankOrder(deck[31])};
    return state;
}

void ExpectRecordAgrees(const SkatSeatRecord& record) {
    int cards = 0;
    for (int suit = 0; suit < 4; ++suit) {
        int n = 0;
        for (int p = 0; p < 12; ++p)
            n += record.Places()[p] != 0 && (record.Places()[p] - 1) / 8 == suit;
        EXPECT_EQ(record.suitCount[suit], n) << "suit " << suit;
        cards += n;
    }
    for (int p = 2; p < 12; ++p) { // the hand closes up: no card after an empty place
        if (record.Places()[p] == 0) {
            for (int q = p; q < 12; ++q)
                EXPECT_EQ(record.Places()[q], 0);
        }
    }
    // Jacks, Aces and Tens (Skat order k & 7 of 0, 7, 6) as masks and counts.
    const std::uint8_t masks[3] = {record.jackMask, record.aceMask, record.tenMask};
    const std::uint8_t counts[3] = {record.jackCount, record.aceCount, record.tenCount};
    const int ranks[3] = {0, 7, 6};
    for (int r = 0; r < 3; ++r) {
        int mask = 0, n = 0;
        for (int p = 0; p < 12; ++p) {
            const int card = record.Places()[p];
            if (card != 0 && (card & 7) == ranks[r]) {
                mask |= 1 << ((card - 1) / 8);
                ++n;
            }
        }
        EXPECT_EQ(masks[r] & 0x0F, mask) << "rank " << ranks[r];
        EXPECT_EQ(counts[r], n) << "rank " << ranks[r];
    }
}

TEST(SkatDealStateTest, BytesLieAsWrittenInBothOrders) {
    std::mt19937 random(56);
    for (int round = 0; round < 50; ++round) {
        std::uint8_t image[kSkatDealStateSize];
        for (auto& byte : image)
            byte = static_cast<std::uint8_t>(random());
        for (bool bigEndian : {false, true}) {
            SkatDealState state;
            std::memcpy(&state, image, sizeof image);
            std::uint8_t written[kSkatDealStateSize] = {};
            ByteOrderCursor out(written, kSkatDealStateSize, CursorMode::kWrite, bigEndian);
            TransferDealState(state, out);
            ASSERT_TRUE(out.Complete());
            EXPECT_EQ(std::memcmp(written, image, sizeof image), 0);
            SkatDealState read{};
            ByteOrderCursor in(written, kSkatDealStateSize, CursorMode::kRead, bigEndian);
            TransferDealState(read, in);
            EXPECT_EQ(std::memcmp(&read, image, sizeof image), 0);
        }
    }
}

TEST(SkatDealStateTest, FieldsLieAtTheirOffsets) {
    SkatDealState state{};
    auto* bytes = reinterpret_cast<std::uint8_t*>(&state);
    state.seatRecords[2].bidLimit = 0xA1;
    state.seatRecords[1].handPlaces[9] = 0xA2;
    state.secondWorkRecord.gameMultiplier = 0xA3;
    state.claimDepth = 0xA4;
    state.nullLeadSuit = 0xA5;
    EXPECT_EQ(bytes[148 + 2 * 34 + 31], 0xA1);
    EXPECT_EQ(bytes[148 + 34 + 11], 0xA2);
    EXPECT_EQ(bytes[56 + 32], 0xA3);
    EXPECT_EQ(bytes[147], 0xA4);
    EXPECT_EQ(bytes[133], 0xA5);
}

TEST(SkatDealStateTest, DamagedStatesAreRefusedAndChangeNothing) {
    std::mt19937 random(7);
    std::vector<int> skat;
    const SkatDealState good = Deal(random, &skat);
    ASSERT_TRUE(IsDealStateConsistent(good));
    const struct {
        const char* what;
        void (*damage)(SkatDealState&);
    } cases[] = {
        {"card 34", [](SkatDealState& s) { s.seatRecords[0].handPlaces[0] = 34; }},
        {"card twice",
         [](SkatDealState& s) { s.seatRecords[1].handPlaces[0] = s.seatRecords[0].handPlaces[0]; }},
        {"count off", [](SkatDealState& s) { ++s.seatRecords[2].suitCount[1]; }},
        {"work count off", [](SkatDealState& s) { s.workRecord.suitCount[0] = 3; }},
        {"game type 4", [](SkatDealState& s) { s.gameType = 4; }},
        {"trick 12", [](SkatDealState& s) { s.trickNumber = 12; }},
        {"leader 3", [](SkatDealState& s) { s.trickLeader = 3; }},
        {"declarer 3", [](SkatDealState& s) { s.declarerSeat = 3; }},
        {"trick card 40", [](SkatDealState& s) { s.trickCards[1] = 40; }},
        {"121 points", [](SkatDealState& s) { s.cardPoints[0] = 100, s.cardPoints[1] = 21; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SkatDealState bad = good;
        c.damage(bad);
        EXPECT_FALSE(IsDealStateConsistent(bad));
        SkatDealState target = good;
        target.trickNumber = 5;
        const SkatDealState before = target;
        EXPECT_FALSE(ReadDealState(target, reinterpret_cast<const std::uint8_t*>(&bad)));
        EXPECT_EQ(std::memcmp(&target, &before, sizeof target), 0);
    }
    SkatDealState target{};
    EXPECT_TRUE(ReadDealState(target, reinterpret_cast<const std::uint8_t*>(&good)));
    EXPECT_EQ(std::memcmp(&target, &good, sizeof target), 0);
}

// Random legal-looking play: each seat in turn plays a random card of its own record; the
// winner of the points is drawn. Counts, masks and places stay in step, nothing is lost, and
// the tricks with the skat hold 120.
TEST(SkatDealStateTest, RandomPlayKeepsCountsAndPoints) {
    std::mt19937 random(2024);
    for (int deal = 0; deal < 300; ++deal) {
        std::vector<int> skat;
        SkatDealState state = Deal(random, &skat);
        int trickPoints = 0;
        for (int trick = 0; trick < 10; ++trick) {
            for (int seat = 0; seat < 3; ++seat) {
                SkatSeatRecord& record = state.seatRecords[seat];
                state.handledSeat = static_cast<std::uint8_t>(seat);
                const int index = static_cast<int>(random() % (10 - trick));
                const int card = record.handPlaces[index];
                ASSERT_EQ(PlayHandCard(state, record, index), card);
                EXPECT_EQ(state.trickCards[seat], card);
                EXPECT_NE(state.goneByRank[card & 7] & (1 << ((card - 1) / 8)), 0);
                ExpectRecordAgrees(record);
            }
            state.lastTrickPlace = 2;
            state.pointsParty = static_cast<std::uint8_t>(random() % 2);
            trickPoints += CountTrickPoints(state);
            ASSERT_TRUE(IsDealStateConsistent(state));
        }
        const int skatPoints =
            NaturalPoints(FromSkatRankOrder(skat[0])) + NaturalPoints(FromSkatRankOrder(skat[1]));
        EXPECT_EQ(trickPoints + skatPoints, 120);
        EXPECT_EQ(state.cardPoints[0] + state.cardPoints[1], trickPoints);
        EXPECT_EQ(state.jacksGone, 4 - (skat[0] % 8 == 0) - (skat[1] % 8 == 0));
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ(state.goneByRank[k] | ((k == (skat[0] & 7)) << ((skat[0] - 1) / 8)) |
                          ((k == (skat[1] & 7)) << ((skat[1] - 1) / 8)),
                      0x0F);
    }
}

TEST(SkatDealStateTest, NullTrickHoldsBothOrdersAndCountsTheAce) {
    SkatDealState state{};
    state.gameType = kSkatNull;
    state.handledSeat = 1;
    SkatSeatRecord& record = state.seatRecords[1];
    record.handPlaces[0] = 5;  // Diamond Jack, natural order
    record.handPlaces[1] = 16; // Heart Ace, natural order
    record.suitCount[0] = 1;
    record.suitCount[1] = 1;
    EXPECT_EQ(PlayHandCard(state, record, 1), 16);
    EXPECT_EQ(state.trickCardsNatural[1], 16);
    EXPECT_EQ(state.trickCards[1], 15); // the Ace in Skat order
    EXPECT_EQ(record.handPlaces[1], 0);
    EXPECT_EQ(record.suitCount[1], 0);
    state.lastTrickPlace = 2;
    EXPECT_EQ(CountTrickPoints(state), 11);
    // In Null the gone tables are indexed by the natural k: the Ace counts as a "Jack".
    EXPECT_EQ(state.jacksGone, 1);
}

TEST(SkatDealStateTest, SmallOperationsByHand) {
    SkatDealState state{};
    // Ace and Ten of Clubs in the trick (Skat order 31 and 30) for the handled seat 2.
    state.trickCards[0] = 31;
    state.trickCards[1] = 30;
    state.handledSeat = 2;
    state.cardPoints[0] = 40;
    state.pointsParty = 1;
    EXPECT_EQ(TrickPointsSoFar(state), 21);
    EXPECT_EQ(state.cardPoints[0], 40);
    EXPECT_EQ(state.trickCards[2], 0);
    EXPECT_EQ(state.pointsParty, 1);

    std::uint8_t numbers[4] = {3, 1, 1, 4};
    EXPECT_EQ(PickSmallestOfFour(numbers), 2);
    EXPECT_EQ(numbers[2], 11);
    std::uint8_t marks[4] = {9, 9, 9, 9};
    EXPECT_EQ(PickSmallestOfFour(marks), 3);
    EXPECT_EQ(marks[3], 9);

    // The Jack and the Ace of Spades gone: one besides the Jack.
    state.goneByRank[0] = 1 << 2;
    state.goneByRank[7] = 1 << 2;
    EXPECT_EQ(CountGoneExceptJack(state, true, 2), 1);
    EXPECT_EQ(CountGone(state, true, 2), 2);

    // Three Hearts and three Spades, no Jack of either: ties go to the higher suit.
    SkatDealState choose{};
    const std::uint8_t cards[6] = {9, 10, 11, 17, 18, 19};
    std::copy(cards, cards + 6, choose.workRecord.handPlaces);
    CountSuitsAcesTens(choose);
    CountJacks(choose);
    ChooseTrumpSuit(choose);
    EXPECT_EQ(choose.workRecord.trumpSuit, 2);
    EXPECT_EQ(choose.workRecord.trumpCount, 3);
}

TEST(SkatDealStateTest, PutAwayAndJacksGoneBeforePlay) {
    SkatDealState state{};
    SkatSeatRecord& work = state.workRecord;
    const std::uint8_t hand[12] = {1, 2, 3, 4, 8, 9, 10, 16, 17, 24, 25, 32};
    std::copy(hand, hand + 12, work.Places());
    CountSuitsAcesTens(state);
    CountJacks(state);
    EXPECT_EQ(work.jackCount, 4);
    // Put away the Diamond Jack (one-based place 5) and the Club Jack (12).
    state.cardOperand = 12;
    MoveWorkCardToSkat(state);
    state.cardOperand = 5 + 1; // the places before it moved up by one
    MoveWorkCardToSkat(state);
    EXPECT_EQ(work.Places()[0], 8);
    EXPECT_EQ(work.Places()[1], 32);
    EXPECT_EQ(work.Places()[2], 1);
    EXPECT_EQ(work.suitCount[0], 4);
    EXPECT_EQ(work.suitCount[3], 1);
    for (int p = 0; p < 2; ++p) {
        state.cardOperand = work.Places()[p];
        MarkCardGone(state);
    }
    EXPECT_EQ(state.jacksGone, 2);
    EXPECT_EQ(state.jacksPlayed, 2);
}

} // namespace
