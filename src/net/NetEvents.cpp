#include "net/NetEvents.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "net/ClubServer.h"
#include "net/Network.h"
#include "net/channel/NetworkChannel.h"
#include "net/channel/NetworkKindHook.h"
#include "net/codec/NetMessage.h"
#include "net/dispatch/NetDispatcher.h"
#include "net/transport/NetPeers.h"
#include "net/transport/NetProtocol.h"
#include "net/transport/NetRoom.h"
#include "tournament/PlayerAdmission.h"
#include "tournament/TournamentDirector.h"

namespace {

NetFrameReceiver& FrameReceiver() {
    static NetFrameReceiver receiver;
    return receiver;
}

NetPlayerLeftHandler& PlayerLeftHandler() {
    static NetPlayerLeftHandler handler;
    return handler;
}

// The listed record an event names, or null: a context left over from peers forgotten when a
// close was not reported in time names nothing (endpoints are never used twice).
PeerRecord* ListedPeer(std::intptr_t context, TransportEndpoint endpoint) {
    for (PeerRecord* peer = gPeerList; peer; peer = peer->next) {
        if (reinterpret_cast<std::intptr_t>(peer) == context && peer->endpoint == endpoint)
            return peer;
    }
    return nullptr;
}

bool IsAcceptedPeer(PeerEndpoint token) {
    const PeerRecord* peer = FindPeerByToken(token);
    return peer && !peer->closed;
}

// What the host's receivers need of the transport and the club record.
NetHostServices HostServices() {
    NetHostServices services;
    services.handshake = [] {
        if (!gClubServer)
            return std::string();
        const char* text = gClubServer->handshake;
        return std::string(text, std::find(text, text + sizeof gClubServer->handshake, '\0'));
    };
    services.isAcceptedPeer = IsAcceptedPeer;
    services.notice = [](const std::string& text) { ShowNetworkNotice(text); };
    services.joinAnswered = [](PeerEndpoint token) {
        if (PeerRecord* peer = FindPeerByToken(token))
            NoteJoinAnswered(*peer, NetClockMilliseconds());
    };
    return services;
}

void PeerGone(PeerRecord& peer) {
    if (!MarkPeerGone(&peer))
        return;
    if (const NetPlayerLeftHandler& handler = PlayerLeftHandler())
        handler(peer.token);
    else if (gDirector)
        PlayerLeft(*gDirector, peer.token);
    ForgetServerEndpoint(peer.token);
    ProtocolCloseEndpoint(peer.endpoint);
}

// The club server, and a player the director seated, keep their connection however long they
// are silent.
bool IsAdmittedPeer(const PeerRecord& peer) {
    if (peer.token == gServerEndpoint)
        return true;
    if (!gDirector)
        return false;
    const int row = FindPlayerByEndpoint(*gDirector, peer.token);
    return row >= 0 && gDirector->connectedPlayers[row].participant >= 0;
}

// A connection owes a frame from the moment it is accepted until its first whole frame, and
// from the first byte of every later one. For a moment that is only the frame on its way (a
// player's join follows the connection at once); a frame still owed after this long is held back.
constexpr std::int64_t kFrameOnItsWayMilliseconds = 1000;

bool OwesFrame(const PeerRecord& peer) {
    return ProtocolUnfinishedFrameMilliseconds(peer.endpoint) > kFrameOnItsWayMilliseconds;
}

// A join keeps its place against newcomers for this long (milliseconds), or for the reply
// time-out when that is shorter: time enough for the club's answer, and short enough that
// connections which join and never hear back cannot keep a player out for long.
constexpr std::int64_t kJoinGuardMilliseconds = 3000;

PeerRoomFacts RoomFacts() {
    PeerRoomFacts facts{IsAdmittedPeer, OwesFrame};
    facts.now = NetClockMilliseconds();
    facts.joinGuard = std::min(kJoinGuardMilliseconds, NetworkReplyTimeOutMilliseconds());
    return facts;
}

// Newcomers are let in beyond the most peers (the newcomer slots), so that a newcomer is heard
// even when every slot is held; then a peer gives way as the room rules say, or the newcomer
// itself.
void MakeRoomFor(PeerRecord& newcomer) {
    PeerRecord* leaving = PeerToGiveWay(gPeerList, newcomer, gMaxPeers, RoomFacts());
    if (!leaving)
        return;
    if (leaving != &newcomer) {
        PeerGone(*leaving);
    } else if (MarkPeerGone(&newcomer)) {
        // Refused as a full host refuses a request: it never was anybody's player.
        ProtocolCloseEndpoint(newcomer.endpoint);
    }
}

void Received(const NetEventNode& node) {
    NetOrigin origin;
    if (node.context == kClientContext) {
        origin.role = NetEndpointRole::ClientEndpoint;
        origin.peer = kNetClientEndpoint;
    } else {
        const PeerRecord* peer = ListedPeer(node.context, node.endpoint);
        if (!peer || peer->closed)
            return;
        origin.role = NetEndpointRole::AcceptedPeer;
        origin.peer = peer->token;
    }
    bool taken = true;
    if (const NetFrameReceiver& receiver = FrameReceiver()) {
        receiver(node.frame, origin);
    } else if (NetDispatcher* dispatcher = NetworkDispatcher()) {
        dispatcher->SetHosting(gHostEndpoint != 0);
        taken = dispatcher->Dispatch(node.frame, origin) == NetDispatchResult::Handled;
    }
    // A join the host took keeps the peer's place from now on.
    PeerRecord* joined =
        node.kind == kNetJoin && taken && origin.role == NetEndpointRole::AcceptedPeer
            ? FindPeerByToken(origin.peer)
            : nullptr;
    if (joined)
        NoteJoin(*joined, NetClockMilliseconds());
}

void Died(const NetEventNode& node) {
    if (node.context == kClientContext) {
        std::fputs("===> Connection to server lost\n", stdout);
        std::fflush(stdout);
    } else if (node.context == kHostContext) {
        if (node.endpoint == gHostEndpoint && !gHostClosing)
            ProtocolCloseEndpoint(gHostEndpoint);
        if (node.endpoint == gHostEndpoint)
            gHostClosing = true;
    } else if (PeerRecord* peer = ListedPeer(node.context, node.endpoint)) {
        PeerGone(*peer);
    }
}

void Closed(const NetEventNode& node) {
    if (node.context == kHostContext) {
        if (node.endpoint == gHostEndpoint)
            gHostEndpoint = 0;
    } else if (node.context == kClientContext) {
        if (node.endpoint == gClientEndpoint)
            gClientEndpoint = 0;
    } else if (PeerRecord* peer = ListedPeer(node.context, node.endpoint)) {
        UnlinkPeer(peer);
    }
}

} // namespace

