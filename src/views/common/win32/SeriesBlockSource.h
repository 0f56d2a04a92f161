// Where the series windows (pairings, league table, tournament) get the director's blocks, and
// how they read them without trusting them: a block may be missing, shorter than its header or
// than its row count says, and a name may lack its NUL.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include "platform/Handles.h"

// Each answers a new handle that the asking pane owns, or null for none. Unset: null.
struct SeriesBlockSource {
    std::function<Handle(int day)> gameDayTable;
    std::function<Handle()> resultList;
    std::function<Handle()> playerList;
    std::function<Handle(int rows)> pairingTable; // rows: the least room the table should have
};
void SetSeriesBlockSource(SeriesBlockSource source);

Handle FetchSeriesGameDayTable(int day);
Handle FetchSeriesResultList();
Handle FetchSeriesPlayerList();
Handle FetchSeriesPairingTable(int rows);

// The 16-bit value at offset; 0 when the block does not reach that far.
int BlockWord(Handle block, int offset);
// The rows a block holds: its count (the word at countOffset), but never more than fit
// between the header and the block's end.
int BlockRows(Handle block, int countOffset, int headerSize, int rowSize);

// Row i of a block, copied out whole (rows are unaligned); the caller has checked BlockRows.
template <typename Row> Row BlockRow(Handle block, int headerSize, int i) {
    Row row;
    std::memcpy(&row, static_cast<const std::uint8_t*>(block) + headerSize + i * sizeof(Row),
                sizeof row);
    return row;
}

// A name field of the blocks, cut at its NUL or at the field's end.
std::string BlockName(const char* field, int size);

// The director's player list: the count at +2, rows of 36 bytes from +4 with the name at +2
// (29 bytes) and the player's style code at +35.
int PlayerListRows(Handle list);
std::string PlayerListName(Handle list, int player); // empty for a player it lacks
int PlayerListStyle(Handle list, int player);        // -1 for a player it lacks

void DisposeBlock(Handle* block); // disposes and clears
