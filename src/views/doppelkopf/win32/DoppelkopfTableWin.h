// The Doppelkopf table as the table window holds it: the mouse, keys, background, buttons,
// keyboard and the end of a list as both four-player tables have them.
#pragma once

#include "views/doppelkopf/win32/DoppelkopfTablePane.h"
#include "views/fourseat/win32/FourPlayerTableWin.h"

class DoppelkopfTableWin : public DoppelkopfTablePane, public FourPlayerTableWin {
  public:
    DoppelkopfTableWin();

    void InitDoppelkopf(DoppelkopfController* controller, Settings* settings, HWND window,
                        void* document, int phaseFlag, FoyerPane* roomPanel,
                        int resetClock) override;
    void HandleKey(std::int8_t key) override;
    void ApplySettings() override;
    void DrawTableBackground(const RECT* rect, int clip, TablePhase phase,
                             const int cardCounts[4]) override;
    void FinishScoreList() override;
    void AfterDraw() override;
    void PlayIdleSounds(std::int32_t now, std::int32_t interval, int seats) override;
    void DragCard(int x, int y, int index) override;
};
