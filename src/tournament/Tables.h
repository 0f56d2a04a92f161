// The tables the director runs, one row per open table in the order they were opened: finding
// a player's table and seat, removing tables, and moving their score lists into the pairing
// rows. The director owns each table's controller.
#pragma once

#include <cstdint>

#include "platform/Handles.h"

class TournamentDirector;

// The last table (searching from the end) holding the player at one of its seats; -1 none.
int FindTableOfPlayer(const TournamentDirector& director, int player);
// The player's seat at the table; -1 when not seated there.
int SeatOfPlayer(const TournamentDirector& director, int table, int player);
// Whether the pairing (an index in the pairing list) is marked done.
bool IsPairingDone(const TournamentDirector& director, int pairing);
// Removes the table; a score list its controller still holds becomes its pairing's result.
void RemoveTable(TournamentDirector& director, int row);
void ClearTables(TournamentDirector& director);
// Removes every table whose pairing is done (from the last); answers whether tables remain.
bool CloseFinishedTables(TournamentDirector& director);
// Before a save: every table's score or game list with a game or more is copied into its
// pairing row; the pairing is done when its table finished it, or in a league or tournament
// when its games are all played.
void AttachTableResults(TournamentDirector& director);
// The player's seat is gone (seat 2 when the player sits in neither seat 0 nor 1); the table
// stops waiting.
void MarkSeatGone(TournamentDirector& director, int table, int player);
// Books a finished pairing: the display is stale, the pairing keeps the list (list is left
// null) and is done, its seats' places by the plain and the tournament totals.
void BookPairing(TournamentDirector& director, int pairing, Handle& list, int seats,
                 const std::int16_t* plain, const std::int16_t* tournament);
