// The deal and the play of a flow as one seat's table shows them: every seat counted from that
// seat, and nothing shown that the seat may not see (the other seats' cards, the skat it did not
// take up).
#include <cstring>

#include "games/skat/SkatCards.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatRulesPlayer.h"
#include "games/skat/SkatScoreList.h"
#include "games/skat/SkatTableFlow.h"

namespace {

const SkatDealState* StateOf(const SkatController* skat) {
    return skat ? skat->dealState : nullptr;
}

} // namespace

bool SkatSeatView::HasDeal() const {
    return StateOf(flow->Controller()) != nullptr;
}

int SkatSeatView::Dealer() const {
    const SkatController* skat = flow->Controller();
    return skat ? ToView(skat->dealer) : -1;
}

bool SkatSeatView::HandShown(int view) const {
    if (view == 0)
        return HasDeal();
    if (view < 0 || view > 2 || !GameDeclared())
        return false;
    const int word = Declaration();
    const bool ouvert = (word & (kDeclOuvert | kDeclNullOuvert | kDeclNullOuvertHand)) != 0;
    return ouvert && GameType() != kSkatRamsch && Declarer() == view;
}

void SkatSeatView::HandRow(int view, std::uint8_t* cards) const {
    std::memset(cards, 0, 10);
    if (HandShown(view))
        flow->Controller()->CopyHand(cards, ToSeat(view));
}

int SkatSeatView::CardCount(int view) const {
    SkatController* skat = flow->Controller();
    const int seat = ToSeat(view);
    return skat && seat >= 0 ? skat->CountHandCards(seat) : 0;
}

int SkatSeatView::TrickCard(int view) const {
    SkatController* skat = flow->Controller();
    int card = 0;
    if (skat)
        skat->GetTrickCard(ToSeat(view), &card);
    return card;
}

int SkatSeatView::TrickLeader() const {
    const SkatController* skat = flow->Controller();
    return HasDeal() ? ToView(skat->LeaderOfShownTrick()) : -1;
}

int SkatSeatView::SeatToPlay() const {
    const SkatController* skat = flow->Controller();
    return skat ? ToView(skat->SeatToPlay()) : -1;
}

int SkatSeatView::TrickNumber() const {
    const SkatDealState* state = StateOf(flow->Controller());
    return state ? state->trickNumber : 0;
}

bool SkatSeatView::InFirstTrick() const {
    const SkatController* skat = flow->Controller();
    if (!HasDeal() || !skat->player)
        return false;
    const int trick = skat->player->trickNumber;
    return trick == 1 || (trick == 2 && skat->IsTrickTaken());
}

bool SkatSeatView::GameDeclared() const {
    const SkatController* skat = flow->Controller();
    return skat && skat->gameDeclared != 0;
}

int SkatSeatView::Declarer() const {
    const SkatDealState* state = StateOf(flow->Controller());
    if (!state)
        return 0;
    if (state->gameType != kSkatRamsch)
        return ToView(state->declarerSeat);
    const SkatScoreRecord* record =
        flow->IsBooked() ? LastSkatScoreRecord(flow->Controller()->listHandle) : nullptr;
    return record ? ToView(record->declarer) : state->declarerSeat;
}

int SkatSeatView::Declaration() const {
    SkatController* skat = flow->Controller();
    return skat ? skat->GetDeclarationWord() : 0;
}

int SkatSeatView::GameType() const {
    const SkatDealState* state = StateOf(flow->Controller());
    return state ? state->gameType : -1;
}

int SkatSeatView::TrumpSuit() const {
    const SkatDealState* state = StateOf(flow->Controller());
    return state ? state->workRecord.trumpSuit : 0;
}

int SkatSeatView::NullVariant() const {
    const SkatDealState* state = StateOf(flow->Controller());
    return state ? state->workRecord.nullVariant : 0;
}

bool SkatSeatView::IsHandGame() const {
    SkatController* skat = flow->Controller();
    return skat && skat->IsHandGame();
}

bool SkatSeatView::Contra() const {
    const SkatController* skat = flow->Controller();
    return skat && skat->contra != 0;
}

bool SkatSeatView::Re() const {
    const SkatController* skat = flow->Controller();
    return skat && skat->re != 0;
}

int SkatSeatView::ContraSeat() const {
    const SkatController* skat = flow->Controller();
    return skat ? ToView(skat->contraSeat) : -1;
}

bool SkatSeatView::ClaimActive() const {
    const SkatController* skat = flow->Controller();
    return skat && skat->claimActive != 0;
}

int SkatSeatView::Claimer() const {
    const SkatController* skat = flow->Controller();
    return skat ? ToView(skat->claimer) : -1;
}

bool SkatSeatView::SkatCards(int* first, int* second) const {
    *first = 0;
    *second = 0;
    const SkatDealState* state = StateOf(flow->Controller());
    if (!state || Stage() == SkatFlowStage::kAuction || state->gameType == kSkatRamsch ||
        IsHandGame() || state->handGame != 0 || Declarer() != 0)
        return false;
    const SkatController* skat = flow->Controller();
    *first = skat->deck[30];
    *second = skat->deck[31];
    return true;
}

int SkatSeatView::CardPoints(int view) const {
    const SkatDealState* state = StateOf(flow->Controller());
    const int seat = ToSeat(view);
    if (!state || seat < 0)
        return 0;
    if (state->gameType == kSkatRamsch)
        return state->cardPoints[seat];
    return state->cardPoints[seat == state->declarerSeat ? 0 : 1];
}
