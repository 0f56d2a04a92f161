#include "net/codec/NetSend.h"

#include "net/codec/NetMessage.h"
#include "net/codec/NetworkErrors.h"

namespace {

NetSendFunction& SendFunction() {
    static NetSendFunction send;
    return send;
}

} // namespace

void SetNetSendFunction(NetSendFunction send) {
    SendFunction() = std::move(send);
}

int SendNetMessage(PeerEndpoint endpoint, const NetMessage& frame, int length) {
    if (length < static_cast<int>(kNetMinReceivedFrame) ||
        length > static_cast<int>(kNetFrameCapacity))
        return kNetFrameTooLong;
    const auto size = static_cast<std::size_t>(length);
    const NetSendFunction& send = SendFunction();
    if (send && send(endpoint, NetFrameBytes(frame), size) == size)
        return 0;
    ReportNetworkError(kNetSendFailed);
    return kNetSendFailed;
}
