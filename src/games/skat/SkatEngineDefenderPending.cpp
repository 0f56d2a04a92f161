// Defender steps whose rules are not in place yet play nothing: the step after them decides,
// and where none does the controller's fall-back plays.
#include "games/skat/SkatEngineDefender.h"

// leads
bool DefenderPlay::DefenderCard() { return false; }
bool DefenderPlay::DefenderLeadTop(int) { return false; }
bool DefenderPlay::DefenderLeadShort(int) { return false; }
bool DefenderPlay::DefenderLowLead() { return false; }
bool DefenderPlay::DefenderTrumpOrSafe() { return false; }
bool DefenderPlay::DefenderCardOfRank(bool, int, bool) { return false; }
bool DefenderPlay::DefenderTrumpCheck() { return false; }
bool DefenderPlay::DefenderTopCard(int, bool) { return false; }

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
