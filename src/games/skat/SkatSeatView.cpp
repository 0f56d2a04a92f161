// The deal and the play of a flow as one seat's table shows them: every seat counted from that
// seat, and nothing shown that the seat may not see (the other seats' cards, the skat it did not
// take up).
#include <cstring>
#include <memory>
#include <vector>

#include "games/skat/SkatCards.h"
#include "games/skat/SkatClaim.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatRulesPlayer.h"
#include "games/skat/SkatScoreList.h"
#include "games/skat/SkatTableFlow.h"
#include "platform/Handles.h"

namespace {

const SkatDealState* StateOf(const SkatController* skat) {
    return skat ? skat->dealState : nullptr;
}

bool EndsGameEarly(SkatFlowEventKind kind) {
    return kind == SkatFlowEventKind::kClaimed || kind == SkatFlowEventKind::kConceded ||
           kind == SkatFlowEventKind::kGaveUp;
}

} // namespace

// The play as the first `shown` events of a flow tell it (a taken trick lies until a card or an
// early end follows it: the bound's putting it away is the view's).
struct SkatSeatView::Replay {
    const std::vector<SkatFlowEvent>* events = nullptr;
    // The flow's count of events the replay was made at.
    std::size_t all = 0;
    std::size_t shown = 0;
    int declaredAt = -1; // among all the events; -1 none
    bool declared = false;
    int tricksWon = 0;
    int lastWinner = -1;
    // The cards played, in their order.
    std::vector<const SkatFlowEvent*> cards;
    // A taken trick lies on the table: no card and no early end came after it.
    bool trickLies = false;
    int contraAt[2] = {-1, -1}; // Contra, then Re, among all the events
    int claimAt = -1;           // the first claim among all the events
    bool booked = false;
    bool endedEarly = false;

    Replay(const std::vector<SkatFlowEvent>& list, std::size_t count)
        : events(&list), all(list.size()), shown(count < list.size() ? count : list.size()) {
        for (std::size_t at = 0; at < list.size(); ++at) {
            const SkatFlowEvent& event = list[at];
            const bool before = at < shown;
            switch (event.kind) {
            case SkatFlowEventKind::kDeclared:
                if (declaredAt < 0)
                    declaredAt = static_cast<int>(at);
                declared = declared || before;
                break;
            case SkatFlowEventKind::kCardPlayed:
                if (before) {
                    cards.push_back(&event);
                    trickLies = false;
                }
                break;
            case SkatFlowEventKind::kTrickWon:
                if (before) {
                    ++tricksWon;
                    lastWinner = event.seat;
                    trickLies = true;
                }
                break;
            case SkatFlowEventKind::kContra:
                for (int& said : contraAt)
                    if (said < 0) {
                        said = static_cast<int>(at);
                        break;
                    }
                break;
            case SkatFlowEventKind::kClaimed:
                if (claimAt < 0)
                    claimAt = static_cast<int>(at);
                break;
            case SkatFlowEventKind::kBooked:
                booked = booked || before;
                break;
            case SkatFlowEventKind::kConceded:
            case SkatFlowEventKind::kGaveUp:
                break;
            }
            if (before && EndsGameEarly(event.kind)) {
                // The trick that lies is put away before the move, unless it ended the game.
                if (tricksWon < 10)
                    trickLies = false;
                endedEarly = true;
            }
        }
    }

