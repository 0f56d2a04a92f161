// A league: every group of three (or four) players meets once. A stored schedule is taken as
// it is; otherwise the groups are generated and spread over the game days.
#include <vector>

#include "tournament/DirectorRows.h"
#include "tournament/Pairings.h"
#include "tournament/Schedules.h"
#include "tournament/TournamentDirector.h"

namespace {

// (The rows are packed: their players are read by value, seat by seat.)
bool IsFree(const PairingRow& row, const std::vector<bool>& busy) {
    for (int seat = 0; seat < 4; ++seat) {
        const int player = row.players[seat];
        if (player != -1 && busy[player])
            return false;
    }
    return true;
}

void MarkBusy(const PairingRow& row, std::vector<bool>& busy) {
    for (int seat = 0; seat < 4; ++seat) {
        const int player = row.players[seat];
        if (player != -1)
            busy[player] = true;
    }
}

// Each day takes every group, in list order, whose players are all still free that day.
void FillDaysGreedily(std::vector<PairingRow>& rows, int players, int gameDays) {
    for (int day = 1; day <= gameDays; ++day) {
        std::vector<bool> busy(static_cast<std::size_t>(players), false);
        for (PairingRow& row : rows)
            if (row.day == 0 && IsFree(row, busy)) {
                row.day = static_cast<std::int16_t>(day);
                MarkBusy(row, busy);
            }
    }
}

// Exchanges rows until the days ascend (the order of equal days as the exchanges leave it).
void SortByDay(std::vector<PairingRow>& rows) {
    for (std::size_t i = 0; i + 1 < rows.size(); ++i)
        for (std::size_t j = i + 1; j < rows.size(); ++j)
            if (rows[i].day > rows[j].day)
                std::swap(rows[i], rows[j]);
}

} // namespace

std::vector<PairingRow> AllGroups(int seats, int players) {
    std::vector<PairingRow> rows;
    std::vector<int> group(static_cast<std::size_t>(seats));
    for (int i = 0; i < seats; ++i)
        group[i] = i;
    while (seats <= players) {
        PairingRow row{};
        ClearPairingRow(row);
        for (int seat = 0; seat < 4; ++seat)
            row.players[seat] = static_cast<std::int16_t>(seat < seats ? group[seat] : -1);
        rows.push_back(row);
        int k = seats - 1; // the next group in lexicographic order
        while (k >= 0 && group[k] == players - seats + k)
            --k;
        if (k < 0)
            break;
        ++group[k];
        for (int i = k + 1; i < seats; ++i)
            group[i] = group[i - 1] + 1;
    }
    return rows;
}

bool TopUpGameDay(std::vector<PairingRow>& rows, int day, int start, int n, int tablesPerDay) {
    for (int i = start; i >= 0; --i) {
        if (rows[i].day != 0)
            continue;
        rows[i].day = static_cast<std::int16_t>(day);
        if (n >= tablesPerDay)
            return true;
        ++n;
    }
    return false;
}

void SpreadOverGameDays(std::vector<PairingRow>& rows, int players, int gameDays,
                        int tablesPerDay) {
    FillDaysGreedily(rows, players, gameDays);
    const int last = static_cast<int>(rows.size()) - 1;
    for (int day = 1; day <= gameDays; ++day) {
        int count = 0;
        for (const PairingRow& row : rows)
            count += row.day == day;
        if (count != tablesPerDay)
            TopUpGameDay(rows, day, last, count + 1, tablesPerDay);
    }
    SortByDay(rows);
}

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
        rows = AllGroups(seats, players);
        rows.resize(static_cast<std::size_t>(pairingCount));
        SpreadOverGameDays(rows, players, gameDays, tablesPerDay);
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
