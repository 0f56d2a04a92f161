/*
 * Keeps the Skat score list as one block that is read and written through casts, and checks, turns
 * and saves it. The length check is the gate: turning the records, writing and reading all go
 * through it before they walk any record. Turning to a seat works on copies of the header and
 * records, which are then stored back in place. Saving and loading share the same field walks, and
 * the cursor's mode decides the direction, so both follow one layout.
 */
#include "games/skat/SkatScoreList.h"

#include <cstring>

#include "platform/ByteOrderCursor.h"
#include "records/SettingsLayout.h"

bool IsSkatScoreListLength(std::int32_t count, std::int32_t length) {
    // The division bounds count by the length first, so the size formula cannot overflow on a wild
    // count from an image. For length 84, (84 - 40) / 22 = 2 admits count 1, and 40 + 22 * 2 = 84
    // agrees.
    return count >= 0 && count < (length - kSkatScoreHeaderSize) / kSkatScoreRecordSize &&
           length == SkatScoreListSize(count);
}

bool IsSkatScoreListSound(Handle list) {
    if (!list)
        return false;
    const std::int32_t size = GetHandleSize(list);
    return size >= kSkatScoreHeaderSize && IsSkatScoreListLength(SkatScoreHead(list)->count, size);
}

SkatScoreHeader* SkatScoreHead(Handle list) {
    return static_cast<SkatScoreHeader*>(list);
}

// The index is not checked: 0 to count - 1 are booked records, and count itself is the spare one.
SkatScoreRecord* SkatScoreRecordAt(Handle list, int index) {
    auto* bytes = static_cast<std::uint8_t*>(list);
    return reinterpret_cast<SkatScoreRecord*>(bytes + kSkatScoreHeaderSize +
                                              kSkatScoreRecordSize * index);
}

SkatScoreRecord* LastSkatScoreRecord(Handle list) {
    if (!list || SkatScoreHead(list)->count <= 0)
        return nullptr;
    return SkatScoreRecordAt(list, SkatScoreHead(list)->count - 1);
}

SkatScoreRecord CopySkatScoreRecord(const SkatScoreRecord& record) {
    return record;
}

SkatScoreRecord SkatScoreRecordFromSeat(const SkatScoreRecord& record, int own) {
    if (own < 0 || own > 2)
        return record;
    SkatScoreRecord seen = record;
    auto fromSeat = [own](std::int16_t seat) {
        // With own 1, seat 1 becomes 0, seat 2 becomes 1 and seat 0 becomes (0 + 3 - 1) % 3 = 2.
        return seat >= 0 && seat < 3 ? static_cast<std::int16_t>((seat + 3 - own) % 3) : seat;
    };
    seen.declarer = fromSeat(record.declarer);
    seen.dealer = fromSeat(record.dealer);
    for (int view = 0; view < 3; ++view) {
        // The inverse of the step above: here the view is known and the seat is sought, so with
        // own 1, view 2 reads seat 0.
        const int seat = (view + own) % 3;
        seen.strategyCode[view] = record.strategyCode[seat];
        seen.level[view] = record.level[seat];
        seen.seatValue[view] = record.seatValue[seat];
    }
    return seen;
}

SkatScoreHeader SkatScoreHeaderFromSeat(const SkatScoreHeader& header, int own) {
    if (own < 0 || own > 2)
        return header;
    SkatScoreHeader seen = header;
    for (int view = 0; view < 3; ++view) {
        const int seat = (view + own) % 3;
        seen.total[view] = header.total[seat];
        seen.won[view] = header.won[seat];
        seen.lost[view] = header.lost[seat];
        seen.tournamentTotal[view] = header.tournamentTotal[seat];
    }
    return seen;
}

// Each call turns from the present order, so a second call with own 1 ends where a single call
// with own 2 would.
void TurnSkatScoreListToSeat(Handle list, int own) {
    if (!list || GetHandleSize(list) < kSkatScoreHeaderSize)
        return;
    SkatScoreHeader* head = SkatScoreHead(list);
    *head = SkatScoreHeaderFromSeat(*head, own);
    // Tested only after the header is turned, because a bare 40-byte header fails this test;
    // turning leaves count alone, so the order does not affect the result.
    if (!IsSkatScoreListSound(list))
        return;
    for (int i = 0; i < head->count; ++i) {
        SkatScoreRecord* record = SkatScoreRecordAt(list, i);
        *record = SkatScoreRecordFromSeat(*record, own);
    }
}

