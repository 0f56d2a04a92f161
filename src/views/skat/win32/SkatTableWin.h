// The Skat table as the table window holds it: the main window brought forward for a key, the
// settings applied in the table's port, the background drawn inside a clip, the controls drawn
// again over the table, the keyboard kept with the table window, the bid list's values, the
// mouse with the card drag, and the next table after the end of a list outside the story.
#pragma once

#include <cstdint>

#include "views/common/win32/TableWin.h"
#include "views/skat/win32/SkatTablePane.h"

class SkatTableWin : public SkatTablePane, public TableWin {
  public:
    SkatTableWin();

    void HandleKey(std::int8_t key) override;
    void ApplySettings() override;
    void DrawTableBackground(const RECT* rect, int clip, TablePhase phase,
                             const int cardCounts[4]) override;
    void FinishScoreList() override;
    void AfterDraw() override;
    void PlayIdleSounds(std::int32_t now, std::int32_t interval, int seats) override;
    // Combo 204: "***" for the first bid value (no bid yet), then the ladder's other values.
    void FillBidList() override;
    void DragCard(int x, int y, int index) override;

  protected:
    void ClickTable(int x, int y) override;
    RECT HandCardRect(int index) override;
    RECT TrickArea() override;
    bool TrickWaits() override;
    int PutAwayItem() override;
    void PlaceCard(int x, int y, int index, int dropped) override;
};
