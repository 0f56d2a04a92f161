#include "views/fourseat/win32/PhaseSteps.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "ResourceIds.h"
#include "games/doppelkopf/DoppelkopfController.h"
#include "games/doppelkopf/FourSeatTableFlow.h"
#include "games/fourseat/FourSeatController.h"
#include "media/win32/SoundManager.h"
#include "platform/StringListIds.h"
#include "platform/StringLists.h"
#include "platform/win32/DialogItems.h"
#include "platform/win32/Drawing.h"
#include "platform/win32/Ports.h"
#include "platform/win32/WindowHelpers.h"
#include "records/ProgramFlags.h"
#include "settings/Settings.h"
#include "views/common/win32/FoyerPane.h"
#include "views/common/win32/SeatRoleBadge.h"
#include "views/common/win32/TableServices.h"
#include "views/fourseat/win32/HandPicker.h"

namespace {

constexpr int kStepsPlayCardEvent = 1503;
constexpr const char* kHowToStartText = "Click on the table or press Return to deal.";
constexpr int kIDealText = 72; // list 1503 "I deal!"

void WaitTableTicks(std::uint32_t ticks) {
    if (auto& wait = GetTableServices().waitTicks)
        wait(ticks);
}

} // namespace

void PhaseSteps::StartTable(GameController* controller, Settings* settings, HWND window,
                            void* document, int cardsPerHand, int phaseFlag, FoyerPane* roomPanel,
                            int resetClock) {
    table.TakeGame(controller, settings, window, roomPanel);
    if (resetClock && table.PhaseGame())
        table.PhaseGame()->RestartGameClock();
    const TablePhase startPhase = gStoryMode ? TablePhase::kRoom : TablePhase::kNoGame;
    table.ResetForGame(document, std::clamp(cardsPerHand, 1, kMaxHandCards), startPhase);
    table.ShowTableTitle();
    table.SetUpExtras();
    table.LoadTablePictures();
    table.FitWindow();
    table.LayOutTable(table.CardScaleUnset());
    table.GoToPhase(startPhase, phaseFlag);
}

bool PhaseSteps::Leave(TablePhase newPhase, const RECT& play) {
    RECT area = play;
    const TablePhase oldPhase = table.CurrentPhase();
    switch (oldPhase) {
    case TablePhase::kNoGame:
        if (HWND window = table.PhaseWindow())
            EnableItem(window, kNewDealButton);
        break;
    case TablePhase::kDeal:
    case TablePhase::kBidding:
        table.DropWordBoxes();
        if (newPhase == TablePhase::kBidding)
            table.DrawBids();
        break;
    case TablePhase::kListOver:
    case TablePhase::kGameOver: {
        if (oldPhase == TablePhase::kListOver)
            EraseRect(&area);
        const Settings* settings = table.PhaseSettings();
        const bool practice = settings && settings->body.tableMode == kTableModePractice;
        if (!(practice && table.PracticeFlagSet()))
            if (auto& close = GetTableServices().closePlayerWindows)
                close();
        break;
    }
    case TablePhase::kSpecial:
        EraseRect(&area);
        table.StorePhase(newPhase);
        table.DrawPhaseArea(&area);
        return true;
    default:
        break;
    }
    return false;
}

void PhaseSteps::Enter(TablePhase newPhase, int flag) {
    PortScope port(table.PhaseWindow());
    FoyerPane* roomPanel = table.PhaseRoomPanel();
    if (flag && gStoryMode && roomPanel) {
        roomPanel->HideRoomControls();
        if (newPhase != TablePhase::kRoom)
            table.UseRoomGauges();
        table.ShowHands(true);
    }
    RECT play;
    table.PhasePlayArea(&play);
    if (!Leave(newPhase, play))
        table.StorePhase(newPhase);
    MarkTableGameChanged();
    table.EnterCommonPhase(newPhase, flag);
    switch (newPhase) {
    case TablePhase::kNoGame:
        EnterNoGame(flag);
        break;
    case TablePhase::kDeal:
        EnterDeal(flag);
        break;
    case TablePhase::kPlay:
        EnterPlay(flag);
        break;
    case TablePhase::kGameOver:
    case TablePhase::kListOver:
        EnterGameEnd();
        break;
    case TablePhase::kSpecial:
        if (HWND window = table.PhaseWindow())
            InvalRect(window, &play);
        break;
    case TablePhase::kRoom:
        table.MarkPhaseEntered();
        ShowLastGameInFoyer();
        table.HidePhaseControls();
        if (roomPanel)
            roomPanel->ShowRoomControls();
        break;
    default:
        break;
    }
}

