// What the director asks of a table it runs, whatever shows it: the local table window now,
// a computer table or a remote seat later.
#pragma once

#include "platform/GameKind.h"

class DirectedTable {
  public:
    virtual ~DirectedTable() = default;
    // A claim of the remaining tricks that came from another table (flag 1: claimed by seat).
    virtual void ApplyClaim(int flag, int seat) = 0;
    // The game the table plays; a series started at it plays the same game.
    virtual GameKind GetGameCode() = 0;
};
