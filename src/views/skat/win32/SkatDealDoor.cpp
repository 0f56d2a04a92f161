#include "views/skat/win32/SkatDealDoor.h"

#include <vector>

#include "games/skat/SkatChooser.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatGameResult.h"
#include "games/skat/SkatScoreList.h"
#include "platform/Alerts.h"
#include "settings/Settings.h"
#include "tournament/SeatActions.h"
#include "tournament/TournamentDirector.h"
#include "views/common/win32/ScoreSheetPane.h"
#include "views/common/win32/SeatRoleBadge.h"
#include "views/skat/win32/SkatTablePane.h"

void SkatDealDoor::HearGiveUp(int seat, int kind) {
    pane.earlyEnd = !HearMove(SkatMove::GiveUp(seat, kind)) || pane.Shown().Flow().DeclarerGaveUp();
}

void SkatDealDoor::NoteGameEnded() {
    pane.earlyEnd = pane.Shown().Flow().DeclarerGaveUp() ? 1 : 0;
}

// ---- the table's own flow -------------------------------------------------------------------

void SkatOwnDealDoor::StartDeal(bool keep) {
    pane.Flow().StartDeal(keep);
}

bool SkatOwnDealDoor::TakeOwnBid(int code) {
    pane.Flow().Apply(SkatMove::Bid(0, code));
    return true;
}

bool SkatOwnDealDoor::WaitsToEnter() {
    return pane.Waiting(0);
}

void SkatOwnDealDoor::EnterPlay() {
    pane.Flow().ResetAuction();
}

void SkatOwnDealDoor::SendOwnDeclaration(int word, int hand, int cards, bool network) {
    if (network && word)
        SendGameDeclaration(static_cast<std::uint16_t>(word), hand, cards);
}

void SkatOwnDealDoor::ClearTrickForPlay(SkatController& skat) {
    skat.ClearTrick();
}

void SkatOwnDealDoor::BookPassedDeal() {
    // The table's own step on the passed deal, which the flow ends and books.
    struct PassedDealStep : SkatChooser {
        SkatChoice Choose(SkatTableFlow& flow, int seat) override {
            return seat < 0 && !flow.PlaysRamschOnPass() ? SkatChoice::Computer()
                                                         : SkatChoice::Stop();
        }
    } step;
    pane.Flow().PlayUntil(step);
}

void SkatOwnDealDoor::SendOwnCard(int card) {
    SendCardPlay(card);
}

int SkatOwnDealDoor::PutAwayTrick() {
    // Put away, the trick is the one Last Trick shows; its cards leave the table as the next
    // turn begins. The flow's event of the trick says what it brought.
    SkatTableFlow& flow = pane.Flow();
    flow.PutAway();
    const std::vector<SkatFlowEvent>& events = flow.Events();
    for (auto event = events.rbegin(); event != events.rend(); ++event)
        if (event->kind == SkatFlowEventKind::kTrickWon)
            return event->value;
    return 0;
}

int SkatOwnDealDoor::HearTrickWinner(int seat) {
    // The flow took the full trick to its winner by the rules with its last card; the host's
    // word names the same seat (a trick not yet full here waits for its missing card) and
    // makes it the last trick, as the host's table does.
    SkatController* game = pane.Skat();
    if (game->SeatToPlay() != -1)
        return seat;
    pane.Flow().PutAway();
    return game->dealState->trickLeader;
}

bool SkatOwnDealDoor::HearMove(const SkatMove& move) {
    return pane.Flow().Apply(move);
}

void SkatOwnDealDoor::HearResult(const SkatGameResult& result) {
    pane.Flow().Apply(result);
}

bool SkatOwnDealDoor::MakeOwnMove(const SkatMove& move) {
    return pane.Flow().Apply(move);
}

bool SkatOwnDealDoor::SeatGivesUp(int seat, int kind, bool) {
    HearGiveUp(seat, kind);
    if (pane.IsNetworkTable() && seat == 0)
        ReportGameEnd(0);
    return true;
}

