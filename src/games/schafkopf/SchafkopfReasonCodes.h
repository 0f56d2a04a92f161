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

// Shared codes the Schafkopf computer does not give in its usual games, though the hints window
// knows their texts:
// - 28 and 53 only under Catch the Fox (the fox as capture card);
// - 22: with one copy of each card, once the discard order has passed the suits without a Ten
//   or Ace on top, a suit that holds a lower card beside its Ten or Ace has at most four of its
//   six cards out: a third per card held, where the least-likely-winner rule wants over a half;
// - 24: every suit a low side-card discard could choose is taken earlier in the same order,
//   by the low card of an Ace suit or of a suit without an Ace;
// - 40: the early take for the Aces is asked of the last opponent to play to a trump lead only
//   while trumps are endangered, and for that seat they are only when a seat after it is
//   listed neither as partner nor as opponent;
// - 52: the line plays without strategy libraries;
// - 56: its one case, a single trump with two higher trumps out, is played first by the
//   trump-or-points rule;
// - 51, 54, 55, 57 and 59: no rule gives them.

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

// No Schafkopf code reuses a shared one or another Schafkopf code, and each lies in the hints
// window's range.
static_assert(AreOwnReasonsApart(kSchafkopfReasonCodes));