void PhaseSteps::EnterNoGame(int flag) {
    Settings* settings = table.PhaseSettings();
    if (settings && !settings->body.playerNames[0][0])
        std::snprintf(settings->body.playerNames[0], kPlayerNameSize, "%s", table.StatusLine(0));
    ShowHowToStart();
    if (!flag) {
        if (GameController* controller = table.PhaseController())
            controller->NewSeries();
        PlayEventSound(1500, -1);
    }
    table.HidePhaseControls();
    if (table.PubStoryTable())
        table.PhaseRoomPanel()->HideRoomControls();
    table.ShowHands(true);
}

void PhaseSteps::EnterGameEnd() {
    table.HidePhaseControls();
    HWND window = table.PhaseWindow();
    if (window && GetDlgItem(window, kNewDealButton)) {
        table.LayOutTable(false); // New Deal centred on the closing picture
        ShowItem(window, kNewDealButton);
    }
    table.EmptySelectionFrame();
}

void PhaseSteps::EnterDeal(int flag) {
    table.UnselectCard();
    if (HWND window = table.PhaseWindow())
        HideItem(window, kNewDealButton);
    RECT play;
    table.PhasePlayArea(&play);
    if (flag) {
        table.DrawPhaseArea(&play);
        return;
    }
    const Settings* settings = table.PhaseSettings();
    const bool soundOrAnimation =
        settings && (settings->body.soundOn || settings->body.animationOn);
    bool movie = false;
    if (soundOrAnimation) {
        table.ShowHands(false);
        table.StorePhase(TablePhase::kDealing);
        table.DrawPhaseArea(&play);
        int dealer = 0;
        if (GameController* controller = table.PhaseController())
            controller->GetDealer(&dealer);
        movie = table.PlayDealClip(dealer);
    }
    table.StorePhase(TablePhase::kDeal);
    table.ShowHands(true);
    if (!movie) {
        table.DrawPhaseArea(&play);
    } else {
        // The dealer's clip played over the table: the plates it covered are drawn again.
        table.RedrawAfterDealClip();
    }
    if (settings && !settings->body.animationOn)
        ShowDealer();
}

// Without the animation the dealer says so on its plate, and a silent table pauses for it
// unless the person is next to play.
void PhaseSteps::ShowDealer() {
    Settings* settings = table.PhaseSettings();
    int dealer = 0;
    if (GameController* controller = table.PhaseController())
        controller->GetDealer(&dealer);
    char text[kStringBufferSize];
    GetIndString(text, StringList::kTableLines, kIDealText);
    table.WriteOnPlate(32 + dealer, text);
    if (!settings->body.soundOn && dealer != 3)
        WaitTableTicks(static_cast<std::uint32_t>(settings->GetCardDelay(kStepsPlayCardEvent) * 6 + 40));
}

void PhaseSteps::EnterPlay(int flag) {
    HWND window = table.PhaseWindow();
    RECT client = {0, 0, 0, 0};
    if (window)
        GetClientRect(window, &client);
    RECT play;
    table.PhasePlayArea(&play);
    if (!flag && window)
        ValidateRect(window, &client);
    table.HidePhaseControls();
    table.EnableInput();
    table.PlacePutAwayItem();
    GameController* controller = table.PhaseController();
    const int leader = controller ? controller->GetTrickLeader() : 0;
    SeatRoleBadge* badge = table.PhaseBadge();
    if (flag) {
        if (window)
            SetItemEnabled(window, kPutAwayButton, table.FullTrickWaits());
        if (badge) {
            badge->SetRotation(leader, 0);
            badge->SetMarker(0, 0);
        }
    } else {
        if (controller)
            controller->ClearTrick();
        if (badge) {
            badge->SetRotation(leader, 0);
            if (!table.PlayedElsewhere())
                badge->SetMarker(0, 0);
        }
        ShowDeclaredGame(client, play);
    }
    RedrawTableWindows();
    if (!flag) {
        if (window)
            ValidateRect(window, &play);
        table.DrawPhaseArea(&play);
        table.MoveComputerSeats();
    } else if (window) {
        InvalidateRect(window, &play, FALSE);
    }
}

