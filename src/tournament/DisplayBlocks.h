// The blocks the pairing, game-day and tournament windows (and networked tables) fetch from
// the director: they are laid out byte by byte, as a network peer reads them.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr int kDisplayNameBytes = 33;
inline constexpr int kDisplaySeats = 4;

// A pairing's state in a display row.
enum DisplayStatus : std::uint8_t {
    kDisplayOpen = 0,
    kDisplayDone = 1,
    kDisplayAtTable = 2,
};

#pragma pack(push, 1)
struct PairingDisplayHeader {
    std::int16_t rows;
    std::int16_t firstListRows; // the kept pairings in the final rounds, else all
    std::int16_t gameDay;
    std::int16_t pairingCount;
    std::int16_t playerCount; // low 16 bits
    std::uint8_t finalRounds;
    std::int16_t capacity; // rows the block has room for
};
struct PairingDisplayRow {
    std::uint8_t appended; // 0 a row of the first list, 1 of the current pairings after it
    char names[kDisplaySeats][kDisplayNameBytes];
    std::int32_t plainTotals[kDisplaySeats]; // 0 while the pairing has no result
    std::int32_t tournamentTotals[kDisplaySeats];
    std::uint8_t plainPlaces[kDisplaySeats];
    std::uint8_t tournamentPlaces[kDisplaySeats];
    std::uint8_t missing[kDisplaySeats];
    std::uint8_t status; // DisplayStatus
};
struct GameDayDisplayHeader {
    std::int16_t rows;
    std::int16_t gameDay;
    std::int16_t gameDays;
};
struct GameDayDisplayRow {
    char names[kDisplaySeats][kDisplayNameBytes];
    std::int32_t plainTotals[kDisplaySeats];
    std::int32_t tournamentTotals[kDisplaySeats]; // four seats: the plain totals again
    std::uint8_t plainPlaces[kDisplaySeats];
    std::uint8_t tournamentPlaces[kDisplaySeats];
    std::uint8_t status;
};
// The rules of a series as a networked table applies them.
struct GameSetupBlock {
    std::int16_t seriesMode;
    std::uint8_t sharedRuleA;
    std::uint8_t ramschOnPass;
    std::uint8_t grandBase24;
    std::uint8_t contraOn;
    std::uint8_t lostHandFull;
    std::uint8_t sharedRuleB;
    std::uint8_t sharedRuleC;
    std::uint8_t sharedRuleD;
    std::uint8_t illegalCardLoses;
    std::uint8_t tournamentPoints;
    std::int16_t playerCount;
    std::int16_t gamesPerPairing;
    std::int16_t currentGameDay;
    std::int16_t gameDays;
    std::int16_t pairingCount;
    std::int16_t playerCountAgain;
    std::int16_t doublingTriggers; // low 16 bits
    std::int16_t doublingGames;
};
#pragma pack(pop)

static_assert(sizeof(PairingDisplayHeader) == 13);
static_assert(offsetof(PairingDisplayHeader, finalRounds) == 10);
static_assert(offsetof(PairingDisplayHeader, capacity) == 11);
static_assert(sizeof(PairingDisplayRow) == 178);
static_assert(offsetof(PairingDisplayRow, names) == 1);
static_assert(offsetof(PairingDisplayRow, plainTotals) == 133);
static_assert(offsetof(PairingDisplayRow, tournamentTotals) == 149);
static_assert(offsetof(PairingDisplayRow, plainPlaces) == 165);
static_assert(offsetof(PairingDisplayRow, tournamentPlaces) == 169);
static_assert(offsetof(PairingDisplayRow, missing) == 173);
static_assert(offsetof(PairingDisplayRow, status) == 177);
static_assert(sizeof(GameDayDisplayHeader) == 6);
static_assert(sizeof(GameDayDisplayRow) == 173);
static_assert(offsetof(GameDayDisplayRow, plainTotals) == 132);
static_assert(offsetof(GameDayDisplayRow, tournamentTotals) == 148);
static_assert(offsetof(GameDayDisplayRow, plainPlaces) == 164);
static_assert(offsetof(GameDayDisplayRow, tournamentPlaces) == 168);
static_assert(offsetof(GameDayDisplayRow, status) == 172);
static_assert(sizeof(GameSetupBlock) == 28);
static_assert(offsetof(GameSetupBlock, sharedRuleA) == 2);
static_assert(offsetof(GameSetupBlock, tournamentPoints) == 11);
static_assert(offsetof(GameSetupBlock, playerCount) == 12);
static_assert(offsetof(GameSetupBlock, currentGameDay) == 16);
static_assert(offsetof(GameSetupBlock, doublingGames) == 26);

inline constexpr int kPairingDisplayHeaderSize = sizeof(PairingDisplayHeader);
inline constexpr int kPairingDisplayRowSize = sizeof(PairingDisplayRow);
inline constexpr int kGameDayDisplayHeaderSize = sizeof(GameDayDisplayHeader);
inline constexpr int kGameDayDisplayRowSize = sizeof(GameDayDisplayRow);
