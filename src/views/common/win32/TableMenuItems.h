// The items of the main menu whose commands the main window hands to the table window
// procedure: with no table pane nothing receives them.
#pragma once

#include "ResourceIds.h"

// Two switches of the list, kMenuSuperSmallCards and kMenuRuleNotes, the table procedure
// toggles itself, whatever its pane.
inline constexpr int kTableMenuItems[] = {
    // Game
    kMenuSuggestion, kMenuSuperSmallCards, kMenuNewDeal, kMenuOldGameAgain, kMenuRestMine,
    kMenuGiveUp, kMenuNextPairing, kMenuNextGameDay, kMenuReception, kMenuMealBreak,
    // Announce
    kMenuContra, kMenuRe, kMenuSupra, kMenuResupra,
    // Windows
    kMenuPlayRating, kMenuLastTrick, kMenuCardsPlayed, kMenuScore, kMenuHints, kMenuManualDeal,
    kMenuGameDayResults, kMenuLeagueTable, kMenuTournament, kMenuServer, kMenuOpenCardsSeat1,
    kMenuOpenCardsSeat2, kMenuOpenCardsSeat3,
    // Help
    kMenuRuleNotes};
