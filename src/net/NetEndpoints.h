// The program's endpoints: the client endpoint (its connection to a host) and, while it hosts,
// the listening host endpoint with its accepted peers. Opening, connecting and closing run on
// the main thread; the callback runs on the transport's worker and only queues.
#pragma once

#include <cstdint>

#include "net/transport/NetPeers.h"

// Accepts a connection request while there is room for the peer (else rejects it), reads every
// whole frame that arrived into a queued event and queues every other event as it is.
void EndpointCallback(TransportEndpoint endpoint, std::intptr_t context, int event, int error,
                      std::uintptr_t cookie);

// Listens on the port for at most maxPeers peers under the game's name (127 characters kept);
// with connectToSelf the program then connects to itself. Answers the first failure, or 0.
int OpenHostEndpoint(std::uint16_t port, int maxPeers, const char* gameName, bool connectToSelf);
// Closes an older client connection, then connects to the address at the port (a decimal
// text). Answers the first failure, or 0.
int ConnectToServer(const char* address, const char* port);

// Closes the client endpoint and waits for its close, at most kNetCloseWaitMilliseconds; the
// host endpoint and its peers stay. Answers 0.
int Disconnect();
// Closes the client endpoint, every peer and the host endpoint, and waits as long; what is not
// closed by then is forgotten. Answers 0.
int DisconnectAll();
inline constexpr int kNetCloseWaitMilliseconds = 5000;

bool IsConnected();
bool HasHostEndpoint();

// Told on the transport's thread after every event it queued, so that the main thread can take
// it at once. Null: nobody is told.
void SetNetEventWake(void (*wake)());

// Lets the senders reach the host (kNetClientEndpoint) and every accepted peer (its token).
void InstallTransportSend();
