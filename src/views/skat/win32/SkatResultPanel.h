// The end-of-game panel on the closing picture: the bid, the skat's two cards and the base
// value in the left column, the scoring on the right (the factor list with its running
// multiplier, the Null game's line or every seat's Ramsch points), the line saying who won
// with the score recorded, and the note of a pairing's last game. The panel lays its columns
// out from the picture and the card sizes; it reads the ended game from facts taken when it is
// drawn and writes nothing back.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>

#include "games/skat/SkatCards.h"
#include "games/skat/SkatScoreList.h"
#include "platform/StringLists.h"

class Settings;
class SkatSeatView;

// The ended game as the panel shows it, every seat counted from the player's.
struct SkatResultFacts {
    bool dealt = false; // the table holds a deal: the facts below are its game's
    // The game: its kind (SkatGameType), trump suit and contract byte, and the figures it was
    // valued by (the matadors' figure counts the Game level with them).
    int gameType = kSkatUndeclared;
    int trumpSuit = 0;
    int contract = 0;
    int matadorsFigure = 0;
    bool withClubJack = false, schneider = false, schwarz = false;
    // The card points: the declarer's party's in a game, each seat's in a Ramsch (with whether
    // the seat took a trick).
    int declarerPoints = 0;
    int seatPoints[3] = {};
    bool tookTrick[3] = {};
    // The score list's last line; none before a booking.
    bool hasLine = false;
    SkatScoreRecord line = {};
    int bid = 0;
    std::int16_t skat[2] = {};
    int overbidSteps = 0;
    bool contra = false, re = false;
    bool bock = false; // a game of a Bock round counts twice
    bool won = false;
    int value = 0; // the last game's booked value
    char names[3][kStringBufferSize] = {};
    const char* gameName = "";
    // The value rules in force: the Grand ouvert value and the Grand base of 24 (else 20).
    int grandOuvertValue = 24;
    bool grandBase24 = false;
    // The heights and widths of the own cards and of the trick's smaller cards.
    SIZE card = {}, smallCard = {};
    bool lastGame = false; // the pairing's last game has been reached
    bool waiting = false;  // a network table waits for the others' results
};

// Reads the facts of the game the table shows, as the player's seat sees it; the seats' names
// are the table's own to fill in.
SkatResultFacts ReadResultFacts(const SkatSeatView& shown, Settings* settings);

// Where the left column's lines stand and how large the skat's cards are drawn.
struct SkatResultColumns {
    int left = 0, right = 0;
    int top = 0;     // the bid's line and the "Scoring:" label
    int step = 15;   // between two lines
    int skatTop = 0; // the skat's cards
    SIZE card = {};  // the skat's card size: the trick's smaller cards when the own are too tall
    int baseValueLine = 0;
};

class SkatResultPanel {
  public:
    using CardDrawer = std::function<void(std::int16_t card, const RECT& place)>;

    // The columns over the closing picture at `picture`, lines `step` apart.
    static SkatResultColumns Columns(const RECT& picture, SIZE card, SIZE smallCard, int step);
    // "This is the last game of the pairing" at the panel's top.
    static void DrawLastGameNote(bool nullGame);

    SkatResultPanel(const SkatResultFacts& facts, const RECT& picture);
    // The panel over the closing picture (drawn before), the skat's cards by `drawCard`.
    void Draw(const CardDrawer& drawCard) const;

  private:
    void DrawBaseValue(int x, int y) const;
    void DrawFactorList(int right, int y) const;
    void DrawRamschPoints(int left, int right, int y) const;
    void DrawResultLine() const;

    const SkatResultFacts& facts;
    RECT picture;
};
