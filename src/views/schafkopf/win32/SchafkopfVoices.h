// What the seats of a Schafkopf table say aloud: the answer to "Do you want to play?", the
// required solo's Yes, the game a seat names (by the game, its suit, Tout and the deck's
// naming of the suits), giving way, and the announcements of the play. Each is one recorded
// event in the seat's voice. The voices only read the bidding; the table tells them when.
#pragma once

#include <functional>

#include "engine/CardCodes.h"

class SchafkopfController;
class SchafkopfRounds;

class SchafkopfVoices {
  public:
    // quiet: the table's idle sounds start counting afresh (around every spoken word).
    SchafkopfVoices(const SchafkopfRounds& rounds, std::function<void()> quiet);

    // The seat's answer to the asking: "I play", "I play too", "Weiter" or the pot.
    void SayAskAnswer(int seat) const;
    // The seat's answer to "Required Solo?" (nothing when it had none to give).
    void SayAuctionAnswer(int seat) const;
    // The announcements of the play, the last count of them, each in its seat's voice.
    void SayAnnouncements(int count) const;
    // The seat's answer to "What do you play?": giving way, or its game.
    void SayBidWord(int seat, int bidWord) const;
    // The game a computer seat plays (seat -1: an all-passed deal, in a random voice of seats 1
    // and 2); the person's own game and fixed partners' games are not spoken.
    void SayGame(int seat, int suit, GameTypeWord word) const;
    // The start of play: the game in play, said by its declarer; a game without a declarer
    // but with a called suit by the first seat of the declaring party; a game nobody declared
    // as an all-passed deal.
    void SayGameStart() const;

  private:
    SchafkopfController* Game() const;
    // The event of a game word with its suit (0: the game has no word).
    int GameEvent(int suit, GameTypeWord word) const;

    const SchafkopfRounds& rounds;
    std::function<void()> quiet;
};
