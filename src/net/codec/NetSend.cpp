/*
 * Passes built frames to the installed send function and reports each failed send to the installed
 * failure handler. Both live in function-local statics, created at first use, so they can be
 * installed even during static initialization.
 */
#include "net/codec/NetSend.h"

#include <cstdio>

#include "net/codec/NetMessage.h"

namespace {

NetSendFunction& SendFunction() {
    static NetSendFunction send;
    return send;
}

NetSendFailureHandler& FailureHandler() {
    static NetSendFailureHandler handler;
    return handler;
}

std::uint32_t SentFrameKind(const NetMessage& frame) {
    return (std::uint32_t{frame.kind[0]} << 24) | (std::uint32_t{frame.kind[1]} << 16) |
           (std::uint32_t{frame.kind[2]} << 8) | frame.kind[3];
}

} // namespace

void SetNetSendFailureHandler(NetSendFailureHandler handler) {
    FailureHandler() = std::move(handler);
}

void SetNetSendFunction(NetSendFunction send) {
    SendFunction() = std::move(send);
}

int SendNetMessage(PeerEndpoint endpoint, const NetMessage& frame, int length) {
    // Leaves before the failure handler: a refused frame does not end the connection.
    if (length < static_cast<int>(kNetMinReceivedFrame) ||
        length > static_cast<int>(kNetFrameCapacity))
        return kNetFrameTooLong;
    const auto size = static_cast<std::size_t>(length);
    const NetSendFunction& send = SendFunction();
    // A partial send counts as failed: 10 of 12 bytes taken ends up in the failure path, as does
    // an empty send function.
    if (send && send(endpoint, NetFrameBytes(frame), size) == size)
        return 0;
    std::fprintf(stderr, "network: kind %u to connection %08x not sent; the connection ends\n",
                 static_cast<unsigned>(SentFrameKind(frame)), static_cast<unsigned>(endpoint));
    std::fflush(stderr);
    if (const NetSendFailureHandler& failed = FailureHandler())
        failed(endpoint);
    return kNetSendFailed;
}
