#include "tournament/Standings.h"

#include "games/skat/SkatScoreList.h"
#include "records/SettingsLayout.h"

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
    if (seriesMode != 1 || !IsSkatScoreListSound(scoreList))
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
