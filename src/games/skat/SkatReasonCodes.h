// The reason codes that only the Skat computer player gives. Every line's codes share one text
// list (text 3000 + code, which the card-selection hints show), so Skat's take numbers that
// neither the shared four-seat table (engine/ReasonCodes.h) nor the Schafkopf line uses: each
// code has one name and one text across the lines.
#pragma once

#include <cstdint>

#include "engine/ReasonCodes.h"

enum class SkatReason : std::uint8_t {
    RamschPlay = 60,     // the card that takes the fewest points
    LowestJack = 61,     // the lowest Jack
    HighestLosing = 62,  // the highest card under the best one in the trick
    TrumpForPoints = 63, // a trump given up for the trick's points
    // A card that a seat's own play engine chose, by the engine's plan for the game: the seats
    // without the rule player and every seat in a Null game.
    NullDeclarerPlan = 64,
    NullDefenderPlan = 65,
    DeclarerPlan = 66, // a suit game or Grand
    DefenderPlan = 67, // a suit game or Grand
    RamschPlan = 68,
};

// Every code of the table, in order.
inline constexpr SkatReason kSkatReasonCodes[] = {
    SkatReason::RamschPlay,     SkatReason::LowestJack,       SkatReason::HighestLosing,
    SkatReason::TrumpForPoints, SkatReason::NullDeclarerPlan, SkatReason::NullDefenderPlan,
    SkatReason::DeclarerPlan,   SkatReason::DefenderPlan,     SkatReason::RamschPlan,
};

constexpr int Reason(SkatReason code) {
    return static_cast<int>(code);
}

// No Skat code reuses a shared one or another Skat code. (The Schafkopf codes lie below 60:
// SchafkopfReasonCodes.h checks them against the shared table, and its test against these.)
static_assert(AreOwnReasonsApart(kSkatReasonCodes));
