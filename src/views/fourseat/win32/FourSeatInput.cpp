#include "views/fourseat/win32/FourSeatInput.h"

#include "ResourceIds.h"
#include "media/win32/SoundManager.h"
#include "platform/Alerts.h"
#include "platform/StringListIds.h"
#include "platform/StringLists.h"
#include "platform/win32/Ports.h"
#include "platform/win32/WindowHelpers.h"
#include "platform/win32/WindowsGlobals.h"
#include "records/ProgramFlags.h"
#include "settings/Settings.h"
#include "tournament/TournamentDirector.h"
#include "views/common/win32/FoyerPane.h"
#include "views/common/win32/TableServices.h"
#include "views/fourseat/win32/FourPlayerTablePane.h"
#include "views/fourseat/win32/HandPicker.h"
#include "views/fourseat/win32/TableButtons.h"

namespace {

constexpr int kNoCommand = 0x20202020; // four blanks
constexpr int kNotYourTurn = 101;      // "It's not yet your turn to play a card!"
constexpr int kNeedPairing = 159;      // "Before you can play, you must first call up ..."

} // namespace

int FourSeatInput::HitTest(int x, int y) const {
    const int zone = table.TablePane::HitTest(x, y);
    if (zone)
        return zone;
    if (table.phase != TablePhase::kPlay && table.phase != TablePhase::kSpecial)
        return 0;
    std::uint8_t cards[kMaxHandCards];
    table.CopyOwnHand(cards);
    return HandPicker(cards, table.ownCardRects, table.cardsPerHand)
        .CardAt({x, y}, table.settings && table.settings->body.suitsLeft);
}

void FourSeatInput::Click(int x, int y, bool doubleClick) {
    if (gEventSoundDepth > 0)
        return;
    if (table.IsRoomPhase()) {
        if (table.roomPanel)
            table.roomPanel->HandleClick(x, y, doubleClick ? 1 : 0);
        return;
    }
    const int zone = table.HitTest(x, y);
    table.HidePlayerBox();
    if (zone >= 1 && zone <= 99) {
        if (doubleClick || (table.settings && table.settings->body.singleClickPlay)) {
            table.PlayCardAt(x, y, zone, 1);
        } else {
            table.DragCard(x, y, zone);
        }
    } else if (table.phase != TablePhase::kNoGame) {
        const TableGestures gestures = Gestures();
        const bool inBox = gestures.MayLieUnderDialogueBox(zone) && IsInDialogueBox({x, y});
        if (const int command = gestures.CommandForZone(zone, inBox)) {
            PortScope port(table.window);
            table.DoCommand(command);
        }
    } else if (gDirectorRunsTables && !PlaysDirectedTable(gDirector, table.controller)) {
        StopAlert(StringList::kTableTexts, kNeedPairing, "");
    } else {
        table.HandleCommand(kNewDealButton);
    }
    KeepKeyboard();
}

bool FourSeatInput::PutAwayOwnTrick() const {
    if (!table.controller || !table.controller->DidHumanWinTrick())
        return false;
    PressButton(kPutAwayButton);
    return true;
}

void FourSeatInput::PlayCardAt(int index, bool commit) {
    if (!table.inputEnabled || TableWaitDepth() > 0 || table.phase != TablePhase::kPlay)
        return;
    // The person's card is due when the flow waits for seat 0; a full trick (no seat due)
    // waiting for Put Away is put away first when the person took it and leads the next.
    const int due = table.Flow().SeatToMove();
    if (due != 0 && !(table.trickWaiting && due < 0)) {
        if (commit)
            StopAlert(StringList::kTableTexts, kNotYourTurn, "");
        return;
    }
    if (table.trickWaiting && !PutAwayOwnTrick())
        return;
    if (index < 1 || index > table.cardsPerHand)
        return;
    std::uint8_t cards[kMaxHandCards];
    table.CopyOwnHand(cards);
    const int card = cards[index - 1];
    const bool secondCopy = index > 1 && cards[index - 2] == card;
    if (card == 0)
        return;
    PortScope port(table.window);
    table.SetSelection(card);
    RECT target = table.ownCardRects[index - 1];
    if (commit) {
        table.DrawCard(0, &table.ownCardRects[index - 1]);
        if (table.fullSize && index < table.cardsPerHand && cards[index])
            table.DrawCardFace(cards[index], &table.ownCardRects[index]);
        bool redraw = false;
        if (!table.HumanPlaysCard(card, &redraw, secondCopy)) {
            ReturnRefusedCard(card, index, redraw);
            return;
        }
        if (!redraw)
            return;
        if (table.window) {
            RECT client;
            GetClientRect(table.window, &client);
            ValidateRect(table.window, &client);
        }
        table.GetTrickCardRect(&target, 0);
    }
    table.selectionRect = target;
    table.DrawCard(static_cast<std::int16_t>(card), &target);
}

