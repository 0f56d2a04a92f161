// The Cards Already Played pane of the Skat table.
#pragma once

#include <windows.h>

#include <cstdint>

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
    // What the window shows of the deal, from one source: the document's record of the table's
    // own deal, or at a table the director runs the director's deal as the seat sees it (the
    // window reads it there, not the table's controller and document). Cards in Skat rank
    // order, 0 none.
    struct Played {
        bool declared = false; // a game is declared
        bool null = false;     // and it is a Null game
        bool ownGame = false;  // the game declared is the human's own: the skat is its to see
        int skat[2] = {};
        int tricks[10][3] = {};
        int leaders[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}; // trick n's, n from 1
    };
    Played Read() const;
    Played FromDocument() const;
    static Played FromSeatView(const SkatSeatView& shown);
    SkatController* Skat() const;
};
