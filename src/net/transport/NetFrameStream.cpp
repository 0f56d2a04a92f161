/*
 * Puts a byte count before each outgoing frame and rebuilds the frames from incoming pieces. The
 * reader moves between two states told apart by frameLength_: at 0 it collects the count,
 * otherwise that many bytes of frame.
 */
#include "net/transport/NetFrameStream.h"

#include <algorithm>

#include "net/codec/NetMessage.h"

std::vector<std::uint8_t> PrefixNetFrame(std::span<const std::uint8_t> frame) {
    const auto length = static_cast<std::uint32_t>(frame.size());
    std::vector<std::uint8_t> bytes{
        static_cast<std::uint8_t>(length >> 24), static_cast<std::uint8_t>(length >> 16),
        static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length)};
    bytes.insert(bytes.end(), frame.begin(), frame.end());
    return bytes;
}

bool NetFrameReader::TakeCount() {
    std::uint32_t count = 0;
    for (std::uint8_t byte : pending_)
        count = (count << 8) | byte;
    pending_.clear();
    if (count < kNetMinReceivedFrame || count > kNetMaxReceivedFrame)
        return false;
    frameLength_ = count;
    return true;
}

bool NetFrameReader::Feed(std::span<const std::uint8_t> bytes, const FrameSink& sink) {
    while (!broken_ && !bytes.empty()) {
        // Suppose a 5-byte frame arrives as 6 bytes and then 3: the first call takes the 4 count
        // bytes and 2 of the frame, the second wants 5 - 2 = 3 and completes it.
        const std::size_t wanted = (frameLength_ ? frameLength_ : kNetCountSize) - pending_.size();
        const std::size_t taken = std::min(wanted, bytes.size());
        pending_.insert(pending_.end(), bytes.begin(), bytes.begin() + taken);
        bytes = bytes.subspan(taken);
        if (taken < wanted)
            break;
        if (!frameLength_) {
            broken_ = !TakeCount();
            continue;
        }
        const std::vector<std::uint8_t> frame = std::move(pending_);
        // A moved-from vector has no promised content, hence the clear; the reader is back at
        // collecting a count before the sink runs.
        pending_.clear();
        frameLength_ = 0;
        sink(frame);
    }
    return !broken_;
}
