// The Skat table's own hand row: its strips, its empty places and its sort markers.
#include "views/skat/win32/SkatHandRow.h"

#include <algorithm>

#include "platform/win32/Drawing.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/Pictures.h"
#include "platform/win32/Ports.h"
#include "platform/win32/Resources.h"

namespace {

// Remembers which part of each of the ten hand places is visible, and draws the skat mark and the
// two sort markers. Reset makes every strip the whole place and KeepStrips then narrows those its
// plan names, so after a new layout Reset has to come first. StripOf looks a strip up by the
// place's position.
constexpr int kSortMarkerPicture = 3210;

} // namespace

SkatHandRow::~SkatHandRow() {
    for (HBITMAP& picture : sortMarkers)
        if (picture)
            ReleaseResource(picture, kPictureResource);
}

void SkatHandRow::Reset(const RECT places[10]) {
    std::copy(places, places + 10, strips);
}

void SkatHandRow::KeepStrips(const std::vector<OwnCardStep>& steps) {
    // Places without a step keep their former strip. The index is used unchecked and must be 0 to
    // 9.
    for (const OwnCardStep& step : steps)
        strips[step.index] = step.visible;
}

const RECT* SkatHandRow::StripOf(const RECT places[10], const RECT& card, bool suitsLeft) const {
    for (int i = 0; i < 10; ++i) {
        // Only the top and one side edge are compared, so a card of another width still matches.
        const bool match = places[i].top == card.top && (suitsLeft ? places[i].right == card.right
                                                                   : places[i].left == card.left);
        if (match)
            return &strips[i];
    }
    return nullptr;
}

void SkatHandRow::DrawSkatMark(const RECT& card, const char* word) {
    PenSize(2, 2);
    MoveTo(card.left + 2, card.top + 2);
    LineToWithPen(card.right - 3, card.bottom - 3);
    MoveTo(card.right - 3, card.top + 2);
    LineToWithPen(card.left + 2, card.bottom - 3);
    // Back to the thin pen, so that later lines are not drawn thick.
    PenSize(1, 1);
    TextFont(kFontArial);
    TextSize(10);
    const int x = card.left + (card.right - card.left - 30) / 2;
    const int y = card.top + 25;
    RECT box = {x, y - 12, x + 30, y + 3};
    EraseRect(&box);
    MoveTo(x + 2, y);
    DrawString(word, false);
}

void SkatHandRow::DrawSortMarkers(const RECT places[10], int size, TablePhase phase) {
    for (int i = 0; i < 2; ++i)
        if (!sortMarkers[i])
            sortMarkers[i] = static_cast<HBITMAP>(
                GetResource(kPictType, static_cast<std::int16_t>(kSortMarkerPicture + i)));
    if (size >= 2 && sortMarkers[0]) {
        RECT at;
        GetPictureBounds(sortMarkers[0], &at);
        const RECT& first = places[0];
        // Centres the marker between x 0 and the row: bounds 0 to 20 with the first place at 60
        // give 20 to 40.
        OffsetRect(&at, (first.left - at.right) / 2, first.top + 30);
        DrawPicture(sortMarkers[0], &at);
    }
    if (!sortMarkers[1])
        return;
    RECT at;
    GetPictureBounds(sortMarkers[1], &at);
    const RECT& fifth = places[4];
    // Size 0 shows this marker only in play, size 1 in play or without a game, larger sizes in
    // every phase.
    if ((size == 0 && phase == TablePhase::kPlay) || size >= 2)
        OffsetRect(&at, fifth.right + 45, fifth.top + 30);
    else if (size == 1 && (phase == TablePhase::kNoGame || phase == TablePhase::kPlay))
        OffsetRect(&at, fifth.right + 5, fifth.top + 10);
    else
        return;
    DrawPicture(sortMarkers[1], &at);
}
