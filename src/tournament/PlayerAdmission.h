#pragma once

class TournamentDirector;

void GetSeatName(const TournamentDirector& d, char* out /*29 bytes*/, int n);
bool IsParticipant(const TournamentDirector& d, int player);
