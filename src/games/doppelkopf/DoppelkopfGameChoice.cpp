// A computer seat's move: the seat to act, the shown pairs, the phase by trick number, the
// solo dispatch by group and role, and the lowest legal card as the last resort.
#include "games/doppelkopf/DoppelkopfGameChoice.h"

#include "engine/EngineServices.h"

namespace {

// The bound is inclusive: GetPhase compares with less-or-equal, so trick 3 still belongs to the
// opening.
constexpr int kDoppelkopfOpeningTricks = 3;

} // namespace

// --- the seat to act and its card ---

ComputerPlayer* DoppelkopfGameChoice::PrepareSeatToMove(int seat) {
    // The clock is touched only when the set-up succeeds; the return value is the same either way.
    if (SetUpSeatToAct(seat))
        StartWaitingClock(seat);
    return this;
}

// The human of the Kontra party who answers a Re by the pause before its card: its pause is
// measured from the moment it became the seat to act.
void DoppelkopfGameChoice::StartWaitingClock(int seat) {
    // Only seat 0 with both flags at zero gets past this test; for every other seat the clock
    // fields stay as they were.
    if (seat != 0 || seats[seat].usesProfileStyle != 0 || seats[seat].inDeclarerParty != 0)
        return;
    if (!HasAnnounceOffLeadStyle(seat) && !HasAnnounceOnLeadStyle(seat))
        return;
    announceClockSeat = -1;
    announceClock = static_cast<std::int32_t>(TickCount());
}

// Clears the claim, refuses a wrong seat, then tries a shown pair, the phase routine and finally
// the fall-back. Success is judged by how many cards left the hand, not by what the routines
// return.
ComputerPlayer* DoppelkopfGameChoice::ChooseAndPlay(int seat, std::uint8_t* claim) {
    if (claim)
        *claim = 0;
    // A refused call plays nothing yet returns the same pointer as a played one; the claim has
    // already been set to 0.
    if (!IsSeat(seat) || seat != seatToMove) {
        DebugBox("Choose card", seat);
        return this;
    }
    AnalysePartners(seat);
    // Asked before a card is played, so the answer covers the trick about to be played as well.
    const bool takesRest = CanTakeRestWithTrumps(seat);
    if (claim)
        *claim = takesRest ? 1 : 0;
    // Must be taken before any play, because CountCardsPlayed needs it as the starting count.
    const int held = CountCardsHeld(seat);
    const DoppelkopfPlayPhase phase = GetPhase(trickNumber);
    // Resets the noted routine, so a shown pair's card is not counted under the routine of an
    // earlier move.
    NoteRoutine(DoppelkopfRoutine::kNone);
    if (!ShowPair(seat))
        PlayPhase(seat, phase);
    const int played = CountCardsPlayed(seat, held);
    // Counted ahead of the fall-back, while a played count of 0 still shows that the noted routine
    // ended without a card.
    fallbackCounts.CountCard(static_cast<int>(GetPlayGroup()), static_cast<int>(phase),
                             GetRole(seat), activeRoutine, played == 0);
    FallBackUnlessPlayed(seat, played);
    lastComputerCardTime = static_cast<std::int32_t>(TickCount());
    return this;
}

// The Aces of Diamonds come first. If they are due but their card is not played, the special pair
// is not tried in this move and the phase routine takes over.
bool DoppelkopfGameChoice::ShowPair(int seat) {
    if (ShouldShowDiamondAces(seat))
        return ShowPairCard(seat, kSchellenAce, &diamondAcesSeat);
    if (ShouldShowSpecialPair(seat))
        return ShowPairCard(seat, GetSpecialTopCard(), &specialPairSeat);
    return false;
}

// Marks the pair's seat before the play, so the mark already stands while the card is being
// played, and puts the old value back if no card was played.
bool DoppelkopfGameChoice::ShowPairCard(int seat, int card, std::int16_t* pairSeat) {
    const std::int16_t before = *pairSeat;
    *pairSeat = static_cast<std::int16_t>(seat);
    if (PlayIfHeldPointLead(seat, card))
        return true;
    *pairSeat = before;
    return false;
}

// With an end-game trick of 8, tricks 4 to 8 are the middle and trick 9 starts the end. An
// end-game trick of 3 or less leaves no middle phase at all.
DoppelkopfPlayPhase DoppelkopfGameChoice::GetPhase(int trick) {
    if (trick <= kDoppelkopfOpeningTricks)
        return DoppelkopfPlayPhase::kOpening;
    if (trick <= GetEndgameTrick())
        return DoppelkopfPlayPhase::kMiddle;
    return DoppelkopfPlayPhase::kEnd;
}

bool DoppelkopfGameChoice::PlayPhase(int seat, DoppelkopfPlayPhase phase) {
    switch (phase) {
    case DoppelkopfPlayPhase::kOpening:
        return PlayOpeningPhase(seat);
    case DoppelkopfPlayPhase::kMiddle:
        return PlayMiddlePhase(seat);
    case DoppelkopfPlayPhase::kEnd:
        break;
    }
    return PlayEndPhase(seat);
}