void SkatOwnDealDoor::EndByOwnMisplay() {
    if (pane.IsNetworkTable())
        ReportGameEnd(1);
    pane.Flow().Apply(SkatMove::GiveUp(0, kSkatConcedeRest));
    NoteGameEnded();
}

void SkatOwnDealDoor::LoseByContra() {
    NoteGameEnded();
    if (pane.IsNetworkTable())
        ReportGameEnd(0);
}

void SkatOwnDealDoor::Claim(int checkOnly, int seat) {
    SkatTableFlow& flow = pane.Flow();
    // Recorded as checked first: the claimer's cards are judged as they lie.
    if (!flow.Apply(SkatMove::Claim(seat, 1))) {
        SysBeep(1);
        return;
    }
    if (seat == 0 && pane.IsNetworkTable())
        SendTableCommand(gDirector, kClaimRestCommand, checkOnly ? 1 : 0);
    if (seat != 0)
        pane.NoteClaimSecurity(seat);
    if (checkOnly)
        return;
    pane.earlyEnd = 1;
    if (flow.Apply(SkatMove::Claim(seat, 0)))
        pane.earlyEnd = flow.DeclarerGaveUp() ? 1 : 0;
    pane.SetPhase(TablePhase::kGameOver, 0);
}

void SkatOwnDealDoor::PlayOnAfterClaim(int seat) {
    pane.ApplyClaim(1, seat);
}

void SkatOwnDealDoor::ConcedeToClaim(int seat) {
    if (pane.IsNetworkTable())
        ReportGameEnd(1);
    pane.Flow().Apply(SkatMove::Concede(0, seat));
}

void SkatOwnDealDoor::TakeBackBooking() {
    if (SkatController* own = pane.Flow().Controller())
        own->UndoLastScoreRecord();
}

DealBooking SkatOwnDealDoor::Leave(SkatController&, TablePhase left, int room, std::int32_t money) {
    return pane.Flow().LeaveDeal(left, room, money);
}

void SkatOwnDealDoor::LayRows(bool everySeat) {
    SkatController* skat = pane.Skat();
    if (!skat)
        return;
    for (int seat = 0; seat < (everySeat ? 3 : 1); ++seat) {
        if (pane.sortFlag)
            skat->SortHandForDisplay(seat);
        else
            skat->ArrangeHandForDisplay(seat);
    }
}

bool SkatOwnDealDoor::CashBooked(std::int64_t* cents) {
    // Asked before the table has dealt, the table keeps no flow yet: nothing is booked.
    if (!pane.ownFlow)
        return false;
    const DealBooking& booked = pane.ownFlow->Booking();
    if (!booked.moneyBooked)
        return false;
    *cents = booked.cashChange;
    return true;
}

// ---- the director's flow --------------------------------------------------------------------

void SkatDirectorsDealDoor::ShowThrough(SkatFlowEventKind kind, int seat) {
    int own = 0;
    const SkatTableFlow* directed = pane.DirectorsFlow(&own);
    if (!directed)
        return;
    const bool booked = SkatSeatView(*directed, own, pane.shownDeal).IsBooked();
    pane.shownDeal = SkatSeatView(*directed, own, pane.shownDeal).Through(kind, seat);
    // The booking shown: the player's list is the director's, turned to the player's seat.
    const SkatSeatView shown(*directed, own, pane.shownDeal);
    SkatController* game = pane.Skat();
    if (booked || !shown.IsBooked() || !game)
        return;
    if (Handle list = shown.ScoreListFromSeat())
        TakeSkatScoreList(*game, list);
}

void SkatDirectorsDealDoor::StartDeal(bool) {
    // The table deals nothing of its own (the record of the cards the director told it stays
    // as told) and keeps no flow of its own.
    pane.ownFlow.reset();
}

