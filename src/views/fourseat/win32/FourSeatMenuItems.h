// The items of the main menu the four-seat table enables: New Deal between games, the suggestion
// while a card or an answer is due (unless the pub's house rule bars it), the practice table's
// windows and Old Game Again, the play's own commands, the manual deal while the cards are
// dealt, the director's series commands and windows, and the settings. Worked out from what the
// table tells of itself; the Schafkopf and Doppelkopf tables add their own items after these.
#pragma once

#include <windows.h>

#include <utility>
#include <vector>

#include "games/common/TablePhase.h"

struct FourSeatMenuFacts {
    TablePhase phase = TablePhase::kNoGame;
    bool trickWaiting = false;     // a full trick waits for Put Away
    bool practice = false;         // the practice table
    bool storyMode = false;        // the pub story runs
    bool suggestionBarred = false; // the pub's house rule allows no suggestion
    bool inPracticeRoom = false;   // the story's practice room
    bool inRoomScene = false;      // the story shows a room, not the table
    bool settingsKey = false;      // the key that opens the settings in the story is held
};

class FourSeatMenuItems {
  public:
    explicit FourSeatMenuItems(const FourSeatMenuFacts& facts);
    // Each item with whether it is enabled, in the menus' order.
    std::vector<std::pair<int, bool>> States() const;
    void Apply(HMENU menu) const;
    // The series' commands and windows, enabled while the director runs a league or a
    // tournament whose pairings exist; the server is not played at this table.
    static void ApplySeriesItems(HMENU menu, bool seriesRunning);

  private:
    FourSeatMenuFacts facts;
};
