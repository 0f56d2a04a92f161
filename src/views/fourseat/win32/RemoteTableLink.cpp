/*
 * Keeps the table on the screen in step with one that runs elsewhere. Arriving cards and trick
 * ends are handed to the table first and drawn afterwards; then NoteTurnIfDue asks the flow
 * whether seat 0 is to move and, if so, opens the input. In the other direction FinishPersonTrick
 * closes the input and sends the card, so the person can play only between those two points.
 */
#include "views/fourseat/win32/RemoteTableLink.h"

#include "games/common/GameController.h"
#include "games/doppelkopf/FourSeatTableFlow.h"
#include "games/fourseat/FourSeatController.h"
#include "platform/Alerts.h"
#include "platform/StringListIds.h"
#include "platform/win32/Ports.h"
#include "records/ProgramFlags.h"
#include "tournament/SeatActions.h"
#include "tournament/TournamentDirector.h"
#include "views/common/win32/TableServices.h"
#include "views/fourseat/win32/FourSeatTableSink.h"

namespace {

constexpr int kLinkPairingEnded = 104; // "This pairing has ended. ..."

bool IsFourSeatInPlay(const FourSeatTableFacts& facts) {
    return facts.fourSeat && facts.phase == TablePhase::kPlay;
}

} // namespace

bool IsRemoteFourSeatTable(GameController* controller) {
    // Tested first, because gDirectorRunsTables below would otherwise make a table the director
    // has played here count as remote.
    if (PlaysDirectedTable(gDirector, controller))
        return false;
    return (controller && controller->IsRemoteTable(0)) || gDirectorRunsTables;
}

bool RemoteTableLink::IsRemote() const {
    return IsRemoteFourSeatTable(table.Facts().controller);
}

void RemoteTableLink::ApplyNextGame() {
    NoteAlert(StringList::kTableTexts, kLinkPairingEnded, ""); // news, no fault
    RedrawTableWindows();
}

void RemoteTableLink::ApplyRemoteCard(int seat, int card) {
    const FourSeatTableFacts facts = table.Facts();
    // Only seats 1 to 3 are taken: seat 0 is the person, whose card starts here.
    if (!IsFourSeatInPlay(facts) || seat <= 0 || seat > 3)
        return;
    // The flow judges the card before it is drawn, so a refused card never appears on the table.
    if (!table.Flow().Apply(FourSeatMove::Card(seat, card))) {
        DebugBox("Remote card", card);
        return;
    }
    {
        PortScope port(facts.window);
        table.ShowPlayedCard(seat, card, 0, 0);
    }
    NoteTurnIfDue();
}

// The person plays as soon as the cards that arrived bring its turn: no message of the table
// that runs elsewhere says so.
void RemoteTableLink::NoteTurnIfDue() {
    FourSeatTableFlow& flow = table.Flow();
    if (table.Facts().phase == TablePhase::kPlay && !flow.IsGameOver() && flow.SeatToMove() == 0)
        NoteRemoteTurn();
}

void RemoteTableLink::ApplyRemoteTrickWinner() {
    if (!IsFourSeatInPlay(table.Facts()))
        return;
    // The trick taken elsewhere is put away here: no trick waits any more.
    table.PutAwayTrick();
    table.EndTrickWait();
    // Asked after the trick is put away; a decided game changes phase and opens no turn.
    if (table.Flow().IsGameOver())
        table.SetPhase(TablePhase::kGameOver, 0);
    else
        NoteTurnIfDue();
    RedrawTableWindows();
}

void RemoteTableLink::NoteRemoteTurn() {
    table.EnableInput(true);
    table.OpenPersonTurn();
}

void RemoteTableLink::FinishPersonTrick(int card) {
    if (!IsRemote()) {
        table.AwaitPutAway();
        return;
    }
    // Closed before the card is sent, so no second card can be played while the other table has
    // yet to answer; NoteRemoteTurn opens it again.
    table.EnableInput(false);
    SendCardPlay(card);
}

void RemoteTableLink::ReportGameEnd(int playedOut) {
    if (IsRemote())
        ::ReportGameEnd(playedOut);
}
