// The eight rooms of the pub story (a table's room, gCurrentRoom), by the names the foyer's
// buttons show. Room 1 is the practice room without stakes; rooms 2 to 8 are played for money,
// the later ones for higher stakes against stronger opponents. Rooms are compared by these
// names, never by their numbers.
#pragma once

inline constexpr int kPracticeRoom = 1;    // "Practice": no stakes, no entry dialog
inline constexpr int kAfterHoursRoom = 2;  // "After Hours"
inline constexpr int kPubRoom = 3;         // "Pub"
inline constexpr int kHolidayRoom = 4;     // "Holiday"
inline constexpr int kSlumberRoom = 5;     // "Slumber"
inline constexpr int kHighRollersRoom = 6; // "High Rollers"
inline constexpr int kCardSharksRoom = 7;  // "Card Sharks"
inline constexpr int kLongOddsRoom = 8;    // "Long Odds"
inline constexpr int kLastRoom = kLongOddsRoom;
