// The money a finished game is worth at the table, from the stakes of the settings: the
// series, league and tournament rules, the pub's doubling and its percentage bonuses.
#pragma once

#include <cstdint>

struct SettingsBody;

// The most money one game is worth either way.
inline constexpr std::int32_t kGameMoneyCap = 2147483637;

// What an amount of points is worth at a table in the given room of the pub with these
// settings: nothing in practice, the amount times the other players in a league, three times
// the amount doubled per tournament stake level and cut by the room's share in a tournament,
// twice the amount in a series (-2 for a series without a known end); then five times in the
// pub's high-stake rooms and each bonus of the pub's house rules added, within the cap.
std::int32_t GameMoney(const SettingsBody& body, int room, std::int32_t amount);
