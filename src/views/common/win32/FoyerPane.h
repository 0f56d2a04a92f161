// What the card tables ask of the pub story's foyer and gauges. The tables hand the foyer their
// drawing, input and idle steps while no room is being played, hide and show its controls as a
// game starts and ends, send the player to its cemeteries and step and draw its gauges; the
// story implements both (story/win32/RoomPanel.h, story/win32/GaugePane.h), so that the views
// need nothing of the story's own.
#pragma once

#include <windows.h>

#include <cstdint>

#include "platform/RootObject.h"
#include "views/common/win32/TablePane.h"

// The body's two gauges beside the table.
class TableGauges : public RootObject {
  public:
    // One decay step for the tick count now in the room; changed is set when a bar's height
    // changed and the gauges must be drawn again.
    virtual void UpdateNourishment(std::uint32_t now, bool* changed, int room) = 0;
    // The gauges with the frame's bottom-right corner at the rectangle's bottom-right corner.
    virtual void DrawGauges(const RECT* rect) = 0;
    // The starvation cemetery has returned: the story is over at this table.
    virtual bool IsCemeteryShown() const = 0;
};

// The foyer that the table window shows while no room is being played; it owns the table.
class FoyerPane : public TablePane {
  public:
    virtual void LayoutRoomPanel() = 0;
    virtual void DrawGameClock() = 0;
    virtual void HideRoomControls() = 0;
    virtual void ShowRoomControls() = 0;
    virtual void DisableRoomControls() = 0; // the story at this table is over
    virtual void ResetRoomChoice() = 0;     // the table shows the foyer again
    // The cemetery of a kind for the table's room.
    virtual void OpenCemetery(int kind) = 0;
    virtual TableGauges* GetGaugePane() = 0; // the foyer's own gauges, null outside the story
};