    bool Shows(int at) const { return at >= 0 && static_cast<std::size_t>(at) < shown; }
    // Whether a taken trick lies on the table, unless the bound has put it away.
    bool Lies(const SkatShownBound& bound) const { return trickLies && !bound.trickPutAway; }
    // The cards of the trick on the table, from its leader (lies: as Lies tells).
    std::size_t TrickBegin(bool lies) const {
        const std::size_t played = cards.size();
        if (lies && played >= 3)
            return played - 3;
        const std::size_t begun = static_cast<std::size_t>(tricksWon) * 3;
        return begun < played ? begun : played;
    }
    // The seat that leads the trick on the table, or the next one.
    int Leader(const SkatController& skat, bool lies) const {
        const std::size_t begin = TrickBegin(lies);
        if (begin < cards.size())
            return cards[begin]->seat;
        if (tricksWon > 0)
            return lastWinner;
        // The first trick: its first card once one is played, else the leader the deal has.
        for (const SkatFlowEvent& event : *events)
            if (event.kind == SkatFlowEventKind::kCardPlayed)
                return event.seat;
        return skat.dealState ? skat.dealState->trickLeader : -1;
    }
    // Whether a later event took a trick (the controller's count is ahead of the bound).
    bool TrickWonLater() const {
        for (std::size_t at = shown; at < events->size(); ++at)
            if ((*events)[at].kind == SkatFlowEventKind::kTrickWon)
                return true;
        return false;
    }
};

// The deal as of the bound: the trick on the table and each seat's hand, and the deal as it
// is recorded so far. Seats are the flow's.
struct SkatSeatView::AtBound {
    int trick[kSkatSeats] = {};  // each seat's card on the table (NaturalRankOrder, 0 none)
    int leader = -1;             // the seat that leads it, or the next one
    int toPlay = -1;             // the seat whose card is due
    bool lies = false;           // the trick lies taken by its last card
    int winner = -1;             // the winner of the trick that lies taken
    bool firstTrick = false;
    int count[kSkatSeats] = {};  // the cards each seat holds
    int held[kSkatSeats] = {};   // the trumps each seat holds
    bool took[kSkatSeats] = {};  // whether the seat (in a game its party) has taken a trick
    int recordedDeclarer = -1;   // counted from the view's seat
    int recordedDeclaration = 0;
};

std::size_t SkatSeatView::ShownEvents() const {
    const std::vector<SkatFlowEvent>& events = flow->Events();
    const std::size_t shown = bound.events <= events.size() ? bound.events : events.size();
    // The card that fills a trick takes it to its winner by the rules: the winner's event
    // that follows it is shown with it.
    if (shown > 0 && shown < events.size() &&
        events[shown - 1].kind == SkatFlowEventKind::kCardPlayed &&
        events[shown].kind == SkatFlowEventKind::kTrickWon)
        return shown + 1;
    return shown;
}

SkatShownBound SkatSeatView::Through(SkatFlowEventKind kind, int view) const {
    const std::vector<SkatFlowEvent>& events = flow->Events();
    SkatShownBound next = bound;
    std::size_t at = events.size();
    if (IsBounded())
        at = bound.events <= events.size() ? bound.events : 0;
    if (bound.events > events.size())
        next.trickPutAway = false;
    while (at < events.size() && (events[at].kind != kind || ToView(events[at].seat) != view)) {
        if (events[at].kind == SkatFlowEventKind::kCardPlayed || EndsGameEarly(events[at].kind))
            next.trickPutAway = false;
        ++at;
    }
    if (at < events.size()) {
        if (events[at].kind == SkatFlowEventKind::kCardPlayed || EndsGameEarly(events[at].kind))
            next.trickPutAway = false;
        ++at;
    }
    next.events = at;
    return next;
}

SkatShownBound SkatSeatView::TrickPutAway() const {
    SkatShownBound next = bound;
    const std::size_t all = flow->Events().size();
    next.events = bound.events <= all ? bound.events : all;
    const Replay& play = Replayed();
    if (play.Lies(bound) && play.tricksWon < 10)
        next.trickPutAway = true;
    return next;
}

const SkatSeatView::Replay& SkatSeatView::Replayed() const {
    const std::vector<SkatFlowEvent>& events = flow->Events();
    if (!replay || replay->events != &events || replay->all != events.size())
        replay = std::make_shared<const Replay>(events, ShownEvents());
    return *replay;
}

