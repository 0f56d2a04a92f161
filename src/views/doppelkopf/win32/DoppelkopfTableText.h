// The Doppelkopf table's pen, shared by its drawing files: a note of the four-seat tables'
// string list, and a text at a place.
#pragma once

#include <string>

namespace DoppelkopfText {

std::string Note(int index);
void WriteAt(int h, int v, const std::string& text);

} // namespace DoppelkopfText
