#include "games/skat/SkatTableFlow.h"

#include "games/skat/SkatBidValues.h"
#include "games/skat/SkatCards.h"
#include "games/skat/SkatChooser.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatGameResult.h"
#include "games/skat/SkatGameValues.h"
#include "games/skat/SkatRulesPlayer.h"
#include "games/skat/SkatScoreList.h"
#include "records/SettingsLayout.h"

namespace {

// A seat's display row before its card: the place the card left is the one emptied by it.
class RowBefore {
  public:
    RowBefore(SkatController& skat, int seat) : seat(seat) { skat.CopyHand(row, seat); }
    int PlaceLeft(SkatController& skat) const {
        std::uint8_t after[10] = {};
        skat.CopyHand(after, seat);
        for (int place = 0; place < 10; ++place)
            if (row[place] && !after[place])
                return place;
        return -1;
    }

  private:
    int seat;
    std::uint8_t row[10] = {};
};

} // namespace

void SkatTableFlow::Attach(SkatController* controller) {
    if (controller == skat)
        return;
    skat = controller;
    ResetAuction();
}

void SkatTableFlow::SetComputerSeats(bool seat0, bool seat1, bool seat2) {
    computer[0] = seat0;
    computer[1] = seat1;
    computer[2] = seat2;
}

bool SkatTableFlow::IsComputerSeat(int seat) const {
    return IsSeat(seat) && computer[seat];
}

// ---- the deal and the auction -------------------------------------------------------------

void SkatTableFlow::StartDeal(bool keepCards, bool withAuction) {
    if (!skat)
        return;
    ResetAuction();
    skat->NewDeal(keepCards);
    if (withAuction)
        BeginAuction();
}

void DealGivenCards(SkatController& skat, const std::uint8_t* cards, int dealerSeat) {
    skat.SetManualDeal(cards, dealerSeat);
    skat.NewDeal(true);
}

void SkatTableFlow::ResetAuction() {
    auctionRuns = false;
    dealBooking = DealBooking{};
    booked = false;
    moneyBooked = false;
    declarerGaveUp = false;
    endedEarly = false;
    pendingClaim = -1;
    auctionClosed = false;
    turnDue = false;
    tricksClosed = tricksTold = 0;
    events.clear();
}

void SkatTableFlow::BeginAuction() {
    if (!skat)
        return;
    for (int seat = 0; seat < 3; ++seat)
        if (!computer[seat])
            skat->bidLimits[seat] = 0;
    auction = SkatAuction(skat->dealer, skat->bidLimits);
    auctionRuns = true;
    dealBooking = DealBooking{};
    booked = false;
    moneyBooked = false;
    declarerGaveUp = false;
    endedEarly = false;
    pendingClaim = -1;
    auctionClosed = false;
    turnDue = false;
    tricksClosed = tricksTold = 0;
    events.clear();
}

bool SkatTableFlow::HasPassed(int seat) const {
    return auctionRuns && auction.HasPassed(seat);
}

bool SkatTableFlow::IsWaiting(int seat) const {
    return auctionRuns && auction.IsRearhandWaiting() && seat == auction.Roles().rearhand;
}

void SkatTableFlow::MirrorBid() {
    if (skat)
        skat->bid = static_cast<std::int16_t>(auction.Bid());
}

SkatComputerStep SkatTableFlow::RunComputerStep() {
    const SkatComputerStep step = auction.RunComputerStep(computer);
    MirrorBid();
    CloseDecidedAuction();
    return step;
}

void SkatTableFlow::CloseDecidedAuction() {
    if (auctionRuns && !auctionClosed && !bookedElsewhere &&
        auction.GetAuctionOutcome() != kSkatAuctionOpen)
        CloseAuction();
}

void SkatTableFlow::NoteOwnBid(int seat, int value) {
    if (skat && IsSeat(seat))
        skat->bidLimits[seat] = static_cast<std::int16_t>(value);
}

int SkatTableFlow::CloseAuction() {
    MirrorBid();
    return CloseAuction(auction.GetAuctionOutcome());
}

int SkatTableFlow::CloseAuction(int outcome) {
    auctionClosed = true;
    if (skat)
        skat->EndBidding(outcome, false);
    return outcome;
}

void SkatTableFlow::TakeGame(int seat, bool hand) {
    if (!skat)
        return;
    if (skat->bid < kBidPass + 1)
        skat->bid = kBidPass + 1;
    auctionClosed = true;
    skat->EndBidding(seat, hand);
}

