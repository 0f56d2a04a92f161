// The people at the table: every motive's room seats opponents of its own look, and every seat
// shows its name on its plate with a mark at the seat whose card the trick waits for.
#include <windows.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "games/common/GameController.h"
#include "media/win32/ExtensionManager.h"
#include "platform/win32/Pictures.h"
#include "platform/win32/WindowsGlobals.h"
#include "records/ProgramFlags.h"
#include "views/win32/TableFixture.h"

namespace {

// A picture's pixels, row by row, as 0xRRGGBB.
struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint32_t> data;
    std::uint32_t At(int x, int y) const { return data[y * width + x] & 0xFFFFFF; }
};

Pixels Read(HBITMAP picture) {
    Pixels pixels;
    BITMAP info = {};
    if (!picture || !GetObject(picture, sizeof info, &info))
        return pixels;
    pixels.width = info.bmWidth;
    pixels.height = info.bmHeight;
    pixels.data.resize(static_cast<std::size_t>(pixels.width) * pixels.height);
    BITMAPINFO header = {};
    header.bmiHeader = {sizeof(BITMAPINFOHEADER), pixels.width, -pixels.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    HDC dc = CreateCompatibleDC(nullptr);
    GetDIBits(dc, picture, 0, pixels.height, pixels.data.data(), &header, DIB_RGB_COLORS);
    DeleteDC(dc);
    return pixels;
}

// What the seated room adds to the empty one inside a rectangle: the colours of the pixels
// that changed and a fingerprint of them (their colours and places relative to the corner), so
// the same person drawn anywhere gives the same print and the cloth under it does not count.
struct Area {
    std::set<std::uint32_t> colours;
    std::uint64_t fingerprint = 1469598103934665603ull;
    int changed = 0;
};

Area Added(const Pixels& empty, const Pixels& seated, const RECT& r) {
    Area area;
    auto mix = [&area](std::uint64_t value) { area.fingerprint = (area.fingerprint ^ value) * 1099511628211ull; };
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const std::uint32_t p = seated.At(x, y);
            if (p == empty.At(x, y))
                continue;
            ++area.changed;
            area.colours.insert(p);
            mix(p);
            mix(static_cast<std::uint64_t>(y - r.top) << 16 | static_cast<std::uint64_t>(x - r.left));
        }
    return area;
}

// A table whose room follows the motive and whose seat count and seat to move the test sets.
class PeopleTable : public TestTable {
  public:
    void SetRoom(int newRoom) override { room = newRoom; }
    int GetPlayerCount() override { return players; }
    int SeatToMove() override { return toMove; }
    int players = 4;
    int toMove = -1;
};

using TableFiguresTest = TableTest;

// Each of the twelve motives of the two shipped figure libraries seats three people: the room
// with them differs from the empty room only inside the three seat places, each person there
// is drawn in several colours (a figure, not a plain oval), no two seats of a motive look the
// same and no two motives share their people.
TEST_F(TableFiguresTest, EveryMotiveSeatsPeopleOfItsOwn) {
    ExtensionManager& deck = DeckManager();
    ASSERT_NE(deck.personaModules[1], nullptr) << "the shipped figure library 1";
    gSettings->body.tablePictures = 1;
    std::set<std::uint64_t> people;
    for (int size : {1, 0, 2}) {
        gSettings->body.cardSize = static_cast<std::int16_t>(size);
        for (std::int16_t motive = 1; motive <= 12; ++motive) {
            SCOPED_TRACE(testing::Message() << "motive " << motive << ", size " << size);
            std::int16_t chosen = motive;
            deck.SelectExtension(&chosen);
            gSettings->body.motive = motive;
            PeopleTable table;
            table.room = 0;
            table.InitTable(nullptr, gSettings, gWindowSlots[kTableSlot], nullptr);
            ASSERT_NE(table.emptyBackground, nullptr);
            ASSERT_NE(table.seatedBackground, table.emptyBackground) << "a room with its people";
            const Pixels empty = Read(table.emptyBackground), seated = Read(table.seatedBackground);
            ASSERT_EQ(empty.width, seated.width);
            // The pictures' seat places are the layout's own (the side layout moves only where
            // the table takes clicks and shows the boxes).
            RECT places[3];
            const int column = size == 1 ? 0 : size == 0 ? 1 : 2;
            for (int seat = 1; seat <= 3; ++seat) {
                const std::int32_t* r = kTableLayout[4 + seat].rects[column];
                places[seat - 1] = RECT{r[1], r[0], r[3], r[2]};
            }
            // Outside the seat places the two rooms agree (sampled every 7 pixels).
            for (int y = 0; y < empty.height; y += 7)
                for (int x = 0; x < empty.width; x += 7) {
                    const POINT point = {x, y};
                    bool inPlace = false;
                    for (const RECT& place : places)
                        inPlace = inPlace || PtInRect(&place, point);
                    if (!inPlace) {
                        ASSERT_EQ(empty.At(x, y), seated.At(x, y)) << x << ", " << y;
                    }
                }
            std::set<std::uint64_t> seats;
            for (const RECT& place : places) {
                const Area person = Added(empty, seated, place);
                const int area = (place.right - place.left) * (place.bottom - place.top);
                EXPECT_GT(person.changed, area / 8) << "somebody sits there";
                EXPECT_GE(person.colours.size(), 6u) << "drawn as a person, not a plain shape";
                seats.insert(person.fingerprint);
            }
            EXPECT_EQ(seats.size(), 3u) << "three different people";
            const Area all = Added(empty, seated, RECT{0, 0, seated.width, seated.height});
            EXPECT_TRUE(people.insert(all.fingerprint).second) << "people of its own";
        }
    }
    std::int16_t motive = kDefaultMotive;
    deck.SelectExtension(&motive);
    gSettings->body.motive = kDefaultMotive;
    gSettings->body.cardSize = 1;
}

