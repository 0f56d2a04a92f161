// The series fields of the Entry dialog: the games per pairing and the players of a league or
// the game days of a tournament, checked and written to the settings when the player enters.
#pragma once

#include <cstdint>

struct SettingsBody;

enum class EntrySeries { kTable, kLeague, kTournament };

// The refusals, entries of string list 192.
inline constexpr std::int16_t kTooManyLeaguePlayers = 2; // "At most 50 people ..."
inline constexpr std::int16_t kTooManyRounds = 3;        // "At most 1000 rounds ..."
inline constexpr std::int16_t kTournamentDaysRange = 6;  // "... between 2 and 10 days."
// "At four-person tables at most 31 people ...": a league of more has more groups of four than
// the pairing list holds.
inline constexpr std::int16_t kTooManyFourSeatLeaguePlayers = 7;

// Reads the typed games and players (or game days) into the settings; answers 0, or the
// refusal's index when a number is out of range (then the settings are unchanged). A
// league at tables of four takes at most 31 players. A tournament of d days at tables of seats seats takes seats x 2^(d-1) players.
std::int16_t ReadEntrySeries(EntrySeries series, const char* games, const char* players,
                             SettingsBody& body, int seats);

// The pot the dialog shows for a league or a tournament while the player types: the wager
// (currency units, truncated) as the table would pay it, worked out with the typed games and
// players (or game days) in place of the settings' values of an earlier series; 0 while a
// typed number is refused. The settings are not changed.
std::int32_t EntrySeriesPot(EntrySeries series, const char* games, const char* players,
                            const SettingsBody& body, int room, double wager, int seats);