int SkatLineValue(const SkatScoreRecord& line, const SettingsBody* settings) {
    int value = 0;
    for (std::int16_t seatValue : line.seatValue)
        if (seatValue != 0) {
            value = seatValue;
            break;
        }
    constexpr std::int32_t kLineBalanceLimitEnd = 2;
    // Without settings a loss keeps its minus sign.
    if (value < 0 && settings && settings->seriesEnd == kLineBalanceLimitEnd &&
        settings->tableMode == 1)
        value = -value;
    return value;
}

// Changes neither count nor total; a seat outside 0 to 2 books nothing.
void BookTournamentPoints(SkatScoreHeader& header, int seat, bool won) {
    if (seat < 0 || seat > 2)
        return;
    if (won) {
        header.won[seat] += 1;
        header.tournamentTotal[seat] += 50;
        return;
    }
    header.lost[seat] += 1;
    header.tournamentTotal[seat] -= 50;
    for (int other = 0; other < 3; ++other)
        if (other != seat)
            header.tournamentTotal[other] += 40;
}

void TransferSkatScoreHeader(SkatScoreHeader& header, ByteOrderCursor& io) {
    io.Field(header.count);
    io.Field(header.total);
    io.Field(header.won);
    io.Field(header.lost);
    io.Field(header.tournamentTotal);
}

// The order of the calls is the saved layout: 2 + 3 + 3 + 6 + 8 = 22 bytes.
void TransferSkatScoreRecord(SkatScoreRecord& record, ByteOrderCursor& io) {
    io.Field(record.declarationWord);
    io.Bytes(record.strategyCode, 3);
    io.Bytes(record.level, 3);
    io.Field(record.seatValue);
    for (std::int16_t* field : {&record.won, &record.declarer, &record.dealer, &record.flags})
        io.Field(*field);
}

// Fields pass through throwaway locals, so no list block is needed, and the number of records
// comes from the caller, not from the header.
void TransferSkatScoreListLayout(ByteOrderCursor& io, int records) {
    SkatScoreHeader header{};
    TransferSkatScoreHeader(header, io);
    for (int i = 0; i < records && !io.Failed(); ++i) {
        SkatScoreRecord record{};
        TransferSkatScoreRecord(record, io);
    }
}

void TransferSkatScoreList(Handle list, int records, ByteOrderCursor& io) {
    TransferSkatScoreHeader(*SkatScoreHead(list), io);
    for (int i = 0; i < records && !io.Failed(); ++i)
        TransferSkatScoreRecord(*SkatScoreRecordAt(list, i), io);
}

// The image must have room for the whole block; an unsound list leaves it untouched.
void WriteSkatScoreList(Handle list, std::uint8_t* image, bool bigEndian) {
    if (!IsSkatScoreListSound(list))
        return;
    const std::int32_t size = GetHandleSize(list);
    ByteOrderCursor io(image, size, CursorMode::kWrite, bigEndian);
    TransferSkatScoreList(list, SkatScoreHead(list)->count + 1, io);
}

Handle ReadSkatScoreList(const std::uint8_t* image, std::int32_t length, bool bigEndian) {
    if (!image || length < kSkatScoreHeaderSize)
        return nullptr;
    SkatScoreHeader header{};
    // The header is read once on its own so that its count is checked against length before
    // anything is allocated.
    ByteOrderCursor peek(const_cast<std::uint8_t*>(image), kSkatScoreHeaderSize, CursorMode::kRead,
                         bigEndian);
    TransferSkatScoreHeader(header, peek);
    if (!IsSkatScoreListLength(header.count, length))
        return nullptr;
    Handle list = NewHandle(length);
    if (!list)
        return nullptr;
    ByteOrderCursor io(const_cast<std::uint8_t*>(image), length, CursorMode::kRead, bigEndian);
    // Starts again at the header, this time into the new block; the agreed length means count + 1
    // records fill it exactly. The caller owns the returned handle.
    TransferSkatScoreList(list, header.count + 1, io);
    return list;
}