SkatSeatView::AtBound SkatSeatView::State() const {
    AtBound at;
    SkatController* skat = flow->Controller();
    if (!skat)
        return at;
    const SkatDealState* state = skat->dealState;
    SkatRulesPlayer* player = state ? skat->player : nullptr;
    const bool ramsch = state && state->gameType == kSkatRamsch;
    auto party = [&](int seat) { return ramsch ? seat : seat == state->declarerSeat ? 0 : 1; };
    const auto word = static_cast<std::uint16_t>(skat->declaration);
    at.recordedDeclaration = word;
    if (!IsBounded()) {
        // As the flow stands: the controller's own answers.
        for (int seat = 0; seat < kSkatSeats; ++seat) {
            skat->GetTrickCard(seat, &at.trick[seat]);
            at.count[seat] = skat->CountHandCards(seat);
            int played = 0;
            if (player)
                player->GetTrumpTally(seat, &played, &at.held[seat]);
            at.took[seat] = state && state->tookTrick[party(seat)] != 0;
        }
        at.leader = skat->LeaderOfShownTrick();
        at.toPlay = skat->SeatToPlay();
        at.lies = skat->IsTrickTaken();
        at.winner = state ? state->trickLeader : -1;
        if (player) {
            const int trick = player->trickNumber;
            at.firstTrick = trick == 1 || (trick == 2 && at.lies);
        }
        at.recordedDeclarer = state ? ToView(state->declarerSeat) : -1;
        return at;
    }
    // As the events up to the bound tell it.
    const Replay& play = Replayed();
    at.lies = play.Lies(bound);
    at.winner = play.lastWinner;
    const std::size_t begin = play.TrickBegin(at.lies);
    for (std::size_t card = begin; card < play.cards.size(); ++card) {
        const int seat = play.cards[card]->seat;
        if (seat >= 0 && seat < kSkatSeats)
            at.trick[seat] = play.cards[card]->value;
    }
    if (play.declaredAt >= 0 && !play.declared) {
        at.recordedDeclaration = 0;
    } else if (play.declaredAt < 0 && !play.booked &&
               (word == kDeclAllPassed || word == kDeclHand)) {
        // A deal booked undeclared (passed, or given up before its declaration) says so with
        // its booking.
        at.recordedDeclaration = 0;
    }
    if (!state)
        return at;
    at.leader = play.Leader(*skat, at.lies);
    const std::size_t onTable = play.cards.size() - begin;
    if (at.leader >= 0 && at.leader < kSkatSeats && onTable < 3)
        at.toPlay = (at.leader + static_cast<int>(onTable)) % kSkatSeats;
    at.firstTrick = play.tricksWon == 0 || (play.tricksWon == 1 && at.lies);
    // The seats' hands as they stood then.
    auto trump = [&](int card) {
        return player->IsTalliedTrump(ToPlayerCardCode(ToSkatRankOrder(card)));
    };
    for (int seat = 0; seat < kSkatSeats; ++seat) {
        std::uint8_t row[10];
        RowAsShown(seat, row);
        for (std::uint8_t card : row) {
            at.count[seat] += card != 0;
            at.held[seat] += card && player && trump(card);
        }
    }
    // Before the booking is shown: the tricks each party is shown to have won.
    const bool booked = IsBooked();
    for (int seat = 0; seat < kSkatSeats; ++seat) {
        at.took[seat] = booked && state->tookTrick[party(seat)] != 0;
        for (std::size_t event = 0; !booked && event < play.shown; ++event)
            if (play.events->at(event).kind == SkatFlowEventKind::kTrickWon &&
                party(play.events->at(event).seat) == party(seat))
                at.took[seat] = true;
    }
    at.recordedDeclarer = Outcome() >= 0 || GameType() == kSkatRamsch ? Declarer() : 0;
    return at;
}

