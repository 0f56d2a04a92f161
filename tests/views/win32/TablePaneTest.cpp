/*
 * Checks what the table pane computes and draws: its size and layout, hit zones, card faces,
 * clock, status bar, game money, the questions on leaving, idle sounds and room pictures. Drawing
 * is tested by letting the pane paint into a memory surface and comparing pixels with a reference
 * painted by hand or from the card pictures. Sounds, alerts, beeps, time and the front window go
 * through observers, counters and replaceable sources, which makes timing exact to the tick. The
 * pane reads the shared settings, so tests that walk through the table sizes leave cardSize at 1
 * for the next one.
 */
#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "media/win32/ExtensionManager.h"
#include "media/win32/SoundManager.h"
#include "platform/Random.h"
#include "platform/Ticks.h"
#include "platform/win32/Drawing.h"
#include "platform/win32/Fonts.h"
#include "platform/win32/Pictures.h"
#include "platform/win32/Ports.h"
#include "platform/win32/Resources.h"
#include "platform/win32/WindowsGlobals.h"
#include "support/AlertRecorder.h"
#include "views/schafkopf/win32/SchafkopfTableWin.h"
#include "views/win32/TableFixture.h"

namespace {

// ---- Pane size ------------------------------------------------------------------------

// The main window's outer width decides the taskbar correction: narrower than the pane
// plus 60 pixels, the bottom rows are left to the taskbar.
TEST_F(TableTest, PaneBoundsFollowTheCardSizeAndTheTaskbarCorrection) {
    struct Case {
        int size;
        int reduce;
        int mainWidth; // the main window's outer width (the test screen is 1024 wide)
        int width, height;
    };
    // At size 0 the pane is 792 wide, so the limit is 852: a window of 851 loses 20 rows (556 to
    // 536), one of 852 keeps them. Sizes 2 and 3 lose 25 rows. Size 1 stays at 436 rows with the
    // setting on or off, and the out-of-range size 7 gives the same pane as size 1.
    const Case cases[] = {
        {1, 1, 600, 636, 436},   {1, 0, 600, 636, 436},   {0, 0, 800, 792, 556},
        {0, 1, 800, 792, 536},   {0, 1, 851, 792, 536},   {0, 1, 852, 792, 556},
        {2, 1, 1036, 1016, 699}, {2, 0, 1036, 1016, 724}, {3, 1, 1000, 1272, 891},
        {3, 0, 1000, 1272, 916}, {7, 1, 600, 636, 436},
    };
    for (const Case& c : cases) {
        gSettings->body.cardSize = static_cast<std::int16_t>(c.size);
        gSettings->body.reduceTaskbar = static_cast<std::int16_t>(c.reduce);
        SetWindowPos(gMainWindow, nullptr, 0, 0, c.mainWidth, 300, SWP_NOZORDER | SWP_NOMOVE);
        RECT outer;
        GetWindowRect(gMainWindow, &outer);
        // Windows may limit the size a window asks for. With another width the expected height
        // would be meaningless, so the test stops instead of reporting a wrong pane size.
        ASSERT_EQ(outer.right - outer.left, c.mainWidth) << "the window manager refused the width";
        RECT bounds;
        table_->GetBounds(&bounds);
        EXPECT_EQ(bounds.left, 0);
        EXPECT_EQ(bounds.top, 0);
        EXPECT_EQ(bounds.right, c.width) << c.size << " " << c.reduce << " " << c.mainWidth;
        EXPECT_EQ(bounds.bottom, c.height) << c.size << " " << c.reduce << " " << c.mainWidth;
    }
    gSettings->body.reduceTaskbar = 0;
    gSettings->body.cardSize = 1;
}

// ---- Layout ---------------------------------------------------------------------------

TEST_F(TableTest, ElementRectanglesComeFromTheLayoutInWindowOrder) {
    struct Case {
        int size, element;
        RECT expected;
    };
    // The expected rectangles are left, top, right, bottom. Element 9 has only a position, with -1
    // for right and bottom. Size 3 has no layout and element 52 lies past the last entry tested,
    // and both give an all-zero rectangle.
    const Case cases[] = {
        {1, 0, {395, 239, 428, 252}},  {0, 7, {634, 49, 772, 303}}, {2, 7, {822, 94, 987, 428}},
        {2, 36, {360, 465, 472, 494}}, {1, 9, {11, 20, -1, -1}},    {0, 51, {561, 213, 604, 239}},
        {3, 4, {0, 0, 0, 0}},          {3, 36, {0, 0, 0, 0}},       {1, 52, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // The layout follows the setting directly, so changing the size needs no reload of the
        // pictures as long as only rectangles are asked for.
        gSettings->body.cardSize = static_cast<std::int16_t>(c.size);
        RECT rect;
        table_->GetElementRect(c.element, &rect);
        EXPECT_TRUE(EqualRect(&rect, &c.expected))
            << c.size << " " << c.element << ": " << rect.left << "," << rect.top << ","
            << rect.right << "," << rect.bottom;
    }
    gSettings->body.cardSize = 1;
}

TEST_F(TableTest, TheAlternativeLayoutAndTheTaskbarMoveSingleElements) {
    ExtensionManager& deck = DeckManager();
    // The deck manager is shared, so the flag goes back to 0 before the taskbar part, which
    // expects the ordinary positions.
    deck.altTableLayout = 1;
    gSettings->body.cardSize = 0;
    RECT rect;
    table_->GetElementRect(5, &rect);
    EXPECT_EQ(rect.top, 60);
    EXPECT_EQ(rect.bottom - rect.top, 240);
    // In the ordinary layout this element runs from 49 to 303, which is also 254 high: the
    // alternative layout moves it down by 11 and keeps its height.
    table_->GetElementRect(7, &rect);
    EXPECT_EQ(rect.top, 60);
    EXPECT_EQ(rect.bottom - rect.top, 254);
    // The two plates move 70 pixels towards each other, 33 to the right and 39 to the left.
    table_->GetElementRect(33, &rect);
    EXPECT_EQ(rect.left, 143 + 70);
    table_->GetElementRect(39, &rect);
    EXPECT_EQ(rect.left, 548 - 70);
    deck.altTableLayout = 0;

    gSettings->body.reduceTaskbar = 1;
    for (int size : {0, 1, 2}) {
        gSettings->body.cardSize = static_cast<std::int16_t>(size);
        table_->GetElementRect(36, &rect);
        const int expectedTop[] = {305 - 10, 225 - 10, 465 - 20};
        EXPECT_EQ(rect.top, expectedTop[size]) << size;
        // Element 32 has the same top as element 36 at every size, so it would show a correction
        // applied by position instead of by element.
        table_->GetElementRect(32, &rect);
        const int plainTop[] = {305, 225, 465};
        EXPECT_EQ(rect.top, plainTop[size]) << "only the wide plate of seat 0 moves";
    }
    gSettings->body.reduceTaskbar = 0;
    gSettings->body.cardSize = 1;
}

TEST_F(TableTest, HitTestNamesTheZoneUnderAPoint) {
    for (int size : {0, 1, 2}) {
        gSettings->body.cardSize = static_cast<std::int16_t>(size);
        for (int element = 0; element <= 8; ++element) {
            RECT rect;
            table_->GetElementRect(element, &rect);
            // Elements 0 to 3 answer 106 to 109, elements 4 to 7 answer 101 to 104, and element 8
            // answers 100. Element 2, for example, gives 108 and element 5 gives 102.
            const int expected = element == 8 ? 100 : element < 4 ? 106 + element : 97 + element;
            EXPECT_EQ(table_->HitTest(rect.left, rect.top), expected) << size << " " << element;
            // The right and bottom edges of a RECT are exclusive, so the last point inside is one
            // pixel back from each.
            EXPECT_EQ(table_->HitTest(rect.right - 1, rect.bottom - 1), expected)
                << size << " " << element;
        }
        EXPECT_EQ(table_->HitTest(1, 1), 0);
    }
    gSettings->body.cardSize = 1;
}

// ---- Card faces -----------------------------------------------------------------------

// Draws what the pane draws for a card into one surface and the expected set's picture into
// another, and compares them over the picture's size.
void ExpectFaceFromSet(Pane* pane, int code, int width, int height, int set, const char* what) {
    // The picture goes to the same place on both surfaces, so the comparison also catches a card
    // drawn at an offset within its cell.
    Surface drawn(200, 200), expected(200, 200);
    drawn.Begin();
    RECT cell = {10, 10, 10 + width, 10 + height};
    pane->DrawCard(static_cast<std::int16_t>(code), &cell);
    drawn.End();
    // Code 33 is the card back, which each set keeps at index 0; other codes index the set
    // directly.
    auto picture = static_cast<HBITMAP>(gSettings->cardPictures[set][code == 33 ? 0 : code]);
    // A fatal assertion in a helper leaves only the helper, so the calling test goes on with its
    // next case.
    ASSERT_NE(picture, nullptr) << what;
    DrawBitmapInDC(expected.dc(), picture, 10, 10);
    RECT bounds;
    GetPictureBounds(picture, &bounds);
    EXPECT_TRUE(drawn.SameAs(expected, 10, 10, 10, 10, bounds.right, bounds.bottom)) << what;
}

TEST_F(TableTest, FaceCellsTakeTheLargestWholeCardThatFillsThem) {
    gSettings->body.ownCardsFullSize = 1;
    struct Case {
        int size, width, height, set;
    };
    // The build's whole cards: 1100 32 x 50, 1000 46 x 72, 2000 54 x 84, 1200 93 x 144 and
    // 2200 108 x 168. Table size 1 draws its hand from 1000 and its trick from 1100, sizes 0
    // and 2 their hands from 2000 and their tricks from 1000; a cell a pixel too small for a
    // set's card takes the next smaller set, never a card cut by its place.
    const Case cases[] = {{1, 46, 72, 0},   {1, 45, 72, 2},   {1, 32, 50, 2}, {1, 93, 144, 3},
                          {1, 93, 143, 0},  {0, 54, 84, 0},   {0, 54, 83, 2}, {0, 46, 72, 2},
                          {0, 108, 168, 3}, {0, 107, 168, 0}, {2, 54, 84, 0}, {2, 46, 72, 2},
                          {2, 108, 168, 3}};
    // In these cases set 0 is the hand's, 2 the trick's and 3 the large cards. At size 1 a 46 x 72
    // cell takes the hand card, while 45 x 72 falls back to the 32 x 50 trick card. A 93 x 143
    // cell is one row short of the large card and falls back to the hand card.
    for (const Case& c : cases) {
        UseTableSize(c.size);
        // If both sets held the same picture, a face from the wrong set would pass unnoticed.
        ASSERT_NE(gSettings->cardPictures[0][5], gSettings->cardPictures[2][5])
            << "sets must differ to be told apart";
        const std::string what = "size " + std::to_string(c.size) + " cell " +
                                 std::to_string(c.width) + " x " + std::to_string(c.height);
        ExpectFaceFromSet(table_, 5, c.width, c.height, c.set, what.c_str());
    }
    UseTableSize(0);
    // The flags are raised one at a time and lowered again. Full size does not override the fit:
    // the 54 x 84 cell cannot hold the 108 x 168 card and keeps set 0, while the back in its 112 x
    // 170 cell comes from set 3.
    table_->fullSize = 1;
    ExpectFaceFromSet(table_, 7, 54, 84, 0, "the full-size flag on a hand card of the two rows");
    ExpectFaceFromSet(table_, 33, 112, 170, 3, "full-size back");
    table_->fullSize = 0;
    // Small faces win over the fit: the 54 x 84 cell would hold the hand card, yet the trick set
    // is used, for the back as well.
    table_->smallFaces = 1;
    ExpectFaceFromSet(table_, 7, 54, 84, 2, "small faces");
    ExpectFaceFromSet(table_, 33, 112, 170, 2, "small back");
    table_->smallFaces = 0;
    table_->secondSet = 1;
    ExpectFaceFromSet(table_, 7, 54, 84, 1, "second set");
    ExpectFaceFromSet(table_, 33, 112, 170, 1, "second set back");
    table_->secondSet = 0;
    // With no flag set the back comes from set 0, although the cell has room for the 108 x 168
    // card. Unlike a face, the back is not chosen by the size of its cell.
    ExpectFaceFromSet(table_, 33, 112, 170, 0, "first set back");
    UseTableSize(1);
}

TEST_F(TableTest, EmptyCellsAreErasedAndFramedAndTheSelectionIsInverted) {
    UseTableSize(1);
    Surface surface(200, 200);
    surface.Begin();
    RECT cell = {10, 10, 70, 60};
    // Code 0 is an empty cell: it gets a white ground and a one-pixel black frame instead of a
    // picture.
    table_->DrawCardCell(0, &cell);
    surface.End();
    EXPECT_EQ(surface.At(10, 10), 0x000000u) << "thin frame";
    EXPECT_EQ(surface.At(30, 30), 0xFFFFFFu) << "erased inside";
    EXPECT_EQ(surface.At(9, 9), 0x010203u) << "nothing outside";

    Surface plain(200, 200), selected(200, 200);
    plain.Begin();
    table_->DrawCardCell(9, &cell);
    plain.End();
    // The selection is made by card code, so drawing the same code in the same cell is all it
    // takes to show the marked state. It is cleared again below so that it marks nothing later.
    table_->SetSelection(9);
    selected.Begin();
    table_->DrawCardCell(9, &cell);
    selected.End();
    table_->ClearSelection();
    // The face itself is the third set's picture; the selection inverts a band at the edge.
    Surface expected(200, 200);
    // The cell is 60 x 50, too low for size 1's 46 x 72 hand card, so the 32 x 50 card of set 2 is
    // the one that fits.
    DrawBitmapInDC(expected.dc(), static_cast<HBITMAP>(gSettings->cardPictures[2][9]), 10, 10);
    EXPECT_TRUE(plain.SameAs(expected, 10, 10, 10, 10, 32, 50));
    // The thick frame inverts a band along the card's edge; the face inside stays as it is.
    EXPECT_EQ(selected.At(11, 30), (~plain.At(11, 30)) & 0xFFFFFFu);
    // Column 40 still lies on the face, which covers columns 10 to 41, but far from the cell's
    // right edge at 70, so the inverted band does not reach it.
    EXPECT_EQ(selected.At(40, 35), plain.At(40, 35));
    // The frame grows inwards: the column just left of the cell keeps the surface's ground colour.
    EXPECT_EQ(selected.At(9, 30), 0x010203u);
}

// ---- Game clock -----------------------------------------------------------------------

TEST(PlayerClock, TextAndBoxForEachRange) {
    struct Case {
        int seconds;
        const char* text;
        int boxLeft, boxRight; // from the rectangle's right edge, 4 pixels moved right
    };
    // The form changes at 3600, 360000 and 3600000 seconds. 3725 seconds are 1 hour, 2 minutes and
    // 5 seconds, with hours and minutes padded by blanks and seconds by a zero. From 100 hours on
    // only the tens digit of the seconds remains, so 3599999 ends in 59:5, and from 1000 hours on
    // only hours and minutes are shown. The box is 33 pixels wide for the short form, then 55, 51
    // and 55.
    const Case cases[] = {
        {59, " 0:59", -40, -7},         {3725, "  1: 2:05", -57, -2},
        {360000, "100: 0:0", -53, -2},  {3600000, "1000:00", -57, -2},
        {0, " 0:00", -40, -7},          {3599, "59:59", -40, -7},
        {359999, " 99:59:59", -57, -2}, {3599999, "999:59:5", -53, -2},
    };
    const RECT rect = {100, 0, 164, 20};
    for (const Case& c : cases) {
        char text[32];
        RECT box;
        FormatPlayerClock(c.seconds, &rect, text, sizeof text, &box);
        EXPECT_STREQ(text, c.text) << c.seconds;
        // 168 is the rectangle's right edge, 164, plus the shift of 4. For 59 seconds the box runs
        // from 168 - 40 = 128 to 168 - 7 = 161.
        EXPECT_EQ(box.left, 168 + c.boxLeft) << c.seconds;
        EXPECT_EQ(box.right, 168 + c.boxRight) << c.seconds;
        EXPECT_EQ(box.top, 7) << c.seconds;
        EXPECT_EQ(box.bottom, 17) << c.seconds;
    }
}

// The clock drawn on the table equals its text drawn by hand in Arial 10 over the background.
TEST_F(TableTest, PlayerClockDrawsItsTextInItsBox) {
    // One time from each of the four text forms, so each box width is drawn once.
    for (int seconds : {59, 3725, 360000, 3600000}) {
        Surface drawn(240, 40), expected(240, 40);
        const RECT rect = {100, 0, 164, 20};
        drawn.Begin();
        table_->DrawPlayerClock(seconds, &rect);
        drawn.End();

        char text[32];
        RECT box;
        FormatPlayerClock(seconds, &rect, text, sizeof text, &box);
        expected.Begin();
        // The background has to go down before the text, which is then written transparently so
        // that the letters do not bring a ground of their own. The text starts 4 pixels in from
        // the box's left edge and 1 above its bottom.
        FillRectBackground(&box);
        TextFont(kFontArial);
        TextSize(10);
        SetBkMode(expected.dc(), TRANSPARENT);
        MoveTo(box.left + 4, box.bottom - 1);
        DrawString(text, false);
        expected.End();
        EXPECT_TRUE(drawn.SameAs(expected, 0, 0, 0, 0, 240, 40)) << seconds;
        EXPECT_EQ(drawn.At(box.left, box.top), 0xEFEFEFu)
            << "the box is filled with the background";
        EXPECT_EQ(drawn.At(box.left - 1, box.top), 0x010203u) << "and nothing beside it";
        // Two surfaces that both lack the text would compare equal, so the test also looks for at
        // least one black pixel inside the box.
        bool ink = false;
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x)
                ink = ink || drawn.At(x, y) == 0;
        EXPECT_TRUE(ink) << seconds;
    }
}

// At each table size the game clock, drawn in the table's corner, lies wholly inside the
// table window's client area with its whole text: nothing is drawn right of the client's edge
// and the text shows as much ink as the same text drawn by hand in open space.
TEST_F(TableTest, PlayerClockLiesInsideTheWindowAtEachTableSize) {
    // Counts pure black pixels only. The box fill of 0xEFEFEF and the surface's ground do not
    // count, so a text on the clock's box can be compared with one in open space.
    auto inkOf = [](const Surface& surface) {
        int ink = 0;
        for (int y = 0; y < surface.height(); ++y)
            for (int x = 0; x < surface.width(); ++x)
                ink += surface.At(x, y) == 0;
        return ink;
    };
    for (int size : {0, 1, 2}) {
        UseTableSize(size);
        RECT client;
        ASSERT_TRUE(GetClientRect(table_->window, &client));
        RECT bounds;
        table_->GetBounds(&bounds);
        // The corner as the layout puts it, its right edge at the pane's or the client's,
        // whichever lies further right.
        const LONG right = std::max(bounds.right, client.right);
        const RECT corner = {right - 64, 0, right, 20};
        for (int seconds : {630, 3599, 3725, 360000, 3600000}) {
            // The surface is 80 pixels wider than the corner's right edge, so a box or text
            // running over the edge lands on real pixels and is seen instead of being cut by the
            // surface itself.
            Surface drawn(right + 80, 40);
            drawn.Begin();
            table_->DrawPlayerClock(seconds, &corner);
            drawn.End();
            bool outside = false;
            for (int y = 0; y < drawn.height(); ++y)
                for (int x = client.right; x < drawn.width(); ++x)
                    outside = outside || drawn.At(x, y) != 0x010203u;
            EXPECT_FALSE(outside) << "size " << size << ", " << seconds
                                  << " s: the clock's box passes the client's right edge "
                                  << client.right;

            char text[32];
            RECT box;
            FormatPlayerClock(seconds, &corner, text, sizeof text, &box);
            // The reference has room on every side, so its ink is that of the whole text. The
            // positions differ between the two surfaces, which is why the amount of ink is
            // compared and not the picture.
            Surface whole(240, 40);
            whole.Begin();
            TextFont(kFontArial);
            TextSize(10);
            SetBkMode(whole.dc(), TRANSPARENT);
            MoveTo(20, 20);
            DrawString(text, false);
            whole.End();
            EXPECT_EQ(inkOf(drawn), inkOf(whole)) << "size " << size << ", " << seconds
                                                   << " s: the text \"" << text << "\" is cut";
        }
    }
    UseTableSize(1);
}

// At each table size the status bar's three texts, as wide as they measure in the style they
// are drawn in, lie in the bar with their gaps, clear of both ends: the longest texts a player
// meets before the first deal among them.
TEST_F(TableTest, StatusTextsFitTheBarAtEachTableSize) {
    const char* texts[3] = {"1. Games", "Click on the table or press Return to deal.",
                            "Practice table"};
    for (int size : {0, 1, 2}) {
        UseTableSize(size);
        for (int i = 0; i < 3; ++i)
            std::snprintf(table_->statusTexts[i], kStatusTextSize, "%s", texts[i]);
        Surface port(1300, 40);
        port.Begin();
        RECT bar;
        table_->GetStatusBarRect(&bar);
        RECT boxes[3];
        // The widths are measured below without choosing a font, so they rely on the text style in
        // force after this call. The measuring therefore has to follow it and stay before End.
        table_->PlaceStatusTexts(bar, boxes);
        int widths[3];
        for (int i = 0; i < 3; ++i)
            widths[i] = StringWidth(texts[i]);
        port.End();
        ASSERT_GT(bar.right - bar.left, 0) << size;
        // The side column at the right end of the bar is not available to the texts, so their
        // limit is the bar's right edge less that width.
        const LONG end = bar.right - table_->GetSideColumnWidth();
        EXPECT_GE(boxes[0].left, bar.left + 4) << "size " << size;
        EXPECT_LE(boxes[2].right, end - 4) << "size " << size << ": the bar ends at " << end;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(boxes[i].right - boxes[i].left, widths[i]) << "size " << size << " " << i;
        EXPECT_EQ(boxes[1].left - boxes[0].right, 15) << size;
        EXPECT_EQ(boxes[2].left - boxes[1].right, 15) << size;
    }
    UseTableSize(1);
}

// ---- Money ----------------------------------------------------------------------------

TEST_F(TableTest, GameMoneyByTableModeRoomAndPubState) {
    SettingsBody& body = gSettings->body;
    struct Case {
        int mode, seriesEnd, players, stakeLevel, room, amount;
        std::int32_t expected;
    };
    // Amount 8 gives 16 by doubling in mode 1, and 8 x (5 - 1) = 32 in the league. In mode 8 it is
    // 8 x 3 = 24, doubled for each stake level above 1, of which room 2 keeps a quarter (6), room
    // 5 half (12) and room 7 two thirds (16). Level 0 counts like level 1. Two thirds of 24 x 2^27
    // would be 2147483648, which is held at 2147483637.
    const Case cases[] = {
        {4, 1, 4, 1, 5, 8, 0},  // practice
        {1, 3, 4, 1, 5, 8, -2}, // an end rule without a money rule
        {1, 1, 4, 1, 5, 8, 16},
        {1, 8, 4, 1, 5, 8, 16},
        {1, 0, 4, 1, 5, 8, -2},
        {2, 3, 5, 1, 5, 8, 32}, // league: times the other players
        {8, 1, 4, 1, 2, 8, 6},
        {8, 1, 4, 1, 7, 8, 16},
        {8, 1, 4, 1, 5, 8, 12},
        {8, 1, 4, 0, 3, 8, 6},
        {8, 1, 4, 3, 5, 8, 48},          // 8 x 3 x 4, half kept
        {8, 1, 4, 28, 5, 8, 1610612736}, // 8 x 3 x 2^27, half kept: beyond 32 bits before halving
        {8, 1, 4, 28, 7, 8, 2147483637}, // two thirds kept is more than the cap
        {8, 1, 4, 28, 2, -8, -805306368},
    };
    for (const Case& c : cases) {
        body.tableMode = static_cast<std::int16_t>(c.mode);
        body.seriesEnd = c.seriesEnd;
        body.seriesPlayers = static_cast<std::int16_t>(c.players);
        body.tournamentDays = c.stakeLevel;
        // The pub bonuses would multiply the result, so they are cleared for every case and only
        // the money rule shows.
        std::memset(body.pubState, 0, sizeof body.pubState);
        table_->room = c.room;
        EXPECT_EQ(table_->ComputeGameMoney(c.amount), c.expected)
            << c.mode << " " << c.seriesEnd << " " << c.stakeLevel << " " << c.room;
    }
    // The settings are still those of the last case, which paid money, so the 0 comes from the
    // open series alone.
    table_->openSeries = true;
    EXPECT_EQ(table_->ComputeGameMoney(8), 0) << "open series";
    table_->openSeries = false;

    // A pub life of its own multiplies by 5; each set bonus bit adds its percentage, rounded
    // half down: 100 x 5 = 500, + 10% = 550, + 25% = 687.5 -> 687.
    body.tableMode = 1;
    body.seriesEnd = 1;
    body.pubState[0] = 1;
    // Bit n of pubState[1] switches on the percentage in pubState[2 + n]: 0b101 takes entries 2
    // and 4, and bit 6 further down takes entry 8. The bonuses are applied one after the other,
    // each to the amount already raised.
    body.pubState[1] = 0b101;
    body.pubState[2] = 10;
    body.pubState[3] = 99; // bit 1 is clear: not used
    body.pubState[4] = 25;
    // Mode 1 doubles first, so 50 becomes the 100 from which the sum above starts.
    EXPECT_EQ(table_->ComputeGameMoney(50), 687);
    body.pubState[0] = 0;
    body.pubState[1] = 0b1000000;
    body.pubState[8] = 50;
    EXPECT_EQ(table_->ComputeGameMoney(5), 15); // 10 x 1.5
    std::memset(body.pubState, 0, sizeof body.pubState);
}

// ---- Leaving --------------------------------------------------------------------------

TEST_F(TableTest, LeavingAskByRoomAndPhase) {
    const std::string penalty =
        "Leaving the room now will result in penalty points.  Do you really want to go?";
    const std::string ante = "By leaving now, you forfeit your ante.  Do you still want to go?";
    const std::string giveUp =
        "Leaving the room now means that you give up the game.  Do you still want to go?";
    const std::string badIdea = "This is not a good idea.  Do you want to go anyway?";
    using enum TablePhase;
    struct Case {
        int room;
        TablePhase phase;
        bool open;
        std::string question; // empty: no question
        bool allowed;         // with the question answered OK
    };
    // Room 1 lets the player go in either phase tried. In rooms 2 to 6 a running game asks about
    // the ante, or in an open series about penalty points while dealing and about giving up later.
    // Between games nothing is asked, and kRoom and kLeaving refuse without a question. Rooms 7
    // and 8 ask unless the series is open and no game is running, and the unknown rooms 0 and 9
    // refuse.
    const std::vector<Case> cases = {
        {1, kPlay, false, "", true},      {1, kLeaving, true, "", true},
        {4, kNoGame, false, "", true},    {4, kFinished, false, "", true},
        {4, kListOver, false, "", true},  {4, kDeal, true, penalty, true},
        {4, kDeal, false, ante, true},    {4, kPlay, true, giveUp, true},
        {4, kPlay, false, ante, true},    {2, kSpecial, true, giveUp, true},
        {6, kBidding, false, ante, true}, {4, kRoom, false, "", false},
        {4, kLeaving, false, "", false},  {7, kNoGame, true, "", true},
        {8, kPlay, true, badIdea, true},  {7, kNoGame, false, badIdea, true},
        {0, kNoGame, false, "", false},   {9, kNoGame, false, "", false},
    };
    for (const Case& c : cases) {
        // The recorder keeps its alerts until it is reset, so it is emptied before each case for
        // the count of one question to hold.
        ResetAlertRecorder();
        table_->room = c.room;
        table_->openSeries = c.open;
        // Only the difference is compared, since the counter has been running since before this
        // case. The sounds stop exactly once, whether or not a question follows.
        const std::uint32_t stops = StopSoundsCount();
        EXPECT_EQ(table_->ConfirmLeaveTable(c.phase), c.allowed)
            << c.room << " " << static_cast<int>(c.phase);
        EXPECT_EQ(StopSoundsCount(), stops + 1) << "sounds stop first";
        if (c.question.empty()) {
            EXPECT_TRUE(RecordedAlerts().empty()) << c.room << " " << static_cast<int>(c.phase);
        } else {
            ASSERT_EQ(RecordedAlerts().size(), 1u) << c.room << " " << static_cast<int>(c.phase);
            EXPECT_EQ(RecordedAlerts()[0].text, c.question)
                << c.room << " " << static_cast<int>(c.phase);
            ResetAlertRecorder();
            // The same question is put a second time with Cancel scripted, which shows that the
            // answer decides and not merely that the question was asked.
            ScriptAlertAnswers({kAnswerCancel});
            EXPECT_FALSE(table_->ConfirmLeaveTable(c.phase))
                << "Cancel stays " << c.room << " " << static_cast<int>(c.phase);
        }
    }
    ResetAlertRecorder();
}

// ---- Idle sounds ----------------------------------------------------------------------

std::uint32_t gNowMs = 0;
HWND FrontIsMain() {
    return gMainWindow;
}
// Stands for the moment when the main window is not in front: null is never equal to it.
HWND FrontIsOther() {
    return nullptr;
}

TEST_F(TableTest, IdleSoundsHurryTheHumanAndPlayAmbience) {
    std::vector<std::pair<int, int>> sounds;
    // The observer refers to the local list, and the clock and front window sources are global, so
    // all three are taken back at the end of the test.
    SetEventSoundObserver([&](int event, int seat) { sounds.emplace_back(event, seat); });
    SetMillisecondClock([] { return gNowMs; });
    SetFrontWindowSource(FrontIsMain);
    // The hurrying seat and the ambience's extra delay are random; a fixed seed makes every run
    // take the same course.
    SeedRandom(7);

    gNowMs = 50000; // 3000 ticks
    table_->ResetIdleSounds();
    EXPECT_EQ(table_->idleHurryTick, 3000);
    EXPECT_EQ(table_->hurryCount, 0);

    // Off until reset: the ticks follow the clock and nothing plays.
    table_->SetIdleSoundStart(-1);
    // The arguments are the current tick, the interval in ticks and the number of seats that may
    // speak.
    table_->PlayIdleSounds(9000, 1000, 3);
    EXPECT_TRUE(sounds.empty());
    // Moving the start along while nothing may play prevents a backlog: otherwise the first step
    // after the pause would find the interval long passed and hurry at once.
    EXPECT_EQ(table_->idleHurryTick, 9000);
    table_->ResetIdleSounds();

    // Not while another window is in front.
    SetFrontWindowSource(FrontIsOther);
    table_->PlayIdleSounds(9000, 1000, 3);
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(table_->idleHurryTick, 9000);
    SetFrontWindowSource(FrontIsMain);

    // The first hurry comes after more than the interval, the next ones after count x interval.
    table_->PlayIdleSounds(10000, 1000, 3);
    // Exactly 1000 ticks have passed since 9000, which is not yet more than the interval. The
    // ambience 1430 is let through, because its shorter delay may already be over.
    EXPECT_TRUE(sounds.empty() || sounds.back().first == 1430)
        << "not before the interval has passed";
    sounds.clear();
    table_->PlayIdleSounds(10001, 1000, 3);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].first, 1599);
    EXPECT_GE(sounds[0].second, 1);
    EXPECT_LE(sounds[0].second, 3);
    EXPECT_EQ(table_->hurryCount, 1);
    sounds.clear();
    // 11002 - 10001 = 1001 ticks. The wait is the count times the interval and the count is 1, so
    // one tick past the interval is enough.
    table_->PlayIdleSounds(11002, 1000, 3); // count 1: the interval again
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.back().first, 1599);
    EXPECT_EQ(table_->hurryCount, 2);
    sounds.clear();
    table_->PlayIdleSounds(11002 + 2000, 1000, 3); // count 2: twice the interval, not more
    // The ambience may sound in this span, so only the hurry is ruled out.
    for (auto& sound : sounds)
        EXPECT_NE(sound.first, 1599);
    sounds.clear();
    table_->PlayIdleSounds(11002 + 2001, 1000, 3);
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.back().first, 1599);

    // Ambience after more than 2/3 of the interval plus up to 69 ticks, never during a sound wait.
    table_->ResetIdleSounds();
    const std::int32_t start = table_->idleAmbienceTick;
    sounds.clear();
    // Two thirds of 1000 is 666 in whole numbers. Even if the random part is 0, exactly 666 ticks
    // are not more than that.
    table_->PlayIdleSounds(start + 666, 1000, 3);
    EXPECT_TRUE(sounds.empty()) << "not before two thirds of the interval";
    // 736 ticks exceed the longest possible delay of 666 + 69 = 735, so the ambience is certain
    // whatever the random part. The hurry needs more than 1000 and stays out.
    table_->PlayIdleSounds(start + 666 + 70, 1000, 3);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0], std::make_pair(1430, -1));
    EXPECT_EQ(table_->idleAmbienceTick, start + 736);
    sounds.clear();
    gSoundWaitDepth = 1;
    table_->SetIdleSoundStart(start + 1472); // no hurry due
    table_->PlayIdleSounds(start + 736 + 736, 1000, 3);
    EXPECT_TRUE(sounds.empty()) << "a sound wait keeps the ambience quiet";
    EXPECT_EQ(table_->idleAmbienceTick, start + 1472) << "but the tick moves on";
    // The wait depth is global; left at 1 it would go on silencing the ambience in the steps that
    // follow.
    gSoundWaitDepth = 0;

    // Seats: r = 0, 1 and other give seats 1, 2 and 3; with one seat always seat 1.
    sounds.clear();
    // Each round resets the count, so 1001 ticks are always enough. That span would also do for
    // the ambience, yet exactly 20 sounds are expected, all of them hurries: a step that hurries
    // plays no ambience as well.
    for (int i = 0; i < 20; ++i) {
        table_->ResetIdleSounds();
        table_->PlayIdleSounds(table_->idleHurryTick + 1001, 1000, 1);
    }
    for (auto& sound : sounds)
        EXPECT_EQ(sound, std::make_pair(1599, 1));
    EXPECT_EQ(sounds.size(), 20u);
    table_->PlayIdleSounds(0, 1000, 3); // no time: nothing

    SetFrontWindowSource(nullptr);
    SetMillisecondClock({});
    SetEventSoundObserver({});
}

