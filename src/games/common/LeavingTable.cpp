/*
 * Judges from the room, the phase and the state of the series what leaving a table costs; both
 * functions keep no state.
 */
#include "games/common/LeavingTable.h"

#include "platform/PubRooms.h"

bool LeavingCostsCemetery(int room, bool leftBetweenGames, TablePhase left, bool seriesOver) {
    if (room != kCardSharksRoom && room != kLongOddsRoom)
        return false;
    // In this branch the phase alone decides; seriesOver is not consulted.
    if (leftBetweenGames) {
        const bool between = left == TablePhase::kNoGame || left == TablePhase::kGameOver ||
                             left == TablePhase::kFinished || left == TablePhase::kDealing ||
                             left == TablePhase::kListOver;
        return !between;
    }
    return !(left == TablePhase::kFinished || left == TablePhase::kListOver || seriesOver);
}

bool LeavingForfeitsAnte(int room, bool openSeries, TablePhase left, bool seriesOver) {
    // The range test relies on the pot rooms having consecutive numbers.
    if (room < kAfterHoursRoom || room > kLongOddsRoom || openSeries)
        return false;
    return !(left == TablePhase::kFinished || left == TablePhase::kListOver || seriesOver);
}
