// The computer participants' styles: the weighted draw against its rows (counted by hand from
// the rows of r = 0 .. 44 and 0 .. 30), the number of draws a narrow mask costs, the fixed
// rotations and the masks that allow nothing.
#include <map>

#include "DirectorFixture.h"
#include "platform/Random.h"
#include "tournament/ComputerStyles.h"

namespace {

constexpr std::int32_t kEveryBit = -1;

int Choose(FourPlayerDirector& director, bool fixed, int player, std::int32_t mask) {
    ParticipantRow row{};
    director.ChooseComputerStyle(fixed, player, mask, &row);
    return row.style;
}

// Pearson's chi-square of observed style counts against rows of weights out of total.
double ChiSquare(const std::map<int, int>& observed, const std::map<int, int>& weights,
                 int total, int draws) {
    double chi = 0;
    for (const auto& [style, weight] : weights) {
        const double expected = static_cast<double>(draws) * weight / total;
        const auto found = observed.find(style);
        const double seen = found == observed.end() ? 0 : found->second;
        chi += (seen - expected) * (seen - expected) / expected;
    }
    return chi;
}

// The Random() calls one choice takes: the generator is put back and stepped until it
// reaches the state the choice left.
int DrawsOf(FourPlayerDirector& director, std::int32_t mask, int* style) {
    const std::uint32_t before = RandomState();
    *style = Choose(director, false, 7, mask);
    const std::uint32_t after = RandomState();
    SeedRandom(before);
    int draws = 0;
    while (RandomState() != after && draws < 100000) {
        Random();
        ++draws;
    }
    return draws;
}

TEST_F(DirectorTest, ANarrowMaskDrawsUntilOneOfItsFourRows) {
    Start(kLeagueMode, 9);
    SeedRandom(1234);
    const int choices = 4000;
    long long draws = 0;
    for (int i = 0; i < choices; ++i) {
        int style = 0;
        draws += DrawsOf(director, 0x8000, &style);
        ASSERT_EQ(style, 20);
    }
    // 4 of 45 rows succeed: 45/4 = 11.25 draws on average (standard error about 0.17).
    EXPECT_NEAR(static_cast<double>(draws) / choices, 45.0 / 4, 0.6);
}

TEST_F(DirectorTest, EveryBitDrawsTheRowsFrequencies) {
    Start(kLeagueMode, 9);
    SeedRandom(99);
    const std::map<int, int> threeSeatRows = {
        {25, 9}, {27, 2}, {26, 3}, {24, 5}, {12, 1}, {11, 1}, {10, 2}, {9, 2}, {17, 1}, {16, 1},
        {15, 2}, {14, 2}, {22, 1}, {21, 2}, {20, 4}, {19, 2}, {32, 1}, {31, 1}, {30, 2}, {29, 1}};
    const int draws = 45000;
    std::map<int, int> seen;
    for (int i = 0; i < draws; ++i)
        ++seen[Choose(director, false, i, kEveryBit)];
    EXPECT_EQ(seen.size(), threeSeatRows.size());
    // 19 degrees of freedom: 43.8 is exceeded by chance once in a thousand.
    EXPECT_LT(ChiSquare(seen, threeSeatRows, 45, draws), 43.8);

    const std::map<int, int> fourSeatRows = {{1, 3},  {2, 7},  {3, 2},  {4, 1},
                                             {19, 3}, {20, 3}, {21, 2}, {22, 1},
                                             {29, 3}, {30, 3}, {31, 2}, {32, 1}};
    director.SetGameKind(1);
    seen.clear();
    const int fourDraws = 31000;
    for (int i = 0; i < fourDraws; ++i)
        ++seen[Choose(director, false, i, kEveryBit)];
    EXPECT_EQ(seen.size(), fourSeatRows.size());
    EXPECT_LT(ChiSquare(seen, fourSeatRows, 31, fourDraws), 31.3); // 11 degrees, 1 in 1000
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(Choose(director, false, i, 1 << 15), 20) << "bit 15 alone";
}

TEST_F(DirectorTest, FixedRotationsAndMasksThatAllowNothing) {
    Start(kLeagueMode, 9);
    const int withBit1[] = {9,  10, 11, 12, 14, 15, 16, 17, 19, 20, 21, 22, 1,
                            2,  3,  4,  24, 25, 26, 27, 29, 30, 32, 31, 6};
    const int withoutBit1[] = {14, 15, 16, 17, 19, 20, 21, 22, 9,  10, 11, 12, 24,
                               25, 26, 27, 29, 30, 32, 31, 1,  2,  3,  4,  6};
    for (int player = 0; player < 60; ++player) {
        EXPECT_EQ(Choose(director, true, player, 0x3c3c03f), withBit1[player % 25]) << player;
        EXPECT_EQ(Choose(director, true, player, 0x3c3c03e), withoutBit1[player % 25]) << player;
        // Nothing of the table allowed: the rotation instead of drawing for ever.
        EXPECT_EQ(Choose(director, false, player, 0), withoutBit1[player % 25]) << player;
        EXPECT_EQ(Choose(director, false, player, 0x4000000), withoutBit1[player % 25]);
    }
    gOpenShiftHeld = 1;
    EXPECT_EQ(Choose(director, false, 3, 0x8000), 17) << "Shift held at Open: the rotation";
    gOpenShiftHeld = 0;

    const int doppelkopf[] = {1,  2,  3,  4,  6,  7,  8,  9,  11, 12, 13, 14,
                              16, 17, 18, 19, 21, 22, 23, 24, 26, 27, 28, 29};
    const int schafkopf[] = {1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 13, 14, 16, 17, 18, 19};
    director.SetGameKind(1);
    for (int player = 0; player < 50; ++player) {
        EXPECT_EQ(Choose(director, true, player, kEveryBit), doppelkopf[player % 24]);
        EXPECT_EQ(Choose(director, false, player, 1 << 4), doppelkopf[player % 24]) << "no row";
    }
    EXPECT_EQ(Choose(director, true, 25, kEveryBit), 2);
    director.SetGameKind(2);
    for (int player = 0; player < 50; ++player)
        EXPECT_EQ(Choose(director, true, player, kEveryBit), schafkopf[player % 16]);
    EXPECT_EQ(Choose(director, true, 17, kEveryBit), 2);
}

TEST_F(DirectorTest, ASingleTableTakesTheSeatsStylesUnlessFixed) {
    Start(kSingleTableMode, 3);
    rules.body.seatStyles[1] = 0x0113;
    rules.body.seatStyles[2] = 12;
    EXPECT_EQ(Choose(director, false, 1, kEveryBit), 0x13) << "the low byte";
    EXPECT_EQ(Choose(director, false, 2, 0), 12);
    EXPECT_EQ(Choose(director, true, 2, 0x3c3c03f), 11) << "fixed replaces it";
    director.SetGameKind(2);
    EXPECT_EQ(Choose(director, false, 2, kEveryBit), 12);
    EXPECT_EQ(Choose(director, true, 2, kEveryBit), 3);
}

} // namespace
