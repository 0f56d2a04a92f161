// The steps of a director's table of three, one per tick: the auction, the declaration, the
// trick play and the end of a game, and the wait for the seats to go once the pairing is over.
// A step does nothing while the table waits for a human seat; the seat handlers end the wait.
#include <algorithm>

#include "games/skat/SkatChooser.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatScoreList.h"
#include "settings/Settings.h"
#include "tournament/ThreeSeatTables.h"
#include "tournament/TournamentDirector.h"

// The trick's last card took it to its winner (and the game's last trick booked it).
void EndTrick(TournamentDirector& d, TableRow& row) {
    SkatTableFlow& flow = row.game->flow;
    RelayFlowEvents(d, row);
    // The director's own table puts the trick away at once; the game's last stays lying.
    PutAwayLyingTrick(row);
    if (flow.IsGameOver())
        row.state = kTableGameEnd;
    // A seat told of the winner may have put the trick away already.
    row.waiting = HasHumanSeat(row) && !AllSeatsHave(row, row.ready);
}

namespace {

bool HoldsLocalSeat(const TournamentDirector& d, const TableRow& row) {
    return d.localSeat >= 0 && std::find(std::begin(row.players), std::end(row.players),
                                         d.localSeat) != std::end(row.players);
}

// Answers a seat, kSkatAuctionAllPassed or kSkatAuctionOpen.
int StepAuction(TournamentDirector& d, TableRow& row) {
    if (row.waiting)
        return kSkatAuctionOpen;
    RunComputerBids(d, row);
    const SkatAuction& auction = row.game->flow.Auction();
    if (auction.SeatToMove() >= 0) { // a human seat's move is due
        row.waiting = 1;
        return kSkatAuctionOpen;
    }
    const int outcome = auction.GetAuctionOutcome();
    if (IsTableSeat(outcome))
        for (int seat = 0; seat < kViewSeats; ++seat)
            if (seat != outcome && !IsComputerSeat(row, seat))
                d.TellBid(row.players[seat], SeatToView(seat, outcome), auction.Bid());
    return outcome;
}

bool StepAfterAuction(TournamentDirector& d, TableRow& row, SkatController& skat) {
    if (row.waiting)
        return false;
    const int declarer = skat.dealState->declarerSeat;
    const bool noBid = skat.bid < kLowestBid;
    if (!IsComputerSeat(row, declarer) && !noBid && !skat.gameDeclared) {
        RelayDeclaration(d, row, declarer, 0, 0, 0, false);
        row.waiting = 1;
        return false;
    }
    const bool ramschOnPass = d.rules && d.rules->body.skatRamschOnPass;
    if (noBid && !ramschOnPass) {
        row.passedGameToBook = 1;
        row.state = kTableGameEnd;
        return false;
    }
    if (!skat.gameDeclared) {
        SkatComputerDeclares declares;
        row.game->flow.PlayUntil(declares);
    }
    if (!skat.gameDeclared) {
        RelayDeclaration(d, row, declarer, 0, 0, 0, false);
        EndSeatGame(d, row, declarer, 0);
        row.givenUp = 1;
        row.endMarker = static_cast<std::int16_t>(declarer + kDeclarerGaveUpMark);
        return false;
    }
    int cardA = 0, cardB = 0;
    skat.GetSkat(&cardA, &cardB);
    RelayDeclaration(d, row, skat.dealState->declarerSeat, skat.declaration, cardA, cardB,
                     noBid);
    BeginTrickPlay(d, row, skat);
    return false;
}

bool StepTrickPlay(TournamentDirector& d, TableRow& row, SkatController& skat) {
    if (row.waiting)
        return false;
    row.waiting = 1;
    // A seat's own card filled the trick (its handler told the winner): the trick ends now.
    if (skat.gameDeclared && skat.SeatToPlay() == -1) {
        EndTrick(d, row);
        return false;
    }
    if (!AllSeatsHave(row, row.ready))
        return false;
    PlayComputerCards(d, row);
    if (skat.SeatToPlay() >= 0)
        return false; // a human seat's card comes through its handler
    EndTrick(d, row);
    return false;
}


// Each human seat's table books the game itself from what it is told, in its own view: the
// declarer, the value, the doubling games and the figures its result panel shows.
void RelayGameResult(TournamentDirector& d, const TableRow& row, const SkatController& skat) {
    SkatGameResult result = skat.LastBookingAsTold();
    const int declarer = result.declarer;
    if (!skat.dealState || !IsTableSeat(declarer))
        return;
    for (int seat = 0; seat < kViewSeats; ++seat) {
        if (IsComputerSeat(row, seat))
            continue;
        result.declarer = SeatToView(seat, declarer);
        std::int32_t values[SkatGameResult::kValueCount];
        result.ToValues(values);
        d.TellGameResult(row.players[seat], values);
    }
}

bool PairingGoesOn(TournamentDirector& d, const SkatController& skat) {
    const int games = IsSkatScoreListSound(skat.listHandle)
                          ? SkatScoreHead(skat.listHandle)->count
                          : 0;
    switch (d.series.seriesMode) {
    case kSingleTableMode:
        return !d.IsSeriesOver(skat.listHandle);
    case kLeagueMode:
    case kTournamentMode:
        return games < d.series.gamesPerPairing;
    default:
        return true;
    }
}

void FinishPairing(TournamentDirector& d, TableRow& row) {
    row.state = kTablePairingDone;
    row.waiting = HasHumanSeat(row);
    d.StoreTableResult(row);
    d.displayStale = 1;
    for (int seat = 0; seat < kViewSeats; ++seat)
        if (!IsComputerSeat(row, seat))
            d.TellPairingEnded(row.players[seat]);
    if (!HoldsLocalSeat(d, row))
        d.services.ScoresChanged();
}

// The table's own step on a deal every seat passed, and nothing else: the flow ends the deal
// and books it as passed.
struct PassedDealEnd : SkatChooser {
    SkatChoice Choose(SkatTableFlow& flow, int seat) override {
        return seat < 0 && flow.IsPassedDeal() ? SkatChoice::Computer() : SkatChoice::Stop();
    }
};

bool StepGameEnd(TournamentDirector& d, TableRow& row, SkatController& skat) {
    if (row.waiting)
        return false;
    SkatTableFlow& flow = row.game->flow;
    // The passed deal has been shown for a step; it is booked now, once.
    if (row.passedGameToBook && !flow.IsBooked()) {
        PassedDealEnd end;
        flow.PlayUntil(end);
        if (flow.IsBooked())
            for (int seat = 0; seat < kViewSeats; ++seat)
                row.ready[seat] = row.acknowledged[seat] = 1;
    }
    // The game was booked by its last trick, or by the move that ended it early; its result is
    // told once every seat has seen its end.
    if (!row.passedGameToBook && AllSeatsHave(row, row.ready) && !row.game->resultTold) {
        row.game->resultTold = true;
        RelayGameResult(d, row, skat);
    }
    if (flow.IsBooked() && AllSeatsHave(row, row.acknowledged)) {
        if (PairingGoesOn(d, skat)) {
            // The next deal, dealt by the new game's flow; the game just ended keeps its flow
            // as it ended for whoever still shows it.
            DealNextTableGame(d, row);
        } else {
            FinishPairing(d, row);
        }
        return false;
    }
    row.waiting = HasHumanSeat(row);
    return false;
}

bool AllSeatsDone(TableRow& row) {
    if (row.waiting)
        return false;
    if (AllSeatsHave(row, row.gone))
        return true;
    row.waiting = 1;
    return false;
}

} // namespace

bool CloseTableAuction(TournamentDirector& d, TableRow& row) {
    if (row.state != kTableAuction || !row.game)
        return false;
    // The auction's last move closed it at the flow.
    if (StepAuction(d, row) == kSkatAuctionOpen)
        return false;
    row.state = kTableAfterAuction;
    return true;
}

bool TournamentDirector::TableStep(TableRow& row) {
    if (row.state == kTablePairingDone)
        return AllSeatsDone(row);
    SkatController* skat = SkatOf(row);
    if (!skat || !skat->dealState || !row.game)
        return false;
    // The local player's table shows every step as it comes: while its window waits (a
    // figure's movie, a seat's pause) nothing it would have to draw is relayed to it, or the
    // step would be drawn nowhere.
    if (HoldsLocalSeat(*this, row) && inNestedWait && inNestedWait())
        return false;
    switch (row.state) {
    case kTableAuction:
        CloseTableAuction(*this, row);
        return false;
    case kTableAfterAuction:
        return StepAfterAuction(*this, row, *skat);
    case kTableTrickPlay:
        return StepTrickPlay(*this, row, *skat);
    case kTableGameEnd:
        return StepGameEnd(*this, row, *skat);
    default:
        return false;
    }
}
