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
    // Makes the seat the seat to act for both lines: no dry run, open knowledge of the hand
    // places for a skilled seat, its group evaluation for the current game; false (and a debug
    // report) for no seat.
    bool SetUpSeatToAct(int seat);
    // After the routines of a computer seat's move: a dry run a routine left on is ended (it
    // has played nothing; a debug report), and the cards the move played are answered, the
    // seat having held `held` before it.
    int CountCardsPlayed(int seat, int held);
    // A move that played nothing falls back to the lowest legal card; more than one card in a
    // move is reported.
    void FallBackUnlessPlayed(int seat, int played);
    // The trick's winner when the trick is complete, else -1 with a debug report: the first
    // step of both lines' booking of a trick.
    int GetCompleteTrickWinner();

  private:
    // The cards of the card's group that it beats: its rank within the group.
    int RankInGroup(int card);
};
