// Frames over a byte stream. Every frame travels behind its byte count (four bytes, most
// significant first), so that the receiver hands on whole frames however the stream was cut.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

inline constexpr std::size_t kNetCountSize = 4;

// The count and the frame as they go on the stream.
std::vector<std::uint8_t> PrefixNetFrame(std::span<const std::uint8_t> frame);

// Collects the bytes of one connection and answers each whole frame as soon as its last byte
// came. A count that no frame may have (outside 5 to 850) breaks the stream: nothing after it
// can be trusted, and the connection must end.
class NetFrameReader {
  public:
    using FrameSink = std::function<void(std::span<const std::uint8_t> frame)>;

    // Answers false once the stream is broken; every later call also answers false.
    bool Feed(std::span<const std::uint8_t> bytes, const FrameSink& sink);
    bool Broken() const { return broken_; }
    // Whether part of a count or of a frame has come and the rest not yet.
    bool MidFrame() const { return !pending_.empty() || frameLength_ != 0; }

  private:
    bool TakeCount();

    std::vector<std::uint8_t> pending_; // the count or the frame being collected
    std::size_t frameLength_ = 0;       // 0 while the count is being collected
    bool broken_ = false;
};
