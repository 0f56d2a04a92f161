// The first level of the four-player computer players: the common base of the Doppelkopf and
// Schafkopf lines. It adds the last resort of both lines' card dispatchers, the lowest legal
// card; each line overrides single operations above it.
#pragma once

#include "engine/ComputerPlayer.h"

class FourSeatComputerPlayer : public ComputerPlayer {
  public:
    FourSeatComputerPlayer() = default;

    // The legal card (IsLegalCard 1) lowest in the game's order: a plain card before a trump,
    // the first in hand order on a tie; 0 when the seat holds none.
    int FindLowestLegalCard(int seat);
    // Plays that card with ReasonCode::Lowest; false when there is none.
    bool PlayLowestLegalCard(int seat);

  protected:
    // The cards over the seat's hand places (the line's hand capacity).
    int CountCardsHeld(int seat);

  private:
    // The cards of the card's group that it beats: its rank within the group.
    int RankInGroup(int card);
};
