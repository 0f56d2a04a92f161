// Card chains of suit games and Grand whose rules are not in place yet decline: they play
// nothing, and the controller's fall-back plays and books the routine that declined.
#include "games/skat/SkatComputerPlayer.h"

// The declarer.
bool SkatEvaluatingPlayer::DecideTrumpLead(int) {
    return false;
}
bool SkatEvaluatingPlayer::PlaySuitGameAsDeclarer(int) {
    return false;
}
bool SkatEvaluatingPlayer::PlaySuitGameEndAsDeclarer(int) {
    return false;
}
bool SkatEvaluatingPlayer::PlayGrandAsDeclarer(int) {
    return false;
}
bool SkatEvaluatingPlayer::PlayTrumpSecondOrThird(int, int, bool) {
    return false;
}
bool SkatEvaluatingPlayer::PlayTrumpSecondOrThirdLong(int, int, bool) {
    return false;
}
bool SkatEvaluatingPlayer::TakeTrickWithPoints(int, int, bool) {
    return false;
}

// The defenders' follows and discards.
bool SkatTacticalPlayer::FollowAgainstGrand(int) {
    return false;
}
bool SkatTacticalPlayer::RuffOrDiscard(int) {
    return false;
}
bool SkatTacticalPlayer::PlayWhenVoid(int) {
    return false;
}
bool SkatTacticalPlayer::FollowAsDefender(int, int, int) {
    return false;
}
bool SkatTacticalPlayer::FollowInMiddleGame(int, int, int) {
    return false;
}
bool SkatTacticalPlayer::FollowInEndGame(int, int, int) {
    return false;
}
bool SkatTacticalPlayer::PlayVoidInEndGame(int, int) {
    return false;
}
bool SkatEvaluatingPlayer::DiscardToVoidSuit(int) {
    return false;
}
bool SkatEvaluatingPlayer::FollowWithPoints(int, int, int, int) {
    return false;
}
