/*
 * Holds three bid ladders, copies the chosen one into the active array and squeezes bid and game
 * values into one byte and back. LoadBidLadder sets gBidValues and gBidValueCount together, or
 * leaves both alone. Packing and unpacking touch neither, so the Grand-ouvert value has to be
 * passed to UnpackBidValue again.
 */
#include "games/skat/SkatBidValues.h"

#include <algorithm>

// With 3, 5 or 6 steps more, these 61 fill the 64, 66 and 67 places of the tables exactly; a step
// added here needs those sizes and kBidLadderRoom raised too.
#define SKAT_LADDER_TO_204                                                                     \
    17, 18, 20, 22, 23, 24, 27, 30, 33, 35, 36, 40, 44, 45, 46, 48, 50, 54, 55, 59, 60, 63, 66, \
        70, 72, 77, 80, 81, 84, 88, 90, 96, 99, 100, 108, 110, 117, 120, 121, 126, 130, 132,    \
        135, 140, 143, 144, 150, 153, 154, 156, 160, 162, 165, 168, 170, 176, 180, 187, 192,    \
        198, 204

const std::int16_t kBidValues24[64] = {SKAT_LADDER_TO_204, 216, 240, 264};
const std::int16_t kBidValues30[66] = {SKAT_LADDER_TO_204, 210, 216, 240, 270, 300};
const std::int16_t kBidValues36[67] = {SKAT_LADDER_TO_204, 216, 240, 252, 288, 324, 360};

#undef SKAT_LADDER_TO_204

std::int16_t gBidValues[kBidLadderRoom] = {};
int gBidValueCount = -1;

namespace {

template <std::size_t N> void Load(const std::int16_t (&table)[N]) {
    // Places past the new length keep what they held: loading 24 after 36 leaves 288, 324 and 360
    // in places 64 to 66, so readers must stop at gBidValueCount.
    std::copy(table, table + N, gBidValues);
    gBidValueCount = static_cast<int>(N);
}

} // namespace

bool LoadBidLadder(int grandOuvertValue) {
    switch (grandOuvertValue) {
    case 24:
        Load(kBidValues24);
        return true;
    case 30:
        Load(kBidValues30);
        return true;
    case 36:
        Load(kBidValues36);
        return true;
    default:
        return false;
    }
}

// The codes 253 to 255 are free because no ladder has a step between 252 and 264. A value of 312
// becomes 56 (312 - 256) and unpacks as 56.
std::uint8_t PackBidValue(int value) {
    switch (value) {
    case 264:
    case 300:
    case 360:
        return 255;
    case 270:
    case 324:
        return 254;
    case 288:
        return 253;
    default:
        break;
    }
    // Game values above 252 without a code (312, a Grand ouvert of 24 raised by an overbid) are
    // cut to their low byte as they always were; the exact value is kept beside the byte.
    return static_cast<std::uint8_t>(value);
}

int UnpackBidValue(int packed, int grandOuvertValue) {
    switch (packed) {
    case 253:
        return 288;
    case 254:
        return grandOuvertValue == 30 ? 270 : 324;
    case 255:
        switch (grandOuvertValue) {
        case 24:
            return 264;
        case 30:
            return 300;
        case 36:
            return 360;
        default:
            return 255;
        }
    default:
        return packed;
    }
}
