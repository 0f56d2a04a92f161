#include "tournament/SeatActions.h"

#include <cstring>
#include <utility>

#include "games/skat/SkatAuction.h"
#include "records/ProgramFlags.h"
#include "settings/Settings.h"
#include "tournament/FourPlayerDirector.h"
#include "tournament/GameChannel.h"
#include "tournament/GameDays.h"
#include "tournament/ThreeSeatTables.h"
#include "tournament/TournamentDirector.h"

namespace {

constexpr int kDone = 0;
constexpr int kNotTaken = -1;
constexpr char kNoText[] = "";

SeatActionObserver sObserver;
TableCommandObserver sTableCommandObserver;

void Observe(const char* name, int a = 0, int b = 0, int c = 0) {
    if (sObserver)
        sObserver(SeatAction{name, {a, b, c}});
}

// The director's handlers answer nothing: taking the action is the answer. A director without
// a local seat has no one to act for (a handler given seat -1 could reach a waiting remote
// player's row).
template <typename ToDirector, typename ToChannel>
int Route(TournamentDirector* d, bool directorPath, ToDirector toDirector, ToChannel toChannel) {
    if (!d)
        return kNotTaken;
    if (directorPath) {
        if (d->localSeat < 0)
            return kNotTaken;
        return toDirector(*d, d->localSeat);
    }
    if (!d->channel)
        return kNotTaken;
    return toChannel(*d->channel, d->localSeat);
}

template <typename ToDirector, typename ToChannel>
int RouteAction(TournamentDirector* d, ToDirector toDirector, ToChannel toChannel) {
    return Route(d, gDirectorRunsTables != 0, toDirector, toChannel);
}

int RouteBidMove(int view, int code) {
    return RouteAction(
        gDirector,
        [&](TournamentDirector& d, int seat) {
            return SeatBidMove(d, seat, view, code) ? kDone : kNotTaken;
        },
        [&](GameChannel& c, int seat) { return c.SendBidMove(seat, view, code); });
}

bool CarriesValue(int subKind) {
    return subKind == kCommandClaim || subKind == kCommandNewPairing;
}

int RouteTableCommand(TournamentDirector* director, int subKind, const void* data) {
    constexpr int kNotShown = 0;
    return RouteAction(
        director,
        [&](TournamentDirector& d, int seat) {
            d.SeatCommand(seat, subKind, data, kNotShown);
            return kDone;
        },
        [&](GameChannel& c, int seat) { return c.SendTableCommand(seat, subKind, data); });
}

} // namespace

void SetSeatActionObserver(SeatActionObserver observer) { sObserver = std::move(observer); }

void SetTableCommandObserver(TableCommandObserver observer) {
    sTableCommandObserver = std::move(observer);
}

int ReportGameEnd(int playedOut) {
    Observe("ReportGameEnd", playedOut);
    return RouteAction(
        gDirector,
        [&](TournamentDirector& d, int seat) {
            d.SeatGameEnded(seat, playedOut);
            return kDone;
        },
        [&](GameChannel& c, int seat) { return c.SendGameEnd(seat, playedOut); });
}

// A player at a host's table (the settings' network game) leaves through the director too;
// only a player whose table runs elsewhere gets the own rules back and tells the host.
int SendLeaveTable() {
    Observe("SendLeaveTable");
    TournamentDirector* director = gDirector;
    const bool networkGame =
        director && director->rules && director->rules->body.networkGame != 0;
    return Route(
        director, gDirectorRunsTables != 0 || networkGame,
        [](TournamentDirector& d, int seat) {
            d.SeatLeft(seat);
            return kDone;
        },
        [director](GameChannel& c, int seat) {
            director->RestoreOwnRules();
            return c.SendLeave(seat);
        });
}

int SendSeatSignal(int signal) {
    Observe("SendSeatSignal", signal);
    return RouteAction(
        gDirector,
        [&](TournamentDirector& d, int seat) {
            FourPlayerDirector* four = AsFourPlayerDirector(&d);
            if (!four)
                return kNotTaken;
            four->ReceiveSeatSignal(seat, signal);
            return kDone;
        },
        [&](GameChannel& c, int seat) { return c.SendBidMove(seat, signal, kSeatSignalBidCode); });
}

int SendBidMove(int view, int code) {
    Observe("SendBidMove", view, code);
    return RouteBidMove(view, code);
}

int SendBidRaise(int view) {
    Observe("SendBidRaise", view, kSkatBidHolds);
    return RouteBidMove(view, kSkatBidHolds);
}

int SendBidAnswer(int view, bool listenerPasses) {
    const int code = listenerPasses ? kSkatListenerPasses : kSkatBidderPasses;
    Observe("SendBidAnswer", view, code);
    return RouteBidMove(view, code);
}

int SendGameDeclaration(std::uint16_t word, int hand, int cards) {
    Observe("SendGameDeclaration", word, hand, cards);
    return RouteAction(
        gDirector,
        [&](TournamentDirector& d, int seat) {
            d.SeatDeclared(seat, word, hand, cards);
            return kDone;
        },
        [&](GameChannel& c, int seat) { return c.SendDeclaration(seat, word, hand, cards); });
}

int SendGameTaken(bool hand) {
    Observe("SendGameTaken", hand ? 1 : 0);
    return RouteAction(
        gDirector,
        [&](TournamentDirector& d, int seat) {
            return SeatTakesGame(d, seat, hand) ? kDone : kNotTaken;
        },
        [](GameChannel&, int) { return kDone; });
}

int SendClaimAnswer(bool concede) {
    Observe("SendClaimAnswer", concede ? 1 : 0);
    return RouteAction(
        gDirector,
        [&](TournamentDirector& d, int seat) {
            return SeatAnswersClaim(d, seat, concede) ? kDone : kNotTaken;
        },
        [&](GameChannel& c, int seat) { return concede ? c.SendGameEnd(seat, 1) : kDone; });
}

int SendCardPlay(int card) {
    Observe("SendCardPlay", card);
    return RouteAction(
        gDirector,
        [&](TournamentDirector& d, int seat) {
            d.SeatPlayedCard(seat, card);
            return kDone;
        },
        [&](GameChannel& c, int seat) { return c.SendCardPlay(seat, card); });
}

int SendReadyForNextGame() {
    Observe("SendReadyForNextGame");
    return RouteAction(
        gDirector,
        [](TournamentDirector& d, int seat) {
            d.SeatReady(seat);
            return kDone;
        },
        [](GameChannel& c, int seat) { return c.SendReady(seat); });
}

int SendSeatAcknowledge() {
    Observe("SendSeatAcknowledge");
    return RouteAction(
        gDirector,
        [](TournamentDirector& d, int seat) {
            d.SeatAcknowledged(seat);
            return kDone;
        },
        [](GameChannel& c, int seat) { return c.SendAcknowledge(seat); });
}

int SendTableCommand(int subKind, const void* data) {
    std::int32_t value = 0;
    if (CarriesValue(subKind) && data)
        std::memcpy(&value, data, sizeof value);
    if (sTableCommandObserver)
        sTableCommandObserver(subKind, value);
    return RouteTableCommand(gDirector, subKind, data);
}

int SendTableCommand(TournamentDirector* director, int subKind, std::int32_t value) {
    if (sTableCommandObserver)
        sTableCommandObserver(subKind, value);
    const void* data = CarriesValue(subKind) ? static_cast<const void*>(&value) : kNoText;
    return RouteTableCommand(director, subKind, data);
}
