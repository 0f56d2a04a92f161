#include "views/common/win32/OwnHandRow.h"

#include <algorithm>

#include "engine/CardCodes.h"

std::vector<OwnCardStep> PlanOwnHand(const RECT* places, const std::uint8_t* cards, int count,
                                     const OwnHandLook& look) {
    std::vector<OwnCardStep> steps;
    const int n = std::max(count, 0);
    RECT lastDrawn = {0, 0, 0, 0};
    for (int step = 0; step < n; ++step) {
        OwnCardStep out;
        const int i = look.suitsLeft ? n - 1 - step : step;
        out.index = i;
        out.card = IsCardCode(cards[i]);
        out.visible = places[i];
        if (!look.fullSize) {
            if (!out.card)
                out.cloth = places[i];
            steps.push_back(out);
            continue;
        }
        // A card lying under the next one drawn keeps only its strip.
        const int over = look.suitsLeft ? i - 1 : i + 1;
        if (over >= 0 && over < n && IsCardCode(cards[over])) {
            if (look.suitsLeft) {
                out.visible.left = std::max(out.visible.left, out.visible.right - look.strip);
            } else {
                out.visible.right = std::min(out.visible.right, out.visible.left + look.strip);
            }
        }
        if (!out.card) {
            // The cloth where the place shows, not under the place drawn before it: a card
            // there, or the cloth drawn for it already.
            RECT erase = out.visible;
            if (!IsRectEmpty(&lastDrawn)) {
                if (look.suitsLeft) {
                    erase.right = std::min(erase.right, lastDrawn.left);
                } else {
                    erase.left = std::max(erase.left, lastDrawn.right);
                }
            }
            if (erase.right > erase.left)
                out.cloth = erase;
        }
        lastDrawn = places[i];
        steps.push_back(out);
    }
    return steps;
}
