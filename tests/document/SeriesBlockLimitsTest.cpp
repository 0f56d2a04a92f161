// What a saved series block lets its lists hold, as the reader takes it: each mode and game at
// the edges of its sizes, and a block that disagrees with itself refused. The counts are the
// binomial coefficients worked by hand: 7 players in groups of 3 make 35 groups, 2 tables a day,
// 17 whole days and an 18th for the group left over; 8 in groups of 4 make 70, 35 days; 31 in
// groups of 4 make 31465, 7 tables a day, 4495 days.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "records/SeriesBlock.h"

namespace {

SeriesBlock League(int kind, int players, int groups, int tables, int days) {
    SeriesBlock b = FreshSeriesBlock();
    b.gameKind = kind;
    b.seriesMode = kLeagueMode;
    b.participantCount = players;
    b.playerCount = players;
    b.pairingCount = static_cast<std::int16_t>(groups);
    b.tablesPerDay = static_cast<std::int16_t>(tables);
    b.gameDays = static_cast<std::int16_t>(days);
    b.currentGameDay = 1;
    return b;
}

SeriesBlock Tournament(int kind, int players) {
    SeriesBlock b = FreshSeriesBlock();
    b.gameKind = kind;
    b.seriesMode = kTournamentMode;
    b.participantCount = players;
    b.playerCount = players;
    b.currentGameDay = 1;
    b.gameDays = 3;
    b.pairingCount = 4;
    b.tablesPerDay = 4;
    return b;
}

struct Case {
    const char* what;
    SeriesBlock block;
    bool taken;
    SeriesLimits limits; // when taken
};

template <class Change> SeriesBlock With(SeriesBlock b, Change change) {
    change(b);
    return b;
}

TEST(SeriesBlockLimits, EachSeriesIsTakenWithinItsSizesAndRefusedPastThem) {
    const SeriesBlock skat7 = League(0, 7, 35, 2, 18);
    const SeriesBlock doko8 = League(1, 8, 70, 2, 35);
    const SeriesBlock cup16 = Tournament(2, 16);
    const SeriesBlock skatCup = Tournament(0, 7);
    const Case cases[] = {
        // Leagues: players, groups, tables a day and days agree.
        {"Skat league of 7", skat7, true, {7, 3, 18, 35, 7}},
        {"an earlier version's 17 whole days", With(skat7, [](auto& b) { b.gameDays = 17; }),
         true, {7, 3, 17, 35, 7}},
        {"19 days", With(skat7, [](auto& b) { b.gameDays = 19; }), false, {}},
        {"34 groups", With(skat7, [](auto& b) { b.pairingCount = 34; }), false, {}},
        {"3 tables a day", League(0, 7, 35, 3, 12), false, {}},
        {"another player count", With(skat7, [](auto& b) { b.playerCount = 6; }), false, {}},
        {"day 0", With(skat7, [](auto& b) { b.currentGameDay = 0; }), false, {}},
        {"past the last day: decided", With(skat7, [](auto& b) { b.currentGameDay = 19; }), true,
         {7, 3, 18, 35, 7}},
        {"two past the last day", With(skat7, [](auto& b) { b.currentGameDay = 20; }), false, {}},
        {"Skat league of 3", League(0, 3, 1, 1, 1), true, {3, 3, 1, 1, 3}},
        {"Skat league of 2", League(0, 2, 0, 0, 0), false, {}},
        {"Skat league of 50", League(0, 50, 19600, 16, 1225), true, {50, 3, 1225, 19600, 50}},
        {"Skat league of 51", League(0, 51, 20825, 17, 1225), false, {}},
        {"Doppelkopf league of 8", doko8, true, {8, 4, 35, 70, 8}},
        {"Schafkopf league of 4", League(2, 4, 1, 1, 1), true, {4, 4, 1, 1, 4}},
        {"Schafkopf league of 3", League(2, 3, 1, 1, 1), false, {}},
        {"Doppelkopf league of 31", League(1, 31, 31465, 7, 4495), true,
         {31, 4, 4495, 31465, 31}},
        {"Doppelkopf league of 32", League(1, 32, 0, 8, 0), false, {}},
        {"a league of no game", League(3, 7, 35, 2, 18), false, {}},
        {"a league of no table", League(-1, 7, 35, 2, 18), false, {}},
        // Tournaments: the field of the round from 1 to the players; whole tables of four.
        {"Schafkopf tournament of 16", cup16, true, {16, 4, 3, -1, -1}},
        {"a field of 1", With(cup16, [](auto& b) { b.playerCount = 1; }), true,
         {16, 4, 3, -1, -1}},
        {"a field of none", With(cup16, [](auto& b) { b.playerCount = 0; }), false, {}},
        {"a field past the players", With(cup16, [](auto& b) { b.playerCount = 17; }), false, {}},
        {"tournament day 0", With(cup16, [](auto& b) { b.currentGameDay = 0; }), false, {}},
        {"no days yet", With(cup16, [](auto& b) { b.gameDays = 0; }), true, {16, 4, 0, -1, -1}},
        {"negative days", With(cup16, [](auto& b) { b.gameDays = -1; }), false, {}},
        {"no pairings yet", With(cup16, [](auto& b) { b.pairingCount = 0; }), true,
         {16, 4, 3, -1, -1}},
        {"negative pairings", With(cup16, [](auto& b) { b.pairingCount = -1; }), false, {}},
        {"no tables yet", With(cup16, [](auto& b) { b.tablesPerDay = 0; }), true,
         {16, 4, 3, -1, -1}},
        {"negative tables", With(cup16, [](auto& b) { b.tablesPerDay = -1; }), false, {}},
        {"four-seat tournament of 4", Tournament(1, 4), true, {4, 4, 3, -1, -1}},
        {"four-seat tournament of 18", Tournament(1, 18), false, {}},
        {"four-seat tournament of 2048", Tournament(1, 2048), true, {2048, 4, 3, -1, -1}},
        {"four-seat tournament of 2052", Tournament(1, 2052), false, {}},
        {"Skat tournament of 7", skatCup, true, {7, 3, 3, -1, -1}},
        {"Skat tournament of 3", Tournament(0, 3), true, {3, 3, 3, -1, -1}},
        {"Skat tournament of 2", Tournament(0, 2), false, {}},
        {"Skat tournament of 1536", Tournament(0, 1536), true, {1536, 3, 3, -1, -1}},
        {"Skat tournament of 1537", Tournament(0, 1537), false, {}},
        {"a tournament of no game", Tournament(3, 8), false, {}},
        // One table (and the other modes): the seats of the game's table, at least one day.
        {"single Skat table", With(FreshSeriesBlock(), [](auto& b) { b.gameDays = 5; }), true,
         {3, 3, 5, -1, -1}},
        {"single Doppelkopf table",
         With(FreshSeriesBlock(), [](auto& b) { b.gameKind = 1; b.gameDays = 1; }), true,
         {4, 4, 1, -1, -1}},
        {"single Schafkopf table, no days",
         With(FreshSeriesBlock(), [](auto& b) { b.gameKind = 2; b.gameDays = 0; }), true,
         {4, 4, 1, -1, -1}},
        {"hosting", With(FreshSeriesBlock(), [](auto& b) { b.seriesMode = kHostingMode; }), true,
         {3, 3, 1, -1, -1}},
        {"no series of no game",
         With(FreshSeriesBlock(), [](auto& b) { b.gameKind = 3; b.seriesMode = kNoSeriesMode; }),
         true, {3, 3, 1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SeriesLimits limits{-9, -9, -9, -9, -9};
        ASSERT_EQ(GetSeriesLimits(c.block, &limits), c.taken);
        if (!c.taken)
            continue;
        EXPECT_EQ(limits.players, c.limits.players);
        EXPECT_EQ(limits.seats, c.limits.seats);
        EXPECT_EQ(limits.days, c.limits.days);
        EXPECT_EQ(limits.pairingRows, c.limits.pairingRows);
        EXPECT_EQ(limits.standingsRows, c.limits.standingsRows);
    }
}

// A series is arranged only at tables of three or four seats, whatever the players.
TEST(SeriesBlockLimits, OnlyTablesOfThreeOrFourHoldASeries) {
    for (int seats : {0, 2, 5}) {
        SCOPED_TRACE(seats);
        EXPECT_FALSE(IsLeagueSize(8, seats));
        EXPECT_FALSE(IsTournamentSize(8, seats));
    }
}

// A league of an earlier version counted only the whole days: its groups left over (day 0) get
// the last day, and the league its count, unless the league is decided or counts it already.
TEST(SeriesBlockLimits, GroupsLeftOverGetTheLastDayOfALeagueNotDecided) {
    constexpr int kRowSize = 10;
    struct Case {
        const char* what;
        SeriesBlock block;
        std::vector<std::int16_t> days; // of the rows, before
        bool given;
        std::vector<std::int16_t> after;
        int gameDays; // after
    };
    const SeriesBlock old7 = League(0, 7, 35, 2, 17);
    const Case cases[] = {
        {"one group left over", old7, {1, 17, 0, 16}, true, {1, 17, 18, 16}, 18},
        {"on the last whole day", With(old7, [](auto& b) { b.currentGameDay = 17; }), {17, 0},
         true, {17, 18}, 18},
        {"decided", With(old7, [](auto& b) { b.currentGameDay = 18; }), {17, 0}, false, {17, 0},
         17},
        {"counted already", League(0, 7, 35, 2, 18), {18, 0}, false, {18, 0}, 18},
        {"every row on a day", old7, {17, 3}, false, {17, 3}, 17},
        {"whole days only", League(0, 6, 20, 2, 10), {10, 0}, false, {10, 0}, 10},
        {"a tournament", With(old7, [](auto& b) { b.seriesMode = kTournamentMode; }), {1, 0},
         false, {1, 0}, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SeriesBlock block = c.block;
        const int rows = static_cast<int>(c.days.size());
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(rows * kRowSize), 0xab);
        for (int row = 0; row < rows; ++row)
            std::memcpy(&bytes[static_cast<std::size_t>(row * kRowSize)], &c.days[row], 2);
        EXPECT_EQ(GiveLeftOverGroupsADay(block, bytes.data(), rows, kRowSize), c.given);
        for (int row = 0; row < rows; ++row) {
            std::int16_t day = 0;
            std::memcpy(&day, &bytes[static_cast<std::size_t>(row * kRowSize)], 2);
            EXPECT_EQ(day, c.after[row]) << "row " << row;
            for (int at = 2; at < kRowSize; ++at)
                ASSERT_EQ(bytes[static_cast<std::size_t>(row * kRowSize + at)], 0xab);
        }
        EXPECT_EQ(block.gameDays, c.gameDays);
    }
}

} // namespace
