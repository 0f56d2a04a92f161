/*
 * Carries out what the person asks of the table by button, menu or key. DoCommand sets the drawing
 * port and sends Put Away and New Deal to their private steps, which change the flow or the phase
 * first and redraw the windows afterwards. Facts are fetched again after steps that may have
 * changed them, because a copy taken earlier still shows the old phase. The last methods bring the
 * menus and the table into line with the present state and settings.
 */
#include "views/fourseat/win32/TableCommands.h"

#include "ResourceIds.h"
#include "games/doppelkopf/FourSeatTableFlow.h"
#include "media/win32/MovieList.h"
#include "media/win32/SoundManager.h"
#include "platform/Alerts.h"
#include "platform/PubRooms.h"
#include "platform/Random.h"
#include "platform/StringListIds.h"
#include "platform/win32/DialogItems.h"
#include "platform/win32/Drawing.h"
#include "platform/win32/Input.h"
#include "platform/win32/Ports.h"
#include "platform/win32/WindowsGlobals.h"
#include "records/ProgramFlags.h"
#include "settings/Settings.h"
#include "tournament/DirectorRows.h"
#include "tournament/NewDealCheck.h"
#include "tournament/SeatActions.h"
#include "tournament/TournamentDirector.h"
#include "views/common/SuitNames.h"
#include "views/common/win32/TableServices.h"
#include "views/fourseat/win32/FourSeatMenuItems.h"
#include "views/fourseat/win32/FourSeatTableSink.h"
#include "views/fourseat/win32/PhaseSteps.h"

namespace {

constexpr int kNeedPairingText = 159;  // "Before you can play, you must first call up ..."
constexpr int kPairingEndedText = 104; // "This pairing has ended. ..."
constexpr int kFourSeatReplayQuestion = 33;    // "Do you want to play this game again with the same cards ?"
constexpr int kCommandsPleaseWait = 104;       // list 1600 "Please wait. It's not yet your turn."
constexpr int kTimeLimitNote = 133;    // list 1600 "The time limit has been reached."
constexpr int kPointTargetNote = 134;  // list 1600 "The point target has been reached ..."

} // namespace

void TableCommands::DoCommand(int command) {
    PortScope port(table.Facts().window);
    switch (command) {
    case kPutAwayButton:
        PutAway();
        break;
    case kNewDealButton:
        NewDealPressed();
        break;
    case 120:
    case 121:
    case 122:
    case 123:
        if (auto& open = GetTableServices().openLastTrickWindow)
            open();
        break;
    case 124:
    case 125:
    case 126:
    case 127:
        // Commands 124 to 127 become 4 to 7 for the players' boxes.
        table.ShowPlayerBox(command - 120);
        break;
    default:
        break;
    }
}

// A remote table's trick is put away by the director's word; the table then says it is ready.
void TableCommands::PutAway() {
    HWND window = table.Facts().window;
    if (!table.Facts().playedElsewhere)
        table.PutAwayTrick();
    table.ClearWordBoxes(true);
    // Comes after the trick is put away, so a game decided by that trick ends here and the
    // computer seats are not asked to move.
    if (table.Facts().controller && table.Flow().IsGameOver()) {
        table.SetPhase(TablePhase::kGameOver, 0);
    } else {
        table.RunComputerMoves();
    }
    RedrawTableWindows();
    // Sent last, when this table has already gone on to its next state.
    if (table.Facts().playedElsewhere)
        SendReadyForNextGame();
    if (window) {
        // Validating the client area drops its pending update, so no WM_PAINT follows for what is
        // already dealt with.
        RECT client;
        GetClientRect(window, &client);
        ValidateRect(window, &client);
    }
}

bool TableCommands::PutAwayTrick() {
    if (!table.Facts().fourSeat)
        return false;
    FourSeatTableFlow& flow = table.Flow();
    bool changed = false;
    const auto& events = flow.Events();
    // The search runs from the newest event back and stops at the first won trick, so the value of
    // an earlier trick is not taken. Without a won trick the answer stays false, though the flow
    // is still told to put away.
    for (auto event = events.rbegin(); event != events.rend(); ++event)
        if (event->kind == FourSeatEventKind::kTrickWon) {
            changed = event->value != 0;
            break;
        }
    flow.PutAway();
    return changed;
}

void TableCommands::AwaitPutAway() {
    const FourSeatTableFacts facts = table.Facts();
    // Outside play nothing is enabled and no wait begins, so the last trick of a game that has
    // left this phase does not hold up the table.
    if (facts.phase != TablePhase::kPlay)
        return;
    if (facts.window)
        EnableItem(facts.window, kPutAwayButton);
    table.WaitForPutAway();
}

// One button has several outcomes: it can follow up a bill, acknowledge an end, bring up a
// message, end the series or deal. CheckNewDeal chooses among the later ones, and the cases that
// return leave the phase as it is.
void TableCommands::NewDealPressed() {
    // A bill that left the player broke leads to the cemetery, not to another deal.
    if (phases.LeaveBrokeAfterBill())
        return;
    table.RemindUpgradeNotes();
    if (Random() > 10000 && table.Facts().phase != TablePhase::kNoGame)
        PlayEventSound(1507, -1);
    // Taken only after the reminder and the sound, so the check judges the table as it stands now.
    const FourSeatTableFacts facts = table.Facts();
    const NewDealCheck check = CheckNewDeal(gDirector, facts.fourSeat, facts.gameCode,
                                            facts.playedElsewhere,
                                            facts.phase == TablePhase::kGameOver);
    switch (check.answer) {
    case NewDealAnswer::kAcknowledgeEnd:
        // Disabled before the acknowledgement goes out, so that a second press cannot send
        // another.
        if (HWND window = facts.window)
            DisableItem(window, kNewDealButton);
        SendSeatAcknowledge();
        return;
    case NewDealAnswer::kNeedPairing:
        StopAlert(StringList::kTableTexts, kNeedPairingText, "");
        return;
    case NewDealAnswer::kPairingEnded:
        // News of the pairing, no fault of the player's.
        NoteAlert(StringList::kTableTexts, kPairingEndedText, "");
        return;
    // The remaining answers, kEndSeries among them, go on to the limit notes and the choice below.
    default:
        break;
    }
    // The two limits are independent, so both notes may appear. They only inform: check.answer
    // decides whether the series ends.
    if (check.limits.timeUp)
        NoteAlert(StringList::kFourSeatNotes, kTimeLimitNote, "");
    if (check.limits.targetReached)
        NoteAlert(StringList::kFourSeatNotes, kPointTargetNote, "");
    if (check.answer == NewDealAnswer::kEndSeries) {
        EndSeries();
    } else {
        Deal();
    }
    RedrawTableWindows();
}

