#include "shell/win32/SideWindowPlaces.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstddef>
#include <tuple>
#include <utility>

#include "platform/Geometry.h"
#include "platform/win32/WindowSlots.h"
#include "platform/win32/WindowsGlobals.h"
#include "settings/Settings.h"
#include "shell/win32/WindowManager.h"
#include "views/common/win32/OpenCardsPane.h"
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

// Next to the main window: over some of it or against one of its edges.
bool TouchesMain(const SideWindowRoom& room, const RECT& window) {
    RECT reach = room.main;
    InflateRect(&reach, 1, 1);
    return Overlap(window, reach) > 0;
}

// A window whose top-left corner lies this close to another's on both axes would hide that
// one's caption and close box: the two would look like one window.
constexpr long kStagger = 24;

// The open side windows whose top-left corner the window's lies within kStagger of.
long StackedOn(const RECT& window, const std::vector<RECT>& taken) {
    long count = 0;
    for (const RECT& other : taken)
        if (std::abs(window.left - other.left) < kStagger &&
            std::abs(window.top - other.top) < kStagger)
            ++count;
    return count;
}

// What a place covers, in the order the areas count: the questions, the controls and the menus,
// the trick, the plates and the bill, the hand, the status bar and the hand's panel, another
// side window's caption (a window that must lie over another stands off its corner by a
// caption's height where it can), whether an open-cards window stands nearer another seat than
// its own, the open side windows; then whether it lies away from the main window (a window
// stands by the table the player looks at, over a free part of it before it goes off
// elsewhere), how far an open-cards window stands from its own seat, the table, the top and the
// left, which only choose among equal places.
using PlaceCost =
    std::tuple<long, long, long, long, long, long, long, long, long, long, long, long, long>;
enum CostPart : std::size_t { kQuestionsPart = 0, kHandPart = 2, kAwayPart = 8 };
using Covered = std::array<long, 7>;

// How far the window stands from the area: the gap between them across and down (0 where they
// touch or overlap), or 0 without an area.
long GapTo(const RECT& window, const RECT& area) {
    if (IsRectEmpty(&area))
        return 0;
    const long across = std::max({area.left - window.right, window.left - area.right, 0L});
    const long down = std::max({area.top - window.bottom, window.top - area.bottom, 0L});
    return across + down;
}

// 1 where a window with its own seat stands as near another seat's figure as its own, or nearer.
long AwayFromOwnSeat(const SideWindowRoom& room, const RECT& window) {
    if (IsRectEmpty(&room.ownSeat))
        return 0;
    const long own = GapTo(window, room.ownSeat);
    for (const RECT& other : room.otherFigures)
        if (!IsRectEmpty(&other) && GapTo(window, other) <= own)
            return 1;
    return 0;
}

PlaceCost CostOf(const SideWindowRoom& room, const RECT& window) {
    const long away = IsRectEmpty(&room.main) || TouchesMain(room, window) ? 0 : 1;
    return {OverlapAll(window, room.mustSee),
            OverlapAll(window, room.neverCover) + OverlapAll(window, room.bill),
            OverlapAll(window, room.keepClear),
            OverlapAll(window, room.avoid),
            StackedOn(window, room.taken),
            AwayFromOwnSeat(room, window),
            OverlapAll(window, room.taken),
            OverlapAll(window, room.otherSeats),
            away,
            GapTo(window, room.ownSeat),
            Overlap(window, room.table),
            window.top,
            window.left};
}

// The part of the cost that counts against a place: the areas covered, not the tie-breakers.
Covered CoveredOf(const PlaceCost& cost) {
    return {std::get<0>(cost), std::get<1>(cost), std::get<2>(cost), std::get<3>(cost),
            std::get<4>(cost), std::get<5>(cost), std::get<6>(cost)};
}

