/*
 * Picks a playing style number for a computer participant, either at random from weighted tables
 * or from fixed rotations by player number. A draw rolls a row and rolls again until the row's bit
 * is in the mask, so a style's weight is the number of its allowed rows. The loop ends only if
 * some row is allowed, which is why ChooseStyle asks the matching allows function before it draws.
 * ChooseStyle holds the order of precedence and takes the table functions as pointers, so it does
 * not depend on the table size.
 */
#include "tournament/ComputerStyles.h"

#include "platform/GameKind.h"
#include "platform/Random.h"

namespace {

// A style may stand under several bits, as 25 does under 0x20 and 0x10, so clearing one bit need
// not rule the style out.
struct StyleDraw {
    std::int32_t bit;
    std::uint8_t style;
};

// One row per value of Random() modulo 45: the mask bit that allows it and its style.
constexpr StyleDraw kThreeSeatDraws[] = {
    {0x20, 25},      {0x10, 25},      {0x10, 25},      {0x8, 27},       {0x4, 26},
    {0x2, 25},       {0x2, 25},       {0x1, 24},       {0x1, 24},       {0x200, 12},
    {0x100, 11},     {0x80, 10},      {0x80, 10},      {0x40, 9},       {0x40, 9},
    {0x2000, 17},    {0x1000, 16},    {0x800, 15},     {0x800, 15},     {0x400, 14},
    {0x400, 14},     {0x20000, 22},   {0x10000, 21},   {0x10000, 21},   {0x8000, 20},
    {0x8000, 20},    {0x8000, 20},    {0x4000, 19},    {0x4000, 19},    {0x200000, 27},
    {0x100000, 26},  {0x100000, 26},  {0x80000, 25},   {0x80000, 25},   {0x80000, 25},
    {0x80000, 25},   {0x40000, 24},   {0x40000, 24},   {0x40000, 24},   {0x2000000, 32},
    {0x1000000, 31}, {0x800000, 30},  {0x800000, 30},  {0x400000, 29},  {0x8000, 20},
};
constexpr int kThreeSeatDrawCount = sizeof kThreeSeatDraws / sizeof kThreeSeatDraws[0];
// Adding or dropping a row changes the odds of the whole table, so the count is pinned. With mask
// 0x8020, four rows give style 20 and one gives 25, so 20 comes up four times in five.
static_assert(kThreeSeatDrawCount == 45);

// The fixed rotation of 25 styles; which half comes first depends on the mask's bit 0x1.
constexpr std::uint8_t kFixedWithBit1[] = {9,  10, 11, 12, 14, 15, 16, 17, 19, 20, 21, 22, 1,
                                           2,  3,  4,  24, 25, 26, 27, 29, 30, 32, 31, 6};
constexpr std::uint8_t kFixedWithoutBit1[] = {14, 15, 16, 17, 19, 20, 21, 22, 9,  10, 11, 12, 24,
                                              25, 26, 27, 29, 30, 32, 31, 1,  2,  3,  4,  6};
constexpr int kFixedThreeSeatCount = 25;

// One row per value of Random() modulo 31: the style and the number of its mask bit.
struct FourSeatDraw {
    std::uint8_t style;
    // A shift count, not a mask: 17 stands for 0x20000.
    std::uint8_t bitNumber;
};
constexpr FourSeatDraw kFourSeatDraws[] = {
    {1, 0},   {1, 0},   {2, 1},   {2, 1},   {3, 2},   {3, 2},   {4, 3},   {2, 1},
    {2, 1},   {2, 1},   {2, 1},   {2, 1},   {1, 0},   {22, 17}, {21, 16}, {21, 16},
    {20, 15}, {20, 15}, {20, 15}, {19, 14}, {19, 14}, {19, 14}, {32, 25}, {31, 24},
    {31, 24}, {30, 23}, {30, 23}, {30, 23}, {29, 22}, {29, 22}, {29, 22},
};
constexpr int kFourSeatDrawCount = sizeof kFourSeatDraws / sizeof kFourSeatDraws[0];
// Repeated rows are the weights here too: style 2 fills seven of the 31 rows, style 4 only one.
static_assert(kFourSeatDrawCount == 31);

// One byte per entry, so sizeof gives the number of entries that the rotation wraps at.
constexpr std::uint8_t kFixedDoppelkopf[] = {1,  2,  3,  4,  6,  7,  8,  9,  11, 12, 13, 14,
                                             16, 17, 18, 19, 21, 22, 23, 24, 26, 27, 28, 29};
constexpr std::uint8_t kFixedSchafkopf[] = {1,  2,  3,  4,  6,  7,  8,  9,
                                            11, 12, 13, 14, 16, 17, 18, 19};

std::int32_t FourSeatBit(const FourSeatDraw& draw) { return std::int32_t{1} << draw.bitNumber; }

} // namespace

