// Claims of the remaining tricks at the Skat table: the claim itself (recorded, sent, checked for
// another seat, and unless only checked the end of the game with the rest to the claimer's
// side), and a claim that the computer seats report while they move. Who concedes and what is
// booked are the table flow's; the table asks the person and shows the answer.
#include "views/skat/win32/SkatTablePane.h"

#include "games/skat/SkatCards.h"
#include "games/skat/SkatController.h"
#include "platform/Alerts.h"
#include "platform/StringListIds.h"
#include "platform/StringLists.h"
#include "tournament/SeatActions.h"
#include "tournament/TournamentDirector.h"
#include "views/common/win32/TableServices.h"

namespace {
constexpr int kSkatClaimNotSecure = 54;            // "The cards are not secure. Play on!"
constexpr int kTakesNoMore = 52;          // "Okay, ^1 takes no more tricks."
constexpr int kIGetTheRest = 78;          // "^1: I get all rest cards."
constexpr int kGiveUpQuestion = 79;       // "^1: I get all rest cards. Give you up?"
// The human declarer's claim, list 1503: all the remaining tricks, or in Null no further trick.
constexpr std::int16_t kAllYours = 8;       // "Okay, the remaining cards are yours."
constexpr std::int16_t kNoMoreTricks = 9;   // "Okay, you take no more tricks."
constexpr std::int16_t kNotSecureIn = 10;   // "Your cards are not secure in ^1.  Let's play on!"
constexpr std::int16_t kNullNotSecure = 11; // "Your cards are not secure. Let's play on!"
constexpr std::int16_t kFirstGroupName = 1; // "Diamonds" ... "Clubs", then the Jacks at 29

} // namespace

// Only the declarer of a game in play has a claim to make (defenders and Ramsch players have
// none).
bool SkatTablePane::MayClaimRest() {
    const SkatSeatView shown = Shown();
    if (!shown.HasDeal() || phase != TablePhase::kPlay)
        return false;
    const int type = shown.GameType();
    const bool declared = type == kSkatNull || type == kSkatGrand || type == kSkatSuitGame;
    return declared && shown.Declarer() == 0;
}

// The human declarer's claim: all the remaining tricks, or in Null no further trick. A claim
// that is not secure is still recorded, as only checked; the note names the group at fault.
void SkatTablePane::ClaimRestOfPlayer() {
    if (!MayClaimRest())
        return;
    const SkatSeatView shown = Shown();
    const bool allTricks = shown.GameType() != kSkatNull;
    int group = -1;
    if (shown.ClaimIsSecure(&group)) {
        NoteAlert(StringList::kTableLines, allTricks ? kAllYours : kNoMoreTricks, "");
        ApplyClaim(0, 0);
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
    ApplyClaim(1, 0);
}

void SkatTablePane::PutAwayWaitingTrick() {
    if (!putAway)
        return;
    CompleteTrick();
    putAway = 0;
    EnableItem(kSkatPutAway, false);
}

// checkOnly: the claim is recorded (and the claimer's cards shown) but the game goes on.
// Otherwise it stands: the flow gives the claimer's side the rest and ends the game.
void SkatTablePane::ApplyClaim(int checkOnly, int seat) {
    if (!Shown().HasDeal() || seat < 0 || seat >= kSkatSeats)
        return;
    PutAwayWaitingTrick();
    Deal().Claim(checkOnly, seat);
}

void SkatTablePane::NoteClaimSecurity(int seat) {
    if (!Shown().ClaimHolds(seat))
        NoteAlert(StringList::kTableLines, kSkatClaimNotSecure, "");
    ShowClaimerCards(seat);
}

// The flow answers how the person meets the claim; the table only shows it and asks. At the
// director's table the claim and the answer are the director's flow's: the answer is sent as
// the player's move, and a claim only checked comes back as the director tells it.
bool SkatTablePane::HandleReportedClaim(int seat) {
    SkatController* game = Skat();
    const SkatSeatView shown = Shown();
    if (!game || !shown.HasDeal() || seat < 0 || seat >= kSkatSeats)
        return false;
    SkatDealDoor& door = Deal();
    const SkatClaimAnswer answer =
        shown.Flow().AnswerToReportedClaim(shown.ToSeat(seat), shown.OwnSeat());
    if (answer == SkatClaimAnswer::kPlayOn)
        return false;
    char name[256] = {};
    game->GetPlayerNameC(name, seat);
    const bool null = shown.GameType() == kSkatNull;
    const auto playOn = [&] {
        door.PlayOnAfterClaim(seat);
        return false;
    };
    if (answer == SkatClaimAnswer::kCheckOnly) {
        NoteAlert(StringList::kTableLines, kTakesNoMore, name);
        return playOn();
    }
    if (!null) {
        ShowClaimerCards(seat);
        if (auto& redraw = GetTableServices().redrawWindows)
            redraw(false, false);
    }
    if (answer == SkatClaimAnswer::kAskPerson) {
        ShowTrick(0);
        if (!AskOkCancel(StringList::kTableLines, kGiveUpQuestion, name)) {
            InvalidateTable(1);
            return playOn();
        }
    } else {
        NoteAlert(StringList::kTableLines, null ? kTakesNoMore : kIGetTheRest, name);
    }
    ResetIdleSounds();
    door.ConcedeToClaim(seat);
    earlyEnd = Shown().Flow().DeclarerGaveUp() ? 1 : 0;
    SetPhase(TablePhase::kGameOver, 0);
    return true;
}

bool SkatTablePane::AnswerDirectorsClaim() {
    int own = 0;
    const SkatTableFlow* directed = DirectorsFlow(&own);
    // Asked between the director's steps: the director steps a table on a copy of its row, and
    // an answer given within the step would be lost with it.
    if (!directed || answeringClaim || gDirector->busyTable >= 0 ||
        directed->PendingClaim() < 0 || Shown().SeatToPlay() != 0 || phase != TablePhase::kPlay)
        return false;
    answeringClaim = 1;
    const bool ended =
        HandleReportedClaim(SkatSeatView(*directed, own).ToView(directed->PendingClaim()));
    answeringClaim = 0;
    return ended;
}
