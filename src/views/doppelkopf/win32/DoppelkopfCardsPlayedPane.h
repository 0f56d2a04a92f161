// The Cards Already Played pane of the Doppelkopf table: the six ranks of the double deck in
// 40-pixel columns and the tricks of the game, twelve; the second of two equal cards shows its
// trick number 17 pixels right of the first's.
#pragma once

#include <cstdint>

#include "views/common/win32/CardsPlayedPane.h"

class ComputerPlayer;

class DoppelkopfCardsPlayedPane : public CardsPlayedPane {
  public:
    void Draw(const RECT* rect) override;
    int GetColumnX(int column) override;
    int GetColumnWidth() override;
    void WriteCellNumber(int card, int number, const RECT* grid) override;
    void WriteHeader(const RECT* grid) override;

    virtual void ClearCopyMarks();
    virtual int GetTrickCard(int trick, int seat); // CardCode, 0 none
    virtual int GetTrickLeader(int trick);

    std::uint8_t copyMarks[6][4] = {}; // by rank column and suit: the first copy is written

  private:
    ComputerPlayer* Game() const;
};
