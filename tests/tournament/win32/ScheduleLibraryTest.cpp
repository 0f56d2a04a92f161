// The league schedules of the built pairing library, found as the program finds it at start-up
// and read through the program's resource lookup: every schedule a perfect league.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <vector>

#include "../StoredSchedules.h"
#include "platform/Handles.h"
#include "platform/win32/Resources.h"
#include "records/DirectorLists.h"
#include "settings/Environment.h"
#include "settings/Settings.h"
#include "shell/Installation.h"
#include "tournament/DirectorRows.h"
#include "tournament/FourPlayerDirector.h"
#include "tournament/Schedules.h"

namespace {

std::int64_t Binomial(int n, int k) {
    std::int64_t value = 1;
    for (int i = 1; i <= k; ++i)
        value = value * (n - k + i) / i;
    return value;
}

struct Row {
    int day;
    std::vector<int> players; // in seat order
};

// The schedule's rows as a league of n takes them into its pairing list.
std::vector<Row> LoadedRows(int seats, int n, int count, const ScheduleFetch& fetch) {
    Handle list = NewHandle(2 + kPairingRowSize * count);
    const std::int16_t rows = static_cast<std::int16_t>(count);
    std::memcpy(list, &rows, sizeof rows);
    std::vector<Row> answer;
    if (LoadScheduleResource(list, seats, n, count, fetch)) {
        for (int r = 0; r < count; ++r) {
            std::int16_t values[5];
            std::memcpy(values, static_cast<std::uint8_t*>(list) + 2 + r * kPairingRowSize,
                        sizeof values);
            answer.push_back({values[0], {values + 1, values + 1 + seats}});
            if (seats == 3) {
                EXPECT_EQ(values[4], -1) << n << " row " << r;
            }
        }
    }
    DisposeHandle(list);
    return answer;
}

// Every k-subset once, every pair C(n-2, k-2) times, every day 1..D-1 its n / k tables with
// nobody twice, the groups left over on the last day D (a full day when none is left over),
// and D = C(n-1, k-1) when k divides n.
void CheckLeague(int seats, int n, const std::vector<Row>& rows) {
    const std::int64_t total = Binomial(n, seats);
    const int tables = n / seats;
    const std::int64_t days = (total + tables - 1) / tables;
    ASSERT_EQ(static_cast<std::int64_t>(rows.size()), total) << seats << " seats, " << n;
    if (n % seats == 0) {
        EXPECT_EQ(days, Binomial(n - 1, seats - 1)) << n;
    }
    std::set<std::vector<int>> groups;
    std::map<std::pair<int, int>, int> pairs;
    std::map<int, std::vector<int>> dayPlayers;
    for (const Row& row : rows) {
        std::vector<int> group = row.players;
        std::sort(group.begin(), group.end());
        EXPECT_TRUE(groups.insert(group).second) << n << ": a group twice";
        for (std::size_t i = 0; i < group.size(); ++i)
            for (std::size_t j = i + 1; j < group.size(); ++j)
                ++pairs[{group[i], group[j]}];
        auto& players = dayPlayers[row.day];
        players.insert(players.end(), group.begin(), group.end());
    }
    EXPECT_EQ(static_cast<std::int64_t>(pairs.size()), Binomial(n, 2)) << n;
    for (const auto& [pair, count] : pairs)
        EXPECT_EQ(count, Binomial(n - 2, seats - 2))
            << n << ": " << pair.first << "," << pair.second;
    for (std::int64_t day = 1; day <= days; ++day) {
        std::vector<int>& players = dayPlayers[static_cast<int>(day)];
        const std::int64_t dayTables = day < days || total % tables == 0 ? tables : total % tables;
        EXPECT_EQ(static_cast<std::int64_t>(players.size()), dayTables * seats)
            << n << " day " << day;
        std::sort(players.begin(), players.end());
        EXPECT_EQ(std::adjacent_find(players.begin(), players.end()), players.end())
            << n << ": a player twice on day " << day;
    }
    for (const auto& [day, players] : dayPlayers)
        EXPECT_TRUE(day >= 1 && day <= days) << n << ": day " << day;
}

// The rows of the pairing list a league of n at tables of `seats` starts with.
std::vector<Row> LeagueRows(int seats, int n, const ScheduleFetch& fetch) {
    Settings rules;
    rules.SetDefaults();
    rules.body.tableMode = kLeagueMode;
    rules.body.seriesPlayers = static_cast<std::int16_t>(n);
    FourPlayerDirector director;
    director.InstallOptionRecords(nullptr, &rules, nullptr, nullptr, nullptr);
    director.SetGameKind(seats == 3 ? 0 : 2);
    director.scheduleFetch = fetch;
    director.StartSeries();
    std::vector<Row> rows;
    Handle list = director.lists.List(kPairingList);
    for (int r = 0; r < ListCount(list); ++r) {
        const PairingRow row = GetPairing(list, r);
        std::vector<int> players;
        for (int seat = 0; seat < seats; ++seat)
            players.push_back(row.players[seat]);
        rows.push_back({row.day, players});
    }
    return rows;
}

bool operator==(const Row& a, const Row& b) {
    return a.day == b.day && a.players == b.players;
}

TEST(ScheduleLibraryTest, EveryStoredScheduleIsAPerfectLeague) {
    StoredSchedules library;
    ASSERT_NE(gLeagueLibrary, nullptr) << "pairings.dll beside the test program";
    const ScheduleFetch fetch = LibraryScheduleFetch();
    struct Range {
        int seats, first, last;
    };
    for (const Range& range : {Range{3, 3, 50}, Range{4, 4, 31}}) {
        for (int n = range.first; n <= range.last; ++n) {
            const int count = static_cast<int>(Binomial(n, range.seats));
            std::int32_t size = 0;
            ASSERT_NE(fetch(range.seats, n, &size), nullptr) << range.seats << " seats, " << n;
            EXPECT_EQ(size, 8 + 10 * count) << range.seats << " seats, " << n;
            const std::vector<Row> stored = LoadedRows(range.seats, n, count, fetch);
            CheckLeague(range.seats, n, stored);
            // A league of n takes exactly these rows.
            EXPECT_TRUE(LeagueRows(range.seats, n, fetch) == stored)
                << range.seats << " seats, " << n;
        }
        std::int32_t size = -1;
        EXPECT_EQ(fetch(range.seats, range.first - 1, &size), nullptr) << range.seats;
        EXPECT_EQ(fetch(range.seats, range.last + 1, &size), nullptr) << range.seats;
        EXPECT_EQ(size, 0);
    }
}

} // namespace
