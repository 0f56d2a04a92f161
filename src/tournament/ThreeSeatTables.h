// The director's own tables of three: opening them for the pairings whose players are free,
// starting their games, stepping them from the tick, the seats' actions, and the table list.
// Each table is a Skat controller the director owns; the computer plays every seat whose
// player is not a participant, and the other seats are told what happens through the relays.
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/skat/SkatAuction.h"
#include "games/skat/SkatTableFlow.h"
#include "tournament/SeatViews.h"
#include "tournament/TableRow.h"

class SkatController;
class TournamentDirector;

// TableState.
inline constexpr std::uint8_t kTableAuction = 1;
inline constexpr std::uint8_t kTableAfterAuction = 2;
inline constexpr std::uint8_t kTableTrickPlay = 3;
inline constexpr std::uint8_t kTableGameEnd = 4;

// The end marker of a declarer who gave up: its seat plus this.
inline constexpr int kDeclarerGaveUpMark = 200;
// Bid codes of the seats: a bid value from 18, or these.
inline constexpr int kLowestBid = 18;

// What one game of a three-seat table keeps beside its row: the deal's flow (the auction and
// every move after it), how many of the auction's moves and of the flow's events the seats
// have been told, and whether they have been told its result.
struct ThreeSeatGame {
    // The game's flow over the table's controller, its auction begun: over the deal the
    // controller holds, or (deal) over the next deal, which the flow deals first.
    ThreeSeatGame(SkatController* skat, const TableRow& row, bool deal = false);
    SkatTableFlow flow;
    std::size_t toldMoves = 0;
    std::size_t toldEvents = 0;
    // The game's result has been told to the human seats.
    bool resultTold = false;
};

// The table's Skat controller; null (with a report) for a four-seat table.
SkatController* SkatOf(const TableRow& row);
// Whether a seat is played by the computer (its player is not a participant).
inline bool IsComputerSeat(const TableRow& row, int seat) {
    return row.missing[seat] != 0;
}

// Opens tables for the free players: those within the current game day first, then ahead of
// time; every connected player still free (or only the given one, player >= 0) is told there
// is no pairing for it.
void SeatWaitingPairings(TournamentDirector& d, int player);
// Starts the table's next game and tells every participant seat its view of the deal.
void RefreshTable(TournamentDirector& d, TableRow& row, int flag);
// The same over the table's next deal, which the new game's flow deals.
void DealNextTableGame(TournamentDirector& d, TableRow& row);
void RefreshAllTables(TournamentDirector& d, int first);
// The player's Skat table deals again the deal its player was shown: the 32 cards in the
// player's order (its own hand, the hand of the seat after it, of the seat before it, the
// skat) and the dealer in the player's view. A game saved between its deal and its first bid
// goes on with the same cards; the table's next refresh tells the seats. False, nothing
// changed, when the player sits at no Skat table or the cards are not one whole deck.
bool DealPlayersDealAgain(TournamentDirector& d, int player, const std::uint8_t* deal,
                          int dealerView);

// The deal's flow of the table the director runs for its local player (the player at this
// program), and that player's seat there; null while the director runs no such table (the
// player's table then runs its own deal, or another program's director runs it).
const SkatTableFlow* LocalSeatFlow(const TournamentDirector& d, int* seat);

// A bid move of a human seat: the code to the seat in the given view. False (nothing changed,
// a report) when refused.
bool SeatBidMove(TournamentDirector& d, int player, int view, int code);
// The declarer at a human seat takes up its game, with the skat or by hand, before declaring
// it (the local player's own table tells it; a remote table's game is heard with its
// declaration). False (a report) when refused.
bool SeatTakesGame(TournamentDirector& d, int player, bool hand);
// A human seat's answer to the claim the computer seats reported: it concedes (the game ends
// and is booked) or plays on (the claim is only checked, and told to the human seats). False
// (a report) when no claim waits for the seat's answer.
bool SeatAnswersClaim(TournamentDirector& d, int player, bool concede);

// --- shared by the steps and the seat handlers ---
// Whether every seat is a computer's or has the flag (ready, acknowledged, gone).
bool AllSeatsHave(const TableRow& row, const std::uint8_t (&flags)[4]);
// The table's auction: the computer seats' bids up to a human seat's move; once it is over,
// the outcome is told and closed and the table goes on to the declaration (true).
bool CloseTableAuction(TournamentDirector& d, TableRow& row);
bool HasHumanSeat(const TableRow& row);
// Tells the human seats the auction's moves they have not heard (each but its mover, by the
// mover's view).
void RelayAuctionMoves(TournamentDirector& d, TableRow& row);
// The computer seats' bids and answers up to the first move of a human seat.
void RunComputerBids(TournamentDirector& d, TableRow& row);
// The computer seats play their cards, each told to the human seats, until a human seat is to
// move or the trick is complete.
void PlayComputerCards(TournamentDirector& d, TableRow& row);
// Trick play begins: the computer seats play up to the first human seat.
void BeginTrickPlay(TournamentDirector& d, TableRow& row, SkatController& skat);
// The card a seat played, told to every other human seat.
void RelayCard(TournamentDirector& d, const TableRow& row, int seat);
// What the table's flow reports since it last told the seats: cards (to every human seat but
// the player's), trick winners (to every human seat), Contra and claims (to the others).
void RelayFlowEvents(TournamentDirector& d, TableRow& row);
// The trick's last card took it: its winner told (RelayFlowEvents), then the game's end, or the
// trick put away and the next turn begun; the table waits for the seats that have not put it
// away yet.
void EndTrick(TournamentDirector& d, TableRow& row);
// The complete trick at the table is put away and the next turn begun (the game's last trick
// stays lying, as the last trick).
void PutAwayLyingTrick(TableRow& row);
// The seat's game ends early through the flow's door, which books it: flag 1 concedes the rest
// (a misplay), flag 0 gives up the remaining tricks.
void EndSeatGame(TournamentDirector& d, TableRow& row, int seat, int flag);
// The seat's game has ended early through the flow (given up, conceded, a Contra at the wrong
// time): the other human seats hear it with the flag and the table goes on to its end.
void CloseSeatGame(TournamentDirector& d, TableRow& row, int seat, int flag);
// The declaration told to the human seats but the declarer (word 0: declarer known, game not).
void RelayDeclaration(TournamentDirector& d, const TableRow& row, int declarer, int word,
                      int cardA, int cardB, bool toDeclarer);

// Notes a refused or impossible action of a seat or table (no alert: a report only).
void ReportTableFault(const char* what, int value);
// The reports so far (a test seam).
int TableFaultCount();
