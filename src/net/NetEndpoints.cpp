/*
 * Opens and closes the client and host endpoints and carries transport events to the main thread.
 * EndpointCallback turns what arrives into nodes on gNetEventQueue and wakes the main thread;
 * connection requests are answered on the spot. Opening builds a configuration text, edits its
 * port and address and opens an endpoint from it. Closing has two stages: a closing flag is raised
 * while the handle stays, then network steps run until the handle is zero or the wait ends.
 */
#include "net/NetEndpoints.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "net/Network.h"
#include "net/codec/NetMessage.h"
#include "net/codec/NetSend.h"
#include "net/codec/NetworkErrors.h"
#include "net/transport/NetConfigText.h"
#include "net/transport/NetEventQueue.h"
#include "net/transport/NetProtocol.h"

namespace {

constexpr const char* kModule = "Inet";
constexpr const char* kGameId = "Skat";
constexpr const char* kClientGameName = "dummyName";
constexpr const char* kLoopbackAddress = "127.0.0.1";

std::atomic<void (*)()> sEventWake{nullptr};

void WakeMainThread() {
    // The pointer is loaded once, so a SetNetEventWake(nullptr) on another thread cannot clear it
    // between the test and the call.
    if (void (*wake)() = sEventWake.load())
        wake();
}

// Drains the endpoint until a receive fails, then wakes the main thread once for the whole batch.
// The size goes in as the buffer's capacity and comes back as the frame's length, so it is reset
// before each receive; otherwise a short frame would shrink the room for the next.
void QueueFrames(TransportEndpoint endpoint, std::intptr_t context) {
    std::uint8_t buffer[kNetMaxReceivedFrame];
    std::size_t size = sizeof buffer;
    while (ProtocolReceive(endpoint, buffer, &size) == kNetOk) {
        NetEventNode* node = NewNetEvent(size);
        node->endpoint = endpoint;
        node->context = context;
        node->event = kNetEventData;
        // The first four bytes form the kind, highest byte first: 0, 0, 1, 2 gives 258. They stay
        // in the copied frame too.
        node->kind = (std::uint32_t{buffer[0]} << 24) | (std::uint32_t{buffer[1]} << 16) |
                     (std::uint32_t{buffer[2]} << 8) | buffer[3];
        std::memcpy(node->frame.data(), buffer, size);
        PushNetEvent(gNetEventQueue, node);
        size = sizeof buffer;
    }
    WakeMainThread();
}

// The record must exist before the accept, because its address becomes the context by which later
// events of this connection are matched to the peer. A failed accept therefore has to forget the
// record again.
void ConnectionRequest(TransportEndpoint host, std::uintptr_t cookie) {
    PeerRecord* record = AdmitPeerRecord(ProtocolRequestAddress(host, cookie));
    if (!record) {
        ProtocolRejectConnection(host, cookie);
        return;
    }
    if (ProtocolAcceptConnection(host, cookie, EndpointCallback,
                                 reinterpret_cast<std::intptr_t>(record)) != kNetOk)
        ForgetPeerRecord(record);
}

// The configuration text of a fresh configuration with the game's name.
int DefaultConfigText(const char* gameName, std::string& text) {
    ProtocolConfig* config = nullptr;
    int result = ProtocolCreateConfig(kModule, kGameId, gameName, nullptr, &config);
    if (result == kNetOk)
        result = ProtocolGetConfigString(config, text);
    if (config)
        ProtocolDisposeConfig(config);
    return result;
}

int OpenWithText(const char* gameName, const std::string& text, std::intptr_t context,
                 TransportEndpoint& endpoint, bool active) {
    ProtocolConfig* config = nullptr;
    int result = ProtocolCreateConfig(kModule, kGameId, gameName, text.c_str(), &config);
    if (result == kNetOk)
        result = ProtocolOpenEndpoint(config, EndpointCallback, context, &endpoint, active);
    // Released whether or not the endpoint opened; the null start value keeps a creation that
    // produced nothing from being disposed.
    if (config)
        ProtocolDisposeConfig(config);
    return result;
}

// Runs the network step until the condition holds or the wait runs out.
template <typename Done> bool IdleUntil(Done done) {
    const auto limit =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kNetCloseWaitMilliseconds);
    // The condition is tested before the clock, so one that already holds returns at once without
    // a network step.
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit)
            return false;
        NetworkIdle();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Asks for the close once: a repeated call finds gClientClosing set and does nothing more. The
// handle is kept, since Disconnect and DisconnectAll wait for it to become zero.
void CloseClientEndpoint() {
    if (gClientEndpoint && !gClientClosing)
        ProtocolCloseEndpoint(gClientEndpoint);
    if (gClientEndpoint)
        gClientClosing = true;
}

