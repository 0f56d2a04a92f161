/*
 * Owns the handles of the five lists and checks the raw bytes of one. DirectorListRows comes
 * first: it accepts a count only when the length fits it exactly, in either byte order. The layout
 * walk and the row checks take that row count and do no length test of their own. The row checks
 * read 16-bit numbers in this machine's order, so bytes of the other order must be turned before
 * AreListRowsSound sees them.
 */
#include "records/DirectorLists.h"

#include <cstring>
#include <utility>

DirectorLists::~DirectorLists() {
    Clear();
}

void DirectorLists::Clear() {
    for (Handle& list : lists_) {
        DisposeHandle(list);
        // Nulled so that a second Clear, such as the destructor's, does not dispose the same list
        // twice.
        list = nullptr;
    }
    for (std::vector<Handle>& results : results_) {
        for (Handle result : results)
            DisposeHandle(result);
        results.clear();
    }
}

void DirectorLists::Exchange(DirectorLists& other) noexcept {
    for (int list = 0; list < kDirectorListCount; ++list)
        std::swap(lists_[list], other.lists_[list]);
    for (int kind = 0; kind < 2; ++kind)
        results_[kind].swap(other.results_[kind]);
}

namespace {

int Count16(const std::uint8_t* bytes, bool big) {
    // Bytes FF FF give 65535, which the cast turns into -1; DirectorListRows refuses such a count.
    const int value = big ? (bytes[0] << 8 | bytes[1]) : (bytes[1] << 8 | bytes[0]);
    return static_cast<std::int16_t>(value);
}

} // namespace

int DirectorListRows(int list, const std::uint8_t* bytes, std::int32_t length, bool big) {
    const int head = list == kParticipantList ? 4 : 2;
    if (length < head)
        return -1;
    // The last count before the rows: at offset 2 in the participant list, at 0 in the others.
    const int rows = Count16(bytes + head - 2, big);
    const int row = IsPairingList(list)        ? kPairingRowSize
                    : list == kParticipantList ? kParticipantRowSize
                    : list == kStandingsList   ? kStandingsRowSize
                                               : 2;
    // Three pairing rows need exactly 2 + 25 x 3 = 77 bytes; a shorter or longer list is refused.
    if (rows < 0 || head + std::int64_t{row} * rows != length)
        return -1;
    return rows;
}

// Here value and wide only supply field widths of 2 and 4 bytes. The steps of a row must add up to
// its row size, or every later row is walked out of place: 5 x 2 + 15 = 25 for a pairing.
void TransferDirectorListLayout(int list, int rows, ByteOrderCursor& io) {
    std::int16_t value = 0;
    std::int32_t wide = 0;
    io.Field(value);
    if (IsPairingList(list)) {
        for (int row = 0; row < rows; ++row) {
            for (int i = 0; i < 5; ++i)
                io.Field(value);
            io.Opaque(kPairingRowSize - 10);
        }
    } else if (list == kParticipantList) {
        io.Field(value);
        for (int row = 0; row < rows; ++row) {
            io.Field(value);
            io.Opaque(29);
            io.Field(wide);
            io.Opaque(1);
        }
    } else if (list == kStandingsList) {
        for (int row = 0; row < rows; ++row) {
            io.Opaque(2);
            for (int i = 0; i < 3; ++i)
                io.Field(value);
            io.Field(wide);
            io.Field(wide);
        }
    } else {
        for (int row = 0; row < rows; ++row)
            io.Field(value);
    }
}

namespace {

constexpr int kLargestPlace = 3;
constexpr int kLargestStyle = 32;
constexpr int kNameRoom = 29;

// Copied, not cast: 25-byte rows put 16-bit fields at odd offsets.
int Native16(const std::uint8_t* at) {
    std::int16_t value = 0;
    std::memcpy(&value, at, 2);
    return value;
}

bool IsPlayer(int player, const SeriesLimits& limits, bool noneAllowed) {
    return (player >= 0 || (noneAllowed && player == -1)) && player < limits.players;
}

bool ArePairingRowsSound(const std::uint8_t* bytes, int rows, const SeriesLimits& limits) {
    for (int row = 0; row < rows; ++row) {
        const std::uint8_t* at = bytes + 2 + row * kPairingRowSize;
        const int day = Native16(at);
        if (day < 0 || day > limits.days)
            return false;
        // With three seats, only seat index 3 may hold -1.
        for (int seat = 0; seat < 4; ++seat)
            if (!IsPlayer(Native16(at + 2 + 2 * seat), limits, seat >= limits.seats))
                return false;
        for (int place = 13; place < kPairingRowResult; ++place)
            if (at[place] > kLargestPlace)
                return false;
    }
    return true;
}

bool AreParticipantRowsSound(const std::uint8_t* bytes, int rows, const SeriesLimits& limits) {
    const int named = Native16(bytes);
    if (named < 0 || named > rows || rows > limits.players)
        return false;
    for (int row = 0; row < rows; ++row) {
        const std::uint8_t* at = bytes + 4 + row * kParticipantRowSize;
        // The NUL must lie in the 29 bytes from offset 2, so reading the name stops inside its
        // row.
        if (!IsPlayer(Native16(at), limits, false) || !std::memchr(at + 2, 0, kNameRoom) ||
            at[kParticipantRowSize - 1] > kLargestStyle)
            return false;
    }
    return true;
}

bool AreStandingsRowsSound(const std::uint8_t* bytes, int rows, const SeriesLimits& limits) {
    for (int row = 0; row < rows; ++row) {
        const std::uint8_t* at = bytes + 2 + row * kStandingsRowSize;
        // The first byte runs from 1 to rows; the player is an unsigned byte here, so never -1.
        if (at[0] < 1 || at[0] > rows || !IsPlayer(at[1], limits, false))
            return false;
    }
    return true;
}

} // namespace

bool AreListRowsSound(int list, const std::uint8_t* bytes, int rows, const SeriesLimits& limits) {
    if (IsPairingList(list))
        return ArePairingRowsSound(bytes, rows, limits);
    if (list == kParticipantList)
        return AreParticipantRowsSound(bytes, rows, limits);
    if (list == kStandingsList)
        return AreStandingsRowsSound(bytes, rows, limits);
    for (int row = 0; row < rows; ++row)
        if (!IsPlayer(Native16(bytes + 2 + 2 * row), limits, true))
            return false;
    return true;
}
