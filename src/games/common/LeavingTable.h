// The pub story's rule for leaving a table: in the Card Sharks' and the Long Odds' rooms a
// player who leaves what he sat down to play goes to the cemetery. A series that may be left
// between games (the Skat table's series of a number of games, the four-seat tables' open
// series) may be left between two games; another series only when it is over (or finished,
// or its list closed). Elsewhere leaving costs nothing.
#pragma once

#include "games/common/TablePhase.h"

// Whether leaving the table in `room` at phase `left` sends the player to the cemetery;
// `leftBetweenGames` for a series that may be left between games (a number of games at the
// Skat table, an open series at the four-seat tables), `seriesOver` when the series (or the
// league or tournament it belongs to) is decided.
bool LeavingCostsCemetery(int room, bool leftBetweenGames, TablePhase left, bool seriesOver);

// Whether leaving the table in `room` gives up a series played for a pot before it is decided:
// its ante, paid at the door, is lost (a series paid by the point loses nothing of it, and a
// series whose list is closed is over).
bool LeavingForfeitsAnte(int room, bool openSeries, TablePhase left, bool seriesOver);
