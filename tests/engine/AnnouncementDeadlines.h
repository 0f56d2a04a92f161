// The announcement deadlines of the published tournament rules of the double-deck game,
// written out apart from the game object: the engine's announcement tests and the Doppelkopf
// play-outs ask it whether an announcement may be made with a number of cards in hand.
#pragma once

namespace announcement_rules {

// A party call while the seat holds 11 cards, no 90 with 10, no 60 with 9, no 30 with 8,
// Schwarz with 7.
inline int RuleDeadline(int kind) {
    return kind <= 1 ? 11 : 12 - kind;
}

// Kinds 0 Contra and 1 Re, 2 no 90 .. 5 Schwarz; cards is the number the seat holds. The
// deadlines count from the trick that settles a marriage (a marriage settled in trick c gives
// c - 1 cards more; 1 in every other game). A late party call is allowed as a reply one card
// after the deadline of the other party's highest announcement (otherHighest, -1 none).
inline bool RuleAllows(int kind, int cards, int decisionTrick, int otherHighest) {
    const int counted = cards + decisionTrick - 1;
    if (kind == 0 || kind == 1)
        return counted >= 11 || (otherHighest >= 0 && counted >= RuleDeadline(otherHighest) - 1);
    if (kind >= 2 && kind <= 5)
        return counted >= RuleDeadline(kind);
    return false;
}

} // namespace announcement_rules
