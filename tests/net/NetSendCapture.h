// Captures every frame handed to the transport while it lives, with the endpoint it went to.
#pragma once

#include <cstdint>
#include <vector>

#include "net/codec/NetSend.h"

struct SentFrame {
    PeerEndpoint endpoint;
    std::vector<std::uint8_t> bytes;
    bool operator==(const SentFrame&) const = default;
};

class NetSendCapture {
  public:
    NetSendCapture() {
        SetNetSendFunction([this](PeerEndpoint to, const std::uint8_t* bytes, std::size_t length) {
            sent.push_back({to, std::vector<std::uint8_t>(bytes, bytes + length)});
            return length - shortBy;
        });
    }
    ~NetSendCapture() { SetNetSendFunction({}); }
    NetSendCapture(const NetSendCapture&) = delete;
    NetSendCapture& operator=(const NetSendCapture&) = delete;

    std::vector<SentFrame> sent;
    std::size_t shortBy = 0; // the transport takes this many bytes less than it is given
};
