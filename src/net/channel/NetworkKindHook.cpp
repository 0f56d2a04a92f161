#include "net/channel/NetworkKindHook.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>

#include "net/channel/NetworkChannel.h"
#include "net/codec/NetKindParsers.h"
#include "net/codec/NetworkErrors.h"
#include "platform/Alerts.h"
#include "tournament/PlayerAdmission.h"
#include "tournament/TournamentDirector.h"

namespace {

constexpr int kBeepDuration = 1;

// The club server's answer codes (kind 2002) and the statuses they become.
constexpr std::uint32_t kServerAdmission = 2005;
constexpr std::uint32_t kServerNewAccount = 2006;
constexpr std::int32_t kAccountMailed = 2;   // 'N': accepted, confirmation by e-mail
constexpr std::int32_t kAccountAccepted = 1; // 'Y'
constexpr std::int32_t kAccountUnknownAnswer = 1000;
constexpr std::int16_t kNewcomerSeatKind = 0;
// The letters of an admission: the first gives the status, a 'P' second marks a reconnection,
// and for an admitted player the decimal value follows from the third on.
constexpr std::size_t kReconnectionLetter = 1;
constexpr std::size_t kValueLetters = 2;
constexpr std::size_t kAnswerLettersWidth = 30;

struct HostReceivers {
    NetworkChannel& channel;
    NetHostServices services;
};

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

void Notice(const NetHostServices& services, const std::string& text) {
    if (services.notice)
        services.notice(text);
    else
        ShowTextBox(nullptr, "Stop", text.c_str(), kBoxOk | kBoxIconError);
}

bool FromPeer(NetOrigin origin) {
    return origin.role == NetEndpointRole::AcceptedPeer && origin.peer != 0;
}

// A peer's join: its row goes to the director, its name and password to the club server, whose
// answer seats it later. Without a club server the host is told once each time hosting starts.
NetDispatchResult OnJoinRequest(const HostReceivers& host, const ReceivedNetMessage& message,
                                NetOrigin origin) {
    NetworkChannel& channel = host.channel;
    JoinFields fields;
    TournamentDirector* director = channel.Director();
    if (!director || !FromPeer(origin) || !ParseJoin(message.text, fields))
        return NetDispatchResult::Dropped;
    std::int16_t participant = -1;
    JoinPlayer(*director, fields.playerId, fields.name.c_str(), &participant, kNewcomerSeatKind,
               origin.peer, false);
    const int forwarded =
        channel.ForwardJoin(origin.peer, fields.name.c_str(), fields.password.c_str());
    // A failed send has shown its own alert already.
    if (forwarded == kChannelNoEndpoint && channel.TakeJoinWithoutServerNotice())
        Notice(host.services, NetworkErrorText(forwarded));
    return NetDispatchResult::Handled;
}

// A peer's new account goes to the club server as it arrived; a text that is no new account
// goes nowhere.
NetDispatchResult OnNewAccount(NetworkChannel& channel, const ReceivedNetMessage& message,
                               NetOrigin origin) {
    NewAccountFields fields;
    if (!FromPeer(origin) || !ParseNewAccount(message.text, fields))
        return NetDispatchResult::Dropped;
    channel.ForwardNewAccount(origin.peer, message.text);
    return NetDispatchResult::Handled;
}

// A peer that proves itself with the club's handshake text becomes the club server; one that
// does not loses its connection, which is logged: any peer may send the wrong text, as often as
// it likes, and the host is not stopped for it.
NetDispatchResult OnServerHandshake(const NetHostServices& services,
                                    const ReceivedNetMessage& message, NetOrigin origin) {
    const std::string expected = services.handshake ? services.handshake() : std::string();
    if (FromPeer(origin) && !expected.empty() && message.text == expected) {
        gServerEndpoint = origin.peer;
        return NetDispatchResult::Handled;
    }
    std::fprintf(stderr,
                 "network: connection %08x did not prove itself the club server; "
                 "the connection ends\n",
                 static_cast<unsigned>(origin.peer));
    std::fflush(stderr);
    return NetDispatchResult::PeerDropped;
}

std::int32_t AdmissionStatus(const std::string& letters) {
    switch (letters.empty() ? '\0' : letters[0]) {
    case 'Y':
        return kJoinServerModeOnly; // admitted
    case 'W':
        return kJoinWrongPassword;
    case 'N':
        return kJoinAlreadySeated; // the member was not found
    default:
        return kJoinSeriesUnderway; // blocked
    }
}

// The decimal value behind the letters of an admission; 0 when there is none or it does not
// fit.
std::int32_t AdmissionValue(const std::string& letters) {
    if (letters.size() <= kValueLetters)
        return 0;
    const char* first = letters.data() + kValueLetters;
    if (*first == '+')
        ++first;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(first, letters.data() + letters.size(), value);
    return error == std::errc() ? value : 0;
}

NetDispatchResult AnswerJoin(const HostReceivers& host, PeerEndpoint peer, std::int32_t clubId,
                             const std::string& letters) {
    NetworkChannel& channel = host.channel;
    TournamentDirector* director = channel.Director();
    if (!director)
        return NetDispatchResult::Dropped;
    int status = AdmissionStatus(letters);
    const bool reconnection =
        letters.size() > kReconnectionLetter && letters[kReconnectionLetter] == 'P';
    const std::int32_t value = status == kJoinServerModeOnly ? AdmissionValue(letters) : 0;
    const auto& admit = host.services.answerAdmission;
    const int seat = admit ? admit(*director, &status, peer, clubId, reconnection, value)
                           : AnswerAdmission(*director, &status, peer, clubId, reconnection, value);
    channel.SendAdmissionStatus(peer, seat, status);
    if (host.services.joinAnswered)
        host.services.joinAnswered(peer);
    return NetDispatchResult::Handled;
}

std::int32_t AccountStatus(const std::string& letters) {
    switch (letters.empty() ? '\0' : letters[0]) {
    case 'Y':
        return kAccountAccepted;
    case 'N':
        return kAccountMailed;
    default:
        return kAccountUnknownAnswer;
    }
}

// The club server's answer for one peer, passed on while that peer is still accepted.
NetDispatchResult OnServerAnswer(const HostReceivers& host, const ReceivedNetMessage& message) {
    std::uint32_t code = 0, token = 0, clubId = 0;
    std::string letters;
    if (ParseThreeNumbersText(message.text, code, token, clubId, {letters, kAnswerLettersWidth}) ==
        kNetMessageDropped)
        return NetDispatchResult::Dropped;
    if (code != kServerAdmission && code != kServerNewAccount)
        return NetDispatchResult::ReadOnly;
    const PeerEndpoint peer = token;
    const auto& accepted = host.services.isAcceptedPeer;
    if (peer == 0 || !accepted || !accepted(peer))
        return NetDispatchResult::Dropped; // the peer has gone meanwhile
    if (code == kServerAdmission)
        return AnswerJoin(host, peer, static_cast<std::int32_t>(clubId), letters);
    host.channel.SendAccountResult(peer, AccountStatus(letters));
    return NetDispatchResult::Handled;
}

NetDispatchResult ReceiveHostKind(const HostReceivers& host, const ReceivedNetMessage& message,
                                  NetOrigin origin) {
    switch (message.kind) {
    case kNetJoin:
        return OnJoinRequest(host, message, origin);
    case kNetNewAccount:
        return OnNewAccount(host.channel, message, origin);
    case kNetServerHandshake:
        return OnServerHandshake(host.services, message, origin);
    case kNetServerGone:
        ForgetServerEndpoint(origin.peer);
        return NetDispatchResult::Handled;
    case kNetServerAnswer:
        return OnServerAnswer(host, message);
    default:
        return NetDispatchResult::NotHandled;
    }
}

NetDispatchResult Receive(const HostReceivers& host, const ReceivedNetMessage& message,
                          NetOrigin origin) {
    NetworkChannel& channel = host.channel;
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
        return ReceiveHostKind(host, message, origin);
    }
}

} // namespace

NetDispatcher::LaterKindHook MakeNetworkKindHook(NetworkChannel& channel,
                                                 NetHostServices services) {
    return [host = HostReceivers{channel, std::move(services)}](const ReceivedNetMessage& message,
                                                                NetOrigin origin) {
        return Receive(host, message, origin);
    };
}
