/*
 * Makes a string fit to travel as one field and turns it back, either in the caller's buffer or on
 * a copy. Both ways share the empty mark and the test in NeedsStandIn, and the replacement is byte
 * for byte, so only an empty string changes its length.
 */
#include "net/codec/NetEscape.h"

#include <cstring>

namespace {

constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kFirstHighByte = 0x80;

// Whether a byte cannot travel inside a field as it is.
bool NeedsStandIn(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte == ' ' || byte < kFirstPrintable || byte >= kFirstHighByte;
}

} // namespace

void MarkEmptyNetString(char* text) {
    if (text[0] == '\0')
        std::memcpy(text, kNetEmptyMark, sizeof kNetEmptyMark);
}

void UnmarkEmptyNetString(char* text) {
    if (std::strcmp(text, kNetEmptyMark) == 0)
        text[0] = '\0';
}

int EscapeNetString(char* text) {
    MarkEmptyNetString(text);
    for (char* c = text; *c != '\0'; ++c) {
        if (NeedsStandIn(*c))
            *c = kNetBlankStandIn;
    }
    return 0;
}

// Only '_' is turned back here; control and high bytes stay, unlike in UnescapedNetString.
int UnescapeNetString(char* text) {
    UnmarkEmptyNetString(text);
    for (char* c = text; *c != '\0'; ++c) {
        if (*c == kNetBlankStandIn)
            *c = ' ';
    }
    return 0;
}

std::string EscapedNetString(std::string_view text) {
    if (text.empty())
        return kNetEmptyMark;
    std::string escaped(text);
    for (char& c : escaped) {
        if (NeedsStandIn(c))
            c = kNetBlankStandIn;
    }
    return escaped;
}

// A string that really was "&&&" comes back empty too.
std::string UnescapedNetString(std::string_view field) {
    if (field == kNetEmptyMark)
        return {};
    std::string text(field);
    for (char& c : text) {
        if (c == kNetBlankStandIn || NeedsStandIn(c))
            c = ' ';
    }
    return text;
}
