// The Doppelkopf result panel over the table's closing picture: the headline (who won, the
// solo's side with its points, or why a deal had no bill), then the bill, the seats with their
// card points and announcements, and the extra points, each in its box. The boxes stand by
// their pictures' sizes (3106, or 3108 for a bill longer than 3106 holds; 3105; 3104), which
// the panel keeps.
#pragma once

#include <windows.h>

class DoppelkopfController;
struct GameBill;

class DoppelkopfResultPanel {
  public:
    DoppelkopfResultPanel() = default;
    DoppelkopfResultPanel(const DoppelkopfResultPanel&) = delete;
    DoppelkopfResultPanel& operator=(const DoppelkopfResultPanel&) = delete;
    ~DoppelkopfResultPanel();

    void LoadPictures();
    // Draws the ended game into the current port; panel: the panel's rectangle. The controller
    // is only read (its reads are not const).
    void Draw(DoppelkopfController& game, const RECT& panel);
    // The boxes of the bill, the seats and the extra points in the panel. The seats stand level
    // with the short bill's top also beside the long one.
    void Boxes(const GameBill& bill, const RECT& panel, RECT* billBox, RECT* seats,
               RECT* extras) const;

  private:
    void DrawHeadline(DoppelkopfController& game, const RECT& panel);
    void DrawBillBox(DoppelkopfController& game, const RECT& box);
    void DrawSeatsBox(DoppelkopfController& game, const RECT& box);
    void DrawExtrasBox(DoppelkopfController& game, const RECT& box);

    HBITMAP pictures[4] = {}; // 3104, 3105, 3106, 3108
};
