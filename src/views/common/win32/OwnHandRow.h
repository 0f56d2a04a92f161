// The own hand's row as every table draws it: in which order its places are drawn, which part
// of each card shows where full-size cards lie over one another (a card under the next one
// drawn keeps only the strip the next leaves), and where the cloth of an empty place shows
// again (never over the card drawn before it). The small pictures lie side by side: each card
// whole, each empty place all cloth. The table lays the places out and draws the steps.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

// How the hand lies: full size, each card under the next drawn keeps a strip of `strip`
// pixels; else every card has its own place. Suits left: drawn right to left.
struct OwnHandLook {
    bool fullSize = false;
    bool suitsLeft = false;
    int strip = 0;
};

// One place of the hand, in drawing order: whether it holds a card (a code 1 to 32), the part
// that shows and, for a place without a card, the cloth drawn again (empty: none).
struct OwnCardStep {
    int index = 0;
    bool card = false;
    RECT visible = {0, 0, 0, 0};
    RECT cloth = {0, 0, 0, 0};
};

// The steps of the hand's first `count` places, by the cards held there.
std::vector<OwnCardStep> PlanOwnHand(const RECT* places, const std::uint8_t* cards, int count,
                                     const OwnHandLook& look);
