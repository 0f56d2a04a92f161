// The Cards Already Played pane of the Schafkopf table: the 32 (or 24) cards of the game and
// the trick each fell in, read from the table's game.
#pragma once

#include "views/skat/win32/SkatCardsPlayedPane.h"

class TrickGameCore;

class SchafkopfCardsPlayedPane : public SkatCardsPlayedPane {
  public:
    void Draw(const RECT* rect) override;
    void WriteCellNumber(int card, int number, const RECT* grid) override;
    void WriteHeader(const RECT* grid) override;
    int GetTrickCard(int trick, int seat) override; // CardCode, 0 none
    int GetTrickLeader(int trick) override;

  private:
    TrickGameCore* Game() const;
    bool PlayStarted() const;
};
