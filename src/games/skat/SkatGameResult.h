// What a table that did not play a game out itself is told of it: the declarer, the value
// booked and the figures its result panel shows. The director sends it to the human seats of
// its tables as eight numbers in this order, and a seat's table books it as it comes.
#pragma once

#include <cstdint>

struct SkatGameResult {
    int declarer = -1;       // the seat, in the receiving table's own view
    int value = 0;           // the value booked for the declarer
    int doublingGames = 0;   // the doubling series' games still to play
    int withClubJack = 0;    // 8 with, 0 without
    int schneider = 0;
    int schwarz = 0;
    int spitzen = 0;         // the matadors' figure
    int grandBase24 = 0;
    // The game was taken up by hand: a game given up before its declaration is booked as a
    // hand game. Known where the deal is booked (the director's), not among the values sent.
    bool hand = false;

    static constexpr int kValueCount = 8;

    void ToValues(std::int32_t (&values)[kValueCount]) const {
        values[0] = declarer;
        values[1] = value;
        values[2] = doublingGames;
        values[3] = withClubJack;
        values[4] = schneider;
        values[5] = schwarz;
        values[6] = spitzen;
        values[7] = grandBase24;
    }
    static SkatGameResult FromValues(const std::int32_t* values) {
        return {values[0], values[1], values[2], values[3],
                values[4], values[5], values[6], values[7], false};
    }
};
