// The four-seat table's timer tick: the foyer's tick in the room scenes, else (after the common
// table's tick) the dialogue's Continue pressed by itself (at once on the person's own deal,
// after the Put Away delay when the automatic continue is on), the full trick put away after
// that delay, the idle sounds, and the table left when the starved player has seen the
// cemetery; with the game clock, the clock advanced before the tick and the corner's clock
// drawn again after it.
#pragma once

#include <cstdint>

class FourSeatTableSink;

class IdleSteps {
  public:
    explicit IdleSteps(FourSeatTableSink& table) : table(table) {}
    IdleSteps(const IdleSteps&) = delete;
    IdleSteps& operator=(const IdleSteps&) = delete;

    // The tick that follows the common table's (the room scenes tick the foyer instead).
    void Tick(std::uint32_t now, int flag);
    // The game's clock advanced by the seconds passed (before the tick), and the corner's
    // clock drawn again when it changed (after it; shown: the seconds the corner shows).
    void AdvanceClock();
    void ShowClock(std::int32_t* shown);

  private:
    // The dialogue's Continue (item 100, or 110 shown) pressed once it is due.
    void ContinueDialogue(std::int32_t tick, std::int32_t limit, bool putAwayOn);

    FourSeatTableSink& table;
};
