/*
 * Draws the texts of the Schafkopf table and fetches its pictures. List entries and numbers are
 * first turned into characters in a local buffer, and the writing functions all end in Write,
 * which draws where the pen stands. Those that take coordinates move the pen first; the others
 * rely on the caller to have placed it.
 */
#include "views/schafkopf/win32/SchafkopfTableText.h"

#include <cstdint>
#include <cstdio>

#include "platform/StringListIds.h"
#include "platform/StringLists.h"
#include "platform/win32/Drawing.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/Pictures.h"
#include "platform/win32/Resources.h"

namespace {
constexpr int kContraWord = 51;  // list kFourSeatNotes
constexpr int kReWord = 52;      // list kFourSeatNotes
constexpr int kSupraWord = 97;   // list kGameNames
constexpr int kResupraWord = 98; // list kGameNames
} // namespace

namespace SchafkopfText {

HBITMAP LoadPicture(int id) {
    return static_cast<HBITMAP>(GetResource(kPictType, static_cast<std::int16_t>(id)));
}

void Write(const char* text) {
    DrawString(text, false);
}

void WriteFromList(int list, int index) {
    char text[kStringBufferSize];
    GetIndString(text, static_cast<std::int16_t>(list), static_cast<std::int16_t>(index));
    Write(text);
}

void WriteNumber(int value) {
    // The longest 32-bit value, -2147483648, takes 11 characters and the terminator, so 16 bytes
    // are enough.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    Write(text);
}

void WriteAt(int h, int v, const char* text) {
    MoveTo(h, v);
    Write(text);
}

void WriteListAt(int h, int v, int list, int index) {
    MoveTo(h, v);
    WriteFromList(list, index);
}

void WriteRightAligned(int right, int v, const char* text) {
    // The pen starts the text's width left of the edge: with right 200 and a width of 60 it starts
    // at 140.
    WriteAt(right - StringWidth(text), v, text);
}

bool IsTableSeat(int seat) {
    return seat >= 0 && seat < 4;
}

void AnnouncementWord(int kind, char* text) {
    // Cleared first, so that a kind without a word leaves an empty string and not the caller's old
    // text.
    text[0] = '\0';
    switch (kind) {
    case 0:
        GetIndString(text, StringList::kFourSeatNotes, kContraWord);
        break;
    case 1:
        GetIndString(text, StringList::kFourSeatNotes, kReWord);
        break;
    case 8:
        GetIndString(text, StringList::kGameNames, kSupraWord);
        break;
    case 9:
        GetIndString(text, StringList::kGameNames, kResupraWord);
        break;
    default:
        break;
    }
}

} // namespace SchafkopfText
