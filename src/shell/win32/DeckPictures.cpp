// The settings' card pictures on Windows: the deck manager's current deck, as bitmaps.
#include "settings/DeckPictures.h"

#include "media/win32/ExtensionManager.h"
#include "platform/win32/Pictures.h"
#include "platform/win32/Resources.h"

int DeckPictureDeckCount() {
    return DeckManager().deckCount;
}

void SelectPictureDeck(int index) {
    DeckManager().SelectDeck(index);
}

bool DeckHasFullSizeOwnCards() {
    return DeckManager().HasFullSizeOwnCards();
}

bool DeckHasAllCardSizes() {
    return DeckManager().HasAllCardSizes();
}

void CheckPictureDeckVariant() {
    DeckManager().CheckDeckVariant();
}

// The id is narrowed to 16 bits before the deck manager sees it, so ids must lie within -32768 to
// 32767.
PictureRef LoadDeckPicture(int pictureId) {
    return DeckManager().GetPicture(static_cast<std::int16_t>(pictureId));
}

void ReleaseDeckPicture(PictureRef picture) {
    ReleaseResource(picture, kPictureResource);
}

// Only the right and bottom edges are taken over and the origin is set to 0, so they serve as
// width and height as long as the picture's own bounds start at 0.
WindowRect DeckPictureBounds(PictureRef picture) {
    RECT rect;
    GetPictureBounds(static_cast<HBITMAP>(picture), &rect);
    return WindowRect{0, 0, rect.right, rect.bottom};
}
