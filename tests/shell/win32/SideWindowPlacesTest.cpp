// Where the side windows open beside the running shell's Schafkopf table: the first time (no
// saved places) on each screen the View dialog's table sizes are made for, and again from
// saved places that lie off the screen.
#include "shell/win32/SideWindowPlaces.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "settings/Settings.h"
#include "shell/win32/PlayersSidePlace.h"
#include "shell/win32/RunningShell.h"
#include "views/common/win32/ScoreSheetPane.h"
#include "views/common/win32/SideWindows.h"
#include "views/fourseat/win32/FourPlayerTablePane.h"

namespace {

struct Opened {
    const char* name;
    int slot;
    RECT frame;
};

std::string Text(const RECT& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" +
           std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
}

bool Intersect(const RECT& a, const RECT& b) {
    RECT both;
    return IntersectRect(&both, &a, &b) != FALSE;
}

bool Inside(const RECT& inner, const WindowRect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

class SideWindowPlacesTest : public RunningShell {
  protected:
    void SetUp() override {
        RunningShell::SetUp();
        savedScreen_ = gScreenRect;
    }
    void TearDown() override {
        CloseChildWindows();
        gScreenRect = savedScreen_;
        RunningShell::TearDown();
    }

    // The table at the size, the main window in the screen's top-left corner, the screen as
    // large as the size is made for, no side window open and none with a saved place.
    void UseScreen(std::int16_t size, long width, long height) {
        CloseChildWindows();
        for (int slot = 1; slot < kWindowSlotCount; ++slot)
            gSettings->body.windowRects[slot] = WindowRect{0, 0, 0, 0};
        gSettings->body.cardSize = size;
        gSettings->body.superSmallCards = 0;
        ApplyViewChange(true, false, false, 0);
        SetWindowPos(gMainWindow, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        gScreenRect =
            WindowRect{0, 0, static_cast<std::int32_t>(width), static_cast<std::int32_t>(height)};
    }

    static std::vector<Opened> OpenEverySideWindow() {
        OpenLastTrickWindow();
        OpenCardsPlayedWindow();
        OpenScoreWindow();
        for (int player = 1; player <= 3; ++player)
            OpenOpenCardsWindow(player);
        std::vector<Opened> opened;
        const std::pair<const char*, int> windows[] = {{"Last Trick", kLastTrickSlot},
                                                       {"Cards Played", kCardsPlayedSlot},
                                                       {"Score", kScoreSlot},
                                                       {"open cards 1", kOpenCardsSlot1},
                                                       {"open cards 2", kOpenCardsSlot2},
                                                       {"open cards 3", kOpenCardsSlot3}};
        for (const auto& [name, slot] : windows) {
            Opened window = {name, slot, {0, 0, 0, 0}};
            if (gWindowSlots[slot])
                GetWindowRect(gWindowSlots[slot], &window.frame);
            opened.push_back(window);
        }
        return opened;
    }

    // The four places of the trick's cards on the screen.
    static RECT TrickOnScreen() {
        auto* table = dynamic_cast<FourPlayerTablePane*>(gPaneSlots[kTableSlot]);
        RECT trick = {0, 0, 0, 0};
        if (!table)
            return trick;
        for (const RECT& place : table->trickPlaces)
            UnionRect(&trick, &trick, &place);
        POINT origin = {0, 0};
        ClientToScreen(gWindowSlots[kTableSlot], &origin);
        OffsetRect(&trick, origin.x, origin.y);
        return trick;
    }

    // Places in the table window's client area moved onto the screen.
    static std::vector<RECT> OnScreen(std::vector<RECT> places) {
        POINT origin = {0, 0};
        ClientToScreen(gWindowSlots[kTableSlot], &origin);
        for (RECT& place : places)
            OffsetRect(&place, origin.x, origin.y);
        return places;
    }

    // The four seats' name plates on the screen.
    static std::vector<RECT> PlatesOnScreen() {
        std::vector<RECT> plates;
        auto* table = dynamic_cast<FourPlayerTablePane*>(gPaneSlots[kTableSlot]);
        for (int seat = 0; table && seat < 4; ++seat) {
            RECT plate = {0, 0, 0, 0};
            table->GetSeatPlateArea(seat, &plate);
            plates.push_back(plate);
        }
        return OnScreen(plates);
    }

    // The places of the table's questions with their buttons on the screen: the bid box and the
    // choice box.
    static std::vector<RECT> QuestionsOnScreen() {
        std::vector<RECT> boxes;
        if (auto* table = dynamic_cast<FourPlayerTablePane*>(gPaneSlots[kTableSlot])) {
            RECT box;
            table->GetBidBoxRect(&box);
            boxes.push_back(box);
            table->GetChoiceBoxRect(&box);
            boxes.push_back(box);
        }
        return OnScreen(boxes);
    }

    // Inside the main window, or, for a window that over it could not keep off the plates (a
    // score sheet over the small table), beside it on the screen: against it, off the plates.
    static bool WhereThePlayerLooks(const RECT& frame, const RECT& main) {
        if (Inside(frame, WindowRect{main.left, main.top, main.right, main.bottom}))
            return true;
        RECT reach = main;
        InflateRect(&reach, 1, 1);
        if (!Intersect(frame, reach) || !Inside(frame, gScreenRect))
            return false;
        for (const RECT& plate : PlatesOnScreen())
            if (Intersect(frame, plate))
                return false;
        return true;
    }

  private:
    WindowRect savedScreen_ = {};
};

// Every side window open at once, none with a saved place. They lie over the main window,
// where the player looks, never over the place of a question and its buttons; a window that
// over the main window could not keep off the trick and the plates (which carry the bids) goes
// beside it on a screen with room there.
TEST_F(SideWindowPlacesTest, FirstPlacesLieOverTheMainWindowClearOfTheTrick) {
    struct Case {
        std::int16_t size;
        long width, height;
    };
    const Case cases[] = {{kCardSizeSmall, 640, 480},    {kCardSizeMiddle, 800, 600},
                          {kCardSizeLarge, 1024, 768},   {kCardSizeSmall, 1280, 1024},
                          {kCardSizeMiddle, 1280, 1024}, {kCardSizeLarge, 1600, 1200}};
    for (const Case& c : cases) {
        UseScreen(c.size, c.width, c.height);
        const RECT trick = TrickOnScreen();
        ASSERT_FALSE(IsRectEmpty(&trick)) << "size " << c.size;
        RECT main;
        GetWindowRect(gMainWindow, &main);
        const WindowRect mainArea = {main.left, main.top, std::min<long>(main.right, c.width),
                                     std::min<long>(main.bottom, c.height)};
        const std::vector<RECT> plates = PlatesOnScreen();
        ASSERT_EQ(plates.size(), 4u);
        const WindowRect screen = {0, 0, static_cast<std::int32_t>(c.width),
                                   static_cast<std::int32_t>(c.height)};
        const bool roomBeside = c.width >= 1280;
        for (const Opened& w : OpenEverySideWindow()) {
            const std::string what = "size " + std::to_string(c.size) + " on " +
                                     std::to_string(c.width) + ": " + w.name + " at " +
                                     Text(w.frame);
            ASSERT_FALSE(IsRectEmpty(&w.frame)) << what << " did not open";
            // A screen the main window fills leaves no free area for every window: there they
            // lie over a plate or the bill's place before a question's.
            if (roomBeside) {
                EXPECT_FALSE(Intersect(w.frame, trick))
                    << what << " covers the trick " << Text(trick);
                for (const RECT& plate : plates)
                    EXPECT_FALSE(Intersect(w.frame, plate))
                        << what << " covers the plate " << Text(plate);
            }
            for (const RECT& question : QuestionsOnScreen())
                EXPECT_FALSE(Intersect(w.frame, question))
                    << what << " covers the question's place " << Text(question);
            EXPECT_TRUE(Inside(w.frame, roomBeside ? screen : mainArea))
                << what << " leaves the " << (roomBeside ? "screen" : "main window ") << Text(main);
        }
    }
}

// The windows opened at the large table, then the table made small and large again (as the View
// dialog applies a size), on the smallest screen the sizes are made for and on a larger one:
// after each change every window lies whole on the screen and off the places where the table
// asks its questions with their buttons, and off the trick and the plates where the screen has
// room beside the small table.
TEST_F(SideWindowPlacesTest, AfterASizeChangeEveryWindowIsOnTheScreenOffTheQuestions) {
    const std::int16_t mode = gSettings->body.tableMode;
    for (long width : {1024L, 1280L}) {
        const long height = width == 1024 ? 768 : 1024;
        UseScreen(kCardSizeLarge, width, height);
        // A practice table keeps the open cards and Cards Played open through a change of size.
        gSettings->body.tableMode = kTableModePractice;
        OpenEverySideWindow();
        for (std::int16_t size : {kCardSizeSmall, kCardSizeLarge, kCardSizeMiddle}) {
            gSettings->body.cardSize = size;
            ApplyViewChange(true, false, false, 0);
            const std::vector<RECT> questions = QuestionsOnScreen();
            ASSERT_EQ(questions.size(), 2u);
            const RECT trick = TrickOnScreen();
            for (int slot : {kLastTrickSlot, kCardsPlayedSlot, kScoreSlot, kOpenCardsSlot1,
                             kOpenCardsSlot2, kOpenCardsSlot3}) {
                ASSERT_NE(gWindowSlots[slot], nullptr) << "slot " << slot;
                RECT frame;
                GetWindowRect(gWindowSlots[slot], &frame);
                const std::string what = "screen " + std::to_string(width) + ", size " +
                                         std::to_string(size) + ": slot " + std::to_string(slot) +
                                         " at " + Text(frame);
                EXPECT_TRUE(Inside(frame, gScreenRect)) << what << " leaves the screen";
                for (const RECT& question : questions)
                    EXPECT_FALSE(Intersect(frame, question))
                        << what << " covers the question's place " << Text(question);
                if (size == kCardSizeSmall) {
                    EXPECT_FALSE(Intersect(frame, trick)) << what << " covers the trick";
                    for (const RECT& plate : PlatesOnScreen())
                        EXPECT_FALSE(Intersect(frame, plate)) << what << " covers a plate";
                }
            }
        }
    }
    gSettings->body.tableMode = mode;
}

// The figures of the computer seats 1 to 3 on the screen (index 0 empty).
std::vector<RECT> FiguresOnScreen() {
    std::vector<RECT> figures(4, RECT{0, 0, 0, 0});
    auto* table = dynamic_cast<FourPlayerTablePane*>(gPaneSlots[kTableSlot]);
    POINT origin = {0, 0};
    ClientToScreen(gWindowSlots[kTableSlot], &origin);
    for (int seat = 1; table && seat < 4; ++seat) {
        table->GetSeatFigureArea(seat, &figures[seat]);
        OffsetRect(&figures[seat], origin.x, origin.y);
    }
    return figures;
}

// How far a window stands from an area: the gap across and down, 0 where they meet.
long GapBetween(const RECT& window, const RECT& area) {
    const long across = std::max({area.left - window.right, window.left - area.right, 0L});
    const long down = std::max({area.top - window.bottom, window.top - area.bottom, 0L});
    return across + down;
}

// Nearer the seat's figure than any other seat's.
bool BySeat(const RECT& window, const std::vector<RECT>& figures, int seat) {
    for (int other = 1; other < 4; ++other)
        if (other != seat && GapBetween(window, figures[other]) <= GapBetween(window, figures[seat]))
            return false;
    return true;
}

// Whether the screen has a place of the window's size by the seat that hides nothing the player
// reads or presses: the menus, the questions, the controls, the trick, the plates, the bill's
// place, the hand, the status bar and the other seats' figures (the open side windows aside).
// Scanned in steps of 8 pixels, apart from the search's own places.
bool HasPlaceBySeat(HWND window, int slot, const std::vector<RECT>& figures, int seat) {
    const SideWindowRoom room = CurrentSideWindowRoom(window, slot);
    RECT frame;
    GetWindowRect(window, &frame);
    const long width = frame.right - frame.left, height = frame.bottom - frame.top;
    std::vector<RECT> read;
    for (const std::vector<RECT>* areas :
         {&room.mustSee, &room.neverCover, &room.bill, &room.keepClear, &room.avoid})
        read.insert(read.end(), areas->begin(), areas->end());
    for (long y = room.screen.top; y + height <= room.screen.bottom; y += 8) {
        for (long x = room.screen.left; x + width <= room.screen.right; x += 8) {
            const RECT place = {x, y, x + width, y + height};
            if (!BySeat(place, figures, seat))
                continue;
            bool hides = false;
            for (const RECT& area : read)
                hides = hides || Intersect(place, area);
            if (!hides)
                return true;
        }
    }
    return false;
}

// Each open-cards window keeps off the figures of the seats whose cards it does not show, when
// it opens at each size and after each change of size, on the smallest screen and a larger one;
// and it stands nearer its own seat's figure than any other's wherever the screen has such a
// place that hides nothing the player reads. Each size has such places for some of the seats.
TEST_F(SideWindowPlacesTest, EachOpenCardsWindowStandsByItsOwnSeat) {
    const std::int16_t mode = gSettings->body.tableMode;
    gSettings->body.tableMode = kTableModePractice;
    const int slots[4] = {0, kOpenCardsSlot1, kOpenCardsSlot2, kOpenCardsSlot3};
    std::map<int, int> bySeatPlaces; // per size, the windows that had a place by their seat
    auto checkPlaces = [&](const std::string& when) {
        const std::vector<RECT> figures = FiguresOnScreen();
        for (int seat = 1; seat < 4; ++seat) {
            ASSERT_FALSE(IsRectEmpty(&figures[seat])) << when << ": seat " << seat << " has no figure";
            ASSERT_NE(gWindowSlots[slots[seat]], nullptr) << when << ": seat " << seat;
            RECT frame;
            GetWindowRect(gWindowSlots[slots[seat]], &frame);
            const std::string what = when + ": seat " + std::to_string(seat) + "'s cards at " +
                                     Text(frame);
            EXPECT_TRUE(Inside(frame, gScreenRect)) << what << " leave the screen";
            for (int other = 1; other < 4; ++other) {
                if (other == seat)
                    continue;
                EXPECT_FALSE(Intersect(frame, figures[other]))
                    << what << " cover seat " << other << "'s figure " << Text(figures[other]);
            }
            if (HasPlaceBySeat(gWindowSlots[slots[seat]], slots[seat], figures, seat)) {
                ++bySeatPlaces[gSettings->body.cardSize];
                EXPECT_TRUE(BySeat(frame, figures, seat))
                    << what << " stand nearer another seat's figure than its own "
                    << Text(figures[seat]);
            }
        }
    };
    for (long width : {1024L, 1280L}) {
        const long height = width == 1024 ? 768 : 1024;
        for (std::int16_t first : {kCardSizeLarge, kCardSizeMiddle, kCardSizeSmall}) {
            UseScreen(first, width, height);
            for (int player = 1; player <= 3; ++player)
                OpenOpenCardsWindow(player);
            const std::string screen = "screen " + std::to_string(width);
            checkPlaces(screen + ", opened at size " + std::to_string(first));
            for (std::int16_t size : {kCardSizeSmall, kCardSizeLarge, kCardSizeMiddle}) {
                gSettings->body.cardSize = size;
                ApplyViewChange(true, false, false, 0);
                checkPlaces(screen + ", opened at size " + std::to_string(first) +
                            ", then size " + std::to_string(size));
            }
        }
    }
    gSettings->body.tableMode = mode;
    for (std::int16_t size : {kCardSizeLarge, kCardSizeMiddle, kCardSizeSmall})
        EXPECT_GT(bySeatPlaces[size], 0) << "size " << size << " has no place by a seat";
}

// The sheet's headings end 18 pixels down, its lines are 15 pixels apart with the first base
// line at 30, and the totals take the footer at the bottom: a first opening shows the headings,
// at least one game line and the totals, and the scroll range puts the newest game on it.
TEST_F(SideWindowPlacesTest, TheScoreWindowOpensTallEnoughForItsHeadingsOneGameAndTheTotals) {
    for (std::int16_t size : {kCardSizeSmall, kCardSizeMiddle, kCardSizeLarge}) {
        UseScreen(size, 1024, 768);
        OpenScoreWindow();
        HWND window = gWindowSlots[kScoreSlot];
        ASSERT_NE(window, nullptr);
        auto* sheet = static_cast<ScoreSheetPane*>(gPaneSlots[kScoreSlot]);
        RECT client;
        GetClientRect(window, &client);
        const int lines = client.bottom - sheet->GetFooterHeight();
        EXPECT_GT(lines, 30 + 3) << "size " << size << ": no room for a game line above the totals";
        EXPECT_GE(lines / 15, 3) << "size " << size << ": the newest game scrolls out of sight";
        CloseChildWindows();
    }
}

// A place saved on a larger screen, or one that the window runs past at its size now: the
// window comes back whole on the screen.
TEST_F(SideWindowPlacesTest, SavedPlacesOffTheScreenAreBroughtInside) {
    UseScreen(kCardSizeMiddle, 800, 600);
    struct Case {
        const char* what;
        std::int32_t left, top;
    };
    const Case cases[] = {{"left of the screen", -300, 100},
                          {"below the screen", 100, 2000},
                          {"its corner inside, its width past the right edge", 790, 200},
                          {"its corner inside, its height past the bottom", 200, 570}};
    for (const Case& c : cases) {
        for (int slot : {kLastTrickSlot, kScoreSlot, kCardsPlayedSlot}) {
            CloseChildWindows();
            gSettings->body.windowRects[slot] =
                WindowRect{c.left, c.top, c.left + 300, c.top + 150};
            if (slot == kLastTrickSlot)
                OpenLastTrickWindow();
            else if (slot == kScoreSlot)
                OpenScoreWindow();
            else
                OpenCardsPlayedWindow();
            ASSERT_NE(gWindowSlots[slot], nullptr);
            RECT frame;
            GetWindowRect(gWindowSlots[slot], &frame);
            EXPECT_TRUE(Inside(frame, gScreenRect))
                << c.what << ": slot " << slot << " at " << Text(frame);
        }
    }
}

// The windows the program placed make room for one opened after them; a window at a place the
// player gave it never moves for another. The Last Trick opened at such a place on the small
// table, then every other side window opened one at a time: it is where the player put it.
TEST_F(SideWindowPlacesTest, AWindowAtThePlayersPlaceStaysWhileOthersOpen) {
    for (long width : {1024L, 1280L}) {
        UseScreen(kCardSizeSmall, width, width == 1024 ? 768 : 1024);
        OpenLastTrickWindow();
        HWND window = gWindowSlots[kLastTrickSlot];
        ASSERT_NE(window, nullptr);
        RECT frame;
        GetWindowRect(window, &frame);
        POINT place;
        ASSERT_TRUE(players_side_place::FindPlayersPlace(window, frame.right - frame.left,
                                                         frame.bottom - frame.top,
                                                         {{frame.left, frame.top}}, &place));
        CloseChildWindows();
        gSettings->body.windowRects[kLastTrickSlot] =
            WindowRect{place.x, place.y, place.x + (frame.right - frame.left),
                       place.y + (frame.bottom - frame.top)};
        OpenLastTrickWindow();
        RECT kept;
        GetWindowRect(gWindowSlots[kLastTrickSlot], &kept);
        ASSERT_EQ(kept.left, place.x) << "screen " << width << ": the player's place is kept";
        ASSERT_EQ(kept.top, place.y);
        OpenEverySideWindow();
        RECT after;
        GetWindowRect(gWindowSlots[kLastTrickSlot], &after);
        EXPECT_EQ(Text(after), Text(kept)) << "screen " << width;
    }
}

// A place saved at the large table lies below or beside the main window at a smaller size, and
// a place saved over a part of the table the player presses is in the way now: either window
// opens inside the main window (beside it where it could not lie there off the plates), clear
// of the control. A place found so, clear of everything, is kept as it was saved.
TEST_F(SideWindowPlacesTest, SavedPlacesOutsideTheMainWindowOrOverAControlAreNotKept) {
    for (std::int16_t size : {kCardSizeSmall, kCardSizeMiddle}) {
        UseScreen(size, 1280, 1024);
        RECT main;
        GetWindowRect(gMainWindow, &main);
        for (int slot : {kLastTrickSlot, kScoreSlot}) {
            const std::string what =
                "size " + std::to_string(size) + " slot " + std::to_string(slot);
            CloseChildWindows();
            gSettings->body.windowRects[slot] = WindowRect{10, 800, 310, 950};
            slot == kLastTrickSlot ? OpenLastTrickWindow() : OpenScoreWindow();
            ASSERT_NE(gWindowSlots[slot], nullptr) << what;
            RECT frame;
            GetWindowRect(gWindowSlots[slot], &frame);
            EXPECT_TRUE(WhereThePlayerLooks(frame, main)) << what << " at " << Text(frame);

            // A button shown on the table under the saved place: the window moves off it.
            CloseChildWindows();
            HWND button = CreateWindowA("BUTTON", "Continue", WS_CHILD | WS_VISIBLE, 24, 44, 80, 24,
                                        gWindowSlots[kTableSlot], nullptr, nullptr, nullptr);
            ASSERT_NE(button, nullptr);
            RECT pressed;
            GetWindowRect(button, &pressed);
            gSettings->body.windowRects[slot] = WindowRect{pressed.left - 4, pressed.top - 4,
                                                           pressed.left + 296, pressed.top + 146};
            slot == kLastTrickSlot ? OpenLastTrickWindow() : OpenScoreWindow();
            RECT moved;
            GetWindowRect(gWindowSlots[slot], &moved);
            EXPECT_FALSE(Intersect(moved, pressed))
                << what << ": at " << Text(moved) << " over the button " << Text(pressed);
            EXPECT_TRUE(WhereThePlayerLooks(moved, main)) << what << " at " << Text(moved);
            DestroyWindow(button);

            // Without the button the window finds its place again; a place found so serves,
            // and is kept as it was saved.
            CloseChildWindows();
            slot == kLastTrickSlot ? OpenLastTrickWindow() : OpenScoreWindow();
            RECT found;
            GetWindowRect(gWindowSlots[slot], &found);
            CloseChildWindows();
            slot == kLastTrickSlot ? OpenLastTrickWindow() : OpenScoreWindow();
            RECT again;
            GetWindowRect(gWindowSlots[slot], &again);
            EXPECT_EQ(Text(again), Text(found)) << what;
        }
    }
}

// The places the search tries, on a screen with room beside the table: the first window goes
// right of the table at its top, the next one under it, and a keep-clear area or a window too
// large for the room beside pushes a window over the table, off the area.
TEST(SideWindowPlaceSearch, BesideTheTableFirstThenOverItOffTheAreasKeptClear) {
    SideWindowRoom room;
    room.screen = {0, 0, 1280, 1024};
    room.table = {0, 0, 800, 600};
    room.keepClear = {{200, 150, 600, 400}};
    POINT first = FindSideWindowPlace(room, 300, 200);
    EXPECT_EQ(first.x, 800);
    EXPECT_EQ(first.y, 0);
    room.taken.push_back({800, 0, 1100, 200});
    POINT second = FindSideWindowPlace(room, 300, 200);
    EXPECT_EQ(second.x, 800);
    EXPECT_EQ(second.y, 200);

    // A screen the table fills: the window lies over the table, clear of the area.
    room.screen = {0, 0, 800, 600};
    room.taken.clear();
    POINT over = FindSideWindowPlace(room, 300, 200);
    const RECT window = {over.x, over.y, over.x + 300, over.y + 200};
    EXPECT_FALSE(Intersect(window, room.keepClear[0])) << Text(window);
    EXPECT_TRUE(window.left >= 0 && window.top >= 0 && window.right <= 800 && window.bottom <= 600)
        << Text(window);
}

// A window that fits over the main window clear of the trick and the hand goes there; one that
// there would have to cover some of the hand goes beside the main window where the screen has
// room, and so does one larger than the main window.
TEST(SideWindowPlaceSearch, InsideTheMainWindowWheneverItFits) {
    SideWindowRoom room;
    room.screen = {0, 0, 1280, 1024};
    room.main = {0, 0, 640, 480};
    room.table = {0, 20, 640, 480};
    room.neverCover = {{220, 140, 360, 240}};
    room.keepClear = {{0, 0, 640, 20}, {100, 330, 640, 480}};
    POINT over = FindSideWindowPlace(room, 400, 150);
    const RECT wide = {over.x, over.y, over.x + 400, over.y + 150};
    EXPECT_GE(wide.left, 640) << "beside the main window: " << Text(wide);
    EXPECT_TRUE(wide.right <= 1280 && wide.bottom <= 1024) << Text(wide);
    // Without room beside it, it goes over the main window, clear of the trick at least.
    room.screen = room.main;
    over = FindSideWindowPlace(room, 400, 150);
    const RECT covering = {over.x, over.y, over.x + 400, over.y + 150};
    EXPECT_TRUE(covering.right <= 640 && covering.bottom <= 480) << Text(covering);
    EXPECT_FALSE(Intersect(covering, room.neverCover[0])) << Text(covering);
    room.screen = {0, 0, 1280, 1024};

    POINT inside = FindSideWindowPlace(room, 200, 100);
    const RECT window = {inside.x, inside.y, inside.x + 200, inside.y + 100};
    EXPECT_TRUE(window.right <= 640 && window.bottom <= 480) << Text(window);
    for (const RECT& area : room.keepClear)
        EXPECT_FALSE(Intersect(window, area)) << Text(window);
    EXPECT_FALSE(Intersect(window, room.neverCover[0])) << Text(window);

    POINT beside = FindSideWindowPlace(room, 700, 150);
    EXPECT_GE(beside.x, 0);
    EXPECT_LE(beside.x + 700, 1280);
    EXPECT_LE(beside.y + 150, 1024);
}

} // namespace

// The status bar and the hand's panel below it are covered only where no place over the main
// window is clear: a window that fits over the table beside the trick goes there, and where the
// trick leaves it no room the hand is still kept clear before the panel.
TEST(SideWindowPlaceSearch, OffTheStatusBarAndTheHandsPanelWhereTheTableHasRoom) {
    SideWindowRoom room;
    room.screen = {0, 0, 1024, 768};
    room.main = {0, 0, 1024, 768};
    room.table = {0, 20, 1024, 768};
    room.neverCover = {{300, 200, 560, 400}};                // the trick
    room.keepClear = {{0, 0, 1024, 20}, {130, 600, 400, 768}}; // menu bar, the hand's cards
    room.avoid = {{0, 570, 1024, 768}};                      // the bar and the hand's panel
    const POINT place = FindSideWindowPlace(room, 270, 170);
    const RECT window = {place.x, place.y, place.x + 270, place.y + 170};
    for (const RECT& part : {room.neverCover[0], room.keepClear[0], room.keepClear[1], room.avoid[0]})
        EXPECT_FALSE(Intersect(window, part)) << Text(window);

    // A table with no room off the trick and the panel: the hand stays clear all the same.
    room.neverCover = {{0, 20, 1024, 570}};
    const POINT low = FindSideWindowPlace(room, 270, 170);
    const RECT lowWindow = {low.x, low.y, low.x + 270, low.y + 170};
    EXPECT_FALSE(Intersect(lowWindow, room.keepClear[1])) << Text(lowWindow);
    EXPECT_FALSE(Intersect(lowWindow, room.neverCover[0])) << Text(lowWindow);
}

// The place chosen for a window of a size, worked out by hand for each room: a free area over
// the main window first; a question, its buttons and Put Away before everything else; then the
// trick, plates and bill, the hand and the menu bar, the status bar, and the open side windows
// last; beside the main window where it has no free area and the screen has room.
TEST(SideWindowPlaceSearch, TheAreasCountInTheirOrder) {
    struct Case {
        const char* what;
        RECT screen, main;
        std::vector<RECT> mustSee, neverCover, keepClear, avoid, taken;
        int width, height;
        POINT expected;
    };
    const RECT large = {0, 0, 800, 600};
    const RECT menu = {0, 0, 800, 20};
    const Case cases[] = {
        {"the top-left free area over the main window",
         {0, 0, 1280, 1024}, large,
         {{500, 400, 780, 560}}, {{300, 200, 500, 400}}, {menu, {100, 450, 500, 600}}, {}, {},
         200, 150, {0, 20}},
        {"a free area right of the trick, the question below it",
         {0, 0, 1280, 1024}, large,
         {{500, 400, 780, 560}}, {{0, 20, 500, 400}}, {menu}, {}, {},
         280, 300, {500, 20}},
        {"no free area and no room beside: off the question, the least of the plates",
         {0, 0, 640, 480}, {0, 0, 640, 480},
         {{300, 300, 640, 480}}, {{0, 0, 400, 300}}, {}, {}, {},
         300, 200, {0, 280}},
        {"no free area over the main window: beside it, level with its top",
         {0, 0, 1024, 768}, {0, 0, 640, 500},
         {}, {{0, 20, 640, 500}}, {{0, 0, 640, 20}}, {}, {},
         300, 200, {640, 0}},
        {"over the hand rather than the plates or the bill, with no room beside",
         {0, 0, 640, 500}, {0, 0, 640, 500},
         {}, {{0, 0, 640, 300}}, {{0, 300, 640, 500}}, {}, {},
         300, 200, {0, 300}},
        {"over an open side window rather than the status bar, a caption off its corner",
         {0, 0, 1024, 768}, {0, 0, 1024, 768},
         {}, {}, {{0, 0, 1024, 20}}, {{0, 700, 1024, 768}}, {{0, 20, 1024, 700}},
         200, 100, {24, 20}},
        {"beside an open side window that fills the free area, on a screen with room",
         {0, 0, 1280, 1024}, large,
         {}, {{0, 220, 800, 600}}, {menu}, {}, {{0, 20, 800, 220}},
         300, 200, {800, 0}},
    };
    for (const Case& c : cases) {
        SideWindowRoom room;
        room.screen = c.screen;
        room.main = c.main;
        room.table = {c.main.left, c.main.top + 20, c.main.right, c.main.bottom};
        room.mustSee = c.mustSee;
        room.neverCover = c.neverCover;
        room.keepClear = c.keepClear;
        room.avoid = c.avoid;
        room.taken = c.taken;
        const POINT place = FindSideWindowPlace(room, c.width, c.height);
        EXPECT_EQ(place.x, c.expected.x) << c.what;
        EXPECT_EQ(place.y, c.expected.y) << c.what;
    }
}

// A claimer's open cards keep off the other seats' figures where the table leaves room: of two
// places clear of the trick, the plates and the hand, the one by the claimer; with no room off
// the figure the status bar is still kept clear before it.
TEST(SideWindowPlaceSearch, AClaimersCardsStandOffTheOtherSeat) {
    SideWindowRoom room;
    room.screen = {0, 0, 1024, 768};
    room.main = {0, 0, 1024, 768};
    room.table = {0, 20, 1024, 768};
    room.neverCover = {{300, 200, 700, 400}};                  // the trick
    room.keepClear = {{0, 0, 1024, 20}, {130, 600, 400, 768}}; // menu bar, the hand's cards
    room.avoid = {{0, 570, 1024, 768}};                        // the bar and the hand's panel
    room.otherSeats = {{0, 20, 300, 570}};                     // the figure at the left
    const POINT place = FindSideWindowPlace(room, 250, 170);
    const RECT window = {place.x, place.y, place.x + 250, place.y + 170};
    for (const RECT& part : {room.neverCover[0], room.keepClear[0], room.keepClear[1],
                             room.avoid[0], room.otherSeats[0]})
        EXPECT_FALSE(Intersect(window, part)) << Text(window);

    // The whole table taken but for the figure and the bar: the figure before the bar.
    room.neverCover = {{300, 20, 1024, 570}};
    const POINT left = FindSideWindowPlace(room, 250, 170);
    const RECT leftWindow = {left.x, left.y, left.x + 250, left.y + 170};
    EXPECT_FALSE(Intersect(leftWindow, room.avoid[0])) << Text(leftWindow);
    EXPECT_FALSE(Intersect(leftWindow, room.neverCover[0])) << Text(leftWindow);
}

namespace {

// A window to place where the main window fills the screen and its menu bar must stay in sight.
SideWindowToPlace WindowOverTheScreensTable(long width, long height) {
    SideWindowToPlace window;
    window.room.screen = {0, 0, width, height};
    window.room.main = {0, 0, width, height};
    window.room.table = {0, 20, width, height};
    window.room.mustSee = {{0, 0, width, 20}}; // the menu bar
    return window;
}

} // namespace

// Two windows placed together on a table with two free areas: a strip along the top, 600 x 180,
// and a column at the right below it, 200 x 400. Placed in the order given, the small window
// would take the strip's top-left corner (the highest free place) and leave the wide one, which
// fits only in the strip, none; together the wide one takes the strip and the small one the
// column.
TEST(SideWindowPlaceSearch, WindowsPlacedTogetherEachFindAFreeAreaOffTheOther) {
    SideWindowToPlace room = WindowOverTheScreensTable(800, 600);
    room.room.neverCover = {{0, 200, 600, 600}, {600, 20, 800, 200}}; // trick, plates, bill
    SideWindowToPlace small = room, wide = room;
    small.width = 200, small.height = 150;
    wide.width = 500, wide.height = 180;
    const std::vector<POINT> places = FindSideWindowPlaces({small, wide});
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(Text({places[0].x, places[0].y, places[0].x + 200, places[0].y + 150}),
              Text({600, 200, 800, 350}));
    EXPECT_EQ(Text({places[1].x, places[1].y, places[1].x + 500, places[1].y + 180}),
              Text({0, 20, 500, 200}));

    // Where the order given serves, it is kept: the wide one first takes the strip all the same.
    const std::vector<POINT> kept = FindSideWindowPlaces({wide, small});
    EXPECT_EQ(kept[0].x, 0);
    EXPECT_EQ(kept[0].y, 20);
    EXPECT_EQ(kept[1].x, 600);
    EXPECT_EQ(kept[1].y, 200);
}

// Where one window must lie over another, it stands a caption's height off the other's corner:
// on a screen the large window fills but for the menu bar, every place of the small one lies
// wholly over it, and the first of them, top and left, would hide its caption.
TEST(SideWindowPlaceSearch, AWindowThatMustLieOverAnotherLeavesItsCaptionShown) {
    SideWindowToPlace large = WindowOverTheScreensTable(400, 270);
    SideWindowToPlace small = large;
    large.width = 400, large.height = 250;
    small.width = 200, small.height = 100;
    const std::vector<POINT> places = FindSideWindowPlaces({large, small});
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[0].x, 0);
    EXPECT_EQ(places[0].y, 20);
    EXPECT_EQ(places[1].x, 24);
    EXPECT_EQ(places[1].y, 20);
}

// A window opened on its own where the windows open already hold the free areas, worked out by
// hand on the table of two free areas above: the strip along the top (600 x 180) and the column
// at the right (200 x 400). A small window (200 x 150) opened first stands at the strip's
// top-left corner, where it goes alone; the wide one (500 x 180) then fits only in the strip.
TEST(SideWindowPlaceSearch, AWindowOpenedAloneTakesAFreeAreaTheOpenWindowsMakeRoomFor) {
    SideWindowToPlace table = WindowOverTheScreensTable(800, 600);
    table.room.neverCover = {{0, 200, 600, 600}, {600, 20, 800, 200}};
    const RECT small = {0, 20, 200, 170};
    const POINT alone = FindSideWindowPlace(table.room, 200, 150);
    ASSERT_EQ(alone.x, small.left);
    ASSERT_EQ(alone.y, small.top);

    // Each window's room: the open windows but itself.
    auto opening = [&](const std::vector<RECT>& open) {
        SideWindowToPlace wide = table;
        wide.width = 500, wide.height = 180;
        wide.room.taken = open;
        return wide;
    };
    auto standing = [&](const RECT& frame, const std::vector<RECT>& others, bool mayMove) {
        StandingSideWindow window;
        window.frame = frame;
        window.room = table.room;
        window.room.taken = others;
        window.mayMove = mayMove;
        return window;
    };
    auto at = [](POINT p, long width, long height) {
        return Text({p.x, p.y, p.x + width, p.y + height});
    };

    // The small window makes room: it goes to the column, the wide one takes the strip.
    std::vector<POINT> places =
        FindPlacesBesideOpenWindows(opening({small}), {standing(small, {}, true)});
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(at(places[0], 500, 180), Text({0, 20, 500, 200}));
    EXPECT_EQ(at(places[1], 200, 150), Text({600, 200, 800, 350}));

    // A window standing where the player put it stays: the wide one lies over it, off its
    // caption's corner and over as little of it as the strip allows.
    places = FindPlacesBesideOpenWindows(opening({small}), {standing(small, {}, false)});
    EXPECT_EQ(at(places[0], 500, 180), Text({100, 20, 600, 200}));
    EXPECT_EQ(at(places[1], 200, 150), Text(small));

    // Of two open windows only the one in the way moves: the other keeps its place in the
    // column, and the small one goes below it.
    const RECT column = {600, 200, 800, 350};
    places = FindPlacesBesideOpenWindows(
        opening({column, small}), {standing(column, {small}, true), standing(small, {column}, true)});
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(at(places[0], 500, 180), Text({0, 20, 500, 200}));
    EXPECT_EQ(at(places[1], 200, 150), Text(column));
    EXPECT_EQ(at(places[2], 200, 150), Text({600, 350, 800, 500}));

    // No free area left for the small one elsewhere: it would cover the plates to make room,
    // so it stays and the wide one lies over it.
    table.room.neverCover = {{0, 200, 800, 600}, {600, 20, 800, 200}};
    places = FindPlacesBesideOpenWindows(opening({small}), {standing(small, {}, true)});
    EXPECT_EQ(at(places[0], 500, 180), Text({100, 20, 600, 200}));
    EXPECT_EQ(at(places[1], 200, 150), Text(small));
}

// An open-cards window stands nearer its own seat's figure than any other's where a place there
// hides nothing the player reads, even beside the main window when the only free area over it
// lies by another seat. Worked out by hand: the main window (900 x 600) is free only in its
// top-left corner, 200 x 130 below the menu bar, nearest the left seat's figure; the screen
// has room at its right, where the right seat sits.
TEST(SideWindowPlaceSearch, OpenCardsStandByTheirOwnSeat) {
    const RECT left = {0, 150, 150, 450}, top = {350, 20, 550, 150}, right = {750, 150, 900, 450};
    auto roomOf = [&](const RECT& own, std::vector<RECT> others) {
        SideWindowRoom room;
        room.screen = {0, 0, 1200, 700};
        room.main = {0, 0, 900, 600};
        room.table = {0, 20, 900, 600};
        room.mustSee = {{0, 0, 900, 20}};
        room.neverCover = {{0, 150, 900, 600}, {200, 20, 900, 150}};
        room.avoid = others;
        room.ownSeat = own;
        room.otherFigures = others;
        return room;
    };
    // The right seat's cards: beside the main window against its right edge, level with the
    // figure's top, not in the free corner by the left seat.
    POINT place = FindSideWindowPlace(roomOf(right, {left, top}), 200, 120);
    EXPECT_EQ(place.x, 900);
    EXPECT_EQ(place.y, 30);
    // The left seat's cards take the free corner by their seat, as low in it as it lets them:
    // against the figure.
    place = FindSideWindowPlace(roomOf(left, {top, right}), 200, 120);
    EXPECT_EQ(place.x, 0);
    EXPECT_EQ(place.y, 30);
    // A window with no seat of its own takes the free corner's top.
    SideWindowRoom plain = roomOf(left, {top, right});
    plain.ownSeat = {0, 0, 0, 0};
    plain.otherFigures.clear();
    place = FindSideWindowPlace(plain, 200, 120);
    EXPECT_EQ(place.x, 0);
    EXPECT_EQ(place.y, 20);
}
