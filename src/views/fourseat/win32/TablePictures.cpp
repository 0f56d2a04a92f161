/*
 * Keeps a fixed set of picture resources as bitmap handles, hands them out and releases them. Load
 * begins with Free, so it can run again without losing the old handles, and the destructor ends on
 * the same path. An entry that holds no picture is null, and the lookups pass that null on.
 */
#include "views/fourseat/win32/TablePictures.h"

#include <cstdint>

#include "platform/win32/Pictures.h"
#include "platform/win32/Resources.h"

namespace {

HBITMAP LoadPicture(int id) {
    return static_cast<HBITMAP>(GetResource(kPictType, static_cast<std::int16_t>(id)));
}

void FreePicture(HBITMAP& picture) {
    if (picture)
        ReleaseResource(picture, kPictureResource);
    // Nulled so that a later Free, such as the destructor's after an explicit one, releases
    // nothing twice.
    picture = nullptr;
}

} // namespace

TablePictures::~TablePictures() {
    Free();
}

void TablePictures::Load() {
    Free();
    closing = LoadPicture(1504);
    bidBox = LoadPicture(1506);
    choiceBox = LoadPicture(1507);
    gameInfo = LoadPicture(3007);
    for (int i = 0; i < 4; ++i)
        smallGameInfo[i] = LoadPicture(3020 + i);
}

void TablePictures::Free() {
    FreePicture(closing);
    FreePicture(bidBox);
    FreePicture(choiceBox);
    FreePicture(gameInfo);
    for (HBITMAP& picture : smallGameInfo)
        FreePicture(picture);
}

HBITMAP TablePictures::SmallGameInfo(int suit) const {
    return suit >= 0 && suit < 4 ? smallGameInfo[suit] : nullptr;
}

HBITMAP TablePictures::BoxAt(POINT point, const RECT& bidBoxRect, const RECT& choiceBoxRect,
                             RECT* box) const {
    if (choiceBox && PtInRect(&choiceBoxRect, point)) {
        *box = choiceBoxRect;
        return choiceBox;
    }
    // Also reached when the point is in the choice box but that picture is missing, so a bid box
    // beneath it can still answer.
    if (bidBox && PtInRect(&bidBoxRect, point)) {
        *box = bidBoxRect;
        return bidBox;
    }
    // *box is left untouched here, so it has a meaning only with a non-null answer.
    return nullptr;
}

RECT TablePictures::Bounds(HBITMAP picture) {
    RECT bounds = {0, 0, 0, 0};
    if (picture)
        GetPictureBounds(picture, &bounds);
    return bounds;
}
