// Who may send which message kind. A host hears its accepted peers (other instances of this
// program, and the club server, which connects as one of them); a client hears its host on its
// client endpoint. A kind from any other sender is dropped before a field of it is read, so
// that a client cannot pose as the club server or a host's answer reach the host.
#pragma once

#include <cstdint>

#include "tournament/GameChannel.h"

// Where a received frame came from: one of the host's accepted peers, named by the host's own
// 32-bit token for it (0 is the local player's and never a peer's), or the client endpoint.
enum class NetEndpointRole { AcceptedPeer, ClientEndpoint };

struct NetOrigin {
    NetEndpointRole role = NetEndpointRole::ClientEndpoint;
    PeerEndpoint peer = 0;
};

// What the receiving program is at the moment: whether it hosts (a listening endpoint with
// accepted peers), and which peer proved itself the club server (0 none yet).
struct NetHostState {
    bool hosting = false;
    PeerEndpoint clubServer = 0;
};

// The club server's peer endpoint at a host, 0 none. It is the one record of it: the sender
// rules, the forwarders and the host's receivers all read this, so that a club server forgotten
// anywhere is forgotten everywhere.
extern PeerEndpoint gServerEndpoint;
// Forgets the club server when the endpoint is its own (its connection died or was dropped).
void ForgetServerEndpoint(PeerEndpoint endpoint);

// Whether a message of this kind counts from this sender: requests of a client (1 to 12) only
// at a host from an accepted peer that is not the club server; the club server's handshake
// (2000) from any accepted peer, its later messages (2001, 2002) only from its own endpoint;
// the host's answers (500 to 518) and its news of the client's table (600 to 612) only on the
// client endpoint. Every other kind, and the kinds
// this program sends to the club server, never count.
bool SenderMayUse(std::uint32_t kind, NetOrigin origin, const NetHostState& state);
