// The player box of one seat at the Skat table: its name, its bid limit, its game points (and
// its partner's in a suit or Grand game), its balance, its playing strength, the declarer's
// mark in play, the trumps it played and held, the stake in the pub story, and the dealer's or
// forehand's icon in the corner. Pub rooms that keep the seats' figures to themselves show
// "---" in their place.
#pragma once

#include <windows.h>

#include "platform/StringLists.h"

class SkatController;
class SkatSeatView;

struct SkatPlayerBoxFacts {
    char name[kStringBufferSize] = {};
    const char* bidLabel = "Bid value: ";
    int bidLimit = 0;
    bool hidden = false;  // no figure shown, the bid limit neither
    bool bidOnly = false; // only the bid limit shown
    bool story = false;   // the pub story: the player's stake follows
    int gamePoints = 0;
    bool partnerShown = false; // a defender of a suit or Grand game
    int partnerPoints = 0;
    int balance = 0;
    char style[kStringBufferSize] = {};
    bool declarerInPlay = false; // the declarer's mark while the game is played
    int trumpsPlayed = 0, trumpsHeld = 0;
    double stake = 0.0;
    int icon = -1; // 0 the dealer's, 1 forehand's; -1 none
    // The strategy code of the seat's play style at the deal's table (the style's name goes
    // into `style`).
    int styleCode = 0;
};

// The seat's points, partner, trumps and icon from the deal (`inPlay` while the cards are
// played), the card points as the table shows them (`shown`). Only reads: the controller's
// getters are not const.
void ReadSeatFigures(SkatController& game, const SkatSeatView& shown, int seat, bool inPlay,
                     SkatPlayerBoxFacts* facts);

class SkatPlayerBox {
  public:
    explicit SkatPlayerBox(const SkatPlayerBoxFacts& facts) : facts(facts) {}
    // The lines inside `box`, the icon out of `icons` (the dealer's, forehand's) in its corner.
    void Draw(const RECT& box, const HBITMAP icons[2]);

  private:
    // A figure's line: its label, then the value or "---".
    void Line(int id, int value, bool shown);

    const SkatPlayerBoxFacts& facts;
    int x = 0, y = 0; // the pen's line while drawing
};
