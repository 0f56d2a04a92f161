// The local seat's actions at a network or director-run table: each goes to the tournament
// director when it runs the tables, else through the game channel. Neither exists in this
// build yet: every action answers -1 (nothing sent) and is handed to the observer, so a table
// forced onto the network path can be watched.
#pragma once

#include <functional>

int ReportGameEnd(int playedOut);
int SendLeaveTable();
int SendBidMove(int value, int code);
int SendBidRaise(int value);
int SendBidAnswer(int value, bool hold);
int SendGameDeclaration(unsigned word, int second, int third);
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
