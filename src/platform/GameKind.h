// The kind of game a table, an edition, a movie or a saved game holds. Its numbers are the ones
// the saved game's header carries in its 16-bit gameKind field, so they never change.
#pragma once

#include <cstdint>

enum class GameKind : std::int16_t {
    kNone = -1,      // no table, no game
    kSkat = 0,       // the three-player Skat table
    kDoppelkopf = 1, // the four-player Doppelkopf table
    kSchafkopf = 2,  // the four-player Schafkopf table
};

// The kind a stored number names (a series' or a director's kind field), and the number that
// such a field stores for a kind.
constexpr GameKind GameKindOf(int number) {
    return static_cast<GameKind>(number);
}
constexpr int GameKindNumber(GameKind kind) {
    return static_cast<int>(kind);
}