// A declared game is shown with the animation over its declarer's trick place; with sound
// only, the table is drawn first.
void PhaseSteps::ShowDeclaredGame(const RECT& client, const RECT& play) {
    const Settings* settings = table.PhaseSettings();
    GameController* controller = table.PhaseController();
    const int declarer = controller ? controller->GetDeclarer() : 0;
    if (declarer != 0 && settings && settings->body.animationOn) {
        table.DrawStartInfo();
        RECT place = {0, 0, 0, 0};
        table.PhaseTrickPlace(&place, declarer);
        table.DrawTrick();
        table.ShowStart();
    } else if (settings && settings->body.soundOn) {
        if (HWND window = table.PhaseWindow())
            ValidateRect(window, &client);
        table.DrawPhaseArea(&play);
        table.ShowStart();
        table.DropWordBoxes();
    }
}

void PhaseSteps::Change(TablePhase newPhase, int flag) {
    PortScope port(table.PhaseWindow());
    bool broke = false; // the game's booking found the player's money gone
    // A deal begun (or a game read in play): booked once more at its end.
    if (newPhase != TablePhase::kGameOver && newPhase != TablePhase::kListOver) {
        // The flow books the game its end decides: with its money here, at a table another
        // runs not at all (its director books it).
        table.PhaseFlow().BeginDeal(table.PlayedElsewhere()
                                        ? FourSeatTableFlow::Booking::kNothing
                                        : FourSeatTableFlow::Booking::kGameAndMoney);
    }
    if (!table.PrepareLinePhase(newPhase, flag, &broke))
        return;
    table.SetCemeteryAfterBill(broke);
    Enter(newPhase, flag);
    table.StartLinePhase(newPhase, flag);
}

// The bill has been read: the cemetery opens over the table, and after it the foyer is drawn
// in place of the whole table.
bool PhaseSteps::LeaveBrokeAfterBill() {
    if (!table.CemeteryAfterBill())
        return false;
    table.SetCemeteryAfterBill(false);
    if (FoyerPane* roomPanel = table.PhaseRoomPanel())
        roomPanel->OpenCemetery(5);
    table.HidePhaseControls();
    Enter(TablePhase::kLeaving, 0);
    if (HWND window = table.PhaseWindow()) {
        RECT client;
        GetClientRect(window, &client);
        PortScope port(window);
        FillRectBackground(&client);
        InvalidateRect(window, nullptr, TRUE);
    }
    table.InvalidateEverything();
    if (auto& redraw = GetTableServices().redrawWindows)
        redraw(true, false);
    return true;
}

void PhaseSteps::ShowHowToStart() {
    if (std::strcmp(table.StatusLine(1), kHowToStartText) != 0)
        for (int line = 0; line < 2; ++line)
            std::snprintf(lastGameLines[line], sizeof lastGameLines[line], "%s",
                          table.StatusLine(line + 1));
    // The first text stays as it is: it doubles as the human's default name.
    table.SetStatusLine(1, kHowToStartText);
    table.SetStatusLine(2, "");
}

void PhaseSteps::ShowLastGameInFoyer() {
    if (std::strcmp(table.StatusLine(1), kHowToStartText) != 0)
        return;
    for (int line = 0; line < 2; ++line)
        table.SetStatusLine(line + 1, lastGameLines[line]);
}

void PhaseSteps::ClearTrickForComputerSeats() {
    table.NewTrickShown();
    table.DropSelection();
    if (HWND window = table.PhaseWindow())
        DisableItem(window, kPutAwayButton);
    table.EndTrickWait();
    if (GameController* controller = table.PhaseController())
        controller->ClearTrick();
    table.DrawTrick();
}

void PhaseSteps::FinishList(bool doppelkopf) {
    auto* game = dynamic_cast<DoppelkopfController*>(table.PhaseController());
    if (!game)
        return;
    std::int32_t places[4] = {0, 1, 2, 3};
    const int humanPlace = game->FinishList(doppelkopf, places);
    char names[3][kStringBufferSize] = {};
    for (int i = 0; i < 3; ++i)
        game->GetPlayerNameC(names[i], places[i]);
    table.SetStake(humanPlace + 1);
    if (auto& theEnd = GetTableServices().showTheEnd)
        theEnd(names[0], names[1], names[2], 1);
}
