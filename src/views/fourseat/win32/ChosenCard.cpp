#include "views/fourseat/win32/ChosenCard.h"

#include <cstdint>

#include "platform/win32/Ports.h"
#include "views/fourseat/win32/FourPlayerTablePane.h"
#include "views/fourseat/win32/HandPicker.h"

namespace {

bool IsChosenCardCode(int code) {
    return code >= 1 && code <= 32;
}

} // namespace

int ChosenCard::Place() const {
    if (table.selection > 0 && table.phase != TablePhase::kPlay)
        return 1;
    std::uint8_t cards[kMaxHandCards];
    table.CopyOwnHand(cards);
    return HandPicker(cards, table.ownCardRects, table.cardsPerHand)
        .PlaceOf(table.selection, table.selectionRect);
}

int ChosenCard::LeftOf(bool otherRow) const {
    return Beside(otherRow, true);
}

int ChosenCard::RightOf(bool otherRow) const {
    return Beside(otherRow, false);
}

int ChosenCard::Beside(bool otherRow, bool left) const {
    if (table.phase != TablePhase::kPlay)
        return 1;
    if (table.trickWaiting)
        return 0;
    std::uint8_t cards[kMaxHandCards];
    table.CopyOwnHand(cards);
    const HandPicker picker(cards, table.ownCardRects, table.cardsPerHand);
    const int chosen = table.FindSelectedCard();
    return left ? picker.CardLeftOf(chosen, otherRow) : picker.CardRightOf(chosen, otherRow);
}

void ChosenCard::Choose(int card) {
    const int old = table.selection;
    const RECT oldRect = table.selectionRect;
    table.Pane::SetSelection(card);
    if (IsChosenCardCode(old) && oldRect.left != 0) {
        // The old card again, without its frame: also when the same card is chosen again,
        // which may be its second copy at another place (the caller frames the new place).
        PortScope port(table.window);
        SetRectEmpty(&table.selectionRect);
        table.DrawCard(static_cast<std::int16_t>(old), &oldRect);
        table.selectionRect = oldRect;
    }
}

void ChosenCard::Highlight(int card) {
    PortScope port(table.window);
    table.SetSelection(card);
    std::uint8_t cards[kMaxHandCards];
    table.CopyOwnHand(cards);
    for (int i = 0; i < table.cardsPerHand; ++i) {
        if (cards[i] != card)
            continue;
        table.selectionRect = table.ownCardRects[i];
        table.DrawCard(static_cast<std::int16_t>(card), &table.ownCardRects[i]);
        break;
    }
}
