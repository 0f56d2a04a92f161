// The host's accepted connections and the state of both endpoints. A peer's record is made
// when its connection request is accepted, listed and numbered when the connection is complete,
// marked closed when it died or was asked to close, and freed when its close is reported.
#pragma once

#include <atomic>
#include <cstdint>

#include "net/codec/NetSend.h"
#include "tournament/GameChannel.h"

// The transport's name for an open endpoint: an opaque pointer-sized value, 0 none.
using TransportEndpoint = std::uintptr_t;

// The context an endpoint is opened or accepted with: the host endpoint, the client endpoint,
// or the address of an accepted peer's record.
inline constexpr std::intptr_t kHostContext = 0;
inline constexpr std::intptr_t kClientContext = -1;

// Every accepted peer has a token of its own, never 0 (the local player) and never the one of
// the connection to the host (kNetClientEndpoint).

struct PeerRecord {
    PeerRecord* next = nullptr;
    std::int32_t peerNumber = 0;
    char name[32] = "mr. untitled";
    TransportEndpoint endpoint = 0;
    bool closed = false;
    // A frame could not be sent to it: the next network step ends it as if it had died.
    bool dropAsked = false;
    // The address the connection came from (IPv4, host order; 0 unknown).
    std::uint32_t address = 0;
    // Milliseconds of the host's clock: when its first whole join arrived, and when the club's
    // answer to it went out; -1 not yet.
    std::int64_t joinedAt = -1;
    std::int64_t answeredAt = -1;
    // The peer's 32-bit name for the director and the senders: a number of ours, unique as long
    // as the program runs.
    PeerEndpoint token = 0;
};

extern TransportEndpoint gHostEndpoint;
extern TransportEndpoint gClientEndpoint;
extern bool gHostClosing;
extern bool gClientClosing;
extern PeerRecord* gPeerList; // newest first
// Peers accepted and not yet dead. It grows when a request is accepted, not when the connection
// is complete, so that a burst of requests cannot pass the limit before the main thread counts.
// It may pass gMaxPeers by the newcomer slots for as long as the main thread takes to free a
// slot for each newcomer or to send it away. The newcomer slots only bound what a burst costs
// between two network steps: who stays is the main thread's to decide (NetRoom.h), so they are
// many more than connections come in one step; a few would let connections that are sent away
// and come back at once hold every slot and refuse everybody else at the door.
extern std::atomic<std::int32_t> gPeerCount;
inline constexpr std::int32_t kNewcomerSlots = 64;
extern std::int32_t gMaxPeers;
extern std::int32_t gNextPeerNumber;
inline constexpr std::size_t kHostGameNameSize = 128;
extern char gHostGameName[kHostGameNameSize];

// Worker thread: a record for a connection request from the address (IPv4, host order; 0
// unknown) while there is room (the newcomer slots included) and that address holds fewer than
// the most peers and half the newcomer slots, else null: however fast one address's requests
// come while the main thread is busy, the other half is left for everybody else.
PeerRecord* AdmitPeerRecord(std::uint32_t address);
// A request that was admitted but could not be accepted after all.
void ForgetPeerRecord(PeerRecord* record);
// The connection is complete: listed at the head, numbered.
void ListPeer(PeerRecord* record, TransportEndpoint endpoint);
// The peer died or was dropped: answers true only the first time, when its player leaves and
// its endpoint must be closed; the count falls then.
bool MarkPeerGone(PeerRecord* record);
// The peer's close was reported: unlinked and freed.
void UnlinkPeer(PeerRecord* record);

PeerRecord* FindPeerByToken(PeerEndpoint token);
bool IsPeerEndpoint(TransportEndpoint endpoint);
int ResetPeerNumbering();
// Forgets every peer and endpoint without closing anything (the end of a wait that ran out,
// and the tests).
void ForgetTransportState();
