// The general builders of a message text. Numbers are written as unsigned 32-bit lower-case
// hexadecimal without prefix or leading zeros, the same in every build (a 16-bit value is
// sign-extended by its caller first, so seat -1 travels as "ffffffff"). Strings are written as
// one field each; with the escape flag set they are escaped on a copy, the caller's text stays as
// it is. Each builder stores the kind and answers the frame length, or kNetFrameTooLong (the
// frame unusable) when the frame would exceed its 852 bytes.
#pragma once

#include <cstdint>
#include <span>

struct NetMessage;

// A number as it travels: a signed value sign-extended to 32 bits.
inline std::uint32_t NetNumber(std::int32_t value) {
    return static_cast<std::uint32_t>(value);
}

int BuildNoText(NetMessage& frame, std::uint32_t kind);
int BuildOneNumber(NetMessage& frame, std::uint32_t kind, std::uint32_t a);
int BuildTwoNumbers(NetMessage& frame, std::uint32_t kind, std::uint32_t a, std::uint32_t b);
int BuildThreeNumbers(NetMessage& frame, std::uint32_t kind, std::uint32_t a, std::uint32_t b,
                      std::uint32_t c);
int BuildFourNumbers(NetMessage& frame, std::uint32_t kind, std::uint32_t a, std::uint32_t b,
                     std::uint32_t c, std::uint32_t d);
int BuildTwoNumbersText(NetMessage& frame, std::uint32_t kind, bool escape, std::uint32_t a,
                        std::uint32_t b, const char* text);
int BuildNumberText(NetMessage& frame, std::uint32_t kind, bool escape, std::uint32_t a,
                    const char* text);
int BuildNumberTwoTexts(NetMessage& frame, std::uint32_t kind, bool escape, std::uint32_t a,
                        const char* text1, const char* text2);
int BuildNumberThreeTexts(NetMessage& frame, std::uint32_t kind, bool escape, std::uint32_t a,
                          const char* text1, const char* text2, const char* text3);
int BuildTwoTexts(NetMessage& frame, std::uint32_t kind, bool escape, const char* text1,
                  const char* text2);
int BuildText(NetMessage& frame, std::uint32_t kind, bool escape, const char* text);
// The blob form: the byte count as a number, its NUL, then the raw bytes.
int BuildBlob(NetMessage& frame, std::uint32_t kind, std::span<const std::uint8_t> bytes);

// The shared step of every builder: writes the text from a printf format into the frame (numbers
// as PRIx32) and finishes it; kNetFrameTooLong when the text does not fit.
int FormatNetMessage(NetMessage& frame, std::uint32_t kind, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 3, 4)))
#endif
    ;
