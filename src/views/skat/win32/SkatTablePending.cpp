// Operations of the Skat table that are not built yet. Each section belongs to one piece of
// work and goes when that piece builds them.
#include "views/skat/win32/SkatTablePane.h"

#include "games/skat/SkatController.h"

// ---- skat66a: the auction ----

// ---- skat66b: the play and the game end ----

// ---- menus (a later issue) ----
void SkatTablePane::UpdateMenus() {}
