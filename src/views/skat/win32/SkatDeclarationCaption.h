// "What do you play?" over the game list while the declarer chooses: left of and above the
// list, a little higher at the smallest table size, so that the declaration block placed
// beside the cards keeps the caption clear of them too.
#pragma once

#include <windows.h>

class SkatDeclarationCaption {
  public:
    // Where the caption stands for a game list at `list` at table size `tableSize`.
    static RECT Box(const RECT& list, int tableSize);
    // The caption for the list at `list`.
    static void Draw(const RECT& list, int tableSize);
};
