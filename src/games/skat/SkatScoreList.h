// The Skat score list: one movable block, a 40-byte header with the seats' totals, counts and
// tournament totals, then one 22-byte record per booked game. The block always has room for
// one record more than it counts. It is saved as it lies, so every offset is a file format.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/Handles.h"

class ByteOrderCursor;
struct SettingsBody;

inline constexpr int kSkatScoreHeaderSize = 40;
inline constexpr int kSkatScoreRecordSize = 22;

struct SkatScoreHeader {
    std::int32_t count;
    std::int32_t total[3];           // the sum of each seat's booked values
    std::int16_t won[3];             // games won as declarer
    std::int16_t lost[3];            // games lost as declarer
    std::int32_t tournamentTotal[3]; // values and tournament points
};
static_assert(sizeof(SkatScoreHeader) == kSkatScoreHeaderSize);
static_assert(offsetof(SkatScoreHeader, won) == 16);
static_assert(offsetof(SkatScoreHeader, lost) == 22);
static_assert(offsetof(SkatScoreHeader, tournamentTotal) == 28);

// Record flags: Contra by seat 0, 1, 2; Re; a game of a doubling series.
inline constexpr std::int16_t kScoreFlagContraSeat0 = 1;
inline constexpr std::int16_t kScoreFlagRe = 8;
inline constexpr std::int16_t kScoreFlagDoubling = 0x10;

struct SkatScoreRecord {
    std::int16_t declarationWord; // 0x2000 for a passed game
    std::uint8_t strategyCode[3]; // at booking time
    std::uint8_t level[3];        // the play styles at booking time
    std::int16_t seatValue[3];    // 0 for a seat not booked
    std::int16_t won;             // 1 when the booked value is positive
    std::int16_t declarer;
    std::int16_t dealer;
    std::int16_t flags;
};
static_assert(sizeof(SkatScoreRecord) == kSkatScoreRecordSize);
static_assert(offsetof(SkatScoreRecord, strategyCode) == 2);
static_assert(offsetof(SkatScoreRecord, level) == 5);
static_assert(offsetof(SkatScoreRecord, seatValue) == 8);
static_assert(offsetof(SkatScoreRecord, won) == 14);
static_assert(offsetof(SkatScoreRecord, flags) == 20);

// The block size of a list of count records (with the spare record).
constexpr std::int32_t SkatScoreListSize(std::int32_t count) {
    return kSkatScoreHeaderSize + kSkatScoreRecordSize * (count + 1);
}

// A block whose size agrees with its count (and the count is not negative).
bool IsSkatScoreListSound(Handle list);
SkatScoreHeader* SkatScoreHead(Handle list);
SkatScoreRecord* SkatScoreRecordAt(Handle list, int index);
// The last record, or null for a missing or empty list.
SkatScoreRecord* LastSkatScoreRecord(Handle list);
// A copy of a record (the list is not changed).
SkatScoreRecord CopySkatScoreRecord(const SkatScoreRecord& record);
// A record as the table of seat `own` lists it: every seat counted from that seat (own
// becomes 0, the seat after it 1, the seat before it 2); a declarer or dealer that is no seat
// stays as it is.
SkatScoreRecord SkatScoreRecordFromSeat(const SkatScoreRecord& record, int own);
// The header as the table of seat `own` lists it: each seat's totals and counts counted from
// that seat, as the records are.
SkatScoreHeader SkatScoreHeaderFromSeat(const SkatScoreHeader& header, int own);
// Turns a whole list in place to the table of seat `own`: its header and every record it
// counts. A block that holds only a header (a tallied pairing) turns its totals only.
void TurnSkatScoreListToSeat(Handle list, int own);
// The value a line books as a table shows it: its first seat's value that is not 0; a loss
// in a balance-limit series at a single table (table mode 1) shows as its amount.
int SkatLineValue(const SkatScoreRecord& line, const SettingsBody* settings);

// Tournament points (Seeger-Fabian): a won game +50 to the declarer; a lost one -50 to the
// declarer and +40 to each of the two others. Won and lost counts move with them.
void BookTournamentPoints(SkatScoreHeader& header, int seat, bool won);

// The walks over the header and one record as a saved game carries them (the record's six
// code and style bytes are not turned).
void TransferSkatScoreHeader(SkatScoreHeader& header, ByteOrderCursor& io);
void TransferSkatScoreRecord(SkatScoreRecord& record, ByteOrderCursor& io);
// Walks the header and the first records of the list's own block (the spare one included when
// records is count + 1; none for a header alone).
void TransferSkatScoreList(Handle list, int records, ByteOrderCursor& io);
// Turns or lists the image of a whole list with the given number of records (count + 1).
void TransferSkatScoreListLayout(ByteOrderCursor& io, int records);
// Whether a list image of length bytes agrees with the count it starts with.
bool IsSkatScoreListLength(std::int32_t count, std::int32_t length);
// Writes the whole list (header, records and the spare record) into an image of its block
// size, every 16-bit and 32-bit value in the given order.
void WriteSkatScoreList(Handle list, std::uint8_t* image, bool bigEndian);
// A new list from an image of length bytes in the given order, or null (nothing made) when
// the image's length disagrees with its count or no memory can be had.
Handle ReadSkatScoreList(const std::uint8_t* image, std::int32_t length, bool bigEndian);
