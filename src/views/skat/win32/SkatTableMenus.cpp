// The Skat table's menu items: what may be chosen in each phase, at network and director-run
// tables, in the pub story and in practice, and the two room phases that take the menu away.
#include <windows.h>

#include "ResourceIds.h"
#include "games/skat/SkatCards.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "platform/PubRooms.h"
#include "platform/win32/Menus.h"
#include "platform/win32/WindowsGlobals.h"
#include "records/ProgramFlags.h"
#include "records/SettingsLayout.h"
#include "settings/Settings.h"
#include "tournament/TournamentDirector.h"
#include "views/common/win32/SideWindows.h"
#include "views/skat/win32/SkatTablePane.h"

namespace {

// Bits of the pub's house rules (the second word of the pub state).
constexpr int kHouseContraAlways = 1 << 1; // Contra may always be said (a wrong one loses)
constexpr int kHouseNoSuggestion = 1 << 2; // no suggestion at this pub's table

// Items the phase in which the table has gone (the cemetery) leaves no use for.
constexpr int kLeavingMask[] = {
    kMenuSkatSuggestion,     kMenuSkatSorting,       kMenuSkatNewDeal,    kMenuSkatContra,
    kMenuSkatOldGameAgain,   kMenuSkatRestMine,      kMenuSkatGiveUp,     kMenuSkatNextPairing,
    kMenuSkatNextGameDay,    kMenuSkatReception,     kMenuSkatMealBreak,  kMenuSkatPlayRating,
    kMenuSkatLastTrick,      kMenuSkatCardsPlayed,   kMenuSkatScore,      kMenuSkatManualDeal,
    kMenuSkatPairings,       kMenuSkatLeagueTable,   kMenuSkatTournament, kMenuSkatServer,
    kMenuSkatOpenCardsSeat1, kMenuSkatOpenCardsSeat2};

// In a room scene only the meal break stays among the Game and Windows commands (no hand is
// shown there to sort).
constexpr int kRoomMaskFirst = kMenuSkatNewDeal;
constexpr int kRoomMaskLast = 817;

// The director's pairings exist: a league or tournament is under way.
bool HasPairings() {
    return gDirector && gDirector->lists.List(kPairingList) != nullptr;
}

} // namespace

void SkatTablePane::UpdateMenus() {
    HMENU menu = gMainWindow ? GetMenu(gMainWindow) : nullptr;
    if (!menu || !settings)
        return;
    auto enable = [menu](int id, bool on) { SetMenuItemEnabled(menu, id, on); };
    SkatController* skat = Skat();
    const SettingsBody& body = settings->body;
    const int house = gStoryMode ? body.pubState[1] : 0;
    const bool practice = body.tableMode == kTableModePractice;
    const bool remote = IsNetworkTable();
    const bool noGame = phase == TablePhase::kNoGame;
    const bool over = phase == TablePhase::kGameOver || phase == TablePhase::kListOver;
    const bool play = phase == TablePhase::kPlay;
    const bool choosing = phase == TablePhase::kDeal || phase == TablePhase::kBidding;

    enable(kMenuSkatSuggestion,
           (choosing || (play && !putAway)) && !remote && !(house & kHouseNoSuggestion));
    SetMenuItemChecked(menu, kMenuSkatSorting, sortFlag != 0);
    enable(kMenuSkatSorting, !noGame && !over);
    enable(kMenuSkatNewDeal, noGame || (over && IsActive(kSkatContinue)));
    enable(kMenuSkatContra, CanSayContra() || (house & kHouseContraAlways));
    enable(kMenuSkatOldGameAgain, practice && !noGame);
    enable(kMenuSkatRestMine, play && Shown().Flow().MayClaimRest(OwnSeat(), putAway != 0));
    enable(kMenuSkatGiveUp, phase == TablePhase::kBidding || play);
    enable(kMenuSkatNextPairing, remote && HasPairings() && lastGameNote);
    enable(kMenuSkatNextGameDay, remote && HasPairings());
    enable(kMenuSkatReception, gStoryMode != 0);
    enable(kMenuSkatMealBreak, gStoryMode != 0);
    enable(kMenuSkatPlayRating, true);
    enable(kMenuSkatLastTrick, !noGame);
    enable(kMenuSkatCardsPlayed, practice && !noGame);
    enable(kMenuSkatScore, !noGame);
    enable(kMenuSkatManualDeal,
           phase == TablePhase::kDeal && !remote && (!gStoryMode || GetRoom() == kPracticeRoom));
    for (int id : {kMenuSkatPairings, kMenuSkatLeagueTable, kMenuSkatTournament})
        enable(id, SideWindowAvailable(id));
    enable(kMenuSkatServer, false);
    // An opponent's cards: in practice, or while it plays an Ouvert game.
    const bool ouvert = skat && (skat->GetDeclarationWord() &
                                 (kDeclOuvert | kDeclNullOuvert | kDeclNullOuvertHand)) != 0;
    for (int seat = 1; seat <= 2; ++seat) {
        const bool open = play && ouvert && skat->GetDeclarer() == seat;
        enable(kMenuSkatOpenCardsSeat1 - 1 + seat, !noGame && (practice || open));
    }
    // This edition has no Skat settings dialog.
    enable(kMenuSettings, false);

    if (phase == TablePhase::kLeaving) {
        for (int id : kLeavingMask)
            enable(id, false);
    } else if (phase == TablePhase::kRoom) {
        enable(kMenuSkatSuggestion, false);
        enable(kMenuSkatSorting, false);
        for (int id = kRoomMaskFirst; id <= kRoomMaskLast; ++id)
            if (id != kMenuSkatMealBreak)
                enable(id, false);
    }
}
