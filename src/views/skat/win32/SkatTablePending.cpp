// Operations of the Skat table that are not built yet. Each section belongs to one piece of
// work and goes when that piece builds them.
#include "views/skat/win32/SkatTablePane.h"

#include "games/skat/SkatController.h"

// ---- skat66a: the auction ----

// ---- skat66b: the play and the game end ----

// ---- input and menus (a later issue) ----
void SkatTablePane::HandleRightClick() {}
void SkatTablePane::HandleMiddleClick() {}
void SkatTablePane::HandleClick(int, int, int) {}
void SkatTablePane::HandleKey(std::int8_t) {}
int SkatTablePane::HitTest(int, int) { return 0; }
void SkatTablePane::Idle(std::uint32_t now, int flag) { TablePane::Idle(now, flag); }
