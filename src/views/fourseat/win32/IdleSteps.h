// The four-seat table's timer tick: the foyer's tick in the room scenes, else the common
// table's, the dialogue's Continue pressed by itself (at once on the person's own deal, after
// the Put Away delay when the automatic continue is on), the full trick put away after that
// delay, the idle sounds, and the table left when the starved player has seen the cemetery;
// with the game clock, the clock advanced and the corner's clock drawn again.
#pragma once

#include <cstdint>

#include "games/common/TablePhase.h"

class FourSeatController;
class GameController;
class Settings;

// What the tick reads of the table it serves and what it has the table do.
class IdleTable {
  public:
    // The room scenes (the foyer and the way out) tick the foyer, not the table.
    virtual bool InRoomScene() const = 0;
    virtual void TickRoom(std::uint32_t now, int flag) = 0;
    // The tick every table has (the scene movies, the plates, the wait).
    virtual void TickTable(std::uint32_t now, int flag) = 0;
    virtual TablePhase IdlePhase() const = 0;
    virtual const Settings* IdleSettings() const = 0;
    virtual GameController* IdleController() const = 0;
    // The game with the clock; null at a table without a four-seat game.
    virtual FourSeatController* IdleGame() const = 0;
    // A full trick waits for Put Away.
    virtual bool FullTrickWaits() const = 0;
    // The automatic continue: when its wait started (0 armed, below 0 off), whether it is due,
    // and switched off.
    virtual std::int32_t& ContinueStart() = 0;
    virtual bool ContinueDue(std::int32_t tick, std::int32_t limit) = 0;
    virtual void DisarmContinue() = 0;
    // A table button: whether it is shown and enabled, and pressed as by a click.
    virtual bool ButtonActive(int item) = 0;
    virtual void PressTableButton(int item) = 0;
    // The seats' idle sounds, unless the line keeps them quiet now.
    virtual bool QuietNow() = 0;
    virtual void SoundIdle(std::int32_t tick) = 0;
    // The table left when the gauges ran out and the starved player has seen the cemetery.
    virtual void LeaveIfStarved() = 0;
    // The corner's clock drawn again when it changed (shown: the seconds it shows).
    virtual void RedrawClock(std::int32_t clock, std::int32_t* shown) = 0;

  protected:
    ~IdleTable() = default;
};

class IdleSteps {
  public:
    explicit IdleSteps(IdleTable& table) : table(table) {}
    IdleSteps(const IdleSteps&) = delete;
    IdleSteps& operator=(const IdleSteps&) = delete;

    void Tick(std::uint32_t now, int flag);
    // shown: the seconds the corner's clock shows.
    void TickWithClock(std::uint32_t now, int flag, std::int32_t* shown);

  private:
    // The dialogue's Continue (item 100, or 110 shown) pressed once it is due.
    void ContinueDialogue(std::int32_t tick, std::int32_t limit, bool putAwayOn);

    IdleTable& table;
};
