// The network step after every message. Hosting is not built yet: the program hosts no table.
#include "net/Network.h"

#include "games/common/GameController.h" // GetDateTime
#include "net/NetEvents.h"
#include "net/channel/NetworkChannel.h"
#include "net/transport/NetEventQueue.h"
#include "net/transport/NetPeers.h"
#include "net/transport/NetProtocol.h"
#include "platform/Alerts.h"

namespace {

// How long the client waits for its host's answer to a join or a new account.
constexpr std::uint32_t kReplyTimeOutSeconds = 15;

// A request that waited too long is given up once, with a word to the player.
void CheckReplyTimeOut() {
    auto* channel = dynamic_cast<NetworkChannel*>(gNetworkChannel);
    if (channel && channel->ExpireRequest(GetDateTime(), kReplyTimeOutSeconds))
        ShowTextBox(nullptr, "Stop", "The Game server has not responded in the allotted time.",
                    kBoxOk | kBoxIconError);
}

std::function<void()>& ReplyCheck() {
    static std::function<void()> check = CheckReplyTimeOut;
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
