// A Doppelkopf deal on which a computer seat of a marriage claims the rest against the person at
// seat 0, for the real-input run of the Doppelkopf league (the harness program deals it) and for
// the games test that holds the deal to that.
//
// Seat 3, the dealer, holds both Club Queens and both Heart Tens among ten trumps and announces
// a marriage; the person leads. Another seat takes one of the first tricks and becomes the
// partner, and the person's party takes tricks of its own; once seat 3 leads with every trump
// left in its hand above those out and no card that could lose, it claims the rest, and the
// person, of the other party, is asked to give up.
#pragma once

#include <cstdint>

namespace marriage_claim_deal {

// Suits Diamonds, Hearts, Spades, Clubs; steps 3 the Nine up to 8 the Ace.
constexpr std::uint8_t C(int suit, int step) { return static_cast<std::uint8_t>(suit * 8 + step); }
constexpr int kD = 0, kH = 1, kS = 2, kC = 3;
constexpr int kNine = 3, kJack = 4, kQueen = 5, kKing = 6, kTen = 7, kAce = 8;

inline constexpr int kDealer = 3;
inline constexpr int kHolder = 3;

// Twelve cards a seat, seats 0 to 3, as the seats are dealt them.
inline constexpr std::uint8_t kDeal[48] = {
    // seat 0, the person
    C(kS, kNine), C(kS, kJack), C(kH, kNine), C(kH, kKing), C(kH, kNine), C(kS, kKing),
    C(kH, kJack), C(kC, kNine), C(kS, kTen), C(kD, kJack), C(kH, kAce), C(kH, kQueen),
    // seat 1
    C(kS, kAce), C(kC, kTen), C(kD, kJack), C(kD, kQueen), C(kC, kKing), C(kD, kAce),
    C(kD, kNine), C(kD, kAce), C(kC, kJack), C(kD, kNine), C(kC, kKing), C(kC, kAce),
    // seat 2
    C(kC, kAce), C(kS, kQueen), C(kS, kNine), C(kS, kKing), C(kS, kTen), C(kD, kTen),
    C(kS, kAce), C(kS, kJack), C(kC, kNine), C(kH, kAce), C(kD, kKing), C(kS, kQueen),
    // seat 3, the marriage
    C(kC, kQueen), C(kC, kJack), C(kC, kTen), C(kH, kTen), C(kH, kKing), C(kC, kQueen),
    C(kD, kTen), C(kD, kKing), C(kD, kQueen), C(kH, kJack), C(kH, kQueen), C(kH, kTen),
};

} // namespace marriage_claim_deal
