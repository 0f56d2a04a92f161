// The table window's side of the two four-player tables: their hand, trick places and Put Away
// button for the steps every table window shares (TableWin); and the table window of a line,
// its pane with that side, as both lines hold it.
#pragma once

#include <cstdint>

#include "platform/win32/Ports.h"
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

// The table window of a four-player line over the line's pane: the keys bring the main window
// forward, the settings are applied in the window's port, the background is drawn inside the
// clip, a card is dragged in the window, and the end of a list opens the next table outside
// the story. The line's window adds its own buttons and lists.
template <class LinePane> class FourPlayerLineWin : public LinePane, public FourPlayerTableWin {
  public:
    FourPlayerLineWin() : FourPlayerTableWin(static_cast<FourPlayerTablePane&>(*this)) {}

    void HandleKey(std::int8_t key) override {
        BringMainWindowForward();
        LinePane::HandleKey(key);
    }
    void ApplySettings() override {
        PortScope port(this->window);
        LinePane::ApplySettings();
    }
    void DrawTableBackground(const RECT* rect, int clip, TablePhase phase,
                             const int cardCounts[4]) override {
        DrawClippedBackground(rect, clip, phase, cardCounts);
    }
    void FinishScoreList() override {
        LinePane::FinishScoreList();
        OpenNextTableOutsideStory();
    }
    void DragCard(int x, int y, int index) override { DragCardInWindow(x, y, index); }
};
