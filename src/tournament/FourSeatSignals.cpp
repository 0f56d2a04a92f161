// The seat signals of a four-seat table's Doppelkopf reservations: what each seat reserved, as
// the present players' tables show it, and the players' answers back to the director.
#include "games/doppelkopf/DoppelkopfController.h"
#include "games/doppelkopf/DoppelkopfRounds.h"
#include "games/doppelkopf/FourSeatTableFlow.h"
#include "platform/Alerts.h"
#include "platform/GameKind.h"
#include "records/OptionRecordLayouts.h"
#include "records/ProgramFlags.h"
#include "tournament/AutoPlay.h"
#include "tournament/DirectedTable.h"
#include "tournament/FourPlayerDirector.h"
#include "tournament/GameChannel.h"
#include "tournament/PlayerAdmission.h"
#include "tournament/SeatActions.h"
#include "tournament/Tables.h"
#include "tournament/ThreeSeatTables.h"

namespace {

constexpr int kAlreadySent = -2;
constexpr int kAllReported = -1;
constexpr int kBeepLength = 1;
// Signal codes.
constexpr int kSignalYes = 2;
constexpr int kSignalNo = 3;
constexpr int kSignalMarriage = 66;
constexpr int kSignalExchangeAsker = 67;
constexpr int kSignalNoAnswer = 68;
constexpr int kSignalNothing = 69;
constexpr int kSignalAllReported = 65;
constexpr int kLastPositionSignal = 3;
// Reservation word bits.
constexpr std::uint32_t kRequiredSoloBit = 0x4000;
constexpr std::uint32_t kSoloBits = 0x1ffe;
constexpr std::uint32_t kMarriageBit = 0x2000;

SeatSignalObserver& Observer() {
    static SeatSignalObserver observer;
    return observer;
}

// The signal that tells the other seats what the seat at position answered in the current
// question of the reservations, as the table's flow reports it.
int SignalCode(DoppelkopfController& table, FourSeatTableFlow& flow, int position) {
    const int phase = table.biddingPhase;
    if (phase == kDkPhaseExchange) {
        if (position == table.exchangeSeat)
            return kSignalExchangeAsker;
        const int answer = table.GetAnswer(position);
        return answer == kDkAnswerYes ? kSignalYes
               : answer == kDkAnswerNo ? kSignalNo
                                       : kSignalNoAnswer;
    }
    if (phase != kDkPhaseReservations && phase != kDkPhaseRequiredSolo &&
        phase != kDkPhaseSolo && phase != kDkPhaseMarriage)
        return kSignalNothing;
    flow.Apply(FourSeatMove::StandingAnswer(position));
    const int reservation = table.SeatReservationWord(position);
    if (phase == kDkPhaseReservations)
        return reservation;
    const auto word = static_cast<std::uint32_t>(reservation);
    switch (phase) {
    case kDkPhaseRequiredSolo:
        return word > 1 ? ((word & kRequiredSoloBit) ? kSignalYes : kSignalNo) : kSignalNothing;
    case kDkPhaseSolo:
        return word > 1 ? ((word & kSoloBits) ? kSignalYes : kSignalNo) : kSignalNothing;
    default: // the marriage
        return (word & kMarriageBit) && position != 0 ? kSignalMarriage : kSignalNothing;
    }
}

} // namespace

void SetSeatSignalObserver(SeatSignalObserver observer) {
    Observer() = std::move(observer);
}

int FourPlayerDirector::AnnounceReservations(TableRow& row) {
    if (row.announced)
        return kAlreadySent;
    row.announced = 1;
    auto* table = dynamic_cast<DoppelkopfController*>(row.controller);
    FourSeatTableFlow& flow = FlowOf(row);
    if (!table || !dynamic_cast<DoppelkopfRounds*>(flow.Rounds())) {
        DebugBox("Reservations without a four-seat table", row.pairing);
        return kAlreadySent;
    }
    for (int position = 0; position < kFourSeats; ++position) {
        if (row.reported[position])
            continue;
        if (!row.missing[position])
            return kAlreadySent; // the present seat reports itself
        const int code = SignalCode(*table, flow, position);
        row.reported[position] = 1;
        // Each present player hears the position as it sees the table: its own seat is 0.
        for (int seat = 0; seat < kFourSeats; ++seat)
            if (!row.missing[seat])
                SendSeatSignal(row.players[seat], (position - seat + kFourSeats) % kFourSeats, code,
                               table->biddingPhase);
    }
    for (int seat = 0; seat < kFourSeats; ++seat) {
        row.ready[seat] = row.missing[seat];
        if (!row.missing[seat])
            SendSeatSignal(row.players[seat], -1, kSignalAllReported, table->biddingPhase);
    }
    return kAllReported;
}

