// What the steps and the seat handlers of a table of three share: the computer seats' moves and
// telling the human seats about every move.
#include "games/skat/SkatCards.h"
#include "games/skat/SkatChooser.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "tournament/GameDays.h"
#include "tournament/SeatViews.h"
#include "tournament/ThreeSeatTables.h"
#include "tournament/TournamentDirector.h"

bool AllSeatsHave(const TableRow& row, const std::uint8_t (&flags)[4]) {
    for (int seat = 0; seat < kViewSeats; ++seat)
        if (!IsComputerSeat(row, seat) && !flags[seat])
            return false;
    return true;
}

bool HasHumanSeat(const TableRow& row) {
    for (int seat = 0; seat < kViewSeats; ++seat)
        if (!IsComputerSeat(row, seat))
            return true;
    return false;
}

void RelayAuctionMoves(TournamentDirector& d, TableRow& row) {
    ThreeSeatGame& game = *row.game;
    const SkatAuction& auction = game.flow.Auction();
    const std::vector<SkatAuctionMove>& moves = auction.Moves();
    for (; game.toldMoves < moves.size(); ++game.toldMoves) {
        const SkatAuctionMove move = moves[game.toldMoves];
        for (int seat = 0; seat < kViewSeats; ++seat)
            if (seat != move.seat && !IsComputerSeat(row, seat))
                d.TellBid(row.players[seat], SeatToView(seat, move.seat), move.code);
    }
}

namespace {

// The flow plays the seats the row gives the computer now: a seat can pass to the computer
// while its game runs.
void FollowComputerSeats(TableRow& row) {
    row.game->flow.SetComputerSeats(IsComputerSeat(row, 0), IsComputerSeat(row, 1),
                                    IsComputerSeat(row, 2));
}

// The auction at a director's table: the computer bids for the seats it plays, a person's
// bid comes through its handler. The auction's last move closes it; play stops where the
// declaration is due.
struct DirectorBids : SkatChooser {
    SkatChoice Choose(SkatTableFlow& flow, int seat) override {
        return flow.Stage() == SkatFlowStage::kAuction && flow.IsComputerSeat(seat)
                   ? SkatChoice::Computer()
                   : SkatChoice::Stop();
    }
};

} // namespace

void RunComputerBids(TournamentDirector& d, TableRow& row) {
    FollowComputerSeats(row);
    const SkatController* skat = SkatOf(row);
    if (skat && skat->dealState && !skat->gameDeclared) {
        DirectorBids bids;
        row.game->flow.PlayUntil(bids);
    }
    RelayAuctionMoves(d, row);
}

void RelayCard(TournamentDirector& d, const TableRow& row, int seat) {
    const SkatController* skat = dynamic_cast<const SkatController*>(row.controller);
    if (!skat || !skat->dealState || !IsTableSeat(seat))
        return;
    const int card = FromSkatRankOrder(skat->dealState->trickCards[seat]);
    for (int other = 0; other < kViewSeats; ++other)
        if (other != seat && !IsComputerSeat(row, other))
            d.TellCardPlayed(row.players[other], seat, card, other);
}

namespace {

// A claim travels as one word: the flag in the low three bits, the claiming seat's view from
// bit 8 on (as DecodeClaimValue reads it).
constexpr int kClaimFlagBits = 7;
constexpr int kClaimSeatShift = 8;

void TellInfoToOthers(TournamentDirector& d, const TableRow& row, int seat, int type,
                      int flag) {
    for (int other = 0; other < kViewSeats; ++other) {
        if (other == seat || IsComputerSeat(row, other))
            continue;
        const int view = SeatToView(other, seat);
        const std::int32_t word =
            type == kInfoClaim ? (flag & kClaimFlagBits) | (view << kClaimSeatShift) : view;
        d.TellInfo(row.players[other], type, &word);
    }
}

void RelayTrickWinner(TournamentDirector& d, const TableRow& row, int winner) {
    for (int seat = 0; seat < kViewSeats; ++seat)
        if (!IsComputerSeat(row, seat))
            d.TellTrickWinner(row.players[seat], winner, seat);
}

} // namespace