// The flow's booking, unless its event comes after the bound.
bool SkatSeatView::IsBooked() const {
    const std::vector<SkatFlowEvent>& events = flow->Events();
    for (std::size_t at = ShownEvents(); at < events.size(); ++at)
        if (events[at].kind == SkatFlowEventKind::kBooked)
            return false;
    return flow->IsBooked();
}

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
        RowAsShown(ToSeat(view), cards);
}

void SkatSeatView::RowAsShown(int seat, std::uint8_t* cards) const {
    std::memset(cards, 0, 10);
    SkatController* skat = flow->Controller();
    if (!skat || seat < 0 || seat >= kSkatSeats)
        return;
    const std::vector<SkatFlowEvent>& events = flow->Events();
    const std::size_t shown = ShownEvents();
    const Replay& play = Replayed();
    // Before its declaration the declarer holds the ten cards dealt to it.
    if (play.declaredAt >= 0 && !play.declared && events[play.declaredAt].seat == seat) {
        std::memcpy(cards, skat->dealCopy + seat * 10, 10);
        return;
    }
    skat->CopyHand(cards, seat);
    // The cards the seat played after the bound go back to the places they left.
    for (std::size_t at = shown; at < events.size(); ++at) {
        const SkatFlowEvent& event = events[at];
        if (event.kind != SkatFlowEventKind::kCardPlayed || event.seat != seat)
            continue;
        int place = event.place >= 0 && event.place < 10 && !cards[event.place] ? event.place : -1;
        for (int free = 0; place < 0 && free < 10; ++free)
            if (!cards[free])
                place = free;
        if (place >= 0)
            cards[place] = static_cast<std::uint8_t>(event.value);
    }
}

int SkatSeatView::CardCount(int view) const {
    const int seat = ToSeat(view);
    return flow->Controller() && seat >= 0 ? State().count[seat] : 0;
}

int SkatSeatView::TrickCard(int view) const {
    const int seat = ToSeat(view);
    return seat >= 0 ? State().trick[seat] : 0;
}

int SkatSeatView::TrickLeader() const {
    return HasDeal() ? ToView(State().leader) : -1;
}

int SkatSeatView::SeatToPlay() const {
    return ToView(State().toPlay);
}

int SkatSeatView::TrickNumber() const {
    const SkatDealState* state = StateOf(flow->Controller());
    if (!state)
        return 0;
    const Replay& play = Replayed();
    // Every trick taken is shown: the deal's own count (a claim a trick broke ends it).
    return play.TrickWonLater() ? play.tricksWon + 1 : state->trickNumber;
}

bool SkatSeatView::InFirstTrick() const {
    const SkatController* skat = flow->Controller();
    return HasDeal() && skat->player && State().firstTrick;
}

bool SkatSeatView::GameDeclared() const {
    const SkatController* skat = flow->Controller();
    if (!skat || skat->gameDeclared == 0)
        return false;
    const Replay& play = Replayed();
    return play.declaredAt < 0 || play.declared;
}

int SkatSeatView::Declarer() const {
    const SkatDealState* state = StateOf(flow->Controller());
    if (!state)
        return 0;
    if (state->gameType != kSkatRamsch)
        return ToView(state->declarerSeat);
    const SkatScoreRecord* record =
        IsBooked() ? LastSkatScoreRecord(flow->Controller()->listHandle) : nullptr;
    return record ? ToView(record->declarer) : state->declarerSeat;
}

