// The third Doppelkopf level: the two end-game trump operations the card rules call. Here
// they decline; the normal-game level above gives them their rules.
#pragma once

#include "games/doppelkopf/DoppelkopfPlayShared.h"

class DoppelkopfPlayHooks : public DoppelkopfPlayShared {
  public:
    DoppelkopfPlayHooks() = default;

    // With two tricks left: a trump of the seat against the card to beat (0 when it leads);
    // follows tells that the seat follows a led trump.
    virtual bool PlayTrumpTwoTricksLeft(int seat, int card, bool follows);
    // With more tricks left in the end phase.
    virtual bool PlayTrumpEndGame(int seat, int card, bool follows);
};
