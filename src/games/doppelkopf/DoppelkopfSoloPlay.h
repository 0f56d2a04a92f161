// The first Doppelkopf level of the computer player: the soloist's card play. Its routines
// work on the seat to move and answer whether they played one card of it. The entries split
// by the seat's place in the trick (it leads, follows the led group, or cannot); the routines
// of each place decline until their rules are written, and the dispatcher of the top level
// then plays the lowest legal card.
#pragma once

#include "games/doppelkopf/DoppelkopfFallbacks.h"
#include "games/fourseat/FourSeatComputerPlayer.h"

class DoppelkopfSoloPlay : public FourSeatComputerPlayer {
  public:
    DoppelkopfSoloPlay() = default;

    // --- the operation this level appends ---
    // The soloist cannot follow in the end phase (best card so far in the trick).
    virtual bool PlayDeclarerVoidEndGame(int best);

    // --- the soloist: the entries by phase, then the routines of its place ---
    // A solo with trumps, tricks 1 to the end-game trick.
    virtual bool PlaySoloDeclarer();
    // A solo with trumps after the end-game trick.
    virtual bool PlaySoloDeclarerEnd();
    // The solo without trumps, every trick.
    virtual bool PlayNoTrumpDeclarer();
    virtual bool LeadAsSoloDeclarer();
    virtual bool FollowAsSoloDeclarer(int best);
    virtual bool PlaySoloDeclarerVoid(int best);
    virtual bool LeadAsSoloDeclarerEnd();
    virtual bool FollowAsSoloDeclarerEnd(int best);
    virtual bool LeadNoTrumpDeclarer();
    virtual bool FollowNoTrumpDeclarer(int best);
    virtual bool DiscardWhenVoid(int best);

    // The routine the seat's card was handed to last; the dispatcher books a fall-back to it.
    DoppelkopfRoutine activeRoutine = DoppelkopfRoutine::kNone;
    void NoteRoutine(DoppelkopfRoutine routine) { activeRoutine = routine; }

  protected:
    // The seat's place in the current trick.
    enum class Place { kLead, kFollow, kVoid };
    Place PlaceOf(int seat);
    // The card the trick's leader played, 0 before the lead.
    int LedCard();
};
