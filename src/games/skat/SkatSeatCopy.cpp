// A table that shows a deal another table's flow runs (the player's table at the director's):
// its controller follows that flow's moves as one seat sees them, and the two are compared.
#include <algorithm>
#include <vector>

#include "games/skat/SkatBidValues.h"
#include "games/skat/SkatCards.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatGameResult.h"
#include "games/skat/SkatScoreList.h"
#include "games/skat/SkatTableFlow.h"

namespace {

constexpr int kCopySeats = 3;

// The seat as the viewer sees it: itself 0, the seat after it 1, the seat before it 2.
int Seen(int viewer, int seat) {
    return seat < 0 || seat >= kCopySeats ? seat : (seat - viewer + kCopySeats) % kCopySeats;
}

// The end of the auction once the deal's own auction has one: the bid, then the declarer
// counted from the seat (nobody when all passed). Until then the bid and what each seat has
// shown follow the auction.
void TakeAuction(const SkatController& deal, const SkatAuction& auction, bool over,
                 SkatController& table, int viewer, SkatSeatCopy& taken) {
    if (taken.auctionClosed)
        return;
    table.bid = deal.bid;
    for (int seat = 0; seat < kCopySeats; ++seat)
        table.bidLimits[Seen(viewer, seat)] = deal.bidLimits[seat];
    const int outcome = auction.GetAuctionOutcome();
    if (outcome == kSkatAuctionOpen && !over)
        return;
    // A table whose own declaration came first keeps it.
    if (!table.gameDeclared)
        table.EndBidding(outcome >= 0 ? Seen(viewer, outcome) : kSkatAuctionAllPassed, false);
    taken.auctionClosed = true;
}

// A complete trick that lies on the table is put away before the next move, as the deal's own
// table did.
void PutAwayCompleteTrick(SkatTableFlow& heard) {
    SkatController& table = *heard.Controller();
    if (table.gameDeclared && table.SeatToPlay() == -1 && !table.IsGameOver())
        heard.PutAwayTrick();
}

// The deal's booking, as the table books a game it is told of: a passed deal as passed, any
// other by its declarer of record (counted from the seat), its value and figures.
void TakeBooking(const SkatController& deal, SkatTableFlow& heard, int viewer) {
    SkatGameResult result = deal.LastBookingAsTold();
    if (result.declarer < 0)
        return;
    if (static_cast<std::uint16_t>(deal.declaration) == kDeclAllPassed) {
        heard.EndPassedDeal();
        return;
    }
    result.declarer = Seen(viewer, result.declarer);
    heard.Apply(result);
}

void TakeEvent(const SkatController& deal, SkatTableFlow& heard, const SkatFlowEvent& event,
               int viewer) {
    SkatController& table = *heard.Controller();
    const int seat = Seen(viewer, event.seat);
    // The table's own card, which it laid on the trick as it sent it, is there already.
    int lying = 0;
    table.GetTrickCard(seat, &lying);
    if (event.kind == SkatFlowEventKind::kCardPlayed && lying == event.value)
        return;
    // A move after a trick: the trick before lies complete on the table until then; it is
    // put away first, as the deal's own table did.
    const bool move = event.kind == SkatFlowEventKind::kCardPlayed ||
                      event.kind == SkatFlowEventKind::kClaimed ||
                      event.kind == SkatFlowEventKind::kConceded ||
                      event.kind == SkatFlowEventKind::kGaveUp;
    if (move)
        PutAwayCompleteTrick(heard);
    switch (event.kind) {
    case SkatFlowEventKind::kDeclared: {
        // The skat as it lies once the game is declared: the two cards put away.
        // The trick play begins on an empty table, as at the deal's own.
        const bool hand = (event.value & kDeclHandGameMask) != 0;
        if (heard.Apply(SkatMove::Declaration(seat, event.value, deal.deck[30], deal.deck[31],
                                              hand)))
            heard.PutAwayTrick();
        break;
    }
    case SkatFlowEventKind::kCardPlayed:
        heard.Apply(SkatMove::Card(seat, event.value));
        break;
    case SkatFlowEventKind::kTrickWon:
        table.SetTrickWinner(seat);
        break;
    case SkatFlowEventKind::kContra:
        // As the deal's table took it; a Contra that lost the game ends it with the give-up
        // that follows it.
        table.DeclareContra(seat);
        break;
    case SkatFlowEventKind::kClaimed:
        table.RecordClaim(false, seat);
        break;
    case SkatFlowEventKind::kConceded:
        table.ConcedeTricks(seat, false);
        break;
    case SkatFlowEventKind::kGaveUp:
        heard.Apply(SkatMove::GiveUp(seat, event.value));
        break;
    case SkatFlowEventKind::kBooked:
        TakeBooking(deal, heard, viewer);
        break;
    }
}

// The seat's cards as a set (display rows keep their own order).
std::vector<int> HandOf(SkatController& skat, int seat) {
    std::uint8_t row[10] = {};
    skat.CopyHand(row, seat);
    std::vector<int> cards;
    for (std::uint8_t card : row)
        if (card)
            cards.push_back(card);
    std::sort(cards.begin(), cards.end());
    return cards;
}

// The skat as dealt, or the two cards put away once the game is declared.
std::vector<int> SkatOf(const SkatController& skat) {
    const int cardA = skat.deck[30], cardB = skat.deck[31];
    return {std::min(cardA, cardB), std::max(cardA, cardB)};
}

// The person's statistics are counted at the deal's own table: the table that follows it
// counts none while it takes the deal's moves.
class NoStatistics {
  public:
    explicit NoStatistics(SkatController& table) : table(table), mode(table.statisticsMode) {
        table.statisticsMode = 0;
    }
    ~NoStatistics() { table.statisticsMode = mode; }
    NoStatistics(const NoStatistics&) = delete;
    NoStatistics& operator=(const NoStatistics&) = delete;

