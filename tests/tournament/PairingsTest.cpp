// League schedules, tournament rounds and the single table: counts and days against the
// binomial coefficients, every group once, days in order, and the sizes a series refuses.
#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "DirectorFixture.h"
#include "platform/Random.h"
#include "support/AlertRecorder.h"
#include "tournament/LeagueSchedule.h"
#include "tournament/Pairings.h"

namespace {

TEST(PairingCountTest, EveryLeagueSizeCountsItsGroupsAndDays) {
    for (int n = 0; n <= 50; ++n) {
        std::int16_t pairings = -1;
        const int days = CountRoundRobinDays(n, &pairings);
        EXPECT_EQ(pairings, Choose(n, 3)) << n;
        EXPECT_EQ(days, n < 3 ? 0 : (Choose(n, 3) + n / 3 - 1) / (n / 3)) << n;
    }
    for (int n = 0; n <= 31; ++n) {
        std::int16_t pairings = -1;
        const int days = CountFourSeatRoundRobinDays(n, &pairings);
        EXPECT_EQ(pairings, Choose(n, 4)) << n;
        EXPECT_EQ(days, n <= 3 ? 0 : (Choose(n, 4) + n / 4 - 1) / (n / 4)) << n;
    }
    std::int16_t pairings = 0;
    EXPECT_EQ(CountRoundRobinDays(9, &pairings), 28);
    EXPECT_EQ(CountRoundRobinDays(10, &pairings), 40);
    EXPECT_EQ(pairings, 120);
    EXPECT_EQ(CountFourSeatRoundRobinDays(8, &pairings), 35);
    EXPECT_EQ(pairings, 70);
    // 35 groups at two tables a day: 17 full days and an 18th for the group left over.
    EXPECT_EQ(CountRoundRobinDays(7, &pairings), 18);
    EXPECT_EQ(CountFourSeatRoundRobinDays(9, &pairings), 63) << "126 groups, two tables a day";
    EXPECT_EQ(Choose(32, 4), 35960) << "past a 16-bit count: why four seats stop at 31";
}

// The league generator's own counts, and the shapes it builds no schedule for: fewer players
// than seats, tables of other than three or four, more players than a 64-bit group holds.
TEST(PairingCountTest, TheGeneratorCountsOnlyLeaguesItCanBuild) {
    struct Case {
        int players, seats;
        std::int64_t groups;
        int days;
    } cases[] = {
        {2, 3, 0, 0},        {3, 3, 1, 1},        {6, 3, 20, 10},        {7, 3, 35, 18},
        {3, 4, 0, 0},        {4, 4, 1, 1},        {9, 4, 126, 63},       {8, 2, 0, 0},
        {8, 5, 0, 0},        {64, 3, 41664, 1984}, {64, 4, 635376, 39711}, {65, 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.players << " players, " << c.seats << " seats");
        EXPECT_EQ(LeagueGroups(c.players, c.seats), c.groups);
        EXPECT_EQ(LeagueGameDays(c.players, c.seats), c.days);
        if (c.groups == 0) {
            EXPECT_TRUE(MakeLeagueSchedule(c.players, c.seats).empty());
        }
    }
}

TEST(PairingCountTest, TheDirectorCountsByTheGameOfItsTables) {
    FourPlayerDirector director;
    std::int16_t pairings = 0;
    for (std::int8_t kind : {0, 1, 2}) {
        director.SetGameKind(kind);
        EXPECT_EQ(director.seatsPerTable, kind == 0 ? 3 : 4);
        EXPECT_EQ(director.CountPairings(8, &pairings), kind == 0 ? 56 / 2 : 35);
        EXPECT_EQ(pairings, kind == 0 ? 56 : 70);
    }
}

// The rows of a league as a schedule must be: every group once, on a day from 1 to the last;
// each day but the last tablesPerDay tables, the last the groups left over (or a full day);
// nobody twice on a day; all sorted by day.
void ExpectWholeSchedule(const std::vector<Pairing>& rows, int seats, int n) {
    const int tables = n / seats;
    const auto groups = Choose(n, seats);
    const int days = static_cast<int>((groups + tables - 1) / tables);
    ASSERT_EQ(static_cast<std::int64_t>(rows.size()), groups) << n;
    std::set<std::array<int, 4>> seen;
    std::map<int, int> perDay;
    std::map<int, std::set<int>> playing;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Pairing& row = rows[i];
        std::array<int, 4> group = {row.players[0], row.players[1], row.players[2], row.players[3]};
        for (int seat = 0; seat < seats; ++seat) {
            ASSERT_TRUE(group[seat] >= 0 && group[seat] < n) << n << " row " << i;
            EXPECT_TRUE(playing[row.day].insert(group[seat]).second)
                << n << ": player " << group[seat] << " twice on day " << row.day;
        }
        if (seats == 3) {
            EXPECT_EQ(group[3], -1);
        }
        std::sort(group.begin(), group.begin() + seats);
        EXPECT_TRUE(seen.insert(group).second) << n << ": a group twice, row " << i;
        ASSERT_TRUE(row.day >= 1 && row.day <= days) << n << ": day " << row.day;
        ++perDay[row.day];
        if (i > 0) {
            ASSERT_LE(rows[i - 1].day, row.day) << n << ": not sorted at row " << i;
        }
        EXPECT_EQ(row.flags, 0);
    }
    for (int day = 1; day < days; ++day)
        EXPECT_EQ(perDay[day], tables) << n << " day " << day;
    EXPECT_EQ(perDay[days], groups % tables ? groups % tables : tables) << n << ": the last day";
}

