// The four-seat director's tables: opening a Doppelkopf or Schafkopf table for a pairing, its
// steps from the tick, and booking its game list when the pairing is played.
#include <algorithm>
#include <cstring>
#include <utility>

#include "games/doppelkopf/DoppelkopfController.h"
#include "games/doppelkopf/FourSeatTableFlow.h"
#include "games/schafkopf/FourSeatAskingRounds.h"
#include "platform/GameKind.h"
#include "records/OptionRecordLayouts.h"
#include "records/ProgramFlags.h"
#include "platform/Alerts.h"
#include "settings/Settings.h"
#include "tournament/AutoPlay.h"
#include "tournament/DirectedTable.h"
#include "tournament/DirectorRows.h"
#include "tournament/FourPlayerDirector.h"
#include "tournament/GameDays.h"
#include "tournament/PlayerAdmission.h"
#include "tournament/Standings.h"
#include "tournament/Tables.h"
#include "tournament/ThreeSeatTables.h"

namespace {

constexpr int kHighestRank = 3;

bool AllSeatsMissing(const TableRow& row) {
    for (int seat = 0; seat < kFourSeats; ++seat)
        if (!row.missing[seat])
            return false;
    return true;
}

// The pairing's stored game list, when it holds a game, so that a reopened pairing goes on.
Handle StoredGameList(const DirectorLists& lists, int pairing) {
    const std::vector<Handle>& results = lists.Results(kPairingList);
    if (pairing < 0 || pairing >= static_cast<int>(results.size()))
        return nullptr;
    Handle list = results[pairing];
    if (!list || !IsGameListSound(list) || GameListHead(list)->count < 1)
        return nullptr;
    return list;
}

// The first question of a deal: its signals are sent again and nobody has answered, continued
// or seen its end yet.
void BeginBidding(TableRow& row) {
    row.announced = 0;
    row.waiting = 0;
    for (int seat = 0; seat < kFourSeats; ++seat) {
        row.reported[seat] = 0;
        row.ready[seat] = 0;
        row.acknowledged[seat] = 0;
    }
    row.state = kFourSeatReservations;
}

void DealAgain(TableRow& row) {
    FourPlayerDirector::FlowOf(row).Deal(false);
    BeginBidding(row);
}

// Whether every seat is the computer's or has the flag set.
bool EverySeatHas(const TableRow& row, const std::uint8_t* flags) {
    for (int seat = 0; seat < kFourSeats; ++seat)
        if (!row.missing[seat] && !flags[seat])
            return false;
    return true;
}

// The controller of the local table pane when the pane plays the series' game; null else.
DoppelkopfController* PaneController(const TournamentDirector& d) {
    if (!d.localTable)
        return nullptr;
    auto* table = dynamic_cast<DoppelkopfController*>(d.localTable->GetController());
    if (!table || d.localTable->GetGameCode() != GameKindOf(d.series.gameKind))
        return nullptr;
    return table;
}

// The seat of the local player at a pairing whose other seats the computer plays; -1 when the
// player does not sit there or another person does.
int LocalSeatAlone(const TournamentDirector& d, const PairingRow& row) {
    int local = -1;
    for (int seat = 0; seat < kFourSeats; ++seat) {
        if (d.localSeat >= 0 && row.players[seat] == d.localSeat)
            local = seat;
        else if (!((row.flags >> (kMissingShift + seat)) & 1))
            return -1;
    }
    return local;
}

// The pairing turned so that the seat comes first: the pane plays its player at seat 0. A
// pairing's seats are an order only, and it is turned before its first game is booked (a
// pairing that goes on from saved games was turned when it began).
PairingRow TurnPairing(Handle pairings, int pairing, int first) {
    PairingRow row = GetPairing(pairings, pairing);
    if (first <= 0)
        return row;
    PairingRow turned = row;
    turned.flags = static_cast<std::uint8_t>(row.flags & ~(0x0F << kMissingShift));
    for (int seat = 0; seat < kFourSeats; ++seat) {
        const int from = (seat + first) % kFourSeats;
        turned.players[seat] = row.players[from];
        turned.plainPlaces[seat] = row.plainPlaces[from];
        turned.tournamentPlaces[seat] = row.tournamentPlaces[from];
        turned.flags = static_cast<std::uint8_t>(
            turned.flags | (((row.flags >> (kMissingShift + from)) & 1) << (kMissingShift + seat)));
    }
    PutPairing(pairings, pairing, turned);
    return turned;
}

// The pane's table takes the pairing: the other seats are the computer's, each named and
// playing as its participant, and the list is the pairing's (a new pairing's list is empty).
// The pane deals itself.
void SeatAtPane(TournamentDirector& d, DoppelkopfController& table, const TableRow& row,
                Handle stored) {
    Handle participants = d.lists.List(kParticipantList);
    for (int seat = 1; seat < kFourSeats; ++seat) {
        const int participant = FindParticipant(d, row.players[seat]);
        if (participant < 0)
            continue;
        table.SetSeatProfile(GetParticipant(participants, participant).style, seat);
        char name[sizeof(ParticipantRow::name)] = {};
        GetParticipantName(d, row.players[seat], name);
        table.SetPlayerNameC(name, seat);
    }
    Handle copy = stored;
    if (stored && HandToHand(&copy) == 0 && copy) {
        if (!table.ReplaceGameList(copy))
            DisposeHandle(copy);
    } else if (!IsGameListSound(table.gameListHandle) ||
               GameListHead(table.gameListHandle)->count > 0) {
        table.NewGameList();
    }
    table.SetSeatKinds(row.missing);
    table.playedForDirector = true;
}

// Seats as a person at the table sees them: the person's own seat is 0, the next seat 1.
int FourSeatView(int receiverSeat, int seat) {
    return (seat - receiverSeat + kFourSeats) % kFourSeats;
}

// The seats of a table with persons: the computer plays its seats, and play stops at a
// person's seat; the persons hear every card and every trick's winner.
template <class TellCard, class TellWinner> class PersonsTableSeats : public FourSeatChooser {
  public:
    PersonsTableSeats(TellCard tellCard, TellWinner tellWinner)
        : tellCard(tellCard), tellWinner(tellWinner) {}
    FourSeatChoice Choose(FourSeatTableFlow& flow, int seat) override {
        return flow.IsComputerSeat(seat) ? FourSeatChoice::Computer() : FourSeatChoice::Stop();
    }
    bool Moved(FourSeatTableFlow&, const FourSeatPlayed& move) override {
        tellCard(move.seat, move.card);
        return true;
    }
    void TrickClosed(FourSeatTableFlow&, int winner) override { tellWinner(winner); }

  private:
    TellCard tellCard;
    TellWinner tellWinner;
};

} // namespace