// ---- whose move ---------------------------------------------------------------------------

SkatFlowStage SkatTableFlow::Stage() const {
    if (!skat || !skat->dealState || endedEarly)
        return SkatFlowStage::kGameEnd;
    if (skat->gameDeclared)
        return IsGameOver() ? SkatFlowStage::kGameEnd : SkatFlowStage::kTrickPlay;
    // A declarer named without the auction's last move (a deal set up) ends the auction too.
    if (auctionRuns && !auctionClosed && auction.GetAuctionOutcome() == kSkatAuctionOpen)
        return SkatFlowStage::kAuction;
    return SkatFlowStage::kDeclaration;
}

int SkatTableFlow::SeatToMove() const {
    switch (Stage()) {
    case SkatFlowStage::kAuction:
        return auction.SeatToMove();
    case SkatFlowStage::kDeclaration:
        return skat->bid > kBidPass ? skat->dealState->declarerSeat : -1;
    case SkatFlowStage::kTrickPlay:
        return skat->SeatToPlay();
    default:
        return -1;
    }
}

// ---- the one door -------------------------------------------------------------------------

bool SkatTableFlow::IsLegalBid(int seat, int code) const {
    if (Stage() != SkatFlowStage::kAuction)
        return false;
    SkatAuction trial = auction;
    return trial.Step(seat, code);
}

// The declarer the controller's closed auction names, before its game is declared. A table
// that hears the auction from elsewhere may not have seen every bid of it: the controller's
// end of the auction decides, not the flow's own record of the bids.
bool SkatTableFlow::IsLegalDeclaration(const SkatMove& move) const {
    return skat && skat->dealState && !skat->gameDeclared && skat->bid > kBidPass &&
           move.seat == skat->dealState->declarerSeat &&
           skat->CanDeclareGame(move.cardA, move.cardB,
                                static_cast<SkatDeclarationWord>(move.value));
}

bool SkatTableFlow::IsLegalClaim(const SkatMove& move) const {
    return Stage() == SkatFlowStage::kTrickPlay && IsSeat(move.seat) &&
           (move.value == 0 || move.value == 1);
}

// A game ends early once a deal, while it runs: in the auction, before the declaration or in
// the trick play.
bool SkatTableFlow::IsLegalGiveUp(const SkatMove& move) const {
    return skat && skat->dealState && !booked && IsSeat(move.seat) &&
           Stage() != SkatFlowStage::kGameEnd && move.value >= kSkatGiveUpTricks &&
           move.value <= kSkatGiveUpAll;
}

bool SkatTableFlow::IsLegalConcession(const SkatMove& move) const {
    if (Stage() != SkatFlowStage::kTrickPlay || !IsSeat(move.seat))
        return false;
    const SkatClaimAnswer answer = AnswerToReportedClaim(move.value, move.seat);
    return answer == SkatClaimAnswer::kAskPerson || answer == SkatClaimAnswer::kStands;
}

// The declarer the closed auction names takes its game up before declaring it. At a table
// where no auction runs and none has closed (a deal set up for a test or a timing run), the
// seat that takes the game is the declarer, at 18 when nobody bid.
bool SkatTableFlow::IsLegalTakeGame(const SkatMove& move) const {
    if (Stage() != SkatFlowStage::kDeclaration || !IsSeat(move.seat))
        return false;
    return SeatToMove() == move.seat || (!auctionRuns && !auctionClosed && !skat->gameDeclared);
}

// The end of the auction told by the table that runs the deal: a seat, or every seat passed,
// once, before the game is declared.
bool SkatTableFlow::IsLegalAuctionOutcome(const SkatMove& move) const {
    return skat && skat->dealState && bookedElsewhere && !auctionClosed && !skat->gameDeclared &&
           (IsSeat(move.value) || move.value == kSkatAuctionAllPassed);
}

