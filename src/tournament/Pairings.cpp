#include "tournament/Pairings.h"

#include "platform/Random.h"
#include "tournament/DirectorRows.h"

namespace {

constexpr int kLeagueMinimum = 3;
constexpr int kThreeSeatLeagueMaximum = 50;
constexpr int kFourSeatLeagueMaximum = 31;
constexpr int kTournamentMaximum = 1536;
constexpr int kFourSeatTournamentMaximum = 2048;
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
    return *pairings / (players / 3);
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
    return *pairings / (players / 4);
}

bool IsLeagueSizeAllowed(int players, int seats) {
    const int maximum = seats == 4 ? kFourSeatLeagueMaximum : kThreeSeatLeagueMaximum;
    return players >= (seats == 4 ? 4 : kLeagueMinimum) && players <= maximum;
}

bool IsTournamentSizeAllowed(int players, int seats) {
    if (seats == 4)
        return players >= 4 && players <= kFourSeatTournamentMaximum && players % 4 == 0;
    return seats == 3 && players >= kLeagueMinimum && players <= kTournamentMaximum;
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
