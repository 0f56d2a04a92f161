/*
 * Holds the one process-wide set of callbacks; the plain calls look theirs up each time, so a
 * replaced set counts from the next call.
 */
#include "views/common/win32/TableServices.h"

#include "views/common/win32/SideWindows.h"

namespace {

TableServices InitialServices() {
    TableServices initial;
    initial.openLastTrickWindow = OpenLastTrickWindow;
    return initial;
}

// Built on first use, so the order in which files initialize their statics does not matter.
TableServices& Services() {
    static TableServices services = InitialServices();
    return services;
}

} // namespace

TableServices& GetTableServices() {
    return Services();
}

// Assigns into the same object, so references from GetTableServices stay valid and see the new
// set.
void SetTableServices(const TableServices& services) {
    Services() = services;
}

void ResetTableServices() {
    Services() = InitialServices();
}

int TableWaitDepth() {
    auto& depth = Services().waitDepth;
    return depth ? depth() : 0;
}

// Tested first because calling an empty std::function throws std::bad_function_call.
void WaitTableTicks(std::uint32_t ticks) {
    if (auto& wait = Services().waitTicks)
        wait(ticks);
}

void RedrawTableWindows(bool withScoreSlots, bool withDirectorSlots) {
    if (auto& redraw = Services().redrawWindows)
        redraw(withScoreSlots, withDirectorSlots);
}

void MarkTableGameChanged() {
    if (auto& mark = Services().markGameChanged)
        mark();
}
