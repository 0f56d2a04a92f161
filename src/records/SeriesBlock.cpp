/*
 * Walks the series block, checks it against the schedules a director can make and completes the
 * day count of older leagues. GetSeriesLimits sets the seats by game kind first; the league and
 * tournament checks read them from there and then fill in their own limits. A league is recomputed
 * from its player count, a tournament only held to ranges.
 */
#include "records/SeriesBlock.h"

#include <cstring>
#include <initializer_list>

#include "platform/GameKind.h"

SeriesBlock FreshSeriesBlock() {
    SeriesBlock block{};
    block.participantCount = 1;
    block.seriesMode = kSingleTableMode;
    return block;
}

// The fields take 4 + 4 + 8 * 2 + 4 = 28 bytes; the whole block has 104 more before them.
void TransferShortSeriesBlock(SeriesBlock& b, ByteOrderCursor& io) {
    io.Field(b.participantCount);
    io.Field(b.reserved108);
    for (std::int16_t* field :
         {&b.started, &b.seriesMode, &b.currentGameDay, &b.gameDays, &b.pairingCount,
          &b.tablesPerDay, &b.gamesPerPairing, &b.finalRounds})
        io.Field(*field);
    io.Field(b.playerCount);
}

void TransferSeriesBlock(SeriesBlock& b, ByteOrderCursor& io) {
    io.Field(b.gameKind);
    io.Field(b.reserved);
    TransferShortSeriesBlock(b, io);
}

namespace {

// The groups of k among n players (n over k); n is small enough not to overflow.
std::int64_t Groups(int n, int k) {
    std::int64_t groups = 1;
    // Multiplying before dividing keeps each division exact: for 5 over 3 the steps give 3, 6 and
    // 10.
    for (int i = 1; i <= k; ++i)
        groups = groups * (n - k + i) / i;
    return groups;
}

// Seven players at three seats make 35 groups at 2 tables: 18 days, or 17 whole ones. The size and
// tablesPerDay are checked before the division, so it never meets a zero.
bool GetLeagueLimits(const SeriesBlock& b, SeriesLimits* limits) {
    const int n = b.participantCount;
    const int seats = limits->seats;
    // (A file of an earlier version counts the whole days only.)
    if (!IsLeagueSize(n, seats) || b.playerCount != n || b.pairingCount != Groups(n, seats) ||
        b.tablesPerDay != n / seats ||
        (b.gameDays != LeagueDaysOf(b.pairingCount, b.tablesPerDay) &&
         b.gameDays != b.pairingCount / b.tablesPerDay) ||
        b.currentGameDay < 1 || b.currentGameDay > b.gameDays + 1) // past the last: decided
        return false;
    limits->players = n;
    limits->days = b.gameDays;
    limits->pairingRows = b.pairingCount;
    limits->standingsRows = n;
    return true;
}

bool GetTournamentLimits(const SeriesBlock& b, SeriesLimits* limits) {
    const int n = b.participantCount;
    // The field of the round shrinks with each round of the knock-out.
    if (!IsTournamentSize(n, limits->seats) || b.playerCount < 1 || b.playerCount > n ||
        b.currentGameDay < 1 || b.gameDays < 0 || b.pairingCount < 0 || b.tablesPerDay < 0)
        return false;
    limits->players = n;
    limits->days = b.gameDays;
    return true;
}

} // namespace

bool GiveLeftOverGroupsADay(SeriesBlock& b, std::uint8_t* firstRow, int rows, int rowSize) {
    const int days = LeagueDaysOf(b.pairingCount, b.tablesPerDay);
    // With 35 groups at 2 tables and 17 days stored, rows without a day get day 18. A current day
    // of 18 means the league is decided, and it stays as it is.
    if (b.seriesMode != kLeagueMode || b.gameDays >= days || b.currentGameDay > b.gameDays)
        return false;
    bool given = false;
    for (int row = 0; row < rows; ++row) {
        std::uint8_t* at = firstRow + static_cast<std::ptrdiff_t>(row) * rowSize;
        std::int16_t day = 0;
        // The rows come as plain bytes, so the day is copied out and back; a 16-bit pointer into
        // them might be misaligned.
        std::memcpy(&day, at, sizeof day);
        if (day != 0)
            continue;
        day = static_cast<std::int16_t>(days);
        std::memcpy(at, &day, sizeof day);
        given = true;
    }
    // Once the count is raised, a second call finds nothing to do.
    if (given)
        b.gameDays = static_cast<std::int16_t>(days);
    return given;
}

bool IsLeagueSize(int players, int seats) {
    if (seats != 3 && seats != 4)
        return false;
    return players >= seats &&
           players <= (seats == 3 ? kLargestLeagueOfThree : kLargestLeagueOfFour);
}

bool IsTournamentSize(int players, int seats) {
    if (seats == 4)
        return players >= 4 && players <= kLargestTournamentOfFour && players % 4 == 0;
    return seats == 3 && players >= 3 && players <= kLargestTournamentOfThree;
}

bool GetSeriesLimits(const SeriesBlock& b, SeriesLimits* limits) {
    const GameKind kind = GameKindOf(b.gameKind);
    // Other kinds get three seats; one that is not Skat either is refused below, but only for a
    // league or tournament.
    const bool fourSeats = kind == GameKind::kDoppelkopf || kind == GameKind::kSchafkopf;
    *limits = {fourSeats ? 4 : 3, fourSeats ? 4 : 3, b.gameDays > 1 ? b.gameDays : 1, -1, -1};
    if (b.seriesMode == kLeagueMode || b.seriesMode == kTournamentMode) {
        if (kind != GameKind::kSkat && !fourSeats)
            return false;
        return b.seriesMode == kLeagueMode ? GetLeagueLimits(b, limits)
                                           : GetTournamentLimits(b, limits);
    }
    return true;
}
