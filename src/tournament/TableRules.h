// The rules of a four-seat table as they travel to a person who sits at it from another
// program: the rule fields of the line's option record (deck, trumps, partners, reservations,
// extra points, stakes, the end of the series), never the player's own keys, styles, sounds
// or statistics. The person's program plays its table by them while it sits there and puts
// its own back when it leaves.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/GameKind.h"

struct DoppelkopfOptions;
struct SchafkopfOptions;

// The table's rules of the game, in their fixed order; empty for a game without four seats.
std::vector<std::int32_t> TableRuleValues(GameKind game, const DoppelkopfOptions& a,
                                          const SchafkopfOptions& b);

enum class TableRulesAnswer {
    kTaken,
    kNoFourSeatGame, // the game has no four-seat table
    kWrongCount,     // not the list of that game's rules
    kNotHeld,        // a value its field cannot hold, or one no table of the line plays by
};
// Takes a host's rules into the game's option record: every value must fit its field and lie
// where the line's own settings would put it; otherwise nothing changes.
TableRulesAnswer TakeTableRules(GameKind game, std::span<const std::int32_t> values,
                                DoppelkopfOptions& a, SchafkopfOptions& b);