// Every size a league may have, at three seats and at four: without a stored schedule the
// generated one must seat every group on a real game day.
TEST_F(DirectorTest, LeaguesWithoutStoredSchedulesHoldEveryGroupOnADay) {
    for (int seats : {3, 4}) {
        for (int n = 4; n <= 50; ++n) {
            if (!IsLeagueSizeAllowed(n, seats))
                continue;
            SCOPED_TRACE(testing::Message() << seats << " seats, " << n << " players");
            Start(kLeagueMode, n, seats == 3 ? 0 : 2);
            ASSERT_EQ(director.seatsPerTable, seats);
            ExpectWholeSchedule(Pairings(), seats, n);
            const auto groups = Choose(n, seats);
            EXPECT_EQ(director.series.pairingCount, groups);
            EXPECT_EQ(director.series.gameDays, (groups + n / seats - 1) / (n / seats));
            EXPECT_EQ(director.series.tablesPerDay, n / seats);
            EXPECT_EQ(director.series.participantCount, n);
        }
    }
    EXPECT_TRUE(IsLeagueSizeAllowed(50, 3));
    EXPECT_TRUE(IsLeagueSizeAllowed(31, 4));
}

TEST_F(DirectorTest, TheSmallLeaguesOfThreeFourAndNine) {
    Start(kLeagueMode, 3);
    std::vector<Pairing> rows = Pairings();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(std::vector<int>({rows[0].day, rows[0].players[0], rows[0].players[1],
                                rows[0].players[2], rows[0].players[3]}),
              std::vector<int>({1, 0, 1, 2, -1}));
    EXPECT_EQ(director.series.gameDays, 1);

    Start(kLeagueMode, 4);
    rows = Pairings();
    ASSERT_EQ(rows.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(rows[i].day, i + 1) << "one table a day";

    Start(kLeagueMode, 9);
    rows = Pairings();
    ASSERT_EQ(rows.size(), 84u);
    EXPECT_EQ(rows.front().day, 1);
    EXPECT_EQ(rows.back().day, 28);
    EXPECT_EQ(director.series.gameDays, 28);

    // The standings: one row per player, place 1, nothing counted.
    Handle standings = director.lists.List(kStandingsList);
    ASSERT_EQ(ListCount(standings), 9);
    for (int i = 0; i < 9; ++i) {
        const StandingsRow row = GetStanding(standings, i);
        EXPECT_EQ(std::vector<int>({row.place, row.player, row.tables, row.plainTotalSum}),
                  std::vector<int>({1, i, 0, 0}));
    }
}

// A stored schedule of the right length is taken as it is; a short one is not used.
TEST_F(DirectorTest, AStoredScheduleIsTakenAsStored) {
    const int n = 6;
    // Every group once, in the order of the groups, two to a day (days 1-10), with a fifth
    // value the three-seat rows do not read: not a schedule the generator would make.
    std::vector<std::int16_t> values = {0, 0, 0, 0}; // the header
    int i = 0;
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            for (int c = b + 1; c < n; ++c, ++i)
                for (int value : {i / 2 + 1, a, b, c, 9})
                    values.push_back(static_cast<std::int16_t>(value));
    std::vector<std::uint8_t> bytes;
    for (std::int16_t value : values) {
        bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(value >> 8));
    }
    std::int32_t offered = static_cast<std::int32_t>(bytes.size());
    std::vector<int> asked;
    director.scheduleFetch = [&](int seats, int players, std::int32_t* size) {
        asked.push_back(seats * 100 + players);
        *size = offered;
        return bytes.data();
    };
    Start(kLeagueMode, n);
    EXPECT_EQ(asked, std::vector<int>({306}));
    std::vector<Pairing> rows = Pairings();
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(std::vector<int>({rows[19].day, rows[19].players[0], rows[19].players[1],
                                rows[19].players[2], rows[19].players[3]}),
              std::vector<int>({10, 3, 4, 5, -1}));
    EXPECT_EQ(std::vector<int>({rows[0].day, rows[0].players[0], rows[0].players[1],
                                rows[0].players[2], rows[0].players[3]}),
              std::vector<int>({1, 0, 1, 2, -1}));

    offered -= 2; // one value short
    Start(kLeagueMode, n);
    ExpectWholeSchedule(Pairings(), 3, n);
}