TEST_F(TableTest, PhaseSwitchResetsTheIdleSounds) {
    gNowMs = 100000;
    SetMillisecondClock([] { return gNowMs; });
    // Both the switched-off state and the high count have to be gone afterwards, so a phase switch
    // acts as a full reset. At 60 ticks a second, 100000 ms are tick 6000.
    table_->SetIdleSoundStart(-1);
    table_->hurryCount = 4;
    table_->SetPhase(TablePhase::kPlay, 0);
    EXPECT_EQ(table_->idleHurryTick, 6000);
    EXPECT_EQ(table_->idleAmbienceTick, 6000);
    EXPECT_EQ(table_->hurryCount, 0);
    EXPECT_EQ(table_->phaseEntered, 1);
    SetMillisecondClock({});
}

// ---- Player box, plates, pictures ---------------------------------------------------------

TEST_F(TableTest, PlayerBoxSitsInItsSeatArea) {
    for (int size : {0, 1, 2}) {
        UseTableSize(size);
        ASSERT_NE(table_->playerBoxPicture, nullptr) << "persona library 0 holds the player box";
        RECT picture;
        GetPictureBounds(table_->playerBoxPicture, &picture);
        // Elements 4 to 7 are the areas of seats 0 to 3, so the seat is the element less 4.
        for (int element = 4; element <= 7; ++element) {
            table_->ShowPlayerBox(element);
            RECT area;
            table_->GetElementRect(element, &area);
            const RECT& box = table_->playerBoxRect;
            EXPECT_EQ(table_->playerBoxShown, 1);
            EXPECT_EQ(table_->playerBoxSeat, element - 4);
            EXPECT_EQ(box.right - box.left, picture.right);
            EXPECT_EQ(box.bottom - box.top, picture.bottom);
            // The box keeps its picture's size and is pushed into a corner of the area: to the
            // right for element 7 and to the left for the others, at the bottom for 4 and 7 and at
            // the top for 5 and 6.
            EXPECT_EQ(element == 7 ? box.right : box.left, element == 7 ? area.right : area.left);
            EXPECT_EQ((element == 4 || element == 7) ? box.bottom : box.top,
                      (element == 4 || element == 7) ? area.bottom : area.top);
        }
        table_->HidePlayerBox();
        EXPECT_EQ(table_->playerBoxShown, 0);
        EXPECT_EQ(table_->playerBoxElement, -1);
    }
    UseTableSize(1);
}

