// The receivers of the kinds the dispatcher hands on: at a client the host's answers to its
// request (511 admission, 513 new account) and the host's beep (512); at a host a peer that
// announces its departure (5) and a peer's beep (11). The join request (4), the new account
// (12) and the club server's messages (2000 to 2002) answer NotHandled here.
#pragma once

#include "net/dispatch/NetDispatcher.h"

class NetworkChannel;

// The hook for NetDispatcher::SetLaterKindHook, acting on the channel's request and its
// director. The channel must outlive the dispatcher that holds the hook.
NetDispatcher::LaterKindHook MakeNetworkKindHook(NetworkChannel& channel);
