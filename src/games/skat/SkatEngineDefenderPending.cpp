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

// discards
bool DefenderPlay::DefenderDiscard() { return false; }
bool DefenderPlay::DefenderOverJack(int) { return false; }
bool DefenderPlay::DefenderTrumpFromTop(int) { return false; }
bool DefenderPlay::DefenderSchmier() { return false; }
bool DefenderPlay::DefenderDiscardSecond() { return false; }