bool SkatTableFlow::IsLegal(const SkatMove& move) const {
    switch (move.kind) {
    case SkatMoveKind::kBid:
        return IsLegalBid(move.seat, move.value);
    case SkatMoveKind::kDeclaration:
        return IsLegalDeclaration(move);
    case SkatMoveKind::kCard:
        return Stage() == SkatFlowStage::kTrickPlay && skat->CanPlayCard(move.seat, move.value);
    case SkatMoveKind::kContra:
        return IsLegalContra(move.seat);
    case SkatMoveKind::kClaim:
        return IsLegalClaim(move);
    case SkatMoveKind::kGiveUp:
        return IsLegalGiveUp(move);
    case SkatMoveKind::kConcede:
        return IsLegalConcession(move);
    case SkatMoveKind::kTakeGame:
        return IsLegalTakeGame(move);
    case SkatMoveKind::kAuctionOutcome:
        return IsLegalAuctionOutcome(move);
    }
    return false;
}

std::vector<SkatMove> SkatTableFlow::LegalMoves(int seat) const {
    std::vector<SkatMove> moves;
    if (!skat || !skat->dealState || !IsSeat(seat))
        return moves;
    auto offer = [&](const SkatMove& move) {
        if (IsLegal(move))
            moves.push_back(move);
    };
    switch (Stage()) {
    case SkatFlowStage::kAuction:
        if (auction.SeatToMove() != seat)
            break;
        for (int i = 0; i < gBidValueCount; ++i)
            if (gBidValues[i] > kBidPass)
                offer(SkatMove::Bid(seat, gBidValues[i]));
        for (int code : {kSkatBidHolds, kSkatListenerPasses, kSkatBidderPasses})
            offer(SkatMove::Bid(seat, code));
        break;
    case SkatFlowStage::kTrickPlay: {
        std::uint8_t hand[10] = {};
        skat->CopyHand(hand, seat);
        for (std::uint8_t card : hand)
            if (card)
                offer(SkatMove::Card(seat, card));
        offer(SkatMove::Contra(seat));
        offer(SkatMove::Claim(seat, 0));
        if (pendingClaim >= 0)
            offer(SkatMove::Concede(seat, pendingClaim));
        offer(SkatMove::GiveUp(seat, kSkatGiveUpTricks));
        break;
    }
    case SkatFlowStage::kDeclaration:
        // The declarer takes its game up, or gives it up instead of declaring it.
        if (SeatToMove() == seat) {
            offer(SkatMove::TakeGame(seat, false));
            offer(SkatMove::TakeGame(seat, true));
            offer(SkatMove::GiveUp(seat, kSkatGiveUpTricks));
        }
        break;
    default:
        break;
    }
    return moves;
}

bool SkatTableFlow::Apply(const SkatMove& move) {
    if (!skat || !skat->dealState)
        return false;
    switch (move.kind) {
    case SkatMoveKind::kBid:
        if (Stage() != SkatFlowStage::kAuction || !auction.Step(move.seat, move.value))
            return false;
        MirrorBid();
        if (move.value > kBidPass || move.value == kSkatBidHolds)
            NoteOwnBid(move.seat, auction.Bid());
        CloseDecidedAuction();
        return true;
    case SkatMoveKind::kDeclaration:
        // A passed deal that the table running it plays is played as Ramsch here too.
        if (bookedElsewhere && !skat->gameDeclared && skat->bid <= kBidPass)
            return DeclareComputerGame();
        if (!IsLegalDeclaration(move))
            return false;
        skat->EndBidding(move.seat, move.hand);
        if (!skat->DeclareGame(move.cardA, move.cardB,
                               static_cast<SkatDeclarationWord>(move.value)))
            return false;
        Note(SkatFlowEventKind::kDeclared, move.seat, skat->declaration);
        turnDue = true;
        return true;
    case SkatMoveKind::kCard: {
        if (Stage() != SkatFlowStage::kTrickPlay)
            return false;
        const RowBefore row(*skat, move.seat);
        if (!skat->PlayPersonCard(move.seat, move.value))
            return false;
        turnDue = false;
        Note(SkatFlowEventKind::kCardPlayed, move.seat, move.value, row.PlaceLeft(*skat));
        AfterCard();
        return true;
    }
    case SkatMoveKind::kContra:
        return ApplyContra(move.seat);
    case SkatMoveKind::kClaim:
        if (!IsLegalClaim(move))
            return false;
        skat->RecordClaim(false, move.seat);
        Note(SkatFlowEventKind::kClaimed, move.seat, move.value);
        if (move.value == 0)
            BookEarlyEnd(EndByClaim(move.seat));
        return true;
    case SkatMoveKind::kGiveUp:
        if (!IsLegalGiveUp(move))
            return false;
        BookEarlyEnd(EndByGiveUp(move));
        return true;
    case SkatMoveKind::kConcede: {
        if (!IsLegalConcession(move))
            return false;
        const int claimer = move.value;
        pendingClaim = -1;
        // The person asked gives in itself; a claim that stands is given in to by the other
        // side. In Ramsch the noted claimer takes the rest's points either way.
        const bool asked = AnswerToReportedClaim(claimer, move.seat) == SkatClaimAnswer::kAskPerson;
        if (skat->dealState->gameType != kSkatNull)
            skat->NoteClaimer(claimer);
        BookEarlyEnd(Concede(asked ? move.seat : ConcedingSeatOfClaim(claimer)));
        return true;
    }
    case SkatMoveKind::kTakeGame:
        // With the skat or by hand: a game given up before its declaration is lost as taken.
        if (!IsLegalTakeGame(move))
            return false;
        TakeGame(move.seat, move.hand);
        return true;
    case SkatMoveKind::kAuctionOutcome:
        if (!IsLegalAuctionOutcome(move))
            return false;
        CloseAuction(move.value);
        return true;
    }
    return false;
}

