// The playing styles of a series' computer participants (PlayerProfileCode values): drawn
// from a weighted table whose rows the series' style mask allows, or, when asked for, a fixed
// rotation by player number.
#pragma once

#include <cstdint>

// Set while the Open command runs with Shift held: the opened series seats fixed styles.
inline std::uint8_t gOpenShiftHeld = 0;

// Three-seat tables (Skat).
int DrawThreeSeatStyle(std::int32_t mask);
int FixedThreeSeatStyle(int player, std::int32_t mask);
// Whether the mask allows any row of the three-seat table.
bool AllowsThreeSeatStyle(std::int32_t mask);

// Four-seat tables: kind 1 Doppelkopf, 2 Schafkopf.
int DrawFourSeatStyle(std::int32_t mask);
int FixedFourSeatStyle(int gameKind, int player);
bool AllowsFourSeatStyle(std::int32_t mask);
