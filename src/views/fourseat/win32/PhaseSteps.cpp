/*
 * Moves the table from one phase to the next. Change wraps a line's phase change around SetPhase:
 * the flow and the line prepare first, then SetPhase leaves the old phase and enters the new one,
 * then the line starts it. A nonzero flag makes the entry steps show an existing state without
 * dealing, clearing the trick or running the computer's moves. Facts() is asked again where a step
 * may have changed the table since the last snapshot. The status lines replaced by the start
 * prompt are kept here until the foyer wants them back.
 */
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
#include "views/fourseat/win32/FourSeatTableSink.h"
#include "views/fourseat/win32/HandPicker.h"

namespace {

constexpr int kStepsPlayCardEvent = 1503;
constexpr const char* kHowToStartText = "Click on the table or press Return to deal.";
constexpr int kIDealText = 72; // list 1503 "I deal!"

} // namespace

void PhaseSteps::InitGame(GameController* controller, Settings* settings, HWND window,
                            void* document, int cardsPerHand, int phaseFlag, FoyerPane* roomPanel,
                            int resetClock) {
    // InitTable hands the controller and window to the table, so it comes before the first Facts()
    // call, which reads the game back from there.
    table.InitTable(controller, settings, window, roomPanel);
    if (FourSeatController* game = table.Facts().fourSeat; resetClock && game)
        game->RestartGameClock();
    const TablePhase startPhase = gStoryMode ? TablePhase::kRoom : TablePhase::kNoGame;
    // The hand size is held to 1 to 12: 0 becomes 1, and 15 becomes 12.
    table.ResetForGame(document, std::clamp(cardsPerHand, 1, kMaxHandCards), startPhase);
    table.UpdateTitle();
    table.InitTableExtras();
    table.LoadTablePictures();
    table.FitWindow();
    table.LayoutControls(table.Facts().cardScaleUnset ? 1 : 0);
    // Entered last, because the entry steps draw and use controls that the calls above have set up
    // and laid out.
    table.SetPhase(startPhase, phaseFlag);
}

// Tidies up by the phase the table still reports, so it must run before the new phase is stored.
// Phases without a case need no tidying here.
void PhaseSteps::Leave(TablePhase newPhase, const RECT& play) {
    RECT area = play;
    const FourSeatTableFacts facts = table.Facts();
    const TablePhase oldPhase = facts.phase;
    switch (oldPhase) {
    case TablePhase::kNoGame:
        if (facts.window)
            EnableItem(facts.window, kNewDealButton);
        break;
    case TablePhase::kDeal:
    case TablePhase::kBidding:
        table.ClearWordBoxes(false);
        if (newPhase == TablePhase::kBidding)
            table.DrawBidding();
        break;
    case TablePhase::kListOver:
    case TablePhase::kGameOver: {
        // Both end phases share this case; the play area is erased just for the list's end.
        if (oldPhase == TablePhase::kListOver)
            EraseRect(&area);
        const Settings* settings = facts.settings;
        const bool practice = settings && settings->body.tableMode == kTableModePractice;
        // The player windows stay open in practice mode while its flag is set; in every other case
        // they are closed, provided the service is installed.
        if (!(practice && facts.practiceFlagSet))
            if (auto& close = GetTableServices().closePlayerWindows)
                close();
        break;
    }
    case TablePhase::kSpecial:
        // The line's special phase is drawn over as the new phase already.
        EraseRect(&area);
        table.StorePhase(newPhase);
        table.Draw(&area);
        break;
    default:
        break;
    }
}

void PhaseSteps::SetPhase(TablePhase newPhase, int flag) {
    const FourSeatTableFacts facts = table.Facts();
    PortScope port(facts.window);
    FoyerPane* roomPanel = facts.roomPanel;
    // A story game that is merely shown again gets its room controls hidden here. When the new
    // phase is the room itself, the kRoom case below brings them back.
    if (flag && gStoryMode && roomPanel) {
        roomPanel->HideRoomControls();
        if (newPhase != TablePhase::kRoom)
            table.UseRoomGauges();
        table.ShowHands(true);
    }
    RECT play;
    table.GetPlayArea(&play);
    Leave(newPhase, play);
    MarkTableGameChanged();
    // The common entry runs for every phase, ahead of the four-seat steps. A phase such as
    // kBidding or kLeaving has no case below, so this is all the entry it gets from SetPhase.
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
        if (facts.window)
            InvalRect(facts.window, &play);
        break;
    case TablePhase::kRoom:
        table.MarkPhaseEntered();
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
    const FourSeatTableFacts facts = table.Facts();
    Settings* settings = facts.settings;
    if (settings && !settings->body.playerNames[0][0])
        std::snprintf(settings->body.playerNames[0], kPlayerNameSize, "%s", facts.statusLines[0]);
    ShowHowToStart();
    // A table that is only shown again keeps its series and stays silent.
    if (!flag) {
        if (GameController* controller = facts.controller)
            controller->NewSeries();
        PlayEventSound(1500, -1);
    }
    table.HideControls(0);
    if (const FourSeatTableFacts now = table.Facts(); now.pubStoryTable)
        now.roomPanel->HideRoomControls();
    table.ShowHands(true);
}