// ---- the rules ------------------------------------------------------------------------------

bool SkatTableFlow::MaySayContra(int seat) const {
    // Only once a game is declared: before it there is no game to double.
    return skat && skat->dealState && skat->dealState->gameType != kSkatUndeclared && !endedEarly &&
           skat->MaySayContra(seat);
}

bool SkatTableFlow::ContraLoses(int seat) const {
    return skat && skat->ContraAtAnyTime() && !MaySayContra(seat) &&
           IsLegalGiveUp(SkatMove::GiveUp(seat, kSkatGiveUpAll));
}

bool SkatTableFlow::IsLegalContra(int seat) const {
    if (!skat || !skat->dealState || !IsSeat(seat))
        return false;
    return MaySayContra(seat) || ContraLoses(seat) || (bookedElsewhere && !booked);
}

// The event's value: 1 when the Contra came at the wrong time and lost the game.
bool SkatTableFlow::ApplyContra(int seat) {
    if (!IsLegalContra(seat))
        return false;
    const bool loses = ContraLoses(seat);
    if (!skat->DeclareContra(seat))
        return false;
    Note(SkatFlowEventKind::kContra, seat, loses ? 1 : 0);
    if (loses)
        BookEarlyEnd(EndByGiveUp(SkatMove::GiveUp(seat, kSkatGiveUpAll)));
    return true;
}

int SkatTableFlow::ConcedingSeatOfClaim(int claimer) const {
    if (!skat || !skat->dealState || !IsSeat(claimer))
        return -1;
    const int declarer = skat->dealState->declarerSeat;
    return claimer == declarer ? NextSkatSeat(claimer) : declarer;
}

// In Null the computer's play reports the declarer's claim to take no more tricks. A computer
// declarer's is only checked; a person's stands when its cards lie open and both others are
// computer seats, who can see that no trick is left for them to hand over. In the other games
// the person on the other side of the claim is asked; beside a claiming defender against a
// computer declarer it is told, and the claim stands.
SkatClaimAnswer SkatTableFlow::AnswerToReportedClaim(int claimer, int person) const {
    if (!skat || !skat->dealState || !IsSeat(claimer) || !IsSeat(person) || skat->claimActive)
        return SkatClaimAnswer::kPlayOn;
    const SkatDealState& state = *skat->dealState;
    const int declarer = state.declarerSeat;
    if (state.gameType != kSkatNull)
        return claimer == declarer || declarer == person ? SkatClaimAnswer::kAskPerson
                                                         : SkatClaimAnswer::kStands;
    if (IsComputerSeat(claimer))
        return SkatClaimAnswer::kCheckOnly;
    const int word = skat->player ? skat->player->gameType.word : 0;
    const bool open = (word & (kWordNullOuvert | kWordNullOuvertHand)) != 0;
    const bool othersComputers =
        IsComputerSeat(NextSkatSeat(claimer)) && IsComputerSeat(PreviousSkatSeat(claimer));
    return open && othersComputers ? SkatClaimAnswer::kStands : SkatClaimAnswer::kPlayOn;
}

bool SkatTableFlow::EndByClaim(int claimer) {
    return Concede(ConcedingSeatOfClaim(claimer));
}

bool SkatTableFlow::Concede(int conceding) {
    if (conceding < 0 || IsGameOver())
        return false;
    Note(SkatFlowEventKind::kConceded, conceding, 0);
    return skat->ConcedeTricks(conceding, false);
}

