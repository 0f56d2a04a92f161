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
#include "games/doppelkopf/FourSeatTableFlow.h"
#include "games/common/GameController.h"
#include "views/fourseat/win32/HandPicker.h"
#include "views/fourseat/win32/TableButtons.h"

namespace {

constexpr int kNoCommand = 0x20202020; // four blanks
constexpr int kNotYourTurn = 101;      // "It's not yet your turn to play a card!"
constexpr int kNeedPairing = 159;      // "Before you can play, you must first call up ..."

} // namespace

int FourSeatInput::HitTest(int x, int y) const {
    const int zone = table.TableZoneAt(x, y);
    if (zone)
        return zone;
    if (table.InputPhase() != TablePhase::kPlay && table.InputPhase() != TablePhase::kSpecial)
        return 0;
    std::uint8_t cards[kMaxHandCards];
    table.CopyInputHand(cards);
    return HandPicker(cards, table.OwnCardPlaces(), table.OwnHandSize())
        .CardAt({x, y}, table.InputSettings() && table.InputSettings()->body.suitsLeft);
}

void FourSeatInput::Click(int x, int y, bool doubleClick) {
    if (gEventSoundDepth > 0)
        return;
    if (table.InputRoomScene()) {
        table.RoomClick(x, y, doubleClick ? 1 : 0);
        return;
    }
    const int zone = table.HitAt(x, y);
    table.HideSeatBox();
    if (zone >= 1 && zone <= 99) {
        if (doubleClick || (table.InputSettings() && table.InputSettings()->body.singleClickPlay)) {
            table.PlayCardPlace(x, y, zone, 1);
        } else {
            table.StartDrag(x, y, zone);
        }
    } else if (table.InputPhase() != TablePhase::kNoGame) {
        const TableGestures gestures = Gestures();
        const bool inBox = gestures.MayLieUnderDialogueBox(zone) && IsInDialogueBox({x, y});
        if (const int command = gestures.CommandForZone(zone, inBox)) {
            PortScope port(table.HandWindow());
            table.RunCommand(command);
        }
    } else if (gDirectorRunsTables && !PlaysDirectedTable(gDirector, table.InputController())) {
        StopAlert(StringList::kTableTexts, kNeedPairing, "");
    } else {
        table.HandleTableCommand(kNewDealButton);
    }
    KeepKeyboard();
}

bool FourSeatInput::PutAwayOwnTrick() const {
    if (!table.InputController() || !table.InputController()->DidHumanWinTrick())
        return false;
    PressButton(kPutAwayButton);
    return true;
}

void FourSeatInput::PlayCardAt(int index, bool commit) {
    if (!table.InputEnabled() || TableWaitDepth() > 0 || table.InputPhase() != TablePhase::kPlay)
        return;
    // The person's card is due when the flow waits for seat 0; a full trick (no seat due)
    // waiting for Put Away is put away first when the person took it and leads the next.
    const int due = table.InputFlow().SeatToMove();
    if (due != 0 && !(table.TrickWaitsForPutAway() && due < 0)) {
        if (commit)
            StopAlert(StringList::kTableTexts, kNotYourTurn, "");
        return;
    }
    if (table.TrickWaitsForPutAway() && !PutAwayOwnTrick())
        return;
    if (index < 1 || index > table.OwnHandSize())
        return;
    std::uint8_t cards[kMaxHandCards];
    table.CopyInputHand(cards);
    const int card = cards[index - 1];
    const bool secondCopy = index > 1 && cards[index - 2] == card;
    if (card == 0)
        return;
    PortScope port(table.HandWindow());
    table.SelectCard(card);
    RECT target = table.OwnCardPlaces()[index - 1];
    if (commit) {
        // Only a card the rules take leaves the hand before it goes to the trick: a refused
        // one stays in its place while the refusal is read.
        if (table.PersonCardLegal(card)) {
            table.DrawHandCard(0, &table.OwnCardPlaces()[index - 1]);
            if (table.DrawsFullSize() && index < table.OwnHandSize() && cards[index])
                table.DrawOwnFace(cards[index], &table.OwnCardPlaces()[index]);
        }
        bool redraw = false;
        if (!table.TakePersonCard(card, &redraw, secondCopy)) {
            ReturnRefusedCard(card, index, redraw);
            return;
        }
        if (!redraw)
            return;
        if (table.HandWindow()) {
            RECT client;
            GetClientRect(table.HandWindow(), &client);
            ValidateRect(table.HandWindow(), &client);
        }
        table.PersonTrickPlace(&target, 0);
    }
    table.SelectionFrame() = target;
    table.DrawHandCard(card, &target);
}

