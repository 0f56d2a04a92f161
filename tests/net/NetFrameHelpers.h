// Frames written out by hand in the tests: the kind as four bytes, most significant first, then
// the text and its NUL.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "net/codec/NetMessage.h"

inline std::vector<std::uint8_t> FrameOf(std::uint32_t kind, std::string_view text) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(kNetKindSize + text.size() + 1);
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<std::uint8_t>(kind >> shift));
    for (char c : text)
        bytes.push_back(static_cast<std::uint8_t>(c));
    bytes.push_back(0);
    return bytes;
}

inline std::vector<std::uint8_t> BytesOf(const NetMessage& frame, int length) {
    const std::uint8_t* start = NetFrameBytes(frame);
    return length < 0 ? std::vector<std::uint8_t>{}
                      : std::vector<std::uint8_t>(start, start + length);
}
