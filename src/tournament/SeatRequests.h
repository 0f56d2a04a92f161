// The lists the local player asks for and the join at a host. A list comes from the director
// while it runs the tables, from the host through the game channel while a network table is
// played; null without either, and null when the fetch fails. The caller owns the handle it
// gets and disposes of it.
#pragma once

#include "platform/Handles.h"

Handle FetchPlayerList();
Handle FetchScoreSheet();
Handle FetchResultList();
Handle FetchPairingTable(int minimumRows);
Handle FetchGameDayTable(int day);
Handle FetchGameSetup();

// The director's game-setup block as the program last fetched it (null: none), and its
// fetch again.
extern Handle gGameSetup;
void RefreshGameSetup();

// What a join request answers.
inline constexpr int kJoinNotSent = 0;       // refused, or the channel failed
inline constexpr int kJoinSeated = 1;        // the local seat is set
inline constexpr int kJoinAwaitsHost = 3;    // sent; the seat arrives with the host's answer
// The local player asks the director's channel for a seat. A network channel only sends the
// request. A channel that answers at once gives a status, the seat and a refusal code: the
// seat becomes the local seat, a refusal is shown (its alert's answer is the answer), and at a
// network table the host's game setup replaces the settings' series rules, the own ones kept
// for the leave.
int SendJoinRequest(const char* name, const char* password);
