// The Schafkopf table's pen, shared by its drawing files: texts from the string lists, at a
// place or right-aligned, numbers, and the word of an announcement.
#pragma once

#include <windows.h>

namespace SchafkopfText {

// The table's own pictures (the result panel's, the marks beside the hand) by resource id.
HBITMAP LoadPicture(int id);
void Write(const char* text);
void WriteFromList(int list, int index);
void WriteNumber(int value);
void WriteAt(int h, int v, const char* text);
void WriteListAt(int h, int v, int list, int index);
// The text with its right edge at right.
void WriteRightAligned(int right, int v, const char* text);
bool IsTableSeat(int seat);
// The word of an announcement kind (0 Contra, 1 Re, 8 Supra, 9 Resupra); empty otherwise.
void AnnouncementWord(int kind, char* text);

} // namespace SchafkopfText
