// The end of a game at the Skat table: the game scored and booked, its money moved, the way
// to the next deal or out of the table, and a deal played again.
#include "views/skat/win32/SkatTablePane.h"

#include "games/common/LeavingTable.h"
#include "games/skat/SkatController.h"
#include "platform/Alerts.h"
#include "platform/PubRooms.h"
#include "platform/StringListIds.h"
#include "platform/win32/Drawing.h"
#include "platform/win32/Ports.h"
#include "records/ProgramFlags.h"
#include "records/SettingsLayout.h"
#include "settings/Settings.h"
#include "tournament/Tables.h"
#include "tournament/TournamentDirector.h"
#include "views/common/win32/FoyerPane.h"
#include "views/common/win32/TableServices.h"

namespace {
constexpr int kSkatReplayQuestion = 33; // "Do you want to play this game again with the same cards ?"
constexpr int kOpenPairings = 135;  // "Still-active pairings on the server. ..."
constexpr int kEmptyAccountCemetery = 5;
constexpr int kLeftEarlyCemetery = 4;

// The side windows with the score list among them: a game booked adds its line there.

bool IsEndPhase(TablePhase phase) {
    return phase == TablePhase::kGameOver || phase == TablePhase::kListOver;
}

} // namespace

// Phases 4 and 10 entered afresh: the game's end as the flow booked it (the game and its money,
// as the game ended), then Continue.
void SkatTablePane::ScoreGameEnd() {
    HideControls(0);
    cemeteryAfterBill = 0;
    if (IsNetworkTable()) {
        controlsLocked = 1;
        EnableItem(kSkatContinue, false);
        DisarmAutoContinue();
    } else if (Flow().Controller()) {
        controlsLocked = 0;
        // The flow booked the game and its money as the game ended. When that took the last
        // of the money the result stays up to be read, and Continue leads to the cemetery.
        if (!Flow().Booking().solvent)
            cemeteryAfterBill = 1;
        ArmAutoContinue();
    }
    InvalidateTable(settings && settings->body.soundOn ? 0 : 1);
    RedrawTableWindows(true, false);
    if (!IsNetworkTable())
        ShowStateMessage();
    ShowGameOver();
    SetRectEmpty(&lastSelectedRect);
}

// The result of the game that left the player broke has been read: the cemetery opens over
// the table, and after it the foyer takes the whole table window.
bool SkatTablePane::LeaveBrokeAfterBill() {
    if (!cemeteryAfterBill)
        return false;
    cemeteryAfterBill = 0;
    if (roomPanel)
        roomPanel->OpenCemetery(kEmptyAccountCemetery);
    HideControls(0);
    SetPhase(TablePhase::kLeaving, 0);
    if (window) {
        RECT client;
        GetClientRect(window, &client);
        PortScope port(window);
        FillRectBackground(&client);
    }
    InvalidateTable(1);
    return true;
}

void SkatTablePane::ReplayGame(int ask) {
    auto& depth = GetTableServices().waitDepth;
    if (depth && depth() > 0)
        return;
    if (ask && !AskOkCancel(StringList::kTableTexts, kSkatReplayQuestion, ""))
        return;
    HideControls(0);
    // The game played to its end leaves the table's own list as it was before it (a deal the
    // director booked is the director's).
    if (IsEndPhase(phase))
        Deal().TakeBackBooking();
    earlyEnd = 0;
    SetPhase(TablePhase::kDeal, 1);
    if (auto& invalidate = GetTableServices().invalidateAllWindows)
        invalidate();
}

// The table's stakes are per point while its series has no end of its own (no league, no
// tournament): the door's Entry, the money of a deal and the questions on leaving ask it.
bool SkatTablePane::IsOpenSeries() {
    SkatController* skat = Skat();
    return skat && skat->IsOpenSeries();
}

bool SkatTablePane::PotSeriesOver() {
    SkatController* skat = Skat();
    if (!gStoryMode || !skat || skat->IsOpenSeries())
        return false;
    return IsSeriesOverByOptions(gDirector, skat->listHandle, GameKind::kSkat) ||
           IsDirectedSeriesDecided(gDirector);
}

void SkatTablePane::LeaveTable() {
    SkatController* skat = Skat();
    // Leaving from the result that took the last of the money leads to its cemetery.
    if (gStoryMode && LeaveBrokeAfterBill())
        return;
    if (!gStoryMode || !skat || !ConfirmLeaveTable(phase))
        return;
    auto& services = GetTableServices();
    if (services.closeChildWindows)
        services.closeChildWindows();
    const std::int32_t money = ComputeGameMoney(settings ? settings->body.roomStake : 0);
    const int room = GetRoom();
    const bool directed = PlaysDirectedSeries();
    // The director's tables whose pairing is not done yet are still being played. Cancel
    // keeps the table as it is: the pairings go on.
    if (directed && gDirector && CloseFinishedTables(*gDirector) &&
        !AskOkCancel(StringList::kTableTexts, kOpenPairings, ""))
        return;
    const TablePhase left = phase;
    // A decided league or tournament is left as a finished game: the director ends the series
    // below.
    const bool decided = directed && IsDirectedSeriesDecided(gDirector);
    // Settled while the table is still the series': its stake is the ante, not a stake per
    // point.
    // A game under way is given up and booked by the flow, once, with its money; at the
    // director's table the deal is the director's flow's, and only the leaving is settled here.
    const DealBooking leaving = directed
                                    ? SkatTableFlow::LeaveSeatOfOtherDeal(*skat, left, room, money)
                                    : Deal().Leave(*skat, left, room, money);
    const bool solvent = leaving.solvent;
    if (directed)
        EndDirectedSeries();
    if (!solvent) {
        if (roomPanel)
            roomPanel->OpenCemetery(kEmptyAccountCemetery);
        HideControls(0);
        SetPhase(TablePhase::kLeaving, 0);
    } else {
        HideControls(0);
        const bool seriesOver =
            IsSeriesOverByOptions(gDirector, skat->listHandle, GameKind::kSkat) || decided;
        const bool cemetery = LeavingCostsCemetery(room, UsesGameCountEnd(), left, seriesOver);
        if (LeavingForfeitsAnte(room, skat->IsOpenSeries(), left, seriesOver))
            NoteForfeitedAnte();
        if (cemetery) {
            if (roomPanel)
                roomPanel->OpenCemetery(kLeftEarlyCemetery);
            SetPhase(TablePhase::kLeaving, 0);
        }
        // A series of a number of games goes back to the room past the cemetery.
        if (!cemetery || UsesGameCountEnd())
            SetPhase(TablePhase::kRoom, 0);
    }
    InvalidateTable(1);
}
