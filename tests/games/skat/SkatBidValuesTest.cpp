// The bid ladders against the game values of the rules, computed here: suit games 9 to 12 at
// 2 to 18 levels, Grand 24 at 2 to 10 (11 with the Ouvert level), Null 23, 35, 46 and 59; a
// Grand ouvert worth 30 or 36 a level counts no Ouvert level and reaches 7 to 10 levels.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "games/skat/SkatBidValues.h"

namespace {

std::vector<int> LadderOfRules(int grandOuvert) {
    std::set<int> values = {23, 35, 46, 59};
    for (int base = 9; base <= 12; ++base)
        for (int levels = 2; levels <= 18; ++levels)
            values.insert(base * levels);
    for (int levels = 2; levels <= 10; ++levels)
        values.insert(24 * levels);
    if (grandOuvert == 24)
        values.insert(24 * 11);
    else
        for (int levels = 7; levels <= 10; ++levels)
            values.insert(grandOuvert * levels);
    std::vector<int> ladder = {kBidPass};
    ladder.insert(ladder.end(), values.begin(), values.end());
    return ladder;
}

TEST(SkatBidValuesTest, EachLadderIsTheListOfGameValues) {
    for (int grandOuvert : {24, 30, 36}) {
        SCOPED_TRACE(grandOuvert);
        ASSERT_TRUE(LoadBidLadder(grandOuvert));
        const std::vector<int> ladder(gBidValues, gBidValues + gBidValueCount);
        EXPECT_EQ(ladder, LadderOfRules(grandOuvert));
    }
    // The official list ends at 264 with 64 entries, the pass included.
    LoadBidLadder(24);
    EXPECT_EQ(gBidValueCount, 64);
    EXPECT_EQ(gBidValues[63], 264);
}

TEST(SkatBidValuesTest, AnotherGrandOuvertValueKeepsTheLadder) {
    LoadBidLadder(30);
    EXPECT_FALSE(LoadBidLadder(25));
    EXPECT_EQ(gBidValueCount, 66);
    EXPECT_EQ(gBidValues[65], 300);
}

TEST(SkatBidValuesTest, EveryLadderValuePacksAndUnpacksUnderItsSetting) {
    for (int grandOuvert : {24, 30, 36}) {
        for (int value : LadderOfRules(grandOuvert)) {
            const int packed = PackBidValue(value);
            EXPECT_LE(packed, 255);
            EXPECT_EQ(UnpackBidValue(packed, grandOuvert), value) << grandOuvert;
        }
    }
    // The codes are shared: 255 tells 264, 300 and 360 apart only by the setting.
    EXPECT_EQ(PackBidValue(264), 255);
    EXPECT_EQ(PackBidValue(300), 255);
    EXPECT_EQ(PackBidValue(360), 255);
    EXPECT_EQ(UnpackBidValue(255, 24), 264);
    EXPECT_EQ(UnpackBidValue(255, 25), 255);
    EXPECT_EQ(PackBidValue(270), 254);
    EXPECT_EQ(PackBidValue(324), 254);
    EXPECT_EQ(UnpackBidValue(254, 30), 270);
    EXPECT_EQ(UnpackBidValue(254, 24), 324);
    EXPECT_EQ(UnpackBidValue(253, 36), 288);
}

} // namespace
