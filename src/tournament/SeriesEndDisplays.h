// "The End" of a series the director ran, as the local player sees it: the names of the first
// three places, the local player's place counted in the statistics and kept by the table.
#pragma once

class TournamentDirector;

// A league is over: its standings decide the places.
void ShowLeagueEnd(TournamentDirector& d);
// A tournament is over: the last table (the first row of the pairing display) decides them.
void ShowCupEnd(TournamentDirector& d);
