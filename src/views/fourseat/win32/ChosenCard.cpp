#include "views/fourseat/win32/ChosenCard.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/win32/Ports.h"
#include "views/fourseat/win32/FourSeatTableSink.h"
#include "views/fourseat/win32/HandPicker.h"

namespace {

bool IsChosenCardCode(int code) {
    return code >= 1 && code <= 32;
}

// The own hand's places, one for each card of the hand.
std::span<const RECT> HandPlaces(const FourSeatTableFacts& facts) {
    const int count = std::clamp(facts.handSize, 0, kMaxHandCards);
    return {facts.cardPlaces, static_cast<std::size_t>(count)};
}

HandPicker PickerOf(const FourSeatTableFacts& facts) {
    const std::span<const RECT> places = HandPlaces(facts);
    return HandPicker(facts.hand, places, static_cast<int>(places.size()));
}

// Only in play do the arrows walk the hand; before it a chosen card stands at place 1.
bool ChoosingInPlay(const FourSeatTableFacts& facts) {
    return facts.phase == TablePhase::kPlay;
}

} // namespace

int ChosenCard::FindSelectedCard() const {
    const FourSeatTableFacts facts = table.Facts();
    if (facts.chosenCode > 0 && !ChoosingInPlay(facts))
        return 1;
    const std::span<const RECT> places = HandPlaces(facts);
    const int place = PickerOf(facts).PlaceOf(facts.chosenCode, facts.chosenFrame);
    if (place <= static_cast<int>(places.size()))
        return place;
    // The frame stands on a place of the hand that holds another card now: the hand was sorted
    // again under it (a change of size or settings closes its gaps). The chosen card is where
    // it lies now. A frame elsewhere (a card played to the trick) chooses nothing in the hand.
    const bool framesAPlace = std::any_of(places.begin(), places.end(), [&](const RECT& r) {
        return EqualRect(&r, &facts.chosenFrame) != FALSE;
    });
    if (!framesAPlace)
        return place;
    for (std::size_t i = 0; i < places.size(); ++i)
        if (facts.hand[i] == facts.chosenCode)
            return static_cast<int>(i) + 1;
    return place;
}

int ChosenCard::LeftOf(bool otherRow) const {
    return Beside(otherRow, true);
}

int ChosenCard::RightOf(bool otherRow) const {
    return Beside(otherRow, false);
}

int ChosenCard::Beside(bool otherRow, bool left) const {
    const FourSeatTableFacts facts = table.Facts();
    if (!ChoosingInPlay(facts))
        return 1;
    if (facts.trickWaits)
        return 0;
    const HandPicker picker = PickerOf(facts);
    const int chosen = table.FindSelectedCard();
    return left ? picker.CardLeftOf(chosen, otherRow) : picker.CardRightOf(chosen, otherRow);
}

void ChosenCard::SetSelection(int card) {
    const FourSeatTableFacts facts = table.Facts();
    const int old = facts.chosenCode;
    const RECT oldRect = facts.chosenFrame;
    table.KeepSelection(card);
    if (IsChosenCardCode(old) && oldRect.left != 0) {
        // The old card again, without its frame: also when the same card is chosen again,
        // which may be its second copy at another place (the caller frames the new place).
        PortScope port(facts.window);
        table.FrameChosenCard({0, 0, 0, 0});
        table.DrawCard(static_cast<std::int16_t>(old), &oldRect);
        table.FrameChosenCard(oldRect);
    }
}

void ChosenCard::Highlight(int card) {
    const FourSeatTableFacts facts = table.Facts();
    PortScope port(facts.window);
    table.SetSelection(card);
    const std::span<const RECT> places = HandPlaces(facts);
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (facts.hand[i] != card)
            continue;
        table.FrameChosenCard(places[i]);
        table.DrawCard(static_cast<std::int16_t>(card), &places[i]);
        break;
    }
}