void RankFourScores(const std::int32_t* totals, std::int16_t* ranks) {
    // Taken seats are marked apart from their totals: a total at the smallest value would
    // otherwise be taken twice and another seat left without a rank.
    bool taken[kFourSeats] = {};
    for (int rank = kHighestRank; rank >= 0; --rank) {
        int best = -1;
        for (int seat = 0; seat < kFourSeats; ++seat)
            if (!taken[seat] && (best < 0 || totals[seat] > totals[best]))
                best = seat;
        ranks[best] = static_cast<std::int16_t>(rank);
        taken[best] = true;
    }
}

void CopyTableRow(TableRow& to, const TableRow& from) {
    to = from;
}

void FourPlayerDirector::RankScores(const std::int32_t* scores, std::int16_t* places) {
    if (IsFourSeatKind())
        RankFourScores(scores, places);
    else
        WindowedDirector::RankScores(scores, places);
}

bool FourPlayerDirector::OpenFourSeatTable(int p0, int p1, int p2, int p3,
                                           std::uint8_t* freePlayers, int pairing,
                                           Handle pairings) {
    if (!IsFourSeatKind() || pairing < 0 || pairing >= ListCount(pairings))
        return false;
    DoppelkopfController* pane = PaneController(*this);
    const int local = pane ? LocalSeatAlone(*this, GetPairing(pairings, pairing)) : -1;
    if (local >= 0) {
        const PairingRow turned = TurnPairing(pairings, pairing, local);
        TableRow row;
        row.controller = pane;
        row.atLocalPane = 1;
        row.pairing = static_cast<std::int16_t>(pairing);
        for (int seat = 0; seat < kFourSeats; ++seat) {
            row.players[seat] = turned.players[seat];
            row.missing[seat] = (turned.flags >> (kMissingShift + seat)) & 1;
            if (freePlayers && row.players[seat] >= 0 &&
                row.players[seat] < NamedParticipantCount(*this))
                freePlayers[row.players[seat]] = 0;
        }
        SeatAtPane(*this, *pane, row, StoredGameList(lists, pairing));
        tables.push_back(row);
        return true;
    }
    DoppelkopfController* table = MakeFourSeatController(
        series.gameKind, rules ? &rules->body : nullptr, optionsA, optionsB);
    if (!table)
        return false; // no memory: the pairing waits for a later day
    const int players[kFourSeats] = {p0, p1, p2, p3};
    const int named = NamedParticipantCount(*this);
    Handle participants = lists.List(kParticipantList);
    TableRow row;
    row.controller = table;
    row.pairing = static_cast<std::int16_t>(pairing);
    const PairingRow pairingRow = GetPairing(pairings, pairing);
    for (int seat = 0; seat < kFourSeats; ++seat) {
        const int player = players[seat];
        if (freePlayers && player >= 0 && player < named)
            freePlayers[player] = 0;
        row.players[seat] = static_cast<std::int16_t>(player);
        row.missing[seat] = (pairingRow.flags >> (kMissingShift + seat)) & 1;
        const int participant = FindParticipant(*this, player);
        if (participant >= 0)
            table->SetSeatProfile(GetParticipant(participants, participant).style, seat);
    }
    FlowOf(row).Deal(false);
    if (Handle stored = StoredGameList(lists, pairing)) {
        Handle copy = stored;
        if (HandToHand(&copy) == 0 && !table->ReplaceGameList(copy))
            DisposeHandle(copy);
    }
    table->SetSeatKinds(row.missing);
    tables.push_back(row);
    TellPersonsDeal(row, 1);
    return true;
}

