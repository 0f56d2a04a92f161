// The return flight's class by capital and the cemetery's count of deaths by starvation.
#include "story/PubRules.h"

#include <gtest/gtest.h>

// Each limit belongs to the higher class: 9999.99 gives 206 and 10000 gives 207. Debts fall into
// the lowest class.
TEST(PubRulesTest, FlightClassFollowsTheCapitalsBounds) {
    const struct {
        double capital;
        int flightClass;
    } cases[] = {
        {-50, 206},        {0, 206},         {9999.99, 206}, {10000, 207},     {49999.99, 207},
        {50000, 208},      {299999.99, 208}, {300000, 209},  {999999.99, 209}, {1000000, 210},
        {4999999.99, 210}, {5000000, 211},   {1e9, 211},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FlightClassOf(c.capital), c.flightClass) << c.capital;
}

// Kind 2 adds one death and asks only on the step from 2 to 3; from 3 to 4 it stays silent. The
// other kinds take two off but stop at -2: 5 becomes 3, while 0 and -1 both end at -2.
TEST(PubRulesTest, ThirdStarvationAsksOnceAndOtherEndsLowerTheCount) {
    const struct {
        int deaths, kind, next;
        bool ask;
    } cases[] = {
        {0, 2, 1, false},   {1, 2, 2, false},  {2, 2, 3, true},    {3, 2, 4, false},
        {-2, 2, -1, false}, {2, 1, 0, false},  {2, 3, 0, false},   {5, 5, 3, false},
        {1, 4, -1, false},  {0, 1, -2, false}, {-1, 1, -2, false}, {-2, 5, -2, false},
    };
    for (const auto& c : cases) {
        const CemeteryCount next = NextCemeteryDeaths(c.deaths, c.kind);
        EXPECT_EQ(next.deaths, c.next) << c.deaths << " kind " << c.kind;
        EXPECT_EQ(next.askToQuit, c.ask) << c.deaths << " kind " << c.kind;
    }
}