// Nobody sits across the table at three seats: during play the top place shows the empty
// chair there (also where the cloth is drawn again under something taken away), while the
// four-seat table shows its third opponent; the side places show their people at both.
TEST_F(TableFiguresTest, AThreeSeatTableLeavesTheTopChairEmpty) {
    gSettings->body.tablePictures = 1;
    for (int players : {3, 4}) {
        SCOPED_TRACE(testing::Message() << players << " seats");
        PeopleTable table;
        table.players = players;
        table.InitTable(nullptr, gSettings, gWindowSlots[kTableSlot], nullptr);
        table.phase = TablePhase::kPlay;
        const Pixels empty = Read(table.emptyBackground), seated = Read(table.seatedBackground);
        ASSERT_GT(empty.width, 0);
        Surface drawn(empty.width, empty.height), erased(empty.width, empty.height);
        RECT whole = {0, 0, empty.width, empty.height};
        const int counts[4] = {8, 8, 8, 8};
        drawn.Begin();
        table.DrawTableBackground(&whole, 0, TablePhase::kPlay, counts);
        drawn.End();
        erased.Begin();
        table.DrawClothUnder(&whole);
        erased.End();
        for (int element = 5; element <= 7; ++element) {
            RECT place;
            table.GetElementRect(element, &place);
            const bool nobody = players == 3 && element == 6;
            const Pixels& expected = nobody ? empty : seated;
            int differ = 0;
            for (int y = place.top; y < place.bottom; ++y)
                for (int x = place.left; x < place.right; ++x)
                    differ += (drawn.At(x, y) != expected.At(x, y)) + (erased.At(x, y) != expected.At(x, y));
            EXPECT_EQ(differ, 0) << "place " << element << (nobody ? " empty" : " taken");
        }
    }
}