DoppelkopfPlayGroup DoppelkopfGameChoice::GetPlayGroup() {
    if (!IsSoloGame())
        return IsMarriageStillOpen() ? DoppelkopfPlayGroup::kOpenMarriage
                                     : DoppelkopfPlayGroup::kNormal;
    switch (SoloTypeGroupOf(gameType.word)) {
    case SoloTypeGroup::kGroup1:
        return DoppelkopfPlayGroup::kSoloGroup1;
    case SoloTypeGroup::kGroup2:
        return DoppelkopfPlayGroup::kSoloGroup2;
    case SoloTypeGroup::kGroup3:
        return DoppelkopfPlayGroup::kSoloGroup3;
    case SoloTypeGroup::kNoTrump:
        return DoppelkopfPlayGroup::kNoTrump;
    case SoloTypeGroup::kNone:
        // A solo word without a group is counted under kNone; PlaySoloPhase reports the same case
        // and plays nothing.
        break;
    }
    return DoppelkopfPlayGroup::kNone;
}

DoppelkopfRole DoppelkopfGameChoice::GetRole(int seat) {
    // Keeps an invalid seat from indexing the seats array below.
    if (!IsSeat(seat))
        return DoppelkopfRole::kKontra;
    // In these games the declarer is the first entry of partyLists; the seat's party flag is not
    // consulted.
    if (IsSoloGame() || IsMarriageStillOpen())
        return seat == partyLists[0] ? DoppelkopfRole::kDeclarer : DoppelkopfRole::kKontra;
    return seats[seat].inDeclarerParty ? DoppelkopfRole::kRe : DoppelkopfRole::kKontra;
}

// --- the phase operations ---

bool DoppelkopfGameChoice::PlayOpeningPhase(int seat) {
    // The base class must be named in the call: a plain virtual call would come back here and
    // recurse without end.
    if (!IsSoloGame())
        return DoppelkopfCardPlay::PlayOpeningPhase(seat);
    return PlaySoloPhase(seat, DoppelkopfPlayPhase::kOpening);
}

bool DoppelkopfGameChoice::PlayMiddlePhase(int seat) {
    if (!IsSoloGame())
        return DoppelkopfCardPlay::PlayMiddlePhase(seat);
    return PlaySoloPhase(seat, DoppelkopfPlayPhase::kMiddle);
}

bool DoppelkopfGameChoice::PlayEndPhase(int seat) {
    if (!IsSoloGame())
        return DoppelkopfCardPlay::PlayEndPhase(seat);
    return PlaySoloPhase(seat, DoppelkopfPlayPhase::kEnd);
}

bool DoppelkopfGameChoice::PlaySoloPhase(int seat, DoppelkopfPlayPhase phase) {
    using Play = bool (DoppelkopfGameChoice::*)();
    // Pairs each routine with the name noted for it, so the fall-back count and the call cannot
    // drift apart.
    struct Cell {
        DoppelkopfRoutine name;
        Play play;
    };
    using R = DoppelkopfRoutine;
    static const Cell kDeclarer = {R::kPlaySoloDeclarer, &DoppelkopfSoloPlay::PlaySoloDeclarer};
    static const Cell kDeclarerEnd = {R::kPlaySoloDeclarerEnd,
                                      &DoppelkopfSoloPlay::PlaySoloDeclarerEnd};
    static const Cell kNoTrumpDeclarer = {R::kPlayNoTrumpDeclarer,
                                          &DoppelkopfSoloPlay::PlayNoTrumpDeclarer};
    static const Cell kDefender = {R::kPlaySoloDefender, &DoppelkopfPlayShared::PlaySoloDefender};
    static const Cell kSuitDefender = {R::kPlaySuitSoloDefender,
                                       &DoppelkopfPlayShared::PlaySuitSoloDefender};
    static const Cell kNoTrumpDefender = {R::kPlayNoTrumpDefender,
                                          &DoppelkopfPlayShared::PlayNoTrumpDefender};
    // By role and group (solo groups 1, 2, 3, no trumps).
    static const Cell* const kDeclarerCells[4] = {&kDeclarer, &kDeclarer, &kDeclarer,
                                                  &kNoTrumpDeclarer};
    // No trumps has no end routine of its own, so its declarer keeps the same one in all phases.
    static const Cell* const kDeclarerEndCells[4] = {&kDeclarerEnd, &kDeclarerEnd, &kDeclarerEnd,
                                                     &kNoTrumpDeclarer};
    // Defenders have one row only, since their routine does not depend on the phase.
    static const Cell* const kDefenderCells[4] = {&kDefender, &kSuitDefender, &kDefender,
                                                  &kNoTrumpDefender};
    const SoloTypeGroup group = SoloTypeGroupOf(gameType.word);
    if (group == SoloTypeGroup::kNone) {
        DebugBox("Game word", static_cast<std::int32_t>(gameType.word));
        return false;
    }
    // Relies on kGroup1, kGroup2, kGroup3 and kNoTrump being consecutive in that order: kGroup3
    // gives column 2, kNoTrump column 3. kNone has no column and must be turned away first.
    const int column = static_cast<int>(group) - static_cast<int>(SoloTypeGroup::kGroup1);
    const bool declares = seat == partyLists[0];
    const Cell* cell = !declares                            ? kDefenderCells[column]
                       : phase == DoppelkopfPlayPhase::kEnd ? kDeclarerEndCells[column]
                                                            : kDeclarerCells[column];
    // Noted before the call, so that a routine which plays nothing is still the one counted.
    NoteRoutine(cell->name);
    return (this->*(cell->play))();
}
