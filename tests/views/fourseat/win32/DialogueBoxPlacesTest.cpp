/*
 * Checks whether the bid and choice boxes land in the corner of the play area or of the whole
 * client area, comparing each returned rectangle with one worked out here for a table of sizes,
 * own-hand settings and games.
 */
#include <windows.h>
#include <gtest/gtest.h>

#include "views/fourseat/win32/DialogueBoxPlaces.h"

namespace {

// Smaller than the client both ways, so a box put in the wrong area cannot match.
constexpr RECT kPlay = {0, 0, 700, 420};
constexpr RECT kClient = {0, 0, 720, 560};
// Starts at 0, 0 because InCorner uses its right and bottom as width and height.
constexpr RECT kPicture = {0, 0, 150, 90};
constexpr int kBar = 20;

DialogueBoxPlaces Places(int size, bool fullSizeOwn, GameKind game) {
    DialogueBoxPlaces::Table table;
    table.size = size;
    table.fullSizeOwn = fullSizeOwn;
    table.game = game;
    table.playArea = kPlay;
    table.client = kClient;
    table.barHeight = kBar;
    return DialogueBoxPlaces(table);
}

// The box in the area's bottom right corner, 2 pixels in and 2 over the status bar.
RECT InCorner(const RECT& area) {
    const int right = area.right - 2, bottom = area.bottom - kBar - 2;
    return {right - kPicture.right, bottom - kPicture.bottom, right, bottom};
}

TEST(DialogueBoxPlaces, EachBoxTakesTheWindowsCornerOnlyWhereTheHandLeavesRoom) {
    // Only Schafkopf at sizes 2 and 3 uses the client corner; a full-size own hand keeps both
    // boxes in the play area at size 2, but just the bid box at size 3.
    const GameKind s = GameKind::kSchafkopf, d = GameKind::kDoppelkopf;
    struct Case {
        int size;
        bool full;
        GameKind game;
        bool bidInWindow, choiceInWindow;
    } cases[] = {
        {0, false, s, false, false}, {1, false, s, false, false}, {2, false, s, true, true},
        {3, false, s, true, true},   {2, true, s, false, false},  {3, true, s, false, true},
        {2, false, d, false, false}, {3, true, d, false, false},
    };
    for (const Case& c : cases) {
        const DialogueBoxPlaces places = Places(c.size, c.full, c.game);
        const RECT bid = places.BidBox(kPicture), choice = places.ChoiceBox(kPicture);
        // The client gives {568, 448, 718, 538}, the play area {548, 308, 698, 398}.
        const RECT wantBid = InCorner(c.bidInWindow ? kClient : kPlay);
        const RECT wantChoice = InCorner(c.choiceInWindow ? kClient : kPlay);
        EXPECT_TRUE(EqualRect(&bid, &wantBid))
            << "size " << c.size << (c.full ? " full" : "") << " game " << int(c.game);
        EXPECT_TRUE(EqualRect(&choice, &wantChoice))
            << "size " << c.size << (c.full ? " full" : "") << " game " << int(c.game);
    }
}

} // namespace
