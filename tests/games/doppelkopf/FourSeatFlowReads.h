// What the four-seat flow tests read off a table: a seat's hand as a sorted set, and how many
// events of a kind the flow has told.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "games/doppelkopf/DoppelkopfController.h"
#include "games/doppelkopf/FourSeatTableFlow.h"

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

} // namespace fourseat_flow_reads