// Before a game is declared the seat takes the game and gives it up; a declarer that could not
// declare keeps the auction as it closed. In the trick play the seat gives up the remaining
// tricks, or, after a misplay, leaves the rest to the other side.
bool SkatTableFlow::EndByGiveUp(const SkatMove& move) {
    Note(SkatFlowEventKind::kGaveUp, move.seat, move.value);
    if (!skat->gameDeclared) {
        if (Stage() == SkatFlowStage::kAuction || move.seat != skat->dealState->declarerSeat)
            skat->EndBidding(move.seat, false);
        return true;
    }
    if (move.value == kSkatConcedeRest)
        return skat->ClaimRest(move.seat);
    return skat->ConcedeTricks(move.seat, move.value == kSkatGiveUpAll);
}

void SkatTableFlow::BookEarlyEnd(bool gaveUp) {
    declarerGaveUp = gaveUp;
    endedEarly = true;
    if (bookedElsewhere)
        return;
    const DealBooking done = settlesMoney ? BookDeal(gaveUp, skat->claimActive != 0, stake)
                                          : DealBooking{BookGame(gaveUp, skat->claimActive != 0)};
    AddToBooking(done);
}

void SkatTableFlow::BookPlayedOut() {
    AddToBooking(settlesMoney ? BookDeal(false, false, stake)
                              : DealBooking{BookGame(false, false)});
}

void SkatTableFlow::AddToBooking(const DealBooking& done) {
    dealBooking.gameBooked = dealBooking.gameBooked || done.gameBooked;
    dealBooking.moneyBooked = dealBooking.moneyBooked || done.moneyBooked;
    dealBooking.cashChange += done.cashChange;
    dealBooking.solvent = dealBooking.solvent && done.solvent;
}

void SkatTableFlow::SetDealMoney(bool settles, std::int32_t dealStake) {
    settlesMoney = settles;
    stake = dealStake;
}

bool SkatTableFlow::MayClaimRest(int seat, bool trickWaiting) const {
    if (!skat || !skat->dealState || !IsSeat(seat))
        return false;
    const SkatDealState& state = *skat->dealState;
    const bool leads = state.trickLeader == seat && !state.trickCards[0] && !state.trickCards[1] &&
                       !state.trickCards[2];
    return skat->claimActive == 0 && state.gameType != kSkatRamsch && state.declarerSeat == seat &&
           (trickWaiting || leads);
}

// ---- the declaration ------------------------------------------------------------------------

bool SkatTableFlow::OffersNullGame(int variant) const {
    if (!skat || !skat->dealState || variant < 0 || variant > 3)
        return false;
    const bool handVariant = variant == 1 || variant == 3;
    return handVariant == (skat->dealState->handGame == 1) && NullGameValue(variant) >= skat->bid;
}

// ---- the play -------------------------------------------------------------------------------

bool SkatTableFlow::DeclareComputerGame() {
    if (!skat || !skat->dealState)
        return false;
    if (!skat->DeclareGame(skat->deck[30], skat->deck[31], kNoDeclarerMark))
        return false;
    Note(SkatFlowEventKind::kDeclared, skat->dealState->declarerSeat, skat->declaration);
    turnDue = true;
    return true;
}

bool SkatTableFlow::PlayComputerCard(int seat, bool* claims) {
    if (claims)
        *claims = false;
    if (!skat || !skat->dealState || !IsSeat(seat) || skat->SeatToPlay() != seat)
        return false;
    std::uint8_t claim = 0;
    const RowBefore row(*skat, seat);
    if (!skat->PlayComputerSeatCard(seat, &claim) || !skat->dealState->trickCards[seat])
        return false;
    turnDue = false;
    Note(SkatFlowEventKind::kCardPlayed, seat, FromSkatRankOrder(skat->dealState->trickCards[seat]),
         row.PlaceLeft(*skat));
    if (claims)
        *claims = claim != 0;
    AfterCard();
    return true;
}

void SkatTableFlow::BeginTurn(bool clearFirst) {
    pendingClaim = -1;
    turnDue = false;
    if (skat)
        skat->BeginTurn(clearFirst);
}