TEST_F(TableTest, TablePicturesLoadForEveryRoomAndSize) {
    gSettings->body.tablePictures = 1;
    for (int room = 1; room <= 8; ++room) {
        table_->room = room;
        for (int size : {0, 1, 2}) {
            UseTableSize(size);
            ASSERT_NE(table_->emptyBackground, nullptr) << room << " " << size;
            ASSERT_NE(table_->seatedBackground, nullptr);
            EXPECT_NE(table_->seatedBackground, table_->emptyBackground) << "the room with its people";
            RECT bounds, picture;
            table_->GetBounds(&bounds);
            GetPictureBounds(table_->emptyBackground, &picture);
            EXPECT_EQ(picture.right, bounds.right);
            EXPECT_EQ(picture.bottom, bounds.bottom);
            ASSERT_NE(table_->statusBarPicture, nullptr);
            GetPictureBounds(table_->statusBarPicture, &picture);
            EXPECT_EQ(picture.right, bounds.right) << "the status bar spans the table";
            // The plates and small pictures of elements 0 to 3 and 32 to 39 exist for each room
            // and size. Elements 40 to 51 have a place in the layout but no picture.
            for (int element : {0, 1, 2, 3, 32, 33, 34, 35, 36, 37, 38, 39})
                EXPECT_NE(table_->elementPictures[element], nullptr)
                    << room << " " << size << " " << element;
            for (int element = 40; element <= 51; ++element)
                EXPECT_EQ(table_->elementPictures[element], nullptr);
            RECT plate, place;
            // Only the height has to match the layout; the pictures' widths are not compared.
            for (int element : {0, 1, 2, 3, 32, 35, 36, 39}) {
                GetPictureBounds(table_->elementPictures[element], &plate);
                table_->GetElementRect(element, &place);
                EXPECT_EQ(plate.bottom, place.bottom - place.top)
                    << "takes its element's height " << element;
            }
        }
    }
    // Without table pictures the plain cloth; without any background one beep.
    gSettings->body.tablePictures = 0;
    UseTableSize(1);
    EXPECT_NE(table_->emptyBackground, nullptr);
    EXPECT_EQ(table_->GetBackgroundPictureId(0), 3142);
    gSettings->body.tablePictures = 1;
    // Taking the library away makes every picture lookup in it fail. The old handle is kept, and
    // at the end it has to be set again before the reload, or the pane would stay without its
    // pictures.
    HMODULE kept = gPersonaLibrary;
    SetPersonaLibrary(nullptr);
    // The beep is silenced but still counted, so the test can tell one beep from none or several.
    SetSysBeepSilent(true);
    const std::uint32_t beeps = SysBeepCount();
    table_->LoadTableGraphics();
    EXPECT_EQ(table_->emptyBackground, nullptr);
    EXPECT_EQ(SysBeepCount(), beeps + 1);
    RECT box;
    table_->DrawNamePlate(32, &box);
    EXPECT_TRUE(IsRectEmpty(&box)) << "no plate picture, no plate";
    SetPersonaLibrary(kept);
    table_->LoadTableGraphics();
}

