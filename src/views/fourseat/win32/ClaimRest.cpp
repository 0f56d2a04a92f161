// "Rest Mine": a player whose cards take every remaining trick ends the game early. The human
// confirms the claim first; whether the cards really are secure is the computer player's
// judgement, and an insecure claim only earns a note, play goes on. At the Skat table only the
// declarer claims: all the remaining tricks, or in Null that no further trick is his.
#include <windows.h>

#include "games/doppelkopf/DoppelkopfController.h"
#include "games/skat/SkatClaim.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "platform/Alerts.h"
#include "platform/StringListIds.h"
#include "platform/StringLists.h"
#include "records/ProgramFlags.h"
#include "tournament/SeatActions.h"
#include "tournament/TournamentDirector.h"
#include "views/common/win32/SideWindows.h"
#include "views/common/win32/TableServices.h"
#include "views/fourseat/win32/FourPlayerTablePane.h"

namespace {

// Texts of list 1503.
constexpr std::int16_t kAreYouSure = 21; // "Are your remaining cards really secure?"
constexpr std::int16_t kClaimNotSecure = 54;  // "The cards are not secure. Play on!"
// The Skat table's notes: a claim of all the remaining tricks, or in Null of no further trick.
constexpr std::int16_t kAllYours = 8;       // "Okay, the remaining cards are yours."
constexpr std::int16_t kNoMoreTricks = 9;   // "Okay, you take no more tricks."
constexpr std::int16_t kNotSecureIn = 10;   // "Your cards are not secure in ^1.  Let's play on!"
constexpr std::int16_t kNullNotSecure = 11; // "Your cards are not secure. Let's play on!"
constexpr std::int16_t kFirstGroupName = 1; // "Diamonds" ... "Clubs", then the Jacks at 29
constexpr int kClaimTableCommandData = 1;   // what the other tables hear with it

// The Skat table's game when the human may claim: only the declarer of a game in play has a
// claim to make (defenders and Ramsch players have none).
SkatController* SkatClaimGame(Pane* table) {
    auto* pane = dynamic_cast<TablePane*>(table);
    auto* skat = pane ? dynamic_cast<SkatController*>(pane->controller) : nullptr;
    if (!skat || !skat->dealState || pane->phase != TablePhase::kPlay)
        return nullptr;
    const SkatDealState& state = *skat->dealState;
    const bool declared = state.gameType == kSkatNull || state.gameType == kSkatGrand ||
                          state.gameType == kSkatSuitGame;
    return declared && state.declarerSeat == 0 ? skat : nullptr;
}

// The human declarer's claim: all the remaining tricks, or in Null no further trick. A claim
// that is not secure is still recorded, as only checked; the note names the group at fault.
void ClaimSkatRest(Pane* table, SkatController& game) {
    SkatDealState& state = *game.dealState;
    const bool allTricks = state.gameType != kSkatNull;
    int group = -1;
    if (IsClaimSecure(game, state, &group)) {
        NoteAlert(StringList::kTableLines, allTricks ? kAllYours : kNoMoreTricks, "");
        table->ApplyClaim(0, 0);
        return;
    }
    if (allTricks) {
        char name[256] = {};
        GetIndString(name, StringList::kTableLines,
                     static_cast<std::int16_t>(kFirstGroupName + group));
        NoteAlert(StringList::kTableLines, kNotSecureIn, name);
    } else {
        NoteAlert(StringList::kTableLines, kNullNotSecure, "");
    }
    table->ApplyClaim(1, 0);
}

} // namespace

void ClaimRest() {
    TableServices& services = GetTableServices();
    Pane* table = services.tablePane ? services.tablePane() : nullptr;
    SkatController* skat = gFourPlayerTableOpen ? nullptr : SkatClaimGame(table);
    if (!gFourPlayerTableOpen && !skat)
        return;
    if (!AskOkCancel(StringList::kTableLines, kAreYouSure, ""))
        return;
    if (services.markGameChanged)
        services.markGameChanged();
    if (gFourPlayerTableOpen) {
        if (auto* four = dynamic_cast<FourPlayerTablePane*>(table))
            four->ClaimRestFor(0);
    } else {
        ClaimSkatRest(table, *skat);
    }
    if (services.redrawWindows)
        services.redrawWindows(true, true);
    if (table)
        table->InvalidateAll();
}

void FourPlayerTablePane::ApplyClaim(int, int seat) {
    Flow().Apply(FourSeatMove::Claim(seat, FourSeatMove::kClaimNoted));
}

void FourPlayerTablePane::ClaimRestFor(int seat) {
    if (!dynamic_cast<DoppelkopfController*>(controller))
        return;
    if (seat != 0) {
        // Another seat's claim is heard and recorded; whether it holds is only checked.
        const bool secure = Flow().Apply(FourSeatMove::Claim(seat, FourSeatMove::kClaimChecked));
        Flow().Apply(FourSeatMove::Claim(seat, FourSeatMove::kClaimNoted));
        if (!secure)
            NoteAlert(StringList::kTableLines, kClaimNotSecure, "");
        // The human sees the claiming seat's cards; the table goes on (or ends the game).
        ShowClaimerCards(seat);
        return;
    }
    // The human's claim ends the game when the cards take every trick left: the cards not yet
    // taken, a trick still waiting for Put Away among them, go to the human's party. A refused
    // claim leaves no trace: the game line does not say "Rest mine" and the other tables hear
    // nothing of it.
    if (!Flow().Apply(FourSeatMove::Claim(0, FourSeatMove::kClaimMade))) {
        NoteAlert(StringList::kTableLines, kClaimNotSecure, "");
        return;
    }
    if (controller->IsRemoteTable(0))
        SendTableCommand(gDirector, kClaimRestCommand, kClaimTableCommandData);
    SetPhase(TablePhase::kGameOver, 0);
}
