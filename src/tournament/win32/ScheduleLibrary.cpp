// The league schedules of the pairing library, read through the program's resource lookup.
#include "platform/win32/Resources.h"
#include "tournament/Schedules.h"

namespace {

constexpr int kThreeSeatBase = 100;
constexpr int kFourSeatBase = 200;
constexpr int kFourSeatLibraryOffset = 1000; // where the lookup puts four-seat schedules

// The stored size of the schedule; the lookup itself answers the bytes only.
std::int32_t ScheduleSize(int id) {
    if (!gLeagueLibrary)
        return 0;
    HRSRC found = FindResourceA(gLeagueLibrary, MAKEINTRESOURCEA(WORD(id)), MAKEINTRESOURCEA(10));
    return found ? static_cast<std::int32_t>(SizeofResource(gLeagueLibrary, found)) : 0;
}

} // namespace

ScheduleFetch LibraryScheduleFetch() {
    return [](int seats, int n, std::int32_t* size) -> const std::uint8_t* {
        const bool four = seats == 4;
        const int id = n + (four ? kFourSeatBase : kThreeSeatBase);
        const void* bytes =
            GetResource(four ? kPairings4Type : kPairingsType, static_cast<std::int16_t>(id));
        *size = bytes ? ScheduleSize(four ? id + kFourSeatLibraryOffset : id) : 0;
        return static_cast<const std::uint8_t*>(bytes);
    };
}
