/*
 * Fetches a note from the four-seat string list and writes text at a given point, moving the pen
 * there first because DrawString starts at the pen's position.
 */
#include "views/doppelkopf/win32/DoppelkopfTableText.h"

#include <cstdint>

#include "platform/StringListIds.h"
#include "platform/StringLists.h"
#include "platform/win32/Drawing.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/Ports.h"

namespace DoppelkopfText {

std::string Note(int index) {
    char text[256] = {};
    GetIndString(text, StringList::kFourSeatNotes, static_cast<std::int16_t>(index));
    return text;
}

void WriteAt(int h, int v, const std::string& text) {
    MoveTo(h, v);
    DrawString(text.c_str(), false);
}

} // namespace DoppelkopfText
