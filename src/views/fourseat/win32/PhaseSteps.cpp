#include "views/fourseat/win32/PhaseSteps.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "games/doppelkopf/DoppelkopfController.h"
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
#include "views/fourseat/win32/FourPlayerTablePane.h"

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
    table.InitTable(controller, settings, window, roomPanel);
    if (resetClock && table.FourSeat())
        table.FourSeat()->RestartGameClock();
    table.cardsPerHand = static_cast<std::int16_t>(std::clamp(cardsPerHand, 1, kMaxHandCards));
    delete table.roleBadge;
    table.roleBadge = new SeatRoleBadge;
    table.roleBadge->Init();
    table.cardsScaled = 0;
    table.document = document;
    table.trickWaiting = 0;
    table.cemeteryAfterBill = 0;
    table.inputEnabled = 1;
    table.handsShown = 0;
    const TablePhase startPhase = gStoryMode ? TablePhase::kRoom : TablePhase::kNoGame;
    table.phase = startPhase;
    table.cardShow.NewTrick();
    SetRectEmpty(&table.selectionRect);
    table.UpdateTitle();
    table.InitTableExtras();
    {
        PortScope port(table.window);
        table.pictures.Load();
    }
    RECT bounds;
    table.GetBounds(&bounds);
    if (table.window)
        SizeWindow(table.window, bounds.right - bounds.left, bounds.bottom - bounds.top + 1);
    table.LayoutControls(table.cardsScaled == 0 && table.TableSize() == 0);
    table.SetPhase(startPhase, phaseFlag);
}

bool PhaseSteps::Leave(TablePhase newPhase, const RECT& play) {
    RECT area = play;
    const TablePhase oldPhase = table.phase;
    switch (oldPhase) {
    case TablePhase::kNoGame:
        if (table.window)
            EnableItem(table.window, kNewDealButton);
        break;
    case TablePhase::kDeal:
    case TablePhase::kBidding:
        ClearTransientBoxes(&table);
        if (newPhase == TablePhase::kBidding)
            table.DrawBidding();
        break;
    case TablePhase::kListOver:
    case TablePhase::kGameOver: {
        if (oldPhase == TablePhase::kListOver)
            EraseRect(&area);
        const Settings* settings = table.settings;
        const bool practice = settings && settings->body.tableMode == kTableModePractice;
        const bool practiceFlag =
            table.practiceFlags[0] || table.practiceFlags[1] || table.practiceFlags[2];
        if (!(practice && practiceFlag))
            if (auto& close = GetTableServices().closePlayerWindows)
                close();
        break;
    }
    case TablePhase::kSpecial:
        EraseRect(&area);
        table.phase = newPhase;
        table.Draw(&area);
        return true;
    default:
        break;
    }
    return false;
}

void PhaseSteps::Enter(TablePhase newPhase, int flag) {
    PortScope port(table.window);
    FoyerPane* roomPanel = table.roomPanel;
    if (flag && gStoryMode && roomPanel) {
        roomPanel->HideRoomControls();
        if (newPhase != TablePhase::kRoom)
            SetGaugePane(&table, roomPanel->GetGaugePane());
        table.handsShown = 1;
    }
    RECT play;
    table.GetPlayArea(&play);
    if (!Leave(newPhase, play))
        table.phase = newPhase;
    MarkTableGameChanged();
    table.TablePane::SetPhase(newPhase, flag);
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
        if (table.window)
            InvalRect(table.window, &play);
        break;
    case TablePhase::kRoom:
        table.phaseEntered = 1;
        ShowLastGameInFoyer();
        table.HideControls(0);
        if (roomPanel)
            roomPanel->ShowRoomControls();
        break;
    default:
        break;
    }
}

