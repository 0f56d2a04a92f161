// The record of one Skat deal (250 bytes, saved as it lies, so every offset is a file format):
// the three seat records, the two working records the deal-state engine works on, the
// auction's outcome, the declared game, the trick in progress, the points taken and the memory
// of the cards that are gone; and the small operations on it that every Skat step uses.
//
// Inside the state the seat records hold NaturalRankOrder in Null games (gameType 0) and
// SkatRankOrder in every other game; trickCards are always in SkatRankOrder. A working record
// is a copy: whoever loads a seat into it copies it back when done.
#pragma once

#include <cstddef>
#include <cstdint>

class ByteOrderCursor;

inline constexpr int kSkatRecordPlaces = 12; // two skat places, then ten hand places
inline constexpr int kSkatHandPlaces = 10;

struct SkatSeatRecord {
    std::uint8_t skatPlaces[2];
    std::uint8_t handPlaces[kSkatHandPlaces]; // ascending; played places close up, 0 at the end
    std::uint8_t suitCount[4];                // over places 0..11, the suit's Jack included
    std::uint8_t aceMask;  // suit mask; 0x10 when the trump suit's Ace is held
    std::uint8_t tenMask;  // suit mask; 0x10 when the trump suit's Ten is held
    std::uint8_t jackMask; // suit mask
    std::uint8_t aceCount;
    std::uint8_t tenCount;
    std::uint8_t jackCount;
    std::uint8_t trumpSuit; // 0..3, 5 for Grand
    std::uint8_t trumpCount;
    std::uint8_t playStyle; // 1 Mechanical, 2 Normal, 3 Cautious, 4 Very Cautious
    std::uint8_t contractByte;
    std::uint8_t nullVariant;
    std::uint8_t nullSuitMarks[4];
    std::uint8_t bidLimit; // packed; 17 no bid; after the declaration the game's value
    std::uint8_t gameMultiplier;
    std::uint8_t spare33;

    // Places 0..11 as one row.
    std::uint8_t* Places() { return skatPlaces; }
    const std::uint8_t* Places() const { return skatPlaces; }
};
static_assert(sizeof(SkatSeatRecord) == 34);
static_assert(offsetof(SkatSeatRecord, handPlaces) == 2);
static_assert(offsetof(SkatSeatRecord, suitCount) == 12);
static_assert(offsetof(SkatSeatRecord, aceMask) == 16);
static_assert(offsetof(SkatSeatRecord, jackCount) == 21);
static_assert(offsetof(SkatSeatRecord, trumpSuit) == 22);
static_assert(offsetof(SkatSeatRecord, playStyle) == 24);
static_assert(offsetof(SkatSeatRecord, contractByte) == 25);
static_assert(offsetof(SkatSeatRecord, nullVariant) == 26);
static_assert(offsetof(SkatSeatRecord, nullSuitMarks) == 27);
static_assert(offsetof(SkatSeatRecord, bidLimit) == 31);
static_assert(offsetof(SkatSeatRecord, gameMultiplier) == 32);

struct SkatDealState {
    std::uint8_t spare0[2];
    std::uint8_t contraTrumpMask;
    std::uint8_t spare3[6];
    std::uint8_t cardOperand;    // a card to mark gone, or a one-based place of workRecord
    std::uint8_t lastTrickPlace; // highest trick place CountTrickPoints adds (22 before a
                                 // conversion to Skat order)
    std::uint8_t pointsParty;    // 0 declarer, 1 defenders (Ramsch: the seat); a suit for
                                 // RemoveWorkCard
    std::uint8_t spare12[3];
    std::uint8_t gameWon;
    std::uint8_t spare16; // 2 at every deal
    std::uint8_t gameType;
    std::uint8_t handGame; // 1 hand, 0 skat taken, 7 no game reaches the bid
    std::uint8_t trickNumber; // 1..10 in play, 11 over
    std::uint8_t finalBid;    // packed
    std::uint8_t spare21;
    SkatSeatRecord workRecord;
    SkatSeatRecord secondWorkRecord;
    std::uint8_t trickLeader;
    std::uint8_t declarerSeat;
    std::uint8_t tookTrick[3];  // [0] declarer, [1] defenders; Ramsch [seat]
    std::uint8_t cardPoints[3]; // the same parties; the declarer's include the skat
    std::uint8_t goneByRank[8];   // entry k & 7: bit s when suit s's card is gone
    std::uint8_t playedByRank[8]; // the same for cards played in tricks
    std::uint8_t trickCards[3];   // per seat, SkatRankOrder
    std::uint8_t voidSuits[3];
    std::uint8_t trickCardsNatural[3]; // Null games
    std::uint8_t jacksGone;
    std::uint8_t jacksPlayed;
    std::uint8_t spare125[4];
    std::uint8_t reserved129;
    std::uint8_t handledSeat;
    std::uint8_t spare131;
    std::uint8_t overtakeMark;
    std::uint8_t nullLeadSuit;
    std::uint8_t spare134[6];
    std::uint8_t workRecordPlace;   // 22
    std::uint8_t secondRecordPlace; // 56
    std::uint8_t withClubJack;      // 8 with, 0 without
    std::uint8_t schneiderFlag;
    std::uint8_t schwarzFlag;
    std::uint8_t spitzenFigure;
    std::uint8_t grandBase24;
    std::uint8_t claimDepth;
    SkatSeatRecord seatRecords[3];
};
inline constexpr int kSkatDealStateSize = 250;
static_assert(sizeof(SkatDealState) == kSkatDealStateSize);
static_assert(offsetof(SkatDealState, contraTrumpMask) == 2);
static_assert(offsetof(SkatDealState, cardOperand) == 9);
static_assert(offsetof(SkatDealState, gameWon) == 15);
static_assert(offsetof(SkatDealState, gameType) == 17);
static_assert(offsetof(SkatDealState, finalBid) == 20);
static_assert(offsetof(SkatDealState, workRecord) == 22);
static_assert(offsetof(SkatDealState, secondWorkRecord) == 56);
static_assert(offsetof(SkatDealState, trickLeader) == 90);
static_assert(offsetof(SkatDealState, tookTrick) == 92);
static_assert(offsetof(SkatDealState, cardPoints) == 95);
static_assert(offsetof(SkatDealState, goneByRank) == 98);
static_assert(offsetof(SkatDealState, playedByRank) == 106);
static_assert(offsetof(SkatDealState, trickCards) == 114);
static_assert(offsetof(SkatDealState, voidSuits) == 117);
static_assert(offsetof(SkatDealState, trickCardsNatural) == 120);
static_assert(offsetof(SkatDealState, jacksGone) == 123);
static_assert(offsetof(SkatDealState, reserved129) == 129);
static_assert(offsetof(SkatDealState, handledSeat) == 130);
static_assert(offsetof(SkatDealState, overtakeMark) == 132);
static_assert(offsetof(SkatDealState, nullLeadSuit) == 133);
static_assert(offsetof(SkatDealState, workRecordPlace) == 140);
static_assert(offsetof(SkatDealState, withClubJack) == 142);
static_assert(offsetof(SkatDealState, grandBase24) == 146);
static_assert(offsetof(SkatDealState, claimDepth) == 147);
static_assert(offsetof(SkatDealState, seatRecords) == 148);

