// A place a player may drag a side window to and find it there again: on the screen, over none
// of the trick, the plates, the table's controls, the hand and the menu bar; inside the main
// window where it has such a place there, else against it. The tests that check that a place of
// the player's is kept use it, so that the place they give is one the program must keep.
#pragma once

#include <windows.h>

#include <cstdlib>
#include <vector>

#include "shell/win32/SideWindowPlaces.h"

namespace players_side_place {

inline bool Meets(const RECT& a, const RECT& b) {
    RECT both;
    return IntersectRect(&both, &a, &b) != FALSE;
}

inline bool Within(const RECT& outer, const RECT& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

inline bool CoversNothing(const SideWindowRoom& room, const RECT& window) {
    for (const RECT& area : room.neverCover)
        if (Meets(window, area))
            return false;
    for (const RECT& area : room.keepClear)
        if (Meets(window, area))
            return false;
    return true;
}

// Scanned from the screen's bottom-right corner (the program's own search starts top-left), in
// steps of 8 pixels; a place within 16 pixels of one in avoid is passed over. Answers false
// where the screen has no such place.
inline bool FindPlayersPlace(HWND window, long width, long height,
                             const std::vector<POINT>& avoid, POINT* place) {
    const SideWindowRoom room = CurrentSideWindowRoom(window);
    RECT reach = room.main;
    InflateRect(&reach, 1, 1);
    for (bool insideMain : {true, false}) {
        for (long y = room.screen.bottom - height; y >= room.screen.top; y -= 8) {
            for (long x = room.screen.right - width; x >= room.screen.left; x -= 8) {
                const RECT rect = {x, y, x + width, y + height};
                bool nearOther = false;
                for (const POINT& other : avoid)
                    nearOther |= std::labs(other.x - x) < 16 && std::labs(other.y - y) < 16;
                const bool placed = insideMain ? Within(room.main, rect) : Meets(rect, reach);
                if (!nearOther && placed && CoversNothing(room, rect)) {
                    *place = {x, y};
                    return true;
                }
            }
        }
    }
    return false;
}

} // namespace players_side_place