void PhaseSteps::EnterNoGame(int flag) {
    Settings* settings = table.settings;
    if (settings && !settings->body.playerNames[0][0])
        std::snprintf(settings->body.playerNames[0], kPlayerNameSize, "%s", table.statusTexts[0]);
    ShowHowToStart();
    if (!flag) {
        if (table.controller)
            table.controller->NewSeries();
        PlayEventSound(1500, -1);
    }
    table.HideControls(0);
    if (IsPubStoryTable(&table))
        table.roomPanel->HideRoomControls();
    table.handsShown = 1;
}

void PhaseSteps::EnterGameEnd() {
    table.HideControls(0);
    if (table.window && GetDlgItem(table.window, kNewDealButton)) {
        table.LayoutControls(0); // New Deal centred on the closing picture
        ShowItem(table.window, kNewDealButton);
    }
    SetRectEmpty(&table.selectionRect);
}

void PhaseSteps::EnterDeal(int flag) {
    table.SetSelection(0);
    if (table.window)
        HideItem(table.window, kNewDealButton);
    RECT play;
    table.GetPlayArea(&play);
    if (flag) {
        table.Draw(&play);
        return;
    }
    const Settings* settings = table.settings;
    const bool soundOrAnimation =
        settings && (settings->body.soundOn || settings->body.animationOn);
    bool movie = false;
    if (soundOrAnimation) {
        table.handsShown = 0;
        table.phase = TablePhase::kDealing;
        table.Draw(&play);
        int dealer = 0;
        if (table.controller)
            table.controller->GetDealer(&dealer);
        movie = table.PlayPhaseAnimations(dealer);
    }
    table.phase = TablePhase::kDeal;
    table.handsShown = 1;
    if (!movie) {
        table.Draw(&play);
    } else {
        // The dealer's clip played over the table: the plates it covered are drawn again.
        table.DrawSeatPlates();
        std::uint8_t cards[kMaxHandCards];
        table.CopyOwnHand(cards);
        table.DrawOwnHand(cards);
        table.DrawBidding();
        table.AfterDraw();
    }
    if (settings && !settings->body.animationOn)
        ShowDealer();
}

// Without the animation the dealer says so on its plate, and a silent table pauses for it
// unless the person is next to play.
void PhaseSteps::ShowDealer() {
    Settings* settings = table.settings;
    int dealer = 0;
    if (table.controller)
        table.controller->GetDealer(&dealer);
    char text[kStringBufferSize];
    GetIndString(text, StringList::kTableLines, kIDealText);
    table.DrawNamePlateText(32 + dealer, text, true);
    if (!settings->body.soundOn && dealer != 3)
        WaitTableTicks(static_cast<std::uint32_t>(settings->GetCardDelay(kStepsPlayCardEvent) * 6 + 40));
}

void PhaseSteps::EnterPlay(int flag) {
    HWND window = table.window;
    RECT client = {0, 0, 0, 0};
    if (window)
        GetClientRect(window, &client);
    RECT play;
    table.GetPlayArea(&play);
    if (!flag && window)
        ValidateRect(window, &client);
    table.HideControls(0);
    table.inputEnabled = 1;
    table.PlacePutAwayButton();
    GameController* controller = table.controller;
    const int leader = controller ? controller->GetTrickLeader() : 0;
    SeatRoleBadge* badge = table.roleBadge;
    if (flag) {
        if (window)
            SetItemEnabled(window, kPutAwayButton, table.trickWaiting != 0);
        if (badge) {
            badge->SetRotation(leader, 0);
            badge->SetMarker(0, 0);
        }
    } else {
        if (controller)
            controller->ClearTrick();
        if (badge) {
            badge->SetRotation(leader, 0);
            if (!table.IsRemote())
                badge->SetMarker(0, 0);
        }
        ShowDeclaredGame(client, play);
    }
    RedrawTableWindows();
    if (!flag) {
        if (window)
            ValidateRect(window, &play);
        table.Draw(&play);
        table.RunComputerMoves();
    } else if (window) {
        InvalidateRect(window, &play, FALSE);
    }
}