bool BookTalliedPairing(TournamentDirector& director, int pairing, const PairingRow& row,
                        const std::int32_t* totals) {
    DoppelkopfController* table = gAutoPlayController;
    Handle list = table ? ResetGameList(nullptr) : nullptr;
    if (!list)
        return false;
    std::memcpy(GameListHead(list)->totals, totals, sizeof GameListHead(list)->totals);
    TableRow booked;
    booked.controller = table;
    booked.pairing = static_cast<std::int16_t>(pairing);
    for (int seat = 0; seat < kFourSeats; ++seat)
        booked.players[seat] = row.players[seat];
    std::swap(table->gameListHandle, list);
    director.StoreTableResult(booked);
    const bool taken = table->gameListHandle == nullptr;
    DisposeHandle(table->gameListHandle); // left when the booking refused it
    table->gameListHandle = list;
    return taken;
}

void FourPlayerDirector::StoreTableResult(TableRow& row) {
    if (!IsFourSeatKind()) {
        if (dynamic_cast<FourSeatController*>(row.controller)) {
            DebugBox("Skat result of a four-seat table", row.pairing);
            return;
        }
        WindowedDirector::StoreTableResult(row);
        return;
    }
    auto* table = dynamic_cast<FourSeatController*>(row.controller);
    Handle pairings = lists.List(kPairingList);
    if (!table || !IsGameListSound(table->gameListHandle) || row.pairing < 0 ||
        row.pairing >= ListCount(pairings)) {
        DebugBox("Four-seat result without a four-seat table", row.pairing);
        return;
    }
    // The pane's table keeps playing on its list: the pairing books a copy.
    Handle copy = table->gameListHandle;
    if (row.atLocalPane && (HandToHand(&copy) != 0 || !copy)) {
        DebugBox("No memory for the result of the player's table", row.pairing);
        return;
    }
    Handle& booked = row.atLocalPane ? copy : table->gameListHandle;
    const GameListHeader& head = *GameListHead(booked);
    std::int16_t ranks[kFourSeats] = {};
    if (series.seriesMode == kLeagueMode || series.seriesMode == kTournamentMode)
        RankFourScores(head.totals, ranks);
    if (series.seriesMode == kLeagueMode) {
        Handle standings = lists.List(kStandingsList);
        for (int seat = 0; seat < kFourSeats; ++seat)
            AddToStandings(standings, row.players[seat], ranks[seat], ranks[seat],
                           head.totals[seat], head.totals[seat]);
        SortStandings(standings, false);
    }
    BookPairing(*this, row.pairing, booked, kFourSeats, ranks, ranks);
}

