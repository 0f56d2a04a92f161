// The tournament window (slot 8): the round, the players who qualified, the results of the
// pairings with the local player and those of the playoff round, lines 13 pixels apart.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "views/common/win32/ScoreSheetPane.h"

struct PairingDisplayRow;

class TournamentPane : public ScoreSheetPane {
  public:
    ~TournamentPane() override;
    void InitSide(GameController* controller, HWND window, Settings* settings,
                  ControlRef verticalBar, ControlRef horizontalBar, TablePane* tablePane) override;
    void Refresh() override;
    int GetFooterHeight() override; // none
    int GetContentWidth() override; // wider by a name where the tables seat four
    int GetLineCount() override;    // the pane's lines less the two of the heading
    void SetScrollRange(int lines) override; // keeps the position; a new window at its top
    void Draw(const RECT* rect) override;

    Handle qualifiedList = nullptr; // i16 count, then a 33-byte name per player
    Handle pairingTable = nullptr;
    std::int32_t lineCount = 0;

  private:
    // What the pane shows of the pairing table.
    struct Layout {
        int rows = 0;      // the table's rows present
        int firstRows = 0; // of them the first list's (the local player's pairings)
        int qualified = 0;
        int namesEnd = 0;     // e: the last line of the qualified names
        int firstListEnd = 0; // s: the last line of the first list
        int pairings = 0;
        bool playoff = false;
    };
    Layout CurrentLayout() const;
    void BuildQualifiedList();
    std::string QualifiedName(int i) const;
    static int RowSeats(const PairingDisplayRow& row); // 3, or 4 at a table of four
    int NamesExtra() const; // the room of a fourth name in every row, at tables of four
    bool fourSeatRows = false;
    std::string RowNames(const PairingDisplayRow& row) const;
    void DrawHeader(const RECT& rect, int shift);
    // Draws logical line L at the base line; answers how far the lines after it move up.
    int DrawLine(const RECT& rect, const Layout& layout, int line, int base, int shift);
    void DrawRow(const RECT& rect, int row, int number, int statusX, int base, int shift);
    void DrawHeading(const RECT& rect, int textId, int base, int shift, bool withLine);
};
