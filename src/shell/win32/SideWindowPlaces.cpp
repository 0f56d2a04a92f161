#include "shell/win32/SideWindowPlaces.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "platform/Geometry.h"
#include "platform/win32/WindowSlots.h"
#include "platform/win32/WindowsGlobals.h"
#include "settings/Settings.h"
#include "shell/win32/WindowManager.h"
#include "views/common/win32/PlayRatingPane.h"
#include "views/common/win32/SideWindows.h"
#include "views/fourseat/win32/FourPlayerTablePane.h"
#include "views/skat/win32/SkatTablePane.h"

namespace {

constexpr int kTrickMargin = 2; // pixels kept free around the trick's cards

long Overlap(const RECT& a, const RECT& b) {
    const long width = std::min(a.right, b.right) - std::max(a.left, b.left);
    const long height = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    return width > 0 && height > 0 ? width * height : 0;
}

long OverlapAll(const RECT& window, const std::vector<RECT>& areas) {
    long sum = 0;
    for (const RECT& area : areas)
        sum += Overlap(window, area);
    return sum;
}

// A coordinate moved so that a window of the length starting there lies between low and high;
// a window longer than that starts at low.
long Inside(long start, long length, long low, long high) {
    return std::max(low, std::min(start, high - length));
}

// The edges a window of the length may stand against: right of or below each rectangle's far
// edge, and left of or above its near edge.
void AddEdges(std::vector<long>& starts, long low, long high, long length) {
    starts.push_back(high);
    starts.push_back(low - length);
    starts.push_back(low);
    starts.push_back(high - length);
}

RECT Offset(RECT rect, POINT by) {
    OffsetRect(&rect, by.x, by.y);
    return rect;
}

} // namespace

namespace {

// trick, keep-clear, taken, avoided, other seats, table, y, x
using PlaceCost = std::tuple<long, long, long, long, long, long, long, long>;

// The best place for the window inside bounds, and its cost.
std::pair<POINT, PlaceCost> BestPlaceWithin(const SideWindowRoom& room, const RECT& bounds,
                                            int width, int height) {
    std::vector<long> xs, ys;
    auto addRect = [&](const RECT& r) {
        AddEdges(xs, r.left, r.right, width);
        AddEdges(ys, r.top, r.bottom, height);
    };
    addRect(bounds);
    addRect(room.table);
    for (const RECT& r : room.neverCover)
        addRect(r);
    for (const RECT& r : room.keepClear)
        addRect(r);
    for (const RECT& r : room.avoid)
        addRect(r);
    for (const RECT& r : room.taken)
        addRect(r);
    for (const RECT& r : room.otherSeats)
        addRect(r);

    bool found = false;
    PlaceCost best{};
    POINT place = {bounds.left, bounds.top};
    for (long x : xs) {
        x = Inside(x, width, bounds.left, bounds.right);
        for (long y : ys) {
            y = Inside(y, height, bounds.top, bounds.bottom);
            const RECT window = {x, y, x + width, y + height};
            const PlaceCost cost{OverlapAll(window, room.neverCover),
                                 OverlapAll(window, room.keepClear),
                                 OverlapAll(window, room.taken),
                                 OverlapAll(window, room.avoid),
                                 OverlapAll(window, room.otherSeats),
                                 Overlap(window, room.table),
                                 y,
                                 x};
            if (!found || cost < best) {
                found = true;
                best = cost;
                place = {x, y};
            }
        }
    }
    return {place, best};
}

} // namespace

POINT FindSideWindowPlace(const SideWindowRoom& room, int width, int height) {
    // Where the player looks: over the main window whenever the window fits there, covering
    // some of the table where it must; the rest of the screen for a window larger than it, and
    // for one that over the main window could not keep off the trick, the plates, the controls
    // or the hand (a large window over a small table).
    const bool fitsOverMain = !IsRectEmpty(&room.main) &&
                              width <= room.main.right - room.main.left &&
                              height <= room.main.bottom - room.main.top;
    if (!fitsOverMain)
        return BestPlaceWithin(room, room.screen, width, height).first;
    const auto overMain = BestPlaceWithin(room, room.main, width, height);
    const long coveredOverMain = std::get<0>(overMain.second) + std::get<1>(overMain.second);
    if (coveredOverMain == 0)
        return overMain.first;
    const auto onScreen = BestPlaceWithin(room, room.screen, width, height);
    const long coveredOnScreen = std::get<0>(onScreen.second) + std::get<1>(onScreen.second);
    return coveredOnScreen < coveredOverMain ? onScreen.first : overMain.first;
}