// A declared game is shown with the animation over its declarer's trick place; with sound
// only, the table is drawn first.
void PhaseSteps::ShowDeclaredGame(const RECT& client, const RECT& play) {
    const Settings* settings = table.settings;
    const int declarer = table.controller ? table.controller->GetDeclarer() : 0;
    if (declarer != 0 && settings && settings->body.animationOn) {
        table.DrawGameInfo(0, 0);
        RECT place = {0, 0, 0, 0};
        table.GetTrickCardRect(&place, declarer);
        table.DrawTrickCards();
        table.ShowGameStart();
    } else if (settings && settings->body.soundOn) {
        if (table.window)
            ValidateRect(table.window, &client);
        table.Draw(&play);
        table.ShowGameStart();
        ClearTransientBoxes(&table);
    }
}

void PhaseSteps::Change(TablePhase newPhase, int flag) {
    PortScope port(table.window);
    bool broke = false; // the game's booking found the player's money gone
    // A deal begun (or a game read in play): booked once more at its end.
    if (newPhase != TablePhase::kGameOver && newPhase != TablePhase::kListOver)
        table.Flow().BeginDeal();
    if (!table.PreparePhase(newPhase, flag, &broke))
        return;
    table.cemeteryAfterBill = broke ? 1 : 0;
    Enter(newPhase, flag);
    table.StartPhase(newPhase, flag);
}

// The bill has been read: the cemetery opens over the table, and after it the foyer is drawn
// in place of the whole table.
bool PhaseSteps::LeaveBrokeAfterBill() {
    if (!table.cemeteryAfterBill)
        return false;
    table.cemeteryAfterBill = 0;
    if (table.roomPanel)
        table.roomPanel->OpenCemetery(5);
    table.HideControls(0);
    Enter(TablePhase::kLeaving, 0);
    if (HWND window = table.window) {
        RECT client;
        GetClientRect(window, &client);
        PortScope port(window);
        FillRectBackground(&client);
        InvalidateRect(window, nullptr, TRUE);
    }
    table.InvalidateAll();
    if (auto& redraw = GetTableServices().redrawWindows)
        redraw(true, false);
    return true;
}

void PhaseSteps::ShowHowToStart() {
    if (std::strcmp(table.statusTexts[1], kHowToStartText) != 0)
        for (int line = 0; line < 2; ++line)
            std::snprintf(lastGameLines[line], sizeof lastGameLines[line], "%s",
                          table.statusTexts[line + 1]);
    // The first text stays as it is: it doubles as the human's default name.
    std::snprintf(table.statusTexts[1], kStatusTextSize, "%s", kHowToStartText);
    table.statusTexts[2][0] = '\0';
}

void PhaseSteps::ShowLastGameInFoyer() {
    if (std::strcmp(table.statusTexts[1], kHowToStartText) != 0)
        return;
    for (int line = 0; line < 2; ++line)
        std::snprintf(table.statusTexts[line + 1], kStatusTextSize, "%s", lastGameLines[line]);
}

void PhaseSteps::ClearTrickForComputerSeats() {
    table.cardShow.NewTrick();
    table.ClearSelection();
    if (table.window)
        DisableItem(table.window, kPutAwayButton);
    table.trickWaiting = 0;
    if (table.controller)
        table.controller->ClearTrick();
    table.DrawTrickCards();
}

void PhaseSteps::FinishList(bool doppelkopf) {
    auto* game = dynamic_cast<DoppelkopfController*>(table.controller);
    if (!game)
        return;
    std::int32_t places[4] = {0, 1, 2, 3};
    const int humanPlace = game->FinishList(doppelkopf, places);
    char names[3][kStringBufferSize] = {};
    for (int i = 0; i < 3; ++i)
        game->GetPlayerNameC(names[i], places[i]);
    table.SetStakeState(humanPlace + 1);
    if (auto& theEnd = GetTableServices().showTheEnd)
        theEnd(names[0], names[1], names[2], 1);
}
