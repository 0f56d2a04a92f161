// The table window's side of the two four-player tables: their hand, trick places and Put Away
// button for the steps every table window shares (TableWin).
#pragma once

#include "views/common/win32/TableWin.h"

class FourPlayerTablePane;

class FourPlayerTableWin : public TableWin {
  public:
    explicit FourPlayerTableWin(FourPlayerTablePane& pane);

  protected:
    void ClickTable(int x, int y) override;
    RECT HandCardRect(int index) override;
    RECT TrickArea() override;
    bool TrickWaits() override;
    int PutAwayItem() override;
    void PlaceCard(int x, int y, int index, int dropped) override;

  private:
    FourPlayerTablePane& pane_;
};