// Outside its range a series is refused with a note and played at a single table.
TEST_F(DirectorTest, SizesPastEachRangeAreRefusedToASingleTable) {
    struct Case {
        std::int16_t mode;
        int players;
        std::int8_t kind;
        bool refused;
    } cases[] = {
        {kLeagueMode, 2, 0, true},
        {kLeagueMode, 3, 0, false},
        {kLeagueMode, 50, 0, false},
        {kLeagueMode, 51, 0, true},
        {kLeagueMode, 3, 1, true},
        {kLeagueMode, 4, 1, false},
        {kLeagueMode, 31, 2, false},
        {kLeagueMode, 32, 2, true},
        {kTournamentMode, 2, 0, true},
        {kTournamentMode, 3, 0, false},
        {kTournamentMode, 1536, 0, false},
        {kTournamentMode, 1537, 0, true},
        // Four seats: whole tables of four, up to the 2048 of ten game days.
        {kTournamentMode, 3, 1, true},
        {kTournamentMode, 4, 1, false},
        {kTournamentMode, 8, 2, false},
        {kTournamentMode, 6, 2, true},
        {kTournamentMode, 2048, 1, false},
        {kTournamentMode, 2052, 2, true},
    };
    // The largest leagues take a stored schedule of zeros: only their counts matter here.
    std::vector<std::uint8_t> zeros(2 * (4 + 5 * 32000));
    director.scheduleFetch = [&](int, int, std::int32_t* size) {
        *size = static_cast<std::int32_t>(zeros.size());
        return zeros.data();
    };
    for (const Case& c : cases) {
        ResetAlertRecorder();
        Start(c.mode, c.players, c.kind);
        const std::string what = std::to_string(c.mode) + " of " + std::to_string(c.players) +
                                 " kind " + std::to_string(c.kind);
        EXPECT_EQ(RecordedAlerts().size(), c.refused ? 1u : 0u) << what;
        if (c.refused) {
            EXPECT_NE(RecordedAlerts()[0].text.find(std::to_string(c.players)), std::string::npos)
                << RecordedAlerts()[0].text;
            EXPECT_EQ(director.series.seriesMode, kSingleTableMode) << what;
            EXPECT_EQ(director.series.participantCount, 3) << what;
            EXPECT_EQ(Pairings().size(), 1u) << what;
        } else {
            EXPECT_EQ(director.series.seriesMode, c.mode) << what;
            EXPECT_EQ(director.series.participantCount, c.players) << what;
        }
    }
}

TEST_F(DirectorTest, ASingleTableAndPracticeMode) {
    Start(kSingleTableMode, 9);
    std::vector<Pairing> rows = Pairings();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(std::vector<int>({rows[0].day, rows[0].players[0], rows[0].players[1],
                                rows[0].players[2], rows[0].players[3]}),
              std::vector<int>({1, 0, 1, 2, 0}));
    EXPECT_EQ(director.series.pairingCount, 0);
    EXPECT_EQ(director.series.participantCount, 3);

    // Practice: the initialisation plays it as a single table; a series start keeps the
    // table mode and builds nothing.
    rules.body.tableMode = kTableModePractice;
    director.InstallOptionRecords(nullptr, &rules, nullptr, nullptr, nullptr);
    EXPECT_EQ(director.series.seriesMode, kSingleTableMode);
    director.StartSeries();
    EXPECT_EQ(director.series.seriesMode, kTableModePractice);
    EXPECT_EQ(director.lists.List(kPairingList), nullptr);
    EXPECT_EQ(director.series.participantCount, 1);
}

TEST(DrawFromPoolTest, DrawsEachUnusedEntryOnceThenNone) {
    SeedRandom(11);
    std::int16_t pool[] = {5, -1, 7, 3};
    std::multiset<int> drawn;
    for (int i = 0; i < 3; ++i)
        drawn.insert(DrawFromPool(pool, 4));
    EXPECT_EQ(drawn, std::multiset<int>({3, 5, 7}));
    EXPECT_EQ(DrawFromPool(pool, 4), -1) << "the pool is used up";
    EXPECT_EQ(DrawFromPool(pool, 0), -1);
}

