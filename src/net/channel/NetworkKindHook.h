// The receivers of the kinds the dispatcher hands on: at a client the host's answers to its
// request (511 admission, 513 new account) and the host's beep (512); at a host a peer's join
// (4), its departure (5), its beep (11) and its new account (12), and the club server's
// handshake (2000), goodbye (2001) and answers (2002), which admit a peer or tell it the fate of
// its new account.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "net/dispatch/NetDispatcher.h"

class NetworkChannel;
class TournamentDirector;

// What the host's receivers learn from the layers above the channel.
struct NetHostServices {
    // The text the club server must prove itself with. Unset or empty: no peer can.
    std::function<std::string()> handshake;
    // Whether the token still names an accepted peer. Unset: none does, so every club answer is
    // dropped.
    std::function<bool(PeerEndpoint)> isAcceptedPeer;
    // The director's admission of a peer the club answered for (status in and out, the peer,
    // club account id, reconnection, value). Unset: AnswerAdmission.
    std::function<int(TournamentDirector&, int*, PeerEndpoint, std::int32_t, bool, std::int32_t)>
        answerAdmission;
    // Told after the club's answer to a peer's join went to that peer. Unset: nobody is.
    std::function<void(PeerEndpoint)> joinAnswered;
    // Shows the host a Stop alert with the text (a join without a club server). Unset: the
    // alert is shown at once.
    std::function<void(const std::string&)> notice;
};

// The hook for NetDispatcher::SetLaterKindHook, acting on the channel's request and its
// director. The channel must outlive the dispatcher that holds the hook.
NetDispatcher::LaterKindHook MakeNetworkKindHook(NetworkChannel& channel,
                                                 NetHostServices services = {});
