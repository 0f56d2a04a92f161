#include "tournament/Tables.h"

#include "games/common/GameController.h"
#include "games/fourseat/FourSeatController.h"
#include "games/fourseat/GameList.h"
#include "games/skat/SkatController.h"
#include "games/skat/SkatScoreList.h"
#include "tournament/DirectorRows.h"
#include "tournament/ThreeSeatTables.h"
#include "tournament/TournamentDirector.h"

namespace {

bool IsTableIndex(const TournamentDirector& director, int table) {
    return table >= 0 && table < static_cast<int>(director.tables.size());
}

// The games the table has played: its Skat controller's score list or its four-seat
// controller's game list, when it holds a game or more (*games their number); else null.
Handle PlayedScoreList(const TableRow& row, int* games) {
    Handle list = nullptr;
    *games = 0;
    if (auto* skat = dynamic_cast<SkatController*>(row.controller)) {
        if (IsSkatScoreListSound(skat->listHandle))
            *games = SkatScoreHead(list = skat->listHandle)->count;
    } else if (auto* four = dynamic_cast<FourSeatController*>(row.controller)) {
        if (IsGameListSound(four->gameListHandle))
            *games = GameListHead(list = four->gameListHandle)->count;
    }
    return *games >= 1 ? list : nullptr;
}

// The pairing row's result slot, the results grown to the list's rows; null for no pairing.
Handle* ResultSlot(TournamentDirector& director, int pairing) {
    const int rows = ListCount(director.lists.List(kPairingList));
    if (pairing < 0 || pairing >= rows)
        return nullptr;
    std::vector<Handle>& results = director.lists.Results(kPairingList);
    if (static_cast<int>(results.size()) < rows)
        results.resize(static_cast<std::size_t>(rows), nullptr);
    return &results[pairing];
}

// The pairing's result becomes a copy of the list (unchanged when the copy fails).
bool StoreResultCopy(TournamentDirector& director, int pairing, Handle list) {
    Handle* slot = ResultSlot(director, pairing);
    if (!slot || !list)
        return false;
    Handle copy = list;
    if (HandToHand(&copy) != 0 || !copy)
        return false;
    DisposeHandle(*slot);
    *slot = copy;
    return true;
}

// A controller the table pane plays for the director is the pane's: it stays, and plays for
// the director no longer once no table of the director holds it.
void LetGoOfController(TournamentDirector& director, const TableRow& row, bool allGo) {
    if (!row.atLocalPane) {
        delete row.controller;
        return;
    }
    if (!allGo)
        for (const TableRow& other : director.tables)
            if (&other != &row && other.controller == row.controller)
                return;
    if (auto* four = dynamic_cast<FourSeatController*>(row.controller))
        four->playedForDirector = false;
}

} // namespace

bool IsPairingDone(const TournamentDirector& director, int pairing) {
    Handle pairings = director.lists.List(kPairingList);
    if (pairing < 0 || pairing >= ListCount(pairings))
        return false;
    return (GetPairing(pairings, pairing).flags & kPairingDone) != 0;
}

int FindTableOfPlayer(const TournamentDirector& director, int player) {
    for (int table = static_cast<int>(director.tables.size()) - 1; table >= 0; --table)
        if (SeatOfPlayer(director, table, player) >= 0)
            return table;
    return -1;
}

int SeatOfPlayer(const TournamentDirector& director, int table, int player) {
    if (!IsTableIndex(director, table) || player < 0)
        return -1;
    for (int seat = 0; seat < director.seatsPerTable && seat < 4; ++seat)
        if (director.tables[table].players[seat] == player)
            return seat;
    return -1;
}

void RemoveTable(TournamentDirector& director, int row) {
    if (!IsTableIndex(director, row))
        return;
    director.displayStale = 1;
    TableRow& table = director.tables[row];
    if (auto* skat = dynamic_cast<SkatController*>(table.controller);
        skat && IsSkatScoreListSound(skat->listHandle)) {
        if (Handle* slot = ResultSlot(director, table.pairing)) {
            DisposeHandle(*slot);
            *slot = skat->listHandle;
            skat->listHandle = nullptr;
        }
    }
    LetGoOfController(director, table, false);
    director.tables.erase(director.tables.begin() + row);
}

void ClearTables(TournamentDirector& director) {
    for (TableRow& row : director.tables)
        LetGoOfController(director, row, true);
    director.tables.clear();
}

bool CloseFinishedTables(TournamentDirector& director) {
    for (int table = static_cast<int>(director.tables.size()) - 1; table >= 0; --table)
        if (IsPairingDone(director, director.tables[table].pairing))
            RemoveTable(director, table);
    return !director.tables.empty();
}

void AttachTableResults(TournamentDirector& director) {
    Handle pairings = director.lists.List(kPairingList);
    const int mode = director.series.seriesMode;
    const bool ranked = mode == kLeagueMode || mode == kTournamentMode;
    for (const TableRow& table : director.tables) {
        int games = 0;
        Handle list = PlayedScoreList(table, &games);
        if (!list || !StoreResultCopy(director, table.pairing, list))
            continue;
        const bool complete = ranked && games >= director.series.gamesPerPairing;
        if (table.state == kTablePairingDone || complete) {
            PairingRow row = GetPairing(pairings, table.pairing);
            row.flags |= kPairingDone;
            PutPairing(pairings, table.pairing, row);
        }
    }
}

void MarkSeatGone(TournamentDirector& director, int table, int player) {
    if (!IsTableIndex(director, table))
        return;
    TableRow& row = director.tables[table];
    const int seat = SeatOfPlayer(director, table, player);
    if (seat >= 0)
        row.gone[seat] = 1; // a player not seated there marks no seat
    row.waiting = 0; // the table waited for its seats to go
}
