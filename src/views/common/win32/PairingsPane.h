// The pairings window (slot 6): one game day's pairings with the seats' names and game points,
// each pairing's status and the places, under a list of the game days to choose from. The
// three-seat pane is the Skat table's; the four-seat one names four players.
#pragma once

#include <cstdint>
#include <string>

#include "views/common/win32/ScoreSheetPane.h"

#include "tournament/DisplayBlocks.h"

class PairingsPane : public ScoreSheetPane {
  public:
    ~PairingsPane() override;
    void InitSide(GameController* controller, HWND window, Settings* settings,
                  ControlRef verticalBar, ControlRef horizontalBar, TablePane* tablePane) override;
    void Refresh() override;
    int GetFooterHeight() override; // none
    int GetLineCount() override;    // the day's pairings
    void Draw(const RECT* rect) override;
    bool DrawPage(const RECT* rect, int page) override;
    // The game-day list's notifications (code 1): another day shows that day's pairings.
    void HandleCommand(int code) override;

    Handle gameDayTable = nullptr;
    int gameDayList = 0; // the list's item in the window
    std::int16_t gameDay = 1;

  protected:
    // The seats a row names, and the x of the status and points columns.
    virtual int Seats() const;
    virtual int StatusX() const;
    // A row's names with their game points, and its places, as the pane shows them.
    virtual std::string NamesText(const GameDayDisplayRow& row);
    virtual std::string PlacesText(const GameDayDisplayRow& row);

  private:
    void FillDayList();
    void DrawHeader(const RECT& rect, int shift);
};

class FourSeatPairingsPane : public PairingsPane {
  protected:
    int Seats() const override;
    int StatusX() const override;
    std::string NamesText(const GameDayDisplayRow& row) override; // always the plain points
    std::string PlacesText(const GameDayDisplayRow& row) override;
};

// The text of a pairing's status: "open", "played" or "in Game"; empty for another value.
std::string PairingStatusText(int status);
// "Name (points) - Name (points) ..." for the first seats names of a row.
std::string PairingNamesText(const char (*names)[kDisplayNameBytes], const std::int32_t* points,
                             int seats);