bool AllowsThreeSeatStyle(std::int32_t mask) {
    for (const StyleDraw& draw : kThreeSeatDraws)
        if (mask & draw.bit)
            return true;
    return false;
}

// Never returns for a mask that allows no row; call AllowsThreeSeatStyle first.
int DrawThreeSeatStyle(std::int32_t mask) {
    for (;;) {
        const StyleDraw& draw = kThreeSeatDraws[Random() % kThreeSeatDrawCount];
        if (mask & draw.bit)
            return draw.style;
    }
}

// The player must not be negative, as % would keep the sign and index before the table. Player 26
// gives m = 1: style 10 with bit 0x1 set, 15 without.
int FixedThreeSeatStyle(int player, std::int32_t mask) {
    const int m = player % kFixedThreeSeatCount;
    return (mask & 0x1) ? kFixedWithBit1[m] : kFixedWithoutBit1[m];
}

bool AllowsFourSeatStyle(std::int32_t mask) {
    for (const FourSeatDraw& draw : kFourSeatDraws)
        if (mask & FourSeatBit(draw))
            return true;
    return false;
}

int DrawFourSeatStyle(std::int32_t mask) {
    for (;;) {
        const FourSeatDraw& draw = kFourSeatDraws[Random() % kFourSeatDrawCount];
        if (mask & FourSeatBit(draw))
            return draw.style;
    }
}

// Any kind other than Doppelkopf takes the Schafkopf rotation. Player 20 gets 26 in Doppelkopf,
// but 6 in Schafkopf, where 20 wraps to index 4.
int FixedFourSeatStyle(int gameKind, int player) {
    if (GameKindOf(gameKind) == GameKind::kDoppelkopf)
        return kFixedDoppelkopf[player % static_cast<int>(sizeof kFixedDoppelkopf)];
    return kFixedSchafkopf[player % static_cast<int>(sizeof kFixedSchafkopf)];
}

// The director's choice for a three-seat series.
#include "settings/Settings.h"
#include "tournament/DirectorRows.h"
#include "tournament/TournamentDirector.h"

void TournamentDirector::ChooseComputerStyle(bool fixed, int player, std::int32_t mask,
                                             ParticipantRow* row) {
    // The fixed style is worked out before the call even when it goes unused, so the player number
    // must be valid for the rotation in every case.
    row->style = static_cast<std::uint8_t>(
        ChooseStyle(series.seriesMode, rules, fixed, player, mask, AllowsThreeSeatStyle,
                    DrawThreeSeatStyle, FixedThreeSeatStyle(player, mask)));
}

int ChooseStyle(int seriesMode, const Settings* rules, bool fixed, int player, std::int32_t mask,
                bool (*allows)(std::int32_t), int (*draw)(std::int32_t), int fixedStyle) {
    if (fixed || gOpenShiftHeld)
        return fixedStyle;
    // Only players 0 to 3 have a style in the rules; others at a single table, or a call without
    // rules, go on to the draw.
    if (seriesMode == kSingleTableMode && rules && player >= 0 && player < 4)
        return rules->body.seatStyles[player] & 0xFF;
    return allows(mask) ? draw(mask) : fixedStyle;
}
