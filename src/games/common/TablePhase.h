// The table's phase: where a table stands between two deals, in bidding and in play, in the
// pub's rooms and at the end of a list. The table panes run it; a saved game carries it in the
// header's 16-bit phase field, and TablePhaseFromSaved is the one way back from that number.
#pragma once

#include <cstdint>

enum class TablePhase : std::uint8_t {
    kNoGame = 0,    // no game; waiting for New Deal
    kDeal = 1,      // the deal and the first bidding round
    kBidding = 2,   // bidding and the choice of game
    kPlay = 3,      // the cards are played
    kGameOver = 4,  // game over: the closing picture with New Deal
    kFinished = 5,  // finished; leaving the table treats it like kGameOver
    kSpecial = 6,   // the special phase of the Doppelkopf table
    kRoom = 7,      // a room scene of the pub story
    kDealing = 8,   // the deal animation, only while the deal is drawn
    kLeaving = 9,   // leaving the table (cemetery)
    kListOver = 10, // game over at the end of a list
};

// The number the saved header's phase field holds for the phase.
constexpr std::int16_t SavedTablePhase(TablePhase phase) {
    return static_cast<std::int16_t>(phase);
}

// The phase a saved header's field names. False, with *phase untouched, for a number no table
// phase has (outside 0 to 10): such a file is damaged.
constexpr bool TablePhaseFromSaved(std::int16_t saved, TablePhase* phase) {
    if (saved < SavedTablePhase(TablePhase::kNoGame) ||
        saved > SavedTablePhase(TablePhase::kListOver))
        return false;
    *phase = static_cast<TablePhase>(saved);
    return true;
}
