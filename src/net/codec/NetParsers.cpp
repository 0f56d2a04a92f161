/*
 * Splits a message text into fields and turns them into numbers and strings. NetFieldReader holds
 * the unread rest of the text, the count of fields read and a flag that stays set after the first
 * bad field. The Parse functions run one reader through a fixed order of fields and answer its
 * result, so they need no check between two fields. ParseBlob works on the payload instead,
 * because its raw bytes lie behind the text's NUL.
 */
#include "net/codec/NetParsers.h"

#include <cstring>

#include "net/codec/NetEscape.h"

namespace {

// The separators the senders' blank and a hand-written frame's white space.
bool IsSeparator(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

// A run of separators counts as one, so "5  7" holds two fields and nothing between them. At the
// end of the text the field is empty, which callers take as missing.
std::string_view NetFieldReader::NextField() {
    std::size_t start = 0;
    while (start < rest_.size() && IsSeparator(rest_[start]))
        ++start;
    std::size_t end = start;
    while (end < rest_.size() && !IsSeparator(rest_[end]))
        ++end;
    const std::string_view field = rest_.substr(start, end - start);
    rest_.remove_prefix(end);
    return field;
}

void NetFieldReader::Number(std::uint32_t& value) {
    // Set before any exit, so a missing or bad field leaves 0 and not the caller's old value.
    value = 0;
    const std::string_view field = NextField();
    if (field.empty() || dropped_)
        return;
    // Eight digits fill the 32 bits; a ninth would push the first one out, and "100000000" would
    // read as 0. Leading zeros count as digits too.
    if (field.size() > kNetMaxNumberDigits) {
        dropped_ = true;
        return;
    }
    std::uint32_t parsed = 0;
    for (char c : field) {
        const int digit = HexDigitValue(c);
        if (digit < 0) {
            dropped_ = true;
            return;
        }
        // Each digit moves the earlier ones up by four bits: "1f" gives 1, then 16 + 15 = 31.
        parsed = (parsed << 4) | static_cast<std::uint32_t>(digit);
    }
    value = parsed;
    ++read_;
}

void NetFieldReader::Text(NetTextField field) {
    field.text.clear();
    const std::string_view raw = NextField();
    if (raw.empty() || dropped_)
        return;
    // The width is measured on the field as it arrived, before unescaping.
    if (raw.size() > field.width) {
        dropped_ = true;
        return;
    }
    field.text = UnescapedNetString(raw);
    ++read_;
}

int ParseOneNumber(std::string_view text, std::uint32_t& a) {
    NetFieldReader reader(text);
    reader.Number(a);
    return reader.Result();
}

int ParseTwoNumbers(std::string_view text, std::uint32_t& a, std::uint32_t& b) {
    NetFieldReader reader(text);
    reader.Number(a);
    reader.Number(b);
    return reader.Result();
}

int ParseThreeNumbers(std::string_view text, std::uint32_t& a, std::uint32_t& b, std::uint32_t& c) {
    NetFieldReader reader(text);
    reader.Number(a);
    reader.Number(b);
    reader.Number(c);
    return reader.Result();
}

int ParseFourNumbers(std::string_view text, std::uint32_t& a, std::uint32_t& b, std::uint32_t& c,
                     std::uint32_t& d) {
    NetFieldReader reader(text);
    reader.Number(a);
    reader.Number(b);
    reader.Number(c);
    reader.Number(d);
    return reader.Result();
}

int ParseTwoNumbersText(std::string_view text, std::uint32_t& a, std::uint32_t& b, NetTextField s) {
    NetFieldReader reader(text);
    reader.Number(a);
    reader.Number(b);
    reader.Text(s);
    return reader.Result();
}

int ParseThreeNumbersText(std::string_view text, std::uint32_t& a, std::uint32_t& b,
                          std::uint32_t& c, NetTextField s) {
    NetFieldReader reader(text);
    reader.Number(a);
    reader.Number(b);
    reader.Number(c);
    reader.Text(s);
    return reader.Result();
}

int ParseNumberTwoTexts(std::string_view text, std::uint32_t& a, NetTextField s1, NetTextField s2) {
    NetFieldReader reader(text);
    reader.Number(a);
    reader.Text(s1);
    reader.Text(s2);
    return reader.Result();
}

int ParseTwoTexts(std::string_view text, NetTextField s1, NetTextField s2) {
    NetFieldReader reader(text);
    reader.Text(s1);
    reader.Text(s2);
    return reader.Result();
}

int ParseText(std::string_view text, NetTextField s) {
    NetFieldReader reader(text);
    reader.Text(s);
    return reader.Result();
}

int ParseBlob(std::span<const std::uint8_t> payload, std::vector<std::uint8_t>& bytes,
              std::size_t capacity) {
    bytes.clear();
    const auto* text = reinterpret_cast<const char*>(payload.data());
    const std::size_t textLength = strnlen(text, payload.size());
    // Also keeps the subtraction for the available bytes from wrapping below zero.
    if (textLength == payload.size())
        return kNetMessageDropped; // no NUL ends the count
    std::uint32_t count = 0;
    if (ParseOneNumber(std::string_view(text, textLength), count) == kNetMessageDropped)
        return kNetMessageDropped;
    // For "3", its NUL, three bytes and the frame's closing NUL, the payload is 6 long and 6 - 1 -
    // 1 = 4 bytes are available. The closing NUL is thus included, and bytes beyond the count are
    // ignored.
    const std::size_t available = payload.size() - textLength - 1;
    if (count > available || count > capacity)
        return kNetMessageDropped;
    const auto raw = payload.subspan(textLength + 1, count);
    bytes.assign(raw.begin(), raw.end());
    return 1;
}
