// The Skat table as the tournament director drives it for the other seats of a network table:
// their cards and trick winners, the result booked for the game, the next game and Contra.
#include "views/skat/win32/SkatTablePane.h"

#include "games/skat/SkatCards.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatGameResult.h"
#include "platform/Alerts.h"
#include "platform/StringListIds.h"
#include "platform/win32/Drawing.h"
#include "platform/win32/Ports.h"
#include "records/SeriesBlock.h"
#include "tournament/SeatActions.h"
#include "tournament/ThreeSeatTables.h"
#include "tournament/TournamentDirector.h"
#include "views/common/win32/SeatRoleBadge.h"
#include "views/common/win32/ScoreSheetPane.h"
#include "views/common/win32/TableServices.h"

namespace {
constexpr int kRemotePairingEnded = 104;       // "This pairing has ended. ..."

} // namespace

void SkatTablePane::ApplyRemoteResult(const SkatGameResult& result) {
    SkatController* game = Skat();
    if (!game || !game->dealState || result.declarer < 0 || result.declarer >= kSkatSeats)
        return;
    Deal().HearResult(result);
    controlsLocked = 0;
    EnableItem(kSkatContinue, true);
    {
        PortScope port(window);
        RECT area;
        GetPlayArea(&area);
        FillRectBackground(&area);
    }
    DrawResult();
    ArmAutoContinue();
    ShowStateMessage();
    RedrawTableWindows(true, true);
}

const SkatTableFlow* SkatTablePane::DirectorsFlow(int* seat) {
    return gDirector ? LocalSeatFlow(*gDirector, seat) : nullptr;
}

const char* SkatTablePane::UnsavableMomentText() {
    const SkatTableFlow* directed = DirectorsFlow(nullptr);
    if (!directed || directed->IsBooked() ||
        (directed->Stage() == SkatFlowStage::kAuction && directed->Auction().Moves().empty()))
        return nullptr;
    return "The game at the director's table cannot be saved while its deal is under way: the "
           "bids and cards since the deal would be lost. Save before the first bid or once the "
           "game is booked.";
}

void SkatTablePane::ApplyRemoteTrickWinner(int seat) {
    SkatController* game = Skat();
    if (!game || seat < 0 || seat >= kSkatSeats)
        return;
    seat = Deal().HearTrickWinner(seat);
    EnableItem(kSkatPutAway, true);
    putAway = 1;
    ArmAutoContinue();
    cardEntry = 0;
    if (badge) {
        badge->SetRotation(seat, 0);
        badge->ShowMarker(0, 1);
    }
}

void SkatTablePane::ApplyRemoteCard(int seat, int card) {
    if (!Skat())
        return;
    if (!Deal().HearMove(SkatMove::Card(seat, card)))
        return;
    ShowTrick(0);
    if (badge)
        badge->SetMarker(NextSkatSeat(seat), 1);
}

void SkatTablePane::EnableCardEntry() {
    cardEntry = 1;
    if (badge)
        badge->ShowMarker(1, phase != TablePhase::kGameOver);
}

void SkatTablePane::ApplyNextGame() {
    lastGameNote = 1;
    if (Skat())
        Skat()->OnNextGame();
    // A single table's list ends with the pairing. A league's or tournament's next pairing is
    // the server's to give: the player is told to ask for one.
    if (gDirector && gDirector->series.seriesMode == kSingleTableMode)
        FinishScoreList();
    else
        StopAlert(StringList::kTableTexts, kRemotePairingEnded, "");
    RedrawTableWindows(true, true);
    DrawLastGameNote();
}

void SkatTablePane::ApplyRemoteContra(int seat) {
    if (!Skat())
        return;
    if (!Deal().HearMove(SkatMove::Contra(seat)))
        return;
    InvalidateTable(1);
}
