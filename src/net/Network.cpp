// The network step after every message.
#include "net/Network.h"

#include <deque>
#include <string>

#include "games/common/GameController.h" // GetDateTime
#include "net/ClubServer.h"
#include "net/NetEvents.h"
#include "net/channel/NetworkChannel.h"
#include "net/transport/NetEventQueue.h"
#include "net/transport/NetPeers.h"
#include "net/transport/NetProtocol.h"
#include "platform/Alerts.h"

namespace {

// How long the client waits for its host's answer to a join or a new account when the club
// record names no time of its own.
constexpr std::uint32_t kDefaultReplyTimeOutSeconds = 15;

std::uint32_t ReplyTimeOutSeconds() {
    if (gClubServer && gClubServer->replyTimeOut > 0)
        return static_cast<std::uint32_t>(gClubServer->replyTimeOut);
    return kDefaultReplyTimeOutSeconds;
}

// A request that waited too long is given up once, with a word to the player.
void CheckReplyTimeOut() {
    auto* channel = dynamic_cast<NetworkChannel*>(gNetworkChannel);
    if (channel && channel->ExpireRequest(GetDateTime(), ReplyTimeOutSeconds()))
        ShowNetworkNotice("The Game server has not responded in the allotted time.");
}

int sIdleDepth = 0;

std::deque<std::string>& PendingNotices() {
    static std::deque<std::string> notices;
    return notices;
}

// Each notice asked for during the step, once the step is over; a step run while one of them
// waits for OK shows its own.
void ShowPendingNotices() {
    while (sIdleDepth == 0 && !PendingNotices().empty()) {
        const std::string text = std::move(PendingNotices().front());
        PendingNotices().pop_front();
        ShowTextBox(nullptr, "Stop", text.c_str(), kBoxOk | kBoxIconError);
    }
}

std::function<void()>& ReplyCheck() {
    static std::function<void()> check = CheckReplyTimeOut;
    return check;
}

// Lets the network library work, handles every queued event and ends the connections that
// outstayed their time.
void RunNetworkStep() {
    struct Depth {
        Depth() { ++sIdleDepth; }
        ~Depth() { --sIdleDepth; }
    } depth;
    if (gHostEndpoint && !gHostClosing)
        ProtocolIdle(gHostEndpoint);
    else if (gClientEndpoint && !gClientClosing)
        ProtocolIdle(gClientEndpoint);
    while (NetEventNode* node = TakeNetEvent()) {
        HandleNetEvent(*node);
        ReleaseNetEvent(node);
    }
    DropPeersAskedToEnd();
    // A peer has as long to finish a frame, and a join as long to be seated, as a client waits
    // for its answer.
    const std::int64_t limit = NetworkReplyTimeOutMilliseconds();
    DropStalledPeers(limit);
    DropPeersOutstayingTheirJoin(limit);
    if (const std::function<void()>& check = ReplyCheck())
        check();
}

} // namespace

std::int64_t NetworkReplyTimeOutMilliseconds() {
    return std::int64_t{ReplyTimeOutSeconds()} * 1000;
}

void SetNetworkReplyCheck(std::function<void()> check) {
    ReplyCheck() = std::move(check);
}

bool NetworkIdleRunning() {
    return sIdleDepth > 0;
}

void ShowNetworkNotice(const std::string& text) {
    PendingNotices().push_back(text);
    ShowPendingNotices();
}

void NetworkIdle() {
    RunNetworkStep();
    ShowPendingNotices();
}

void ShowNetworkSettings() {}
void NetworkCommandHook() {}
