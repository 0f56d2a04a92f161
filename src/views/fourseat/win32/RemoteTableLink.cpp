#include "views/fourseat/win32/RemoteTableLink.h"

#include "games/common/GameController.h"
#include "games/doppelkopf/FourSeatTableFlow.h"
#include "games/fourseat/FourSeatController.h"
#include "platform/Alerts.h"
#include "platform/StringListIds.h"
#include "records/ProgramFlags.h"
#include "tournament/SeatActions.h"
#include "tournament/TournamentDirector.h"
#include "views/common/win32/TableServices.h"

namespace {

constexpr int kLinkPairingEnded = 104; // "This pairing has ended. ..."

bool IsFourSeatInPlay(const RemoteLinkTable& table) {
    return dynamic_cast<const FourSeatController*>(table.LinkController()) &&
           table.LinkPhase() == TablePhase::kPlay;
}

} // namespace

bool RemoteTableLink::IsRemote() const {
    GameController* controller = table.LinkController();
    if (PlaysDirectedTable(gDirector, controller))
        return false;
    return (controller && controller->IsRemoteTable(0)) || gDirectorRunsTables;
}

void RemoteTableLink::ApplyNextGame() {
    NoteAlert(StringList::kTableTexts, kLinkPairingEnded, ""); // news, no fault
    RedrawTableWindows();
}

void RemoteTableLink::ApplyRemoteCard(int seat, int card) {
    if (!IsFourSeatInPlay(table) || seat <= 0 || seat > 3)
        return;
    if (!table.LinkFlow().Apply(FourSeatMove::Card(seat, card))) {
        DebugBox("Remote card", card);
        return;
    }
    table.ShowArrivedCard(seat, card);
    NoteTurnIfDue();
}

// The person plays as soon as the cards that arrived bring its turn: no message of the table
// that runs elsewhere says so.
void RemoteTableLink::NoteTurnIfDue() {
    FourSeatTableFlow& flow = table.LinkFlow();
    if (table.LinkPhase() == TablePhase::kPlay && !flow.IsGameOver() && flow.SeatToMove() == 0)
        NoteRemoteTurn();
}

void RemoteTableLink::ApplyRemoteTrickWinner() {
    if (!IsFourSeatInPlay(table))
        return;
    table.PutAwayArrivedTrick();
    if (table.LinkFlow().IsGameOver())
        table.ShowGameOver();
    else
        NoteTurnIfDue();
    RedrawTableWindows();
}

void RemoteTableLink::NoteRemoteTurn() {
    table.EnablePersonInput(true);
    table.OpenPersonTurn();
}

void RemoteTableLink::FinishPersonTrick(int card) {
    if (!IsRemote()) {
        table.AwaitPutAway();
        return;
    }
    table.EnablePersonInput(false);
    SendCardPlay(card);
}

void RemoteTableLink::ReportGameEnd(int playedOut) {
    if (IsRemote())
        ::ReportGameEnd(playedOut);
}
