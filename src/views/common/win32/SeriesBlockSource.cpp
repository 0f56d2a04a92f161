/*
 * Hands out the series data blocks through replaceable functions and reads them with bounds
 * checks. A caller fetches a block, asks for its row count, reads rows below that count and ends
 * with DisposeBlock. The player list readers build on BlockRows, which in turn reads its count
 * through BlockWord, so a null or short block ends up as zero rows.
 */
#include "views/common/win32/SeriesBlockSource.h"

#include <algorithm>
#include <cstddef>

#include "tournament/DirectorRows.h"

namespace {

// The player list is the director's participant list: the count of its rows at +2.
constexpr int kPlayerCountOffset = 2;
constexpr int kPlayerHeader = kParticipantHead;
constexpr int kPlayerRow = kParticipantRowSize;
constexpr int kPlayerNameOffset = offsetof(ParticipantRow, name);
constexpr int kRowNameBytes = sizeof ParticipantRow::name;
constexpr int kPlayerStyleOffset = offsetof(ParticipantRow, style);

// Built on first use, so a source can be set even during static initialization.
SeriesBlockSource& Source() {
    static SeriesBlockSource source;
    return source;
}

} // namespace

void SetSeriesBlockSource(SeriesBlockSource source) {
    Source() = std::move(source);
}

Handle FetchSeriesGameDayTable(int day) {
    return Source().gameDayTable ? Source().gameDayTable(day) : nullptr;
}

Handle FetchSeriesResultList() {
    return Source().resultList ? Source().resultList() : nullptr;
}

Handle FetchSeriesPlayerList() {
    return Source().playerList ? Source().playerList() : nullptr;
}

Handle FetchSeriesPairingTable(int rows) {
    return Source().pairingTable ? Source().pairingTable(rows) : nullptr;
}

int BlockWord(Handle block, int offset) {
    if (!block || GetHandleSize(block) < offset + 2)
        return 0;
    // Copied bytewise because the offset need not be aligned for a 16-bit read.
    std::int16_t word;
    std::memcpy(&word, static_cast<const std::uint8_t*>(block) + offset, sizeof word);
    return word;
}

int BlockRows(Handle block, int countOffset, int headerSize, int rowSize) {
    if (!block || GetHandleSize(block) < headerSize)
        return 0;
    // With a 4-byte header and 36-byte rows, a 100-byte block has room for 96 / 36 = 2 rows; a
    // count of 5 becomes 2 and a negative one 0.
    const int room = (GetHandleSize(block) - headerSize) / rowSize;
    return std::clamp(BlockWord(block, countOffset), 0, room);
}

std::string BlockName(const char* field, int size) {
    const void* end = std::memchr(field, '\0', static_cast<std::size_t>(size));
    return std::string(field, end ? static_cast<const char*>(end) - field : size);
}

int PlayerListRows(Handle list) {
    return BlockRows(list, kPlayerCountOffset, kPlayerHeader, kPlayerRow);
}

std::string PlayerListName(Handle list, int player) {
    // A null list has zero rows, so this check also covers it before the pointer is used.
    if (player < 0 || player >= PlayerListRows(list))
        return {};
    const auto* row =
        static_cast<const char*>(list) + kPlayerHeader + player * kPlayerRow + kPlayerNameOffset;
    return BlockName(row, kRowNameBytes);
}

int PlayerListStyle(Handle list, int player) {
    if (player < 0 || player >= PlayerListRows(list))
        return -1;
    // Read as an unsigned byte, so no stored style can be mistaken for the -1 above.
    return static_cast<const std::uint8_t*>(
        list)[kPlayerHeader + player * kPlayerRow + kPlayerStyleOffset];
}

void DisposeBlock(Handle* block) {
    if (*block)
        DisposeHandle(*block);
    *block = nullptr;
}
