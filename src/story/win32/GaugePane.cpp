#include "views/common/win32/GaugePane.h"

GaugePane* gGaugePane = nullptr;

GaugePane::~GaugePane() {
    if (gGaugePane == this)
        gGaugePane = nullptr;
}

void GaugePane::InitGauges(Settings* owner, HWND target) {
    settings = owner;
    window = target;
}
void GaugePane::UpdateNourishment(std::uint32_t, bool* changed, int) {
    *changed = false;
}
void GaugePane::DrawGauges(const RECT*) {}
void GaugePane::EraseGauges(const RECT*) {}
bool GaugePane::ConsumeMeal(std::int32_t, std::int32_t, std::int32_t) {
    return false;
}
