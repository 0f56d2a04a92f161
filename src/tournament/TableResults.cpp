// The booking of a finished three-seat pairing: its places, the league standings and its score
// list, which the pairing row keeps from then on.
#include <vector>

#include "games/skat/SkatController.h"
#include "games/skat/SkatScoreList.h"
#include "settings/Settings.h"
#include "tournament/DirectorRows.h"
#include "tournament/Standings.h"
#include "tournament/Tables.h"
#include "tournament/TournamentDirector.h"

// Nothing is booked without a Skat controller, a sound score list and a pairing index inside the
// list. BookPairing indexes by that pairing without a check of its own, so the test has to stay
// ahead of it.
void TournamentDirector::StoreTableResult(TableRow& table) {
    auto* skat = dynamic_cast<SkatController*>(table.controller);
    Handle pairings = lists.List(kPairingList);
    if (!skat || !IsSkatScoreListSound(skat->listHandle) || table.pairing < 0 ||
        table.pairing >= ListCount(pairings))
        return;
    const SkatScoreHeader& head = *SkatScoreHead(skat->listHandle);
    std::int16_t plain[4] = {};
    std::int16_t tournament[4] = {};
    // In the other series modes the places stay 0 and are booked that way.
    const bool ranked = series.seriesMode == kLeagueMode || series.seriesMode == kTournamentMode;
    if (ranked) {
        RankScores(head.total, plain);
        RankScores(head.tournamentTotal, tournament);
    }
    if (series.seriesMode == kLeagueMode) {
        Handle standings = lists.List(kStandingsList);
        for (int seat = 0; seat < kThreeSeats; ++seat)
            AddToStandings(standings, table.players[seat], plain[seat], tournament[seat],
                           head.total[seat], head.tournamentTotal[seat]);
        SortStandings(standings, rules && rules->body.skatTournamentPoints);
    }
    // This comes last because it takes the score list away: skat->listHandle is null afterwards,
    // and head points into a list the controller no longer owns.
    BookPairing(*this, table.pairing, skat->listHandle, kThreeSeats, plain, tournament);
}

void BookPairing(TournamentDirector& director, int pairing, Handle& list, int seats,
                 const std::int16_t* plain, const std::int16_t* tournament) {
    Handle pairings = director.lists.List(kPairingList);
    director.displayStale = 1;
    std::vector<Handle>& results = director.lists.Results(kPairingList);
    // Results run parallel to the pairings by index. With five pairings and two results, entries 2
    // to 4 are added as null. The reference to the entry is taken after this, since growing the
    // vector can move its elements.
    if (static_cast<int>(results.size()) < ListCount(pairings))
        results.resize(static_cast<std::size_t>(ListCount(pairings)), nullptr);
    Handle& result = results[pairing];
    DisposeHandle(result);
    // Ownership passes to the results; clearing the caller's handle keeps the list from having two
    // owners.
    result = list;
    list = nullptr;

    PairingRow row = GetPairing(pairings, pairing);
    row.flags |= kPairingDone;
    for (int seat = 0; seat < seats; ++seat) {
        row.plainPlaces[seat] = static_cast<std::uint8_t>(plain[seat]);
        row.tournamentPlaces[seat] = static_cast<std::uint8_t>(tournament[seat]);
    }
    PutPairing(pairings, pairing, row);
}
