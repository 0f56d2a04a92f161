// The pairing list of a tournament round and of a single table, and the handing over of a new
// pairing list to the director.
#include <vector>

#include "records/DirectorLists.h"
#include "tournament/DirectorRows.h"
#include "tournament/Pairings.h"
#include "tournament/TournamentDirector.h"

Handle NewPairingList(const std::vector<PairingRow>& rows) {
    Handle list = NewDirectorList(kPairingList, static_cast<int>(rows.size()));
    if (!list)
        return nullptr;
    for (std::size_t i = 0; i < rows.size(); ++i)
        PutPairing(list, static_cast<int>(i), rows[i]);
    return list;
}

// Takes over list, which must not be the list already installed, since that one is disposed first.
void InstallPairingList(TournamentDirector& director, Handle list) {
    DisposeHandle(director.lists.List(kPairingList));
    std::vector<Handle>& results = director.lists.Results(kPairingList);
    for (Handle result : results)
        DisposeHandle(result);
    // One empty result slot for each pairing, at the same index as its row. This also clears out
    // the handles just disposed.
    results.assign(static_cast<std::size_t>(ListCount(list)), nullptr);
    director.lists.List(kPairingList) = list;
}

// Draws whole tables only: 10 players at three seats give 3 tables, and one player stays undrawn.
void TournamentDirector::MakeRandomPairing(int players, int seats) {
    series.finalRounds = 0;
    Handle& qualified = lists.List(kQualifiedList);
    // A missing list is created empty, which leads to the draw from everybody below.
    if (!qualified && !(qualified = NewDirectorList(kQualifiedList, 0)))
        return;
    const int tables = seats == kFourSeats ? players / kFourSeats : players / kThreeSeats;
    series.tablesPerDay = series.pairingCount = static_cast<std::int16_t>(tables);

    // The players still in the tournament when a round qualified some, else everybody.
    std::vector<std::int16_t> everybody;
    std::int16_t* pool = nullptr;
    int poolCount = ListCount(qualified);
    const bool fromQualified = poolCount != 0;
    if (fromQualified) {
        // The list is a 16-bit count followed by the players, so the pool starts one word in. The
        // draws write their -1 marks into the list itself, not into a copy.
        pool = static_cast<std::int16_t*>(qualified) + 1;
    } else {
        for (int i = 0; i < players; ++i)
            everybody.push_back(static_cast<std::int16_t>(i));
        pool = everybody.data();
        poolCount = players;
    }
    std::vector<PairingRow> rows(static_cast<std::size_t>(tables), PairingRow{});
    for (PairingRow& row : rows) {
        ClearPairingRow(row);
        // At three seats the fourth place gets -1. A place also gets -1 when the pool has run out,
        // as the number of tables comes from players and not from the pool's size.
        for (int seat = 0; seat < 4; ++seat)
            row.players[seat] =
                static_cast<std::int16_t>(seat < seats ? DrawFromPool(pool, poolCount) : -1);
    }
    Handle list = NewPairingList(rows);
    if (!list)
        return;
    InstallPairingList(*this, list);
    if (fromQualified) { // the next series starts from everybody again
        // The count is zeroed before shrinking to that one word, so the list reads as empty even
        // if the resize fails.
        SetListCount(qualified, 0);
        if (Handle shrunk = SetHandleSize(qualified, 2))
            qualified = shrunk;
    }
}

// Leaves the series' table and pairing counts as they are. The day is set after ClearPairingRow,
// which would reset it to 0.
void TournamentDirector::MakeSingleTable() {
    PairingRow row{};
    ClearPairingRow(row);
    row.day = 1;
    row.players[0] = 0;
    row.players[1] = 1;
    row.players[2] = 2;
    row.players[3] = 0;
    if (Handle list = NewPairingList({row}))
        InstallPairingList(*this, list);
}
