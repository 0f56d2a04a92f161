// The four-seat table's timer tick: the foyer's tick in the room scenes, else the common
// table's, the dialogue's Continue pressed by itself (at once on the person's own deal, after
// the Put Away delay when the automatic continue is on), the full trick put away after that
// delay, the idle sounds, and the table left when the starved player has seen the cemetery;
// with the game clock, the clock advanced and the corner's clock drawn again.
#pragma once

#include <cstdint>

class FourPlayerTablePane;

class IdleSteps {
  public:
    explicit IdleSteps(FourPlayerTablePane& table) : table(table) {}
    IdleSteps(const IdleSteps&) = delete;
    IdleSteps& operator=(const IdleSteps&) = delete;

    void Tick(std::uint32_t now, int flag);
    // shown: the seconds the corner's clock shows.
    void TickWithClock(std::uint32_t now, int flag, std::int32_t* shown);

  private:
    // The dialogue's Continue (item 100, or 110 shown) pressed once it is due.
    void ContinueDialogue(std::int32_t tick, std::int32_t limit, bool putAwayOn);

    FourPlayerTablePane& table;
};
