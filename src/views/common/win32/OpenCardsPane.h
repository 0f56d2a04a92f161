// The open-cards windows' panes: the hand one opponent still holds, face up, in one
// overlapped row (own cards full size) or in two rows of half a hand each. Every drawing puts
// the hand into display order and copies it again, so the window follows the game; the Skat
// table answers the row as it lays it, from the deal it shows.
#pragma once

#include <windows.h>

#include <cstdint>

#include "views/common/win32/Pane.h"

class TablePane;

inline constexpr int kMaxOpenCards = 12;

class OpenCardsPane : public Pane {
  public:
    void GetBounds(RECT* bounds) override; // the content size
    void Draw(const RECT* rect) override;  // the rectangle is not used
    // The card is a picture code (the Skat hand's own); drawn from the cell's picture set.
    void DrawCard(std::int16_t picture, const RECT* rect) override;

    // The table pane is the Skat table's (it lays the Skat hand's row); null for the four-seat
    // games. The window is set by the caller afterwards.
    virtual void InitSide(GameController* controller, int player, Settings* settings,
                          TablePane* tablePane, int cardsPerHand);
    // Puts the player's hand into display order in the controller (the four-seat games'; the
    // Skat table lays its rows itself).
    virtual void PrepareHand();

    // The card cell of the current settings, from the origin, and the picture set it was
    // measured from. Refreshes the small-faces and full-size flags.
    RECT CardCell(int* set);
    // Whether the hand is shown as one overlapped row.
    bool OverlappedRow() const;
    // The window shows the cards the player holds now and no more places: a claimer's hand as
    // it lies at the claim, side by side from the first place, the window no larger than they
    // are. Cards played later leave their places empty at the end of the row.
    void FitToHeld();
    // The grid of places: up to five in one row, more in two rows (the upper one the longer).
    int GridColumns() const;
    int GridRows() const;
    // The cards of the player as the table lays them, or as the controller gives them; places
    // beyond cardsPerHand are 0.
    void CopyPlayerHand(std::uint8_t* cards);

    std::int16_t player = 1;
    TablePane* tablePane = nullptr;
    std::int16_t cardsPerHand = 8;
    bool heldOnly = false; // FitToHeld: the cards held side by side, no empty places between

  protected:
    // A place of the two-row grid: its card, or the window's ground where none is.
    void DrawPlace(std::uint8_t card, const RECT& cell);

    int cellSet_ = 0; // the picture set of the cell being drawn
};

class FourSeatOpenCardsPane : public OpenCardsPane {
  public:
    // The card is a CardCode; it is drawn as its picture.
    void DrawCard(std::int16_t code, const RECT* rect) override;
    void PrepareHand() override;
};

// The window's panes: the bounds grow by the dialog frame and 2 pixels each way.
class OpenCardsPaneWin : public OpenCardsPane {
  public:
    void GetBounds(RECT* bounds) override;
};

class FourSeatOpenCardsPaneWin : public FourSeatOpenCardsPane {
  public:
    void GetBounds(RECT* bounds) override;
};
