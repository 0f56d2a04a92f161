// The Schafkopf table as the table window holds it: the game-type list as a combo box of the
// window and the suit buttons by list row; the mouse, keys, background, buttons, keyboard and
// the end of a list as both four-player tables have them.
#pragma once

#include <functional>

#include "views/fourseat/win32/FourPlayerTableWin.h"
#include "views/schafkopf/win32/SchafkopfTablePane.h"

class SchafkopfTableWin : public FourPlayerLineWin<SchafkopfTablePane> {
  public:
    SchafkopfTableWin();

    void InitSchafkopf(SchafkopfController* controller, Settings* settings, HWND window,
                       void* document, int phaseFlag, FoyerPane* roomPanel,
                       int resetClock) override;
    void EnableGameTypes(GameTypeWord word) override; // fills the list
    void UpdateSuitButtons(int row) override;         // by the list's row (from 1)
    int SelectedSoloType() override;
    void AfterDraw() override;
    void PlayIdleSounds(std::int32_t now, std::int32_t interval, int seats) override;
    void Draw(const RECT* rect) override;

    void FillSoloTypes(GameTypeWord word);

    std::int16_t rowTypes[28];
};

// Test seam: called after every drawing of the table (an empty function stops it).
using TablePaintObserver = std::function<void(SchafkopfTableWin*)>;
void SetTablePaintObserver(TablePaintObserver observer);
