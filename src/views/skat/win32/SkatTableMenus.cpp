// The Skat table's menu items as the table stands (SkatMenuItems decides them).
#include <windows.h>

#include "games/skat/SkatCards.h"
#include "platform/PubRooms.h"
#include "platform/win32/WindowsGlobals.h"
#include "records/ProgramFlags.h"
#include "records/SettingsLayout.h"
#include "settings/Settings.h"
#include "views/skat/win32/SkatMenuItems.h"
#include "views/skat/win32/SkatTablePane.h"

// Gathers the phase, the settings and the shown game into one set of facts, from which the main
// window's menu is then set; without a main window, its menu or settings nothing changes.
void SkatTablePane::UpdateMenus() {
    HMENU menu = gMainWindow ? GetMenu(gMainWindow) : nullptr;
    if (!menu || !settings)
        return;
    SkatMenuFacts facts;
    facts.phase = phase;
    // The stored pub state counts only in story mode; any other table passes 0.
    facts.houseRules = gStoryMode ? settings->body.pubState[1] : 0;
    facts.story = gStoryMode != 0;
    facts.practice = settings->body.tableMode == kTableModePractice;
    facts.remote = IsNetworkTable();
    facts.trickWaits = putAway != 0;
    facts.sorted = sortFlag != 0;
    facts.continueActive = IsActive(kSkatContinue);
    facts.contraPossible = CanSayContra();
    // The phase is tested first, so the flow is asked only during play.
    facts.restMayBeClaimed =
        phase == TablePhase::kPlay && Shown().Flow().MayClaimRest(OwnSeat(), putAway != 0);
    facts.practiceRoom = GetRoom() == kPracticeRoom;
    facts.lastGameNote = lastGameNote != 0;
    const SkatSeatView shown = Shown();
    // Null games carry ouvert in declaration words of their own, so the announcement bit alone
    // would miss them.
    const bool ouvert =
        (shown.Declaration() & (kDeclOuvert | kDeclNullOuvert | kDeclNullOuvertHand)) != 0;
    if (ouvert)
        facts.ouvertDeclarer = shown.Declarer();
    SkatMenuItems(facts).Apply(menu);
}
