// The change of game day: the table commands of a seat and the notes (info codes of type 2)
// the director sends a player about the day and the rounds.
#pragma once

#include <cstdint>

class TournamentDirector;

// Table commands of a seat.
enum TableCommand : int {
    kCommandClaim = 1,
    kCommandNone = 2,
    kCommandNewPairing = 3,
    kCommandChangeGameDay = 4,
    kCommandContra = 5,
    kCommandText = 6,
};

// Info types of TellInfo: a claim of the remaining tricks, a note by code, Contra, a text.
inline constexpr int kInfoClaim = 1;
inline constexpr int kInfoNote = 2;
inline constexpr int kInfoContra = 5;
inline constexpr int kInfoText = 6;

// The notes' codes.
enum GameDayNote : std::int32_t {
    kNoteDayIncomplete = 105,
    kNoteTallying = 106,
    kNoteNoPairing = 108,
    kNoteChangeUnderWay = 131,
    kNoteQualificationStarts = 132,
    kNoteCupWinner = 133,
    kNoteLeagueWinner = 134,
    kNoteNobodyQualifying = 154,
    kNoteTableClosed = 172,
    kNoteNoPairingChangeDay = 174,
};

// Shows the "Programming error" alert with the tag of an inconsistency found in the director's
// tables; the data stays as it is.
void ReportDirectorInconsistency(const char* tag);

