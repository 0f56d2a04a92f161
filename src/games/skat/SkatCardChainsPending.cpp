// Card chains of suit games and Grand whose rules are not in place yet decline: they play
// nothing, and the controller's fall-back plays and books the routine that declined.
#include "games/skat/SkatComputerPlayer.h"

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
