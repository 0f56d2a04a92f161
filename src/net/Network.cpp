// The network step after every message. Hosting is not built yet: the program hosts no table.
#include "net/Network.h"

#include "net/NetEvents.h"
#include "net/transport/NetEventQueue.h"
#include "net/transport/NetPeers.h"
#include "net/transport/NetProtocol.h"

namespace {

std::function<void()>& ReplyCheck() {
    static std::function<void()> check;
    return check;
}

} // namespace

void SetNetworkReplyCheck(std::function<void()> check) {
    ReplyCheck() = std::move(check);
}

void NetworkIdle() {
    if (gHostEndpoint && !gHostClosing)
        ProtocolIdle(gHostEndpoint);
    else if (gClientEndpoint && !gClientClosing)
        ProtocolIdle(gClientEndpoint);
    while (NetEventNode* node = TakeNetEvent()) {
        HandleNetEvent(*node);
        ReleaseNetEvent(node);
    }
    if (const std::function<void()>& check = ReplyCheck())
        check();
}

bool IsHostingTables() {
    return false;
}
void StartHosting() {}
void StopHostingCommand() {}
void StopHosting() {}
void ShowNetworkSettings() {}
void NetworkCommandHook() {}
