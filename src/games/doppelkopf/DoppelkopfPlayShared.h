// The second Doppelkopf level: the card play the defenders of a solo share with the normal
// game: the defenders' entries split by place, the general follow and void routines, and the
// no-trump defence with its Ace signals. Here the routines of each place decline; the card
// play level gives the follow and void routines and the solo defence their rules, and the
// no-trump defence and its signal plan still decline.
#pragma once

#include "games/doppelkopf/DoppelkopfSoloPlay.h"

class DoppelkopfPlayShared : public DoppelkopfSoloPlay {
  public:
    DoppelkopfPlayShared() = default;

    // --- the defenders' entries, every phase ---
    // Solo groups 1 and 3.
    virtual bool PlaySoloDefender();
    // Solo group 2 (the suit solo, Queens-Jacks-Kings).
    virtual bool PlaySuitSoloDefender();
    // The solo without trumps.
    virtual bool PlayNoTrumpDefender();
    virtual bool LeadAsSoloDefender();
    virtual bool FollowSuitSoloDefender(int led, int best);
    virtual bool PlayVoidSuitSoloDefender(int best);

    // --- the shared follow and void routines ---
    // The follow of the normal game's opening phase and of the solo defence (led card).
    virtual bool FollowLedGroup(int led);
    virtual bool FollowPlainSuit(int led);
    virtual bool FollowTrumpLeadCard(int led);
    // A trump led and only partners of the seat still to play (best card so far).
    virtual bool FollowTrumpAsLastOpponent(int best);
    // The seat cannot follow (best card so far).
    virtual bool PlayWhenVoid(int best);

    // --- the no-trump defence and its Ace signals ---
    virtual bool LeadNoTrumpDefender();
    virtual bool DiscardNoTrumpDefender(int best);
    virtual void PlanAceSignals(int seat);
    virtual bool PlayPlannedSignal(int seat);
    virtual void UpdateSignalPlan(int seat);
};
