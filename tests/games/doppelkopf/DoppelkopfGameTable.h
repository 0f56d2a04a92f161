// The game object of a Doppelkopf table for the settlement tests: the table's computer player
// on a rules record of its own, so a test can lay out a finished game field by field or play
// one card by card and book each trick as the table does, and the money per seat the game
// list books for a bill.
#pragma once

#include <array>

#include "games/doppelkopf/DoppelkopfComputerPlayer.h"
#include "games/fourseat/GameBill.h"
#include "games/fourseat/GameList.h"
#include "records/OptionRecordLayouts.h"

class DoppelkopfGameTable : public DoppelkopfComputerPlayer {
  public:
    DoppelkopfGameTable() {
        NewGame();
        AttachRules(&options);
    }
    DoppelkopfOptions options{};
};

// What the game list books per seat for the bill, as the table's end of game scores it.
inline std::array<int, 4> BookedMoney(DoppelkopfGameTable& game, const GameBill& bill) {
    GameListHeader header{};
    GameRecord record{};
    for (int i = 0; i < 3; ++i)
        record.listedSeats[i] = bill.listedSeats[i];
    ScoreByParty(header, record, bill, game.declarer, game.IsSoloGame());
    return {record.values[0], record.values[1], record.values[2], record.values[3]};
}
