// "Rest Mine" at the four-seat tables: the human's claim ends the game when the cards take every
// trick left; another seat's claim is heard, checked and shown.
#include <windows.h>

#include "games/doppelkopf/DoppelkopfController.h"
#include "platform/Alerts.h"
#include "platform/StringListIds.h"
#include "tournament/SeatActions.h"
#include "tournament/TournamentDirector.h"
#include "views/fourseat/win32/FourPlayerTablePane.h"

namespace {

constexpr std::int16_t kClaimNotSecure = 54; // list 1503: "The cards are not secure. Play on!"
constexpr int kClaimTableCommandData = 1;    // what the other tables hear with it

} // namespace

// The four-seat tables take the question at any moment; the claim itself is the line's to judge.
bool FourPlayerTablePane::MayClaimRest() { return true; }

void FourPlayerTablePane::ClaimRestOfPlayer() { ClaimRestFor(0); }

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
