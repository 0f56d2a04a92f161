// The four-seat flow deals: each deal after a booked game is a new one (the next dealer, the
// count of deals up, the flow ready to book again), and the same cards dealt again keep the
// hands and the dealer. The director's tables and the panes deal only through it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "games/doppelkopf/DoppelkopfController.h"
#include "games/doppelkopf/FourSeatTableFlow.h"
#include "ComputerSeatsStartPlay.h"
#include "platform/Random.h"
#include "records/OptionRecordLayouts.h"
#include "records/SettingsLayout.h"
#include "settings/OptionRecords.h"

namespace fourseat_flow_deal_test {

std::vector<std::vector<int>> Rows(const DoppelkopfController& table) {
    std::vector<std::vector<int>> rows(4);
    for (int seat = 0; seat < 4; ++seat) {
        for (int place = 0; place < table.handRowWidth; ++place)
            if (const int card = table.hands[seat * table.handRowWidth + place])
                rows[seat].push_back(card);
        std::sort(rows[seat].begin(), rows[seat].end());
    }
    return rows;
}

// The computer seats' reservations and every trick through the flow; false when the deal
// leads to no start of play.
bool PlayOut(DoppelkopfController& table, FourSeatTableFlow& flow) {
    if (!ComputerSeatsStartPlay(table))
        return false;
    flow.PlayComputerTricks();
    return flow.IsGameOver();
}

TEST(FourSeatFlowDeal, EachDealAfterABookedGameIsNewAndTheSameCardsAgainKeepTheDeal) {
    SettingsBody settings{};
    DoppelkopfOptions rules{};
    SetDoppelkopfOptionDefaults(&rules);
    rules.seriesEnd = kSeriesEndNever;
    settings.seriesEnd = 1;
    settings.tableMode = 1;
    SeedRandom(7);
    DoppelkopfController table;
    ASSERT_TRUE(table.Init(&settings, &rules, false, true));
    table.listGames = 1;
    const std::uint8_t computers[4] = {1, 1, 1, 1};
    table.SetSeatKinds(computers);
    FourSeatTableFlow flow(&table);

    int played = 0;
    for (int deal = 0; deal < 12 && played < 3; ++deal) {
        SCOPED_TRACE(deal);
        const int dealer = table.dealer;
        const int dealt = table.gamesDealt;
        flow.Deal(false);
        EXPECT_EQ(table.dealer, (dealer + 1) % 4);
        EXPECT_EQ(table.gamesDealt, dealt + 1);
        EXPECT_FALSE(flow.IsBooked());
        EXPECT_TRUE(flow.Events().empty());
        const std::vector<std::vector<int>> cards = Rows(table);
        if (!PlayOut(table, flow))
            continue;
        ++played;
        ASSERT_TRUE(flow.IsBooked()) << "a new deal is booked again, by its last trick";
        FourSeatComputerChooser computer;
        EXPECT_EQ(flow.PlayUntil(computer), FourSeatPlayEnd::kGameEnd);
        EXPECT_EQ(std::count_if(
                      flow.Events().begin(), flow.Events().end(),
                      [](const FourSeatEvent& e) { return e.kind == FourSeatEventKind::kBooked; }),
                  1)
            << "booked once";

        flow.Deal(true);
        EXPECT_EQ(Rows(table), cards);
        EXPECT_EQ(table.dealer, (dealer + 1) % 4);
        EXPECT_EQ(table.gamesDealt, dealt + 1);
        EXPECT_FALSE(flow.IsBooked());
        EXPECT_TRUE(flow.Events().empty());
    }
    EXPECT_EQ(played, 3);
}

} // namespace fourseat_flow_deal_test
