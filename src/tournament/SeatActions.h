// The local seat's actions at a network or director-run table: each goes to the tournament
// director when it runs the tables, else through the game channel. Neither exists in this
// build yet: every action answers -1 (nothing sent) and is handed to the observer, so a table
// forced onto the network path can be watched.
#pragma once

#include <cstdint>
#include <functional>

// playedOut: 1 the game was played out, 0 it was given up.
int ReportGameEnd(int playedOut);
int SendLeaveTable();
int SendBidMove(int value, int code);
int SendBidRaise(int value); // code 14
// Only a pass is answered: code 16 when the local seat was the one answering the bid, 17 when
// it was the one bidding.
int SendBidAnswer(int value, bool answering);
int SendGameDeclaration(std::uint16_t word, int second, int third);
int SendCardPlay(int card);
int SendReadyForNextGame();
int SendSeatAcknowledge();

// What a seat action sent: its name and up to three values.
struct SeatAction {
    const char* name;
    int values[3];
};
using SeatActionObserver = std::function<void(const SeatAction& action)>;
void SetSeatActionObserver(SeatActionObserver observer); // empty to stop
