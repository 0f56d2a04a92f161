// The pairings of a series: how many groups a league of n players has and over how many game
// days, which player counts a series can be arranged for, and the rows of a tournament round
// and of a single table.
#pragma once

#include <cstdint>

#include "platform/Handles.h"

struct PairingRow;

// The groups of three of n players as a 16-bit count in *pairings; answers the game days of
// n / 3 tables each (the last day holds the groups left over, when they fill no whole day), 0
// below three players.
int CountRoundRobinDays(int players, std::int16_t* pairings);
// The groups of four of n players.
int CountFourSeatPairings(int players);
// Game days of a four-seat league: *pairings its groups; 0 days for three players or fewer.
int CountFourSeatRoundRobinDays(int players, std::int16_t* pairings);

// A league of three seats takes 3-50 players, of four seats 4-31 (more groups of four than a
// 16-bit count holds); a tournament 3-1536 players at three seats, at four seats 4-2048 in
// whole tables (a player left over by the first draw would have paid to sit it out).
bool IsLeagueSizeAllowed(int players, int seats);
bool IsTournamentSizeAllowed(int players, int seats);
// The players of a tournament of days game days: seats x 2^(days - 1), so that every round
// halves the field down to the final's one table.
int TournamentPlayers(int days, int seats);

// Forgets a row's day, flags, places and result; its players are left to the caller.
void ClearPairingRow(PairingRow& row);
// Draws an unused entry of the pool's first count entries and marks it used (-1); -1 when none
// is left.
int DrawFromPool(std::int16_t* entries, int count);

#include <vector>

class TournamentDirector;

// A pairing list holding rows; null on a failed allocation.
Handle NewPairingList(const std::vector<PairingRow>& rows);
// Makes list the director's pairing list, disposing the former one and its results.
void InstallPairingList(TournamentDirector& director, Handle list);