TEST_F(DirectorTest, TournamentRoundsDrawEveryPlayerOnce) {
    SeedRandom(5);
    Start(kTournamentMode, 10);
    std::vector<Pairing> rows = Pairings();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(director.series.tablesPerDay, 3);
    EXPECT_EQ(director.series.pairingCount, 3);
    std::set<int> players;
    for (const Pairing& row : rows) {
        EXPECT_EQ(row.day, 0);
        EXPECT_EQ(row.players[3], -1);
        for (int seat = 0; seat < 3; ++seat)
            players.insert(row.players[seat]);
    }
    EXPECT_EQ(players.size(), 9u);
    EXPECT_TRUE(*players.begin() >= 0 && *players.rbegin() <= 9);

    // Four seats: N / 4 tables of four, every player of the field once; eight players at two
    // tables of four, drawn (not seated in order) over the seeds.
    std::set<std::vector<int>> firstTables;
    std::uint32_t seed = 40;
    for (int n : {4, 8, 8, 8, 8, 16, 32, 12}) {
        SeedRandom(++seed);
        director.MakeRandomPairing(n, 4);
        rows = Pairings();
        ASSERT_EQ(static_cast<int>(rows.size()), n / 4) << n;
        EXPECT_EQ(director.series.tablesPerDay, n / 4) << n;
        std::multiset<int> seated;
        for (const Pairing& row : rows) {
            EXPECT_EQ(row.day, 0) << n;
            EXPECT_EQ(row.flags, 0) << n;
            seated.insert(row.players, row.players + 4);
        }
        std::multiset<int> field;
        for (int i = 0; i < n; ++i)
            field.insert(i);
        EXPECT_EQ(seated, field) << n;
        if (n == 8)
            firstTables.insert({rows[0].players, rows[0].players + 4});
    }
    EXPECT_GT(firstTables.size(), 1u) << "the tables of eight are drawn";

    // A round drawn from the qualified players empties their list; one short of a table
    // leaves its seat empty (-1) rather than drawing beyond the list.
    Handle& qualified = director.lists.List(kQualifiedList);
    qualified = SetHandleSize(qualified, 2 + 2 * 5);
    SetListCount(qualified, 5);
    const std::int16_t best[] = {8, 2, 6, 4, 1};
    std::memcpy(static_cast<std::uint8_t*>(qualified) + 2, best, sizeof best);
    director.MakeRandomPairing(6, 3);
    rows = Pairings();
    ASSERT_EQ(rows.size(), 2u);
    std::multiset<int> seated;
    for (const Pairing& row : rows)
        for (int seat = 0; seat < 3; ++seat)
            seated.insert(row.players[seat]);
    EXPECT_EQ(seated, std::multiset<int>({-1, 1, 2, 4, 6, 8}));
    EXPECT_EQ(ListCount(director.lists.List(kQualifiedList)), 0);
}

// Which day a group plays is what its players see. Seven players at three seats: 35 groups at
// two tables a day fill 17 days, and the group left over plays on an 18th day of its own. Each
// player is in 15 groups and so plays on 15 days, once each.
TEST_F(DirectorTest, TheGroupLeftOverPlaysOnALastDayOfItsOwn) {
    Start(kLeagueMode, 7);
    EXPECT_EQ(director.series.gameDays, 18);
    std::map<int, std::multiset<int>> playing;
    for (const Pairing& row : Pairings())
        playing[row.day].insert(row.players, row.players + 3);
    ASSERT_EQ(playing.size(), 18u);
    EXPECT_EQ(playing[18].size(), 3u) << "one table on the last day";
    std::map<int, int> days;
    for (const auto& [day, players] : playing) {
        if (day < 18) {
            EXPECT_EQ(players.size(), 6u) << "day " << day;
        }
        for (int p : std::set<int>(players.begin(), players.end()))
            days[p] += static_cast<int>(players.count(p));
    }
    for (int p = 0; p < 7; ++p)
        EXPECT_EQ(days[p], 15) << "player " << p;
}

// Six players fill every day exactly: on each of the ten days both tables are full and
// everybody plays once.
TEST_F(DirectorTest, SixPlayersPlayEveryDay) {
    Start(kLeagueMode, 6);
    std::map<int, std::multiset<int>> playing;
    for (const Pairing& row : Pairings())
        playing[row.day].insert(row.players, row.players + 3);
    ASSERT_EQ(playing.size(), 10u);
    for (const auto& [day, players] : playing)
        EXPECT_EQ(players, std::multiset<int>({0, 1, 2, 3, 4, 5})) << "day " << day;
}

} // namespace
