// A Doppelkopf controller whose computer seats answer as scripted, and fixed hands for its
// keep-cards deal: shared by the table's tests and the player harness (no test framework here).
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "games/doppelkopf/DoppelkopfController.h"
#include "records/OptionRecordLayouts.h"
#include "settings/OptionRecords.h"

namespace dk_table {

// Card codes: suit x 8 + step; suits 0 Diamonds, 1 Hearts, 2 Spades, 3 Clubs; steps 3 nine,
// 4 Jack, 5 Queen, 6 King, 7 Ten, 8 Ace.
constexpr int Card(int suit, int step) {
    return suit * 8 + step;
}
constexpr int kClubQueen = Card(3, 5);

// A computer seat's reservation as scripted.
struct Scripted {
    bool set = false;
    GameType word = {0, kWordNormal};
};

class ScriptedDoppelkopf : public DoppelkopfController {
  public:
    int GetSeatReservation(int seat) override {
        if (seat > 0 && seat < 4 && seatIsComputer[seat] && reservations[seat].set && player) {
            player->seats[seat].bid = reservations[seat].word;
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
    Scripted reservations[4];
    int pickUp[4] = {-1, -1, -1, -1}; // -1: the computer player decides
};

// The rules the dialogues run under: the defaults with no required solos, the card exchange
// (up to four trumps; one nobody picks up ends the deal) and the throw-in (five Kings or five
// nines, either) allowed, every solo and the marriage, a series without end.
inline void SetDialogueOptions(DoppelkopfOptions* options) {
    SetDoppelkopfOptionDefaults(options);
    options->requiredSolos = 0;
    options->seriesEnd = 1;
    options->cardExchange = 1;
    options->exchangeTrumpLimit = 4;
    options->exchangeRule = 0;
    options->throwInAllowed = 1;
    options->throwInNeedsBoth = 0;
    options->throwInKings = 5;
    options->throwInNines = 5;
    options->allowedGames = 0x1fff | kWordMarriage;
}

// The human's twelve cards for the next keep-cards deal; the other 36 go round from seat 1 in
// the deck's order.
inline void FixDoppelkopfHands(DoppelkopfController& game, const std::vector<int>& human,
                               int dealer) {
    std::vector<int> rest;
    for (int suit = 0; suit < 4; ++suit)
        for (int step = 3; step <= 8; ++step)
            for (int copy = 0; copy < 2; ++copy)
                rest.push_back(Card(suit, step));
    for (int card : human)
        rest.erase(std::find(rest.begin(), rest.end(), card));
    std::memset(game.dealtCards, 0, sizeof game.dealtCards);
    for (int p = 0; p < 12; ++p)
        game.dealtCards[p] = static_cast<std::uint8_t>(human[p]);
    for (std::size_t i = 0; i < rest.size(); ++i)
        game.dealtCards[12 * (1 + i % 3) + i / 3] = static_cast<std::uint8_t>(rest[i]);
    game.dealer = static_cast<std::int16_t>(dealer);
}

} // namespace dk_table
