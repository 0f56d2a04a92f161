/*
 * Turns clicks, keys and commands into card plays, button presses or table commands, according to
 * the table's facts at that moment. While a room scene is up, a left click, key or command goes to
 * its panel and the table gets none. Otherwise a click is sorted by its zone and a key by the
 * gesture for the phase, and both act through the table's sink, so that a line's own version is
 * reached. Playing a card checks the turn and the waiting trick, then the place, and only then
 * asks the table to take the card; a refusal puts it back.
 */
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
#include "views/fourseat/win32/ChosenCard.h"
#include "views/fourseat/win32/FourSeatTableSink.h"
#include "views/fourseat/win32/HandPicker.h"
#include "views/fourseat/win32/TableButtons.h"

namespace {

constexpr int kNoCommand = 0x20202020; // four blanks
constexpr int kNotYourTurn = 101;      // "It's not yet your turn to play a card!"
constexpr int kNeedPairing = 159;      // "Before you can play, you must first call up ..."

} // namespace

int FourSeatInput::HandCardAt(int x, int y) const {
    const FourSeatTableFacts facts = table.Facts();
    // Outside these two phases the answer is 0 whatever the rectangles still hold, and the hand
    // picker is not asked.
    if (facts.phase != TablePhase::kPlay && facts.phase != TablePhase::kSpecial)
        return 0;
    return HandPicker(facts.hand, {facts.cardPlaces, kMaxHandCards}, facts.handSize)
        .CardAt({x, y}, facts.settings && facts.settings->body.suitsLeft);
}

void FourSeatInput::HandleClick(int x, int y, bool doubleClick) {
    if (gEventSoundDepth > 0)
        return;
    const FourSeatTableFacts facts = table.Facts();
    if (facts.roomScene) {
        if (facts.roomPanel)
            facts.roomPanel->HandleClick(x, y, doubleClick ? 1 : 0);
        return;
    }
    const int zone = table.HitTest(x, y);
    table.HidePlayerBox();
    const Settings* settings = facts.settings;
    // Zones 1 to 99 are places in the own hand, so zone 5 is the fifth card. A double click, or a
    // single one under singleClickPlay, plays it; another click hands it to DragCard, which may
    // only choose it.
    if (zone >= 1 && zone <= 99) {
        if (doubleClick || (settings && settings->body.singleClickPlay)) {
            table.PlayCardAt(x, y, zone, 1);
        } else {
            table.DragCard(x, y, zone);
        }
    } else if (table.Facts().phase != TablePhase::kNoGame) {
        // The point is measured against the box only for zones that may lie under it. A zone
        // without a command gives 0, and the click does nothing more than hide the player box.
        const TableGestures gestures = Gestures();
        const bool inBox = gestures.MayLieUnderDialogueBox(zone) && IsInDialogueBox({x, y});
        if (const int command = gestures.CommandForZone(zone, inBox)) {
            PortScope port(facts.window);
            table.DoCommand(command);
        }
    } else if (gDirectorRunsTables && !PlaysDirectedTable(gDirector, facts.controller)) {
        // No game is on the table and the director runs the tables, but not this one: the click
        // brings the alert instead of a new deal.
        StopAlert(StringList::kTableTexts, kNeedPairing, "");
    } else {
        table.HandleCommand(kNewDealButton);
    }
    KeepKeyboard();
}

bool FourSeatInput::PutAwayOwnTrick() const {
    // The trick goes away through its button, as by a click, so the table may have changed
    // afterwards; a caller must read the facts again before using the hand or the phase.
    GameController* controller = table.Facts().controller;
    if (!controller || !controller->DidHumanWinTrick())
        return false;
    PressButton(kPutAwayButton);
    return true;
}

void FourSeatInput::PlayCardAt(int index, bool commit) {
    const FourSeatTableFacts before = table.Facts();
    if (!before.inputEnabled || TableWaitDepth() > 0 || before.phase != TablePhase::kPlay)
        return;
    // The person's card is due when the flow waits for seat 0; a full trick (no seat due)
    // waiting for Put Away is put away first when the person took it and leads the next.
    const int due = table.Flow().SeatToMove();
    // Due 0 passes, and a negative due passes only with a trick waiting: due 2 stops here, and so
    // does due -1 without a waiting trick. Choosing a card out of turn is dropped silently; only
    // playing one brings the alert.
    if (due != 0 && !(before.trickWaits && due < 0)) {
        if (commit)
            StopAlert(StringList::kTableTexts, kNotYourTurn, "");
        return;
    }
    if (before.trickWaits && !PutAwayOwnTrick())
        return;
    // Read anew, because putting the trick away may have changed the hand since the first reading.
    const FourSeatTableFacts facts = table.Facts();
    if (index < 1 || index > facts.handSize)
        return;
    const std::uint8_t* cards = facts.hand;
    const RECT* places = facts.cardPlaces;
    const int card = cards[index - 1];
    // Equal cards are told apart by the left neighbour: with the same card at places 4 and 5,
    // place 5 is the second copy and place 4 is not. This relies on equal cards lying side by
    // side; index > 1 keeps the read inside the hand.
    const bool secondCopy = index > 1 && cards[index - 2] == card;
    if (card == 0)
        return;
    PortScope port(facts.window);
    table.SetSelection(card);
    RECT target = places[index - 1];
    if (commit) {
        // Only a card the rules take leaves the hand before it goes to the trick: a refused
        // one stays in its place while the refusal is read.
        if (table.PersonCardLegal(card)) {
            table.DrawCard(0, &places[index - 1]);
            // At full size, emptying the place can wipe into the card to its right, so that card
            // is drawn again. As places count from 1, cards[index] is already the next card, and
            // index < handSize keeps it within the hand.
            if (table.Facts().drawsFullSize && index < facts.handSize && cards[index])
                table.DrawCardFace(cards[index], &places[index]);
        }
        bool redraw = false;
        if (!table.HumanPlaysCard(card, &redraw, secondCopy)) {
            ReturnRefusedCard(card, index, redraw);
            return;
        }
        if (!redraw)
            return;
        // The card is drawn directly below, so the window's pending repaint is dropped. The target
        // then moves from the hand to seat 0's trick place, where frame and card land; a card
        // merely chosen keeps its hand place as target.
        if (facts.window) {
            RECT client;
            GetClientRect(facts.window, &client);
            ValidateRect(facts.window, &client);
        }
        table.GetTrickCardRect(&target, 0);
    }
    table.FrameChosenCard(target);
    table.DrawCard(static_cast<std::int16_t>(card), &target);
}

