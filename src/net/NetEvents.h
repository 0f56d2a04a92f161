// What the main thread does with each queued network event: a received frame goes to its
// receiver, a completed connection is listed, a death ends the peer's part (its player leaves
// once) and a reported close forgets the endpoint.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "net/dispatch/NetSenderRules.h"
#include "net/transport/NetEventQueue.h"

class NetDispatcher;

// The receiver of every received frame and its origin. Empty (the default): the dispatcher of
// the program's director.
using NetFrameReceiver = std::function<void(std::span<const std::uint8_t>, NetOrigin)>;
void SetNetFrameReceiver(NetFrameReceiver receiver);
// Told once for each accepted peer that died or was dropped. Empty (the default): the
// director's PlayerLeft.
using NetPlayerLeftHandler = std::function<void(PeerEndpoint)>;
void SetNetPlayerLeftHandler(NetPlayerLeftHandler handler);

// The dispatcher of the program's director (made when first asked for), or null without one.
NetDispatcher* NetworkDispatcher();

void HandleNetEvent(const NetEventNode& node);
// Every peer that has owed a frame longer than the limit ends as if its connection had died:
// a connection that never finishes a frame must not hold a slot.
void DropStalledPeers(std::int64_t limitMilliseconds);
// A peer that broke the protocol ends as if its connection had died.
void DropNetPeer(PeerEndpoint token);
// Every peer a frame could not be sent to ends as if its connection had died.
void DropPeersAskedToEnd();
// Every peer whose join has waited for the club's answer, or was refused, longer than the limit
// ends as if its connection had died: only a seated player keeps a connection for good.
void DropPeersOutstayingTheirJoin(std::int64_t limitMilliseconds);
// The host's clock for the peers' joins, in milliseconds.
std::int64_t NetClockMilliseconds();
