/*
 * Draws fitted column texts and lines for the series windows, working on the current port's font
 * and pen position.
 */
#include "views/common/win32/SeriesSheet.h"

#include "platform/StringLists.h"
#include "platform/win32/Drawing.h"
#include "platform/win32/Fonts.h"
#include "views/common/win32/ScoreSheetPane.h"

void DrawColumnText(const std::string& text, int x, int baseLine, int width, int size) {
    if (text.empty())
        return;
    const std::string fitted = FitScoreText(text, width, size);
    MoveTo(x, baseLine);
    DrawString(fitted.c_str(), false);
    // Fitting may have left a smaller text size, which must not carry over to the next column.
    TextSize(size);
}

void DrawColumnTextRight(const std::string& text, int right, int baseLine, int width, int size) {
    if (text.empty())
        return;
    const std::string fitted = FitScoreText(text, width, size);
    // Measured on the fitted text and before the size is put back, so that the end meets the right
    // edge.
    MoveTo(right - StringWidth(fitted.c_str()), baseLine);
    DrawString(fitted.c_str(), false);
    TextSize(size);
}

void DrawSheetLine(int x1, int y1, int x2, int y2) {
    MoveTo(x1, y1);
    LineToWithPen(x2, y2);
}

std::string SheetString(int id) {
    char text[256] = "";
    GetIndString(text, static_cast<std::int16_t>(id), 0);
    return text;
}

void UseSeriesText() {
    TextFont(kFontArial);
    TextSize(kSeriesTextSize);
    TextFace(0);
}
