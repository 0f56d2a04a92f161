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

// The defenders' leads.
bool SkatTacticalPlayer::ChooseCard(int) {
    return false;
}
bool SkatTacticalPlayer::LeadInEndGame(int) {
    return false;
}
bool SkatTacticalPlayer::LeadAgainstGrand(int) {
    return false;
}
bool SkatEvaluatingPlayer::LeadAceTenSuit(int) {
    return false;
}
bool SkatEvaluatingPlayer::LeadLongSideSuit(int, bool) {
    return false;
}