// The plates: every seat's name on its own plate (the three-seat table seats its second
// opponent at the layout's right), a word of the moment kept, and the turn icon beside the
// plate of the seat to move, away from its figure; moving on takes it from the seat before.
TEST_F(TableFiguresTest, PlatesNameTheSeatsAndMarkTheSeatToMove) {
    GameController names;
    names.Init(&gSettings->body);
    const char* given[4] = {"Anna", "Bert", "Carla", "Dieter"};
    for (int seat = 0; seat < 4; ++seat)
        names.SetPlayerNameC(given[seat], seat);
    struct Row {
        int players, size;
        std::vector<int> plates; // the plate element of each seat
    };
    const Row rows[] = {{4, 1, {32, 33, 34, 35}}, {4, 2, {36, 37, 38, 39}}, {3, 0, {32, 33, 35}},
                        {3, 2, {36, 37, 39}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.players << " seats, size " << row.size);
        UseTableSize(row.size);
        PeopleTable table;
        table.players = row.players;
        table.InitTable(&names, gSettings, gWindowSlots[kTableSlot], nullptr);
        ASSERT_NE(table.turnIcons[0], nullptr);
        RECT bounds;
        table.GetBounds(&bounds);
        Surface drawn(bounds.right, bounds.bottom), expected(bounds.right, bounds.bottom);
        table.toMove = 1;
        drawn.Begin();
        table.DrawSeatPlates();
        drawn.End();
        RECT icon;
        GetPictureBounds(table.turnIcons[0], &icon);
        for (int seat = 0; seat < row.players; ++seat) {
            char name[kNameTextSize] = {};
            names.GetPlayerNameC(name, seat);
            expected.Clear(RGB(1, 2, 3));
            expected.Begin();
            table.DrawNamePlateText(row.plates[seat] - (row.size >= 2 ? 4 : 0), name, false);
            expected.End();
            RECT plate;
            table.GetElementRect(row.plates[seat], &plate);
            EXPECT_TRUE(drawn.SameAs(expected, plate.left, plate.top, plate.left, plate.top,
                                     plate.right - plate.left, plate.bottom - plate.top))
                << "seat " << seat << " shows " << name;
            int ink = 0;
            for (int y = plate.top; y < plate.bottom; ++y)
                for (int x = plate.left; x < plate.right; ++x)
                    ink += drawn.At(x, y) == 0;
            EXPECT_GT(ink, 10) << "a name is written on seat " << seat << "'s plate";
        }
        if (row.players == 3) {
            RECT nobody;
            table.GetElementRect(row.size >= 2 ? 38 : 34, &nobody);
            EXPECT_EQ(drawn.At(nobody.left + 5, nobody.top + 5), 0x010203u) << "no plate at the top";
        }
        // Seat 1's mark lies right of its plate (its figure sits to the left), vertically
        // centred on it.
        RECT plate1, mark;
        table.GetElementRect(row.plates[1], &plate1);
        const int plateWidth = row.plates[1] == 33 || row.plates[1] == 34 ? 72 : 112;
        mark = {plate1.left + plateWidth + 2, plate1.top + (29 - icon.bottom) / 2, 0, 0};
        mark.right = mark.left + icon.right;
        mark.bottom = mark.top + icon.bottom;
        expected.Clear(RGB(1, 2, 3));
        expected.Begin();
        DrawPicture(table.turnIcons[0], &mark);
        expected.End();
        EXPECT_TRUE(drawn.SameAs(expected, mark.left, mark.top, mark.left, mark.top, icon.right, icon.bottom))
            << "the turn icon beside seat 1's plate";
        // The trick moves on to the last seat: its plate gets the mark (to the left, its figure
        // sits to the right), seat 1's is taken away.
        table.toMove = row.players - 1;
        drawn.Begin();
        table.MarkSeatToMove();
        drawn.End();
        EXPECT_FALSE(drawn.SameAs(expected, mark.left, mark.top, mark.left, mark.top, icon.right, icon.bottom))
            << "seat 1's mark is gone";
        RECT last;
        table.GetElementRect(row.plates[row.players - 1], &last);
        RECT lastMark = {last.left - icon.right - 2, last.top + (29 - icon.bottom) / 2, 0, 0};
        lastMark.right = lastMark.left + icon.right;
        lastMark.bottom = lastMark.top + icon.bottom;
        expected.Begin();
        DrawPicture(table.turnIcons[0], &lastMark);
        expected.End();
        EXPECT_TRUE(drawn.SameAs(expected, lastMark.left, lastMark.top, lastMark.left, lastMark.top, icon.right,
                                 icon.bottom))
            << "the last seat's mark";
        // A word on a plate stays: seat 0's plate is not written over while it speaks.
        Surface again(bounds.right, bounds.bottom);
        RECT word;
        table.GetElementRect(row.plates[0], &word);
        table.RecordTransientBox(&word);
        again.Begin();
        table.DrawSeatPlates();
        again.End();
        EXPECT_EQ(again.At(word.left + 3, word.top + 3), 0x010203u) << "the spoken plate is left alone";
        EXPECT_NE(again.At(plate1.left + 3, plate1.top + 3), 0x010203u) << "the others are named";
        table.transientBoxCount = 0;
    }
    UseTableSize(1);
}

