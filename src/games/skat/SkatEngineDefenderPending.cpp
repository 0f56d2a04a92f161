// Defender steps whose rules are not in place yet play nothing: the step after them decides,
// and where none does the controller's fall-back plays.
#include "games/skat/SkatEngineDefender.h"

// follows
bool DefenderPlay::DefenderFollow() { return false; }
bool DefenderPlay::FollowInTrumps(int) { return false; }
bool DefenderPlay::DefenderOvertrump() { return false; }
bool DefenderPlay::DefenderFollowSide(int) { return false; }
bool DefenderPlay::DefenderTakeAce(int, int, int) { return false; }
bool DefenderPlay::DefenderPlayHigh(int, int) { return false; }
bool DefenderPlay::DefenderSmear(int) { return false; }
bool DefenderPlay::DefenderTrumpSecond(int, int) { return false; }
bool DefenderPlay::DefenderTrumpAfterDeclarer(int, int) { return false; }

// discards
bool DefenderPlay::DefenderDiscard() { return false; }
bool DefenderPlay::DefenderOverJack(int) { return false; }
bool DefenderPlay::DefenderTrumpFromTop(int) { return false; }
bool DefenderPlay::DefenderSchmier() { return false; }
bool DefenderPlay::DefenderDiscardSecond() { return false; }
