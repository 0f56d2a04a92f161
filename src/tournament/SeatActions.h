// The local player's actions at a network or director-run table, always for the director's
// local seat: while the director runs the tables each goes to the director's own seat handler,
// otherwise through the game channel to the host. Each answers what the handler or the channel
// answers: 0 done, -1 when nobody took it (no director, no channel, no local seat, a refused
// bid move), the channel's own failure code otherwise.
#pragma once

#include <cstdint>
#include <functional>

class TournamentDirector;

// playedOut: 1 the game was played out, 0 it was given up.
int ReportGameEnd(int playedOut);
// Leaving the table; a player at a host's table gets the own rules back first.
int SendLeaveTable();
// view: the seat the move addresses, as the local seat sees it.
int SendBidMove(int view, int code);
int SendBidRaise(int view); // code 14: the answering seat holds
// Only a pass is answered: code 16 when the local seat passes as the listener, 17 when it
// passes as the bidder.
int SendBidAnswer(int view, bool listenerPasses);
// cards: the two cards put away, the first in the low byte.
int SendGameDeclaration(std::uint16_t word, int hand, int cards);
// The local seat won the auction and takes up its game: with the skat, or by hand. Only the
// director that runs the tables hears it; a host hears the game with its declaration.
int SendGameTaken(bool hand);
// The local seat's answer to the claim the computer seats reported: it concedes (a host hears
// it as the game's end with the rest to the other side) or plays on.
int SendClaimAnswer(bool concede);
int SendCardPlay(int card);
int SendReadyForNextGame();
int SendSeatAcknowledge();
// A table command: data points at the 32-bit value of sub-kinds 1 (claim) and 3 (new
// pairing), at the text of the others.
int SendTableCommand(int subKind, const void* data);
// The same with a number, for the given director: 1 claim the rest (the claim's value), 3 a
// new pairing now (1) or wait (0), 4 change the game day, 5 Contra; the sub-kinds that carry
// no value send an empty text.
int SendTableCommand(TournamentDirector* director, int subKind, std::int32_t value);
inline constexpr int kClaimRestCommand = 1; // the table command "claim the rest"

// What a seat action sent: its name and up to three values.
struct SeatAction {
    const char* name;
    int values[3];
};
using SeatActionObserver = std::function<void(const SeatAction& action)>;
void SetSeatActionObserver(SeatActionObserver observer); // empty to stop
// Sees every table command: its sub-kind and its value (0 for a text).
using TableCommandObserver = std::function<void(int subKind, int value)>;
void SetTableCommandObserver(TableCommandObserver observer); // empty to stop
