// The chosen card of the four-seat table's own hand and its frame: the card (the pane's
// selection) and the rectangle its frame is drawn in (the pane's selectionRect, which the
// drawing of the hand reads); a second copy of a card may lie at another place, so the frame
// tells which one is chosen. The arrow keys walk the hand from the chosen place; choosing a
// card draws the one chosen before again without its frame.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>

#include "views/fourseat/win32/HandPicker.h"

// What the chosen card reads of the table it serves and what it has the table do.
class ChosenCardTable {
  public:
    // Only in play do the arrows walk the hand; before it a chosen card stands at place 1.
    virtual bool ChoosingInPlay() const = 0;
    // A full trick waits for Put Away: no card is chosen beside another.
    virtual bool FullTrickWaits() const = 0;
    // The card chosen (the pane's selection) and the rectangle of its frame.
    virtual int ChosenCode() const = 0;
    virtual RECT& ChosenFrame() = 0;
    // The own hand by place: its cards copied into cards (0 for a place played empty) and the
    // rectangles they are drawn in, one for each place of the hand.
    virtual std::span<const RECT> OwnHand(std::span<std::uint8_t, kMaxHandCards> cards) = 0;
    // The place of the chosen card as the table's line finds it.
    virtual int ChosenPlace() = 0;
    // The selection kept, nothing drawn.
    virtual void KeepChosenCode(int card) = 0;
    // The card selected as the table's line selects one (the frame drawn anew).
    virtual void SelectCard(int card) = 0;
    // The card drawn in the rectangle (in the table's window, with the frame when it is the
    // frame's rectangle).
    virtual void DrawHandCard(int card, const RECT* rect) = 0;
    virtual HWND HandWindow() const = 0;

  protected:
    ~ChosenCardTable() = default;
};

class ChosenCard {
  public:
    explicit ChosenCard(ChosenCardTable& table) : table(table) {}
    ChosenCard(const ChosenCard&) = delete;
    ChosenCard& operator=(const ChosenCard&) = delete;

    // The place (1 to 12) of the chosen card; before play a chosen card answers 1; -1 none,
    // the count + 1 when the chosen card lies at no place of the hand.
    int Place() const;
    // In play the place of the next card to the left (otherRow: half a hand on), or to the
    // right; 0 while a full trick waits; 1 outside play.
    int LeftOf(bool otherRow) const;
    int RightOf(bool otherRow) const;
    // The card chosen (the pane's selection); the card chosen before drawn without its frame.
    void Choose(int card);
    // The card chosen and framed at its first place in the own hand.
    void Highlight(int card);

  private:
    int Beside(bool otherRow, bool left) const;
    ChosenCardTable& table;
};