// Answers 0 for an unknown token and for a connection that is closing or closed, which makes the
// send function report zero bytes sent.
TransportEndpoint EndpointOfToken(PeerEndpoint token) {
    if (token == kNetClientEndpoint)
        return gClientClosing ? 0 : gClientEndpoint;
    const PeerRecord* peer = FindPeerByToken(token);
    return peer && !peer->closed ? peer->endpoint : 0;
}

} // namespace

void EndpointCallback(TransportEndpoint endpoint, std::intptr_t context, int event, int,
                      std::uintptr_t cookie) {
    if (event == kNetEventConnectRequest) {
        ConnectionRequest(endpoint, cookie);
        return;
    }
    if (event == kNetEventData) {
        QueueFrames(endpoint, context);
        return;
    }
    NetEventNode* node = NewNetEvent(0);
    node->endpoint = endpoint;
    node->context = context;
    node->cookie = cookie;
    node->event = static_cast<std::uint8_t>(event);
    PushNetEvent(gNetEventQueue, node);
    WakeMainThread();
}

void SetNetEventWake(void (*wake)()) {
    sEventWake = wake;
}

int OpenHostEndpoint(std::uint16_t port, int maxPeers, const char* gameName, bool connectToSelf) {
    std::strncpy(gHostGameName, gameName ? gameName : "", kHostGameNameSize - 1);
    gHostGameName[kHostGameNameSize - 1] = '\0';
    gMaxPeers = maxPeers;
    InstallTransportSend();
    std::string text;
    int result = DefaultConfigText(gHostGameName, text);
    const std::string portText = std::to_string(port);
    if (result == kNetOk)
        result = SetConfigValue(text, kConfigPortKey, portText);
    if (result == kNetOk)
        result = OpenWithText(gHostGameName, text, kHostContext, gHostEndpoint, false);
    // The flag may still be set from an earlier close, so it is cleared only after the new
    // endpoint has opened.
    if (result == kNetOk)
        gHostClosing = false;
    if (result == kNetOk && connectToSelf)
        result = ConnectToServer(kLoopbackAddress, portText.c_str());
    return result;
}

int ConnectToServer(const char* address, const char* port) {
    // There is one client handle, so the old connection has to be gone before OpenWithText
    // overwrites it. This can hold the caller for up to five seconds.
    int result = Disconnect();
    InstallTransportSend();
    std::string text;
    if (result == kNetOk)
        result = DefaultConfigText(gHostGameName, text);
    if (result == kNetOk)
        result = SetConfigValue(text, kConfigPortKey, port);
    if (result == kNetOk)
        result = SetConfigValue(text, kConfigAddressKey, address);
    if (result == kNetOk)
        result = OpenWithText(kClientGameName, text, kClientContext, gClientEndpoint, true);
    if (result == kNetOk)
        gClientClosing = false;
    return result;
}

int Disconnect() {
    CloseClientEndpoint();
    IdleUntil([] { return gClientEndpoint == 0; });
    // A close that was never reported leaves nothing to wait for next time.
    gClientEndpoint = 0;
    gClientClosing = false;
    return kNetOk;
}

int DisconnectAll() {
    CloseClientEndpoint();
    // Peers are closed even when the host endpoint died before: they are still connected.
    for (PeerRecord* peer = gPeerList; peer; peer = peer->next) {
        // Peers stay in the list here; the wait below ends only when the list is empty and both
        // handles are zero.
        if (MarkPeerGone(peer))
            ProtocolCloseEndpoint(peer->endpoint);
    }
    if (gHostEndpoint && !gHostClosing)
        ProtocolCloseEndpoint(gHostEndpoint);
    if (gHostEndpoint)
        gHostClosing = true;
    const bool closed =
        IdleUntil([] { return !gPeerList && gHostEndpoint == 0 && gClientEndpoint == 0; });
    // After a timeout the leftover state is dropped, so that it cannot pass for live connections
    // later.
    if (!closed)
        ForgetTransportState();
    gHostClosing = false;
    gClientClosing = false;
    return kNetOk;
}

bool IsConnected() {
    // Looks at the handle alone, so it stays true while a close is under way, although
    // EndpointOfToken already refuses to send then.
    return gClientEndpoint != 0;
}

bool HasHostEndpoint() {
    return gHostEndpoint != 0;
}

void InstallTransportSend() {
    SetNetSendFunction([](PeerEndpoint token, const std::uint8_t* bytes, std::size_t length) {
        const TransportEndpoint endpoint = EndpointOfToken(token);
        return endpoint ? ProtocolSend(endpoint, bytes, length) : std::size_t{0};
    });
    // The connection a frame could not go out on ends: the host's is closed at once; a peer ends
    // at the next network step, so that its player does not leave in the middle of whatever
    // the director was telling.
    SetNetSendFailureHandler([](PeerEndpoint token) {
        if (token == kNetClientEndpoint) {
            CloseClientEndpoint();
        } else if (PeerRecord* peer = FindPeerByToken(token)) {
            peer->dropAsked = true;
        }
    });
}