void SkatTableFlow::PutAway() {
    if (!skat || !skat->dealState)
        return;
    // A full trick whose last card came past this flow (a saved game's, a card the table's
    // controller took itself) is taken by the rules first.
    const std::uint8_t* trick = skat->dealState->trickCards;
    if (trick[0] && trick[1] && trick[2])
        AfterCard();
    skat->RecordLastTrick();
}

void SkatTableFlow::PutAwayAndBeginTurn() {
    PutAway();
    // The game's last trick stays on the table under the game's end.
    if (!IsGameOver())
        BeginTurn(true);
}

int SkatTableFlow::CompleteTrick() {
    if (!skat || !skat->dealState)
        return -1;
    SkatDealState& state = *skat->dealState;
    if (skat->SeatToPlay() != -1 || skat->IsTrickTaken())
        return state.trickLeader;
    const int before[3] = {state.cardPoints[0], state.cardPoints[1], state.cardPoints[2]};
    skat->CompleteTrick();
    ++tricksClosed;
    const int winner = state.trickLeader;
    // The event tells what the trick brought the winner's party (in Ramsch the winner).
    const int party =
        state.gameType == kSkatRamsch ? winner : (winner == state.declarerSeat ? 0 : 1);
    Note(SkatFlowEventKind::kTrickWon, winner,
         party >= 0 && party < 3 ? state.cardPoints[party] - before[party] : 0);
    // The last trick ends the game: booked here, unless the table that runs the deal books it.
    if (IsGameOver() && !bookedElsewhere && !booked)
        BookPlayedOut();
    return winner;
}

void SkatTableFlow::AfterCard() {
    if (skat && skat->dealState && skat->gameDeclared && skat->SeatToPlay() == -1)
        CompleteTrick();
}

bool SkatTableFlow::IsGameOver() const {
    return skat && skat->IsGameOver();
}

// ---- the end of the game ------------------------------------------------------------------------

void SkatTableFlow::NoteBooking() {
    booked = true;
    const SkatScoreRecord* last = skat ? LastSkatScoreRecord(skat->listHandle) : nullptr;
    Note(SkatFlowEventKind::kBooked, last ? last->declarer : 0, skat ? skat->lastBookedValue : 0);
}

bool SkatTableFlow::BookGame(bool gaveUp, bool conceded) {
    if (!skat || booked)
        return false;
    skat->ScoreGame(gaveUp, conceded);
    NoteBooking();
    return true;
}

template <class Settle> void SkatTableFlow::SettleMoney(DealBooking& done, Settle settle) {
    SettleDealMoney(skat->settings, done, settle);
    moneyBooked = true;
}

DealBooking SkatTableFlow::BookDeal(bool gaveUp, bool conceded, std::int32_t dealStake) {
    DealBooking done;
    done.gameBooked = BookGame(gaveUp, conceded);
    if (booked && !moneyBooked)
        SettleMoney(done, [&] { return skat->SettleGameMoney(0, dealStake); });
    return done;
}

bool SkatTableFlow::EndPassedDeal() {
    if (!BookPassedGame())
        return false;
    DealBooking done;
    done.gameBooked = true;
    AddToBooking(done);
    return true;
}

bool SkatTableFlow::BookPassedGame() {
    if (!skat || booked)
        return false;
    skat->BookPassedGame();
    NoteBooking();
    moneyBooked = true;
    return true;
}

DealBooking SkatTableFlow::LeaveSeatOfOtherDeal(SkatController& table, TablePhase phase, int room,
                                                std::int32_t stake) {
    DealBooking done;
    SettleDealMoney(table.settings, done,
                    [&] { return table.SettleTableEvent(0, phase, room, stake); });
    return done;
}

DealBooking SkatTableFlow::LeaveDeal(TablePhase phase, int room, std::int32_t stake) {
    DealBooking done;
    if (!skat)
        return done;
    if (!skat->LeavingGivesUpGame(phase, room)) {
        SettleMoney(done, [&] { return skat->SettleTableEvent(0, phase, room, stake); });
        return done;
    }
    if (!booked) {
        if (!skat->listHandle || !skat->dealState)
            return done;
        const bool listed = skat->ScoreLeftGame();
        booked = done.gameBooked = true;
        if (!listed) {
            // Nothing of a game that could not be listed is settled, never the game before it.
            moneyBooked = true;
            done.solvent = skat->settings->cashDimes >= 0;
            return done;
        }
        NoteBooking();
    }
    if (!moneyBooked)
        SettleMoney(done, [&] { return skat->SettleLeftGame(0); });
    return done;
}