void PhaseSteps::EnterGameEnd() {
    table.HideControls(0);
    HWND window = table.Facts().window;
    // The layout and the button are touched only if the window has a New Deal item.
    if (window && GetDlgItem(window, kNewDealButton)) {
        table.LayoutControls(0); // New Deal centred on the closing picture
        ShowItem(window, kNewDealButton);
    }
    table.FrameChosenCard({0, 0, 0, 0});
}

void PhaseSteps::EnterDeal(int flag) {
    table.SetSelection(0);
    const FourSeatTableFacts facts = table.Facts();
    if (facts.window)
        HideItem(facts.window, kNewDealButton);
    RECT play;
    table.GetPlayArea(&play);
    if (flag) {
        table.Draw(&play);
        return;
    }
    // With sound or animation on, the table is drawn once as kDealing with the hands hidden, the
    // dealing plays, and then the phase becomes kDeal with the hands shown. StorePhase is used
    // rather than SetPhase, which would run the leave and entry steps again in the middle of this
    // one.
    const Settings* settings = facts.settings;
    const bool soundOrAnimation =
        settings && (settings->body.soundOn || settings->body.animationOn);
    bool movie = false;
    if (soundOrAnimation) {
        table.ShowHands(false);
        table.StorePhase(TablePhase::kDealing);
        table.Draw(&play);
        int dealer = 0;
        if (GameController* controller = facts.controller)
            controller->GetDealer(&dealer);
        movie = table.PlayPhaseAnimations(dealer);
    }
    table.StorePhase(TablePhase::kDeal);
    table.ShowHands(true);
    // Without a clip the whole play area is drawn, since the hands have just become visible.
    if (!movie) {
        table.Draw(&play);
    } else {
        // The dealer's clip played over the table: the plates it covered are drawn again.
        table.RedrawAfterDealClip();
    }
    // ShowDealer reads the settings without a check of its own, so this test for null must stay in
    // front of it.
    if (settings && !settings->body.animationOn)
        ShowDealer();
}

// Without the animation the dealer says so on its plate, and a silent table pauses for it
// unless the person is next to play.
void PhaseSteps::ShowDealer() {
    const FourSeatTableFacts facts = table.Facts();
    Settings* settings = facts.settings;
    int dealer = 0;
    if (GameController* controller = facts.controller)
        controller->GetDealer(&dealer);
    char text[kStringBufferSize];
    GetIndString(text, StringList::kTableLines, kIDealText);
    // The name plates are numbered from 32 by seat, so dealer 2 speaks on plate 34.
    table.DrawNamePlateText(32 + dealer, text, true);
    // The pause grows with the card delay: a delay of 5 gives 5 * 6 + 40 = 70 ticks. Dealer 3 gets
    // no pause, and neither does a table with sound on.
    if (!settings->body.soundOn && dealer != 3)
        WaitTableTicks(static_cast<std::uint32_t>(settings->GetCardDelay(kStepsPlayCardEvent) * 6 + 40));
}

