// The pub story's rule for leaving a table: in the Card Sharks' and the Long Odds' rooms a
// player who leaves what he sat down to play goes to the cemetery. A series of a number of
// games may be left between two games; another series only when it is over (or finished, or
// its list closed). Elsewhere leaving costs nothing.
#pragma once

#include "games/common/TablePhase.h"

// Whether leaving the table in `room` at phase `left` sends the player to the cemetery;
// `gameCountSeries` for a series of a number of games, `seriesOver` when the series (or the
// league or tournament it belongs to) is decided.
bool LeavingCostsCemetery(int room, bool gameCountSeries, TablePhase left, bool seriesOver);
