// The general parsers of a received message text. Fields are separated by blanks; a number is 1
// to 8 hexadecimal digits read as an unsigned 32-bit value (never through the C library's long,
// which is 64 bits on some builds); a string is one field of at most its width, unescaped. A field
// that is too long or a number that is not one drops the whole message; fields missing at the end
// read as 0 or empty. Each parser answers the count of fields read, or kNetMessageDropped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kNetMessageDropped = -1;
inline constexpr std::size_t kNetMaxNumberDigits = 8;

// Field widths of the strings that travel.
inline constexpr std::size_t kNetNameWidth = 30;  // player names and passwords
inline constexpr std::size_t kNetEmailWidth = 40; // the e-mail address of a new account
inline constexpr std::size_t kNetLongAccountWidth = 30;
inline constexpr std::size_t kNetShortAccountWidth = 20;
inline constexpr std::size_t kNetTableTextWidth = 255; // texts of a table command

// A string to be read and the most characters it may hold.
struct NetTextField {
    std::string& text;
    std::size_t width;
};

// Reads the fields of one text in order.
class NetFieldReader {
  public:
    explicit NetFieldReader(std::string_view text) : rest_(text) {}
    void Number(std::uint32_t& value);
    void Text(NetTextField field);
    // The count of fields read, or kNetMessageDropped once any field was bad.
    int Result() const { return dropped_ ? kNetMessageDropped : read_; }

  private:
    // The next blank-free field, empty when the text is used up.
    std::string_view NextField();

    std::string_view rest_;
    int read_ = 0;
    bool dropped_ = false;
};

int ParseOneNumber(std::string_view text, std::uint32_t& a);
int ParseTwoNumbers(std::string_view text, std::uint32_t& a, std::uint32_t& b);
int ParseThreeNumbers(std::string_view text, std::uint32_t& a, std::uint32_t& b, std::uint32_t& c);
int ParseFourNumbers(std::string_view text, std::uint32_t& a, std::uint32_t& b, std::uint32_t& c,
                     std::uint32_t& d);
int ParseTwoNumbersText(std::string_view text, std::uint32_t& a, std::uint32_t& b, NetTextField s);
int ParseThreeNumbersText(std::string_view text, std::uint32_t& a, std::uint32_t& b,
                          std::uint32_t& c, NetTextField s);
int ParseNumberTwoTexts(std::string_view text, std::uint32_t& a, NetTextField s1, NetTextField s2);
int ParseTwoTexts(std::string_view text, NetTextField s1, NetTextField s2);
int ParseText(std::string_view text, NetTextField s);
// The blob form from every byte behind the kind: the count, its NUL, then that many bytes. A
// count beyond the bytes received or beyond the capacity drops the message.
int ParseBlob(std::span<const std::uint8_t> payload, std::vector<std::uint8_t>& bytes,
              std::size_t capacity);
