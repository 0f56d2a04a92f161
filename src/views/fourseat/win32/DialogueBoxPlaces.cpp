/*
 * Turns a picture's size into a rectangle in the bottom right corner of the play area or the
 * client area, chosen by table size, game and own-hand card size.
 */
#include "views/fourseat/win32/DialogueBoxPlaces.h"

DialogueBoxPlaces::DialogueBoxPlaces(const Table& tableFacts) : table(tableFacts) {}

RECT DialogueBoxPlaces::Place(const RECT& area, const RECT& picture) const {
    // An 800 by 600 area, a bar of 20 and a 300 by 200 picture give 498, 378, 798, 578.
    const int right = area.right - 2, bottom = area.bottom - table.barHeight - 2;
    return {right - picture.right, bottom - picture.bottom, right, bottom};
}

RECT DialogueBoxPlaces::BidBox(const RECT& picture) const {
    const bool inPlayArea =
        table.size <= 1 || table.fullSizeOwn || table.game == GameKind::kDoppelkopf;
    return Place(inPlayArea ? table.playArea : table.client, picture);
}

RECT DialogueBoxPlaces::ChoiceBox(const RECT& picture) const {
    const bool inWindow =
        table.size >= 2 && table.game != GameKind::kDoppelkopf &&
        !(table.game == GameKind::kSchafkopf && table.fullSizeOwn && table.size == 2);
    return Place(inWindow ? table.client : table.playArea, picture);
}