bool SkatTableFlow::Apply(const SkatGameResult& reported) {
    return BookReportedResult(reported);
}

bool SkatTableFlow::BookReportedResult(const SkatGameResult& result) {
    if (!skat || booked)
        return false;
    skat->ApplyReportedResult(result);
    NoteBooking();
    return true;
}

// ---- computer-only play -----------------------------------------------------------------------

namespace {

// The computer at every seat; a deal every seat passed that the rules do not play as Ramsch is
// left as it stands, unbooked.
struct ComputerDealSeats : SkatComputerChooser {
    SkatChoice Choose(SkatTableFlow& flow, int seat) override {
        if (seat < 0 && !flow.PlaysRamschOnPass())
            return SkatChoice::Stop();
        return SkatComputerChooser::Choose(flow, seat);
    }
};

} // namespace

bool SkatTableFlow::PlayComputerDeal() {
    if (!skat)
        return false;
    SetComputerSeats(true, true, true);
    StartDeal(false);
    ComputerDealSeats computer;
    const SkatPlayEnd end = PlayUntil(computer);
    // A passed deal that is not played.
    if (IsPassedDeal() && !booked)
        return true;
    if (end != SkatPlayEnd::kGameEnd)
        return false;
    // A game given up before its declaration.
    if (!skat->gameDeclared)
        return true;
    PutAwayAndBeginTurn();
    return booked;
}

// ---- the deal played on by itself -------------------------------------------------------------

SkatChoice SkatComputerChooser::Choose(SkatTableFlow& flow, int seat) {
    return seat < 0 || flow.IsComputerSeat(seat) ? SkatChoice::Computer() : SkatChoice::Stop();
}

SkatChoice SkatComputerDeclares::Choose(SkatTableFlow& flow, int seat) {
    return flow.Stage() == SkatFlowStage::kDeclaration && (seat >= 0 || flow.PlaysRamschOnPass())
               ? SkatChoice::Computer()
               : SkatChoice::Stop();
}

bool SkatComputerDeclares::Moved(SkatTableFlow&, const SkatPlayed&) {
    return false;
}

bool SkatTableFlow::IsPassedDeal() const {
    return skat && skat->dealState && auctionClosed && !skat->gameDeclared && skat->bid <= kBidPass;
}

// A table that entered the play of a deal keeps no record of its auction (it began its flow
// afresh there): nobody bid and no game is declared is a deal every seat passed.
bool SkatTableFlow::IsPassedPlayEntered() const {
    return skat && skat->dealState && !auctionRuns && !auctionClosed && !skat->gameDeclared &&
           skat->bid <= kBidPass;
}

bool SkatTableFlow::PlaysRamschOnPass() const {
    return skat && skat->settings && skat->settings->skatRamschOnPass != 0;
}

bool SkatTableFlow::IsTrickFull() const {
    const std::uint8_t* trick = skat->dealState->trickCards;
    return trick[0] && trick[1] && trick[2];
}

bool SkatTableFlow::PlayComputerMove(SkatPlayed& played) {
    const int seat = played.seat;
    bool* claims = &played.claims;
    switch (Stage()) {
    case SkatFlowStage::kAuction:
        if (auction.SeatToMove() != seat)
            return false;
        played.auctionStep = RunComputerStep();
        return played.auctionStep != SkatComputerStep::kNone;
    case SkatFlowStage::kDeclaration:
        // The table's own step on a deal every seat passed: a Ramsch, or the deal ended.
        if (seat < 0)
            return PlaysRamschOnPass() ? DeclareComputerGame() : EndPassedDeal();
        return DeclareComputerGame() || Apply(SkatMove::GiveUp(seat, kSkatGiveUpTricks));
    case SkatFlowStage::kTrickPlay:
        if (!PlayComputerCard(seat, claims))
            return false;
        if (*claims)
            pendingClaim =
                skat->dealState->gameType == kSkatNull ? skat->dealState->declarerSeat : seat;
        return true;
    default:
        return false;
    }
}

bool SkatTableFlow::EndLyingTrick(SkatChooser& chooser) {
    AfterCard();
    if (tricksClosed > tricksTold && skat->IsTrickTaken()) {
        tricksTold = tricksClosed;
        if (!chooser.TrickClosed(*this, skat->dealState->trickLeader))
            return false;
    }
    if (Stage() != SkatFlowStage::kGameEnd)
        PutAwayAndBeginTurn();
    return true;
}

