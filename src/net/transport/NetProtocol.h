// The network library under the program: TCP endpoints that report every event through one
// callback. One worker thread owns the sockets and calls the callbacks; the other operations
// run on the main thread, except accepting, rejecting and receiving, which the callback does.
// Every frame travels behind its byte count, and one receive yields one whole frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "net/transport/NetPeers.h"

// The events a callback hears.
enum NetTransportEvent : std::uint8_t {
    kNetEventConnectRequest = 1, // on the host endpoint; the cookie names the request
    kNetEventDatagram = 2,       // never sent by this transport
    kNetEventData = 3,           // whole frames wait for ProtocolReceive
    kNetEventAccepted = 5,       // an accepted connection is complete
    kNetEventDied = 7,           // the connection ended or broke; nothing more arrives
    kNetEventClosed = 8,         // the close asked for is done; the endpoint is gone
};

using EndpointCallbackFunction = void (*)(TransportEndpoint endpoint, std::intptr_t context,
                                          int event, int error, std::uintptr_t cookie);

// The system refused a socket, its port or its address.
inline constexpr int kNetSocketFailed = -4999;
// A connection attempt gives up after this long and answers kNetNotResponding.
inline constexpr int kNetConnectTimeoutMilliseconds = 10000;

// A configuration: the game's name and a text of "key=value" words ("IPaddr", "IPport").
struct ProtocolConfig {
    std::string gameName;
    std::string text;
};

// module and gameId name the kind of network and the game; a null text gives the defaults.
int ProtocolCreateConfig(const char* module, const char* gameId, const char* gameName,
                         const char* text, ProtocolConfig** config);
int ProtocolGetConfigString(const ProtocolConfig* config, std::string& text);
int ProtocolDisposeConfig(ProtocolConfig* config);
// active: connect to "IPaddr" at "IPport" (waiting at most the time-out); otherwise listen on
// "IPport" on every address of this machine.
int ProtocolOpenEndpoint(const ProtocolConfig* config, EndpointCallbackFunction callback,
                         std::intptr_t context, TransportEndpoint* endpoint, bool active);
// Always orderly: what was sent still goes out; the close is reported by kNetEventClosed.
int ProtocolCloseEndpoint(TransportEndpoint endpoint);
int ProtocolAcceptConnection(TransportEndpoint host, std::uintptr_t cookie,
                             EndpointCallbackFunction callback, std::intptr_t context);
int ProtocolRejectConnection(TransportEndpoint host, std::uintptr_t cookie);
// The IPv4 address (host order) a connection request came from; 0 when unknown.
std::uint32_t ProtocolRequestAddress(TransportEndpoint host, std::uintptr_t cookie);
// One whole frame into the buffer: 0 and its length in size; non-zero when none is left or
// the buffer is too small for it.
int ProtocolReceive(TransportEndpoint endpoint, std::uint8_t* buffer, std::size_t* size);
// Answers the count of the frame's bytes sent: all of them, or 0.
std::size_t ProtocolSend(TransportEndpoint endpoint, const std::uint8_t* bytes, std::size_t length);
// How long, in milliseconds, an accepted connection has owed the frame it is sending: from its
// start until its first frame is whole, and from the first byte of each later frame until that
// frame is whole. -1 when it owes none (the last frame came whole and nothing since), and for
// every other endpoint.
std::int64_t ProtocolUnfinishedFrameMilliseconds(TransportEndpoint endpoint);
// The worker does the work; this only answers 0.
int ProtocolIdle(TransportEndpoint endpoint);
