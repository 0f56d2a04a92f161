#include "net/channel/NetworkKindHook.h"

#include "net/channel/NetworkChannel.h"
#include "net/codec/NetKindParsers.h"
#include "platform/Alerts.h"
#include "tournament/PlayerAdmission.h"
#include "tournament/TournamentDirector.h"

namespace {

constexpr int kBeepDuration = 1;

bool FromClientEndpoint(NetOrigin origin) {
    return origin.role == NetEndpointRole::ClientEndpoint;
}

// The host admitted or refused the local player: the request is answered, and the director
// takes the seat and shows a refusal. An answer nobody waits for is dropped, so that a host
// cannot move the local player to another seat unasked.
NetDispatchResult OnAdmissionStatus(NetworkChannel& channel, const ReceivedNetMessage& message) {
    AdmissionStatusFields fields;
    if (!ParseAdmissionStatus(message.text, fields) || !channel.AnswerRequest(fields.status))
        return NetDispatchResult::Dropped;
    if (TournamentDirector* director = channel.Director())
        director->TakeAdmission(fields.seat, fields.status);
    return NetDispatchResult::Handled;
}

NetDispatchResult OnAccountResult(NetworkChannel& channel, const ReceivedNetMessage& message) {
    AccountResultFields fields;
    if (!ParseAccountResult(message.text, fields) || !channel.AnswerRequest(fields.status))
        return NetDispatchResult::Dropped;
    return NetDispatchResult::Handled;
}

NetDispatchResult OnPlayerGone(NetworkChannel& channel, NetOrigin origin) {
    TournamentDirector* director = channel.Director();
    if (!director || origin.role != NetEndpointRole::AcceptedPeer)
        return NetDispatchResult::Dropped;
    PlayerLeft(*director, origin.peer);
    return NetDispatchResult::Handled;
}

NetDispatchResult Beep() {
    SysBeep(kBeepDuration);
    return NetDispatchResult::Handled;
}

NetDispatchResult Receive(NetworkChannel& channel, const ReceivedNetMessage& message,
                          NetOrigin origin) {
    switch (message.kind) {
    case kNetAdmissionStatus:
        return FromClientEndpoint(origin) ? OnAdmissionStatus(channel, message)
                                          : NetDispatchResult::Dropped;
    case kNetAccountResult:
        return FromClientEndpoint(origin) ? OnAccountResult(channel, message)
                                          : NetDispatchResult::Dropped;
    case kNetHostBeep:
        return FromClientEndpoint(origin) ? Beep() : NetDispatchResult::Dropped;
    case kNetBeep:
        return Beep();
    case kNetPlayerGone:
        return OnPlayerGone(channel, origin);
    default:
        return NetDispatchResult::NotHandled;
    }
}

} // namespace

NetDispatcher::LaterKindHook MakeNetworkKindHook(NetworkChannel& channel) {
    return [&channel](const ReceivedNetMessage& message, NetOrigin origin) {
        return Receive(channel, message, origin);
    };
}