void FourPlayerDirector::SendSeatSignal(int player, int position, int code, int phase) {
    if (player == localSeat) {
        DeliverSeatSignal(position, code, phase);
        return;
    }
    // A remote player's table hears it over the network; a player without a connection (or a
    // program without a network) only beeps at the host.
    const int row = FindPlayerByParticipant(*this, player);
    if (row < 0 || !channel) {
        SysBeep(kBeepLength);
        return;
    }
    PeerEndpoint endpoint = connectedPlayers[static_cast<std::size_t>(row)].endpoint;
    if (channel->DeliverSeatSignal(&endpoint, position, code, phase) < 0)
        SysBeep(kBeepLength);
}

void FourPlayerDirector::DeliverSeatSignal(int position, int code, int phase) {
    if (GameKindOf(series.gameKind) != GameKind::kDoppelkopf)
        return;
    if (Observer())
        Observer()(position, code, phase);
    // The local table shows the seat's answer, and Continue once every seat has answered.
    if (DirectedTable* table = localTable)
        table->RunInTablePort([&] { table->ApplySeatSignal(position, code, phase); });
}

void FourPlayerDirector::ReceiveSeatSignal(int player, int signal) {
    const int index = player >= 0 ? FindTableOfPlayer(*this, player) : -1;
    if (index < 0 || !dynamic_cast<DoppelkopfController*>(tables[index].controller)) {
        DebugBox("Seat signal without a four-seat table", player);
        return;
    }
    int seat = -1;
    TableRow* row = PersonsTable(player, &seat);
    if (!row) {
        ReportTableFault("seat signal of a seat the director does not ask", player);
        return;
    }
    if (signal >= 0 && signal <= kLastPositionSignal) {
        if (row->state != kFourSeatReservations || row->reported[seat]) {
            ReportTableFault("reservation answer out of turn", signal);
            return;
        }
        // Every answer to the deal's first question marks the seat reported. A Doppelkopf
        // "Reservation" (1) is the person's: the seat reserves the game the line judges its
        // hand for, and the host's bidding finds the game from it as from every seat's
        // reservation. "Pass" (0), the yes and no words (2, 3), which answer no question asked
        // here, and every answer at a Schafkopf table (whose persons bid as they play) pass.
        FourSeatTableFlow& flow = FlowOf(*row);
        if (signal == kSeatSignalReservation &&
            GameKindOf(series.gameKind) == GameKind::kDoppelkopf) {
            if (!flow.Apply(FourSeatMove::ReportedReservation(seat))) {
                ReportTableFault("reservation refused", player);
                return;
            }
        } else {
            flow.Apply(FourSeatMove::ReportedPass(seat));
        }
        row->reported[seat] = 1;
        row->announced = 0; // the next step tells the other seats' answers
        return;
    }
    if (signal != kSeatSignalReady)
        return;
    if (row->state != kFourSeatAfterReservations || row->ready[seat]) {
        ReportTableFault("Continue outside the reservations", player);
        return;
    }
    row->ready[seat] = 1;
    for (int s = 0; s < kFourSeats; ++s)
        if (!row->missing[s] && !row->ready[s])
            return;
    StartPersonsGame(*row);
}

void ReceiveNetworkSeatSignal(TournamentDirector& director, int player, int signal) {
    FourPlayerDirector* four = AsFourPlayerDirector(&director);
    const int index = four && player >= 0 ? FindTableOfPlayer(*four, player) : -1;
    if (index < 0 || !dynamic_cast<DoppelkopfController*>(four->tables[index].controller)) {
        ReportTableFault("seat signal from the network without a four-seat table", player);
        return;
    }
    four->ReceiveSeatSignal(player, signal);
}

void SendFourPlayerSeatAction(int signal) {
    constexpr int kTaken = 0;
    if (SendSeatSignal(signal) != kTaken)
        SysBeep(kBeepLength);
}
