// The phases of the normal game and the marriage: which routine the seat's card is asked of.
#include "games/doppelkopf/DoppelkopfCardPlay.h"

using Routine = DoppelkopfRoutine;

bool DoppelkopfCardPlay::IsMarriageStillOpen() {
    return (GameBits(gameType.word) & kWordMarriage) != 0 && marriageTrick == 0;
}

bool DoppelkopfCardPlay::PlayOpeningPhase(int seat) {
    if (IsMarriageStillOpen()) {
        NoteRoutine(Routine::kPlayOpenMarriage);
        return PlayOpenMarriage(seat);
    }
    switch (PlaceOf(seat)) {
    case Place::kLead:
        NoteRoutine(Routine::kLeadNormalGame);
        return LeadNormalGame();
    case Place::kFollow:
        NoteRoutine(Routine::kFollowLedGroup);
        return FollowLedGroup(LedCard());
    case Place::kVoid:
        break;
    }
    NoteRoutine(Routine::kPlayWhenVoid);
    return PlayWhenVoid(GetBestCardSoFar());
}

bool DoppelkopfCardPlay::PlayMiddlePhase(int seat) {
    switch (PlaceOf(seat)) {
    case Place::kLead:
        NoteRoutine(Routine::kLeadNormalGame);
        return LeadNormalGame();
    case Place::kFollow:
        NoteRoutine(Routine::kFollowMiddlePhase);
        return FollowMiddlePhase(LedCard(), GetBestCardSoFar());
    case Place::kVoid:
        break;
    }
    NoteRoutine(Routine::kPlayWhenVoid);
    return PlayWhenVoid(GetBestCardSoFar());
}

bool DoppelkopfCardPlay::PlayEndPhase(int seat) {
    switch (PlaceOf(seat)) {
    case Place::kLead:
        NoteRoutine(Routine::kLeadEndPhase);
        return LeadEndPhase();
    case Place::kFollow:
        NoteRoutine(Routine::kFollowEndPhase);
        return FollowEndPhase(LedCard(), GetBestCardSoFar());
    case Place::kVoid:
        break;
    }
    NoteRoutine(Routine::kPlayVoidEndPhase);
    return PlayVoidEndPhase(GetBestCardSoFar());
}

// The end-game trump steps come first once they are written; then the soloist's own rules.
bool DoppelkopfCardPlay::PlayDeclarerVoidEndGame(int best) {
    return DoppelkopfSoloPlay::PlayDeclarerVoidEndGame(best);
}

bool DoppelkopfCardPlay::MayPlayEndGameTrump(int seat, bool follows) {
    if (!IsSeat(seat) || TrumpCount(seat) <= 0)
        return false;
    const int led = LedCard();
    return !follows || (IsCardCode(led) && GetSuitGroup(led) == kTrumpGroup);
}

bool DoppelkopfCardPlay::PlayTrumpTwoTricksLeft(int seat, int, bool follows) {
    if (!MayPlayEndGameTrump(seat, follows))
        return false;
    return false; // the trump choice of the last two tricks is not written yet
}

bool DoppelkopfCardPlay::PlayTrumpEndGame(int seat, int, bool follows) {
    if (!MayPlayEndGameTrump(seat, follows))
        return false;
    return false; // the trump choice of the end game is not written yet
}

// The routines whose rules are not written yet decline.
bool DoppelkopfCardPlay::PlayOpenMarriage(int) {
    return false;
}
bool DoppelkopfCardPlay::LeadNormalGame() {
    return false;
}
bool DoppelkopfCardPlay::LeadEndPhase() {
    return false;
}
bool DoppelkopfCardPlay::FollowMiddlePhase(int, int) {
    return false;
}
bool DoppelkopfCardPlay::FollowEndPhase(int, int) {
    return false;
}
bool DoppelkopfCardPlay::PlayVoidEndPhase(int) {
    return false;
}
bool DoppelkopfCardPlay::FollowNormalGame(int, int) {
    return false;
}
bool DoppelkopfCardPlay::PlayLowestStrongTrump(int, int) {
    return false;
}
bool DoppelkopfCardPlay::LeadSingletonBeforePartner(int) {
    return false;
}
bool DoppelkopfCardPlay::ConsiderEndTrumpPair(int, int, bool) {
    return false;
}
bool DoppelkopfCardPlay::KeepTrumpForPointTarget(int, int) {
    return false;
}
bool DoppelkopfCardPlay::PlayTrumpKeepCharlie(int) {
    return false;
}
