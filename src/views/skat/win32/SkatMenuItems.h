// Which items of the Skat menu may be chosen: by the table's phase, at network and
// director-run tables, in the pub story (its house rules) and in practice; the room scene and
// the cemetery take the menu away but for a few items.
#pragma once

#include <windows.h>

#include "games/common/TablePhase.h"

// The table as the menu sees it.
struct SkatMenuFacts {
    TablePhase phase = TablePhase::kNoGame;
    int houseRules = 0; // the pub's house rules (the second word of its state); 0 off the pub
    bool story = false;
    bool practice = false;
    bool remote = false;         // the seats' moves come over the network or from the director
    bool trickWaits = false;     // a complete trick waits to be put away
    bool sorted = false;         // the hand is sorted
    bool continueActive = false; // Continue may be pressed (at the end of a game)
    bool contraPossible = false; // the player may say Contra or Re now
    bool restMayBeClaimed = false;
    bool practiceRoom = false; // the pub story's practice room
    bool lastGameNote = false; // the pairing's last game has been reached
    int ouvertDeclarer = -1;   // the seat playing an Ouvert game, -1 none
};

class SkatMenuItems {
  public:
    explicit SkatMenuItems(const SkatMenuFacts& facts) : facts(facts) {}
    // Enables and checks the items of `menu`.
    void Apply(HMENU menu) const;

  private:
    // The room scene and the cemetery: the items they leave no use for greyed.
    void ApplyRoomPhases(HMENU menu) const;

    const SkatMenuFacts& facts;
};
