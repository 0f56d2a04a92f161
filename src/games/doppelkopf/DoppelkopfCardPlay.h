// The fourth Doppelkopf level: the card play of the normal game and the marriage. The three
// phase operations split the seat's card by whether it leads, can follow or cannot; an open
// marriage has its own routine in the first tricks. The rules behind the routines decline
// until they are written, and the dispatcher then plays the lowest legal card.
#pragma once

#include "games/doppelkopf/DoppelkopfPlayHooks.h"

class DoppelkopfCardPlay : public DoppelkopfPlayHooks {
  public:
    DoppelkopfCardPlay() = default;

    // --- the operations of the levels below, with the normal game's rules ---
    bool PlayDeclarerVoidEndGame(int best) override;
    bool PlayTrumpTwoTricksLeft(int seat, int card, bool follows) override;
    bool PlayTrumpEndGame(int seat, int card, bool follows) override;

    // --- the operations this level appends ---
    // The seat's card while the marriage is open (tricks 1 to 3), leading or following.
    virtual bool PlayOpenMarriage(int seat);
    // The seat to move leads in the opening or middle phase.
    virtual bool LeadNormalGame();
    // Tricks 1 to 3, up to the end-game trick, after it; each answers whether it played.
    virtual bool PlayOpeningPhase(int seat);
    virtual bool PlayMiddlePhase(int seat);
    virtual bool PlayEndPhase(int seat);

    // --- the routines of the normal game behind the phases ---
    virtual bool LeadEndPhase();
    virtual bool FollowMiddlePhase(int led, int best);
    virtual bool FollowEndPhase(int led, int best);
    virtual bool PlayVoidEndPhase(int best);
    virtual bool FollowNormalGame(int led, int best);
    virtual bool PlayLowestStrongTrump(int seat, int card);
    virtual bool LeadSingletonBeforePartner(int seat);
    // The end-game trump steps.
    virtual bool ConsiderEndTrumpPair(int seat, int card, bool follows);
    virtual bool KeepTrumpForPointTarget(int seat, int card);
    virtual bool PlayTrumpKeepCharlie(int seat);

  protected:
    // The first tricks of a marriage whose partner has not shown yet.
    bool IsMarriageStillOpen();
    // Whether the end-game trump operations may play at all: the seat holds a trump and, when
    // it follows, a trump was led.
    bool MayPlayEndGameTrump(int seat, bool follows);
};
