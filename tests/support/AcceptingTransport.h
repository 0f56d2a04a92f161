// A connection that takes every frame whole, for tests of tables that play as network tables
// without a host behind them: what the table sends goes nowhere, and no send fails.
#pragma once

#include <cstddef>
#include <cstdint>

#include "net/codec/NetSend.h"

class AcceptingTransport {
  public:
    AcceptingTransport() {
        SetNetSendFunction(
            [](PeerEndpoint, const std::uint8_t*, std::size_t length) { return length; });
    }
    ~AcceptingTransport() { SetNetSendFunction({}); }
    AcceptingTransport(const AcceptingTransport&) = delete;
    AcceptingTransport& operator=(const AcceptingTransport&) = delete;
};