void TableCommands::EndSeries() {
    // The score list is finished while the table is still there; leaving it comes last.
    table.FinishScoreList();
    if (HWND window = table.Facts().window)
        DisableItem(window, kNewDealButton);
    table.LeaveTable();
}

// The strip below the play area is cleared before the deal draws the table.
void TableCommands::Deal() {
    if (HWND window = table.Facts().window) {
        EnableItem(window, kNewDealButton);
        RECT play, client;
        table.GetPlayArea(&play);
        GetClientRect(window, &client);
        // Only the top edge moves: with a client height of 400 and a play area ending at 340, the
        // strip from 340 to 400 is filled.
        client.top = play.bottom;
        FillRectBackground(&client);
    }
    table.SetPhase(TablePhase::kDeal, 0);
}

void TableCommands::ReplayGame(int ask) {
    // Refused while a wait is running, even when ask is 0, since a replay would reset the game
    // underneath the code that waits.
    if (TableWaitDepth() > 0) {
        NoteAlert(StringList::kFourSeatNotes, kCommandsPleaseWait, "");
        return;
    }
    if (ask && !AskOkCancel(StringList::kTableTexts, kFourSeatReplayQuestion, ""))
        return;
    // The controls go and the game is reset before the window is cleared and the deal phase
    // begins, so the deal starts from the reset game on an empty table.
    table.HideControls(0);
    table.ResetForReplay();
    HWND window = table.Facts().window;
    PortScope port(window);
    if (window) {
        RECT client;
        GetClientRect(window, &client);
        FillRectBackground(&client);
    }
    table.SetPhase(TablePhase::kDeal, 1);
    if (auto& invalidate = GetTableServices().invalidateAllWindows)
        invalidate();
    // The phase is read again because SetPhase may already have led beyond the deal. If it has
    // not, the play area is taken out of the update region that the invalidation above may have
    // marked; the order matters, as invalidating later would bring the repaint back. Items 100 to
    // 102 are then marked again so that they are still painted.
    if (table.Facts().phase == TablePhase::kDeal && window) {
        RECT play;
        table.GetPlayArea(&play);
        ValidateRect(window, &play);
        for (int item : {102, 101, 100})
            if (GetDlgItem(window, item))
                InvalItem(window, item);
    }
}

// The series' commands and windows while the director runs a league or a tournament (its
// pairings exist); else there is nothing to show and they are greyed.
void TableCommands::EnableSeriesItems(HMENU menu) {
    // The director is tested before its lists are read, so a missing director simply greys the
    // items.
    FourSeatMenuItems::ApplySeriesItems(
        menu, gDirectorRunsTables && gDirector && gDirector->lists.List(kPairingList) != nullptr);
}

void TableCommands::UpdateMenus() {
    HMENU menu = gMainWindow ? GetMenu(gMainWindow) : nullptr;
    const FourSeatTableFacts shown = table.Facts();
    const Settings* settings = shown.settings;
    // Without a menu there is nothing to set, and the facts below read the settings.
    if (!menu || !settings)
        return;
    FourSeatMenuFacts facts;
    facts.phase = shown.phase;
    facts.trickWaiting = shown.trickWaits;
    facts.practice = settings->body.tableMode == kTableModePractice;
    facts.storyMode = gStoryMode != 0;
    // Tests bit 2, value 4: a pubState[1] of 4 or 6 bars the suggestion and 3 does not. Outside
    // story mode the bit has no effect.
    facts.suggestionBarred = gStoryMode && (settings->body.pubState[1] & (1 << 2));
    facts.inPracticeRoom = shown.room == kPracticeRoom;
    facts.inRoomScene = shown.roomScene;
    facts.settingsKey = gKeyFlags.function[4] != 0;
    FourSeatMenuItems(facts).Apply(menu);
    EnableSeriesItems(menu);
}

void TableCommands::ApplySettings(int firstSuitItem) {
    const FourSeatTableFacts facts = table.Facts();
    // The four items must be numbered in a row by suit: a first item of 200 names 200 to 203.
    if (facts.window)
        for (int suit = 0; suit < 4; ++suit)
            SetItemTextFromList(facts.window, firstSuitItem + suit, StringList::kTableTexts,
                                static_cast<std::int16_t>(SuitNameIndex(facts.settings, suit)));
    StopAllMovies();
    table.SelectRoomBackdrop();
    // Without a game there are no seats to refresh, so the whole table is marked and the windows
    // redrawn instead.
    if (table.Facts().phase != TablePhase::kNoGame) {
        table.RefreshSeats();
    } else {
        table.InvalidateTable(1);
        if (auto& redraw = GetTableServices().redrawWindows)
            redraw(true, true);
    }
}
