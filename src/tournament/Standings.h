// The standings of a three-seat table: the places of three scores, and whether a single-table
// Skat series is over by the settings' end rule.
#pragma once

#include <cstdint>

#include "platform/Handles.h"

struct SettingsBody;

// The places of three scores: 2 for the highest, 0 for the lowest. Of equal scores the later
// seat takes the higher place.
void RankThreeScores(const std::int32_t scores[3], std::int16_t places[3]);

// Whether the series a Skat score list belongs to is over: only a single table (series mode 1)
// ends by the rule of the settings: 2 when a seat's total is at or below the balance limit, 4
// when one is at or above the target, 8 when the games count reaches the number of games; any
// other rule never ends. The totals are the tournament totals with tournament points on.
bool IsSkatSeriesOver(Handle scoreList, const SettingsBody& settings, int seriesMode);
