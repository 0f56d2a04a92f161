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

// Books one finished table of a league player into the standings: one more table, the places
// and totals added. A player without a row changes nothing.
void AddToStandings(Handle standings, int player, int plainPlace, int tournamentPlace,
                    std::int32_t plainTotal, std::int32_t tournamentTotal);
// Orders the standings best first, by the place sum and then the total sum (the tournament
// ones with tournament points), and numbers the places 1, 2, ...; equal rows do not share a
// place.
void SortStandings(Handle standings, bool tournamentPoints);
