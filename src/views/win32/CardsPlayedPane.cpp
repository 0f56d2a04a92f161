/*
 * Draws the grid of cards already played: suit rows, rank columns and, for Schafkopf, the number
 * of the trick in each played card's cell. The base class supplies the geometry, the labels and
 * the text fitting; the Skat level draws an empty grid, and the Schafkopf pane reads the tricks
 * from the controller's game at each drawing. There Draw writes the header first, then sends each
 * seat's card in each trick through WriteCellNumber, with the text face set beforehand to show who
 * played and who led. Missing cards travel as 0 and a missing leader as -1, so neither leaves a
 * mark.
 */
#include "views/win32/CardsPlayedPane.h"

#include <cstdio>
#include <cstring>

#include "engine/TrickGameCore.h"
#include "games/doppelkopf/DoppelkopfController.h"
#include "media/DeckManager.h"
#include "platform/StringLists.h"
#include "platform/win32/Drawing.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/Ports.h"
#include "views/SuitNames.h"

namespace {

constexpr int kGridTextSize = 10;
constexpr int kLabelX = 5;
// Column lines stand at 55 + 30 * i from the grid's left, so the eighth column runs from 265 to
// 295, within the client width of 297.
constexpr int kFirstColumnLine = 55;
constexpr int kLetterBaseLine = 10;
// Row lines fall at 12, 32, 52 and 72 and their text at 28, 48, 68 and 88, within the client
// height of 95.
constexpr int kRowLine = 12;
constexpr int kRowBaseLine = 28;
constexpr int kRowHeight = 20;
constexpr int kSuitNameList = 1501;
constexpr int kFirstSuitName = 11;
constexpr int kSchafkopfNumberX = 62;
constexpr int kSchafkopfTricks = 8;
constexpr int kSchafkopfColumns = 8;
constexpr int kSkatColumns = 8;

// The style of each seat's numbers, and of the same seat when it led the trick.
constexpr int kSeatStyles[4] = {0, kStyleUnderline, kStyleBold | kStyleUnderline,
                                kStyleStrikeOut};

} // namespace

// Italics are in no seat's own style, so adding them keeps the seats distinguishable: seat 2 has
// bold and underline, 1 + 4 = 5, and 7 when it led.
int CardsPlayedSeatStyle(int seat, bool led) {
    if (seat < 0 || seat > 3)
        return 0;
    return kSeatStyles[seat] | (led ? kStyleItalic : 0);
}

// Gives the left end of a column's letter, ten pixels right of its line: 65 for column 1, 275 for
// column 8.
int CardsPlayedPane::GetColumnX(int column) {
    return column >= 1 && column <= 8 ? 65 + 30 * (column - 1) : 0;
}

int CardsPlayedPane::GetColumnWidth() {
    return 30;
}

// English takes precedence over the deck; the deck variant decides the letter only in the other
// language.
const char* CardsPlayedPane::UnterLabel() {
    return gLanguageEnglish ? " J" : gDeckVariant == 1 ? " U" : " B";
}

const char* CardsPlayedPane::OberLabel() {
    return gLanguageEnglish ? " Q" : gDeckVariant == 1 ? " O" : " D";
}

const char* CardsPlayedPane::AceLabel() {
    return gLanguageEnglish ? "Ace" : "As";
}

// Shrinks the text one size at a time until it ends at or before limit. Size 1 is the floor, so a
// very long text can still run past it. The text size is left at kGridTextSize whatever size was
// passed, while the face set by the caller stays in force.
void CardsPlayedPane::DrawFitted(const char* text, int x, int baseLine, int limit, int size) {
    TextSize(size);
    while (size > 1 && x + StringWidth(text) > limit)
        TextSize(--size);
    MoveTo(x, baseLine);
    DrawString(text, false);
    TextSize(kGridTextSize);
}

// The base implementation writes nothing; each game places its cards.
void CardsPlayedPane::WriteCellNumber(int, int, const RECT*) {}

void CardsPlayedPane::WriteRowLabels(const RECT* grid) {
    const int left = grid->left, top = grid->top;
    for (int suit = 0; suit < 4; ++suit) {
        MoveTo(left, top + kRowLine + kRowHeight * suit);
        LineToWithPen(grid->right - 1, top + kRowLine + kRowHeight * suit);
        char name[256] = "";
        // The English names come from four consecutive list entries, 11 to 14 for suits 0 to 3.
        if (gLanguageEnglish)
            GetIndString(name, kSuitNameList, static_cast<std::int16_t>(kFirstSuitName + suit));
        else
            GetSuitName(suit, name);
        DrawFitted(name, left + kLabelX, top + kRowBaseLine + kRowHeight * suit,
                   left + kFirstColumnLine - 1, kGridTextSize);
    }
}

void CardsPlayedPane::WriteHeader(const RECT* grid) {
    WriteRowLabels(grid);
}

// ---- Skat level ------------------------------------------------------------------------------

void SkatCardsPlayedPane::InitSide(GameController* gameController, HWND paneWindow,
                                  Settings* paneSettings) {
    Init(gameController, paneSettings, paneWindow, nullptr);
    nullLayout = 0;
    document = GetDocument();
}

// The Skat game keeps no document yet, so the Skat grid stays empty.
void* SkatCardsPlayedPane::GetDocument() {
    return nullptr;
}

int SkatCardsPlayedPane::GetSkatCard(int) {
    return 0;
}

int SkatCardsPlayedPane::GetTrickCard(int, int) {
    return 0;
}

int SkatCardsPlayedPane::GetTrickLeader(int) {
    return -1;
}

