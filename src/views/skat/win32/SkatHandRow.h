// The own hand's row at the Skat table, laid out as every table's hand row (OwnHandRow): the
// row keeps the strips of the full-size row it laid out last, for the card drawn alone, marks
// the cards chosen for the skat and draws the sort markers beside the small rows.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "games/common/TablePhase.h"
#include "views/common/win32/OwnHandRow.h"

class SkatHandRow {
  public:
    SkatHandRow() = default;
    SkatHandRow(const SkatHandRow&) = delete;
    SkatHandRow& operator=(const SkatHandRow&) = delete;
    ~SkatHandRow(); // releases the sort markers

    // Every place shows whole (after a new layout).
    void Reset(const RECT places[10]);
    // The strips of the full-size row as the hand's plan (PlanOwnHand) laid them out.
    void KeepStrips(const std::vector<OwnCardStep>& steps);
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
