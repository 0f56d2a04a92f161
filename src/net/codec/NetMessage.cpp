/*
 * Completes an outgoing frame and takes a received one apart, with the kind's most significant
 * byte first both ways.
 */
#include "net/codec/NetMessage.h"

#include <cstring>

int FinishNetMessage(NetMessage& frame, std::uint32_t kind) {
    for (std::size_t i = 0; i < kNetKindSize; ++i)
        frame.kind[i] = static_cast<std::uint8_t>(kind >> (8 * (kNetKindSize - 1 - i)));
    // The bound leaves room for the NUL, so the length is at most 4 + 847 + 1 = 852.
    const std::size_t textLength = strnlen(frame.text, sizeof frame.text - 1);
    return static_cast<int>(kNetKindSize + textLength + 1);
}

std::optional<ReceivedNetMessage> ReadNetFrame(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kNetMinReceivedFrame || bytes.size() > kNetMaxReceivedFrame ||
        bytes.back() != 0)
        return std::nullopt;
    std::uint32_t kind = 0;
    // The bytes 00 00 02 58 give 0x258, kind 600.
    for (std::size_t i = 0; i < kNetKindSize; ++i)
        kind = (kind << 8) | bytes[i];
    const auto payload = bytes.subspan(kNetKindSize);
    const auto* text = reinterpret_cast<const char*>(payload.data());
    return ReceivedNetMessage{kind, std::string_view(text, strnlen(text, payload.size())), payload};
}
