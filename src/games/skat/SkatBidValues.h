// The bid ladders and the one-byte packing of bid and game values. The ladder in use depends on
// what a Grand ouvert is worth per level (24, 30 or 36); entry 0 (17) stands for a pass.
#pragma once

#include <cstdint>

inline constexpr int kBidLadderRoom = 67;
inline constexpr int kBidPass = 17;

extern const std::int16_t kBidValues24[64];
extern const std::int16_t kBidValues30[66];
extern const std::int16_t kBidValues36[67];

// The active ladder and its length; the count is -1 until the settings are first applied.
extern std::int16_t gBidValues[kBidLadderRoom];
extern int gBidValueCount;

// Loads the ladder of a Grand-ouvert value of 24, 30 or 36 (only the table's own entries);
// another value leaves ladder and count as they were. Answers whether it loaded.
bool LoadBidLadder(int grandOuvertValue);

// 264, 300 and 360 pack to 255, 270 and 324 to 254, 288 to 253; the rest to their low byte
// (every value from 17 to 252 fits).
std::uint8_t PackBidValue(int value);
// 253 is 288; 254 is 270 under a Grand-ouvert value of 30, else 324; 255 is 264, 300 or 360
// under 24, 30 or 36 (255 under any other value); every other byte is itself.
int UnpackBidValue(int packed, int grandOuvertValue);