SkatPlayEnd SkatTableFlow::PlayUntil(SkatChooser& chooser, int mostMoves) {
    for (int moves = 0;;) {
        if (skat && skat->dealState && skat->gameDeclared && skat->SeatToPlay() == -1 &&
            IsTrickFull() && !EndLyingTrick(chooser))
            return SkatPlayEnd::kStopped;
        const SkatFlowStage stage = Stage();
        if (stage == SkatFlowStage::kGameEnd)
            return SkatPlayEnd::kGameEnd;
        // The auction's last move closes it; the declared game's first turn begins.
        if (stage == SkatFlowStage::kDeclaration && auctionRuns && !auctionClosed) {
            CloseAuction();
            continue;
        }
        if (stage == SkatFlowStage::kTrickPlay && turnDue) {
            PutAwayAndBeginTurn();
            continue;
        }
        const int seat = SeatToMove();
        if (seat < 0) {
            if (!IsPassedDeal() && !IsPassedPlayEntered())
                return SkatPlayEnd::kStalled;
            if (booked)
                return SkatPlayEnd::kGameEnd;
        }
        const SkatChoice choice = chooser.Choose(*this, seat);
        if (choice.kind == SkatChoice::Kind::kStop)
            return SkatPlayEnd::kStopped;
        if (moves++ >= mostMoves)
            return SkatPlayEnd::kStalled;
        SkatPlayed played{stage, seat, 0, false};
        if (choice.kind == SkatChoice::Kind::kMove) {
            if (!Apply(choice.move))
                return SkatPlayEnd::kRefused;
            if (choice.move.kind == SkatMoveKind::kCard)
                played.card = choice.move.value;
        } else {
            if (!PlayComputerMove(played))
                return SkatPlayEnd::kNoMove;
            if (stage == SkatFlowStage::kTrickPlay)
                played.card = FromSkatRankOrder(skat->dealState->trickCards[seat]);
        }
        if (!chooser.Moved(*this, played))
            return SkatPlayEnd::kStopped;
    }
}

SkatChoice SkatComputerBid::Choose(SkatTableFlow& flow, int seat) {
    return step == SkatComputerStep::kNone && flow.Stage() == SkatFlowStage::kAuction &&
                   flow.IsComputerSeat(seat)
               ? SkatChoice::Computer()
               : SkatChoice::Stop();
}

bool SkatComputerBid::Moved(SkatTableFlow&, const SkatPlayed& played) {
    step = played.auctionStep;
    return false;
}

SkatComputerStep SkatComputerBid::Play(SkatTableFlow& flow) {
    // No step due: the loop is not entered, so that an auction decided but not closed (its
    // outcome comes from the table that runs the deal) stays as it is.
    if (flow.Stage() != SkatFlowStage::kAuction || !flow.IsComputerSeat(flow.SeatToMove()))
        return SkatComputerStep::kNone;
    SkatComputerBid bid;
    flow.PlayUntil(bid);
    return bid.step;
}

int RunComputerAuction(SkatController& controller) {
    SkatTableFlow flow(&controller);
    flow.BeginAuction();
    while (SkatComputerBid::Play(flow) != SkatComputerStep::kNone) {
    }
    return flow.Auction().GetAuctionOutcome();
}

// ---- a seat's view --------------------------------------------------------------------------

int SkatSeatView::ToView(int seat) const {
    if (seat < 0 || seat > 2 || own < 0 || own > 2)
        return seat < 0 ? seat : -1;
    return seat >= own ? seat - own : seat + 3 - own;
}

int SkatSeatView::ToSeat(int view) const {
    if (view < 0 || view > 2 || own < 0 || own > 2)
        return -1;
    return view + own < 3 ? view + own : view + own - 3;
}

SkatAuctionRoles SkatSeatView::Roles() const {
    const SkatAuctionRoles& roles = flow->Auction().Roles();
    return {ToView(roles.forehand), ToView(roles.middlehand), ToView(roles.rearhand)};
}

int SkatSeatView::SeatLimit(int view) const {
    const SkatController* skat = flow->Controller();
    const int seat = ToSeat(view);
    return skat && seat >= 0 ? skat->bidLimits[seat] : 0;
}

int SkatSeatView::Outcome() const {
    return ToView(flow->Auction().GetAuctionOutcome());
}
