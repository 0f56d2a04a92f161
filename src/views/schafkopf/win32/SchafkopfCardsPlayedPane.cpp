/*
 * Draws a grid of eight ranks by four suits in which a card's cell shows the number of the trick
 * it fell in. Draw takes the cards and the trick leaders from the game held by the table's
 * controller, and WriteCellNumber turns each card code into a cell. Before play starts only the
 * labels appear, on an erased background.
 */
#include "views/schafkopf/win32/SchafkopfCardsPlayedPane.h"

#include <cstdint>

#include "engine/TrickGameCore.h"
#include "games/doppelkopf/DoppelkopfController.h"
#include "platform/StringLists.h"
#include "platform/win32/Drawing.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/Ports.h"

namespace {

constexpr int kTricks = 8;

} // namespace

TrickGameCore* SchafkopfCardsPlayedPane::Game() const {
    // The cast gives null for a missing controller or one of another type, so Game then answers
    // null.
    auto* four = dynamic_cast<DoppelkopfController*>(controller);
    return four ? four->player : nullptr;
}

bool SchafkopfCardsPlayedPane::PlayStarted() const {
    auto* four = dynamic_cast<DoppelkopfController*>(controller);
    return four && four->playStarted != 0 && four->player;
}

int SchafkopfCardsPlayedPane::GetTrickCard(int trick, int seat) {
    return TrickCardOf(Game(), kTrickCount, trick, seat);
}

int SchafkopfCardsPlayedPane::GetTrickLeader(int trick) {
    return TrickLeaderOf(Game(), kTrickCount, trick);
}

void SchafkopfCardsPlayedPane::WriteCellNumber(int card, int number, const RECT* grid) {
    // Code 0 is a place with no card and writes nothing. Card 13 goes to column 12 % 8 = 4, the
    // Ober's, in row 12 / 8 = 1.
    if (card < 1 || card > 32)
        return;
    WriteColumnNumber(number, (card - 1) % 8, (card - 1) / 8, grid);
}

void SchafkopfCardsPlayedPane::WriteHeader(const RECT* grid) {
    WriteRowLabels(grid);
    const char* letters[kColumns] = {" 7",         " 8", " 9",  UnterLabel(),
                                     OberLabel(), " K", "10", AceLabel()};
    WriteColumnLetters(letters, grid);
}

void SchafkopfCardsPlayedPane::Draw(const RECT* rect) {
    PortScope port(window);
    const bool started = PlayStarted();
    // Once play has started nothing is erased here; the numbers are drawn over what the pane
    // already shows.
    if (!started)
        EraseRect(rect);
    TextFont(kFontArial);
    TextSize(kGridTextSize);
    TextFace(0);
    WriteHeader(rect);
    if (started) {
        TrickGameCore* game = Game();
        int tricks = game ? game->GetCardsPerHand() : 0;
        // A hand has as many tricks as cards; the cap holds the loop to the eight a 32-card deck
        // allows.
        if (tricks > kTricks)
            tricks = kTricks;
        for (int seat = 0; seat < 4; ++seat) {
            for (int trick = 0; trick < tricks; ++trick) {
                TextFace(CardsPlayedSeatStyle(seat, GetTrickLeader(trick) == seat));
                WriteCellNumber(GetTrickCard(trick, seat), trick + 1, rect);
            }
        }
    }
    TextFace(0);
}
