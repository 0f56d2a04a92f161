// The first level of the four-player computer players: the common base of the Doppelkopf and
// Schafkopf lines. It adds the last resort of both lines' card dispatchers, the lowest legal
// card; each line overrides single operations above it.
#pragma once

#include <cstdint>

#include "engine/ComputerPlayer.h"

class FourSeatComputerPlayer : public ComputerPlayer {
  public:
    FourSeatComputerPlayer() = default;

    // The legal card (IsLegalCard 1) lowest in the game's order: a plain card before a trump,
    // the first in hand order on a tie; 0 when the seat holds none.
    int FindLowestLegalCard(int seat);
    // Plays that card with ReasonCode::Lowest; false when there is none.
    bool PlayLowestLegalCard(int seat);

    // --- small tests and plays the card rules of both lines share (the seat to move) ---
    // The lowest legal card of the seat that beats the card (ReasonCode::TakeTrick).
    bool PlayLowestWinningCard(int seat, int card);
    // Whether the other party than the mover's announced, or its seats by the estimates hold
    // clearly more of the trumps still out than their share.
    bool AreOpponentsStrongInTrumps();
    // Only partners of the seat to move still play after it in the current trick.
    bool IsLastOfOpponents();
    // Whether the seat should still try to take the trick: not when it goes to the partner,
    // unless the seat is the last of the opponents and the partner wants the trick contested.
    bool MayTakeTrick();
    // The seat's first card is worth 10 or more, the trick is the partner's to take and the
    // partner holds trumps: the top trump goes in so that the points stay with the party.
    bool ShouldSacrificeTopTrump(int seat, int card);
    // With open knowledge of the hands: no other seat holds a trump above the seat's top trump.
    bool OpponentsTopTrumpsLower(int seat);
    // The fox can no longer be lost: a solo, no fox rule, no fox, or every copy of it played;
    // with two copies also when the seat to move holds both. One copy held is still at risk.
    bool NoFoxAtRisk();
    // The points of the trick so far, at least 10 when a known opponent holds it.
    int RateTrickPointsForParty(int seat);
    // A skilled last opponent takes the trick with its lowest winning trump when seat and
    // partner hold more than two sure trump tricks together.
    bool PlayLowestWinnerForParty(int seat, int card);
    // Every plain card of the seat is worth less than 10.
    bool HasOnlyLowPoints(int seat);
    // The card of a seat to move that cannot follow and is not asked to trump: from the second
    // place on the discard rules, then the lowest card of the first group it holds, the trumps
    // first (the best card so far is not read).
    bool DiscardWhenVoid(int best);
    // The lowest card of the first group the seat holds, from the trumps down; any card the
    // seat may play when the hooks turned that one into a card it may not play yet.
    bool PlayLowOfFirstGroupHeld(int seat);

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
