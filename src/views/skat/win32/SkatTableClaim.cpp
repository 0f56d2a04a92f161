// Claims of the remaining tricks at the Skat table: the claim itself (recorded, sent, checked for
// another seat, and unless only checked the end of the game with the rest to the declarer's
// side of it), and a claim that the computer seats report while they move.
#include "views/skat/win32/SkatTablePane.h"

#include "games/skat/SkatCards.h"
#include "games/skat/SkatClaim.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatRulesPlayer.h"
#include "platform/Alerts.h"
#include "platform/StringListIds.h"
#include "tournament/SeatActions.h"
#include "tournament/TournamentDirector.h"
#include "views/common/win32/TableServices.h"

namespace {
constexpr int kNotSecure = 54;            // "The cards are not secure. Play on!"
constexpr int kTakesNoMore = 52;          // "Okay, ^1 takes no more tricks."
constexpr int kIGetTheRest = 78;          // "^1: I get all rest cards."
constexpr int kGiveUpQuestion = 79;       // "^1: I get all rest cards. Give you up?"
constexpr int kClaimTableCommand = 1;     // the table command "claim the rest"

} // namespace

void SkatTablePane::PutAwayWaitingTrick() {
    if (!putAway)
        return;
    CompleteTrick();
    putAway = 0;
    EnableItem(kSkatPutAway, false);
}

// checkOnly: the claim is recorded (and the claimer's cards shown) but the game goes on.
void SkatTablePane::ApplyClaim(int checkOnly, int seat) {
    SkatController* game = Skat();
    if (!game || !game->dealState || seat < 0 || seat >= kSkatSeats)
        return;
    PutAwayWaitingTrick();
    Pane::ApplyClaim(checkOnly, seat);
    if (seat == 0 && IsNetworkTable())
        SendTableCommand(gDirector, kClaimTableCommand, checkOnly ? 1 : 0);
    SkatDealState& state = *game->dealState;
    if (seat != 0) {
        int suit = -1;
        const bool secure = state.gameType == kSkatNull ? IsClaimSecure(*game, state, &suit)
                                                        : game->CanTakeRest(seat);
        if (!secure)
            NoteAlert(StringList::kTableLines, kNotSecure, "");
        ShowClaimerCards(seat);
    }
    if (checkOnly)
        return;
    earlyEnd = 1;
    if (phase == TablePhase::kPlay) {
        PutAwayWaitingTrick();
        earlyEnd = game->ConcedeTricks(Flow().ConcedingSeatOfClaim(seat), false) ? 1 : 0;
    }
    SetPhase(TablePhase::kGameOver, 0);
}

bool SkatTablePane::HandleReportedClaim(int seat) {
    SkatController* game = Skat();
    if (!game || !game->dealState || seat < 0 || seat >= kSkatSeats || game->claimActive)
        return false;
    const SkatDealState& state = *game->dealState;
    const int declarer = state.declarerSeat;
    char name[256] = {};
    game->GetPlayerNameC(name, seat);
    int conceding = -1;
    if (state.gameType != kSkatNull) {
        ShowClaimerCards(seat);
        if (auto& redraw = GetTableServices().redrawWindows)
            redraw(false, false);
        if (seat == declarer || declarer == 0) {
            // The human is on the other side of the claim: asked to give up.
            ShowTrick(0);
            if (!AskOkCancel(StringList::kTableLines, kGiveUpQuestion, name)) {
                InvalidateTable(1);
                ApplyClaim(1, seat);
                return false;
            }
            conceding = 0;
        } else {
            // Two computer seats between them: the human defends beside the claimer.
            NoteAlert(StringList::kTableLines, kIGetTheRest, name);
            conceding = declarer;
        }
        game->NoteClaimer(seat);
    } else if (game->seatKinds[seat] != 0) {
        NoteAlert(StringList::kTableLines, kTakesNoMore, name);
        ApplyClaim(1, seat);
        return false;
    } else {
        // The human's Null game is conceded only when its cards lie open and both others are
        // computer seats, who can see that no trick is left for them to hand over.
        const int word = game->player ? game->player->gameType.word : 0;
        const bool open = (word & (kWordNullOuvert | kWordNullOuvertHand)) != 0;
        const bool othersComputers = game->seatKinds[NextSkatSeat(seat)] != 0 &&
                                     game->seatKinds[PreviousSkatSeat(seat)] != 0;
        if (!open || !othersComputers)
            return false;
        NoteAlert(StringList::kTableLines, kTakesNoMore, name);
        conceding = NextSkatSeat(seat);
    }
    ResetIdleSounds();
    if (IsNetworkTable())
        ReportGameEnd(1);
    earlyEnd = game->ConcedeTricks(conceding, false) ? 1 : 0;
    SetPhase(TablePhase::kGameOver, 0);
    return true;
}
