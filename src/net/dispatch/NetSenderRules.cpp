/*
 * Decides from a message's kind number, the sender's role and the host's state whether the frame
 * may go further. The kind picks a group first, and each group then makes its own demand on the
 * sender; the club server test is a narrower form of the accepted-peer test. A kind in no group is
 * refused.
 */
#include "net/dispatch/NetSenderRules.h"

#include "net/codec/NetMessage.h"

PeerEndpoint gServerEndpoint = 0;

void ForgetServerEndpoint(PeerEndpoint endpoint) {
    if (endpoint != 0 && endpoint == gServerEndpoint)
        gServerEndpoint = 0;
}

namespace {

constexpr std::uint32_t kFirstClientRequest = kNetGameEnd;
constexpr std::uint32_t kLastClientRequest = kNetNewAccount;
constexpr std::uint32_t kFirstHostAnswer = 500;
constexpr std::uint32_t kLastHostAnswer = 518;
constexpr std::uint32_t kFirstTableNews = kNetTableState;
constexpr std::uint32_t kLastTableNews = kNetTableRules;

bool FromAcceptedPeer(NetOrigin origin, const NetHostState& state) {
    return state.hosting && origin.role == NetEndpointRole::AcceptedPeer && origin.peer != 0;
}

bool FromClubServer(NetOrigin origin, const NetHostState& state) {
    return FromAcceptedPeer(origin, state) && state.clubServer != 0 &&
           origin.peer == state.clubServer;
}

} // namespace

bool SenderMayUse(std::uint32_t kind, NetOrigin origin, const NetHostState& state) {
    // The recorded club server is itself an accepted peer, so it has to be ruled out separately:
    // with clubServer 7, peer 7 may send 2001 but not 6.
    if (kind >= kFirstClientRequest && kind <= kLastClientRequest)
        return FromAcceptedPeer(origin, state) && !FromClubServer(origin, state);
    if ((kind >= kFirstHostAnswer && kind <= kLastHostAnswer) ||
        (kind >= kFirstTableNews && kind <= kLastTableNews))
        return origin.role == NetEndpointRole::ClientEndpoint;
    switch (kind) {
    case kNetServerHandshake:
        return FromAcceptedPeer(origin, state);
    case kNetServerGone:
    case kNetServerAnswer:
        return FromClubServer(origin, state);
    default:
        return false;
    }
}
