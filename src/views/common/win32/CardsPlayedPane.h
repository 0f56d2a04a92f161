// The Cards Already Played window's panes: a grid of one row per suit and one column per
// rank, with the number of the trick in which each card fell in the card's cell. The number's
// style tells the seat that played it; italics mark the card of the seat that led the trick.
// Every drawing reads the game again.
#pragma once

#include <windows.h>

#include <cstdint>

#include "views/common/win32/Pane.h"

class TrickGameCore;

inline constexpr int kCardsPlayedClientWidth = 297;
inline constexpr int kCardsPlayedClientHeight = 95;

// The text style of a seat's number (bold 1, italic 2, underline 4, strike-out 8), with
// italics when the seat led the trick.
int CardsPlayedSeatStyle(int seat, bool led);

// The grid shared by every game; not made itself.
class CardsPlayedPane : public Pane {
  public:
    virtual int GetColumnX(int column); // columns 1 to 8; 0 for any other
    virtual int GetColumnWidth();
    virtual void WriteCellNumber(int card, int number, const RECT* grid);
    virtual void WriteRowLabels(const RECT* grid);
    virtual void WriteHeader(const RECT* grid);

  protected:
    // A trick's card of the seat (0 for none or out of range) and its leader (-1), read from
    // the game's trick records; tricks: how many the game has.
    static int TrickCardOf(const TrickGameCore* game, int tricks, int trick, int seat);
    static int TrickLeaderOf(const TrickGameCore* game, int tricks, int trick);
    // The grid's measures, the same for every game.
    static constexpr int kGridTextSize = 10;
    static constexpr int kFirstColumnLine = 55; // the line left of the first rank column
    static constexpr int kLetterBaseLine = 10;
    static constexpr int kRowBaseLine = 28;
    static constexpr int kRowHeight = 20;
    static constexpr int kColumns = 8;

    // Writes the rank letters over the eight columns, each fitted into its column, and the
    // lines between the columns.
    void WriteColumnLetters(const char* const letters[kColumns], const RECT* grid);
    // Writes the trick number into a cell: column 0 to 7 from the left, row by suit.
    void WriteColumnNumber(int number, int column, int row, const RECT* grid);
    // Draws the text with its left end at (x, baseLine) at the size, or at the largest smaller
    // size at which it ends before limit.
    void DrawFitted(const char* text, int x, int baseLine, int limit, int size);
    // The rank letter of a column label: Unter, Ober and the Ace by language and deck.
    static const char* UnterLabel();
    static const char* OberLabel();
    static const char* AceLabel();
};