bool FourPlayerDirector::TableStep(TableRow& row) {
    auto* table = dynamic_cast<DoppelkopfController*>(row.controller);
    if (!IsFourSeatKind()) {
        // The Skat steps would treat the four-seat controller as a Skat controller.
        if (dynamic_cast<FourSeatController*>(row.controller)) {
            DebugBox("Skat step at a four-seat table", row.pairing);
            return false;
        }
        return WindowedDirector::TableStep(row);
    }
    if (!table) {
        DebugBox("Four-seat step at a Skat table", row.pairing);
        return false;
    }
    if (row.atLocalPane)
        return StepPaneTable(row);
    if (!AllSeatsMissing(row))
        return StepPersonsTable(row);
    if (GameKindOf(series.gameKind) == GameKind::kDoppelkopf && row.state == kFourSeatReservations) {
        // Starting the bidding after the signals does nothing at four seats.
        if (AnnounceReservations(row) >= -1)
            row.state = kFourSeatAfterReservations;
        return false;
    }
    return AllSeatsMissing(row) && StepComputerSeats(row);
}

bool FourPlayerDirector::GoesOn(const TableRow& row) {
    const auto* table = static_cast<const FourSeatController*>(row.controller);
    const int games = GameListHead(table->gameListHandle)->count;
    switch (series.seriesMode) {
    case kSingleTableMode:
        return !IsSeriesOverByOptions(table->gameListHandle,
                                      static_cast<std::int8_t>(series.gameKind));
    case kLeagueMode:
    case kTournamentMode:
        return games < series.gamesPerPairing;
    default:
        return true;
    }
}

// The player's table plays at the pane, which deals, bids and plays every seat through the
// controller's own operations. Once the pairing's last game is in the list the pairing is
// booked and the player told; the table goes when the player has left it.
bool FourPlayerDirector::StepPaneTable(TableRow& row) {
    if (row.state == kTablePairingDone) {
        for (int seat = 0; seat < kFourSeats; ++seat)
            if (!row.gone[seat] && !row.missing[seat])
                return false;
        return true;
    }
    const auto* table = static_cast<const FourSeatController*>(row.controller);
    if (!IsGameListSound(table->gameListHandle) || GoesOn(row))
        return false;
    // The pane's flow booked the last game with its last trick: the player hears of the
    // pairing's end once that trick is put away.
    if (row.flow && row.flow->IsBooked() && row.flow->TrickWinner() >= 0)
        return false;
    row.state = kTablePairingDone;
    StoreTableResult(row);
    services.ScoresChanged();
    if (localSeat >= 0)
        TellPairingEnded(localSeat);
    return false;
}

