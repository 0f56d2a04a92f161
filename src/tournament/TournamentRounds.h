// The rounds of a tournament: after an open round of drawn tables, the table winners go
// through, the second places and the best third places play a qualification round, and its
// winners join them for the next open round of half the field.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Handles.h"

class TournamentDirector;

// A candidate of the qualification round: a player and the total it scored at its table.
struct ScorePoolEntry {
    std::int16_t player; // -1 once drawn
    std::int32_t score;
};

// Draws an undrawn player among the pool's first count entries (from a random start, walking
// on with wrap-around) and marks it drawn; -1 when none is left.
int DrawFromScorePool(ScorePoolEntry* pool, int count);

// Whether the player joined the series by name: a person, not a computer participant. The
// seats of the others are missing (the computer plays them and they are told nothing).
bool IsNamedParticipant(const TournamentDirector& director, int player);

// The places of a pairing's seats by which the series ranks (tournament places with
// tournament points on, else plain places), and its result's totals of the same kind.
int RankingPlace(const TournamentDirector& director, int list, int row, int seat);
// The player who won the pairing's table (place 2), -1 when none did.
int TableWinner(const TournamentDirector& director, int list, int row);

// The totals a pairing's result holds, per seat (a Skat score list or its header alone, a
// four-seat game list or its header alone); false, all 0, when it has none or its size
// disagrees with its count. Four seats have no tournament totals: their plain ones again.
bool PairingResultTotals(const TournamentDirector& director, int list, int row,
                         std::int32_t plain[4], std::int32_t tournament[4]);

// Who goes on from a round of tables of four (a four-seat tournament plays no qualification
// round): every table's winner in table order, then the second places, the best total first,
// as many as fill whole tables of four. The second places beyond them are out: with an odd
// number of tables the two weakest.
std::vector<std::int16_t> FourSeatQualifiers(const TournamentDirector& director);
// The next open round of a four-seat tournament, drawn from those who go on.
void MakeFourSeatPlayoffRound(TournamentDirector& director);
