// Sending a built frame. The transport installs the one function that puts bytes on a
// connection; everything that sends a message goes through SendNetMessage.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "tournament/GameChannel.h"

struct NetMessage;

// Puts the bytes on the connection and answers how many it took.
using NetSendFunction = std::function<std::size_t(PeerEndpoint endpoint, const std::uint8_t* bytes,
                                                  std::size_t length)>;
// The token under which the send function reaches the client endpoint, the connection to this
// program's host (the endpoint's context -1); the transport maps it to that endpoint and gives
// no peer this token.
inline constexpr PeerEndpoint kNetClientEndpoint = 0xffffffffu;
// Installs the transport's send function; an empty one leaves the program unable to send.
void SetNetSendFunction(NetSendFunction send);

// The network error a short send answers.
inline constexpr int kNetSendFailed = 1;

// Told of every connection a frame could not be sent to: the transport closes it. Unset:
// nothing is closed.
using NetSendFailureHandler = std::function<void(PeerEndpoint endpoint)>;
void SetNetSendFailureHandler(NetSendFailureHandler handler);

// Hands the whole frame to the transport: 0 when all of it was taken. Otherwise the message is
// lost, a line on the standard error says so, the failure handler closes that connection and
// the answer is 1; nobody is asked anything, so that one broken connection never stops the
// program. A length that no builder makes (a refused frame, kNetFrameTooLong, among them) sends
// nothing and answers kNetFrameTooLong.
int SendNetMessage(PeerEndpoint endpoint, const NetMessage& frame, int length);