bool SkatDirectorsDealDoor::TakeOwnBid(int code) {
    // The table only sends what the director's flow allows, and takes the auction back from it.
    return pane.ShownAllows(SkatMove::Bid(pane.Shown().OwnSeat(), code));
}

bool SkatDirectorsDealDoor::AuctionAwaitsOthers() {
    return pane.Shown().AuctionSeatToMove() != 0;
}

bool SkatDirectorsDealDoor::OpenControlsForTurn() {
    if (pane.phase != TablePhase::kDeal)
        return true;
    const SkatSeatView shown = pane.Shown();
    const bool due = shown.Stage() == SkatFlowStage::kAuction && shown.AuctionSeatToMove() == 0;
    for (int id : {kSkatBidList, kSkatPass, kSkatRaise, kSkatHold})
        pane.EnableItem(id, due);
    if (due)
        pane.SelectCurrentBid();
    return true;
}

bool SkatDirectorsDealDoor::WaitsToEnter() {
    // The director's auction runs ahead of what it has told this table, up to the player's move.
    return pane.Shown().Roles().rearhand == 0 && !pane.passTold;
}

void SkatDirectorsDealDoor::BookPassedDeal() {
    // The director books a passed deal at its table: the table takes its booking.
    ShowThrough();
}

int SkatDirectorsDealDoor::RunComputerCards() {
    // The computer seats play at the director's: the table puts a complete trick away and
    // shows what the director's seats have played so far.
    PutAwayTrick();
    const int due = pane.Shown().SeatToPlay();
    if (pane.badge && due >= 0)
        pane.badge->SetMarker(due, 1);
    return -1;
}

int SkatDirectorsDealDoor::PutAwayTrick() {
    int own = 0;
    if (const SkatTableFlow* directed = pane.DirectorsFlow(&own))
        pane.shownDeal = SkatSeatView(*directed, own, pane.shownDeal).TrickPutAway();
    return 0;
}

int SkatDirectorsDealDoor::HearTrickWinner(int seat) {
    ShowThrough(SkatFlowEventKind::kTrickWon, seat);
    return seat;
}

bool SkatDirectorsDealDoor::HearMove(const SkatMove& move) {
    switch (move.kind) {
    case SkatMoveKind::kAuctionOutcome:
        // The end of the auction comes with the declarer's declaration.
        ShowThrough(SkatFlowEventKind::kDeclared, move.value);
        return true;
    case SkatMoveKind::kDeclaration:
        return pane.Shown().GameDeclared();
    case SkatMoveKind::kCard:
        // The cards that answer the player's declaration are drawn once its first trick begins.
        if (pane.declaringAtDirectors)
            return false;
        ShowThrough(SkatFlowEventKind::kCardPlayed, move.seat);
        return true;
    case SkatMoveKind::kContra:
        ShowThrough(SkatFlowEventKind::kContra, move.seat);
        return true;
    case SkatMoveKind::kGiveUp:
        ShowThrough(SkatFlowEventKind::kGaveUp, move.seat);
        return true;
    default:
        // The auction's moves: the director's auction holds them, and the table reads it.
        return true;
    }
}

void SkatDirectorsDealDoor::HearResult(const SkatGameResult&) {
    // The booking is the director's deal's, taken as it booked it.
    ShowThrough();
}

bool SkatDirectorsDealDoor::MakeOwnMove(const SkatMove& move) {
    switch (move.kind) {
    case SkatMoveKind::kCard:
        if (!pane.ShownAllows(SkatMove::Card(pane.OwnSeat(), move.value)))
            return false;
        SendCardPlay(move.value);
        ShowThrough(SkatFlowEventKind::kCardPlayed, 0);
        return true;
    case SkatMoveKind::kDeclaration:
        return Declare(move);
    case SkatMoveKind::kTakeGame:
        // The director's flow alone hears how the player took the game (a game given up
        // before its declaration is lost as taken, and booked so there).
        SendGameTaken(move.hand);
        return true;
    default:
        return false;
    }
}

