// Stored league schedules until the schedule library's reader joins: a schedule that fits
// (a header of four 16-bit values, then day and four players per row, little-endian) is
// copied; anything shorter is not used.
#include <cstdint>

#include "tournament/DirectorRows.h"
#include "tournament/TournamentDirector.h"

bool LoadScheduleResource(Handle pairings, int seats, int n, int pairingCount,
                          const ScheduleFetch& fetch);

namespace {
constexpr int kHeaderValues = 4;
constexpr int kRowValues = 5;

std::int16_t Value(const std::uint8_t* bytes, int index) {
    return static_cast<std::int16_t>(bytes[2 * index] | bytes[2 * index + 1] << 8);
}
} // namespace

bool LoadScheduleResource(Handle pairings, int seats, int n, int pairingCount,
                          const ScheduleFetch& fetch) {
    if (!fetch)
        return false;
    std::int32_t size = 0;
    const std::uint8_t* bytes = fetch(seats, n, &size);
    if (!bytes || size < 2 * (kHeaderValues + kRowValues * pairingCount))
        return false;
    for (int i = 0; i < pairingCount; ++i) {
        PairingRow row = GetPairing(pairings, i);
        const int base = kHeaderValues + kRowValues * i;
        row.day = Value(bytes, base);
        for (int seat = 0; seat < 4; ++seat)
            row.players[seat] = seat < seats ? Value(bytes, base + 1 + seat) : -1;
        PutPairing(pairings, i, row);
    }
    return true;
}
