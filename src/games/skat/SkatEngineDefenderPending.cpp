// Defender steps whose rules are not in place yet play nothing: the step after them decides,
// and where none does the controller's fall-back plays.
#include "games/skat/SkatEngineDefender.h"


// discards
bool DefenderPlay::DefenderDiscard() { return false; }
bool DefenderPlay::DefenderOverJack(int) { return false; }
bool DefenderPlay::DefenderTrumpFromTop(int) { return false; }
bool DefenderPlay::DefenderSchmier() { return false; }
bool DefenderPlay::DefenderDiscardSecond() { return false; }
