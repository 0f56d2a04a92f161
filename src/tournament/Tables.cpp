#include "tournament/Tables.h"

#include "games/common/GameController.h"
#include "tournament/TournamentDirector.h"

void RemoveTable(TournamentDirector& director, int row) {
    if (row < 0 || row >= static_cast<int>(director.tables.size()))
        return;
    delete director.tables[row].controller;
    director.tables.erase(director.tables.begin() + row);
}

void ClearTables(TournamentDirector& director) {
    for (TableRow& row : director.tables)
        delete row.controller;
    director.tables.clear();
}
