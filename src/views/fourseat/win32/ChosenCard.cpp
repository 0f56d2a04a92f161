#include "views/fourseat/win32/ChosenCard.h"

#include <cstddef>

#include "platform/win32/Ports.h"

namespace {

bool IsChosenCardCode(int code) {
    return code >= 1 && code <= 32;
}

} // namespace

int ChosenCard::Place() const {
    if (table.ChosenCode() > 0 && !table.ChoosingInPlay())
        return 1;
    std::uint8_t cards[kMaxHandCards];
    const std::span<const RECT> places = table.OwnHand(cards);
    return HandPicker(cards, places, static_cast<int>(places.size()))
        .PlaceOf(table.ChosenCode(), table.ChosenFrame());
}

int ChosenCard::LeftOf(bool otherRow) const {
    return Beside(otherRow, true);
}

int ChosenCard::RightOf(bool otherRow) const {
    return Beside(otherRow, false);
}

int ChosenCard::Beside(bool otherRow, bool left) const {
    if (!table.ChoosingInPlay())
        return 1;
    if (table.FullTrickWaits())
        return 0;
    std::uint8_t cards[kMaxHandCards];
    const std::span<const RECT> places = table.OwnHand(cards);
    const HandPicker picker(cards, places, static_cast<int>(places.size()));
    const int chosen = table.ChosenPlace();
    return left ? picker.CardLeftOf(chosen, otherRow) : picker.CardRightOf(chosen, otherRow);
}

void ChosenCard::Choose(int card) {
    const int old = table.ChosenCode();
    const RECT oldRect = table.ChosenFrame();
    table.KeepChosenCode(card);
    if (IsChosenCardCode(old) && oldRect.left != 0) {
        // The old card again, without its frame: also when the same card is chosen again,
        // which may be its second copy at another place (the caller frames the new place).
        PortScope port(table.HandWindow());
        SetRectEmpty(&table.ChosenFrame());
        table.DrawHandCard(old, &oldRect);
        table.ChosenFrame() = oldRect;
    }
}

void ChosenCard::Highlight(int card) {
    PortScope port(table.HandWindow());
    table.SelectCard(card);
    std::uint8_t cards[kMaxHandCards];
    const std::span<const RECT> places = table.OwnHand(cards);
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (cards[i] != card)
            continue;
        table.ChosenFrame() = places[i];
        table.DrawHandCard(card, &places[i]);
        break;
    }
}
