#include "net/codec/NetSend.h"

#include <string>

#include "net/codec/NetMessage.h"
#include "platform/Alerts.h"

namespace {

NetSendFunction& SendFunction() {
    static NetSendFunction send;
    return send;
}

void ReportSendFailure() {
    const std::string text = "OpenPlay Error: " + std::to_string(kNetSendFailed);
    ShowTextBox(nullptr, "Stop", text.c_str(), kBoxOk | kBoxIconError);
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
    ReportSendFailure();
    return kNetSendFailed;
}
