// Strings inside a message text: every string travels as one field without blanks. An empty
// string is marked "&&&"; a blank, a control character or any byte from 0x80 up travels as '_',
// and the receiver turns '_' back into a blank. So names lose their underscores and every
// letter outside 7-bit ASCII on the way.
#pragma once

#include <string>
#include <string_view>

inline constexpr char kNetEmptyMark[] = "&&&";
inline constexpr char kNetBlankStandIn = '_';

// In place: an empty text becomes "&&&"; the text must have room for four bytes.
void MarkEmptyNetString(char* text);
// In place: exactly "&&&" becomes empty; anything else stays.
void UnmarkEmptyNetString(char* text);
// In place, as above; both answer 0. The buffer of EscapeNetString needs room for "&&&".
int EscapeNetString(char* text);
int UnescapeNetString(char* text);

// The escaped copy of a text, the caller's text unchanged.
std::string EscapedNetString(std::string_view text);
// A received field as the program uses it. Besides undoing the escaping, every byte that the
// sender would have escaped becomes a blank too, so a frame written by hand cannot slip control
// characters or other character-set bytes into a name.
std::string UnescapedNetString(std::string_view field);