void RelayFlowEvents(TournamentDirector& d, TableRow& row) {
    ThreeSeatGame& game = *row.game;
    const std::vector<SkatFlowEvent>& events = game.flow.Events();
    for (; game.toldEvents < events.size(); ++game.toldEvents) {
        const SkatFlowEvent event = events[game.toldEvents];
        switch (event.kind) {
        case SkatFlowEventKind::kCardPlayed:
            RelayCard(d, row, event.seat);
            break;
        case SkatFlowEventKind::kTrickWon:
            // Each seat is ready again once it has put the trick away.
            for (int seat = 0; seat < kViewSeats; ++seat)
                row.ready[seat] = 0;
            RelayTrickWinner(d, row, event.seat);
            break;
        case SkatFlowEventKind::kContra:
            TellInfoToOthers(d, row, event.seat, kInfoContra, 0);
            break;
        case SkatFlowEventKind::kClaimed:
            TellInfoToOthers(d, row, event.seat, kInfoClaim, event.value);
            break;
        default:
            break;
        }
    }
}

namespace {

// The trick play at a director's table: the computer plays the cards of the seats it plays,
// each told to the human seats as it lies (with the trick's last card, its winner); play
// stops at a person's card and at a closed trick, which the table's step puts away once the
// seats have seen it.
class DirectorCards : public SkatChooser {
  public:
    DirectorCards(TournamentDirector& director, TableRow& table) : d(director), row(table) {}

    SkatChoice Choose(SkatTableFlow& flow, int seat) override {
        return flow.Stage() == SkatFlowStage::kTrickPlay && flow.IsComputerSeat(seat)
                   ? SkatChoice::Computer()
                   : SkatChoice::Stop();
    }
    bool Moved(SkatTableFlow&, const SkatPlayed&) override {
        RelayFlowEvents(d, row);
        return true;
    }
    bool TrickClosed(SkatTableFlow&, int) override { return false; }

  private:
    TournamentDirector& d;
    TableRow& row;
};

} // namespace

void PlayComputerCards(TournamentDirector& d, TableRow& row) {
    SkatController* skat = SkatOf(row);
    if (!skat || !skat->dealState)
        return;
    FollowComputerSeats(row);
    DirectorCards cards(d, row);
    const SkatPlayEnd end = row.game->flow.PlayUntil(cards);
    RelayFlowEvents(d, row);
    if (end == SkatPlayEnd::kNoMove)
        ReportTableFault("a computer seat played no card", skat->SeatToPlay());
}

// The flow's loop begins the declared game's first turn itself.
void BeginTrickPlay(TournamentDirector& d, TableRow& row, SkatController&) {
    row.state = kTableTrickPlay;
    row.givenUp = 0;
    PlayComputerCards(d, row);
}

namespace {

// The closed trick that lies on the table is put away by the flow's loop, which stops at the
// next move: the seats' moves come through their handlers, the computer's with the next step.
struct TrickPutAway : SkatChooser {
    SkatChoice Choose(SkatTableFlow&, int) override { return SkatChoice::Stop(); }
};

} // namespace

void PutAwayLyingTrick(TableRow& row) {
    SkatTableFlow& flow = row.game->flow;
    // The game's last trick stays lying: it becomes the last trick only.
    if (flow.IsGameOver()) {
        flow.PutAway();
        return;
    }
    TrickPutAway putAway;
    flow.PlayUntil(putAway);
}

void EndSeatGame(TournamentDirector& d, TableRow& row, int seat, int flag) {
    SkatController* skat = SkatOf(row);
    if (!skat || !skat->dealState || !IsTableSeat(seat))
        return;
    // The game ends and is booked by the table's flow, as at every table, before the other
    // seats hear of it (a table that shows this deal takes the end from it). A game over
    // already ends here as it stands.
    row.game->flow.Apply(SkatMove::GiveUp(seat, flag ? kSkatConcedeRest : kSkatGiveUpTricks));
    CloseSeatGame(d, row, seat, flag);
}

void CloseSeatGame(TournamentDirector& d, TableRow& row, int seat, int flag) {
    const bool declarerGaveUp = row.game->flow.DeclarerGaveUp();
    for (int other = 0; other < kViewSeats; ++other) {
        if (other == seat || IsComputerSeat(row, other))
            continue;
        d.TellGameEnded(row.players[other], seat, other, flag);
        row.ready[other] = 1;
    }
    row.endMarker = static_cast<std::int16_t>(seat + (declarerGaveUp ? kDeclarerGaveUpMark : 0));
    row.state = kTableGameEnd;
    row.waiting = 0;
    row.ready[seat] = 1;
}

void RelayDeclaration(TournamentDirector& d, const TableRow& row, int declarer, int word,
                      int cardA, int cardB, bool toDeclarer) {
    for (int seat = 0; seat < kViewSeats; ++seat)
        if ((seat != declarer || toDeclarer) && !IsComputerSeat(row, seat))
            d.TellDeclaration(row.players[seat], cardA, word, cardB, declarer, seat);
}
