#include "tournament/Pairings.h"

#include "platform/Random.h"
#include "records/SeriesBlock.h"
#include "tournament/DirectorRows.h"

namespace {

constexpr std::uint8_t kDoneAndMissingBits = 0x1F;
constexpr std::uint8_t kLowFourBits = 0x0F;

} // namespace

int CountRoundRobinDays(int players, std::int16_t* pairings) {
    // The groups of three are the sum of the triangular numbers 1 .. 1 + ... + (n - 2).
    int count = 0;
    int triangle = 0;
    for (int i = 1; i <= players - 2; ++i) {
        triangle += i;
        count += triangle;
    }
    *pairings = static_cast<std::int16_t>(count);
    if (players < 3)
        return 0;
    return LeagueDaysOf(*pairings, players / 3);
}

int CountFourSeatPairings(int players) {
    // The groups of four: the running sums of the running sums of the triangular numbers.
    int count = 0;
    int threes = 0;
    for (int a = 1; a <= players - 3; ++a) {
        threes += a * (a + 1) / 2;
        count += threes;
    }
    return count;
}

int CountFourSeatRoundRobinDays(int players, std::int16_t* pairings) {
    *pairings = static_cast<std::int16_t>(CountFourSeatPairings(players));
    if (players <= 3)
        return 0;
    return LeagueDaysOf(*pairings, players / 4);
}

// The saved game keeps to the same sizes: a series the director arranges always opens again.
bool IsLeagueSizeAllowed(int players, int seats) {
    return IsLeagueSize(players, seats);
}

bool IsTournamentSizeAllowed(int players, int seats) {
    return IsTournamentSize(players, seats);
}

int TournamentPlayers(int days, int seats) {
    return days < 1 ? 0 : seats << (days - 1);
}

void ClearPairingRow(PairingRow& row) {
    row.day = 0;
    row.flags &= static_cast<std::uint8_t>(~kDoneAndMissingBits);
    row.flags2 &= static_cast<std::uint8_t>(~kLowFourBits);
    for (int seat = 0; seat < 4; ++seat) {
        row.plainPlaces[seat] = 0;
        row.tournamentPlaces[seat] = 0;
        row.resultBytes[seat] = 0;
    }
}

int DrawFromPool(std::int16_t* entries, int count) {
    if (count <= 0)
        return -1;
    const int start = Random() % count;
    for (int k = 0; k < count; ++k) {
        const int i = (start + k) % count;
        if (entries[i] != -1) {
            const int player = entries[i];
            entries[i] = -1;
            return player;
        }
    }
    return -1;
}
