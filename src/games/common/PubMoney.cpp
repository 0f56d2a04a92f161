/*
 * Works out the money of a game from the settings, and the cash amounts to show or note. GameMoney
 * first scales by table mode, then applies the pub state's factors, and limits the result last.
 */
#include "games/common/PubMoney.h"

#include <algorithm>
#include <cmath>

#include "platform/PubRooms.h"
#include "records/SettingsLayout.h"

std::int32_t GameMoney(const SettingsBody& body, int room, std::int32_t amount) {
    // In 64 bits: a tournament's stake level doubles the amount per level.
    long long money = amount;
    switch (body.tableMode) {
    case kTableModeLeague:
        money *= body.seriesPlayers - 1;
        break;
    case kTableModePractice:
        return 0;
    case kTableModeTournament: {
        const int level = body.tournamentDays;
        long long h = money * 3;
        // Level 1 keeps three times the amount; level 3 doubles twice, to twelve times.
        for (int i = 1; i < level && i < 40; ++i)
            h *= 2;
        if (room == kAfterHoursRoom || room == kPubRoom) {
            // Integer division rounds the part taken away down: 15 loses 11 and leaves 4.
            h -= h * 3 / 4;
        } else if (room == kCardSharksRoom || room == kLongOddsRoom) {
            h -= h / 3;
        } else {
            h -= h / 2;
        }
        money = std::min<long long>(h, kGameMoneyCap);
        break;
    }
    default:
        // -2 marks an unknown series end and is not an amount.
        if (body.seriesEnd != 1 && body.seriesEnd != 2 && body.seriesEnd != 4 &&
            body.seriesEnd != 8)
            return -2;
        money *= 2;
        break;
    }
    if (body.pubState[0] != 0)
        money *= 5;
    for (int bit = 0; bit < 7; ++bit) {
        if (!(body.pubState[1] & (1 << bit)))
            continue;
        const double percent = body.pubState[bit + 2];
        // Each set bit compounds on the previous result. Halves round down: 10 plus 25 percent is
        // 12.5 and becomes 12.
        money = static_cast<long long>(
            std::ceil(static_cast<double>(money) * (1.0 + percent / 100.0) - 0.5));
    }
    // Limits again, since the factors above can lift a capped tournament amount.
    return static_cast<std::int32_t>(std::clamp<long long>(money, -kGameMoneyCap, kGameMoneyCap));
}

std::int64_t CashInCents(const SettingsBody& body) {
    return std::int64_t{body.cashDimes} * 10 + body.cashCents;
}

std::int64_t NotedAmount(const SettingsBody& body, std::int64_t cashChange, bool potSeriesOver) {
    if (potSeriesOver && cashChange == 0)
        return -std::int64_t{body.roomStake};
    return cashChange;
}
