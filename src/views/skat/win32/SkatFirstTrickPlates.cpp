// The Skat table's first-trick announcements on the seats' plates.
#include "views/skat/win32/SkatFirstTrickPlates.h"

#include "games/skat/SkatController.h"
#include "games/skat/SkatDealState.h"
#include "games/skat/SkatRulesPlayer.h"
#include "games/skat/SkatTableFlow.h"
#include "views/common/SkatGameNames.h"
#include "views/common/win32/TableServices.h"
#include "views/skat/win32/SkatGameLine.h"

namespace {

// Turns the deal's state into plate facts and writes them through the callback given at
// construction. ReadPlateFacts gathers the facts; the class's methods act on them and share the
// flag shown, which Write sets and Refresh clears once the first trick is over. Without it Restore
// writes nothing and Carries answers false.
constexpr int kPlateContraName = 10; // the entry of gSkatGameNames
// The second plate of seats 0, 1 and 2.
constexpr int kSecondPlate[3] = {36, 37, 39};

bool IsPlateSeat(int seat) {
    return seat >= 0 && seat < 3;
}

} // namespace

SkatPlateFacts ReadPlateFacts(SkatController& table, const SkatSeatView& shown) {
    SkatPlateFacts facts;
    if (!shown.HasDeal())
        return facts;
    facts.firstTrick = shown.InFirstTrick();
    const int declarer = shown.Declarer();
    // In a Ramsch the declarer stays -1 and the game text empty, so Write skips that plate.
    if (IsPlateSeat(declarer) && shown.GameType() != kSkatRamsch) {
        facts.declarer = declarer;
        SkatGameLine::PlateText(ReadGameLine(table, shown), facts.game, sizeof facts.game);
    }
    if (shown.Contra() && IsPlateSeat(shown.ContraSeat()))
        facts.contraSeat = shown.ContraSeat();
    facts.re = shown.Re();
    return facts;
}

bool SkatFirstTrickPlates::Carries(const SkatPlateFacts& facts, int seat) const {
    return shown && facts.firstTrick && (seat == facts.declarer || seat == facts.contraSeat);
}

// An open box holds back only the first writing. The argument !shown is evaluated before Write
// sets the flag, so later drawings pass false.
void SkatFirstTrickPlates::Refresh(const SkatPlateFacts& facts, bool boxesOpen) {
    if (!facts.firstTrick)
        shown = false;
    else if (!boxesOpen || shown)
        Write(facts, !shown);
}

void SkatFirstTrickPlates::Restore(const SkatPlateFacts& facts) {
    if (shown && facts.firstTrick)
        Write(facts, false);
}

void SkatFirstTrickPlates::Write(const SkatPlateFacts& facts, bool record) {
    // Set before the callback runs, so Carries or Restore called during it already finds the
    // announcements up.
    shown = true;
    if (IsPlateSeat(facts.declarer))
        write(kSecondPlate[facts.declarer], facts.game, record);
    if (!IsPlateSeat(facts.contraSeat))
        return;
    write(kSecondPlate[facts.contraSeat], gSkatGameNames[kPlateContraName], record);
    if (facts.re && record) {
        WaitTableTicks(20);
        write(kSecondPlate[facts.contraSeat], gSkatGameNames[kPlateContraName], false);
    }
}
