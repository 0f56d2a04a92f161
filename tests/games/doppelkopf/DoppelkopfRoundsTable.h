// What the tests of the Doppelkopf rounds share: cards by suit and step, two reservation hands
// and a controller whose computer seats may answer as scripted (a word, a pick-up).
#pragma once

#include <vector>

#include "games/doppelkopf/DoppelkopfController.h"

namespace dk_rounds_table {

constexpr int Card(int suit, int step) {
    return suit * 8 + step;
}
constexpr int kDiamonds = 0, kHearts = 1, kSpades = 2, kClubs = 3;
constexpr int kNine = 3, kJack = 4, kQueen = 5, kKing = 6, kTen = 7, kAce = 8;

// Both Club Queens.
inline const std::vector<int> kQueensHand = {
    Card(kClubs, kQueen),    Card(kClubs, kQueen), Card(kSpades, kQueen), Card(kHearts, kQueen),
    Card(kDiamonds, kQueen), Card(kClubs, kJack),  Card(kHearts, kTen),   Card(kDiamonds, kAce),
    Card(kDiamonds, kTen),   Card(kClubs, kAce),   Card(kSpades, kAce),   Card(kHearts, kAce)};
// No Club Queen, no five Kings or nines, and trumps enough to need no exchange.
inline const std::vector<int> kNoQueenHand = {
    Card(kSpades, kQueen),   Card(kSpades, kQueen), Card(kHearts, kQueen), Card(kHearts, kQueen),
    Card(kDiamonds, kQueen), Card(kClubs, kJack),   Card(kSpades, kJack),  Card(kHearts, kTen),
    Card(kDiamonds, kAce),   Card(kDiamonds, kTen), Card(kClubs, kAce),    Card(kSpades, kAce)};

class ScriptedTable : public DoppelkopfController {
  public:
    int GetSeatReservation(int seat) override {
        if (seat > 0 && seat < 4 && seatIsComputer[seat] && words[seat] != 0 && player) {
            player->seats[seat].bid = {0, words[seat]};
            player->seats[seat].lineFlag = 1;
        }
        return DoppelkopfController::GetSeatReservation(seat);
    }
    int DecideThrowIn(int seat, int count) override {
        if (seat < 0 || seat > 3 || pickUp[seat] < 0)
            return DoppelkopfController::DecideThrowIn(seat, count);
        bids[seat] = static_cast<std::int16_t>(pickUp[seat] ? kDkAnswerYes : kDkAnswerNo);
        return pickUp[seat];
    }
    GameTypeWord words[4] = {};
    int pickUp[4] = {-1, -1, -1, -1};
};

} // namespace dk_rounds_table
