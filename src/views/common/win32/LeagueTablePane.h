// The league table window (slot 7): the standings in the director's order with each player's
// position, name, style of play, games, game points and score. The Skat table names the styles
// as its own seats; the Doppelkopf and Schafkopf tables by their profile codes.
#pragma once

#include <cstdint>

#include "views/common/win32/ScoreSheetPane.h"

class LeagueTablePane : public ScoreSheetPane {
  public:
    ~LeagueTablePane() override;
    void InitSide(GameController* controller, HWND window, Settings* settings,
                  ControlRef verticalBar, ControlRef horizontalBar, TablePane* tablePane) override;
    void Refresh() override;
    int GetFooterHeight() override; // none
    int GetLineCount() override;    // the standings' rows
    // The table reads from its top, the leader; the bar reaches every row of the standings.
    void SetScrollRange(int lines) override;
    void Draw(const RECT* rect) override;

    Handle resultList = nullptr;
    Handle playerList = nullptr;
    std::int16_t nameWidth = 0; // the widest player name in pixels, once known
    int shownRows = -1;         // the rows the bar was last set for

  private:
    void DrawHeader(const RECT& rect, int shift, int w);
};

class DoppelkopfLeagueTablePane : public LeagueTablePane {
  public:
    char* GetStyleName(char* buffer, int code) override;
};

class SchafkopfLeagueTablePane : public LeagueTablePane {
  public:
    char* GetStyleName(char* buffer, int code) override;
};