inline constexpr std::uint8_t kWorkRecordPlace = 22;
inline constexpr std::uint8_t kSecondRecordPlace = 56;

// Card points by k & 7 in SkatRankOrder: Jack 2, Queen 3, King 4, Ten 10, Ace 11.
int SkatCardPoints(int skatOrderCard);

// The state's walk for the saved game: 250 bytes carried as they lie (no field is turned).
void TransferDealState(SkatDealState& state, ByteOrderCursor& io);
// Whether a state read from outside can be used: every card 0..32 at most once over the seat
// records, counts agreeing with places, game type, trick number and seats in range. A refused
// state is left as it was.
bool IsDealStateConsistent(const SkatDealState& state);
// Reads a state from its 250 bytes; false (nothing changed) when the bytes fail the check.
bool ReadDealState(SkatDealState& state, const std::uint8_t* bytes);

// --- card operations (the state first) ---
// Playing a card keeps the record's suit counts, rank masks and counts (Jacks, Aces, Tens)
// describing its places.
int TrickPointsSoFar(SkatDealState& state);
int PlayHandCard(SkatDealState& state, SkatSeatRecord& record, int handIndex);
int PlayCardAtPlace(SkatDealState& state, SkatSeatRecord& record, int place);
int PlayJack(SkatDealState& state, SkatSeatRecord& record, bool highest);
inline int NextEngineSeat(int seat) {
    return (seat + 1) % 3;
}
int CountGone(const SkatDealState& state, bool goneTable, int suit);
int CountGoneExceptJack(const SkatDealState& state, bool goneTable, int suit);
void RecordToNaturalOrder(SkatDealState& state, bool first);
int PickSmallestOfFour(std::uint8_t* numbers);
int SuitEnd(const SkatDealState& state, int suit, int start);
int SecondSuitEnd(const SkatDealState& state, int suit);
int RecordSuitEnd(const SkatSeatRecord& record, int suit);
int RecordSuitEndNoJack(const SkatSeatRecord& record, int suit);
int MarkCardGone(SkatDealState& state);
void RemoveWorkCard(SkatDealState& state);
void MoveWorkCardToSkat(SkatDealState& state);
void NoteVoidAfterCard(SkatDealState& state);

// --- hand analysis of workRecord ---
int CountTrickPoints(SkatDealState& state);
void SortWorkRecord(SkatDealState& state);
void CountSuitsAcesTens(SkatDealState& state);
void CountJacks(SkatDealState& state);
// The skat leaves the declarer's hand (put away, or a Hand game played without it):
// workRecord's skat places are emptied and its suit counts and its Jack, Ace and Ten masks and
// counts describe the ten hand cards alone. naturalOrder: the places hold the Null order.
void DropWorkRecordSkat(SkatDealState& state, bool naturalOrder);
void ChooseTrumpSuit(SkatDealState& state);
void MarkTrumpAceTen(SkatDealState& state);
void RecordToSkatOrder(SkatDealState& state);
void WorkRecordToNatural(SkatDealState& state);
// Sets gameType from workRecord's contract byte.
void GameTypeFromContract(SkatDealState& state);
