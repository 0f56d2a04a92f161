// The Doppelkopf table as the table window holds it: the mouse, keys, background, keyboard and
// the end of a list as both four-player tables have them, with the line's buttons and list.
#pragma once

#include "views/doppelkopf/win32/DoppelkopfTablePane.h"
#include "views/fourseat/win32/FourPlayerTableWin.h"

class DoppelkopfTableWin : public FourPlayerLineWin<DoppelkopfTablePane> {
  public:
    DoppelkopfTableWin();

    void InitDoppelkopf(DoppelkopfController* controller, Settings* settings, HWND window,
                        void* document, int phaseFlag, FoyerPane* roomPanel,
                        int resetClock) override;
    void AfterDraw() override;
    void PlayIdleSounds(std::int32_t now, std::int32_t interval, int seats) override;
};
