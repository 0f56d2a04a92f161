// A Doppelkopf deal on which a computer seat of a marriage claims the rest against the person at
// seat 0, for the real-input run of the Doppelkopf league (the harness program deals it) and for
// the games test that holds the deal to that.
//
// Seat 1 holds both Club Queens among twelve trumps and announces a marriage; the person leads
// (seat 3 deals). Another seat takes one of the first tricks and becomes the partner; once seat 1
// leads with every trump left in its hand above those out, it claims the rest, and the person,
// of the other party, is asked to give up.
#pragma once

#include <cstdint>

namespace marriage_claim_deal {

// Suits Diamonds, Hearts, Spades, Clubs; steps 3 the Nine up to 8 the Ace.
constexpr std::uint8_t C(int suit, int step) { return static_cast<std::uint8_t>(suit * 8 + step); }
constexpr int kD = 0, kH = 1, kS = 2, kC = 3;
constexpr int kNine = 3, kJack = 4, kQueen = 5, kKing = 6, kTen = 7, kAce = 8;

inline constexpr int kDealer = 3;
inline constexpr int kHolder = 1;

// Twelve cards a seat, seats 0 to 3, as the seats are dealt them.
inline constexpr std::uint8_t kDeal[48] = {
    // seat 0, the person
    C(kS, kNine), C(kH, kQueen), C(kS, kTen), C(kH, kKing), C(kS, kNine), C(kD, kKing),
    C(kH, kNine), C(kH, kAce), C(kH, kJack), C(kC, kNine), C(kC, kTen), C(kS, kQueen),
    // seat 1, the marriage
    C(kC, kQueen), C(kD, kQueen), C(kH, kTen), C(kD, kJack), C(kD, kNine), C(kD, kTen),
    C(kC, kJack), C(kS, kJack), C(kS, kQueen), C(kC, kQueen), C(kH, kQueen), C(kD, kKing),
    // seat 2
    C(kS, kAce), C(kC, kKing), C(kC, kTen), C(kC, kAce), C(kD, kNine), C(kH, kTen),
    C(kC, kKing), C(kS, kKing), C(kH, kKing), C(kS, kAce), C(kD, kAce), C(kS, kTen),
    // seat 3
    C(kS, kJack), C(kD, kTen), C(kD, kAce), C(kH, kNine), C(kH, kJack), C(kS, kKing),
    C(kH, kAce), C(kC, kNine), C(kC, kAce), C(kD, kJack), C(kD, kQueen), C(kC, kJack),
};

} // namespace marriage_claim_deal
