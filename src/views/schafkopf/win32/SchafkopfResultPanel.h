// The Schafkopf result panel over the table's closing picture: the headline (who won or lost
// with which game, or why nobody did) with its points line, the winners' bill, the players'
// card points and announcements, and who caught a trumps Ace. It keeps the three pictures these
// are drawn on, loaded on first use.
#pragma once

#include <windows.h>

#include "games/schafkopf/SchafkopfController.h"

class SchafkopfResultPanel {
  public:
    // The slots of the panel's pictures.
    static constexpr int kExtras = 0;  // the extra points, lower left
    static constexpr int kPlayers = 1; // the players, level with the bill
    static constexpr int kBill = 2;    // the winners' bill, lower right

    SchafkopfResultPanel() = default;
    SchafkopfResultPanel(const SchafkopfResultPanel&) = delete;
    SchafkopfResultPanel& operator=(const SchafkopfResultPanel&) = delete;
    ~SchafkopfResultPanel();

    // Draws the ended game into the current port; rect: the panel's rectangle. The controller
    // is only read (its reads are not const).
    void Draw(SchafkopfController& game, const RECT& rect);
    // A picture once drawn (null before).
    HBITMAP Picture(int slot) const;

  private:
    void DrawHeadline(SchafkopfController& game, const SchafkopfController::Result& result,
                      const RECT& rect);
    void WriteGameHeadline(SchafkopfController& game, const SchafkopfController::Result& result);

    HBITMAP pictures[3] = {};
};
