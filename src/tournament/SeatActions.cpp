#include "tournament/SeatActions.h"

#include <utility>

namespace {

SeatActionObserver sObserver;

int Record(const char* name, int a = 0, int b = 0, int c = 0) {
    if (sObserver)
        sObserver(SeatAction{name, {a, b, c}});
    return -1;
}

} // namespace

void SetSeatActionObserver(SeatActionObserver observer) { sObserver = std::move(observer); }

int ReportGameEnd(int playedOut) { return Record("ReportGameEnd", playedOut); }
int SendLeaveTable() { return Record("SendLeaveTable"); }
int SendBidMove(int value, int code) { return Record("SendBidMove", value, code); }
int SendBidRaise(int value) { return Record("SendBidRaise", value, 14); }
int SendBidAnswer(int value, bool answering) {
    return Record("SendBidAnswer", value, answering ? 16 : 17);
}
int SendGameDeclaration(std::uint16_t word, int second, int third) {
    return Record("SendGameDeclaration", static_cast<int>(word), second, third);
}
int SendCardPlay(int card) { return Record("SendCardPlay", card); }
int SendReadyForNextGame() { return Record("SendReadyForNextGame"); }
int SendSeatAcknowledge() { return Record("SendSeatAcknowledge"); }