void PhaseSteps::EnterPlay(int flag) {
    const FourSeatTableFacts facts = table.Facts();
    HWND window = facts.window;
    RECT client = {0, 0, 0, 0};
    if (window)
        GetClientRect(window, &client);
    RECT play;
    table.GetPlayArea(&play);
    // Drops any pending repaint of the window, so that no paint message draws the table ahead of
    // the game start shown below.
    if (!flag && window)
        ValidateRect(window, &client);
    table.HideControls(0);
    table.EnableInput(true);
    table.PlacePutAwayButton();
    GameController* controller = facts.controller;
    const int leader = controller ? controller->GetTrickLeader() : 0;
    SeatRoleBadge* badge = facts.badge;
    if (flag) {
        // A table shown again may have a full trick lying on it, so the button follows trickWaits.
        if (window)
            SetItemEnabled(window, kPutAwayButton, table.Facts().trickWaits);
        if (badge) {
            badge->SetRotation(leader, 0);
            badge->SetMarker(0, 0);
        }
    } else {
        // A new play starts from an empty trick; a table shown again keeps the cards it has.
        if (controller)
            controller->ClearTrick();
        if (badge) {
            badge->SetRotation(leader, 0);
            if (!table.Facts().playedElsewhere)
                badge->SetMarker(0, 0);
        }
        ShowDeclaredGame(client, play);
    }
    RedrawTableWindows();
    if (!flag) {
        // A started play is drawn at once and its pending repaint cancelled, because the
        // computer's moves follow directly and need the table on screen. A table shown again is
        // merely invalidated, without erasing, and gets drawn by the next paint message.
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
    const FourSeatTableFacts facts = table.Facts();
    const Settings* settings = facts.settings;
    GameController* controller = facts.controller;
    const int declarer = controller ? controller->GetDeclarer() : 0;
    // Animation without a declarer falls through to the sound branch, so a game with declarer 0 is
    // still started there if sound is on. With neither setting on, nothing is shown.
    if (declarer != 0 && settings && settings->body.animationOn) {
        table.DrawGameInfo(0, 0);
        table.DrawTrickCards();
        table.ShowGameStart();
    } else if (settings && settings->body.soundOn) {
        if (facts.window)
            ValidateRect(facts.window, &client);
        table.Draw(&play);
        table.ShowGameStart();
        table.ClearWordBoxes(false);
    }
}

void PhaseSteps::Change(TablePhase newPhase, int flag) {
    const FourSeatTableFacts facts = table.Facts();
    PortScope port(facts.window);
    bool broke = false; // the game's booking found the player's money gone
    // A deal begun (or a game read in play): booked once more at its end.
    if (newPhase != TablePhase::kGameOver && newPhase != TablePhase::kListOver) {
        // The flow books the game its end decides: with its money here; at a table this
        // program's director runs not at all (the director books it); at the person's table of
        // another program's host the game alone, so that its bill and score sheet show the game
        // the host books (the host books the money and the series).
        using Booking = FourSeatTableFlow::Booking;
        table.Flow().BeginDeal(!facts.playedElsewhere ? Booking::kGameAndMoney
                               : facts.hostedElsewhere ? Booking::kGame
                                                       : Booking::kNothing);
    }
    // A refusal ends the change here, before the cemetery mark, SetPhase and the line's start.
    if (!table.PreparePhase(newPhase, flag, &broke))
        return;
    // Set on every change that goes through, so a game that did not ruin the player also clears an
    // older mark.
    table.SetCemeteryAfterBill(broke);
    SetPhase(newPhase, flag);
    table.StartLinePhase(newPhase, flag);
}

// The bill has been read: the cemetery opens over the table, and after it the foyer is drawn
// in place of the whole table.
bool PhaseSteps::LeaveBrokeAfterBill() {
    const FourSeatTableFacts facts = table.Facts();
    if (!facts.cemeteryAfterBill)
        return false;
    // Cleared before the cemetery opens, so a further call finds no bill waiting and answers
    // false.
    table.SetCemeteryAfterBill(false);
    if (FoyerPane* roomPanel = facts.roomPanel)
        roomPanel->OpenCemetery(5);
    table.HideControls(0);
    // Leaves the end phase through the usual path, which also closes the player windows where
    // Leave calls for it.
    SetPhase(TablePhase::kLeaving, 0);
    if (HWND window = facts.window) {
        RECT client;
        GetClientRect(window, &client);
        PortScope port(window);
        FillRectBackground(&client);
        InvalidateRect(window, nullptr, TRUE); // the whole table, erased
    }
    if (auto& redraw = GetTableServices().redrawWindows)
        redraw(true, false);
    return true;
}

void PhaseSteps::ShowHowToStart() {
    const FourSeatTableFacts facts = table.Facts();
    if (std::strcmp(facts.statusLines[1], kHowToStartText) != 0)
        for (int line = 0; line < 2; ++line)
            std::snprintf(lastGameLines[line], sizeof lastGameLines[line], "%s",
                          facts.statusLines[line + 1]);
    // The first text stays as it is: it doubles as the human's default name.
    table.SetStatusLine(1, kHowToStartText);
    table.SetStatusLine(2, "");
}

void PhaseSteps::ShowLastGameInFoyer() {
    // Without the prompt the status bar already holds its own lines, and putting back the saved
    // ones would replace them with older text.
    if (std::strcmp(table.Facts().statusLines[1], kHowToStartText) != 0)
        return;
    for (int line = 0; line < 2; ++line)
        table.SetStatusLine(line + 1, lastGameLines[line]);
}

void PhaseSteps::ClearTrickForComputerSeats() {
    table.KeepSelection(-1);
    const FourSeatTableFacts facts = table.Facts();
    if (facts.window)
        DisableItem(facts.window, kPutAwayButton);
    table.EndTrickWait();
    // The trick is emptied in the controller before the places are drawn again, so that the
    // drawing below finds no cards left there.
    if (GameController* controller = facts.controller)
        controller->ClearTrick();
    table.DrawTrickCards();
}

void PhaseSteps::FinishList(bool doppelkopf) {
    // The cast gives null for no controller or for one of another kind, and the list's end is then
    // skipped.
    auto* game = dynamic_cast<DoppelkopfController*>(table.Facts().controller);
    if (!game)
        return;
    // Filled by the controller's FinishList with the players in order of place; the human's own
    // place comes back counted from 0.
    std::int32_t places[4] = {0, 1, 2, 3};
    const int humanPlace = game->FinishList(doppelkopf, places);
    char names[3][kStringBufferSize] = {};
    // With places {2, 0, 3, 1} the names shown are those of players 2, 0 and 3; the fourth is left
    // out.
    for (int i = 0; i < 3; ++i)
        game->GetPlayerNameC(names[i], places[i]);
    // The stake state counts from 1, so the winner's place 0 is stored as 1.
    table.SetStakeState(humanPlace + 1);
    if (auto& theEnd = GetTableServices().showTheEnd)
        theEnd(names[0], names[1], names[2], 1);
}
