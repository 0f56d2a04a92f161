// The opponents' rows at the alternative table layout: which place each card takes, and the
// cloth over the places the hand has emptied.
#include "views/skat/win32/SkatOpponentRow.h"

#include <algorithm>

namespace {

constexpr std::int16_t kCardBack = 33;

bool IsOpponentCardCode(int code) {
    return code >= 1 && code <= 32;
}

} // namespace

SkatOpponentRow::SkatOpponentRow(const RECT (&places)[10], const std::uint8_t (&cards)[10],
                                 int held, bool open)
    : places(places), cards(cards), held(std::clamp(held, 0, 10)), open(open) {}

int SkatOpponentRow::PlaceOf(int index) const {
    if (index < 0 || index > 9 || !IsOpponentCardCode(cards[index]))
        return -1;
    // Counted from the row's end: the last card takes the last place.
    int place = 9;
    for (int i = 9; i > index; --i)
        if (IsOpponentCardCode(cards[i]))
            --place;
    return place >= 10 - held ? place : -1;
}

std::int16_t SkatOpponentRow::FaceOf(std::uint8_t card) const {
    return open ? static_cast<std::int16_t>(card) : kCardBack;
}

void SkatOpponentRow::Draw(const ClothDrawer& drawCloth, const CardDrawer& drawCard) const {
    for (int i = 0; i < 10 - held; ++i)
        drawCloth(places[i]);
    for (int i = 9; i >= 0; --i) {
        const int place = PlaceOf(i);
        if (place >= 0)
            drawCard(FaceOf(cards[i]), places[place]);
    }
}