  private:
    SkatController& table;
    std::uint8_t mode;
};

} // namespace

bool SkatTableFlow::TakeSeatView(SkatController& table, int seat, SkatSeatCopy& taken) const {
    return TakeSeatViewTo(table, seat, taken, events.size());
}

bool SkatTableFlow::TakeSeatViewThrough(SkatController& table, int seat, SkatSeatCopy& taken,
                                        SkatFlowEventKind kind, int view) const {
    std::size_t end = taken.events <= events.size() ? taken.events : 0;
    while (end < events.size() &&
           (events[end].kind != kind || Seen(seat, events[end].seat) != view))
        ++end;
    return TakeSeatViewTo(table, seat, taken, end < events.size() ? end + 1 : end);
}

bool SkatTableFlow::TakeSeatViewTo(SkatController& table, int seat, SkatSeatCopy& taken,
                                   std::size_t end) const {
    if (!skat || !skat->dealState || !table.dealState || !IsSeat(seat) || &table == skat)
        return false;
    // A new deal began here since the table took the last one.
    if (taken.events > events.size())
        taken = SkatSeatCopy{};
    const NoStatistics counted(table);
    TakeAuction(*skat, auction, !auctionRuns || endedEarly || skat->gameDeclared, table, seat,
                taken);
    SkatTableFlow heard(&table);
    heard.SetComputerSeats(false, false, false);
    heard.SetBookedElsewhere(true);
    for (; taken.events < end; ++taken.events)
        TakeEvent(*skat, heard, events[taken.events], seat);
    // Re that a computer declarer answers to Contra at once comes as no move of its own.
    table.contra = skat->contra;
    table.re = skat->re;
    table.contraSeat = static_cast<std::int16_t>(Seen(seat, skat->contraSeat));
    return end < events.size() || SeatViewAgrees(table, seat);
}

void SkatTableFlow::TakeSeatAuction(SkatController& table, int seat, SkatSeatCopy& taken) const {
    if (!skat || !skat->dealState || !table.dealState || !IsSeat(seat) || &table == skat)
        return;
    if (taken.events > events.size())
        taken = SkatSeatCopy{};
    TakeAuction(*skat, auction, !auctionRuns || endedEarly || skat->gameDeclared, table, seat,
                taken);
}

void SkatTableFlow::PutAwaySeatTrick(SkatController& table) const {
    if (!table.dealState || &table == skat)
        return;
    const NoStatistics counted(table);
    SkatTableFlow heard(&table);
    heard.SetComputerSeats(false, false, false);
    heard.SetBookedElsewhere(true);
    PutAwayCompleteTrick(heard);
}

bool SkatTableFlow::SeatViewAgrees(SkatController& table, int seat) const {
    if (!skat || !skat->dealState || !table.dealState || !IsSeat(seat))
        return false;
    const SkatDealState& deal = *skat->dealState;
    const SkatDealState& shown = *table.dealState;
    for (int at = 0; at < kCopySeats; ++at) {
        const int view = Seen(seat, at);
        int dealCard = 0, shownCard = 0;
        skat->GetTrickCard(at, &dealCard);
        table.GetTrickCard(view, &shownCard);
        if (HandOf(*skat, at) != HandOf(table, view) || dealCard != shownCard)
            return false;
        // The computer player's count of the hand, up to the booking (which deals the
        // declarer's hand out again to value it).
        if (!booked && skat->CountHandCards(at) != table.CountHandCards(view))
            return false;
    }
    if (SkatOf(*skat) != SkatOf(table) || skat->bid != table.bid ||
        skat->gameDeclared != table.gameDeclared || skat->contra != table.contra ||
        skat->re != table.re)
        return false;
    if (!skat->gameDeclared)
        return true;
    // A Ramsch has no declarer: both name seat 0 until it is booked; the table then names the
    // seat the booking names (the loser), counted from the seat.
    const SkatScoreRecord* record = booked ? LastSkatScoreRecord(skat->listHandle) : nullptr;
    const bool declarerAgrees =
        deal.gameType != kSkatRamsch ? Seen(seat, deal.declarerSeat) == shown.declarerSeat
        : record                     ? Seen(seat, record->declarer) == shown.declarerSeat
                                     : shown.declarerSeat == deal.declarerSeat;
    return skat->declaration == table.declaration && deal.gameType == shown.gameType &&
           declarerAgrees && Seen(seat, deal.trickLeader) == shown.trickLeader &&
           deal.trickNumber == shown.trickNumber;
}
