// The soloist's card play: the entries split by the seat's place in the trick.
#include "games/doppelkopf/DoppelkopfSoloPlay.h"

using Routine = DoppelkopfRoutine;

// The leader test comes first, so a leading seat is settled without asking whether it can follow.
DoppelkopfSoloPlay::Place DoppelkopfSoloPlay::PlaceOf(int seat) {
    if (seat == leader)
        return Place::kLead;
    return CanFollowSuit(seat) ? Place::kFollow : Place::kVoid;
}

// The cards of the trick are indexed by seat, so the check keeps a leader outside the seats from
// indexing the array; the answer is then 0 as well.
int DoppelkopfSoloPlay::LedCard() {
    return IsSeat(leader) ? trickCards[leader] : 0;
}

bool DoppelkopfSoloPlay::PlaySoloDeclarer() {
    switch (PlaceOf(seatToMove)) {
    case Place::kLead:
        // The routine is noted before the call, because a false answer makes the dispatcher book
        // its fall-back to the routine noted last.
        NoteRoutine(Routine::kLeadAsSoloDeclarer);
        return LeadAsSoloDeclarer();
    case Place::kFollow:
        NoteRoutine(Routine::kFollowAsSoloDeclarer);
        return FollowAsSoloDeclarer(GetBestCardSoFar());
    case Place::kVoid:
        break;
    }
    NoteRoutine(Routine::kPlaySoloDeclarerVoid);
    return PlaySoloDeclarerVoid(GetBestCardSoFar());
}

bool DoppelkopfSoloPlay::PlaySoloDeclarerEnd() {
    switch (PlaceOf(seatToMove)) {
    case Place::kLead:
        NoteRoutine(Routine::kLeadAsSoloDeclarerEnd);
        return LeadAsSoloDeclarerEnd();
    case Place::kFollow:
        NoteRoutine(Routine::kFollowAsSoloDeclarerEnd);
        return FollowAsSoloDeclarerEnd(GetBestCardSoFar());
    case Place::kVoid:
        break;
    }
    // DoppelkopfCardPlay tries its own steps first, then calls this class's version, which ends in
    // PlaySoloDeclarerVoid. That last step is reached directly and not through PlaySoloDeclarer,
    // so it does not note a routine of its own and a fall-back is still booked to the end-phase
    // one.
    NoteRoutine(Routine::kPlayDeclarerVoidEndGame);
    return PlayDeclarerVoidEndGame(GetBestCardSoFar());
}

bool DoppelkopfSoloPlay::PlayNoTrumpDeclarer() {
    switch (PlaceOf(seatToMove)) {
    case Place::kLead:
        NoteRoutine(Routine::kLeadNoTrumpDeclarer);
        return LeadNoTrumpDeclarer();
    case Place::kFollow:
        NoteRoutine(Routine::kFollowNoTrumpDeclarer);
        return FollowNoTrumpDeclarer(GetBestCardSoFar());
    case Place::kVoid:
        break;
    }
    NoteRoutine(Routine::kDiscardWhenVoid);
    return DiscardWhenVoid(GetBestCardSoFar());
}

// The rules of the places come with the card play level above; here each declines. The
// end phase's void play of this level is in DoppelkopfSoloDeclarer.cpp.
bool DoppelkopfSoloPlay::LeadAsSoloDeclarer() {
    return false;
}
bool DoppelkopfSoloPlay::FollowAsSoloDeclarer(int) {
    return false;
}
bool DoppelkopfSoloPlay::PlaySoloDeclarerVoid(int) {
    return false;
}
bool DoppelkopfSoloPlay::LeadAsSoloDeclarerEnd() {
    return false;
}
bool DoppelkopfSoloPlay::FollowAsSoloDeclarerEnd(int) {
    return false;
}
bool DoppelkopfSoloPlay::LeadNoTrumpDeclarer() {
    return false;
}
bool DoppelkopfSoloPlay::FollowNoTrumpDeclarer(int) {
    return false;
}
// Unlike its neighbours this one does not simply decline: it passes the best card on to the
// four-seat base class and returns that answer.
bool DoppelkopfSoloPlay::DiscardWhenVoid(int best) {
    return FourSeatComputerPlayer::DiscardWhenVoid(best);
}