bool FourPlayerDirector::StepPersonsTable(TableRow& row) {
    auto& table = *static_cast<DoppelkopfController*>(row.controller);
    switch (row.state) {
    case kFourSeatReservations:
        // Doppelkopf tells every person the computer seats' reservations; at both games the
        // persons answer first and then continue.
        if (GameKindOf(series.gameKind) == GameKind::kDoppelkopf) {
            if (AnnounceReservations(row) >= -1)
                row.state = kFourSeatAfterReservations;
        } else if (EverySeatHas(row, row.reported)) {
            for (int seat = 0; seat < kFourSeats; ++seat)
                row.ready[seat] = row.missing[seat];
            row.state = kFourSeatAfterReservations;
        }
        return false;
    case kTableTrickPlay:
        if (!row.waiting)
            PlayToPersonsTurn(row);
        return false;
    case kTableGameEnd:
        if (!EverySeatHas(row, row.acknowledged))
            return false;
        if (!IsGameListSound(table.gameListHandle))
            return false;
        if (GoesOn(row)) {
            DealAgain(row);
            TellPersonsDeal(row, 0);
            return false;
        }
        row.state = kTablePairingDone;
        StoreTableResult(row);
        services.ScoresChanged();
        for (int seat = 0; seat < kFourSeats; ++seat)
            if (!row.missing[seat])
                TellPairingEnded(row.players[seat]);
        return false;
    case kTablePairingDone:
        return EverySeatHas(row, row.gone);
    default:
        if (row.state < kFourSeatReservations)
            BeginBidding(row); // dealt when it was opened
        return false;
    }
}

TableRow* FourPlayerDirector::PersonsTable(int player, int* seat) {
    const int index = player >= 0 ? FindTableOfPlayer(*this, player) : -1;
    *seat = SeatOfPlayer(*this, index, player);
    if (*seat < 0)
        return nullptr;
    TableRow& row = tables[static_cast<std::size_t>(index)];
    if (row.atLocalPane || row.missing[*seat] || !dynamic_cast<DoppelkopfController*>(row.controller))
        return nullptr;
    return &row;
}

void FourPlayerDirector::StartPersonsGame(TableRow& row) {
    FourSeatTableFlow& flow = FlowOf(row);
    flow.BeginDeal();
    // Every person passed before the director asks the computer seats.
    switch (BidDirectorTable(flow, series.gameKind, true)) {
    case DealStart::kSkip:
        DealAgain(row);
        TellPersonsDeal(row, 0);
        return;
    case DealStart::kEndNow:
        // The bidding's step that ended the deal without play booked it.
        EndPersonsGame(row);
        break;
    case DealStart::kPlay:
        row.state = kTableTrickPlay;
        row.waiting = 0;
        // Cards that the computer seats exchanged in the bidding (one asked, another picked
        // up) lie in other hands now: the persons' tables get the deal as it lies before the
        // game that is played with it.
        if (const auto* table = flow.Controller(); table && table->player &&
                                                   table->player->cardExchanged)
            TellPersonsDeal(row, 0);
        TellPersonsGame(row);
        break;
    }
    for (int seat = 0; seat < kFourSeats; ++seat)
        if (!row.missing[seat])
            TellStartNextGame(row.players[seat]);
    PlayToPersonsTurn(row);
}

void FourPlayerDirector::EndPersonsGame(TableRow& row) {
    row.state = kTableGameEnd;
    row.waiting = 0;
    for (int seat = 0; seat < kFourSeats; ++seat)
        row.acknowledged[seat] = row.missing[seat];
}

void FourPlayerDirector::EndPersonsGameEarly(TableRow& row, int seat, bool claimed, int flag) {
    // A claim travels as one word: the flag in the low three bits, the seat's view from bit 8.
    constexpr int kClaimHeard = 1, kClaimSeatShift = 8;
    // The flow booked the game the claim or the give-up decided.
    EndPersonsGame(row);
    for (int other = 0; other < kFourSeats; ++other) {
        if (other == seat || row.missing[other])
            continue;
        const int view = FourSeatView(other, seat);
        if (claimed) {
            const std::int32_t word = kClaimHeard | (view << kClaimSeatShift);
            TellInfo(row.players[other], kInfoClaim, &word);
        } else {
            TellGameEnded(row.players[other], view, -1, flag);
        }
    }
}

