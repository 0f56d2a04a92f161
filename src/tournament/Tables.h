// The tables the director runs: removing one, and emptying the list. The director owns each
// table's controller.
#pragma once

class TournamentDirector;

void RemoveTable(TournamentDirector& director, int row);
void ClearTables(TournamentDirector& director);
