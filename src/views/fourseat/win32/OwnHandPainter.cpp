/*
 * Draws the hand from the steps that PlanOwnHand returns and records which part of each place
 * shows. Draw fills the caller's array of visible parts, and VisiblePartAt hands out pointers into
 * it, so its answers are as recent as the last Draw. DrawFrame works apart from both, straight on
 * the current port.
 */
#include "views/fourseat/win32/OwnHandPainter.h"

#include <algorithm>

#include "platform/win32/Ports.h"

OwnHandPainter::OwnHandPainter(const RECT* handPlaces, RECT* visibleParts, int placeCount)
    : places(handPlaces), visible(visibleParts), capacity(placeCount) {}

void OwnHandPainter::Draw(HandCanvas& canvas, const std::uint8_t* cards, int count,
                          const OwnHandLook& look, int selection, const RECT& selectionRect,
                          const RECT* client) {
    for (OwnCardStep& step : PlanOwnHand(places, cards, std::clamp(count, 0, capacity), look)) {
        const int i = step.index;
        visible[i] = step.visible;
        const RECT& place = places[i];
        if (!look.fullSize) {
            if (cards[i]) {
                canvas.DrawCard(cards[i], place);
            } else {
                canvas.DrawCloth(place);
            }
        } else if (cards[i]) {
            // Overlapping cards are drawn whole, so the clip keeps each picture off its
            // neighbours.
            ClipRect(&step.visible);
            canvas.DrawFace(cards[i], place);
            // The rectangle is compared too, since the hand may hold the same card twice.
            if (cards[i] == selection && EqualRect(&selectionRect, &place))
                canvas.DrawCard(cards[i], place);
        } else if (!IsRectEmpty(&step.cloth)) {
            ClipRect(&step.cloth);
            canvas.DrawCloth(step.cloth);
        }
    }
    if (client)
        ClipRect(client);
}

const RECT* OwnHandPainter::VisiblePartAt(const RECT& rect, bool suitsLeft) const {
    // The last place is never covered: it is not asked.
    for (int i = 0; i < capacity - 1; ++i) {
        const bool match = suitsLeft ? places[i].right == rect.right : places[i].left == rect.left;
        if (match)
            return &visible[i];
    }
    return nullptr;
}

void OwnHandPainter::DrawFrame(const RECT& rect) {
    HDC dc = GetPortDC();
    if (!dc)
        return;
    // The side bands stop 3 pixels short of top and bottom: a corner covered by two bands would be
    // inverted twice and show no frame. In a 100 pixel high card they are 94 high.
    const RECT bands[4] = {{rect.left, rect.top, rect.right, rect.top + 3},
                           {rect.left, rect.bottom - 3, rect.right, rect.bottom},
                           {rect.left, rect.top + 3, rect.left + 3, rect.bottom - 3},
                           {rect.right - 3, rect.top + 3, rect.right, rect.bottom - 3}};
    for (const RECT& band : bands)
        InvertRect(dc, &band);
}