void FourPlayerDirector::SeatClaim(int player, int table, int flag) {
    if (!IsFourSeatKind()) {
        WindowedDirector::SeatClaim(player, table, flag);
        return;
    }
    int seat = -1;
    TableRow* row = PersonsTable(player, &seat);
    const bool atTable = row && (table < 0 || (static_cast<std::size_t>(table) < tables.size() &&
                                               &tables[static_cast<std::size_t>(table)] == row));
    // The four-seat table sends only the claim its own cards made good: here it is made, and
    // holds only when the director's cards take every trick left as well.
    if (!atTable || row->state != kTableTrickPlay ||
        !FlowOf(*row).Apply(FourSeatMove::Claim(seat, FourSeatMove::kClaimMade))) {
        ReportTableFault("claim refused", player);
        return;
    }
    EndPersonsGameEarly(*row, seat, true, 1);
}

void FourPlayerDirector::SeatGameEnded(int player, int flag) {
    if (!IsFourSeatKind()) {
        WindowedDirector::SeatGameEnded(player, flag);
        return;
    }
    int seat = -1;
    TableRow* row = PersonsTable(player, &seat);
    // A game the person's claim has ended here already is not ended twice.
    if (row && row->state == kTableGameEnd && FlowOf(*row).IsBooked())
        return;
    if (!row || row->state != kTableTrickPlay || (flag != 0 && flag != 1)) {
        ReportTableFault("game end refused", flag);
        return;
    }
    // The computer seats' claims here are not put to the person (its table only hears of
    // them): a game its table ends with flag 1 ends by a card against the rules.
    const FourSeatMove move = FourSeatMove::GiveUp(
        seat, flag == 0 ? FourSeatMove::kGiveUpPlain : FourSeatMove::kGiveUpMisplay);
    if (!FlowOf(*row).Apply(move)) {
        ReportTableFault("game end refused", flag);
        return;
    }
    EndPersonsGameEarly(*row, seat, false, flag);
}

void FourPlayerDirector::SeatAcknowledged(int player) {
    if (!IsFourSeatKind()) {
        WindowedDirector::SeatAcknowledged(player);
        return;
    }
    int seat = -1;
    TableRow* row = PersonsTable(player, &seat);
    if (!row || row->state != kTableGameEnd) {
        ReportTableFault("acknowledgement without a four-seat game at its end", player);
        return;
    }
    row->acknowledged[seat] = 1;
}

void FourPlayerDirector::SeatReady(int player) {
    if (!IsFourSeatKind()) {
        WindowedDirector::SeatReady(player);
        return;
    }
    ReceiveSeatSignal(player, kSeatSignalReady);
}

const TableRow* FourPlayerDirector::PaneTable(const GameController* controller) const {
    for (auto row = tables.rbegin(); row != tables.rend(); ++row)
        if (row->atLocalPane && row->controller == controller)
            return &*row;
    return nullptr;
}

bool FourPlayerDirector::DealsAgainAtPane(const GameController* controller) {
    const TableRow* row = PaneTable(controller);
    return row && row->state != kTablePairingDone && GoesOn(*row);
}

bool PlaysDirectedTable(TournamentDirector* director, const GameController* controller) {
    FourPlayerDirector* four = AsFourPlayerDirector(director);
    return gDirectorRunsTables && four && controller && four->PaneTable(controller);
}

FourSeatTableFlow* DirectedTableFlow(TournamentDirector* director,
                                     const GameController* controller) {
    FourPlayerDirector* four = AsFourPlayerDirector(director);
    if (!PlaysDirectedTable(director, controller))
        return nullptr;
    for (auto row = four->tables.rbegin(); row != four->tables.rend(); ++row)
        if (row->atLocalPane && row->controller == controller)
            return &FourPlayerDirector::FlowOf(*row);
    return nullptr;
}