// The director answers a declaration at once with the cards of its seats before the player:
// they are taken with the declaration and drawn when the table begins its first trick.
bool SkatDirectorsDealDoor::Declare(const SkatMove& move) {
    if (!pane.Skat())
        return false;
    // The seat handler reads a hand flag and the two cards put away in one value.
    const int cards = (move.cardA & 0xFF) | ((move.cardB & 0xFF) << 8);
    pane.declaringAtDirectors = 1;
    SendGameDeclaration(static_cast<std::uint16_t>(move.value), move.hand ? 1 : 0, cards);
    pane.declaringAtDirectors = 0;
    ShowThrough();
    return pane.Shown().GameDeclared();
}

bool SkatDirectorsDealDoor::SeatGivesUp(int seat, int kind, bool misplay) {
    // Another seat's end comes with the director's deal; the player's own is sent when the
    // director's flow allows it.
    if (seat != 0) {
        HearGiveUp(seat, kind);
        return true;
    }
    if (!pane.ShownAllows(
            SkatMove::GiveUp(pane.OwnSeat(), misplay ? kSkatConcedeRest : kSkatGiveUpTricks)))
        return false;
    EndOwnGame(misplay ? 1 : 0);
    return true;
}

void SkatDirectorsDealDoor::EndByOwnMisplay() {
    EndOwnGame(1);
}

void SkatDirectorsDealDoor::EndOwnGame(int playedOut) {
    ReportGameEnd(playedOut);
    ShowThrough();
    NoteGameEnded();
}

void SkatDirectorsDealDoor::LoseByContra() {
    ShowThrough();
    NoteGameEnded();
}

void SkatDirectorsDealDoor::Claim(int checkOnly, int seat) {
    // Another seat's claim comes with its deal, the player's own is sent and taken back. A
    // claim the flow refuses is not recorded anywhere.
    if (seat != 0) {
        ShowThrough(SkatFlowEventKind::kClaimed, seat);
        pane.NoteClaimSecurity(seat);
        if (checkOnly)
            return;
        ShowThrough();
    } else {
        if (!pane.ShownAllows(SkatMove::Claim(pane.OwnSeat(), checkOnly ? 1 : 0))) {
            SysBeep(1);
            return;
        }
        SendTableCommand(gDirector, kClaimRestCommand, checkOnly ? 1 : 0);
        ShowThrough();
        if (checkOnly)
            return;
    }
    // A claim that stands ends the game as the director's deal ended it.
    NoteGameEnded();
    pane.SetPhase(TablePhase::kGameOver, 0);
}

void SkatDirectorsDealDoor::PlayOnAfterClaim(int) {
    SendClaimAnswer(false);
}

void SkatDirectorsDealDoor::ConcedeToClaim(int) {
    SendClaimAnswer(true);
    ShowThrough();
}

DealBooking SkatDirectorsDealDoor::Leave(SkatController& skat, TablePhase left, int room,
                                         std::int32_t money) {
    // The deal is the director's flow's: only the leaving is settled here.
    return SkatTableFlow::LeaveSeatOfOtherDeal(skat, left, room, money);
}

bool SkatDirectorsDealDoor::LastTrick(std::int16_t* cards, int* leader, int* winner) {
    int trick[3] = {};
    pane.Shown().LastTrick(trick, leader, winner);
    for (int seat = 0; seat < 3; ++seat)
        cards[seat] = static_cast<std::int16_t>(trick[seat]);
    return true;
}

bool SkatDirectorsDealDoor::LastGame(int* declarer, bool* won, int* points) {
    const SkatSeatView shown = pane.Shown();
    SkatScoreRecord line;
    const bool hasLine = shown.LastLine(&line);
    *declarer = shown.Declarer();
    *won = shown.LastWon();
    // The value as this table shows a line, by its own settings.
    *points = hasLine ? SkatLineValue(line, pane.settings ? &pane.settings->body : nullptr) : 0;
    return true;
}