// A refused card goes back into the hand as it was: no longer chosen, so neither this drawing
// nor a later repaint frames it.
void FourSeatInput::ReturnRefusedCard(int card, int index, bool redraw) {
    table.DropChoice();
    SetRectEmpty(&table.SelectionFrame());
    if (table.HandWindow())
        InvalRect(table.HandWindow(), &table.OwnCardPlaces()[index - 1]);
    if (redraw)
        table.DrawHandCard(card, &table.OwnCardPlaces()[index - 1]);
}

void FourSeatInput::DragCard(int x, int y, int index) {
    if (table.InputPhase() == TablePhase::kPlay && table.TrickWaitsForPutAway() &&
        !PutAwayOwnTrick())
        return;
    // The drag itself is the window adapter's: here the card is only selected.
    table.PlayCardPlace(x, y, index, 0);
}

void FourSeatInput::Key(std::int8_t key) {
    if (table.InputRoomScene()) {
        table.RoomKey(key);
        return;
    }
    switch (Gestures().ForKey(key)) {
    case TableKeyAction::kPressNewDeal:
        PressButton(kNewDealButton);
        break;
    case TableKeyAction::kNewDeal:
        table.HandleTableCommand(kNewDealButton);
        break;
    case TableKeyAction::kPutAway:
        PressButton(kPutAwayButton);
        break;
    case TableKeyAction::kPlayChosen:
        if (const int index = table.ChosenPlace(); index > 0)
            table.PlayCardPlace(0, 0, index, 1);
        break;
    case TableKeyAction::kChooseLeft:
        table.PlayCardPlace(0, 0, table.NextChoice(0), 0);
        break;
    case TableKeyAction::kChooseRight:
        table.PlayCardPlace(0, 0, table.PreviousChoice(0), 0);
        break;
    case TableKeyAction::kChooseOtherRowUp:
        table.PlayCardPlace(0, 0, table.NextChoice(1), 0);
        break;
    case TableKeyAction::kChooseOtherRowDown:
        table.PlayCardPlace(0, 0, table.PreviousChoice(1), 0);
        break;
    case TableKeyAction::kNone:
        break;
    }
}

TableGestures FourSeatInput::Gestures() const {
    return TableGestures(table.InputPhase(), table.TrickWaitsForPutAway(),
                         table.InputSettings() && table.InputSettings()->body.ownCardsFullSize);
}

bool FourSeatInput::IsInDialogueBox(POINT point) const {
    RECT box;
    if (table.InputFlow().IsPersonNamingGame()) {
        table.ChoiceBoxPlace(&box);
    } else {
        table.BidBoxPlace(&box);
    }
    return PtInRect(&box, point) != FALSE;
}

void FourSeatInput::RightClick() {
    if (table.InputPhase() == TablePhase::kPlay && table.TrickWaitsForPutAway()) {
        PressButton(kPutAwayButton);
    } else if (table.InputPhase() == TablePhase::kGameOver) {
        PressButton(kNewDealButton);
    }
    KeepKeyboard();
}

void FourSeatInput::Command(int id) {
    if (gEventSoundDepth > 0)
        return;
    if (table.InputRoomScene()) {
        table.RoomCommand(id);
        return;
    }
    if (id < 100)
        id = table.KeyCommand(id);
    {
        PortScope port(table.HandWindow());
        MarkTableGameChanged();
        table.RunCommand(id);
    }
    KeepKeyboard();
}

int FourSeatInput::CommandForCode(int code) {
    return code == kBeginButton || code == kPutAwayButton || code == kNewDealButton ? code
                                                                                    : kNoCommand;
}

void FourSeatInput::KeepKeyboard() const {
    table.InputButtons().KeepKeyboard(gMainWindow);
}

bool FourSeatInput::IsButtonActive(int item) const {
    return table.InputButtons().IsActive(item);
}

void FourSeatInput::PressButton(int item) const {
    table.InputButtons().Press(item);
}
