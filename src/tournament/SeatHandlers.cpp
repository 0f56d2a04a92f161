// The actions of the human seats at the director's tables of three. Each finds the player's
// table and seat, checks that the action fits the table's state and the seat's turn, applies
// it and tells the other human seats. A refused action changes nothing and is reported.
#include <algorithm>

#include "games/skat/SkatBidValues.h"
#include "games/skat/SkatCards.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "settings/Settings.h"
#include "tournament/GameDays.h"
#include "tournament/Tables.h"
#include "tournament/ThreeSeatTables.h"
#include "tournament/TournamentDirector.h"

namespace {

struct SeatAt {
    int table = -1;
    int seat = -1;
    TableRow* row = nullptr;
    SkatController* skat = nullptr;
};

// A seat's own table may be ahead of the director's ticks (the director's step of the local
// player's table waits while a sound or an animation plays there): the auction its last bid
// closed is closed here too before a move of the declaration meets the table, as the next tick
// would close it. A move that needs a step of a computer seat still waits for the tick.
void CatchUpWithFlow(TournamentDirector& d, TableRow& row) {
    if (row.state != kTableAuction || !row.game ||
        row.game->flow.Stage() == SkatFlowStage::kAuction)
        return;
    row.waiting = 0;
    CloseTableAuction(d, row);
}

// The player's table and seat, when the player sits there in person and the table is a Skat
// table in the given state (0: any).
bool Locate(TournamentDirector& d, int player, int state, SeatAt& at, const char* action) {
    at.table = FindTableOfPlayer(d, player);
    at.seat = SeatOfPlayer(d, at.table, player);
    if (at.seat < 0 || d.tables[at.table].missing[at.seat]) {
        ReportTableFault(action, player);
        return false;
    }
    at.row = &d.tables[at.table];
    at.skat = SkatOf(*at.row);
    if (at.skat && at.skat->dealState && state && state != at.row->state)
        CatchUpWithFlow(d, *at.row);
    if (!at.skat || !at.skat->dealState || !at.row->game ||
        (state && at.row->state != state)) {
        ReportTableFault(action, player);
        return false;
    }
    return true;
}

bool IsBidCode(int code) {
    if (code == kSkatBidHolds || code == kSkatListenerPasses || code == kSkatBidderPasses)
        return true;
    return code >= kLowestBid && gBidValues[SkatAuction::LadderIndexOf(code)] == code;
}

bool HumanIsDue(const TableRow& row) {
    const int due = row.game->flow.Auction().SeatToMove();
    return due >= 0 && !IsComputerSeat(row, due);
}

} // namespace

bool SeatBidMove(TournamentDirector& d, int player, int view, int code) {
    SeatAt at;
    if (!Locate(d, player, kTableAuction, at, "bid move without a table in its auction"))
        return false;
    SkatTableFlow& flow = at.row->game->flow;
    const int addressed = ViewToSeat(at.seat, view);
    // The seat the move must address (-1: any, for forehand alone).
    const int counterpart = flow.Auction().Counterpart();
    if (addressed < 0 || !IsBidCode(code) || (counterpart >= 0 && addressed != counterpart) ||
        !flow.Apply(SkatMove::Bid(at.seat, code))) {
        ReportTableFault("bid move refused", code);
        return false;
    }
    const bool marked = d.busyTable == -1;
    if (marked)
        d.busyTable = static_cast<std::int16_t>(at.table);
    RelayAuctionMoves(d, *at.row);
    RunComputerBids(d, *at.row);
    at.row->waiting = HumanIsDue(*at.row) ? 1 : 0;
    if (marked)
        d.busyTable = -1;
    return true;
}

bool SeatTakesGame(TournamentDirector& d, int player, bool hand) {
    SeatAt at;
    if (!Locate(d, player, kTableAfterAuction, at, "game taken without a table") ||
        !at.row->game->flow.Apply(SkatMove::TakeGame(at.seat, hand))) {
        ReportTableFault("game taken refused", player);
        return false;
    }
    return true;
}

bool SeatAnswersClaim(TournamentDirector& d, int player, bool concede) {
    SeatAt at;
    if (!Locate(d, player, kTableTrickPlay, at, "claim answer without a table in play"))
        return false;
    TableRow& row = *at.row;
    SkatTableFlow& flow = row.game->flow;
    const int claimer = flow.PendingClaim();
    const SkatMove answer =
        concede ? SkatMove::Concede(at.seat, claimer) : SkatMove::Claim(claimer, 1);
    if (claimer < 0 || !flow.Apply(answer)) {
        ReportTableFault("claim answer refused", player);
        return false;
    }
    // Played on, the claim is only checked: the human seats are told of it.
    RelayFlowEvents(d, row);
    if (concede)
        CloseSeatGame(d, row, at.seat, 1);
    return true;
}

void TournamentDirector::SeatGameEnded(int player, int flag) {
    SeatAt at;
    if (!Locate(*this, player, 0, at, "game end without a table"))
        return;
    // A table that tells its Contra at the wrong time tells the game's end after it: the
    // Contra has ended the game here already.
    const SkatTableFlow& flow = at.row->game->flow;
    if (at.row->state == kTableGameEnd && flow.IsBooked() &&
        at.row->endMarker % kDeclarerGaveUpMark == at.seat)
        return;
    if (at.row->state < kTableAuction || at.row->state > kTableTrickPlay ||
        (flag != 0 && flag != 1)) {
        ReportTableFault("game end refused", flag);
        return;
    }
    EndSeatGame(*this, *at.row, at.seat, flag);
}

