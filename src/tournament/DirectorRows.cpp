/*
 * Reads and writes the counts and packed rows of the director's lists inside their raw handles. A
 * row's place is the head size plus the row number times the row size, and each access copies
 * bytes with memcpy because rows may lie unaligned. Changing a row therefore means getting a copy,
 * editing it and putting it back. Row numbers are not checked against the count, so callers must
 * keep them in range.
 */
#include "tournament/DirectorRows.h"

#include <cstring>

namespace {

constexpr int kCountBytes = 2;

// The participant list has two counts before its rows, so its row 2 starts at 4 + 2 * 36 = 76,
// while pairing row 2 starts at 2 + 2 * 25 = 52.
int HeadSize(int list) { return list == kParticipantList ? kParticipantHead : kCountBytes; }

int RowSize(int list) {
    switch (list) {
    case kParticipantList:
        return kParticipantRowSize;
    case kStandingsList:
        return kStandingsRowSize;
    case kQualifiedList:
        return 2;
    // Any list kind not named above is sized as pairings.
    default:
        return kPairingRowSize;
    }
}

std::int16_t Read16(Handle list, int offset) {
    std::int16_t value = 0;
    std::memcpy(&value, static_cast<std::uint8_t*>(list) + offset, sizeof value);
    return value;
}

void Write16(Handle list, int offset, int value) {
    // Counts are stored in 16 bits, so a value above 32767 does not survive.
    const auto narrow = static_cast<std::int16_t>(value);
    std::memcpy(static_cast<std::uint8_t*>(list) + offset, &narrow, sizeof narrow);
}

template <class Row> Row Get(Handle list, int head, int row) {
    Row value{};
    std::memcpy(&value, static_cast<std::uint8_t*>(list) + head + row * sizeof(Row), sizeof(Row));
    return value;
}

template <class Row> void Put(Handle list, int head, int row, const Row& value) {
    std::memcpy(static_cast<std::uint8_t*>(list) + head + row * sizeof(Row), &value, sizeof(Row));
}

} // namespace

int ListCount(Handle list) { return list ? Read16(list, 0) : 0; }
// Unlike ListCount, this needs a list that is not null.
void SetListCount(Handle list, int count) { Write16(list, 0, count); }

Handle NewDirectorList(int list, int rows) {
    Handle handle = NewHandle(HeadSize(list) + rows * RowSize(list));
    if (!handle)
        return nullptr;
    // All rows start out as named here; a caller that adds computer players sets the two counts
    // apart afterwards. Only the counts are filled in, not the rows.
    if (list == kParticipantList)
        SetParticipantCounts(handle, rows, rows);
    else
        SetListCount(handle, rows);
    return handle;
}

PairingRow GetPairing(Handle list, int row) { return Get<PairingRow>(list, kCountBytes, row); }
void PutPairing(Handle list, int row, const PairingRow& value) {
    Put(list, kCountBytes, row, value);
}
ParticipantRow GetParticipant(Handle list, int row) {
    return Get<ParticipantRow>(list, kParticipantHead, row);
}
void PutParticipant(Handle list, int row, const ParticipantRow& value) {
    Put(list, kParticipantHead, row, value);
}
StandingsRow GetStanding(Handle list, int row) {
    return Get<StandingsRow>(list, kCountBytes, row);
}
void PutStanding(Handle list, int row, const StandingsRow& value) {
    Put(list, kCountBytes, row, value);
}

// Shares offset 0 with ListCount, which on a participant list therefore gives the named players
// and not the total.
int NamedParticipants(Handle list) { return list ? Read16(list, 0) : 0; }
int TotalParticipants(Handle list) { return list ? Read16(list, kCountBytes) : 0; }
void SetParticipantCounts(Handle list, int named, int total) {
    Write16(list, 0, named);
    Write16(list, kCountBytes, total);
}