int SkatSeatView::Declaration() const {
    SkatController* skat = flow->Controller();
    if (!skat)
        return 0;
    const Replay& play = Replayed();
    if (play.declaredAt >= 0 && !play.declared)
        return 0;
    return skat->GetDeclarationWord();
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

// Contra and Re said by a seat's move come with its event; a computer seat's said with the
// declaration, or Re answered at once to a Contra, with the event before it.
bool SkatSeatView::Contra() const {
    const SkatController* skat = flow->Controller();
    if (!skat || skat->contra == 0)
        return false;
    const Replay& play = Replayed();
    return play.contraAt[0] >= 0 ? play.Shows(play.contraAt[0])
                                 : play.declared || play.declaredAt < 0;
}

bool SkatSeatView::Re() const {
    const SkatController* skat = flow->Controller();
    if (!skat || skat->re == 0)
        return false;
    const Replay& play = Replayed();
    return play.contraAt[1] >= 0 ? play.Shows(play.contraAt[1]) : Contra();
}

int SkatSeatView::ContraSeat() const {
    const SkatController* skat = flow->Controller();
    if (!skat)
        return -1;
    if (skat->contra && !Contra())
        return -1;
    return ToView(skat->contraSeat);
}

bool SkatSeatView::ClaimActive() const {
    const SkatController* skat = flow->Controller();
    if (!skat || skat->claimActive == 0)
        return false;
    const Replay& play = Replayed();
    return play.claimAt < 0 || play.Shows(play.claimAt);
}

int SkatSeatView::Claimer() const {
    const SkatController* skat = flow->Controller();
    if (!skat)
        return -1;
    if (skat->claimActive && !ClaimActive())
        return -1;
    return ToView(skat->claimer);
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
    const bool ramsch = state->gameType == kSkatRamsch;
    auto party = [&](int at) { return ramsch ? at : at == state->declarerSeat ? 0 : 1; };
    int points = state->cardPoints[party(seat)];
    // The tricks taken after the bound are not yet the party's.
    const std::vector<SkatFlowEvent>& events = flow->Events();
    for (std::size_t at = ShownEvents(); at < events.size(); ++at)
        if (events[at].kind == SkatFlowEventKind::kTrickWon &&
            party(events[at].seat) == party(seat))
            points -= events[at].value;
    return points;
}

bool SkatSeatView::LastTrick(int* cards, int* leader, int* winner) const {
    for (int view = 0; view < kSkatSeats; ++view)
        cards[view] = 0;
    *leader = -1;
    *winner = -1;
    if (!HasDeal())
        return false;
    // A trick becomes the last trick as its winner is told, while it still lies on the table.
    const Replay& play = Replayed();
    const std::size_t end = static_cast<std::size_t>(play.tricksWon) * 3;
    if (play.tricksWon == 0 || end > play.cards.size())
        return false;
    for (std::size_t at = end - 3; at < end; ++at) {
        const int view = ToView(play.cards[at]->seat);
        if (view >= 0 && view < kSkatSeats)
            cards[view] = play.cards[at]->value;
    }
    *leader = ToView(play.cards[end - 3]->seat);
    *winner = ToView(play.lastWinner);
    return true;
}

// --- the hand rows and the played-card windows ---

void SkatSeatView::OpenRow(int view, std::uint8_t* cards) const {
    std::memset(cards, 0, 10);
    const int seat = ToSeat(view);
    if (HasDeal() && seat >= 0 && seat < kSkatSeats)
        RowAsShown(seat, cards);
}

bool SkatSeatView::TakenTrick(int index, int* cards, int* leader, int* winner) const {
    for (int view = 0; view < kSkatSeats; ++view)
        cards[view] = 0;
    *leader = -1;
    *winner = -1;
    if (!HasDeal() || index < 0)
        return false;
    const Replay& play = Replayed();
    const std::size_t end = static_cast<std::size_t>(index + 1) * 3;
    if (index >= play.tricksWon || end > play.cards.size())
        return false;
    for (std::size_t at = end - 3; at < end; ++at) {
        const int view = ToView(play.cards[at]->seat);
        if (view >= 0 && view < kSkatSeats)
            cards[view] = play.cards[at]->value;
    }
    *leader = ToView(play.cards[end - 3]->seat);
    // The trick's winner is told after its last card, before any later card.
    int won = 0;
    for (std::size_t at = 0; at < ShownEvents(); ++at) {
        const SkatFlowEvent& event = flow->Events()[at];
        if (event.kind == SkatFlowEventKind::kTrickWon && won++ == index) {
            *winner = ToView(event.seat);
            break;
        }
    }
    return true;
}

bool SkatSeatView::CardsLaidAway(int* first, int* second) const {
    *first = 0;
    *second = 0;
    const SkatDealState* state = StateOf(flow->Controller());
    if (!state || !GameDeclared() || state->gameType == kSkatRamsch || Declarer() != 0)
        return false;
    const SkatController* skat = flow->Controller();
    *first = skat->deck[30];
    *second = skat->deck[31];
    return true;
}

// --- the trick play, the claims, the player boxes and the bid shown ---

int SkatSeatView::TrickWinner() const {
    SkatController* skat = flow->Controller();
    if (!HasDeal())
        return -1;
    const AtBound at = State();
    if (at.lies)
        return ToView(at.winner);
    if (!at.trick[0] && !at.trick[1] && !at.trick[2])
        return -1;
    if (skat->IsTrickTaken())
        return -1;
    // A trick under way is judged by the deal's own rule while its cards are the ones shown.
    for (int seat = 0; seat < kSkatSeats; ++seat) {
        int lying = 0;
        skat->GetTrickCard(seat, &lying);
        if (lying != at.trick[seat])
            return -1;
    }
    return ToView(skat->TrickWinnerSoFar());
}

bool SkatSeatView::ClaimIsSecure(int* group) const {
    const SkatController* skat = flow->Controller();
    return skat && IsClaimSecure(*skat, group);
}

bool SkatSeatView::ClaimHolds(int view) const {
    const SkatController* skat = flow->Controller();
    const int seat = ToSeat(view);
    return skat && seat >= 0 && ClaimOfSeatHolds(*skat, seat);
}

void SkatSeatView::TrumpTally(int view, int* played, int* held) const {
    *played = 0;
    *held = 0;
    const SkatController* skat = flow->Controller();
    const int seat = ToSeat(view);
    if (!HasDeal() || !skat->player || seat < 0)
        return;
    SkatRulesPlayer& player = *skat->player;
    player.GetTrumpTally(seat, played, held);
    if (GameType() == kSkatNull)
        return;
    // As of the bound: the trumps played after it are not played yet, and the seat holds the
    // trumps of its hand as it stood then.
    const std::vector<SkatFlowEvent>& events = flow->Events();
    for (std::size_t at = ShownEvents(); at < events.size(); ++at)
        if (events[at].kind == SkatFlowEventKind::kCardPlayed &&
            player.IsTalliedTrump(ToPlayerCardCode(ToSkatRankOrder(events[at].value))))
            --*played;
    *held = State().held[seat];
}

int SkatSeatView::HandWorth(int view) const {
    const SkatController* skat = flow->Controller();
    const int seat = ToSeat(view);
    if (!HasDeal() || seat < 0)
        return 0;
    return skat->UnpackBidValue(skat->dealState->seatRecords[seat].bidLimit);
}

int SkatSeatView::GameBid() const {
    const SkatController* skat = flow->Controller();
    return skat ? skat->bid : 0;
}

bool SkatSeatView::IsComputerSeat(int view) const {
    const int seat = ToSeat(view);
    return seat >= 0 && flow->IsComputerSeat(seat);
}

int SkatSeatView::StrategyCode(int view) const {
    const SkatController* skat = flow->Controller();
    const int seat = ToSeat(view);
    return skat && seat >= 0 && seat < 3 ? skat->strategyCodes[seat] : 0;
}

// --- the game's end ----------------------------------------------------------------------------

void SkatSeatView::EndSkat(int* first, int* second) const {
    const SkatController* skat = flow->Controller();
    *first = skat ? skat->deck[30] : 0;
    *second = skat ? skat->deck[31] : 0;
}

int SkatSeatView::Contract() const {
    const SkatDealState* state = StateOf(flow->Controller());
    return state ? state->workRecord.contractByte : 0;
}

int SkatSeatView::OverbidSteps() const {
    const SkatController* skat = flow->Controller();
    return skat ? skat->overbidSteps : 0;
}

int SkatSeatView::MatadorsFigure() const {
    const SkatDealState* state = StateOf(flow->Controller());
    return state ? state->spitzenFigure : 0;
}

bool SkatSeatView::WithClubJack() const {
    const SkatDealState* state = StateOf(flow->Controller());
    return state && state->withClubJack != 0;
}

bool SkatSeatView::Schneider() const {
    const SkatDealState* state = StateOf(flow->Controller());
    return state && state->schneiderFlag != 0;
}

bool SkatSeatView::Schwarz() const {
    const SkatDealState* state = StateOf(flow->Controller());
    return state && state->schwarzFlag != 0;
}

bool SkatSeatView::TookTrick(int view) const {
    const int seat = ToSeat(view);
    return HasDeal() && seat >= 0 && State().took[seat];
}

bool SkatSeatView::LastLine(SkatScoreRecord* line) const {
    *line = SkatScoreRecord{};
    const SkatController* skat = flow->Controller();
    if (!skat || !IsSkatScoreListSound(skat->listHandle))
        return false;
    int index = SkatScoreHead(skat->listHandle)->count - 1;
    // The game booked after the bound is not on the list yet.
    if (flow->IsBooked() && !IsBooked())
        --index;
    if (index < 0)
        return false;
    *line = SkatScoreRecordFromSeat(*SkatScoreRecordAt(skat->listHandle, index), own);
    return true;
}

bool SkatSeatView::LastWon() const {
    SkatScoreRecord line;
    return LastLine(&line) && line.won != 0;
}

bool SkatSeatView::InBockRound() const {
    const SkatController* skat = flow->Controller();
    if (!skat)
        return false;
    if (flow->IsBooked() && !IsBooked()) {
        if (!IsSkatScoreListSound(skat->listHandle))
            return false;
        const SkatScoreRecord* booked = LastSkatScoreRecord(skat->listHandle);
        return booked && (booked->flags & kScoreFlagDoubling) != 0;
    }
    return skat->doublingGames > 0;
}

Handle SkatSeatView::ScoreList() const {
    const SkatController* skat = flow->Controller();
    return skat ? skat->listHandle : nullptr;
}

Handle SkatSeatView::ScoreListFromSeat() const {
    Handle list = ScoreList();
    if (!IsSkatScoreListSound(list) || HandToHand(&list) != kNoErr || !list)
        return nullptr;
    TurnSkatScoreListToSeat(list, own);
    return list;
}

// --- the deal as recorded ------------------------------------------------------------------

void SkatSeatView::DealtCards(std::uint8_t* cards) const {
    std::memset(cards, 0, kSkatDeckSize);
    const SkatController* skat = flow->Controller();
    if (!HasDeal())
        return;
    for (int view = 0; view < kSkatSeats; ++view)
        std::memcpy(cards + view * 10, skat->dealCopy + ToSeat(view) * 10, 10);
    cards[30] = skat->dealCopy[30];
    cards[31] = skat->dealCopy[31];
}

int SkatSeatView::RecordedDeclarer() const {
    return State().recordedDeclarer;
}

int SkatSeatView::RecordedDeclaration() const {
    return State().recordedDeclaration;
}

int SkatSeatView::HandFlag() const {
    const SkatDealState* state = StateOf(flow->Controller());
    if (!state)
        return -1;
    const Replay& play = Replayed();
    if (play.declaredAt >= 0 && !play.declared)
        return 0;
    return state->handGame;
}

bool SkatSeatView::TrickLiesTaken() const {
    return HasDeal() && State().lies;
}
