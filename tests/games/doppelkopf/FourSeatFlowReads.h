// What the four-seat flow tests read off a table: a seat's hand as a sorted set, and how many
// events of a kind the flow has told; and the seeded deal they play with a person at seat 0.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "games/doppelkopf/DoppelkopfController.h"
#include "games/doppelkopf/FourSeatTableFlow.h"
#include "match/DuplicateMatch.h"
#include "platform/Random.h"

namespace fourseat_flow_reads {

inline std::vector<int> HandOf(const ComputerPlayer& game, int seat) {
    std::vector<int> hand;
    for (std::uint8_t card : game.seats[seat].hand)
        if (card != 0)
            hand.push_back(card);
    std::sort(hand.begin(), hand.end());
    return hand;
}

inline int CountEvents(const FourSeatTableFlow& flow, FourSeatEventKind kind) {
    return static_cast<int>(std::count_if(flow.Events().begin(), flow.Events().end(),
                                          [&](const FourSeatEvent& e) { return e.kind == kind; }));
}

// Whether a test table lists its games.
enum ListedGames { kNoList, kListGames };

// Makes the table with the computer at every seat; false when it cannot be made.
template <class Table> bool MakeComputerTable(Table& t, ListedGames listed) {
    if (!t.Init())
        return false;
    const std::uint8_t computers[4] = {1, 1, 1, 1};
    t.table.SetSeatKinds(computers);
    if (listed == kListGames)
        t.table.listGames = 1;
    return true;
}

// Deals the match's seeded deal and lets the computer answer the bidding for every seat; seat 0
// then plays as a person. False when the deal goes unplayed.
template <class Table>
bool DealForPersonAtSeatZero(Table& t, FourSeatTableFlow& flow, std::uint32_t seed, long deal) {
    SeedRandom(duplicate::DealSeed(seed, deal));
    t.table.NewDeal(false);
    flow.BeginDeal();
    t.table.seatIsComputer[0] = 1;
    const bool reserved = t.Reserve();
    t.table.seatIsComputer[0] = 0;
    return reserved;
}

} // namespace fourseat_flow_reads
