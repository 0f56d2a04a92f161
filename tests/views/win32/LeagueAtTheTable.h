#pragma once

// A league the director runs, with the fixture's table as the player's own: the director is
// the program's while the test runs, its series started and the table seated at it.

#include "records/ProgramFlags.h"
#include "tournament/PlayerAdmission.h"
#include "tournament/FourPlayerDirector.h"
#include "tournament/TournamentDirector.h"

class LeagueAtTheTable {
  public:
    // Makes director the program's, starts its series of the game kind and seats the table.
    void Begin(FourPlayerDirector& league, DirectedTable* table, int gameKind) {
        director_ = &league;
        league.services.tableOpen = [] { return true; };
        saved_ = gDirector;
        gDirector = &league;
        gDirectorRunsTables = 1;
        league.SetGameKind(static_cast<std::int8_t>(gameKind));
        league.StartSeries();
        SetLocalTable(&league, table, true);
        league.BeginPlay(1);
    }
    // The director before the test is the program's again.
    void End() {
        if (!director_)
            return;
        director_->localTable = nullptr;
        gDirectorRunsTables = 0;
        gDirector = saved_;
        director_ = nullptr;
    }

  private:
    TournamentDirector* director_ = nullptr;
    TournamentDirector* saved_ = nullptr;
};
