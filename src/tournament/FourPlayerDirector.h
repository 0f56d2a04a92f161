// The director the program creates: series, leagues and tournaments also at four-seat tables
// (Doppelkopf and Schafkopf); for Skat every operation is the three-seat director's.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "tournament/WindowedDirector.h"

struct DoppelkopfOptions;
struct PairingRow;
struct SchafkopfOptions;
class SkatController;

// The seat signal of a person's Continue at a four-seat table.
inline constexpr int kSeatSignalReady = 64;
// The seat signals of a person's answer to the reservations: "Pass" and "Reservation".
inline constexpr int kSeatSignalPass = 0;
inline constexpr int kSeatSignalReservation = 1;
// A seat signal of a player at a host's four-seat table travels as the player's bid move with
// this code and the signal as its value; no Skat bid move has this code.
inline constexpr int kSeatSignalBidCode = 1;
// A four-seat table's states before play: the first question of the deal (the persons answer,
// Doppelkopf tells the reservations), then every person's Continue.
inline constexpr std::uint8_t kFourSeatReservations = 1;
inline constexpr std::uint8_t kFourSeatAfterReservations = 2;

class FourPlayerDirector : public WindowedDirector {
  public:
    void StartSeries() override;
    bool OpenFourSeatTable(int p0, int p1, int p2, int p3, std::uint8_t* freePlayers,
                           int pairing, Handle pairings) override;
    void ChooseComputerStyle(bool fixed, int player, std::int32_t mask,
                             ParticipantRow* row) override;
    // Four-seat kinds rank by RankFourScores.
    void RankScores(const std::int32_t* scores, std::int16_t* places) override;
    void StoreTableResult(TableRow& row) override;
    bool TableStep(TableRow& row) override;
    bool PlayComputerGame(const std::uint8_t* styles, int games, std::int32_t* totals,
                          std::int32_t* totalsOut, bool cancellable) override;
    // A person's card at a four-seat table the director plays: the computer seats play on to
    // the next person's turn, and each person hears the cards and tricks of the table.
    void SeatPlayedCard(int player, int card) override;
    // A person's early end of the game at a four-seat table the director plays, as at every
    // table through the table's flow, which decides and books the game: its claim of the rest
    // (the table sends it once its own cards took the rest; the director's cards must take it
    // too, else it is refused), giving up (flag 0), and a card against the rules that ends
    // the game (flag 1).
    void SeatClaim(int player, int table, int flag) override;
    void SeatGameEnded(int player, int flag) override;
    // A person at a four-seat table the director plays: Continue after the reservations or the
    // bidding (as the seat signal 64), and the end of the game seen (the next deal follows
    // once every person has seen it).
    void SeatReady(int player) override;
    void SeatAcknowledged(int player) override;
    int CountPairings(int players, std::int16_t* pairings) override;
    // A tournament at tables of four goes from one open round to the next: its table winners
    // and best second places draw the next round (FourSeatQualifiers).
    void MakePlayoffRound() override;
    virtual void InstallOptionRecords(GameController* skat, Settings* rules,
                                      DoppelkopfOptions* a, SchafkopfOptions* b,
                                      DirectedTable* table);
    // Game kind 0 Skat at three seats, 1 Doppelkopf and 2 Schafkopf at four.
    virtual void SetGameKind(std::int8_t kind);
    // Whether a plain series is over by the end rule of the kind's option record (Skat: the
    // settings' rule over its score list).
    virtual bool IsSeriesOverByOptions(Handle statistics, std::int8_t kind);
    virtual FourPlayerDirector* Reserved79(int, int, int, int) { return this; }

    // The host's rules of the player's four-seat table go into the option record of its game;
    // the player's own rules of that record are kept the first time and put back on leaving.
    bool ReceiveTableRules(GameKind kind, std::span<const std::int32_t> values) override;
    void RestoreOwnRules() override;

    // The Doppelkopf reservation signals of a table to its present seats: -2 when they were
    // sent already or a present seat has still to report; -1 when every seat has reported.
    int AnnounceReservations(TableRow& row);
    // A seat signal of a person at a four-seat table the director plays: 0 to 3 the person's
    // answer to the first question of the deal ("Pass", "Reservation", yes, no), which marks
    // the seat reported; no signal names a game, so the director's bidding counts the seat as
    // passing whatever it answered. 64 Continue; once every person has continued, the bidding
    // or the reservations run and the game starts. An answer twice, out of turn or for a
    // computer's seat is refused with a log line and changes nothing.
    void ReceiveSeatSignal(int player, int signal);
    void SendSeatSignal(int player, int position, int code, int phase);
    void DeliverSeatSignal(int position, int code, int phase);

