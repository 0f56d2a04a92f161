// The Skat computer player's class chain above the rules level: the trump-lead decision, the
// defenders' card choice, card play by phase, and the top level the controller creates. Each
// level adds its operations after the level below it in the table of operations, so that the
// Skat line's table reads rules (187-194), trump lead (195), defenders (196-201), phases
// (202-204) and the start of play (205).
//
// The card-play bodies of these levels come with the Skat card play; until then each operation
// keeps the core's answer or declines (answers false, plays nothing).
#pragma once

#include "games/skat/SkatRulesPlayer.h"

class SkatEvaluatingPlayer : public SkatRulesPlayer {
  public:
    // Whether the declarer leads trumps now.
    virtual bool DecideTrumpLead(int seat);
};

class SkatTacticalPlayer : public SkatEvaluatingPlayer {
  public:
    // The defenders' card-choice chains: leads, and follows when the seat cannot follow or
    // must choose between ruffing and discarding.
    virtual bool ChooseCard(int seat);
    virtual bool LeadInEndGame(int seat);
    virtual bool LeadAgainstGrand(int seat);
    virtual bool FollowAgainstGrand(int seat);
    virtual bool RuffOrDiscard(int seat);
    virtual bool PlayWhenVoid(int seat);
};

class SkatIntermediatePlayer : public SkatTacticalPlayer {};

class SkatPhasedPlayer : public SkatIntermediatePlayer {
  public:
    // Card play by phase of the deal: the first tricks, the middle, the end game (trick 8 on).
    virtual bool PlayOpening(int seat);
    virtual bool PlayMiddleGame(int seat);
    virtual bool PlayEndGame(int seat);
};

class SkatComputerPlayer : public SkatPhasedPlayer {
  public:
    // The seat whose card wins the trick among the cards from the leader up to the seat. In
    // Null only cards of the led suit count, in the order 7 8 9 Ten Jack Queen King Ace.
    int GetTrickWinnerSoFar(int seat) override;
    ComputerPlayer* PrepareSeatToMove(int seat) override; // PrepareSeat
    ComputerPlayer* ChooseAndPlay(int seat, std::uint8_t* claim) override; // ChooseAndPlayCard
    // Books the complete trick to its winner, who leads the next one.
    ComputerPlayer* EndTrick(std::uint8_t* gameTypeChanged) override;
    // The seat becomes the seat to move, out of any dry run; a strong seat (strength 6 on)
    // reads the places the cards came from.
    virtual void PrepareSeat(int seat);
    // Chooses and plays the seat's card by the phase of the game (tricks 1-3, 4-7, 8 on); the
    // declarer decides with the skat counted as played. The claim byte tells whether the seat's
    // trumps take the rest. A phase that declines plays nothing: the controller falls back.
    virtual void ChooseAndPlayCard(int seat, std::uint8_t* claim);
    bool PlayOpening(int seat) override;
    bool PlayMiddleGame(int seat) override;
    bool PlayEndGame(int seat) override;
    // The start of the card play once the game is declared: the game type, the parties (the
    // declarer alone against the two others), the announcements cleared, every seat's counts
    // and evaluation for the game, and, outside Null, the two skat cards (CardCode; 0 none)
    // as the declarer alone knows them.
    virtual void StartGame(GameType type, int declarerSeat, int skatA, int skatB);
};

// The whole player copied, the Skat fields and the core's fields, for a simulation. The copy
// never shares the source's play logs: its own are released and its handles cleared, so it
// plays and logs nothing of the source's.
void SkatPlayerCopy(SkatComputerPlayer* destination, const SkatComputerPlayer* source);