void SetNetFrameReceiver(NetFrameReceiver receiver) {
    FrameReceiver() = std::move(receiver);
}

void SetNetPlayerLeftHandler(NetPlayerLeftHandler handler) {
    PlayerLeftHandler() = std::move(handler);
}

NetDispatcher* NetworkDispatcher() {
    static std::unique_ptr<NetDispatcher> dispatcher;
    // Made again for another director or channel: the hook holds the channel it was made with.
    static TournamentDirector* madeFor = nullptr;
    static GameChannel* madeWith = nullptr;
    if (!gDirector)
        return nullptr;
    if (!dispatcher || madeFor != gDirector || madeWith != gNetworkChannel) {
        dispatcher = std::make_unique<NetDispatcher>(*gDirector, DropNetPeer);
        madeFor = gDirector;
        madeWith = gNetworkChannel;
        // The joins, new accounts, admission and account answers, the beeps, a peer's departure
        // and the club server's messages are the network channel's to receive.
        if (auto* channel = dynamic_cast<NetworkChannel*>(gNetworkChannel))
            dispatcher->SetLaterKindHook(MakeNetworkKindHook(*channel, HostServices()));
    }
    return dispatcher.get();
}

void HandleNetEvent(const NetEventNode& node) {
    switch (node.event) {
    case kNetEventData:
        Received(node);
        break;
    case kNetEventAccepted:
        if (node.context != kHostContext && node.context != kClientContext) {
            auto* record = reinterpret_cast<PeerRecord*>(node.context);
            ListPeer(record, node.endpoint);
            MakeRoomFor(*record);
        }
        break;
    case kNetEventDied:
        Died(node);
        break;
    case kNetEventClosed:
        Closed(node);
        break;
    default: // datagrams and every other event: nothing
        break;
    }
}

void DropStalledPeers(std::int64_t limitMilliseconds) {
    for (PeerRecord* peer = gPeerList; peer; peer = peer->next) {
        if (!peer->closed && ProtocolUnfinishedFrameMilliseconds(peer->endpoint) > limitMilliseconds)
            PeerGone(*peer);
    }
}

void DropPeersOutstayingTheirJoin(std::int64_t limitMilliseconds) {
    const std::int64_t now = NetClockMilliseconds();
    const PeerRoomFacts facts = RoomFacts();
    for (PeerRecord* peer = gPeerList; peer; peer = peer->next) {
        if (OutstaysItsJoin(*peer, now, limitMilliseconds, facts))
            PeerGone(*peer);
    }
}

std::int64_t NetClockMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void DropPeersAskedToEnd() {
    for (PeerRecord* peer = gPeerList; peer; peer = peer->next) {
        if (peer->dropAsked && !peer->closed)
            PeerGone(*peer);
    }
}

void DropNetPeer(PeerEndpoint token) {
    if (PeerRecord* peer = FindPeerByToken(token))
        PeerGone(*peer);
}
