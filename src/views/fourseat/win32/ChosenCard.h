// The chosen card of the four-seat table's own hand and its frame: the card (the pane's
// selection) and the rectangle its frame is drawn in (the pane's selectionRect, which the
// drawing of the hand reads); a second copy of a card may lie at another place, so the frame
// tells which one is chosen. The arrow keys walk the hand from the chosen place; choosing a
// card draws the one chosen before again without its frame.
#pragma once

class FourSeatTableSink;

class ChosenCard {
  public:
    explicit ChosenCard(FourSeatTableSink& table) : table(table) {}
    ChosenCard(const ChosenCard&) = delete;
    ChosenCard& operator=(const ChosenCard&) = delete;

    // The place (1 to 12) of the chosen card; before play a chosen card answers 1; -1 none,
    // the count + 1 when the chosen card lies at no place of the hand.
    int FindSelectedCard() const;
    // In play the place of the next card to the left (otherRow: half a hand on), or to the
    // right; 0 while a full trick waits; 1 outside play.
    int LeftOf(bool otherRow) const;
    int RightOf(bool otherRow) const;
    // The card chosen (the pane's selection); the card chosen before drawn without its frame.
    void SetSelection(int card);
    // The card chosen and framed at its first place in the own hand.
    void Highlight(int card);

  private:
    int Beside(bool otherRow, bool left) const;
    FourSeatTableSink& table;
};
