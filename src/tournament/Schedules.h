// The stored league schedules: every group of three (or four) players once, spread over game
// days on which nobody plays twice, as the pairing library keeps them. Reading one is a choice,
// never a need: without a usable schedule the director generates its own.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/Handles.h"

// A stored schedule's bytes for n players at `seats` seats and their count in *size, or null
// when there is none. The bytes stay valid while the caller reads them.
using ScheduleFetch = std::function<const std::uint8_t*(int seats, int n, std::int32_t* size)>;

// Copies the stored schedule of n players at `seats` seats (3 or 4) into `pairings`, a pairing
// list of `pairingCount` rows: each row's day and players (-1 in the fourth place of a
// three-seat row); the rest of each row is left as it is. False, with the list untouched, when
// there is no schedule or a wrong one: too short, a player outside 0..n-1 or twice at a table,
// a group twice, or a day beyond the league's last.
bool LoadScheduleResource(Handle pairings, int seats, int n, int pairingCount,
                          const ScheduleFetch& fetch);

// The Windows program's fetch from the pairing library (pairings.dll); Windows builds only.
ScheduleFetch LibraryScheduleFetch();
