// A Schafkopf controller at a table of its own for the controller's and the bidding rounds'
// tests: the rules' defaults in a chosen partnership mode and all-passed rule, Herz the Call
// Game's trumps, and hands dealt as a test names them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "SchafkopfReference.h"
#include "games/schafkopf/SchafkopfComputerPlayer.h"
#include "games/schafkopf/SchafkopfController.h"
#include "records/OptionRecordLayouts.h"
#include "records/SettingsLayout.h"
#include "settings/OptionRecords.h"

namespace schafkopf_test {

struct ControllerTable {
    SettingsBody settings{};
    DoppelkopfOptions rules{};
    SchafkopfOptions options{};
    std::unique_ptr<SchafkopfController> table = std::make_unique<SchafkopfController>();

    explicit ControllerTable(int mode, int allPassRule = 0) {
        SetSchafkopfOptionDefaults(&options);
        options.partnershipMode = static_cast<std::int16_t>(mode);
        options.allPassRule = static_cast<std::int16_t>(allPassRule);
        options.trumpSuit = 1;
        options.allowedGames = 0x1FFF;
        settings.seriesEnd = 1;
        settings.tableMode = 1;
        rules.seriesEnd = 1;
        EXPECT_TRUE(table->Init(&settings, &options, &rules, false));
    }

    SchafkopfComputerPlayer& Game() { return *table->Game(); }

    // Deals the given hands (seat by seat) with seat 3 dealing, so seat 0 answers first.
    void Deal(const std::vector<std::vector<int>>& hands) {
        table->dealer = 3;
        std::memset(table->dealtCards, 0, sizeof table->dealtCards);
        for (int seat = 0; seat < 4; ++seat)
            for (std::size_t p = 0; p < hands[seat].size(); ++p)
                table->dealtCards[seat * 12 + p] = static_cast<std::uint8_t>(hands[seat][p]);
        table->NewDeal(true);
    }

    // Hands that hold the named cards, the rest of the deck dealt in order to fill them.
    void DealWith(std::vector<std::vector<int>> hands) {
        std::vector<int> rest;
        for (int card : skref::Game{options.trumpSuit, 1, options.shortDeck != 0}.Deck()) {
            bool given = false;
            for (const auto& hand : hands)
                given = given || std::find(hand.begin(), hand.end(), card) != hand.end();
            if (!given)
                rest.push_back(card);
        }
        const std::size_t per = options.shortDeck ? 6 : 8;
        for (auto& hand : hands)
            while (hand.size() < per) {
                hand.push_back(rest.front());
                rest.erase(rest.begin());
            }
        Deal(hands);
    }

    void AllComputers() {
        const std::uint8_t kinds[4] = {1, 1, 1, 1};
        table->SetSeatKinds(kinds);
    }

    void AllSay(int word) {
        for (int seat = 0; seat < 4; ++seat)
            table->SetBid(seat, word);
    }
};

} // namespace schafkopf_test