    // The local player's table that the table pane plays on the controller; null when none.
    const TableRow* PaneTable(const GameController* controller) const;
    // Whether that table's pairing has a game still to deal.
    bool DealsAgainAtPane(const GameController* controller);

    // The option records whose end rules end a plain series (A Doppelkopf, B Schafkopf).
    DoppelkopfOptions* optionsA = nullptr;
    SchafkopfOptions* optionsB = nullptr;
    // The player's own rules of each record while a host's are in force.
    std::optional<std::vector<std::int32_t>> ownRulesA, ownRulesB;

    // The flow of the four-seat table's deals (made on first use, over the row's
    // controller): the director's bidding, tricks and bookings at the table go through it. It
    // keeps each deal's rounds, made as it deals: at a table the director asks its asking
    // rounds, at the player's own table (the flow the pane shows) those of a table a person
    // plays at, which the pane asks.
    static FourSeatTableFlow& FlowOf(TableRow& row);

  private:
    bool IsFourSeatKind() const;
    // A four-seat table of computer seats only plays its game alone, step by step.
    bool StepComputerSeats(TableRow& row);
    bool StepPaneTable(TableRow& row);
    // A table with a person's seat that the director plays apart from the pane: from the deal
    // through the persons' answers and Continue, the tricks, everyone's acknowledgement of the
    // game's end to the next deal, and the booking of the pairing.
    bool StepPersonsTable(TableRow& row);
    // The person's row and seat at a four-seat table the director plays (not the pane's);
    // null when the player has none.
    TableRow* PersonsTable(int player, int* seat);
    // Every person at the table has continued: the line's bidding runs and the game starts
    // (or ends at once, or the deal is dealt again when nothing is played).
    void StartPersonsGame(TableRow& row);
    // The game is over: it is booked in the table's list and the persons are to see it.
    void EndPersonsGame(TableRow& row);
    // A person's move that ended the game early went through the flow: the game is booked
    // and the other persons hear of it (a claim, or the seat's game end with its flag).
    void EndPersonsGameEarly(TableRow& row, int seat, bool claimed, int flag);
    // Whether the pairing plays another game after the one just booked.
    bool GoesOn(const TableRow& row);
    // A four-seat table in play with a person's seat: its computer seats play and its tricks
    // end until a person is to play (told so) or the game is over (booked).
    void PlayToPersonsTurn(TableRow& row);
    // The card and the trick's winner to every person at the table, by seat as each sees it.
    void TellPersonsCard(const TableRow& row, int seat, int card);
    void TellPersonsTrickWinner(const TableRow& row, int seat);
    // The game the bidding started, to every person at the table: its declarer as each sees
    // it and the declarer's game.
    void TellPersonsGame(const TableRow& row);
    // The person at the seat is to play: the local player's table lets the player play again.
    void TellPersonsTurn(const TableRow& row, int seat);
    // A new deal at a table with a person's seat: every person gets the four hands, the
    // dealer and the other seats' names as the person sees them (its own seat first), whether
    // it is the only person there, whether its list starts anew (newList with no game
    // played), the pairing's game day and the games played.
    void TellPersonsDeal(const TableRow& row, int newList);
};

// Makes the program's director (gDirector) with its option records and initialises it. A
// director that exists already keeps its object and takes the records and settings again.
FourPlayerDirector* CreateDirector(GameController* skat, Settings* rules,
                                   DoppelkopfOptions* optionsA, SchafkopfOptions* optionsB);
// The director as the four-seat director it is; null for another.
FourPlayerDirector* AsFourPlayerDirector(TournamentDirector* director);

// Ranks four totals: 3 the highest, 0 the lowest; of equal totals the lower seat ranks higher.
void RankFourScores(const std::int32_t* totals, std::int16_t* ranks);
// A seat action of the local player at a four-seat table (0 to 3 an answer to the reservations,
// 64 Continue), routed by SendSeatSignal: to the director when it runs the tables, else through the
// game channel to the host; a beep when neither takes it.
void SendFourPlayerSeatAction(int signal);
// A seat signal that a player at this host sent over the network: the four-seat director takes
// it as the player's own (ReceiveSeatSignal); without a four-seat table of the player the fault
// is only logged, nothing is shown.
void ReceiveNetworkSeatSignal(TournamentDirector& director, int player, int signal);
void CopyTableRow(TableRow& to, const TableRow& from);
// Books a four-seat pairing that automatic play played alone from the four seats' totals, as
// a table's booking would: its result is a game list of those totals without games. False
// when nothing was booked.
bool BookTalliedPairing(TournamentDirector& director, int pairing, const PairingRow& row,
                        const std::int32_t* totals);
// Test seam: the seat signals delivered to the local table (position, code, phase).
using SeatSignalObserver = std::function<void(int position, int code, int phase)>;
void SetSeatSignalObserver(SeatSignalObserver observer); // empty to stop
