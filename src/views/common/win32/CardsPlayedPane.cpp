/*
 * Draws the fixed parts of the grid and gives the derived panes the tools to put trick numbers
 * into it. WriteRowLabels and WriteColumnLetters draw the lines and labels, WriteColumnNumber
 * turns a column and a row into a position, and their text goes through DrawFitted, which shrinks
 * it to its cell. Positions count from the grid's left and top edges.
 */
#include "views/common/win32/CardsPlayedPane.h"

#include <cstdio>
#include <cstring>

#include "engine/TrickGameCore.h"
#include "media/DeckManager.h"
#include "platform/StringListIds.h"
#include "platform/StringLists.h"
#include "platform/win32/Drawing.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/Ports.h"
#include "views/common/SuitNames.h"

namespace {

constexpr int kLabelX = 5;
constexpr int kRowLine = 12;
constexpr int kFirstSuitName = 11;
constexpr int kPlayedNumberX = 62; // the trick numbers' left end in the first column

// The style of each seat's numbers, and of the same seat when it led the trick.
constexpr int kSeatStyles[4] = {0, kStyleUnderline, kStyleBold | kStyleUnderline,
                                kStyleStrikeOut};

} // namespace

int CardsPlayedSeatStyle(int seat, bool led) {
    if (seat < 0 || seat > 3)
        return 0;
    // Seat 1 has underline, 4; when it led, italic 2 is added and the style is 6.
    return kSeatStyles[seat] | (led ? kStyleItalic : 0);
}

int CardsPlayedPane::TrickCardOf(const TrickGameCore* game, int tricks, int trick, int seat) {
    // Both limits apply: tricks is the caller's count, and kTrickCount caps the index whatever
    // count is passed.
    if (!game || trick < 0 || trick >= tricks || trick >= kTrickCount || seat < 0 || seat > 3)
        return 0;
    const int card = game->tricks[trick].cards[seat];
    return card >= 1 && card <= 32 ? card : 0;
}

int CardsPlayedPane::TrickLeaderOf(const TrickGameCore* game, int tricks, int trick) {
    if (!game || trick < 0 || trick >= tricks || trick >= kTrickCount)
        return -1;
    return game->tricks[trick].leader;
}

int CardsPlayedPane::GetColumnX(int column) {
    // Column 3 begins at 65 + 30 * 2 = 125.
    return column >= 1 && column <= 8 ? 65 + 30 * (column - 1) : 0;
}

int CardsPlayedPane::GetColumnWidth() {
    return 30;
}

const char* CardsPlayedPane::UnterLabel() {
    return gLanguageEnglish ? " J" : gDeckVariant == 1 ? " U" : " B";
}

const char* CardsPlayedPane::OberLabel() {
    return gLanguageEnglish ? " Q" : gDeckVariant == 1 ? " O" : " D";
}

const char* CardsPlayedPane::AceLabel() {
    return gLanguageEnglish ? "Ace" : "As";
}

void CardsPlayedPane::DrawFitted(const char* text, int x, int baseLine, int limit, int size) {
    TextSize(size);
    // The size falls by one until the text ends at or before limit; at size 1 it is drawn even if
    // it still runs over.
    while (size > 1 && x + StringWidth(text) > limit)
        TextSize(--size);
    MoveTo(x, baseLine);
    DrawString(text, false);
    TextSize(kGridTextSize);
}

void CardsPlayedPane::WriteColumnNumber(int number, int column, int row, const RECT* grid) {
    char text[16];
    NumToString(number, text);
    const int width = GetColumnWidth();
    // Columns count from 0 here: column 2 ends at the next line, 55 + 30 * 3 = 145, and the last
    // column at the grid's edge.
    const int limit =
        column + 1 < kColumns ? grid->left + kFirstColumnLine + width * (column + 1) : grid->right;
    DrawFitted(text, grid->left + kPlayedNumberX + width * column,
               grid->top + kRowBaseLine + kRowHeight * row, limit - 1, kGridTextSize);
}

// The base implementation writes nothing; each game places its cards.
void CardsPlayedPane::WriteCellNumber(int, int, const RECT*) {}

void CardsPlayedPane::WriteRowLabels(const RECT* grid) {
    const int left = grid->left, top = grid->top;
    for (int suit = 0; suit < 4; ++suit) {
        MoveTo(left, top + kRowLine + kRowHeight * suit);
        LineToWithPen(grid->right - 1, top + kRowLine + kRowHeight * suit);
        char name[256] = "";
        // English takes entries 11 to 14 directly and so passes over the player's suit-name
        // choice.
        if (gLanguageEnglish)
            GetIndString(name, StringList::kTableTexts,
                         static_cast<std::int16_t>(kFirstSuitName + suit));
        else
            GetSuitName(suit, name);
        DrawFitted(name, left + kLabelX, top + kRowBaseLine + kRowHeight * suit,
                   left + kFirstColumnLine - 1, kGridTextSize);
    }
}

void CardsPlayedPane::WriteColumnLetters(const char* const letters[kColumns], const RECT* grid) {
    const int width = GetColumnWidth();
    // Columns count from 1 here, as in GetColumnX, so column 1 ends at 55 + 30 = 85.
    for (int column = 1; column <= kColumns; ++column) {
        const int limit =
            column < kColumns ? grid->left + kFirstColumnLine + width * column : grid->right;
        DrawFitted(letters[column - 1], grid->left + GetColumnX(column),
                   grid->top + kLetterBaseLine, limit - 1, kGridTextSize);
    }
    for (int i = 0; i < kColumns; ++i) {
        MoveTo(grid->left + kFirstColumnLine + width * i, grid->top);
        LineToWithPen(grid->left + kFirstColumnLine + width * i, grid->bottom - 1);
    }
}

void CardsPlayedPane::WriteHeader(const RECT* grid) {
    WriteRowLabels(grid);
}
