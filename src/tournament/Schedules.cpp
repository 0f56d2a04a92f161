#include "tournament/Schedules.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "records/DirectorLists.h"
#include "records/SeriesBlock.h"

namespace {

// The resource: four 16-bit header values, then per pairing the game day and the players of
// seats 0 to 3, all little-endian whatever the machine.
constexpr int kHeaderBytes = 8;
constexpr int kRowValues = 5;
constexpr int kRowBytes = 2 * kRowValues;
constexpr int kListHeadBytes = 2;
constexpr int kMostPlayers = 64; // a group is kept as a 64-bit set while checking

int Value16(const std::uint8_t* bytes, int index) {
    return static_cast<std::int16_t>(bytes[2 * index] | bytes[2 * index + 1] << 8);
}

struct ScheduleShape {
    int seats;
    int n;
    int rows;
    int days; // the league's last game day
};

// Whether the stored rows make a league of the shape: days within 1..days (a group without a
// day would never be played), players within 0..n-1, no player twice at a table and no group
// twice.
bool RowsAreSound(const std::uint8_t* rows, const ScheduleShape& shape) {
    std::vector<std::uint64_t> groups;
    groups.reserve(shape.rows);
    for (int r = 0; r < shape.rows; ++r) {
        const std::uint8_t* row = rows + r * kRowBytes;
        const int day = Value16(row, 0);
        if (day < 1 || day > shape.days)
            return false;
        std::uint64_t group = 0;
        for (int seat = 0; seat < shape.seats; ++seat) {
            const int player = Value16(row, 1 + seat);
            const std::uint64_t bit = std::uint64_t{1} << (player & 63);
            if (player < 0 || player >= shape.n || (group & bit))
                return false;
            group |= bit;
        }
        groups.push_back(group);
    }
    std::sort(groups.begin(), groups.end());
    return std::adjacent_find(groups.begin(), groups.end()) == groups.end();
}

bool ListHoldsRows(Handle pairings, int rows) {
    if (!pairings ||
        GetHandleSize(pairings) < kListHeadBytes + std::int64_t{kPairingRowSize} * rows)
        return false;
    std::int16_t count = 0;
    std::memcpy(&count, pairings, sizeof count);
    return count >= rows;
}

void CopyRows(const std::uint8_t* rows, const ScheduleShape& shape, Handle pairings) {
    auto* list = static_cast<std::uint8_t*>(pairings) + kListHeadBytes;
    for (int r = 0; r < shape.rows; ++r) {
        const std::uint8_t* row = rows + r * kRowBytes;
        std::int16_t values[kRowValues];
        for (int i = 0; i < kRowValues; ++i)
            values[i] = static_cast<std::int16_t>(Value16(row, i));
        if (shape.seats == 3)
            values[4] = -1;
        std::memcpy(list + r * kPairingRowSize, values, sizeof values);
    }
}

} // namespace

bool LoadScheduleResource(Handle pairings, int seats, int n, int pairingCount,
                          const ScheduleFetch& fetch) {
    if ((seats != 3 && seats != 4) || n < seats || n > kMostPlayers || pairingCount <= 0 ||
        !fetch || !ListHoldsRows(pairings, pairingCount))
        return false;
    std::int32_t size = 0;
    const std::uint8_t* bytes = fetch(seats, n, &size);
    if (!bytes || size < kHeaderBytes + std::int64_t{kRowBytes} * pairingCount)
        return false;
    const ScheduleShape shape{seats, n, pairingCount, LeagueDaysOf(pairingCount, n / seats)};
    const std::uint8_t* rows = bytes + kHeaderBytes;
    if (!RowsAreSound(rows, shape))
        return false;
    CopyRows(rows, shape, pairings);
    return true;
}
