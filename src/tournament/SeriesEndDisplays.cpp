/*
 * Shows the closing display of a league or a cup and books the local player's place. Both paths
 * fetch their data from the director for the local seat, order the names by place, pass the
 * player's own place to the statistics and the table, and show the names last. The league takes
 * its places from the standings rows, while the cup works them out from the totals of one table. A
 * callback or local table that is absent just skips its part.
 */
#include "tournament/SeriesEndDisplays.h"

#include <cstring>

#include "settings/Settings.h"
#include "tournament/DirectedTable.h"
#include "tournament/DirectorRows.h"
#include "tournament/DisplayBlocks.h"
#include "tournament/PlayerAdmission.h"
#include "tournament/Standings.h"
#include "tournament/TournamentDirector.h"

namespace {

constexpr int kLeagueKind = 2;
constexpr int kCupKind = 8;
constexpr int kPlaces = 3;
constexpr int kUnplaced = -1; // a league place beyond the third counts only the league

void RecordPlacing(TournamentDirector& d, int placing) {
    if (d.localTable)
        d.localTable->RecordPlacing(placing);
}

void ShowTheEnd(const TournamentDirector& d, const char (&names)[kPlaces][kDisplayNameBytes],
                int kind) {
    if (d.services.showTheEnd)
        d.services.showTheEnd(names[0], names[1], names[2], kind);
}

} // namespace

void ShowLeagueEnd(TournamentDirector& d) {
    Handle standings = nullptr;
    d.FetchStandings(d.localSeat, &standings);
    char byPlace[kPlaces][kDisplayNameBytes] = {};
    const int rows = ListCount(standings);
    for (int i = 0; i < rows; ++i) {
        const StandingsRow row = GetStanding(standings, i);
        // Named as the league table names them: by the participant list.
        if (row.place >= 1 && row.place <= kPlaces)
            GetParticipantName(d, row.player, byPlace[row.place - 1]);
        if (d.localSeat < 0 || row.player != d.localSeat)
            continue;
        // The statistic counts places from 0 and takes -1 beyond the third, while the table gets
        // the place unchanged: place 5 goes out as -1 here and as 5 to RecordPlacing.
        if (d.services.countStatistic)
            d.services.countStatistic(row.place <= kPlaces ? row.place - 1 : kUnplaced,
                                      kLeagueKind);
        RecordPlacing(d, row.place);
    }
    ShowTheEnd(d, byPlace, kLeagueKind);
}

void ShowCupEnd(TournamentDirector& d) {
    Handle block = nullptr;
    d.FetchPairingDisplay(d.localSeat, 1, &block);
    // The header and one full row must be there before either is copied out; a shorter block ends
    // the call with nothing shown or counted.
    if (GetHandleSize(block) < kPairingDisplayHeaderSize + kPairingDisplayRowSize)
        return;
    const auto* bytes = static_cast<const std::uint8_t*>(block);
    PairingDisplayHeader header;
    std::memcpy(&header, bytes, sizeof header);
    if (header.rows < 1)
        return;
    PairingDisplayRow row;
    std::memcpy(&row, bytes + kPairingDisplayHeaderSize, sizeof row);
    // The final's seats, three at Skat, four at the other games; the best seat's rank is
    // seats - 1.
    const int seats = d.seatsPerTable == kFourSeats ? kFourSeats : kPlaces;
    const bool tournamentPoints = d.rules && d.rules->body.skatTournamentPoints;
    std::int32_t totals[kFourSeats] = {};
    for (int seat = 0; seat < seats; ++seat) {
        totals[seat] = tournamentPoints ? row.tournamentTotals[seat] : row.plainTotals[seat];
        row.names[seat][kDisplayNameBytes - 1] = '\0';
    }
    std::int16_t ranks[kFourSeats] = {};
    d.RankScores(totals, ranks);
    // The local player's seat by the name the display gives it: the participant's name.
    char own[sizeof(ParticipantRow::name)] = {};
    if (d.localSeat >= 0)
        GetParticipantName(d, d.localSeat, own);
    for (int seat = 0; seat < seats; ++seat) {
        if (!own[0] || std::strcmp(row.names[seat], own) != 0)
            continue;
        // The statistic (Skat's) takes the others' places, 1 the best.
        const int others[2] = {kPlaces - ranks[(seat + 1) % kPlaces],
                               kPlaces - ranks[(seat + 2) % kPlaces]};
        // With ranks {2, 0, 1} the player at seat 1 has place 3 - 0 = 3, and others holds seat 2's
        // place 2, then seat 0's place 1. The modulus wraps at three seats, so the result is used
        // only there.
        if (seats == kPlaces && d.services.countPlacingStatistic)
            d.services.countPlacingStatistic(others, kCupKind);
        RecordPlacing(d, seats - ranks[seat]);
        break;
    }
    // The best rank, seats - 1, lands at index 0. Each name gets its own slot only while the ranks
    // are distinct and within 0..seats - 1. At four seats the last name is sorted in but not
    // shown.
    char byPlace[kFourSeats][kDisplayNameBytes] = {};
    for (int seat = 0; seat < seats; ++seat)
        std::memcpy(byPlace[seats - 1 - ranks[seat]], row.names[seat], kDisplayNameBytes);
    if (d.services.showTheEnd)
        d.services.showTheEnd(byPlace[0], byPlace[1], byPlace[2], kCupKind);
}
