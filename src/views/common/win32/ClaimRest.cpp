// "Rest Mine" from the menu: a player whose cards take every remaining trick ends the game early.
// The human confirms the claim first; whether the cards really are secure is the game line's
// judgement, which the open table asks (Skat: only the declarer claims; the four-seat tables).
#include "platform/Alerts.h"
#include "platform/StringListIds.h"
#include "views/common/win32/SideWindows.h"
#include "views/common/win32/TablePane.h"
#include "views/common/win32/TableServices.h"

namespace {

constexpr std::int16_t kAreYouSure = 21; // list 1503: "Are your remaining cards really secure?"

} // namespace

void ClaimRest() {
    TableServices& services = GetTableServices();
    auto* table = dynamic_cast<TablePane*>(services.tablePane ? services.tablePane() : nullptr);
    if (!table || !table->MayClaimRest())
        return;
    if (!AskOkCancel(StringList::kTableLines, kAreYouSure, ""))
        return;
    if (services.markGameChanged)
        services.markGameChanged();
    table->ClaimRestOfPlayer();
    if (services.redrawWindows)
        services.redrawWindows(true, true);
    table->InvalidateAll();
}
