/*
 * Chooses and builds the pane for each kind of side window. InstallSidePanes only registers the
 * maker functions; a pane comes into being when a maker is called with a game kind and a window.
 * The open-cards and cards-played makers also initialise their pane with the controller of the
 * table in slot 0 and with gSettings, while the score-type makers return theirs just constructed.
 * A kind without a case yields null, so callers must expect it.
 */
#include "shell/win32/SidePanes.h"

#include "platform/win32/WindowSlots.h"
#include "settings/Settings.h"
#include "views/common/win32/CardsPlayedPane.h"
#include "views/common/win32/LeagueTablePane.h"
#include "views/common/win32/OpenCardsPane.h"
#include "views/common/win32/PairingsPane.h"
#include "views/common/win32/ScoreSheetPane.h"
#include "views/common/win32/SideWindows.h"
#include "views/common/win32/TablePane.h"
#include "views/common/win32/TournamentPane.h"
#include "views/doppelkopf/win32/DoppelkopfCardsPlayedPane.h"
#include "views/schafkopf/win32/SchafkopfCardsPlayedPane.h"
#include "views/schafkopf/win32/SchafkopfScorePane.h"

namespace {

constexpr int kSkatHand = 10;
constexpr int kDoppelkopfHand = 12;
constexpr int kSchafkopfHand = 8;

// The cast is unchecked: slot 0 must hold a TablePane or null.
TablePane* Table() {
    return static_cast<TablePane*>(gPaneSlots[0]);
}

// Null while no table pane exists, so the panes' init calls can receive a null controller.
GameController* TableController() {
    TablePane* table = Table();
    return table ? table->controller : nullptr;
}

// Reads gOpenCardsPlayer at the moment of the call, so the seat must be set before the maker runs.
// The hand size follows the kind: kSchafkopf takes the shared four-seat case and passes 8,
// kDoppelkopf passes 12.
Pane* MakeOpenCardsPane(GameKind kind, HWND window) {
    OpenCardsPane* pane = nullptr;
    switch (kind) {
    case GameKind::kSkat:
        pane = new OpenCardsPaneWin;
        pane->InitSide(TableController(), gOpenCardsPlayer, gSettings, Table(), kSkatHand);
        break;
    case GameKind::kDoppelkopf:
    case GameKind::kSchafkopf:
        pane = new FourSeatOpenCardsPaneWin;
        pane->InitSide(TableController(), gOpenCardsPlayer, gSettings, nullptr,
                       kind == GameKind::kDoppelkopf ? kDoppelkopfHand : kSchafkopfHand);
        break;
    // Leaves before the code below the switch, which uses pane without a null check.
    default:
        return nullptr;
    }
    // A claimer's cards, at every table: the window holds the cards he has at the claim and no
    // empty places around them.
    if (TablePane* table = Table();
        table && table->claimCardsShown && table->claimSeat == gOpenCardsPlayer)
        pane->FitToHeld();
    pane->window = window;
    return pane;
}

// The Doppelkopf grid waits for the Doppelkopf game.
Pane* MakeCardsPlayedPane(GameKind kind, HWND window) {
    // Handled apart because this pane is set up by Init with four arguments, not by the InitSide
    // call the other two kinds share below.
    if (kind == GameKind::kDoppelkopf) {
        auto* pane = new DoppelkopfCardsPlayedPane;
        pane->Init(TableController(), gSettings, window, nullptr);
        return pane;
    }
    SkatCardsPlayedPane* pane = nullptr;
    if (kind == GameKind::kSkat)
        pane = new SkatCardsPlayedPane;
    else if (kind == GameKind::kSchafkopf)
        pane = new SchafkopfCardsPlayedPane;
    else
        return nullptr;
    pane->InitSide(TableController(), window, gSettings);
    return pane;
}

// The window goes unused; the parameter is there so that the signature fits SetScorePaneMaker, as
// in the three makers that follow.
ScoreSheetPane* MakeScorePane(GameKind kind, HWND) {
    switch (kind) {
    case GameKind::kSkat:
        return new ScoreSheetPane;
    case GameKind::kDoppelkopf:
        return new DoppelkopfScorePane;
    case GameKind::kSchafkopf:
        return new SchafkopfScorePane;
    default:
        return nullptr;
    }
}

// The Schafkopf table shows no pairings: its window opens empty.
ScoreSheetPane* MakePairingsPane(GameKind kind, HWND) {
    switch (kind) {
    case GameKind::kSkat:
        return new PairingsPane;
    case GameKind::kDoppelkopf:
    case GameKind::kSchafkopf:
        return new FourSeatPairingsPane;
    default:
        return nullptr;
    }
}

ScoreSheetPane* MakeLeagueTablePane(GameKind kind, HWND) {
    switch (kind) {
    case GameKind::kSkat:
        return new LeagueTablePane;
    case GameKind::kDoppelkopf:
        return new DoppelkopfLeagueTablePane;
    case GameKind::kSchafkopf:
        return new SchafkopfLeagueTablePane;
    default:
        return nullptr;
    }
}

ScoreSheetPane* MakeTournamentPane(GameKind kind, HWND) {
    switch (kind) {
    case GameKind::kSkat:
    case GameKind::kDoppelkopf:
    case GameKind::kSchafkopf:
        return new TournamentPane;
    default:
        return nullptr;
    }
}

} // namespace

// Four slots share SetScorePaneMaker and differ only in the slot number, so each maker must be
// paired with its own slot.
void InstallSidePanes() {
    SetOpenCardsPaneMaker(MakeOpenCardsPane);
    SetCardsPlayedPaneMaker(MakeCardsPlayedPane);
    SetScorePaneMaker(kScoreSlot, MakeScorePane);
    SetScorePaneMaker(kPairingsSlot, MakePairingsPane);
    SetScorePaneMaker(kLeagueTableSlot, MakeLeagueTablePane);
    SetScorePaneMaker(kTournamentSlot, MakeTournamentPane);
}