namespace {

// The table's controls a player presses (the buttons, boxes and lists of the bidding and the
// foyer): a side window never opens over one that is shown.
BOOL CALLBACK AddShownControl(HWND control, LPARAM areas) {
    if (IsWindowVisible(control) && IsWindowEnabled(control)) {
        RECT frame;
        GetWindowRect(control, &frame);
        reinterpret_cast<std::vector<RECT>*>(areas)->push_back(frame);
    }
    return TRUE;
}

RECT UnionOf(const RECT* rects, int count) {
    RECT all = {0, 0, 0, 0};
    for (int i = 0; i < count; ++i)
        UnionRect(&all, &all, &rects[i]);
    return all;
}

// The seats' name plates, which carry the bids and words of the moment, and the Skat table's
// speech boxes of the auction: never covered.
void AddPlatesAndSpeech(SideWindowRoom& room, Pane* pane, POINT origin) {
    auto* table = dynamic_cast<TablePane*>(pane);
    if (!table)
        return;
    for (int seat = 0; seat < table->GetPlayerCount(); ++seat) {
        RECT plate = {0, 0, 0, 0};
        table->GetSeatPlateArea(seat, &plate);
        if (!IsRectEmpty(&plate))
            room.neverCover.push_back(Offset(plate, origin));
    }
    if (auto* skat = dynamic_cast<SkatTablePane*>(pane))
        for (const RECT& speech : skat->speechRects)
            if (!IsRectEmpty(&speech))
                room.neverCover.push_back(Offset(speech, origin));
}

// The trick, the plates and the speech (never covered) and the player's hand (kept clear) of
// the table on the screen.
void AddTrickAndHand(SideWindowRoom& room, Pane* pane, POINT origin) {
    RECT trick = {0, 0, 0, 0};
    RECT hand = {0, 0, 0, 0};
    if (auto* four = dynamic_cast<FourPlayerTablePane*>(pane)) {
        trick = UnionOf(four->trickPlaces, 4);
        four->GetHandBounds(&hand);
    } else if (auto* skat = dynamic_cast<SkatTablePane*>(pane)) {
        trick = UnionOf(skat->trickRects, 3);
        hand = UnionOf(skat->handRects, 10);
    }
    AddPlatesAndSpeech(room, pane, origin);
    if (!IsRectEmpty(&trick)) {
        InflateRect(&trick, kTrickMargin, kTrickMargin);
        room.neverCover.push_back(Offset(trick, origin));
    }
    if (!IsRectEmpty(&hand))
        room.keepClear.push_back(Offset(hand, origin));
    if (auto* table = dynamic_cast<TablePane*>(pane)) {
        RECT panel;
        table->GetPlayerPanel(&panel);
        if (!IsRectEmpty(&panel))
            room.avoid.push_back(Offset(panel, origin));
    }
}

bool Contains(const RECT& outer, const RECT& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// Whether the window, at the size, has a place over the main window that covers none of the
// trick, the plates, the controls, the hand and the menu bar.
bool FitsClearOverMain(const SideWindowRoom& room, long width, long height) {
    if (IsRectEmpty(&room.main) || width > room.main.right - room.main.left ||
        height > room.main.bottom - room.main.top)
        return false;
    const PlaceCost cost = BestPlaceWithin(room, room.main, width, height).second;
    return std::get<0>(cost) + std::get<1>(cost) == 0;
}

// Next to the main window: over some of it or against one of its edges.
bool TouchesMain(const SideWindowRoom& room, const RECT& window) {
    RECT reach = room.main;
    InflateRect(&reach, 1, 1);
    return Overlap(window, reach) > 0;
}

// A saved place still serves when the window there lies on the screen, covers neither the trick, nor a plate, nor
// a control, nor the hand or the menu bar, and lies inside the main window, where the player
// looks (a place saved at a larger table size may lie beside the smaller one). A window that
// has no such place over the main window may lie beside it instead.
bool SavedPlaceServes(const SideWindowRoom& room, const RECT& window) {
    if (!Contains(room.screen, window) || OverlapAll(window, room.neverCover) != 0 ||
        OverlapAll(window, room.keepClear) != 0)
        return false;
    // Over the status bar or the hand's panel only where no place over the main window is clear.
    if (OverlapAll(window, room.avoid) != 0 && !IsRectEmpty(&room.main)) {
        const long width = window.right - window.left, height = window.bottom - window.top;
        if (width <= room.main.right - room.main.left && height <= room.main.bottom - room.main.top) {
            const PlaceCost cost = BestPlaceWithin(room, room.main, width, height).second;
            if (std::get<0>(cost) + std::get<1>(cost) + std::get<3>(cost) == 0)
                return false;
        }
    }
    if (IsRectEmpty(&room.main) || Contains(room.main, window))
        return true;
    return TouchesMain(room, window) &&
           !FitsClearOverMain(room, window.right - window.left, window.bottom - window.top);
}

} // namespace

namespace {

// A claimer's open cards at the Skat table stand by the claimer: the figures of the other
// seats are covered only where no place off them is left.
void AddOtherSeats(SideWindowRoom& room, int slot, POINT origin) {
    auto* table = dynamic_cast<TablePane*>(gPaneSlots[0]);
    if (!table || table->GetPlayerCount() != 3 || !table->claimCardsShown)
        return;
    const int seat = table->claimSeat;
    if (!((seat == 1 && slot == kOpenCardsSlot1) || (seat == 2 && slot == kOpenCardsSlot2)))
        return;
    // The seats' areas: seat 1 left (element 5), seat 2 right (element 7).
    RECT other = {0, 0, 0, 0};
    table->GetElementRect(seat == 1 ? 7 : 5, &other);
    if (!IsRectEmpty(&other))
        room.otherSeats.push_back(Offset(other, origin));
}

} // namespace

SideWindowRoom CurrentSideWindowRoom(HWND except, int slot) {
    SideWindowRoom room;
    room.screen = {gScreenRect.left, gScreenRect.top, gScreenRect.right, gScreenRect.bottom};
    room.table = {0, 0, 0, 0};
    room.main = {0, 0, 0, 0};
    if (gMainWindow && !IsIconic(gMainWindow)) {
        // Where the player looks: over the main window, not beside it on the screen.
        RECT main;
        GetWindowRect(gMainWindow, &main);
        IntersectRect(&room.main, &main, &room.screen);
    }
    if (gMainWindow) {
        // The main window's caption and menu bar: the menus stay within reach.
        RECT main;
        GetWindowRect(gMainWindow, &main);
        POINT client = {0, 0};
        ClientToScreen(gMainWindow, &client);
        room.keepClear.push_back({main.left, main.top, main.right, client.y});
    }
    HWND table = gWindowSlots[0];
    if (table && IsWindowVisible(table)) {
        GetWindowRect(table, &room.table);
        POINT origin = {0, 0};
        ClientToScreen(table, &origin);
        AddTrickAndHand(room, gPaneSlots[0], origin);
        AddOtherSeats(room, slot, origin);
        EnumChildWindows(table, AddShownControl, reinterpret_cast<LPARAM>(&room.neverCover));
    }
    for (int slot = 1; slot < kWindowSlotCount; ++slot) {
        HWND window = gWindowSlots[slot];
        if (!window || window == table || window == except || !IsWindowVisible(window))
            continue;
        RECT frame;
        GetWindowRect(window, &frame);
        room.taken.push_back(frame);
    }
    return room;
}

void PlaceOpenedSideWindow(HWND window, int slot) {
    if (!window || !gSettings || slot < 0 || slot >= kWindowRectCount)
        return;
    RECT frame;
    GetWindowRect(window, &frame);
    const long width = frame.right - frame.left, height = frame.bottom - frame.top;
    const SideWindowRoom room = CurrentSideWindowRoom(window, slot);
    POINT place;
    place.x = Inside(frame.left, width, gScreenRect.left, gScreenRect.right);
    place.y = Inside(frame.top, height, gScreenRect.top, gScreenRect.bottom);
    const RECT saved = {place.x, place.y, place.x + width, place.y + height};
    if (gSettings->body.windowRects[slot].top == 0 || !SavedPlaceServes(room, saved) ||
        OverlapAll(saved, room.otherSeats) != 0)
        place = FindSideWindowPlace(room, width, height);
    if (place.x != frame.left || place.y != frame.top)
        SetWindowPos(window, nullptr, place.x, place.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void PlaceSideWindowsAgain() {
    // The side windows only: the room panel lies on the table, the manual deal is its own.
    constexpr int kPlacedAgainSlots[] = {kLastTrickSlot,  kCardsPlayedSlot, kScoreSlot,
                                         kOpenCardsSlot1, kOpenCardsSlot2,  kPairingsSlot,
                                         kLeagueTableSlot, kTournamentSlot, kPlayRatingSlot,
                                         kOpenCardsSlot3, kHintsSlot};
    for (int slot : kPlacedAgainSlots) {
        HWND window = gWindowSlots[slot];
        if (!window || window == gWindowSlots[0] || !IsWindowVisible(window))
            continue;
        RECT frame;
        GetWindowRect(window, &frame);
        const SideWindowRoom room = CurrentSideWindowRoom(window, slot);
        if (SavedPlaceServes(room, frame) && OverlapAll(frame, room.otherSeats) == 0)
            continue;
        const POINT place =
            FindSideWindowPlace(room, frame.right - frame.left, frame.bottom - frame.top);
        if (place.x != frame.left || place.y != frame.top)
            SetWindowPos(window, nullptr, place.x, place.y, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}