bool DealsDirectedGame(TournamentDirector* director, const GameController* controller) {
    FourPlayerDirector* four = AsFourPlayerDirector(director);
    return PlaysDirectedTable(director, controller) && four->DealsAgainAtPane(controller);
}

// A table nobody sits at plays its games on the tick, one step a game: nothing waits for an
// answer. The step of a table with a person's seat would leave it in its reservations for ever.
bool FourPlayerDirector::StepComputerSeats(TableRow& row) {
    auto& table = *static_cast<DoppelkopfController*>(row.controller);
    if (row.state == kTablePairingDone)
        return true;
    if (row.state < kFourSeatReservations) {
        row.state = kFourSeatReservations;
        return false;
    }
    if (!table.gameListHandle)
        return false;
    PlayAutomaticGame(FlowOf(row), series.gameKind, false);
    if (GoesOn(row)) {
        DealAgain(row);
        return false;
    }
    row.state = kTablePairingDone;
    StoreTableResult(row);
    services.ScoresChanged(); // nobody sits at this table, the local player neither
    return true;
}

bool FourPlayerDirector::PlayComputerGame(const std::uint8_t* styles, int games,
                                          std::int32_t* totals, std::int32_t* totalsOut,
                                          bool cancellable) {
    if (!IsFourSeatKind())
        return WindowedDirector::PlayComputerGame(styles, games, totals, totalsOut, cancellable);
    const bool played = PlayComputerTable(*this, styles, games, totals, cancellable);
    for (int seat = 0; seat < seatsPerTable; ++seat)
        totalsOut[seat] = totals[seat];
    return played;
}

void FourPlayerDirector::TellPersonsCard(const TableRow& row, int seat, int card) {
    for (int other = 0; other < kFourSeats; ++other)
        if (other != seat && !row.missing[other])
            TellCardPlayed(row.players[other], FourSeatView(other, seat), card, -1);
}

void FourPlayerDirector::TellPersonsTrickWinner(const TableRow& row, int seat) {
    for (int other = 0; other < kFourSeats; ++other)
        if (!row.missing[other])
            TellTrickWinner(row.players[other], FourSeatView(other, seat), -1);
}

void FourPlayerDirector::TellPersonsDeal(const TableRow& row, int newList) {
    auto* table = dynamic_cast<FourSeatController*>(row.controller);
    if (!table || row.atLocalPane)
        return;
    std::uint8_t hands[kFourSeats][kRowPlaces] = {};
    char names[kFourSeats][sizeof(ParticipantRow::name)] = {};
    int persons = 0;
    for (int seat = 0; seat < kFourSeats; ++seat) {
        table->CopyHand(hands[seat], seat);
        const int player = row.players[seat];
        if (FindParticipant(*this, player) >= 0)
            GetParticipantName(*this, player, names[seat]);
        if (!names[seat][0])
            GetSeatName(names[seat], player);
        persons += !row.missing[seat];
    }
    Handle pairings = lists.List(kPairingList);
    const int day = row.pairing >= 0 && row.pairing < ListCount(pairings)
                        ? GetPairing(pairings, row.pairing).day
                        : 0;
    const int games =
        IsGameListSound(table->gameListHandle) ? GameListHead(table->gameListHandle)->count : 0;
    for (int seat = 0; seat < kFourSeats; ++seat) {
        if (row.missing[seat])
            continue;
        // Everything in the person's own order: itself, then the seats after it; the seat
        // before it is the fourth hand.
        const std::uint8_t* own[3];
        const char* others[3];
        for (int view = 0; view < 3; ++view) {
            own[view] = hands[(seat + view) % kFourSeats];
            others[view] = names[(seat + view + 1) % kFourSeats];
        }
        TellTableState(row.players[seat], own, hands[(seat + 3) % kFourSeats],
                       FourSeatView(seat, table->dealer), others, persons == 1,
                       newList && games == 0, day, games);
    }
}