TEST(BackgroundIds, ByRoomSizeAndCustomFlag) {
    struct Case {
        int room, size, custom, expected;
    };
    // Room 1 shows the pattern: 1320 for size 1, 20 more for size 0 and 40 more for size 2, with
    // size 3 treated like size 2. The custom flag adds 1, as in 1361. Room 4 at size 2 gives 1560,
    // which is room 2's 1520 plus 40, and room 0 has no picture and gives -1.
    const Case cases[] = {{1, 1, 0, 1320}, {1, 0, 0, 1340}, {1, 2, 1, 1361}, {1, 3, 0, 1360},
                          {2, 1, 0, 1520}, {3, 0, 0, 1840}, {5, 2, 0, 1660}, {6, 1, 1, 1621},
                          {7, 1, 0, 1720}, {8, 0, 0, 1940}, {4, 2, 0, 1560}, {0, 5, 0, -1}};
    Settings settings;
    settings.body.tablePictures = 1;
    for (const Case& c : cases) {
        // The pane is never initialised: the number depends only on the settings pointer, the room
        // and the flag. With a settings object of its own the test needs neither the running shell
        // nor the shared settings.
        TestTable table;
        table.settings = &settings;
        table.room = c.room;
        settings.body.cardSize = static_cast<std::int16_t>(c.size);
        EXPECT_EQ(table.GetBackgroundPictureId(c.custom), c.expected) << c.room << " " << c.size;
    }
}

} // namespace
