// The own hand's row at the Skat table as it is drawn: in the one overlapped row of full-size
// cards a card under the next one keeps only the strip the next leaves (from the right when
// the suits are sorted to the left), and an emptied place shows the cloth where no card drawn
// before it lies; the two rows of small cards lie side by side. Beside the small rows stand
// the sort markers. The row keeps the strips it laid out last, for the card drawn alone.
#pragma once

#include <windows.h>

#include <cstdint>

#include "games/common/TablePhase.h"

class SkatHandRow {
  public:
    // One place in drawing order: its card drawn, or the cloth where it lies (clothShown).
    struct Step {
        int place = 0;
        bool card = false;
        bool clothShown = false;
        RECT cloth = {};
    };

    SkatHandRow() = default;
    SkatHandRow(const SkatHandRow&) = delete;
    SkatHandRow& operator=(const SkatHandRow&) = delete;
    ~SkatHandRow(); // releases the sort markers

    // Every place shows whole (after a new layout).
    void Reset(const RECT places[10]);
    // The drawing order and the strips of `cards` (0 an empty place) at `places`; `cut` is the
    // full-size row's step, the strip a covered card keeps.
    void Plan(const RECT places[10], const std::uint8_t cards[10], bool fullSize, bool suitsLeft,
              int cut, Step steps[10]);
    // The strip shown of the hand place drawn at `card`, or nullptr when it is no hand place.
    const RECT* StripOf(const RECT places[10], const RECT& card, bool suitsLeft) const;
    // A card marked for the skat: a cross from corner to corner, and `word` on a white box in
    // the card's upper part, over the cross, so that the word stays whole on narrow cards.
    static void DrawSkatMark(const RECT& card, const char* word);
    // The sort markers beside the small cards' rows at table size `size`.
    void DrawSortMarkers(const RECT places[10], int size, TablePhase phase);

    RECT strips[10] = {};

  private:
    HBITMAP sortMarkers[2] = {}; // 3210, 3211, loaded at the first drawing
};