void FourPlayerDirector::TellPersonsGame(const TableRow& row) {
    auto* table = dynamic_cast<DoppelkopfController*>(row.controller);
    if (!table || !table->player)
        return;
    // The declarer's own game, as its seat declared it: a table that takes the same game for
    // the same seat starts the same play. A card exchange is told by its two seats, the one that
    // asked and the one that picked up: they play together.
    const GameType& game = table->player->gameType;
    if (game.word & kModExchange) {
        for (int seat = 0; seat < kFourSeats; ++seat)
            if (!row.missing[seat])
                TellGameStarted(row.players[seat], table->exchangeSeat, seat,
                                static_cast<int>(game.word), game.trumpSuit, table->partnerSeat);
        return;
    }
    const int declarer = table->player->declarer;
    const bool declared = declarer >= 0 && declarer < kFourSeats;
    const GameType type = declared ? table->player->seats[declarer].bid : GameType{};
    for (int seat = 0; seat < kFourSeats; ++seat)
        if (!row.missing[seat])
            TellGameStarted(row.players[seat], declared ? declarer : -1, seat,
                            static_cast<int>(type.word), type.trumpSuit);
}

// Only the local player's table hears it: a remote table learns its turn from the cards and
// tricks it is told.
void FourPlayerDirector::TellPersonsTurn(const TableRow& row, int seat) {
    if (row.players[seat] != localSeat || !localTable)
        return;
    DirectedTable* table = localTable;
    table->RunInTablePort([table] { table->NoteRemoteTurn(); });
}

FourSeatTableFlow& FourPlayerDirector::FlowOf(TableRow& row) {
    if (!row.flow) {
        row.flow = std::make_shared<FourSeatTableFlow>();
        // The flow keeps each deal's rounds for every door of the table: at the player's own
        // table the pane asks every question in turn through them, at the others the director
        // asks.
        row.flow->KeepRoundsMadeBy(row.atLocalPane ? &MakeDialogueRounds : &MakeAskingRounds);
    }
    row.flow->Attach(dynamic_cast<DoppelkopfController*>(row.controller));
    return *row.flow;
}

void FourPlayerDirector::PlayToPersonsTurn(TableRow& row) {
    if (row.state != kTableTrickPlay)
        return;
    FourSeatTableFlow& flow = FlowOf(row);
    // The flow closes each full trick to its winner and books the game it decides; the persons
    // hear each card and winner, and each trick is put away for the next.
    PersonsTableSeats seats([&](int seat, int card) { TellPersonsCard(row, seat, card); },
                            [&](int winner) { TellPersonsTrickWinner(row, winner); });
    const FourSeatPlayEnd end = flow.PlayUntil(seats);
    const int due = flow.SeatToMove();
    if (end == FourSeatPlayEnd::kGameEnd && flow.IsGameOver()) {
        EndPersonsGame(row);
        return;
    }
    row.waiting = 1;
    if (end == FourSeatPlayEnd::kStopped && due >= 0)
        TellPersonsTurn(row, due);
    else if (end == FourSeatPlayEnd::kNoMove)
        ReportTableFault("a computer seat played no card", due);
    else
        ReportTableFault("no seat to move in a trick under way", due);
}

void FourPlayerDirector::SeatPlayedCard(int player, int card) {
    if (!IsFourSeatKind()) {
        WindowedDirector::SeatPlayedCard(player, card);
        return;
    }
    int seat = -1;
    // The player's own table at the pane plays the card there: nothing comes here from it.
    TableRow* row = PersonsTable(player, &seat);
    if (!row || row->state != kTableTrickPlay) {
        ReportTableFault("card without a four-seat table in play", player);
        return;
    }
    if (!FlowOf(*row).Apply(FourSeatMove::Card(seat, card))) {
        ReportTableFault("card refused", card);
        return;
    }
    row->waiting = 0;
    TellPersonsCard(*row, seat, card);
    PlayToPersonsTurn(*row);
}