void SkatCardsPlayedPane::Draw(const RECT* rect) {
    PortScope port(window);
    EraseRect(rect);
    TextFont(kFontArial);
    TextSize(kGridTextSize);
    TextFace(0);
    WriteRowLabels(rect);
    // The Unter leads the row and the 10 stands next to the Ace, unlike the Schafkopf header,
    // which keeps the Unter between 9 and Ober.
    const char* letters[kSkatColumns] = {UnterLabel(), " 7", " 8", " 9",
                                         OberLabel(), " K", "10", AceLabel()};
    const int width = GetColumnWidth();
    for (int column = 1; column <= kSkatColumns; ++column) {
        // A letter must end before the next column's line; the last column has none, so the grid's
        // right edge limits it.
        const int limit = column < kSkatColumns ? rect->left + kFirstColumnLine + width * column
                                                : rect->right;
        DrawFitted(letters[column - 1], rect->left + GetColumnX(column),
                   rect->top + kLetterBaseLine, limit - 1, kGridTextSize);
    }
    for (int i = 0; i < kSkatColumns; ++i) {
        MoveTo(rect->left + kFirstColumnLine + width * i, rect->top);
        LineToWithPen(rect->left + kFirstColumnLine + width * i, rect->bottom - 1);
    }
}

// ---- Schafkopf -------------------------------------------------------------------------------

TrickGameCore* SchafkopfCardsPlayedPane::Game() const {
    // The cast yields null for a null controller or one of another type, and callers then treat
    // the game as absent.
    auto* four = dynamic_cast<DoppelkopfController*>(controller);
    return four ? four->player : nullptr;
}

bool SchafkopfCardsPlayedPane::PlayStarted() const {
    auto* four = dynamic_cast<DoppelkopfController*>(controller);
    return four && four->playStarted != 0 && four->player;
}

int SchafkopfCardsPlayedPane::GetTrickCard(int trick, int seat) {
    TrickGameCore* game = Game();
    if (!game || trick < 0 || trick >= kTrickCount || seat < 0 || seat > 3)
        return 0;
    const int card = game->tricks[trick].cards[seat];
    // Any stored value outside 1 to 32 becomes 0, which WriteCellNumber skips, so an unplayed card
    // leaves its cell alone.
    return card >= 1 && card <= 32 ? card : 0;
}

int SchafkopfCardsPlayedPane::GetTrickLeader(int trick) {
    TrickGameCore* game = Game();
    if (!game || trick < 0 || trick >= kTrickCount)
        return -1;
    // The -1 returned above for a missing trick equals no seat, so Draw adds no italics for it.
    return game->tricks[trick].leader;
}

void SchafkopfCardsPlayedPane::WriteCellNumber(int card, int number, const RECT* grid) {
    if (card < 1 || card > 32)
        return;
    // Codes run suit by suit, eight to a suit. Card 20 gives row 2 and step 3, the Unter's column:
    // its number goes at x 62 + 90 = 152 and baseline 28 + 40 = 68 from the grid's corner.
    const int row = (card - 1) / 8, step = (card - 1) % 8;
    char text[16];
    NumToString(number, text);
    const int x = grid->left + kSchafkopfNumberX + GetColumnWidth() * step;
    const int limit = step + 1 < kSchafkopfColumns
                          ? grid->left + kFirstColumnLine + GetColumnWidth() * (step + 1)
                          : grid->right;
    DrawFitted(text, x, grid->top + kRowBaseLine + kRowHeight * row, limit - 1, kGridTextSize);
}

void SchafkopfCardsPlayedPane::WriteHeader(const RECT* grid) {
    WriteRowLabels(grid);
    // This order must match the step that WriteCellNumber derives from the card code, or numbers
    // would stand under the wrong rank.
    const char* letters[kSchafkopfColumns] = {" 7",        " 8", " 9",  UnterLabel(),
                                              OberLabel(), " K", "10", AceLabel()};
    const int width = GetColumnWidth();
    for (int column = 1; column <= kSchafkopfColumns; ++column) {
        const int limit = column < kSchafkopfColumns
                              ? grid->left + kFirstColumnLine + width * column
                              : grid->right;
        DrawFitted(letters[column - 1], grid->left + GetColumnX(column),
                   grid->top + kLetterBaseLine, limit - 1, kGridTextSize);
    }
    for (int i = 0; i < kSchafkopfColumns; ++i) {
        MoveTo(grid->left + kFirstColumnLine + width * i, grid->top);
        LineToWithPen(grid->left + kFirstColumnLine + width * i, grid->bottom - 1);
    }
}

void SchafkopfCardsPlayedPane::Draw(const RECT* rect) {
    PortScope port(window);
    const bool started = PlayStarted();
    // The ground is erased only before play starts; during play the header and numbers are written
    // over the standing grid.
    if (!started)
        EraseRect(rect);
    TextFont(kFontArial);
    TextSize(kGridTextSize);
    TextFace(0);
    WriteHeader(rect);
    if (started) {
        TrickGameCore* game = Game();
        int tricks = game ? game->GetCardsPerHand() : 0;
        // The hand size is capped at eight tricks.
        if (tricks > kSchafkopfTricks)
            tricks = kSchafkopfTricks;
        for (int seat = 0; seat < 4; ++seat) {
            for (int trick = 0; trick < tricks; ++trick) {
                // The face is set for each number because it depends on both the seat and the
                // trick; tricks count from 0 but show from 1.
                TextFace(CardsPlayedSeatStyle(seat, GetTrickLeader(trick) == seat));
                WriteCellNumber(GetTrickCard(trick, seat), trick + 1, rect);
            }
        }
    }
    // Returns to the plain face so that the last number's style does not carry over into later
    // drawing.
    TextFace(0);
}
