// The string lists of the program's string table: a list and an index name one string, at the
// list's first string (StringListMap) plus the index. Every list has one name here, and no two
// names share a number (checked below), so no file names a list by a number of its own.
#pragma once

#include <cstdint>

namespace StringList {

inline constexpr std::int16_t kStringIds = 0; // the index is the string's own id
inline constexpr std::int16_t kErrors =
    192; // 900 + index: "Programming error: ^1", refused entries
inline constexpr std::int16_t kVoiceNotes = 700; // 700 + index: a figure's voice against its sex
inline constexpr std::int16_t kProgramNotes =
    1000; // 1000 + index: the program's notes and questions
inline constexpr std::int16_t kPreferenceNotes = 1200; // 1200 + index: the preferences' notes
inline constexpr std::int16_t kMotiveNames = 1274;     // 1274 + index: the program's own motives
inline constexpr std::int16_t kPub = 1400;             // 600 + index: the pub story's texts
inline constexpr std::int16_t kComputerNames = 1500;   // 1800 + index: the computer players' names
inline constexpr std::int16_t kTableTexts = 1501;  // 1600 + index: the tables' words, suits, notes
inline constexpr std::int16_t kTableLines = 1503;  // 2300 + index: claims, questions, status lines
inline constexpr std::int16_t kUnusedTexts = 1504; // 4500 + index: mapped, no text of the program
inline constexpr std::int16_t kFourSeatNotes = 1600;       // 1000 + index: the four-seat tables'
inline constexpr std::int16_t kReasons = 1601;             // 3000 + index: the cards' reasons
inline constexpr std::int16_t kGameNames = 1700;           // 1300 + index: game names, currencies
inline constexpr std::int16_t kRoomGames = 2100;           // 2100 + index: the foyer's Rules combo
inline constexpr std::int16_t kDeckFiles = 2600;           // 2600 + index: the deck libraries
inline constexpr std::int16_t kDoppelkopfGameTypes = 2700; // 2700 + index: a type's row
inline constexpr std::int16_t kSoloTypes = 2750;           // 2750 + index: the solo types' texts
inline constexpr std::int16_t kClubMessages = 5100;        // 5100 + index: the club dialogs'

inline constexpr std::int16_t kAll[] = {
    kStringIds,    kErrors,        kVoiceNotes, kProgramNotes, kPreferenceNotes,     kMotiveNames,
    kPub,          kComputerNames, kTableTexts, kTableLines,   kUnusedTexts,         kFourSeatNotes,
    kReasons,      kGameNames,     kRoomGames,  kDeckFiles,    kDoppelkopfGameTypes, kSoloTypes,
    kClubMessages,
};

// An entry of a list that several layers show.
inline constexpr std::int16_t kProgrammingError = 4; // of kErrors: "Programming error: ^1"

constexpr bool AreListsApart() {
    for (std::int16_t a : kAll) {
        int same = 0;
        for (std::int16_t b : kAll)
            same += a == b ? 1 : 0;
        if (same != 1)
            return false;
    }
    return true;
}
static_assert(AreListsApart(), "two names for one string list");

} // namespace StringList
