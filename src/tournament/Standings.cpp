/*
 * Ranks the scores of a three-seat table, decides when a single-table series ends and keeps the
 * league standings. A finished table is first added to its players' rows, which leaves the places
 * as they were; SortStandings must follow to reorder the rows and number them again. Place sums
 * count upwards, so the higher sum leads.
 */
#include "tournament/Standings.h"

#include "games/skat/SkatScoreList.h"
#include "records/SeriesBlock.h"
#include "records/SettingsLayout.h"
#include "tournament/DirectorRows.h"

#include <utility>
#include <vector>

// The three places are always distinct, because each branch hands out 0, 1 and 2 once. Scores 40,
// 10, 40 fail the first test, since s0 does not beat s2, and the second branch gives places 1, 0,
// 2.
void RankThreeScores(const std::int32_t scores[3], std::int16_t places[3]) {
    const std::int32_t s0 = scores[0], s1 = scores[1], s2 = scores[2];
    if (s0 > s1 && s0 > s2) {
        places[0] = 2;
        places[1] = s1 > s2 ? 1 : 0;
        places[2] = s1 > s2 ? 0 : 1;
    } else if (s0 > s1) {
        places[0] = 1;
        places[1] = 0;
        places[2] = 2;
    } else if (s1 > s2) {
        places[1] = 2;
        places[0] = s0 > s2 ? 1 : 0;
        places[2] = s0 > s2 ? 0 : 1;
    } else {
        places[0] = 0;
        places[1] = 1;
        places[2] = 2;
    }
}

bool IsSkatSeriesOver(Handle scoreList, const SettingsBody& settings, int seriesMode) {
    // The soundness check comes before the head is read; a list that fails it counts as a series
    // still running.
    if (seriesMode != kSingleTableMode || !IsSkatScoreListSound(scoreList))
        return false;
    const SkatScoreHeader& head = *SkatScoreHead(scoreList);
    const std::int32_t* totals = settings.skatTournamentPoints ? head.tournamentTotal : head.total;
    auto any = [&](auto reaches) {
        return reaches(totals[0]) || reaches(totals[1]) || reaches(totals[2]);
    };
    switch (settings.seriesEnd) {
    case 2:
        return any([&](std::int32_t total) { return total <= settings.seriesBalanceLimit; });
    case 4:
        return any([&](std::int32_t total) { return total >= settings.seriesTarget; });
    case 8:
        return head.count >= settings.seriesGameCount;
    default:
        return false;
    }
}

void AddToStandings(Handle standings, int player, int plainPlace, int tournamentPlace,
                    std::int32_t plainTotal, std::int32_t tournamentTotal) {
    const int rows = ListCount(standings);
    for (int i = 0; i < rows; ++i) {
        StandingsRow row = GetStanding(standings, i);
        if (row.player != player)
            continue;
        ++row.tables;
        row.plainPlaceSum = static_cast<std::int16_t>(row.plainPlaceSum + plainPlace);
        row.tournamentPlaceSum = static_cast<std::int16_t>(row.tournamentPlaceSum + tournamentPlace);
        row.plainTotalSum += plainTotal;
        row.tournamentTotalSum += tournamentTotal;
        // The row was changed as a local copy, so the sums reach the list only through this call.
        PutStanding(standings, i, row);
        return;
    }
}

namespace {

// Whether a ranks below b.
bool IsBelow(const StandingsRow& a, const StandingsRow& b, bool tournamentPoints) {
    // Totals matter only between equal place sums: a row with place sum 5 stays ahead of one with
    // 4, however high the other's total is.
    const int placesA = tournamentPoints ? a.tournamentPlaceSum : a.plainPlaceSum;
    const int placesB = tournamentPoints ? b.tournamentPlaceSum : b.plainPlaceSum;
    if (placesA != placesB)
        return placesA < placesB;
    const std::int32_t totalA = tournamentPoints ? a.tournamentTotalSum : a.plainTotalSum;
    const std::int32_t totalB = tournamentPoints ? b.tournamentTotalSum : b.plainTotalSum;
    return totalA < totalB;
}

} // namespace

void SortStandings(Handle standings, bool tournamentPoints) {
    const int rows = ListCount(standings);
    std::vector<StandingsRow> table;
    for (int i = 0; i < rows; ++i)
        table.push_back(GetStanding(standings, i));
    // Equal rows are not swapped with each other, but their order can still change when a better
    // row moves up: place sums 1, 1, 2 end with the two 1s exchanged.
    for (int i = 0; i + 1 < rows; ++i)
        for (int j = i + 1; j < rows; ++j)
            if (IsBelow(table[i], table[j], tournamentPoints))
                std::swap(table[i], table[j]);
    for (int i = 0; i < rows; ++i) {
        table[i].place = static_cast<std::uint8_t>(i + 1);
        PutStanding(standings, i, table[i]);
    }
}
