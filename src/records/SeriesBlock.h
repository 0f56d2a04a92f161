// The series state of the tournament director that a saved game keeps as one block: the game
// kind of the tables, reserved values, the players taking part and the schedule of the series.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/ByteOrderCursor.h"

inline constexpr int kSeriesBlockSize = 132;
// Files of version 112 and older keep only the block's end, from the participant count on.
inline constexpr int kShortSeriesBlockSize = 28;

// How the director runs the series (SeriesBlock::seriesMode).
inline constexpr std::int16_t kNoSeriesMode = 0;    // none runs (a hosted session ended)
inline constexpr std::int16_t kSingleTableMode = 1; // one table with its end rule
inline constexpr std::int16_t kLeagueMode = 2;      // every group of players meets once
inline constexpr std::int16_t kTournamentMode = 8;  // drawn rounds over game days
inline constexpr std::int16_t kHostingMode = 16;    // a hosted session

struct SeriesBlock {
    std::int32_t gameKind;         //   0 a GameKind's number
    std::int16_t reserved[50];     //   4 kept, never read
    std::int32_t participantCount; // 104
    std::int32_t reserved108;      // 108
    std::int16_t started;          // 112
    std::int16_t seriesMode;       // 114 SeriesMode
    std::int16_t currentGameDay;   // 116 from 1
    std::int16_t gameDays;         // 118
    std::int16_t pairingCount;     // 120
    std::int16_t tablesPerDay;     // 122
    std::int16_t gamesPerPairing;  // 124
    std::int16_t finalRounds;      // 126
    std::int32_t playerCount;      // 128
};
static_assert(sizeof(SeriesBlock) == kSeriesBlockSize);
static_assert(offsetof(SeriesBlock, participantCount) == kSeriesBlockSize - kShortSeriesBlockSize);

// The game days of a league of pairings groups at tablesPerDay tables a day: whole days, and
// one more, shorter day for the groups left over.
inline int LeagueDaysOf(int pairings, int tablesPerDay) {
    return tablesPerDay > 0 ? (pairings + tablesPerDay - 1) / tablesPerDay : 0;
}
// Files of earlier versions counted the whole days only and left the groups over without a
// day, never played: such a league, not yet decided, gets its last day (for each of the rows
// of its pairing list, 16-bit days kPairingRowSize bytes apart) and the day count that holds
// it. Answers whether anything changed.
bool GiveLeftOverGroupsADay(SeriesBlock& block, std::uint8_t* firstRow, int rows, int rowSize);

// The block of a director that runs no series yet: a single table, one participant.
SeriesBlock FreshSeriesBlock();
// The one walk over the whole block.
void TransferSeriesBlock(SeriesBlock& block, ByteOrderCursor& io);
// The walk over the short block of old files (participant count to the end).
void TransferShortSeriesBlock(SeriesBlock& block, ByteOrderCursor& io);

// What a series lets its lists hold, taken from its block.
struct SeriesLimits {
    int players;       // player numbers run from 0 to players - 1
    int seats;         // seats at a table: 3 at Skat tables, 4 at the four-seat games
    int days;          // a pairing's day runs from 0 (none yet) to days
    int pairingRows;   // the rows the pairing list must hold; -1 when the series sets none
    int standingsRows; // likewise for the standings
};
inline constexpr int kLargestLeagueOfThree = 50;
inline constexpr int kLargestLeagueOfFour = 31; // more players overflow the 16-bit pairing count
inline constexpr int kLargestTournamentOfThree = 1536;
inline constexpr int kLargestTournamentOfFour = 2048;

// The players a series can be arranged for at tables of seats (3 or 4): a league of 3 to 50
// at three seats, 4 to 31 at four; a tournament of 3 to 1536 at three seats, at four seats 4
// to 2048 in whole tables (its draws seat every player of the field).
bool IsLeagueSize(int players, int seats);
bool IsTournamentSize(int players, int seats);

// The limits of a block as the director makes it; false for a block it never makes: a league
// whose players, pairings, days or tables disagree with each other or lie outside its sizes, a
// tournament outside its sizes, whose field of the round is larger than its players or whose
// day, days or tables are negative. A single table, a hosted series and any other mode have
// the seats of one table.
bool GetSeriesLimits(const SeriesBlock& block, SeriesLimits* limits);
