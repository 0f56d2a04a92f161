// The rows of the director's lists as they lie in their handles (and so in saved games): the
// pairings, the participants and the league standings. Every list begins with a 16-bit count
// (the participant list with two: the players who joined by name, then all); rows follow
// unaligned, so they are copied in and out whole.
#pragma once

#include <cstdint>

#include "platform/Handles.h"
#include "records/DirectorLists.h"

#pragma pack(push, 1)
struct PairingRow {
    std::int16_t day;               //  0 from 1; 0 not yet given a day
    std::int16_t players[4];        //  2 the fourth -1 at a three-seat table
    std::uint8_t flags;             // 10 bit 0 done, bits 1-4 seat 0-3 missing
    std::uint8_t flags2;            // 11 low four bits cleared at creation
    std::uint8_t unused;            // 12
    std::uint8_t plainPlaces[4];    // 13 by the plain totals, 0 lowest
    std::uint8_t tournamentPlaces[4]; // 17 by the tournament totals
    std::uint8_t resultBytes[4];    // 21 the result lives beside the list, by row
};
struct ParticipantRow {
    std::int16_t player;            //  0 equal to the row index
    char name[29];                  //  2 NUL-terminated, at most 27 characters
    std::int32_t clubId;            // 31 0 for a local join
    std::uint8_t style;             // 35 PlayerProfileCode; 25 for a joined human
};
struct StandingsRow {
    std::uint8_t place;             //  0 from 1
    std::uint8_t player;            //  1
    std::int16_t tables;            //  2 tables counted
    std::int16_t plainPlaceSum;     //  4
    std::int16_t tournamentPlaceSum; // 6
    std::int32_t plainTotalSum;     //  8
    std::int32_t tournamentTotalSum; // 12
};
#pragma pack(pop)
static_assert(sizeof(PairingRow) == kPairingRowSize);
static_assert(sizeof(ParticipantRow) == kParticipantRowSize);
static_assert(sizeof(StandingsRow) == kStandingsRowSize);

inline constexpr std::uint8_t kPairingDone = 0x01;
inline constexpr int kMissingShift = 1; // seat s missing: bit 1 + s
inline constexpr std::uint8_t kJoinedHumanStyle = 25; // the style of a human who joined
// The participant list's head: the two counts.
inline constexpr int kParticipantHead = 4;

// The 16-bit count at the head of a list; 0 for none.
int ListCount(Handle list);
void SetListCount(Handle list, int count);

// A new list of rows of the list kind's size, its count set; null on a failed allocation.
Handle NewDirectorList(int list, int rows);

PairingRow GetPairing(Handle list, int row);
void PutPairing(Handle list, int row, const PairingRow& value);
ParticipantRow GetParticipant(Handle list, int row);
void PutParticipant(Handle list, int row, const ParticipantRow& value);
StandingsRow GetStanding(Handle list, int row);
void PutStanding(Handle list, int row, const StandingsRow& value);

// The participant list's two counts.
int NamedParticipants(Handle list);
int TotalParticipants(Handle list);
void SetParticipantCounts(Handle list, int named, int total);
