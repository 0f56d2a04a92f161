// A league: every group of three (or four) players meets once. A stored schedule is taken as
// it is; otherwise the groups are generated and spread over the game days.
#include <vector>

#include "tournament/DirectorRows.h"
#include "tournament/LeagueSchedule.h"
#include "tournament/Pairings.h"
#include "tournament/Schedules.h"
#include "tournament/TournamentDirector.h"

namespace {

// The generated league: every group once, nobody twice on a day, the days in order.
std::vector<PairingRow> GeneratedRows(int seats, int players) {
    std::vector<PairingRow> rows;
    for (const LeagueTable& table : MakeLeagueSchedule(players, seats)) {
        PairingRow row{};
        ClearPairingRow(row);
        row.day = static_cast<std::int16_t>(table.day);
        for (int seat = 0; seat < 4; ++seat)
            row.players[seat] = static_cast<std::int16_t>(seat < seats ? table.players[seat] : -1);
        rows.push_back(row);
    }
    return rows;
}

} // namespace

void TournamentDirector::MakeRoundRobin(int seats, int players) {
    Handle standings = NewDirectorList(kStandingsList, players);
    if (!standings)
        return;
    for (int i = 0; i < players; ++i) {
        StandingsRow row{};
        row.place = 1;
        row.player = static_cast<std::uint8_t>(i);
        PutStanding(standings, i, row);
    }
    std::int16_t pairingCount = 0;
    const int gameDays = CountPairings(players, &pairingCount);
    const int tablesPerDay = players / seats;

    std::vector<PairingRow> rows(static_cast<std::size_t>(pairingCount), PairingRow{});
    for (PairingRow& row : rows)
        ClearPairingRow(row);
    Handle list = NewPairingList(rows);
    if (!list) {
        DisposeHandle(standings);
        return;
    }
    if (!LoadScheduleResource(list, seats, players, pairingCount, scheduleFetch)) {
        rows = GeneratedRows(seats, players);
        if (static_cast<int>(rows.size()) != pairingCount) {
            DisposeHandle(list); // no schedule could be built: no league is arranged
            DisposeHandle(standings);
            return;
        }
        for (int i = 0; i < pairingCount; ++i)
            PutPairing(list, i, rows[i]);
    }
    DisposeHandle(lists.List(kStandingsList));
    lists.List(kStandingsList) = standings;
    InstallPairingList(*this, list);
    series.tablesPerDay = static_cast<std::int16_t>(tablesPerDay);
    series.gameDays = static_cast<std::int16_t>(gameDays);
    series.pairingCount = pairingCount;
}
