// Where the Skat table puts its cards at each table size: the own hand (two rows of five small
// pictures, or one overlapped row of full-size cards whose overlap follows the phase), the two
// skat places, the three trick places (in the alternative layout moved apart), the speech
// rectangles of seats 1 and 2, the opponents' rows of the alternative layout and the skat
// area. It lays out from the measures it is given and moves no window.
#pragma once

#include <windows.h>

#include "games/common/TablePhase.h"

struct SkatTableMeasures {
    int size = 0; // the table size: the card size 0 to 3
    TablePhase phase = TablePhase::kNoGame;
    bool fullSize = false;   // the own cards in one row of full-size pictures
    bool storyRooms = false; // the pub story's rooms: the full-size row ends earlier
    bool altLayout = false;  // the alternative table layout
    // The card sets: 0 the own small cards and the skat, 1 the opponents', 2 the trick's,
    // 3 the full-size own cards.
    SIZE cards[4] = {};
    RECT bounds = {};    // the pane's
    int playBottom = 0;  // where the play area ends: the rows of small cards start there
    int tableBottom = 0; // the table picture's bottom, never below the status bar
    SIZE skatArea = {};  // the skat area's picture
};

class SkatTableGeometry {
  public:
    explicit SkatTableGeometry(const SkatTableMeasures& measures) : m(measures) {}

    // The speech and auction drawing's scale: the small table's cards are drawn larger.
    static double CardScale(int size);
    // How much shorter the full-size row is than the table's width (0 without full size).
    int HandRowInset() const;
    // The full-size row's step between two cards, less one.
    int CardOverlap() const;
    const SkatTableMeasures& Measures() const { return m; }
    // The own hand: one row of ten full-size cards from the left, each overlapping the next.
    void LayFullSizeHand(RECT places[10]) const;
    // The own hand: two rows of five small cards where the play area ends.
    void LayHandRows(RECT places[10]) const;
    void LaySkatAndTrick(RECT skat[2], RECT trick[3]) const; // trick: seats 1, 0, 2
    // The opponents' rows fan out from above the own hand (its top at ownTop) to the top.
    void LayOpponents(int ownTop, RECT places[2][10]) const;
    void LaySpeech(RECT speech[2]) const; // seats 1 and 2
    // The skat area at the lower right, above the hand at the middle size.
    RECT SkatArea(int handTop) const;
    // Where the seat-role badge's strip (`strip`, 90 x 17 when it has no picture) stands:
    // centred between seat 1's and seat 2's trick places at their top, or just above the trick
    // where those lie too close for it.
    static POINT BadgePlace(const RECT trick[3], const RECT& strip);
    // The cards a seat's name plate keeps clear of in `phase`: the trick's places in play, the
    // skat's while it lies open to be taken. Answers their count.
    static int CardsBesidePlates(TablePhase phase, bool skatOpen, const RECT trick[3],
                                 const RECT skat[2], RECT cards[3]);
    // The trick place of seat 0 to 2 (empty for another seat).
    static RECT TrickPlace(const RECT trick[3], int seat);

  private:
    SkatTableMeasures m;
};
