// The days of a league: every group of three (or four) players exactly once, spread over game
// days on which nobody plays twice. Each day but the last holds players / seats tables; the
// last holds the groups left over when their count does not fill whole days. Standard C++
// only: the pairing library's generator builds its stored schedules with the same operation.
#pragma once

#include <cstdint>
#include <vector>

struct LeagueTable {
    int day;        // 1 .. LeagueGameDays
    int players[4]; // ascending; -1 in the fourth place at three seats
};

// The groups of seats among players (players over seats); 0 outside the sizes below.
std::int64_t LeagueGroups(int players, int seats);
// The game days of a league: its groups over players / seats tables a day, a last short day
// for the groups left over; 0 below seats players.
int LeagueGameDays(int players, int seats);
// The league's tables by day (within a day by their players). Empty for seats other than 3
// and 4, fewer players than seats, or more than 64 players.
std::vector<LeagueTable> MakeLeagueSchedule(int players, int seats);
