// Where a side window opens when its slot has no saved place yet, or when its saved place lies
// outside the main window or over a part of the table the player needs: whole on the screen,
// inside the main window, where the player looks, on a free area of the table (beside the main
// window where the screen has room and the table has no free area of the window's size), never
// over the menus, a question, its buttons or Put Away, and off the trick, the plates with their
// bids, the bill, the player's own hand, the status bar and the side windows already open
// wherever there is room.
#pragma once

#include <windows.h>

#include <vector>

struct SideWindowRoom {
    RECT screen{};                // every window lies inside it
    RECT main{};                  // the main window's part of the screen (empty: none)
    RECT table{};                 // the table window on the screen
    std::vector<RECT> mustSee;    // the questions with their buttons, Put Away and the shown
                                  // controls, wherever they show now or later in the deal, and
                                  // the main window's menu bar
    std::vector<RECT> neverCover; // the trick, the plates and bids
    std::vector<RECT> bill;       // where the bill shows at the end of a game; counts with the
                                  // trick and the plates
    std::vector<RECT> keepClear;  // the player's hand
    std::vector<RECT> avoid;      // the status bar and the hand's panel, the seats' figures
    std::vector<RECT> taken;      // the side windows open now
    std::vector<RECT> otherSeats; // a claimer's cards: the other seats' figures, covered only
                                  // where no place clear of the above avoids them
    RECT ownSeat{};               // an open-cards window at a table of four: its seat's figure,
                                  // which it stands by (empty: none)
    std::vector<RECT> otherFigures; // with ownSeat: the other seats' figures, which it stands
                                    // farther from than from its own
};
// Each kind of area above counts before the next: a place covers one only where every place
// that keeps off it covers more of an earlier one. Before the open windows themselves counts
// their captions: a window whose top-left corner lies within a caption's height of an open
// one's would look like one window with it. Between the captions and the windows counts, for a
// window with its own seat, whether it stands nearer another seat's figure than its own. A
// place that covers none of them (and stands by its own seat) is free.

// The top-left corner for a window of the size: the free place over the main window; where the
// main window has none (or is smaller than the window), the place on the screen that covers the
// least of the areas in their order, over the main window where that covers no more than beside
// it. Of equal places the one that covers the least of the other seats' figures (a claimer's
// cards), then one over or against the main window, then the one nearest its own seat's figure
// (an open-cards window at a table of four), then the one that covers the least of the
// table, then the highest, then the leftmost. The places tried lie against the edges of
// the table, the screen, the main window and every area.
POINT FindSideWindowPlace(const SideWindowRoom& room, int width, int height);

// A window to place together with others: its room (whose taken areas hold the windows that
// stay where they are) and its size.
struct SideWindowToPlace {
    SideWindowRoom room;
    int width = 0;
    int height = 0;
};

// The top-left corners for windows placed together, in their order: each where
// FindSideWindowPlace puts it beside the windows placed before it, in the order given; where
// that leaves a window no free place, in the order (of the few tried) that leaves the fewest
// windows without one, then covers the least.
std::vector<POINT> FindSideWindowPlaces(const std::vector<SideWindowToPlace>& windows);

// A side window open when another one opens: where it stands, its room (whose taken areas hold
// the other open windows, not the one opening) and whether it may go elsewhere (the program put
// it there; a place the player gave it is kept).
struct StandingSideWindow {
    RECT frame{};
    SideWindowRoom room;
    bool mayMove = false;
};

// Where a window opened on its own goes beside the windows open already (its room's taken areas
// hold them), and where those go: its place first, then theirs in their order. Where it has a
// free place beside them as they stand, they stay. Else the fewest of those that may move (one,
// else all of them) go elsewhere with it, placed together as FindSideWindowPlaces places them,
// where that gives it a free place and none of them comes to cover more than where it stood;
// else they stay and it goes where FindSideWindowPlace puts it.
std::vector<POINT> FindPlacesBesideOpenWindows(const SideWindowToPlace& opened,
                                               const std::vector<StandingSideWindow>& open);

// The room as the program has it now: the screen, the main window's part of it (none while
// the main window is minimised), the table window with the places of its questions, buttons,
// Put Away, trick, plates, bill and the player's hand, the main window's caption and menu bar,
// the seats' figures and the open side windows other than except; for the window of slot, a
// claimer's open cards at the Skat table, the other seats' figures (to keep off after the
// other windows).
SideWindowRoom CurrentSideWindowRoom(HWND except, int slot = -1);

// A window just opened and sized: without a saved place for its slot it goes where
// FindPlacesBesideOpenWindows puts it, the side windows the program placed making room for it;
// with one, a window that reaches past the screen's edge is moved back inside (the saved corner
// alone was checked before the window had its size), and one that there would hide what the
// player must read is placed as one without a saved place. A window at a place the player gave
// it (kept from its slot's saved place, or dragged there) never moves for another.
void PlaceOpenedSideWindow(HWND window, int slot);

// After the table changed its size: every open side window whose place now covers a question,
// the menus, the trick, a plate, the bill or the hand, and more than the place
// FindSideWindowPlace finds, or lies beside the main window where a free place over it exists,
// goes there; the others stay.
void PlaceSideWindowsAgain();
