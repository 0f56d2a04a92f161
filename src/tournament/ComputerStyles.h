// The playing styles of a series' computer participants (PlayerProfileCode values): drawn
// from a weighted table whose rows the series' style mask allows, or, when asked for, a fixed
// rotation by player number.
#pragma once

#include <cstdint>

class Settings;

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

// The style of a computer participant: at a single table the seat's own style from the rules;
// else a draw from the table the mask allows (with a mask that allows none of its rows, which
// would draw for ever, the fixed style); the fixed style whenever it is asked for.
int ChooseStyle(int seriesMode, const Settings* rules, bool fixed, int player, std::int32_t mask,
                bool (*allows)(std::int32_t), int (*draw)(std::int32_t), int fixedStyle);