void TournamentDirector::SeatLeft(int player) {
    if (!series.started || tables.empty())
        return;
    const int table = FindTableOfPlayer(*this, player);
    if (table >= 0) {
        TableRow& row = tables[table];
        const int seat = SeatOfPlayer(*this, table, player);
        if (row.state != kTablePairingDone)
            for (int other = 0; other < kViewSeats; ++other)
                if (other != seat && !IsComputerSeat(row, other))
                    TellSeatLeft(row.players[other], seat, other);
        // The leaver gives up the remaining tricks of a game in play: one move through the
        // table's flow, which books it as any give-up is booked.
        if (row.game && row.state == kTableTrickPlay &&
            row.game->flow.Stage() == SkatFlowStage::kTrickPlay)
            row.game->flow.Apply(SkatMove::GiveUp(seat, kSkatGiveUpTricks));
        if (series.seriesMode == kSingleTableMode && row.state != kTablePairingDone)
            StoreTableResult(row);
        RemoveTable(*this, table);
    }
    auto leaver = std::find_if(connectedPlayers.begin(), connectedPlayers.end(),
                               [&](const ConnectedPlayerRow& r) { return r.participant == player; });
    if (leaver != connectedPlayers.end())
        connectedPlayers.erase(leaver);
}

void TournamentDirector::SeatDeclared(int player, std::uint16_t word, int hand, int cards) {
    SeatAt at;
    if (!Locate(*this, player, kTableAfterAuction, at, "declaration without a table"))
        return;
    SkatController& skat = *at.skat;
    int cardA = cards & 0xFF, cardB = (cards >> 8) & 0xFF;
    // The hand flag and the word's own hand bits say the same: a hand game keeps the skat.
    if (hand && !(word & (kDeclHandGameMask | kDeclNullMask)))
        word = static_cast<std::uint16_t>(word | kDeclHand);
    hand = (word & kDeclHandGameMask) != 0;
    if (hand) {
        cardA = skat.deck[30];
        cardB = skat.deck[31];
    }
    SkatTableFlow& flow = at.row->game->flow;
    const SkatMove move = SkatMove::Declaration(at.seat, word, cardA, cardB, hand != 0);
    if (!flow.IsLegal(move)) {
        ReportTableFault("declaration refused", word);
        return;
    }
    if (!flow.Apply(move)) {
        ReportTableFault("declaration refused by the table", word);
        return;
    }
    at.row->waiting = 0;
    RelayDeclaration(*this, *at.row, at.seat, skat.declaration, cardA, cardB, false);
    BeginTrickPlay(*this, *at.row, skat);
}

void TournamentDirector::SeatPlayedCard(int player, int card) {
    SeatAt at;
    if (!Locate(*this, player, kTableTrickPlay, at, "card without a table in play"))
        return;
    if (!at.row->game->flow.Apply(SkatMove::Card(at.seat, card))) {
        ReportTableFault("card refused", card);
        return;
    }
    at.row->waiting = 0;
    RelayFlowEvents(*this, *at.row);
}

void TournamentDirector::SeatReady(int player) {
    SeatAt at;
    if (!Locate(*this, player, 0, at, "ready without a table"))
        return;
    TableRow& row = *at.row;
    row.ready[at.seat] = 1;
    row.waiting = 0;
    if (AllSeatsHave(row, row.ready))
        for (int seat = 0; seat < kViewSeats; ++seat)
            if (!IsComputerSeat(row, seat))
                TellStartNextGame(row.players[seat]);
}

void TournamentDirector::SeatAcknowledged(int player) {
    SeatAt at;
    if (!Locate(*this, player, 0, at, "acknowledgement without a table"))
        return;
    at.row->acknowledged[at.seat] = 1;
    at.row->waiting = 0;
}

void TournamentDirector::SeatContra(int player, int table) {
    SeatAt at;
    // The table's flow rules on the Contra: in time it doubles the game; at the wrong time,
    // where the house rule offers Contra at any time, it ends the game as lost. Any other
    // (too late without that rule, said twice, the declarer's Re before a Contra) is a
    // message no table of ours sends: refused, and the game goes on.
    if (!Locate(*this, player, 0, at, "Contra without a table") ||
        (table >= 0 && table != at.table) ||
        !at.row->game->flow.Apply(SkatMove::Contra(at.seat))) {
        ReportTableFault("Contra refused", player);
        return;
    }
    TableRow& row = *at.row;
    row.waiting = 0;
    RelayFlowEvents(*this, row);
    if (row.game->flow.Stage() == SkatFlowStage::kGameEnd && row.state != kTableGameEnd)
        CloseSeatGame(*this, row, at.seat, 0);
}

void TournamentDirector::SeatClaim(int player, int table, int flag) {
    SeatAt at;
    if (!Locate(*this, player, kTableTrickPlay, at, "claim without a table in play") ||
        (table >= 0 && table != at.table) ||
        !at.row->game->flow.Apply(SkatMove::Claim(at.seat, flag))) {
        ReportTableFault("claim refused", player);
        return;
    }
    TableRow& row = *at.row;
    RelayFlowEvents(*this, row);
    row.waiting = 0;
    if (flag != 0)
        return;
    // Accepted: the claimer's side takes the rest, as the table rules it.
    row.endMarker = static_cast<std::int16_t>(row.game->flow.ConcedingSeatOfClaim(at.seat));
    row.state = kTableGameEnd;
    for (int seat = 0; seat < kViewSeats; ++seat)
        row.ready[seat] = 1;
}
