// The rules of the pub's eight rooms that need no window: the stakes a room allows, the least
// number of games a series there must have, how strong its computer opponents play, the cash
// and body values a new story starts with, the foyer's pictures and idle clips, and the rows
// of the foyer's Rules combo.
#pragma once

#include <cstdint>

#include "platform/GameKind.h"
#include "platform/PubRooms.h"

struct SettingsBody;
struct DoppelkopfOptions;
struct SchafkopfOptions;

// The stakes allowed in a room, in currency units: per point when the table's stakes are per
// point, else the stake to win. Room 1 and any room outside 1 to 8 allow 0 to 0. False, with
// 0 to 0, for a game kind that has no stakes (Skat, Doppelkopf and Schafkopf have).
bool RoomStakeRange(int room, GameKind kind, bool perPoint, double* low, double* high);

// The least number of games of a series that ends after a set number of games; 0 for a room
// without one (room 1, unknown rooms) or a game kind the pub does not know.
int MinimumRounds(int room, GameKind kind);
// Raises the series' number of games of the kind's record to the room's minimum when the
// series ends after a set number of games, and tells the player the new number (note 760).
// A count at or above the minimum stays. A room or kind without a minimum only beeps.
void RaiseToMinimumRounds(int room, GameKind kind, SettingsBody& settings,
                          DoppelkopfOptions* optionsA, SchafkopfOptions* optionsB);

// The computer opponents of rooms 5 to 8 play at least at the room's strength: a style code
// below the room's threshold is raised, in the kind's own record (the Skat seats 1 and 2, the
// four-player opponents 1 to 3), and the league and tournament opponent masks narrow to the
// room's. Every room from 2 on leaves the practice table mode. An unknown kind beeps.
void ApplyOpponentRules(int room, GameKind kind, SettingsBody& settings,
                        DoppelkopfOptions* optionsA, SchafkopfOptions* optionsB);

// The opponents' strengths a room's door may raise: taken before the door opens, put back when
// the player turns away there, so a look into a room changes nothing.
struct OpponentStyles {
    std::int32_t seatStyles[4];
    std::int32_t leagueStyleMask;
    std::int32_t tournamentStyleMask;
    std::int16_t doppelkopf[3];
    std::int16_t schafkopf[3];
};
OpponentStyles TakeOpponentStyles(const SettingsBody& settings, const DoppelkopfOptions* optionsA,
                                  const SchafkopfOptions* optionsB);
void RestoreOpponentStyles(const OpponentStyles& styles, SettingsBody& settings,
                           DoppelkopfOptions* optionsA, SchafkopfOptions* optionsB);

// A new story's cash and body from five draws of Random (0 to 32767), in this order: cash,
// fluid, energy, daily fluid need, daily energy need.
void ApplyStoryStart(SettingsBody& settings, const std::int16_t draws[5]);
// The same with five fresh draws.
void DrawStoryStart(SettingsBody& settings);

// The foyer's three pictures for a table size (Settings::cardSize): the upper scene, the
// lower strip and the right picture that holds the room controls.
struct FoyerPictureIds {
    int upper;
    int right;
    int lower;
};
FoyerPictureIds FoyerPictures(int cardSize);

// The foyer's idle clip for a draw of Random: looking round, the cat or the skeleton.
int IdleMovieType(int draw);

// The Rules combo: its rows are numbered 1 to 10 (names 2101 to 2110); a row's number stays
// the same whichever rows are offered. This edition offers the games it plays.
inline constexpr int kRulesComboRows = 10;
inline constexpr int kOfferedRulesRows[] = {4, 8, 9}; // Doppelkopf, Schafkopf, Skat
// The row of a game kind (0 to 9); 0 for a kind without a row.
int RulesRowOfKind(int kind);
// The game kind whose settings the Rules button opens for a row; -1 for a row whose game has
// no settings (the caller beeps); -2 for no row.
int RulesKindOfRow(int row);
