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
    // Whether the end-game trump operations may play at all: the seat is the seat to move in a
    // trick of the deal, holds a trump and, when it follows, a trump was led.
    bool MayPlayEndGameTrump(int seat, bool follows);
    // The seat to move may play a trump now: it holds one and leads, a trump was led, or it
    // cannot follow the led suit.
    bool MayPlayTrumpNow(int seat);
    // Whether the seat to move may be asked for a card: a seat in a trick of the deal (a
    // damaged trick number declines every rule).
    bool IsSeatInPlay(int seat);

    // What the trump rules of the last tricks read of the seat to move and the trick.
    struct EndFacts {
        int seat = -1;
        int profile = 0;
        int card = 0;     // the card to beat, 0 on the lead
        bool follows = false;
        int trumps = 0;   // T
        int tricks = 0;   // n, the current trick included
        int sure = 0;     // S, the seat's sure trump tricks
        int partnerTrumps = 0; // Q, the partner's estimated trumps
        int partner = -1;
        int pos = 0;      // 1 leads .. 4 last
        int lowest = 0, second = 0, top = 0, next = 0; // 0 where the seat lacks the trump
        int c0 = 0, c1 = 0; // the first two cards of the hand
        int last = 0;       // the last card of the hand
        int specials = 0;   // the extra-point cards held (1, 2 the fox; 4, 8 the Club Jack)
        int trickPoints = 0;
        bool partnerAfter = false;
        bool canBeat = false; // the seat's top trump takes the card
    };
    EndFacts ReadEndFacts(int seat, int card, bool follows);
    // The trump takes the card (every trump takes a plain card, any takes nothing).
    bool TakesCard(int trump, int card);
    // The card with fewer points of the two (the first on equal points).
    static int Cheaper(int first, int second);
    // The card played with the reason when the seat holds it and may play it.
    bool PlayHeld(int seat, int card, int reason);
    // The steps of PlayTrumpTwoTricksLeft by the seat's place in the trick.
    bool TwoLeftSecond(const EndFacts& f);
    bool TwoLeftThird(const EndFacts& f);
    bool TwoLeftLast(const EndFacts& f);
    bool TwoLeftLead(const EndFacts& f);
    // The steps of the normal-game lead.
    bool LeadByProfile(int seat, bool strong, bool known);
    bool LeadTrumpOrSideCard(int seat, bool strong, bool known);
};
