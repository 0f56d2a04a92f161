// Card play by phase: the phase slots hand the seat's choice to the routines of its role and
// game, and the defenders' routines split it by whether the seat leads, can follow or is
// void.
#include "games/skat/SkatComputerPlayer.h"

#include "games/skat/SkatCards.h"
#include "platform/Alerts.h"

// The seat is tested first because the lookups below index by it. On either failure the callers
// here return false before entering any routine.
bool SkatTacticalPlayer::IsSeatReadyToPlay(int seat) {
    if (!IsSeat(seat) || seat > 2 || seat != seatToMove) {
        DebugBox("Skat card: not the seat to move", seat);
        return false;
    }
    // No card code in the first hand place means nothing is left to play; a card already on the
    // trick means the seat has had its turn.
    if (!IsCardCode(seats[seat].hand[0]) || IsCardCode(trickCards[seat])) {
        DebugBox("Skat card: no card to play", seat);
        return false;
    }
    return true;
}

// Enter runs before the switch, so it is called even for a routine without a case, which then
// returns false. The led and best cards reach only the routines that take them;
// FollowAgainstGrand, for one, gets just the seat.
bool SkatTacticalPlayer::RunRoutine(SkatPlayRoutine routine, int seat, int ledCard, int bestCard) {
    Enter(routine);
    using R = SkatPlayRoutine;
    switch (routine) {
    case R::kPlaySuitGameAsDeclarer:
        return PlaySuitGameAsDeclarer(seat);
    case R::kPlaySuitGameEndAsDeclarer:
        return PlaySuitGameEndAsDeclarer(seat);
    case R::kPlayGrandAsDeclarer:
        return PlayGrandAsDeclarer(seat);
    case R::kChooseCard:
        return ChooseCard(seat);
    case R::kFollowAsDefender:
        return FollowAsDefender(seat, ledCard, bestCard);
    case R::kPlayWhenVoid:
        return PlayWhenVoid(seat);
    case R::kLeadInEndGame:
        return LeadInEndGame(seat);
    case R::kFollowInEndGame:
        return FollowInEndGame(seat, ledCard, bestCard);
    case R::kPlayVoidInEndGame:
        return PlayVoidInEndGame(seat, bestCard);
    case R::kLeadAgainstGrand:
        return LeadAgainstGrand(seat);
    case R::kFollowAgainstGrand:
        return FollowAgainstGrand(seat);
    case R::kFollowInMiddleGame:
        return FollowInMiddleGame(seat, ledCard, bestCard);
    default:
        return false;
    }
}

// Chooses one of three routines by the seat's position in the trick. The leader is sent off first
// with 0 for both cards, since there is nothing to follow yet.
bool SkatTacticalPlayer::PlayBySituation(int seat, SkatPlayRoutine lead, SkatPlayRoutine follow,
                                         SkatPlayRoutine voidPlay) {
    if (!IsSeatReadyToPlay(seat))
        return false;
    if (seat == leader)
        return RunRoutine(lead, seat, 0, 0);
    // A leader that is no seat gives 0 rather than an index outside the trick.
    const int led = IsSeat(leader) ? trickCards[leader] : 0;
    const int best = GetBestCardSoFar();
    return RunRoutine(CanFollowSuit(seat) ? follow : voidPlay, seat, led, best);
}

// Null, for either side.
bool SkatPhasedPlayer::PlayOpening(int seat) {
    using R = SkatPlayRoutine;
    return PlayBySituation(seat, R::kChooseCard, R::kFollowAsDefender, R::kPlayWhenVoid);
}
bool SkatPhasedPlayer::PlayMiddleGame(int seat) {
    using R = SkatPlayRoutine;
    // Differs from the opening only in the routine for following suit.
    return PlayBySituation(seat, R::kChooseCard, R::kFollowInMiddleGame, R::kPlayWhenVoid);
}
bool SkatPhasedPlayer::PlayEndGame(int seat) {
    using R = SkatPlayRoutine;
    return PlayBySituation(seat, R::kLeadInEndGame, R::kFollowInEndGame, R::kPlayVoidInEndGame);
}

bool SkatComputerPlayer::PlaySuitGameAsDefender(int seat) {
    using R = SkatPlayRoutine;
    // The same three routines as a Null opening, used for phases 0 and 1 alike.
    return PlayBySituation(seat, R::kChooseCard, R::kFollowAsDefender, R::kPlayWhenVoid);
}
bool SkatComputerPlayer::PlaySuitGameEndAsDefender(int seat) {
    using R = SkatPlayRoutine;
    return PlayBySituation(seat, R::kLeadInEndGame, R::kFollowInEndGame, R::kPlayVoidInEndGame);
}
bool SkatComputerPlayer::PlayGrandAsDefender(int seat) {
    using R = SkatPlayRoutine;
    // A Grand has one set of routines for all phases, where the suit game changes its set at the
    // end.
    return PlayBySituation(seat, R::kLeadAgainstGrand, R::kFollowAgainstGrand, R::kPlayWhenVoid);
}

// The phase slots: by game kind, then by role. A word of no game kind plays nothing, and the
// controller's fall-back plays the seat's lowest legal card.
bool SkatComputerPlayer::DispatchPhase(int seat, int phase) {
    using R = SkatPlayRoutine;
    const GameTypeWord word = gameType.word;
    // Suit, Grand and Null are recognised under the mask, but Ramsch is compared with the whole
    // word, so extra bits would stop a word from counting as Ramsch.
    const GameTypeWord kind = word & kSkatGameMask;
    const bool end = phase == 2;
    if (kind == kWordNull) {
        // The class names are needed: a plain PlayOpening here would be this class's own, which
        // calls DispatchPhase again without end.
        return phase == 0   ? SkatPhasedPlayer::PlayOpening(seat)
               : phase == 1 ? SkatPhasedPlayer::PlayMiddleGame(seat)
                            : SkatPhasedPlayer::PlayEndGame(seat);
    }
    if (kind != kWordSuit && kind != kWordGrand && word != kWordRamsch) {
        Enter(R::kNoGameKind);
        DebugBox("Skat card: no game kind", static_cast<std::int32_t>(word));
        return false;
    }
    if (word == kWordRamsch)
        return PlayRamschCard(seat);
    if (seat == partyLists[0]) {
        // RunRoutine does not check the seat, so the declarer is checked here. The defenders are
        // checked in PlayBySituation and Ramsch in PlayRamschCard.
        if (!IsSeatReadyToPlay(seat))
            return false;
        // In phase 2 the declarer's routine is the same for suit games and Grand; before that the
        // game kind decides.
        if (end)
            return RunRoutine(R::kPlaySuitGameEndAsDeclarer, seat, 0, 0);
        return RunRoutine(kind == kWordSuit ? R::kPlaySuitGameAsDeclarer : R::kPlayGrandAsDeclarer,
                          seat, 0, 0);
    }
    if (kind == kWordGrand)
        return PlayGrandAsDefender(seat);
    return end ? PlaySuitGameEndAsDefender(seat) : PlaySuitGameAsDefender(seat);
}

bool SkatComputerPlayer::PlayOpening(int seat) {
    return DispatchPhase(seat, 0);
}
bool SkatComputerPlayer::PlayMiddleGame(int seat) {
    return DispatchPhase(seat, 1);
}
bool SkatComputerPlayer::PlayEndGame(int seat) {
    return DispatchPhase(seat, 2);
}