// A refused card goes back into the hand as it was: no longer chosen, so neither this drawing
// nor a later repaint frames it.
void FourSeatInput::ReturnRefusedCard(int card, int index, bool redraw) {
    table.KeepSelection(-1);
    table.FrameChosenCard({0, 0, 0, 0});
    const FourSeatTableFacts facts = table.Facts();
    // The place is marked for a later repaint in either case; redraw only decides whether the card
    // is also drawn at once.
    if (facts.window)
        InvalRect(facts.window, &facts.cardPlaces[index - 1]);
    if (redraw)
        table.DrawCard(static_cast<std::int16_t>(card), &facts.cardPlaces[index - 1]);
}

void FourSeatInput::DragCard(int x, int y, int index) {
    const FourSeatTableFacts facts = table.Facts();
    // When another seat took the waiting trick, the press chooses nothing.
    if (facts.phase == TablePhase::kPlay && facts.trickWaits && !PutAwayOwnTrick())
        return;
    // The drag itself is the window adapter's: here the card is only selected.
    table.PlayCardAt(x, y, index, 0);
}

void FourSeatInput::HandleKey(std::int8_t key) {
    const FourSeatTableFacts facts = table.Facts();
    if (facts.roomScene) {
        if (facts.roomPanel)
            facts.roomPanel->HandleKey(key);
        return;
    }
    // kPressNewDeal works through the button, so only while that is shown and enabled, whereas
    // kNewDeal gives the command directly. The card actions pass 0, 0 as the point because the
    // place is already known; the last argument is 1 to play and 0 to choose.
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
        table.PlayCardAt(0, 0, chosen.LeftOf(false), 0);
        break;
    case TableKeyAction::kChooseRight:
        table.PlayCardAt(0, 0, chosen.RightOf(false), 0);
        break;
    case TableKeyAction::kChooseOtherRowUp:
        table.PlayCardAt(0, 0, chosen.LeftOf(true), 0);
        break;
    case TableKeyAction::kChooseOtherRowDown:
        table.PlayCardAt(0, 0, chosen.RightOf(true), 0);
        break;
    case TableKeyAction::kNone:
        break;
    }
}

TableGestures FourSeatInput::Gestures() const {
    const FourSeatTableFacts facts = table.Facts();
    return TableGestures(facts.phase, facts.trickWaits,
                         facts.settings && facts.settings->body.ownCardsFullSize);
}

bool FourSeatInput::IsInDialogueBox(POINT point) const {
    RECT box;
    if (table.Flow().IsPersonNamingGame()) {
        table.GetChoiceBoxRect(&box);
    } else {
        table.GetBidBoxRect(&box);
    }
    // PtInRect counts the left and top edges as inside but not the right and bottom: a box from
    // 100 to 200 holds x 100 and not x 200.
    return PtInRect(&box, point) != FALSE;
}

void FourSeatInput::HandleRightClick() {
    const FourSeatTableFacts facts = table.Facts();
    if (facts.phase == TablePhase::kPlay && facts.trickWaits) {
        PressButton(kPutAwayButton);
    } else if (facts.phase == TablePhase::kGameOver) {
        PressButton(kNewDealButton);
    }
    KeepKeyboard();
}

void FourSeatInput::HandleCommand(int id) {
    if (gEventSoundDepth > 0)
        return;
    const FourSeatTableFacts facts = table.Facts();
    if (facts.roomScene) {
        if (facts.roomPanel)
            facts.roomPanel->HandleCommand(id);
        return;
    }
    if (id < 100)
        id = table.MapKeyToCommand(id);
    {
        // The block ends the port's scope before the keyboard goes back to the main window.
        PortScope port(facts.window);
        MarkTableGameChanged();
        table.DoCommand(id);
    }
    KeepKeyboard();
}

int FourSeatInput::MapKeyToCommand(int code) {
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
