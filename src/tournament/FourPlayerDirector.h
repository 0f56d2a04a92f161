// The director the program creates: series, leagues and tournaments also at four-seat tables
// (Doppelkopf and Schafkopf); for Skat every operation is the three-seat director's.
#pragma once

#include <cstdint>
#include <functional>

#include "tournament/WindowedDirector.h"

struct DoppelkopfOptions;
struct PairingRow;
struct SchafkopfOptions;
class SkatController;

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
    int CountPairings(int players, std::int16_t* pairings) override;
    virtual void InstallOptionRecords(GameController* skat, Settings* rules,
                                      DoppelkopfOptions* a, SchafkopfOptions* b,
                                      DirectedTable* table);
    // Game kind 0 Skat at three seats, 1 Doppelkopf and 2 Schafkopf at four.
    virtual void SetGameKind(std::int8_t kind);
    // Whether a plain series is over by the end rule of the kind's option record (Skat: the
    // settings' rule over its score list).
    virtual bool IsSeriesOverByOptions(Handle statistics, std::int8_t kind);
    virtual FourPlayerDirector* Reserved79(int, int, int, int) { return this; }

    // The Doppelkopf reservation signals of a table to its present seats: -2 when they were
    // sent already or a present seat has still to report; -1 when every seat has reported.
    int AnnounceReservations(TableRow& row);
    // A seat signal of a player at a four-seat table: 0 to 3 its seat reported, 64 ready.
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

  private:
    bool IsFourSeatKind() const;
    // A four-seat table of computer seats only plays its game alone, step by step.
    bool StepComputerSeats(TableRow& row);
    bool StepPaneTable(TableRow& row);
    // Whether the pairing plays another game after the one just booked.
    bool GoesOn(const TableRow& row);
    // A four-seat table in play with a person's seat: its computer seats play and its tricks
    // end until a person is to play (told so) or the game is over (booked).
    void PlayToPersonsTurn(TableRow& row);
    // The card and the trick's winner to every person at the table, by seat as each sees it.
    void TellPersonsCard(const TableRow& row, int seat, int card);
    void TellPersonsTrickWinner(const TableRow& row, int seat);
    // The person at the seat is to play: the local player's table lets the player play again.
    void TellPersonsTurn(const TableRow& row, int seat);
};

// Makes the program's director (gDirector) with its option records and initialises it. A
// director that exists already keeps its object and takes the records and settings again.
FourPlayerDirector* CreateDirector(GameController* skat, Settings* rules,
                                   DoppelkopfOptions* optionsA, SchafkopfOptions* optionsB);
// The director as the four-seat director it is; null for another.
FourPlayerDirector* AsFourPlayerDirector(TournamentDirector* director);

// Ranks four totals: 3 the highest, 0 the lowest; of equal totals the lower seat ranks higher.
void RankFourScores(const std::int32_t* totals, std::int16_t* ranks);
// A seat action of the local player at a four-seat table (0 or 1 a reservation answer, 64
// Continue): to the director when it runs the tables, else only a beep.
void SendFourPlayerSeatAction(int signal);
void CopyTableRow(TableRow& to, const TableRow& from);
// Books a four-seat pairing that automatic play played alone from the four seats' totals, as
// a table's booking would: its result is a game list of those totals without games. False
// when nothing was booked.
bool BookTalliedPairing(TournamentDirector& director, int pairing, const PairingRow& row,
                        const std::int32_t* totals);
// Test seam: the seat signals delivered to the local table (position, code, phase).
using SeatSignalObserver = std::function<void(int position, int code, int phase)>;
void SetSeatSignalObserver(SeatSignalObserver observer); // empty to stop