// A refused card goes back into the hand as it was: no longer chosen, so neither this drawing
// nor a later repaint frames it.
void FourSeatInput::ReturnRefusedCard(int card, int index, bool redraw) {
    table.ClearSelection();
    SetRectEmpty(&table.selectionRect);
    if (table.window)
        InvalRect(table.window, &table.ownCardRects[index - 1]);
    if (redraw)
        table.DrawCard(static_cast<std::int16_t>(card), &table.ownCardRects[index - 1]);
}

void FourSeatInput::DragCard(int x, int y, int index) {
    if (table.phase == TablePhase::kPlay && table.trickWaiting && !PutAwayOwnTrick())
        return;
    // The drag itself is the window adapter's: here the card is only selected.
    table.PlayCardAt(x, y, index, 0);
}

void FourSeatInput::Key(std::int8_t key) {
    if (table.IsRoomPhase()) {
        if (table.roomPanel)
            table.roomPanel->HandleKey(key);
        return;
    }
    switch (Gestures().ForKey(key)) {
    case TableKeyAction::kPressNewDeal:
        PressButton(kNewDealButton);
        break;
    case TableKeyAction::kNewDeal:
        table.HandleCommand(kNewDealButton);
        break;
    case TableKeyAction::kPutAway:
        PressButton(kPutAwayButton);
        break;
    case TableKeyAction::kPlayChosen:
        if (const int index = table.FindSelectedCard(); index > 0)
            table.PlayCardAt(0, 0, index, 1);
        break;
    case TableKeyAction::kChooseLeft:
        table.PlayCardAt(0, 0, table.SelectNextCard(0), 0);
        break;
    case TableKeyAction::kChooseRight:
        table.PlayCardAt(0, 0, table.SelectPreviousCard(0), 0);
        break;
    case TableKeyAction::kChooseOtherRowUp:
        table.PlayCardAt(0, 0, table.SelectNextCard(1), 0);
        break;
    case TableKeyAction::kChooseOtherRowDown:
        table.PlayCardAt(0, 0, table.SelectPreviousCard(1), 0);
        break;
    case TableKeyAction::kNone:
        break;
    }
}

TableGestures FourSeatInput::Gestures() const {
    return TableGestures(table.phase, table.trickWaiting != 0,
                         table.settings && table.settings->body.ownCardsFullSize);
}

bool FourSeatInput::IsInDialogueBox(POINT point) const {
    RECT box;
    if (table.Flow().IsPersonNamingGame()) {
        table.GetChoiceBoxRect(&box);
    } else {
        table.GetBidBoxRect(&box);
    }
    return PtInRect(&box, point) != FALSE;
}

void FourSeatInput::RightClick() {
    if (table.phase == TablePhase::kPlay && table.trickWaiting) {
        PressButton(kPutAwayButton);
    } else if (table.phase == TablePhase::kGameOver) {
        PressButton(kNewDealButton);
    }
    KeepKeyboard();
}

void FourSeatInput::Command(int id) {
    if (gEventSoundDepth > 0)
        return;
    if (table.IsRoomPhase()) {
        if (table.roomPanel)
            table.roomPanel->HandleCommand(id);
        return;
    }
    if (id < 100)
        id = table.MapKeyToCommand(id);
    {
        PortScope port(table.window);
        MarkTableGameChanged();
        table.DoCommand(id);
    }
    KeepKeyboard();
}

int FourSeatInput::CommandForCode(int code) {
    return code == kBeginButton || code == kPutAwayButton || code == kNewDealButton ? code
                                                                                    : kNoCommand;
}

void FourSeatInput::KeepKeyboard() const {
    table.Buttons().KeepKeyboard(gMainWindow);
}

bool FourSeatInput::IsButtonActive(int item) const {
    return table.Buttons().IsActive(item);
}

void FourSeatInput::PressButton(int item) const {
    table.Buttons().Press(item);
}
