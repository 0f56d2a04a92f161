// The Cards Already Played pane of the Skat table.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>

#include "games/skat/SkatTableFlow.h"
#include "views/common/win32/CardsPlayedPane.h"

class GameDocument;
class SkatController;

// The Skat level (three seats, ten tricks, the two skat cards); also the base of the Schafkopf
// pane. Its cards come from the header of the Skat game's document, where the cards are in
// Skat rank order and each trick's winner is kept as the next trick's leader.
class SkatCardsPlayedPane : public CardsPlayedPane {
  public:
    void Draw(const RECT* rect) override;
    void WriteCellNumber(int card, int number, const RECT* grid) override;
    virtual void InitSide(GameController* controller, HWND window, Settings* settings);
    // The document of the Skat game the pane shows; null when it has none.
    virtual GameDocument* GetDocument();
    virtual int GetSkatCard(int index);       // 0 or 1; 0 none
    virtual int GetTrickCard(int trick, int seat);
    virtual int GetTrickLeader(int trick);    // -1 none

    GameDocument* document = nullptr;
    std::uint8_t nullLayout = 0; // the last drawing used the Null game's column order

  private:
    SkatController* Skat() const;
    // The director's deal as the seat sees it, at a table the director runs (the window reads
    // it there, not the table's controller and document); nothing at any other table.
    std::optional<SkatSeatView> DirectorsDeal() const;
    // A game is declared, and it is a Null game.
    bool GameDeclared() const;
    bool NullDeclared() const;
    // The game declared is the human's own: the skat's cards are its to see.
    bool OwnGame() const;
};