// The smaller tables write a seat's game or call on a wider plate over its own, which covers
// the mark's place beside the plate: the mark then stands beside the wider plate, and moving
// on leaves the plate's text whole (no square of the mark or of the cloth on it).
TEST_F(TableFiguresTest, AWordOnAWiderPlateKeepsTheMarkOffItsText) {
    GameController names;
    names.Init(&gSettings->body);
    const char* word = "I call Bells-Ace";
    for (int size : {1, 0}) {
        UseTableSize(size);
        for (int seat = 1; seat <= 3; ++seat) {
            SCOPED_TRACE(testing::Message() << "size " << size << ", seat " << seat);
            PeopleTable table;
            table.InitTable(&names, gSettings, gWindowSlots[kTableSlot], nullptr);
            ASSERT_NE(table.turnIcons[0], nullptr);
            RECT bounds, icon, wide, picture;
            table.GetBounds(&bounds);
            GetPictureBounds(table.turnIcons[0], &icon);
            table.GetElementRect(36 + seat, &wide);
            GetPictureBounds(table.elementPictures[36 + seat], &picture);
            wide.right = wide.left + picture.right;
            wide.bottom = wide.top + picture.bottom;
            Surface drawn(bounds.right, bounds.bottom), expected(bounds.right, bounds.bottom);
            table.toMove = seat;
            drawn.Begin();
            table.DrawSeatPlates();
            table.DrawNamePlateText(36 + seat, word, true);
            drawn.End();
            // Seats 1 and 2 have their figures left of and above the plate: the mark to the
            // right; seat 3's to the left.
            const int left = seat == 3 ? wide.left - icon.right - 2 : wide.right + 2;
            RECT mark = {left, wide.top + (29 - icon.bottom) / 2, 0, 0};
            mark.right = mark.left + icon.right;
            mark.bottom = mark.top + icon.bottom;
            expected.Begin();
            DrawPicture(table.turnIcons[0], &mark);
            expected.End();
            EXPECT_TRUE(drawn.SameAs(expected, mark.left, mark.top, mark.left, mark.top, icon.right, icon.bottom))
                << "the mark beside the wider plate";
            table.toMove = 0;
            drawn.Begin();
            table.MarkSeatToMove();
            drawn.End();
            expected.Clear(RGB(1, 2, 3));
            expected.Begin();
            table.DrawNamePlateText(36 + seat, word, false);
            expected.End();
            EXPECT_TRUE(drawn.SameAs(expected, wide.left, wide.top, wide.left, wide.top, wide.right - wide.left,
                                     wide.bottom - wide.top))
                << "the wider plate with its word whole after the mark moved on";
        }
    }
    UseTableSize(1);
}

// A repaint that reaches only a part of the table (under a figure's clip that ended) draws the
// mark again where it stands and leaves it there when the new seat's place lies outside the
// part, where the screen would keep the old mark and miss the new one; the next move outside a
// paint takes it on.
TEST_F(TableFiguresTest, APartialRepaintLeavesTheMarkToTheNextMove) {
    GameController names;
    names.Init(&gSettings->body);
    PeopleTable table;
    table.InitTable(&names, gSettings, gWindowSlots[kTableSlot], nullptr);
    RECT bounds, first;
    table.GetBounds(&bounds);
    table.GetTurnMarkRect(1, &first);
    ASSERT_FALSE(IsRectEmpty(&first));
    Surface whole(bounds.right, bounds.bottom), part(bounds.right, bounds.bottom);
    table.toMove = 1;
    whole.Begin();
    table.DrawSeatPlates();
    whole.End();
    ASSERT_EQ(table.turnMarkSeat, 1);
    table.toMove = 3;
    part.Begin();
    IntersectClipRect(part.dc(), first.left, first.top, first.right, first.bottom);
    table.DrawSeatPlates();
    part.End();
    EXPECT_EQ(table.turnMarkSeat, 1) << "not moved by a paint that misses seat 3's place";
    EXPECT_TRUE(part.SameAs(whole, first.left, first.top, first.left, first.top, first.right - first.left,
                            first.bottom - first.top))
        << "seat 1's mark drawn again in the part";
    table.MarkSeatToMove();
    EXPECT_EQ(table.turnMarkSeat, 3) << "moved outside the paint";
}

} // namespace