// A free place covers none of the areas.
bool IsFree(const PlaceCost& cost) { return CoveredOf(cost) == Covered{}; }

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
    if (!IsRectEmpty(&room.main))
        addRect(room.main);
    for (const std::vector<RECT>* areas :
         {&room.mustSee, &room.neverCover, &room.bill, &room.keepClear, &room.avoid, &room.taken,
          &room.otherSeats})
        for (const RECT& r : *areas)
            addRect(r);
    if (!IsRectEmpty(&room.ownSeat))
        addRect(room.ownSeat);
    // A caption's height down and right of an open window: where two windows cannot keep off
    // each other, the one below still shows its caption.
    for (const RECT& r : room.taken) {
        xs.push_back(r.left + kStagger);
        ys.push_back(r.top + kStagger);
    }
    // Each corner once, moved inside bounds.
    auto unique = [](std::vector<long>& starts, long length, long low, long high) {
        for (long& start : starts)
            start = Inside(start, length, low, high);
        std::sort(starts.begin(), starts.end());
        starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    };
    unique(xs, width, bounds.left, bounds.right);
    unique(ys, height, bounds.top, bounds.bottom);

    bool found = false;
    PlaceCost best{};
    POINT place = {bounds.left, bounds.top};
    for (long x : xs) {
        for (long y : ys) {
            const PlaceCost cost = CostOf(room, RECT{x, y, x + width, y + height});
            if (!found || cost < best) {
                found = true;
                best = cost;
                place = {x, y};
            }
        }
    }
    return {place, best};
}

bool FitsIn(const RECT& bounds, long width, long height) {
    return !IsRectEmpty(&bounds) && width <= bounds.right - bounds.left &&
           height <= bounds.bottom - bounds.top;
}

// The place FindSideWindowPlace answers, with its cost and whether it lies over the main window.
struct FoundPlace {
    POINT place;
    PlaceCost cost;
    bool overMain;
};

FoundPlace FindPlace(const SideWindowRoom& room, int width, int height) {
    // Where the player looks: a free area over the main window. Without one, the place that
    // covers the least on the whole screen, which beside the main window often covers nothing;
    // over the main window where that covers no more.
    std::pair<POINT, PlaceCost> overMain{};
    const bool fitsOverMain = FitsIn(room.main, width, height);
    if (fitsOverMain) {
        overMain = BestPlaceWithin(room, room.main, width, height);
        if (IsFree(overMain.second))
            return {overMain.first, overMain.second, true};
    }
    const auto onScreen = BestPlaceWithin(room, room.screen, width, height);
    if (fitsOverMain && CoveredOf(overMain.second) <= CoveredOf(onScreen.second))
        return {overMain.first, overMain.second, true};
    return {onScreen.first, onScreen.second, false};
}

} // namespace

POINT FindSideWindowPlace(const SideWindowRoom& room, int width, int height) {
    return FindPlace(room, width, height).place;
}

namespace {

// Up to this many windows placed together are tried in every order (24 orders for four).
constexpr std::size_t kSideWindowsOrderedEveryWay = 4;

// What a whole arrangement of windows costs: first how much of the questions, their buttons and
// the menus they cover (never traded for anything else), then how many of them cover something,
// then the areas all of them cover together in their order, then how many lie away from the
// main window.
struct ArrangementCost {
    long notFree = 0;
    Covered covered{};
    long away = 0;

    bool operator<(const ArrangementCost& other) const {
        return std::tie(covered[0], notFree, covered, away) <
               std::tie(other.covered[0], other.notFree, other.covered, other.away);
    }
};

// The windows placed one after the other in the order, each where FindSideWindowPlace puts it
// beside those placed before it.
std::vector<POINT> PlaceInOrder(const std::vector<SideWindowToPlace>& windows,
                                const std::vector<std::size_t>& order, ArrangementCost* cost) {
    std::vector<POINT> places(windows.size());
    std::vector<RECT> placed;
    *cost = ArrangementCost{};
    for (std::size_t index : order) {
        const SideWindowToPlace& window = windows[index];
        SideWindowRoom room = window.room;
        room.taken.insert(room.taken.end(), placed.begin(), placed.end());
        const FoundPlace found = FindPlace(room, window.width, window.height);
        places[index] = found.place;
        placed.push_back({found.place.x, found.place.y, found.place.x + window.width,
                          found.place.y + window.height});
        const Covered covered = CoveredOf(found.cost);
        cost->notFree += IsFree(found.cost) ? 0 : 1;
        for (std::size_t part = 0; part < covered.size(); ++part)
            cost->covered[part] += covered[part];
        cost->away += std::get<kAwayPart>(found.cost);
    }
    return places;
}

} // namespace

