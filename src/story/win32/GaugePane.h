// The pub story's two gauges beside the table: the body's fluid (ml) and energy (kcal), which
// run down with playing time and are filled up in the restaurant. Every table of the story
// holds, steps and draws them (as views/common/win32/FoyerPane.h's TableGauges); the levels,
// their decay and the meals are in story/Nourishment.h.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>

#include "views/common/win32/FoyerPane.h"

class Settings;
struct Nourishment;

class GaugePane : public TableGauges {
  public:
    GaugePane();
    ~GaugePane() override; // releases the frame's picture

    // Takes the levels stored in the settings and the frame's picture (PICT 1405; without it
    // nothing is drawn).
    void InitGauges(Settings* settings, HWND window);
    // One decay step for the tick count now in the room; changed is set when a bar's height
    // changed and the gauges must be drawn again.
    void UpdateNourishment(std::uint32_t now, bool* changed, int room) override;
    // The gauges with the frame's bottom-right corner at the rectangle's bottom-right corner.
    void DrawGauges(const RECT* rect) override;
    void EraseGauges(const RECT* rect);
    // A meal of the restaurant: false, and nothing changes, when the cash cannot pay it.
    bool ConsumeMeal(std::int32_t priceCents, std::int32_t ml, std::int32_t kcal);

    // The frame placed with its bottom-right corner at the rectangle's; empty without it.
    void GetFrameRect(const RECT* rect, RECT* frame);
    // The starvation cemetery has returned: the story is over at this table.
    bool IsCemeteryShown() const override;

    std::unique_ptr<Nourishment> levels; // fluid, energy, the clock, the notes and the cemetery
    COLORREF colours[4] = {};            // green, blue, yellow, red
    Settings* settings = nullptr;
    HWND window = nullptr;
    HBITMAP picture = nullptr; // the frame
};

extern GaugePane* gGaugePane;
