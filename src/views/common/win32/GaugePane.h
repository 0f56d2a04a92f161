// The pub story's two gauges beside the table: the body's fluid (ml) and energy (kcal), which
// run down with playing time and are filled up in the restaurant. Declared with the views
// because every table of the story holds, steps and draws them; the pub story implements them
// (story/win32/GaugePane.cpp, the decay rule in story/Nourishment.h).
#pragma once

#include <windows.h>

#include <cstdint>

#include "platform/RootObject.h"

class Settings;

class GaugePane : public RootObject {
  public:
    ~GaugePane() override;

    void InitGauges(Settings* settings, HWND window);
    // One decay step for the tick count now in the room; changed is set when a bar's height
    // changed and the gauges must be drawn again.
    void UpdateNourishment(std::uint32_t now, bool* changed, int room);
    // The gauges with the frame's bottom-right corner at the rectangle's bottom-right corner.
    void DrawGauges(const RECT* rect);
    void EraseGauges(const RECT* rect);
    // A meal of the restaurant: false, and nothing changes, when the cash cannot pay it.
    bool ConsumeMeal(std::int32_t priceCents, std::int32_t ml, std::int32_t kcal);

    double fluid = 0.0;  // ml, 0 to kMaxFluid
    double energy = 0.0; // kcal, 0 to kMaxEnergy
    std::int32_t lastDecayTick = 0;
    std::int16_t lastWarningRoom = -1;
    std::uint8_t warningBusy = 0;
    std::uint8_t died = 0;          // the starvation cemetery has run
    std::uint8_t cemeteryShown = 0; // ... and returned: the story is over at this table
    COLORREF colours[4] = {};       // green, blue, yellow, red
    Settings* settings = nullptr;
    HWND window = nullptr;
    HBITMAP picture = nullptr; // the frame
};

extern GaugePane* gGaugePane;