std::vector<POINT> FindSideWindowPlaces(const std::vector<SideWindowToPlace>& windows) {
    std::vector<std::size_t> order(windows.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    ArrangementCost best;
    std::vector<POINT> places = PlaceInOrder(windows, order, &best);
    if (best.notFree == 0)
        return places;
    // Placed one after the other in the order given, one window may take the place another
    // needed; the other orders (a few windows: every order; more: the largest first) may let
    // each find a free place.
    std::vector<std::vector<std::size_t>> orders;
    if (windows.size() <= kSideWindowsOrderedEveryWay) {
        std::vector<std::size_t> next = order;
        while (std::next_permutation(next.begin(), next.end()))
            orders.push_back(next);
    } else {
        std::vector<std::size_t> largest = order;
        std::stable_sort(largest.begin(), largest.end(), [&](std::size_t a, std::size_t b) {
            return long{windows[a].width} * windows[a].height >
                   long{windows[b].width} * windows[b].height;
        });
        orders.push_back(largest);
    }
    for (const std::vector<std::size_t>& tried : orders) {
        ArrangementCost cost;
        std::vector<POINT> found = PlaceInOrder(windows, tried, &cost);
        if (cost < best) {
            best = cost;
            places = std::move(found);
            if (best.notFree == 0)
                break;
        }
    }
    return places;
}

namespace {

// The room without an open window that goes elsewhere: its frame leaves the taken areas once.
void Release(SideWindowRoom& room, const RECT& frame) {
    auto held = std::find_if(room.taken.begin(), room.taken.end(),
                             [&](const RECT& r) { return EqualRect(&r, &frame) != FALSE; });
    if (held != room.taken.end())
        room.taken.erase(held);
}

RECT FrameAt(POINT place, long width, long height) {
    return {place.x, place.y, place.x + width, place.y + height};
}

} // namespace

std::vector<POINT> FindPlacesBesideOpenWindows(const SideWindowToPlace& opened,
                                               const std::vector<StandingSideWindow>& open) {
    const FoundPlace alone = FindPlace(opened.room, opened.width, opened.height);
    std::vector<POINT> places = {alone.place};
    for (const StandingSideWindow& window : open)
        places.push_back({window.frame.left, window.frame.top});
    if (IsFree(alone.cost))
        return places;
    // The windows that go elsewhere with it: each one that may move on its own, then all of them.
    std::vector<std::vector<std::size_t>> tried;
    std::vector<std::size_t> all;
    for (std::size_t i = 0; i < open.size(); ++i) {
        if (!open[i].mayMove)
            continue;
        tried.push_back({i});
        all.push_back(i);
    }
    if (all.size() > 1)
        tried.push_back(all);
    for (const std::vector<std::size_t>& moving : tried) {
        std::vector<SideWindowToPlace> together = {opened};
        for (std::size_t i : moving)
            Release(together[0].room, open[i].frame);
        for (std::size_t i : moving) {
            const RECT& frame = open[i].frame;
            SideWindowToPlace window{open[i].room, static_cast<int>(frame.right - frame.left),
                                     static_cast<int>(frame.bottom - frame.top)};
            for (std::size_t other : moving)
                if (other != i)
                    Release(window.room, open[other].frame);
            together.push_back(std::move(window));
        }
        const std::vector<POINT> found = FindSideWindowPlaces(together);
        std::vector<RECT> ends;
        for (std::size_t k = 0; k < together.size(); ++k)
            ends.push_back(FrameAt(found[k], together[k].width, together[k].height));
        // Each judged where it ends, beside the others where they end.
        bool serves = true;
        for (std::size_t k = 0; k < together.size() && serves; ++k) {
            SideWindowRoom room = together[k].room;
            for (std::size_t other = 0; other < ends.size(); ++other)
                if (other != k)
                    room.taken.push_back(ends[other]);
            const Covered now = CoveredOf(CostOf(room, ends[k]));
            if (k == 0) {
                serves = now == Covered{};
            } else {
                const StandingSideWindow& before = open[moving[k - 1]];
                serves = now <= CoveredOf(CostOf(before.room, before.frame));
            }
        }
        if (!serves)
            continue;
        places[0] = found[0];
        for (std::size_t k = 1; k < found.size(); ++k)
            places[1 + moving[k - 1]] = found[k];
        return places;
    }
    return places;
}

namespace {

// The table's controls a player presses (the buttons, boxes and lists of the bidding and the
// foyer): a side window never opens over one that is shown, as far as the table shows it, also
// while it is greyed (it is pressed as soon as the table lets the player).
struct ShownControls {
    RECT table;
    std::vector<RECT>* areas;
};

BOOL CALLBACK AddShownControl(HWND control, LPARAM found) {
    auto* shown = reinterpret_cast<ShownControls*>(found);
    RECT frame;
    if (IsWindowVisible(control) && GetWindowRect(control, &frame) &&
        IntersectRect(&frame, &frame, &shown->table))
        shown->areas->push_back(frame);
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

// The places of the table's questions, their buttons and Put Away (never covered), and of its
// bill (covered only where no place keeps off it), wherever they show now or later in the deal:
// a window opened during play must not lie over the bill when the game ends.
void AddReadingPlaces(SideWindowRoom& room, Pane* pane, POINT origin) {
    auto* table = dynamic_cast<TablePane*>(pane);
    if (!table)
        return;
    TablePane::ReadingPlaces places;
    table->GetReadingPlaces(&places);
    for (const RECT& question : places.questions)
        if (!IsRectEmpty(&question))
            room.mustSee.push_back(Offset(question, origin));
    for (const RECT& bill : places.bill)
        if (!IsRectEmpty(&bill))
            room.bill.push_back(Offset(bill, origin));
}

bool Contains(const RECT& outer, const RECT& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// A place still serves when the window there lies whole on the screen, covers no more than the
// place FindSideWindowPlace would find, and lies over the main window, where the player looks
// (a place kept from a larger table size may lie beside the smaller one); beside the main
// window only for a window that over it has no free place. A place the player gave the window
// (saved at its close) also serves where it hides none of the questions, the menus, the trick,
// the plates and the hand: the status bar, the bill's place before the bill shows and the other
// windows are the player's to cover.
bool PlaceServes(const SideWindowRoom& room, const RECT& window, bool playersPlace) {
    if (!Contains(room.screen, window))
        return false;
    const long width = window.right - window.left, height = window.bottom - window.top;
    const FoundPlace found = FindPlace(room, width, height);
    const PlaceCost cost = CostOf(room, window);
    const bool hidesNothingToRead = std::get<kQuestionsPart>(cost) == 0 &&
                                    OverlapAll(window, room.neverCover) == 0 &&
                                    std::get<kHandPart>(cost) == 0;
    if (!(playersPlace && hidesNothingToRead) && CoveredOf(cost) > CoveredOf(found.cost))
        return false;
    if (IsRectEmpty(&room.main) || Contains(room.main, window))
        return true;
    return TouchesMain(room, window) && !(found.overMain && IsFree(found.cost));
}

// An open-cards window at a table of four no longer by its seat: a place found now stands
// nearer the seat's figure.
bool FartherFromOwnSeat(const SideWindowRoom& room, const RECT& window) {
    if (IsRectEmpty(&room.ownSeat))
        return false;
    const POINT found =
        FindSideWindowPlace(room, window.right - window.left, window.bottom - window.top);
    const RECT there = {found.x, found.y, found.x + window.right - window.left,
                        found.y + window.bottom - window.top};
    return GapTo(there, room.ownSeat) < GapTo(window, room.ownSeat);
}

} // namespace

namespace {

// The seat whose claim the window of the slot shows at a table of three: the claimer's open
// cards stand by the claimer; -1 for any other window.
int ClaimerShownIn(TablePane* table, int slot) {
    if (!table || table->GetPlayerCount() != 3 || !table->claimCardsShown)
        return -1;
    const int seat = table->claimSeat;
    return (seat == 1 && slot == kOpenCardsSlot1) || (seat == 2 && slot == kOpenCardsSlot2) ? seat
                                                                                           : -1;
}

// The seat whose hand the open-cards window of the slot shows at a table of four; -1 for any
// other window and at a table of three.
int OpenCardsSeatAtFour(TablePane* table, int slot) {
    if (!table || table->GetPlayerCount() != 4 || slot < 0 || slot >= kWindowSlotCount)
        return -1;
    if (const auto* open = dynamic_cast<OpenCardsPane*>(gPaneSlots[slot]))
        return open->player;
    return slot == kOpenCardsSlot1 ? 1 : slot == kOpenCardsSlot2 ? 2 : slot == kOpenCardsSlot3 ? 3 : -1;
}

// The seats' figures at the table: a side window keeps off them where it can. The claimer's
// open cards stand by the claimer: they keep off the other seats' figures only, after the
// other windows. At a table of four only the open-cards windows look at the figures: each
// keeps off the other seats' figures before the other windows and stands by its own seat's.
void AddFigures(SideWindowRoom& room, int slot, POINT origin) {
    auto* table = dynamic_cast<TablePane*>(gPaneSlots[0]);
    if (!table)
        return;
    const int claimer = ClaimerShownIn(table, slot);
    const int shown = OpenCardsSeatAtFour(table, slot);
    if (table->GetPlayerCount() == 4 && shown < 0)
        return;
    for (int seat = 1; seat < table->GetPlayerCount(); ++seat) {
        RECT figure = {0, 0, 0, 0};
        table->GetSeatFigureArea(seat, &figure);
        if (IsRectEmpty(&figure))
            continue;
        if (seat == shown) {
            room.ownSeat = Offset(figure, origin);
        } else if (seat != claimer) {
            (claimer >= 0 ? room.otherSeats : room.avoid).push_back(Offset(figure, origin));
            if (shown >= 0)
                room.otherFigures.push_back(Offset(figure, origin));
        }
    }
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
        // The main window's caption and menu bar: the menus stay within reach, as the buttons
        // of a question do.
        RECT main;
        GetWindowRect(gMainWindow, &main);
        POINT client = {0, 0};
        ClientToScreen(gMainWindow, &client);
        room.mustSee.push_back({main.left, main.top, main.right, client.y});
    }
    HWND table = gWindowSlots[0];
    if (table && IsWindowVisible(table)) {
        GetWindowRect(table, &room.table);
        POINT origin = {0, 0};
        ClientToScreen(table, &origin);
        AddTrickAndHand(room, gPaneSlots[0], origin);
        AddReadingPlaces(room, gPaneSlots[0], origin);
        RECT client;
        GetClientRect(table, &client);
        OffsetRect(&client, origin.x, origin.y);
        ShownControls shown = {client, &room.mustSee};
        EnumChildWindows(table, AddShownControl, reinterpret_cast<LPARAM>(&shown));
        AddFigures(room, slot, origin);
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

namespace {

// The side windows the program places: the room panel lies on the table, the manual deal is
// its own.
constexpr int kPlacedSlots[] = {kLastTrickSlot,   kCardsPlayedSlot, kScoreSlot,
                                kOpenCardsSlot1,  kOpenCardsSlot2,  kPairingsSlot,
                                kLeagueTableSlot, kTournamentSlot,  kPlayRatingSlot,
                                kOpenCardsSlot3,  kHintsSlot};

// Where the program's search put the window of each slot; a window that stands there still may
// be moved again to make room for another. One the player has dragged elsewhere, or opened at
// the place saved at its close, stays where it is.
struct SearchedPlace {
    HWND window = nullptr;
    RECT frame{};
};
SearchedPlace sSearchedPlaces[kWindowSlotCount];

void NoteSearchedPlace(HWND window, int slot) {
    if (slot < 0 || slot >= kWindowSlotCount)
        return;
    sSearchedPlaces[slot].window = window;
    GetWindowRect(window, &sSearchedPlaces[slot].frame);
}

bool StandsWhereSearched(HWND window, int slot, const RECT& frame) {
    return slot >= 0 && slot < kWindowSlotCount && sSearchedPlaces[slot].window == window &&
           EqualRect(&sSearchedPlaces[slot].frame, &frame) != FALSE;
}

void PutAt(HWND window, const RECT& frame, POINT place) {
    if (place.x != frame.left || place.y != frame.top)
        SetWindowPos(window, nullptr, place.x, place.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The window goes where the search puts it beside the side windows open now, which make room
// for it where the program placed them and that gives it a free place.
void PlaceBesideOpenWindows(HWND window, int slot, const SideWindowRoom& room, const RECT& frame) {
    std::vector<StandingSideWindow> open;
    std::vector<std::pair<HWND, int>> handles;
    for (int other : kPlacedSlots) {
        HWND side = gWindowSlots[other];
        if (!side || side == window || side == gWindowSlots[0] || !IsWindowVisible(side))
            continue;
        StandingSideWindow standing;
        GetWindowRect(side, &standing.frame);
        standing.room = CurrentSideWindowRoom(side, other);
        standing.mayMove = StandsWhereSearched(side, other, standing.frame);
        open.push_back(std::move(standing));
        handles.emplace_back(side, other);
    }
    const SideWindowToPlace opened{room, static_cast<int>(frame.right - frame.left),
                                   static_cast<int>(frame.bottom - frame.top)};
    const std::vector<POINT> places = FindPlacesBesideOpenWindows(opened, open);
    for (std::size_t i = 0; i < open.size(); ++i) {
        if (places[i + 1].x == open[i].frame.left && places[i + 1].y == open[i].frame.top)
            continue;
        PutAt(handles[i].first, open[i].frame, places[i + 1]);
        NoteSearchedPlace(handles[i].first, handles[i].second);
    }
    PutAt(window, frame, places[0]);
    NoteSearchedPlace(window, slot);
}

} // namespace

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
    if (gSettings->body.windowRects[slot].top == 0 || !PlaceServes(room, saved, true) ||
        OverlapAll(saved, room.otherSeats) != 0) {
        PlaceBesideOpenWindows(window, slot, room, frame);
        return;
    }
    PutAt(window, frame, place);
    if (slot < kWindowSlotCount)
        sSearchedPlaces[slot] = SearchedPlace{};
}

void PlaceSideWindowsAgain() {
    struct OpenWindow {
        HWND window;
        int slot;
        RECT frame;
        bool moves;
    };
    std::vector<OpenWindow> open;
    for (int slot : kPlacedSlots) {
        HWND window = gWindowSlots[slot];
        if (!window || window == gWindowSlots[0] || !IsWindowVisible(window))
            continue;
        RECT frame;
        GetWindowRect(window, &frame);
        open.push_back({window, slot, frame, false});
    }
    // Which windows go elsewhere: those whose places no longer serve at the new size.
    for (OpenWindow& side : open) {
        const SideWindowRoom room = CurrentSideWindowRoom(side.window, side.slot);
        side.moves = !PlaceServes(room, side.frame, false) ||
                     OverlapAll(side.frame, room.otherSeats) != 0 ||
                     FartherFromOwnSeat(room, side.frame);
    }
    // Those that move go to their new places together, beside the windows that stay: one
    // still to be moved holds no place (its old one is about to be free).
    std::vector<SideWindowToPlace> moving;
    std::vector<const OpenWindow*> movingWindows;
    for (const OpenWindow& side : open) {
        if (!side.moves)
            continue;
        SideWindowToPlace window{CurrentSideWindowRoom(side.window, side.slot),
                                 static_cast<int>(side.frame.right - side.frame.left),
                                 static_cast<int>(side.frame.bottom - side.frame.top)};
        for (const OpenWindow& other : open)
            if (other.moves && &other != &side)
                Release(window.room, other.frame);
        moving.push_back(std::move(window));
        movingWindows.push_back(&side);
    }
    const std::vector<POINT> places = FindSideWindowPlaces(moving);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const OpenWindow& side = *movingWindows[i];
        PutAt(side.window, side.frame, places[i]);
        NoteSearchedPlace(side.window, side.slot);
    }
}
