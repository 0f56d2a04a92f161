// The reason codes that only the Schafkopf computer player gives. The line gives the shared
// four-seat codes (engine/ReasonCodes.h) as well, so its codes take the numbers that table
// leaves free: across the line every code has one name and one text, 3000 + code.
#pragma once

#include <cstdint>

#include "engine/ReasonCodes.h"

enum class SchafkopfReason : std::uint8_t {
    SacrificeTrump = 42, // the highest trump given so that the party wins more points
    SecondLowest = 44,   // better to win the first trick than the second
    UnderplayTrump = 45, // a small trump under the trick, so as not to lead next
    ShedSingleton = 46,  // the card that could otherwise win a trick later
    GiveUpTrick = 47,
    HigherNoneBetween = 48,   // no card left between it and the next: the trick stays the seat's
    CalledAce = 49,           // the called Ace must follow its suit
    RunAway = 50,             // the called suit is too long for its Ace to go through
    FoxHopingForPartner = 53, // the Diamond Ace, hoping the partner takes the trick
};

// Every code of the table, in order.
inline constexpr SchafkopfReason kSchafkopfReasonCodes[] = {
    SchafkopfReason::SacrificeTrump,      SchafkopfReason::SecondLowest,
    SchafkopfReason::UnderplayTrump,      SchafkopfReason::ShedSingleton,
    SchafkopfReason::GiveUpTrick,         SchafkopfReason::HigherNoneBetween,
    SchafkopfReason::CalledAce,           SchafkopfReason::RunAway,
    SchafkopfReason::FoxHopingForPartner,
};

constexpr int Reason(SchafkopfReason code) {
    return static_cast<int>(code);
}

// No Schafkopf code reuses a shared one, and each lies in the hints window's range.
constexpr bool AreSchafkopfReasonsApart() {
    for (SchafkopfReason own : kSchafkopfReasonCodes) {
        if (Reason(own) < 1 || Reason(own) > kLastReasonCode)
            return false;
        for (ReasonCode shared : kReasonCodes)
            if (Reason(shared) == Reason(own))
                return false;
    }
    return true;
}
static_assert(AreSchafkopfReasonsApart());
