// The Skat table's menu items.
#include "views/skat/win32/SkatMenuItems.h"

#include "ResourceIds.h"
#include "platform/win32/Menus.h"
#include "tournament/TournamentDirector.h"
#include "views/common/win32/SideWindows.h"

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

void SkatMenuItems::Apply(HMENU menu) const {
    auto enable = [menu](int id, bool on) { SetMenuItemEnabled(menu, id, on); };
    const TablePhase phase = facts.phase;
    const int house = facts.houseRules;
    const bool remote = facts.remote;
    const bool noGame = phase == TablePhase::kNoGame;
    const bool over = phase == TablePhase::kGameOver || phase == TablePhase::kListOver;
    const bool play = phase == TablePhase::kPlay;
    const bool choosing = phase == TablePhase::kDeal || phase == TablePhase::kBidding;

    enable(kMenuSkatSuggestion,
           (choosing || (play && !facts.trickWaits)) && !remote && !(house & kHouseNoSuggestion));
    SetMenuItemChecked(menu, kMenuSkatSorting, facts.sorted);
    enable(kMenuSkatSorting, !noGame && !over);
    enable(kMenuSkatNewDeal, noGame || (over && facts.continueActive));
    enable(kMenuSkatContra, facts.contraPossible || (house & kHouseContraAlways));
    enable(kMenuSkatOldGameAgain, facts.practice && !noGame);
    enable(kMenuSkatRestMine, play && facts.restMayBeClaimed);
    enable(kMenuSkatGiveUp, phase == TablePhase::kBidding || play);
    enable(kMenuSkatNextPairing, remote && HasPairings() && facts.lastGameNote);
    enable(kMenuSkatNextGameDay, remote && HasPairings());
    enable(kMenuSkatReception, facts.story);
    enable(kMenuSkatMealBreak, facts.story);
    enable(kMenuSkatPlayRating, true);
    enable(kMenuSkatLastTrick, !noGame);
    enable(kMenuSkatCardsPlayed, facts.practice && !noGame);
    enable(kMenuSkatScore, !noGame);
    enable(kMenuSkatManualDeal,
           phase == TablePhase::kDeal && !remote && (!facts.story || facts.practiceRoom));
    for (int id : {kMenuSkatPairings, kMenuSkatLeagueTable, kMenuSkatTournament})
        enable(id, SideWindowAvailable(id));
    enable(kMenuSkatServer, false);
    // An opponent's cards: in practice, or while it plays an Ouvert game.
    for (int seat = 1; seat <= 2; ++seat) {
        const bool open = play && facts.ouvertDeclarer == seat;
        enable(kMenuSkatOpenCardsSeat1 - 1 + seat, !noGame && (facts.practice || open));
    }
    // This edition has no Skat settings dialog.
    enable(kMenuSettings, false);
    ApplyRoomPhases(menu);
}

void SkatMenuItems::ApplyRoomPhases(HMENU menu) const {
    if (facts.phase == TablePhase::kLeaving) {
        for (int id : kLeavingMask)
            SetMenuItemEnabled(menu, id, false);
    } else if (facts.phase == TablePhase::kRoom) {
        SetMenuItemEnabled(menu, kMenuSkatSuggestion, false);
        SetMenuItemEnabled(menu, kMenuSkatSorting, false);
        for (int id = kRoomMaskFirst; id <= kRoomMaskLast; ++id)
            if (id != kMenuSkatMealBreak)
                SetMenuItemEnabled(menu, id, false);
    }
}
