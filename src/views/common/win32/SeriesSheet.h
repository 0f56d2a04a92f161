// The drawing the series windows share: texts that keep to their columns and the sheet's lines.
#pragma once

#include <string>

// The size of every text of the series windows.
inline constexpr int kSeriesTextSize = 10;

// The plain Arial of the series windows' texts, at their size.
void UseSeriesText();

// Draws text from x on the base line, fitted into width (drawn smaller, then cut to end in
// "..."), and puts the text size back to size.
void DrawColumnText(const std::string& text, int x, int baseLine, int width, int size);
// The same, ending at right.
void DrawColumnTextRight(const std::string& text, int right, int baseLine, int width, int size);
void DrawSheetLine(int x1, int y1, int x2, int y2);
// The program's string of that number.
std::string SheetString(int id);
