#include "shell/win32/SideWindowPlaces.h"

#include <algorithm>
#include <tuple>

#include "platform/Geometry.h"
#include "platform/win32/WindowSlots.h"
#include "platform/win32/WindowsGlobals.h"
#include "settings/Settings.h"
#include "views/common/win32/FourPlayerTablePane.h"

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

POINT FindSideWindowPlace(const SideWindowRoom& room, int width, int height) {
    std::vector<long> xs, ys;
    auto addRect = [&](const RECT& r) {
        AddEdges(xs, r.left, r.right, width);
        AddEdges(ys, r.top, r.bottom, height);
    };
    addRect(room.screen);
    addRect(room.table);
    for (const RECT& r : room.neverCover)
        addRect(r);
    for (const RECT& r : room.keepClear)
        addRect(r);
    for (const RECT& r : room.taken)
        addRect(r);

    // trick, keep-clear, taken, table, y, x
    using Cost = std::tuple<long, long, long, long, long, long>;
    bool found = false;
    Cost best{};
    POINT place = {room.screen.left, room.screen.top};
    for (long x : xs) {
        x = Inside(x, width, room.screen.left, room.screen.right);
        for (long y : ys) {
            y = Inside(y, height, room.screen.top, room.screen.bottom);
            const RECT window = {x, y, x + width, y + height};
            const Cost cost{OverlapAll(window, room.neverCover),
                            OverlapAll(window, room.keepClear),
                            OverlapAll(window, room.taken),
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
    return place;
}

SideWindowRoom CurrentSideWindowRoom(HWND except) {
    SideWindowRoom room;
    room.screen = {gScreenRect.left, gScreenRect.top, gScreenRect.right, gScreenRect.bottom};
    room.table = {0, 0, 0, 0};
    if (gMainWindow && !IsIconic(gMainWindow)) {
        // Where the player looks: over the main window, not beside it on the screen.
        RECT main;
        GetWindowRect(gMainWindow, &main);
        RECT onScreen;
        if (IntersectRect(&onScreen, &main, &room.screen))
            room.screen = onScreen;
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
        if (auto* four = dynamic_cast<FourPlayerTablePane*>(gPaneSlots[0])) {
            RECT trick = {0, 0, 0, 0};
            for (const RECT& place : four->trickPlaces)
                UnionRect(&trick, &trick, &place);
            if (!IsRectEmpty(&trick)) {
                InflateRect(&trick, kTrickMargin, kTrickMargin);
                room.neverCover.push_back(Offset(trick, origin));
            }
            RECT hand = {0, 0, 0, 0};
            four->GetHandBounds(&hand);
            if (!IsRectEmpty(&hand))
                room.keepClear.push_back(Offset(hand, origin));
        }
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
    POINT place;
    if (gSettings->body.windowRects[slot].top == 0) {
        place = FindSideWindowPlace(CurrentSideWindowRoom(window), width, height);
    } else {
        place.x = Inside(frame.left, width, gScreenRect.left, gScreenRect.right);
        place.y = Inside(frame.top, height, gScreenRect.top, gScreenRect.bottom);
    }
    if (place.x != frame.left || place.y != frame.top)
        SetWindowPos(window, nullptr, place.x, place.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
