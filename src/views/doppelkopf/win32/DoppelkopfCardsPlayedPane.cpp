/*
 * Draws a grid of ranks by suits in which the cell of a played card shows the number of its trick.
 * Draw clears the copy marks and goes through the tricks seat by seat; WriteCellNumber turns a
 * card code into a cell and sets the mark that moves the other copy of that card to the right.
 * Without a started Doppelkopf game the header stands alone on an erased background.
 */
#include "views/doppelkopf/win32/DoppelkopfCardsPlayedPane.h"

#include <cstring>

#include "games/doppelkopf/DoppelkopfController.h"
#include "platform/StringLists.h"
#include "platform/win32/Drawing.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/Ports.h"

namespace {

constexpr int kDoubleDeckNumberX = 59;     // the first copy's number in the first column
constexpr int kSecondCopyX = 17; // the second copy's, further right
constexpr int kDoubleDeckTricks = 12;
constexpr int kFirstStep = 3; // the nine
constexpr int kRankColumns = 6;

} // namespace

ComputerPlayer* DoppelkopfCardsPlayedPane::Game() const {
    auto* game = dynamic_cast<DoppelkopfController*>(controller);
    return game && game->playStarted ? game->player : nullptr;
}

int DoppelkopfCardsPlayedPane::GetColumnX(int column) {
    return column >= 1 && column <= kRankColumns ? 65 + 40 * (column - 1) : 0;
}

int DoppelkopfCardsPlayedPane::GetColumnWidth() {
    return 40;
}

void DoppelkopfCardsPlayedPane::ClearCopyMarks() {
    std::memset(copyMarks, 0, sizeof copyMarks);
}

int DoppelkopfCardsPlayedPane::GetTrickCard(int trick, int seat) {
    return TrickCardOf(Game(), kDoubleDeckTricks, trick, seat);
}

int DoppelkopfCardsPlayedPane::GetTrickLeader(int trick) {
    return TrickLeaderOf(Game(), kDoubleDeckTricks, trick);
}

void DoppelkopfCardsPlayedPane::WriteCellNumber(int card, int number, const RECT* grid) {
    if (card < 1 || card > 32)
        return;
    // Eight codes make a suit, and the first two of them have no column here. Card 11 gives suit 1
    // and (11 - 3) % 8 = column 0, the nine; card 1 gives -2, which the added 8 turns into 6, past
    // the last column, so nothing is written.
    const int suit = (card - 1) / 8, column = ((card - kFirstStep) % 8 + 8) % 8;
    if (column >= kRankColumns)
        return;
    char text[16];
    NumToString(number, text);
    int x = grid->left + kDoubleDeckNumberX + GetColumnWidth() * column;
    if (copyMarks[column][suit])
        x += kSecondCopyX;
    copyMarks[column][suit] = 1;
    MoveTo(x, grid->top + kRowBaseLine + kRowHeight * suit);
    DrawString(text, false);
}

void DoppelkopfCardsPlayedPane::WriteHeader(const RECT* grid) {
    WriteRowLabels(grid);
    const int width = GetColumnWidth();
    const char* letters[kRankColumns] = {" 9", UnterLabel(), OberLabel(), " K", "10", AceLabel()};
    for (int column = 1; column <= kRankColumns; ++column)
        DrawFitted(letters[column - 1], grid->left + GetColumnX(column),
                   grid->top + kLetterBaseLine,
                   grid->left + kFirstColumnLine + width * column - 1, kGridTextSize);
    for (int i = 0; i < kRankColumns; ++i) {
        MoveTo(grid->left + kFirstColumnLine + width * i, grid->top);
        LineToWithPen(grid->left + kFirstColumnLine + width * i, grid->bottom - 1);
    }
}

void DoppelkopfCardsPlayedPane::Draw(const RECT* rect) {
    PortScope port(window);
    const bool started = Game() != nullptr;
    if (!started)
        EraseRect(rect);
    TextFont(kFontArial);
    TextSize(kGridTextSize);
    TextFace(0);
    WriteHeader(rect);
    // Marks left from the last drawing would push first copies to the right as well, so they are
    // cleared before a number is written.
    ClearCopyMarks();
    if (started)
        for (int seat = 0; seat < 4; ++seat)
            for (int trick = 0; trick < kDoubleDeckTricks; ++trick) {
                // The outer loop runs over the seats, so of two equal cards from different seats
                // the lower seat's number stands left even when its trick came later.
                TextFace(CardsPlayedSeatStyle(seat, GetTrickLeader(trick) == seat));
                WriteCellNumber(GetTrickCard(trick, seat), trick + 1, rect);
            }
    TextFace(0);
}
