// The defenders' entries split by place, and the shared routines, declining at this level.
#include "games/doppelkopf/DoppelkopfPlayShared.h"

using Routine = DoppelkopfRoutine;

// Passes the chosen routine's answer on unchanged, so false means that it declined. The routine is
// noted before its call, so the note names it even then.
bool DoppelkopfPlayShared::PlaySoloDefender() {
    switch (PlaceOf(seatToMove)) {
    case Place::kLead:
        NoteRoutine(Routine::kLeadAsSoloDefender);
        return LeadAsSoloDefender();
    case Place::kFollow:
        NoteRoutine(Routine::kFollowLedGroup);
        return FollowLedGroup(LedCard());
    case Place::kVoid:
        break;
    }
    NoteRoutine(Routine::kPlayWhenVoid);
    return PlayWhenVoid(GetBestCardSoFar());
}

bool DoppelkopfPlayShared::PlaySuitSoloDefender() {
    switch (PlaceOf(seatToMove)) {
    case Place::kLead:
        NoteRoutine(Routine::kLeadAsSoloDefender);
        return LeadAsSoloDefender();
    case Place::kFollow:
        NoteRoutine(Routine::kFollowSuitSoloDefender);
        // Both cards are passed on: the led one fixes the group to follow, the best one is the
        // card to beat.
        return FollowSuitSoloDefender(LedCard(), GetBestCardSoFar());
    case Place::kVoid:
        break;
    }
    NoteRoutine(Routine::kPlayVoidSuitSoloDefender);
    return PlayVoidSuitSoloDefender(GetBestCardSoFar());
}

// Planning comes before the split by place, so that the plan already stands when the seat discards
// in trick 1. A dry run skips it and leaves the stored plan untouched. From trick 2 on the plan is
// kept, since planning again would wipe the marks of signals already played.
bool DoppelkopfPlayShared::PlayNoTrumpDefender() {
    // The plan is made at the seat's first card, from the hand as dealt.
    if (trickNumber == 1 && dryRun == 0 && IsSeat(seatToMove))
        PlanAceSignals(seatToMove);
    switch (PlaceOf(seatToMove)) {
    case Place::kLead:
        NoteRoutine(Routine::kLeadNoTrumpDefender);
        return LeadNoTrumpDefender();
    case Place::kFollow:
        NoteRoutine(Routine::kFollowPlainSuit);
        return FollowPlainSuit(LedCard());
    case Place::kVoid:
        break;
    }
    NoteRoutine(Routine::kDiscardNoTrumpDefender);
    return DiscardNoTrumpDefender(GetBestCardSoFar());
}

bool DoppelkopfPlayShared::LeadAsSoloDefender() {
    return false;
}
bool DoppelkopfPlayShared::FollowSuitSoloDefender(int, int) {
    return false;
}
bool DoppelkopfPlayShared::PlayVoidSuitSoloDefender(int) {
    return false;
}
bool DoppelkopfPlayShared::FollowLedGroup(int) {
    return false;
}
bool DoppelkopfPlayShared::FollowPlainSuit(int) {
    return false;
}
bool DoppelkopfPlayShared::FollowTrumpLeadCard(int) {
    return false;
}
bool DoppelkopfPlayShared::FollowTrumpAsLastOpponent(int) {
    return false;
}
bool DoppelkopfPlayShared::PlayWhenVoid(int) {
    return false;
}
bool DoppelkopfPlayShared::LeadNoTrumpDefender() {
    return false;
}
bool DoppelkopfPlayShared::DiscardNoTrumpDefender(int) {
    return false;
}
// Writes nothing: without an override the seat's plan bytes stay as the deal cleared them, which
// reads as an empty plan.
void DoppelkopfPlayShared::PlanAceSignals(int) {}
bool DoppelkopfPlayShared::PlayPlannedSignal(int) {
    return false;
}
void DoppelkopfPlayShared::UpdateSignalPlan(int) {}
