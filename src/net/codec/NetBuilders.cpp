/*
 * Turns numbers and strings into the text of a frame, one blank between two fields. The builders
 * choose a printf format and leave the printing to FormatNetMessage, which hands a text that fits
 * to FinishNetMessage for the result. Strings pass through Field first, and the blob builder
 * prints its count the same way before it appends raw bytes. A caller has to test the result for
 * kNetFrameTooLong before it uses the frame.
 */
#include "net/codec/NetBuilders.h"

#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "net/codec/NetEscape.h"
#include "net/codec/NetMessage.h"

namespace {

// The field as it goes into the text: escaped on a copy when asked.
std::string Field(bool escape, const char* text) {
    // The text must not be null in either case. Unescaped text has to arrive already fit for
    // travel, since a blank inside it would read as a field boundary.
    return escape ? EscapedNetString(text) : std::string(text);
}

} // namespace

int FormatNetMessage(NetMessage& frame, std::uint32_t kind, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    const int written = std::vsnprintf(frame.text, sizeof frame.text, format, args);
    va_end(args);
    // vsnprintf answers the length the whole text needs without its NUL, so a result equal to the
    // buffer size already means one lost character. The cut text is wiped and the kind is not
    // stored.
    if (written < 0 || static_cast<std::size_t>(written) >= sizeof frame.text) {
        frame.text[0] = '\0';
        return kNetFrameTooLong;
    }
    return FinishNetMessage(frame, kind);
}

int BuildNoText(NetMessage& frame, std::uint32_t kind) {
    return FormatNetMessage(frame, kind, "%s", "");
}

int BuildOneNumber(NetMessage& frame, std::uint32_t kind, std::uint32_t a) {
    return FormatNetMessage(frame, kind, "%" PRIx32, a);
}

int BuildTwoNumbers(NetMessage& frame, std::uint32_t kind, std::uint32_t a, std::uint32_t b) {
    return FormatNetMessage(frame, kind, "%" PRIx32 " %" PRIx32, a, b);
}

int BuildThreeNumbers(NetMessage& frame, std::uint32_t kind, std::uint32_t a, std::uint32_t b,
                      std::uint32_t c) {
    return FormatNetMessage(frame, kind, "%" PRIx32 " %" PRIx32 " %" PRIx32, a, b, c);
}

int BuildFourNumbers(NetMessage& frame, std::uint32_t kind, std::uint32_t a, std::uint32_t b,
                     std::uint32_t c, std::uint32_t d) {
    return FormatNetMessage(frame, kind, "%" PRIx32 " %" PRIx32 " %" PRIx32 " %" PRIx32, a, b, c,
                            d);
}

int BuildTwoNumbersText(NetMessage& frame, std::uint32_t kind, bool escape, std::uint32_t a,
                        std::uint32_t b, const char* text) {
    // The temporary string from Field lives until the call returns, so its c_str() stays valid
    // while the text is printed.
    return FormatNetMessage(frame, kind, "%" PRIx32 " %" PRIx32 " %s", a, b,
                            Field(escape, text).c_str());
}

int BuildNumberText(NetMessage& frame, std::uint32_t kind, bool escape, std::uint32_t a,
                    const char* text) {
    return FormatNetMessage(frame, kind, "%" PRIx32 " %s", a, Field(escape, text).c_str());
}

int BuildNumberTwoTexts(NetMessage& frame, std::uint32_t kind, bool escape, std::uint32_t a,
                        const char* text1, const char* text2) {
    return FormatNetMessage(frame, kind, "%" PRIx32 " %s %s", a, Field(escape, text1).c_str(),
                            Field(escape, text2).c_str());
}

int BuildNumberThreeTexts(NetMessage& frame, std::uint32_t kind, bool escape, std::uint32_t a,
                          const char* text1, const char* text2, const char* text3) {
    return FormatNetMessage(frame, kind, "%" PRIx32 " %s %s %s", a, Field(escape, text1).c_str(),
                            Field(escape, text2).c_str(), Field(escape, text3).c_str());
}

int BuildTwoTexts(NetMessage& frame, std::uint32_t kind, bool escape, const char* text1,
                  const char* text2) {
    return FormatNetMessage(frame, kind, "%s %s", Field(escape, text1).c_str(),
                            Field(escape, text2).c_str());
}

int BuildText(NetMessage& frame, std::uint32_t kind, bool escape, const char* text) {
    return FormatNetMessage(frame, kind, "%s", Field(escape, text).c_str());
}

int BuildBlob(NetMessage& frame, std::uint32_t kind, std::span<const std::uint8_t> bytes) {
    // Tested before the count is narrowed to 32 bits, and it keeps the sum further down from
    // wrapping.
    if (bytes.size() > sizeof frame.text)
        return kNetFrameTooLong;
    const int countLength = BuildOneNumber(frame, kind, static_cast<std::uint32_t>(bytes.size()));
    // countLength covers the kind, the digits and their NUL. Sixteen bytes give "10" and a NUL, so
    // the raw bytes start at offset 3 of the text.
    const std::size_t rawStart = static_cast<std::size_t>(countLength) - kNetKindSize;
    if (rawStart + bytes.size() > sizeof frame.text)
        return kNetFrameTooLong;
    // An empty span may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (!bytes.empty())
        std::memcpy(frame.text + rawStart, bytes.data(), bytes.size());
    return countLength + static_cast<int>(bytes.size());
}
