// The order in which a Skat hand is shown: a row of ten cards laid out by the table's sort
// toggle, the declared game and the settings' sorting switches. Nothing here reads or writes a
// table; the controller, the table panes and the open-cards windows all lay a row by it.
#pragma once

#include <array>
#include <cstdint>

struct SettingsBody;

// What decides the order of a row.
struct SkatHandOrder {
    // The row stays as it lies, holes included (the person's own row without card sorting).
    bool keepsPlaces = false;
    // The table's sort toggle: by rank (Jacks set apart, the trump suit beside them), or the
    // suits arranged with the cards in their natural order.
    bool byRank = true;
    // A Null game is declared: its Jacks stay in their suits and every suit runs 7 to Ace.
    bool nullDeclared = false;
    // The trump suit of a declared suit game (0 Diamonds .. 3 Clubs), -1 none.
    int trumpSuit = -1;
    // The settings' switches.
    bool sortHand = false;         // rank sorting at all (off: each suit low to high, as held)
    bool jacksInSuits = false;     // the Jacks stay in their suits
    bool alternateColours = false; // the trump suit keeps its place among the suits
    bool clubsSpadesOrder = false; // off: Hearts and Spades change places, the colours alternate
    bool suitsLeft = false;        // the whole row turned
    bool diamondsLeft = false;     // with suitsLeft, the order of the suit blocks
};

// The order for a seat's row: `byRank` the table's sort toggle, `ownSeat` the person's own row
// (which keeps its places without card sorting), `declared`, `gameType` (SkatGameType) and
// `trumpSuit` the game as the table shows it. No settings: every switch off.
SkatHandOrder SkatHandOrderFor(const SettingsBody* settings, bool byRank, bool ownSeat,
                               bool declared, int gameType, int trumpSuit);

// The row of ten (NaturalRankOrder, 0 an empty place; codes outside 1..32 count as empty) in
// the order given: the cards from the first place on, the empty places after them. Only the
// cards count, not the places they held, unless the order keeps the places.
std::array<std::uint8_t, 10> OrderSkatHandRow(const std::uint8_t* row, const SkatHandOrder& order);
