// The second Doppelkopf level: the card play the defenders of a solo share with the normal
// game: the defenders' entries split by place, the general follow and void routines, and the
// no-trump defence with its Ace signals. Here the routines of each place decline; the card
// play level gives them their rules.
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

    // A seat's plan of Ace signals, kept in the seat's line bytes (cleared at each deal, saved
    // with the game): up to six card codes in the order they are to be discarded; 0 ends the
    // plan and kSignalUsed marks an entry already played.
    static constexpr int kSignalPlanSize = 6;
    static constexpr std::uint8_t kSignalUsed = 255;
    std::uint8_t* SignalPlan(int seat) { return lineBytes[seat]; }
};
