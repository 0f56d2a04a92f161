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
    HearResult(result);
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

// ---- the table's one door to the deal it shows ------------------------------------------------

bool SkatTablePane::HearMove(const SkatMove& move) {
    if (!ShowsDirectorsFlow())
        return Flow().Apply(move);
    switch (move.kind) {
    case SkatMoveKind::kAuctionOutcome:
        // The end of the auction comes with the declarer's declaration.
        TakeDirectorsDeal(SkatFlowEventKind::kDeclared, move.value);
        return true;
    case SkatMoveKind::kDeclaration:
        return Shown().GameDeclared();
    case SkatMoveKind::kCard:
        // The cards that answer the player's declaration are drawn once its first trick begins.
        if (declaringAtDirectors)
            return false;
        TakeDirectorsDeal(SkatFlowEventKind::kCardPlayed, move.seat);
        return true;
    case SkatMoveKind::kContra:
        TakeDirectorsDeal(SkatFlowEventKind::kContra, move.seat);
        return true;
    case SkatMoveKind::kGiveUp:
        TakeDirectorsDeal(SkatFlowEventKind::kGaveUp, move.seat);
        return true;
    default:
        // The auction's moves: the director's auction holds them, and the table reads it.
        return true;
    }
}

// At the director's table the booking is the director's deal's, taken as it booked it;
// elsewhere the host's report is booked as it comes.
void SkatTablePane::HearResult(const SkatGameResult& result) {
    if (ShowsDirectorsFlow())
        TakeDirectorsDeal();
    else
        Flow().Apply(result);
}

bool SkatTablePane::MakeOwnMove(const SkatMove& move) {
    if (!ShowsDirectorsFlow())
        return Flow().Apply(move);
    switch (move.kind) {
    case SkatMoveKind::kCard:
        return PlayCardAtDirectors(move.value);
    case SkatMoveKind::kDeclaration: {
        SentDeclaration declaration;
        declaration.word = move.value;
        declaration.hand = move.hand ? 1 : 0;
        declaration.cards = (move.cardA & 0xFF) | ((move.cardB & 0xFF) << 8);
        return DeclareAtDirectors(declaration);
    }
    case SkatMoveKind::kTakeGame:
        // The director's flow alone hears how the player took the game (a game given up
        // before its declaration is lost as taken, and booked so there).
        SendGameTaken(move.hand);
        return true;
    default:
        return false;
    }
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

void SkatTablePane::TakeDirectorsDeal(SkatFlowEventKind kind, int seat) {
    int own = 0;
    const SkatTableFlow* directed = DirectorsFlow(&own);
    if (!directed)
        return;
    const bool booked = SkatSeatView(*directed, own, shownDeal).IsBooked();
    shownDeal = SkatSeatView(*directed, own, shownDeal).Through(kind, seat);
    // The booking shown: the player's list is the director's, turned to the player's seat.
    const SkatSeatView shown(*directed, own, shownDeal);
    SkatController* game = Skat();
    if (booked || !shown.IsBooked() || !game)
        return;
    if (Handle list = shown.ScoreListFromSeat())
        TakeSkatScoreList(*game, list);
}

void SkatTablePane::PutAwayDirectorsTrick() {
    int own = 0;
    if (const SkatTableFlow* directed = DirectorsFlow(&own))
        shownDeal = SkatSeatView(*directed, own, shownDeal).TrickPutAway();
}

// ---- the human's own moves at the director's table -------------------------------------------

// The director answers a declaration at once with the cards of its seats before the player:
// they are taken with the declaration and drawn when the table begins its first trick.
bool SkatTablePane::DeclareAtDirectors(const SentDeclaration& declaration) {
    SkatController* game = Skat();
    if (!game)
        return false;
    declaringAtDirectors = 1;
    SendGameDeclaration(static_cast<std::uint16_t>(declaration.word), declaration.hand,
                        declaration.cards);
    declaringAtDirectors = 0;
    TakeDirectorsDeal();
    return Shown().GameDeclared();
}

bool SkatTablePane::PlayCardAtDirectors(int card) {
    if (!ShownAllows(SkatMove::Card(OwnSeat(), card)))
        return false;
    SendCardPlay(card);
    TakeDirectorsDeal(SkatFlowEventKind::kCardPlayed, 0);
    return true;
}

bool SkatTablePane::ClaimAtDirectors(int checkOnly) {
    if (!ShownAllows(SkatMove::Claim(OwnSeat(), checkOnly ? 1 : 0)))
        return false;
    SendTableCommand(gDirector, kClaimRestCommand, checkOnly ? 1 : 0);
    TakeDirectorsDeal();
    return true;
}

void SkatTablePane::EndGameAtDirectors(int playedOut) {
    ReportGameEnd(playedOut);
    TakeDirectorsDeal();
    earlyEnd = Shown().Flow().DeclarerGaveUp() ? 1 : 0;
}

void SkatTablePane::ApplyRemoteTrickWinner(int seat) {
    SkatController* game = Skat();
    if (!game || seat < 0 || seat >= kSkatSeats)
        return;
    // The flow took the full trick to its winner by the rules with its last card; the host's
    // word names the same seat (a trick not yet full here waits for its missing card) and
    // makes it the last trick, as the host's table does.
    if (ShowsDirectorsFlow()) {
        TakeDirectorsDeal(SkatFlowEventKind::kTrickWon, seat);
    } else if (game->SeatToPlay() == -1) {
        Flow().PutAway();
        seat = game->dealState->trickLeader;
    }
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
    if (!HearMove(SkatMove::Card(seat, card)))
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
    if (!HearMove(SkatMove::Contra(seat)))
        return;
    InvalidateTable(1);
}
