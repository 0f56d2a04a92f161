// The game line on the Skat table's status bar: "Game: " and the game's name, and while the
// game runs the trump suit's picture, the declarer, the announcements of a Hand game, Re,
// Contra and who said it, a Bock round and a claim of the remaining tricks. The line also
// names the declared game for the declarer's plate in the first trick. It keeps the suit
// pictures it has drawn.
#pragma once

#include <windows.h>

#include <cstddef>

#include "games/skat/SkatCards.h"
#include "platform/StringLists.h"

class SkatController;
class SkatSeatView;
struct SkatDealState;

struct SkatGameLineFacts {
    int gameType = kSkatUndeclared;
    int trumpSuit = 0;
    int nameIndex = 0; // the game's entry of the game names
    char declarer[kStringBufferSize] = {};
    bool hand = false;
    SkatDeclarationWord word = 0;
    bool re = false, contra = false;
    bool contraNamed = false; // who said Contra follows it (not after Re)
    char contraSeat[kStringBufferSize] = {};
    bool bock = false;
    const char* claim = nullptr; // the claim of the remaining tricks, when one is made
};

// The deal's facts as the table shows them (the flow from the player's seat); the names are the
// table's own. Only reads: the controller's getters are not const.
SkatGameLineFacts ReadGameLine(SkatController& table, const SkatSeatView& shown);

class SkatGameLine {
  public:
    SkatGameLine() = default;
    SkatGameLine(const SkatGameLine&) = delete;
    SkatGameLine& operator=(const SkatGameLine&) = delete;
    ~SkatGameLine(); // releases the suit pictures

    // The game's entry of the game names: the Null variants, Grand, Ramsch, the suit by deck.
    static int NameIndex(const SkatDealState& state);
    static int NameIndex(int gameType, int trumpSuit, int nullVariant);
    // The declared game as the declarer's plate shows it: its name, and of a Hand game "Hand"
    // with the highest level announced (a Null game's name says Hand and Ouvert already).
    static void PlateText(const SkatGameLineFacts& facts, char* text, std::size_t size);

    // Where the line starts on the status bar `bar` at table size `size`.
    static POINT PlaceOnBar(const RECT& bar, int size);
    // The line at the pen position (x, y); `ended`: the name alone, at the end of the game.
    void Draw(const SkatGameLineFacts& facts, int x, int y, bool ended);

  private:
    void DrawTrumpPicture(int suit, int y);

    HBITMAP suitPictures[4] = {}; // 3020 to 3023, loaded at the first line that shows one
};
