// Players coming to the director and leaving it: the join rules with their result codes and
// messages, the club server's admission answer, the announcement board, the lookups of the
// participant and connected-player lists, and the names the director gives to seats.
#pragma once

#include <cstdint>

#include "tournament/GameChannel.h"

class TournamentDirector;
class DirectedTable;

// Answers of a join and of the club server's admission answer. Where the two differ, the
// club's meaning follows the slash.
enum JoinResult : int {
    kJoinAdmitted = 0,
    kJoinRefused = 1,
    kJoinDirectorFull = 2,
    kJoinServerModeOnly = 3,  // / the club accepted the player
    kJoinSeriesUnderway = 4,  // / the account is blocked
    kJoinWrongPassword = 5,   // the club's only
    kJoinAlreadySeated = 6,   // / the account was not found
    kJoinVersionMismatch = 7, // / the name is logged on twice
    kJoinUnknownEndpoint = 8, // / the account is gone
};

// Names are kept to this many characters (the rows hold 29 bytes).
inline constexpr int kLongestPlayerName = 27;

// A player joins the series. A hosted join (network channel, series mode 16, not started)
// only adds a connected row without participant and answers 0: the player becomes a
// participant through AnswerAdmission. Otherwise the player takes the participant of that
// name, or a new one before the series starts. *participant gets the participant index (-1
// for a hosted join); it may be null.
int JoinPlayer(TournamentDirector& d, std::int32_t joinValue, const char* name,
               std::int16_t* participant, std::int16_t seatKind, PeerEndpoint endpoint, bool force);
// The club server's answer to a hosted join (status in/out). Answers the new participant
// index, or -1: the endpoint is unknown (status 8, nothing changed) or the club refused
// (status 4, 5 or 6: the newcomer's row is dropped).
int AnswerAdmission(TournamentDirector& d, int* status, PeerEndpoint endpoint, std::int32_t clubId,
                    bool reconnection, std::int32_t value);
// Shows the stop alert of a join result: the club's messages while the channel is connected
// or hosting, else the local ones. Answers 1 for an accepted code, 2 when it showed an
// alert, 0 otherwise.
int ShowJoinError(const TournamentDirector& d, int code);
// Attaches the local table (null detaches it), joining the own player by name when the
// director runs the tables or the call is forced. Answers true.
bool SetLocalTable(TournamentDirector* d, DirectedTable* table, bool force);
// A remote player's connection is gone: a beep; the player leaves its table when it is a
// participant, and its row goes.
void PlayerLeft(TournamentDirector& d, PeerEndpoint endpoint);
// Adds a line to the announcement board and, when the director runs the tables, tells the
// remote players present of it and the newcomer of everyone before.
void PostBoardEntry(TournamentDirector& d, PeerEndpoint endpoint, std::int32_t value,
                    const char* name, std::int32_t clubId);

// Connected-player row indices, -1 none.
int FindPlayerByEndpoint(const TournamentDirector& d, PeerEndpoint endpoint);
int FindPlayerByClubId(const TournamentDirector& d, std::int32_t clubId);
int FindPlayerByParticipant(const TournamentDirector& d, int participant);
// The participant index of a player number, -1 none.
int FindParticipant(const TournamentDirector& d, int player);
bool IsParticipant(const TournamentDirector& d, int player);
void RemovePlayerRow(TournamentDirector& d, int row); // a row out of range does nothing
void RemovePlayer(TournamentDirector& d, int participant);
void ClearPlayers(TournamentDirector& d);

// The participants by name: those who joined (named) and all, computer players included.
int NamedParticipantCount(const TournamentDirector& d);
int TotalParticipantCount(const TournamentDirector& d);
// Appends a participant (player number = its index; the total count + 1, the named count
// too for a player who joined by name), the name cut to 27 characters. Answers its index,
// or -1 without memory (the list unchanged).
int AppendParticipant(TournamentDirector& d, const char* name, std::int32_t clubId,
                      std::uint8_t style, bool named);
// The name of a participant index into out (29 bytes); "" for none.
void GetParticipantName(const TournamentDirector& d, int participant, char* out);

// The name the director gives seat n (out: 29 bytes): a named participant's, else the own
// name for 0, the single table's opponents for 1 and 2, the computer players' for the rest.
void GetSeatName(const TournamentDirector& d, char* out, int n);
