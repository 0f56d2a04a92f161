// The announcements on the seats' second plates through the first trick: the declarer's game
// (a Hand game with its highest level announced), "Contra" on the plate of the seat that said
// it, written twice a moment apart when Re answered it. The plates keep them until the trick
// is put away; a drawing of the table in between writes them again without the pause.
#pragma once

#include <functional>

#include "platform/StringLists.h"

class SkatController;
class SkatSeatView;

struct SkatPlateFacts {
    bool firstTrick = false;
    int declarer = -1; // the seat whose plate names the game; -1 none (a Ramsch)
    char game[kStringBufferSize * 2] = {};
    int contraSeat = -1; // -1 when nobody said Contra
    bool re = false;
};

// The deal's facts as the table shows them (the flow from the player's seat); the names are the
// table's own. Only reads: the controller's getters are not const.
SkatPlateFacts ReadPlateFacts(SkatController& table, const SkatSeatView& shown);

class SkatFirstTrickPlates {
  public:
    // Writes `text` on plate element `element`; `record`: the first writing, a word of the
    // moment.
    using Writer = std::function<void(int element, const char* text, bool record)>;

    explicit SkatFirstTrickPlates(const Writer& write) : write(write) {}

    // Whether the seat's plate carries an announcement now.
    bool Carries(const SkatPlateFacts& facts, int seat) const;
    // After the game line was drawn: the announcements written at the first trick's first
    // drawing (`boxesOpen`: not while a box of the moment is open) and again at each later
    // one; taken off once the first trick is over.
    void Refresh(const SkatPlateFacts& facts, bool boxesOpen);
    // A seat's plate was drawn over: the announcements come back.
    void Restore(const SkatPlateFacts& facts);
    // `record`: the first writing, with Re's pause.
    void Write(const SkatPlateFacts& facts, bool record);

    bool shown = false; // the announcements are on the plates

  private:
    Writer write;
};
